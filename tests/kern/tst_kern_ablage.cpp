/*
 * Checks the settings store, which works on registry export text. kern::Ablage::aus_bytes parses
 * bytes; wert and hat_schluessel query the result; dword_setzen, text_setzen and abschnitt_anlegen
 * edit it; and bytes renders the text again. Data-driven slots feed samples from TESTDATEN or
 * inline byte strings. They compare a lookup as zeigen's type:hex text, and the rewritten store
 * byte for byte. Most writing tests also parse the written bytes again, so each edit is checked
 * both as exact text and by reading it back.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "kern/Ablage.h"

// The settings store's text over plain bytes: no file, no lock, no application object.
namespace {

// The key path under HKEY_CURRENT_USER that most rows query. Each backslash here is a single
// character, matching the section header that schreiben_data expects to be written.
const QString SCHLUESSEL = QStringLiteral("Software\\quellwerk\\Zahlfuchs");

// A sample that cannot be opened turns into placeholder text rather than an error, so it shows up
// as a mismatch in whatever comparison uses it.
QByteArray vorlage(const QString& name) {
  QFile f(QStringLiteral(TESTDATEN "/") + name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("Vorlage fehlt");
}

// Copies the raw UTF-16 code units of s, two bytes each, with no byte order mark. The bytes come
// out little-endian only on a little-endian host, which the rows built with this assume.
QByteArray utf16le(const QString& s) { return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2); }

// A value as type:hex bytes, or "-" when there is none.
QString zeigen(const std::optional<kern::Wert>& w) {
  // For example, a value of type 4 with the four bytes 0b 00 00 00 shows as "4:0b000000", with hex
  // digits in lower case as QByteArray::toHex gives them.
  return w ? QStringLiteral("%1:%2").arg(w->typ).arg(QString::fromLatin1(w->daten.toHex())) : QStringLiteral("-");
}

}  // namespace

class TestKernAblage : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row gives a store text, a value name under SCHLUESSEL and the expected zeigen output,
  // where "-" means wert returned nothing. Most rows rely on one entry of typen.reg each.
  void werte_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wert");
    const QByteArray typen = vorlage(QStringLiteral("typen.reg"));
    // The type number comes before the colon: dword rows expect 4, text rows 1, hex 3 and hex(b)
    // 11. The bytes follow as stored, so a dword is four bytes with the low byte first.
    QTest::newRow("dword") << typen << "spaet"
                           << "4:0b000000";
    // A text value keeps its terminating two-byte zero, and the empty text is only that zero.
    QTest::newRow("Text mit Ende") << typen << "text"
                                   << "1:310035000000";
    QTest::newRow("leerer Text") << typen << "text_leer"
                                 << "1:0000";
    QTest::newRow("hex") << typen << "binaer5"
                         << "3:0102030405";
    // hex(4) reads as type 4 yet keeps the single byte given; a short dword is not padded to four
    // bytes.
    QTest::newRow("hex(4) mit einem Byte") << typen << "dword_kurz"
                                           << "4:2a";
    // Two digits to a byte, always.
    QTest::newRow("hex mit einer Ziffer") << typen << "eine_ziffer"
                                          << "-";
    // An odd number of digits, or a leading half byte, makes the whole value unreadable instead of
    // being padded.
    QTest::newRow("hex ungerader Laenge") << typen << "ungerade"
                                          << "-";
    QTest::newRow("hex mit halbem Byte vorn") << typen << "halbes_byte"
                                              << "-";
    QTest::newRow("hex(b)") << typen << "qword"
                            << "11:0100000000000000";
    // A value spread over continued lines reads as one value.
    QTest::newRow("fortgesetzte Zeile") << typen << "fortgesetzt"
                                        << "4:14000000";
    QTest::newRow("unlesbar") << typen << "kaputt"
                              << "-";
    // A dword with nine digits is longer than eight hex digits allow and yields no value.
    QTest::newRow("9 Ziffern") << typen << "zu_lang"
                               << "-";
    QTest::newRow("geloescht") << typen << "geloescht"
                               << "-";
    // When a name appears twice, the later readable line wins. A later unreadable line leaves the
    // earlier value standing, as the next row checks.
    QTest::newRow("der spaetere gilt") << typen << "zweimal"
                                       << "4:02000000";
    QTest::newRow("spaeter unlesbar aendert nichts") << typen << "kaputt_spaet"
                                                     << "4:04000000";
    // Names are matched without regard to case.
    QTest::newRow("andere Schreibung") << typen << "gross"
                                       << "4:09000000";
    // An empty name asks for the key's default value, which schreiben_data shows is written as @.
    QTest::newRow("Standardwert") << typen << ""
                                  << "4:07000000";
    // The name holds a quote and a backslash, which the file stores escaped. The lookup takes the
    // plain form.
    QTest::newRow("Anfuehrung und Rueckstrich im Namen") << typen << "an\"f\\z"
                                                         << "4:03000000";
    // Values under another root, or in a subkey of SCHLUESSEL, are not values of SCHLUESSEL
    // itself.
    QTest::newRow("nur unter anderer Wurzel") << typen << "fremde_wurzel"
                                              << "-";
    QTest::newRow("nur im Unterschluessel") << typen << "unten"
                                            << "-";
    // UTF-16 text is recognised with the byte order mark and, in the next row, without it and with
    // CR LF line ends.
    QTest::newRow("UTF-16 mit Marke") << vorlage(QStringLiteral("einstellungen.reg")) << "spiele"
                                      << "4:14000000";
    QTest::newRow("UTF-16 ohne Marke")
        << utf16le(QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\") + SCHLUESSEL +
                   QStringLiteral("]\r\n\"zeit\"=dword:00000005\r\n"))
        << "zeit"
        << "4:05000000";
    // The older REGEDIT4 header is accepted. A one-digit dword:1 still reads as four bytes.
    QTest::newRow("REGEDIT4") << QByteArray(
                                     "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs]\n\"a\"=dword:1\n")
                              << "a"
                              << "4:01000000";
    // Blanks before the name and around the = are skipped, and the upper-case TOP is found by the
    // lookup top.
    QTest::newRow("Blanks um das =")
        << QByteArray(
               "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\quellwerk\\"
               "Zahlfuchs]\n  \"TOP\" = dword:1\n")
        << "top"
        << "4:01000000";
    // Without a header line no value is read at all.
    QTest::newRow("ohne Kopf kein Wert") << vorlage(QStringLiteral("ohne_kopf.reg")) << "spiele"
                                         << "-";
    // A UTF-16 file cut off part way still yields a value that lies before the cut.
    QTest::newRow("abgeschnitten") << vorlage(QStringLiteral("abgeschnitten16.reg")) << "left"
                                   << "4:ffffffff";
  }

  // Each row parses its bytes afresh. Comparing zeigen's text means the type and the bytes must
  // both match.
  void werte() {
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(QString, wert);
    QCOMPARE(zeigen(kern::Ablage::aus_bytes(text).wert(SCHLUESSEL, name)), wert);
  }

  // Rows against typen.reg. Names match without regard to case, an ancestor of a stored key counts
  // as present, and the empty path, the root, is present. A prefix that stops inside a name does
  // not count.
  void schluessel_data() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<bool>("da");
    QTest::newRow("wie gespeichert") << SCHLUESSEL << true;
    QTest::newRow("andere Schreibung") << "SOFTWARE\\Quellwerk\\zahlfuchs" << true;
    QTest::newRow("durch einen Unterschluessel") << "Software\\quellwerk" << true;
    QTest::newRow("Unterschluessel") << "Software\\quellwerk\\Zahlfuchs\\Fenster" << true;
    QTest::newRow("Anfang eines Namens") << "Software\\quell" << false;
    QTest::newRow("fehlt") << "Software\\quellwerk\\Zahlfuchs\\Neu" << false;
    QTest::newRow("die Wurzel") << "" << true;
  }

  void schluessel() {
    QFETCH(QString, pfad);
    QFETCH(bool, da);
    QCOMPARE(kern::Ablage::aus_bytes(vorlage(QStringLiteral("typen.reg"))).hat_schluessel(pfad), da);
  }

  // schluessel_pfad drops leading, doubled and trailing backslashes, and a lone backslash becomes
  // the empty root path.
  void schluessel_pfad_data() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("normal");
    QTest::newRow("fuehrender Rueckstrich") << "\\Software\\quellwerk"
                                            << "Software\\quellwerk";
    QTest::newRow("doppelte und am Ende") << "Software\\\\quellwerk\\"
                                          << "Software\\quellwerk";
    QTest::newRow("leer") << "\\"
                          << "";
  }

  void schluessel_pfad() {
    QFETCH(QString, pfad);
    QFETCH(QString, normal);
    QCOMPARE(kern::schluessel_pfad(pfad), normal);
  }

  // An empty file, a headerless one and arbitrary bytes all lack the header, and then not even
  // SCHLUESSEL is found. A new store is only the version 5 header and one blank line, with LF
  // endings.
  void kopf() {
    QVERIFY(kern::Ablage::aus_bytes(vorlage(QStringLiteral("typen.reg"))).mit_kopf());
    QVERIFY(kern::Ablage::aus_bytes(vorlage(QStringLiteral("einstellungen.reg"))).mit_kopf());
    for (const char* ohne : {"leer.reg", "ohne_kopf.reg", "muell.reg"}) {
      const kern::Ablage a = kern::Ablage::aus_bytes(vorlage(QString::fromLatin1(ohne)));
      QVERIFY2(!a.mit_kopf(), ohne);
      QVERIFY2(!a.hat_schluessel(SCHLUESSEL), ohne);
    }
    QCOMPARE(kern::Ablage::neu().bytes(), QByteArray("Windows Registry Editor Version 5.00\n\n"));
  }

  void unveraendert_dieselben_bytes() {
    // Read and written back without a change, every store keeps every byte; only half a UTF-16
    // code unit at the end of a cut-off file is dropped.
    const QStringList dateien = QDir(QStringLiteral(TESTDATEN)).entryList({QStringLiteral("*.reg")}, QDir::Files);
    // Requiring more than ten samples keeps an empty or wrong TESTDATEN directory from passing
    // with no checks made.
    QVERIFY(dateien.size() > 10);
    for (const QString& name : dateien) {
      const kern::Ablage a = kern::Ablage::aus_bytes(vorlage(name));
      // Headerless samples are skipped, since the round trip is asserted only for stores that have
      // a header.
      if (!a.mit_kopf()) continue;
      QByteArray soll = vorlage(name);
      // A file that starts with the UTF-16LE byte order mark and has an odd length ends in half a
      // code unit. The store drops that byte, so the expected bytes lose it too.
      if (soll.startsWith("\xFF\xFE") && soll.size() % 2 != 0) soll.chop(1);
      QVERIFY2(a.bytes() == soll, qPrintable(name));
    }
  }

  // Each row writes dword 42 and gives the full expected bytes: 42 is 0x2a, written as eight hex
  // digits.
  void schreiben_data() {
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("nachher");
    const QByteArray kopf = "Windows Registry Editor Version 5.00\n\n";
    const QByteArray abschnitt = "[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs]\n";
    QTest::newRow("neue Ablage") << kopf << SCHLUESSEL << "left" << kopf + abschnitt + "\"left\"=dword:0000002a\n\n";
    // An existing value of another type and spelling is replaced on its own line. It takes the new
    // name's spelling and leaves the lines around it in place.
    QTest::newRow("ersetzt an ihrer Stelle")
        << kopf + abschnitt + "\"a\"=dword:1\n\"LEFT\"=hex(4):01\n\"b\"=dword:2\n"
        << SCHLUESSEL << "left" << kopf + abschnitt + "\"a\"=dword:1\n\"left\"=dword:0000002a\n\"b\"=dword:2\n";
    // A new value goes right after the key's last value line, before the blank line and the
    // trailing comment.
    QTest::newRow("hinter dem letzten Wert des Schluessels")
        << kopf + abschnitt + "\"a\"=dword:1\n\n; Ende\n"
        << SCHLUESSEL << "left" << kopf + abschnitt + "\"a\"=dword:1\n\"left\"=dword:0000002a\n\n; Ende\n";
    // With two sections for the same key, only the later line, the one that reads as current, is
    // replaced.
    QTest::newRow("die geltende von zwei Zeilen")
        << kopf + abschnitt + "\"left\"=dword:1\n" + abschnitt + "\"left\"=dword:2\n"
        << SCHLUESSEL << "left" << kopf + abschnitt + "\"left\"=dword:1\n" + abschnitt + "\"left\"=dword:0000002a\n";
    // A last line with no line end gets one before the new value is added.
    QTest::newRow("letzte Zeile ohne Ende") << kopf + abschnitt + "\"a\"=dword:1" << SCHLUESSEL << "left"
                                            << kopf + abschnitt + "\"a\"=dword:1\n\"left\"=dword:0000002a\n";
    // The store writes CR LF when the text uses it. Adding a missing key appends a blank line, the
    // section header, the value and a closing blank line.
    QTest::newRow("CR LF bleibt") << QByteArray("REGEDIT4\r\n") << SCHLUESSEL << "left"
                                  << "REGEDIT4\r\n\r\n" + abschnitt.chopped(1) + "\r\n\"left\"=dword:0000002a\r\n\r\n";
    // A quote or backslash in a name is escaped with a backslash when written.
    QTest::newRow("Name mit Anfuehrung und Rueckstrich")
        << kopf << "Software"
        << "a\"b\\c" << kopf + "[HKEY_CURRENT_USER\\Software]\n\"a\\\"b\\\\c\"=dword:0000002a\n\n";
    // An empty name writes the default value as @.
    QTest::newRow("Standardwert") << kopf << "Software"
                                  << "" << kopf + "[HKEY_CURRENT_USER\\Software]\n@=dword:0000002a\n\n";
    // A UTF-16 store that starts with the mark is written back as UTF-16 with the mark.
    QTest::newRow("UTF-16 bleibt UTF-16")
        << QByteArray("\xFF\xFE") + utf16le(QStringLiteral("REGEDIT4\r\n")) << "Software"
        << "x"
        << QByteArray("\xFF\xFE") + utf16le(QStringLiteral("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n"
                                                           "\"x\"=dword:0000002a\r\n\r\n"));
  }

  // After the exact bytes, the written store is parsed again to confirm that the value reads back
  // as type 4 with bytes 2a 00 00 00.
  void schreiben() {
    QFETCH(QByteArray, vorher);
    QFETCH(QString, pfad);
    QFETCH(QString, name);
    QFETCH(QByteArray, nachher);
    kern::Ablage a = kern::Ablage::aus_bytes(vorher);
    a.dword_setzen(pfad, name, 42);
    QCOMPARE(a.bytes(), nachher);
    QCOMPARE(zeigen(kern::Ablage::aus_bytes(a.bytes()).wert(pfad, name)), QStringLiteral("4:2a000000"));
  }

  // On a new store, abschnitt_anlegen adds the section header followed by a blank line, and the
  // key exists when the result is read back.
  void schluessel_anlegen() {
    kern::Ablage a = kern::Ablage::neu();
    a.abschnitt_anlegen(SCHLUESSEL);
    QCOMPARE(a.bytes(), QByteArray("Windows Registry Editor Version 5.00\n\n"
                                   "[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs]\n\n"));
    QVERIFY(kern::Ablage::aus_bytes(a.bytes()).hat_schluessel(SCHLUESSEL));
  }

  // Writing one value leaves every other as it reads, byte for byte, also where the line it has to
  // end first holds a character cut off at its end.
  void andere_werte_bleiben_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");  // the value that must stay
    QTest::addColumn<bool>("lesbar");   // whether it reads at all
    // The cut-off samples come from the fuzz corpus beside TESTDATEN. For the UTF-16 one, lesbar
    // is false: its value does not read, yet its bytes must still survive.
    const QString korpus = QStringLiteral(TESTDATEN "/../fuzz/korpus/ablage/");
    QFile utf8(korpus + QStringLiteral("letzte_zeile_halbes_zeichen.reg"));
    QFile utf16(korpus + QStringLiteral("letzte_zeile_halbes_zeichen16.reg"));
    // A sample that fails to open fails the test before any row is added.
    QVERIFY(utf8.open(QIODevice::ReadOnly) && utf16.open(QIODevice::ReadOnly));
    QTest::newRow("UTF-8, letzte Zeile ohne Ende, Zeichen abgeschnitten") << utf8.readAll() << "12_4_einfach" << true;
    QTest::newRow("UTF-16, letzte Zeile ohne Ende, halbes Ersatzpaar") << utf16.readAll() << "12_4_einfach" << false;
    // The third row cuts a UTF-8 character just before the CR LF of the value's line, and the
    // dword still reads.
    QTest::newRow("UTF-8, Zeichen vor CR LF abgeschnitten")
        << QByteArray(
               "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs\\Statistik]\r\n"
               "\"12_4_einfach\"=dword:00000007\xe2\x82\r\n")
        << "12_4_einfach" << true;
  }

  void andere_werte_bleiben() {
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(bool, lesbar);
    const QString statistik = SCHLUESSEL + QStringLiteral("\\Statistik");
    const kern::Ablage vorher = kern::Ablage::aus_bytes(text);
    QCOMPARE(vorher.wert(statistik, name).has_value(), lesbar);
    // Three kinds of edit, each on a copy of the same store: a text value in the statistics key, a
    // dword in a new subkey, and a dword in the main key. Each must leave the row's value reading
    // as it did before.
    for (int art = 0; art < 3; ++art) {
      kern::Ablage a = vorher;
      if (art == 0) QVERIFY(a.text_setzen(statistik, QStringLiteral("15_6_doppelt"), QStringLiteral("gewonnen=1")));
      if (art == 1) a.dword_setzen(SCHLUESSEL + QStringLiteral("\\Neu"), QStringLiteral("x"), 1);
      if (art == 2) a.dword_setzen(SCHLUESSEL, QStringLiteral("left"), 1);
      // Reading the written bytes back checks the value through the parser, not by comparing text.
      const kern::Ablage nachher = kern::Ablage::aus_bytes(a.bytes());
      QCOMPARE(zeigen(nachher.wert(statistik, name)), zeigen(vorher.wert(statistik, name)));
      // The line itself keeps its bytes: the written text begins with the old one, or holds it.
      QByteArray ohne_marke = text;
      if (ohne_marke.startsWith("\xFF\xFE")) ohne_marke.remove(0, 2);
      // The check takes the input's last 20 bytes with any UTF-16 mark removed, since the mark
      // does not belong to the last line.
      QVERIFY(a.bytes().contains(ohne_marke.right(20)));
    }
  }
};

QTEST_APPLESS_MAIN(TestKernAblage)
#include "tst_kern_ablage.moc"
