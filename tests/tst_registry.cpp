// The registry accessor against real store files under the suite's own XDG_CONFIG_HOME.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <atomic>
#include <climits>
#include <functional>
#include <thread>

#include "Platte.h"
#include "Statistikablage.h"
#include "Testmain.h"
#include "plattform/Registry.h"

namespace {

// The key every test opens, written with a leading backslash so it is taken from the root rather
// than from an open key; the hand-built store in nie_groesser_als_der_leser_nimmt shows the
// section it names, under HKEY_CURRENT_USER.
const QString SCHLUESSEL = QStringLiteral("\\Software\\quellwerk\\Zahlfuchs");

// The folder is derived from store_file() on each call, so it follows the suite's XDG_CONFIG_HOME;
// init clears it, and legen and the unwritable cases create it again.
QString ordner() { return QFileInfo(TRegistry::store_file()).absolutePath(); }

QByteArray inhalt(const QString& datei) {
  QFile f(datei);
  // A file that cannot be opened yields a marker rather than empty bytes, so a missing store never
  // compares equal to an empty fixture such as leer.reg.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nicht lesbar>");
}

// TESTDATEN must expand to a string literal, since it is joined to "/" at compile time.
QByteArray fixture(const QString& name) { return inhalt(QStringLiteral(TESTDATEN "/") + name); }

// Puts a fixture in place as the player's store.
bool legen(const QString& name) {
  QFile f(TRegistry::store_file());
  const QByteArray b = fixture(name);
  // The folder is made first because init removed it; short-circuiting skips the open when mkpath
  // fails, and the result is true only if every byte was written.
  return QDir().mkpath(ordner()) && f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// Tests compare this against a fixture to prove that a call left the player's file byte for byte
// as it was.
QByteArray ablage() { return inhalt(TRegistry::store_file()); }

// The message of the Exception the call throws; empty when it throws none.
QString fehler(const std::function<void()>& aufruf) {
  // Only Exception is caught; anything else thrown escapes and fails the test function.
  try {
    aufruf();
  } catch (const Exception& e) {
    // An empty message is replaced by a marker because an empty QString already means that nothing
    // was thrown.
    return e.Message.isEmpty() ? QStringLiteral("<leere Meldung>") : e.Message;
  }
  // A null QString here compares equal to the empty meldung that the lesen rows use for a value
  // that reads.
  return QString();
}

// These three build the exact messages the accessor throws: value not fetched, wrong data type,
// and value not set, each quoting the value's name.
QString holen(const QString& name) { return QStringLiteral("Fehler beim Holen der Daten für '%1'").arg(name); }
QString typ(const QString& name) { return QStringLiteral("Ungültiger Datentyp für '%1'").arg(name); }
QString setzen(const QString& name) { return QStringLiteral("Fehler beim Setzen der Daten für '%1'").arg(name); }

// The values the window writes when it closes, in its order.
void acht_schreiben(TRegistry& r) {
  // One call writes all eight pairs; the *_nachher fixtures are compared byte for byte, so these
  // values and their order fix those files' expected content.
  r.WriteIntegers({{QStringLiteral("left"), -8},
                   {QStringLiteral("top"), 10},
                   {QStringLiteral("width"), 473},
                   {QStringLiteral("height"), 648},
                   {QStringLiteral("spiele"), 12},
                   {QStringLiteral("ziffern"), 4},
                   {QStringLiteral("zeit"), 1},
                   {QStringLiteral("doppelt"), 0}});
}

void freigeben(const QString& pfad) {
  // Owner rwx is restored so that the read-only folder or file left by an unbeschreibbar row can
  // be deleted; the result is ignored, so a missing path does no harm.
  QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

// Every slot works on the one store file under the suite's config home; QTest runs init before
// each test function, so each starts with no settings folder at all.
class TstRegistry : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    // Permissions come first because removeRecursively cannot delete entries inside a read-only
    // folder.
    freigeben(ordner());
    freigeben(TRegistry::store_file());
    QDir(ordner()).removeRecursively();
    // The settings path may be a plain file (unbeschreibbar row 0), which removeRecursively does
    // not delete.
    QFile::remove(ordner());
  }

  // Rows pair an XDG_CONFIG_HOME value and whether HOME is unset with the path store_file must
  // return.
  void ablage_liegt_im_konfigurationsordner_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<bool>("ohne_home");
    QTest::addColumn<QString>("erwartet");
    const QString home = QDir::homePath();
    // The password database supplies the fallback home when HOME is missing.
    const passwd* benutzer = ::getpwuid(::getuid());
    QVERIFY(benutzer && benutzer->pw_dir);
    const QString aus_datenbank = QFile::decodeName(benutzer->pw_dir);
    // Unless the two homes differ, the "auch HOME nicht gesetzt" row could not tell a lookup in
    // the database from a read of HOME.
    QVERIFY(aus_datenbank != home);  // the suite runs in a home of its own
    QTest::newRow("XDG_CONFIG_HOME gesetzt")
        << QByteArray("/tmp/eigen") << false << "/tmp/eigen/quellwerk/Zahlfuchs.reg";
    QTest::newRow("nicht gesetzt") << QByteArray() << false << home + "/.config/quellwerk/Zahlfuchs.reg";
    // Only an absolute XDG_CONFIG_HOME counts; "rel" falls back to $HOME/.config just as an unset
    // one does.
    QTest::newRow("relativ, also ungültig") << QByteArray("rel") << false << home + "/.config/quellwerk/Zahlfuchs.reg";
    QTest::newRow("auch HOME nicht gesetzt")
        << QByteArray() << true << aus_datenbank + "/.config/quellwerk/Zahlfuchs.reg";
    // XDG_CONFIG_HOME still wins when HOME is unset.
    QTest::newRow("HOME leer, XDG_CONFIG_HOME gesetzt")
        << QByteArray("/tmp/eigen") << true << "/tmp/eigen/quellwerk/Zahlfuchs.reg";
  }

