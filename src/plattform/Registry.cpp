#include "Registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>

#include "kern/Ablage.h"
#include "plattform/Einlesen.h"

namespace {

constexpr int SPERRE_WARTEN_MS = 2000;
// Far above any real store, which holds a few keys of a few values.
constexpr qint64 ABLAGE_HOECHSTENS = 1024 * 1024;

// The store as it stands on disk: empty when there is no file, nothing when it cannot be read.
std::optional<kern::Ablage> ablage_laden(const QString& datei, QString* grund) {
  if (!QFileInfo::exists(datei)) return kern::Ablage();
  // A FIFO, a device or a huge file is no store: it is neither read nor ever overwritten.
  const std::optional<QByteArray> b = datei_einlesen(datei, ABLAGE_HOECHSTENS, grund);
  if (!b) return std::nullopt;
  return kern::Ablage::aus_bytes(*b);
}

// Two running copies take turns through an advisory lock on the store's folder. Unlike a lock file
// it needs no flush to disk, which made every settings write wait, and it goes with its process.
class Sperre {
 public:
  explicit Sperre(const QString& ordner)
      : fd(::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~Sperre() {
    if (fd >= 0) ::close(fd);
  }
  Sperre(const Sperre&) = delete;
  Sperre& operator=(const Sperre&) = delete;

  bool nehmen(int frist_ms) {
    if (fd < 0) return false;
    const QDeadlineTimer frist(frist_ms);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || frist.hasExpired()) return false;
      QThread::msleep(10);
    }
    return true;
  }

 private:
  int fd;
};

// Adds the key under the lock, unless another copy has meanwhile; false when the store cannot
// be changed.
bool schluessel_anlegen(const QString& pfad) {
  return ablage_aendern([&pfad](kern::Ablage& a) {
    if (a.hat_schluessel(pfad)) return false;
    a.abschnitt_anlegen(pfad);
    return true;
  });
}

Exception holfehler(const QString& name) {
  return Exception(QCoreApplication::translate("TRegistry", "Fehler beim Holen der Daten für '%1'").arg(name));
}

Exception setzfehler(const QString& name) {
  return Exception(QCoreApplication::translate("TRegistry", "Fehler beim Setzen der Daten für '%1'").arg(name));
}

Exception typfehler(const QString& name) {
  return Exception(QCoreApplication::translate("TRegistry", "Ungültiger Datentyp für '%1'").arg(name));
}

}  // namespace

std::optional<kern::Ablage> ablage_lesen(QString* grund) { return ablage_laden(TRegistry::store_file(), grund); }

bool ablage_aendern(const std::function<bool(kern::Ablage&)>& aenderung, QString* grund) {
  const QString datei = TRegistry::store_file();
  const auto scheitern = [grund](const QString& warum) {
    if (grund) *grund = warum;
    return false;
  };
  const QString ordner = QFileInfo(datei).absolutePath();
  if (!QDir().mkpath(ordner))
    return scheitern(QCoreApplication::translate("TRegistry", "Der Ordner kann nicht angelegt werden."));
  Sperre sperre(ordner);
  if (!sperre.nehmen(SPERRE_WARTEN_MS))
    return scheitern(
        QCoreApplication::translate("TRegistry", "Eine andere Kopie des Spiels gibt die Einstellungen nicht frei."));
  std::optional<kern::Ablage> a = ablage_laden(datei, grund);
  if (!a) return false;
  if (!a->mit_kopf()) a = kern::Ablage::neu();
  if (!aenderung(*a)) return true;
  return datei_ersetzen(datei, a->bytes(), ABLAGE_HOECHSTENS, grund);
}

// The store as one accessor last read it, and how the file stood then: read again only when the
// file has changed since, so a start reads it once, however many values it asks for.
struct TRegistry::Gelesen {
  QString datei;
  bool da = false;
  struct stat kennung {};
  std::optional<kern::Ablage> ablage;
  QString grund;

  static bool gleich(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
  }
};

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() { CloseKey(); }

const TRegistry::Gelesen& TRegistry::gelesen() const {
  const QString datei = store_file();
  struct stat jetzt {};
  const bool da = ::stat(QFile::encodeName(datei).constData(), &jetzt) == 0;
  if (zuletzt && zuletzt->datei == datei && zuletzt->da == da && (!da || Gelesen::gleich(zuletzt->kennung, jetzt)))
    return *zuletzt;
  auto neu = std::make_shared<Gelesen>();
  neu->datei = datei;
  neu->da = da;
  neu->kennung = jetzt;
  neu->ablage = ablage_laden(datei, &neu->grund);
  zuletzt = std::move(neu);
  return *zuletzt;
}

