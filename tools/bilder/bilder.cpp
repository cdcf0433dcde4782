// Draws every picture of the game: splash, program picture and the command images.
// Usage: bilder <target folder>   (normally res/bilder)
// The program picture in the sizes a desktop installs goes into the folder "symbole" beside it.
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor fell(0xE8, 0x76, 0x2B);
const QColor fellHell(0xF4, 0x9A, 0x4E);
const QColor fellDunkel(0xB8, 0x52, 0x1A);
const QColor kontur(0x4A, 0x2A, 0x12);
const QColor weiss(0xFF, 0xFB, 0xF4);
const QColor ohrInnen(0xFB, 0xE0, 0xC4);
const QColor schwarz(0x2A, 0x1A, 0x10);
const QColor papier(0xFF, 0xFF, 0xFF);
const QColor papierRand(0x6B, 0x6F, 0x78);
const QColor gold(0xF5, 0xB8, 0x00);
const QColor goldDunkel(0x9A, 0x6A, 0x00);
// Lines that stand alone, with no fill beside them: a grey that keeps 3:1 on light grounds and on
// dark ones alike.
const QColor mittelgrau(0x80, 0x85, 0x8E);

// One colour per digit, the same on the splash board and on the command images.
QColor ziffernFarbe(int z) {
  static const std::array<QRgb, 10> farben = {0x8E6CC4, 0xE04A3A, 0x2F9E55, 0x3A7BD5, 0xE8920C,
                                              0x139DB0, 0xD6478F, 0x6B8E23, 0x8B5A2B, 0x5F7D8C};
  return QColor(farben[z]);
}

// Contrast as the web's accessibility guidelines measure it.
double leuchtdichte(const QColor& c) {
  auto kanal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}
