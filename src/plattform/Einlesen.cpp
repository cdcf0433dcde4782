#include "plattform/Einlesen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <functional>

namespace {

QString oeffnen_grund(int fehler) {
  switch (fehler) {
    case ENOENT:
    case ENOTDIR:
      return QCoreApplication::translate("Einlesen", "Die Datei wurde nicht gefunden.");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("Einlesen", "Der Zugriff auf die Datei wurde verweigert.");
    default:
      return QCoreApplication::translate("Einlesen", "Die Datei kann nicht geöffnet werden.");
  }
}

QString schreiben_grund(int fehler) {
  switch (fehler) {
    case ENOSPC:
    case EDQUOT:
      return QCoreApplication::translate("Einlesen", "Auf dem Datenträger ist nicht genug Platz.");
    case EROFS:
      return QCoreApplication::translate("Einlesen", "Der Datenträger ist schreibgeschützt.");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("Einlesen", "Der Zugriff auf die Datei wurde verweigert.");
    case ENOENT:
    case ENOTDIR:
      return QCoreApplication::translate("Einlesen", "Der Ordner wurde nicht gefunden.");
    default:
      return QCoreApplication::translate("Einlesen", "Die Datei kann nicht geschrieben werden.");
  }
}

// A write killed in its last step may leave its temporary file behind; one this old is no longer
// being written by anybody.
constexpr int LIEGENGEBLIEBEN_NACH_S = 60;
constexpr int ZUFALL_LAENGE = 6;

// Temporary files are named ".<name>.zahlfuchs-neu.XXXXXX": hidden, and not a name a person gives
// a copy. A long name is cut so the whole stays within what the file system allows.
QByteArray zwischen_vorne(const QByteArray& name) {
  static constexpr char MITTE[] = ".zahlfuchs-neu.";
  const qsizetype platz = NAME_MAX - 1 - (qsizetype(sizeof MITTE) - 1) - ZUFALL_LAENGE;
  return '.' + name.left(platz) + MITTE;
}

bool zufallszeichen(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

void liegengebliebene_entfernen(const QByteArray& ordner, const QByteArray& vorne) {
  const QDateTime grenze = QDateTime::currentDateTime().addSecs(-LIEGENGEBLIEBEN_NACH_S);
  // Only names of exactly the pattern are looked at; the folder is not sorted, and matched by
  // hand, since a name filter would load the regular expression engine for a few files.
  const QFileInfoList kandidaten =
      QDir(QFile::decodeName(ordner)).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
  for (const QFileInfo& f : kandidaten) {
    const QByteArray name = QFile::encodeName(f.fileName());
    if (name.size() != vorne.size() + ZUFALL_LAENGE || !name.startsWith(vorne)) continue;
    if (!std::all_of(name.cbegin() + vorne.size(), name.cend(), zufallszeichen)) continue;
    if (!f.isSymLink() && f.lastModified() < grenze) ::unlink((ordner + '/' + name).constData());
  }
}

// The file a name finally stands for: a link is written through, as an editor would, so the
// link stays a link.
QByteArray ziel_aufloesen(const QByteArray& pfad) {
  QByteArray ziel = pfad;
  for (int tiefe = 0; tiefe < 40; ++tiefe) {
    const QFileInfo f(QFile::decodeName(ziel));
    if (!f.isSymLink()) break;
    ziel = QFile::encodeName(f.symLinkTarget());
  }
  return ziel;
}

bool alles_schreiben(int fd, const QByteArray& inhalt) {
  qsizetype geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    const ssize_t n = ::write(fd, inhalt.constData() + geschrieben, size_t(inhalt.size() - geschrieben));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    geschrieben += n;
  }
  return true;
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
  if (::fstat(fd, &st) != 0)
    return scheitern(QCoreApplication::translate("Einlesen", "Die Datei kann nicht gelesen werden."));
  if (!S_ISREG(st.st_mode))
    return scheitern(QCoreApplication::translate("Einlesen", "Die Datei ist keine gewöhnliche Datei."));
  // The size up front catches a sparse file before a single byte is read.
  if (st.st_size > hoechstens) return scheitern(QCoreApplication::translate("Einlesen", "Die Datei ist zu groß."));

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
    if (n < 0) return scheitern(QCoreApplication::translate("Einlesen", "Die Datei kann nicht gelesen werden."));
    if (n == 0) break;
    gelesen += n;
  }
  if (gelesen > hoechstens) return scheitern(QCoreApplication::translate("Einlesen", "Die Datei ist zu groß."));
  daten.truncate(gelesen);
  return daten;
}

