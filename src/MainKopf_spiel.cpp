/*
 * Runs a game from drawing its code to its end. act_neuExecute restores the player's own options,
 * draws a code and calls spiel_anfangen, which stops the clock, empties the board and resets the
 * counters. act_spielExecute reads a guess from the dialog and has kern::zug score it. It then
 * writes the row, moves the focus to it and ends the game on a win or loss. spiel_beenden shows
 * the outcome and starts the next game at once, and TimerTimer counts the seconds shown in the
 * status bar.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <ctime>

#include "MainKopf.h"
#include "kern/Regeln.h"
#include "plattform/Meldung.h"
#include "spiel_dlg.h"

void Tfrm_main::code_erzeugen() {
  // Re-seeded from the clock at every draw: two draws within one second give the same code.
  kern::code_ziehen(static_cast<quint32>(std::time(nullptr)), doppelt, gesucht);
}

void Tfrm_main::TimerTimer(QObject*) {
  ++sekunden;
  StatusPanel[1]->setText(kern::zeit_text(sekunden));
}

void Tfrm_main::act_neuExecute(QObject*) {
  if (!platz_machen()) return;
  if (eigene_optionen) {
    optionen_setzen(*eigene_optionen);
    eigene_optionen.reset();
    spielfeld_nach_optionen();
  }
  tagesspiel.reset();
  code_erzeugen();
  spiel_anfangen();
}

void Tfrm_main::spiel_anfangen() {
  // The clock starts again only when a scored guess asks for it, through uhr_nach_optionen.
  Timer->stop();
  spielfeld_leeren();
  spiel_beginnen();
  befehle_anpassen();
}

void Tfrm_main::spiel_beginnen() {
  // A default Spielbeginn holds the values a fresh game starts from.
  const kern::Spielbeginn b;
  spiel_nr = b.spiel_nr;
  sekunden = b.sekunden;
  spiel_aktiv = b.spiel_aktiv;
  mit_tipp = b.mit_tipp;
}

void Tfrm_main::act_spielExecute(QObject*) {
  const bool sechs = optionen().stellen_4_und_5();
  dlg_spiel->spe_zahl[4]->setVisible(sechs);
  dlg_spiel->spe_zahl[5]->setVisible(sechs);
  // The dialog checks the entered code against the code set and the guesses already on the board.
  dlg_spiel->pruefen_gegen(optionen().codemenge(), versuche_vom_brett());
  if (dlg_spiel->exec() != QDialog::Accepted) return;

  qint32 tipp[STELLEN];
  for (int p = 0; p < STELLEN; ++p) tipp[p] = dlg_spiel->spe_zahl[p]->Value();
  const kern::Zug z = kern::zug(spiel_nr, spiele, ziffern, gesucht, tipp);
  if (z.reihe) reihe_zeigen(*z.reihe, tipp, z.gut, z.richtig);
  if (z.uhr_stellen) uhr_nach_optionen();
  // The game's counter changes only after the row has been written at the index kern::zug chose.
  spiel_nr = z.spiel_nr;
  spiel_aktiv = true;
  spielzug_festhalten();
  // Only a row written on the board has anything to be heard.
  if (z.reihe) zug_ansagen(*z.reihe);

  if (z.ausgang != kern::Ausgang::Weiter) spiel_beenden(z.ausgang);
}

void Tfrm_main::spiel_beenden(kern::Ausgang ausgang) {
  Timer->stop();
  spielende_festhalten(ausgang == kern::Ausgang::Gewonnen);
  meldung_info(kern::ende_text(ausgang, gesucht, ziffern));
  spiel_aktiv = false;
  // spiel_aktiv is already false, so platz_machen lets the new game start without asking to save.
  act_neuExecute(this);
  // The reader's next word is the new game's first row, not the emptied row of the last guess.
  zug_ansagen(0);
  if (ausgang == kern::Ausgang::Gewonnen) dlg_spiel->btn_resetClick(this);
}

void Tfrm_main::reihe_zeigen(quint32 r, const qint32 tipp[STELLEN], qint32 gut, qint32 richtig) {
  for (int p = 0; p < STELLEN; ++p) edt_sp[r][p]->setText(QString::number(static_cast<quint32>(tipp[p])));
  edt_w[r]->setText(QString::number(gut));
  edt_s[r]->setText(QString::number(richtig));
}

void Tfrm_main::uhr_nach_optionen() {
  if (zeit)
    Timer->start();
  else
    Timer->stop();
}
