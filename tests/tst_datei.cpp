// Game files: what is written, what is read back, and what a bad file does.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "MainKopf.h"
#include "Modal.h"
#include "Platte.h"
#include "Testmain.h"

namespace {

QByteArray lesen(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString daten(const char* name) { return QStringLiteral(TESTDATEN "/") + QString::fromLatin1(name); }

}  // namespace

class TstDatei : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;
  QTemporaryDir* ordner = nullptr;

  QString pfad(const char* name) { return ordner->filePath(QString::fromLatin1(name)); }

  QStringList reihe(int r, const Tfrm_main* w = nullptr) {
    if (!w) w = f;
    QStringList t;
    for (int p = 0; p < 6; ++p) t << w->edt_sp[r][p]->text();
    return t << w->edt_w[r]->text() << w->edt_s[r]->text();
  }

  void reihe_setzen(int r, const QStringList& t) {
    for (int p = 0; p < 6; ++p) f->edt_sp[r][p]->setText(t[p]);
    f->edt_w[r]->setText(t[6]);
    f->edt_s[r]->setText(t[7]);
  }

  // Reads a file into `ziel` (the test's window unless given) and returns the texts of the boxes
  // shown meanwhile, each answered with OK; none is expected for a good file.
  QStringList lies(const QString& datei, bool* ok = nullptr, Tfrm_main* ziel = nullptr) {
    Modal m(3000);
    for (int i = 0; i < 3; ++i) m.druecke(QStringLiteral("OK"));
    const bool gelesen = (ziel ? ziel : f)->datei_lesen(QFile::encodeName(datei));
    if (ok) *ok = gelesen;
    return m.texte;
  }

 private Q_SLOTS:
  void init() {
    ordner = new QTemporaryDir;
    QVERIFY(ordner->isValid());
    f = new Tfrm_main;
    f->gesucht[0] = 1;
  }
  void cleanup() {
    delete f;
    delete ordner;
  }

  void schreiben_wie_im_beispiel() {
    f->spiele = 15;
    f->ziffern = 6;
    f->zeit = true;
    f->doppelt = false;
    f->sekunden = 83;
    f->spiel_nr = 2;
    const qint32 code[6] = {2, 1, 3, 0, 8, 5};
    std::copy(code, code + 6, f->gesucht);
    reihe_setzen(0, {"1", "2", "3", "4", "5", "6", "2", "1"});
    reihe_setzen(1, {"2", "1", "7", "3", "4", "0", "3", "2"});
    reihe_setzen(2, {"9", "9", "9", "9", "9", "9", "0", "0"});  // not played: not written
    QVERIFY(f->datei_schreiben(QFile::encodeName(pfad("spiel.zfd"))));
    QCOMPARE(lesen(pfad("spiel.zfd")), QByteArray("ZF1.0\r\n15 6 1 0\r\n83 2\r\n14 11 39 0 152 115\r\n"
                                                  "1 2 3 4 5 6 2 1\r\n2 1 7 3 4 0 3 2\r\n"));
  }

  void zeilenzahl_data() {
    QTest::addColumn<uint>("spiel_nr");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("kein Zug") << 0u << 4;
    QTest::newRow("14 Zuege") << 14u << 18;
    QTest::newRow("15 aus einer Datei") << 15u << 19;
    QTest::newRow("weit ueber 14") << 4000000000u << 19;
  }

  void zeilenzahl() {
    QFETCH(uint, spiel_nr);
    QFETCH(int, zeilen);
    f->spiel_nr = spiel_nr;
    for (int r = 0; r < 15; ++r) reihe_setzen(r, {"1", "2", "3", "4", "5", "6", "0", "6"});
    QVERIFY(f->datei_schreiben(QFile::encodeName(pfad("z.zfd"))));
    const QByteArray inhalt = lesen(pfad("z.zfd"));
    QVERIFY(inhalt.endsWith("\r\n"));
    const QList<QByteArray> liste = inhalt.split('\n');
    QCOMPARE(liste.size() - 1, zeilen);
    QCOMPARE(inhalt.count("\r\n"), zeilen);
    if (spiel_nr >= 15) QCOMPARE(liste[zeilen - 1], QByteArray("\r"));
  }

