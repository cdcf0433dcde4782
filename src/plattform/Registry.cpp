#include "Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QThread>
#include <cerrno>
#include <utility>

namespace {

constexpr quint32 REG_SZ = 1;
constexpr quint32 REG_BINARY = 3;
constexpr quint32 REG_DWORD = 4;

const QString KOPF = QStringLiteral("Windows Registry Editor Version 5.00");
const QString KOPF_ALT = QStringLiteral("REGEDIT4");
const QString WURZEL = QStringLiteral("HKEY_CURRENT_USER");
constexpr int SPERRE_WARTEN_MS = 2000;

enum class Kodierung { Utf8, Utf16LE, Utf16BE };

struct Wert {
  quint32 typ = 0;
  QByteArray daten;
};

// One logical line of the file: a value continued with "\" spans several physical lines.
struct Eintrag {
  enum Art { Anderes, Abschnitt, Wertzeile };
  Art art = Anderes;
  QByteArray roh;            // the bytes as they stand in the file, line ends included
  QString text;              // decoded, continuations joined
  bool unser = false;        // Abschnitt: a key under HKEY_CURRENT_USER
  QString schluessel;        // Abschnitt: its path below the root
  QString name;              // Wertzeile
  bool loeschen = false;     // Wertzeile "name"=-
  std::optional<Wert> wert;  // Wertzeile: empty when the data cannot be read
};

bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString normalisieren(const QString& pfad) {
  return pfad.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

bool nur_hex(QStringView s) {
  for (QChar c : s)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return false;
  return true;
}

// s[i] is the opening quote. Returns the position after the closing quote, or -1.
qsizetype zitat_lesen(const QString& s, qsizetype i, QString& aus) {
  aus.clear();
  for (++i; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c == u'\\' && i + 1 < s.size()) {
      aus += s[++i];
    } else if (c == u'"') {
      return i + 1;
    } else {
      aus += c;
    }
  }
  return -1;
}

QString zitieren(const QString& s) {
  QString aus = s;
  aus.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QLatin1Char('"') + aus + QLatin1Char('"');
}

std::optional<QByteArray> bytes_lesen(const QString& liste) {
  QString ohne = liste;
  ohne.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
  QStringList teile = ohne.split(QLatin1Char(','));
  if (!teile.isEmpty() && teile.last().isEmpty()) teile.removeLast();
  QByteArray aus;
  for (const QString& t : teile) {
    if (t.isEmpty() || t.size() > 2 || !nur_hex(t)) return std::nullopt;
    aus.append(static_cast<char>(t.toUInt(nullptr, 16)));
  }
  return aus;
}

std::optional<Wert> daten_lesen(const QString& roh) {
  const QString d = roh.trimmed();
  if (d.startsWith(QLatin1Char('"'))) {
    QString text;
    const qsizetype ende = zitat_lesen(d, 0, text);
    if (ende < 0 || ende != d.size()) return std::nullopt;
    // Stored as UTF-16 with its terminator, as the registry keeps strings.
    QStringEncoder kodierer(QStringConverter::Utf16LE);
    QByteArray bytes = kodierer(text);
    bytes.append(2, '\0');
    return Wert{REG_SZ, bytes};
  }
  if (d.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
    const QStringView ziffern = QStringView(d).mid(6);
    if (ziffern.isEmpty() || ziffern.size() > 8 || !nur_hex(ziffern)) return std::nullopt;
    const quint32 zahl = ziffern.toUInt(nullptr, 16);
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((zahl >> (8 * i)) & 0xff);
    return Wert{REG_DWORD, bytes};
  }
  if (d.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
    quint32 typ = REG_BINARY;
    qsizetype pos = 3;
    if (d.mid(pos, 1) == QLatin1String("(")) {
      const qsizetype zu = d.indexOf(QLatin1Char(')'), pos);
      if (zu < 0) return std::nullopt;
      const QStringView nummer = QStringView(d).mid(pos + 1, zu - pos - 1);
      if (nummer.isEmpty() || nummer.size() > 8 || !nur_hex(nummer)) return std::nullopt;
      typ = nummer.toUInt(nullptr, 16);
      pos = zu + 1;
    }
    if (d.mid(pos, 1) != QLatin1String(":")) return std::nullopt;
    const std::optional<QByteArray> bytes = bytes_lesen(d.mid(pos + 1));
    if (!bytes) return std::nullopt;
    return Wert{typ, *bytes};
  }
  return std::nullopt;
}

Eintrag deuten(const QString& text, const QByteArray& roh) {
  Eintrag e;
  e.roh = roh;
  e.text = text;
  const QString t = text.trimmed();
  if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
    e.art = Eintrag::Abschnitt;
    const QString innen = t.mid(1, t.size() - 2);
    // "[-key]" removes a key on import; it names no key that exists.
    if (innen.startsWith(QLatin1Char('-'))) return e;
    const qsizetype trenner = innen.indexOf(QLatin1Char('\\'));
    const QString wurzel = trenner < 0 ? innen : innen.left(trenner);
    e.unser = gleich(wurzel.trimmed(), WURZEL);
    e.schluessel = trenner < 0 ? QString() : normalisieren(innen.mid(trenner + 1));
    return e;
  }
  qsizetype pos = 0;
  if (t.startsWith(QLatin1Char('@'))) {
    pos = 1;
  } else if (t.startsWith(QLatin1Char('"'))) {
    pos = zitat_lesen(t, 0, e.name);
    if (pos < 0) return e;
  } else {
    return e;
  }
  while (pos < t.size() && t[pos].isSpace()) ++pos;
  if (pos >= t.size() || t[pos] != u'=') return e;
  e.art = Eintrag::Wertzeile;
  const QString daten = t.mid(pos + 1).trimmed();
  if (daten == QLatin1String("-")) {
    e.loeschen = true;
  } else {
    e.wert = daten_lesen(daten);
  }
  return e;
}

