/*
 * Checks the hint (kern::tipp, kern::tipp_gesucht), the fast scorer (muster, richtig, gemeinsam)
 * and the tie choice (unter_gleichen) against a brute force written here from scratch. moegliche
 * lists every code of digits 0-8 that agrees with all scores so far. teilen groups those codes by
 * their score against one guess and gives the entropy in bits, the largest group and the expected
 * group size. The hint must be the guess with the most bits; ties go to a guess that could be the
 * code, then to the smallest number. Its figures must match teilen. Deadline rows check that a
 * deadline already past still gives the exact hint when little work is needed, and otherwise a
 * reproducible hint marked not exact.
 */
#include <QSet>
#include <QTest>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "Versuche.h"
#include "kern/Bewertung.h"
#include "kern/Regeln.h"
#include "kern/Tipp.h"

namespace {

// Two bit figures count as equal when they differ by no more than this. The unter_gleichen rows
// show a gap of 5e-10 as equal and 2e-9 as not.
constexpr double GLEICH = 1e-9;

// A code with the count of each digit, scored by the closed form, written apart from the game's
// own rule on purpose.
struct Code {
  // z holds the played digits in order and anzahl how often each digit 0-9 occurs. zahl is the
  // digits read as a decimal number, e.g. {0,1,2,3} gives 123, which is how sets and messages name
  // a code.
  int z[6] = {};
  int anzahl[10] = {};
  int zahl = 0;
};

Code code_aus(const int* z, int n) {
  Code c;
  for (int i = 0; i < n; ++i) {
    c.z[i] = z[i];
    // A digit outside 0-9, such as the 12 in one guess row, is left out of anzahl so it cannot
    // index past the array; it still goes into z and zahl.
    if (z[i] >= 0 && z[i] <= 9) ++c.anzahl[z[i]];
    c.zahl = c.zahl * 10 + z[i];
  }
  return c;
}

// Closed-form score. Digits in common are the sum over each digit of the smaller of its two
// counts; richtig counts equal positions; gut is the common digits minus richtig. For code 1122
// and guess 2211: common = 2+2 = 4, richtig = 0, gut = 4.
void werten(const Code& code, const Code& tipp, int n, int& gut, int& richtig) {
  richtig = 0;
  int gemeinsam = 0;
  for (int v = 0; v <= 9; ++v) gemeinsam += std::min(code.anzahl[v], tipp.anzahl[v]);
  for (int i = 0; i < n; ++i) richtig += code.z[i] == tipp.z[i];
  gut = gemeinsam - richtig;
}

// Every code of n digits 0-8 that gives every score, ascending.
std::vector<Code> moegliche(int n, bool doppelt, const QList<kern::Versuch>& vs) {
  std::vector<Code> codes;
  int gesamt = 1;
  for (int i = 0; i < n; ++i) gesamt *= 9;
  for (int x = 0; x < gesamt; ++x) {
    int z[6];
    for (int i = n - 1, rest = x; i >= 0; --i, rest /= 9) z[i] = rest % 9;
    const Code c = code_aus(z, n);
    // When repeats are not allowed, any digit that occurs more than once rules the code out.
    if (!doppelt && std::any_of(c.anzahl, c.anzahl + 10, [](int a) { return a > 1; })) continue;
    // all_of is true on an empty list, so with no guesses every code is kept.
    const bool passt = std::all_of(vs.begin(), vs.end(), [&](const kern::Versuch& v) {
      int gut, richtig;
      werten(c, code_aus(v.tipp, n), n, gut, richtig);
      return gut == v.gut && richtig == v.richtig;
    });
    if (passt) codes.push_back(c);
  }
  return codes;
}

// bits is the entropy of the split; schlimmstenfalls is the size of the largest group; erwartet is
// the expected size of the group the real code lands in.
struct Teilung {
  double bits = 0;
  quint64 schlimmstenfalls = 0;
  double erwartet = 0;
};

// How the codes fall apart by their score against the guess.
Teilung teilen(const std::vector<Code>& codes, const Code& tipp, int n) {
  // Indexed by gut and then richtig. With at most six digits neither goes above 6.
  int faecher[7][7] = {};
  for (const Code& c : codes) {
    int gut, richtig;
    werten(c, tipp, n, gut, richtig);
    ++faecher[gut][richtig];
  }
  Teilung t;
  const double gesamt = double(codes.size());
  for (auto& zeile : faecher)
    for (int s : zeile) {
      if (!s) continue;
      const double p = s / gesamt;
      // Example: four codes split into groups of 2, 1 and 1 give p = 0.5, 0.25 and 0.25. That is
      // 0.5+0.5+0.5 = 1.5 bits, erwartet = 0.5·2 + 0.25·1 + 0.25·1 = 1.5, and schlimmstenfalls =
      // 2.
      t.bits -= p * std::log2(p);
      t.erwartet += p * s;
      t.schlimmstenfalls = std::max<quint64>(t.schlimmstenfalls, quint64(s));
    }
  return t;
}

// Decimal, unlike moegliche, so guesses may contain 9. x = 123 with n = 4 gives 0,1,2,3.
Code tipp_aus_zahl(int x, int n) {
  int z[6] = {};
  for (int i = n - 1; i >= 0; --i, x /= 10) z[i] = x % 10;
  return code_aus(z, n);
}

// Two hints alike in every figure, the doubles bit for bit: QCOMPARE would let them differ in
// their last digits.
void gleich(const kern::Tipp& a, const kern::Tipp& b) {
  QCOMPARE(QList<int>(a.code, a.code + kern::STELLEN), QList<int>(b.code, b.code + kern::STELLEN));
  QCOMPARE(a.exakt, b.exakt);
  QCOMPARE(a.schlimmstenfalls, b.schlimmstenfalls);
  QCOMPARE(std::bit_cast<quint64>(a.erwartet), std::bit_cast<quint64>(b.erwartet));
  QCOMPARE(std::bit_cast<quint64>(a.bits), std::bit_cast<quint64>(b.bits));
  QCOMPARE(a.koennte_code_sein, b.koennte_code_sein);
  QCOMPARE(a.moeglich, b.moeglich);
}

// Only the first n digits are the played guess; the unplayed positions are checked separately.
QList<int> gespielt(const kern::Tipp& t, int n) { return QList<int>(t.code, t.code + n); }

}  // namespace

