#include "plattform/Bild.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {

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

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    const auto [datei, groesse] = passend(size);
    if (datei.isEmpty()) return {};
    // The twice-as-large file, where there is one and the screen wants it.
    const QString doppelt = QString(datei).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
    const bool gross = scale > 1.0 && QFile::exists(doppelt);
    QPixmap p = lesen(gross ? doppelt : datei);
    if (p.isNull()) return p;
    const QSize ziel = groesse.scaled(size, Qt::KeepAspectRatio).boundedTo(groesse) * scale;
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
    const QPixmap p = scaledPixmap(rect.size(), mode, state, scale);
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

  static QPixmap lesen(const QString& datei) {
    QImageReader leser(datei, "png");
    leser.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leser.read());
  }

  QList<std::pair<QString, QSize>> dateien;
};

}  // namespace

QIcon bild_icon(const QList<std::pair<QString, QSize>>& dateien) { return QIcon(new SpaeteBilder(dateien)); }
