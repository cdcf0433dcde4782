// Where the dialogs open on a real desktop: centred on the main window, frame and all, the same
// way at the first showing as at every later one.
#include <QApplication>
#include <QTest>

#include "MainKopf.h"
#include "Modal.h"
#include "Spielfenster.h"
#include "Testmain.h"
#include "Xfenster.h"
#include "optionen_dlg.h"
#include "spiel_dlg.h"

namespace {

XSicht::Fenster xfenster(QWidget* w) { return static_cast<XSicht::Fenster>(w->winId()); }

}  // namespace

class TstDesktopDialoge : public QObject {
  Q_OBJECT

  XSicht x;

  // The frame as the window manager has it, once it has stopped changing.
  QRect ruhiger_rahmen(QWidget* w) {
    QRect vorher, jetzt;
    const bool ruhig = XSicht::bis([&] {
      jetzt = x.sichtbar(xfenster(w)) ? x.rahmen(xfenster(w)) : QRect();
      const bool gleich = !jetzt.isEmpty() && jetzt == vorher;
      vorher = jetzt;
      if (!gleich) QTest::qWait(100);
      return gleich;
    });
    return ruhig ? jetzt : QRect();
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY2(x.verbunden(), "keine Anzeige");
    QVERIFY2(x.hat_eigenschaft(x.wurzel_fenster(), "_NET_SUPPORTING_WM_CHECK"), "kein Fenstermanager");
  }

  void jedesmal_gleich_mittig_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Spiel eingeben") << QStringLiteral("Spiel eingeben");
    QTest::newRow("Optionen") << QStringLiteral("Optionen");
  }
  void jedesmal_gleich_mittig() {
    QFETCH(QString, dialog);
    // Away from the screen's edges, which would push the wider guess dialog aside.
    {
      TRegistry reg;
      reg.OpenKey(QStringLiteral("\\Software\\quellwerk\\Zahlfuchs"), true);
      reg.WriteIntegers({{QStringLiteral("left"), 300}});
      reg.WriteIntegers({{QStringLiteral("top"), 150}});
      reg.CloseKey();
    }
    std::unique_ptr<Tfrm_main> f(spielfenster_bauen());
    f->spiel_aktiv = false;
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    const QRect haupt = ruhiger_rahmen(f.get());
    QVERIFY(!haupt.isEmpty());

    QList<QRect> orte;
    for (int i = 0; i < 3; ++i) {
      Modal m(15000);
      m.dann([&](QWidget* w) {
        orte << ruhiger_rahmen(w);
        static_cast<QDialog*>(w)->reject();
      });
      if (dialog == QStringLiteral("Optionen"))
        f->act_optionenExecute(nullptr);
      else
        f->act_spielExecute(nullptr);
      QVERIFY(m.fertig());
      QCOMPARE(ruhiger_rahmen(f.get()), haupt);
    }
    QCOMPARE(orte.size(), 3);
    QVERIFY(!orte[0].isEmpty());
    const QPoint versatz = orte[0].center() - haupt.center();
    QVERIFY2(qAbs(versatz.x()) <= 1 && qAbs(versatz.y()) <= 1,
             qPrintable(QStringLiteral("erstes Mal %1, %2 neben der Mitte").arg(versatz.x()).arg(versatz.y())));
    QCOMPARE(orte[1], orte[0]);
    QCOMPARE(orte[2], orte[0]);
  }
};

ZF_TEST_MAIN(TstDesktopDialoge)
#include "tst_desktop_dialoge.moc"
