#include <QTest>

#include "Versuche.h"
#include "kern/Rechner.h"

using Folge = kern::Rechner::Folge;
using Wertung = kern::Wertung;
Q_DECLARE_METATYPE(Folge)

namespace {

// The score a player who keeps `code` in mind gives row k.
Wertung ehrlich(const kern::Rechner& r, qsizetype k, const QList<int>& code) {
  const qint32* tipp = r.zeilen()[k].code;
  int gut = 0, richtig = 0;
  geschlossen(code, QList<int>(tipp, tipp + kern::STELLEN), r.menge().stellen(), gut, richtig);
  return {gut, richtig};
}

// The scores every row shows: the confirmed ones, and `letzte` in the last row.
QList<Wertung> gezeigt(const kern::Rechner& r, Wertung letzte) {
  QList<Wertung> w;
  for (const kern::Rechner::Zeile& z : r.zeilen()) w << z.wertung.value_or(Wertung{});
  w.last() = letzte;
  return w;
}

}  // namespace

// The computer's side of "Rechner rät": what a score may be, when a full score is a find, when it
// gives up, and that it acts on no score other than the one each row shows.
class TestKernRechner : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void zulaessig_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("gut");
    QTest::addColumn<int>("richtig");
    QTest::addColumn<bool>("ja");
    QTest::newRow("4: alles richtig") << 4 << 0 << 4 << true;
    QTest::newRow("4: alles vertauscht") << 4 << 4 << 0 << true;
    QTest::newRow("4: nichts") << 4 << 0 << 0 << true;
    QTest::newRow("4: 4 gut, 3 richtig") << 4 << 4 << 3 << false;
    QTest::newRow("4: eins zu viel") << 4 << 2 << 3 << false;
    QTest::newRow("6: 2 gut, 6 richtig") << 6 << 2 << 6 << false;
    QTest::newRow("6: 3 gut, 3 richtig") << 6 << 3 << 3 << true;
    QTest::newRow("6: 3 gut, 4 richtig") << 6 << 3 << 4 << false;
    QTest::newRow("negativ") << 6 << -1 << 0 << false;
  }
  void zulaessig() {
    QFETCH(int, n);
    QFETCH(int, gut);
    QFETCH(int, richtig);
    QFETCH(bool, ja);
    QCOMPARE(kern::Rechner::zulaessig({gut, richtig}, n), ja);
  }

  // A score that is none is refused at once with its row, before anything is taken for a find.
  void unmoegliche_wertung_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<int>("gut");
    QTest::addColumn<int>("richtig");
    QTest::newRow("6 Ziffern, 2 gut, 6 richtig") << 6 << 2 << 6;
    QTest::newRow("4 Ziffern, 4 gut, 3 richtig") << 4 << 4 << 3;
  }
  void unmoegliche_wertung() {
    QFETCH(int, ziffern);
    QFETCH(int, gut);
    QFETCH(int, richtig);
    kern::Rechner r({ziffern, true}, 12);
    QCOMPARE(r.beginnen().folge, Folge::Geraten);
    const kern::Rechner::Schritt s = r.bewerten(0, {{gut, richtig}});
    QCOMPARE(s.folge, Folge::Unmoeglich);
    QCOMPARE(s.zeile, 0);
    QCOMPARE(r.zeilen().size(), 1);
    QVERIFY(!r.zeilen()[0].wertung);
  }

  // Whole games against codes kept in mind and scored honestly: found, with the code.
  void findet_den_code_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<QList<int>>("code");
    QTest::newRow("4, ohne doppelte") << 4 << false << QList<int>{7, 2, 5, 0, 0, 0};
    QTest::newRow("4, doppelte") << 4 << true << QList<int>{8, 8, 0, 8, 0, 0};
    QTest::newRow("6, doppelte") << 6 << true << QList<int>{4, 7, 4, 7, 7, 8};
  }
  void findet_den_code() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(QList<int>, code);
    kern::Rechner r({ziffern, doppelt}, 12);
    kern::Rechner::Schritt s = r.beginnen();
    while (s.folge == Folge::Geraten) {
      const qsizetype k = r.zeilen().size() - 1;
      s = r.bewerten(k, gezeigt(r, ehrlich(r, k, code)));
    }
    QCOMPARE(s.folge, Folge::Gefunden);
    QCOMPARE(s.zeile, r.zeilen().size() - 1);
    QCOMPARE(QList<int>(r.zeilen().last().code, r.zeilen().last().code + ziffern), code.mid(0, ziffern));
  }

  // The first guess taken for the code. A full score on the second guess is a find exactly when
  // that guess is a code and gives the first row's score; otherwise it is a contradiction, and the
  // rows stay for a correction. Every first score that leaves the computer a second guess.
  void voller_treffer() {
    kern::Rechner r({6, true}, 12);
    r.beginnen();
    QCOMPARE(r.bewerten(0, {{0, 6}}).folge, Folge::Gefunden);

    const kern::Codemenge menge{4, true};
    int gefunden = 0, widersprueche = 0;
    for (int richtig = 0; richtig < 4; ++richtig)
      for (int gut = 0; gut + richtig <= 4; ++gut) {
        kern::Rechner x(menge, 12);
        x.beginnen();
        if (x.bewerten(0, {{gut, richtig}}).folge != Folge::Geraten) continue;
        kern::Versuch v;
        std::copy(x.zeilen()[0].code, x.zeilen()[0].code + kern::STELLEN, v.tipp);
        v.gut = gut;
        v.richtig = richtig;
        const qint32* zweiter = x.zeilen()[1].code;
        const bool kann = menge.enthaelt(zweiter) && menge.passt(zweiter, {v});
        const kern::Rechner::Schritt s = x.bewerten(1, {{gut, richtig}, {0, 4}});
        QCOMPARE(s.folge, kann ? Folge::Gefunden : Folge::Widerspruch);
        QCOMPARE(s.zeile, 1);
        QCOMPARE(x.zeilen().size(), 2);
        ++(kann ? gefunden : widersprueche);
      }
    // Both ways were taken, or the table proved only one of them.
    QVERIFY(gefunden > 0);
    QVERIFY(widersprueche > 0);
  }

  // Row 1 scored 0/0, row 2 scored 1/1, row 1 then shown as 2/0 without confirming it, row 3
  // scored as all right: nothing is taken until row 1 is confirmed or set back.
  void geaenderte_fruehere_zeile_haelt_zurueck() {
    kern::Rechner r({6, true}, 12);
    r.beginnen();
    QCOMPARE(r.bewerten(0, {{0, 0}}).folge, Folge::Geraten);
    QCOMPARE(r.bewerten(1, {{0, 0}, {1, 1}}).folge, Folge::Geraten);
    QCOMPARE(r.zeilen().size(), 3);

    kern::Rechner::Schritt s = r.bewerten(2, {{2, 0}, {1, 1}, {0, 6}});
    QCOMPARE(s.folge, Folge::Zurueckgehalten);
    QCOMPARE(s.zeile, 0);
    QCOMPARE(s.behalten, 3);
    QCOMPARE(r.zeilen().size(), 3);
    QCOMPARE(r.zeilen()[0].wertung, Wertung({0, 0}));
    QVERIFY(!r.zeilen()[2].wertung);

    // Confirmed in its own row: the computer guesses anew from there.
    s = r.bewerten(0, {{2, 0}, {1, 1}, {0, 6}});
    QCOMPARE(s.folge, Folge::Geraten);
    QCOMPARE(s.behalten, 1);
    QCOMPARE(r.zeilen().size(), 2);
    QCOMPARE(r.zeilen()[0].wertung, Wertung({2, 0}));
    QVERIFY(!r.zeilen()[1].wertung);
  }

  // An earlier row confirmed again as it stands leaves the rows after it; set back, a held row
  // lets the later one go on.
  void unveraendert_und_zurueckgestellt() {
    kern::Rechner r({4, false}, 15);
    r.beginnen();
    r.bewerten(0, {{1, 0}});
    QCOMPARE(r.zeilen().size(), 2);
    const QList<int> zweiter(r.zeilen()[1].code, r.zeilen()[1].code + 4);
    QCOMPARE(r.bewerten(0, {{1, 0}, {0, 0}}).folge, Folge::Unveraendert);
    QCOMPARE(QList<int>(r.zeilen()[1].code, r.zeilen()[1].code + 4), zweiter);
    QCOMPARE(r.bewerten(1, {{2, 0}, {0, 1}}).folge, Folge::Zurueckgehalten);
    const kern::Rechner::Schritt s = r.bewerten(1, {{1, 0}, {0, 1}});
    QVERIFY(s.folge == Folge::Geraten || s.folge == Folge::Widerspruch);
    QCOMPARE(r.zeilen()[1].wertung, Wertung({0, 1}));
  }

  // Scores that no code gives: the computer says so and keeps the rows; after its last guess
  // it gives up.
  void widerspruch_und_aufgeben() {
    kern::Rechner r({6, true}, 12);
    r.beginnen();
    // Five right and one misplaced: no code gives that.
    const kern::Rechner::Schritt s = r.bewerten(0, {{1, 5}});
    QCOMPARE(s.folge, Folge::Widerspruch);
    QCOMPARE(s.zeile, 0);
    QCOMPARE(r.zeilen().size(), 1);

    const QList<int> code{8, 7, 6, 5, 0, 0};
    kern::Rechner a({4, false}, 2);
    a.beginnen();
    QCOMPARE(a.bewerten(0, gezeigt(a, ehrlich(a, 0, code))).folge, Folge::Geraten);
    const Wertung zweite = ehrlich(a, 1, code);
    QVERIFY(zweite.richtig < 4);
    const kern::Rechner::Schritt t = a.bewerten(1, gezeigt(a, zweite));
    QCOMPARE(t.folge, Folge::Aufgegeben);
    QCOMPARE(t.zeile, 1);
    QCOMPARE(a.zeilen().size(), 2);
  }
};

QTEST_APPLESS_MAIN(TestKernRechner)
#include "tst_kern_rechner.moc"