using Tipps = QList<QList<int>>;
using Gewogen = QList<QPair<int, double>>;

// The hint against a search over every guess, made here without any of the hint's shortcuts.
class TestKernTipp : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Which rule makes the choice: the greatest bits alone, among equals one that could be the
  // code, or among equals the smallest.
  void gegen_alle_tipps_data() {
    // ziffern and doppelt give the kind. tipps lists the guesses. regel names the tie rule the row
    // is meant to exercise; it is checked against the brute force before the hint is called.
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<QList<int>>("code");
    QTest::addColumn<Tipps>("tipps");
    QTest::addColumn<QString>("regel");
    QTest::newRow("4 mit doppelten, Eröffnung") << 4 << true << QList<int>{} << Tipps{} << "kleinste";
    QTest::newRow("4 ohne doppelte, Eröffnung") << 4 << false << QList<int>{} << Tipps{} << "kleinste";
    QTest::newRow("4 mit doppelten, ein Tipp")
        << 4 << true << QList<int>{3, 3, 1, 7} << Tipps{{0, 0, 1, 1, 5, 5}} << "kleinste";
    QTest::newRow("4 ohne doppelte, zwei Tipps")
        << 4 << false << QList<int>{5, 0, 8, 1} << Tipps{{0, 1, 2, 3, 0, 0}, {4, 5, 0, 6, 0, 0}} << "kleinste";
    QTest::newRow("4 ohne doppelte, ein bester")
        << 4 << false << QList<int>{5, 4, 7, 6} << Tipps{{0, 6, 8, 1, 0, 0}, {2, 4, 1, 5, 0, 0}, {8, 6, 8, 3, 0, 0}}
        << "bits";
    QTest::newRow("4 mit doppelten, ein bester")
        << 4 << true << QList<int>{6, 5, 3, 7} << Tipps{{8, 6, 0, 7, 0, 0}, {3, 6, 6, 2, 0, 0}, {5, 8, 5, 1, 0, 0}}
        << "bits";
    QTest::newRow("4 mit doppelten, Neun und Wiederholung")
        << 4 << true << QList<int>{2, 2, 2, 6} << Tipps{{9, 9, 2, 2, 9, 9}, {1, 1, 1, 1, 1, 1}} << "kleinste";
    QTest::newRow("4 mit doppelten, Ziffer außerhalb")
        << 4 << true << QList<int>{} << Tipps{{12, 0, 0, 3, 0, 0, 1, 1}, {3, 4, 5, 6, 7, 8, 0, 1}} << "kleinste";
    QTest::newRow("fünf Codes übrig") << 4 << false << QList<int>{7, 0, 3, 4}
                                      << Tipps{{7, 4, 8, 0, 0, 0}, {6, 8, 2, 8, 0, 0}, {8, 3, 6, 0, 0, 0}}
                                      << "moeglich";
  }

  // Scores the guesses, counts the remaining codes and rates all 10^n guesses with teilen. It then
  // picks the expected guess by the stated rules and compares the hint and every figure with it.
  void gegen_alle_tipps() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(QList<int>, code);
    QFETCH(Tipps, tipps);
    QFETCH(QString, regel);
    const int n = ziffern;
    const QList<kern::Versuch> vs = versuche(tipps, code, n);
    const std::vector<Code> codes = moegliche(n, doppelt, vs);
    // At least two codes must remain; a single remaining code is covered by ein_code_uebrig.
    QVERIFY(codes.size() > 1);
    QSet<int> moeglich;
    for (const Code& c : codes) moeglich << c.zahl;

    int gesamt = 1;
    for (int i = 0; i < n; ++i) gesamt *= 10;
    std::vector<double> bits(gesamt);
    for (int x = 0; x < gesamt; ++x) bits[x] = teilen(codes, tipp_aus_zahl(x, n), n).bits;
    const double hoechste = *std::max_element(bits.begin(), bits.end());
    QList<int> gleich_gut;
    // Collected in ascending order, so gleich_gut.first() is the smallest of the best guesses.
    for (int x = 0; x < gesamt; ++x)
      if (bits[x] >= hoechste - GLEICH) gleich_gut << x;
    const auto erster_moeglicher =
        std::find_if(gleich_gut.begin(), gleich_gut.end(), [&](int x) { return moeglich.contains(x); });
    // Takes the first best guess that could be the code, otherwise the smallest best guess.
    const int erwartet = erster_moeglicher != gleich_gut.end() ? *erster_moeglicher : gleich_gut.first();
    // Names the rule that actually decided. With only one best guess it is bits. When the pick is
    // not the smallest, the possible-code rule decided. Otherwise the smallest number did.
    const QString entschieden = gleich_gut.size() == 1           ? "bits"
                                : erwartet != gleich_gut.first() ? "moeglich"
                                                                 : "kleinste";
    QCOMPARE(entschieden, regel);

    // No deadline, so the search must finish and mark the hint exact.
    const std::optional<kern::Tipp> t = kern::tipp({ziffern, doppelt}, vs, kern::Frist::keine());
    QVERIFY(t);
    const Code bester = tipp_aus_zahl(erwartet, n);
    QCOMPARE(gespielt(*t, n), QList<int>(bester.z, bester.z + n));
    // Unplayed positions of the hint must hold 0.
    for (int i = n; i < kern::STELLEN; ++i) QCOMPARE(t->code[i], 0);
    QVERIFY(t->exakt);
    const Teilung soll = teilen(codes, bester, n);
    QVERIFY2(std::abs(t->bits - soll.bits) < GLEICH, qPrintable(QString::number(t->bits - soll.bits)));
    QCOMPARE(t->schlimmstenfalls, soll.schlimmstenfalls);
    QVERIFY(std::abs(t->erwartet - soll.erwartet) < GLEICH);
    QCOMPARE(t->koennte_code_sein, moeglich.contains(erwartet));
    QCOMPARE(t->moeglich, quint64(codes.size()));
  }

  // Before any guess the hint comes from the table made while building: exactly what the search
  // finds, to the last bit of every figure.
  void eroeffnung_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::newRow("4 ohne doppelte") << 4 << false;
    QTest::newRow("4 mit doppelten") << 4 << true;
    QTest::newRow("6 ohne doppelte") << 6 << false;
    QTest::newRow("6 mit doppelten") << 6 << true;
  }

  // The two-argument call, with no guesses, is compared with a full search without deadline. The
  // two must agree exactly in every figure, as gleich checks.
  void eroeffnung() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    const std::optional<kern::Tipp> tabelle = kern::tipp({ziffern, doppelt}, {});
    const std::optional<kern::Tipp> gesucht = kern::tipp_gesucht({ziffern, doppelt}, {}, kern::Frist::keine());
    QVERIFY(tabelle && gesucht);
    QVERIFY(tabelle->exakt);
    gleich(*tabelle, *gesucht);
    // If the figures already differ, further checks would only repeat the failure.
    if (QTest::currentTestFailed()) return;
    // And the search's opening is the best by the test's own brute force where that is quick.
    if (ziffern == 4) {
      const std::vector<Code> codes = moegliche(4, doppelt, {});
      double beste = 0;
      // For four digits, every one of the 10000 guesses is rated against every code to confirm the
      // opening has the most bits.
      for (int x = 0; x < 10000; ++x) beste = std::max(beste, teilen(codes, tipp_aus_zahl(x, 4), 4).bits);
      QVERIFY(std::abs(tabelle->bits - beste) < GLEICH);
    }
  }

  // Guesses that rule out no code (the 9 never occurs in a code) leave the position before the
  // first guess: the table's hint, exactly what the search finds for those guesses.
  void ohne_ausschluss_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<Tipps>("tipps");
    // All six digits are 9 and the score is 0 gut, 0 richtig. No code contains a 9, so every code
    // agrees with this score.
    const QList<int> neunen{9, 9, 9, 9, 9, 9, 0, 0};
    QTest::newRow("4 mit doppelten, drei Neun-Zeilen") << 4 << true << Tipps{neunen, neunen, neunen};
    QTest::newRow("4 ohne doppelte, ungespielte Stellen") << 4 << false << Tipps{{9, 9, 9, 9, 1, 2, 0, 0}};
    QTest::newRow("6 mit doppelten, eine Neun-Zeile") << 6 << true << Tipps{neunen};
    QTest::newRow("6 ohne doppelte, zwei Neun-Zeilen") << 6 << false << Tipps{neunen, neunen};
  }

  // Guesses that exclude nothing must leave every code of the kind possible, and the two-argument
  // hint must match a full search bit for bit.
  void ohne_ausschluss() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(Tipps, tipps);
    const QList<kern::Versuch> vs = versuche(tipps, {}, ziffern);
    const std::optional<kern::Tipp> tabelle = kern::tipp({ziffern, doppelt}, vs);
    const std::optional<kern::Tipp> gesucht = kern::tipp_gesucht({ziffern, doppelt}, vs, kern::Frist::keine());
    QVERIFY(tabelle && gesucht);
    QVERIFY(tabelle->exakt);
    // Codemenge::anzahl gives the count of all codes of the kind, which must equal moeglich here.
    QCOMPARE(tabelle->moeglich, (kern::Codemenge{ziffern, doppelt}.anzahl()));
    gleich(*tabelle, *gesucht);
  }

  // A search of little work ends whatever the time: at a deadline already past it gives the hint
  // it gives without one, to the last bit.
  void frist_wenig_arbeit_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<QList<int>>("code");
    QTest::addColumn<Tipps>("tipps");
    QTest::newRow("4 mit doppelten, ein Tipp") << 4 << true << QList<int>{3, 3, 1, 7} << Tipps{{0, 0, 1, 1, 5, 5}};
    QTest::newRow("4 ohne doppelte, zwei Tipps")
        << 4 << false << QList<int>{5, 0, 8, 1} << Tipps{{0, 1, 2, 3, 0, 0}, {4, 5, 0, 6, 0, 0}};
    QTest::newRow("6 ohne doppelte, vier Tipps")
        << 6 << false << QList<int>{4, 1, 8, 0, 6, 3}
        << Tipps{{0, 1, 2, 3, 4, 5}, {6, 7, 8, 0, 1, 2}, {1, 3, 5, 7, 9, 0}, {2, 4, 6, 8, 0, 1}};
  }

  // Runs the same position with a deadline already past and with none. A small search must ignore
  // the deadline and give exactly the same hint.
  void frist_wenig_arbeit() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(QList<int>, code);
    QFETCH(Tipps, tipps);
    const QList<kern::Versuch> vs = versuche(tipps, code, ziffern);
    const std::optional<kern::Tipp> sofort = kern::tipp({ziffern, doppelt}, vs, kern::Frist{{}});
    const std::optional<kern::Tipp> ohne = kern::tipp({ziffern, doppelt}, vs, kern::Frist::keine());
    QVERIFY(sofort && ohne);
    QVERIFY(ohne->exakt);
    gleich(*sofort, *ohne);
  }

  // Much work at a deadline already past: the best guess weighed until then, not exact, its figures
  // its own, and the same one every time.
  void frist_abgelaufen_data() {
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<QList<int>>("code");
    QTest::addColumn<Tipps>("tipps");
    QTest::newRow("mit doppelten, ein Tipp, 6966 Codes")
        << true << QList<int>{1, 1, 2, 2, 3, 3} << Tipps{{0, 0, 1, 1, 2, 2}};
    QTest::newRow("mit doppelten, Neunen außen")
        << true << QList<int>{3, 1, 4, 0, 5, 8} << Tipps{{9, 0, 1, 2, 3, 9}, {9, 4, 5, 6, 7, 9}};
    QTest::newRow("ohne doppelte, derselbe Tipp dreimal")
        << false << QList<int>{3, 1, 4, 0, 5, 8} << Tipps{{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}};
  }

  // The hint at a past deadline need not be the best, but whatever guess it names, its figures
  // must agree with this file's split of the remaining codes.
  void frist_abgelaufen() {
    QFETCH(bool, doppelt);
    QFETCH(QList<int>, code);
    QFETCH(Tipps, tipps);
    const int n = 6;
    const QList<kern::Versuch> vs = versuche(tipps, code, n);
    const std::vector<Code> codes = moegliche(n, doppelt, vs);
    QSet<int> moeglich;
    for (const Code& c : codes) moeglich << c.zahl;

    const std::optional<kern::Tipp> t = kern::tipp({n, doppelt}, vs, kern::Frist{{}});
    QVERIFY(t);
    QVERIFY(!t->exakt);
    const Code hinweis = code_aus(t->code, n);
    const Teilung soll = teilen(codes, hinweis, n);
    QVERIFY(std::abs(t->bits - soll.bits) < GLEICH);
    QCOMPARE(t->schlimmstenfalls, soll.schlimmstenfalls);
    QVERIFY(std::abs(t->erwartet - soll.erwartet) < GLEICH);
    QCOMPARE(t->koennte_code_sein, moeglich.contains(hinweis.zahl));
    QCOMPARE(t->moeglich, quint64(codes.size()));
    // Three more runs at the same past deadline must name the same guess.
    for (int i = 0; i < 3; ++i) {
      const std::optional<kern::Tipp> wieder = kern::tipp({n, doppelt}, vs, kern::Frist{{}});
      QVERIFY(wieder);
      QCOMPARE(gespielt(*wieder, n), gespielt(*t, n));
    }
  }

  // No code gives every score: an edited file, or a player who scored wrongly.
  void keiner_passt_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<Tipps>("tipps");
    QTest::newRow("widersprüchlich") << 4 << true << Tipps{{0, 0, 0, 0, 0, 0, 0, 4}, {1, 1, 1, 1, 1, 1, 0, 1}};
    // 3355 with 4 richtig names the code itself, but it repeats digits in a kind that allows none.
    QTest::newRow("Doppelte, wo keine sind") << 4 << false << Tipps{{3, 3, 5, 5, 0, 0, 0, 4}};
    // The all-nines guess is scored 1 richtig, but no code contains a 9.
    QTest::newRow("die Neun richtig") << 6 << true << Tipps{{9, 1, 2, 3, 4, 5, 0, 1}, {9, 9, 9, 9, 9, 9, 0, 1}};
    // 7 gut is more than the six positions allow.
    QTest::newRow("mehr gut als Stellen") << 6 << false << Tipps{{0, 1, 2, 3, 4, 5, 7, 0}};
    // Scores from a game file at the ends of the number range: their sum must not overflow.
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    QTest::newRow("gut am oberen Ende") << 6 << true << Tipps{{0, 1, 2, 3, 4, 5, MAX, 1}};
    QTest::newRow("richtig am oberen Ende") << 4 << true << Tipps{{0, 1, 2, 3, 4, 5, 1, MAX}};
    QTest::newRow("beide am unteren Ende") << 4 << false << Tipps{{0, 1, 2, 3, 4, 5, MIN, -1}};
  }

  // The hint and the analysis agree: no code, and nothing possible.
  void keiner_passt() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(Tipps, tipps);
    const QList<kern::Versuch> vs = versuche(tipps, {}, ziffern);
    QVERIFY(!kern::tipp({ziffern, doppelt}, vs).has_value());
    QCOMPARE(kern::analysieren({ziffern, doppelt}, vs).jetzt_moeglich, 0u);
    qint32 code[6] = {};
    QVERIFY(!kern::moeglicher_code({ziffern, doppelt}, vs, 0, code));
  }

  // One code left: that code, whatever another guess would tell.
  void ein_code_uebrig_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<Tipps>("tipps");
    QTest::addColumn<QList<int>>("code");
    QTest::newRow("gefunden") << 4 << false << Tipps{{0, 1, 2, 3, 7, 7, 0, 4}} << QList<int>{0, 1, 2, 3};
    QTest::newRow("erschlossen") << 4 << true
                                 << Tipps{{5, 4, 4, 0, 0, 0, 1, 2},
                                          {7, 5, 5, 4, 0, 0, 2, 0},
                                          {3, 8, 0, 0, 0, 0, 0, 0},
                                          {2, 8, 2, 8, 0, 0, 0, 1}}
                                 << QList<int>{2, 4, 4, 5};
    QTest::newRow("sechs Ziffern") << 6 << true << Tipps{{8, 8, 0, 1, 7, 7, 0, 6}} << QList<int>{8, 8, 0, 1, 7, 7};
  }

  // When one code remains, the hint is that code. Its split is a single group with probability 1,
  // so bits = −1·log2(1) = 0, erwartet = 1 and schlimmstenfalls = 1. These are exact values, which
  // is why plain QCOMPARE is used on the doubles.
  void ein_code_uebrig() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(Tipps, tipps);
    QFETCH(QList<int>, code);
    const QList<kern::Versuch> vs = versuche(tipps, {}, ziffern);
    // The brute force confirms first that the row really leaves exactly one code.
    QCOMPARE(moegliche(ziffern, doppelt, vs).size(), size_t(1));
    const std::optional<kern::Tipp> t = kern::tipp({ziffern, doppelt}, vs, kern::Frist::keine());
    QVERIFY(t);
    QCOMPARE(gespielt(*t, ziffern), code);
    for (int i = ziffern; i < kern::STELLEN; ++i) QCOMPARE(t->code[i], 0);
    QVERIFY(t->exakt);
    QVERIFY(t->koennte_code_sein);
    QCOMPARE(t->schlimmstenfalls, quint64(1));
    QCOMPARE(t->moeglich, quint64(1));
    QCOMPARE(t->erwartet, 1.0);
    QCOMPARE(t->bits, 0.0);
  }

  // Six digits: no guess better than the hint, and among equals none that the tie rules put first.
  // Checked against every guess where few codes are left, otherwise against every possible code
  // and a fixed sample of other guesses. Where the guesses the bound cannot rule out cost more
  // than the budget, the hint was ranked on samples and must say so, and may miss the best, but
  // not by much.
  void sechs_ziffern_data() {
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<QList<int>>("code");
    QTest::addColumn<Tipps>("tipps");
    QTest::addColumn<bool>("exakt");
    QTest::newRow("ohne doppelte, vier Tipps, 22 Codes")
        << false << QList<int>{4, 1, 8, 0, 6, 3}
        << Tipps{{0, 1, 2, 3, 4, 5}, {6, 7, 8, 0, 1, 2}, {1, 3, 5, 7, 9, 0}, {2, 4, 6, 8, 0, 1}} << true;
    QTest::newRow("ohne doppelte, drei Tipps, 235 Codes")
        << false << QList<int>{4, 1, 8, 0, 6, 3} << Tipps{{0, 1, 2, 3, 4, 5}, {6, 7, 8, 0, 1, 2}, {1, 3, 5, 7, 9, 0}}
        << true;
    QTest::newRow("mit doppelten, ein Tipp, 6966 Codes")
        << true << QList<int>{1, 1, 2, 2, 3, 3} << Tipps{{0, 0, 1, 1, 2, 2}} << true;
    QTest::newRow("ohne doppelte, zwei Tipps, 732 Codes")
        << false << QList<int>{4, 1, 8, 0, 6, 3} << Tipps{{0, 1, 2, 3, 4, 5}, {6, 7, 8, 0, 1, 2}} << false;
    QTest::newRow("mit doppelten, zwei Tipps, 1388 Codes")
        << true << QList<int>{1, 1, 2, 2, 3, 3} << Tipps{{0, 0, 1, 1, 2, 2}, {1, 2, 3, 4, 5, 6}} << false;
  }

  // The hint's own figures are checked against teilen. Then other guesses are rated to confirm
  // none beats it, and for rows marked not exact, that it is within 0.05 bits of the best one
  // found.
  void sechs_ziffern() {
    QFETCH(bool, doppelt);
    QFETCH(QList<int>, code);
    QFETCH(Tipps, tipps);
    QFETCH(bool, exakt);
    const int n = 6;
    const QList<kern::Versuch> vs = versuche(tipps, code, n);
    const std::vector<Code> codes = moegliche(n, doppelt, vs);
    QSet<int> moeglich;
    for (const Code& c : codes) moeglich << c.zahl;

    const std::optional<kern::Tipp> t = kern::tipp({n, doppelt}, vs, kern::Frist::keine());
    QVERIFY(t);
    QCOMPARE(t->exakt, exakt);
    const Code hinweis = code_aus(t->code, n);
    const Teilung soll = teilen(codes, hinweis, n);
    QVERIFY(std::abs(t->bits - soll.bits) < GLEICH);
    QCOMPARE(t->schlimmstenfalls, soll.schlimmstenfalls);
    QVERIFY(std::abs(t->erwartet - soll.erwartet) < GLEICH);
    QCOMPARE(t->koennte_code_sein, moeglich.contains(hinweis.zahl));
    QCOMPARE(t->moeglich, quint64(codes.size()));

    double beste = 0;
    // Records the best bits seen. For exact hints, a guess within GLEICH of the hint must not
    // exceed it. It must not be a possible code when the hint is not. When both are equally
    // possible, it must not have a smaller number.
    auto pruefen = [&](const Code& g) {
      const double bits = teilen(codes, g, n).bits;
      beste = std::max(beste, bits);
      // Rows marked not exact only collect the best bits found, for the 0.05-bit check at the end.
      if (!exakt || bits < t->bits - GLEICH) return;
      QVERIFY2(bits <= t->bits + GLEICH, qPrintable(QString::number(g.zahl)));
      const bool kann = moeglich.contains(g.zahl);
      QVERIFY2(t->koennte_code_sein >= kann, qPrintable(QString::number(g.zahl)));
      if (t->koennte_code_sein == kann) QVERIFY2(hinweis.zahl <= g.zahl, qPrintable(QString::number(g.zahl)));
    };
    // With 50 codes or fewer, all 10^6 guesses are tried, stopping at the first failure. Otherwise
    // every possible code is tried, plus 3000 guesses drawn with a fixed seed so each run checks
    // the same ones.
    if (codes.size() <= 50) {
      for (int x = 0; x < 1000000 && !QTest::currentTestFailed(); ++x) pruefen(tipp_aus_zahl(x, n));
    } else {
      for (const Code& c : codes) pruefen(c);
      std::mt19937 zufall(1234);
      for (int i = 0; i < 3000; ++i) pruefen(tipp_aus_zahl(int(zufall() % 1000000), n));
    }
    QVERIFY2(beste <= t->bits + 0.05, qPrintable(QStringLiteral("%1 gegen %2 bits").arg(t->bits).arg(beste)));
  }

  // The scorer that the hint and the analysis run on, against the game's own `bewerten`: every
  // pair of drawn four-digit codes (a row per first digit of the code). Unplayed positions hold
  // other digits on both sides: they must not count.
  void schneller_bewerter_vier_ziffern_data() {
    QTest::addColumn<int>("erste");
    for (int z = 0; z <= 8; ++z) QTest::addRow("Code %d...", z) << z;
  }

  // Each row fixes the code's first digit, so each row compares its 729 codes with all 6561
  // guesses of digits 0-8. Every pair must get the same score from the fast scorer as from
  // bewerten.
  void schneller_bewerter_vier_ziffern() {
    QFETCH(int, erste);
    constexpr int CODES = 9 * 9 * 9 * 9;
    std::vector<std::array<qint32, kern::STELLEN>> tipps;
    std::vector<kern::Muster> muster;
    for (int x = 0; x < CODES; ++x) {
      // x in base 9, most significant digit first: x = 728 gives 0,8,8,8.
      std::array<qint32, kern::STELLEN> t = {x / 729, x / 81 % 9, x / 9 % 9, x % 9};
      // Positions 4 and 5 are unplayed; here they copy played digits of the guess.
      t[4] = t[0];
      t[5] = t[3];
      tipps.push_back(t);
      muster.push_back(kern::muster(t.data(), 4));
    }
    for (int rest = 0; rest < 9 * 9 * 9; ++rest) {
      qint32 code[kern::STELLEN] = {erste, rest / 81, rest / 9 % 9, rest % 9};
      // On the code side the unplayed positions are filled differently from the guess side. Any
      // scorer that read past position 3 would usually get a different score.
      code[4] = code[1];
      code[5] = 8 - code[2];
      const kern::Muster mc = kern::muster(code, 4);
      for (int x = 0; x < CODES; ++x) {
        qint32 gut = 0, richtig = 0;
        kern::bewerten(code, tipps[x].data(), 4, gut, richtig);
        // The fast scorer's richtig, and gemeinsam minus richtig, must match bewerten's richtig
        // and gut.
        if (kern::richtig(muster[x], mc) != richtig || kern::gemeinsam(muster[x], mc) - richtig != gut)
          QFAIL(qPrintable(QStringLiteral("Code %1, Tipp %2: %3 gut, %4 richtig")
                               .arg(kern::ziffern_text(code, 4), kern::ziffern_text(tipps[x].data(), 4))
                               .arg(gut)
                               .arg(richtig)));
      }
    }
  }

  // Guesses and codes of any digit, 9 included, on a fixed sample: most pairs drawn from a few
  // digits, so that repeats (up to every position one digit) are common.
  void schneller_bewerter_stichprobe_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("paare");
    QTest::newRow("6 Ziffern") << 6 << 2'000'000;
    QTest::newRow("4 Ziffern") << 4 << 500'000;
  }

  void schneller_bewerter_stichprobe() {
    QFETCH(int, n);
    QFETCH(int, paare);
    std::mt19937 zufall(33);
    for (int i = 0; i < paare; ++i) {
      // The pool size decides how many distinct digits are drawn. With 1, every position holds the
      // same digit; with 10, digits are spread freely. The shuffled digit table lets 9 appear too.
      const int vorrat = std::array{1, 2, 3, 10}[zufall() % 4];
      qint32 ziffer[10];
      std::iota(ziffer, ziffer + 10, 0);
      std::shuffle(ziffer, ziffer + 10, zufall);
      qint32 code[kern::STELLEN], tipp[kern::STELLEN];
      // All six positions are filled even when n is 4, so the last two act as unplayed noise.
      for (int p = 0; p < kern::STELLEN; ++p) {
        code[p] = ziffer[zufall() % vorrat];
        tipp[p] = ziffer[zufall() % vorrat];
      }
      qint32 gut = 0, richtig = 0;
      kern::bewerten(code, tipp, n, gut, richtig);
      const kern::Muster mc = kern::muster(code, n), mt = kern::muster(tipp, n);
      if (kern::richtig(mt, mc) != richtig || kern::gemeinsam(mt, mc) - richtig != gut)
        QFAIL(qPrintable(QStringLiteral("Code %1, Tipp %2: %3 gut, %4 richtig")
                             .arg(kern::ziffern_text(code, 6), kern::ziffern_text(tipp, 6))
                             .arg(gut)
                             .arg(richtig)));
    }
  }

  // The choice among equals alone, each case in every order of its guesses.
  void unter_gleichen_data() {
    QTest::addColumn<Gewogen>("gewogen");
    QTest::addColumn<QList<int>>("moeglich");
    QTest::addColumn<int>("gewaehlt");
    QTest::newRow("die meisten Bits") << Gewogen{{5, 2.0}, {3, 1.5}, {8, 1.99}} << QList<int>{} << 5;
    QTest::newRow("gleich: der kleinste") << Gewogen{{7, 2.0}, {3, 2.0}, {5, 2.0}, {1, 1.0}} << QList<int>{} << 3;
    QTest::newRow("um weniger als 1e-9 verschieden ist gleich")
        << Gewogen{{7, 2.0}, {3, 2.0 - 5e-10}} << QList<int>{} << 3;
    QTest::newRow("um mehr als 1e-9 verschieden nicht") << Gewogen{{7, 2.0}, {3, 2.0 - 2e-9}} << QList<int>{} << 7;
    // The highest value is 2.0+1.6e-9. 2.0+0.8e-9 is within 1e-9 of it and counts as equal, while
    // 2.0 is 1.6e-9 below and does not. The smaller of 2 and 3 wins.
    QTest::newRow("gemessen an den meisten Bits")
        << Gewogen{{1, 2.0}, {2, 2.0 + 0.8e-9}, {3, 2.0 + 1.6e-9}} << QList<int>{} << 2;
    QTest::newRow("ein möglicher Code vor dem kleineren") << Gewogen{{3, 2.0}, {7, 2.0}} << QList<int>{7} << 7;
    // 3 could be the code, but at 1.9 bits it is not among the best, so 7 is chosen.
    QTest::newRow("ein möglicher Code nur unter gleichen") << Gewogen{{7, 2.0}, {3, 1.9}} << QList<int>{3} << 7;
    // Among the possible codes 84 and 40, the smaller is chosen, even though 1 is smaller still.
    QTest::newRow("unter möglichen Codes der kleinste")
        << Gewogen{{900000, 2.0}, {84, 2.0}, {40, 2.0}, {1, 2.0}} << QList<int>{84, 40} << 40;
    QTest::newRow("ein Tipp") << Gewogen{{123456, 0.0}} << QList<int>{} << 123456;
  }

  // Every order of the rated guesses must give the same choice, so the result cannot depend on
  // input order. An empty list must give no choice.
  void unter_gleichen() {
    QFETCH(Gewogen, gewogen);
    QFETCH(QList<int>, moeglich);
    QFETCH(int, gewaehlt);
    const QSet<int> codes(moeglich.begin(), moeglich.end());
    // Tells unter_gleichen whether a guess number is one of the row's possible codes.
    auto koennte = [&codes](quint32 zahl) { return codes.contains(int(zahl)); };
    std::vector<int> reihe(gewogen.size());
    std::iota(reihe.begin(), reihe.end(), 0);
    do {
      std::vector<kern::Gewogen> g;
      for (int i : reihe) g.push_back({quint32(gewogen[i].first), gewogen[i].second});
      const std::optional<quint32> wahl = kern::unter_gleichen(g, koennte);
      QVERIFY(wahl);
      QCOMPARE(int(*wahl), gewaehlt);
    } while (std::next_permutation(reihe.begin(), reihe.end()));
    QVERIFY(!kern::unter_gleichen({}, koennte));
  }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestKernTipp)
#include "tst_kern_tipp.moc"
