// The guess entry dialog: its layout, its fields, its buttons and how it closes.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include "Modal.h"
#include "Testmain.h"
#include "plattform/Anwendung.h"
#include "spiel_dlg.h"

namespace {

// Digit words in order 0 to 9; kacheln joins each with a row suffix to build the tile object
// names, so digit 3 with suffix "1" gives "lbl_drei1".
const char* const NAMEN[10] = {"null", "eins", "zwei", "drei", "vier", "fuenf", "sechs", "sieben", "acht", "neun"};
// Expected x position of each digit's tile, indexed by digit and shared by all three rows; kacheln
// makes one exception, for digit 0 in the row whose index equals Tdlg_spiel::Unten, which it
// expects at 33.
const int LINKS[10] = {35, 64, 92, 132, 162, 191, 223, 254, 279, 310};

// Maps the widget's origin into its top-level window and keeps its size, so a spin field nested
// inside grb_spiel is compared against dialog-relative rectangles rather than group-box-relative
// ones.
QRect im_dialog(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// Types one character into a widget as the keyboard would.
void tippe(QWidget* w, const QString& zeichen, Qt::Key taste = Qt::Key_unknown) {
  // With no key given, the key code comes from the upper-cased first character, so "a" sends
  // Qt::Key_A with text "a"; this relies on Qt::Key values for letters and digits equalling their
  // uppercase Unicode codes, and needs a non-empty text.
  if (taste == Qt::Key_unknown) taste = static_cast<Qt::Key>(zeichen.front().toUpper().unicode());
  QTest::sendKeyEvent(QTest::Click, w, taste, zeichen, Qt::NoModifier);
}

// Puts `text` into the field by selecting its text and typing over it (nothing for an empty text).
void feld_fuellen(TSpinEdit* f, const QString& text) {
  // Selecting first makes the typed character replace the whole content instead of being inserted
  // beside it; with an empty text, Backspace deletes that selection and leaves the field empty.
  f->selectAll();
  if (text.isEmpty())
    QTest::keyClick(f, Qt::Key_Backspace);
  else
    tippe(f, text);
}

// Shows the widget, activates it and waits until it is the active window, so later key events
// reach its focused child; the result is false on timeout and callers pass it to QVERIFY.
bool zeigen(QWidget& w) {
  w.show();
  w.activateWindow();
  return QTest::qWaitForWindowActive(&w);
}

}  // namespace

class TstSpielDlg : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Equal minimum and maximum sizes make the dialog fixed at 567 by 290; the flag loop prints the
  // hex value of any unwanted title bar button that is present.
  void fenster() {
    Tdlg_spiel d;
    QCOMPARE(d.objectName(), QStringLiteral("dlg_spiel"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Spiel eingeben"));
    QCOMPARE(d.minimumSize(), QSize(567, 290));
    QCOMPARE(d.maximumSize(), QSize(567, 290));
    const Qt::WindowFlags f = d.windowFlags();
    QVERIFY(f.testFlag(Qt::Dialog));
    QVERIFY(f.testFlag(Qt::WindowTitleHint));
    QVERIFY(f.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType weg : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                               Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
      QVERIFY2(!f.testFlag(weg), qPrintable(QString::number(weg, 16)));
    QCOMPARE(d.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(d.font().pixelSize(), 11);
  }

  // One row per named child: its object name, the title or caption it must show, and its rectangle
  // relative to the dialog.
  void elemente_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("ort");
    QTest::newRow("grb_spiel") << "grb_spiel"
                               << "Ziffern" << QRect(132, 8, 283, 73);
    // Left edges of the six digit fields, all at y 40 inside the group box when mapped to the
    // dialog.
    const int links[6] = {148, 191, 235, 279, 320, 362};
    for (int i = 0; i < 6; ++i) {
      const QString n = QStringLiteral("spe_zahl_%1").arg(i);
      QTest::newRow(qPrintable(n)) << n << "5" << QRect(links[i], 40, 30, 22);
    }
    QTest::newRow("btn_ok") << "btn_ok"
                            << "OK" << QRect(142, 248, 75, 25);
    QTest::newRow("btn_cancel") << "btn_cancel"
                                << "&Abbrechen" << QRect(223, 248, 81, 25);
    QTest::newRow("btm_help") << "btm_help"
                              << "&Hilfe " << QRect(310, 248, 75, 25);
    QTest::newRow("btn_reset") << "btn_reset"
                               << "&Reset" << QRect(432, 8, 81, 25);
  }

  void elemente() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, ort);
    Tdlg_spiel d;
    // Exactly one child may carry the name, so a duplicated or missing object name fails here.
    const QList<QWidget*> treffer = d.findChildren<QWidget*>(name);
    QCOMPARE(treffer.size(), 1);
    QWidget* w = treffer.front();
    QCOMPARE(im_dialog(w), ort);
    // Each qobject_cast selects only the checks that fit the widget's type; a spin field must also
    // sit inside grb_spiel, range 0 to 9 in steps of 1 and start at 5.
    if (auto* g = qobject_cast<QGroupBox*>(w)) QCOMPARE(g->title(), text);
    if (auto* b = qobject_cast<QPushButton*>(w)) QCOMPARE(b->text(), text);
    if (auto* s = qobject_cast<TSpinEdit*>(w)) {
      QCOMPARE(s->text(), text);
      QCOMPARE(s->parentWidget(), d.grb_spiel);
      QCOMPARE(s->minimum(), 0);
      QCOMPARE(s->maximum(), 9);
      QCOMPARE(s->singleStep(), 1);
      QCOMPARE(s->Value(), 5);
    }
  }

  void knoepfe_und_bilder() {
    Tdlg_spiel d;
    // The glyphs are there when the player sees the dialog.
    d.show();
    // Waiting for exposure matters because the icons are checked as the player sees them after
    // showing.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const std::pair<QPushButton*, QStyle::StandardPixmap> paare[] = {{d.btn_ok, QStyle::SP_DialogOkButton},
                                                                     {d.btn_cancel, QStyle::SP_DialogCancelButton},
                                                                     {d.btm_help, QStyle::SP_DialogHelpButton},
                                                                     {d.btn_reset, QStyle::SP_BrowserReload}};
    for (const auto& [knopf, bild] : paare) {
      QVERIFY(!knopf->icon().isNull());
      // Renders both the button icon and the style's standard icon at 16 pixels and compares the
      // images, so a different picture of the same size fails.
      QCOMPARE(knopf->icon().pixmap(16).toImage(), d.style()->standardIcon(bild).pixmap(16).toImage());
    }
    QVERIFY(d.btn_ok->isDefault());
    // Only OK is default, and autoDefault is off on the others, so focusing them does not make
    // Enter press them.
    for (QPushButton* b : {d.btn_cancel, d.btm_help, d.btn_reset}) QVERIFY(!b->isDefault() && !b->autoDefault());
  }

