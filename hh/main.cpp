// hh: the game's help viewer. hh -mapid <number> <help file>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTranslator>
#include <memory>

#include "Bedienung.h"
#include "Betrachter.h"
#include "Projekt.h"
#include "plattform/Shell.h"
#include "plattform/Sprache.h"

namespace {

// The game names the file as a Windows-style path relative to the folder it runs in; an installed
// viewer falls back on the help file installed with it.
QString pfad_aus(const QString& datei) {
  const QString daten = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(ZF_DATEN_RELATIV);
  return Betrachter::hilfedatei_suchen(datei, QDir::currentPath(), QDir::cleanPath(daten));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (ohne_anzeige_gemeldet(argc, argv)) return 1;
  QApplication app(argc, argv);
  // The game's language, chosen the same way: its own texts and Qt's (the page's context menu).
  QTranslator qt_texte;
  QTranslator eigene_texte;
  texte_laden(sprache_der_umgebung(), qt_texte, eigene_texte);
  // A window class of its own, apart from the game's, and the game's picture on the window.
  QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs-Hilfe"));
  QIcon bild;
  for (int g : {16, 32, 48, 64}) bild.addFile(QStringLiteral(":/symbole/zahlfuchs_%1.png").arg(g), QSize(g, g));
  QApplication::setWindowIcon(bild);

  Betrachter fenster;
  const QStringList argumente = QCoreApplication::arguments().mid(1);
  QString nummer_text;
  QString datei;
  for (qsizetype i = 0; i < argumente.size(); ++i) {
    if (argumente[i].compare(QLatin1String("-mapid"), Qt::CaseInsensitive) == 0 && i + 1 < argumente.size())
      nummer_text = argumente[++i];
    else
      datei = argumente[i];
  }

  // One viewer per user: a viewer still open is asked to go, and a name left by one that died is
  // taken over. Ask first: listening would silently replace the old viewer's name and leave it
  // open for good. Listen before any page is read, so the game can close this viewer from the
  // start. Without a private folder there is no safe name: the viewer then simply cannot be
  // closed remotely.
  std::unique_ptr<Bedienung> bedienung;
  if (const QString name = hilfe_servername(HILFE_TITEL); !name.isEmpty()) {
    hilfefenster_schliessen(HILFE_TITEL, 2000);
    bedienung = std::make_unique<Bedienung>(name, fenster);
    bedienung->lauschen();
  }

  if (datei.isEmpty()) {
    fenster.datei_laden(pfad_aus(QStringLiteral("Zahlfuchs.chm")));
  } else if (fenster.datei_laden(pfad_aus(datei))) {
    bool ok = true;
    const int nummer = nummer_text.isEmpty() ? 100 : nummer_text.toInt(&ok);
    if (ok)
      fenster.thema_zeigen(nummer);
    else
      fenster.keine_nummer(nummer_text);
  }
  fenster.show();

  return QApplication::exec();
}
