#include "plattform/Bild.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>

namespace {

using Zeichnungen = QList<std::pair<QString, QSize>>;

void nach_breite(Zeichnungen& z) {
  std::stable_sort(z.begin(), z.end(),
                   [](const auto& a, const auto& b) { return a.second.width() < b.second.width(); });
}

// Every drawing at hand: the files as given and the larger drawings beside them, by pixel size.
Zeichnungen alle_zeichnungen(const Zeichnungen& dateien) {
  Zeichnungen alle;
  for (const auto& [datei, groesse] : dateien) {
    alle.append({datei, groesse});
    const qsizetype punkt = datei.lastIndexOf(u'.');
    if (punkt < 0) continue;
    for (int faktor : {2, 3}) {
      const QString gross = QString(datei).insert(punkt, QStringLiteral("@%1x").arg(faktor));
      if (QFile::exists(gross)) alle.append({gross, groesse * faktor});
    }
  }
  nach_breite(alle);
  return alle;
}

// Of drawings sorted by width, the smallest at least `groesse` large, else the largest.
std::pair<QString, QSize> kleinste_passende(const Zeichnungen& sortiert, QSize groesse) {
  for (const auto& d : sortiert)
    if (d.second.width() >= groesse.width() && d.second.height() >= groesse.height()) return d;
  return sortiert.isEmpty() ? std::pair<QString, QSize>() : sortiert.last();
}

class SpaeteBilder : public QIconEngine {
 public:
  explicit SpaeteBilder(Zeichnungen liste) : dateien(std::move(liste)) { nach_breite(dateien); }

  QIconEngine* clone() const override { return new SpaeteBilder(*this); }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QSize b = kleinste_passende(dateien, size).second;
    return b.isValid() ? b.scaled(size, Qt::KeepAspectRatio).boundedTo(b) : QSize();
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> groessen;
    for (const auto& d : dateien) groessen << d.second;
    return groessen;
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // `size` is in the screen's pixels: QIcon asks for the logical size times `scale`.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    const QSize logisch = (QSizeF(size) / scale).toSize();
    const QSize groesse = kleinste_passende(dateien, logisch).second;
    if (!groesse.isValid()) return {};
    // Never larger than the drawing asked for.
    const QSize ziel = groesse.scaled(logisch, Qt::KeepAspectRatio).boundedTo(groesse) * scale;
    // The larger drawings are looked for once, when the first size is drawn.
    if (alle.isEmpty()) alle = alle_zeichnungen(dateien);
    QPixmap p = lesen(kleinste_passende(alle, ziel).first);
    if (p.isNull()) return p;
    if (p.size() != ziel) p = p.scaled(ziel, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.setDevicePixelRatio(scale);
    if (mode == QIcon::Disabled) {
      QPixmap grau(p.size());
      grau.setDevicePixelRatio(scale);
      grau.fill(Qt::transparent);
      QPainter maler(&grau);
      maler.setOpacity(0.4);
      maler.drawPixmap(0, 0, p);
      return grau;
    }
    return p;
  }

  void paint(QPainter* maler, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = maler->device() ? maler->device()->devicePixelRatio() : 1.0;
    const QPixmap p = scaledPixmap(rect.size() * scale, mode, state, scale);
    const QSize s = p.deviceIndependentSize().toSize();
    maler->drawPixmap(
        QRect(rect.topLeft() + QPoint((rect.width() - s.width()) / 2, (rect.height() - s.height()) / 2), s), p);
  }

 private:
  // Every window asks for the program icon in each size as it is made; each file is decoded once.
  static QPixmap lesen(const QString& datei) {
    QPixmap p;
    if (QPixmapCache::find(datei, &p)) return p;
    QImageReader leser(datei, "png");
    leser.setAutoDetectImageFormat(false);
    p = QPixmap::fromImage(leser.read());
    if (!p.isNull()) QPixmapCache::insert(datei, p);
    return p;
  }

  Zeichnungen dateien;  // as given, by logical size
  Zeichnungen alle;     // with their @2x and @3x drawings, by pixel size
};

}  // namespace

QIcon bild_icon(const QList<std::pair<QString, QSize>>& dateien) { return QIcon(new SpaeteBilder(dateien)); }

QString bild_datei(const QList<std::pair<QString, QSize>>& dateien, QSize pixel) {
  return kleinste_passende(alle_zeichnungen(dateien), pixel).first;
}