double kontrast(const QColor& a, const QColor& b) {
  const double la = leuchtdichte(a), lb = leuchtdichte(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A digit's colour on a command image: the ribbon may be light or dark, and a tile without an
// outline must keep 3:1 on both, so a colour that would not is made just so much darker or lighter.
// The splash and the program picture keep the colours as they are.
QColor befehlsFarbe(int z) {
  const QColor hell(0xEF, 0xEF, 0xEF), dunkel(0x32, 0x32, 0x32);
  QColor c = ziffernFarbe(z);
  for (int i = 0; i < 40 && kontrast(c, hell) < 3.05; ++i) c = c.darker(101);
  for (int i = 0; i < 40 && kontrast(c, dunkel) < 3.05; ++i) c = c.lighter(101);
  return c;
}

const char* const schriftName = "DejaVu Sans";

QFont fett(int pixel) {
  QFont f(QString::fromLatin1(schriftName));
  f.setPixelSize(pixel);
  f.setBold(true);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QImage leer(int w, int h) {
  QImage bild(w, h, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::transparent);
  return bild;
}

QString ziel;
int geschrieben = 0;

bool speichern(const QImage& bild, const QString& name) {
  const QString pfad = QDir(ziel).filePath(name);
  if (!bild.save(pfad, name.endsWith(QStringLiteral(".bmp")) ? "BMP" : "PNG")) {
    std::fprintf(stderr, "kann %s nicht schreiben\n", qPrintable(pfad));
    return false;
  }
  ++geschrieben;
  std::printf("%s  %dx%d\n", qPrintable(pfad), bild.width(), bild.height());
  return true;
}

// ---------------------------------------------------------------------------------------------
// The fox head, as a path in a box, so the splash, the program picture and the large command
// image share one drawing.

QPainterPath kopfUmriss(const QRectF& r) {
  auto P = [&](qreal u, qreal v) { return QPointF(r.x() + u * r.width(), r.y() + v * r.height()); };
  QPainterPath k;
  k.moveTo(P(0.5, 0.31));
  k.quadTo(P(0.60, 0.27), P(0.67, 0.29));
  k.lineTo(P(0.89, 0.04));
  k.quadTo(P(0.95, 0.28), P(0.92, 0.42));
  k.quadTo(P(1.0, 0.50), P(0.99, 0.59));
  k.quadTo(P(0.80, 0.70), P(0.57, 0.92));
  k.quadTo(P(0.5, 0.99), P(0.43, 0.92));
  k.quadTo(P(0.20, 0.70), P(0.01, 0.59));
  k.quadTo(P(0.0, 0.50), P(0.08, 0.42));
  k.quadTo(P(0.05, 0.28), P(0.11, 0.04));
  k.lineTo(P(0.33, 0.29));
  k.quadTo(P(0.40, 0.27), P(0.5, 0.31));
  k.closeSubpath();
  return k;
}

void fuchskopf(QPainter& p, const QRectF& r, qreal linie, bool glanz = true) {
  auto P = [&](qreal u, qreal v) { return QPointF(r.x() + u * r.width(), r.y() + v * r.height()); };
  const QPainterPath kopf = kopfUmriss(r);

  p.save();
  QLinearGradient verlauf(P(0.5, 0.0), P(0.5, 0.9));
  verlauf.setColorAt(0.0, fellHell);
  verlauf.setColorAt(1.0, fell);
  p.fillPath(kopf, verlauf);
  p.setClipPath(kopf);

  // Inner ears.
  for (int seite : {0, 1}) {
    auto Q = [&](qreal u, qreal v) { return seite ? P(1.0 - u, v) : P(u, v); };
    QPainterPath ohr;
    ohr.moveTo(Q(0.14, 0.13));
    ohr.lineTo(Q(0.31, 0.30));
    ohr.quadTo(Q(0.18, 0.33), Q(0.12, 0.40));
    ohr.quadTo(Q(0.10, 0.25), Q(0.14, 0.13));
    p.fillPath(ohr, ohrInnen);
  }

  // White cheeks and muzzle.
  QPainterPath maske;
  maske.moveTo(P(0.01, 0.59));
  maske.quadTo(P(0.25, 0.53), P(0.40, 0.67));
  maske.quadTo(P(0.5, 0.75), P(0.60, 0.67));
  maske.quadTo(P(0.75, 0.53), P(0.99, 0.59));
  maske.lineTo(P(1.0, 1.0));
  maske.lineTo(P(0.0, 1.0));
  maske.closeSubpath();
  p.fillPath(maske, weiss);
  p.setClipping(false);

  // Eyes, with a glint where there is room for one.
  p.setPen(Qt::NoPen);
  for (qreal u : {0.335, 0.665}) {
    p.setBrush(schwarz);
    p.drawEllipse(P(u, 0.49), r.width() * 0.055, r.height() * 0.065);
    if (glanz) {
      p.setBrush(Qt::white);
      p.drawEllipse(P(u + 0.018, 0.47), r.width() * 0.018, r.height() * 0.02);
    }
  }
  p.setBrush(schwarz);
  p.drawEllipse(P(0.5, 0.885), r.width() * 0.07, r.height() * 0.045);

  p.setPen(QPen(kontur, linie, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(kopf);
  p.restore();
}

// A digit tile as on the board: coloured, a darker lower edge, white digit. -1 is the hidden "?".
void kachel(QPainter& p, const QRectF& r, int ziffer) {
  const qreal radius = r.width() * 0.18;
  const QColor farbe = ziffer < 0 ? kontur : ziffernFarbe(ziffer);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(farbe.darker(135));
  p.drawRoundedRect(r, radius, radius);
  p.setBrush(farbe);
  p.drawRoundedRect(r.adjusted(0, 0, 0, -r.height() * 0.09), radius, radius);
  p.setPen(Qt::white);
  p.setFont(fett(qRound(r.height() * 0.66)));
  p.drawText(r.adjusted(0, 0, 0, -r.height() * 0.09), Qt::AlignCenter,
             ziffer < 0 ? QStringLiteral("?") : QString::number(ziffer));
  p.restore();
}

// ---------------------------------------------------------------------------------------------
// Command images. They are drawn on a grid of 16 units with s pixels per unit; edges lie on
// the grid, so they stay sharp at 16, 32 and 64 pixels.

// A 3 x 5 pixel font for the 16 px images, where real glyphs smear.
const char* const pixelZiffern[10][5] = {{"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
                                         {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
                                         {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
                                         {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
                                         {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"}};

struct Raster {
  QPainter& p;
  int s;

  // Outline width in units: one pixel at 16, two at 32, three at 64.
  qreal t() const { return (s == 1 ? 1 : s == 2 ? 2 : 3) / qreal(s); }
  // Half of it: where a centred pen must run so that its outer edge lands on the grid.
  qreal h() const { return t() / 2; }

  void flaeche(qreal x, qreal y, qreal w, qreal hoehe, const QColor& c) const { p.fillRect(QRectF(x, y, w, hoehe), c); }

  // A box whose outer edge is r and whose rim lies inside it.
  void kasten(const QRectF& r, const QColor& fuellung, const QColor& rand, qreal radius = 0) const {
    QPainterPath aussen, innen;
    const QRectF i = r.adjusted(t(), t(), -t(), -t());
    aussen.addRoundedRect(r, radius, radius);
    innen.addRoundedRect(i, qMax<qreal>(0, radius - t()), qMax<qreal>(0, radius - t()));
    p.fillPath(aussen, rand);
    p.fillPath(innen, fuellung);
  }

  void form(const QPainterPath& pfad, const QColor& fuellung, const QColor& rand, qreal breite = -1) const {
    p.setPen(QPen(rand, breite < 0 ? t() : breite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fuellung);
    p.drawPath(pfad);
  }

  void kreis(const QRectF& r, const QColor& fuellung, const QColor& rand) const {
    p.setPen(QPen(rand, t()));
    p.setBrush(fuellung);
    p.drawEllipse(r.adjusted(h(), h(), -h(), -h()));
  }

  void pixelbild(qreal x, qreal y, const char* const* zeilen, int anzahl, const QColor& c) const {
    for (int j = 0; j < anzahl; ++j)
      for (int i = 0; zeilen[j][i]; ++i)
        if (zeilen[j][i] == '#') flaeche(x + i, y + j, 1, 1, c);
  }

  // Text in a box: pixel glyphs at 16 px, real ones where there are enough pixels.
  void zeichen(const QRectF& r, const QString& text, const QColor& c, const char* const* pixel, int zeilen,
               qreal groesse) const {
    if (s == 1) {
      const int breite = int(qstrlen(pixel[0]));
      pixelbild(r.x() + qFloor((r.width() - breite) / 2), r.y() + qFloor((r.height() - zeilen) / 2), pixel, zeilen, c);
      return;
    }
    p.save();
    p.setPen(c);
    QFont f = fett(qRound(groesse * s));
    p.scale(1.0 / s, 1.0 / s);
    p.setFont(f);
    const QRectF px(r.x() * s, r.y() * s, r.width() * s, r.height() * s);
    p.drawText(px, Qt::AlignCenter, text);
    p.restore();
  }

  void zifferKachel(qreal x, qreal y, qreal w, qreal hoehe, int ziffer) const {
    const QColor farbe = befehlsFarbe(ziffer);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(farbe.darker(140));
    const qreal rad = s == 1 ? 0 : 1.0;
    p.drawRoundedRect(QRectF(x, y, w, hoehe), rad, rad);
    p.setBrush(farbe);
    p.drawRoundedRect(QRectF(x, y, w, hoehe - (s == 1 ? 0 : 0.5)), rad, rad);
    p.restore();
    zeichen(QRectF(x, y, w, hoehe), QString::number(ziffer), Qt::white, pixelZiffern[ziffer], 5, hoehe * 0.78);
  }

  // A pencil with its tip at spitze, lying at winkel degrees (0 = pointing left).
  void bleistift(QPointF spitze, qreal laenge, qreal breite, qreal winkel) const {
    p.save();
    p.translate(spitze);
    p.rotate(winkel);
    const qreal b = breite / 2, spitzeL = breite * 1.1;
    const QPen stift(kontur, t() * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPainterPath holz;
    holz.moveTo(0, 0);
    holz.lineTo(spitzeL, -b);
    holz.lineTo(spitzeL, b);
    holz.closeSubpath();
    QPainterPath koerper;
    koerper.addRect(QRectF(spitzeL, -b, laenge - spitzeL - breite * 0.9, breite));
    QPainterPath zwinge;
    zwinge.addRect(QRectF(laenge - breite * 0.9, -b, breite * 0.35, breite));
    QPainterPath gummi;
    gummi.addRect(QRectF(laenge - breite * 0.55, -b, breite * 0.55, breite));
    p.setPen(Qt::NoPen);
    p.fillPath(holz, QColor(0xF1, 0xD3, 0xA0));
    p.fillPath(koerper, gold);
    if (s > 1) p.fillRect(QRectF(spitzeL, -b, laenge - spitzeL - breite * 0.9, b * 0.6), QColor(0xFF, 0xD8, 0x4D));
    p.fillPath(zwinge, QColor(0xB8, 0xBE, 0xC6));
    p.fillPath(gummi, QColor(0xE8, 0x8A, 0x9A));
    QPainterPath mine;
    mine.moveTo(0, 0);
    mine.lineTo(spitzeL * 0.45, -b * 0.45);
    mine.lineTo(spitzeL * 0.45, b * 0.45);
    mine.closeSubpath();
    p.fillPath(mine, schwarz);
    p.setPen(stift);
    p.setBrush(Qt::NoBrush);
    QPainterPath umriss;
    umriss.moveTo(0, 0);
    umriss.lineTo(spitzeL, -b);
    umriss.lineTo(laenge, -b);
    umriss.lineTo(laenge, b);
    umriss.lineTo(spitzeL, b);
    umriss.closeSubpath();
    p.drawPath(umriss);
    p.restore();
  }

  void diskette(qreal x, qreal y, qreal g) const {
    // g = side length in units; proportions follow the 14-unit drawing.
    const qreal k = g / 14.0;
    QPainterPath koerper;
    const qreal e = h();
    koerper.moveTo(x + e, y + e);
    koerper.lineTo(x + g - 2.5 * k - e * 0.4, y + e);
    koerper.lineTo(x + g - e, y + 2.5 * k + e * 0.4);
    koerper.lineTo(x + g - e, y + g - e);
    koerper.lineTo(x + e, y + g - e);
    koerper.closeSubpath();
    form(koerper, QColor(0x3D, 0x83, 0xE0), QColor(0x16, 0x3A, 0x78));
    // Shutter and its window.
    flaeche(x + qRound(3 * k), y + t(), qRound(7 * k), qRound(5 * k) - t(), QColor(0xD5, 0xDB, 0xE2));
    flaeche(x + qRound(7 * k), y + qRound(1 * k) + t(), qRound(2 * k), qRound(3 * k) - t(), QColor(0x16, 0x3A, 0x78));
    // Label.
    kasten(QRectF(x + qRound(2 * k), y + qRound(7 * k), qRound(10 * k), g - qRound(7 * k) - t()), papier, papier);
    const QColor zeile(0xA9, 0xB8, 0xCC);
    for (int z = 0; z < 2; ++z)
      if (s > 1 || g >= 13)
        flaeche(x + qRound(3 * k), y + qRound(9 * k) + z * qRound(2 * k), qRound(8 * k), qMax<qreal>(1.0 / s, 0.5),
                zeile);
  }
};

using Befehl = std::function<void(const Raster&)>;

void neu(const Raster& r) {
  const qreal e = r.h();
  QPainterPath blatt;
  blatt.moveTo(2 + e, 0 + e);
  blatt.lineTo(9, 0 + e);
  blatt.lineTo(13 - e, 4);
  blatt.lineTo(13 - e, 16 - e);
  blatt.lineTo(2 + e, 16 - e);
  blatt.closeSubpath();
  r.form(blatt, papier, papierRand);
  QPainterPath ecke;
  ecke.moveTo(9 - e, 0 + e);
  ecke.lineTo(9 - e, 4 + e);
  ecke.lineTo(13 - e, 4 + e);
  r.form(ecke, QColor(0xDD, 0xE1, 0xE6), papierRand);
  if (r.s > 1)
    for (int z = 0; z < 3; ++z) r.flaeche(4, 6 + 2 * z, z == 2 ? 4 : 6, 0.5, QColor(0xC9, 0xD0, 0xD8));

  // The star: new game.
  QPainterPath stern;
  const QPointF m(11.5, 11.5);
  for (int i = 0; i < 10; ++i) {
    const qreal rad = (i % 2 ? 2.0 : 4.6);
    const qreal w = qDegreesToRadians(-90.0 + i * 36.0);
    const QPointF q = m + QPointF(rad * qCos(w), rad * qSin(w));
    if (i == 0)
      stern.moveTo(q);
    else
      stern.lineTo(q);
  }
  stern.closeSubpath();
  r.p.setPen(QPen(goldDunkel, r.t(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  r.p.setBrush(gold);
  r.p.drawPath(stern);
}

void beenden(const Raster& r) {
  const QColor holz(0xB8, 0x73, 0x3F), holzDunkel(0x5C, 0x33, 0x16);
  // Door frame with the dark opening; the frame light enough to show on a dark ground.
  r.kasten(QRectF(1, 0, 9, 16), QColor(0x2E, 0x24, 0x1E), holz);
  // Door leaf swung open towards the viewer.
  const qreal e = r.h();
  QPainterPath blatt;
  blatt.moveTo(1 + e, 0 + e);
  blatt.lineTo(6 - e, 2);
  blatt.lineTo(6 - e, 16 - e);
  blatt.lineTo(1 + e, 16 - e);
  blatt.closeSubpath();
  r.form(blatt, holz, holzDunkel);
  r.flaeche(4, 8, 1, 1.5, gold);
  // Arrow out.
  QPainterPath pfeil;
  pfeil.moveTo(6 + e, 6.5 + e);
  pfeil.lineTo(11 + e, 6.5 + e);
  pfeil.lineTo(11 + e, 3 + e);
  pfeil.lineTo(16 - e, 8.5);
  pfeil.lineTo(11 + e, 14 - e);
  pfeil.lineTo(11 + e, 10.5 - e);
  pfeil.lineTo(6 + e, 10.5 - e);
  pfeil.closeSubpath();
  r.form(pfeil, QColor(0x3D, 0xB3, 0x5E), QColor(0x1B, 0x66, 0x30));
}

// The fox head in pixels, for 16 px.
const char* const fuchsPixel[16] = {"................", ".##..........##.", ".#E#........#E#.", ".#EO#......#OE#.",
                                    ".#EOO######OOE#.", "#OOOOOOOOOOOOOO#", "#OOOOOOOOOOOOOO#", "#OOKKOOOOOOKKOO#",
                                    "#OOKKOOOOOOKKOO#", "#WWOOOOOOOOOOWW#", ".#WWWOOOOOOWWW#.", ".#WWWWWOOWWWWW#.",
                                    "..#WWWWWWWWWW#..", "...##WWWWWW##...", ".....#WKKW#.....", "......####......"};

void fuchsPixelbild(const Raster& r) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      QColor c;
      switch (fuchsPixel[y][x]) {
        case '#':
          c = kontur;
          break;
        case 'O':
          c = fell;
          break;
        case 'E':
          c = ohrInnen;
          break;
        case 'W':
          c = weiss;
          break;
        case 'K':
          c = schwarz;
          break;
        default:
          continue;
      }
      r.flaeche(x, y, 1, 1, c);
    }
}

void fuchs(const Raster& r) {
  if (r.s == 1) {
    fuchsPixelbild(r);
    return;
  }
  fuchskopf(r.p, QRectF(0.5, 0.5, 15, 15), r.t() * 0.9, r.s > 2);
}

void speichernBild(const Raster& r) { r.diskette(1, 1, 14); }

void speichernUnter(const Raster& r) {
  r.diskette(0, 0, 12);
  r.bleistift(QPointF(7.5, 14.5), 11, 3.2, -45);
}

void spielen(const Raster& r) {
  const int z[3] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) r.zifferKachel(i * 5 + (r.s == 1 ? 0 : 0.5), 9, 5, 7, z[i]);
  r.bleistift(QPointF(5.5, 8), 12, 3.2, -40);
}

void spielenKurz(const Raster& r) {
  const int z[3] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) r.zifferKachel(i * 5 + (r.s == 1 ? 0 : 0.5), 4, 5, 8, z[i]);
}

void info(const Raster& r) {
  r.kreis(QRectF(0, 0, 16, 16), QColor(0x3D, 0x83, 0xE0), QColor(0x17, 0x40, 0x80));
  static const char* const i[10] = {".##.", ".##.", "....", "###.", ".##.", ".##.", ".##.", ".##.", ".##.", "####"};
  r.zeichen(QRectF(0, 0, 16, 16.5), QStringLiteral("i"), Qt::white, i, 10, 11.5);
}

void hilfe(const Raster& r) {
  r.kreis(QRectF(0, 0, 16, 16), QColor(0x2F, 0x9E, 0x55), QColor(0x17, 0x5C, 0x30));
  static const char* const f[9] = {".####.", "##..##", "....##", "...##.", "..##..",
                                   "..##..", "......", "..##..", "..##.."};
  r.zeichen(QRectF(0, 0, 16, 16.5), QStringLiteral("?"), Qt::white, f, 9, 11.5);
}

void oeffnen(const Raster& r) {
  const QColor rand(0x8A, 0x60, 0x10);
  const qreal e = r.h();
  QPainterPath hinten;
  hinten.moveTo(0 + e, 2 + e);
  hinten.lineTo(5, 2 + e);
  hinten.lineTo(6.5, 4 + e);
  hinten.lineTo(13 - e, 4 + e);
  hinten.lineTo(13 - e, 14 - e);
  hinten.lineTo(0 + e, 14 - e);
  hinten.closeSubpath();
  r.form(hinten, QColor(0xD9, 0xA0, 0x20), rand);
  // A sheet peeking out.
  r.kasten(QRectF(3, 5, 8, 5), papier, papierRand);
  QPainterPath vorne;
  vorne.moveTo(3 + e, 8 + e);
  vorne.lineTo(16 - e, 8 + e);
  vorne.lineTo(13 - e, 14 - e);
  vorne.lineTo(0 + e, 14 - e);
  vorne.closeSubpath();
  r.form(vorne, QColor(0xF7, 0xC9, 0x48), rand);
}

void regler(const Raster& r, int anzahl) {
  const QColor spur = mittelgrau;
  if (anzahl == 3) {
    const int knopfX[3] = {9, 2, 6};
    for (int i = 0; i < 3; ++i) {
      r.flaeche(1, 2 + 5 * i, 14, 1, spur);
      r.kasten(QRectF(knopfX[i], 5 * i, 5, 5), befehlsFarbe(i + 1), kontur, r.s > 1 ? 0.75 : 0);
    }
  } else {
    const int knopfX[2] = {9, 2};
    for (int i = 0; i < 2; ++i) {
      r.flaeche(0, 3 + 7 * i, 16, 2, spur);
      r.kasten(QRectF(knopfX[i], 1 + 7 * i, 5, 6), befehlsFarbe(i + 1), kontur, r.s > 1 ? 0.75 : 0);
    }
  }
}

// Statistics: three bars of a chart on its axes.
void statistik(const Raster& r) {
  const QColor achse = mittelgrau;
  const int hoehen[3] = {6, 13, 9};
  for (int i = 0; i < 3; ++i) {
    const qreal x = 3 + i * 4.5;
    r.kasten(QRectF(x, 15 - hoehen[i], 4, hoehen[i]), befehlsFarbe(i + 1), befehlsFarbe(i + 1).darker(150));
  }
  r.flaeche(0, 15, 16, 1, achse);
  r.flaeche(1, 0, 1, 16, achse);
}

// Analysis: a magnifying glass over a digit tile.
void analyse(const Raster& r) {
  r.zifferKachel(0, 0, 9, 10, 7);
  const QRectF glas(5, 4, 9, 9);
  r.p.save();
  r.p.setPen(Qt::NoPen);
  r.p.setBrush(QColor(0xD8, 0xEC, 0xFF, 150));
  r.p.drawEllipse(glas.adjusted(r.h(), r.h(), -r.h(), -r.h()));
  r.p.restore();
  // Rim and handle stand out on the ground, light or dark, where the tile is not behind them.
  r.p.setPen(QPen(mittelgrau, r.t() * 1.5));
  r.p.setBrush(Qt::NoBrush);
  r.p.drawEllipse(glas.adjusted(r.h(), r.h(), -r.h(), -r.h()));
  r.p.setPen(QPen(mittelgrau, 2.5, Qt::SolidLine, Qt::RoundCap));
  r.p.drawLine(QPointF(12.6, 11.6), QPointF(15, 14.5));
}

// Hint: a lit bulb.
void tipp(const Raster& r) {
  const QColor glasRand(0x9A, 0x6A, 0x00);
  QPainterPath glas;
  const qreal e = r.h();
  glas.moveTo(5.5, 11 - e);
  glas.cubicTo(5.5, 8.5, 2 + e, 7.5, 2 + e, 5.5);
  glas.arcTo(QRectF(2 + e, 0 + e, 12 - 2 * e, 11 - 2 * e), 180, -180);
  glas.cubicTo(14 - e, 7.5, 10.5, 8.5, 10.5, 11 - e);
  glas.closeSubpath();
  r.form(glas, QColor(0xFF, 0xE0, 0x4D), glasRand);
  if (r.s > 1) {
    // The glow inside the glass.
    r.p.setPen(Qt::NoPen);
    r.p.setBrush(QColor(0xFF, 0xFB, 0xD0));
    r.p.drawEllipse(QRectF(4.5, 2.5, 4, 4));
  }
  // The screw base, its thread a fine line where there are pixels for one; the contact below stands
  // alone on the ground, so it takes the grey that holds on light and dark ones.
  const QColor fassung(0x5A, 0x60, 0x68);
  r.kasten(QRectF(5, 11, 6, 3), QColor(0xB8, 0xBE, 0xC6), fassung);
  if (r.s > 1) r.flaeche(5, 12.5, 6, 1.0 / r.s, fassung);
  r.flaeche(6, 14, 4, 1, mittelgrau);
  r.flaeche(7, 15, 2, 1, mittelgrau);
}

// The computer guesses: a screen with a question mark. The screen's blue is the disk's and the
// information's, which shows on light and dark grounds; the stand stands alone, in the grey that does.
void rechner(const Raster& r) {
  r.kasten(QRectF(0, 1, 16, 11), QColor(0x3D, 0x83, 0xE0), QColor(0x4A, 0x4E, 0x56), r.s > 1 ? 1 : 0);
  static const char* const f[7] = {".###.", "#...#", "...#.", "..#..", "..#..", ".....", "..#.."};
  r.zeichen(QRectF(0, 1, 16, 11), QStringLiteral("?"), Qt::white, f, 7, 9);
  r.flaeche(7, 12, 2, 2, mittelgrau);
  r.flaeche(4, 14, 8, 2, mittelgrau);
}

// A game by its number: a ticket with a hash sign.
void nummer(const Raster& r) {
  r.kasten(QRectF(0, 3, 16, 10), QColor(0xFF, 0xE0, 0x4D), QColor(0x9A, 0x6A, 0x00), r.s > 1 ? 1 : 0);
  static const char* const f[7] = {".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."};
  r.zeichen(QRectF(0, 3, 16, 10), QStringLiteral("#"), QColor(0x4A, 0x30, 0x00), f, 7, 8);
}

// The game of the day: a calendar leaf.
void tagesspielBild(const Raster& r) {
  const QColor rand(0x4A, 0x4E, 0x56);
  r.kasten(QRectF(1, 2, 14, 13), Qt::white, rand, r.s > 1 ? 1 : 0);
  r.flaeche(1 + r.h(), 2 + r.h(), 14 - 2 * r.h(), 4, QColor(0xEE, 0x4B, 0x3D));
  r.flaeche(4, 0, 2, 4, mittelgrau);
  r.flaeche(10, 0, 2, 4, mittelgrau);
  static const char* const f[5] = {"###", "..#", ".#.", "#..", "###"};
  r.zeichen(QRectF(1, 6, 14, 9), QStringLiteral("2"), rand, f, 5, 8);
}

// Giving up: a white flag on its pole.
void aufgeben(const Raster& r) {
  r.flaeche(2, 1, 1.5, 15, mittelgrau);
  QPainterPath fahne;
  fahne.moveTo(3.5, 1.5);
  fahne.cubicTo(7, 0, 10, 3.5, 15, 1.5);
  fahne.lineTo(15, 9);
  fahne.cubicTo(10, 11, 7, 7.5, 3.5, 9);
  fahne.closeSubpath();
  r.form(fahne, Qt::white, QColor(0x4A, 0x4E, 0x56));
}

// Sharing the result: a sheet with rows of score marks.
void ergebnis(const Raster& r) {
  r.kasten(QRectF(2, 0, 12, 16), Qt::white, QColor(0x4A, 0x4E, 0x56), r.s > 1 ? 1 : 0);
  const QColor voll(0x2F, 0x6F, 0xC8);
  for (int z = 0; z < 3; ++z)
    for (int i = 0; i < 3; ++i) {
      const QRectF punkt(4 + i * 3.2, 2.5 + z * 4.2, 2.4, 2.4);
      r.kreis(punkt, i <= 2 - z ? voll : Qt::white, voll);
    }
}

QImage befehlBild(const Befehl& zeichnen, int pixel) {
  QImage bild = leer(pixel, pixel);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const int s = pixel / 16;
  p.scale(s, s);
  zeichnen(Raster{p, s});
  return bild;
}

// ---------------------------------------------------------------------------------------------
// Program picture.

QImage programmBild(int g) {
  QImage bild = leer(g, g);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  if (g == 16) {
    Raster r{p, 1};
    fuchsPixelbild(r);
    return bild;
  }
  const qreal k = g / 256.0;
  QLinearGradient grund(0, 0, 0, g);
  grund.setColorAt(0, QColor(0x3A, 0x8F, 0x9E));
  grund.setColorAt(1, QColor(0x1C, 0x4E, 0x5C));
  p.setPen(g >= 64 ? QPen(QColor(0x14, 0x3A, 0x45), 4 * k) : Qt::NoPen);
  p.setBrush(grund);
  const qreal rand = g >= 64 ? 2 * k : 0;
  p.drawRoundedRect(QRectF(rand, rand, g - 2 * rand, g - 2 * rand), 46 * k, 46 * k);
  if (g >= 64) {
    fuchskopf(p, QRectF(38 * k, 10 * k, 180 * k, 180 * k), 6 * k);
    const int code[4] = {4, 2, 7, 1};
    for (int i = 0; i < 4; ++i) kachel(p, QRectF((30 + i * 50) * k, 196 * k, 46 * k, 48 * k), code[i]);
  } else {
    fuchskopf(p, QRectF(2.5 * k * 8, 2.5 * k * 8, g - 5 * k * 8, g - 5 * k * 8), 1.4, false);
  }
  return bild;
}

// ---------------------------------------------------------------------------------------------
// Splash.

// The game's own scoring rule, so the sample board shows honest counts.
void bewerten(const int* code, const int* versuch, int n, int& richtig, int& gut) {
  richtig = gut = 0;
  int imCode[10] = {}, imVersuch[10] = {};
  for (int i = 0; i < n; ++i) {
    if (code[i] == versuch[i])
      ++richtig;
    else {
      ++imCode[code[i]];
      ++imVersuch[versuch[i]];
    }
  }
  for (int z = 0; z < 10; ++z) gut += qMin(imCode[z], imVersuch[z]);
}

void textMitRand(QPainter& p, const QFont& f, const QString& text, QPointF mitteGrundlinie, const QColor& fuellung,
                 const QColor& rand, qreal randBreite, const QColor& schatten) {
  QPainterPath pfad;
  const qreal breite = QFontMetricsF(f).horizontalAdvance(text);
  pfad.addText(mitteGrundlinie - QPointF(breite / 2, 0), f, text);
  p.save();
  if (schatten.alpha()) {
    p.translate(0, randBreite * 1.2);
    p.setPen(QPen(schatten, randBreite * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(schatten);
    p.drawPath(pfad);
    p.translate(0, -randBreite * 1.2);
  }
  if (randBreite > 0) {
    p.setPen(QPen(rand, randBreite * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pfad);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fuellung);
  p.drawPath(pfad);
  p.restore();
}

QImage splash() {
  const int W = 908, H = 744;
  QImage bild = leer(W, H);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient grund(0, 0, 0, H);
  grund.setColorAt(0, QColor(0xFF, 0xF4, 0xE0));
  grund.setColorAt(1, QColor(0xFF, 0xD6, 0xA2));
  p.fillRect(bild.rect(), grund);

  // Faint digits scattered over the ground; a fixed seed keeps the picture reproducible.
  QRandomGenerator zufall(1907);
  for (int i = 0; i < 70; ++i) {
    const int ziffer = int(zufall.bounded(10));
    p.save();
    p.translate(zufall.bounded(W), zufall.bounded(H));
    p.rotate(zufall.bounded(-25, 25));
    QColor c = ziffernFarbe(ziffer);
    c.setAlpha(28);
    p.setPen(c);
    p.setFont(fett(30 + int(zufall.bounded(60))));
    p.drawText(QPointF(0, 0), QString::number(ziffer));
    p.restore();
  }

  // Title and subtitle: the splash is shown at about half size, so nothing smaller than 30 px.
  QFont titel = fett(132);
  const qreal titelBreite = QFontMetricsF(titel).horizontalAdvance(QStringLiteral("Zahlfuchs"));
  if (titelBreite > W - 80) titel.setPixelSize(int(132 * (W - 80) / titelBreite));
  textMitRand(p, titel, QStringLiteral("Zahlfuchs"), QPointF(W / 2.0, 170), fell, kontur, 6, QColor(0, 0, 0, 45));
  textMitRand(p, fett(50), QStringLiteral("Das Zahlenrätsel"), QPointF(W / 2.0, 240), kontur, Qt::transparent, 0,
              QColor(0, 0, 0, 0));

  // The fox, with a soft shadow under it.
  QRadialGradient schatten(QPointF(235, 668), 170);
  schatten.setColorAt(0, QColor(0x80, 0x40, 0x10, 70));
  schatten.setColorAt(1, QColor(0x80, 0x40, 0x10, 0));
  p.save();
  p.translate(235, 668);
  p.scale(1, 0.16);
  p.translate(-235, -668);
  p.setPen(Qt::NoPen);
  p.setBrush(schatten);
  p.drawEllipse(QPointF(235, 668), 170, 170);
  p.restore();
  fuchskopf(p, QRectF(50, 282, 370, 370), 8);

  // A board card: three guesses with their counts and the hidden code below.
  const QRectF karte(452, 306, 424, 310);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawRoundedRect(karte.translated(0, 8), 24, 24);
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(0xE0, 0xB0, 0x80), 3));
  p.drawRoundedRect(karte, 24, 24);

  const int code[6] = {4, 1, 8, 0, 6, 3};
  const int versuche[3][6] = {{1, 2, 3, 4, 5, 6}, {4, 3, 8, 1, 0, 7}, {4, 1, 8, 6, 0, 3}};
  const qreal kx = karte.x() + 20, ky = karte.y() + 22, kg = 48, abstand = 8, zeile = 64;
  for (int z = 0; z < 3; ++z) {
    for (int i = 0; i < 6; ++i) kachel(p, QRectF(kx + i * (kg + abstand), ky + z * zeile, kg, kg), versuche[z][i]);
    int richtig, gut;
    bewerten(code, versuche[z], 6, richtig, gut);
    // Filled pegs for "richtig", open ones for "gut", three to a row.
    for (int k = 0; k < 6; ++k) {
      const QPointF m(kx + 6 * (kg + abstand) + 10 + (k % 3) * 15, ky + z * zeile + 14 + (k / 3) * 20);
      if (k < richtig) {
        p.setPen(QPen(kontur, 2));
        p.setBrush(kontur);
      } else if (k < richtig + gut) {
        p.setPen(QPen(kontur, 2));
        p.setBrush(Qt::white);
      } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xEE, 0xE2, 0xD4));
      }
      p.drawEllipse(m, 5.5, 5.5);
    }
  }
  const qreal linieY = ky + 3 * zeile + 6;
  p.setPen(QPen(QColor(0xE0, 0xB0, 0x80), 3, Qt::DashLine));
  p.drawLine(QPointF(kx, linieY), QPointF(karte.right() - 20, linieY));
  for (int i = 0; i < 6; ++i) kachel(p, QRectF(kx + i * (kg + abstand), linieY + 20, kg, kg), -1);

  textMitRand(p, fett(36), QStringLiteral("Knacke den geheimen Code!"), QPointF(W / 2.0, 716), fellDunkel,
              Qt::transparent, 0, QColor(0, 0, 0, 0));
  return bild;
}

// The splash stretched to its box (475 x 371 at 1x) for each scale, from the bitmap as stored and
// with the painter's smooth stretch: stretching at every start took a fifth of the start-up.
bool splashStufen() {
  QImageReader leser(QDir(ziel).filePath(QStringLiteral("splash.bmp")), "bmp");
  const QImage bmp = leser.read();
  if (bmp.isNull()) {
    std::fprintf(stderr, "kann splash.bmp nicht lesen\n");
    return false;
  }
  bool gut = true;
  for (int faktor : {1, 2, 3}) {
    QImage gestreckt(QSize(475, 371) * faktor, QImage::Format_RGB32);
    gestreckt.fill(Qt::white);
    {
      QPainter maler(&gestreckt);
      maler.setRenderHint(QPainter::SmoothPixmapTransform);
      maler.drawImage(gestreckt.rect(), bmp);
    }
    gut &= speichern(gestreckt.convertToFormat(QImage::Format_RGB888),
                     faktor == 1 ? QStringLiteral("splash.png") : QStringLiteral("splash@%1x.png").arg(faktor));
  }
  return gut;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: bilder <Zielordner>   (meist res/bilder)\n");
    return 2;
  }
  ziel = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(ziel)) {
    std::fprintf(stderr, "kann %s nicht anlegen\n", argv[1]);
    return 1;
  }
  // The lettering is baked into the pictures; say so if the font we drew them with is missing.
  const QFontInfo schrift(fett(20));
  if (schrift.family() != QLatin1String(schriftName))
    std::fprintf(stderr, "Warnung: %s fehlt, gezeichnet mit %s\n", schriftName, qPrintable(schrift.family()));

  // A 256-colour bitmap: read at every start, and nothing is quicker to read.
  bool gut = speichern(splash().convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither | Qt::PreferDither),
                       QStringLiteral("splash.bmp"));
  gut &= splashStufen();
  gut &= speichern(programmBild(256), QStringLiteral("zahlfuchs.png"));
  // The information dialog's picture at three times its box.
  gut &= speichern(programmBild(512), QStringLiteral("zahlfuchs@2x.png"));
  gut &= speichern(programmBild(32), QStringLiteral("zahlfuchs_32.png"));
  gut &= speichern(programmBild(16), QStringLiteral("zahlfuchs_16.png"));
  // The window icon: what title and task bars show, and its drawings for 2x and 3x screens.
  gut &= speichern(programmBild(48), QStringLiteral("zahlfuchs_48.png"));
  gut &= speichern(programmBild(64), QStringLiteral("zahlfuchs_32@2x.png"));
  gut &= speichern(programmBild(96), QStringLiteral("zahlfuchs_48@2x.png"));
  gut &= speichern(programmBild(144), QStringLiteral("zahlfuchs_48@3x.png"));

  // The desktop's icon theme wants every usual size drawn, not scaled by the desktop.
  const QString bilder = ziel;
  ziel = QDir(bilder).filePath(QStringLiteral("../symbole"));
  if (!QDir().mkpath(ziel)) {
    std::fprintf(stderr, "kann %s nicht anlegen\n", qPrintable(ziel));
    return 1;
  }
  for (int g : {16, 32, 48, 64, 128, 256}) gut &= speichern(programmBild(g), QStringLiteral("zahlfuchs_%1.png").arg(g));
  ziel = bilder;

  const std::array<Befehl, 20> befehle = {neu,
                                          beenden,
                                          fuchs,
                                          speichernBild,
                                          speichernUnter,
                                          spielen,
                                          info,
                                          hilfe,
                                          oeffnen,
                                          [](const Raster& r) { regler(r, 3); },
                                          spielenKurz,
                                          [](const Raster& r) { regler(r, 2); },
                                          statistik,
                                          analyse,
                                          tipp,
                                          rechner,
                                          nummer,
                                          tagesspielBild,
                                          aufgeben,
                                          ergebnis};
  for (int n = 0; n < int(befehle.size()); ++n) {
    const QString name = QStringLiteral("befehl_%1").arg(n);
    gut &= speichern(befehlBild(befehle[n], 16), name + QStringLiteral(".png"));
    gut &= speichern(befehlBild(befehle[n], 32), name + QStringLiteral("@2x.png"));
    gut &= speichern(befehlBild(befehle[n], 32), name + QStringLiteral("_gross.png"));
    gut &= speichern(befehlBild(befehle[n], 64), name + QStringLiteral("_gross@2x.png"));
    gut &= speichern(befehlBild(befehle[n], 48), name + QStringLiteral("@3x.png"));
    gut &= speichern(befehlBild(befehle[n], 96), name + QStringLiteral("_gross@3x.png"));
  }
  std::printf("%d Bilder\n", geschrieben);
  return gut ? 0 : 1;
}
