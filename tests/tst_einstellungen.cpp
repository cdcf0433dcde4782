// Settings kept in the per-user store: read when the main window is built, written when it closes.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "MainKopf.h"
#include "Modal.h"
#include "Testmain.h"
#include "plattform/Registry.h"
#include "spiel_dlg.h"

namespace {

// Every helper and test reaches the store through this path, so they all follow wherever TRegistry
// keeps its file.
QString ablage() { return TRegistry::store_file(); }

QByteArray ablage_inhalt() {
  QFile f(ablage());
  // A missing or unreadable store gives an empty array, so a before-and-after comparison treats
  // "no file" as a plain value rather than failing.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ablage_aus(const char* fixture) {
  // The store's folder may not exist yet on a fresh run, and QFile::copy does not overwrite an
  // existing file, hence the mkpath and the remove before copying.
  QDir().mkpath(QFileInfo(ablage()).path());
  QFile::remove(ablage());
  QVERIFY(QFile::copy(QStringLiteral(TESTDATEN "/") + QString::fromLatin1(fixture), ablage()));
  // Owner read and write are set on the copy so the game can rewrite it at close whatever mode the
  // fixture file has.
  QFile::setPermissions(ablage(), QFile::ReadOwner | QFile::WriteOwner);
}

// The value lines of our key, in file order, as "name=data".
QStringList werte() {
  // CR and NUL are stripped so that splitting on LF alone gives clean lines, since the store's
  // lines end in CR LF.
  const QString text = QString::fromUtf8(ablage_inhalt()).remove(u'\0').remove(u'\r');
  QStringList liste;
  // drin is reset at every section header and is true only inside the Zahlfuchs key, matched
  // case-insensitively, so values of other keys in the file never enter the list.
  bool drin = false;
  for (const QString& z : text.split(u'\n')) {
    // Only lines that start with a quote count as values; removing the quotes turns
    // "spiele"=dword:0000000c into spiele=dword:0000000c.
    if (z.startsWith(u'['))
      drin = z.compare(QStringLiteral("[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs]"), Qt::CaseInsensitive) == 0;
    else if (drin && z.startsWith(u'"'))
      liste << QString(z).remove(u'"');
  }
  // Empty both when the file is absent and when the key has no values.
  return liste;
}

// The text of the question shown at close while a game is running; the tests answer it with &Ja or
// &Nein.
const QString FRAGE = QStringLiteral("Soll das angefangene Spiel gespeichert werden?");

}  // namespace

// Each test starts without a store, because init removes it, unless it copies a fixture in with
// ablage_aus.
class TstEinstellungen : public QObject {
  Q_OBJECT

  // Builds the main window as start-up does; a Modal made before answers what it shows.
  static Tfrm_main* bauen() {
    auto* f = new Tfrm_main;
    // dlg_spiel is set only after the window exists, and each call replaces the previous pointer.
    dlg_spiel = new Tdlg_spiel(f);
    return f;
  }

 private Q_SLOTS:
  void init() { QFile::remove(ablage()); }

