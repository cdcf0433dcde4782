#include "kern/Spieldatei.h"

#include <QString>
#include <QStringDecoder>

namespace kern {

namespace {

const QByteArray KOPF = QByteArrayLiteral("ZF1.0");
// Line 4 holds the secret digits multiplied by these, so a glance at the file does not give them away.
constexpr qint32 FAKTOR[STELLEN] = {7, 11, 13, 17, 19, 23};
// Rows from 14 on are written as empty lines; more than one of them says nothing more.
constexpr quint32 HOECHSTENS_REIHEN = REIHEN;
// What the first secret value leaves over its factor when the hint was shown.
constexpr qint32 TIPP_REST = 1;

// Splits at CR, LF or CR LF; a last line without an end still counts.
QList<QByteArray> zeilen_teilen(const QByteArray& inhalt) {
  QList<QByteArray> zeilen;
  qsizetype anfang = 0;
  const qsizetype n = inhalt.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = inhalt[i];
    if (c != '\r' && c != '\n') continue;
    zeilen << inhalt.mid(anfang, i - anfang);
    if (c == '\r' && i + 1 < n && inhalt[i + 1] == '\n') ++i;
    anfang = i + 1;
  }
  if (anfang < n) zeilen << inhalt.mid(anfang);
  return zeilen;
}

// A byte-order mark of UTF-8 or UTF-16 selects that encoding; other bytes are the locale's already.
QByteArray als_8bit(const QByteArray& roh) {
  if (roh.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(roh.mid(3)).toLocal8Bit();
  if (roh.startsWith("\xFF\xFE") || roh.startsWith("\xFE\xFF")) {
    auto dekoder = QStringDecoder(roh.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    return QString(dekoder(roh.mid(2))).toLocal8Bit();
  }
  return roh;
}

qint32 ganzzahl(const QByteArray& feld, qint32 vorgabe) {
  bool ok = false;
  const qint32 v = feld.toInt(&ok, 10);
  return ok && !feld.isEmpty() ? v : vorgabe;
}

void zeile_2(QByteArray z, Spielstand& s) {
  s.spiele = naechste_zahl(z, 15);
  s.ziffern = naechste_zahl(z, 6);
  const qsizetype blank = z.indexOf(' ');
  s.zeit = (blank < 0 ? QByteArray() : z.left(blank)) == "1";
  if (blank >= 0) z.remove(0, blank + 1);
  s.doppelt = z == "1";
}

void zeile_3(QByteArray z, Spielstand& s) {
  s.sekunden = static_cast<quint32>(naechste_zahl(z, 0));
  s.spiel_nr = static_cast<quint32>(ganzzahl(z, 0));
}

void zeile_4(QByteArray z, Spielstand& s) {
  const qint32 erster = naechste_zahl(z, 0);
  s.gesucht[0] = erster / FAKTOR[0];
  s.mit_tipp = erster % FAKTOR[0] == TIPP_REST;
  for (int p = 1; p < STELLEN - 1; ++p) s.gesucht[p] = naechste_zahl(z, 0) / FAKTOR[p];
  s.gesucht[STELLEN - 1] = ganzzahl(z, 0) / FAKTOR[STELLEN - 1];
}

Reihe reihe_lesen(QByteArray z) {
  Reihe r;
  for (int f = 0; f < STELLEN + 1; ++f) r[f] = QByteArray::number(naechste_zahl(z, -1));
  r[STELLEN + 1] = z;
  return r;
}

}  // namespace

qint32 naechste_zahl(QByteArray& zeile, qint32 vorgabe) {
  const qsizetype blank = zeile.indexOf(' ');
  if (blank < 0) return vorgabe;
  const QByteArray feld = zeile.left(blank);
  zeile.remove(0, blank + 1);
  return ganzzahl(feld, vorgabe);
}

QByteArray spielstand_schreiben(const Spielstand& s) {
  QByteArray inhalt;
  auto zeile = [&inhalt](const QByteArray& z) { inhalt += z + "\r\n"; };
  zeile(KOPF);
  zeile(QByteArray::number(s.spiele) + ' ' + QByteArray::number(s.ziffern) + ' ' + (s.zeit ? '1' : '0') + ' ' +
        (s.doppelt ? '1' : '0'));
  zeile(QByteArray::number(s.sekunden) + ' ' + QByteArray::number(s.spiel_nr));
  QList<QByteArray> werte;
  for (int p = 0; p < STELLEN; ++p)
    werte << QByteArray::number(static_cast<quint32>(s.gesucht[p]) * static_cast<quint32>(FAKTOR[p]) +
                                (p == 0 && s.mit_tipp ? TIPP_REST : 0));
  zeile(werte.join(' '));
  const quint32 reihen = std::min(s.spiel_nr, HOECHSTENS_REIHEN);
  for (quint32 r = 0; r < reihen; ++r) {
    if (r >= DATEI_REIHEN) {
      zeile({});
      continue;
    }
    const Reihe felder = s.reihen.value(r);
    zeile(QList<QByteArray>(felder.begin(), felder.end()).join(' '));
  }
  return inhalt;
}

Gelesen spielstand_lesen(const QByteArray& bytes, Spielstand& s) {
  const QList<QByteArray> zeilen = zeilen_teilen(als_8bit(bytes));
  if (zeilen.isEmpty()) return Gelesen::KeineZeile;
  if (zeilen.first() != KOPF) return Gelesen::KeinSpiel;
  // Another game: without its mark it was played without the hint.
  s.mit_tipp = false;
  if (zeilen.size() > 1) zeile_2(zeilen[1], s);
  if (zeilen.size() > 2) zeile_3(zeilen[2], s);
  if (zeilen.size() > 3) zeile_4(zeilen[3], s);
  s.reihen.clear();
  // Lines from 19 on are ignored.
  for (qsizetype i = 4; i < zeilen.size() && i < 4 + DATEI_REIHEN; ++i) s.reihen << reihe_lesen(zeilen[i]);
  return Gelesen::Ok;
}

}  // namespace kern
