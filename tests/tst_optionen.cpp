// The options dialog and what confirming it does to the game.
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "MainKopf.h"
#include "Modal.h"
#include "Spielfenster.h"
#include "Testmain.h"
#include "optionen_dlg.h"
#include "spiel_dlg.h"

namespace {

// Sets the four groups (item indexes) and presses a button.
Modal::Schritt waehlen(int spiele, int zahlen, int zeit, int gleich, const QString& knopf) {
  // The values are captured by copy, so the step stays valid after waehlen returns, until Modal
  // runs it.
  return [=](QWidget* w) {
    auto* d = qobject_cast<Tdlg_optionen*>(w);
    // This records a failure and leaves the step without touching the window.
    if (!d) return QTest::qFail("Nicht der Dialog \"Optionen\"", __FILE__, __LINE__);
    // The order here must match the order of the four parameters.
    const TRadioGroup* gruppen[4] = {d->rgr_spiele, d->rgr_zahlen, d->rgr_zeit, d->rgr_gleich};
    const int wahl[4] = {spiele, zahlen, zeit, gleich};
    for (int i = 0; i < 4; ++i) {
      // On the button's caption: the free width right of it takes no clicks.
      QWidget* b = gruppen[i]->Knoepfe()[wahl[i]];
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // After the four groups are set, the button whose caption is knopf is pressed.
    klicke(d, knopf);
  };
}

// Reads the selection the dialog opened with, then cancels.
Modal::Schritt ablesen(QList<int>& auswahl) {
  // auswahl is captured by reference, so the caller's list must live until m.fertig() has run the
  // step.
  return [&auswahl](QWidget* w) {
    auto* d = qobject_cast<Tdlg_optionen*>(w);
    if (!d) return QTest::qFail("Nicht der Dialog \"Optionen\"", __FILE__, __LINE__);
    auswahl = {d->rgr_spiele->ItemIndex(), d->rgr_zahlen->ItemIndex(), d->rgr_zeit->ItemIndex(),
               d->rgr_gleich->ItemIndex()};
    // Escape closes the dialog without taking the shown selection.
    QTest::keyClick(d, Qt::Key_Escape);
  };
}

}  // namespace

// Each test function gets a new window from init and loses it in cleanup, so option values never
// carry over.
class TstOptionen : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;

 private Q_SLOTS:
  void init() {
    f = spielfenster_bauen();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
  }
  void cleanup() { delete f; }

