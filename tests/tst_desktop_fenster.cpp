// The game's windows on a real desktop (Xvfb and openbox), as the window manager sees them:
// title-bar buttons, icons, the pop-up menu, and keys that come through the X server.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "MainKopf.h"
#include "Modal.h"
#include "Spielfenster.h"
#include "Testmain.h"
#include "Xfenster.h"
#include "info_dlg.h"
#include "optionen_dlg.h"
#include "plattform/Meldung.h"
#include "plattform/Shell.h"
#include "spiel_dlg.h"

namespace {

// Keysyms (X11/keysymdef.h).
constexpr quint32 XK_F1 = 0xffbe;
constexpr quint32 XK_Tab = 0xff09;
constexpr quint32 XK_Return = 0xff0d;
constexpr quint32 XK_Escape = 0xff1b;
constexpr quint32 XK_0 = 0x30;

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr quint32 MWM_HINTS_FUNCTIONS = 1, MWM_HINTS_DECORATIONS = 2;
constexpr quint32 MWM_FUNC_ALL = 1, MWM_FUNC_MINIMIZE = 8, MWM_FUNC_MAXIMIZE = 16, MWM_FUNC_CLOSE = 32;
constexpr quint32 MWM_DECOR_ALL = 1, MWM_DECOR_MINIMIZE = 32, MWM_DECOR_MAXIMIZE = 64;

struct Knoepfe {
  bool minimieren = true, maximieren = true, schliessen = true;
};

// The title-bar buttons a window asks the window manager for. A function or decoration is there
// unless the hints take it away; with the "all" bit set, a bit named takes it away.
Knoepfe verlangt(XSicht& x, XSicht::Fenster w) {
  const QList<quint32> h = x.zahlen(w, "_MOTIF_WM_HINTS");
  Knoepfe k;
  if (h.size() < 3) return k;
  const auto hat = [](bool gilt, quint32 feld, quint32 alle, quint32 bit) {
    if (!gilt) return true;
    return (feld & alle) ? !(feld & bit) : bool(feld & bit);
  };
  const bool fn = h[0] & MWM_HINTS_FUNCTIONS, dec = h[0] & MWM_HINTS_DECORATIONS;
  k.minimieren = hat(fn, h[1], MWM_FUNC_ALL, MWM_FUNC_MINIMIZE) && hat(dec, h[2], MWM_DECOR_ALL, MWM_DECOR_MINIMIZE);
  k.maximieren = hat(fn, h[1], MWM_FUNC_ALL, MWM_FUNC_MAXIMIZE) && hat(dec, h[2], MWM_DECOR_ALL, MWM_DECOR_MAXIMIZE);
  k.schliessen = hat(fn, h[1], MWM_FUNC_ALL, MWM_FUNC_CLOSE);
  return k;
}

// Counts a window's turns to minimised.
class Minimiert : public QObject {
 public:
  int mal = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::WindowStateChange && (static_cast<QWidget*>(o)->windowState() & Qt::WindowMinimized))
      ++mal;
    return false;
  }
};

XSicht::Fenster xfenster(QWidget* w) { return static_cast<XSicht::Fenster>(w->winId()); }

}  // namespace

class TstDesktopFenster : public QObject {
  Q_OBJECT

  std::unique_ptr<XSicht> x;
  Tfrm_main* f = nullptr;

  // Up on the screen and managed by the window manager.
  bool oben(QWidget* w) {
    return XSicht::bis(
        [&] { return w->isVisible() && x->sichtbar(xfenster(w)) && x->clients().contains(xfenster(w)); });
  }

 private Q_SLOTS:
  void initTestCase() {
    x = std::make_unique<XSicht>();
    QVERIFY2(x->verbunden(), "keine Anzeige");
    QVERIFY2(x->hat_eigenschaft(x->wurzel_fenster(), "_NET_SUPPORTING_WM_CHECK"), "kein Fenstermanager");
    f = spielfenster_bauen();
    f->show();
    QVERIFY(oben(f));
    QVERIFY(XSicht::bis([&] { return x->aktiv() == xfenster(f); }));
  }

  // Whatever a failed test left behind: the main window up and active.
  void init() {
    if (f->windowState() & Qt::WindowMinimized) f->showNormal();
    QVERIFY(oben(f));
  }

