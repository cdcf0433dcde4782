#include "Bilder.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

QImage Bildbudget::lesen(const QByteArray& daten) {
  QBuffer puffer;
  puffer.setData(daten);
  if (!puffer.open(QIODevice::ReadOnly)) return {};
  QImageReader leser(&puffer);
  const qint64 frei = BILDPUNKTE_HOECHSTENS - verbraucht;
  // The size from the header, before anything is decoded.
  const QSize groesse = leser.size();
  if (groesse.isValid() && qint64(groesse.width()) * groesse.height() > frei) return {};
  // A format that does not tell its size up front is held to what is left all the same.
  leser.setAllocationLimit(int(std::max<qint64>(1, frei * 4 / (1024 * 1024))));
  const QImage bild = leser.read();
  if (bild.isNull()) return {};
  const qint64 punkte = qint64(bild.width()) * bild.height();
  if (punkte > frei) return {};
  verbraucht += std::max<qint64>(punkte, 1);
  return bild;
}
