/*
 * Tests the game rules in kern over plain values. Each slot pairs a `_data` table with a check
 * that feeds every row to one kern function: the clock texts, the scoring of a guess, drawing a
 * code, the end of a turn, the whole turn and the closing message. Scoring is checked two ways:
 * against hand-picked examples, and over random games against `geschlossen`, an independent count.
 * `spiel_laeuft` is checked by playing random games through `zug` and comparing after every turn.
 * The tables also hold counts and digits outside what the game offers, as a file or the settings
 * can bring them.
 */
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <array>

#include "kern/Regeln.h"

// The rules over plain values: no window, no application object.
namespace {

using Ziffern = std::array<qint32, kern::STELLEN>;
using kern::Ausgang;

// Holds the two scores that `kern::bewerten` writes through its out-parameters, so a test can
// return and compare them as one value.
struct Wertung {
  qint32 gut = 0;
  qint32 richtig = 0;
};

// Passes the arrays' storage straight to `kern::bewerten`, which fills `w.gut` and `w.richtig` in
// place. `n` goes through unchecked, so the tables can try counts outside 0 to STELLEN.
Wertung werten(const Ziffern& code, const Ziffern& tipp, int n) {
  Wertung w;
  kern::bewerten(code.data(), tipp.data(), n, w.gut, w.richtig);
  return w;
}

// The closed form: richtig = equal positions; gut = sum over values of min(count in guess, count in
// code), over the played positions, minus richtig.
Wertung geschlossen(const Ziffern& code, const Ziffern& tipp, int n) {
  Wertung w;
  // Counts per value 0-9 over the played positions only. Guess digits index the array unchecked,
  // so guesses must stay in 0-9, as the random test draws them. `n` must stay within the six
  // positions.
  int im_tipp[10] = {}, im_code[10] = {};
  for (int i = 0; i < n; ++i) {
    if (code[i] == tipp[i]) ++w.richtig;
    ++im_tipp[tipp[i]];
    // A code digit outside 0-9 is not tallied, so it can pair with no guess digit.
    if (code[i] >= 0 && code[i] <= 9) ++im_code[code[i]];
  }
  int summe = 0;
  for (int v = 0; v < 10; ++v) summe += std::min(im_tipp[v], im_code[v]);
  // Traced on the first example row: code 1 2 3 4 5 6 against guess 2 1 1 0 0 0 gives richtig 0.
  // The minimums are 1 for value 1 (guess 2, code 1) and 1 for value 2, so the sum is 2 and gut is
  // 2.
  w.gut = summe - w.richtig;
  return w;
}

}  // namespace

// Lets Ausgang serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Ausgang)