  void cleanupTestCase() {
    // The viewer a help test started goes with the suite.
    hilfefenster_schliessen(QStringLiteral("Programm Zahlfuchs"));
    delete f;
  }

  // Title-bar buttons as asked of the window manager: the options and guess dialogs none, the
  // information dialog a close button, message boxes no minimise or maximise button. Where the
  // window manager still offers minimise (openbox does on every window), a modal window that is
  // minimised comes back at once, with the main window, instead of hiding the whole program.
  void titelleiste_data() {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<bool>("schliessen");
    QTest::newRow("Optionen") << QStringLiteral("Optionen") << false;
    QTest::newRow("Spiel eingeben") << QStringLiteral("Spiel eingeben") << false;
    QTest::newRow("Info") << QStringLiteral("Info") << true;
    QTest::newRow("Fehler") << QStringLiteral("Fehler") << true;
    QTest::newRow("Bestätigen") << QStringLiteral("Bestätigen") << true;
  }

  void titelleiste() {
    QFETCH(QString, fenster);
    QFETCH(bool, schliessen);
    Knoepfe k;
    QStringList erlaubt;
    QString gefunden;
    bool zurueck = false;
    bool icon_gleich = false;
    Minimiert zaehler;
    Modal m(20000);
    m.dann([&](QWidget* w) {
      gefunden = w->windowTitle();
      // Up, and taken over by the window manager with the focus.
      if (oben(w) && XSicht::bis([&] { return x->aktiv() == xfenster(w); })) {
        k = verlangt(*x, xfenster(w));
        erlaubt = x->atomliste(xfenster(w), "_NET_WM_ALLOWED_ACTIONS");
        icon_gleich = x->zahlen(xfenster(w), "_NET_WM_ICON") == x->zahlen(xfenster(f), "_NET_WM_ICON");
        w->installEventFilter(&zaehler);
        // Openbox now and then drops a request that comes while it is still settling the new
        // window; the player would click again.
        for (int versuch = 0; versuch < 4 && zaehler.mal == 0; ++versuch) {
          x->minimieren(xfenster(w));
          XSicht::bis([&] { return zaehler.mal > 0; }, 1500);
        }
        zurueck =
            zaehler.mal > 0 && XSicht::bis([&] {
              return x->sichtbar(xfenster(w)) && x->sichtbar(xfenster(f)) && !(w->windowState() & Qt::WindowMinimized);
            });
        w->removeEventFilter(&zaehler);
        if (!zurueck)
          qInfo() << "DBG" << zaehler.mal << x->zahlen(xfenster(w), "WM_STATE")
                  << x->atomliste(xfenster(w), "_NET_WM_STATE") << x->sichtbar(xfenster(w)) << x->sichtbar(xfenster(f))
                  << w->windowState() << f->windowState();
      }
      if (auto* b = qobject_cast<QMessageBox*>(w))
        b->escapeButton()->click();
      else if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    });
    if (fenster == QStringLiteral("Optionen")) f->act_optionenExecute(nullptr);
    if (fenster == QStringLiteral("Spiel eingeben")) f->act_spielExecute(nullptr);
    if (fenster == QStringLiteral("Info")) f->act_infoExecute(nullptr);
    if (fenster == QStringLiteral("Fehler")) meldung_fehler(QStringLiteral("Probe"));
    if (fenster == QStringLiteral("Bestätigen")) meldung_frage(QStringLiteral("Probe?"));
    QVERIFY(m.fertig());
    QCOMPARE(gefunden, fenster);
    QVERIFY(!k.minimieren);
    QVERIFY(!k.maximieren);
    QCOMPARE(k.schliessen, schliessen);
    QVERIFY(!erlaubt.isEmpty());
    QVERIFY(!erlaubt.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")));
    QVERIFY(!erlaubt.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")));
    QVERIFY2(zurueck, "minimiert bleibt das Programm verschwunden");
    // The program's icon, the same as the main window's.
    QVERIFY(icon_gleich);
    QVERIFY(XSicht::bis([&] { return x->sichtbar(xfenster(f)) && !(f->windowState() & Qt::WindowMinimized); }));
  }
};

ZF_TEST_MAIN(TstDesktopFenster)
#include "tst_desktop_fenster.moc"