class Ablage {
 public:
  enum Zustand { Fehlt, Unlesbar, Fremd, Gut };

  static Ablage laden(const QString& datei);
  static Ablage neu();

  Zustand zustand = Fehlt;

  bool hat_schluessel(const QString& pfad) const;
  std::optional<Wert> wert(const QString& pfad, const QString& name) const;
  void abschnitt_anlegen(const QString& pfad) { abschnitt_anhaengen(pfad, std::nullopt); }
  void wert_setzen(const QString& pfad, const QString& name, const QString& zeile);
  QByteArray bytes() const;

 private:
  QByteArray kodieren(const QString& s) const;
  QString dekodieren(const QByteArray& b) const;
  QList<QByteArray> zeilen_teilen(const QByteArray& b) const;
  bool abgeschlossen(const QByteArray& roh) const;
  void abschliessen(qsizetype index);
  void zeile_einfuegen(qsizetype index, const QString& text);
  void abschnitt_anhaengen(const QString& pfad, const std::optional<QString>& zeile);

  Kodierung kodierung = Kodierung::Utf8;
  QByteArray bom;
  QString zeilenende = QStringLiteral("\n");
  QList<Eintrag> eintraege;
};

// The converter for the file's own encoding.
QStringConverter::Encoding zeichensatz(Kodierung k) {
  switch (k) {
    case Kodierung::Utf16LE:
      return QStringConverter::Utf16LE;
    case Kodierung::Utf16BE:
      return QStringConverter::Utf16BE;
    case Kodierung::Utf8:
      break;
  }
  return QStringConverter::Utf8;
}

QByteArray Ablage::kodieren(const QString& s) const { return QStringEncoder(zeichensatz(kodierung)).encode(s); }

QString Ablage::dekodieren(const QByteArray& b) const { return QStringDecoder(zeichensatz(kodierung)).decode(b); }