  void kacheln() {
    Tdlg_spiel d;
    // Fitted to the font when the player first sees them.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Each row pairs the object name suffix with its y position; the middle entry has an empty
    // suffix.
    const std::pair<const char*, int> reihen[3] = {{"2", 162}, {"", 188}, {"1", 214}};
    for (int r = 0; r < 3; ++r) {
      for (int z = 0; z < 10; ++z) {
        const QString name = QStringLiteral("lbl_%1%2").arg(QLatin1String(NAMEN[z]), QLatin1String(reihen[r].first));
        QLabel* t = d.findChild<QLabel*>(name);
        QVERIFY2(t, qPrintable(name));
        QCOMPARE(d.kacheln[r][z], t);
        QCOMPARE(t->text(), QString::number(z));
        // Tdlg_spiel::ziffer must read back from the label the digit it shows.
        QCOMPARE(Tdlg_spiel::ziffer(t), z);
        QCOMPARE(t->parentWidget(), &d);
        const int links = (z == 0 && r == Tdlg_spiel::Unten) ? 33 : LINKS[z];
        QCOMPARE(t->pos(), QPoint(links, reihen[r].second));
        QCOMPARE(t->font().pixelSize(), 16);
        QVERIFY(t->font().bold());
        QVERIFY(t->width() >= 11 && t->height() >= 20);
        // The digit is not clipped by its tile.
        const QFontMetrics m(t->font());
        // Compares the tile size with the metrics of its own bold font, so a tile sized for a
        // smaller font clips the digit and fails.
        QVERIFY2(t->width() >= m.horizontalAdvance(t->text()), qPrintable(name));
        QVERIFY2(t->height() >= m.height(), qPrintable(name));
      }
    }
  }

