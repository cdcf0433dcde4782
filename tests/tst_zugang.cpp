// What a screen reader hears, read through the accessibility interfaces as an assistive tool
// reads them; and whether the board's cells stay readable under a light and a dark palette.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "Kontrast.h"
#include "MainKopf.h"
#include "Modal.h"
#include "Spielfenster.h"
#include "Testmain.h"
#include "info_dlg.h"
#include "optionen_dlg.h"
#include "plattform/Meldung.h"
#include "plattform/Ribbon.h"
#include "spiel_dlg.h"

namespace {

struct Gehoert {
  QAccessible::Role rolle;
  QString name;
  QString wert;
  QString beschreibung;
  bool nur_lesen;
};

Gehoert hoeren(QObject* o) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
  if (!i) return {QAccessible::NoRole, QStringLiteral("<keine Schnittstelle>"), {}, {}, false};
  return {i->role(), i->text(QAccessible::Name), i->text(QAccessible::Value), i->text(QAccessible::Description),
          bool(i->state().readOnly)};
}

// Whether the interface is reachable from the window's, as a screen reader walks the tree.
bool im_baum(QWidget* fenster, QObject* o) {
  QAccessibleInterface* wurzel = QAccessible::queryAccessibleInterface(fenster);
  for (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o); i; i = i->parent()) {
    if (i == wurzel) return true;
    QAccessibleInterface* eltern = i->parent();
    if (eltern && eltern->indexOfChild(i) < 0) return false;
  }
  return false;
}

// Palettes as desktops hand them out: a light one and a dark one with light text.
QPalette hell() {
  QPalette p(QColor(0xef, 0xef, 0xef));
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::Base, Qt::white);
  return p;
}

QPalette dunkel() {
  QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x24, 0x24, 0x24));
  p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
  p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
  p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
  p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
  return p;
}

}  // namespace