// Splits after every line feed, in code units of the file's encoding, so every line keeps its
// exact bytes.
QList<QByteArray> Ablage::zeilen_teilen(const QByteArray& b) const {
  QList<QByteArray> zeilen;
  const qsizetype schritt = kodierung == Kodierung::Utf8 ? 1 : 2;
  qsizetype anfang = 0;
  for (qsizetype i = 0; i + schritt <= b.size(); i += schritt) {
    bool lf = false;
    switch (kodierung) {
      case Kodierung::Utf8:
        lf = b[i] == '\n';
        break;
      case Kodierung::Utf16LE:
        lf = b[i] == '\n' && b[i + 1] == '\0';
        break;
      case Kodierung::Utf16BE:
        lf = b[i] == '\0' && b[i + 1] == '\n';
        break;
    }
    if (lf) {
      zeilen.append(b.mid(anfang, i + schritt - anfang));
      anfang = i + schritt;
    }
  }
  if (anfang < b.size()) zeilen.append(b.mid(anfang));
  return zeilen;
}

Ablage Ablage::laden(const QString& datei) {
  Ablage a;
  if (!QFileInfo::exists(datei)) return a;
  QFile f(datei);
  a.zustand = Unlesbar;
  if (!f.open(QIODevice::ReadOnly)) return a;
  QByteArray b = f.readAll();
  if (f.error() != QFileDevice::NoError) return a;

  if (b.startsWith("\xFF\xFE")) {
    a.kodierung = Kodierung::Utf16LE;
    a.bom = b.left(2);
  } else if (b.startsWith("\xFE\xFF")) {
    a.kodierung = Kodierung::Utf16BE;
    a.bom = b.left(2);
  } else if (b.startsWith("\xEF\xBB\xBF")) {
    a.bom = b.left(3);
  } else if (b.size() >= 2 && b[0] != '\0' && b[1] == '\0') {
    a.kodierung = Kodierung::Utf16LE;  // exported without its mark
  }
  b.remove(0, a.bom.size());
  // Half a code unit at the end of a cut-off file decodes to nothing.
  if (a.kodierung != Kodierung::Utf8 && b.size() % 2 != 0) b.chop(1);

  const QList<QByteArray> zeilen = a.zeilen_teilen(b);
  bool zeilenende_bekannt = false;
  for (qsizetype i = 0; i < zeilen.size(); ++i) {
    QByteArray roh = zeilen[i];
    auto ohne_ende = [&a, &zeilenende_bekannt](const QByteArray& z) {
      QString t = a.dekodieren(z);
      if (t.endsWith(QLatin1Char('\n'))) {
        t.chop(1);
        const bool cr = t.endsWith(QLatin1Char('\r'));
        if (cr) t.chop(1);
        if (!zeilenende_bekannt) a.zeilenende = cr ? QStringLiteral("\r\n") : QStringLiteral("\n");
        zeilenende_bekannt = true;
      }
      return t;
    };
    QString text = ohne_ende(roh);
    const QString anfang = text.trimmed();
    if (anfang.startsWith(QLatin1Char('"')) || anfang.startsWith(QLatin1Char('@'))) {
      while (text.trimmed().endsWith(QLatin1Char('\\')) && i + 1 < zeilen.size()) {
        text = text.trimmed().chopped(1) + ohne_ende(zeilen[++i]).trimmed();
        roh += zeilen[i];
      }
    }
    a.eintraege.append(deuten(text, roh));
  }
  if (!zeilenende_bekannt && a.kodierung != Kodierung::Utf8) a.zeilenende = QStringLiteral("\r\n");

  a.zustand = Fremd;
  for (const Eintrag& e : std::as_const(a.eintraege)) {
    const QString t = e.text.trimmed();
    if (t.isEmpty()) continue;
    if (t == KOPF || t == KOPF_ALT) a.zustand = Gut;
    break;
  }
  // Without its first line the text is no store, whatever it may hold further down.
  if (a.zustand != Gut) a.eintraege.clear();
  return a;
}

