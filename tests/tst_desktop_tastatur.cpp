// The ribbon by the real keyboard on the real desktop: keys through the X server, where Alt
// alone and F10 take the path a player's keys take.
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "MainKopf.h"
#include "Modal.h"
#include "Testmain.h"
#include "Xfenster.h"
#include "optionen_dlg.h"
#include "plattform/Ribbon.h"
#include "spiel_dlg.h"

namespace {

enum : quint32 {
  XK_F10 = 0xffc7,
  XK_LEFT = 0xff51,
  XK_RIGHT = 0xff53,
  XK_DOWN = 0xff54,
  XK_RETURN = 0xff0d,
  XK_ESCAPE = 0xff1b,
  XK_ALT_L = 0xffe9,
};

}  // namespace

class TstDesktopTastatur : public QObject {
  Q_OBJECT

  XSicht x;

  // Keys one after the other, each handled before the next is sent.
  void tasten(std::initializer_list<quint32> folge) {
    for (quint32 t : folge) {
      QWidget* vorher = QApplication::focusWidget();
      const int reiter = frm_main->rib_zahlfuchs->aktuelle_seite();
      x.taste(t);
      XSicht::bis(
          [&] { return QApplication::focusWidget() != vorher || frm_main->rib_zahlfuchs->aktuelle_seite() != reiter; },
          1000);
    }
  }

  // Esc through the X server, once the dialog is the active window.
  Modal::Schritt esc() {
    return [this](QWidget* w) {
      if (!XSicht::bis([w] { return QApplication::activeWindow() == w; }))
        return QTest::qFail("Der Dialog wurde nicht aktiv", __FILE__, __LINE__);
      x.taste(XK_ESCAPE);
    };
  }

 private Q_SLOTS:
  void info_und_optionen_mit_echten_tasten() {
    QVERIFY(x.verbunden());
    Tfrm_main f;
    frm_main = &f;
    dlg_spiel = new Tdlg_spiel(&f);
    dlg_optionen = new Tdlg_optionen(&f);
    f.spiel_aktiv = false;
    f.show();
    QVERIFY(XSicht::bis([&f] { return QApplication::activeWindow() == &f; }));
    f.edt_sp[3][2]->setFocus();
    QVERIFY(XSicht::bis([&f] { return QApplication::focusWidget() == f.edt_sp[3][2]; }));
    TRibbon* rib = f.rib_zahlfuchs;

    Modal m(6000);
    m.dann(esc()).dann(esc());
    x.taste(XK_F10);
    QVERIFY(XSicht::bis([rib] { return QApplication::focusWidget() == rib->reiterleiste(); }));
    tasten({XK_RIGHT, XK_RIGHT, XK_DOWN, XK_RIGHT});
    auto* knopf = qobject_cast<QToolButton*>(QApplication::focusWidget());
    QVERIFY(knopf && knopf->defaultAction() == f.act_information);
    x.taste(XK_RETURN);
    QVERIFY(XSicht::bis([&m] { return m.offen() == 1; }));
    QVERIFY(XSicht::bis([&f] { return QApplication::activeWindow() == &f; }));
    QCOMPARE(QApplication::focusWidget(), f.edt_sp[3][2]);

    // Alt pressed and released alone.
    x.taste(XK_ALT_L);
    QVERIFY(XSicht::bis([rib] { return rib->tastatur_aktiv(); }));
    QCOMPARE(rib->aktuelle_seite(), 2);
    tasten({XK_LEFT, XK_DOWN, XK_RIGHT});
    knopf = qobject_cast<QToolButton*>(QApplication::focusWidget());
    QVERIFY(knopf && knopf->defaultAction() == f.act_options);
    x.taste(XK_RETURN);
    QVERIFY(XSicht::bis([&m] { return m.fertig(); }));
    QCOMPARE(m.titel, (QStringList{"Info", "Optionen"}));
    QVERIFY(!rib->tastatur_aktiv());

    dlg_spiel = nullptr;
    dlg_optionen = nullptr;
    frm_main = nullptr;
  }
};

ZF_TEST_MAIN(TstDesktopTastatur)
#include "tst_desktop_tastatur.moc"
