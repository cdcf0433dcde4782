#include "Pruefung.h"

#include <zlib.h>

#include <QList>
#include <QString>
#include <QtEndian>

namespace hilfedatei {

namespace {

// Flags of a node, as the resource compiler writes them.
constexpr quint16 GEPACKT = 0x01;  // zlib
constexpr quint16 ORDNER = 0x02;
// 0x04 (zstd) is never written by our build (rcc --no-zstd) and is refused with any other flag.

// The hash the resource reader searches children by (they are sorted by it).
quint32 name_hash(const QString& s) {
  quint32 h = 0;
  for (QChar c : s) {
    h = (h << 4) + c.unicode();
    h ^= (h & 0xf0000000u) >> 23;
    h &= 0x0fffffffu;
  }
  return h;
}

class Pruefer {
 public:
  explicit Pruefer(const QByteArray& d) : b(reinterpret_cast<const uchar*>(d.constData())), groesse(d.size()) {}

  bool pruefen() {
    if (groesse > HOECHSTENS || groesse < 20) return false;
    if (b[0] != 'q' || b[1] != 'r' || b[2] != 'e' || b[3] != 's') return false;
    const quint32 version = zahl32(4);
    if (version < 1 || version > 3) return false;
    baum = zahl32(8);
    daten = zahl32(12);
    namen = zahl32(16);
    if (version >= 3) {
      if (groesse < 24) return false;
      if (zahl32(20) & ~quint32(GEPACKT)) return false;
    }
    knoten_laenge = version >= 2 ? 22 : 14;
    if (baum >= groesse || daten >= groesse || namen >= groesse) return false;
    const qint64 knoten_zahl = (groesse - baum) / knoten_laenge;
    if (knoten_zahl < 1) return false;

    // A tree: every node is reached once, from the root, without recursion.
    QList<bool> gesehen(knoten_zahl, false);
    QList<qint64> offen{0};
    gesehen[0] = true;
    if (!(flags(0) & ORDNER)) return false;
    while (!offen.isEmpty()) {
      const qint64 k = offen.takeLast();
      QString name;
      if (!name_lesen(k, name)) return false;
      const quint16 f = flags(k);
      if (f & ~quint16(GEPACKT | ORDNER)) return false;
      if (f & ORDNER) {
        if (f & GEPACKT) return false;
        const qint64 zahl = zahl32(knoten(k) + 6);
        const qint64 erstes = zahl32(knoten(k) + 10);
        if (erstes < 1 || zahl > knoten_zahl || erstes + zahl > knoten_zahl) return false;
        quint32 hash_davor = 0;
        for (qint64 c = erstes; c < erstes + zahl; ++c) {
          if (gesehen[c]) return false;
          gesehen[c] = true;
          QString kind;
          if (!name_lesen(c, kind) || !gueltiger_name(kind)) return false;
          // The reader finds a child by binary search over these hashes.
          const quint32 h = zahl32(namen + name_offset(c) + 2);
          if (h != name_hash(kind) || h < hash_davor) return false;
          hash_davor = h;
          offen << c;
        }
      } else if (!seite_pruefen(k, f & GEPACKT)) {
        return false;
      }
    }
    return true;
  }

 private:
  bool drin(qint64 von, qint64 laenge) const { return von >= 0 && laenge >= 0 && von <= groesse - laenge; }
  quint32 zahl32(qint64 o) const { return drin(o, 4) ? qFromBigEndian<quint32>(b + o) : 0xffffffffu; }
  quint16 zahl16(qint64 o) const { return drin(o, 2) ? qFromBigEndian<quint16>(b + o) : 0xffffu; }
  qint64 knoten(qint64 k) const { return baum + k * knoten_laenge; }
  quint16 flags(qint64 k) const { return zahl16(knoten(k) + 4); }
  qint64 name_offset(qint64 k) const { return zahl32(knoten(k)); }

  bool name_lesen(qint64 k, QString& name) const {
    if (!drin(knoten(k), knoten_laenge)) return false;
    const qint64 o = namen + name_offset(k);
    if (!drin(o, 6)) return false;
    const qint64 zeichen = zahl16(o);
    if (!drin(o + 6, 2 * zeichen)) return false;
    name.resize(zeichen);
    for (qint64 i = 0; i < zeichen; ++i) name[i] = QChar(qFromBigEndian<quint16>(b + o + 6 + 2 * i));
    return true;
  }

  static bool gueltiger_name(const QString& n) {
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) return false;
    for (QChar c : n)
      if (c == u'/' || c == u'\\' || c.unicode() < 0x20) return false;
    return true;
  }

  bool seite_pruefen(qint64 k, bool gepackt) {
    const qint64 o = daten + zahl32(knoten(k) + 10);
    if (!drin(o, 4)) return false;
    const qint64 laenge = zahl32(o);
    if (!drin(o + 4, laenge)) return false;
    if (!gepackt) return true;
    // Packed: four bytes of unpacked size, then zlib. The size is what the reader allocates, and
    // the stream must unpack to exactly that many bytes: Qt's unpacking grows without bound.
    if (laenge < 4) return false;
    const qint64 ausgepackt = zahl32(o + 4);
    entpackt += ausgepackt;
    if (ausgepackt == 0 || entpackt > HOECHSTENS) return false;
    return entpacken(b + o + 8, laenge - 4, ausgepackt);
  }