  void hin_und_zurueck() {
    f->spiele = 12;
    f->ziffern = 4;
    f->zeit = true;
    f->doppelt = true;
    f->sekunden = 4711;
    f->spiel_nr = 14;
    const qint32 code[6] = {8, 0, 7, 7, 1, 2};
    std::copy(code, code + 6, f->gesucht);
    for (int r = 0; r < 14; ++r)
      reihe_setzen(r, {QString::number(r % 10), "9", "0", "1", "2", "3", "1", QString::number(r % 5)});
    QVERIFY(f->datei_schreiben(QFile::encodeName(pfad("rund.zfd"))));

    Tfrm_main g;
    bool ok = false;
    QCOMPARE(lies(pfad("rund.zfd"), &ok, &g), QStringList());
    QVERIFY(ok);
    QCOMPARE(g.spiele, 12);
    QCOMPARE(g.ziffern, 4);
    QVERIFY(g.zeit);
    QVERIFY(g.doppelt);
    QCOMPARE(g.sekunden, 4711u);
    QCOMPARE(g.spiel_nr, 14u);
    QVERIFY(std::equal(code, code + 6, g.gesucht));
    for (int r = 0; r < 14; ++r) {
      const QStringList soll{QString::number(r % 10), "9", "0", "1", "2", "3", "1", QString::number(r % 5)};
      QCOMPARE(reihe(r, &g), soll);
    }
    QCOMPARE(reihe(14, &g), QStringList(8, QString()));
  }

  void fuenfzehn_zuege_lassen_reihe_14_stehen() {
    f->spiel_nr = 15;
    for (int r = 0; r < 15; ++r) reihe_setzen(r, {"1", "1", "1", "1", "1", "1", "0", "1"});
    QVERIFY(f->datei_schreiben(QFile::encodeName(pfad("f.zfd"))));
    for (int r = 0; r < 15; ++r) reihe_setzen(r, {"4", "4", "4", "4", "4", "4", "4", "4"});
    bool ok = false;
    lies(pfad("f.zfd"), &ok);
    QVERIFY(ok);
    QCOMPARE(f->spiel_nr, 15u);
    QCOMPARE(reihe(13), (QStringList{"1", "1", "1", "1", "1", "1", "0", "1"}));
    QCOMPARE(reihe(14), QStringList(8, QStringLiteral("4")));
  }

