// The pictures the commands and the window show: the right file for each size, read when drawn.
#include <QIcon>
#include <QImage>
#include <QTest>

#include "MainKopf.h"
#include "Testmain.h"
#include "plattform/Bild.h"

namespace {

QImage datei(const QString& name) {
  return QImage(QStringLiteral(":/bilder/") + name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage gezeigt(const QIcon& icon, int groesse, qreal skala) {
  return icon.pixmap(QSize(groesse, groesse), skala).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class TstBilder : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void befehlsbilder() {
    Tfrm_main f;
    QCOMPARE(f.ImageList.size(), 12);
    for (int i = 0; i < 12; ++i) {
      const QString n = QString::number(i);
      QCOMPARE(gezeigt(f.ImageList[i], 16, 1.0), datei(QStringLiteral("befehl_%1.png").arg(n)));
      // On a HiDPI screen the file drawn for twice the pixels.
      const QImage doppelt = gezeigt(f.ImageList[i], 16, 2.0);
      QCOMPARE(doppelt.size(), QSize(32, 32));
      QCOMPARE(doppelt, datei(QStringLiteral("befehl_%1@2x.png").arg(n)));
    }
  }

  void fensterbild_nach_groesse_data() {
    QTest::addColumn<int>("groesse");
    QTest::addColumn<QString>("name");
    QTest::newRow("16") << 16 << "zahlfuchs_16.png";
    QTest::newRow("32") << 32 << "zahlfuchs_32.png";
    QTest::newRow("256") << 256 << "zahlfuchs.png";
  }

  void fensterbild_nach_groesse() {
    QFETCH(int, groesse);
    QFETCH(QString, name);
    Tfrm_main f;
    QCOMPARE(gezeigt(f.windowIcon(), groesse, 1.0), datei(name));
    QCOMPARE(f.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {256, 256}}));
  }

  void zwischengroessen_und_fehlende_datei() {
    const QIcon icon = bild_icon({{QStringLiteral(":/bilder/zahlfuchs_32.png"), QSize(32, 32)},
                                  {QStringLiteral(":/bilder/zahlfuchs_16.png"), QSize(16, 16)}});
    // 24 px: the next larger file, scaled down; never larger than asked.
    QCOMPARE(icon.pixmap(24).size(), QSize(24, 24));
    QCOMPARE(icon.actualSize(QSize(24, 24)), QSize(24, 24));
    // Larger than any file: the largest, not blown up.
    QCOMPARE(icon.pixmap(100).size(), QSize(32, 32));
    QVERIFY(bild_icon({{QStringLiteral(":/bilder/gibt_es_nicht.png"), QSize(16, 16)}}).pixmap(16).isNull());
  }
};

ZF_TEST_MAIN(TstBilder)
#include "tst_bilder.moc"
