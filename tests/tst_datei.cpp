// Game files through the window: its cells and members to the file and back, and what a bad file
// or a failed write shows. The file's own oddities are tables of the core (tests/kern).
#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <vector>

#include "MainKopf.h"
#include "Modal.h"
#include "Platte.h"
#include "Testmain.h"
#include "plattform/Einlesen.h"

namespace {

QByteArray lesen(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString daten(const char* name) { return QStringLiteral(TESTDATEN "/") + QString::fromLatin1(name); }

// The syncs and renames of this process, by the file they touch, in their order: a replacing
// write must have its data on disk before the new file takes the old one's name.
struct Aufruf {
  const char* was;
  ino_t datei;
};
std::vector<Aufruf> aufrufe;
bool aufzeichnen = false;

ino_t datei_von(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// Put before the C library's, for the code linked into this suite.
extern "C" int fsync(int fd) {
  if (aufzeichnen) aufrufe.push_back({"fsync", datei_von(fd)});
  static const auto echt = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  return echt(fd);
}

extern "C" int fdatasync(int fd) {
  if (aufzeichnen) aufrufe.push_back({"fsync", datei_von(fd)});
  static const auto echt = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fdatasync"));
  return echt(fd);
}

extern "C" int rename(const char* von, const char* nach) noexcept {
  struct stat st {};
  if (aufzeichnen) aufrufe.push_back({"rename", ::stat(von, &st) == 0 ? st.st_ino : 0});
  static const auto echt = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
  return echt(von, nach);
}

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
  // shown meanwhile, each answered with OK; `boxen` are expected, none for a good file.
  QStringList lies(const QString& datei, bool* ok, int boxen = 0, Tfrm_main* ziel = nullptr) {
    Modal m(3000);
    for (int i = 0; i < boxen; ++i) m.druecke(QStringLiteral("OK"));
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
    QCOMPARE(lies(pfad("rund.zfd"), &ok, 0, &g), QStringList());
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

  void falscher_kopf_aendert_nichts_data() {
    QTest::addColumn<QString>("datei");
    QTest::newRow("Blank am Ende") << "kopf_blank.zfd";
    QTest::newRow("klein geschrieben") << "kopf_klein.zfd";
  }

  void falscher_kopf_aendert_nichts() {
    QFETCH(QString, datei);
    f->spiele = 12;
    bool ok = true;
    const QStringList texte = lies(daten(datei.toLatin1().constData()), &ok, 1);
    QVERIFY(!ok);
    QCOMPARE(texte, QStringList{QStringLiteral("Bei der einzulesenden Datei handelt es sich leider um keine Zahlfuchs "
                                               "Datei. Versuchen Sie es mit einer anderen Datei.")});
    QCOMPARE(f->spiele, 12);
  }

  void lesefehler() {
    bool ok = true;
    QStringList texte = lies(daten("leer.zfd"), &ok, 1);
    QVERIFY(!ok);
    QCOMPARE(texte.size(), 1);
    QVERIFY(texte[0].endsWith(QStringLiteral(". Spiel kann nicht eingelesen werden.")));
    QVERIFY(texte[0].size() > 40);  // the failure's own text stands in front
    texte = lies(pfad("gibt_es_nicht.zfd"), &ok, 1);
    QVERIFY(!ok);
    QCOMPARE(texte.size(), 1);
    QVERIFY(texte[0].endsWith(QStringLiteral(" Spiel kann nicht eingelesen werden.")));
    QVERIFY(!texte[0].startsWith(u' '));
  }

  // Files that are no small regular file are refused before anything is read: none of them may
  // block, read without end or fill the memory, and the game stays as it was.
  void fremde_dateiarten_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund");
    const QString keine = QStringLiteral("Die Datei ist keine gewöhnliche Datei.");
    const QString gross = QStringLiteral("Die Datei ist zu groß.");
    QTest::newRow("FIFO") << "fifo" << keine;
    QTest::newRow("/dev/zero") << "/dev/zero" << keine;
    QTest::newRow("Ordner") << "ordner" << keine;
    QTest::newRow("2 GB dünn, guter Kopf") << "duenn" << gross;
    QTest::newRow("20 MB Zeilenvorschübe") << "vorschuebe" << gross;
    QTest::newRow("ein Byte über der Grenze") << "grenze+1" << gross;
    QTest::newRow("Verweis auf einen FIFO") << "verweis" << keine;
  }

  void fremde_dateiarten() {
    QFETCH(QString, art);
    QFETCH(QString, grund);
    QString p = pfad(art.toLatin1().constData());
    if (art.startsWith(u'/')) {
      p = art;
    } else if (art == QLatin1String("fifo") || art == QLatin1String("verweis")) {
      QCOMPARE(::mkfifo(QFile::encodeName(pfad("fifo")).constData(), 0600), 0);
      if (art == QLatin1String("verweis")) QVERIFY(QFile::link(pfad("fifo"), p));
    } else if (art == QLatin1String("ordner")) {
      QVERIFY(QDir(ordner->path()).mkdir(art));
    } else {
      QFile d(p);
      QVERIFY(d.open(QIODevice::WriteOnly));
      if (art == QLatin1String("duenn")) {
        d.write("ZF1.0\r\n12 4 1 1\r\n");
        QVERIFY(d.resize(qint64(2) << 30));  // a hole, no disk space
      } else if (art == QLatin1String("vorschuebe")) {
        d.write("ZF1.0");
        const QByteArray block(1 << 20, '\n');
        for (int i = 0; i < 20; ++i) d.write(block);
      } else {
        const QByteArray kopf("ZF1.0\r\n12 4 1 1\r\n");
        d.write(kopf + QByteArray(64 * 1024 - kopf.size() + 1, ' '));
      }
    }
    f->spiele = 15;
    bool ok = true;
    const QStringList texte = lies(p, &ok, 1);
    QVERIFY(!ok);
    QCOMPARE(texte, QStringList{grund + QStringLiteral(" Spiel kann nicht eingelesen werden.")});
    QCOMPARE(f->spiele, 15);
  }

  // The bound is far above any real game; a file right at it is still read.
  void an_der_grenze_gelesen() {
    QFile d(pfad("gross.zfd"));
    QVERIFY(d.open(QIODevice::WriteOnly));
    const QByteArray kopf("ZF1.0\r\n12 4 1 1\r\n");
    d.write(kopf + QByteArray(64 * 1024 - kopf.size(), ' '));
    d.close();
    QCOMPARE(d.size(), 64 * 1024);
    bool ok = false;
    QCOMPARE(lies(pfad("gross.zfd"), &ok), QStringList());
    QVERIFY(ok);
    QCOMPARE(f->spiele, 12);
  }

  // A file read at the bound must not be saved past it: empty fields come back as "-1" and line
  // ends as CR LF, and a file over the bound could never be opened again. The save is refused and
  // the file it came from stays as it was.
  void nie_groesser_als_der_leser_nimmt() {
    QByteArray roh("ZF1.0\n15 6 0 1\n0 14\n7 11 13 17 19 23\n");
    const qsizetype zeile = (64 * 1024 - roh.size()) / 14;
    for (int r = 0; r < 14; ++r) roh += QByteArray(7, ' ') + QByteArray(zeile - 8, '1') + '\n';
    QVERIFY(roh.size() <= 64 * 1024);
    QFile d(pfad("grenze.zfd"));
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.write(roh);
    d.close();
    bool ok = false;
    QCOMPARE(lies(pfad("grenze.zfd"), &ok), QStringList());
    QVERIFY(ok);
    QCOMPARE(f->edt_sp[13][0]->text(), QStringLiteral("-1"));

    Modal m;
    m.druecke(QStringLiteral("OK"));
    QVERIFY(!f->datei_schreiben(QFile::encodeName(pfad("grenze.zfd"))));
    QVERIFY(m.fertig());
    QCOMPARE(m.texte,
             QStringList{QStringLiteral("Die Datei würde zu groß werden. Spiel kann nicht gespeichert werden.")});
    QCOMPARE(lesen(pfad("grenze.zfd")), roh);
    QVERIFY(!QFile::exists(pfad("neu.zfd")));
    m.druecke(QStringLiteral("OK"));
    QVERIFY(!f->datei_schreiben(QFile::encodeName(pfad("neu.zfd"))));
    QVERIFY(m.fertig());
    QVERIFY(!QFile::exists(pfad("neu.zfd")));
  }

  void schreibfehler_data() {
    QTest::addColumn<QString>("ziel");
    QTest::newRow("fehlender Ordner") << "fehlt/noch/spiel.zfd";
    QTest::newRow("Ordner statt Datei") << "";
    QTest::newRow("volle Platte") << "/dev/full";
  }

  // Saving over something that is no regular file: refused at once, nothing written, and the
  // thing stays what it was. A FIFO used to freeze the window for good.
  void speichern_ueber_fremde_dateiart_data() {
    QTest::addColumn<QString>("art");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("Verweis auf einen FIFO") << "verweis";
    QTest::newRow("/dev/null") << "/dev/null";
    QTest::newRow("/dev/full") << "/dev/full";
  }

  void speichern_ueber_fremde_dateiart() {
    QFETCH(QString, art);
    QString p = art;
    if (!art.startsWith(u'/')) {
      QCOMPARE(::mkfifo(QFile::encodeName(pfad("fifo")).constData(), 0600), 0);
      p = pfad(art.toLatin1().constData());
      if (art == QLatin1String("verweis")) QVERIFY(QFile::link(pfad("fifo"), p));
    }
    Modal m;
    m.druecke(QStringLiteral("OK"));
    QVERIFY(!f->datei_schreiben(QFile::encodeName(p)));
    QVERIFY(m.fertig());
    QCOMPARE(m.texte, QStringList{QStringLiteral("Das Ziel ist keine gewöhnliche Datei. Spiel kann nicht gespeichert "
                                                 "werden.")});
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(p).constData(), &st), 0);
    QVERIFY(!S_ISREG(st.st_mode));
    // No temporary file was left beside it.
    if (!art.startsWith(u'/'))
      QCOMPARE(
          QDir(ordner->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(),
          art == QLatin1String("verweis") ? 2 : 1);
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

  // A crash right after the rename must not leave an empty or half game file: the data of the
  // new file is synced before it replaces the old one, for a new file and a replaced one alike.
  void daten_vor_dem_umbenennen_auf_der_platte() {
    const QString p = pfad("stand.zfd");
    for (const QByteArray& inhalt : {QByteArray("erster Stand\r\n"), QByteArray("zweiter Stand\r\n")}) {
      aufrufe.clear();
      aufzeichnen = true;
      const bool ok = datei_ersetzen(p, inhalt, 1024);
      aufzeichnen = false;
      QVERIFY(ok);
      QCOMPARE(lesen(p), inhalt);
      struct stat st {};
      QCOMPARE(::stat(QFile::encodeName(p).constData(), &st), 0);
      const auto umbenannt = std::find_if(aufrufe.begin(), aufrufe.end(), [&](const Aufruf& a) {
        return std::strcmp(a.was, "rename") == 0 && a.datei == st.st_ino;
      });
      QVERIFY2(umbenannt != aufrufe.end(), "Die neue Datei kam nicht durch Umbenennen an ihren Platz");
      QVERIFY2(std::any_of(aufrufe.begin(), umbenannt,
                           [&](const Aufruf& a) { return std::strcmp(a.was, "fsync") == 0 && a.datei == st.st_ino; }),
               "Die Daten wurden vor dem Umbenennen nicht auf die Platte geschrieben");
    }
  }

  // What a save killed in its last step leaves beside the game file is hidden, named so no player
  // would choose it, and removed by the next save to the same file once it is a minute old. The
  // player's own files of similar names stay.
  void liegengebliebenes_der_eigenen_datei() {
    const QString eigen = QStringLiteral(".stand.zfd.zahlfuchs-neu.");
    const QStringList weg{eigen + QStringLiteral("Q9w8E7")};
    const QStringList bleiben{QStringLiteral("stand.zfd.backup"),
                              QStringLiteral("stand.zfd.Sicher"),
                              QStringLiteral("stand.zfd.2024ab"),
                              QStringLiteral("stand.zfd.Q9w8E7"),
                              QStringLiteral(".andere.zfd.zahlfuchs-neu.Q9w8E7"),
                              eigen + QStringLiteral("jung12")};
    const QDateTime alt = QDateTime::currentDateTime().addSecs(-120);
    for (const QString& n : weg + bleiben) {
      QFile d(ordner->filePath(n));
      QVERIFY(d.open(QIODevice::WriteOnly));
      d.write("halb");
      d.flush();
      if (!n.endsWith(QLatin1String("jung12"))) QVERIFY(d.setFileTime(alt, QFileDevice::FileModificationTime));
    }
    f->spiel_nr = 0;
    QVERIFY(f->datei_schreiben(QFile::encodeName(pfad("stand.zfd"))));
    QStringList da = QDir(ordner->path()).entryList(QDir::Files | QDir::Hidden);
    QStringList soll = bleiben;
    soll << QStringLiteral("stand.zfd");
    da.sort();
    soll.sort();
    QCOMPARE(da, soll);
  }

  // Saves killed at any moment: the game file is always one whole version, and what the kills
  // left is only ever of the hidden pattern, which a later save clears.
  void abgebrochene_speicherungen() {
    const QString p = pfad("stand.zfd");
    const QByteArray alt = "alter Stand\r\n";
    const QByteArray neu = "neuer Stand\r\n";
    QVERIFY(datei_ersetzen(p, alt, 1024));
    for (int mal = 0; mal < 150; ++mal) {
      const pid_t kind = ::fork();
      QVERIFY(kind >= 0);
      if (kind == 0) {
        for (;;) {
          datei_ersetzen(p, neu, 1024);
          datei_ersetzen(p, alt, 1024);
        }
      }
      ::usleep(QRandomGenerator::global()->bounded(3000));
      ::kill(kind, SIGKILL);
      int status = 0;
      QCOMPARE(::waitpid(kind, &status, 0), kind);
      const QByteArray jetzt = lesen(p);
      QVERIFY2(jetzt == alt || jetzt == neu,
               qPrintable(QStringLiteral("Nach %1 Abbrüchen: %2 Bytes").arg(mal + 1).arg(jetzt.size())));
    }
    const QDateTime vorhin = QDateTime::currentDateTime().addSecs(-120);
    for (const QString& n : QDir(ordner->path()).entryList(QDir::Files | QDir::Hidden)) {
      if (n == QLatin1String("stand.zfd")) continue;
      QVERIFY2(n.startsWith(QLatin1String(".stand.zfd.zahlfuchs-neu.")) && n.size() == 31, qPrintable(n));
      QFile d(ordner->filePath(n));
      QVERIFY(d.open(QIODevice::ReadWrite));
      QVERIFY(d.setFileTime(vorhin, QFileDevice::FileModificationTime));
    }
    f->spiel_nr = 0;
    QVERIFY(f->datei_schreiben(QFile::encodeName(p)));
    QCOMPARE(QDir(ordner->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("stand.zfd")});
  }
};

ZF_TEST_MAIN(TstDatei)
#include "tst_datei.moc"
