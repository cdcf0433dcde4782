/*
 * Checks kern::Optionen, which holds the attempt count, the digit count and two flags. A table
 * fixes the answers of five predicates for each pair of counts, and every row is checked under all
 * four flag combinations. aus_dialog must map the dialog's two choices onto the four standard
 * pairs and reopen on the same choices, and a default-built value must equal 15, 6, false, true.
 */
#include <QTest>
#include <limits>

#include "kern/Optionen.h"

// Every threshold the options are tested against, in one table. The dialog offers 15 or 12
// attempts and 6 or 4 digits; the settings store and game files may hold anything.
class TestKernOptionen : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The rows fix the thresholds. reihen_12_bis_14 holds from 15 games up, stellen_4_und_5 from 6
  // digits up, dialog_zwoelf_spiele at 12 games or fewer, and dialog_vier_ziffern at 4 digits or
  // fewer. gezaehlt holds only for 12 or 15 games with 4 or 6 digits, so 13, 14 or 5 match neither
  // dialog choice and are not counted.
  void schwellen_data() {
    QTest::addColumn<int>("spiele");
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("reihen_12_bis_14");
    QTest::addColumn<bool>("stellen_4_und_5");
    QTest::addColumn<bool>("dialog_zwoelf");
    QTest::addColumn<bool>("dialog_vier");
    QTest::addColumn<bool>("gezaehlt");
    // The extremes of qint32 test the comparisons at both ends of the range.
    const int groesste = std::numeric_limits<qint32>::max();
    const int kleinste = std::numeric_limits<qint32>::min();
    QTest::newRow("15, 6") << 15 << 6 << true << true << false << false << true;
    QTest::newRow("12, 6") << 12 << 6 << false << true << true << false << true;
    QTest::newRow("15, 4") << 15 << 4 << true << false << false << true << true;
    QTest::newRow("12, 4") << 12 << 4 << false << false << true << true << true;
    // Between the pairs the board and the dialog part ways.
    QTest::newRow("13 Spiele") << 13 << 6 << false << true << false << false << false;
    QTest::newRow("14 Spiele") << 14 << 6 << false << true << false << false << false;
    QTest::newRow("5 Ziffern") << 15 << 5 << true << false << false << false << false;
    // Beyond them.
    QTest::newRow("16 Spiele") << 16 << 6 << true << true << false << false << false;
    QTest::newRow("11 Spiele") << 11 << 6 << false << true << true << false << false;
    QTest::newRow("7 Ziffern") << 15 << 7 << true << true << false << false << false;
    QTest::newRow("3 Ziffern") << 15 << 3 << true << false << false << true << false;
    QTest::newRow("0, 0") << 0 << 0 << false << false << true << true << false;
    QTest::newRow("negativ") << -15 << -6 << false << false << true << true << false;
    QTest::newRow("groesste") << groesste << groesste << true << true << false << false << false;
    QTest::newRow("kleinste") << kleinste << kleinste << false << false << true << true << false;
  }

  void schwellen() {
    QFETCH(int, spiele);
    QFETCH(int, ziffern);
    QFETCH(bool, reihen_12_bis_14);
    QFETCH(bool, stellen_4_und_5);
    QFETCH(bool, dialog_zwoelf);
    QFETCH(bool, dialog_vier);
    QFETCH(bool, gezaehlt);
    // Each row is checked with both flags in every combination, so in these rows the answers
    // depend on the counts alone.
    for (const bool doppelt : {true, false}) {
      for (const bool zeit : {true, false}) {
        const kern::Optionen o{spiele, ziffern, zeit, doppelt};
        QCOMPARE(o.reihen_12_bis_14(), reihen_12_bis_14);
        QCOMPARE(o.stellen_4_und_5(), stellen_4_und_5);
        QCOMPARE(o.dialog_zwoelf_spiele(), dialog_zwoelf);
        QCOMPARE(o.dialog_vier_ziffern(), dialog_vier);
        QCOMPARE(o.gezaehlt(), gezaehlt);
      }
    }
  }

  // The dialog's choices give values of the pairs, and the dialog opens on the same choices again.
  void aus_dialog_data() {
    QTest::addColumn<bool>("fuenfzehn");
    QTest::addColumn<bool>("sechs");
    QTest::addColumn<int>("spiele");
    QTest::addColumn<int>("ziffern");
    QTest::newRow("15 Spiele, 6 Ziffern") << true << true << 15 << 6;
    QTest::newRow("12 Spiele, 6 Ziffern") << false << true << 12 << 6;
    QTest::newRow("15 Spiele, 4 Ziffern") << true << false << 15 << 4;
    QTest::newRow("12 Spiele, 4 Ziffern") << false << false << 12 << 4;
  }

  void aus_dialog() {
    QFETCH(bool, fuenfzehn);
    QFETCH(bool, sechs);
    QFETCH(int, spiele);
    QFETCH(int, ziffern);
    for (const bool zeit : {true, false}) {
      for (const bool doppelt : {true, false}) {
        // fuenfzehn false gives 12 games and sechs false gives 4 digits. The flags pass through
        // unchanged, and every result is a counted pair.
        const kern::Optionen o = kern::Optionen::aus_dialog(fuenfzehn, sechs, zeit, doppelt);
        QCOMPARE(o, (kern::Optionen{spiele, ziffern, zeit, doppelt}));
        QCOMPARE(o.dialog_zwoelf_spiele(), !fuenfzehn);
        QCOMPARE(o.dialog_vier_ziffern(), !sechs);
        QCOMPARE(o.reihen_12_bis_14(), fuenfzehn);
        QCOMPARE(o.stellen_4_und_5(), sechs);
        QVERIFY(o.gezaehlt());
      }
    }
  }

  // Without a stored value the game starts with these.
  void vorgabe() { QCOMPARE(kern::Optionen{}, (kern::Optionen{15, 6, false, true})); }
};

QTEST_APPLESS_MAIN(TestKernOptionen)
#include "tst_kern_optionen.moc"
