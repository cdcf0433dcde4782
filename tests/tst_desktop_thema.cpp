// Under the desktop's GTK theme, dark variant, on the real desktop: the board's cells stay
// readable, and Enter pressed for real in a dialog's group box presses its OK button.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTest>

#include "Kontrast.h"
#include "MainKopf.h"
#include "Modal.h"
#include "Testmain.h"
#include "Xfenster.h"
#include "optionen_dlg.h"
#include "spiel_dlg.h"

namespace {

constexpr quint32 XK_RETURN = 0xff0d;

// Gives `feld` the focus once its dialog is the active window, then presses Enter through the
// X server, as the player's keyboard does.
Modal::Schritt enter_in(XSicht& x, std::function<QWidget*(QWidget*)> feld) {
  return [&x, feld](QWidget* w) {
    if (!XSicht::bis([w] { return QApplication::activeWindow() == w; }))
      return QTest::qFail("Der Dialog wurde nicht aktiv", __FILE__, __LINE__);
    QWidget* f = feld(w);
    f->setFocus(Qt::TabFocusReason);
    if (!XSicht::bis([f] { return QApplication::focusWidget() == f; }))
      return QTest::qFail("Das Feld bekam den Fokus nicht", __FILE__, __LINE__);
    x.taste(XK_RETURN);
  };
}

}  // namespace

class TstDesktopThema : public QObject {
  Q_OBJECT

  XSicht x;

 private Q_SLOTS:
  void initTestCase() { QVERIFY(x.verbunden()); }

  // The theme is dark indeed: light text on a dark window.
  void dunkles_thema_und_lesbare_zellen() {
    const QPalette p = QApplication::palette();
    QVERIFY2(p.color(QPalette::Window).lightness() < 100, qPrintable(p.color(QPalette::Window).name()));
    QVERIFY(p.color(QPalette::Text).lightness() > 150);

    Tfrm_main f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    for (QLineEdit* e : f.Panel->findChildren<QLineEdit*>()) {
      const double r = kontrast(e->palette().color(QPalette::Text), e->palette().color(QPalette::Base));
      QVERIFY2(r >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(e->objectName()).arg(r)));
    }
    // The captions beside them follow the theme.
    QCOMPARE(f.lbl_spiel[0]->palette().color(QPalette::WindowText), p.color(QPalette::WindowText));
  }

  void enter_im_optionsdialog() {
    QWidget haupt;
    haupt.show();
    Tdlg_optionen d(&haupt);
    Modal m(4000);
    m.dann(enter_in(x, [](QWidget* w) { return static_cast<Tdlg_optionen*>(w)->rgr_zahlen->Knoepfe()[1]; }));
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QVERIFY(m.fertig());
  }

  void enter_im_spieldialog() {
    QWidget haupt;
    haupt.show();
    Tdlg_spiel d(&haupt);
    Modal m(4000);
    m.dann(enter_in(x, [](QWidget* w) { return static_cast<Tdlg_spiel*>(w)->spe_zahl[2]; }));
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QVERIFY(m.fertig());
  }
};

ZF_TEST_MAIN(TstDesktopThema)
#include "tst_desktop_thema.moc"
