#include "plattform/Shell.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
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
#include <cstdio>
#include <cstring>

#include "Projekt.h"

QStringList eigene_programmordner(const QString& programmordner) {
  QStringList ordner{QDir::cleanPath(programmordner + QLatin1Char('/') + QLatin1String(ZF_HH_RELATIV))};
  const QString hier = QFileInfo(programmordner).canonicalFilePath();
  if (!hier.isEmpty() && hier == QFileInfo(QString::fromLocal8Bit(ZF_BAU_SPIEL)).canonicalFilePath())
    ordner << QString::fromLocal8Bit(ZF_BAU_HH);
  return ordner;
}

QString programm_finden(const QString& name, const QStringList& zuerst) {
  if (name.isEmpty()) return {};
  if (name.contains(QLatin1Char('/'))) return QStandardPaths::findExecutable(QFileInfo(name).absoluteFilePath());
  // Our own viewer, not whatever program of that name a user's PATH happens to offer first.
  const QString eigenes = QStandardPaths::findExecutable(name, zuerst);
  return eigenes.isEmpty() ? QStandardPaths::findExecutable(name) : eigenes;
}

bool ShellExecuteExW(SHELLEXECUTEINFOW* info) {
  if (!info || info->lpFile.isEmpty()) return false;
  const QString programm = programm_finden(info->lpFile, eigene_programmordner(QCoreApplication::applicationDirPath()));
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

namespace {

// A folder only this user can enter: a real folder, ours, with no rights for anyone else.
bool privat(const QByteArray& ordner, bool link_erlaubt) {
  struct stat st {};
  const int r = link_erlaubt ? ::stat(ordner.constData(), &st) : ::lstat(ordner.constData(), &st);
  return r == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

}  // namespace

QString hilfe_ordner() {
  const QByteArray laufzeit = qgetenv("XDG_RUNTIME_DIR");
  if (laufzeit.startsWith('/') && privat(laufzeit, true)) return QFile::decodeName(laufzeit);
  // No usable runtime folder: one of our own in the temporary folder. Another user may have made
  // it first, so it is checked after making, never trusted for its name.
  const QByteArray eigen = QFile::encodeName(QStringLiteral("%1/zahlfuchs-%2").arg(QDir::tempPath()).arg(::getuid()));
  if (::mkdir(eigen.constData(), 0700) != 0 && errno != EEXIST) return {};
  return privat(eigen, false) ? QFile::decodeName(eigen) : QString();
}

QString hilfe_servername(const QString& titel) {
  const QString ordner = hilfe_ordner();
  if (ordner.isEmpty()) return {};
  return QStringLiteral("%1/%2.%3").arg(ordner, titel).arg(::getuid());
}

bool gleicher_nutzer(int fd) {
  ucred wer{};
  socklen_t laenge = sizeof wer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &wer, &laenge) == 0 && laenge == sizeof wer && wer.uid == ::getuid();
}

bool hilfefenster_schliessen(const QString& titel, int frist_ms) {
  // A plain local socket: the game asks only this, and the network library would cost every start.
  const QString name = hilfe_servername(titel);
  if (name.isEmpty()) return false;
  const QByteArray pfad = QFile::encodeName(name);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  if (pfad.size() >= static_cast<qsizetype>(sizeof adresse.sun_path)) return false;
  std::memcpy(adresse.sun_path, pfad.constData(), static_cast<size_t>(pfad.size()));
  // Non-blocking throughout: a viewer that hangs with a full queue must not hang the game.
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (s < 0) return false;
  const auto schliessen = qScopeGuard([s] { ::close(s); });
  if (::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0) return false;
  if (!gleicher_nutzer(s)) return false;

  const QDeadlineTimer frist(frist_ms);
  const qsizetype laenge = static_cast<qsizetype>(std::strlen(HILFE_BITTE));
  if (::send(s, HILFE_BITTE, static_cast<size_t>(laenge), MSG_NOSIGNAL) != laenge) return false;
  QByteArray antwort;
  char puffer[64];
  while (!antwort.contains('\n') && antwort.size() < 256) {
    pollfd warten{s, POLLIN, 0};
    const int bereit = ::poll(&warten, 1, static_cast<int>(frist.remainingTime()));
    if (bereit < 0 && errno == EINTR) continue;
    if (bereit <= 0) return false;
    const ssize_t n = ::recv(s, puffer, sizeof puffer, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    antwort.append(puffer, n);
  }
  return antwort == HILFE_ANTWORT;
}

bool ohne_anzeige(int argc, const char* const* argv) {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (!qEnvironmentVariableIsEmpty(name)) return false;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
    if (std::strcmp(a, "-platform") == 0) return false;
  }
  // A compositor at the default socket may still be found without WAYLAND_DISPLAY.
  const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return laufzeit.isEmpty() || !QFileInfo::exists(laufzeit + QStringLiteral("/wayland-0"));
}

bool ohne_anzeige_gemeldet(int argc, const char* const* argv) {
  if (!ohne_anzeige(argc, argv)) return false;
  std::fprintf(stderr, "%s\n",
               QCoreApplication::translate("Start",
                                           "Zahlfuchs braucht eine grafische Oberfläche, aber weder "
                                           "DISPLAY noch WAYLAND_DISPLAY ist gesetzt.")
                   .toLocal8Bit()
                   .constData());
  return true;
}