bool keine_gewoehnliche_datei(const QString& pfad) {
  struct stat st {};
  return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool datei_ersetzen(const QString& pfad, const QByteArray& inhalt, qint64 hoechstens, QString* grund) {
  // A file its own reader refuses would lock the program out of it from then on.
  if (inhalt.size() > hoechstens) {
    if (grund) *grund = QCoreApplication::translate("Einlesen", "Die Datei würde zu groß werden.");
    return false;
  }
  const QByteArray ziel = ziel_aufloesen(QFile::encodeName(pfad));
  auto scheitern = [grund](int fehler) {
    if (grund) *grund = schreiben_grund(fehler);
    return false;
  };
  const qsizetype schnitt = ziel.lastIndexOf('/');
  const QByteArray ordner = schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/") : ziel.left(schnitt);
  const QByteArray vorne = zwischen_vorne(ziel.mid(schnitt + 1));

  struct stat alt {};
  const bool vorhanden = ::stat(ziel.constData(), &alt) == 0;
  // A file the player made read-only stays as it is.
  if (vorhanden && ::access(ziel.constData(), W_OK) != 0) return scheitern(errno);
  liegengebliebene_entfernen(ordner, vorne);

  // Written unnamed where the file system can, so a write killed halfway leaves nothing; it gets
  // its temporary name only for the moment before it replaces the old file.
  int fd = ::open(ordner.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  const bool unbenannt = fd >= 0;
  QByteArray zwischen;
  auto benennen = [&](const std::function<bool(const QByteArray&)>& anlegen) {
    for (int versuch = 0; versuch < 100; ++versuch) {
      QByteArray name = vorne;
      for (int i = 0; i < ZUFALL_LAENGE; ++i) {
        static constexpr char ZEICHEN[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        name += ZEICHEN[QRandomGenerator::global()->bounded(int(sizeof ZEICHEN) - 1)];
      }
      zwischen = ordner + '/' + name;
      if (anlegen(zwischen)) return true;
      if (errno != EEXIST) return false;
    }
    return false;
  };
  const auto benannt_oeffnen = [&fd](const QByteArray& n) {
    fd = ::open(n.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    return fd >= 0;
  };
  if (!unbenannt && !benennen(benannt_oeffnen)) return scheitern(errno);
  struct Zu {
    int& fd;
    ~Zu() {
      if (fd >= 0) ::close(fd);
    }
  } zu{fd};
  auto aufgeben = [&](int fehler) {
    if (!zwischen.isEmpty()) ::unlink(zwischen.constData());
    return scheitern(fehler);
  };
  // On disk before it takes the old file's place: a crash right after must not leave an empty file.
  const auto fuellen = [&] {
    return alles_schreiben(fd, inhalt) && ::fsync(fd) == 0 && (!vorhanden || ::fchmod(fd, alt.st_mode & 07777) == 0);
  };
  if (!fuellen()) return aufgeben(errno);
  if (unbenannt) {
    const QByteArray eigen = "/proc/self/fd/" + QByteArray::number(fd);
    if (!benennen([&eigen](const QByteArray& n) {
          return ::linkat(AT_FDCWD, eigen.constData(), AT_FDCWD, n.constData(), AT_SYMLINK_FOLLOW) == 0;
        })) {
      // Without /proc the unnamed file cannot be named: written once more under a name.
      zwischen.clear();
      ::close(fd);
      fd = -1;
      if (!benennen(benannt_oeffnen)) return scheitern(errno);
      if (!fuellen()) return aufgeben(errno);
    }
  }
  if (::rename(zwischen.constData(), ziel.constData()) != 0) return aufgeben(errno);
  return true;
}
