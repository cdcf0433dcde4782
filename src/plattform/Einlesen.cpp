#include "plattform/Einlesen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

namespace {

QString oeffnen_grund(int fehler) {
  switch (fehler) {
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral("Die Datei wurde nicht gefunden.");
    case EACCES:
    case EPERM:
      return QStringLiteral("Der Zugriff auf die Datei wurde verweigert.");
    default:
      return QStringLiteral("Die Datei kann nicht geöffnet werden.");
  }
}

}  // namespace

std::optional<QByteArray> datei_einlesen(const QString& pfad, qint64 hoechstens, QString* grund) {
  auto scheitern = [grund](const QString& warum) {
    if (grund) *grund = warum;
    return std::nullopt;
  };
  // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting for one.
  const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return scheitern(oeffnen_grund(errno));
  struct Zu {
    int fd;
    ~Zu() { ::close(fd); }
  } zu{fd};

  struct stat st {};
  if (::fstat(fd, &st) != 0) return scheitern(QStringLiteral("Die Datei kann nicht gelesen werden."));
  if (!S_ISREG(st.st_mode)) return scheitern(QStringLiteral("Die Datei ist keine gewöhnliche Datei."));
  // The size up front catches a sparse file before a single byte is read.
  if (st.st_size > hoechstens) return scheitern(QStringLiteral("Die Datei ist zu groß."));

  // One byte more than allowed tells a file that grew meanwhile; files that report no size (such as
  // those under /proc) grow the buffer as they are read.
  const qint64 grenze = hoechstens + 1;
  QByteArray daten(static_cast<qsizetype>(std::min<qint64>(st.st_size + 1, grenze)), Qt::Uninitialized);
  qsizetype gelesen = 0;
  for (;;) {
    if (gelesen == daten.size()) {
      if (daten.size() >= grenze) break;
      daten.resize(static_cast<qsizetype>(std::min<qint64>(2 * daten.size() + 4096, grenze)));
    }
    const ssize_t n = ::read(fd, daten.data() + gelesen, static_cast<size_t>(daten.size() - gelesen));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return scheitern(QStringLiteral("Die Datei kann nicht gelesen werden."));
    if (n == 0) break;
    gelesen += n;
  }
  if (gelesen > hoechstens) return scheitern(QStringLiteral("Die Datei ist zu groß."));
  daten.truncate(gelesen);
  return daten;
}

bool keine_gewoehnliche_datei(const QString& pfad) {
  struct stat st {};
  return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool datei_ersetzen(const QString& pfad, const QByteArray& inhalt, QString* grund) {
  QSaveFile f(pfad);
  // Flushed before the commit: a full disk found only while committing would still commit an empty file.
  if (f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size() && f.flush() && f.commit()) return true;
  if (grund) *grund = f.errorString();
  f.cancelWriting();
  return false;
}