Ablage Ablage::neu() {
  Ablage a;
  a.zustand = Gut;
  a.zeile_einfuegen(0, KOPF);
  a.zeile_einfuegen(1, QString());
  return a;
}

bool Ablage::hat_schluessel(const QString& pfad) const {
  if (pfad.isEmpty()) return true;
  const QString darunter = pfad + QLatin1Char('\\');
  for (const Eintrag& e : eintraege)
    if (e.art == Eintrag::Abschnitt && e.unser &&
        (gleich(e.schluessel, pfad) || e.schluessel.startsWith(darunter, Qt::CaseInsensitive)))
      return true;
  return false;
}

// As an import would leave it: the last line for the value wins, a line that cannot be read
// changes nothing.
std::optional<Wert> Ablage::wert(const QString& pfad, const QString& name) const {
  std::optional<Wert> w;
  bool drin = false;
  for (const Eintrag& e : eintraege) {
    if (e.art == Eintrag::Abschnitt) {
      drin = e.unser && gleich(e.schluessel, pfad);
    } else if (drin && e.art == Eintrag::Wertzeile && gleich(e.name, name)) {
      if (e.loeschen) {
        w.reset();
      } else if (e.wert) {
        w = e.wert;
      }
    }
  }
  return w;
}

bool Ablage::abgeschlossen(const QByteArray& roh) const { return roh.endsWith(kodieren(QStringLiteral("\n"))); }

void Ablage::abschliessen(qsizetype index) {
  if (index >= 0 && !abgeschlossen(eintraege[index].roh)) eintraege[index].roh += kodieren(zeilenende);
}

void Ablage::zeile_einfuegen(qsizetype index, const QString& text) {
  abschliessen(index - 1);
  eintraege.insert(index, deuten(text, kodieren(text + zeilenende)));
}

void Ablage::abschnitt_anhaengen(const QString& pfad, const std::optional<QString>& zeile) {
  if (!eintraege.isEmpty() && !eintraege.last().text.trimmed().isEmpty()) zeile_einfuegen(eintraege.size(), QString());
  const QString kopf = pfad.isEmpty() ? WURZEL : WURZEL + QLatin1Char('\\') + pfad;
  zeile_einfuegen(eintraege.size(), QLatin1Char('[') + kopf + QLatin1Char(']'));
  if (zeile) zeile_einfuegen(eintraege.size(), *zeile);
  zeile_einfuegen(eintraege.size(), QString());
}

// Replaces the line that decides the value; else adds it behind the last value of the key's last
// section; else adds a section.
void Ablage::wert_setzen(const QString& pfad, const QString& name, const QString& zeile) {
  qsizetype letzte = -1;
  qsizetype abschnitt_ende = -1;
  bool drin = false;
  for (qsizetype i = 0; i < eintraege.size(); ++i) {
    const Eintrag& e = eintraege[i];
    if (e.art == Eintrag::Abschnitt) {
      drin = e.unser && gleich(e.schluessel, pfad);
      if (drin) abschnitt_ende = i;
    } else if (drin && e.art == Eintrag::Wertzeile) {
      abschnitt_ende = i;
      if (gleich(e.name, name)) letzte = i;
    }
  }
  if (letzte >= 0) {
    eintraege.removeAt(letzte);
    zeile_einfuegen(letzte, zeile);
  } else if (abschnitt_ende >= 0) {
    zeile_einfuegen(abschnitt_ende + 1, zeile);
  } else {
    abschnitt_anhaengen(pfad, zeile);
  }
}

