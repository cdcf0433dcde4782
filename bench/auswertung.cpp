// zf_auswertung: how long the two windows of the Auswertung tab take to open, from the command
// until the window is painted, over the real commands of the game.
//
//   zf_auswertung [LAEUFE]      (default 10)
//
// The analysis is that of a finished game of fifteen guesses with six digits and repeats, played
// through the real guess dialog: every one of the 531,441 codes is scored. Two games are timed: a
// weak player's (single-digit guesses, which leave many codes possible for long) and random
// guesses; for each, also the time until the hint's guess of its last row and the hint's own game
// are shown. The statistics window reads all eight kinds of game from a full store.
#include <QApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <random>
#include <type_traits>
#include <vector>

#include "MainKopf.h"
#include "Statistikablage.h"
#include "auswertung_dlg.h"
#include "messen.h"
#include "plattform/Anwendung.h"
#include "spiel_dlg.h"

namespace {

[[noreturn]] void abbruch(const char* text) {
  std::fprintf(stderr, "zf_auswertung: %s\n", text);
  std::fflush(stderr);
  std::_Exit(2);
}

Messanwendung* app = nullptr;
double cpu = 0;  // CPU time of the last opening
// The analysis: from its command until the hint's guess of the last row is shown.
double gefuellt_ms = 0;

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Answers every modal window as it comes: `antwort` gets it once it is on screen.
void beantworten(const std::function<bool(QWidget*)>& antwort) {
  QWidget* m = QApplication::activeModalWidget();
  if (m && m->windowHandle() && m->windowHandle()->isExposed() && antwort(m)) return;
  QTimer::singleShot(1, [antwort] { beantworten(antwort); });
}

// One guess through the play command; the end message, when due, is answered with OK.
void zug(const qint32 tipp[Tfrm_main::STELLEN]) {
  bool getippt = false;
  QTimer::singleShot(0, [&] {
    beantworten([&](QWidget* m) {
      if (m == dlg_spiel && !getippt) {
        for (int p = 0; p < Tfrm_main::STELLEN; ++p) dlg_spiel->spe_zahl[p]->setValue(tipp[p]);
        getippt = true;
        QTest::mouseClick(dlg_spiel->btn_ok, Qt::LeftButton);
        return frm_main->spiel_nr + 1 < 15;
      }
      if (m == dlg_spiel) return false;
      QTest::keyClick(m, Qt::Key_Return);
      return true;
    });
  });
  frm_main->act_spielExecute(nullptr);
}

// Opens a window by its command, times it up to the end of the first paint of the part `teil`
// gives, and closes it.
template <class Dialog>
double oeffnen(QAction* befehl, QWidget* (*teil)(Dialog*)) {
  app->beobachten(nullptr);
  Uhr::time_point gefuellt{};
  QTimer::singleShot(0, [&gefuellt] {
    beantworten([&gefuellt](QWidget* m) {
      auto* d = qobject_cast<Dialog*>(m);
      if (!d) abbruch("unerwartetes Fenster");
      if (!app->fertig) return false;
      if constexpr (std::is_same_v<Dialog, Tdlg_analyse>) {
        if (!d->gefuellt()) return false;
        gefuellt = Uhr::now();
      }
      d->reject();
      return true;
    });
  });
  // The part is there once the window is built: found when the window shows.
  struct Finder : QObject {
    QWidget* (*teil)(Dialog*);
    explicit Finder(QWidget* (*t)(Dialog*)) : teil(t) {}
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() != QEvent::Show) return false;
      if (auto* d = qobject_cast<Dialog*>(o); d && !app->ziel) app->ziel = teil(d);
      return false;
    }
  } finder(teil);
  app->installEventFilter(&finder);
  const double cpu_anfang = cpu_ms();
  const Uhr::time_point anfang = Uhr::now();
  befehl->trigger();
  app->removeEventFilter(&finder);
  if (!app->fertig) abbruch("Fenster nicht gemalt");
  cpu = cpu_ms() - cpu_anfang;
  gefuellt_ms = std::chrono::duration<double, std::milli>(gefuellt - anfang).count();
  return std::chrono::duration<double, std::milli>(app->ende - anfang).count();
}

