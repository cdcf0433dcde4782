// Zahlfuchs: the program's entry.
#include <QLibraryInfo>
#include <QTranslator>

#include "MainKopf.h"
#include "Splash.h"
#include "Start.h"
#include "optionen_dlg.h"
#include "plattform/Anwendung.h"
#include "spiel_dlg.h"

int main(int argc, char* argv[]) {
  Anwendung app(argc, argv);

  // The standard dialogs speak German like the rest of the game.
  QTranslator deutsch;
  if (deutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    Anwendung::installTranslator(&deutsch);

  return start_geschuetzt([&app] {
    app.MainFormOnTaskBar = true;
    QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs"));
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
