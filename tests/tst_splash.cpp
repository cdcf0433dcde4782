// The splash shows the drawing made for the screen's scale as it is, and at 1x the same pixels the
// bitmap gave when it was stretched at every start. Run once as is and once at QT_SCALE_FACTOR=2.
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "Splash.h"
#include "Testmain.h"

namespace {

// How the splash was drawn before it was stretched at build time.
QImage alt_gestreckt(QSize groesse) {
  QImageReader leser(QStringLiteral(":/bilder/splash.bmp"), "bmp");
  const QImage bmp = leser.read();
  QImage gestreckt(groesse, QImage::Format_RGB32);
  gestreckt.fill(Qt::white);
  QPainter maler(&gestreckt);
  maler.setRenderHint(QPainter::SmoothPixmapTransform);
  maler.drawImage(gestreckt.rect(), bmp);
  return gestreckt;
}

// The pixels only: an "@2x" name alone makes QImage claim a ratio.
QImage rgb32(const QString& datei, qreal skala = 1.0) {
  QImage bild = QImage(datei).convertToFormat(QImage::Format_RGB32);
  bild.setDevicePixelRatio(skala);
  return bild;
}

}  // namespace

class TstSplash : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void drawings_are_the_old_stretch_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("faktor");
    QTest::newRow("1x") << "splash.png" << 1;
    QTest::newRow("2x") << "splash@2x.png" << 2;
    QTest::newRow("3x") << "splash@3x.png" << 3;
  }

  void drawings_are_the_old_stretch() {
    QFETCH(QString, datei);
    QFETCH(int, faktor);
    const QImage gespeichert = rgb32(QStringLiteral(":/bilder/") + datei);
    QCOMPARE(gespeichert.size(), QSize(475, 371) * faktor);
    QCOMPARE(gespeichert, alt_gestreckt(gespeichert.size()));
  }

  void shows_the_drawing_for_its_scale_unscaled() {
    Tfrm_splash s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    const qreal skala = s.devicePixelRatioF();
    QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(), skala);
    auto* bildfeld = s.findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(bildfeld);
    QCOMPARE(bildfeld->size(), QSize(475, 371));

    const QString datei = skala == 1.0 ? QStringLiteral(":/bilder/splash.png") : QStringLiteral(":/bilder/splash@2x.png");
    const QImage erwartet = rgb32(datei, skala);
    const QPixmap p = bildfeld->pixmap();
    QCOMPARE(p.devicePixelRatio(), skala);
    QCOMPARE(p.size(), erwartet.size());
    QCOMPARE(p.toImage().convertToFormat(QImage::Format_RGB32), erwartet);

    // What reaches the screen: the label's device pixels are the file's, none rescaled.
    const QImage gemalt = bildfeld->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(gemalt.size(), erwartet.size());
    QCOMPARE(gemalt, erwartet);
  }
};

ZF_TEST_MAIN(TstSplash)
#include "tst_splash.moc"