  static bool entpacken(const uchar* von, qint64 laenge, qint64 soll) {
    QByteArray ziel(static_cast<qsizetype>(soll) + 1, Qt::Uninitialized);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(von);
    z.avail_in = static_cast<uInt>(laenge);
    z.next_out = reinterpret_cast<Bytef*>(ziel.data());
    z.avail_out = static_cast<uInt>(ziel.size());
    const int ergebnis = inflate(&z, Z_FINISH);
    const bool gut = ergebnis == Z_STREAM_END && static_cast<qint64>(z.total_out) == soll;
    inflateEnd(&z);
    return gut;
  }

  const uchar* b;
  qint64 groesse;
  qint64 baum = 0, daten = 0, namen = 0;
  qint64 knoten_laenge = 22;
  qint64 entpackt = 0;
};

}  // namespace

bool pruefen(const QByteArray& datei) { return Pruefer(datei).pruefen(); }

namespace {

bool namenszeichen(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool ist_einer(const QByteArray& name, std::initializer_list<const char*> namen) {
  for (const char* n : namen)
    if (name == n) return true;
  return false;
}

// Elements that never hold others.
bool leer(const QByteArray& name) {
  return ist_einer(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source",
                          "track", "wbr"});
}

// Opening one of these ends an open element of the same kind first, as the parser does.
void offene_beenden(QList<QByteArray>& offen, const QByteArray& name) {
  if (offen.isEmpty()) return;
  const QByteArray& oben = offen.last();
  if (name == "tr") {
    if (ist_einer(oben, {"td", "th"})) offen.removeLast();
    if (!offen.isEmpty() && offen.last() == "tr") offen.removeLast();
  } else if (ist_einer(name, {"td", "th"})) {
    if (ist_einer(oben, {"td", "th"})) offen.removeLast();
  } else if (ist_einer(name, {"dt", "dd"})) {
    if (ist_einer(oben, {"dt", "dd"})) offen.removeLast();
  } else if (ist_einer(name, {"p", "li", "option"})) {
    if (oben == name) offen.removeLast();
  }
}

}  // namespace

bool seite_pruefen(const QByteArray& html) {
  if (html.size() > SEITE_HOECHSTENS) return false;
  // Tag names in either case are one element to the parser.
  const QByteArray klein = html.toLower();
  const QByteArrayView t(klein);
  const qsizetype n = t.size();
  QList<QByteArray> offen;
  int tabellen = 0;
  int listenpunkte = 0;
  qsizetype i = 0;
  while (i < n) {
    if (t[i] != '<') {
      ++i;
      continue;
    }
    if (t.sliced(i).startsWith("<!--")) {
      const qsizetype ende = t.indexOf("-->", i + 4);
      if (ende < 0) return false;
      i = ende + 3;
      continue;
    }
    // A declaration: what follows is read on, so a tag inside it still counts.
    if (i + 1 < n && (t[i + 1] == '!' || t[i + 1] == '?')) {
      i += 2;
      continue;
    }
    const bool schliessend = i + 1 < n && t[i + 1] == '/';
    qsizetype k = i + 1 + (schliessend ? 1 : 0);
    const qsizetype anfang = k;
    while (k < n && namenszeichen(t[k])) ++k;
    if (k == anfang) {  // a "<" in the text
      ++i;
      continue;
    }
    const QByteArray name = t.sliced(anfang, k - anfang).toByteArray();
    // To the tag's end; a quoted value may hold ">".
    char zitat = 0;
    while (k < n && (zitat || t[k] != '>')) {
      if (zitat && t[k] == zitat)
        zitat = 0;
      else if (!zitat && (t[k] == '"' || t[k] == '\''))
        zitat = t[k];
      ++k;
    }
    if (k >= n) return false;
    i = k + 1;
    if (schliessend) {
      const qsizetype wo = offen.lastIndexOf(name);
      if (wo < 0) continue;
      for (qsizetype e = offen.size() - 1; e >= wo; --e)
        if (offen[e] == "table") --tabellen;
      offen.resize(wo);
      continue;
    }
    if (leer(name)) continue;
    // A tag closed by "/>" still counts as open: the parser may well read it so.
    offene_beenden(offen, name);
    // A row or cell out of its place makes the parser build a table around it.
    const QByteArray oben = offen.isEmpty() ? QByteArray() : offen.last();
    const bool in_tabelle = ist_einer(oben, {"table", "thead", "tbody", "tfoot"});
    if ((name == "tr" && !in_tabelle) || (ist_einer(name, {"td", "th"}) && !in_tabelle && oben != "tr")) {
      offen << "table";
      ++tabellen;
    }
    offen << name;
    if (name == "table") ++tabellen;
    if (name == "li") ++listenpunkte;
    if (offen.size() > TIEFE_HOECHSTENS || tabellen > TABELLEN_HOECHSTENS || listenpunkte > LISTENPUNKTE_HOECHSTENS)
      return false;
  }
  return true;
}

}  // namespace hilfedatei
