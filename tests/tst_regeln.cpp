// The window's rule operations: their names stay, the work is the core's (tables in tests/kern).
#include <QTest>
#include <ctime>

#include "MainKopf.h"
#include "Testmain.h"

namespace {
using Ziffern = std::array<qint32, 6>;
}

class TstRegeln : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void operationen_des_fensters() {
    const Ziffern code{1, 1, 2, 2, 3, 3}, tipp{1, 2, 1, 2, 1, 2};
    qint32 gut = 0, richtig = 0;
    Tfrm_main::bewerten(code.data(), tipp.data(), 6, gut, richtig);
    QCOMPARE(gut, 2);
    QCOMPARE(richtig, 2);
    QCOMPARE(Tfrm_main::zeit_text(3599), QStringLiteral("0:59:59"));
    qint32 a[6], b[6];
    Tfrm_main::code_ziehen(1700000000, false, a);
    kern::code_ziehen(1700000000, false, b);
    QVERIFY(std::equal(a, a + 6, b));
  }

  void zwei_ziehungen_derselben_sekunde_gleich() {
    Tfrm_main f;
    for (bool doppelt : {true, false}) {
      f.doppelt = doppelt;
      for (int versuch = 0; versuch < 5; ++versuch) {
        const std::time_t vorher = std::time(nullptr);
        f.code_erzeugen();
        const Ziffern erste{f.gesucht[0], f.gesucht[1], f.gesucht[2], f.gesucht[3], f.gesucht[4], f.gesucht[5]};
        f.code_erzeugen();
        if (std::time(nullptr) != vorher) continue;  // the second turned over in between
        QCOMPARE((Ziffern{f.gesucht[0], f.gesucht[1], f.gesucht[2], f.gesucht[3], f.gesucht[4], f.gesucht[5]}), erste);
        break;
      }
    }
  }
};

ZF_TEST_MAIN(TstRegeln)
#include "tst_regeln.moc"