class TstZugang : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;

 private Q_SLOTS:
  void init() {
    f = spielfenster_bauen();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->spiel_aktiv = false;
  }
  void cleanup() {
    delete f;
    QApplication::setPalette(QPalette());
  }

  // After a turn, each cell of the row says its row, its place and what it holds.
  void reihe_nach_einem_zug() {
    const qint32 code[6] = {1, 2, 3, 4, 5, 6};
    std::copy(code, code + 6, f->gesucht);
    Modal m;
    m.dann([](QWidget* w) {
      auto* d = qobject_cast<Tdlg_spiel*>(w);
      if (!d) return QTest::qFail("Nicht der Dialog \"Spiel eingeben\"", __FILE__, __LINE__);
      const int tipp[6] = {2, 1, 1, 0, 0, 6};
      for (int p = 0; p < 6; ++p) d->spe_zahl[p]->setValue(tipp[p]);
      klicke(d, QStringLiteral("OK"));
    });
    f->act_spielExecute(nullptr);
    QVERIFY(m.fertig());

    const QString ziffern[6] = {"2", "1", "1", "0", "0", "6"};
    for (int p = 0; p < 6; ++p) {
      const Gehoert g = hoeren(f->edt_sp[0][p]);
      QCOMPARE(g.name, QStringLiteral("Spiel 0, Ziffer %1").arg(p + 1));
      QCOMPARE(g.rolle, QAccessible::EditableText);
      QCOMPARE(g.wert, ziffern[p]);
      QCOMPARE(g.beschreibung, QStringLiteral("Geratene Ziffer"));
      QVERIFY(g.nur_lesen);
      QVERIFY(im_baum(f, f->edt_sp[0][p]));
    }
    const Gehoert gut = hoeren(f->edt_w[0]);
    QCOMPARE(gut.name, QStringLiteral("Spiel 0, gut"));
    QCOMPARE(gut.wert, QStringLiteral("2"));
    QCOMPARE(gut.beschreibung, QStringLiteral("Richtige Ziffern an falscher Stelle"));
    const Gehoert richtig = hoeren(f->edt_s[0]);
    QCOMPARE(richtig.name, QStringLiteral("Spiel 0, richtig"));
    QCOMPARE(richtig.wert, QStringLiteral("1"));
    QCOMPARE(richtig.beschreibung, QStringLiteral("Richtige Ziffern an richtiger Stelle"));
    QVERIFY(gut.nur_lesen && richtig.nur_lesen);
    QCOMPARE(hoeren(f->edt_sp[1][0]).wert, QString());

    // The row is announced: the focus is on its caption, which says the guess and both counts.
    QCOMPARE(f->focusWidget(), f->lbl_spiel[0]);
    // A sighted player sees where the focus went: the caption draws a focus frame.
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    QVERIFY(f->lbl_spiel[0]->hasFocus());
    const QImage mit_fokus = f->lbl_spiel[0]->grab().toImage();
    f->lbl_spiel[1]->setFocus();
    QCOMPARE(f->lbl_spiel[0]->grab().toImage() == mit_fokus, false);
    f->lbl_spiel[0]->setFocus();
    QVERIFY(QAccessible::queryAccessibleInterface(f->lbl_spiel[0])->state().focusable);
    QCOMPARE(hoeren(f->lbl_spiel[0]).name, QStringLiteral("Spiel 0: 2 1 1 0 0 6, gut 2, richtig 1, noch 14 Versuche"));
    QVERIFY(im_baum(f, f->lbl_spiel[0]));
    // In a four-digit game the hidden positions are not spoken; a new game empties the row again.
    f->spielfeld_zeigen(true, false);
    QCOMPARE(hoeren(f->lbl_spiel[0]).name, QStringLiteral("Spiel 0: 2 1 1 0, gut 2, richtig 1, noch 14 Versuche"));
    f->spiel_aktiv = false;
    f->act_neuExecute(nullptr);
    QCOMPARE(hoeren(f->lbl_spiel[0]).name, QStringLiteral("Spiel 0"));

    // Row captions: spoken with one blank; the visible caption keeps its two.
    QCOMPARE(f->lbl_spiel[0]->text(), QStringLiteral("Spiel  0"));
    QCOMPARE(hoeren(f->lbl_spiel[7]).name, QStringLiteral("Spiel 7"));
    QCOMPARE(hoeren(f->lbl_spiel[14]).name, QStringLiteral("Spiel 14"));
    QCOMPARE(f->lbl_spiel[7]->objectName(), QStringLiteral("lpl_spiel_7"));
  }

  // A scored row also says how many guesses were left after it.
  void versuche_uebrig_data() {
    QTest::addColumn<int>("spiele");
    QTest::addColumn<int>("reihe");
    QTest::addColumn<QString>("rest");
    QTest::newRow("erster von 15") << 15 << 0 << "noch 14 Versuche";
    QTest::newRow("vorletzter von 15") << 15 << 13 << "noch 1 Versuch";
    QTest::newRow("letzter von 15") << 15 << 14 << "kein Versuch mehr";
    QTest::newRow("erster von 12") << 12 << 0 << "noch 11 Versuche";
    QTest::newRow("letzter von 12") << 12 << 11 << "kein Versuch mehr";
  }
  void versuche_uebrig() {
    QFETCH(int, spiele);
    QFETCH(int, reihe);
    QFETCH(QString, rest);
    f->spiele = spiele;
    for (QLineEdit* e : f->edt_sp[reihe]) e->setText(QStringLiteral("3"));
    f->edt_w[reihe]->setText(QStringLiteral("1"));
    f->edt_s[reihe]->setText(QStringLiteral("0"));
    QCOMPARE(hoeren(f->lbl_spiel[reihe]).name,
             QStringLiteral("Spiel %1: 3 3 3 3 3 3, gut 1, richtig 0, %2").arg(reihe).arg(rest));
  }

  // Every cell of the board has a name of its own; the object names stay as they are.
  void jede_zelle_eindeutig() {
    QSet<QString> namen;
    for (QLineEdit* e : f->Panel->findChildren<QLineEdit*>()) {
      const QString n = hoeren(e).name;
      QVERIFY2(!n.isEmpty(), qPrintable(e->objectName()));
      namen.insert(n);
    }
    QCOMPARE(namen.size(), 120);
    QCOMPARE(hoeren(f->findChild<QLineEdit*>(QStringLiteral("edt_sp_144"))).name, QStringLiteral("Spiel 14, Ziffer 5"));
    QCOMPARE(hoeren(f->findChild<QLineEdit*>(QStringLiteral("edt_sp_14"))).name, QStringLiteral("Spiel 1, Ziffer 5"));
  }

  // Each panel is heard by what it is for and what it shows, and says so again when that changes.
  void statusfelder() {
    const Gehoert hinweis = hoeren(f->StatusPanel[0]);
    QCOMPARE(hinweis.name, QStringLiteral("Hinweis: Mögliche Ziffern : 0 - 9"));
    QCOMPARE(hinweis.wert, QStringLiteral("Mögliche Ziffern : 0 - 9"));
    f->TimerTimer(nullptr);
    const Gehoert uhr = hoeren(f->StatusPanel[1]);
    QCOMPARE(uhr.name, QStringLiteral("Spielzeit: 0:0:1"));
    QCOMPARE(uhr.rolle, QAccessible::StaticText);
    QCOMPARE(uhr.wert, f->StatusPanel[1]->text());
    QCOMPARE(uhr.wert, kern::zeit_text(f->sekunden));
    f->StatusPanel[0]->setText(QString());
    QCOMPARE(hoeren(f->StatusPanel[0]).name, QStringLiteral("Hinweis"));
    QCOMPARE(hoeren(f->StatusPanel[2]).name, QString());
    // The text shown is unchanged by the name.
    QCOMPARE(f->StatusPanel[1]->objectName(), QStringLiteral("StatusPanel1"));
  }

  void eingabefelder_und_kacheln() {
    dlg_spiel->spe_zahl[2]->setValue(7);
    for (int i = 0; i < 6; ++i) {
      const Gehoert g = hoeren(dlg_spiel->spe_zahl[i]);
      QCOMPARE(g.name, QStringLiteral("Ziffer %1").arg(i + 1));
      QCOMPARE(g.rolle, QAccessible::SpinBox);
      QCOMPARE(g.wert, i == 2 ? QStringLiteral("7") : QStringLiteral("5"));
      QCOMPARE(g.beschreibung, QStringLiteral("Ziffer %1 eingeben").arg(i + 1));
      QCOMPARE(dlg_spiel->spe_zahl[i]->objectName(), QStringLiteral("spe_zahl_%1").arg(i));
    }
    // The tiles are out of the reader's way: not in the dialog's tree, which keeps the rest.
    for (const auto& reihe : dlg_spiel->kacheln)
      for (QLabel* k : reihe) QVERIFY2(!im_baum(dlg_spiel, k), qPrintable(k->objectName()));
    QStringList gelesen;
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(dlg_spiel);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Spiel eingeben"));
    for (int i = 0; i < dialog->childCount(); ++i) gelesen << dialog->child(i)->text(QAccessible::Name);
    QCOMPARE(gelesen, (QStringList{"Ziffern", "OK", "Hilfe", "Abbrechen", "Reset", "Prüfen"}));
    QVERIFY(im_baum(dlg_spiel, dlg_spiel->spe_zahl[0]));
    // Under the mouse, a reader finds no tile either: the surface answers instead.
    QLabel* kachel = dlg_spiel->kacheln[Tdlg_spiel::Mitte][3];
    const QPoint mitte = kachel->mapToGlobal(kachel->rect().center());
    QAccessibleInterface* dort = dialog->childAt(mitte.x(), mitte.y());
    QVERIFY(!dort || dort->object() != kachel);
  }

  // Every button of the ribbon is named after its command and described by its long hint.
  void ribbonknoepfe() {
    TRibbon* rib = f->rib_zahlfuchs;
    const QList<QToolButton*> knoepfe = rib->findChildren<QToolButton*>();
    int befehle = 0;
    for (QToolButton* k : knoepfe) {
      const Gehoert g = hoeren(k);
      QVERIFY2(!g.name.isEmpty(), qPrintable(k->objectName()));
      QCOMPARE(g.rolle, QAccessible::Button);
      if (QAction* a = k->defaultAction()) {
        ++befehle;
        QVERIFY2(!g.name.contains(u'&'), qPrintable(g.name));
        QCOMPARE(g.beschreibung, a->statusTip());
      }
    }
    QVERIFY(befehle >= 10);
    QCOMPARE(hoeren(rib->anwendungsknopf()).name, QStringLiteral("Anwendungsmenü"));
    QCOMPARE(hoeren(rib->hilfeknopf()).name, QStringLiteral("Hilfe"));
    QStringList schnell;
    for (QToolButton* k : f->RibbonQuickAccessToolbar1->findChildren<QToolButton*>()) schnell << hoeren(k).name;
    QCOMPARE(schnell, (QStringList{"Spiel...", "Optionen..."}));

    // The page buttons, as read in the ribbon's order, on every tab.
    QStringList gelesen;
    for (int s = 0; s < 3; ++s) {
      rib->seite_waehlen(s);
      QCoreApplication::processEvents();
      for (QToolButton* k : rib->findChildren<QToolButton*>())
        if (k->defaultAction() && k->isVisible() && !f->RibbonQuickAccessToolbar1->isAncestorOf(k)) {
          gelesen << hoeren(k).name;
          QVERIFY(im_baum(f, k));
        }
    }
    QCOMPARE(gelesen, (QStringList{"Neu", "Öffnen...", "Speichern", "Speichern unter...", "Spiel...", "Optionen...",
                                   "Hilfe", "Info..."}));
  }

  // The dialogs: the options by their captions, the information dialog's picture by a name.
  void dialoge() {
    QStringList gruppen;
    for (TRadioGroup* g :
         {dlg_optionen->rgr_spiele, dlg_optionen->rgr_zahlen, dlg_optionen->rgr_zeit, dlg_optionen->rgr_gleich})
      gruppen << hoeren(g).name;
    QCOMPARE(gruppen, (QStringList{"Anzahl Spiele", "Anzahl Ziffern", "Uhr", "Doppelte Ziffern"}));
    // A description only where it tells more than the caption; the tooltips stay as they are.
    QStringList beschreibungen;
    for (TRadioGroup* g :
         {dlg_optionen->rgr_spiele, dlg_optionen->rgr_zahlen, dlg_optionen->rgr_zeit, dlg_optionen->rgr_gleich})
      beschreibungen << hoeren(g).beschreibung;
    QCOMPARE(beschreibungen, (QStringList{"", "", "Mit oder ohne Zeiteinblendung", ""}));
    QCOMPARE(dlg_optionen->rgr_spiele->toolTip(), QStringLiteral("Anzahl Spiele"));
    QCOMPARE(hoeren(dlg_optionen->rgr_spiele).rolle, QAccessible::Grouping);
    QCOMPARE(hoeren(dlg_optionen->rgr_zahlen->Knoepfe()[1]).rolle, QAccessible::RadioButton);
    QCOMPARE(hoeren(dlg_optionen->btn_cancel).name, QStringLiteral("Abbrechen"));
    // Captions ending in a blank are spoken without it; what is shown keeps it.
    QCOMPARE(hoeren(dlg_optionen->btn_help).name, QStringLiteral("Hilfe"));
    QCOMPARE(dlg_optionen->btn_help->text(), QStringLiteral("&Hilfe "));
    QCOMPARE(hoeren(dlg_optionen->rgr_zahlen->Knoepfe()[1]).name, QStringLiteral("4 Ziffern"));
    QCOMPARE(hoeren(dlg_spiel->btm_help).name, QStringLiteral("Hilfe"));

    Tdlg_info info(f);
    QCOMPARE(hoeren(info.ProgramIcon).name, QStringLiteral("Programmbild"));
    QCOMPARE(hoeren(info.ProductName).name, QStringLiteral("Zahlfuchs"));
    QVERIFY(hoeren(info.lll_info).name.contains(QStringLiteral("example.com")));
  }

  // A message box's picture is named for the kind of message.
  void meldungsbild_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("name");
    QTest::newRow("Fehler") << 0 << "OK"
                            << "Fehler";
    QTest::newRow("Information") << 1 << "OK"
                                 << "Information";
    QTest::newRow("Frage") << 2 << "&Nein"
                           << "Frage";
  }

  void meldungsbild() {
    QFETCH(int, art);
    QFETCH(QString, knopf);
    QFETCH(QString, name);
    QStringList bilder;
    Modal m;
    m.dann([&](QWidget* w) {
      for (QLabel* l : w->findChildren<QLabel*>())
        if (hoeren(l).rolle == QAccessible::Graphic) bilder << hoeren(l).name;
      klicke(w, knopf);
    });
    if (art == 0) meldung_fehler(QStringLiteral("Text"));
    if (art == 1) meldung_info(QStringLiteral("Text"));
    if (art == 2) meldung_frage(QStringLiteral("Text"));
    QVERIFY(m.fertig());
    QCOMPARE(bilder, QStringList{name});
  }

  // Under a light and a dark palette the cells keep their ground with text that reads on it.
  void kontrast_der_zellen_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("hell") << hell();
    QTest::newRow("dunkel") << dunkel();
  }

  void kontrast_der_zellen() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    Tfrm_main fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    for (QLineEdit* e : fenster.Panel->findChildren<QLineEdit*>()) {
      const QPalette p = e->palette();
      QCOMPARE(p.color(QPalette::Base), QColor(0xd4, 0xd0, 0xc8));
      for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        const double r = kontrast(p.color(g, QPalette::Text), p.color(g, QPalette::Base));
        QVERIFY2(r >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(e->objectName()).arg(r)));
      }
    }
    // What is drawn: the pixels the digit changes, against the cell's ground.
    QLineEdit* zelle = fenster.edt_sp[0][1];
    zelle->clearFocus();
    const QImage leer = zelle->grab().toImage();
    zelle->setText(QStringLiteral("8"));
    const QImage bild = zelle->grab().toImage();
    const QColor grund = leer.pixelColor(leer.width() / 2, leer.height() / 2);
    QCOMPARE(grund, QColor(0xd4, 0xd0, 0xc8));
    double staerkster = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x)
        if (bild.pixel(x, y) != leer.pixel(x, y))
          staerkster = std::max(staerkster, kontrast(bild.pixelColor(x, y), grund));
    QVERIFY2(staerkster >= 4.5, qPrintable(QString::number(staerkster)));

    // The rest of the window follows the palette: captions and the board take its colours.
    QCOMPARE(fenster.lbl_spiel[0]->palette().color(QPalette::WindowText), palette.color(QPalette::WindowText));
    QCOMPARE(fenster.Panel->palette().color(QPalette::Window), palette.color(QPalette::Window));
    QCOMPARE(fenster.StatusPanel[1]->palette().color(QPalette::WindowText), palette.color(QPalette::WindowText));
  }
};

ZF_TEST_MAIN(TstZugang)
#include "tst_zugang.moc"
