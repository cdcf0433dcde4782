#include "Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThread>
#include <algorithm>
#include <cerrno>

#include "kern/Ablage.h"
#include "plattform/Einlesen.h"

namespace {

constexpr int SPERRE_WARTEN_MS = 2000;
// Far above any real store, which holds a few keys of a few values.
constexpr qint64 ABLAGE_HOECHSTENS = 1024 * 1024;
// A temporary file of a write as old as this was left by a copy killed while writing.
constexpr int VERWAIST_NACH_S = 60;

// The store as it stands on disk: empty when there is no file, nothing when it cannot be read.
std::optional<kern::Ablage> ablage_laden(const QString& datei) {
  if (!QFileInfo::exists(datei)) return kern::Ablage();
  // A FIFO, a device or a huge file is no store: it is neither read nor ever overwritten.
  const std::optional<QByteArray> b = datei_einlesen(datei, ABLAGE_HOECHSTENS);
  if (!b) return std::nullopt;
  return kern::Ablage::aus_bytes(*b);
}

kern::Ablage ablage() { return ablage_laden(TRegistry::store_file()).value_or(kern::Ablage()); }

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

// Removes what writes killed halfway left beside the store: QSaveFile's "<store>.XXXXXX" (where
// the file system cannot make unnamed temporary files). Runs under the lock, and spares young
// ones all the same, for a copy that writes without it.
void verwaiste_entfernen(const QString& datei) {
  const QFileInfo ablage(datei);
  const QString vorne = ablage.fileName() + u'.';
  // Matched by hand: a pattern or name filter would load the regular expression engine at every
  // start, for a folder of a few files.
  const auto verwaist = [&vorne](const QString& name) {
    if (name.size() != vorne.size() + 6 || !name.startsWith(vorne)) return false;
    return std::all_of(name.cbegin() + vorne.size(), name.cend(), [](QChar c) {
      return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
  };
  const QDateTime grenze = QDateTime::currentDateTime().addSecs(-VERWAIST_NACH_S);
  const QFileInfoList kandidaten =
      QDir(ablage.absolutePath()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
  for (const QFileInfo& f : kandidaten)
    if (verwaist(f.fileName()) && !f.isSymLink() && f.lastModified() < grenze) QFile::remove(f.absoluteFilePath());
}

// Reads, changes and replaces the store under its lock. False when any of it fails; a file that
// cannot be read is never overwritten, one that is no store at all is.
template <typename Aenderung>
bool aendern(Aenderung aenderung) {
  const QString datei = TRegistry::store_file();
  if (!QDir().mkpath(QFileInfo(datei).absolutePath())) return false;
  Sperre sperre(QFileInfo(datei).absolutePath());
  if (!sperre.nehmen(SPERRE_WARTEN_MS)) return false;
  verwaiste_entfernen(datei);
  std::optional<kern::Ablage> a = ablage_laden(datei);
  if (!a) return false;
  if (!a->mit_kopf()) a = kern::Ablage::neu();
  if (!aenderung(*a)) return true;
  return datei_ersetzen(datei, a->bytes());
}

// Adds the key under the lock, unless another copy has meanwhile; false when the store cannot
// be changed.
bool schluessel_anlegen(const QString& pfad) {
  return aendern([&pfad](kern::Ablage& a) {
    if (a.hat_schluessel(pfad)) return false;
    a.abschnitt_anlegen(pfad);
    return true;
  });
}

Exception holfehler(const QString& name) {
  return Exception(QStringLiteral("Fehler beim Holen der Daten für '") + name + QLatin1Char('\''));
}

Exception setzfehler(const QString& name) {
  return Exception(QStringLiteral("Fehler beim Setzen der Daten für '") + name + QLatin1Char('\''));
}

Exception typfehler(const QString& name) {
  return Exception(QStringLiteral("Ungültiger Datentyp für '") + name + QLatin1Char('\''));
}

}  // namespace

QString TRegistry::store_file() {
  QString basis = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (basis.isEmpty() || QDir::isRelativePath(basis)) basis = QDir::homePath() + QStringLiteral("/.config");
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
  const std::optional<kern::Ablage> a = ablage_laden(store_file());
  return !a || a->hat_schluessel(*p);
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
  const Exception fehler(QStringLiteral("Erzeugung von Schlüssel ") + key + QStringLiteral(" misslungen"));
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

void TRegistry::WriteInteger(const QString& name, int value) { WriteIntegers({{name, value}}); }

void TRegistry::WriteBool(const QString& name, bool value) { WriteIntegers({{name, value ? 1 : 0}}); }

void TRegistry::WriteIntegers(const QList<std::pair<QString, int>>& werte) {
  if (werte.isEmpty()) return;
  const bool geschrieben = offen && aendern([&](kern::Ablage& a) {
                             for (const auto& [name, wert] : werte)
                               a.dword_setzen(offener_pfad, name, static_cast<quint32>(wert));
                             return true;
                           });
  if (!geschrieben) throw setzfehler(werte.first().first);
}

QString TRegistry::ReadString(const QString& name) const {
  if (!offen) throw holfehler(name);
  const std::optional<kern::Wert> w = ablage().wert(offener_pfad, name);
  if (!w) return {};
  if (w->typ != kern::REG_SZ && w->typ != kern::REG_EXPAND_SZ) throw typfehler(name);
  QString text = QStringDecoder(QStringConverter::Utf16LE).decode(w->daten);
  const qsizetype ende = text.indexOf(QChar(u'\0'));
  if (ende >= 0) text.truncate(ende);
  return text;
}

void TRegistry::WriteString(const QString& name, const QString& value) {
  bool gesetzt = true;
  const bool geschrieben = offen && aendern([&](kern::Ablage& a) {
                             gesetzt = a.text_setzen(offener_pfad, name, value);
                             return gesetzt;
                           });
  if (!geschrieben || !gesetzt) throw setzfehler(name);
}

void TRegistry::CloseKey() {
  offen = false;
  offener_pfad.clear();
}
