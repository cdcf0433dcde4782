// zf_zug: how long one turn takes, from pressing OK in "Spiel eingeben" until the scored row is
// on screen, over many turns of the real game.
//
//   zf_zug [ZUEGE] [AUFWAERMEN]      (defaults 200 and 10)
//
// Each turn runs the play command's handler. A timer answers the modal dialog as a person
// would: it waits until the dialog is on screen and idle, enters a guess and clicks OK; the clock
// starts at the click. It stops at the end of the event delivery in which the row's richtig cell
// was painted with its new text, that is after the window's repaint and flush. A game is replaced
// by a new one before it runs out of rows; no end message is ever due, since no guess is right
// and a game allows 1000 guesses.
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "MainKopf.h"
#include "messen.h"
#include "optionen_dlg.h"
#include "plattform/Anwendung.h"
#include "spiel_dlg.h"

namespace {

double ms(Uhr::time_point von, Uhr::time_point bis) {
  return std::chrono::duration<double, std::milli>(bis - von).count();
}

[[noreturn]] void abbruch(const char* text) {
  std::fprintf(stderr, "zf_zug: %s\n", text);
  std::fflush(stderr);
  std::_Exit(2);
}

// Runs the event loop until `bedingung` holds; gives up after `frist_ms`.
template <class F>
void warten_bis(F bedingung, int frist_ms, const char* was) {
  const Uhr::time_point frist = Uhr::now() + std::chrono::milliseconds(frist_ms);
  QTimer wecker;
  wecker.start(5);
  while (!bedingung()) {
    if (Uhr::now() > frist) abbruch(was);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void ruhe(int ms_lang) {
  const Uhr::time_point bis = Uhr::now() + std::chrono::milliseconds(ms_lang);
  warten_bis([bis] { return Uhr::now() >= bis; }, ms_lang + 5000, "Uhr steht");
}

double quantil(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char* argv[]) {
  const int zuege = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const int aufwaermen = argc > 2 ? std::max(0, std::atoi(argv[2])) : 10;

  Messanwendung app(argc, argv);
  app.sprache_laden();
  QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs"));

  // The windows as the program's entry creates them; the splash plays no part in a turn.
  frm_main = new Tfrm_main;
  dlg_optionen = new Tdlg_optionen(frm_main);
  dlg_spiel = new Tdlg_spiel(frm_main);
  frm_main->show();
  if (!QTest::qWaitForWindowExposed(frm_main, 10000)) abbruch("Hauptfenster erscheint nicht");
  ruhe(200);

  frm_main->spiele = 1000;
  std::minstd_rand zufall(4711);
  std::vector<double> gesamt, bis_rueckkehr;
  qint32 tipp[Tfrm_main::STELLEN] = {};
  Uhr::time_point klick;

  for (int zug = 0; zug < aufwaermen + zuege; ++zug) {
    if (frm_main->spiel_nr >= 15) {
      // A new game, asked no question; its repaint is not part of any turn.
      frm_main->spiel_aktiv = false;
      frm_main->act_neuExecute(nullptr);
      ruhe(30);
    }
    const quint32 r = frm_main->spiel_nr;
    for (int p = 0; p < Tfrm_main::STELLEN; ++p) tipp[p] = static_cast<qint32>(zufall() % 10);
    // Never the whole code: a win would end the game with a message box.
    const int n = std::clamp(frm_main->ziffern, 0, static_cast<int>(Tfrm_main::STELLEN));
    if (std::equal(tipp, tipp + n, frm_main->gesucht)) tipp[0] = (frm_main->gesucht[0] + 1) % 10;

    QLineEdit* zelle = frm_main->edt_s[r];
    app.beobachten(zelle, [zelle] { return !zelle->text().isEmpty(); });
    bool geklickt = false;

    // The person at the dialog: waits until it is on screen and settled, enters the guess, clicks OK.
    std::function<void()> antworten = [&] {
      QWidget* m = QApplication::activeModalWidget();
      if (m && m != dlg_spiel) abbruch("unerwartetes modales Fenster");
      if (!m || !dlg_spiel->windowHandle() || !dlg_spiel->windowHandle()->isExposed()) {
        QTimer::singleShot(1, antworten);
        return;
      }
      QTimer::singleShot(30, [&] {
        for (int p = 0; p < Tfrm_main::STELLEN; ++p) dlg_spiel->spe_zahl[p]->setValue(tipp[p]);
        if (!dlg_spiel->btn_ok) abbruch("kein OK-Knopf");
        geklickt = true;
        klick = Uhr::now();
        QTest::mouseClick(dlg_spiel->btn_ok, Qt::LeftButton);
      });
    };
    QTimer::singleShot(0, antworten);

    frm_main->act_spielExecute(nullptr);
    const Uhr::time_point rueckkehr = Uhr::now();
    if (!geklickt) abbruch("Dialog endete ohne Klick");
    warten_bis([&] { return app.fertig; }, 5000, "Reihe wird nicht gemalt");

    // The row must hold the guess and a score, or nothing was measured.
    for (int p = 0; p < Tfrm_main::STELLEN; ++p)
      if (frm_main->edt_sp[r][p]->text() != QString::number(tipp[p])) abbruch("Ziffern fehlen in der Reihe");
    qint32 gut = 0, richtig = 0;
    kern::bewerten(frm_main->gesucht, tipp, frm_main->ziffern, gut, richtig);
    if (frm_main->edt_w[r]->text() != QString::number(gut) || frm_main->edt_s[r]->text() != QString::number(richtig))
      abbruch("Wertung fehlt in der Reihe");
    if (frm_main->spiel_nr != r + 1) abbruch("Zug nicht gezählt");

    if (zug >= aufwaermen) {
      gesamt.push_back(ms(klick, app.ende));
      bis_rueckkehr.push_back(ms(klick, rueckkehr));
    }
  }
  app.beobachten(nullptr);

  std::printf("zuege=%zu median_ms=%.3f p10_ms=%.3f p90_ms=%.3f max_ms=%.3f median_bis_rueckkehr_ms=%.3f\n",
              gesamt.size(), median(gesamt), quantil(gesamt, 0.1), quantil(gesamt, 0.9),
              *std::max_element(gesamt.begin(), gesamt.end()), median(bis_rueckkehr));
  std::fflush(stdout);
  // The windows belong to the program until it ends; the measure is done.
  std::_Exit(0);
}
