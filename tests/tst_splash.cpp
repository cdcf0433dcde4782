// The splash shows the drawing made for the screen's scale as it is, and at 1x the same pixels the
// bitmap gave when it was stretched at every start; the raw form it is stored in holds exactly
// the drawings, the larger ones in a file of their own. Run once as is and once at
// QT_SCALE_FACTOR=2.
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <cstdint>
#include <cstring>

#include "Splash.h"
#include "Testmain.h"
#include "plattform/Rohbild.h"

namespace {

// How the splash was drawn before it was stretched at build time.
QImage alt_gestreckt(QSize groesse) {
  QImageReader leser(QStringLiteral(BILDER "/splash.bmp"), "bmp");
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
  // First, so the splash finds the larger drawings itself, as at a start.
  void shows_the_drawing_for_its_scale_unscaled() {
    Tfrm_splash s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    const qreal skala = s.devicePixelRatioF();
    QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(), skala);
    auto* bildfeld = s.findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(bildfeld);
    QCOMPARE(bildfeld->size(), QSize(475, 371));

    const QString datei = skala == 1.0 ? QStringLiteral(BILDER "/splash.png") : QStringLiteral(BILDER "/splash@2x.png");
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
    const QImage gespeichert = rgb32(QStringLiteral(BILDER "/") + datei);
    QCOMPARE(gespeichert.size(), QSize(475, 371) * faktor);
    QCOMPARE(gespeichert, alt_gestreckt(gespeichert.size()));

    // What the program carries, or for scaled screens the file beside it: the same drawing, raw.
    if (faktor > 1) QVERIFY(splash_gross_einbinden());
    QString roh = datei;
    roh.replace(QStringLiteral(".png"), QStringLiteral(".roh"));
    const QImage im_programm = rohbild_lesen(QStringLiteral(":/bilder/") + roh);
    QCOMPARE(im_programm.format(), QImage::Format_RGB32);
    QCOMPARE(im_programm, gespeichert);
  }

  // Bytes that are not a whole raw picture give none, never a picture read past their end.
  void raw_form_data() {
    QTest::addColumn<QByteArray>("daten");
    QTest::addColumn<bool>("gueltig");
    QImage bild(3, 2, QImage::Format_RGB32);
    for (int i = 0; i < 6; ++i) bild.setPixel(i % 3, i / 3, qRgb(40 * i, 255 - i, 7 * i));
    const QByteArray gut = rohbild_schreiben(bild);
    const auto mit = [&gut](int stelle, std::uint32_t wert) {
      QByteArray d = gut;
      std::memcpy(d.data() + stelle, &wert, sizeof wert);
      return d;
    };
    QTest::newRow("ganz") << gut << true;
    QTest::newRow("leer") << QByteArray() << false;
    QTest::newRow("nur Kopf") << gut.left(16) << false;
    QTest::newRow("ein Byte zu wenig") << gut.chopped(1) << false;
    QTest::newRow("ein Byte zu viel") << gut + '\0' << false;
    QTest::newRow("fremde Kennung") << QByteArray(gut).replace(0, 4, "ZFR2") << false;
    QTest::newRow("Breite 0") << mit(4, 0) << false;
    QTest::newRow("Zeile zu kurz") << mit(12, 8) << false;
    // A width whose four bytes a line wrap round to 4, with a height that makes the length fit.
    QByteArray umlauf = mit(4, 0x40000001);
    std::memcpy(umlauf.data() + 8, "\x06\0\0\0\x04\0\0\0", 8);
    QTest::newRow("Zeilenlaenge laeuft ueber") << umlauf << false;
  }

  void raw_form() {
    QFETCH(QByteArray, daten);
    QFETCH(bool, gueltig);
    // Once where QImage may use the bytes as they are, once one byte off, where it must copy.
    for (int versatz : {0, 1}) {
      QByteArray puffer(versatz + daten.size() + 4, '\0');
      uchar* anfang = reinterpret_cast<uchar*>(puffer.data());
      anfang += (4 - reinterpret_cast<std::uintptr_t>(anfang) % 4) % 4 + versatz;
      std::memcpy(anfang, daten.constData(), daten.size());
      const QImage bild = rohbild_lesen(anfang, daten.size());
      QCOMPARE(!bild.isNull(), gueltig);
      if (!gueltig) continue;
      QCOMPARE(bild.size(), QSize(3, 2));
      for (int i = 0; i < 6; ++i) QCOMPARE(bild.pixel(i % 3, i / 3), qRgb(40 * i, 255 - i, 7 * i));
    }
  }
};

ZF_TEST_MAIN(TstSplash)
#include "tst_splash.moc"
