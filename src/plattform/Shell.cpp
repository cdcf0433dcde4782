#include "plattform/Shell.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool ShellExecuteExW(SHELLEXECUTEINFOW* info) {
  if (!info || info->lpFile.isEmpty()) return false;
  const QString programm = QStandardPaths::findExecutable(info->lpFile);
  if (programm.isEmpty()) return false;
  QProcess p;
  p.setProgram(programm);
  p.setArguments(QProcess::splitCommand(info->lpParameters));
  p.setWorkingDirectory(info->lpDirectory.isEmpty() ? QDir::currentPath() : info->lpDirectory);
  // The started program lives on by itself and must not hold on to our terminal or pipes.
  p.setStandardInputFile(QProcess::nullDevice());
  p.setStandardOutputFile(QProcess::nullDevice());
  p.setStandardErrorFile(QProcess::nullDevice());
  return p.startDetached();
}

bool ShellExecuteW(QWidget*, const QString& verb, const QString& datei, const QString&, const QString&, int) {
  if (datei.isEmpty() || (!verb.isEmpty() && verb != QLatin1String("open"))) return false;
  const QUrl ziel = QUrl::fromUserInput(datei, QDir::currentPath(), QUrl::AssumeLocalFile);
  return ziel.isValid() && QDesktopServices::openUrl(ziel);
}

QString hilfe_servername(const QString& titel) {
  // The user's runtime folder is private to the user, so nobody else can take the name first.
  QString ordner = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) ordner = QDir::tempPath();
  return QStringLiteral("%1/%2.%3").arg(ordner, titel).arg(getuid());
}

bool hilfefenster_schliessen(const QString& titel, int frist_ms) {
  QLocalSocket s;
  s.connectToServer(hilfe_servername(titel));
  if (!s.waitForConnected(frist_ms)) return false;
  const QDeadlineTimer frist(frist_ms);
  s.write(HILFE_BITTE);
  if (!s.waitForBytesWritten(static_cast<int>(frist.remainingTime()))) return false;
  QByteArray antwort;
  while (!antwort.contains('\n') && s.waitForReadyRead(static_cast<int>(frist.remainingTime()))) antwort += s.readAll();
  return antwort == HILFE_ANTWORT;
}
