/*
 * Compares kern::analysieren and kern::moeglicher_code with brute force. alle_codes lists every
 * code of 4 or 6 digits from 0 to 8, and geschlossen from Versuche.h scores each one. The number
 * of codes consistent with the first k guesses must then match each analysis row. A second table
 * checks counts a player can work out by hand, and a third checks one row's information figure.
 * Guesses go through versuche, so a row of eight numbers carries its own score, while a row of six
 * is scored against the given code.
 */
#include <QTest>
#include <algorithm>
#include <cmath>

#include "Versuche.h"
#include "kern/Analyse.h"

namespace {

// Every code of n digits 0-8, by plain counting.
QList<QList<int>> alle_codes(int n, bool doppelt) {
  // Counts z from 0 to 9^n - 1 and writes it in base 9, last digit in c[n-1]; for n = 4, z = 10
  // gives {0, 0, 1, 1}. Without doppelt, a code is kept only when the set of its digits has n
  // members, that is, when no digit repeats.
  QList<QList<int>> codes;
  int gesamt = 1;
  for (int i = 0; i < n; ++i) gesamt *= 9;
  for (int z = 0; z < gesamt; ++z) {
    QList<int> c(n);
    for (int i = n - 1, rest = z; i >= 0; --i, rest /= 9) c[i] = rest % 9;
    if (!doppelt && QSet<int>(c.begin(), c.end()).size() != n) continue;
    codes << c;
  }
  return codes;
}

}  // namespace

using Tipps = QList<QList<int>>;

