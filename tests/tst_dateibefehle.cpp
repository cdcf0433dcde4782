// Save, Save As and Open through the real file dialogs, and the questions whether to save first.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>

#include "MainKopf.h"
#include "Modal.h"
#include "Testmain.h"
#include "spiel_dlg.h"

namespace {

const QString FRAGE = QStringLiteral("Soll das bestehende Spiel zuerst gespeichert werden");

Modal::Schritt waehle(const QString& pfad) {
  return [pfad](QWidget* w) { datei_waehlen(w, pfad); };
}

Modal::Schritt abbrechen() {
  return [](QWidget* w) {
    if (auto* d = qobject_cast<QFileDialog*>(w))
      d->reject();
    else
      QTest::qFail("Kein Dateidialog", __FILE__, __LINE__);
  };
}

}  // namespace

class TstDateibefehle : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;
  QTemporaryDir* ordner = nullptr;

  QString pfad(const QString& name) { return ordner->filePath(name); }

  void zug() {
    Modal m;
    m.druecke(QStringLiteral("OK"));
    f->act_spielExecute(nullptr);
    QVERIFY(m.fertig());
  }

  void spiel_ablegen(const QString& name, int spiele, int ziffern, bool zeit) {
    QFile d(pfad(name));
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.write(QStringLiteral("ZF1.0\r\n%1 %2 %3 1\r\n30 1\r\n7 11 13 17 19 23\r\n1 2 3 4 5 6 0 1\r\n")
                .arg(spiele)
                .arg(ziffern)
                .arg(zeit ? 1 : 0)
                .toLatin1());
  }

 private Q_SLOTS:
  void init() {
    ordner = new QTemporaryDir;
    f = new Tfrm_main;
    dlg_spiel = new Tdlg_spiel(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
  }
  void cleanup() {
    delete f;
    delete ordner;
  }

  void speichern_ohne_namen_zeigt_speichern_unter() {
    Modal m;
    m.dann(abbrechen());
    f->act_speichernExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.titel, QStringList{QStringLiteral("Speichern unter")});
    QVERIFY(f->datei_name.isEmpty());
    QVERIFY(f->spiel_aktiv);
    QVERIFY(QDir(ordner->path()).isEmpty());
  }

  void endung_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("ohne Endung") << "spiel"
                                 << "spiel.zfd";
    QTest::newRow("mit Endung") << "spiel.zfd"
                                << "spiel.zfd";
    QTest::newRow("gross geschrieben") << "SPIEL.ZFD"
                                       << "SPIEL.ZFD.zfd";
    QTest::newRow("im Ordner x.zfd") << "x.zfd/spiel"
                                     << "x.zfd/spiel";
  }

  void endung() {
    QFETCH(QString, eingabe);
    QFETCH(QString, ergebnis);
    QVERIFY(QDir(ordner->path()).mkpath(QStringLiteral("x.zfd")));
    Modal m;
    m.dann(waehle(pfad(eingabe)));
    f->act_sp_unterExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(QFile::decodeName(f->datei_name), pfad(ergebnis));
    QVERIFY(QFile::exists(pfad(ergebnis)));
    QVERIFY(!f->spiel_aktiv);
  }

  void speichern_nach_speichern_unter_ohne_dialog() {
    Modal m;
    m.dann(waehle(pfad(QStringLiteral("a"))));
    f->act_sp_unterExecute(nullptr);
    QVERIFY(m.fertig());
    zug();
    f->act_speichernExecute(nullptr);  // no dialog may open: Modal would fail on it
    QVERIFY(QFile(pfad(QStringLiteral("a.zfd"))).size() > 0);
    QFile d(pfad(QStringLiteral("a.zfd")));
    QVERIFY(d.open(QIODevice::ReadOnly));
    QCOMPARE(d.readAll().count("\r\n"), 5);
    // Save leaves the game unsaved in the sense of the question.
    QVERIFY(f->spiel_aktiv);
  }

  void neu_fragt_nur_bei_laufendem_spiel() {
    // Right after start-up a game is in progress.
    Modal m;
    m.druecke(QStringLiteral("&Nein"));
    f->act_neuExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte, QStringList{FRAGE});
    QCOMPARE(m.titel, QStringList{QStringLiteral("Bestätigen")});

    // Not right after Save As ...
    m.dann(waehle(pfad(QStringLiteral("b"))));
    f->act_sp_unterExecute(nullptr);
    f->act_neuExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte.size(), 2);
    // ... New keeps the file name, and after a turn it asks and saves on Ja.
    QCOMPARE(QFile::decodeName(f->datei_name), pfad(QStringLiteral("b.zfd")));
    zug();
    m.druecke(QStringLiteral("&Ja"));
    f->act_neuExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte.last(), FRAGE);
    QFile d(pfad(QStringLiteral("b.zfd")));
    QVERIFY(d.open(QIODevice::ReadOnly));
    QCOMPARE(d.readAll().count("\r\n"), 5);
  }

  void oeffnen_abgebrochen_aendert_nichts() {
    Modal m;
    m.dann(abbrechen());
    f->act_oeffnenExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.titel, QStringList{QStringLiteral("Öffnen")});
    QVERIFY(f->spiel_aktiv);
    QVERIFY(f->datei_name.isEmpty());
  }

  void oeffnen_fragt_immer_und_legt_das_brett_neu() {
    spiel_ablegen(QStringLiteral("klein.zfd"), 12, 4, false);
    spiel_ablegen(QStringLiteral("gross.zfd"), 15, 6, true);
    // Ja with no file name: Save As comes first, then the chosen file is read.
    Modal m;
    m.dann(waehle(pfad(QStringLiteral("klein.zfd"))))
        .druecke(QStringLiteral("&Ja"))
        .dann(waehle(pfad(QStringLiteral("vorher"))));
    f->act_oeffnenExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte[1], FRAGE);
    QCOMPARE(m.titel[2], QStringLiteral("Speichern unter"));
    QVERIFY(QFile::exists(pfad(QStringLiteral("vorher.zfd"))));
    QCOMPARE(QFile::decodeName(f->datei_name), pfad(QStringLiteral("klein.zfd")));
    QVERIFY(!f->spiel_aktiv);
    QCOMPARE(f->spiele, 12);
    QCOMPARE(f->edt_sp[0][0]->text(), QStringLiteral("1"));
    QVERIFY(!f->edt_sp[12][0]->isVisible());
    QVERIFY(!f->edt_sp[0][4]->isVisible());
    QVERIFY(!f->Timer->isActive());
    QCOMPARE(f->spiel_nr, 1u);

    // Even with nothing played since, Open asks; Nein reads without saving.
    m.dann(waehle(pfad(QStringLiteral("gross.zfd")))).druecke(QStringLiteral("&Nein"));
    f->act_oeffnenExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte.last(), FRAGE);
    QVERIFY(f->edt_sp[14][5]->isVisible());
    QVERIFY(f->edt_sp[0][5]->isVisible());
    QVERIFY(f->Timer->isActive());
    QCOMPARE(f->sekunden, 30u);
    // And New right after Open asks nothing.
    f->act_neuExecute(nullptr);
    QVERIFY(m.fertig());
    QVERIFY(!f->Timer->isActive());
  }

  // Open's save rule would write the game in progress over the very file chosen to open, whatever
  // text names it: the game goes to a new name through Save As, and the file is read as it was.
  void oeffnen_der_eigenen_datei_data() {
    QTest::addColumn<QString>("gespeichert");  // the name Save As was given
    QTest::addColumn<QString>("geoeffnet");    // the name Open is given
    QTest::newRow("gleicher Name") << "zweiter"
                                   << "zweiter.zfd";
    QTest::newRow("ueber ..") << "unter/../zweiter"
                              << "zweiter.zfd";
    QTest::newRow("ueber einen Verweis") << "verweis/zweiter"
                                         << "zweiter.zfd";
  }

  void oeffnen_der_eigenen_datei() {
    QFETCH(QString, gespeichert);
    QFETCH(QString, geoeffnet);
    QVERIFY(QDir(ordner->path()).mkdir(QStringLiteral("unter")));
    QVERIFY(QFile::link(ordner->path(), pfad(QStringLiteral("verweis"))));
    f->code_erzeugen();
    zug();
    const QStringList reihe_0 = {f->edt_sp[0][0]->text(), f->edt_w[0]->text(), f->edt_s[0]->text()};
    Modal m;
    m.dann(waehle(pfad(gespeichert)));
    f->act_sp_unterExecute(nullptr);
    QVERIFY(m.fertig());
    f->act_neuExecute(nullptr);  // asks nothing right after Save As
    QVERIFY(f->edt_sp[0][0]->text().isEmpty());
    QFile zweiter(pfad(QStringLiteral("zweiter.zfd")));
    QVERIFY(zweiter.open(QIODevice::ReadOnly));
    const QByteArray vorher = zweiter.readAll();
    zweiter.close();

    Modal oeffnen;
    oeffnen.dann(waehle(pfad(geoeffnet))).druecke(QStringLiteral("&Ja")).dann([this](QWidget* w) {
      // Enter alone would not write over the file again: no name is offered, only the folder.
      const auto* feld = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(feld && feld->text().isEmpty());
      QCOMPARE(qobject_cast<QFileDialog*>(w)->directory(), QFileInfo(f->datei_name).dir());
      datei_waehlen(w, pfad(QStringLiteral("dritter")));
    });
    f->act_oeffnenExecute(nullptr);
    QVERIFY(zweiter.open(QIODevice::ReadOnly));
    QCOMPARE(zweiter.readAll(), vorher);
    QCOMPARE((QStringList{f->edt_sp[0][0]->text(), f->edt_w[0]->text(), f->edt_s[0]->text()}), reihe_0);
    QCOMPARE(f->spiel_nr, 1u);
    QVERIFY(oeffnen.fertig());
    QCOMPARE(oeffnen.titel,
             (QStringList{QStringLiteral("Öffnen"), QStringLiteral("Bestätigen"), QStringLiteral("Speichern unter")}));
    // The new game went to the new name; the opened file is the game's file from now on.
    QFile dritter(pfad(QStringLiteral("dritter.zfd")));
    QVERIFY(dritter.open(QIODevice::ReadOnly));
    QCOMPARE(dritter.readAll().count("\r\n"), 4);
    QCOMPARE(QFile::decodeName(f->datei_name), pfad(geoeffnet));
    QVERIFY(!f->spiel_aktiv);
  }

  void oeffnen_leert_das_brett() {
    spiel_ablegen(QStringLiteral("eins.zfd"), 15, 6, false);
    f->spiel_aktiv = false;
    for (int r = 0; r < 5; ++r) f->edt_s[r]->setText(QStringLiteral("9"));
    f->StatusPanel[1]->setText(QStringLiteral("0:0:7"));
    Modal m;
    m.dann(waehle(pfad(QStringLiteral("eins.zfd")))).druecke(QStringLiteral("&Nein"));
    f->act_oeffnenExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(f->edt_s[0]->text(), QStringLiteral("1"));
    for (int r = 1; r < 5; ++r) QCOMPARE(f->edt_s[r]->text(), QString());
  }

  void fehlgeschlagenes_speichern_unter_laesst_spiel_offen() {
    Modal m;
    m.dann(waehle(pfad(QStringLiteral("fehlt/spiel")))).druecke(QStringLiteral("OK"));
    f->act_sp_unterExecute(nullptr);
    QVERIFY(m.fertig());
    QVERIFY(m.texte[1].endsWith(QStringLiteral(" Spiel kann nicht gespeichert werden.")));
    QVERIFY(f->spiel_aktiv);
    // So New still offers to save it.
    m.druecke(QStringLiteral("&Nein"));
    f->act_neuExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte.last(), FRAGE);
  }

  // "Ja" asks for the game to be kept: unless it is in a file then, New and Open stop and leave
  // the game, its clock and its file name as they were. "Nein" still goes on.
  void ja_ohne_sicherung_behaelt_das_spiel_data() {
    QTest::addColumn<bool>("oeffnen");
    QTest::addColumn<QString>("datei");    // the current file name, empty for none
    QTest::addColumn<QString>("antwort");  // to the question
    QTest::addColumn<QString>("ziel");     // chosen in Save As; empty: cancelled
    QTest::addColumn<bool>("bleibt");
    const QString fehlt = QStringLiteral("fehlt/spiel");
    for (const bool oeffnen : {false, true}) {
      const char* befehl = oeffnen ? "Öffnen" : "Neu";
      QTest::addRow("%s, Speichern unter abgebrochen", befehl) << oeffnen << QString() << "&Ja" << QString() << true;
      QTest::addRow("%s, Speichern unter scheitert", befehl) << oeffnen << QString() << "&Ja" << fehlt << true;
      QTest::addRow("%s, Schreiben scheitert", befehl) << oeffnen << fehlt << "&Ja" << QString() << true;
      QTest::addRow("%s, Nein", befehl) << oeffnen << QString() << "&Nein" << QString() << false;
    }
  }

  void ja_ohne_sicherung_behaelt_das_spiel() {
    QFETCH(bool, oeffnen);
    QFETCH(QString, datei);
    QFETCH(QString, antwort);
    QFETCH(QString, ziel);
    QFETCH(bool, bleibt);
    spiel_ablegen(QStringLiteral("anderes.zfd"), 12, 4, false);
    f->zeit = true;
    zug();
    QVERIFY(f->Timer->isActive());
    const QByteArray name = datei.isEmpty() ? QByteArray() : QFile::encodeName(pfad(datei));
    f->datei_name = name;
    const std::array<qint32, 6> code{f->gesucht[0], f->gesucht[1], f->gesucht[2],
                                     f->gesucht[3], f->gesucht[4], f->gesucht[5]};
    const QString reihe = f->edt_sp[0][0]->text() + f->edt_w[0]->text() + f->edt_s[0]->text();

    Modal m;
    if (oeffnen) m.dann(waehle(pfad(QStringLiteral("anderes.zfd"))));
    m.druecke(antwort);
    const bool scheitert = !datei.isEmpty() || !ziel.isEmpty();
    if (antwort == QStringLiteral("&Ja")) {
      if (datei.isEmpty()) m.dann(ziel.isEmpty() ? abbrechen() : waehle(pfad(ziel)));
      if (scheitert) m.druecke(QStringLiteral("OK"));
    }
    if (oeffnen)
      f->act_oeffnenExecute(nullptr);
    else
      f->act_neuExecute(nullptr);
    QVERIFY(m.fertig());

    if (!bleibt) {
      QCOMPARE(f->spiel_nr, oeffnen ? 1u : 0u);
      QCOMPARE(f->spiele, oeffnen ? 12 : 15);
      return;
    }
    if (scheitert) QVERIFY(m.texte.last().endsWith(QStringLiteral(" Spiel kann nicht gespeichert werden.")));
    QCOMPARE(f->spiele, 15);
    QCOMPARE(f->spiel_nr, 1u);
    QVERIFY(std::equal(code.begin(), code.end(), f->gesucht));
    QCOMPARE(f->edt_sp[0][0]->text() + f->edt_w[0]->text() + f->edt_s[0]->text(), reihe);
    QVERIFY(f->Timer->isActive());
    QCOMPARE(f->datei_name, name);
    QVERIFY(f->spiel_aktiv);
    QVERIFY(!QFile::exists(pfad(QStringLiteral("fehlt"))));
  }

  void unlesbare_datei_aendert_nichts_weiter_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("fremder Kopf") << QByteArray("ZF2.0\r\n12 4 1 1\r\n")
                                  << "Bei der einzulesenden Datei handelt es sich leider um keine Zahlfuchs Datei. "
                                     "Versuchen Sie es mit einer anderen Datei.";
    QTest::newRow("leer") << QByteArray() << " Spiel kann nicht eingelesen werden.";
  }

  void unlesbare_datei_aendert_nichts_weiter() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    spiel_ablegen(QStringLiteral("gut.zfd"), 12, 6, true);
    Modal m;
    m.dann(waehle(pfad(QStringLiteral("gut.zfd")))).druecke(QStringLiteral("&Nein"));
    f->act_oeffnenExecute(nullptr);
    QVERIFY(m.fertig());
    zug();
    QFile d(pfad(QStringLiteral("kaputt.zfd")));
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.write(inhalt);
    d.close();

    m.dann(waehle(pfad(QStringLiteral("kaputt.zfd")))).druecke(QStringLiteral("&Nein")).druecke(QStringLiteral("OK"));
    f->act_oeffnenExecute(nullptr);
    QVERIFY(m.fertig());
    QVERIFY(m.texte.last().endsWith(meldung));
    QCOMPARE(QFile::decodeName(f->datei_name), pfad(QStringLiteral("gut.zfd")));
    QVERIFY(!f->edt_sp[12][0]->isVisible());
    QCOMPARE(f->edt_s[1]->text().isEmpty(), false);
    QVERIFY(f->Timer->isActive());
    // The game on the board was not saved, so it still counts as unsaved.
    QVERIFY(f->spiel_aktiv);
    // A later Save goes to the file that was read, never to the unreadable one.
    f->act_speichernExecute(nullptr);
    QFile k(pfad(QStringLiteral("kaputt.zfd")));
    QVERIFY(k.open(QIODevice::ReadOnly));
    QCOMPARE(k.readAll(), inhalt);
  }
  // Opening a FIFO used to freeze the window for good; now the box says why and the game stays.
  void oeffnen_eines_fifo() {
    spiel_ablegen(QStringLiteral("gut.zfd"), 12, 6, true);
    Modal m;
    m.dann(waehle(pfad(QStringLiteral("gut.zfd")))).druecke(QStringLiteral("&Nein"));
    f->act_oeffnenExecute(nullptr);
    QVERIFY(m.fertig());
    const QString fifo = pfad(QStringLiteral("rohr.zfd"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    m.dann(waehle(fifo)).druecke(QStringLiteral("&Nein")).druecke(QStringLiteral("OK"));
    f->act_oeffnenExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte.last(),
             QStringLiteral("Die Datei ist keine gewöhnliche Datei. Spiel kann nicht eingelesen werden."));
    QCOMPARE(m.titel.last(), QStringLiteral("Fehler"));
    QCOMPARE(QFile::decodeName(f->datei_name), pfad(QStringLiteral("gut.zfd")));
    QCOMPARE(f->spiele, 12);
  }
};

ZF_TEST_MAIN(TstDateibefehle)
#include "tst_dateibefehle.moc"
