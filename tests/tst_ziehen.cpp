// Dragging digit tiles in the guess entry dialog, with real drags on the minimal platform.
#include <QApplication>
#include <QDrag>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Testmain.h"
#include "spiel_dlg.h"

namespace {

const int PARKEN[6] = {156, 199, 243, 287, 328, 370};

// Where a point of the dialog is on the screen; the minimal screen is smaller than the dialog, so
// the dialog is moved until both ends of a drag are on it.
bool auf_schirm(Tdlg_spiel& d, QPoint a, QPoint b) {
  const QRect schirm = QGuiApplication::primaryScreen()->geometry();
  d.move(schirm.center().x() - (a.x() + b.x()) / 2, 10);
  return schirm.contains(d.mapToGlobal(a)) && schirm.contains(d.mapToGlobal(b));
}

QPoint mitte_von(const QWidget* w, const Tdlg_spiel& d) { return w->mapTo(&d, w->rect().center()); }

// The middle of a field in dialog coordinates.
QPoint feld(const Tdlg_spiel& d, int i) { return mitte_von(d.spe_zahl[i], d); }

}  // namespace

class TstZiehen : public QObject {
  Q_OBJECT

  // One drag as a person makes it: press on `ab`, move past the threshold, pass a point half way
  // and release on `an` (both in dialog coordinates). Returns whether a drag really ran.
  bool ziehe(Tdlg_spiel& d, QPoint ab, QPoint an, Qt::MouseButton knopf = Qt::LeftButton) {
    if (!auf_schirm(d, ab, an)) {
      qWarning("Ziehweg nicht auf dem Schirm");
      return false;
    }
    // Drags of earlier runs are gone, so a QDrag found below belongs to this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWindow* w = d.windowHandle();
    bool gelaufen = false;
    QTimer wache;
    wache.setSingleShot(true);
    connect(&wache, &QTimer::timeout, [] { QDrag::cancel(); });
    wache.start(5000);
    QTest::mousePress(w, knopf, {}, ab);
    QTimer::singleShot(0, [&] {
      gelaufen = !d.findChildren<QDrag*>().isEmpty();
      QTest::mouseMove(w, (ab + an) / 2);
      QTest::mouseMove(w, an);
      QTest::mouseRelease(w, knopf, {}, an);
    });
    QTest::mouseMove(w, ab + QPoint(QApplication::startDragDistance() + 1, 0));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return gelaufen && wache.isActive();
  }

  bool ziehe(Tdlg_spiel& d, QLabel* kachel, QPoint an) { return ziehe(d, mitte_von(kachel, d), an); }

  QList<int> werte(const Tdlg_spiel& d) {
    QList<int> w;
    for (TSpinEdit* f : d.spe_zahl) w << f->Value();
    return w;
  }

  QList<QPoint> orte(const Tdlg_spiel& d) {
    QList<QPoint> o;
    for (const auto& reihe : d.kacheln)
      for (QLabel* t : reihe) o << t->pos();
    return o;
  }

 private Q_SLOTS:
  void init() {
    dlg = new Tdlg_spiel;
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
  }

  void cleanup() {
    delete dlg;
    dlg = nullptr;
  }

  void unter_der_schwelle_nichts() {
    Tdlg_spiel& d = *dlg;
    QLabel* t = d.kacheln[Tdlg_spiel::Mitte][7];
    const QPoint ab = mitte_von(t, d);
    QVERIFY(auf_schirm(d, ab, feld(d, 2)));
    const QList<QPoint> vorher = orte(d);
    QWindow* w = d.windowHandle();
    QTest::mousePress(w, Qt::LeftButton, {}, ab);
    QTest::mouseMove(w, ab + QPoint(QApplication::startDragDistance() - 1, 0));
    QTest::mouseRelease(w, Qt::LeftButton, {}, ab + QPoint(QApplication::startDragDistance() - 1, 0));
    QCoreApplication::processEvents();
    QVERIFY(d.findChildren<QDrag*>().isEmpty());
    QCOMPARE(werte(d), QList<int>(6, 5));
    QCOMPARE(orte(d), vorher);
    // The same tile still drags afterwards: the released press left nothing armed behind.
    QVERIFY(ziehe(d, t, feld(d, 2)));
    QCOMPARE(d.spe_zahl[2]->Value(), 7);
  }

  void rechter_knopf_nichts() {
    Tdlg_spiel& d = *dlg;
    QLabel* t = d.kacheln[Tdlg_spiel::Oben][3];
    const QList<QPoint> vorher = orte(d);
    QVERIFY(!ziehe(d, mitte_von(t, d), feld(d, 1), Qt::RightButton));
    QCOMPARE(werte(d), QList<int>(6, 5));
    QCOMPARE(orte(d), vorher);
  }

