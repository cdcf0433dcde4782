#pragma once

#include <QColor>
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
