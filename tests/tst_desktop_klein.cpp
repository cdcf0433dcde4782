// A small screen, 1024 x 600 as on a netbook, with a real window manager: the board scrolls where
// the window cannot hold it, the row in play is always in view, and a size the program fitted to
// the screen is not stored over the size the player chose.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "MainKopf.h"
#include "Modal.h"
#include "Spielfenster.h"
#include "Spielzug.h"
#include "Testmain.h"
#include "Xfenster.h"

namespace {

const QString SCHLUESSEL = QStringLiteral("\\Software\\quellwerk\\Zahlfuchs");

XSicht::Fenster xfenster(QWidget* w) { return static_cast<XSicht::Fenster>(w->winId()); }

// The part of `w` that its window shows, in the window's coordinates: cut by every widget around it.
QRect gezeigt(QWidget* w) {
  QRect r = w->rect();
  for (QWidget* p = w; !p->isWindow(); p = p->parentWidget()) {
    r.translate(p->pos());
    r &= p->parentWidget()->rect();
  }
  return r;
}

// What of board row r cannot be seen whole, by object name; empty when the whole row is there.
QStringList verdeckt(Tfrm_main* f, int r) {
  QList<QWidget*> teile{f->lbl_spiel[r], f->lbl_weiss[r], f->edt_w[r], f->lbl_schwarz[r], f->edt_s[r]};
  for (QLineEdit* e : f->edt_sp[r]) teile << e;
  const QRect schirm = f->screen()->geometry();
  QStringList fehlt;
  for (QWidget* w : teile) {
    if (!w->isVisibleTo(f)) continue;
    const QRect teil = gezeigt(w);
    const QRect auf_dem_schirm(f->mapToGlobal(teil.topLeft()), teil.size());
    if (teil.size() != w->size() || !schirm.contains(auf_dem_schirm)) fehlt << w->objectName();
  }
  return fehlt;
}

int gespeichert(const char* name) {
  TRegistry reg;
  reg.OpenKey(SCHLUESSEL, true);
  const int wert = reg.ReadInteger(QString::fromLatin1(name));
  reg.CloseKey();
  return wert;
}

void speichern(const char* name, int wert) {
  TRegistry reg;
  reg.OpenKey(SCHLUESSEL, true);
  reg.WriteIntegers({{QString::fromLatin1(name), wert}});
  reg.CloseKey();
}

}  // namespace

class TstDesktopKlein : public QObject {
  Q_OBJECT

  XSicht x;
  Tfrm_main* f = nullptr;

  // The main window up, framed, and placed where it will stay.
  void starten() {
    f = spielfenster_bauen();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QRect vorher;
    QVERIFY2(XSicht::bis([&] {
               const QRect jetzt = x.rahmen(xfenster(f));
               const bool ruhig = !jetzt.isEmpty() && jetzt == vorher && f->frameGeometry() == jetzt;
               vorher = jetzt;
               if (!ruhig) QTest::qWait(50);
               return ruhig;
             }),
             "Das Fenster kam nicht zur Ruhe");
    f->spiel_aktiv = false;
  }

  // One guess that is never right: a drawn code holds no 9.
  void daneben() {
    Modal m;
    m.dann(tippen({9, 9, 9, 9, 9, 9}));
    f->act_play->trigger();
    QVERIFY(m.fertig());
  }

  void platzieren(const QRect& aussen) {
    x.platzieren(xfenster(f), aussen);
    QVERIFY2(XSicht::bis([&] { return x.rahmen(xfenster(f)) == aussen && f->frameGeometry() == aussen; }),
             qPrintable(QStringLiteral("verlangt %1,%2 %3x%4, bekommen %5,%6 %7x%8")
                            .arg(aussen.x())
                            .arg(aussen.y())
                            .arg(aussen.width())
                            .arg(aussen.height())
                            .arg(f->frameGeometry().x())
                            .arg(f->frameGeometry().y())
                            .arg(f->frameGeometry().width())
                            .arg(f->frameGeometry().height())));
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY2(x.verbunden(), "keine Anzeige");
    QVERIFY2(x.hat_eigenschaft(x.wurzel_fenster(), "_NET_SUPPORTING_WM_CHECK"), "kein Fenstermanager");
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 600));
  }

  void init() { ablage_mit_vorgaben(); }

  void cleanup() {
    if (f) {
      f->spiel_aktiv = false;
      delete f;
    }
    f = nullptr;
  }

  // The window is fitted to the screen; the board scrolls so that the first row, the row in play,
  // shows whole, and every later row in play comes into view with the row just scored.
  void reihe_im_spiel_zu_sehen_data() {
    QTest::addColumn<int>("spiele");
    QTest::newRow("15 Spiele") << 15;
    // Three empty slots above the board's rows.
    QTest::newRow("12 Spiele") << 12;
  }
  void reihe_im_spiel_zu_sehen() {
    QFETCH(int, spiele);
    speichern("spiele", spiele);
    starten();
    QVERIFY(f->frameGeometry().height() <= 600);
    QCOMPARE(verdeckt(f, 0), QStringList());
    for (int r = 0; r + 1 < spiele; ++r) {
      daneben();
      QCOMPARE(int(f->spiel_nr), r + 1);
      QVERIFY2(
          XSicht::bis([&] { return verdeckt(f, r).isEmpty() && verdeckt(f, r + 1).isEmpty(); }, 2000),
          qPrintable(QStringLiteral("nach Spiel %1: %2").arg(r).arg((verdeckt(f, r) + verdeckt(f, r + 1)).join(u' '))));
    }
  }

  // Made lower still by the player, the window keeps the row in play in view.
  void verkleinert() {
    starten();
    for (int i = 0; i < 6; ++i) daneben();
    for (int hoehe : {420, 330, 480}) {
      platzieren(QRect(30, 10, 480, hoehe));
      QVERIFY2(XSicht::bis([&] { return verdeckt(f, 6).isEmpty(); }, 2000),
               qPrintable(QStringLiteral("%1 hoch: %2").arg(hoehe).arg(verdeckt(f, 6).join(u' '))));
    }
  }

  // Closed as it was fitted, the window leaves the stored placement as the player had it; what
  // the player changes is stored.
  void gespeicherte_groesse_data() {
    QTest::addColumn<QRect>("neu");  // empty: left as the program fitted it
    QTest::addColumn<QRect>("erwartet");
    QTest::newRow("eingepasst") << QRect() << QRect(0, 0, 473, 648);
    QTest::newRow("vom Spieler verkleinert") << QRect(50, 20, 500, 520) << QRect(50, 20, 500, 520);
    QTest::newRow("nur verschoben") << QRect(200, 0, 473, 600) << QRect(200, 0, 473, 648);
  }
  void gespeicherte_groesse() {
    QFETCH(QRect, neu);
    QFETCH(QRect, erwartet);
    starten();
    QCOMPARE(f->frameGeometry().size(), QSize(473, 600));
    if (!neu.isNull()) platzieren(neu);
    f->close();
    QCOMPARE(QRect(gespeichert("left"), gespeichert("top"), gespeichert("width"), gespeichert("height")), erwartet);
  }
};

ZF_TEST_MAIN(TstDesktopKlein)
#include "tst_desktop_klein.moc"
