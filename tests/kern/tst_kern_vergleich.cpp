#include <QTest>
#include <cmath>
#include <map>

#include "Versuche.h"
#include "kern/Tipp.h"
#include "kern/Vergleich.h"

namespace {

using Tipps = QList<QList<int>>;

// Calls f on every code of n digits 0-8 (all different unless doppelt), by plain counting.
template <typename F>
void jeder_code(int n, bool doppelt, F f) {
  QList<int> c(n, 0);
  for (;;) {
    if (doppelt || QSet<int>(c.begin(), c.end()).size() == n) f(c);
    int p = n - 1;
    while (p >= 0 && ++c[p] > 8) c[p--] = 0;
    if (p < 0) return;
  }
}

// The entropy of the score of `tipp`, over every code that gives the scores of `vorher`.
std::optional<double> von_hand(int n, bool doppelt, const QList<kern::Versuch>& vorher, const QList<int>& tipp) {
  std::map<std::pair<int, int>, int> klassen;
  int alle = 0;
  jeder_code(n, doppelt, [&](const QList<int>& c) {
    for (const kern::Versuch& v : vorher) {
      int gut = 0, richtig = 0;
      geschlossen(c, QList<int>(v.tipp, v.tipp + 6), n, gut, richtig);
      if (gut != v.gut || richtig != v.richtig) return;
    }
    int gut = 0, richtig = 0;
    geschlossen(c, tipp, n, gut, richtig);
    ++klassen[{gut, richtig}];
    ++alle;
  });
  if (!alle) return std::nullopt;
  double h = 0;
  for (const auto& [wertung, k] : klassen) h -= double(k) / alle * std::log2(double(k) / alle);
  return h;
}

QList<int> liste(const qint32 z[kern::STELLEN]) { return QList<int>(z, z + kern::STELLEN); }

}  // namespace

Q_DECLARE_METATYPE(kern::Urteil)

