#include <QLineEdit>

#include "MainKopf.h"
#include "auswertung_dlg.h"
#include "plattform/Registry.h"

namespace {

// Beside the described key, never inside its values.
const QString STATISTIK = QStringLiteral("\\Software\\quellwerk\\Zahlfuchs\\Statistik");

// A value that is missing, of another type or not written by us gives the empty record, and
// nobody is bothered with it.
kern::Statistik gespeichert(TRegistry& reg, const kern::Spielart& art) {
  try {
    return kern::Statistik::aus_text(reg.ReadString(art.name()));
  } catch (const Exception&) {
    return {};
  }
}

qint32 zahl(const QLineEdit* zelle) {
  bool ok = false;
  const qint32 z = zelle->text().toInt(&ok);
  return ok ? z : -1;
}

}  // namespace

void Tfrm_main::spielzug_festhalten() { beendetes_spiel.reset(); }

QList<kern::Versuch> Tfrm_main::versuche_vom_brett() const {
  QList<kern::Versuch> versuche;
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
  BeendetesSpiel b;
  b.menge = optionen().codemenge();
  b.versuche = versuche_vom_brett();
  std::copy(gesucht, gesucht + STELLEN, b.code);
  b.gewonnen = gewonnen;
  beendetes_spiel = b;

  const kern::Spielart art = optionen().spielart();
  if (!optionen().gezaehlt()) return;
  ungezaehlt << kern::Spielende{art, gewonnen, spiel_nr, zeit, sekunden};
  // Written now, so a crash later loses nothing; what fails is tried again with the next game.
  statistik_nachtragen();
}

bool Tfrm_main::statistik_nachtragen() {
  if (ungezaehlt.isEmpty()) return true;
  try {
    TRegistry reg;
    if (!reg.OpenKey(STATISTIK, true)) return false;
    while (!ungezaehlt.isEmpty()) {
      const kern::Spielart art = ungezaehlt.first().art;
      kern::Statistik s = gespeichert(reg, art);
      // Every waiting game of this kind in one write.
      for (qsizetype i = 0; i < ungezaehlt.size(); ++i)
        if (ungezaehlt[i].art == art) s.zaehlen(ungezaehlt[i]);
      reg.WriteString(art.name(), s.text());
      ungezaehlt.removeIf([&art](const kern::Spielende& e) { return e.art == art; });
    }
  } catch (const Exception&) {
    return false;
  }
  return true;
}

void Tfrm_main::act_statistikExecute(QObject*) {
  QList<Tdlg_statistik::Eintrag> eintraege;
  {
    TRegistry reg;
    const bool vorhanden = reg.OpenKey(STATISTIK, false);
    for (const kern::Spielart& art : kern::Spielart::alle()) {
      kern::Statistik s = vorhanden ? gespeichert(reg, art) : kern::Statistik{};
      for (const kern::Spielende& e : std::as_const(ungezaehlt))
        if (e.art == art) s.zaehlen(e);
      eintraege.append({art, s});
    }
  }
  auto loeschen = [this] {
    try {
      TRegistry reg;
      if (!reg.OpenKey(STATISTIK, false)) {
        ungezaehlt.clear();
        return true;
      }
      for (const kern::Spielart& art : kern::Spielart::alle()) {
        // Only what holds something is written; a damaged value is emptied too.
        bool leer = false;
        try {
          leer = reg.ReadString(art.name()).isEmpty();
        } catch (const Exception&) {
        }
        if (!leer) reg.WriteString(art.name(), QString());
      }
    } catch (const Exception&) {
      return false;
    }
    ungezaehlt.clear();
    return true;
  };
  Tdlg_statistik dlg(eintraege, optionen().spielart(), loeschen, this);
  dlg.exec();
}

void Tfrm_main::act_analyseExecute(QObject*) {
  if (spiel_nr == 0 && beendetes_spiel) {
    const BeendetesSpiel& b = *beendetes_spiel;
    Tdlg_analyse dlg(b.menge, b.versuche, b.code, b.gewonnen, this);
    dlg.exec();
    return;
  }
  Tdlg_analyse dlg(optionen().codemenge(), versuche_vom_brett(), nullptr, false, this);
  dlg.exec();
}
