#include "kern/Ablage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>
#include <utility>

namespace kern {

QString schluessel_pfad(const QString& pfad) {
  return pfad.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

namespace {

const QString KOPF = QStringLiteral("Windows Registry Editor Version 5.00");
const QString KOPF_ALT = QStringLiteral("REGEDIT4");
const QString WURZEL = QStringLiteral("HKEY_CURRENT_USER");

bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int hex_ziffer(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

bool nur_hex(QStringView s) {
  for (QChar c : s)
    if (hex_ziffer(c) < 0) return false;
  return true;
}

// s[i] is the opening quote. Returns the position after the closing quote, or -1.
qsizetype zitat_lesen(QStringView s, qsizetype i, QString& aus) {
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

// "01,ff, 2a" (blanks and tabs anywhere, one comma at the end allowed): two digits per byte.
std::optional<QByteArray> bytes_lesen(QStringView liste) {
  QByteArray aus;
  aus.reserve(liste.size() / 3 + 1);
  int ziffern = 0;
  int byte = 0;
  for (QChar c : liste) {
    if (c == u' ' || c == u'\t') continue;
    if (c == u',') {
      if (ziffern != 2) return std::nullopt;
      aus.append(static_cast<char>(byte));
      ziffern = 0;
      byte = 0;
      continue;
    }
    const int z = hex_ziffer(c);
    if (z < 0 || ++ziffern > 2) return std::nullopt;
    byte = byte * 16 + z;
  }
  if (ziffern == 2) {
    aus.append(static_cast<char>(byte));
  } else if (ziffern != 0) {
    return std::nullopt;
  }
  return aus;
}

std::optional<Wert> daten_lesen(QStringView d) {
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
    const QStringView ziffern = d.mid(6);
    if (ziffern.isEmpty() || ziffern.size() > 8 || !nur_hex(ziffern)) return std::nullopt;
    const quint32 zahl = ziffern.toUInt(nullptr, 16);
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((zahl >> (8 * i)) & 0xff);
    return Wert{REG_DWORD, bytes};
  }
  if (d.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
    quint32 typ = REG_BINARY;
    qsizetype pos = 3;
    if (d.mid(pos, 1) == u"(") {
      const qsizetype zu = d.indexOf(QLatin1Char(')'), pos);
      if (zu < 0) return std::nullopt;
      const QStringView nummer = d.mid(pos + 1, zu - pos - 1);
      if (nummer.isEmpty() || nummer.size() > 8 || !nur_hex(nummer)) return std::nullopt;
      typ = nummer.toUInt(nullptr, 16);
      pos = zu + 1;
    }
    if (d.mid(pos, 1) != u":") return std::nullopt;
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
    e.schluessel = trenner < 0 ? QString() : schluessel_pfad(innen.mid(trenner + 1));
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
  const QStringView daten = QStringView(t).mid(pos + 1).trimmed();
  if (daten == u"-") {
    e.loeschen = true;
  } else {
    e.wert = daten_lesen(daten);
  }
  return e;
}

// The converter for the file's own encoding.
QStringConverter::Encoding zeichensatz(Ablage::Kodierung k) {
  switch (k) {
    case Ablage::Kodierung::Utf16LE:
      return QStringConverter::Utf16LE;
    case Ablage::Kodierung::Utf16BE:
      return QStringConverter::Utf16BE;
    case Ablage::Kodierung::Utf8:
      break;
  }
  return QStringConverter::Utf8;
}

// The bytes of a text in one of the three encodings, read in code units.
class Einheiten {
 public:
  Einheiten(const QByteArray& b, Ablage::Kodierung k) : b(b), k(k), breite(k == Ablage::Kodierung::Utf8 ? 1 : 2) {}

  qsizetype groesse() const { return b.size() / breite * breite; }
  qsizetype schritt() const { return breite; }
  char16_t an(qsizetype i) const {
    const auto u = [this](qsizetype j) { return char16_t(quint8(b[j])); };
    switch (k) {
      case Ablage::Kodierung::Utf16LE:
        return char16_t(u(i) | u(i + 1) << 8);
      case Ablage::Kodierung::Utf16BE:
        return char16_t(u(i) << 8 | u(i + 1));
      case Ablage::Kodierung::Utf8:
        break;
    }
    return u(i);
  }
  // Where the line starting at `i` ends, its line feed included.
  qsizetype zeilenende(qsizetype i) const {
    if (breite == 1) {
      const void* lf = std::memchr(b.constData() + i, '\n', size_t(b.size() - i));
      return lf ? static_cast<const char*>(lf) - b.constData() + 1 : b.size();
    }
    for (; i + breite <= b.size(); i += breite)
      if (an(i) == u'\n') return i + breite;
    return b.size();
  }
  // The line's text, decoded without its line end, so it reads the same whether or not a line
  // end follows: adding one when a line is written behind the last must not change what that
  // last line says (a UTF-8 sequence cut off at its end decodes to nothing either way).
  QString text(qsizetype anfang, qsizetype ende) const {
    QStringDecoder d(zeichensatz(k));
    return d.decode(QByteArrayView(b).sliced(anfang, ende - anfang));
  }

 private:
  const QByteArray& b;
  Ablage::Kodierung k;
  qsizetype breite;
};

bool ascii_leer(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

void rechts_kuerzen(QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  s.truncate(n);
}

}  // namespace

QByteArray Ablage::kodieren(const QString& s) const { return QStringEncoder(zeichensatz(kodierung)).encode(s); }

Ablage Ablage::aus_bytes(QByteArray b) {
  Ablage a;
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

  // One pass over the lines, each looked at once: lines that are neither a section nor a value
  // are only classed by their first characters and kept together as they stand, and a value
  // continued over many lines is joined by appending. Reading thus stays linear in the size.
  const Einheiten e(b, a.kodierung);
  const qsizetype n = e.groesse();
  const qsizetype w = e.schritt();
  bool zeilenende_bekannt = false;
  bool kopf_gesucht = true;
  qsizetype anderes_ab = -1;  // start of the run of other lines not yet stored
  bool anderes_leer = false;  // whether that run's last line is blank
  // Splits off the line end; the first one found tells the file's own.
  const auto inhalt_ende = [&](qsizetype anfang, qsizetype ende) {
    if (ende > anfang && e.an(ende - w) == u'\n') {
      ende -= w;
      const bool cr = ende > anfang && e.an(ende - w) == u'\r';
      if (cr) ende -= w;
      if (!zeilenende_bekannt) a.zeilenende = cr ? QStringLiteral("\r\n") : QStringLiteral("\n");
      zeilenende_bekannt = true;
    }
    return ende;
  };
  const auto anderes_ablegen = [&](qsizetype bis) {
    if (anderes_ab < 0) return;
    Eintrag x;
    x.roh = b.mid(anderes_ab, bis - anderes_ab);
    x.leer = anderes_leer;
    a.eintraege.append(std::move(x));
    anderes_ab = -1;
  };

  for (qsizetype anfang = 0; anfang < n;) {
    qsizetype ende = e.zeilenende(anfang);
    const qsizetype inhalt = inhalt_ende(anfang, ende);
    // The first character that is not blank, from the code units where that is plain ASCII.
    qsizetype i = anfang;
    while (i < inhalt && ascii_leer(e.an(i))) i += w;
    char16_t erstes = i < inhalt ? e.an(i) : u'\0';
    QString text;
    bool dekodiert = false;
    if (erstes >= 0x80) {
      text = e.text(anfang, inhalt);
      dekodiert = true;
      const QString t = text.trimmed();
      erstes = t.isEmpty() ? u'\0' : t[0].unicode();
    }
    const bool leer = erstes == u'\0';
    if (kopf_gesucht && !leer) {
      kopf_gesucht = false;
      const QString t = (dekodiert ? text : e.text(anfang, inhalt)).trimmed();
      a.kopf = t == KOPF || t == KOPF_ALT;
      // Without its first line the text is no store, whatever it may hold further down.
      if (!a.kopf) return a;
    }
    if (erstes != u'[' && erstes != u'"' && erstes != u'@') {
      if (anderes_ab < 0) anderes_ab = anfang;
      anderes_leer = leer;
      anfang = ende;
      continue;
    }
    if (!dekodiert) text = e.text(anfang, inhalt);
    qsizetype bis = ende;
    if (erstes != u'[') {
      for (;;) {
        rechts_kuerzen(text);
        if (!text.endsWith(u'\\') || bis >= n) break;
        text.chop(1);
        const qsizetype naechstes = e.zeilenende(bis);
        text += e.text(bis, inhalt_ende(bis, naechstes)).trimmed();
        bis = naechstes;
      }
    }
    Eintrag x = deuten(text, QByteArray());
    if (x.art == Eintrag::Anderes && erstes == u'[') {
      // A bracket that does not close is another line like any.
      if (anderes_ab < 0) anderes_ab = anfang;
      anderes_leer = false;
      anfang = bis;
      continue;
    }
    anderes_ablegen(anfang);
    x.roh = b.mid(anfang, bis - anfang);
    a.eintraege.append(std::move(x));
    anfang = bis;
  }
  anderes_ablegen(n);
  if (!zeilenende_bekannt && a.kodierung != Kodierung::Utf8) a.zeilenende = QStringLiteral("\r\n");
  if (kopf_gesucht) a.eintraege.clear();
  return a;
}

Ablage Ablage::neu() {
  Ablage a;
  a.kopf = true;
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

std::optional<QString> Wert::text() const {
  if (typ != REG_SZ && typ != REG_EXPAND_SZ) return std::nullopt;
  QString t = QStringDecoder(QStringConverter::Utf16LE).decode(daten);
  const qsizetype ende = t.indexOf(QChar(u'\0'));
  if (ende >= 0) t.truncate(ende);
  return t;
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
  if (index < 0) return;
  Eintrag& e = eintraege[index];
  if (!abgeschlossen(e.roh)) e.roh += kodieren(zeilenende);
  // A value line cut off after its "\" at the end of the file would, read again, swallow the line
  // added behind it. A comment line ends it instead; joined to the cut-off value it leaves that
  // value as unreadable as it was.
  const QString t = e.text.trimmed();
  if ((t.startsWith(QLatin1Char('"')) || t.startsWith(QLatin1Char('@'))) && t.endsWith(QLatin1Char('\\'))) {
    e.roh += kodieren(QStringLiteral(";") + zeilenende);
    e = deuten(t.chopped(1) + QLatin1Char(';'), e.roh);
  }
}

void Ablage::zeile_einfuegen(qsizetype index, const QString& text) {
  abschliessen(index - 1);
  Eintrag e = deuten(text, kodieren(text + zeilenende));
  e.leer = text.trimmed().isEmpty();
  eintraege.insert(index, std::move(e));
}

void Ablage::abschnitt_anhaengen(const QString& pfad, const std::optional<QString>& zeile) {
  if (!eintraege.isEmpty() && !eintraege.last().leer) zeile_einfuegen(eintraege.size(), QString());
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
  qsizetype groesse = bom.size();
  for (const Eintrag& e : eintraege) groesse += e.roh.size();
  QByteArray aus;
  aus.reserve(groesse);
  aus += bom;
  for (const Eintrag& e : eintraege) aus += e.roh;
  return aus;
}

void Ablage::dword_setzen(const QString& pfad, const QString& name, quint32 wert) {
  wert_setzen(pfad, name,
              (name.isEmpty() ? QStringLiteral("@") : zitieren(name)) + QStringLiteral("=dword:") +
                  QStringLiteral("%1").arg(wert, 8, 16, QLatin1Char('0')));
}

bool Ablage::text_setzen(const QString& pfad, const QString& name, const QString& text) {
  // A line break would end the line in the middle of the value.
  if (text.contains(u'\n') || text.contains(u'\r')) return false;
  wert_setzen(pfad, name, (name.isEmpty() ? QStringLiteral("@") : zitieren(name)) + u'=' + zitieren(text));
  return true;
}

}  // namespace kern
