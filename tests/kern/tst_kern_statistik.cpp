/*
 * Tests the player's per-kind record (kern::Statistik) and the daily-game record
 * (kern::Tagesstatistik) through their text form. Game ends written in a short notation are parsed
 * by verlauf and fed one by one to zaehlen. The resulting text() is compared with an expected
 * string and then read back with aus_text, which must give the same record. Any text that breaks a
 * rule of the format must read as an empty record (leer()). Other tests cover counts held at the
 * 32-bit maximum, the eight kinds of game, and kern::zaehlen, which feeds one game end to both
 * records.
 */
#include <QTest>

#include "kern/Statistik.h"

namespace {

// A row of game ends, e.g. "S5/83 S3 N": S = won with that many guesses (after "/" the seconds
// on the clock; without it the clock was off), N = lost after that many guesses; a "T" at the end:
// the hint was shown in that game.
QList<kern::Spielende> verlauf(const QString& text) {
  // One Spielende per blank-separated token, in order; empty tokens from repeated blanks are
  // skipped.
  QList<kern::Spielende> enden;
  // The token is taken by value, so the chop below changes only this copy.
  for (QString t : text.split(u' ', Qt::SkipEmptyParts)) {
    kern::Spielende e;
    // The trailing T is removed before the rest is parsed, so "S5/83T" yields 83 seconds rather
    // than an unparsable "83T".
    e.mit_tipp = t.endsWith(u'T');
    if (e.mit_tipp) t.chop(1);
    e.gewonnen = t.startsWith(u'S');
    // mid(1) drops the S or N letter. "S5/83" splits into ["5","83"], giving 5 guesses, clock on
    // and 83 seconds. "N15" splits into ["15"], giving 15 guesses with the clock off. split always
    // returns at least one part, so teiles[0] exists even for a bare "S".
    const QStringList teile = t.mid(1).split(u'/');
    // QString::toUInt gives 0 when the text is no number, so a bare "S" is read as a win with 0
    // guesses.
    e.zuege = teile[0].toUInt();
    e.mit_uhr = teile.size() > 1;
    e.sekunden = e.mit_uhr ? teile[1].toUInt() : 0;
    enden << e;
  }
  return enden;
}

// One zero for each guess count from 1 to 15: the zuege field of a record that has no wins.
const QString NULLEN = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");

}  // namespace

// The player's record: what counts, how it is kept, and what a damaged value gives.
using Tagesspiele = QList<std::pair<QDate, bool>>;

