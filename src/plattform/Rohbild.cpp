/*
 * Stores a picture as a 16-byte head (tag and three 32-bit values) followed by its RGB32 rows, and
 * reads it back. rohbild_lesen checks the tag, the bounds and the exact length, then either wraps
 * the bytes in place or copies them row by row. The resource overload passes it an uncompressed
 * resource's bytes.
 */
#include "plattform/Rohbild.h"

#include <QResource>
#include <cstdint>
#include <cstring>

namespace {

constexpr char kennung[4] = {'Z', 'F', 'R', '1'};
// Four tag bytes plus three four-byte values.
constexpr qsizetype kopf = 16;
// Far beyond any drawing of the game; keeps width times height well inside qsizetype.
constexpr std::uint32_t groesste_seite = 16384;

}  // namespace

QByteArray rohbild_schreiben(const QImage& bild) {
  const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
  // The line length holds no padding: a width of 100 gives 400.
  const std::uint32_t kopfwerte[3] = {std::uint32_t(rgb.width()), std::uint32_t(rgb.height()),
                                      std::uint32_t(rgb.width()) * 4};
  QByteArray daten(kennung, sizeof kennung);
  daten.append(reinterpret_cast<const char*>(kopfwerte), sizeof kopfwerte);
  // Each row contributes only width times four bytes, so any padding in the image's own lines is
  // dropped.
  for (int y = 0; y < rgb.height(); ++y)
    daten.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 4);
  return daten;
}

QImage rohbild_lesen(const uchar* daten, qsizetype groesse) {
  if (!daten || groesse < kopf || std::memcmp(daten, kennung, sizeof kennung) != 0) return {};
  std::uint32_t kopfwerte[3];
  std::memcpy(kopfwerte, daten + sizeof kennung, sizeof kopfwerte);
  const auto [breite, hoehe, zeile] = kopfwerte;
  // The length must match exactly: a 2×3 picture needs 16 + 8·3 = 40 bytes.
  if (breite == 0 || hoehe == 0 || breite > groesste_seite || hoehe > groesste_seite || zeile != breite * 4 ||
      groesse != kopf + qsizetype(zeile) * hoehe)
    return {};
  const uchar* pixel = daten + kopf;
  // QImage reads the rows as 32-bit words; rcc does not promise where a file's bytes start.
  if (reinterpret_cast<std::uintptr_t>(pixel) % alignof(std::uint32_t) == 0)
    return QImage(pixel, int(breite), int(hoehe), int(zeile), QImage::Format_RGB32);
  QImage kopie(int(breite), int(hoehe), QImage::Format_RGB32);
  if (kopie.isNull()) return {};
  for (int y = 0; y < kopie.height(); ++y) std::memcpy(kopie.scanLine(y), pixel + qsizetype(zeile) * y, zeile);
  return kopie;
}

QImage rohbild_lesen(const QString& name) {
  const QResource r(name);
  // Compressed data would not be in this form.
  if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression) return {};
  return rohbild_lesen(r.data(), r.size());
}
