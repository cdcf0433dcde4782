#pragma once

#include <QFont>

// The font every window of the game asks for. Fontconfig puts a sans font of its own in its place.
inline QFont fensterschrift(int pixel = 11, bool fett = false) {
  QFont schrift(QStringLiteral("MS Sans Serif"));
  schrift.setPixelSize(pixel);
  schrift.setBold(fett);
  return schrift;
}
