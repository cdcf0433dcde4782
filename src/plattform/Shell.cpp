#include "plattform/Shell.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <cstring>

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
  // A plain local socket: the game asks only this, and the network library would cost every start.
  const QByteArray pfad = QFile::encodeName(hilfe_servername(titel));
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  if (pfad.size() >= static_cast<qsizetype>(sizeof adresse.sun_path)) return false;
  std::memcpy(adresse.sun_path, pfad.constData(), static_cast<size_t>(pfad.size()));
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  const auto schliessen = qScopeGuard([s] { ::close(s); });
  if (::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0) return false;

  const QDeadlineTimer frist(frist_ms);
  const qsizetype laenge = static_cast<qsizetype>(std::strlen(HILFE_BITTE));
  if (::send(s, HILFE_BITTE, static_cast<size_t>(laenge), MSG_NOSIGNAL) != laenge) return false;
  QByteArray antwort;
  char puffer[64];
  while (!antwort.contains('\n')) {
    pollfd warten{s, POLLIN, 0};
    const int bereit = ::poll(&warten, 1, static_cast<int>(frist.remainingTime()));
    if (bereit < 0 && errno == EINTR) continue;
    if (bereit <= 0) return false;
    const ssize_t n = ::recv(s, puffer, sizeof puffer, 0);
    if (n <= 0) break;
    antwort.append(puffer, n);
  }
  return antwort == HILFE_ANTWORT;
}
