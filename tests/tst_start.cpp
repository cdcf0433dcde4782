// Start-up guard and the application-wide error box.
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "MainKopf.h"
#include "Modal.h"
#include "Start.h"
#include "Testmain.h"

class TstStart : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void waechter_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("text");
    QTest::newRow("eigene Ausnahme") << 0 << "Fenster fehlt. Programm kann nicht gestartet werden.";
    QTest::newRow("fremde Ausnahme")
        << 1 << "Programm kann nicht gestartet werden. Es ist ein schwerer Ausnahmefehler aufgetreten.";
    QTest::newRow("kein std::exception")
        << 2 << "Programm kann nicht gestartet werden. Es ist ein schwerer Ausnahmefehler aufgetreten.";
  }

  void waechter() {
    QFETCH(int, art);
    QFETCH(QString, text);
    Modal m;
    // The answer is queued before the call because the box opens during it; fertig() later proves
    // the queued press was used.
    m.druecke(QStringLiteral("OK"));
    // start_geschuetzt runs the lambda and, when it throws, answers -1 after showing one box
    // titled "Fehler"; a thrown Exception's own text gets the start-failure sentence appended,
    // while any other throw gets a fixed generic message.
    const int ende = start_geschuetzt([art]() -> int {
      // As if the creation of a window failed.
      if (art == 0) throw Exception(QStringLiteral("Fenster fehlt"));
      if (art == 1) throw std::runtime_error("kaputt");
      // A plain int, not derived from std::exception, reaches the catch-all path and must still
      // yield the same generic message as row 1.
      throw 42;
    });
    QCOMPARE(ende, -1);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte, QStringList{text});
    QCOMPARE(m.titel, QStringList{QStringLiteral("Fehler")});
  }

  void waechter_laesst_erfolg_durch() {
    // Without a throw, the lambda's result is returned unchanged.
    QCOMPARE(start_geschuetzt([] { return 0; }), 0);
  }

  void fehler_im_ereignis_meldet_und_laeuft_weiter() {
    Tfrm_main fenster;
    auto* knopf = new QPushButton(&fenster);
    // The exception leaves a Qt slot during event delivery; the test expects a report box and a
    // running program, not termination.
    connect(knopf, &QPushButton::clicked, [] { throw Exception(QStringLiteral("Kaputt")); });
    Modal m;
    m.druecke(QStringLiteral("OK"));
    QTest::mouseClick(knopf, Qt::LeftButton);
    // QTRY_VERIFY keeps the event loop turning until the queued OK has been used.
    QTRY_VERIFY(m.fertig());
    QCOMPARE(m.texte, QStringList{QStringLiteral("Kaputt. Es ist ein Fehler in der Applikation aufgetreten.")});
    QCOMPARE(m.titel, QStringList{QStringLiteral("Fehler")});
    // The program goes on: the same handler reports a second time.
    m.druecke(QStringLiteral("OK"));
    QTest::mouseClick(knopf, Qt::LeftButton);
    QTRY_VERIFY(m.fertig());
    // texte collects every reported box, so two entries prove the second click was reported as
    // well.
    QCOMPARE(m.texte.size(), 2);
  }

  // Without any display the game and its help viewer say so in one German line and end with
  // code 1, instead of Qt's English hint and an abort. Where a platform or display is named, Qt
  // decides as before.
  void ohne_anzeige_data() {
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<bool>("abgewiesen");
    // The same six rows are built for both executables, giving twelve rows in all.
    for (const auto& [name, programm] : {std::pair{"Spiel", ZAHLFUCHS}, std::pair{"hh", HH_PROGRAMM}}) {
      const QString p = QString::fromLocal8Bit(programm);
      QTest::addRow("%s, nichts gesetzt", name) << p << QStringList{} << QStringList{} << true;
      QTest::addRow("%s, leere Werte", name)
          << p << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="} << QStringList{} << true;
      // A platform that does not exist: Qt itself answers, as it always did.
      QTest::addRow("%s, -platform", name) << p << QStringList{} << QStringList{"-platform", "keins"} << false;
      QTest::addRow("%s, --platform", name) << p << QStringList{} << QStringList{"--platform", "keins"} << false;
      QTest::addRow("%s, QT_QPA_PLATFORM", name) << p << QStringList{"QT_QPA_PLATFORM=keins"} << QStringList{} << false;
      // ":4711" names a display that is not there, so Qt itself must fail.
      QTest::addRow("%s, DISPLAY", name) << p << QStringList{"DISPLAY=:4711"} << QStringList{} << false;
    }
  }

  void ohne_anzeige() {
    QFETCH(QString, programm);
    QFETCH(QStringList, umgebung);
    QFETCH(QStringList, argumente);
    QFETCH(bool, abgewiesen);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The host's own display settings are cleared first, so only the row's values reach the child
    // process.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
    // The split happens at the first '=': "DISPLAY=" gives the name DISPLAY with an empty value.
    for (const QString& z : umgebung) env.insert(z.section(u'=', 0, 0), z.section(u'=', 1));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programm, argumente);
    // A child still running after ten seconds fails the row.
    QVERIFY(p.waitForFinished(10000));
    if (!abgewiesen) {
      // Left to Qt, the child aborts, and the German line must not appear.
      QCOMPARE(p.exitStatus(), QProcess::CrashExit);
      QVERIFY(!p.readAllStandardError().contains("Zahlfuchs braucht"));
      return;
    }
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // A refused start ends normally with code 1, exactly one line on stderr and nothing on stdout.
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()),
             QStringLiteral("Zahlfuchs braucht eine grafische Oberfläche, aber weder DISPLAY noch WAYLAND_DISPLAY ist "
                            "gesetzt.\n"));
    QCOMPARE(p.readAllStandardOutput(), QByteArray());
  }
};

ZF_TEST_MAIN(TstStart)
#include "tst_start.moc"