// A guess weighed against the best one, the hint's own game, and the check of an entry.
class TestKernVergleich : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void erwartete_bits_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<QList<int>>("code");
    QTest::addColumn<Tipps>("tipps");
    QTest::newRow("4 doppelt") << 4 << true << QList<int>{3, 3, 1, 7}
                               << Tipps{{0, 1, 2, 3, 0, 0}, {3, 3, 4, 4, 0, 0}, {1, 1, 1, 1, 0, 0}, {3, 3, 1, 8, 0, 0}};
    QTest::newRow("4 verschieden") << 4 << false << QList<int>{8, 0, 5, 2}
                                   << Tipps{{1, 2, 3, 4, 0, 0}, {5, 6, 7, 8, 0, 0}, {0, 0, 0, 0, 0, 0}};
    // A guess with a 9, one that repeats a digit in a game without repeats, and one after the code
    // was certain: each is weighed as it stands.
    QTest::newRow("4 verschieden, krumme Versuche")
        << 4 << false << QList<int>{8, 0, 5, 2}
        << Tipps{{9, 9, 9, 9, 0, 0}, {8, 8, 5, 5, 0, 0}, {8, 0, 5, 1, 0, 0}, {8, 0, 1, 2, 0, 0}, {8, 1, 5, 2, 0, 0}};
    // Scores no code gives: nothing to expect from the rows after them.
    QTest::newRow("Widerspruch") << 4 << true << QList<int>{}
                                 << Tipps{{1, 1, 1, 1, 0, 0, 0, 0}, {1, 2, 3, 4, 0, 2, 0, 0}, {5, 5, 5, 5, 0, 0, 0, 0}};
  }

  void erwartete_bits() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(QList<int>, code);
    QFETCH(Tipps, tipps);
    const QList<kern::Versuch> vs = versuche(tipps, code, ziffern);
    const QList<std::optional<double>> bits = kern::erwartete_bits({ziffern, doppelt}, vs);
    QCOMPARE(bits.size(), vs.size());
    for (qsizetype r = 0; r < vs.size(); ++r) {
      const std::optional<double> soll = von_hand(ziffern, doppelt, vs.mid(0, r), liste(vs[r].tipp));
      QCOMPARE(bits[r].has_value(), soll.has_value());
      if (soll)
        QVERIFY2(std::abs(*bits[r] - *soll) < 1e-9,
                 qPrintable(QStringLiteral("Zeile %1: %2 statt %3").arg(r).arg(*bits[r]).arg(*soll)));
    }
  }

  // The six-digit game too, on its first two rows (the brute force would take long beyond).
  void erwartete_bits_sechs_ziffern() {
    const QList<int> code{4, 1, 8, 0, 6, 3};
    const QList<kern::Versuch> vs = versuche({{0, 0, 1, 1, 2, 2}, {4, 1, 3, 3, 5, 5}}, code, 6);
    const QList<std::optional<double>> bits = kern::erwartete_bits({6, true}, vs);
    for (qsizetype r = 0; r < vs.size(); ++r)
      QVERIFY(std::abs(*bits[r] - *von_hand(6, true, vs.mid(0, r), liste(vs[r].tipp))) < 1e-9);
    // The hint's own figure for its guess is the same measure.
    const std::optional<kern::Tipp> t = kern::tipp({6, true}, vs.mid(0, 1), kern::Frist::keine());
    kern::Versuch mit_tipp;
    std::copy(t->code, t->code + 6, mit_tipp.tipp);
    QVERIFY(std::abs(*kern::erwartete_bits({6, true}, vs.mid(0, 1) << mit_tipp).last() - t->bits) < 1e-9);
  }

  void urteil_data() {
    QTest::addColumn<double>("bits");
    QTest::addColumn<double>("beste");
    QTest::addColumn<bool>("koennte");
    QTest::addColumn<kern::Urteil>("urteil");
    using U = kern::Urteil;
    QTest::newRow("gleich") << 2.5 << 2.5 << false << U::Bester;
    QTest::newRow("knapp darunter, gleich gut") << 2.5 - 1e-10 << 2.5 << false << U::Bester;
    QTest::newRow("über dem Tipp") << 2.6 << 2.5 << false << U::Bester;
    QTest::newRow("eben nicht gleich") << 2.5 - 1e-6 << 2.5 << true << U::Gut;
    QTest::newRow("genau 80 %") << 2.0 << 2.5 << false << U::Gut;
    QTest::newRow("unter 80 %") << 2.0 - 1e-6 << 2.5 << true << U::Schwach;
    QTest::newRow("wenig") << 0.01 << 2.5 << false << U::Schwach;
    QTest::newRow("null") << 0.0 << 2.5 << true << U::Nichts;
    QTest::newRow("fast null") << 1e-10 << 2.5 << false << U::Nichts;
    QTest::newRow("Code sicher, getroffen") << 0.0 << 0.0 << true << U::Bester;
    QTest::newRow("Code sicher, daneben") << 0.0 << 0.0 << false << U::Nichts;
  }

  void urteil() {
    QFETCH(double, bits);
    QFETCH(double, beste);
    QFETCH(bool, koennte);
    QFETCH(kern::Urteil, urteil);
    QCOMPARE(kern::urteil(bits, beste, koennte), urteil);
  }

  // The hint played by hand, scored by the closed form, until it hits the code.
  void rechner_versuche_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<QList<int>>("code");
    QTest::newRow("4 doppelt") << 4 << true << QList<int>{3, 3, 1, 7, 9, 9};
    QTest::newRow("4 verschieden") << 4 << false << QList<int>{8, 0, 5, 2, 9, 9};
    QTest::newRow("4, der erste Tipp") << 4 << true << QList<int>{0, 0, 1, 1, 9, 9};
    QTest::newRow("6 doppelt") << 6 << true << QList<int>{4, 1, 8, 0, 6, 3};
    QTest::newRow("6 verschieden") << 6 << false << QList<int>{7, 2, 5, 0, 1, 8};
  }

  void rechner_versuche() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(QList<int>, code);
    const kern::Codemenge menge{ziffern, doppelt};
    QList<kern::Versuch> vs;
    int gebraucht = 0;
    while (gebraucht < 20) {
      const std::optional<kern::Tipp> t = kern::tipp(menge, vs, kern::Frist::keine());
      QVERIFY(t);
      kern::Versuch v;
      std::copy(t->code, t->code + 6, v.tipp);
      geschlossen(code, liste(v.tipp), ziffern, v.gut, v.richtig);
      vs << v;
      ++gebraucht;
      if (v.richtig == ziffern) break;
    }
    QVERIFY(gebraucht < 20);
    qint32 c[6];
    std::copy(code.begin(), code.end(), c);
    QCOMPARE(kern::rechner_versuche(menge, c, 20), std::optional<int>(gebraucht));
    // Not within fewer guesses than it needs.
    QCOMPARE(kern::rechner_versuche(menge, c, gebraucht - 1), std::optional<int>());
  }

  void rechner_findet_nicht() {
    // A code the game never draws (from a file): the hint cannot hit it.
    const qint32 mit_neun[6] = {9, 1, 2, 3, 0, 0};
    QCOMPARE(kern::rechner_versuche({4, true}, mit_neun, 15), std::optional<int>());
    // Stopped before it starts: no answer.
    std::stop_source halt;
    halt.request_stop();
    const qint32 code[6] = {1, 2, 3, 4, 0, 0};
    QCOMPARE(kern::rechner_versuche({4, true}, code, 15, halt.get_token()), std::optional<int>());
  }

  // Guesses scored against 4 1 8 0 (6 and 3 unplayed in the four-digit rows): 1 2 3 4 gut 2,
  // richtig 0; 4 1 0 8 gut 2, richtig 2; 4 8 1 0 gut 2, richtig 2.
  void widerspruch_data() {
    QTest::addColumn<QList<int>>("eintrag");
    QTest::addColumn<int>("reihe");  // -1: no contradiction
    QTest::addColumn<int>("gut");
    QTest::addColumn<int>("richtig");
    QTest::newRow("der Code") << QList<int>{4, 1, 8, 0} << -1 << 0 << 0;
    QTest::newRow("ein anderer möglicher Code") << QList<int>{4, 8, 0, 1} << -1 << 0 << 0;
    QTest::newRow("erste Reihe") << QList<int>{1, 2, 3, 4} << 0 << 0 << 4;
    QTest::newRow("erste Reihe, nichts gemeinsam") << QList<int>{6, 7, 8, 0} << 0 << 0 << 0;
    QTest::newRow("zweite Reihe") << QList<int>{4, 1, 6, 7} << 1 << 0 << 2;
    QTest::newRow("dritte Reihe") << QList<int>{0, 1, 4, 8} << 2 << 4 << 0;
    QTest::newRow("mit 9 und doppelt") << QList<int>{4, 1, 9, 9} << 1 << 0 << 2;
    QTest::newRow("unbespielte Stellen zählen nicht") << QList<int>{4, 1, 8, 0, 2, 3} << -1 << 0 << 0;
  }

  void widerspruch() {
    QFETCH(QList<int>, eintrag);
    QFETCH(int, reihe);
    QFETCH(int, gut);
    QFETCH(int, richtig);
    const QList<kern::Versuch> vs =
        versuche({{1, 2, 3, 4, 0, 0}, {4, 1, 0, 8, 0, 0}, {4, 8, 1, 0, 0, 0}}, {4, 1, 8, 0, 6, 3}, 4);
    qint32 e[6] = {5, 5, 5, 5, 5, 5};
    std::copy(eintrag.begin(), eintrag.end(), e);
    const std::optional<kern::Widerspruch> w = kern::widerspruch({4, false}, vs, e);
    if (reihe < 0) {
      QVERIFY(!w);
      return;
    }
    QVERIFY(w);
    QCOMPARE(w->reihe, qsizetype(reihe));
    QCOMPARE(w->gut, gut);
    QCOMPARE(w->richtig, richtig);
  }
};

QTEST_APPLESS_MAIN(TestKernVergleich)
#include "tst_kern_vergleich.moc"
