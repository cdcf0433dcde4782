// hh: the game's help viewer. hh -mapid <number> <help file>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>

#include "Betrachter.h"
#include "Projekt.h"
#include "plattform/Shell.h"

namespace {

// The game names the file as a Windows-style path relative to the folder it runs in; an installed
// viewer falls back on the help file installed with it.
QString pfad_aus(const QString& datei) {
  const QString daten = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(ZF_DATEN_RELATIV);
  return Betrachter::hilfedatei_suchen(datei, QDir::currentPath(), QDir::cleanPath(daten));
}

// Closes the window when asked to and answers once it is closed.
void bedienen(QLocalServer& server, Betrachter& fenster) {
  QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, &fenster] {
    while (QLocalSocket* s = server.nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      // Only the user's own game may close the viewer.
      if (!gleicher_nutzer(static_cast<int>(s->socketDescriptor()))) {
        s->abort();
        s->deleteLater();
        continue;
      }
      QObject::connect(s, &QLocalSocket::readyRead, s, [s, &server, &fenster] {
        if (!s->canReadLine()) return;
        if (s->readLine() != HILFE_BITTE) {
          s->disconnectFromServer();
          return;
        }
        fenster.close();
        // Give up the name first, so a viewer started right after the answer can claim it.
        server.close();
        s->write(HILFE_ANTWORT);
        s->waitForBytesWritten(2000);
        s->disconnectFromServer();
        QCoreApplication::quit();
      });
    }
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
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

  // One viewer per user: a viewer still open is asked to go, and a name left by one that died is
  // taken over. Ask first: listening would silently replace the old viewer's name and leave it
  // open for good.
  QLocalServer server;
  server.setSocketOptions(QLocalServer::UserAccessOption);
  // Without a private folder there is no safe name: the viewer then simply cannot be closed remotely.
  const QString name = hilfe_servername(HILFE_TITEL);
  if (!name.isEmpty()) {
    hilfefenster_schliessen(HILFE_TITEL, 2000);
    QLocalServer::removeServer(name);
    server.listen(name);
    bedienen(server, fenster);
  }

  return QApplication::exec();
}