class TestKernRegeln : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The game clock shows hours, minutes and seconds without zero padding, and hours never wrap.
  // The largest uint, 4294967295, is 1193046 × 3600 + 1695, and 1695 is 28 minutes 15 seconds.
  void zeit_text_data() {
    QTest::addColumn<uint>("sekunden");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1u << "0:0:1";
    QTest::newRow("59") << 59u << "0:0:59";
    QTest::newRow("60") << 60u << "0:1:0";
    QTest::newRow("3599") << 3599u << "0:59:59";
    QTest::newRow("3600") << 3600u << "1:0:0";
    QTest::newRow("90000") << 90000u << "25:0:0";
    QTest::newRow("groesste") << 4294967295u << "1193046:28:15";
  }

  void zeit_text() {
    QFETCH(uint, sekunden);
    QFETCH(QString, text);
    QCOMPARE(kern::zeit_text(sekunden), text);
  }

  // The statistics' best time reads as a clock, unlike the game clock above.
  void bestzeit_text_data() {
    // Minutes and seconds are padded to two digits, hours are not. For example, 90061 = 25 × 3600
    // + 61 reads 25:01:01.
    QTest::addColumn<uint>("sekunden");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0u << "0:00:00";
    QTest::newRow("2 Minuten 4") << 124u << "0:02:04";
    QTest::newRow("3599") << 3599u << "0:59:59";
    QTest::newRow("3600") << 3600u << "1:00:00";
    QTest::newRow("25 Stunden") << 90061u << "25:01:01";
    QTest::newRow("groesste") << 4294967295u << "1193046:28:15";
  }

  void bestzeit_text() {
    QFETCH(uint, sekunden);
    QFETCH(QString, text);
    QCOMPARE(kern::bestzeit_text(sekunden), text);
  }

  void bewerten_beispiele_data() {
    QTest::addColumn<Ziffern>("code");
    QTest::addColumn<Ziffern>("tipp");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("gut");
    QTest::addColumn<int>("richtig");
    // The guess holds two 1s but the code holds only one 1, so the pair 1 and 1 counts once.
    // Together with the 2, that gives gut 2.
    QTest::newRow("doppelte im Tipp") << Ziffern{1, 2, 3, 4, 5, 6} << Ziffern{2, 1, 1, 0, 0, 0} << 6 << 2 << 0;
    QTest::newRow("doppelte im Code") << Ziffern{1, 1, 2, 2, 3, 3} << Ziffern{1, 2, 1, 2, 1, 2} << 6 << 2 << 2;
    QTest::newRow("verdeckte Stelle zaehlt nicht")
        << Ziffern{0, 1, 2, 3, 4, 5} << Ziffern{4, 0, 7, 3, 0, 0} << 4 << 1 << 1;
    // With n 4, the guess's two 9s lie in positions that are not played, so the four played
    // positions are all right and nothing else scores.
    QTest::newRow("vier richtig") << Ziffern{5, 0, 8, 1, 2, 3} << Ziffern{5, 0, 8, 1, 9, 9} << 4 << 0 << 4;
    QTest::newRow("neun trifft nie") << Ziffern{1, 2, 3, 4, 5, 6} << Ziffern{9, 9, 9, 9, 9, 9} << 6 << 0 << 0;
    QTest::newRow("alles richtig") << Ziffern{8, 8, 8, 0, 0, 0} << Ziffern{8, 8, 8, 0, 0, 0} << 6 << 0 << 6;
    // Code digits from a game file may lie outside 0-9: they match nothing and are not tallied.
    QTest::newRow("Code aus einer Datei")
        << Ziffern{-3, 12, 2, 2, 1000, -1} << Ziffern{2, 2, 2, 9, 0, 0} << 6 << 1 << 1;
    // A digit count outside 0-6 neither reads past the six positions nor hangs.
    QTest::newRow("1000 Ziffern") << Ziffern{1, 2, 3, 4, 5, 6} << Ziffern{1, 2, 3, 4, 5, 6} << 1000 << 0 << 6;
    // A count of 1000 is scored as the six positions (richtig 6). A count of -5 is scored as no
    // position at all, so both scores are 0.
    QTest::newRow("-5 Ziffern") << Ziffern{1, 2, 3, 4, 5, 6} << Ziffern{1, 2, 3, 4, 5, 6} << -5 << 0 << 0;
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

  // Each row plays 20000 random games at one digit count, with or without repeated digits in the
  // code.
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
    // The seed depends on the row, so each row draws its own games, and the same games on every
    // run. A round named in a failure can therefore be replayed.
    QRandomGenerator zufall(4711 + n + doppelt);
    for (int runde = 0; runde < 20000; ++runde) {
      Ziffern code{}, tipp{};
      for (int p = 0; p < 6; ++p) {
        do {
          // `bounded(9)` yields 0 to 8, the range `code_ziehen` draws from. Without doppelt, a
          // digit is drawn again until it differs from the earlier positions. With nine values for
          // six places, this loop always ends.
          code[p] = static_cast<qint32>(zufall.bounded(9));
        } while (!doppelt && std::find(code.begin(), code.begin() + p, code[p]) != code.begin() + p);
        tipp[p] = static_cast<qint32>(zufall.bounded(10));  // guesses may hold 9
      }
      const Wertung ist = werten(code, tipp, n);
      const Wertung soll = geschlossen(code, tipp, n);
      // QFAIL ends the slot at the first differing round and reports both scores.
      if (ist.gut != soll.gut || ist.richtig != soll.richtig)
        QFAIL(qPrintable(QStringLiteral("Runde %1: gut %2 statt %3, richtig %4 statt %5")
                             .arg(runde)
                             .arg(ist.gut)
                             .arg(soll.gut)
                             .arg(ist.richtig)
                             .arg(soll.richtig)));
    }
  }

  // For 20000 consecutive seeds in each mode, every drawn digit must lie in 0-8, and without
  // doppelt all six must differ. More than 10000 distinct codes shows that the seed, not a
  // constant, drives the draw.
  void code_ohne_neun_und_ohne_doppelte() {
    for (bool doppelt : {true, false}) {
      QSet<QString> gesehen;
      bool mehrfach = false;
      for (quint32 saat = 1700000000; saat < 1700000000 + 20000; ++saat) {
        qint32 code[kern::STELLEN];
        kern::code_ziehen(saat, doppelt, code);
        QString text;
        for (qint32 z : code) {
          QVERIFY2(z >= 0 && z <= 8, "gezogene Ziffer ausserhalb 0-8");
          text += QString::number(z);
        }
        // Counting distinct characters counts distinct digits here, because every digit 0-8 is a
        // single character.
        const qsizetype verschiedene = QSet<QChar>(text.begin(), text.end()).size();
        if (!doppelt) QCOMPARE(verschiedene, 6);
        mehrfach = mehrfach || verschiedene < 6;
        gesehen << text;
      }
      // Repeats must show up in some code when doppelt is set, and in no code when it is not.
      QCOMPARE(mehrfach, doppelt);
      QVERIFY(gesehen.size() > 10000);
    }
  }

  // Read off the rows, a turn wins once richtig reaches ziffern, even on the last turn. Otherwise
  // it is lost when spiel_nr has reached spiele (12 of 12, 13 of 13, 1 of 0), and it goes on below
  // that (15 of 20, 16 of 100). With 7 digits, six right never wins.
  void zug_ende_data() {
    QTest::addColumn<uint>("spiel_nr");  // counted with the guess just made
    QTest::addColumn<int>("spiele");
    QTest::addColumn<int>("richtig");
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<Ausgang>("ausgang");
    QTest::newRow("erster Zug, daneben") << 1u << 15 << 3 << 6 << Ausgang::Weiter;
    QTest::newRow("vorletzter Zug von 12") << 11u << 12 << 5 << 6 << Ausgang::Weiter;
    QTest::newRow("letzter Zug von 12 verloren") << 12u << 12 << 5 << 6 << Ausgang::Verloren;
    QTest::newRow("letzter Zug von 15 verloren") << 15u << 15 << 3 << 4 << Ausgang::Verloren;
    QTest::newRow("letzter Zug richtig gewinnt") << 12u << 12 << 6 << 6 << Ausgang::Gewonnen;
    QTest::newRow("vierstellig gewonnen") << 3u << 15 << 4 << 4 << Ausgang::Gewonnen;
    QTest::newRow("vierstellig, drei richtig") << 3u << 15 << 3 << 4 << Ausgang::Weiter;
    // Values from a game file or the settings are taken as they stand.
    QTest::newRow("13 Spiele, 13. Zug") << 13u << 13 << 0 << 6 << Ausgang::Verloren;
    QTest::newRow("20 Spiele, 15. Zug") << 15u << 20 << 0 << 6 << Ausgang::Weiter;
    QTest::newRow("Zuege ueber 15 aus einer Datei") << 16u << 100 << 0 << 6 << Ausgang::Weiter;
    QTest::newRow("0 Spiele: jeder Zug der letzte") << 1u << 0 << 0 << 6 << Ausgang::Verloren;
    QTest::newRow("0 Ziffern: jeder Zug gewinnt") << 1u << 15 << 0 << 0 << Ausgang::Gewonnen;
    QTest::newRow("0 Spiele, 0 Ziffern") << 1u << 0 << 0 << 0 << Ausgang::Gewonnen;
    QTest::newRow("5 Ziffern") << 2u << 15 << 5 << 5 << Ausgang::Gewonnen;
    QTest::newRow("7 Ziffern: nie gewonnen") << 2u << 15 << 6 << 7 << Ausgang::Weiter;
    QTest::newRow("7 Ziffern, letzter Zug") << 15u << 15 << 6 << 7 << Ausgang::Verloren;
    // More right than played, as with a digit count below 0 from a file: still every one right.
    QTest::newRow("mehr richtig als gespielt") << 3u << 15 << 4 << 2 << Ausgang::Gewonnen;
    QTest::newRow("mehr richtig als gespielt, letzter Zug") << 15u << 15 << 4 << 2 << Ausgang::Gewonnen;
  }

  void zug_ende() {
    QFETCH(uint, spiel_nr);
    QFETCH(int, spiele);
    QFETCH(int, richtig);
    QFETCH(int, ziffern);
    QFETCH(Ausgang, ausgang);
    QCOMPARE(kern::zug_ende(spiel_nr, spiele, richtig, ziffern), ausgang);
  }

  // Whether a game takes another guess is the turn's own end rule, read back from the board: after
  // every turn of whole games, for the options the dialog offers and for values only a file or
  // the store can bring.
  void spiel_laeuft_wie_der_zug_endet_data() {
    QTest::addColumn<int>("spiele");
    QTest::addColumn<int>("ziffern");
    QTest::newRow("15 Spiele, 6 Ziffern") << 15 << 6;
    QTest::newRow("12 Spiele, 4 Ziffern") << 12 << 4;
    QTest::newRow("13 Spiele, 5 Ziffern") << 13 << 5;
    QTest::newRow("0 Spiele") << 0 << 6;
    QTest::newRow("-1 Spiele: endet nur gewonnen") << -1 << 6;
    QTest::newRow("0 Ziffern") << 15 << 0;
    QTest::newRow("7 Ziffern: nie gewonnen") << 15 << 7;
    QTest::newRow("30 Spiele: Zuege ueber 15") << 30 << 4;
  }

  void spiel_laeuft_wie_der_zug_endet() {
    QFETCH(int, spiele);
    QFETCH(int, ziffern);
    // Fixed seed: 200 games per row, each capped at 40 guesses. Rows with -1 or 30 games may
    // simply stop at the cap without an outcome.
    QRandomGenerator zufall(33);
    for (int partie = 0; partie < 200; ++partie) {
      Ziffern code{};
      for (qint32& c : code) c = int(zufall.bounded(9));
      // Before any guess, with counter 0 and nothing right, every row's game is running, even with
      // 0 games allowed.
      QVERIFY(kern::spiel_laeuft(0, spiele, ziffern, 0));
      quint32 nr = 0;
      qint32 richtig_letzte_reihe = 0;
      for (int versuch = 0; versuch < 40; ++versuch) {
        // Now and then the code itself, so games are won too, on any row.
        Ziffern tipp = code;
        // One draw in six keeps the guess equal to the code, so won games occur on any row.
        if (zufall.bounded(6) != 0)
          for (qint32& t : tipp) t = int(zufall.bounded(10));
        const kern::Zug z = kern::zug(nr, spiele, ziffern, code.data(), tipp.data());
        // Only a turn that fills a row changes the last row's score. A turn past the board keeps
        // the previous value, which is what the board would show to `spiel_laeuft`.
        if (z.reihe) richtig_letzte_reihe = z.richtig;
        nr = z.spiel_nr;
        // `spiel_laeuft`, fed the counter after the turn, must report a running game exactly when
        // the turn's outcome is Weiter.
        QCOMPARE(kern::spiel_laeuft(nr, spiele, ziffern, richtig_letzte_reihe), z.ausgang == Ausgang::Weiter);
        if (z.ausgang != Ausgang::Weiter) break;
      }
    }
  }

  // The whole turn, as the window shows and acts on it. Row -1: no row is filled.
  void zug_data() {
    // `reihe` is the row the turn fills, equal to the counter before the turn in these rows. `uhr`
    // is set only by the turn that starts at counter 0. `danach` is the counter plus one.
    QTest::addColumn<uint>("spiel_nr");
    QTest::addColumn<int>("spiele");
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<Ziffern>("code");
    QTest::addColumn<Ziffern>("tipp");
    QTest::addColumn<int>("reihe");
    QTest::addColumn<int>("gut");
    QTest::addColumn<int>("richtig");
    QTest::addColumn<bool>("uhr");
    QTest::addColumn<uint>("danach");
    QTest::addColumn<Ausgang>("ausgang");
    // One code serves most rows. In it every digit is distinct, so gut and richtig are easy to
    // trace.
    const Ziffern code{1, 2, 3, 4, 5, 6};
    QTest::newRow("erster Zug stellt die Uhr")
        << 0u << 15 << 6 << code << Ziffern{2, 1, 1, 0, 0, 6} << 0 << 2 << 1 << true << 1u << Ausgang::Weiter;
    QTest::newRow("zweiter Zug laesst die Uhr")
        << 1u << 15 << 6 << code << Ziffern{9, 9, 9, 9, 9, 9} << 1 << 0 << 0 << false << 2u << Ausgang::Weiter;
    QTest::newRow("12. Zug von 12 verliert")
        << 11u << 12 << 6 << code << Ziffern{1, 2, 3, 4, 5, 0} << 11 << 0 << 5 << false << 12u << Ausgang::Verloren;
    QTest::newRow("15. Zug von 15 in Reihe 14 verliert")
        << 14u << 15 << 6 << code << Ziffern{6, 5, 4, 3, 2, 1} << 14 << 6 << 0 << false << 15u << Ausgang::Verloren;
    QTest::newRow("richtiger letzter Zug gewinnt")
        << 11u << 12 << 6 << code << code << 11 << 0 << 6 << false << 12u << Ausgang::Gewonnen;
    QTest::newRow("richtiger erster Zug gewinnt")
        << 0u << 15 << 6 << code << code << 0 << 0 << 6 << true << 1u << Ausgang::Gewonnen;
    QTest::newRow("vierstellig, verdeckte Stellen egal")
        << 3u << 15 << 4 << code << Ziffern{1, 2, 3, 4, 9, 9} << 3 << 0 << 4 << false << 4u << Ausgang::Gewonnen;
    QTest::newRow("vierstellig, nur verdeckt getroffen")
        << 2u << 12 << 4 << code << Ziffern{5, 6, 0, 0, 0, 0} << 2 << 0 << 0 << false << 3u << Ausgang::Weiter;
    QTest::newRow("doppelte Ziffern im Tipp") << 4u << 15 << 6 << Ziffern{1, 1, 2, 2, 3, 3} << Ziffern{1, 2, 1, 2, 1, 2}
                                              << 4 << 2 << 2 << false << 5u << Ausgang::Weiter;
    // Counts and options outside their pairs come only from a game file or the settings.
    QTest::newRow("Reihe 15 zeigt nichts und wertet nichts")
        << 15u << 20 << 6 << code << code << -1 << 0 << 0 << false << 16u << Ausgang::Weiter;
    // At counter 15 no row is filled and nothing is scored. With 15 games allowed, the turn is
    // still lost even though the guess equals the code, because it counts 0 right.
    QTest::newRow("Reihe 15 von 15: der Code verliert")
        << 15u << 15 << 6 << code << code << -1 << 0 << 0 << false << 16u << Ausgang::Verloren;
    // The counter 4294967295 plus one wraps to 0, and at the wrapped counter the game goes on.
    QTest::newRow("Zaehler -1 laeuft auf 0")
        << 4294967295u << 15 << 6 << code << code << -1 << 0 << 0 << false << 0u << Ausgang::Weiter;
    QTest::newRow("13 Spiele, 13. Zug") << 12u << 13 << 6 << code << Ziffern{0, 0, 0, 0, 0, 0} << 12 << 0 << 0 << false
                                        << 13u << Ausgang::Verloren;
    QTest::newRow("5 Ziffern gewinnen mit 5")
        << 0u << 15 << 5 << code << Ziffern{1, 2, 3, 4, 5, 0} << 0 << 0 << 5 << true << 1u << Ausgang::Gewonnen;
    // With -1 digits, 0 right already reaches the count, so any guess wins.
    QTest::newRow("-1 Ziffern: jeder Zug gewinnt")
        << 5u << 15 << -1 << code << Ziffern{0, 0, 0, 0, 0, 0} << 5 << 0 << 0 << false << 6u << Ausgang::Gewonnen;
  }

  void zug() {
    QFETCH(uint, spiel_nr);
    QFETCH(int, spiele);
    QFETCH(int, ziffern);
    QFETCH(Ziffern, code);
    QFETCH(Ziffern, tipp);
    QFETCH(int, reihe);
    QFETCH(int, gut);
    QFETCH(int, richtig);
    QFETCH(bool, uhr);
    QFETCH(uint, danach);
    QFETCH(Ausgang, ausgang);
    const kern::Zug z = kern::zug(spiel_nr, spiele, ziffern, code.data(), tipp.data());
    // A missing row must match a table value of -1. The row's index is compared only when one is
    // present.
    QCOMPARE(z.reihe.has_value(), reihe >= 0);
    if (z.reihe) QCOMPARE(*z.reihe, static_cast<quint32>(reihe));
    QCOMPARE(z.gut, gut);
    QCOMPARE(z.richtig, richtig);
    QCOMPARE(z.uhr_stellen, uhr);
    QCOMPARE(z.spiel_nr, danach);
    QCOMPARE(z.ausgang, ausgang);
  }

  // The message names the outcome, then the code's digits separated by spaces, as many as the
  // count selects.
  void ende_text_data() {
    QTest::addColumn<Ausgang>("ausgang");
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<Ziffern>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("verloren, 6") << Ausgang::Verloren << 6 << Ziffern{1, 2, 3, 4, 5, 6}
                                 << "Das Spiel ist leider aus.\nDie richtigen Ziffern waren 1 2 3 4 5 6";
    QTest::newRow("verloren, 4") << Ausgang::Verloren << 4 << Ziffern{1, 2, 3, 4, 5, 6}
                                 << "Das Spiel ist leider aus.\nDie richtigen Ziffern waren 1 2 3 4";
    QTest::newRow("gewonnen, 6") << Ausgang::Gewonnen << 6 << Ziffern{5, 0, 8, 1, 2, 3}
                                 << "Die Ziffern wurden erraten!\nDie Ziffern waren 5 0 8 1 2 3";
    QTest::newRow("gewonnen, 4") << Ausgang::Gewonnen << 4 << Ziffern{5, 0, 8, 1, 2, 3}
                                 << "Die Ziffern wurden erraten!\nDie Ziffern waren 5 0 8 1";
    // Four digits up to five played, six from six on; a file may set any count.
    QTest::newRow("5 Ziffern") << Ausgang::Gewonnen << 5 << Ziffern{5, 0, 8, 1, 2, 3}
                               << "Die Ziffern wurden erraten!\nDie Ziffern waren 5 0 8 1";
    QTest::newRow("0 Ziffern") << Ausgang::Gewonnen << 0 << Ziffern{5, 0, 8, 1, 2, 3}
                               << "Die Ziffern wurden erraten!\nDie Ziffern waren 5 0 8 1";
    QTest::newRow("9 Ziffern") << Ausgang::Verloren << 9 << Ziffern{5, 0, 8, 1, 2, 3}
                               << "Das Spiel ist leider aus.\nDie richtigen Ziffern waren 5 0 8 1 2 3";
    // Code digits outside 0-9 are printed as plain numbers, sign included.
    QTest::newRow("Code aus einer Datei") << Ausgang::Verloren << 6 << Ziffern{-2, 0, 12, 1, 2, 3}
                                          << "Das Spiel ist leider aus.\nDie richtigen Ziffern waren -2 0 12 1 2 3";
  }

  void ende_text() {
    QFETCH(Ausgang, ausgang);
    QFETCH(int, ziffern);
    QFETCH(Ziffern, code);
    QFETCH(QString, text);
    QCOMPARE(kern::ende_text(ausgang, code.data(), ziffern), text);
  }
};

QTEST_APPLESS_MAIN(TestKernRegeln)
#include "tst_kern_regeln.moc"
