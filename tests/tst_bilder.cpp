// The pictures the commands and the window show: the right file for each size, read when drawn.
#include <QAction>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "Kontrast.h"
#include "MainKopf.h"
#include "Testmain.h"
#include "plattform/Bild.h"
#include "plattform/Ribbon.h"

namespace {

// A picture file's pixels. Qt would mark an "@2x" file as twice as dense; here only pixels count.
QImage datei(const QString& name) {
  QImage bild = QImage(QStringLiteral(":/bilder/") + name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  bild.setDevicePixelRatio(1.0);
  return bild;
}

// The pixels drawn for `groesse` at `skala`, compared as plain pixels.
QImage gezeigt(const QIcon& icon, int groesse, qreal skala) {
  QImage bild =
      icon.pixmap(QSize(groesse, groesse), skala).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  bild.setDevicePixelRatio(1.0);
  return bild;
}

}  // namespace

class TstBilder : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each command image at 1x, 2x and 3x comes from the file drawn for that many pixels.
  void befehlsbilder_data() {
    QTest::addColumn<qreal>("skala");
    QTest::addColumn<QString>("klein");
    QTest::addColumn<QString>("gross");
    QTest::newRow("1x") << 1.0 << "befehl_%1.png"
                        << "befehl_%1_gross.png";
    QTest::newRow("2x") << 2.0 << "befehl_%1@2x.png"
                        << "befehl_%1_gross@2x.png";
    QTest::newRow("3x") << 3.0 << "befehl_%1@3x.png"
                        << "befehl_%1_gross@3x.png";
  }

  void befehlsbilder() {
    QFETCH(qreal, skala);
    QFETCH(QString, klein);
    QFETCH(QString, gross);
    Tfrm_main f;
    QCOMPARE(f.ImageList.size(), 12);
    for (int i = 0; i < 12; ++i) {
      const QImage bild = gezeigt(f.ImageList[i], 16, skala);
      QCOMPARE(bild.size(), QSize(16, 16) * skala);
      QCOMPARE(bild, datei(klein.arg(i)));
    }
    // The big buttons of the ribbon.
    for (QToolButton* k : f.rib_zahlfuchs->findChildren<QToolButton*>()) {
      if (k->iconSize() != QSize(32, 32) || !k->defaultAction()) continue;
      const int n = k->defaultAction()->property("bild").toInt();
      QCOMPARE(gezeigt(k->icon(), 32, skala), datei(gross.arg(n)));
    }
  }

  // The program picture: the window icon's 16 pixels at 2x are the drawing made for 32, not a
  // blown-up 16; the information dialog's picture covers its box at every scale.
  void programmbild_nach_skala_data() {
    QTest::addColumn<qreal>("skala");
    QTest::addColumn<QString>("fenster16");
    QTest::addColumn<QString>("info");
    QTest::newRow("1x") << 1.0 << "zahlfuchs_16.png"
                        << "zahlfuchs.png";
    QTest::newRow("2x") << 2.0 << "zahlfuchs_32.png"
                        << "zahlfuchs.png";
    QTest::newRow("3x") << 3.0 << "zahlfuchs_48.png"
                        << "zahlfuchs@2x.png";
  }

  void programmbild_nach_skala() {
    QFETCH(qreal, skala);
    QFETCH(QString, fenster16);
    QFETCH(QString, info);
    Tfrm_main f;
    const QImage bild = gezeigt(f.windowIcon(), 16, skala);
    const QSize pixel = QSize(16, 16) * skala;
    QCOMPARE(bild.size(), pixel);
    QImage erwartet = datei(fenster16);
    if (erwartet.size() != pixel) erwartet = erwartet.scaled(pixel, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(bild, erwartet);
    QCOMPARE(bild_datei({{QStringLiteral(":/bilder/zahlfuchs.png"), QSize(256, 256)}}, QSize(121, 97) * skala),
             QStringLiteral(":/bilder/") + info);
  }

  void fensterbild_nach_groesse_data() {
    QTest::addColumn<int>("groesse");
    QTest::addColumn<QString>("name");
    QTest::newRow("16") << 16 << "zahlfuchs_16.png";
    QTest::newRow("32") << 32 << "zahlfuchs_32.png";
    QTest::newRow("48") << 48 << "zahlfuchs_48.png";
  }

  void fensterbild_nach_groesse() {
    QFETCH(int, groesse);
    QFETCH(QString, name);
    Tfrm_main f;
    QCOMPARE(gezeigt(f.windowIcon(), groesse, 1.0), datei(name));
    QCOMPARE(f.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
  }

  // Every command picture stays visible on the grounds it is drawn on, light and dark desktops
  // alike: no part of it farther than one outline from something with 3:1 against the ground.
  // The pictures are those the window shows: every command's own, small and, where the ribbon has
  // a big button for it, big, each at the three scales.
  void sichtbar_auf_hell_und_dunkel_data() {
    QTest::addColumn<QColor>("grund");
    // The ribbon and the menus under Qt's own light colours and under a dark desktop theme.
    QTest::newRow("hell, Menü") << QColor(0xff, 0xff, 0xff);
    QTest::newRow("hell, Band") << QColor(0xef, 0xef, 0xef);
    QTest::newRow("dunkel, Band") << QColor(0x32, 0x32, 0x32);
    QTest::newRow("dunkel, Menü") << QColor(0x24, 0x24, 0x24);
  }
  void sichtbar_auf_hell_und_dunkel() {
    QFETCH(QColor, grund);
    Tfrm_main f;
    struct Bild {
      QString name;
      QIcon icon;
      int groesse;
    };
    QList<Bild> bilder;
    for (int i = 0; i < f.ImageList.size(); ++i)
      bilder << Bild{QStringLiteral("ImageList[%1]").arg(i), f.ImageList[i], 16};
    int befehle = 0, grosse = 0;
    for (QAction* a : f.findChildren<QAction*>()) {
      if (!a->property("bild").isValid()) continue;
      QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
      bilder << Bild{a->objectName(), a->icon(), 16};
      ++befehle;
    }
    for (QToolButton* k : f.rib_zahlfuchs->findChildren<QToolButton*>()) {
      if (!k->defaultAction() || !k->defaultAction()->property("bild").isValid() || k->iconSize().width() <= 16)
        continue;
      bilder << Bild{k->defaultAction()->objectName() + QStringLiteral(", groß"), k->icon(), k->iconSize().width()};
      ++grosse;
    }
    QVERIFY(befehle > 0 && grosse > 0);

    QStringList schlecht;
    for (const Bild& b : std::as_const(bilder))
      for (qreal skala : {1.0, 2.0, 3.0}) {
        const QImage bild = gezeigt(b.icon, b.groesse, skala);
        QCOMPARE(bild.size(), QSize(b.groesse, b.groesse) * skala);
        // The outline is one pixel wide at 16, two at 32 and three from 48 up.
        const int kante = std::min(bild.width(), bild.height());
        const int linie = kante < 32 ? 1 : kante < 48 ? 2 : 3;
        // One pixel more for the soft edge of a drawn line.
        const QList<QPoint> weg = verschwindet(bild, grund, linie + 1);
        if (!weg.isEmpty())
          schlecht << QStringLiteral("%1 bei %2x (%3 Pixel, etwa bei %4,%5)")
                          .arg(b.name)
                          .arg(skala)
                          .arg(weg.size())
                          .arg(weg.first().x())
                          .arg(weg.first().y());
      }
    QVERIFY2(schlecht.isEmpty(), qPrintable(schlecht.join(QStringLiteral("; "))));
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
