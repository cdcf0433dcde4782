// On a screen scaled three times the pictures come from the drawings made for it.
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "MainKopf.h"
#include "Testmain.h"
#include "info_dlg.h"
#include "plattform/Ribbon.h"

namespace {

QImage datei(const QString& name) {
  return QImage(QStringLiteral(":/bilder/") + name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class TstBilder3x : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void bilder_fuer_den_bildschirm() {
    Tfrm_main f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.devicePixelRatioF(), 3.0);

    // The ribbon's big buttons as they are drawn there.
    int gross = 0;
    for (QToolButton* k : f.rib_zahlfuchs->findChildren<QToolButton*>()) {
      if (k->iconSize() != QSize(32, 32) || !k->defaultAction() || !k->isVisible()) continue;
      ++gross;
      const QImage bild = k->icon().pixmap(k->iconSize(), k->devicePixelRatioF()).toImage();
      QCOMPARE(bild.size(), QSize(96, 96));
      QCOMPARE(bild.convertToFormat(QImage::Format_ARGB32_Premultiplied),
               datei(QStringLiteral("befehl_%1_gross@3x.png").arg(k->defaultAction()->property("bild").toInt())));
    }
    QVERIFY(gross > 0);

    // The information dialog's picture: the large drawing, never one smaller than its box.
    Tdlg_info info(&f);
    const QPixmap bild = info.ProgramIcon->pixmap();
    QCOMPARE(bild.size(), QSize(512, 512));
    QVERIFY(bild.width() >= info.ProgramIcon->width() * 3 && bild.height() >= info.ProgramIcon->height() * 3);
  }
};

ZF_TEST_MAIN(TstBilder3x)
#include "tst_bilder_3x.moc"