  void hinweise() {
    Tdlg_spiel d;
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(d.spe_zahl[i]->objectName(), QStringLiteral("spe_zahl_%1").arg(i));
      // The tooltips count from 1 and end in a space; the status tips name the same position.
      QCOMPARE(d.spe_zahl[i]->toolTip(), QStringLiteral("Ziffer %1 ").arg(i + 1));
      QCOMPARE(d.spe_zahl[i]->statusTip(), QStringLiteral("Ziffer %1 eingeben").arg(i + 1));
    }
  }

  void zentriert_auf_hauptfenster() {
    QWidget haupt;
    haupt.setGeometry(40, 30, 720, 520);
    haupt.show();
    Tdlg_spiel d(&haupt);
    // The main window is moved between shows to check that the dialog is centred again on each
    // show, allowing 2 pixels of rounding.
    for (QPoint ort : {QPoint(40, 30), QPoint(10, 60)}) {
      haupt.move(ort);
      d.show();
      QVERIFY2((d.frameGeometry().center() - haupt.frameGeometry().center()).manhattanLength() <= 2,
               qPrintable(QStringLiteral("%1,%2 %3,%4")
                              .arg(d.frameGeometry().center().x())
                              .arg(d.frameGeometry().center().y())
                              .arg(haupt.frameGeometry().center().x())
                              .arg(haupt.frameGeometry().center().y())));
      d.hide();
    }
  }

  void bleibt_auf_dem_bildschirm() {
    // The main window in the top left corner, narrower than the dialog: centred, the dialog's left
    // part with the tiles for 0 would lie off the screen.
    QWidget haupt;
    // The available geometry leaves out the parts of the screen the desktop reserves, which is the
    // area the dialog must stay within.
    const QRect frei = haupt.screen()->availableGeometry();
    // With 473 pixels against the dialog's 567, plain centring would put the dialog about (567 −
    // 473) / 2 = 47 pixels past the screen's left edge.
    haupt.setGeometry(frei.left(), frei.top(), 473, 648);
    haupt.show();
    Tdlg_spiel d(&haupt);
    d.show();
    QVERIFY(frei.contains(d.frameGeometry()));
    // Instead of being clipped, the dialog is pushed exactly to the left edge.
    QCOMPARE(d.frameGeometry().left(), frei.left());
    // Horizontally pushed in, vertically still centred.
    QVERIFY(std::abs(d.frameGeometry().center().y() - haupt.frameGeometry().center().y()) <= 2);
    d.hide();
  }

  void hilfe() {
    Anwendung* app = Anwendung::instanz();
    QList<std::pair<quint16, qintptr>> anfragen;
    // The handler records each command and its data and reports the request as handled; the bool
    // argument is ignored.
    app->OnHelp = [&anfragen](quint16 befehl, qintptr daten, bool&) {
      anfragen << std::pair{befehl, daten};
      return true;
    };
    Tdlg_spiel d;
    QVERIFY(zeigen(d));
    QTest::mouseClick(d.btm_help, Qt::LeftButton);
    d.spe_zahl[2]->setFocus();
    QTest::keyClick(d.spe_zahl[2], Qt::Key_F1);
    d.btn_reset->setFocus();
    QTest::keyClick(d.btn_reset, Qt::Key_F1);
    // The handler is removed before the checks, because a failing QCOMPARE returns early and would
    // leave it capturing the destroyed local list.
    app->OnHelp = nullptr;
    const std::pair<quint16, qintptr> kontext{Anwendung::HELP_CONTEXT, 102};
    // The three routes are the help button, F1 in a digit field and F1 on the reset button; each
    // must send the same context request, with data 102, without closing the dialog.
    QCOMPARE(anfragen, (QList<std::pair<quint16, qintptr>>{kontext, kontext, kontext}));
    QVERIFY(d.isVisible());
  }

  void tippen_data() {
    QTest::addColumn<QString>("zeichen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wert");
    // The locale's decimal separator is accepted as text; the other of comma and period is the one
    // that must be refused.
    const QString komma = QLocale().decimalPoint();
    const QString anderes = komma == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
    QTest::newRow("Ziffer") << "7"
                            << "7" << 7;
    QTest::newRow("Null") << "0"
                          << "0" << 0;
    QTest::newRow("Neun") << "9"
                          << "9" << 9;
    // A sign or the separator stays in the field as text but reads as value 0, like an empty
    // field; refused characters leave the initial 5 untouched.
    QTest::newRow("Plus") << "+"
                          << "+" << 0;
    QTest::newRow("Minus") << "-"
                           << "-" << 0;
    QTest::newRow("Dezimaltrenner") << komma << komma << 0;
    QTest::newRow("leer") << ""
                          << "" << 0;
    QTest::newRow("anderer Trenner") << anderes << "5" << 5;
    QTest::newRow("Buchstabe") << "a"
                               << "5" << 5;
    QTest::newRow("Leerzeichen") << " "
                                 << "5" << 5;
    QTest::newRow("Stern") << "*"
                           << "5" << 5;
    QTest::newRow("Umlaut") << QStringLiteral("ä") << "5" << 5;
    QTest::newRow("fremde Ziffer") << QStringLiteral("\u0663") << "5" << 5;
  }

  void tippen() {
    QFETCH(QString, zeichen);
    QFETCH(QString, text);
    QFETCH(int, wert);
    Tdlg_spiel d;
    QVERIFY(zeigen(d));
    TSpinEdit* f = d.spe_zahl[1];
    f->setFocus();
    feld_fuellen(f, zeichen);
    QCOMPARE(f->text(), text);
    QCOMPARE(f->Value(), wert);
    // A typed digit moves on to the next field by itself; anything else stays where it was typed.
    const bool ziffer = zeichen.size() == 1 && zeichen.front() >= u'0' && zeichen.front() <= u'9';
    QCOMPARE(QApplication::focusWidget(), ziffer ? d.spe_zahl[2] : static_cast<QWidget*>(f));
    // The text stays when the field loses the focus and when the dialog is shown again.
    if (!ziffer) QTest::keyClick(f, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d.spe_zahl[2]);
    QCOMPARE(f->text(), text);
    d.hide();
    QVERIFY(zeigen(d));
    QCOMPARE(f->text(), text);
    QCOMPARE(f->Value(), wert);
  }

  // One character per field: what is typed into a full field takes the place of what it held,
  // also with the cursor behind it; a refused key leaves it.
  void nur_ein_zeichen() {
    Tdlg_spiel d;
    QVERIFY(zeigen(d));
    TSpinEdit* f = d.spe_zahl[0];
    f->setFocus();
    // Puts the cursor behind the digit without a selection, so the next key arrives as an append
    // and must still replace the content.
    f->lineEdit()->end(false);
    tippe(f, QStringLiteral("3"));
    QCOMPARE(f->text(), QStringLiteral("3"));
    // keyClicks sends both keys to this field even though the first digit moves the focus away, so
    // "3" then "8" each replace the previous content and the field ends as "8".
    QTest::keyClicks(f, QStringLiteral("38"));
    QCOMPARE(f->text(), QStringLiteral("8"));
    QCOMPARE(f->Value(), 8);
    // A letter is refused and leaves the digit in place.
    QTest::keyClick(f, Qt::Key_X);
    QCOMPARE(f->text(), QStringLiteral("8"));
  }

  // Every opening puts the keyboard on the first visible field with its digit selected, and each
  // typed digit moves on to the next visible field, after the last one to "OK": a guess is its
  // digits and Enter.
  void ziffern_nacheinander_data() {
    QTest::addColumn<bool>("sechs");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QList<int>>("werte");
    QTest::newRow("sechs Ziffern") << true << "314159" << QList<int>{3, 1, 4, 1, 5, 9};
    // With four fields, the two hidden ones are never typed into and keep their initial 5.
    QTest::newRow("vier Ziffern") << false << "2718" << QList<int>{2, 7, 1, 8, 5, 5};
  }

  void ziffern_nacheinander() {
    QFETCH(bool, sechs);
    QFETCH(QString, getippt);
    QFETCH(QList<int>, werte);
    Tdlg_spiel d;
    d.spe_zahl[4]->setVisible(sechs);
    d.spe_zahl[5]->setVisible(sechs);
    // Two rounds: the second checks that reopening puts the focus back on the first field with its
    // text selected, although the first round left the focus on OK.
    for (int runde = 0; runde < 2; ++runde) {
      Modal m;
      m.dann([&](QWidget*) {
        QCOMPARE(d.focusWidget(), d.spe_zahl[0]);
        QCOMPARE(d.spe_zahl[0]->lineEdit()->selectedText(), d.spe_zahl[0]->text());
        // Every key goes to whichever widget has the focus at that moment, so the automatic
        // advance alone carries the input from field to field and then to OK.
        for (QChar z : getippt) QTest::keyClicks(QApplication::focusWidget(), QString(z));
        QCOMPARE(QApplication::focusWidget(), d.btn_ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      });
      // The next opening starts at the first field again, wherever the focus was left.
      QCOMPARE(d.exec(), int(QDialog::Accepted));
      QVERIFY(m.fertig());
      QList<int> gelesen;
      for (TSpinEdit* f : d.spe_zahl) gelesen << f->Value();
      QCOMPARE(gelesen, werte);
    }
  }

  // Going back by Shift+Tab to mend one digit: it is replaced, and the focus moves on from there.
  void ziffer_ausbessern() {
    Tdlg_spiel d;
    QVERIFY(zeigen(d));
    // Right after showing, the focus is on the first field, so these three digits fill fields 0 to
    // 2 and leave the focus on field 3.
    for (const char* z : {"3", "1", "4"}) QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(z));
    QCOMPARE(QApplication::focusWidget(), d.spe_zahl[3]);
    // Two Shift+Tab presses from field 3 reach field 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), d.spe_zahl[1]);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QCOMPARE(QApplication::focusWidget(), d.spe_zahl[2]);
    QCOMPARE(d.spe_zahl[1]->Value(), 7);
    QCOMPARE(d.spe_zahl[2]->Value(), 4);
    // "+" is a character of the field but no digit: it stays.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("+"));
    QCOMPARE(QApplication::focusWidget(), d.spe_zahl[2]);
    QCOMPARE(d.spe_zahl[2]->text(), QStringLiteral("+"));
  }

  void schritte_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("danach");
    QTest::newRow("5 auf") << "5" << int(Qt::Key_Up) << "6";
    QTest::newRow("5 ab") << "5" << int(Qt::Key_Down) << "4";
    // Keys at the ends clamp: 9 stays at 9 going up and 0 stays at 0 going down.
    QTest::newRow("9 auf") << "9" << int(Qt::Key_Up) << "9";
    QTest::newRow("0 ab") << "0" << int(Qt::Key_Down) << "0";
    QTest::newRow("1 ab") << "1" << int(Qt::Key_Down) << "0";
    QTest::newRow("8 auf") << "8" << int(Qt::Key_Up) << "9";
    // A sign or an empty field steps as if it held 0, so Up gives 1 and Down gives 0.
    QTest::newRow("Plus auf") << "+" << int(Qt::Key_Up) << "1";
    QTest::newRow("Minus ab") << "-" << int(Qt::Key_Down) << "0";
    QTest::newRow("leer auf") << "" << int(Qt::Key_Up) << "1";
    QTest::newRow("leer ab") << "" << int(Qt::Key_Down) << "0";
    QTest::newRow("Plus ab") << "+" << int(Qt::Key_Down) << "0";
  }

  void schritte() {
    QFETCH(QString, text);
    QFETCH(int, taste);
    QFETCH(QString, danach);
    Tdlg_spiel d;
    QVERIFY(zeigen(d));
    TSpinEdit* f = d.spe_zahl[3];
    f->setFocus();
    feld_fuellen(f, text);
    QCOMPARE(f->text(), text);
    QTest::keyClick(f, static_cast<Qt::Key>(taste));
    QCOMPARE(f->text(), danach);
    QCOMPARE(f->Value(), danach.toInt());
    // Twice more in the same direction: never past 0 or 9.
    QTest::keyClick(f, static_cast<Qt::Key>(taste));
    QTest::keyClick(f, static_cast<Qt::Key>(taste));
    QVERIFY(f->Value() >= 0 && f->Value() <= 9);
  }

  void pfeile() {
    Tdlg_spiel d;
    QVERIFY(zeigen(d));
    TSpinEdit* f = d.spe_zahl[4];
    // Builds a style option like the spin box's own so that the style reports where its up and
    // down arrows lie in widget coordinates.
    QStyleOptionSpinBox opt;
    opt.initFrom(f);
    opt.subControls = QStyle::SC_All;
    opt.frame = true;
    const QRect auf = f->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, f);
    const QRect ab = f->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxDown, f);
    QVERIFY(!auf.isEmpty() && !ab.isEmpty());
    // From 5, six clicks on the up arrow reach 9 after four and stay there; eleven clicks down
    // then reach 0 after nine, and the extra clicks stay at 0.
    for (int i = 0; i < 6; ++i) QTest::mouseClick(f, Qt::LeftButton, {}, auf.center());
    QCOMPARE(f->Value(), 9);
    QCOMPARE(f->text(), QStringLiteral("9"));
    for (int i = 0; i < 11; ++i) QTest::mouseClick(f, Qt::LeftButton, {}, ab.center());
    QCOMPARE(f->Value(), 0);
  }

  void schliessen_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("ergebnis");
    // Each key is typed in field 2 after it has been given "+", so Enter accepts and Esc rejects
    // even with a non-digit in a field.
    QTest::newRow("Enter") << int(Qt::Key_Return) << "" << int(QDialog::Accepted);
    QTest::newRow("Enter im Ziffernblock") << int(Qt::Key_Enter) << "" << int(QDialog::Accepted);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << "" << int(QDialog::Rejected);
    QTest::newRow("OK") << 0 << "OK" << int(QDialog::Accepted);
    QTest::newRow("Abbrechen") << 0 << "&Abbrechen" << int(QDialog::Rejected);
  }

  void schliessen() {
    QFETCH(int, taste);
    QFETCH(QString, knopf);
    QFETCH(int, ergebnis);
    QWidget haupt;
    haupt.resize(700, 500);
    haupt.show();
    Tdlg_spiel d(&haupt);
    Modal m;
    QString fokus;
    m.dann([&](QWidget* w) {
      if (taste) {
        // The keys are typed in the field that has the focus, as the player would.
        QWidget* f = QApplication::focusWidget();
        // Records the focus as the dialog opens, before it is moved, which must be spe_zahl_0.
        fokus = f ? f->objectName() : QString();
        d.spe_zahl[2]->setFocus();
        feld_fuellen(d.spe_zahl[2], QStringLiteral("+"));
        QTest::keyClick(d.spe_zahl[2], static_cast<Qt::Key>(taste));
      } else {
        klicke(w, knopf);
      }
    });
    QCOMPARE(d.exec(), ergebnis);
    QVERIFY(m.fertig());
    // Exactly one title is recorded, so no other window, such as a message box, appeared while the
    // dialog was open.
    QCOMPARE(m.titel, QStringList{QStringLiteral("Spiel eingeben")});
    QVERIFY(!d.isVisible());
    if (taste) {
      QCOMPARE(fokus, QStringLiteral("spe_zahl_0"));
      // After closing, the field still shows "+" and reads as 0.
      QCOMPARE(d.spe_zahl[2]->Value(), 0);
      QCOMPARE(d.spe_zahl[2]->text(), QStringLiteral("+"));
    }
  }

  void reset_bleibt_offen() {
    QWidget haupt;
    haupt.resize(700, 500);
    haupt.show();
    Tdlg_spiel d(&haupt);
    // Disturbs the state before opening: two fields hidden, values 0 to 5, and two tiles moved
    // away, so that Reset has something to undo.
    d.spe_zahl[4]->setVisible(false);
    d.spe_zahl[5]->setVisible(false);
    for (int i = 0; i < 6; ++i) d.spe_zahl[i]->setValue(i);
    d.kacheln[Tdlg_spiel::Mitte][3]->move(287, 80);
    d.kacheln[Tdlg_spiel::Oben][7]->move(400, 150);
    Modal m;
    bool offen = false;
    int ergebnis_danach = -1;
    QList<int> werte;
    QList<QPoint> orte;
    m.dann([&](QWidget* w) {
      klicke(w, QStringLiteral("&Reset"));
      // Lets events queued by the click run before the dialog's state is read.
      QApplication::processEvents();
      offen = w->isVisible();
      // A result of 0 means the dialog has not finished, so Reset neither accepted nor rejected
      // it.
      ergebnis_danach = d.result();
      for (TSpinEdit* f : d.spe_zahl) werte << f->Value();
      for (const auto& reihe : d.kacheln)
        for (QLabel* t : reihe) orte << t->pos();
      klicke(w, QStringLiteral("OK"));
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QVERIFY(m.fertig());
    QVERIFY(offen);
    QCOMPARE(ergebnis_danach, 0);
    // Reset returns all six fields to 5, the hidden ones included.
    QCOMPARE(werte, QList<int>(6, 5));
    QList<QPoint> erwartet;
    for (int r = 0; r < 3; ++r)
      for (int z = 0; z < 10; ++z) erwartet << QPoint(30 * (z + 1), 180);
    QCOMPARE(orte, erwartet);
  }

  void wiederholen_schliesst_nicht() {
    Tdlg_spiel d;
    d.show();
    // done with mrRetry leaves the dialog open with result 0, while a plain close hides it and
    // rejects.
    d.done(Tdlg_spiel::mrRetry);
    QVERIFY(d.isVisible());
    QCOMPARE(d.result(), 0);
    d.close();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
  }

  void tabfolge_data() {
    QTest::addColumn<bool>("sechs");
    QTest::addColumn<QStringList>("folge");
    // The Tab order from spe_zahl[0]: the digit fields, OK, help, cancel, reset, btn_pruefen, then
    // back to the first field; hidden fields are skipped in the four-digit row.
    QTest::newRow("sechs Ziffern") << true << QStringList{"spe_zahl_1", "spe_zahl_2",  "spe_zahl_3", "spe_zahl_4",
                                                          "spe_zahl_5", "btn_ok",      "btm_help",   "btn_cancel",
                                                          "btn_reset",  "btn_pruefen", "spe_zahl_0"};
    QTest::newRow("vier Ziffern") << false
                                  << QStringList{"spe_zahl_1", "spe_zahl_2", "spe_zahl_3",  "btn_ok",    "btm_help",
                                                 "btn_cancel", "btn_reset",  "btn_pruefen", "spe_zahl_0"};
  }

  void tabfolge() {
    QFETCH(bool, sechs);
    QFETCH(QStringList, folge);
    Tdlg_spiel d;
    d.spe_zahl[4]->setVisible(sechs);
    d.spe_zahl[5]->setVisible(sechs);
    QVERIFY(zeigen(d));
    d.spe_zahl[0]->setFocus();
    QStringList gesehen;
    // Presses Tab once per expected entry and records the name of the new focus, or an empty name
    // if the focus was lost.
    for (qsizetype i = 0; i < folge.size(); ++i) {
      QWidget* f = QApplication::focusWidget();
      QVERIFY(f);
      QTest::keyClick(f, Qt::Key_Tab);
      gesehen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    QCOMPARE(gesehen, folge);
  }
};

ZF_TEST_MAIN(TstSpielDlg)
#include "tst_spiel_dlg.moc"
