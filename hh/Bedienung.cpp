#include "Bedienung.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <memory>

#include "plattform/Shell.h"

Bedienung::Bedienung(const QString& n, QWidget& f) : name(n), fenster(f) {}

Bedienung::~Bedienung() {
  quit();
  wait();
}

bool Bedienung::lauschen() {
  start();
  bereit.acquire();
  return lauscht;
}

void Bedienung::run() {
  QLocalServer server;
  server.setSocketOptions(QLocalServer::UserAccessOption);
  // A name left by a viewer that died is taken over.
  QLocalServer::removeServer(name);
  lauscht = server.listen(name);
  bereit.release();
  if (!lauscht) return;
  connect(&server, &QLocalServer::newConnection, &server, [this, &server] {
    while (QLocalSocket* s = server.nextPendingConnection()) annehmen(server, s);
  });
  exec();
}

void Bedienung::annehmen(QLocalServer& server, QLocalSocket* s) {
  QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
  // Only the user's own game may close the viewer.
  if (!gleicher_nutzer(static_cast<int>(s->socketDescriptor()))) {
    s->abort();
    s->deleteLater();
    return;
  }
  // Qt buffers no more than a request may be long.
  s->setReadBufferSize(ZEILE_HOECHSTENS);
  QObject::connect(s, &QLocalSocket::readyRead, s, [this, s, &server] {
    if (!s->canReadLine()) {
      if (s->bytesAvailable() >= ZEILE_HOECHSTENS) {
        s->abort();
        s->deleteLater();
      }
      return;
    }
    if (s->readLine(ZEILE_HOECHSTENS) != HILFE_BITTE) {
      s->disconnectFromServer();
      return;
    }
    schliessen(server, s);
  });
}

void Bedienung::schliessen(QLocalServer& server, QLocalSocket* s) {
  auto zu = std::make_shared<QSemaphore>();
  QMetaObject::invokeMethod(
      &fenster,
      [this, zu] {
        fenster.close();
        zu->release();
      },
      Qt::QueuedConnection);
  const bool geschlossen = zu->tryAcquire(1, FENSTER_FRIST_MS);
  // Give up the name first, so a viewer started right after the answer can claim it.
  server.close();
  s->write(HILFE_ANTWORT);
  s->waitForBytesWritten(2000);
  s->disconnectFromServer();
  // A window too busy to close goes with its process.
  if (!geschlossen) ::_exit(0);
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  quit();
}