  void erster_start_und_zweiter() {
    QVERIFY(!QFile::exists(ablage()));
    Modal m;
    std::unique_ptr<Tfrm_main> f(bauen());
    QVERIFY(m.fertig());
    QVERIFY(m.texte.isEmpty());
    // These four values are the defaults used when nothing could be read.
    QCOMPARE(f->spiele, 15);
    QCOMPARE(f->ziffern, 6);
    QVERIFY(!f->zeit);
    QVERIFY(f->doppelt);
    // The key is there, still empty.
    QVERIFY(ablage_inhalt().contains("[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs]"));
    QCOMPARE(werte(), QStringList());

    // The window is shown before it is moved, so frameGeometry includes the window manager's
    // frame, which is what gets stored.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->move(120, 80);
    f->resize(500, 600);
    f->spiele = 12;
    f->zeit = true;
    f->doppelt = false;
    // The answer is queued before close because the question is modal and blocks inside close.
    m.druecke(QStringLiteral("&Nein"));
    f->close();
    QVERIFY(m.fertig());
    QCOMPARE(m.texte, QStringList{FRAGE});
    QCOMPARE(m.titel, QStringList{QStringLiteral("Bestätigen")});
    // Read after close; each value is written as an 8-digit hex dword, so a left edge of 120
    // becomes left=dword:00000078 and spiele 12 becomes 0000000c.
    const QRect aussen = f->frameGeometry();
    QCOMPARE(werte(), (QStringList{QStringLiteral("left=dword:%1").arg(aussen.left(), 8, 16, QChar(u'0')),
                                   QStringLiteral("top=dword:%1").arg(aussen.top(), 8, 16, QChar(u'0')),
                                   QStringLiteral("width=dword:%1").arg(aussen.width(), 8, 16, QChar(u'0')),
                                   QStringLiteral("height=dword:%1").arg(aussen.height(), 8, 16, QChar(u'0')),
                                   QStringLiteral("spiele=dword:0000000c"), QStringLiteral("ziffern=dword:00000006"),
                                   QStringLiteral("zeit=dword:00000001"), QStringLiteral("doppelt=dword:00000000")}));
    // The first window is destroyed before the second start, so the second window sees only what
    // the store holds.
    f.reset();

    // The second start opens where and as the player left it.
    std::unique_ptr<Tfrm_main> g(bauen());
    QVERIFY(m.fertig());
    // Still one text in total, so the second start showed no box.
    QCOMPARE(m.texte.size(), 1);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.get()));
    // Polled, because the window manager may place the window after it is exposed.
    QTRY_COMPARE(g->frameGeometry(), aussen);
    QCOMPARE(g->spiele, 12);
    QVERIFY(g->zeit);
    QVERIFY(!g->doppelt);
    // With spiele restored to 12, the field at [12][0] stays hidden.
    QVERIFY(!g->edt_sp[12][0]->isVisible());
    m.druecke(QStringLiteral("&Nein"));
    g->close();
    QVERIFY(m.fertig());
  }

  // Missing 'top' leaves the window unplaced. A zeit of 5 reads as on without any box. A text or
  // binary spiele shows a box but keeps the window's place, because left and top were read before
  // it.
  void ablagefaelle_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("optionen");  // spiele ziffern zeit doppelt
    QTest::addColumn<bool>("platziert");
    QTest::newRow("Schluessel ohne Werte")
        << "fenster_ohne_werte.reg"
        << "Fehler beim Holen der Daten für 'top' Registry konnte nicht gelesen werden."
        << "15 6 0 1" << false;
    QTest::newRow("zeit als 5") << "fenster_zeit5.reg"
                                << ""
                                << "12 4 1 0" << true;
    QTest::newRow("spiele als Text") << "fenster_spiele_text.reg"
                                     << "Fehler beim Holen der Daten für 'spiele' Registry konnte nicht gelesen werden."
                                     << "15 6 0 1" << true;
    QTest::newRow("spiele binaer") << "fenster_spiele_binaer.reg"
                                   << "Ungültiger Datentyp für 'spiele' Registry konnte nicht gelesen werden."
                                   << "15 6 0 1" << true;
    QTest::newRow("spiele 20") << "fenster_spiele20.reg"
                               << ""
                               << "20 6 0 1" << true;
  }

  void ablagefaelle() {
    QFETCH(QString, fixture);
    QFETCH(QString, meldung);
    QFETCH(QString, optionen);
    QFETCH(bool, platziert);
    ablage_aus(fixture.toLatin1().constData());
    const QByteArray vorher = ablage_inhalt();
    Modal m;
    // OK is queued only for rows that expect the read-error box.
    if (!meldung.isEmpty()) m.druecke(QStringLiteral("OK"));
    std::unique_ptr<Tfrm_main> f(bauen());
    QVERIFY(m.fertig());
    QCOMPARE(m.texte, meldung.isEmpty() ? QStringList() : QStringList{meldung});
    if (!meldung.isEmpty()) QCOMPARE(m.titel, QStringList{QStringLiteral("Fehler")});
    const QStringList o = optionen.split(u' ');
    QCOMPARE(f->spiele, o[0].toInt());
    QCOMPARE(f->ziffern, o[1].toInt());
    QCOMPARE(f->zeit, o[2] == QStringLiteral("1"));
    QCOMPARE(f->doppelt, o[3] == QStringLiteral("1"));
    if (platziert) {
      QCOMPARE(f->pos(), QPoint(120, 80));
      QCOMPARE(f->size(), QSize(500, 600));
    } else {
      // Without a stored place, the window keeps its built-in size of 473 by 648.
      QCOMPARE(f->size(), QSize(473, 648));
    }
    // Reading changes nothing in the store.
    QCOMPARE(ablage_inhalt(), vorher);

    m.druecke(QStringLiteral("&Nein"));
    f->close();
    QVERIFY(m.fertig());
    const QStringList w = werte();
    // All eight values are written back at close, even after a failed read.
    QCOMPARE(w.size(), 8);
    // Index 6 is zeit in the written order left, top, width, height, spiele, ziffern, zeit,
    // doppelt, so the fixture's 5 comes back as 00000001.
    QCOMPARE(w[6], o[2] == QStringLiteral("1") ? QStringLiteral("zeit=dword:00000001")
                                               : QStringLiteral("zeit=dword:00000000"));
    // Other keys in the file are kept.
    if (vorher.contains("Andere"))
      QVERIFY(ablage_inhalt().contains("[HKEY_CURRENT_USER\\Software\\Andere\\Firma]\r\n\"bleibt\"=\"ja\""));
  }

  void schreibgeschuetzte_ablage() {
    ablage_aus("fenster_zeit5.reg");
    const QByteArray vorher = ablage_inhalt();
    Modal m;
    std::unique_ptr<Tfrm_main> f(bauen());
    QVERIFY(m.fertig());
    // As root, permissions do not stop a write: an immutable file does.
    const bool root = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), ablage()}) == 0;
    // The guard undoes the lock and the folder mode even if a check fails, so the next test's init
    // can still remove the store.
    const auto zurueck = qScopeGuard([&] {
      if (root) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), ablage()});
      QFile::setPermissions(QFileInfo(ablage()).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Without root only the folder loses write permission; the probe then checks whether the file
    // can still be opened for writing and skips the test where it can.
    if (!root) QFile::setPermissions(QFileInfo(ablage()).path(), QFile::ReadOwner | QFile::ExeOwner);
    if (QFile probe(ablage()); probe.open(QIODevice::ReadWrite)) QSKIP("Die Ablage laesst sich hier nicht sperren");

    // The answers are consumed in order: first the write-error box, then the question.
    m.druecke(QStringLiteral("OK")).druecke(QStringLiteral("&Nein"));
    f->close();
    QVERIFY(m.fertig());
    // The first value written is left, so the error names it.
    QCOMPARE(m.texte, (QStringList{QStringLiteral("Fehler beim Setzen der Daten für 'left' in Registry konnte nicht "
                                                  "geschrieben werden."),
                                   FRAGE}));
    // A failed write does not keep the window open.
    QVERIFY(!f->isVisible());
    QCOMPARE(ablage_inhalt(), vorher);
  }

  void schliessen_fragt_nur_bei_laufendem_spiel() {
    QTemporaryDir ordner;
    Modal m;
    std::unique_ptr<Tfrm_main> f(bauen());
    f->show();
    m.dann([&](QWidget* w) { datei_waehlen(w, ordner.filePath(QStringLiteral("s"))); });
    f->act_sp_unterExecute(nullptr);
    QVERIFY(m.fertig());
    // Exactly one text is recorded across the save and the close, so the close added no question.
    f->close();  // right after Save As: no question
    QVERIFY(m.fertig());
    QCOMPARE(m.texte.size(), 1);
    QVERIFY(!f->isVisible());
  }

  // "Ja" asks for the game to be kept: while it is in no file, the window stays open (the
  // cancelled dialog or the error box has told the player), and "Nein" then closes it.
  void ja_ohne_sicherung_laesst_das_fenster_offen_data() {
    QTest::addColumn<bool>("mit_datei");
    QTest::addColumn<bool>("abbrechen");
    QTest::newRow("Speichern unter abgebrochen") << false << true;
    QTest::newRow("Speichern unter scheitert") << false << false;
    QTest::newRow("Schreiben scheitert") << true << false;
  }

  void ja_ohne_sicherung_laesst_das_fenster_offen() {
    QFETCH(bool, mit_datei);
    QFETCH(bool, abbrechen);
    QTemporaryDir ordner;
    // The subfolder fehlt is never created, so any write to this path fails.
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt/spiel.zfd"));
    Modal m;
    std::unique_ptr<Tfrm_main> f(bauen());
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // With a file name already set, &Ja writes straight to it instead of opening Save As.
    if (mit_datei) f->datei_name = QFile::encodeName(fehlt);
    m.druecke(QStringLiteral("&Ja"));
    if (!mit_datei)
      m.dann([&](QWidget* w) {
        // In the cancel row the dialog is rejected; otherwise it is given the path that cannot be
        // written.
        if (auto* d = qobject_cast<QFileDialog*>(w); d && abbrechen)
          d->reject();
        else
          datei_waehlen(w, fehlt);
      });
    // A cancelled dialog shows no error box, so OK is queued only for the other rows.
    if (!abbrechen) m.druecke(QStringLiteral("OK"));
    f->close();
    QVERIFY(m.fertig());
    QVERIFY(f->isVisible());
    // A failed save leaves datei_name as it was: empty without a file, the missing path with one.
    QCOMPARE(QFile::decodeName(f->datei_name), mit_datei ? fehlt : QString());
    QVERIFY(f->spiel_aktiv);
    // The settings were written before the question.
    QCOMPARE(werte().size(), 8);

    // Only now does &Nein let the window close.
    m.druecke(QStringLiteral("&Nein"));
    f->close();
    QVERIFY(m.fertig());
    QVERIFY(!f->isVisible());
  }

  void ja_mit_datei_speichert() {
    QTemporaryDir ordner;
    Modal m;
    std::unique_ptr<Tfrm_main> f(bauen());
    f->show();
    f->datei_name = QFile::encodeName(ordner.filePath(QStringLiteral("da.zfd")));
    m.druecke(QStringLiteral("&Ja"));
    f->close();
    QVERIFY(m.fertig());
    // The game file exists after close, so &Ja wrote it.
    QVERIFY(QFile::exists(ordner.filePath(QStringLiteral("da.zfd"))));
  }
  // A store that is no regular file, or far too large, used to hang the start or take gigabytes.
  // Now it gets the read-error box, which says what is wrong with the file, the game starts with
  // its defaults, and the store is left alone at close: the write-error box names the first value.
  void fremde_ablage_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund");
    const QString keine = QStringLiteral("Die Datei ist keine gewöhnliche Datei.");
    const QString gross = QStringLiteral("Die Datei ist zu groß.");
    QTest::newRow("FIFO") << "fifo" << keine;
    QTest::newRow("Verweis auf /dev/zero") << "/dev/zero" << keine;
    QTest::newRow("Verweis auf /dev/full") << "/dev/full" << keine;
    QTest::newRow("2 GB dünn mit gutem Kopf") << "duenn" << gross;
    QTest::newRow("1 MiB und ein Byte") << "gross" << gross;
  }

  void fremde_ablage() {
    QFETCH(QString, art);
    QFETCH(QString, grund);
    QDir().mkpath(QFileInfo(ablage()).path());
    const QByteArray pfad = QFile::encodeName(ablage());
    QByteArray vorher;
    if (art == QLatin1String("fifo")) {
      QCOMPARE(::mkfifo(pfad.constData(), 0600), 0);
    } else if (art.startsWith(u'/')) {
      // A symlink to a device; lstat further down checks the link itself, not its target.
      QVERIFY(QFile::link(art, ablage()));
    } else {
      QFile d(ablage());
      QVERIFY(d.open(QIODevice::WriteOnly));
      d.write("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs]\r\n");
      // Both variants start with a valid header and key. duenn grows the file sparsely to 2 GiB
      // with resize.
      if (art == QLatin1String("duenn")) {
        QVERIFY(d.resize(qint64(2) << 30));
      } else {
        // Pads the file with newlines up to 1024*1024+1 bytes, one byte over 1 MiB whatever the
        // header's length.
        d.write(QByteArray(1024 * 1024 + 1 - d.size(), '\n'));
      }
    }
    struct stat st_vorher {};
    // Mode, size and inode taken now prove afterwards that the game neither replaced, truncated
    // nor rewrote the path.
    QCOMPARE(::lstat(pfad.constData(), &st_vorher), 0);

    Modal m;
    m.druecke(QStringLiteral("OK"));
    std::unique_ptr<Tfrm_main> f(bauen());
    QVERIFY(m.fertig());
    // The first value read is top, so the read error names it, followed by the reason.
    QCOMPARE(m.texte, QStringList{QStringLiteral("Fehler beim Holen der Daten für 'top': ") + grund +
                                  QStringLiteral(" Registry konnte nicht gelesen werden.")});
    QCOMPARE(f->spiele, 15);
    QCOMPARE(f->ziffern, 6);
    QVERIFY(!f->zeit);
    QVERIFY(f->doppelt);

    m.druecke(QStringLiteral("OK")).druecke(QStringLiteral("&Nein"));
    f->close();
    QVERIFY(m.fertig());
    // mid(1) skips the read-error box already checked.
    QCOMPARE(m.texte.mid(1), (QStringList{QStringLiteral("Fehler beim Setzen der Daten für 'left' in Registry konnte "
                                                         "nicht geschrieben werden."),
                                          FRAGE}));
    struct stat st {};
    QCOMPARE(::lstat(pfad.constData(), &st), 0);
    QCOMPARE(st.st_mode, st_vorher.st_mode);
    QCOMPARE(st.st_size, st_vorher.st_size);
    QCOMPARE(st.st_ino, st_vorher.st_ino);
    // Removes the FIFO, link or large file so no later test finds it.
    QFile::remove(ablage());
  }

  // A value cut off after its "\" at the end of the store swallowed the first value written at
  // close: the next start lost the window's place and all four options.
  void fortsetzung_am_ende() {
    ablage_aus("fortsetzung_am_ende.reg");
    Modal m;
    // The damaged fixture makes reading fail at left, so OK is queued for that box.
    m.druecke(QStringLiteral("OK"));
    std::unique_ptr<Tfrm_main> f(bauen());
    QVERIFY(m.fertig());
    QCOMPARE(m.texte, QStringList{QStringLiteral("Fehler beim Holen der Daten für 'left' Registry konnte nicht "
                                                 "gelesen werden.")});
    f->spiele = 12;
    f->ziffern = 4;
    // With no running game, close asks nothing and needs no answer.
    f->spiel_aktiv = false;
    f->close();
    f.reset();

    // The second start reads what the first close wrote; the values survive the cut-off line.
    std::unique_ptr<Tfrm_main> g(bauen());
    QVERIFY(m.fertig());
    QCOMPARE(m.texte.size(), 1);  // no box this time
    QCOMPARE(g->spiele, 12);
    QCOMPARE(g->ziffern, 4);
  }
};

ZF_TEST_MAIN(TstEinstellungen)
#include "tst_einstellungen.moc"
