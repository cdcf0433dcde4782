// zf_schritte: where the game's start-up time and memory go. Takes the program entry's steps one
// by one and prints, after each, the time since main() began and the resident size.
//
//   zf_schritte [ohne-splash] [ohne-dialoge] [ohne-uebersetzung] [nach-show]
//
// Leaving a step out shows what it costs. Ends once the main window is exposed.
#include <QLibraryInfo>
#include <QTranslator>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "MainKopf.h"
#include "Splash.h"
#include "optionen_dlg.h"
#include "plattform/Anwendung.h"
#include "spiel_dlg.h"

namespace {

using Uhr = std::chrono::steady_clock;
// Zero point for every printed time; it is taken while globals are initialized, so the "main" line
// shows what passed before main() ran.
const Uhr::time_point beginn = Uhr::now();

// Returns the number after "FELD:" in /proc/self/status, or -1 when the field is missing. The
// colon check keeps "Rss" from matching "RssAnon". For "VmHWM:   51234 kB", atol skips the blanks
// and stops at " kB", giving 51234.
long kib(const char* feld) {
  std::ifstream f("/proc/self/status");
  std::string zeile;
  const size_t n = std::strlen(feld);
  while (std::getline(f, zeile))
    if (zeile.compare(0, n, feld) == 0 && zeile.size() > n && zeile[n] == ':') return std::atol(zeile.c_str() + n + 1);
  return -1;
}

// VmHWM is the peak resident size so far, so it can exceed the current VmRSS.
void schritt(const char* was) {
  std::printf("%8.1f ms  RSS %6ld KiB (anonym %6ld, Dateien %6ld, geteilt %5ld)  Spitze %6ld KiB  %s\n",
              std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count(), kib("VmRSS"), kib("RssAnon"),
              kib("RssFile"), kib("RssShmem"), kib("VmHWM"), was);
  // Flushed after each line because the program ends with std::_Exit, which leaves stdio buffers
  // unwritten.
  std::fflush(stdout);
}

// Exact match anywhere in the arguments, so the words may come in any order.
bool gesetzt(int argc, char** argv, const char* wort) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], wort) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  schritt("main");
  Anwendung app(argc, argv);
  schritt("Anwendungsobjekt");

  if (!gesetzt(argc, argv, "ohne-uebersetzung")) {
    app.sprache_laden();
    schritt("Übersetzung geladen");
  }
  QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs"));
  app.HelpFile = QStringLiteral(".\\Zahlfuchs.chm");

  if (!gesetzt(argc, argv, "ohne-splash")) {
    frm_splash = new Tfrm_splash;
    schritt("Splash gebaut");
    frm_splash->show();
    schritt("Splash show()");
    frm_splash->repaint();
    schritt("Splash repaint()");
    QCoreApplication::processEvents();
    schritt("Splash nach processEvents()");
  }

  frm_main = new Tfrm_main;
  schritt("Hauptfenster gebaut");
  if (!gesetzt(argc, argv, "ohne-dialoge")) {
    dlg_optionen = new Tdlg_optionen(frm_main);
    dlg_spiel = new Tdlg_spiel(frm_main);
    schritt("Dialoge gebaut");
  }
  frm_main->show();
  schritt("Hauptfenster show()");
  if (gesetzt(argc, argv, "nach-show")) std::_Exit(0);
  // Blocks until events arrive rather than spinning, and repeats until the window is exposed.
  while (!frm_main->windowHandle() || !frm_main->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  schritt("Hauptfenster sichtbar");
  // findChildren leaves out the widget itself, hence each +1; the dialogs are children of
  // frm_main. With 200, 50 and 30 descendants: 201 − 51 − 31 = 119.
  std::printf("Widgets: %lld im Hauptfenster (ohne Dialoge), %lld insgesamt\n",
              static_cast<long long>(frm_main->findChildren<QWidget*>().size() + 1 -
                                     (dlg_spiel ? dlg_spiel->findChildren<QWidget*>().size() + 1 : 0) -
                                     (dlg_optionen ? dlg_optionen->findChildren<QWidget*>().size() + 1 : 0)),
              static_cast<long long>(QApplication::allWidgets().size()));
  std::fflush(stdout);
  // Ends without destructors or an event loop, so only start-up is measured.
  std::_Exit(0);
}
