// The window's draw: seeded from the clock at every draw (the draw itself is tabled in tests/kern).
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
  // The code is the draw of a second read from the clock around it, so two draws within one
  // second give the same code. Bracketing the draw decides this even when the second turns over.
  void code_aus_der_sekunde_der_ziehung() {
    Tfrm_main f;
    for (bool doppelt : {true, false}) {
      f.doppelt = doppelt;
      const std::time_t vorher = std::time(nullptr);
      f.code_erzeugen();
      const std::time_t nachher = std::time(nullptr);
      const Ziffern gezogen{f.gesucht[0], f.gesucht[1], f.gesucht[2], f.gesucht[3], f.gesucht[4], f.gesucht[5]};
      bool passt = false;
      for (std::time_t s = vorher; s <= nachher && !passt; ++s) {
        Ziffern erwartet{};
        kern::code_ziehen(static_cast<quint32>(s), doppelt, erwartet.data());
        passt = erwartet == gezogen;
      }
      QVERIFY2(passt, doppelt ? "doppelt" : "ohne doppelte");
    }
  }
};

ZF_TEST_MAIN(TstRegeln)
#include "tst_regeln.moc"