// The analysis of a game, checked against plain counting over every code.
class TestKernAnalyse : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row gives the digit count, whether repeats are allowed, a six-entry code of which the
  // first ziffern entries count, and six-digit guesses. An empty code appears only with guesses
  // that carry their own scores.
  void gegen_abzaehlen_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<QList<int>>("code");
    QTest::addColumn<Tipps>("tipps");
    QTest::newRow("4 Ziffern, doppelte") << 4 << true << QList<int>{3, 3, 1, 7, 0, 0}
                                         << Tipps{{0, 1, 2, 3, 4, 5},
                                                  {3, 1, 1, 3, 8, 8},
                                                  {3, 3, 7, 1, 0, 0},
                                                  {3, 3, 1, 7, 2, 2}};
    // Guesses may hold 9 and repeated digits even where no code can.
    QTest::newRow("4 Ziffern, ohne doppelte, Tipp mit 9 und Wiederholung")
        << 4 << false << QList<int>{5, 0, 8, 1, 2, 3}
        << Tipps{{9, 9, 9, 9, 9, 9}, {5, 5, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5}, {5, 8, 0, 1, 7, 7}};
    // The code and the guesses differ beyond the fourth digit, which must not affect a four-digit
    // score.
    QTest::newRow("4 Ziffern, verborgene Stellen verschieden")
        << 4 << true << QList<int>{1, 2, 3, 4, 5, 6} << Tipps{{5, 6, 1, 1, 1, 2}, {5, 6, 1, 1, 7, 8}};
    // 0000 all right, then 1111 with one right: no code gives both, so the count falls to zero and
    // no code can be drawn.
    QTest::newRow("4 Ziffern, widersprüchliche Wertung")
        << 4 << true << QList<int>{} << Tipps{{0, 0, 0, 0, 0, 0, 0, 4}, {1, 1, 1, 1, 1, 1, 0, 1}};
    QTest::newRow("6 Ziffern, ohne doppelte")
        << 6 << false << QList<int>{4, 1, 8, 0, 6, 3}
        << Tipps{{1, 2, 3, 4, 5, 6}, {4, 3, 8, 1, 0, 7}, {4, 1, 8, 6, 0, 3}, {4, 1, 8, 0, 6, 3}};
    QTest::newRow("6 Ziffern, doppelte") << 6 << true << QList<int>{1, 1, 2, 2, 3, 3}
                                         << Tipps{{1, 2, 1, 2, 1, 2}, {0, 0, 0, 3, 3, 3}};
  }

  void gegen_abzaehlen() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(QList<int>, code);
    QFETCH(Tipps, tipps);
    const QList<kern::Versuch> vs = versuche(tipps, code, ziffern);
    const QList<QList<int>> codes = alle_codes(ziffern, doppelt);
    // Tells whether code c gives the shown score for each of the first bis guesses.
    auto gibt = [&](const QList<int>& c, int bis) {
      for (int k = 0; k < bis; ++k) {
        int gut, richtig;
        geschlossen(c, tipps[k], ziffern, gut, richtig);
        if (gut != vs[k].gut || richtig != vs[k].richtig) return false;
      }
      return true;
    };

    const kern::Codemenge menge{ziffern, doppelt};
    QCOMPARE(menge.anzahl(), quint64(codes.size()));
    const kern::Analyse a = kern::analysieren(menge, vs);
    QCOMPARE(a.zeilen.size(), vs.size());
    for (int k = 0; k < vs.size(); ++k) {
      const auto zahl = [&](int bis) {
        return quint64(std::count_if(codes.begin(), codes.end(), [&](auto& c) { return gibt(c, bis); }));
      };
      // vorher counts the codes consistent with the guesses before row k, and nachher includes row
      // k, so each row's nachher equals the next row's vorher.
      QCOMPARE(a.zeilen[k].vorher, zahl(k));
      QCOMPARE(a.zeilen[k].nachher, zahl(k + 1));
      const QList<int> als_code = tipps[k].mid(0, ziffern);
      // Holds only when the guess, cut to ziffern digits, is itself in the code set and agrees
      // with every earlier row. A guess with a 9, or with a repeated digit when repeats are off,
      // is not in codes.
      QCOMPARE(a.zeilen[k].haette_code_sein_koennen, codes.contains(als_code) && gibt(als_code, k));
    }

    QList<QList<int>> moeglich;
    for (const QList<int>& c : codes)
      if (gibt(c, vs.size())) moeglich << c;
    QCOMPARE(a.jetzt_moeglich, quint64(moeglich.size()));
    // Asked for one: the first, the last, and none past the end.
    qint32 gezogen[kern::STELLEN];
    // Codes are drawn by index in counting order: index 0 and the last index must match the
    // brute-force list.
    if (!moeglich.isEmpty()) {
      for (quint64 k : {quint64(0), quint64(moeglich.size() - 1)}) {
        QVERIFY(kern::moeglicher_code(menge, vs, k, gezogen));
        QCOMPARE(QList<int>(gezogen, gezogen + ziffern), moeglich[k]);
      }
    }
    // An index equal to the count lies one past the end and must fail.
    QVERIFY(!kern::moeglicher_code(menge, vs, moeglich.size(), gezogen));
  }

  // Figures a player can check by hand.
  void bekannte_zahlen_data() {
    // nachher starts with the count before any guess, then adds the count after each row.
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<Tipps>("tipps");
    QTest::addColumn<QList<quint64>>("nachher");
    QTest::addColumn<QList<bool>>("haette");
    // 9^6 = 531441 codes with repeats and 9·8·7·6·5·4 = 60480 without; for four digits, 9^4 = 6561
    // and 9·8·7·6 = 3024.
    QTest::newRow("6 Ziffern mit doppelten, kein Tipp")
        << 6 << true << Tipps{} << QList<quint64>{531441} << QList<bool>{};
    QTest::newRow("6 Ziffern ohne doppelte") << 6 << false << Tipps{} << QList<quint64>{60480} << QList<bool>{};
    QTest::newRow("4 Ziffern mit doppelten") << 4 << true << Tipps{} << QList<quint64>{6561} << QList<bool>{};
    QTest::newRow("4 Ziffern ohne doppelte") << 4 << false << Tipps{} << QList<quint64>{3024} << QList<bool>{};
    // 0000 scored 0/0 leaves codes of the digits 1 to 8 only: 8^4 = 4096.
    QTest::newRow("keine Null") << 4 << true << Tipps{{0, 0, 0, 0, 0, 0, 0, 0}} << QList<quint64>{6561, 4096}
                                << QList<bool>{true};
    QTest::newRow("gefunden") << 4 << false << Tipps{{0, 1, 2, 3, 7, 7, 0, 4}} << QList<quint64>{3024, 1}
                              << QList<bool>{true};
    // 012345 scored 0/0 leaves only 6, 7 and 8, too few for six distinct digits, so no code
    // remains.
    QTest::newRow("drei Ziffern für sechs Stellen")
        << 6 << false << Tipps{{0, 1, 2, 3, 4, 5, 0, 0}} << QList<quint64>{60480, 0} << QList<bool>{true};
    // Drawn codes hold 0 to 8 only: a guess with a 9 can never have been the code.
    QTest::newRow("Tipp mit 9") << 4 << true << Tipps{{9, 1, 2, 3, 0, 0, 0, 0}} << QList<quint64>{6561, 1296}
                                << QList<bool>{false};
    // The repeated guess removes nothing more (936 stays 936). Its first showing scored 1/1 and
    // not a full score, so the second showing cannot be the code.
    QTest::newRow("derselbe Tipp zweimal") << 4 << true << Tipps{{1, 2, 3, 4, 0, 0, 1, 1}, {1, 2, 3, 4, 0, 0, 1, 1}}
                                           << QList<quint64>{6561, 936, 936} << QList<bool>{true, false};
  }

  void bekannte_zahlen() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(Tipps, tipps);
    QFETCH(QList<quint64>, nachher);
    QFETCH(QList<bool>, haette);
    const kern::Analyse a = kern::analysieren({ziffern, doppelt}, versuche(tipps, {}, ziffern));
    // With no guesses there is no row, so the starting count comes from jetzt_moeglich.
    QList<quint64> zahlen{a.zeilen.isEmpty() ? a.jetzt_moeglich : a.zeilen[0].vorher};
    QList<bool> koennen;
    for (const kern::Analysezeile& z : a.zeilen) {
      zahlen << z.nachher;
      koennen << z.haette_code_sein_koennen;
    }
    QCOMPARE(zahlen, nachher);
    QCOMPARE(koennen, haette);
    QCOMPARE(a.jetzt_moeglich, nachher.last());
  }

  // bits is log2(vorher / nachher), so going from 8 to 1 gives 3 bits. When nachher is 0 there is
  // no figure, which a negative expectation marks here.
  void bits_data() {
    QTest::addColumn<quint64>("vorher");
    QTest::addColumn<quint64>("nachher");
    QTest::addColumn<double>("bits");  // negative: no figure
    QTest::newRow("keine Null unter vier Ziffern") << quint64(6561) << quint64(4096) << std::log2(6561.0 / 4096.0);
    QTest::newRow("ein Achtel") << quint64(8) << quint64(1) << 3.0;
    QTest::newRow("nichts gelernt") << quint64(1512) << quint64(1512) << 0.0;
    QTest::newRow("alles auf einmal") << quint64(531441) << quint64(1) << std::log2(531441.0);
    QTest::newRow("kein Code passt") << quint64(60480) << quint64(0) << -1.0;
  }

  void bits() {
    QFETCH(quint64, vorher);
    QFETCH(quint64, nachher);
    QFETCH(double, bits);
    // The row is built straight from the two counts, so bits is tested apart from analysieren.
    const std::optional<double> b = kern::Analysezeile{vorher, nachher, false}.bits();
    QCOMPARE(b.has_value(), bits >= 0);
    // The tolerance of 1e-12 allows for rounding in log2 and in the division.
    if (b) QVERIFY2(std::abs(*b - bits) < 1e-12, qPrintable(QString::number(*b)));
  }
};

QTEST_APPLESS_MAIN(TestKernAnalyse)
#include "tst_kern_analyse.moc"
