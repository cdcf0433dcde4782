// The ribbon by keyboard alone: F10 or Alt enters it, arrows move, Enter runs, Esc leaves.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "MainKopf.h"
#include "Modal.h"
#include "Spielfenster.h"
#include "Testmain.h"
#include "optionen_dlg.h"
#include "plattform/Ribbon.h"
#include "spiel_dlg.h"

namespace {

// A key as the keyboard sends it: to whatever has the focus, else to the active window.
void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  QVERIFY(ziel);
  QTest::keyClick(ziel, k, m);
}

// Alt pressed and released with nothing between.
void alt_allein() {
  QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  QVERIFY(ziel);
  QTest::keyPress(ziel, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(ziel, Qt::Key_Alt, Qt::NoModifier);
}

// What has the focus, as a player would name it: the caption of a button, the selected tab.
QString fokus() {
  QWidget* w = QApplication::focusWidget();
  if (!w) return QStringLiteral("<nichts>");
  if (auto* leiste = qobject_cast<QTabBar*>(w))
    return QStringLiteral("Reiter ") + leiste->tabText(leiste->currentIndex());
  if (qobject_cast<QToolButton*>(w)) return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
  return w->objectName();
}

// Answers a dialog by keys: Esc, after checking that the focus sits in it.
Modal::Schritt mit_esc() {
  return [](QWidget* w) {
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != w) return QTest::qFail("Der Dialog hat den Fokus nicht", __FILE__, __LINE__);
    QTest::keyClick(f, Qt::Key_Escape);
  };
}

}  // namespace