  void ablage_auf_feld_data() {
    QTest::addColumn<int>("reihe");
    QTest::addColumn<int>("ziffer");
    QTest::addColumn<int>("feld");
    QTest::addColumn<int>("unten");  // drop on the field's last row of pixels instead of its middle
    QTest::newRow("lbl_null auf 1. Feld") << int(Tdlg_spiel::Mitte) << 0 << 0 << 0;
    QTest::newRow("lbl_eins1 auf 2. Feld") << int(Tdlg_spiel::Unten) << 1 << 1 << 0;
    QTest::newRow("lbl_sieben2 auf 3. Feld") << int(Tdlg_spiel::Oben) << 7 << 2 << 0;
    QTest::newRow("lbl_neun auf 4. Feld") << int(Tdlg_spiel::Mitte) << 9 << 3 << 0;
    QTest::newRow("lbl_vier1 auf 5. Feld") << int(Tdlg_spiel::Unten) << 4 << 4 << 0;
    QTest::newRow("lbl_acht2 auf 6. Feld") << int(Tdlg_spiel::Oben) << 8 << 5 << 0;
    QTest::newRow("lbl_null1 unten auf 1. Feld") << int(Tdlg_spiel::Unten) << 0 << 0 << 1;
    QTest::newRow("lbl_sechs unten auf 6. Feld") << int(Tdlg_spiel::Mitte) << 6 << 5 << 1;
  }

  void ablage_auf_feld() {
    QFETCH(int, reihe);
    QFETCH(int, ziffer);
    QFETCH(int, feld);
    QFETCH(int, unten);
    Tdlg_spiel& d = *dlg;
    QLabel* t = d.kacheln[reihe][ziffer];
    TSpinEdit* f = d.spe_zahl[feld];
    const QPoint an = unten ? f->mapTo(&d, QPoint(f->width() / 2, f->height() - 1)) : ::feld(d, feld);
    QVERIFY(ziehe(d, t, an));
    QList<int> erwartet(6, 5);
    erwartet[feld] = ziffer;
    QCOMPARE(werte(d), erwartet);
    QCOMPARE(t->pos(), QPoint(PARKEN[feld], 80));
    QCOMPARE(d.drop_ziel, f);
  }

  void zweite_kachel_gleicher_platz() {
    Tdlg_spiel& d = *dlg;
    QLabel* erste = d.kacheln[Tdlg_spiel::Mitte][3];
    QLabel* zweite = d.kacheln[Tdlg_spiel::Unten][6];
    QVERIFY(ziehe(d, erste, feld(d, 1)));
    QCOMPARE(d.spe_zahl[1]->Value(), 3);
    QVERIFY(ziehe(d, zweite, feld(d, 1) + QPoint(-5, 3)));
    QCOMPARE(d.spe_zahl[1]->Value(), 6);
    QCOMPARE(erste->pos(), QPoint(199, 80));
    QCOMPARE(zweite->pos(), QPoint(199, 80));
  }

  void geparkte_kachel_weiterziehen() {
    Tdlg_spiel& d = *dlg;
    QLabel* t = d.kacheln[Tdlg_spiel::Mitte][2];
    QVERIFY(ziehe(d, t, feld(d, 0)));
    QCOMPARE(t->pos(), QPoint(156, 80));
    QVERIFY(ziehe(d, t, feld(d, 3)));
    QCOMPARE(t->pos(), QPoint(287, 80));
    QCOMPARE(werte(d), (QList<int>{2, 5, 5, 2, 5, 5}));
  }

  void ablage_auf_flaeche_data() {
    QTest::addColumn<QPoint>("an");
    QTest::addColumn<bool>("versetzt");
    QTest::newRow("y = 21") << QPoint(100, 21) << true;
    QTest::newRow("y = 20") << QPoint(100, 20) << false;
    QTest::newRow("ganz oben") << QPoint(60, 2) << false;
    QTest::newRow("Mitte") << QPoint(470, 150) << true;
    QTest::newRow("unten rechts") << QPoint(560, 285) << true;
  }

  void ablage_auf_flaeche() {
    QFETCH(QPoint, an);
    QFETCH(bool, versetzt);
    Tdlg_spiel& d = *dlg;
    QLabel* t = d.kacheln[Tdlg_spiel::Oben][5];
    QVERIFY(d.childAt(an) == nullptr);
    // A far end is reached in two drags, each short enough for the small screen.
    if (std::abs(an.x() - mitte_von(t, d).x()) > 200) {
      const QPoint zwischen((an.x() + mitte_von(t, d).x()) / 2, 130);
      QVERIFY(ziehe(d, t, zwischen));
      QCOMPARE(t->pos(), zwischen);
    }
    const QPoint start = t->pos();
    QVERIFY(ziehe(d, t, an));
    QCOMPARE(d.drop_ziel, &d);
    QCOMPARE(d.drop_punkt, an);
    QCOMPARE(t->pos(), versetzt ? an : start);
    QCOMPARE(werte(d), QList<int>(6, 5));
    QVERIFY(QRect(QPoint(0, 0), d.size()).contains(t->pos()));
  }

  void abgelehnt_data() {
    QTest::addColumn<QString>("ziel");
    QTest::newRow("Rahmen der Gruppe") << "grb_spiel";
    QTest::newRow("OK") << "btn_ok";
    QTest::newRow("Reset") << "btn_reset";
    QTest::newRow("andere Kachel") << "lbl_acht";
    QTest::newRow("verborgenes Feld") << "spe_zahl_4";
  }

