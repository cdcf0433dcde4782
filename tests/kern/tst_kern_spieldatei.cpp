/*
 * Tests the game file writer and reader in kern over plain values. Fixtures come from the
 * TESTDATEN directory through `vorlage`, or are written inline as text. `beschreibung` folds a
 * Spielstand into one comparable line. `vorher` fills every field with 99, so any field a read
 * leaves alone shows up. The checks cover the exact bytes written, the line count, line endings,
 * encodings, odd fields and numbers, inputs that must change nothing, the hint mark in the first
 * secret value, round trips, `naechste_zahl` alone, and random bytes after the header.
 */
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include "kern/Spieldatei.h"

// The game file's bytes, written and read over plain values: no window, no application object.
namespace {

using kern::Gelesen;
using kern::Reihe;
using kern::Spielstand;

QByteArray vorlage(const QString& name) {
  QFile f(QStringLiteral(TESTDATEN "/") + name);
  // When the fixture cannot be opened, this returns the text "Vorlage fehlt", which matches no
  // expected result, so the test fails instead of reading an empty file.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("Vorlage fehlt");
}

Reihe reihe(const QByteArray& felder) {
  const QList<QByteArray> teile = felder.split(',');
  Reihe r;
  // Splits at commas into the row's cells. Fields beyond the row's size are dropped, and cells
  // without a field keep their default.
  for (qsizetype i = 0; i < teile.size() && i < qsizetype(r.size()); ++i) r[i] = teile[i];
  return r;
}

// The inverse of `reihe`: cells joined by commas, so an empty cell shows as nothing between two
// commas, as in the expected strings.
QByteArray text(const Reihe& r) { return QList<QByteArray>(r.begin(), r.end()).join(','); }

// What a read left, in one line: options, seconds, count | code | rows.
QString beschreibung(const Spielstand& s) {
  // The six option and count fields are separated by spaces, the booleans printing as 1 or 0. Then
  // comes `|`, the code, `|`, and the rows joined by `;`.
  QStringList code, reihen;
  for (qint32 z : s.gesucht) code << QString::number(z);
  for (const Reihe& r : s.reihen) reihen << QString::fromLatin1(text(r));
  return QStringLiteral("%1 %2 %3 %4 %5 %6|%7|%8")
      .arg(s.spiele)
      .arg(s.ziffern)
      .arg(s.zeit)
      .arg(s.doppelt)
      .arg(s.sekunden)
      .arg(s.spiel_nr)
      .arg(code.join(u' '), reihen.join(u';'));
}

// Values no file gives, so a line that is not read shows.
Spielstand vorher() {
  Spielstand s;
  s.spiele = 99;
  s.ziffern = 99;
  s.zeit = true;
  s.doppelt = true;
  s.sekunden = 99;
  s.spiel_nr = 99;
  std::fill(std::begin(s.gesucht), std::end(s.gesucht), 99);
  // A read replaces this row. Even a file holding only the header leaves no rows, as "nur der
  // Kopf" expects.
  s.reihen << reihe("9,9,9,9,9,9,9,9");
  return s;
}

}  // namespace

// Lets Gelesen serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Gelesen)