  void lesefaelle_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("erwartet");  // spiele ziffern zeit doppelt sekunden spiel_nr | code | row 0
    QTest::newRow("Zeile 2 mit drei Feldern") << "zeile2_drei_felder.zfd"
                                              << "12 4 0 1";
    QTest::newRow("Zeile 2 mit ja") << "zeile2_ja.zfd"
                                    << "12 4 0 1";
    QTest::newRow("Zeile 2 leer") << "zeile2_leer.zfd"
                                  << "15 6 0 0";
    QTest::newRow("leeres Ziffernfeld") << "leeres_feld.zfd"
                                        << "15 6 0 1 10 1|1 1 1 1 1 1|1,-1,3,4,5,6,2,1";
    QTest::newRow("neuntes Feld") << "neuntes_feld.zfd"
                                  << "15 6 0 1 10 1|1 1 1 1 1 1|1,2,3,4,5,6,2,1 9";
    QTest::newRow("nur LF, kein Ende") << "nur_lf.zfd"
                                       << "12 4 1 0 83 2|2 2 3 4 0 5|1,2,3,4,5,6,2,1";
    QTest::newRow("CR LF") << "crlf.zfd"
                           << "12 4 1 0 83 2|2 2 3 4 0 5|1,2,3,4,5,6,2,1";
    QTest::newRow("UTF-16 mit BOM") << "utf16.zfd"
                                    << "12 4 1 0 83 2|2 2 3 4 0 5|1,2,3,4,5,6,2,1";
    QTest::newRow("UTF-8 mit BOM") << "utf8_bom.zfd"
                                   << "12 4 1 0 83 2|2 2 3 4 0 5|1,2,3,4,5,6,2,1";
    // 8/7, -22/11 and 47/23, truncated toward zero.
    QTest::newRow("Geheimzahlen krumm und negativ") << "geheim_krumm.zfd"
                                                    << "15 6 0 1 0 15|1 -2 0 0 0 2";
  }

  void lesefaelle() {
    QFETCH(QString, datei);
    QFETCH(QString, erwartet);
    f->sekunden = 99;
    f->spiel_nr = 99;
    bool ok = false;
    QCOMPARE(lies(daten(datei.toLatin1().constData()), &ok), QStringList());
    QVERIFY(ok);
    const QStringList teile = erwartet.split(u'|');
    const QStringList zustand = teile[0].split(u' ');
    QCOMPARE(f->spiele, zustand[0].toInt());
    QCOMPARE(f->ziffern, zustand[1].toInt());
    QCOMPARE(f->zeit, zustand[2] == QStringLiteral("1"));
    QCOMPARE(f->doppelt, zustand[3] == QStringLiteral("1"));
    if (zustand.size() > 4) {
      QCOMPARE(f->sekunden, zustand[4].toUInt());
      QCOMPARE(f->spiel_nr, zustand[5].toUInt());
    } else {
      // Lines the file does not hold change nothing.
      QCOMPARE(f->sekunden, 99u);
    }
    if (teile.size() > 1) {
      const QStringList code = teile[1].split(u' ');
      for (int p = 0; p < 6; ++p) QCOMPARE(f->gesucht[p], code[p].toInt());
    }
    if (teile.size() > 2) QCOMPARE(reihe(0).join(u','), teile[2]);
  }

  void zeilen_ab_19_zaehlen_nicht() {
    reihe_setzen(14, {"a", "b", "c", "d", "e", "f", "g", "h"});
    bool ok = false;
    lies(daten("zu_viele_zeilen.zfd"), &ok);
    QVERIFY(ok);
    QCOMPARE(reihe(13), (QStringList{"3", "3", "3", "3", "3", "3", "1", "2"}));
    QCOMPARE(reihe(14), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h"}));
    QCOMPARE(f->spiel_nr, 20u);
  }

  void falscher_kopf_aendert_nichts_data() {
    QTest::addColumn<QString>("datei");
    QTest::newRow("Blank am Ende") << "kopf_blank.zfd";
    QTest::newRow("klein geschrieben") << "kopf_klein.zfd";
  }

  void falscher_kopf_aendert_nichts() {
    QFETCH(QString, datei);
    f->spiele = 12;
    bool ok = true;
    const QStringList texte = lies(daten(datei.toLatin1().constData()), &ok);
    QVERIFY(!ok);
    QCOMPARE(texte, QStringList{QStringLiteral("Bei der einzulesenden Datei handelt es sich leider um keine Zahlfuchs "
                                               "Datei. Versuchen Sie es mit einer anderen Datei.")});
    QCOMPARE(f->spiele, 12);
  }

  void lesefehler() {
    bool ok = true;
    QStringList texte = lies(daten("leer.zfd"), &ok);
    QVERIFY(!ok);
    QCOMPARE(texte.size(), 1);
    QVERIFY(texte[0].endsWith(QStringLiteral(". Spiel kann nicht eingelesen werden.")));
    QVERIFY(texte[0].size() > 40);  // the failure's own text stands in front
    texte = lies(pfad("gibt_es_nicht.zfd"), &ok);
    QVERIFY(!ok);
    QCOMPARE(texte.size(), 1);
    QVERIFY(texte[0].endsWith(QStringLiteral(" Spiel kann nicht eingelesen werden.")));
    QVERIFY(!texte[0].startsWith(u' '));
  }

  void muell_stuerzt_nicht_ab() {
    QRandomGenerator zufall(7);
    QByteArray muell(10 * 1024 * 1024, '\0');
    for (char& c : muell) c = static_cast<char>(zufall.bounded(256));
    // Garbage behind a good header: all of it is read leniently.
    QFile d(pfad("muell.zfd"));
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.write("ZF1.0\r\n" + muell);
    d.close();
    bool ok = false;
    QCOMPARE(lies(pfad("muell.zfd"), &ok), QStringList());
    QVERIFY(ok);
    // Huge, negative and overflowing numbers are taken as they come or fall back.
    QFile z(pfad("zahlen.zfd"));
    QVERIFY(z.open(QIODevice::WriteOnly));
    z.write(
        "ZF1.0\r\n-5 99999999999 1 1\r\n-1 -1\r\n2147483647 -2147483648 x 0 0 99999999999\r\n"
        "+1 -0 00 99 x 2147483648 \r\n");
    z.close();
    QCOMPARE(lies(pfad("zahlen.zfd"), &ok), QStringList());
    QVERIFY(ok);
    QCOMPARE(f->spiele, -5);
    QCOMPARE(f->ziffern, 6);
    QCOMPARE(f->spiel_nr, 4294967295u);
    QCOMPARE(f->gesucht[0], 2147483647 / 7);
    QCOMPARE(f->gesucht[2], 0);
    QCOMPARE(reihe(0).mid(0, 7).join(u','), QStringLiteral("1,0,0,99,-1,-1,-1"));
    // And the writer still ends, with the row loop bounded.
    QVERIFY(f->datei_schreiben(QFile::encodeName(pfad("danach.zfd"))));
    QCOMPARE(lesen(pfad("danach.zfd")).count("\r\n"), 19);
  }

  void schreibfehler_data() {
    QTest::addColumn<QString>("ziel");
    QTest::newRow("fehlender Ordner") << "fehlt/noch/spiel.zfd";
    QTest::newRow("Ordner statt Datei") << "";
    QTest::newRow("volle Platte") << "/dev/full";
  }

  void schreibfehler() {
    QFETCH(QString, ziel);
    const QString p = ziel.startsWith(u'/') ? ziel : ordner->filePath(ziel);
    Modal m;
    m.druecke(QStringLiteral("OK"));
    QVERIFY(!f->datei_schreiben(QFile::encodeName(p)));
    QVERIFY(m.fertig());
    QVERIFY(m.texte[0].endsWith(QStringLiteral(". Spiel kann nicht gespeichert werden.")) ||
            m.texte[0].endsWith(QStringLiteral(" Spiel kann nicht gespeichert werden.")));
    QVERIFY(m.texte[0].size() > QStringLiteral(" Spiel kann nicht gespeichert werden.").size());
    QCOMPARE(m.titel[0], QStringLiteral("Fehler"));
  }

  void alte_datei_bleibt_bei_fehler_ganz() {
    // A disk that fills up while the new game is written: a small file system of its own, filled
    // to the last block after the first save.
    QTemporaryDir ordner_platte;
    KleinePlatte platte(ordner_platte.path());
    if (!platte.bereit()) QSKIP("Ohne eigenes Dateisystem (mount) laesst sich keine volle Platte herstellen");
    const QString p = ordner_platte.filePath(QStringLiteral("alt.zfd"));
    f->spiel_nr = 0;
    QVERIFY(f->datei_schreiben(QFile::encodeName(p)));
    const QByteArray vorher = lesen(p);
    QVERIFY(platte.fuellen());

    f->spiel_nr = 14;
    for (int r = 0; r < 14; ++r) reihe_setzen(r, {"1", "2", "3", "4", "5", "6", "0", "6"});
    Modal m;
    m.druecke(QStringLiteral("OK"));
    QVERIFY(!f->datei_schreiben(QFile::encodeName(p)));
    QVERIFY(m.fertig());
    QVERIFY(m.texte[0].endsWith(QStringLiteral(" Spiel kann nicht gespeichert werden.")));
    QCOMPARE(lesen(p), vorher);
    QCOMPARE(QDir(ordner_platte.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no half file left behind
  }
};

ZF_TEST_MAIN(TstDatei)
#include "tst_datei.moc"