class TstTastatur : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;
  TRibbon* rib = nullptr;

  // A window manager activates the main window again when a dialog closes; offscreen has none.
  void reaktivieren() {
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
  }

 private Q_SLOTS:
  void init() {
    f = spielfenster_bauen();
    rib = f->rib_zahlfuchs;
    f->show();
    reaktivieren();
    f->spiel_aktiv = false;
    // The player was reading the board.
    f->edt_sp[3][2]->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f->edt_sp[3][2]);
  }
  void cleanup() { delete f; }

  void info_und_optionen_nur_mit_tasten() {
    Modal m;
    m.dann(mit_esc()).dann(mit_esc());

    taste(Qt::Key_F10);
    QCOMPARE(fokus(), QStringLiteral("Reiter Datei"));
    taste(Qt::Key_Right);
    taste(Qt::Key_Right);
    QCOMPARE(fokus(), QStringLiteral("Reiter Hilfe"));
    QCOMPARE(rib->aktuelle_seite(), 2);
    taste(Qt::Key_Down);
    QCOMPARE(fokus(), QStringLiteral("Hilfe"));
    taste(Qt::Key_Right);
    QCOMPARE(fokus(), QStringLiteral("Info..."));
    taste(Qt::Key_Return);
    // Closed again: the focus is back on the board, where it was.
    QCOMPARE(f->focusWidget(), f->edt_sp[3][2]);
    QVERIFY(!rib->tastatur_aktiv());
    reaktivieren();

    alt_allein();
    QCOMPARE(fokus(), QStringLiteral("Reiter Hilfe"));
    taste(Qt::Key_Left);
    QCOMPARE(fokus(), QStringLiteral("Reiter Anwendung"));
    taste(Qt::Key_Down);
    QCOMPARE(fokus(), QStringLiteral("Spiel..."));
    taste(Qt::Key_Right);
    QCOMPARE(fokus(), QStringLiteral("Optionen..."));
    taste(Qt::Key_Enter);

    QVERIFY(m.fertig());
    QCOMPARE(m.titel, (QStringList{"Info", "Optionen"}));
    QCOMPARE(f->focusWidget(), f->edt_sp[3][2]);
  }

  // The row above the pages, left to right and round again; Esc gives the focus back.
  void kopfzeile_reihum_und_esc() {
    taste(Qt::Key_F10);
    QVERIFY(rib->tastatur_aktiv());
    QStringList weg;
    for (int i = 0; i < 10; ++i) {
      taste(Qt::Key_Right);
      weg << fokus();
    }
    QCOMPARE(weg, (QStringList{"Reiter Anwendung", "Reiter Hilfe", "Reiter Auswertung", "Reiter Spiel", "Hilfe",
                               "Anwendungsmenü", "Spiel...", "Optionen...", "Reiter Datei", "Reiter Anwendung"}));
    taste(Qt::Key_Left);
    QCOMPARE(fokus(), QStringLiteral("Reiter Datei"));
    taste(Qt::Key_Escape);
    QVERIFY(!rib->tastatur_aktiv());
    QCOMPARE(QApplication::focusWidget(), f->edt_sp[3][2]);
    // F10 toggles, as does Alt.
    taste(Qt::Key_F10);
    QVERIFY(rib->tastatur_aktiv());
    taste(Qt::Key_F10);
    QVERIFY(!rib->tastatur_aktiv());
    QCOMPARE(QApplication::focusWidget(), f->edt_sp[3][2]);
  }

  // Down goes into a column of small buttons, Up back out and up to the tab.
  void spalten_auf_und_ab() {
    taste(Qt::Key_F10);
    taste(Qt::Key_Down);
    QCOMPARE(fokus(), QStringLiteral("Neu"));
    taste(Qt::Key_Down);  // a big button has nothing below it
    QCOMPARE(fokus(), QStringLiteral("Neu"));
    taste(Qt::Key_Right);
    taste(Qt::Key_Right);
    QCOMPARE(fokus(), QStringLiteral("Speichern"));
    taste(Qt::Key_Down);
    QCOMPARE(fokus(), QStringLiteral("Speichern unter..."));
    taste(Qt::Key_Right);  // round to the first
    QCOMPARE(fokus(), QStringLiteral("Neu"));
    taste(Qt::Key_Left);
    taste(Qt::Key_Up);
    QCOMPARE(fokus(), QStringLiteral("Speichern"));
    taste(Qt::Key_Up);
    QCOMPARE(fokus(), QStringLiteral("Reiter Datei"));
    // Tab walks the row and then the page.
    taste(Qt::Key_Tab);
    QCOMPARE(fokus(), QStringLiteral("Reiter Anwendung"));
    taste(Qt::Key_Backtab);
    taste(Qt::Key_Backtab);
    QCOMPARE(fokus(), QStringLiteral("Optionen..."));  // quick access, left of the tabs
  }

  // Every button of every page is reached by keys, whatever tabs and buttons there are.
  void jeder_knopf_jeder_seite() {
    QTabBar* leiste = rib->reiterleiste();
    for (int s = 0; s < leiste->count(); ++s) {
      taste(Qt::Key_F10);
      // In at the tab chosen last; along the row to tab s.
      for (int i = 0; i < 10 && fokus() != QStringLiteral("Reiter ") + leiste->tabText(s); ++i) taste(Qt::Key_Right);
      QCOMPARE(rib->aktuelle_seite(), s);
      taste(Qt::Key_Return);
      QSet<QWidget*> erreicht;
      for (int i = 0; i < 20 && !erreicht.contains(QApplication::focusWidget()); ++i) {
        erreicht.insert(QApplication::focusWidget());
        taste(Qt::Key_Right);
      }
      QSet<QWidget*> alle;
      for (QToolButton* k : leiste->parentWidget()->findChildren<QToolButton*>())
        // A command not offered now (no game to give up) is passed over.
        if (k->isVisible() && k->isEnabled() && k->defaultAction() && !f->RibbonQuickAccessToolbar1->isAncestorOf(k))
          alle.insert(k);
      QVERIFY(!alle.isEmpty());
      QCOMPARE(erreicht, alle);
      taste(Qt::Key_Escape);
      QVERIFY(!rib->tastatur_aktiv());
    }
  }

  // Space runs a button too; the application menu opens by Enter and closes by Esc.
  void leertaste_und_anwendungsmenue() {
    QMenu* menu = rib->anwendungsmenue();
    taste(Qt::Key_F10);
    taste(Qt::Key_Left);
    taste(Qt::Key_Left);
    taste(Qt::Key_Left);
    QCOMPARE(fokus(), QStringLiteral("Anwendungsmenü"));
    taste(Qt::Key_Return);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->activeAction());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(rib->tastatur_aktiv());

    Modal m;
    m.dann(mit_esc());
    taste(Qt::Key_Right);
    QCOMPARE(fokus(), QStringLiteral("Spiel..."));
    taste(Qt::Key_Space);
    QVERIFY(m.fertig());
    QCOMPARE(f->focusWidget(), f->edt_sp[3][2]);
    QCOMPARE(m.titel, QStringList{QStringLiteral("Spiel eingeben")});
    QVERIFY(!rib->tastatur_aktiv());
  }

  // The focus mark shows the moment the ribbon takes the focus, as it does after an arrow key.
  void fokus_sofort_sichtbar_data() {
    QTest::addColumn<bool>("mit_f10");
    QTest::newRow("F10") << true;
    QTest::newRow("Alt") << false;
  }
  void fokus_sofort_sichtbar() {
    QFETCH(bool, mit_f10);
    QTabBar* leiste = rib->reiterleiste();
    const QImage ohne = leiste->grab().toImage();
    if (mit_f10)
      taste(Qt::Key_F10);
    else
      alt_allein();
    QCOMPARE(fokus(), QStringLiteral("Reiter Datei"));
    const QImage sofort = leiste->grab().toImage();
    taste(Qt::Key_Right);
    taste(Qt::Key_Left);
    QCOMPARE(fokus(), QStringLiteral("Reiter Datei"));
    const QImage nach_pfeil = leiste->grab().toImage();
    QVERIFY2(sofort != ohne, "Nach dem Betreten ist der Fokus am Reiter nicht zu sehen");
    QVERIFY2(sofort == nach_pfeil, "Der Fokus sieht nach einer Pfeiltaste anders aus");
  }

  // Alt held for a shortcut is no lone Alt: Alt+F opens the menu and leaves the ribbon alone.
  void alt_mit_taste_betritt_nicht() {
    QMenu* menu = rib->anwendungsmenue();
    QWidget* ziel = QApplication::focusWidget();
    QTest::keyPress(ziel, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(ziel, Qt::Key_F, Qt::AltModifier);
    QTest::keyRelease(ziel, Qt::Key_Alt, Qt::NoModifier);
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(!rib->tastatur_aktiv());
    // A click elsewhere ends a visit.
    taste(Qt::Key_F10);
    QVERIFY(rib->tastatur_aktiv());
    f->edt_sp[0][0]->setFocus(Qt::MouseFocusReason);
    QVERIFY(!rib->tastatur_aktiv());
  }
};

ZF_TEST_MAIN(TstTastatur)
#include "tst_tastatur.moc"
