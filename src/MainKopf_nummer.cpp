/*
 * Starts games from a game number or from today's date, lets a started game be given up, and
 * copies a finished game's result to the clipboard. Both ways of starting go through
 * nummernspiel_beginnen. It takes over games, digits and doubles from the number's kind, keeps the
 * player's timer choice, and keeps the player's own options in eigene_optionen until
 * act_neuExecute puts them back. befehle_anpassen enables Give up and Result from spiel_nr and
 * beendetes_spiel.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "MainKopf.h"
#include "nummer_dlg.h"

namespace {

// Joins the sought code with the game kind so kern::spielnummer can turn both into one number.
kern::Nummernspiel als_nummernspiel(const qint32 code[kern::STELLEN], const kern::Spielart& art) {
  kern::Nummernspiel s;
  std::copy(code, code + kern::STELLEN, s.code);
  s.art = art;
  return s;
}

}  // namespace

QString Tfrm_main::spielnummer() const {
  // Yields an empty string when kern::spielnummer has no number for this code and kind.
  return kern::spielnummer(als_nummernspiel(gesucht, optionen().spielart())).value_or(QString());
}

QString Tfrm_main::ergebnis_text() const {
  if (!beendetes_spiel) return {};
  const BeendetesSpiel& b = *beendetes_spiel;
  return kern::ergebnis_text({b.tag, b.nummer, b.art, b.gewonnen, b.versuche});
}

bool Tfrm_main::aufgeben_moeglich() const {
  // A game without a guess yet is not given up: New does the same and costs nothing.
  return spiel_nr > 0 && spiel_laeuft();
}

void Tfrm_main::befehle_anpassen() {
  act_aufgeben->setEnabled(aufgeben_moeglich());
  // A result can be copied only before a new game's first guess, and only once a finished game has
  // been recorded.
  act_ergebnis->setEnabled(spiel_nr == 0 && beendetes_spiel.has_value());
}

void Tfrm_main::nummernspiel_beginnen(const kern::Nummernspiel& s, std::optional<QDate> tag) {
  // If the player keeps the running game, nothing here changes.
  if (!platz_machen()) return;
  const kern::Optionen eigene = spieler_optionen();
  optionen_setzen({s.art.spiele, s.art.ziffern, eigene.zeit, s.art.doppelt});
  // Equal options leave nothing to restore; otherwise the next New brings the player's own back.
  if (optionen() == eigene)
    eigene_optionen.reset();
  else
    eigene_optionen = eigene;
  spielfeld_nach_optionen();
  std::copy(s.code, s.code + STELLEN, gesucht);
  tagesspiel = tag;
  spiel_anfangen();
}

void Tfrm_main::act_nummerExecute(QObject*) {
  Tdlg_nummer dlg(this);
  if (dlg.exec() != QDialog::Accepted || !dlg.spiel()) return;
  nummernspiel_beginnen(*dlg.spiel(), std::nullopt);
}

void Tfrm_main::act_tagesspielExecute(QObject*) {
  const QDate heute = QDate::currentDate();
  const kern::Spielart art = spieler_optionen().spielart();
  // The date goes along, so the game counts as the day's game.
  nummernspiel_beginnen(kern::tagesspiel(heute, art), heute);
}

void Tfrm_main::act_aufgebenExecute(QObject*) {
  // The key may come before the command's state caught up with the board.
  if (!aufgeben_moeglich()) return;
  spiel_beenden(kern::Ausgang::Verloren);
}

void Tfrm_main::act_ergebnisExecute(QObject*) {
  const QString text = ergebnis_text();
  if (text.isEmpty()) return;
  QGuiApplication::clipboard()->setText(text);
  // Said where hints are said, without a box to close.
  StatusPanel[0]->setText(tr("Das Ergebnis ist in der Zwischenablage."));
}