// Test slots run in declaration order. Each *_data slot supplies the rows for the slot of the same
// name without the suffix.
class TestKernStatistik : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row pairs a history of game ends with the exact text() it must produce. The field order
  // is fixed. bestzeit appears only after a timed win without a hint. mit_tipp appears only when
  // it is not zero.
  void zaehlregeln_data() {
    QTest::addColumn<QString>("spiele");
    QTest::addColumn<QString>("text");
    QTest::newRow("nichts") << ""
                            << "gewonnen=0 verloren=0 serie=0 beste_serie=0 zuege=" + NULLEN;
    QTest::newRow("ein Sieg mit Uhr")
        << "S5/83"
        << "gewonnen=1 verloren=0 serie=1 beste_serie=1 zuege=0,0,0,0,1,0,0,0,0,0,0,0,0,0,0 bestzeit=83";
    QTest::newRow("ein Sieg ohne Uhr: keine Bestzeit")
        << "S5"
        << "gewonnen=1 verloren=0 serie=1 beste_serie=1 zuege=0,0,0,0,1,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("eine Niederlage") << "N15"
                                     << "gewonnen=0 verloren=1 serie=0 beste_serie=0 zuege=" + NULLEN;
    QTest::newRow("Niederlage mit Uhr: keine Bestzeit")
        << "N12/40"
        << "gewonnen=0 verloren=1 serie=0 beste_serie=0 zuege=" + NULLEN;
    // Two wins make a run of 2, the loss drops it to 0, and the last win starts it again at 1.
    // beste_serie keeps 2. Guess counts 3, 4 and 2 each add one to the second, third and fourth
    // slots.
    QTest::newRow("Serie reißt und beginnt neu")
        << "S3 S4 N15 S2"
        << "gewonnen=3 verloren=1 serie=1 beste_serie=2 zuege=0,1,1,1,0,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("längste Serie bleibt nach Niederlage")
        << "S1 S1 S1 N12"
        << "gewonnen=3 verloren=1 serie=0 beste_serie=3 zuege=3,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    // bestzeit is the smallest time over wins played with the clock: min(100, 90, 95) = 90. The
    // untimed S6 cannot count.
    QTest::newRow("Bestzeit nur aus Spielen mit Uhr")
        << "S6/100 S6 S7/90 S2/95"
        << "gewonnen=4 verloren=0 serie=4 beste_serie=4 zuege=0,1,0,0,0,2,1,0,0,0,0,0,0,0,0 bestzeit=90";
    // A time of 0 seconds is a real best time, so bestzeit=0 is written rather than left out.
    QTest::newRow("Sieg in null Sekunden") << "S1/0 S3/5"
                                           << "gewonnen=2 verloren=0 serie=2 beste_serie=2 "
                                              "zuege=1,0,1,0,0,0,0,0,0,0,0,0,0,0,0 bestzeit=0";
    QTest::newRow("Sieg mit dem letzten Versuch")
        << "S15 S12"
        << "gewonnen=2 verloren=0 serie=2 beste_serie=2 zuege=0,0,0,0,0,0,0,0,0,0,0,1,0,0,1";
    QTest::newRow("Sieg mit Tipp: gezählt und vermerkt, aber keine Bestzeit")
        << "S5/83T"
        << "gewonnen=1 verloren=0 serie=1 beste_serie=1 zuege=0,0,0,0,1,0,0,0,0,0,0,0,0,0,0 mit_tipp=1";
    // Wins with a hint add to gewonnen and zuege but never to bestzeit. So 10 and 20 are skipped
    // and the best time stays 100 from the first game.
    QTest::newRow("schneller Sieg mit Tipp schlägt die Bestzeit nicht")
        << "S6/100 S2/10T S3/20T S4"
        << "gewonnen=4 verloren=0 serie=4 beste_serie=4 zuege=0,1,1,1,0,1,0,0,0,0,0,0,0,0,0 bestzeit=100 mit_tipp=2";
    // The lost N15T has a hint but is not counted in mit_tipp; only the won S3T is.
    QTest::newRow("Niederlage mit Tipp: nur die Siege werden vermerkt")
        << "N15T S3T N12"
        << "gewonnen=1 verloren=2 serie=0 beste_serie=1 zuege=0,0,1,0,0,0,0,0,0,0,0,0,0,0,0 mit_tipp=1";
    // Guess counts outside 1 to 15 are put in the nearest end slot: 0 goes to the first slot and
    // 40 to the fifteenth.
    QTest::newRow("Versuchszahl aus einer fremden Datei")
        << "S0 S40"
        << "gewonnen=2 verloren=0 serie=2 beste_serie=2 zuege=1,0,0,0,0,0,0,0,0,0,0,0,0,0,1";
  }

  void zaehlregeln() {
    QFETCH(QString, spiele);
    QFETCH(QString, text);
    kern::Statistik s;
    // A fresh Statistik counts the history in order, since serie depends on the order of wins and
    // losses.
    for (const kern::Spielende& e : verlauf(spiele)) s.zaehlen(e);
    QCOMPARE(s.text(), text);
    // What is stored reads back as it was.
    QCOMPARE(kern::Statistik::aus_text(s.text()), s);
  }

  // Anything the program did not write starts the record afresh.
  void beschaedigt_data() {
    QTest::addColumn<QString>("text");
    const QString gut =
        QStringLiteral("gewonnen=2 verloren=1 serie=1 beste_serie=1 zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0,0");
    // These checks show the base text reads correctly with and without a best time, so each row
    // below fails only because of its own change.
    QVERIFY(!kern::Statistik::aus_text(gut).leer());
    QVERIFY(!kern::Statistik::aus_text(gut + " bestzeit=7").leer());
    QTest::newRow("leer") << "";
    QTest::newRow("Unsinn") << "\x01\x02 kaputt";
    QTest::newRow("Feld fehlt") << "gewonnen=2 verloren=1 serie=1 zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("Feld zu viel") << gut + " bestzeit=7 noch=1";
    QTest::newRow("Reihenfolge") << "verloren=1 gewonnen=2 serie=1 beste_serie=1 zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("negativ") << "gewonnen=2 verloren=-1 serie=1 beste_serie=1 zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("Vorzeichen") << "gewonnen=+2 verloren=1 serie=1 beste_serie=1 zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("hexadezimal") << "gewonnen=0x2 verloren=1 serie=1 beste_serie=1 zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0,0";
    // 4294967296 is 2^32, one more than the largest quint32.
    QTest::newRow("zu groß") << "gewonnen=2 verloren=4294967296 serie=1 beste_serie=1 "
                                "zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("14 Versuchszahlen")
        << "gewonnen=2 verloren=1 serie=1 beste_serie=1 zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0";
    // gewonnen=3 while the guess counts 0+1+1 add up to only 2.
    QTest::newRow("Summe passt nicht") << "gewonnen=3 verloren=1 serie=1 beste_serie=1 "
                                          "zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("Serie länger als längste") << "gewonnen=2 verloren=1 serie=2 beste_serie=1 "
                                                 "zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("längste Serie länger als die Siege") << "gewonnen=2 verloren=1 serie=1 beste_serie=3 "
                                                           "zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("Bestzeit ohne Sieg") << "gewonnen=0 verloren=1 serie=0 beste_serie=0 zuege=" + NULLEN +
                                               " bestzeit=3";
    QTest::newRow("doppeltes Leerzeichen") << QString(gut).replace(" serie", "  serie");
    QTest::newRow("Leerzeichen am Ende") << gut + " ";
    QTest::newRow("Bestzeit leer") << gut + " bestzeit=";
    QTest::newRow("mehr Siege mit Tipp als Siege") << gut + " mit_tipp=3";
    QTest::newRow("mit Tipp vor der Bestzeit") << gut + " mit_tipp=1 bestzeit=7";
    QTest::newRow("mit Tipp doppelt") << gut + " mit_tipp=1 mit_tipp=1";
    QTest::newRow("mit Tipp leer") << gut + " mit_tipp=";
    QTest::newRow("mit Tipp negativ") << gut + " bestzeit=7 mit_tipp=-1";
  }

  // Records written before the hint was counted read as they did; the new field may stand with
  // or without a best time.
  void lesen_data() {
    // Reads texts with and without the optional bestzeit and mit_tipp fields, checks the parsed
    // values and writes them back.
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("gewonnen");
    QTest::addColumn<int>("bestzeit");  // -1: none
    QTest::addColumn<quint32>("mit_tipp");
    const QString gut =
        QStringLiteral("gewonnen=2 verloren=1 serie=1 beste_serie=1 zuege=0,1,1,0,0,0,0,0,0,0,0,0,0,0,0");
    QTest::newRow("früher geschrieben, ohne Bestzeit") << gut << 2u << -1 << 0u;
    QTest::newRow("früher geschrieben, mit Bestzeit") << gut + " bestzeit=7" << 2u << 7 << 0u;
    QTest::newRow("mit Tipp, ohne Bestzeit") << gut + " mit_tipp=2" << 2u << -1 << 2u;
    QTest::newRow("mit Tipp und Bestzeit") << gut + " bestzeit=7 mit_tipp=1" << 2u << 7 << 1u;
  }

  void lesen() {
    QFETCH(QString, text);
    QFETCH(quint32, gewonnen);
    QFETCH(int, bestzeit);
    QFETCH(quint32, mit_tipp);
    const kern::Statistik s = kern::Statistik::aus_text(text);
    QCOMPARE(s.gewonnen, gewonnen);
    // A best time of -1 in the row stands for a record with no best time, so has_value must be
    // false exactly then.
    QCOMPARE(s.bestzeit.has_value(), bestzeit >= 0);
    if (bestzeit >= 0) QCOMPARE(*s.bestzeit, quint32(bestzeit));
    QCOMPARE(s.mit_tipp, mit_tipp);
    // Written back unchanged: a record that never saw a hint keeps its old form.
    QCOMPARE(s.text(), text);
  }

  void beschaedigt() {
    QFETCH(QString, text);
    QVERIFY(kern::Statistik::aus_text(text).leer());
  }

  // Counts at the 32-bit limit stay there and the record stays readable.
  void am_hoechstwert_data() {
    // Each row starts from a record read from text, plays a short history and gives the exact text
    // expected afterwards.
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("spiele");
    QTest::addColumn<QString>("nachher");
    const QString max = QStringLiteral("4294967295");
    const QString fast = QStringLiteral("4294967294");
    // gewonnen is already at the maximum, so the win changes neither gewonnen nor zuege, and the
    // guess counts still add up to gewonnen. serie still goes from 0 to 1 and the timed win still
    // sets bestzeit=40.
    QTest::newRow("Siege voll, noch ein Sieg")
        << "gewonnen=" + max + " verloren=0 serie=0 beste_serie=5 zuege=" + max + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0"
        << "S3/40"
        << "gewonnen=" + max + " verloren=0 serie=1 beste_serie=5 zuege=" + max +
               ",0,0,0,0,0,0,0,0,0,0,0,0,0,0 bestzeit=40";
    // Starting one below the maximum, S4 raises gewonnen, serie and beste_serie to 4294967295 and
    // adds 1 to the fourth guess slot. S5 then leaves all of them there, and its fifth slot stays
    // 0.
    QTest::newRow("ein Sieg bis voll, dann zwei")
        << "gewonnen=" + fast + " verloren=3 serie=" + fast + " beste_serie=" + fast + " zuege=0,0," + fast +
               ",0,0,0,0,0,0,0,0,0,0,0,0"
        << "S4 S5"
        << "gewonnen=" + max + " verloren=3 serie=" + max + " beste_serie=" + max + " zuege=0,0," + fast +
               ",1,0,0,0,0,0,0,0,0,0,0,0";
    // The loss leaves verloren at the maximum but still drops serie to 0, and S2 then counts as
    // usual.
    QTest::newRow("Niederlagen voll") << "gewonnen=1 verloren=" + max +
                                             " serie=1 beste_serie=1 zuege=1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
                                      << "N15 S2"
                                      << "gewonnen=2 verloren=" + max +
                                             " serie=1 beste_serie=1 zuege=1,1,0,0,0,0,0,0,0,0,0,0,0,0,0";
  }

  void am_hoechstwert() {
    QFETCH(QString, vorher);
    QFETCH(QString, spiele);
    QFETCH(QString, nachher);
    kern::Statistik s = kern::Statistik::aus_text(vorher);
    QVERIFY(!s.leer());
    for (const kern::Spielende& e : verlauf(spiele)) s.zaehlen(e);
    QCOMPARE(s.text(), nachher);
    QCOMPARE(kern::Statistik::aus_text(s.text()), s);
  }

  // Kinds are listed with 15 games before 12, 6 digits before 4, and repeated digits allowed
  // before not allowed. name() joins the three values with underscores.
  void spielarten() {
    const QList<kern::Spielart> alle = kern::Spielart::alle();
    QCOMPARE(alle.size(), 8);
    QStringList namen;
    for (const kern::Spielart& a : alle) {
      QVERIFY(a.gezaehlt());
      namen << a.name();
    }
    QCOMPARE(namen, (QStringList{"15_6_doppelt", "15_6_einfach", "15_4_doppelt", "15_4_einfach", "12_6_doppelt",
                                 "12_6_einfach", "12_4_doppelt", "12_4_einfach"}));
    QCOMPARE(alle[3].titel(), QStringLiteral("15 Spiele, 4 Ziffern, keine doppelten Ziffern"));
    QCOMPARE(alle[4].titel(), QStringLiteral("12 Spiele, 6 Ziffern, doppelte Ziffern zulassen"));
    // Values that only an edited store or file can give are not counted.
    QVERIFY(!(kern::Spielart{20, 6, true}.gezaehlt()));
    QVERIFY(!(kern::Spielart{15, 5, true}.gezaehlt()));
    QVERIFY(!(kern::Spielart{0, 0, false}.gezaehlt()));
  }

  // The game of the day: each day counts once, and a run needs one won day after the other.
  void tage_zaehlen_data() {
    QTest::addColumn<Tagesspiele>("spiele");
    QTest::addColumn<QList<bool>>("gezaehlt");
    QTest::addColumn<QList<quint32>>("stand");  // tage, gewonnen, serie, beste_serie
    const QDate d(2026, 12, 30);
    QTest::newRow("drei Tage gewonnen, über den Jahreswechsel")
        << Tagesspiele{{d, true}, {d.addDays(1), true}, {d.addDays(2), true}} << QList<bool>{true, true, true}
        << QList<quint32>{3, 3, 3, 3};
    // Only the first play of a day counts, and it was lost: the two later wins on the same date
    // return false and change nothing.
    QTest::newRow("derselbe Tag zählt einmal") << Tagesspiele{{d, false}, {d, true}, {d, true}}
                                               << QList<bool>{true, false, false} << QList<quint32>{1, 0, 0, 0};
    // A date earlier than the last counted day is refused, so the record stays at one won day.
    QTest::newRow("ein früherer Tag zählt nicht mehr")
        << Tagesspiele{{d, true}, {d.addDays(-1), true}} << QList<bool>{true, false} << QList<quint32>{1, 1, 1, 1};
    // Days d, d+1 and d+3 are all won, but d+2 is missing. The run reaches 2, restarts at 1, and
    // beste_serie keeps 2.
    QTest::newRow("ein ausgelassener Tag beendet die Serie")
        << Tagesspiele{{d, true}, {d.addDays(1), true}, {d.addDays(3), true}} << QList<bool>{true, true, true}
        << QList<quint32>{3, 3, 1, 2};
    // The lost middle day resets the run, so the third day starts at 1 and beste_serie never goes
    // above 1.
    QTest::newRow("ein verlorener Tag beendet die Serie")
        << Tagesspiele{{d, true}, {d.addDays(1), false}, {d.addDays(2), true}} << QList<bool>{true, true, true}
        << QList<quint32>{3, 2, 1, 1};
  }
  void tage_zaehlen() {
    QFETCH(Tagesspiele, spiele);
    QFETCH(QList<bool>, gezaehlt);
    QFETCH(QList<quint32>, stand);
    kern::Tagesstatistik t;
    // zaehlen returns whether that day counted. Each return is checked in order before the final
    // totals.
    for (qsizetype i = 0; i < spiele.size(); ++i) QCOMPARE(t.zaehlen(spiele[i].first, spiele[i].second), gezaehlt[i]);
    QCOMPARE((QList<quint32>{t.tage, t.gewonnen, t.serie, t.beste_serie}), stand);
    // What was written reads back the same.
    QCOMPARE(kern::Tagesstatistik::aus_text(t.text()), t);
  }

  // The run as the window shows it: it goes on through yesterday, and ends once a day is missed.
  void tage_serie_am() {
    // A run counts up to the given day while yesterday or today was won. On d+1 the run of 2 still
    // stands; by d+2, day d+1 has passed unplayed, so it is 0.
    kern::Tagesstatistik t;
    const QDate d(2027, 3, 1);
    t.zaehlen(d.addDays(-1), true);
    t.zaehlen(d, true);
    QCOMPARE(t.serie_am(d), 2u);
    QCOMPARE(t.serie_am(d.addDays(1)), 2u);
    QCOMPARE(t.serie_am(d.addDays(2)), 0u);
    QCOMPARE(t.beste_serie, 2u);
  }

  // A day's game counts in its kind too, but a day played again counts nowhere.
  void tag_und_art_zusammen() {
    // The first call counts day 2027-01-01 in both records. The second call with the same date
    // changes neither, not even the per-kind record. Once the date is cleared, the game counts
    // only in the per-kind record.
    kern::Statistik s;
    kern::Tagesstatistik t;
    kern::Spielende e;
    e.gewonnen = true;
    e.zuege = 5;
    e.tagesspiel = QDate(2027, 1, 1);
    kern::zaehlen(s, t, e);
    kern::zaehlen(s, t, e);
    QCOMPARE(s.gewonnen, 1u);
    QCOMPARE(t.tage, 1u);
    e.tagesspiel.reset();
    kern::zaehlen(s, t, e);
    QCOMPARE(s.gewonnen, 2u);
    QCOMPARE(t.tage, 1u);
  }

  // Each row breaks one rule of the daily text. gewonnen ≤ tage, any counted day needs letzter,
  // serie ≤ beste_serie, dates must be real and written yyyy-MM-dd with two-digit month and day,
  // letzter_sieg may not be after letzter, and numbers have no sign.
  void tage_beschaedigt_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("leer") << "";
    QTest::newRow("mehr Siege als Tage")
        << "tage=1 gewonnen=2 serie=0 beste_serie=0 letzter=2027-01-01 letzter_sieg=2027-01-01";
    QTest::newRow("Tage ohne Datum") << "tage=1 gewonnen=0 serie=0 beste_serie=0";
    QTest::newRow("Serie über der besten")
        << "tage=2 gewonnen=2 serie=2 beste_serie=1 letzter=2027-01-02 letzter_sieg=2027-01-02";
    QTest::newRow("Datum falsch") << "tage=1 gewonnen=0 serie=0 beste_serie=0 letzter=2027-02-30";
    QTest::newRow("Datum anders geschrieben") << "tage=1 gewonnen=0 serie=0 beste_serie=0 letzter=2027-1-01";
    QTest::newRow("Sieg nach dem letzten Tag")
        << "tage=1 gewonnen=1 serie=1 beste_serie=1 letzter=2027-01-01 letzter_sieg=2027-01-02";
    QTest::newRow("Vorzeichen") << "tage=+1 gewonnen=0 serie=0 beste_serie=0 letzter=2027-01-01";
  }
  void tage_beschaedigt() {
    QFETCH(QString, text);
    QVERIFY(kern::Tagesstatistik::aus_text(text).leer());
  }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestKernStatistik)
#include "tst_kern_statistik.moc"