  void ablage_liegt_im_konfigurationsordner() {
    QFETCH(QByteArray, xdg);
    QFETCH(bool, ohne_home);
    QFETCH(QString, erwartet);
    // Both variables are saved and put back before QCOMPARE, because a failing QCOMPARE returns at
    // once and would leave later tests with a changed environment.
    const QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
    const QByteArray home_vorher = qgetenv("HOME");
    if (xdg.isNull()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", xdg);
    }
    if (ohne_home) qunsetenv("HOME");
    // store_file is called while the changed environment is in force; the expected paths show it
    // reads the variables at call time.
    const QString datei = TRegistry::store_file();
    qputenv("XDG_CONFIG_HOME", vorher);
    qputenv("HOME", home_vorher);
    QCOMPARE(datei, erwartet);
  }

  // Each row lays a fixture and reads one name, expecting either a value or the exact message
  // thrown.
  void lesen_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("meldung");  // empty: the value reads as wert

    auto gut = [](const char* zeile, const char* datei, const char* name, int wert) {
      QTest::newRow(zeile) << datei << name << wert << QString();
    };
    auto schlecht = [](const char* zeile, const char* datei, const char* name, const QString& meldung) {
      // Rows that must fail carry 0 as the value; lesen does not compare it when meldung is set.
      QTest::newRow(zeile) << datei << name << 0 << meldung;
    };
    // The key's section exists but holds no values, so the key opens and every read throws the
    // fetch message.
    schlecht("Schlüssel ohne Werte", "ohne_werte.reg", "top", holen("top"));
    // Exported by the registry editor: UTF-16LE with its mark, CR LF.
    gut("-1", "einstellungen.reg", "left", -1);
    gut("kleinste Zahl", "einstellungen.reg", "top", INT_MIN);
    gut("größte Zahl", "einstellungen.reg", "ziffern", INT_MAX);
    gut("width", "einstellungen.reg", "width", 473);
    // dword digits are hex: 0x14 reads as 20.
    gut("spiele 0x14 ohne Prüfung", "einstellungen.reg", "spiele", 20);
    // ReadBool is true for any nonzero value, so 5 reads true, as lesen checks with wert != 0.
    gut("zeit 5 ist wahr", "einstellungen.reg", "zeit", 5);
    gut("doppelt 0 ist falsch", "einstellungen.reg", "doppelt", 0);
    gut("Name ohne Rücksicht auf Groß/klein", "einstellungen.reg", "SPIELE", 20);
    // In a store cut off partway, values before the cut still read and those after it are missing.
    gut("vor der Schnittstelle", "abgeschnitten16.reg", "left", -1);
    schlecht("hinter der Schnittstelle", "abgeschnitten16.reg", "spiele", holen("spiele"));
    gut("vor dem Text", "spiele_text.reg", "height", 648);
    schlecht("spiele als Text \"15\", 6 Bytes", "spiele_text.reg", "spiele", holen("spiele"));
    gut("vor den Binärdaten", "spiele_binaer.reg", "width", 473);
    schlecht("spiele als 4 Bytes REG_BINARY", "spiele_binaer.reg", "spiele", typ("spiele"));
    schlecht("fehlt", "typen.reg", "gibtsnicht", holen("gibtsnicht"));
    schlecht("nur unter anderer Wurzel", "typen.reg", "fremde_wurzel", holen("fremde_wurzel"));
    schlecht("nur im Unterschlüssel", "typen.reg", "unten", holen("unten"));
    // These rows pin how a non-DWORD value fails: a value of at most four bytes gives the type
    // message (text of 4 or 2 bytes, 4-byte binary), while a larger one gives the fetch message
    // (6-byte text, 5-byte binary, 5-byte dword, qword).
    schlecht("Text, 4 Bytes", "typen.reg", "text_kurz", typ("text_kurz"));
    schlecht("leerer Text, 2 Bytes", "typen.reg", "text_leer", typ("text_leer"));
    schlecht("Text, 6 Bytes", "typen.reg", "text", holen("text"));
    schlecht("REG_BINARY, 4 Bytes", "typen.reg", "binaer4", typ("binaer4"));
    schlecht("REG_BINARY, 5 Bytes", "typen.reg", "binaer5", holen("binaer5"));
    gut("REG_DWORD als hex(4)", "typen.reg", "dword_hex", 15);
    // A dword of a single byte still reads: 42.
    gut("REG_DWORD mit 1 Byte", "typen.reg", "dword_kurz", 42);
    schlecht("REG_DWORD mit 5 Bytes", "typen.reg", "dword_lang", holen("dword_lang"));
    schlecht("REG_QWORD", "typen.reg", "qword", holen("qword"));
    schlecht("REG_DWORD_BIG_ENDIAN", "typen.reg", "big_endian", typ("big_endian"));
    // A value continued onto the next line after a trailing backslash reads as one value, here 20.
    gut("über zwei Zeilen", "typen.reg", "fortgesetzt", 20);
    schlecht("dword mit Unsinn", "typen.reg", "kaputt", holen("kaputt"));
    // Nine hex digits exceed 32 bits, so the value fails rather than being truncated.
    schlecht("dword mit 9 Ziffern", "typen.reg", "zu_lang", holen("zu_lang"));
    schlecht("dword ohne Ziffern", "typen.reg", "leer", holen("leer"));
    // A later section of the same key overrides earlier lines: a deletion there hides the value, a
    // second assignment wins, and a later line that cannot be read leaves the earlier value in
    // force.
    schlecht("später gelöscht", "typen.reg", "geloescht", holen("geloescht"));
    gut("zweimal: der spätere gilt", "typen.reg", "zweimal", 2);
    gut("aus dem zweiten Abschnitt", "typen.reg", "spaet", 11);
    gut("unlesbare spätere Zeile ändert nichts", "typen.reg", "kaputt_spaet", 4);
    gut("Name in anderer Schreibung", "typen.reg", "gross", 9);
    // The empty name addresses the key's default value, written as @ in the file.
    gut("Standardwert @", "typen.reg", "", 7);
    // Quotes and backslashes in a value name are escaped with a backslash in the file.
    gut("Name mit \\\" und \\\\", "typen.reg", "an\"f\\z", 3);
  }

  void lesen() {
    QFETCH(QString, datei);
    QFETCH(QString, name);
    QFETCH(int, wert);
    QFETCH(QString, meldung);
    QVERIFY(legen(datei));
    TRegistry r;
    // OpenKey with create set must find an existing key without rewriting the file, which the
    // final comparison confirms.
    QVERIFY(r.KeyExists(SCHLUESSEL));
    QVERIFY(r.OpenKey(SCHLUESSEL, true));
    int gelesen = 0;
    bool wahr = false;
    // ReadInteger and ReadBool must both throw the same message, or both succeed.
    QCOMPARE(fehler([&] { gelesen = r.ReadInteger(name); }), meldung);
    QCOMPARE(fehler([&] { wahr = r.ReadBool(name); }), meldung);
    if (meldung.isEmpty()) {
      QCOMPARE(gelesen, wert);
      QCOMPARE(wahr, wert != 0);
    }
    r.CloseKey();
    // Reading never touches the player's file.
    QCOMPARE(ablage(), fixture(datei));
  }

  // Key lookup ignores case, a leading or trailing backslash, and counts a key that exists only
  // through a subkey's section; a prefix of a name matches nothing.
  void schluessel_finden_data() {
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<bool>("da");
    QTest::newRow("wie gespeichert") << SCHLUESSEL << true;
    QTest::newRow("andere Schreibung") << "\\SOFTWARE\\Quellwerk\\zahlfuchs" << true;
    QTest::newRow("vom Wurzelschlüssel aus") << "Software\\quellwerk\\Zahlfuchs" << true;
    QTest::newRow("mit \\ am Ende") << "\\Software\\quellwerk\\Zahlfuchs\\" << true;
    QTest::newRow("Unterschlüssel") << "\\Software\\quellwerk\\Zahlfuchs\\Fenster" << true;
    QTest::newRow("nur durch Unterschlüssel") << "\\Software\\quellwerk" << true;
    QTest::newRow("Anfang eines Namens") << "\\Software\\quell" << false;
    QTest::newRow("fehlt") << "\\Software\\quellwerk\\Zahlfuchs\\Neu" << false;
  }

  void schluessel_finden() {
    QFETCH(QString, schluessel);
    QFETCH(bool, da);
    QVERIFY(legen(QStringLiteral("typen.reg")));
    TRegistry r;
    QCOMPARE(r.KeyExists(schluessel), da);
    // OpenKey without create agrees with KeyExists and never writes the file.
    QCOMPARE(r.OpenKey(schluessel, false), da);
    QCOMPARE(ablage(), fixture(QStringLiteral("typen.reg")));
  }

  // Once a key is open, a path without a leading backslash resolves below it, and each OpenKey
  // moves further down from the key opened last.
  void relativ_zum_offenen_schluessel() {
    QVERIFY(legen(QStringLiteral("typen.reg")));
    TRegistry r;
    QVERIFY(r.OpenKey(QStringLiteral("\\Software\\quellwerk"), false));
    QVERIFY(r.KeyExists(QStringLiteral("Zahlfuchs\\Fenster")));
    // Fenster lies under Zahlfuchs, not directly under quellwerk.
    QVERIFY(!r.KeyExists(QStringLiteral("Fenster")));
    QVERIFY(r.OpenKey(QStringLiteral("Zahlfuchs"), false));
    QCOMPARE(r.ReadInteger(QStringLiteral("zweimal")), 2);
    QVERIFY(r.OpenKey(QStringLiteral("Fenster"), false));
    QCOMPARE(r.ReadInteger(QStringLiteral("unten")), 99);
  }

  // With no key open, reads throw the fetch message and writes throw the set message.
  void ohne_offenen_schluessel_scheitern_lesen_und_schreiben() {
    QVERIFY(legen(QStringLiteral("einstellungen.reg")));
    TRegistry r;
    QCOMPARE(fehler([&] { r.ReadInteger(QStringLiteral("top")); }), holen("top"));
    QCOMPARE(fehler([&] { r.WriteIntegers({{QStringLiteral("left"), 1}}); }), setzen("left"));

    QVERIFY(r.OpenKey(SCHLUESSEL, false));
    // CloseKey leaves no key open, so the next read fails as if none had been opened.
    r.CloseKey();
    QCOMPARE(fehler([&] { r.ReadBool(QStringLiteral("zeit")); }), holen("zeit"));

    // A failed open leaves no key open, not even the one open before.
    QVERIFY(r.OpenKey(SCHLUESSEL, false));
    // After this failed open, the key opened before it is no longer usable for reads or writes.
    QVERIFY(!r.OpenKey(QStringLiteral("\\Software\\fehlt"), false));
    QCOMPARE(fehler([&] { r.ReadInteger(QStringLiteral("spiele")); }), holen("spiele"));
    QCOMPARE(fehler([&] { r.WriteIntegers({{QStringLiteral("zeit"), 1}}); }), setzen("zeit"));
    QCOMPARE(ablage(), fixture(QStringLiteral("einstellungen.reg")));
  }

  // Without a store, nothing is found, a write fails, and not even the settings folder is created.
  void ohne_datei() {
    TRegistry r;
    QVERIFY(!r.KeyExists(SCHLUESSEL));
    QVERIFY(!r.OpenKey(SCHLUESSEL, false));
    QCOMPARE(fehler([&] { r.WriteIntegers({{QStringLiteral("left"), 1}}); }), setzen("left"));
    QVERIFY(!QFileInfo::exists(ordner()));
  }

  void schluessel_anlegen_data() {
    QTest::addColumn<bool>("mit_openkey");
    QTest::newRow("CreateKey") << false;
    QTest::newRow("OpenKey mit Anlegen") << true;
  }

  // Either way of creating the key must produce exactly neu.reg, and running it again must leave
  // the file identical.
  void schluessel_anlegen() {
    QFETCH(bool, mit_openkey);
    const QByteArray neu = fixture(QStringLiteral("neu.reg"));
    for (int mal = 0; mal < 2; ++mal) {  // the second time finds the key and changes nothing
      TRegistry r;
      if (mit_openkey) {
        QVERIFY(r.OpenKey(SCHLUESSEL, true));
      } else {
        r.CreateKey(SCHLUESSEL);
      }
      QCOMPARE(ablage(), neu);
      QVERIFY(r.KeyExists(SCHLUESSEL));
    }
    TRegistry r;
    QVERIFY(r.OpenKey(SCHLUESSEL, false));
    // The new key holds no values.
    QCOMPARE(fehler([&] { r.ReadInteger(QStringLiteral("top")); }), holen("top"));
  }

  // Integers are stored as eight lowercase hex digits of their 32-bit pattern: -1 is ffffffff and
  // INT_MIN is 80000000.
  void zahlen_hin_und_zurueck_data() {
    QTest::addColumn<int>("wert");
    QTest::addColumn<QByteArray>("zeile");
    QTest::newRow("0") << 0 << QByteArray("\"wert\"=dword:00000000\n");
    QTest::newRow("1") << 1 << QByteArray("\"wert\"=dword:00000001\n");
    QTest::newRow("15") << 15 << QByteArray("\"wert\"=dword:0000000f\n");
    QTest::newRow("-1") << -1 << QByteArray("\"wert\"=dword:ffffffff\n");
    QTest::newRow("kleinste") << INT_MIN << QByteArray("\"wert\"=dword:80000000\n");
    QTest::newRow("größte") << INT_MAX << QByteArray("\"wert\"=dword:7fffffff\n");
  }

  void zahlen_hin_und_zurueck() {
    QFETCH(int, wert);
    QFETCH(QByteArray, zeile);
    {
      TRegistry r;
      QVERIFY(r.OpenKey(SCHLUESSEL, true));
      // The second write must replace the first line rather than add a second one, so the file
      // ends with the section header, one value line and a blank line.
      r.WriteIntegers({{QStringLiteral("wert"), 12345}});  // overwritten below
      r.WriteIntegers({{QStringLiteral("wert"), wert}});
    }
    QVERIFY2(ablage().endsWith("]\n" + zeile + "\n"), ablage().constData());
    TRegistry r;
    QVERIFY(r.OpenKey(SCHLUESSEL, false));
    QCOMPARE(r.ReadInteger(QStringLiteral("wert")), wert);
  }

  // Texts, as the statistics keep them: written through the store's change step, read back as
  // text from text types only.
  void texte_hin_und_zurueck_data() {
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QByteArray>("zeile");
    QTest::newRow("leer") << "" << QByteArray("\"wert\"=\"\"\n");
    QTest::newRow("Wörter") << "gewonnen=2 zuege=0,1" << QByteArray("\"wert\"=\"gewonnen=2 zuege=0,1\"\n");
    // Quote and backslash are escaped with a backslash in the file.
    QTest::newRow("Anführung und Rückstrich") << "a\"b\\c" << QByteArray("\"wert\"=\"a\\\"b\\\\c\"\n");
    // Non-ASCII text is written as UTF-8 bytes.
    QTest::newRow("Umlaut") << "größer"
                            << QByteArray(
                                   "\"wert\"=\"gr\xc3\xb6\xc3\x9f"
                                   "er\"\n");
  }

  void texte_hin_und_zurueck() {
    QFETCH(QString, wert);
    QFETCH(QByteArray, zeile);
    const QString pfad = kern::schluessel_pfad(SCHLUESSEL);
    const auto setzen = [&pfad](const QString& text) {
      // The lambda's boolean is what a.text_setzen returns, passed back to ablage_aendern.
      return ablage_aendern([&](kern::Ablage& a) { return a.text_setzen(pfad, QStringLiteral("wert"), text); });
    };
    QVERIFY(setzen(QStringLiteral("vorher")));  // overwritten below
    QVERIFY(setzen(wert));
    QVERIFY2(ablage().endsWith("]\n" + zeile + "\n"), ablage().constData());
    // The store is read back directly through ablage_lesen, not through TRegistry.
    const std::optional<kern::Ablage> a = ablage_lesen();
    QVERIFY(a);
    const std::optional<kern::Wert> w = a->wert(pfad, QStringLiteral("wert"));
    QVERIFY(w);
    QCOMPARE(w->text(), std::optional<QString>(wert));
  }

  // A line break cannot be stored in a line: the store stays as it was. A number is no text, and
  // a text is no number.
  void texte_fehler() {
    const QString pfad = kern::schluessel_pfad(SCHLUESSEL);
    QVERIFY(ablage_aendern([&](kern::Ablage& a) {
      a.dword_setzen(pfad, QStringLiteral("zahl"), 5);
      return a.text_setzen(pfad, QStringLiteral("text"), QStringLiteral("15"));
    }));
    const QByteArray vorher = ablage();
    bool gesetzt = true;
    // ablage_aendern still returns true when the change step reports false: nothing changed, and
    // the bytes below show nothing was rewritten.
    QVERIFY(ablage_aendern([&](kern::Ablage& a) {
      gesetzt = a.text_setzen(pfad, QStringLiteral("text"), QStringLiteral("a\nb"));
      return gesetzt;
    }));
    QVERIFY(!gesetzt);
    QCOMPARE(ablage(), vorher);
    const std::optional<kern::Ablage> a = ablage_lesen();
    QVERIFY(a);
    // A dword has no text form, so text() is empty.
    QCOMPARE(a->wert(pfad, QStringLiteral("zahl"))->text(), std::nullopt);
    TRegistry r;
    QVERIFY(r.OpenKey(SCHLUESSEL, false));
    // The text "15" is not read as a number.
    QCOMPARE(fehler([&r] { r.ReadInteger(QStringLiteral("text")); }), holen(QStringLiteral("text")));
  }

  // Each row pairs a store laid before writing with the exact file expected after acht_schreiben.
  void schreiben_laesst_den_rest_wie_er_ist_data() {
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");
    QTest::newRow("fremde Schlüssel, Kommentare, kaputte Bytes") << "fremde.reg"
                                                                 << "fremde_nachher.reg";
    QTest::newRow("UTF-16LE, CR LF: alle ersetzt") << "einstellungen.reg"
                                                   << "einstellungen_nachher.reg";
    QTest::newRow("ohne Zeilenende abgeschnitten") << "abgeschnitten.reg"
                                                   << "abgeschnitten_nachher.reg";
    QTest::newRow("nur ein Unterschlüssel, CR LF") << "nur_unterschluessel.reg"
                                                   << "nur_unterschluessel_nachher.reg";
    QTest::newRow("keine Ablage") << ""
                                  << "neu_nachher.reg";
  }

  void schreiben_laesst_den_rest_wie_er_ist() {
    QFETCH(QString, vorher);
    QFETCH(QString, nachher);
    // An empty vorher lays no store, so the write creates one from nothing.
    if (!vorher.isEmpty()) QVERIFY(legen(vorher));
    {
      TRegistry r;
      QVERIFY(r.OpenKey(SCHLUESSEL, true));
      acht_schreiben(r);
      r.CloseKey();
    }
    QCOMPARE(ablage(), fixture(nachher));
    // Neither the lock nor a half-written copy stays behind.
    QCOMPARE(QDir(ordner()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Zahlfuchs.reg")});

    TRegistry r;
    QVERIFY(r.OpenKey(SCHLUESSEL, false));
    QCOMPARE(r.ReadInteger(QStringLiteral("left")), -8);
    QCOMPARE(r.ReadInteger(QStringLiteral("top")), 10);
    QCOMPARE(r.ReadInteger(QStringLiteral("width")), 473);
    QCOMPARE(r.ReadInteger(QStringLiteral("height")), 648);
    QCOMPARE(r.ReadInteger(QStringLiteral("spiele")), 12);
    QCOMPARE(r.ReadInteger(QStringLiteral("ziffern")), 4);
    QCOMPARE(r.ReadBool(QStringLiteral("zeit")), true);
    QCOMPARE(r.ReadBool(QStringLiteral("doppelt")), false);
  }

  // Not a store at all: no key is found, and the first write puts a fresh store in its place.
  void keine_ablage_data() {
    QTest::addColumn<QString>("datei");
    QTest::newRow("Binärmüll") << "muell.reg";
    QTest::newRow("leer") << "leer.reg";
    QTest::newRow("Kopfzeile fehlt") << "ohne_kopf.reg";
  }

  void keine_ablage() {
    QFETCH(QString, datei);
    QVERIFY(legen(datei));
    TRegistry r;
    QVERIFY(!r.KeyExists(SCHLUESSEL));
    QVERIFY(!r.OpenKey(SCHLUESSEL, false));
    QCOMPARE(fehler([&] { r.ReadInteger(QStringLiteral("spiele")); }), holen("spiele"));
    // Failed lookups leave the unreadable file as it was; only OpenKey with create replaces it.
    QCOMPARE(ablage(), fixture(datei));
    QVERIFY(r.OpenKey(SCHLUESSEL, true));
    QCOMPARE(ablage(), fixture(QStringLiteral("neu.reg")));
  }

  // art 0 puts a file where the folder belongs, 1 a folder where the store belongs, 2 makes the
  // folder read-only, 3 the store read-only, and 4 the store unreadable.
  void unbeschreibbar_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("nur_als_mensch");  // root may write and read regardless of the mode
    QTest::newRow("Ordner ist eine Datei") << 0 << false;
    QTest::newRow("Ablage ist ein Ordner") << 1 << false;
    QTest::newRow("Ordner schreibgeschützt") << 2 << true;
    QTest::newRow("Datei schreibgeschützt") << 3 << true;
    QTest::newRow("Datei nicht lesbar") << 4 << true;
  }

  void unbeschreibbar() {
    QFETCH(int, art);
    QFETCH(bool, nur_als_mensch);
    // Rows 2 to 4 rely on file modes, which root bypasses.
    if (nur_als_mensch && geteuid() == 0) QSKIP("root übergeht Dateirechte");
    const QString datei = TRegistry::store_file();
    const auto nur_lesen =
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::ExeUser;
    if (art == 0) {
      QVERIFY(QDir().mkpath(QFileInfo(ordner()).absolutePath()));
      QFile f(ordner());
      // The empty file stands where the settings folder should be, so nothing can be created
      // inside it.
      QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (art == 1) {
      QVERIFY(QDir().mkpath(datei));
    } else {
      QVERIFY(legen(QStringLiteral("einstellungen.reg")));
      if (art == 2) QVERIFY(QFile::setPermissions(ordner(), nur_lesen));
      if (art == 3) QVERIFY(QFile::setPermissions(datei, nur_lesen));
      // Write-only: the store exists but cannot be read.
      if (art == 4) QVERIFY(QFile::setPermissions(datei, QFileDevice::WriteOwner | QFileDevice::WriteUser));
    }

    TRegistry r;
    if (art == 2 || art == 3) {
      // The settings still load; only storing them fails.
      QVERIFY(r.OpenKey(SCHLUESSEL, true));
      // einstellungen.reg holds spiele as 0x14, that is 20.
      QCOMPARE(r.ReadInteger(QStringLiteral("spiele")), 20);
    } else {
      // A store that exists but cannot be read may hold the key: it is taken to exist, and the
      // reads and writes that follow fail on it.
      QCOMPARE(r.KeyExists(SCHLUESSEL), art != 0);
      QCOMPARE(fehler([&] { r.CreateKey(SCHLUESSEL); }),
               QStringLiteral("Erzeugung von Schlüssel \\Software\\quellwerk\\Zahlfuchs misslungen"));
      QVERIFY(!r.OpenKey(SCHLUESSEL, true));
    }
    QCOMPARE(fehler([&] { r.WriteIntegers({{QStringLiteral("left"), 5}}); }), setzen("left"));
    QCOMPARE(fehler([&] { r.WriteIntegers({{QStringLiteral("doppelt"), 1}}); }), setzen("doppelt"));
    if (art >= 2) {
      // Modes are restored before reading, so the comparison can open the store and the listing
      // shows no temporary copy left behind.
      freigeben(ordner());
      freigeben(datei);
      QCOMPARE(ablage(), fixture(QStringLiteral("einstellungen.reg")));
      QCOMPARE(QDir(ordner()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
               QStringList{QStringLiteral("Zahlfuchs.reg")});
    }
  }

  // Where a value stands twice or was removed further down, the write must hit the line that
  // counts, or the old value would still be read.
  void schreiben_trifft_die_geltende_zeile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("zweimal vorhanden") << "zweimal";
    QTest::newRow("später gelöscht") << "geloescht";
    QTest::newRow("später unlesbar") << "kaputt_spaet";
    QTest::newRow("unlesbar") << "kaputt";
  }

  // Each name is written once and then read back through a fresh accessor; the value in
  // typen.reg's later section must survive.
  void schreiben_trifft_die_geltende_zeile() {
    QFETCH(QString, name);
    QVERIFY(legen(QStringLiteral("typen.reg")));
    {
      TRegistry r;
      QVERIFY(r.OpenKey(SCHLUESSEL, false));
      r.WriteIntegers({{name, 77}});
    }
    TRegistry r;
    QVERIFY(r.OpenKey(SCHLUESSEL, false));
    QCOMPARE(r.ReadInteger(name), 77);
    QCOMPARE(r.ReadInteger(QStringLiteral("spaet")), 11);
  }

  void volle_platte_laesst_die_ablage_ganz() {
    // The settings folder on a small file system of its own, filled up after the first write.
    KleinePlatte platte(ordner());
    if (!platte.bereit()) QSKIP("Ohne eigenes Dateisystem (mount) laesst sich keine volle Platte herstellen");
    QVERIFY(legen(QStringLiteral("fremde.reg")));
    const QByteArray vorher = ablage();
    // The disk is filled only after the fixture has been laid, so that only the rewrite finds no
    // room.
    QVERIFY(platte.fuellen());

    TRegistry r;
    QVERIFY(r.OpenKey(SCHLUESSEL, true));
    // The key opens; only the rewrite fails.
    QCOMPARE(fehler([&r] { r.WriteIntegers({{QStringLiteral("left"), 5}}); }), setzen(QStringLiteral("left")));
    // The player's other keys are still there, byte for byte.
    QCOMPARE(ablage(), vorher);
  }

  // A store just under the reader's 1 MiB must not be pushed past it: from then on every start
  // would refuse the whole store. A write that does not fit is refused, the file stays byte for
  // byte, and one that fits is still made.
  void nie_groesser_als_der_leser_nimmt_data() {
    QTest::addColumn<bool>("statistik");
    QTest::newRow("Einstellungen") << false;
    QTest::newRow("Statistik") << true;
  }

  void nie_groesser_als_der_leser_nimmt() {
    QFETCH(bool, statistik);
    const QByteArray kopf =
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs]\r\n"
        "\"fuellung\"=\"";
    const QByteArray ende = "\"\r\n";
    // The padding makes the file exactly 1048478 bytes, 98 under 1 MiB (1048576): one dword line
    // fits, but eight need well over 98 bytes.
    const QByteArray voll = kopf + QByteArray(1048478 - kopf.size() - ende.size(), 'a') + ende;
    QVERIFY(QDir().mkpath(ordner()));
    QFile d(TRegistry::store_file());
    QVERIFY(d.open(QIODevice::WriteOnly));
    QCOMPARE(d.write(voll), voll.size());
    d.close();

    TRegistry r;
    QVERIFY(r.OpenKey(SCHLUESSEL, false));
    if (statistik) {
      QString grund;
      // The statistics' count obeys the same limit and reports why it refuses.
      QVERIFY(!Statistikablage::zaehlen({kern::Spielende{}}, &grund));
      QCOMPARE(grund, QStringLiteral("Die Datei würde zu groß werden."));
    } else {
      // All eight in one rewrite, as the window writes them when it closes.
      const auto acht = [&r] {
        r.WriteIntegers({{QStringLiteral("left"), -8},
                         {QStringLiteral("top"), 10},
                         {QStringLiteral("width"), 473},
                         {QStringLiteral("height"), 648},
                         {QStringLiteral("spiele"), 12},
                         {QStringLiteral("ziffern"), 4},
                         {QStringLiteral("zeit"), 1},
                         {QStringLiteral("doppelt"), 0}});
      };
      // The error names the first value, and the unchanged file below shows that none of the eight
      // was written.
      QCOMPARE(fehler(acht), setzen(QStringLiteral("left")));
    }
    QCOMPARE(ablage(), voll);

    // A single line fits in the 98 bytes left, so this write goes through.
    r.WriteIntegers({{QStringLiteral("spiele"), 12}});
    QVERIFY(QFileInfo(TRegistry::store_file()).size() <= 1024 * 1024);
    TRegistry neu;
    QVERIFY(neu.OpenKey(SCHLUESSEL, false));
    QCOMPARE(neu.ReadInteger(QStringLiteral("spiele")), 12);
  }

  void zwei_kopien_schreiben_nacheinander() {
    // Another running copy holds the store's lock for a moment: the write waits for it. What the
    // other copy sees just before it lets go tells whether the write went ahead regardless.
    QVERIFY(QDir().mkpath(ordner()));
    // The lock is taken on the settings folder itself, the lock the writer is expected to wait
    // for.
    const int fd = ::open(QFile::encodeName(ordner()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(::flock(fd, LOCK_EX), 0);
    // The flag starts true so that a thread which never checked fails the test.
    std::atomic<bool> vor_der_freigabe_geschrieben = true;
    std::thread andere([&] {
      QThread::msleep(200);
      // This is checked before the lock is released; if the store exists already, CreateKey wrote
      // without waiting.
      vor_der_freigabe_geschrieben = QFileInfo::exists(TRegistry::store_file());
      ::close(fd);
    });
    TRegistry r;
    // This blocks until the other thread closes the descriptor and so releases the lock.
    r.CreateKey(SCHLUESSEL);
    andere.join();
    QVERIFY2(!vor_der_freigabe_geschrieben, "Geschrieben, waehrend die andere Kopie die Sperre hielt");
    QVERIFY(r.OpenKey(SCHLUESSEL, false));
  }

  void andere_wurzel_hat_keine_schluessel() {
    QVERIFY(legen(QStringLiteral("typen.reg")));
    TRegistry r;
    // Only HKEY_CURRENT_USER's sections count, so under another root every lookup, creation and
    // write fails and the file stays as it was.
    r.RootKey = HKEY_LOCAL_MACHINE;
    QVERIFY(!r.KeyExists(SCHLUESSEL));
    QVERIFY(!r.OpenKey(SCHLUESSEL, true));
    QCOMPARE(fehler([&] { r.CreateKey(SCHLUESSEL); }),
             QStringLiteral("Erzeugung von Schlüssel \\Software\\quellwerk\\Zahlfuchs misslungen"));
    QCOMPARE(fehler([&] { r.WriteIntegers({{QStringLiteral("left"), 5}}); }), setzen("left"));
    QCOMPARE(ablage(), fixture(QStringLiteral("typen.reg")));
  }
  // A value line cut off after its "\" at the end of the file used to swallow the next value
  // written behind it: the write succeeded, and the value was gone when read again.
  void fortsetzung_am_ende_schluckt_nichts() {
    // The fixture ends in a value line whose trailing backslash has nothing after it.
    QVERIFY(legen(QStringLiteral("fortsetzung_am_ende.reg")));
    {
      TRegistry r;
      QVERIFY(r.OpenKey(SCHLUESSEL, true));
      acht_schreiben(r);
    }
    TRegistry r;
    QVERIFY(r.OpenKey(SCHLUESSEL, false));
    const std::pair<const char*, int> erwartet[] = {{"left", -8},   {"top", 10},    {"width", 473}, {"height", 648},
                                                    {"spiele", 12}, {"ziffern", 4}, {"zeit", 1},    {"doppelt", 0}};
    for (const auto& [name, wert] : erwartet) QCOMPARE(r.ReadInteger(QString::fromLatin1(name)), wert);
    // The cut-off value stays as unreadable as it was, its bytes untouched.
    QCOMPARE(fehler([&r] { r.ReadInteger(QStringLiteral("notiz")); }), holen(QStringLiteral("notiz")));
    // The cut-off line's bytes, CR LF included, must still be in the rewritten file.
    QVERIFY(ablage().contains("\"notiz\"=hex:01,02,\\\r\n"));
  }

  // What a write killed in its last step left beside the store is removed by the next write once
  // it is older than a minute; younger ones may belong to a write still running. Only that exact
  // name goes: the player's own copies beside the store stay, whatever they are called.
  void liegengebliebene_zwischendateien() {
    QVERIFY(legen(QStringLiteral("einstellungen.reg")));
    // Two minutes is past the one-minute limit, so only age keeps jung12.
    const QDateTime alt = QDateTime::currentDateTime().addSecs(-120);
    // The exact prefix of a temporary copy: a dot, the store's name, then ".zahlfuchs-neu.".
    const QString eigen = QStringLiteral(".Zahlfuchs.reg.zahlfuchs-neu.");
    // Six letters or digits after the prefix and old enough: both go.
    const QStringList weg{eigen + QStringLiteral("aB3xYz"), eigen + QStringLiteral("Q9w8E7")};
    // Kept: other prefixes or store names, a hyphen in the tail (ab-cde), a seven-character tail
    // (aB3xYz7), and jung12, which matches but is too young.
    const QStringList bleiben{QStringLiteral("Zahlfuchs.reg.backup"),
                              QStringLiteral("Zahlfuchs.reg.Sicher"),
                              QStringLiteral("Zahlfuchs.reg.2024ab"),
                              QStringLiteral("Zahlfuchs.reg.aB3xYz"),
                              QStringLiteral("Zahlfuchs.reg.bak"),
                              QStringLiteral("Andere.reg.aB3xYz"),
                              eigen + QStringLiteral("ab-cde"),
                              eigen + QStringLiteral("aB3xYz7"),
                              QStringLiteral(".Andere.reg.zahlfuchs-neu.aB3xYz"),
                              eigen + QStringLiteral("jung12")};
    for (const QString& n : weg + bleiben) {
      QFile f(ordner() + QLatin1Char('/') + n);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("halb");
      f.flush();
      // All files but jung12 are backdated past the limit.
      if (!n.endsWith(QLatin1String("jung12"))) QVERIFY(f.setFileTime(alt, QFileDevice::FileModificationTime));
    }
    TRegistry r;
    QVERIFY(r.OpenKey(SCHLUESSEL, false));
    r.WriteIntegers({{QStringLiteral("left"), 3}});
    // Hidden is needed to list the dot-named copies.
    QStringList da = QDir(ordner()).entryList(QDir::Files | QDir::Hidden);
    QStringList soll = bleiben;
    soll << QStringLiteral("Zahlfuchs.reg");
    da.sort();
    soll.sort();
    QCOMPARE(da, soll);
    QCOMPARE(r.ReadInteger(QStringLiteral("left")), 3);
  }
};

ZF_TEST_MAIN(TstRegistry)
#include "tst_registry.moc"