// Wall time and the process's CPU time of several openings: on a busy machine the CPU time tells
// what the window costs, the wall time what the player waits.
void melden(const char* was, const std::vector<double>& t, const std::vector<double>& c) {
  std::printf("%s median_ms=%.1f min_ms=%.1f max_ms=%.1f median_cpu_ms=%.1f\n", was, median(t),
              *std::min_element(t.begin(), t.end()), *std::max_element(t.begin(), t.end()), median(c));
}

}  // namespace

int main(int argc, char* argv[]) {
  const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

  // A store of its own, never the player's.
  QTemporaryDir ordner;
  if (!ordner.isValid()) abbruch("kein Ordner für die Einstellungen");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path()));

  Messanwendung anwendung(argc, argv);
  app = &anwendung;
  anwendung.sprache_laden();
  QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs"));

  frm_main = new Tfrm_main;
  dlg_spiel = new Tdlg_spiel(frm_main);
  frm_main->show();
  if (!QTest::qWaitForWindowExposed(frm_main, 10000)) abbruch("Hauptfenster erscheint nicht");
  frm_main->spiele = 15;
  frm_main->ziffern = 6;
  frm_main->doppelt = true;
  frm_main->spielfeld_zeigen(true, true);

  std::minstd_rand zufall(4711);
  std::printf("laeufe=%d\n", laeufe);
  for (const char* spieler : {"einfarbig", "zufaellig"}) {
    frm_main->spiel_aktiv = false;
    frm_main->act_neuExecute(nullptr);
    for (int p = 0; p < Tfrm_main::STELLEN; ++p) frm_main->gesucht[p] = static_cast<qint32>(zufall() % 9);
    for (int z = 0; z < 15; ++z) {
      qint32 tipp[Tfrm_main::STELLEN];
      for (int p = 0; p < Tfrm_main::STELLEN; ++p)
        tipp[p] = spieler[0] == 'e' ? z % 10 : static_cast<qint32>(zufall() % 9);
      // Never the code: the game runs its fifteen guesses.
      if (std::equal(tipp, tipp + 6, frm_main->gesucht)) tipp[0] = (tipp[0] + 1) % 9;
      zug(tipp);
    }
    if (frm_main->spiel_nr != 0) abbruch("Spiel endete nicht");
    std::vector<double> t, c, g;
    for (int i = 0; i < laeufe; ++i) {
      t.push_back(oeffnen<Tdlg_analyse>(frm_main->act_analyse,
                                        [](Tdlg_analyse* d) -> QWidget* { return d->tbl_analyse->viewport(); }));
      c.push_back(cpu);
      g.push_back(gefuellt_ms);
    }
    melden(spieler[0] == 'e' ? "analyse_einfarbig" : "analyse_zufaellig", t, c);
    std::printf("%s median_ms=%.1f min_ms=%.1f max_ms=%.1f\n",
                spieler[0] == 'e' ? "analyse_einfarbig_gefuellt" : "analyse_zufaellig_gefuellt", median(g),
                *std::min_element(g.begin(), g.end()), *std::max_element(g.begin(), g.end()));
  }

  // Every kind of game holds a record.
  {
    QList<kern::Spielende> enden;
    for (const kern::Spielart& art : kern::Spielart::alle())
      for (quint32 z = 1; z <= 15; ++z) enden.append({art, z % 4 != 0, z, true, 60 * z});
    if (!Statistikablage::zaehlen(enden)) abbruch("Ablage");
  }
  std::vector<double> t, c;
  for (int i = 0; i < laeufe; ++i) {
    t.push_back(
        oeffnen<Tdlg_statistik>(frm_main->act_statistik, [](Tdlg_statistik* d) -> QWidget* { return d->pnt_zuege; }));
    c.push_back(cpu);
  }
  melden("statistik", t, c);
  std::fflush(stdout);
  std::_Exit(0);
}