  void abgelehnt() {
    QFETCH(QString, ziel);
    Tdlg_spiel& d = *dlg;
    d.spe_zahl[4]->setVisible(false);
    d.spe_zahl[5]->setVisible(false);
    QWidget* w = d.findChild<QWidget*>(ziel);
    QVERIFY(w);
    // The group box is hit on its frame, below the fields; the rest in their middle.
    const QPoint an = w == d.grb_spiel ? d.grb_spiel->mapTo(&d, QPoint(100, 68)) : mitte_von(w, d);
    QLabel* t = d.kacheln[Tdlg_spiel::Mitte][9];
    QVERIFY(d.childAt(an) != nullptr);
    const QList<QPoint> vorher = orte(d);
    QVERIFY(ziehe(d, t, an));
    QCOMPARE(werte(d), QList<int>(6, 5));
    QCOMPARE(orte(d), vorher);
    QVERIFY(d.drop_ziel == nullptr);
    QVERIFY(d.isVisible());
  }

  void reset_und_vierter_zug() {
    Tdlg_spiel& d = *dlg;
    QVERIFY(ziehe(d, d.kacheln[Tdlg_spiel::Oben][1], feld(d, 0)));
    QTest::mouseClick(d.btn_reset, Qt::LeftButton);
    QVERIFY(d.isVisible());
    for (int r = 0; r < 3; ++r)
      for (int z = 0; z < 10; ++z) QCOMPARE(d.kacheln[r][z]->pos(), QPoint(30 * (z + 1), 180));
    QCOMPARE(werte(d), QList<int>(6, 5));

    // All three fours lie on one spot; each drag takes the one on top.
    const QPoint vier = mitte_von(d.kacheln[Tdlg_spiel::Mitte][4], d);
    QSet<QLabel*> genommen;
    for (int i = 0; i < 3; ++i) {
      auto* t = qobject_cast<QLabel*>(d.childAt(vier));
      QVERIFY(t && Tdlg_spiel::ziffer(t) == 4);
      QVERIFY(ziehe(d, vier, feld(d, i)));
      QCOMPARE(t->pos(), QPoint(PARKEN[i], 80));
      genommen << t;
    }
    QCOMPARE(genommen.size(), 3);
    QCOMPARE(werte(d), (QList<int>{4, 4, 4, 5, 5, 5}));
    // The fourth drag finds no tile: no drag runs and nothing moves.
    const QList<QPoint> vorher = orte(d);
    QVERIFY(!ziehe(d, vier, feld(d, 3)));
    QCOMPARE(werte(d), (QList<int>{4, 4, 4, 5, 5, 5}));
    QCOMPARE(orte(d), vorher);
  }

  // Drags that are not a tile's: a text dragged in from elsewhere is refused by field and surface.
  void fremder_inhalt() {
    Tdlg_spiel& d = *dlg;
    QWindow* w = d.windowHandle();
    for (QPoint an : {feld(d, 0), QPoint(100, 150)}) {
      QMimeData daten;
      daten.setText(QStringLiteral("7"));
      QDragEnterEvent rein(an, Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, {});
      QCoreApplication::sendEvent(w, &rein);
      QVERIFY(!rein.isAccepted());
      QDragMoveEvent drueber(an, Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, {});
      QCoreApplication::sendEvent(w, &drueber);
      QVERIFY(!drueber.isAccepted());
      QDragLeaveEvent raus;
      QCoreApplication::sendEvent(w, &raus);
    }
    // The same events carrying a tile are taken, and the end of the drag parks it.
    QMimeData daten;
    QLabel* t = d.kacheln[Tdlg_spiel::Unten][9];
    daten.setData(Tdlg_spiel::mime_typ(), t->objectName().toUtf8());
    const QPoint an = feld(d, 5);
    QDragEnterEvent rein(an, Qt::MoveAction, &daten, Qt::LeftButton, {});
    QCoreApplication::sendEvent(w, &rein);
    QVERIFY(rein.isAccepted());
    QDragMoveEvent drueber(an, Qt::MoveAction, &daten, Qt::LeftButton, {});
    QCoreApplication::sendEvent(w, &drueber);
    QVERIFY(drueber.isAccepted());
    QDropEvent ab(an, Qt::MoveAction, &daten, Qt::LeftButton, {});
    QCoreApplication::sendEvent(w, &ab);
    QVERIFY(ab.isAccepted());
    QCOMPARE(d.spe_zahl[5]->Value(), 9);
    QCOMPARE(d.drop_ziel, d.spe_zahl[5]);
    d.lbl_EndDrag(t, d.drop_ziel, d.drop_punkt.x(), d.drop_punkt.y());
    QCOMPARE(t->pos(), QPoint(370, 80));
  }

 private:
  Tdlg_spiel* dlg = nullptr;
};

ZF_TEST_MAIN(TstZiehen)
#include "tst_ziehen.moc"
