// The pure rules of the game: scoring, clock text, drawing a code.
#include <QRandomGenerator>
#include <QTest>
#include <ctime>

#include "MainKopf.h"
#include "Testmain.h"

namespace {

using Ziffern = std::array<qint32, 6>;

struct Wertung {
  qint32 gut = 0;
  qint32 richtig = 0;
};

Wertung werten(const Ziffern& code, const Ziffern& tipp, int n) {
  Wertung w;
  Tfrm_main::bewerten(code.data(), tipp.data(), n, w.gut, w.richtig);
  return w;
}

// The closed form: richtig = equal positions; gut = sum over values of min(count in guess, count in
// code), over the played positions, minus richtig.
Wertung geschlossen(const Ziffern& code, const Ziffern& tipp, int n) {
  Wertung w;
  int im_tipp[10] = {}, im_code[10] = {};
  for (int i = 0; i < n; ++i) {
    if (code[i] == tipp[i]) ++w.richtig;
    ++im_tipp[tipp[i]];
    if (code[i] >= 0 && code[i] <= 9) ++im_code[code[i]];
  }
  int summe = 0;
  for (int v = 0; v < 10; ++v) summe += std::min(im_tipp[v], im_code[v]);
  w.gut = summe - w.richtig;
  return w;
}

}  // namespace

class TstRegeln : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void bewerten_beispiele_data() {
    QTest::addColumn<Ziffern>("code");
    QTest::addColumn<Ziffern>("tipp");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("gut");
    QTest::addColumn<int>("richtig");
    QTest::newRow("doppelte im Tipp") << Ziffern{1, 2, 3, 4, 5, 6} << Ziffern{2, 1, 1, 0, 0, 0} << 6 << 2 << 0;
    QTest::newRow("doppelte im Code") << Ziffern{1, 1, 2, 2, 3, 3} << Ziffern{1, 2, 1, 2, 1, 2} << 6 << 2 << 2;
    QTest::newRow("verdeckte Stelle zaehlt nicht")
        << Ziffern{0, 1, 2, 3, 4, 5} << Ziffern{4, 0, 7, 3, 0, 0} << 4 << 1 << 1;
    QTest::newRow("vier richtig") << Ziffern{5, 0, 8, 1, 2, 3} << Ziffern{5, 0, 8, 1, 9, 9} << 4 << 0 << 4;
    QTest::newRow("neun trifft nie") << Ziffern{1, 2, 3, 4, 5, 6} << Ziffern{9, 9, 9, 9, 9, 9} << 6 << 0 << 0;
    QTest::newRow("alles richtig") << Ziffern{8, 8, 8, 0, 0, 0} << Ziffern{8, 8, 8, 0, 0, 0} << 6 << 0 << 6;
  }

  void bewerten_beispiele() {
    QFETCH(Ziffern, code);
    QFETCH(Ziffern, tipp);
    QFETCH(int, n);
    QFETCH(int, gut);
    QFETCH(int, richtig);
    const Wertung w = werten(code, tipp, n);
    QCOMPARE(w.gut, gut);
    QCOMPARE(w.richtig, richtig);
  }

  void bewerten_wie_geschlossene_form_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("doppelt");
    QTest::newRow("6, doppelte") << 6 << true;
    QTest::newRow("6, verschiedene") << 6 << false;
    QTest::newRow("4, doppelte") << 4 << true;
    QTest::newRow("4, verschiedene") << 4 << false;
  }

  void bewerten_wie_geschlossene_form() {
    QFETCH(int, n);
    QFETCH(bool, doppelt);
    QRandomGenerator zufall(4711 + n + doppelt);
    for (int runde = 0; runde < 20000; ++runde) {
      Ziffern code{}, tipp{};
      for (int p = 0; p < 6; ++p) {
        do {
          code[p] = static_cast<qint32>(zufall.bounded(9));
        } while (!doppelt && std::find(code.begin(), code.begin() + p, code[p]) != code.begin() + p);
        tipp[p] = static_cast<qint32>(zufall.bounded(10));  // guesses may hold 9
      }
      const Wertung ist = werten(code, tipp, n);
      const Wertung soll = geschlossen(code, tipp, n);
      if (ist.gut != soll.gut || ist.richtig != soll.richtig)
        QFAIL(qPrintable(QStringLiteral("Runde %1: gut %2 statt %3, richtig %4 statt %5")
                             .arg(runde)
                             .arg(ist.gut)
                             .arg(soll.gut)
                             .arg(ist.richtig)
                             .arg(soll.richtig)));
    }
  }

  void bewerten_mit_werten_aus_einer_datei() {
    // Code digits from a game file may lie outside 0-9: they match nothing and are not tallied.
    const Ziffern code{-3, 12, 2, 2, 1000, -1};
    const Ziffern tipp{2, 2, 2, 9, 0, 0};
    const Wertung w = werten(code, tipp, 6);
    QCOMPARE(w.richtig, 1);
    QCOMPARE(w.gut, geschlossen(code, tipp, 6).gut);
    // A digit count outside 0-6 neither reads past the six positions nor hangs.
    QCOMPARE(werten({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, 1000).richtig, 6);
    QCOMPARE(werten({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, -5).richtig, 0);
    QCOMPARE(werten({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, -5).gut, 0);
  }

  void code_ohne_neun_und_ohne_doppelte() {
    for (bool doppelt : {true, false}) {
      QSet<QString> gesehen;
      bool mehrfach = false;
      for (quint32 saat = 1700000000; saat < 1700000000 + 20000; ++saat) {
        qint32 code[6];
        Tfrm_main::code_ziehen(saat, doppelt, code);
        QString text;
        for (qint32 z : code) {
          QVERIFY2(z >= 0 && z <= 8, "gezogene Ziffer ausserhalb 0-8");
          text += QString::number(z);
        }
        const qsizetype verschiedene = QSet<QChar>(text.begin(), text.end()).size();
        if (!doppelt) QCOMPARE(verschiedene, 6);
        mehrfach = mehrfach || verschiedene < 6;
        gesehen << text;
      }
      QCOMPARE(mehrfach, doppelt);
      QVERIFY(gesehen.size() > 10000);
    }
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