  void aussehen() {
    // dlg_optionen exists already, so its layout can be read without opening it through the
    // window.
    Tdlg_optionen* d = dlg_optionen;
    QCOMPARE(d->windowTitle(), QStringLiteral("Optionen"));
    QCOMPARE(d->size(), QSize(404, 198));
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(d->windowFlags() & Qt::WindowSystemMenuHint));
    // Captions keep their trailing spaces, and the comparisons match them exactly.
    QCOMPARE(d->rgr_zahlen->Knoepfe()[1]->property("text").toString(), QStringLiteral("4 Ziffern "));
    QCOMPARE(d->rgr_gleich->title(), QStringLiteral("Doppelte Ziffern"));
    QCOMPARE(d->btn_help->text(), QStringLiteral("&Hilfe "));
    QCOMPARE(d->rgr_zeit->toolTip(), QStringLiteral("Uhr"));
    QCOMPARE(d->rgr_zeit->statusTip(), QStringLiteral(" Mit oder ohne Zeiteinblendung"));
    QCOMPARE(d->rgr_gleich->toolTip(), QStringLiteral("doppelte Ziffern "));
    QCOMPARE(d->rgr_spiele->geometry(), QRect(7, 16, 190, 60));
    QCOMPARE(d->rgr_gleich->geometry(), QRect(205, 88, 190, 60));
    // The buttons carry the style's glyphs for their kinds once the dialog shows.
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    const std::pair<QPushButton*, QStyle::StandardPixmap> paare[] = {{d->btn_ok, QStyle::SP_DialogOkButton},
                                                                     {d->btn_cancel, QStyle::SP_DialogCancelButton},
                                                                     {d->btn_help, QStyle::SP_DialogHelpButton}};
    for (const auto& [knopf, bild] : paare)
      QCOMPARE(knopf->icon().pixmap(16).toImage(), d->style()->standardIcon(bild).pixmap(16).toImage());
    d->hide();
  }

  void tabulatorfolge() {
    Modal m;
    QStringList folge;
    m.dann([&folge](QWidget* w) {
      // Seven Tab presses record seven focus stops. A radio button is recorded by the name of its
      // group.
      for (int i = 0; i < 7; ++i) {
        QWidget* fokus = QApplication::focusWidget();
        folge << (fokus ? (fokus->parentWidget()->inherits("TRadioGroup") ? fokus->parentWidget()->objectName()
                                                                          : fokus->objectName())
                        : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      QTest::keyClick(w, Qt::Key_Escape);
    });
    f->act_optionenExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(folge,
             (QStringList{"rgr_spiele", "rgr_zahlen", "rgr_zeit", "btn_ok", "btn_cancel", "btn_help", "rgr_gleich"}));
  }

  // Tab into a group lands on its chosen item, never on a neighbour that would look chosen by its
  // focus frame; every showing starts on the first group, whatever had the focus last time.
  void tab_landet_auf_der_wahl() {
    // With 12 games, 4 digits, time on and no doubles, the chosen captions are those listed in
    // ringsum.
    f->spiele = 12;
    f->ziffern = 4;
    f->zeit = true;
    f->doppelt = false;
    // What Tab visits, by caption.
    const auto weg = [](QWidget* d, int schritte) {
      QStringList w;
      for (int i = 0; i < schritte; ++i) {
        QWidget* fokus = QApplication::focusWidget();
        w << (fokus && fokus->window() == d ? fokus->property("text").toString() : QStringLiteral("<anderswo>"));
        QTest::keyClick(fokus ? fokus : d, Qt::Key_Tab);
      }
      return w;
    };
    const QStringList ringsum{
        "12 Spiele", "4 Ziffern ", "mit Zeit", "OK", "&Abbrechen", "&Hilfe ", "keine doppelten Ziffern", "12 Spiele"};
    QList<QStringList> gesehen;
    Modal m;
    m.dann([&](QWidget* w) {
      gesehen << weg(w, 8);
      QCOMPARE(gesehen.last(), ringsum);
      // Left in the last group, with its choice changed by an arrow key and then abandoned.
      auto* d = static_cast<Tdlg_optionen*>(w);
      // Up to seven Tab presses are made to reach the second item of rgr_gleich.
      for (int i = 0; i < 7 && QApplication::focusWidget() != d->rgr_gleich->Knoepfe()[1]; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
      QCOMPARE(QApplication::focusWidget(), d->rgr_gleich->Knoepfe()[0]);
      QTest::keyClick(w, Qt::Key_Escape);
    });
    m.dann([&](QWidget* w) {
      gesehen << weg(w, 8);
      QCOMPARE(gesehen.last(), ringsum);
      // An arrow chooses, and Tab comes back to the new choice.
      auto* d = static_cast<Tdlg_optionen*>(w);
      // TabFocusReason makes this look like a Tab arrival on item 1. Up then chooses item 0, and
      // leaving and re-entering with Backtab and Tab must land on item 0.
      d->rgr_zeit->Knoepfe()[1]->setFocus(Qt::TabFocusReason);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
      QCOMPARE(d->rgr_zeit->ItemIndex(), 0);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), d->rgr_zeit->Knoepfe()[0]);
      QTest::keyClick(w, Qt::Key_Escape);
    });
    // The two openings use the two queued steps in order.
    f->act_optionenExecute(nullptr);
    f->act_optionenExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(gesehen, (QList<QStringList>{ringsum, ringsum}));
  }

  void abbrechen_aendert_nichts() {
    f->spiele = 15;
    f->ziffern = 6;
    f->edt_sp[0][0]->setText(QStringLiteral("3"));
    const std::array<qint32, 6> code{f->gesucht[0], f->gesucht[1], f->gesucht[2],
                                     f->gesucht[3], f->gesucht[4], f->gesucht[5]};
    Modal m;
    // Item 1 in every group differs from the current settings, then Cancel is pressed.
    m.dann(waehlen(1, 1, 1, 1, QStringLiteral("&Abbrechen")));
    f->act_optionenExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(f->spiele, 15);
    QCOMPARE(f->ziffern, 6);
    QVERIFY(!f->zeit);
    QVERIFY(f->doppelt);
    QCOMPARE(f->edt_sp[0][0]->text(), QStringLiteral("3"));
    // Row 14, column 5 is still shown, so the 15 by 6 grid stayed.
    QVERIFY(f->edt_sp[14][5]->isVisible());
    QVERIFY(std::equal(code.begin(), code.end(), f->gesucht));
    // The next opening shows the options in force, not the abandoned choice.
    QList<int> auswahl;
    m.dann(ablesen(auswahl));
    f->act_optionenExecute(nullptr);
    QVERIFY(m.fertig());
    // Index 0 in each group matches 15 games, 6 digits, no time and doubles allowed.
    QCOMPARE(auswahl, (QList<int>{0, 0, 0, 0}));
  }

  void ok_beginnt_neues_spiel_mit_den_neuen_optionen() {
    f->edt_sp[0][0]->setText(QStringLiteral("3"));
    for (qint32& z : f->gesucht) z = 9;  // never drawn: shows that a new code came
    Modal m;
    int spiele_bei_frage = 0;
    // The second step answers the save question. spiele is read while that box is open.
    m.dann(waehlen(1, 1, 1, 1, QStringLiteral("OK"))).dann([&](QWidget* box) {
      spiele_bei_frage = f->spiele;
      klicke(box, QStringLiteral("&Nein"));
    });
    f->act_optionenExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte.last(), QStringLiteral("Soll das bestehende Spiel zuerst gespeichert werden"));
    QCOMPARE(spiele_bei_frage, 15);  // asked while the running game is in force
    QCOMPARE(f->spiele, 12);
    QCOMPARE(f->ziffern, 4);
    QVERIFY(f->zeit);
    QVERIFY(!f->doppelt);
    QVERIFY(f->edt_sp[0][0]->text().isEmpty());
    // Row 12 and column 4 are hidden, so the grid shrank to 12 by 4.
    QVERIFY(!f->edt_sp[12][0]->isVisible());
    QVERIFY(!f->edt_sp[0][4]->isVisible());
    // gesucht still holds six entries with 4 digits. All six must differ, and none may be the 9
    // filled in above.
    QSet<qint32> code(f->gesucht, f->gesucht + 6);
    QCOMPARE(code.size(), 6);
    QVERIFY(!code.contains(9));
    // The clock waits for the first guess of the new game.
    QVERIFY(!f->Timer->isActive());
    // The timer runs only after act_spielExecute is confirmed with OK.
    m.druecke(QStringLiteral("OK"));
    f->act_spielExecute(nullptr);
    QVERIFY(m.fertig());
    QVERIFY(f->Timer->isActive());
  }

  // "Ja" keeps the running game: cancelling Save As leaves it with its own options, and saving
  // writes it with them, not with the options that the new game gets.
  void ja_sichert_das_laufende_spiel_mit_seinen_optionen() {
    QTemporaryDir ordner;
    Modal m;
    m.druecke(QStringLiteral("OK"));
    // A game is started first, so the options are changed over a running game with a filled first
    // row.
    f->act_spielExecute(nullptr);
    const QString reihe = f->edt_sp[0][0]->text();
    // Options OK, then "&Ja" to save, then the file dialog is rejected, which cancels Save As.
    m.dann(waehlen(1, 1, 1, 1, QStringLiteral("OK"))).druecke(QStringLiteral("&Ja")).dann([](QWidget* w) {
      if (auto* d = qobject_cast<QFileDialog*>(w)) d->reject();
    });
    f->act_optionenExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(f->spiele, 15);
    QCOMPARE(f->ziffern, 6);
    QVERIFY(!f->zeit);
    QCOMPARE(f->spiel_nr, 1u);
    QCOMPARE(f->edt_sp[0][0]->text(), reihe);
    QVERIFY(f->edt_sp[12][5]->isVisible());
    QVERIFY(f->spiel_aktiv);

    const QString datei = ordner.filePath(QStringLiteral("alt.zfd"));
    // The same chain again, but this time a file is chosen, so the save goes through.
    m.dann(waehlen(1, 1, 1, 1, QStringLiteral("OK"))).druecke(QStringLiteral("&Ja")).dann([&](QWidget* w) {
      datei_waehlen(w, datei);
    });
    f->act_optionenExecute(nullptr);
    QVERIFY(m.fertig());
    QFile d(datei);
    QVERIFY(d.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = d.readAll().split('\n');
    QVERIFY(zeilen.size() > 4);
    QCOMPARE(zeilen[1], QByteArray("15 6 0 1\r"));
    QVERIFY(zeilen[4].startsWith(reihe.toLatin1() + ' '));
    // After saving, the new game takes the chosen options and its number starts at 0.
    QCOMPARE(f->spiele, 12);
    QCOMPARE(f->spiel_nr, 0u);
  }

  void ok_ohne_aenderung_beginnt_auch_neu() {
    // With no game running, OK should ask no save question.
    f->spiel_aktiv = false;
    f->edt_w[3]->setText(QStringLiteral("1"));
    f->spiel_nr = 4;
    Modal m;
    m.dann(waehlen(0, 0, 0, 0, QStringLiteral("OK")));
    f->act_optionenExecute(nullptr);
    QVERIFY(m.fertig());
    // Only the options dialog appeared.
    QCOMPARE(m.texte.size(), 1);  // no question: nothing was in progress
    QCOMPARE(f->spiel_nr, 0u);
    QVERIFY(f->edt_w[3]->text().isEmpty());
    QVERIFY(f->spiel_aktiv);
  }

  // These values match none of the offered pairs. In these rows, 0 and the negatives open on 12
  // and 4 (item 1), while 13/5 and the large values open on 15 and 6 (item 0).
  void werte_ausserhalb_der_paare_data() {
    QTest::addColumn<int>("spiele");
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<QList<int>>("auswahl");
    QTest::newRow("null") << 0 << 0 << QList<int>{1, 1, 0, 1};
    QTest::newRow("13 und 5") << 13 << 5 << QList<int>{0, 0, 0, 1};
    QTest::newRow("negativ") << -20 << -1 << QList<int>{1, 1, 0, 1};
    QTest::newRow("gross") << 2000 << 99 << QList<int>{0, 0, 0, 1};
  }

  void werte_ausserhalb_der_paare() {
    QFETCH(int, spiele);
    QFETCH(int, ziffern);
    QFETCH(QList<int>, auswahl);
    f->spiele = spiele;
    f->ziffern = ziffern;
    f->zeit = false;
    f->doppelt = false;
    QList<int> gesehen;
    Modal m;
    m.dann(ablesen(gesehen));
    f->act_optionenExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(gesehen, auswahl);
    // The items that were read are confirmed with OK, and the save question is answered "&Nein".
    m.dann(waehlen(auswahl[0], auswahl[1], 0, 0, QStringLiteral("OK"))).druecke(QStringLiteral("&Nein"));
    f->act_optionenExecute(nullptr);
    QVERIFY(m.fertig());
    // Item 1 stands for 12 games and 4 digits, item 0 for 15 games and 6 digits.
    QCOMPARE(f->spiele, auswahl[0] ? 12 : 15);
    QCOMPARE(f->ziffern, auswahl[1] ? 4 : 6);
  }
};

ZF_TEST_MAIN(TstOptionen)
#include "tst_optionen.moc"
