#include "kern/Ablage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <utility>

namespace kern {

namespace {

const QString KOPF = QStringLiteral("Windows Registry Editor Version 5.00");
const QString KOPF_ALT = QStringLiteral("REGEDIT4");
const QString WURZEL = QStringLiteral("HKEY_CURRENT_USER");

bool gleich(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

QString schluessel_pfad(const QString& pfad) {
  return pfad.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

namespace {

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
  const QString daten = t.mid(pos + 1).trimmed();
  if (daten == QLatin1String("-")) {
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

}  // namespace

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

  for (const Eintrag& e : std::as_const(a.eintraege)) {
    const QString t = e.text.trimmed();
    if (t.isEmpty()) continue;
    a.kopf = t == KOPF || t == KOPF_ALT;
    break;
  }
  // Without its first line the text is no store, whatever it may hold further down.
  if (!a.kopf) a.eintraege.clear();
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