QByteArray Ablage::bytes() const {
  QByteArray aus = bom;
  for (const Eintrag& e : eintraege) aus += e.roh;
  return aus;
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

// Reads, changes and replaces the store under its lock. False when any of it fails; a file that
// cannot be read is never overwritten, one that is no store at all is.
template <typename Aenderung>
bool aendern(Aenderung aenderung) {
  const QString datei = TRegistry::store_file();
  if (!QDir().mkpath(QFileInfo(datei).absolutePath())) return false;
  Sperre sperre(QFileInfo(datei).absolutePath());
  if (!sperre.nehmen(SPERRE_WARTEN_MS)) return false;
  Ablage a = Ablage::laden(datei);
  if (a.zustand == Ablage::Unlesbar) return false;
  if (a.zustand != Ablage::Gut) a = Ablage::neu();
  if (!aenderung(a)) return true;
  QSaveFile f(datei);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const QByteArray b = a.bytes();
  // Flushed before the commit: a full disk found only then would still commit an empty store.
  if (f.write(b) != b.size() || !f.flush()) return false;
  return f.commit();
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
  return normalisieren(relativ ? offener_pfad + QLatin1Char('\\') + key : key);
}

bool TRegistry::KeyExists(const QString& key) const {
  const std::optional<QString> p = pfad(key);
  return p && Ablage::laden(store_file()).hat_schluessel(*p);
}

bool TRegistry::OpenKey(const QString& key, bool CanCreate) {
  const std::optional<QString> p = pfad(key);
  CloseKey();
  if (!p) return false;
  if (!Ablage::laden(store_file()).hat_schluessel(*p)) {
    if (!CanCreate) return false;
    const bool angelegt = aendern([&p](Ablage& a) {
      if (a.hat_schluessel(*p)) return false;
      a.abschnitt_anlegen(*p);
      return true;
    });
    if (!angelegt) return false;
  }
  offen = true;
  offener_pfad = *p;
  return true;
}

void TRegistry::CreateKey(const QString& key) {
  const std::optional<QString> p = pfad(key);
  const Exception fehler(QStringLiteral("Erzeugung von Schlüssel ") + key + QStringLiteral(" misslungen"));
  if (!p) throw fehler;
  if (Ablage::laden(store_file()).hat_schluessel(*p)) return;
  const bool angelegt = aendern([&p](Ablage& a) {
    if (a.hat_schluessel(*p)) return false;
    a.abschnitt_anlegen(*p);
    return true;
  });
  if (!angelegt) throw fehler;
}

int TRegistry::ReadInteger(const QString& name) const {
  const QString holen = QStringLiteral("Fehler beim Holen der Daten für '") + name + QLatin1Char('\'');
  if (!offen) throw Exception(holen);
  const std::optional<Wert> w = Ablage::laden(store_file()).wert(offener_pfad, name);
  // At most four bytes are fetched; only then does the type count.
  if (!w || w->daten.size() > 4) throw Exception(holen);
  if (w->typ != REG_DWORD) throw Exception(QStringLiteral("Ungültiger Datentyp für '") + name + QLatin1Char('\''));
  quint32 zahl = 0;
  for (qsizetype i = 0; i < w->daten.size(); ++i) zahl |= quint32(quint8(w->daten[i])) << (8 * i);
  return static_cast<int>(zahl);
}

bool TRegistry::ReadBool(const QString& name) const { return ReadInteger(name) != 0; }

void TRegistry::WriteInteger(const QString& name, int value) { schreiben(name, static_cast<quint32>(value)); }

void TRegistry::WriteBool(const QString& name, bool value) { schreiben(name, value ? 1 : 0); }

void TRegistry::schreiben(const QString& name, quint32 wert) {
  const QString zeile = (name.isEmpty() ? QStringLiteral("@") : zitieren(name)) + QStringLiteral("=dword:") +
                        QStringLiteral("%1").arg(wert, 8, 16, QLatin1Char('0'));
  const bool geschrieben = offen && aendern([&](Ablage& a) {
                             a.wert_setzen(offener_pfad, name, zeile);
                             return true;
                           });
  if (!geschrieben) throw Exception(QStringLiteral("Fehler beim Setzen der Daten für '") + name + QLatin1Char('\''));
}

void TRegistry::CloseKey() {
  offen = false;
  offener_pfad.clear();
}
