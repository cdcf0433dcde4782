#include "plattform/Bild.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>

namespace {

// Every drawing at hand: the files as given and the larger drawings beside them, by pixel size.
QList<std::pair<QString, QSize>> alle_zeichnungen(const QList<std::pair<QString, QSize>>& dateien) {
  QList<std::pair<QString, QSize>> alle;
  for (const auto& [datei, groesse] : dateien) {
    alle.append({datei, groesse});
    const qsizetype punkt = datei.lastIndexOf(u'.');
    if (punkt < 0) continue;
    for (int faktor : {2, 3}) {
      const QString gross = QString(datei).insert(punkt, QStringLiteral("@%1x").arg(faktor));
      if (QFile::exists(gross)) alle.append({gross, groesse * faktor});
    }
  }
  std::stable_sort(alle.begin(), alle.end(),
                   [](const auto& a, const auto& b) { return a.second.width() < b.second.width(); });
  return alle;
}

class SpaeteBilder : public QIconEngine {
 public:
  explicit SpaeteBilder(QList<std::pair<QString, QSize>> liste) : dateien(std::move(liste)) {
    std::sort(dateien.begin(), dateien.end(),
              [](const auto& a, const auto& b) { return a.second.width() < b.second.width(); });
  }

  QIconEngine* clone() const override { return new SpaeteBilder(*this); }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QSize b = passend(size).second;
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
    const QSize groesse = passend(logisch).second;
    if (!groesse.isValid()) return {};
    // Never larger than the drawing asked for.
    const QSize ziel = groesse.scaled(logisch, Qt::KeepAspectRatio).boundedTo(groesse) * scale;
    QPixmap p = lesen(bild_datei(dateien, ziel));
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
  // The smallest file at least as large as asked, else the largest.
  std::pair<QString, QSize> passend(const QSize& size) const {
    for (const auto& d : dateien)
      if (d.second.width() >= size.width() && d.second.height() >= size.height()) return d;
    return dateien.isEmpty() ? std::pair<QString, QSize>() : dateien.last();
  }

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

  QList<std::pair<QString, QSize>> dateien;
};

}  // namespace

QIcon bild_icon(const QList<std::pair<QString, QSize>>& dateien) { return QIcon(new SpaeteBilder(dateien)); }

QString bild_datei(const QList<std::pair<QString, QSize>>& dateien, QSize pixel) {
  const QList<std::pair<QString, QSize>> alle = alle_zeichnungen(dateien);
  for (const auto& [datei, groesse] : alle)
    if (groesse.width() >= pixel.width() && groesse.height() >= pixel.height()) return datei;
  return alle.isEmpty() ? QString() : alle.last().first;
}
