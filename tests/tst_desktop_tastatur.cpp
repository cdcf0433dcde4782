// The ribbon by the real keyboard on the real desktop: keys through the X server, where Alt
// alone and F10 take the path a player's keys take.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "MainKopf.h"
#include "Modal.h"
#include "Testmain.h"
#include "Xfenster.h"
#include "optionen_dlg.h"
#include "plattform/Ribbon.h"
#include "rechner_dlg.h"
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
  XK_TAB = 0xff09,
  XK_SHIFT_L = 0xffe1,
  XK_CONTROL_L = 0xffe3,
  XK_A = 0x61,
};

// The key of a digit.
quint32 ziffer(int z) { return 0x30 + quint32(z); }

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

  // The main window with its dialogs, in front.
  std::unique_ptr<Tfrm_main> hauptfenster() {
    auto f = std::make_unique<Tfrm_main>();
    frm_main = f.get();
    dlg_spiel = new Tdlg_spiel(f.get());
    dlg_optionen = new Tdlg_optionen(f.get());
    f->spiel_aktiv = false;
    f->show();
    if (!XSicht::bis([&f] { return QApplication::activeWindow() == f.get(); }))
      QTest::qFail("Das Hauptfenster wurde nicht aktiv", __FILE__, __LINE__);
    return f;
  }

  // A key, then a wait until it has done what it should.
  bool taste_bis(quint32 t, const std::function<bool()>& wirkung, const QList<quint32>& mit = {}) {
    x.taste(t, mit);
    return XSicht::bis(wirkung, 5000);
  }

 private Q_SLOTS:
  void cleanup() {
    dlg_spiel = nullptr;
    dlg_optionen = nullptr;
    frm_main = nullptr;
  }

  // A guess typed as a player types it: Ctrl+A, six digits, Enter. Each digit moves on by itself.
  void zug_mit_echten_ziffern() {
    QVERIFY(x.verbunden());
    const auto f = hauptfenster();
    std::fill(std::begin(f->gesucht), std::end(f->gesucht), 0);
    const QList<int> tipp{3, 1, 4, 1, 5, 9};
    Modal m(15000);
    m.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tdlg_spiel*>(w);
      QVERIFY(d);
      QVERIFY(XSicht::bis([d] { return QApplication::activeWindow() == d; }));
      for (int p = 0; p < 6; ++p) {
        QWidget* naechstes = p < 5 ? static_cast<QWidget*>(d->spe_zahl[p + 1]) : static_cast<QWidget*>(d->btn_ok);
        QVERIFY2(taste_bis(ziffer(tipp[p]), [&] { return QApplication::focusWidget() == naechstes; }),
                 qPrintable(QStringLiteral("Nach der Ziffer %1 steht der Fokus nicht weiter").arg(p + 1)));
        QCOMPARE(d->spe_zahl[p]->Value(), tipp[p]);
      }
      x.taste(XK_RETURN);
    });
    x.taste(XK_A, {XK_CONTROL_L});
    QVERIFY(XSicht::bis([&m] { return m.fertig(); }, 15000));
    QVERIFY(XSicht::bis([&f] { return !f->edt_w[0]->text().isEmpty(); }));
    QStringList reihe;
    for (int p = 0; p < 6; ++p) reihe << f->edt_sp[0][p]->text();
    QCOMPARE(reihe, (QStringList{"3", "1", "4", "1", "5", "9"}));
  }

  // "Rechner rät..." by real keys. A digit typed into a new row's "gut" counts without selecting
  // it first; an earlier row changed but not confirmed holds back the score of a later one.
  void rechner_mit_echten_tasten() {
    QVERIFY(x.verbunden());
    const auto f = hauptfenster();
    f->ziffern = 6;
    f->doppelt = true;
    Modal m(15000);
    m.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tfrm_rechner*>(w);
      QVERIFY(d);
      QVERIFY(XSicht::bis([d] { return QApplication::activeWindow() == d; }));
      auto fokus_in = [](QWidget* z) { return [z] { return QApplication::focusWidget() == z; }; };
      // Scores a row from its "gut" field: digit, Tab, digit, Enter.
      auto werten = [&](int k, int gut, int richtig) {
        const Tfrm_rechner::Zeile& z = d->zeilen[k];
        QVERIFY(XSicht::bis(fokus_in(z.spe_gut)));
        QVERIFY2(taste_bis(ziffer(gut), [&] { return z.spe_gut->value() == gut; }),
                 qPrintable(QStringLiteral("Versuch %1: gut zeigt %2").arg(k + 1).arg(z.spe_gut->value())));
        QVERIFY(taste_bis(XK_TAB, fokus_in(z.spe_richtig)));
        QVERIFY2(taste_bis(ziffer(richtig), [&] { return z.spe_richtig->value() == richtig; }),
                 qPrintable(QStringLiteral("Versuch %1: richtig zeigt %2").arg(k + 1).arg(z.spe_richtig->value())));
        x.taste(XK_RETURN);
      };
      werten(0, 0, 0);
      if (QTest::currentTestFailed()) return;
      QVERIFY(XSicht::bis([d] { return d->zeilen.size() == 2; }));
      werten(1, 1, 1);
      if (QTest::currentTestFailed()) return;
      QVERIFY(XSicht::bis([d] { return d->zeilen.size() == 3; }));
      // Back to row 1, "gut" set to 2, not confirmed; then on to row 3.
      auto gehen = [&](QWidget* ziel, const QList<quint32>& mit) {
        for (int i = 0; i < 8 && QApplication::focusWidget() != ziel; ++i) {
          QWidget* vorher = QApplication::focusWidget();
          QVERIFY(taste_bis(
              XK_TAB, [vorher] { return QApplication::focusWidget() != vorher; }, mit));
        }
        QCOMPARE(QApplication::focusWidget(), ziel);
      };
      gehen(d->zeilen[0].spe_gut, {XK_SHIFT_L});
      if (QTest::currentTestFailed()) return;
      QVERIFY(taste_bis(ziffer(2), [d] { return d->zeilen[0].spe_gut->value() == 2; }));
      gehen(d->zeilen[2].spe_gut, {});
      if (QTest::currentTestFailed()) return;
      // The message runs a loop of its own: a timer answers it by its key once it is in front.
      QString gemeldet;
      QTimer antwort;
      connect(&antwort, &QTimer::timeout, this, [&] {
        auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!gemeldet.isEmpty() || !b || QApplication::activeWindow() != b) return;
        gemeldet = b->text();
        x.taste(XK_RETURN);
      });
      antwort.start(50);
      werten(2, 0, 6);
      if (QTest::currentTestFailed()) return;
      QVERIFY2(
          XSicht::bis(
              [&] { return !gemeldet.isEmpty() && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
              15000),
          qPrintable(d->lbl_stand->text()));
      QVERIFY2(gemeldet.startsWith(QStringLiteral("Die Bewertung von Versuch 1 wurde geändert")), qPrintable(gemeldet));
      QVERIFY2(!d->lbl_stand->text().startsWith(QStringLiteral("Gefunden")), qPrintable(d->lbl_stand->text()));
      QCOMPARE(d->zeilen.size(), 3);
      QVERIFY(XSicht::bis(fokus_in(d->zeilen[0].spe_gut)));
      x.taste(XK_ESCAPE);
    });
    f->act_rechner->trigger();
    QVERIFY(m.fertig());
  }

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