const kern::Ablage& TRegistry::ablage() const {
  static const kern::Ablage leer;
  const Gelesen& g = gelesen();
  return g.ablage ? *g.ablage : leer;
}

Exception TRegistry::holfehler(const QString& name) const {
  // A store that cannot be read at all says why, so the player learns what to mend.
  const Gelesen& g = gelesen();
  if (!g.ablage && !g.grund.isEmpty())
    return Exception(
        QCoreApplication::translate("TRegistry", "Fehler beim Holen der Daten für '%1': %2").arg(name, g.grund));
  return ::holfehler(name);
}

namespace {

// Without HOME, Qt takes the root folder for it; the password database knows the user's home.
QString heim() {
  if (!qEnvironmentVariableIsEmpty("HOME")) return QDir::homePath();
  long groesse = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  QByteArray puffer(groesse > 0 ? groesse : 16384, Qt::Uninitialized);
  passwd eintrag{};
  passwd* gefunden = nullptr;
  if (::getpwuid_r(::getuid(), &eintrag, puffer.data(), size_t(puffer.size()), &gefunden) == 0 && gefunden &&
      gefunden->pw_dir && *gefunden->pw_dir)
    return QFile::decodeName(gefunden->pw_dir);
  return QDir::homePath();
}

}  // namespace

QString TRegistry::store_file() {
  QString basis = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (basis.isEmpty() || QDir::isRelativePath(basis)) basis = heim() + QStringLiteral("/.config");
  return basis + QStringLiteral("/quellwerk/Zahlfuchs.reg");
}

std::optional<QString> TRegistry::pfad(const QString& key) const {
  if (RootKey != HKEY_CURRENT_USER) return std::nullopt;
  const bool relativ = !key.startsWith(QLatin1Char('\\')) && offen;
  return kern::schluessel_pfad(relativ ? offener_pfad + QLatin1Char('\\') + key : key);
}

bool TRegistry::KeyExists(const QString& key) const {
  const std::optional<QString> p = pfad(key);
  if (!p) return false;
  // A store that is there but cannot be read may hold the key. Saying no would have the game
  // create it in a file it must leave alone; saying yes lets the open fail and the reads and
  // writes report the first value.
  const Gelesen& g = gelesen();
  return !g.ablage || g.ablage->hat_schluessel(*p);
}

bool TRegistry::OpenKey(const QString& key, bool CanCreate) {
  const std::optional<QString> p = pfad(key);
  CloseKey();
  if (!p) return false;
  if (!ablage().hat_schluessel(*p)) {
    if (!CanCreate) return false;
    if (!schluessel_anlegen(*p)) return false;
  }
  offen = true;
  offener_pfad = *p;
  return true;
}

void TRegistry::CreateKey(const QString& key) {
  const std::optional<QString> p = pfad(key);
  const Exception fehler(QCoreApplication::translate("TRegistry", "Erzeugung von Schlüssel %1 misslungen").arg(key));
  if (!p) throw fehler;
  if (ablage().hat_schluessel(*p)) return;
  if (!schluessel_anlegen(*p)) throw fehler;
}

int TRegistry::ReadInteger(const QString& name) const {
  if (!offen) throw holfehler(name);
  const std::optional<kern::Wert> w = ablage().wert(offener_pfad, name);
  // At most four bytes are fetched; only then does the type count.
  if (!w || w->daten.size() > 4) throw holfehler(name);
  if (w->typ != kern::REG_DWORD) throw typfehler(name);
  quint32 zahl = 0;
  for (qsizetype i = 0; i < w->daten.size(); ++i) zahl |= quint32(quint8(w->daten[i])) << (8 * i);
  return static_cast<int>(zahl);
}

bool TRegistry::ReadBool(const QString& name) const { return ReadInteger(name) != 0; }

void TRegistry::WriteIntegers(const QList<std::pair<QString, int>>& werte) {
  if (werte.isEmpty()) return;
  const bool geschrieben = offen && ablage_aendern([&](kern::Ablage& a) {
                             for (const auto& [name, wert] : werte)
                               a.dword_setzen(offener_pfad, name, static_cast<quint32>(wert));
                             return true;
                           });
  if (!geschrieben) throw setzfehler(werte.first().first);
}

void TRegistry::CloseKey() {
  offen = false;
  offener_pfad.clear();
}
