#include <QLineEdit>
#include <QLocale>

#include "MainKopf.h"
#include "kern/Regeln.h"
#include "kern/Tipp.h"
#include "plattform/Meldung.h"
#include "plattform/Sprache.h"
#include "rechner_dlg.h"
#include "spiel_dlg.h"

bool Tfrm_main::spiel_laeuft() const {
  // A game file may hold a game that was won with its last row. Its digits are those the board
  // shows, as for the hint itself.
  const QList<kern::Versuch> versuche = versuche_vom_brett();
  return kern::spiel_laeuft(spiel_nr, spiele, optionen().codemenge().stellen(),
                            versuche.isEmpty() ? 0 : versuche.last().richtig);
}

void Tfrm_main::act_tippExecute(QObject*) {
  if (!spiel_laeuft()) {
    meldung_info(tr("Es läuft kein Spiel, zu dem es einen Tipp geben könnte."));
    return;
  }
  const kern::Codemenge menge = optionen().codemenge();
  const QList<kern::Versuch> versuche = versuche_vom_brett();
  const std::optional<kern::Tipp> t = kern::tipp(menge, versuche);
  if (!t) {
    meldung_info(tr("Kein Code gibt alle Wertungen auf dem Brett. Dazu gibt es keinen Tipp."));
    return;
  }
  // Seen is used: the player need not take it over for the game to be marked.
  mit_tipp = true;

  const qint32 n = menge.stellen();
  const quint64 moeglich = t->moeglich;
  // As the analysis writes them, in the manner of the language shown.
  const QLocale zahlen = zahlen_der_sprache();
  QString text = tr("Tipp: %1").arg(kern::ziffern_text(t->code, n)) + QStringLiteral("\n\n");
  if (moeglich == 1) {
    text += tr("Nur noch dieser Code gibt alle Wertungen auf dem Brett.");
  } else {
    text +=
        tr("Möglich sind noch %1 Codes. Nach der Wertung dieses Versuchs bleiben davon schlimmstenfalls %2 "
           "und im Mittel %3 übrig.")
            .arg(zahlen.toString(moeglich), zahlen.toString(t->schlimmstenfalls), zahlen.toString(t->erwartet, 'f', 1));
    text += QStringLiteral("\n");
    text += t->koennte_code_sein ? tr("Der Tipp könnte der Code sein.") : tr("Der Tipp kann nicht der Code sein.");
  }
  if (!meldung_info(text, tr("Übernehmen"))) return;

  // Filled in as the player would; the guess counts only when the player presses OK.
  for (qint32 p = 0; p < n; ++p) dlg_spiel->spe_zahl[p]->setValue(t->code[p]);
  act_spielExecute(this);
}

void Tfrm_main::act_rechnerExecute(QObject*) {
  Tfrm_rechner dlg(optionen().codemenge(), spiele, this);
  dlg.exec();
}
