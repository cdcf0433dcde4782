// Help requests: which number each place sends, and how the handler fills the viewer's start.
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "MainKopf.h"
#include "Projekt.h"
#include "Testmain.h"
#include "optionen_dlg.h"
#include "plattform/Shell.h"

namespace {
struct Anfrage {
  quint16 befehl;
  qintptr daten;
};
}  // namespace

class TstHilfe : public QObject {
  Q_OBJECT

  QList<Anfrage> gesendet;

  // Replaces the game's handler by one that only writes down what it receives.
  void mitschreiben() {
    // Constructing Tfrm_main installs the real handler, so this must run after the window exists
    // or the recording lambda is overwritten. Setting call_help to false and returning false gives
    // the same pair that parametertext expects from the real eventHelp.
    Anwendung::instanz()->OnHelp = [this](quint16 befehl, qintptr daten, bool& call_help) {
      gesendet << Anfrage{befehl, daten};
      call_help = false;
      return false;
    };
  }

 private Q_SLOTS:
  // Runs after every test function. It drops the recording lambda, which captures this, and
  // empties the list, so the next test starts with no handler and no requests.
  void cleanup() {
    Anwendung::instanz()->OnHelp = nullptr;
    gesendet.clear();
  }

  // The rows expect 104 to 106, 0 and -7 to pass through unchanged, while 107 and 4000000000 both
  // become map id 100.
  void parametertext_data() {
    QTest::addColumn<qint64>("nummer");
    QTest::addColumn<QString>("text");
    QTest::newRow("104") << qint64(104) << "-mapid 104 .\\Zahlfuchs.chm";
    QTest::newRow("105 bleibt") << qint64(105) << "-mapid 105 .\\Zahlfuchs.chm";
    QTest::newRow("106") << qint64(106) << "-mapid 106 .\\Zahlfuchs.chm";
    QTest::newRow("107 wird 100") << qint64(107) << "-mapid 100 .\\Zahlfuchs.chm";
    // This value lies beyond the range of a 32-bit int.
    QTest::newRow("sehr groß") << qint64(4000000000LL) << "-mapid 100 .\\Zahlfuchs.chm";
    QTest::newRow("0") << qint64(0) << "-mapid 0 .\\Zahlfuchs.chm";
    QTest::newRow("negativ") << qint64(-7) << "-mapid -7 .\\Zahlfuchs.chm";
  }

