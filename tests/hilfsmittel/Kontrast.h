#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <algorithm>
#include <cmath>

// Relative luminance and contrast ratio as the web's accessibility guidelines define them;
// 4.5:1 is what normal text needs.
inline double leuchtdichte(const QColor& c) {
  auto kanal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

inline double kontrast(const QColor& a, const QColor& b) {
  const double la = leuchtdichte(a), lb = leuchtdichte(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of the outer edge of `bild` (drawn pixels next to undrawn ones), put on `grund`, that
// lie farther than `reichweite` pixels from any pixel standing out from the ground by 3:1, in runs
// longer than twice that: where a part of the picture vanishes on that ground. A dark outline
// around a light fill is seen through its fill, a light sheet on a light ground through its
// outline; the tip of a corner, where an outline runs thicker, is no part of its own.
inline QList<QPoint> verschwindet(QImage bild, const QColor& grund, int reichweite) {
  bild = bild.convertToFormat(QImage::Format_ARGB32);
  const int b = bild.width(), h = bild.height();
  auto gemalt = [&](int x, int y) { return qAlpha(bild.pixel(x, y)) >= 128; };
  QList<bool> deutlich(qsizetype(b) * h, false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x) {
      const QRgb p = bild.pixel(x, y);
      const double a = qAlpha(p) / 255.0;
      const QColor auf_grund = QColor::fromRgbF(float(qRed(p) / 255.0 * a + grund.redF() * (1 - a)),
                                                float(qGreen(p) / 255.0 * a + grund.greenF() * (1 - a)),
                                                float(qBlue(p) / 255.0 * a + grund.blueF() * (1 - a)));
      deutlich[qsizetype(y) * b + x] = gemalt(x, y) && kontrast(auf_grund, grund) >= 3.0;
    }
  QList<QPoint> weg;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x) {
      if (!gemalt(x, y) || deutlich[qsizetype(y) * b + x]) continue;
      const bool rand = x == 0 || y == 0 || x == b - 1 || y == h - 1 || !gemalt(x - 1, y) || !gemalt(x + 1, y) ||
                        !gemalt(x, y - 1) || !gemalt(x, y + 1);
      if (!rand) continue;
      bool nah = false;
      for (int v = std::max(0, y - reichweite); v <= std::min(h - 1, y + reichweite) && !nah; ++v)
        for (int u = std::max(0, x - reichweite); u <= std::min(b - 1, x + reichweite) && !nah; ++u)
          nah = deutlich[qsizetype(v) * b + u];
      if (!nah) weg << QPoint(x, y);
    }
  // Runs: pixels eight-connected to each other, measured by the longer side of their box.
  QList<QPoint> teile;
  QList<bool> gesehen(weg.size(), false);
  for (qsizetype i = 0; i < weg.size(); ++i) {
    if (gesehen[i]) continue;
    QList<QPoint> lauf{weg[i]};
    gesehen[i] = true;
    for (qsizetype k = 0; k < lauf.size(); ++k)
      for (qsizetype j = 0; j < weg.size(); ++j)
        if (!gesehen[j] && std::abs(weg[j].x() - lauf[k].x()) <= 1 && std::abs(weg[j].y() - lauf[k].y()) <= 1) {
          gesehen[j] = true;
          lauf << weg[j];
        }
    int x0 = b, x1 = -1, y0 = h, y1 = -1;
    for (const QPoint& p : lauf) {
      x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x()), y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
    }
    if (std::max(x1 - x0, y1 - y0) + 1 > 2 * reichweite) teile << lauf;
  }
  return teile;
}
