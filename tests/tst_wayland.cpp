// The game on Wayland (weston on its headless backend, tests/wayland.sh), started as its entry
// starts it: behind the splash, a guess entered by keys, the options opened and left, help asked
// for, the game closed; the stored placement the same from one start to the next. Not one warning
// from Qt or the game on the way. Weston's headless backend has no seat, so no keyboard and no
// keyboard focus: the keys go to the focused widget through Qt, and the window a seat would give
// the keyboard to is made Qt's active window here.
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "MainKopf.h"
#include "Modal.h"
#include "Spielfenster.h"
#include "Splash.h"
#include "Testmain.h"
#include "plattform/Ribbon.h"
#include "plattform/Shell.h"

namespace {

const QString SCHLUESSEL = QStringLiteral("\\Software\\quellwerk\\Zahlfuchs");

// What a seat does when the compositor hands `w` the keyboard.
void tastatur_an(QWidget* w) {
  QApplication::setActiveWindow(w);
  QTRY_VERIFY(w->isActiveWindow());
}

// A key to whatever has the focus, as the keyboard sends it.
void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  QVERIFY(ziel);
  QTest::keyClick(ziel, k, m);
}

QRect gespeichert() {
  TRegistry reg;
  reg.OpenKey(SCHLUESSEL, true);
  QRect r(reg.ReadInteger(QStringLiteral("left")), reg.ReadInteger(QStringLiteral("top")),
          reg.ReadInteger(QStringLiteral("width")), reg.ReadInteger(QStringLiteral("height")));
  reg.CloseKey();
  return r;
}

}  // namespace

class TstWayland : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;

  // As the entry does: the splash first, then the three lasting windows; up once the splash has gone.
  void starten() {
    frm_splash = new Tfrm_splash;
    frm_splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(frm_splash));
    f = spielfenster_bauen();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QTRY_VERIFY_WITH_TIMEOUT(!frm_splash, 5000);
    tastatur_an(f);
  }

  // The game closed as by its "Beenden" command.
  void beenden() {
    f->spiel_aktiv = false;
    f->act_end->trigger();
    QTRY_VERIFY(!f->isVisible());
    delete f;
    f = nullptr;
  }

 private Q_SLOTS:
  void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

  void init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    ablage_mit_vorgaben();
  }

  void cleanup() {
    delete f;
    f = nullptr;
  }

  void spielen_optionen_hilfe_schliessen() {
    starten();
    f->edt_sp[0][0]->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), f->edt_sp[0][0]);

    // Ctrl+A, six digits typed one after the other (each moves on to the next field), Enter.
    Modal m;
    m.dann([](QWidget* w) {
      QCOMPARE(w->windowTitle(), QStringLiteral("Spiel eingeben"));
      tastatur_an(w);
      for (Qt::Key k : {Qt::Key_6, Qt::Key_5, Qt::Key_4, Qt::Key_3, Qt::Key_2, Qt::Key_1}) taste(k);
      QWidget* fokus = QApplication::focusWidget();
      QVERIFY(fokus && fokus->window() == w);
      taste(Qt::Key_Return);
    });
    taste(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(m.fertig());
    QString reihe;
    for (QLineEdit* e : f->edt_sp[0]) reihe += e->text();
    QCOMPARE(reihe, QStringLiteral("654321"));
    QVERIFY(!f->edt_w[0]->text().isEmpty());
    QVERIFY(!f->edt_s[0]->text().isEmpty());
    QCOMPARE(f->spiel_nr, 1u);

    // The options by the ribbon's keys, and left by Esc.
    tastatur_an(f);
    Modal o;
    o.dann([](QWidget* w) {
      QCOMPARE(w->windowTitle(), QStringLiteral("Optionen"));
      tastatur_an(w);
      taste(Qt::Key_Escape);
    });
    taste(Qt::Key_F10);
    QVERIFY(f->rib_zahlfuchs->tastatur_aktiv());
    taste(Qt::Key_Right);
    taste(Qt::Key_Down);
    taste(Qt::Key_Right);
    taste(Qt::Key_Return);
    QVERIFY(o.fertig());
    QCOMPARE(f->spiel_nr, 1u);

    // F1 starts the help viewer, which listens for the game's close request.
    tastatur_an(f);
    taste(Qt::Key_F1);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(hilfe_servername(HILFE_TITEL)), 15000);
    QVERIFY(hilfefenster_schliessen(HILFE_TITEL, 5000));

    beenden();
  }

  // What one start stores, the next start shows and stores again, unchanged.
  void platzierung_bleibt() {
    starten();
    beenden();
    const QRect erst = gespeichert();
    QVERIFY(erst.width() > 0 && erst.height() > 0);
    starten();
    beenden();
    QCOMPARE(gespeichert(), erst);
    starten();
    beenden();
    QCOMPARE(gespeichert(), erst);
  }
};

ZF_TEST_MAIN(TstWayland)
#include "tst_wayland.moc"
