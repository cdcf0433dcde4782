/*
 * Records finished games for the evaluation commands. When a game ends, spielende_festhalten takes
 * a snapshot of its code set, the guesses read back from the board cells, the code, the number and
 * the date into beendetes_spiel, and queues counted games in ungezaehlt before trying to write
 * them to the statistics store. The next scored guess drops the snapshot through
 * spielzug_festhalten, so the analysis follows the running game again. The statistics dialog adds
 * the queued games to what the store returns.
 */
#include <QLineEdit>

#include "MainKopf.h"
#include "Statistikablage.h"
#include "auswertung_dlg.h"

namespace {

// An empty or non-numeric cell yields -1 rather than the 0 that toInt alone would give, so a blank
// cell stays apart from a real score of 0.
qint32 zahl(const QLineEdit* zelle) {
  bool ok = false;
  const qint32 z = zelle->text().toInt(&ok);
  return ok ? z : -1;
}

}  // namespace

void Tfrm_main::spielzug_festhalten() {
  beendetes_spiel.reset();
  befehle_anpassen();
}

QList<kern::Versuch> Tfrm_main::versuche_vom_brett() const {
  QList<kern::Versuch> versuche;
  // Only the rows already played are read, capped at REIHEN; for example, spiel_nr 3 reads rows 0
  // to 2.
  for (quint32 r = 0; r < std::min<quint32>(spiel_nr, REIHEN); ++r) {
    kern::Versuch v;
    for (int p = 0; p < STELLEN; ++p) v.tipp[p] = zahl(edt_sp[r][p]);
    v.gut = zahl(edt_w[r]);
    v.richtig = zahl(edt_s[r]);
    versuche << v;
  }
  return versuche;
}

void Tfrm_main::spielende_festhalten(bool gewonnen) {
  const kern::Optionen o = optionen();
  BeendetesSpiel b;
  b.menge = o.codemenge();
  b.versuche = versuche_vom_brett();
  std::copy(gesucht, gesucht + STELLEN, b.code);
  b.gewonnen = gewonnen;
  b.art = o.spielart();
  b.nummer = spielnummer();
  b.tag = tagesspiel;
  beendetes_spiel = b;

  if (!o.gezaehlt()) return;
  ungezaehlt << kern::Spielende{b.art, gewonnen, spiel_nr, zeit, sekunden, mit_tipp, tagesspiel};
  // Written now, so a crash later loses nothing; what fails is tried again with the next game.
  statistik_nachtragen();
}

bool Tfrm_main::statistik_nachtragen(QString* grund) {
  // On failure ungezaehlt keeps every entry, so the next call offers them again along with any
  // newer ones.
  if (!Statistikablage::zaehlen(ungezaehlt, grund)) return false;
  ungezaehlt.clear();
  return true;
}

void Tfrm_main::act_statistikExecute(QObject*) {
  auto [eintraege, tage] = Statistikablage::lesen();
  // Games the store would not take yet are shown all the same.
  for (qsizetype i = 0; i < eintraege.size(); ++i)
    for (const kern::Spielende& e : std::as_const(ungezaehlt))
      if (e.art == eintraege[i].first) kern::zaehlen(eintraege[i].second, tage[i], e);
  auto loeschen = [this] {
    if (!Statistikablage::loeschen()) return false;
    ungezaehlt.clear();
    return true;
  };
  Tdlg_statistik dlg(eintraege, spieler_optionen().spielart(), loeschen, this);
  dlg.tage_setzen(tage, QDate::currentDate());
  dlg.exec();
}

void Tfrm_main::act_analyseExecute(QObject*) {
  // With spiel_nr 0 the board holds no guesses, so a kept snapshot is analysed with its code and
  // the copy offer. Otherwise the board's game is analysed with no code and no copy callback.
  if (spiel_nr == 0 && beendetes_spiel) {
    const BeendetesSpiel& b = *beendetes_spiel;
    Tdlg_analyse dlg(b.menge, b.versuche, b.code, b.gewonnen, this);
    dlg.ergebnis_anbieten(b.tag, b.nummer, [this] { act_ergebnisExecute(this); });
    dlg.exec();
    return;
  }
  Tdlg_analyse dlg(optionen().codemenge(), versuche_vom_brett(), nullptr, false, this);
  dlg.ergebnis_anbieten(tagesspiel, spielnummer(), nullptr);
  dlg.exec();
}