  void parametertext() {
    QFETCH(qint64, nummer);
    QFETCH(QString, text);
    // No viewer on PATH: the handler must go on quietly.
    QTemporaryDir leer;
    const QByteArray pfad = qgetenv("PATH");
    // PATH is pointed at an empty folder so that no viewer program can be found there.
    qputenv("PATH", QFile::encodeName(leer.path()));
    Tfrm_main frm;
    // help_exec is already prepared when the window is built, before any request.
    QCOMPARE(frm.help_exec.cbSize, 60u);
    bool call_help = true;
    const bool ergebnis = frm.eventHelp(Anwendung::HELP_CONTEXT, static_cast<qintptr>(nummer), call_help);
    // PATH is restored before the first QCOMPARE because a failing comparison returns from this
    // function at once and would leave PATH changed for later tests.
    qputenv("PATH", pfad);

    QCOMPARE(ergebnis, false);
    QCOMPARE(call_help, false);
    QCOMPARE(frm.help_exec.lpParameters, text);
    QCOMPARE(frm.help_exec.lpFile, QStringLiteral("hh"));
    QCOMPARE(frm.help_exec.lpVerb, QStringLiteral("open"));
    QCOMPARE(frm.help_exec.hwnd, &frm);
    QCOMPARE(frm.help_exec.nShow, SW_SHOWNORMAL);
    QCOMPARE(frm.help_exec.fMask, 0u);
    QCOMPARE(frm.help_exec.cbSize, 60u);
    QVERIFY(frm.help_exec.lpDirectory.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void stichwort_anfrage_oeffnet_100() {
    QTemporaryDir leer;
    const QByteArray pfad = qgetenv("PATH");
    // Same empty PATH as in parametertext, so the real handler finds no viewer.
    qputenv("PATH", QFile::encodeName(leer.path()));
    // The window's creation installs the real handler.
    Tfrm_main frm;
    Anwendung::instanz()->HelpKeyword(QStringLiteral("Spielen"));
    // PATH is restored before comparing, for the same reason as in parametertext.
    qputenv("PATH", pfad);
    QCOMPARE(frm.help_exec.lpParameters, QStringLiteral("-mapid 100 .\\Zahlfuchs.chm"));
  }

  // Each row gives an object name and the context number it must send. The help command, the
  // ribbon button and the game cells send 100. Neu1 and Speichern1 send 103, Spiel2 sends 102, and
  // the options dialog sends 104.
  void gesendete_nummer_data() {
    QTest::addColumn<QString>("wo");
    QTest::addColumn<int>("nummer");
    QTest::newRow("Befehl Hilfe") << "act_help" << 100;
    QTest::newRow("Hilfeknopf des Menübands") << "rib_hilfe" << 100;
    QTest::newRow("F1 auf einer Ziffernzelle") << "edt_sp_73" << 100;
    QTest::newRow("F1 auf einer richtig-Zelle") << "edt_s_0" << 100;
    QTest::newRow("F1 auf Neu im Kontextmenü") << "Neu1" << 103;
    QTest::newRow("F1 auf Speichern im Kontextmenü") << "Speichern1" << 103;
    QTest::newRow("F1 auf Spiel im Kontextmenü") << "Spiel2" << 102;
    QTest::newRow("Hilfeknopf der Optionen") << "btn_help" << 104;
    QTest::newRow("F1 in den Optionen") << "rgr_zeit" << 104;
  }

  void gesendete_nummer() {
    QFETCH(QString, wo);
    QFETCH(int, nummer);
    Tfrm_main frm;
    // The dialog is parented to frm, and both exist before mitschreiben replaces the handler the
    // window installed.
    Tdlg_optionen optionen(&frm);
    mitschreiben();
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));

    if (wo == QLatin1String("act_help")) {
      frm.act_help->trigger();
    } else if (wo == QLatin1String("rib_hilfe")) {
      frm.rib_zahlfuchsHelpButtonClick(&frm);
    } else if (wo.startsWith(QLatin1String("edt_"))) {
      auto* zelle = frm.findChild<QLineEdit*>(wo);
      QVERIFY(zelle);
      zelle->setFocus();
      // Focus can move only once the window is active, so QTRY waits for it instead of checking
      // once.
      QTRY_COMPARE(QApplication::focusWidget(), zelle);
      QTest::keyClick(zelle, Qt::Key_F1);
    } else if (wo == QLatin1String("btn_help") || wo == QLatin1String("rgr_zeit")) {
      optionen.show();
      QVERIFY(QTest::qWaitForWindowExposed(&optionen));
      if (wo == QLatin1String("btn_help")) {
        QTest::mouseClick(optionen.btn_help, Qt::LeftButton);
      } else {
        // This takes the first radio button that the group holds.
        auto* knopf = optionen.rgr_zeit->findChild<QRadioButton*>();
        QVERIFY(knopf);
        // Without activating the dialog's window, setFocus would not make the button the
        // application's focus widget.
        optionen.activateWindow();
        knopf->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), knopf);
        QTest::keyClick(knopf, Qt::Key_F1);
      }
    } else {
      // The pop-up menu, walked with the arrow keys to the entry.
      auto* eintrag = frm.pop_menu->findChild<QAction*>(wo);
      QVERIFY(eintrag);
      frm.pop_menu->popup(frm.mapToGlobal(QPoint(100, 300)));
      QVERIFY(QTest::qWaitForWindowExposed(frm.pop_menu));
      for (int i = 0; i < 5 && frm.pop_menu->activeAction() != eintrag; ++i)
        QTest::keyClick(frm.pop_menu, Qt::Key_Down);
      QCOMPARE(frm.pop_menu->activeAction(), eintrag);
      QTest::keyClick(frm.pop_menu, Qt::Key_F1);
      // F1 on a menu entry closes the menu. The request is checked only after it has gone.
      QTRY_VERIFY(!frm.pop_menu->isVisible());
    }

    // Exactly one request, so no second handler or second path also sent one.
    QCOMPARE(gesendet.size(), 1);
    QCOMPARE(gesendet[0].befehl, Anwendung::HELP_CONTEXT);
    QCOMPARE(gesendet[0].daten, qintptr(nummer));
  }

  // A real key reaches the window first, which hands it to the focused control: one request.
  void f1_durch_das_fenster_fragt_einmal() {
    Tfrm_main frm;
    mitschreiben();
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    auto* zelle = frm.findChild<QLineEdit*>(QStringLiteral("edt_sp_73"));
    QVERIFY(zelle);
    zelle->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), zelle);
    // The key goes to the window handle rather than the cell, so it travels the route of a real
    // key press.
    QTest::keyClick(frm.windowHandle(), Qt::Key_F1);
    QCOMPARE(gesendet.size(), 1);
    QCOMPARE(gesendet.first().daten, qintptr(100));
  }

  // --- which viewer the game starts ---------------------------------------------------------

  void viewer_finden_data() {
    QTest::addColumn<bool>("eigenes");      // a viewer in the game's own libexec folder
    QTest::addColumn<bool>("ausfuehrbar");  // ... that may be run
    QTest::addColumn<bool>("fremdes");      // a program of the same name on PATH
    QTest::addColumn<QString>("erwartet");
    // The game's own viewer is taken before one on PATH. A non-executable own file falls back to
    // PATH, and with neither the result is an empty string.
    QTest::newRow("eigenes vor PATH") << true << true << true << "eigen";
    QTest::newRow("nur eigenes") << true << true << false << "eigen";
    QTest::newRow("kein eigenes: PATH") << false << false << true << "fremd";
    QTest::newRow("eigenes nicht ausführbar: PATH") << true << false << true << "fremd";
    QTest::newRow("keines") << false << false << false << "";
  }

  void viewer_finden() {
    QFETCH(bool, eigenes);
    QFETCH(bool, ausfuehrbar);
    QFETCH(bool, fremdes);
    QFETCH(QString, erwartet);
    QTemporaryDir tmp;
    const QString spiel = tmp.filePath(QStringLiteral("usr/bin"));
    // cleanPath collapses . and .. segments so that the expected path can compare equal to the
    // found one.
    const QString libexec = QDir::cleanPath(spiel + QLatin1Char('/') + QLatin1String(ZF_HH_RELATIV));
    const QString pfad = tmp.filePath(QStringLiteral("pfad"));
    QVERIFY(QDir().mkpath(spiel) && QDir().mkpath(libexec) && QDir().mkpath(pfad));
    // Inside this lambda, QVERIFY returns only from the lambda. A failure is recorded, but the
    // test goes on.
    auto anlegen = [](const QString& datei, bool x) {
      QFile f(datei);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("#!/bin/sh\n");
      f.close();
      // The owner execute bit is added only when x is set. This gives the non-executable case of
      // the data row.
      if (x) QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    };
    if (eigenes) anlegen(libexec + QStringLiteral("/hh"), ausfuehrbar);
    if (fremdes) anlegen(pfad + QStringLiteral("/hh"), true);

    const QByteArray alt = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(pfad));
    // PATH holds only the pfad folder here, so any hit on PATH must come from it.
    const QString gefunden = programm_finden(QStringLiteral("hh"), eigene_programmordner(spiel));
    qputenv("PATH", alt);

    // This maps the row's label to the path that programm_finden must return. An empty label
    // expects an empty string.
    const QString soll = erwartet == QLatin1String("eigen")   ? libexec + QStringLiteral("/hh")
                         : erwartet == QLatin1String("fremd") ? pfad + QStringLiteral("/hh")
                                                              : QString();
    QCOMPARE(gefunden, soll);
  }

#ifdef HH_PROGRAMM
  // Run from its build folder, the game takes the viewer built with it, whatever PATH offers.
  void im_bauordner_der_gebaute_viewer() {
    QTemporaryDir fremd;
    // An empty executable named hh on PATH competes with the built viewer.
    QFile stub(fremd.filePath(QStringLiteral("hh")));
    QVERIFY(stub.open(QIODevice::WriteOnly));
    stub.close();
    QVERIFY(stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner));
    const QByteArray alt = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(fremd.path()));
    const QString gefunden =
        programm_finden(QStringLiteral("hh"), eigene_programmordner(QString::fromLocal8Bit(ZF_BAU_SPIEL)));
    qputenv("PATH", alt);
    // canonicalFilePath resolves links and relative parts before comparing. It yields an empty
    // string for a file that does not exist.
    QCOMPARE(QFileInfo(gefunden).canonicalFilePath(), QFileInfo(QStringLiteral(HH_PROGRAMM)).canonicalFilePath());
  }
#endif
};

ZF_TEST_MAIN(TstHilfe)
#include "tst_hilfe.moc"
