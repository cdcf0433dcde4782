#pragma once

#include <QByteArray>
#include <QImage>

// What the pictures of one page may cost once decoded, all of them together. A help file of a few
// hundred bytes can name a huge picture again and again (each reference is decoded on its own),
// so every picture counts against the page's bound, a repeated one each time; one that does not
// fit in what is left is not decoded at all.
class Bildbudget {
 public:
  // Pixels for one page: far above the pictures of a real page, and at four bytes a pixel well
  // below what would make the viewer swap.
  static constexpr qint64 BILDPUNKTE_HOECHSTENS = 16 * 1024 * 1024;

  // The picture in `daten`, or a null image when it does not decode or does not fit.
  QImage lesen(const QByteArray& daten);
  // A new page: the whole bound again.
  void neue_seite() { verbraucht = 0; }

 private:
  qint64 verbraucht = 0;
};
