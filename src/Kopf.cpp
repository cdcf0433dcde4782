// Zahlfuchs: the program's entry.
#include <cstdio>

#include "Befehlszeile.h"
#include "MainKopf.h"
#include "Projekt.h"
#include "Splash.h"
#include "Start.h"
#include "optionen_dlg.h"
#include "plattform/Anwendung.h"
#include "plattform/Shell.h"
#include "spiel_dlg.h"

int main(int argc, char* argv[]) {
  if (const int ende = befehlszeile_beantworten(argc, argv, stdout); ende >= 0) return ende;
  if (ohne_anzeige_gemeldet(argc, argv)) return 1;

  Anwendung app(argc, argv);

  // German, or English on an English desktop; Qt's own dialogs follow the same choice.
  app.sprache_laden();

  return start_geschuetzt([&app] {
    QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs"));
    // The desktop entry's name: Wayland's app id, so the desktop finds the entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ZF_ANWENDUNGS_ID));
    app.HelpFile = QStringLiteral(".\\Zahlfuchs.chm");

    frm_splash = new Tfrm_splash;
    frm_splash->show();
    frm_splash->repaint();
    QCoreApplication::processEvents();

    frm_main = new Tfrm_main;
    dlg_optionen = new Tdlg_optionen(frm_main);
    dlg_spiel = new Tdlg_spiel(frm_main);

    frm_main->show();
    const int ende = Anwendung::exec();
    delete frm_main;
    return ende;
  });
}
