// Under the desktop's GTK theme, dark variant, on the real desktop: the board's cells, the
// computer's window and the hint box stay readable, and Enter pressed for real in a dialog's group
// box presses its OK button.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

#include "Kontrast.h"
#include "MainKopf.h"
#include "Modal.h"
#include "Spielfenster.h"
#include "Testmain.h"
#include "Xfenster.h"
#include "kern/Regeln.h"
#include "optionen_dlg.h"
#include "rechner_dlg.h"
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

// The colour most pixels of `bild` have: the ground a text stands on.
QColor grund(const QImage& bild) {
  QHash<QRgb, int> anzahl;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) ++anzahl[bild.pixel(x, y) | 0xff000000u];
  QRgb meist = 0;
  int hoechstens = -1;
  for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
    if (it.value() > hoechstens) meist = it.key(), hoechstens = it.value();
  return QColor(meist);
}

// Every text of `fenster` as it is painted: the colour it is written in against the ground
// painted under it needs 4.5:1, and the text must show in pixels of at least 3:1 against that
// ground. Labels, buttons and the fields of spin boxes; what fails, with its colours.
QStringList unlesbar(QWidget* fenster) {
  const QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QStringList schlecht;
  int geprueft = 0;
  auto pruefen = [&](const QWidget* w, const QString& text, QPalette::ColorRole rolle) {
    if (!w->isVisible() || text.isEmpty()) return;
    ++geprueft;
    const QRect r = QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()).intersected(bild.rect());
    const QImage teil = bild.copy(r);
    const QColor g = grund(teil);
    const QColor schrift = w->palette().color(rolle);
    double tinte = 1;
    for (int y = 0; y < teil.height(); ++y)
      for (int x = 0; x < teil.width(); ++x) tinte = std::max(tinte, kontrast(QColor(teil.pixel(x, y)), g));
    const double k = kontrast(schrift, g);
    if (k < 4.5 || tinte < 3.0)
      schlecht << QStringLiteral("%1 \"%2\": %3 auf %4 (%5:1, gemalt %6:1)")
                      .arg(w->objectName(), text, schrift.name(), g.name())
                      .arg(k, 0, 'f', 2)
                      .arg(tinte, 0, 'f', 2);
  };
  for (const QLabel* l : fenster->findChildren<QLabel*>()) pruefen(l, l->text(), l->foregroundRole());
  for (const QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) pruefen(b, b->text(), b->foregroundRole());
  for (const QAbstractSpinBox* s : fenster->findChildren<QAbstractSpinBox*>())
    if (const QLineEdit* e = s->findChild<QLineEdit*>()) pruefen(e, e->text(), QPalette::Text);
  if (geprueft == 0) schlecht << QStringLiteral("kein Text in %1").arg(fenster->objectName());
  return schlecht;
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

  // The computer's window in the middle of a game and at its end, and the hint box with its two
  // buttons: every text readable on the dark ground.
  void rechner_und_tipp_lesbar() {
    ablage_mit_vorgaben();
    Tfrm_main* f = spielfenster_bauen();
    const auto weg = qScopeGuard([f] {
      delete f;
      frm_main = nullptr;
      dlg_spiel = nullptr;
      dlg_optionen = nullptr;
    });
    f->ziffern = 4;
    f->doppelt = false;
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QStringList mitte, ende;
    // Scored for a code kept in mind here, as a player scores.
    const qint32 code[kern::STELLEN] = {7, 2, 5, 0};
    auto werten = [&code](Tfrm_rechner* d) {
      Tfrm_rechner::Zeile& z = d->zeilen.last();
      qint32 gut = 0, richtig = 0;
      kern::bewerten(code, z.code, 4, gut, richtig);
      z.spe_gut->setValue(gut);
      z.spe_richtig->setValue(richtig);
      z.btn_bewerten->click();
    };
    Modal m(8000);
    m.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tfrm_rechner*>(w);
      QVERIFY(d);
      QVERIFY(QTest::qWaitForWindowExposed(d));
      // One score given, the next guess in front of the player.
      werten(d);
      QCOMPARE(d->zeilen.size(), 2);
      mitte = unlesbar(d);
      for (int i = 0; i < 10 && !d->lbl_stand->text().startsWith(QStringLiteral("Gefunden")); ++i) werten(d);
      QVERIFY2(d->lbl_stand->text().startsWith(QStringLiteral("Gefunden in ")), qPrintable(d->lbl_stand->text()));
      ende = unlesbar(d);
      d->reject();
    });
    f->act_rechner->trigger();
    QVERIFY(m.fertig());
    QVERIFY2(mitte.isEmpty(), qPrintable(mitte.join(QStringLiteral("; "))));
    QVERIFY2(ende.isEmpty(), qPrintable(ende.join(QStringLiteral("; "))));

    QStringList box;
    Modal tipp(8000);
    tipp.dann([&](QWidget* w) {
      QVERIFY(QTest::qWaitForWindowExposed(w));
      QVERIFY(knopf(w, QStringLiteral("Übernehmen")));
      box = unlesbar(w);
      klicke(w, QStringLiteral("OK"));
    });
    f->act_tipp->trigger();
    QVERIFY(tipp.fertig());
    QCOMPARE(tipp.titel, QStringList{QStringLiteral("Informationen")});
    QVERIFY2(box.isEmpty(), qPrintable(box.join(QStringLiteral("; "))));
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
