#pragma once

#include <QSemaphore>
#include <QThread>

class QLocalServer;
class QLocalSocket;
class QWidget;

// Serves the game's request to close the viewer, in a thread of its own: whatever keeps the
// window busy, the game can always close the viewer it started.
class Bedienung : public QThread {
 public:
  // A request is one line, far shorter than this; a peer that sends more without ending it goes.
  static constexpr qint64 ZEILE_HOECHSTENS = 256;
  // How long the window may take to close before the process ends without it.
  static constexpr int FENSTER_FRIST_MS = 100;

  Bedienung(const QString& name, QWidget& fenster);
  ~Bedienung() override;

  // Starts listening on the name and returns once it listens, or could not.
  bool lauschen();

 protected:
  void run() override;

 private:
  void annehmen(QLocalServer& server, QLocalSocket* s);
  void schliessen(QLocalServer& server, QLocalSocket* s);

  QString name;
  QWidget& fenster;
  QSemaphore bereit;
  bool lauscht = false;
};