class TestKernSpieldatei : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The header is followed by CR LF lines: options, then seconds and counter, then the secret
  // line, then one line per played row. Counter 2 means the third row is not written. Each secret
  // value is the digit times a factor for its position: 2·7, 1·11, 3·13, 0·17, 8·19, 5·23.
  void schreiben_wie_im_beispiel() {
    Spielstand s;
    s.spiele = 15;
    s.ziffern = 6;
    s.zeit = true;
    s.doppelt = false;
    s.sekunden = 83;
    s.spiel_nr = 2;
    const qint32 code[6] = {2, 1, 3, 0, 8, 5};
    std::copy(code, code + 6, s.gesucht);
    s.reihen << reihe("1,2,3,4,5,6,2,1") << reihe("2,1,7,3,4,0,3,2") << reihe("9,9,9,9,9,9,0,0");
    QCOMPARE(kern::spielstand_schreiben(s), QByteArray("ZF1.0\r\n15 6 1 0\r\n83 2\r\n14 11 39 0 152 115\r\n"
                                                       "1 2 3 4 5 6 2 1\r\n2 1 7 3 4 0 3 2\r\n"));
  }

  void schreiben_besondere_werte_data() {
    QTest::addColumn<int>("spiele");
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<int>("geheim");  // at every position
    QTest::addColumn<QByteArray>("reihe0");
    QTest::addColumn<QByteArray>("zeilen_2_bis_5");
    // A row of eight empty cells is written as seven spaces. A default Spielstand writes zeit,
    // doppelt and seconds as 0.
    QTest::newRow("leere Zellen") << 12 << 4 << 0 << QByteArray(",,,,,,,")
                                  << QByteArray("12 4 0 0\r\n0 1\r\n0 0 0 0 0 0\r\n       \r\n");
    // Values from a file are written as they stand; the secret ones as unsigned products.
    QTest::newRow("aus einer Datei") << -5 << 0 << -1 << QByteArray("-1,-1,-1,-1,-1,-1,-1,1 9")
                                     << QByteArray(
                                            "-5 0 0 0\r\n0 1\r\n4294967289 4294967285 4294967283 "
                                            "4294967279 4294967277 4294967273\r\n-1 -1 -1 -1 -1 -1 -1 1 9\r\n");
  }

  // Only the fields set here differ from a default Spielstand. The last cell's inner space ("1 9")
  // is written as it stands.
  void schreiben_besondere_werte() {
    QFETCH(int, spiele);
    QFETCH(int, ziffern);
    QFETCH(int, geheim);
    QFETCH(QByteArray, reihe0);
    QFETCH(QByteArray, zeilen_2_bis_5);
    Spielstand s;
    s.spiele = spiele;
    s.ziffern = ziffern;
    s.spiel_nr = 1;
    std::fill(std::begin(s.gesucht), std::end(s.gesucht), geheim);
    s.reihen << reihe(reihe0);
    QCOMPARE(kern::spielstand_schreiben(s), "ZF1.0\r\n" + zeilen_2_bis_5);
  }

  // Four fixed lines plus one per played row, capped at 15 row lines (19 in all) however large the
  // counter.
  void zeilenzahl_data() {
    QTest::addColumn<uint>("spiel_nr");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("kein Zug") << 0u << 4;
    QTest::newRow("ein Zug") << 1u << 5;
    QTest::newRow("14 Zuege") << 14u << 18;
    QTest::newRow("15 aus einer Datei") << 15u << 19;
    QTest::newRow("weit ueber 14") << 4000000000u << 19;
  }

  void zeilenzahl() {
    QFETCH(uint, spiel_nr);
    QFETCH(int, zeilen);
    Spielstand s;
    s.spiel_nr = spiel_nr;
    // All DATEI_REIHEN rows are present, so only the counter limits how many row lines are
    // written.
    for (int r = 0; r < kern::DATEI_REIHEN; ++r) s.reihen << reihe("1,2,3,4,5,6,0,6");
    const QByteArray inhalt = kern::spielstand_schreiben(s);
    QVERIFY(inhalt.endsWith("\r\n"));
    // Equal counts of CR, LF and CR LF mean every line ends in CR LF and no lone CR or LF occurs.
    QCOMPARE(inhalt.count("\r\n"), zeilen);
    QCOMPARE(inhalt.count('\n'), zeilen);
    QCOMPARE(inhalt.count('\r'), zeilen);
    // Rows from 14 on are empty lines.
    if (spiel_nr >= 15) QVERIFY(inhalt.endsWith("1 2 3 4 5 6 0 6\r\n\r\n"));
  }

  void lesefaelle_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("erwartet");
    // Lines the file does not hold keep what was there before (99); rows are those of the file.
    QTest::newRow("nur der Kopf") << "ZF1.0"
                                  << "99 99 1 1 99 99|99 99 99 99 99 99|";
    QTest::newRow("Zeile 2 mit drei Feldern") << "zeile2_drei_felder.zfd"
                                              << "12 4 0 1 99 99|99 99 99 99 99 99|";
    QTest::newRow("Zeile 2 mit ja") << "zeile2_ja.zfd"
                                    << "12 4 0 1 99 99|99 99 99 99 99 99|";
    QTest::newRow("Zeile 2 leer") << "zeile2_leer.zfd"
                                  << "15 6 0 0 99 99|99 99 99 99 99 99|";
    QTest::newRow("leeres Ziffernfeld") << "leeres_feld.zfd"
                                        << "15 6 0 1 10 1|1 1 1 1 1 1|1,-1,3,4,5,6,2,1";
    QTest::newRow("neuntes Feld") << "neuntes_feld.zfd"
                                  << "15 6 0 1 10 1|1 1 1 1 1 1|1,2,3,4,5,6,2,1 9";
    QTest::newRow("nur LF, kein Ende") << "nur_lf.zfd"
                                       << "12 4 1 0 83 2|2 2 3 4 0 5|1,2,3,4,5,6,2,1;2,1,7,3,4,0,3,2";
    QTest::newRow("CR LF") << "crlf.zfd"
                           << "12 4 1 0 83 2|2 2 3 4 0 5|1,2,3,4,5,6,2,1;2,1,7,3,4,0,3,2";
    QTest::newRow("UTF-16 mit BOM") << "utf16.zfd"
                                    << "12 4 1 0 83 2|2 2 3 4 0 5|1,2,3,4,5,6,2,1;2,1,7,3,4,0,3,2";
    QTest::newRow("UTF-8 mit BOM") << "utf8_bom.zfd"
                                   << "12 4 1 0 83 2|2 2 3 4 0 5|1,2,3,4,5,6,2,1;2,1,7,3,4,0,3,2";
    // 8/7, -22/11 and 47/23, truncated toward zero.
    QTest::newRow("Geheimzahlen krumm und negativ") << "geheim_krumm.zfd"
                                                    << "15 6 0 1 0 15|1 -2 0 0 0 2|";
    // A lone CR ends a line too. The file stops after the counter line, so the code keeps 99 and
    // no rows are read.
    QTest::newRow("nur CR") << "ZF1.0\r12 4 1 1\r7 0"
                            << "12 4 1 1 7 0|99 99 99 99 99 99|";
    // Four empty lines after the header: the options fall back to 15 6 0 0, and the seconds,
    // counter and code to 0. The first empty row reads as seven -1 cells and an empty eighth.
    QTest::newRow("leere Zeilen zwischen CR LF") << "ZF1.0\r\n\r\n\r\n\r\n\r\n"
                                                 << "15 6 0 0 0 0|0 0 0 0 0 0|-1,-1,-1,-1,-1,-1,-1,";
    // Huge, negative and overflowing numbers are taken as they come or fall back.
    QTest::newRow("Zahlen am Rand") << "ZF1.0\r\n-5 99999999999 1 1\r\n-1 -1\r\n"
                                       "2147483647 -2147483648 x 0 0 99999999999\r\n+1 -0 00 99 x 2147483648 \r\n"
                                    << "-5 6 1 1 4294967295 4294967295|306783378 -195225786 0 0 0 0|"
                                       "1,0,0,99,-1,-1,-1,";
  }

  // In "Zahlen am Rand", 99999999999 falls back to 6, and -1 seconds and counter read as
  // 4294967295. 2147483647/7 truncates to 306783378. A non-number or overflowing secret value
  // gives 0. In the row, "x", 2147483648 and the empty field after the trailing space become -1,
  // while the absent eighth field stays empty.
  void lesefaelle() {
    QFETCH(QString, datei);
    QFETCH(QString, erwartet);
    // Names ending in .zfd are fixtures. Any other text is the file content itself, taken as
    // Latin-1 bytes.
    const QByteArray bytes = datei.endsWith(QStringLiteral(".zfd")) ? vorlage(datei) : datei.toLatin1();
    Spielstand s = vorher();
    QCOMPARE(kern::spielstand_lesen(bytes, s), Gelesen::Ok);
    QCOMPARE(beschreibung(s), erwartet);
  }

  // Inputs that hold no game must return KeineZeile or KeinSpiel and leave every field as `vorher`
  // set it. The header must be the exact first line.
  void kein_spiel_aendert_nichts_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Gelesen>("gelesen");
    QTest::newRow("leer") << vorlage(QStringLiteral("leer.zfd")) << Gelesen::KeineZeile;
    QTest::newRow("Blank am Kopf") << vorlage(QStringLiteral("kopf_blank.zfd")) << Gelesen::KeinSpiel;
    QTest::newRow("Kopf klein") << vorlage(QStringLiteral("kopf_klein.zfd")) << Gelesen::KeinSpiel;
    QTest::newRow("leere erste Zeile") << QByteArray("\r\nZF1.0\r\n12 4 1 1\r\n") << Gelesen::KeinSpiel;
    // The explicit length of 14 keeps the embedded zero bytes that QByteArray would otherwise stop
    // at.
    QTest::newRow("UTF-16 ohne BOM") << QByteArray("Z\0F\0001\0.\0000\0\r\0\n\0", 14) << Gelesen::KeinSpiel;
  }

  void kein_spiel_aendert_nichts() {
    QFETCH(QByteArray, bytes);
    QFETCH(Gelesen, gelesen);
    Spielstand s = vorher();
    QCOMPARE(kern::spielstand_lesen(bytes, s), gelesen);
    QCOMPARE(beschreibung(s), beschreibung(vorher()));
  }

  void zeilen_ab_19_zaehlen_nicht() {
    Spielstand s = vorher();
    // The counter is kept as written (20), while only DATEI_REIHEN rows are stored.
    QCOMPARE(kern::spielstand_lesen(vorlage(QStringLiteral("zu_viele_zeilen.zfd")), s), Gelesen::Ok);
    QCOMPARE(s.spiel_nr, 20u);
    QCOMPARE(s.reihen.size(), kern::DATEI_REIHEN);
    QCOMPARE(text(s.reihen[13]), QByteArray("3,3,3,3,3,3,1,2"));
  }

  // The hint's mark is the remainder of the first secret value: the code, the rows and everything
  // else read as from the same file without it, and only remainder 1 is the mark.
  void tipp_marke_data() {
    QTest::addColumn<QByteArray>("zeile4");
    QTest::addColumn<qint32>("erste_ziffer");
    QTest::addColumn<bool>("mit_tipp");
    // With factor 7 at position 0: 14 leaves remainder 0, 15 leaves 1 (the mark, digit 2), 16 and
    // 20 leave 2 and 6. -13 truncates to -1 with remainder -6, and an empty field reads as 0.
    QTest::newRow("ohne") << QByteArray("14 11 39 0 152 115") << 2 << false;
    QTest::newRow("Rest 1") << QByteArray("15 11 39 0 152 115") << 2 << true;
    QTest::newRow("Rest 2") << QByteArray("16 11 39 0 152 115") << 2 << false;
    QTest::newRow("Rest 6") << QByteArray("20 11 39 0 152 115") << 2 << false;
    QTest::newRow("Ziffer 0 mit Marke") << QByteArray("1 11 39 0 152 115") << 0 << true;
    QTest::newRow("negativ") << QByteArray("-13 11 39 0 152 115") << -1 << false;
    QTest::newRow("Feld leer") << QByteArray(" 11 39 0 152 115") << 0 << false;
  }

  void tipp_marke() {
    QFETCH(QByteArray, zeile4);
    QFETCH(qint32, erste_ziffer);
    QFETCH(bool, mit_tipp);
    // Counter 2 makes two rows. `reihen` starts with the CR LF that ends the secret line.
    const QByteArray kopf("ZF1.0\r\n15 6 0 1\r\n0 2\r\n");
    const QByteArray reihen("\r\n1 2 3 4 5 6 2 1\r\n2 1 7 3 4 0 3 2\r\n");
    Spielstand s = vorher();
    // Starts with the opposite value, so the read must set `mit_tipp` in both directions.
    s.mit_tipp = !mit_tipp;
    QCOMPARE(kern::spielstand_lesen(kopf + zeile4 + reihen, s), Gelesen::Ok);
    QCOMPARE(s.mit_tipp, mit_tipp);
    QCOMPARE(s.gesucht[0], erste_ziffer);
    // From the code on, the read must match the unmarked file: the other values divide to 1 3 0 8
    // 5.
    QCOMPARE(beschreibung(s).section(u'|', 1),
             QStringLiteral("%1 1 3 0 8 5|1,2,3,4,5,6,2,1;2,1,7,3,4,0,3,2").arg(erste_ziffer));
  }

  void tipp_marke_geschrieben() {
    Spielstand s;
    QCOMPARE(kern::spielstand_lesen(vorlage(QStringLiteral("mit_tipp.zfd")), s), Gelesen::Ok);
    QVERIFY(s.mit_tipp);
    // Writing the marked game must reproduce the fixture byte for byte, so the writer puts the
    // mark back. Cleared, it writes 14 (2·7) again.
    QCOMPARE(kern::spielstand_schreiben(s), vorlage(QStringLiteral("mit_tipp.zfd")));
    s.mit_tipp = false;
    QVERIFY(kern::spielstand_schreiben(s).contains("\r\n14 11 39 0 152 115\r\n"));
    // A file that ends before the secret line carries no mark: the game read is one without it.
    Spielstand ohne;
    ohne.mit_tipp = true;
    QCOMPARE(kern::spielstand_lesen("ZF1.0\r\n15 6 0 1\r\n", ohne), Gelesen::Ok);
    QVERIFY(!ohne.mit_tipp);
  }

  void hin_und_zurueck() {
    // Every fixture read, written, read again: the same game and, from then on, the same bytes.
    for (const char* name : {"crlf.zfd", "nur_lf.zfd", "utf16.zfd", "utf8_bom.zfd", "leeres_feld.zfd",
                             "neuntes_feld.zfd", "zeile2_ja.zfd", "zu_viele_zeilen.zfd"}) {
      Spielstand erst;
      QCOMPARE(kern::spielstand_lesen(vorlage(QString::fromLatin1(name)), erst), Gelesen::Ok);
      const QByteArray geschrieben = kern::spielstand_schreiben(erst);
      Spielstand wieder;
      QCOMPARE(kern::spielstand_lesen(geschrieben, wieder), Gelesen::Ok);
      // The rows the first file held come back; the writer fills the rest of the count with empty cells.
      QCOMPARE(beschreibung(wieder).section(u'|', 0, 1), beschreibung(erst).section(u'|', 0, 1));
      // Rows are compared only up to the smaller of the rows held and the counter, because only
      // those are written from the game itself.
      const qsizetype gehalten = std::min<qsizetype>(erst.reihen.size(), erst.spiel_nr);
      QCOMPARE(wieder.reihen.mid(0, gehalten), erst.reihen.mid(0, gehalten));
      // A second write must equal the first: once written, the file is stable.
      QCOMPARE(kern::spielstand_schreiben(wieder), geschrieben);
    }
    // A negative secret value (from a file only) is written unsigned, too large to read back: 0.
    Spielstand krumm;
    // The fixture's first two secret values read as 1 and -2. Written back, 1 becomes 7 and reads
    // as 1, while -2·11 becomes a large unsigned number that overflows on reading and falls back
    // to 0.
    kern::spielstand_lesen(vorlage(QStringLiteral("geheim_krumm.zfd")), krumm);
    QCOMPARE(krumm.gesucht[1], -2);
    Spielstand zurueck;
    kern::spielstand_lesen(kern::spielstand_schreiben(krumm), zurueck);
    QCOMPARE(beschreibung(zurueck).section(u'|', 1, 1), QStringLiteral("1 0 0 0 0 2"));
    // The program's own files come back byte for byte.
    QCOMPARE(kern::spielstand_schreiben([] {
               Spielstand s;
               kern::spielstand_lesen(vorlage(QStringLiteral("crlf.zfd")), s);
               return s;
             }()),
             vorlage(QStringLiteral("crlf.zfd")));
  }

  // The first field, ended by a space, is taken off the line and returned as a number. The
  // fallback (-7 here) is returned for an empty field, a non-number or a value beyond int. A final
  // field with no space after it stays in the line. A tab is no separator, so "1\t2" is one
  // non-number field.
  void naechste_zahl_data() {
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<int>("wert");
    QTest::addColumn<QByteArray>("rest");
    QTest::newRow("Zahl") << QByteArray("12 4 1") << 12 << QByteArray("4 1");
    QTest::newRow("letztes Feld bleibt") << QByteArray("12") << -7 << QByteArray("12");
    QTest::newRow("leeres Feld") << QByteArray(" 4") << -7 << QByteArray("4");
    QTest::newRow("keine Zahl") << QByteArray("ja 1") << -7 << QByteArray("1");
    QTest::newRow("negativ") << QByteArray("-22 x") << -22 << QByteArray("x");
    QTest::newRow("Plus") << QByteArray("+3 x") << 3 << QByteArray("x");
    QTest::newRow("zu gross") << QByteArray("2147483648 x") << -7 << QByteArray("x");
    QTest::newRow("Tab ist kein Trenner") << QByteArray("1\t2 3") << -7 << QByteArray("3");
    QTest::newRow("leer") << QByteArray() << -7 << QByteArray();
  }

  void naechste_zahl() {
    QFETCH(QByteArray, zeile);
    QFETCH(int, wert);
    QFETCH(QByteArray, rest);
    QCOMPARE(kern::naechste_zahl(zeile, -7), wert);
    QCOMPARE(zeile, rest);
  }

  void muell_hinter_dem_kopf() {
    QRandomGenerator zufall(7);
    // One MiB of random bytes after a valid header must still read as Ok. It must keep at most
    // DATEI_REIHEN rows and write at most the four fixed lines plus REIHEN row lines.
    QByteArray muell(1024 * 1024, '\0');
    for (char& c : muell) c = static_cast<char>(zufall.bounded(256));
    Spielstand s;
    QCOMPARE(kern::spielstand_lesen("ZF1.0\r\n" + muell, s), Gelesen::Ok);
    QVERIFY(s.reihen.size() <= kern::DATEI_REIHEN);
    // Whatever it read, it writes a bounded file.
    QVERIFY(kern::spielstand_schreiben(s).count("\r\n") <= 4 + kern::REIHEN);
  }
};

QTEST_APPLESS_MAIN(TestKernSpieldatei)
#include "tst_kern_spieldatei.moc"
