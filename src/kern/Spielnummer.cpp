#include "kern/Spielnummer.h"

#include <QCoreApplication>
#include <QStringList>

#include "kern/Optionen.h"

namespace kern {

namespace {

// Digits and capitals without I, L, O and U: none of them can be taken for another.
constexpr char ZEICHEN[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int DATEN_ZEICHEN = NUMMER_ZEICHEN - 1;
constexpr int BITS = 5 * DATEN_ZEICHEN;
constexpr quint32 MASKE = (1u << BITS) - 1;

// Kinds are numbered 0 to 7 by three yes-no questions; codes as six decimal digits.
constexpr quint32 ARTEN = 8;
constexpr quint32 CODES = 1'000'000;

// The mixing of a game into its number. Every step can be undone, so a number stands for exactly
// one game; the constants must never change.
constexpr quint32 SCHLUESSEL = 0x0135'7A9Bu;
constexpr quint32 MAL_1 = 0x01A2'B3C5u;
constexpr quint32 MAL_2 = 0x00C3'A5A7u;

constexpr quint32 kehrwert(quint32 a) {
  // Newton's step doubles the correct low bits each time; an odd number is its own inverse to 3.
  quint32 x = a;
  for (int i = 0; i < 5; ++i) x *= 2 - a * x;
  return x & MASKE;
}
static_assert(((MAL_1 * kehrwert(MAL_1)) & MASKE) == 1 && ((MAL_2 * kehrwert(MAL_2)) & MASKE) == 1);

quint32 schieben_aufheben(quint32 y, int s) {
  quint32 x = y;
  for (int i = 0; i < BITS / s + 1; ++i) x = y ^ (x >> s);
  return x;
}

quint32 mischen(quint32 x) {
  x ^= SCHLUESSEL;
  x ^= x >> 12;
  x = (x * MAL_1) & MASKE;
  x ^= x >> 11;
  x = (x * MAL_2) & MASKE;
  x ^= x >> 13;
  return x;
}

quint32 entmischen(quint32 x) {
  x = schieben_aufheben(x, 13);
  x = (x * kehrwert(MAL_2)) & MASKE;
  x = schieben_aufheben(x, 11);
  x = (x * kehrwert(MAL_1)) & MASKE;
  x = schieben_aufheben(x, 12);
  return x ^ SCHLUESSEL;
}

// The check character is a sum in the field of 32 elements with a different weight for every
// position, so one wrong character and one swap of two neighbours always change it.
quint32 feld_mal(quint32 a, quint32 b) {
  quint32 p = 0;
  for (; b; b >>= 1) {
    if (b & 1) p ^= a;
    a <<= 1;
    if (a & 0x20) a ^= 0x25;  // x^5 + x^2 + 1
  }
  return p;
}

quint32 pruefwert(const quint32 werte[DATEN_ZEICHEN]) {
  quint32 summe = 0;
  quint32 gewicht = 1;
  for (int i = 0; i < DATEN_ZEICHEN; ++i) {
    gewicht = feld_mal(gewicht, 2);
    summe ^= feld_mal(gewicht, werte[i]);
  }
  return summe;
}

std::optional<quint32> art_nummer(const Spielart& a) {
  if (!a.gezaehlt()) return std::nullopt;
  return (a.spiele == 12 ? 4u : 0u) | (a.ziffern == 4 ? 2u : 0u) | (a.doppelt ? 0u : 1u);
}

Spielart art_aus_nummer(quint32 n) { return {n & 4 ? 12 : 15, n & 2 ? 4 : 6, !(n & 1)}; }

std::optional<quint32> zeichenwert(QChar c) {
  c = c.toUpper();
  if (c == u'O') c = u'0';
  if (c == u'I' || c == u'L') c = u'1';
  for (quint32 v = 0; v < 32; ++v)
    if (c == QLatin1Char(ZEICHEN[v])) return v;
  return std::nullopt;
}

// A generator of our own with fixed constants: the daily game may not depend on a library's.
struct Folge {
  quint64 zustand;
  quint64 naechste() {
    quint64 z = (zustand += 0x9E37'79B9'7F4A'7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBull;
    return z ^ (z >> 31);
  }
};

}  // namespace

std::optional<QString> spielnummer(const Nummernspiel& spiel) {
  const std::optional<quint32> art = art_nummer(spiel.art);
  if (!art) return std::nullopt;
  quint32 code = 0;
  for (qint32 z : spiel.code) {
    if (z < 0 || z > 9) return std::nullopt;
    code = code * 10 + static_cast<quint32>(z);
  }
  quint32 x = mischen(code * ARTEN + *art);
  quint32 werte[DATEN_ZEICHEN];
  for (int i = DATEN_ZEICHEN - 1; i >= 0; --i, x >>= 5) werte[i] = x & 31;
  QString text;
  for (quint32 w : werte) text += QLatin1Char(ZEICHEN[w]);
  text += QLatin1Char(ZEICHEN[pruefwert(werte)]);
  text.insert(3, u'-');
  return text;
}

Nummernlesung nummer_lesen(const QString& text) {
  Nummernlesung l;
  QList<quint32> werte;
  for (QChar c : text) {
    if (c.isSpace() || c == u'-') continue;
    const std::optional<quint32> w = zeichenwert(c);
    if (!w) {
      l.fehler = Nummernfehler::Zeichen;
      l.zeichen = c;
      return l;
    }
    werte << *w;
  }
  if (werte.size() != NUMMER_ZEICHEN) {
    l.fehler = Nummernfehler::Laenge;
    return l;
  }
  quint32 x = 0;
  for (int i = 0; i < DATEN_ZEICHEN; ++i) x = (x << 5) | werte[i];
  const quint32 wert = entmischen(x);
  // Two or more slips can pass the check, but then almost always land beyond every game.
  if (pruefwert(werte.constData()) != werte.last() || wert >= CODES * ARTEN) {
    l.fehler = Nummernfehler::Tippfehler;
    return l;
  }
  Nummernspiel s;
  s.art = art_aus_nummer(wert % ARTEN);
  quint32 code = wert / ARTEN;
  for (int p = STELLEN - 1; p >= 0; --p, code /= 10) s.code[p] = static_cast<qint32>(code % 10);
  l.spiel = s;
  return l;
}

QString Nummernlesung::meldung() const {
  switch (fehler) {
    case Nummernfehler::Keiner:
      return {};
    case Nummernfehler::Laenge:
      return QCoreApplication::translate("Spielnummer",
                                         "Eine Spielnummer hat 6 Zeichen. Leerzeichen und Bindestriche "
                                         "zählen nicht mit.");
    case Nummernfehler::Zeichen:
      return QCoreApplication::translate("Spielnummer", "Das Zeichen „%1“ kommt in keiner Spielnummer vor.")
          .arg(zeichen);
    case Nummernfehler::Tippfehler:
      break;
  }
  return QCoreApplication::translate("Spielnummer",
                                     "Diese Spielnummer gibt es nicht. Bitte prüfen Sie sie auf einen Tippfehler.");
}

Nummernspiel tagesspiel(const QDate& tag, const Spielart& art) {
  Nummernspiel s;
  s.art = art;
  Folge f{static_cast<quint64>(tag.toJulianDay()) * ARTEN + art_nummer(art).value_or(0)};
  // Drawn as New draws: digits 0 to 8, all six different unless repeats are allowed.
  for (int p = 0; p < STELLEN; ++p) {
    for (;;) {
      s.code[p] = static_cast<qint32>(f.naechste() % 9);
      if (art.doppelt || std::find(s.code, s.code + p, s.code[p]) == s.code + p) break;
    }
  }
  return s;
}

QString ergebnis_text(const Ergebnis& e) {
  QStringList zeilen;
  if (e.tag)
    zeilen << QCoreApplication::translate("Ergebnis", "Zahlfuchs, Tagesspiel vom %1")
                  .arg(e.tag->toString(QCoreApplication::translate("Ergebnis", "dd.MM.yyyy", "date format")));
  else if (!e.nummer.isEmpty())
    zeilen << QCoreApplication::translate("Ergebnis", "Zahlfuchs, Spiel Nr. %1").arg(e.nummer);
  else
    zeilen << QStringLiteral("Zahlfuchs");
  zeilen << e.art.titel();
  zeilen << (e.gewonnen ? QStringLiteral("%1/%2").arg(e.versuche.size()) : QStringLiteral("X/%2")).arg(e.art.spiele);
  // Right ones first, then the rest: the signs tell the score, never which position it was.
  const qint32 stellen = Optionen{.ziffern = e.art.ziffern}.stellen_4_und_5() ? STELLEN : 4;
  for (const Versuch& v : e.versuche) {
    const qint32 richtig = std::clamp(v.richtig, 0, stellen);
    const qint32 gut = std::clamp(v.gut, 0, stellen - richtig);
    zeilen << QString(richtig, QChar(0x25CF)) + QString(gut, QChar(0x25CB)) +
                  QString(stellen - richtig - gut, QChar(0x00B7));
  }
  return zeilen.join(u'\n');
}

}  // namespace kern
