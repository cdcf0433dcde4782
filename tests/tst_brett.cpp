// The board: its cells and captions, what is shown for the options, emptying it, the status bar.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>

#include "MainKopf.h"
#include "Testmain.h"

class TstBrett : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;

  QLineEdit* zelle(const char* name) { return f->findChild<QLineEdit*>(QString::fromLatin1(name)); }

 private Q_SLOTS:
  void init() {
    // A first start: no stored placement, the window takes its designed size.
    QFile::remove(TRegistry::store_file());
    f = new Tfrm_main;
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
  }
  void cleanup() { delete f; }

  void zellen_namen_und_orte_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("reihe");
    QTest::addColumn<int>("stelle");
    QTest::newRow("edt_sp_14") << "edt_sp_14" << 1 << 4;
    QTest::newRow("edt_sp_144") << "edt_sp_144" << 14 << 4;
    QTest::newRow("edt_sp_10") << "edt_sp_10" << 1 << 0;
    QTest::newRow("edt_sp_100") << "edt_sp_100" << 10 << 0;
    QTest::newRow("edt_sp_00") << "edt_sp_00" << 0 << 0;
    QTest::newRow("edt_sp_145") << "edt_sp_145" << 14 << 5;
  }

  void zellen_namen_und_orte() {
    QFETCH(QString, name);
    QFETCH(int, reihe);
    QFETCH(int, stelle);
    auto* e = f->findChild<QLineEdit*>(name);
    QVERIFY(e);
    QCOMPARE(e, f->edt_sp[reihe][stelle]);
    QCOMPARE(e->parentWidget(), f->Panel);
    QCOMPARE(e->geometry(), QRect(72 + 32 * stelle, 12 + 28 * (14 - reihe), 30, 21));
    QVERIFY(e->isReadOnly());
  }

  void reihen_von_unten_nach_oben() {
    // Row 14 at the top of the panel, row 0 at the bottom, 28 pixels apart.
    QCOMPARE(f->edt_w[14]->geometry(), QRect(312, 11, 30, 21));
    QCOMPARE(f->edt_s[0]->geometry(), QRect(408, 403, 30, 21));
    QCOMPARE(f->edt_s[14]->pos(), QPoint(408, 11));
    for (int r = 0; r < 15; ++r) {
      const int d = 28 * (14 - r);
      QCOMPARE(f->lbl_spiel[r]->pos(), QPoint(16, 16 + d));
      QCOMPARE(f->lbl_weiss[r]->pos(), QPoint(291, 14 + d));
      QCOMPARE(f->lbl_schwarz[r]->pos(), QPoint(368, 14 + d));
      QCOMPARE(f->lbl_weiss[r]->text(), QStringLiteral("gut"));
      QCOMPARE(f->lbl_schwarz[r]->text(), QStringLiteral("richtig"));
    }
  }

  void unregelmaessige_namen_und_beschriftungen() {
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lpl_spiel_7")), f->lbl_spiel[7]);
    QVERIFY(!f->findChild<QLabel*>(QStringLiteral("lbl_spiel_7")));
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lbl_wiess_11")), f->lbl_weiss[11]);
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lbl_weiss_12")), f->lbl_weiss[12]);
    QVERIFY(!f->findChild<QLabel*>(QStringLiteral("lbl_wiess_12")));
    QCOMPARE(f->lbl_spiel[3]->text(), QStringLiteral("Spiel  3"));
    QCOMPARE(f->lbl_spiel[10]->text(), QStringLiteral("Spiel 10"));
    // Exactly the 120 cells are line edits.
    QCOMPARE(f->findChildren<QLineEdit*>().size(), 120);
  }

  void fenster_und_statusleiste() {
    QCOMPARE(f->windowTitle(), QStringLiteral("Zahlfuchs"));
    QCOMPARE(f->size(), QSize(473, 648));
    QCOMPARE(f->Panel->mapTo(f, QPoint()), QPoint(0, 143));
    QCOMPARE(f->Panel->size(), QSize(473, 486));
    QCOMPARE(f->panel_text(0), QStringLiteral("Mögliche Ziffern : 0 - 9"));
    QCOMPARE(f->panel_text(1), QStringLiteral("00:00:00"));
    QCOMPARE(f->panel_text(2), QString());
    // Panels 300, 100 and 50 wide, a two-pixel gap included.
    QCOMPARE(f->StatusPanel[0]->geometry(), QRect(0, 0, 298, 17));
    QCOMPARE(f->StatusPanel[1]->geometry(), QRect(300, 0, 98, 17));
    QCOMPARE(f->StatusPanel[2]->geometry(), QRect(400, 0, 48, 17));
    // Nothing in the window asks for more than its designed width.
    QVERIFY(f->minimumSizeHint().width() <= 473);
  }

  // A window lower or narrower than the board scrolls it instead of cutting rows off; the row in
  // play, row 0 at the start of a game, is what shows. At its designed size nothing scrolls.
  void kleines_fenster_rollt() {
    const auto ganz_zu_sehen = [this](QWidget* w) {
      QRect r = w->rect();
      for (QWidget* p = w; p != f; p = p->parentWidget()) {
        r.translate(p->pos());
        r &= p->parentWidget()->rect();
      }
      return r.size() == w->size();
    };
    for (QScrollBar* s : f->findChildren<QScrollBar*>()) QVERIFY(!s->isVisible());
    for (QSize groesse : {QSize(473, 420), QSize(300, 360), QSize(473, 648)}) {
      f->resize(groesse);
      QTRY_COMPARE(f->size(), groesse);
      QTRY_VERIFY2(ganz_zu_sehen(f->lbl_spiel[0]) && ganz_zu_sehen(f->edt_sp[0][0]) && ganz_zu_sehen(f->edt_sp[0][3]),
                   qPrintable(QStringLiteral("%1x%2").arg(groesse.width()).arg(groesse.height())));
    }
    // Back at the designed size, the board stands where it was designed to, whole.
    QCOMPARE(f->Panel->mapTo(f, QPoint()), QPoint(0, 143));
    QVERIFY(ganz_zu_sehen(f->edt_s[0]));
    QVERIFY(ganz_zu_sehen(f->edt_w[14]));
  }

  void zeigen_data() {
    QTest::addColumn<bool>("oben");
    QTest::addColumn<bool>("rechts");
    QTest::newRow("15, 6") << true << true;
    QTest::newRow("15, 4") << true << false;
    QTest::newRow("12, 6") << false << true;
    QTest::newRow("12, 4") << false << false;
  }

  void zeigen() {
    QFETCH(bool, oben);
    QFETCH(bool, rechts);
    // From the opposite layout, so every control has to change.
    f->spielfeld_zeigen(!oben, !rechts);
    f->spielfeld_zeigen(oben, rechts);
    for (int r = 0; r < 15; ++r) {
      const bool reihe = r <= 11 || oben;
      for (int p = 0; p < 6; ++p)
        QVERIFY2(f->edt_sp[r][p]->isVisible() == (reihe && (p <= 3 || rechts)),
                 qPrintable(f->edt_sp[r][p]->objectName()));
      QCOMPARE(f->lbl_spiel[r]->isVisible(), reihe);
      QCOMPARE(f->lbl_weiss[r]->isVisible(), reihe);
      QCOMPARE(f->edt_w[r]->isVisible(), reihe);
      QCOMPARE(f->lbl_schwarz[r]->isVisible(), reihe);
      QCOMPARE(f->edt_s[r]->isVisible(), reihe);
    }
    // Hidden controls keep their place: the score columns do not move left.
    QCOMPARE(f->edt_w[0]->x(), 312);
    QCOMPARE(f->edt_s[0]->x(), 408);
  }

  void leeren() {
    f->spielfeld_zeigen(false, false);
    f->edt_sp[14][5]->setText(QStringLiteral("7"));  // hidden
    f->edt_sp[0][0]->setText(QStringLiteral("3"));
    f->edt_w[13]->setText(QStringLiteral("2"));
    f->edt_s[2]->setText(QStringLiteral("1"));
    f->StatusPanel[0]->setText(QStringLiteral("Hinweis"));
    f->StatusPanel[1]->setText(QStringLiteral("0:1:5"));
    f->spielfeld_leeren();
    for (QLineEdit* e : f->findChildren<QLineEdit*>()) QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    QCOMPARE(f->panel_text(1), QStringLiteral("00:00:00"));
    QCOMPARE(f->panel_text(0), QStringLiteral("Hinweis"));
    QCOMPARE(f->panel_text(2), QString());
    QVERIFY(!f->edt_sp[14][5]->isVisible());
    QVERIFY(!f->edt_sp[0][5]->isVisible());
    QVERIFY(f->edt_sp[0][3]->isVisible());
  }

  void hinweis_in_panel_0() {
    // What Qt sends when the pointer enters a control with a status tip, and leaves it again.
    QWidget knopf(f);
    knopf.setStatusTip(QStringLiteral("Neues Spiel Beginnen"));
    QStatusTipEvent rein(knopf.statusTip());
    QCoreApplication::sendEvent(&knopf, &rein);
    QCOMPARE(f->panel_text(0), QStringLiteral("Neues Spiel Beginnen"));
    QStatusTipEvent raus{QString()};
    QCoreApplication::sendEvent(&knopf, &raus);
    QCOMPARE(f->panel_text(0), QString());
    // A status tip in another window, such as a dialog, lands in the main window too.
    QWidget dialog;
    QStatusTipEvent dort(QStringLiteral("Ziffer 1 eingeben"));
    QCoreApplication::sendEvent(&dialog, &dort);
    QCOMPARE(f->panel_text(0), QStringLiteral("Ziffer 1 eingeben"));
  }

  void zellen_ohne_hinweis() {
    for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
      QVERIFY(e->statusTip().isEmpty());
      QVERIFY(e->toolTip().isEmpty());
    }
  }
};

ZF_TEST_MAIN(TstBrett)
#include "tst_brett.moc"
