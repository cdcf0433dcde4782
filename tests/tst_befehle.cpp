// The commands of the main window and the places that offer them: ribbon, application menu,
// quick access bar, pop-up menu, shortcut; Exit, the board double-click and the hint line.
#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "MainKopf.h"
#include "Modal.h"
#include "Testmain.h"
#include "plattform/Hilfe.h"
#include "plattform/Ribbon.h"
#include "spiel_dlg.h"

namespace {

// The object names of the fifteen commands whose triggered signal orte takes over; each must exist
// as a QAction below the main window, or orte fails before any place is tried.
const QStringList BEFEHLE = {"act_new",       "act_open",      "act_save",    "act_save_as",     "act_end",
                             "act_play",      "act_options",   "act_help",    "act_information", "kurz_spiel",
                             "kurz_optionen", "act_statistik", "act_analyse", "act_tipp",        "act_rechner"};

// The stored key code of a shortcut: the virtual key plus 0x2000 for Shift, 0x4000 for Ctrl,
// 0x8000 for Alt; 0 for none.
int tastencode(const QKeySequence& k) {
  if (k.isEmpty()) return 0;
  // Only the first key combination of a sequence counts. Ctrl+A gives Qt::Key_A, 0x41 or 65, plus
  // 0x4000, 16384, so 16449, the code befehlstabelle expects of act_play.
  const QKeyCombination c = k[0];
  int code = c.key();
  if (c.keyboardModifiers() & Qt::ShiftModifier) code += 0x2000;
  if (c.keyboardModifiers() & Qt::ControlModifier) code += 0x4000;
  if (c.keyboardModifiers() & Qt::AltModifier) code += 0x8000;
  return code;
}

// Searches every descendant tool button, not only direct children, and returns the first whose
// default action has the given object name; nullptr when none does, so callers check the result.
QToolButton* knopf_fuer(QWidget* wo, const QString& befehl) {
  for (QToolButton* k : wo->findChildren<QToolButton*>())
    if (k->defaultAction() && k->defaultAction()->objectName() == befehl) return k;
  return nullptr;
}

// Matches the entry text exactly, mnemonic ampersand included, so "&Extras" is found but "Extras"
// is not; entries without a submenu are skipped and nullptr comes back on no match.
QMenu* untermenue(QMenu* menu, const QString& titel) {
  for (QAction* a : menu->actions())
    if (a->menu() && a->text() == titel) return a->menu();
  return nullptr;
}

// Separators and unnamed actions give empty strings, so the list keeps one item per action and its
// positions line up with the menu.
QStringList namen(const QList<QAction*>& aktionen) {
  QStringList n;
  for (QAction* a : aktionen) n << a->objectName();
  return n;
}

// The pointer as the windowing system moves it, so Qt sends enter, leave and hover events.
void zeige_auf(QWidget* w, QPoint p = {}) {
  // A null point means the centre; since QPoint(0, 0) is null, the top-left corner cannot be aimed
  // at and also becomes the centre.
  if (p.isNull()) p = w->rect().center();
  QWidget* fenster = w->window();
  // The move goes to the top-level window in window coordinates rather than to the widget, so Qt
  // finds the widget under the pointer and sends enter and leave on the way; processEvents lets
  // the hover handling run before the caller reads the hint line.
  QTest::mouseMove(fenster->windowHandle(), w->mapTo(fenster, p));
  QCoreApplication::processEvents();
}

// Picks a ribbon tab as the user does, with a click on it.
void reiter_waehlen(Tfrm_main& f, int reiter) {
  // Takes the first tab widget below the ribbon and clicks the centre of the tab's rectangle.
  QTabBar* leiste = f.rib_zahlfuchs->findChild<QTabWidget*>()->tabBar();
  QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(reiter).center());
}

void klicke_eintrag(QMenu* menu, QAction* eintrag) {
  // Clicks in the menu's own window at the entry's geometry; the menu must already be visible, or
  // there is no window to click and no place for the entry.
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(eintrag).center());
}

// One main window with its guess dialog, shown and active, as at the start of the program.
struct Spielfenster {
  Tfrm_main f;
  Spielfenster() {
    // Sets the global window and dialog pointers the program's code reads; the dialog gets the
    // window as parent, so Qt deletes it with the window when the fixture leaves scope.
    frm_main = &f;
    dlg_spiel = new Tdlg_spiel(&f);
    f.show();
    f.activateWindow();
    // Window-context shortcuts such as Ctrl+A fire only in the active window, so the fixture waits
    // for activation before any test sends keys.
    QVERIFY(QTest::qWaitForWindowActive(&f));
  }
  // Looks the command up by object name among all descendants; nullptr if absent.
  QAction* befehl(const QString& name) const { return f.findChild<QAction*>(name); }
};

// Counts the close requests that reach the window.
class Schliessen : public QObject {
 public:
  // Stays zero until a Close event passes; beenden expects exactly 1 whichever way the window is
  // closed.
  int anzahl = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Close) ++anzahl;
    // Returning false passes the event on, so counting does not change how the window closes.
    return false;
  }
};

// What a turn leaves behind: the board, the counters and the clock.
QStringList zustand(const Tfrm_main& f) {
  // One line per board row plus one for game number, active flag and clock; tests compare it
  // before and after a command to tell whether the game was touched.
  QStringList z;
  for (int r = 0; r < Tfrm_main::REIHEN; ++r) {
    QStringList reihe;
    for (QLineEdit* e : f.edt_sp[r]) reihe << e->text();
    // The first arg fills %1 with the row index; the three-string arg fills %2 to %4 with the cell
    // texts joined by spaces and the gut and richtig fields.
    z << QStringLiteral("%1: %2 gut %3 richtig %4")
             .arg(r)
             .arg(reihe.join(u' '), f.edt_w[r]->text(), f.edt_s[r]->text());
  }
  z << QStringLiteral("spiel_nr %1 aktiv %2 uhr %3").arg(f.spiel_nr).arg(f.spiel_aktiv).arg(f.Timer->isActive());
  return z;
}

}  // namespace

class TstBefehle : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // One row per command: object name, category, menu text with mnemonic, short hint, long hint,
  // key code in tastencode's coding, image index and help context.
  void befehlstabelle_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kategorie");
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("kurz");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("bild");
    QTest::addColumn<int>("kontext");
    auto zeile = [](const char* n, const char* kat, const char* b, const char* k, const char* l, int t, int bild,
                    int ktx) {
      // The row tag is the object name itself, so a failing row names its command.
      QTest::newRow(n) << QString::fromUtf8(n) << QString::fromUtf8(kat) << QString::fromUtf8(b) << QString::fromUtf8(k)
                       << QString::fromUtf8(l) << t << bild << ktx;
    };
    zeile("act_new", "Datei", "&Neu", "Neus Spiel ", "Neues Spiel Beginnen", 0, 0, 103);
    zeile("act_open", "Datei", "&Öffnen...", "Öffnen ", "Öffnet ein bestehendes Spiel", 0, 8, 103);
    zeile("act_save", "Datei", "&Speichern", "Speichern ", "Speichern des Spiels", 0, 3, 103);
    zeile("act_save_as", "Datei", "Speichern &unter...", "Speichern unter ",
          "Speichert das Spiel unter einem neuen Namen", 0, 4, 103);
    zeile("act_end", "Datei", "&Beenden", "Beenden ", "Beendet das Spiel", 0, 1, 101);
    // 16449 is Ctrl+A in tastencode's coding; every other row expects 0, no shortcut.
    zeile("act_play", "Extras", "&Spiel...", "Spiel eingeben ", "Öffnet das Fenster um ein Spiel einzugeben", 16449, 5,
          102);
    zeile("act_options", "Extras", "&Optionen...", "Optionen ", "Optionen bearbeiten", 0, 9, 104);
    zeile("act_help", "Hilfe", "&Hilfe", "Hilfe ", "Hilfe aufrufen", 0, 7, 106);
    zeile("act_information", "Hilfe", "&Info...", "Information ", "Information über das Programm", 0, 6, 106);
    // kurz_spiel shares act_play's hints but has no mnemonic, no shortcut, its own image and
    // another help context.
    zeile("kurz_spiel", "Extras", "Spiel...", "Spiel eingeben ", "Öffnet das Fenster um ein Spiel einzugeben", 0, 10,
          103);
    zeile("kurz_optionen", "Extras", "Optionen...", "Optionen ", "Optionen bearbeiten", 0, 11, 104);
  }

  void befehlstabelle() {
    QFETCH(QString, name);
    QFETCH(QString, kategorie);
    QFETCH(QString, beschriftung);
    QFETCH(QString, kurz);
    QFETCH(QString, lang);
    QFETCH(int, taste);
    QFETCH(int, bild);
    QFETCH(int, kontext);
    // The window is only built, not shown: the checks read properties and need no events.
    Tfrm_main f;
    QAction* a = f.findChild<QAction*>(name);
    QVERIFY2(a, qPrintable(name));
    QCOMPARE(a->property("kategorie").toString(), kategorie);
    QCOMPARE(a->text(), beschriftung);
    // The "hint" property is short and long hint joined by '|'; tooltip and status tip must be its
    // two halves, e.g. "Beenden " and "Beendet das Spiel".
    QCOMPARE(a->property("hint").toString(), kurz + u'|' + lang);
    QCOMPARE(a->toolTip(), kurz);
    QCOMPARE(a->statusTip(), lang);
    QCOMPARE(tastencode(a->shortcut()), taste);
    QCOMPARE(a->property("bild").toInt(), bild);
    // Equal cache keys mean the icon shares its data with the image list entry at the stored
    // index, not just a picture that looks alike.
    QCOMPARE(a->icon().cacheKey(), f.ImageList.at(bild).cacheKey());
    QCOMPARE(hilfe_art(a), HilfeArt::Kontext);
    QCOMPARE(hilfe_kontext(a), kontext);
    // QAction::isVisible is the action's own flag, not whether some widget shows it.
    QVERIFY(a->isEnabled() && a->isVisible());
  }

  // One row per ribbon tab: index, title, page, help context, page hint, its single group, the
  // group caption and the group's row count.
  void ribbon_aufbau_data() {
    QTest::addColumn<int>("reiter");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<int>("kontext");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("gruppe");
    QTest::addColumn<QString>("gruppentitel");
    QTest::addColumn<int>("zeilen");
    // Only the Datei page has a hint; the other pages have an empty one, so their status tip must
    // be empty too.
    QTest::newRow("Datei") << 0 << "Datei"
                           << "rib_datei" << 100 << "Spielinformationen|Spielinformationen"
                           << "RibbonGroup1"
                           << "Spielinformationen" << 2;
    QTest::newRow("Anwendung") << 1 << "Anwendung"
                               << "rib_anwendung" << 102 << ""
                               << "RibbonGroup2"
                               << "Extras" << 2;
    QTest::newRow("Hilfe") << 2 << "Hilfe"
                           << "rib_hilfe" << 106 << ""
                           << "RibbonGroup3"
                           << "Hilfe" << 3;
    QTest::newRow("Auswertung") << 3 << "Auswertung"
                                << "rib_auswertung" << 105 << ""
                                << "RibbonGroup4"
                                << "Auswertung" << 2;
    QTest::newRow("Spiel") << 4 << "Spiel"
                           << "rib_spiel" << 110 << ""
                           << "RibbonGroup5"
                           << "Spiel wählen" << 2;
  }

  void ribbon_aufbau() {
    QFETCH(int, reiter);
    QFETCH(QString, titel);
    QFETCH(QString, seite);
    QFETCH(int, kontext);
    QFETCH(QString, hint);
    QFETCH(QString, gruppe);
    QFETCH(QString, gruppentitel);
    QFETCH(int, zeilen);
    Spielfenster s;
    TRibbon* rib = s.f.findChild<TRibbon*>(QStringLiteral("rib_zahlfuchs"));
    QVERIFY(rib);
    QCOMPARE(rib->titel(), QStringLiteral("Zahlfuchs"));
    // Fixed height, top-left placement and full window width; the ribbon starts on page 0 before
    // any click.
    QCOMPARE(rib->height(), 143);
    QCOMPARE(rib->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(rib->width(), s.f.width());
    QCOMPARE(hilfe_kontext(rib), 100);
    QCOMPARE(rib->aktuelle_seite(), 0);

    auto* tabs = rib->findChild<QTabWidget*>();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 5);
    QCOMPARE(tabs->tabText(reiter), titel);
    auto* p = s.f.findChild<TRibbonSeite*>(seite);
    QVERIFY(p);
    QCOMPARE(tabs->widget(reiter), p);
    QCOMPARE(hilfe_art(p), HilfeArt::Kontext);
    QCOMPARE(hilfe_kontext(p), kontext);
    QCOMPARE(p->property("hint").toString(), hint);
    // section(u'|', 1) takes what follows the first bar: "Spielinformationen|Spielinformationen"
    // gives "Spielinformationen", an empty hint an empty status tip.
    QCOMPARE(p->statusTip(), hint.section(u'|', 1));

    auto* g = p->findChild<TRibbonGroup*>(gruppe);
    QVERIFY(g);
    // findChildren searches all descendants, so nested groups are ruled out too.
    QCOMPARE(p->findChildren<TRibbonGroup*>().size(), 1);
    QCOMPARE(g->titel(), gruppentitel);
    QCOMPARE(g->zeilen(), zeilen);
    // A group has neither help setting nor hint of its own; in seitenhinweis_nach_einem_knopf its
    // caption shows the page's hint.
    QVERIFY(!hilfe_gesetzt(g));
    QVERIFY(g->property("hint").toString().isEmpty());

    // Only the user changes the tab; the other pages stay as they were.
    reiter_waehlen(s.f, reiter);
    // After the click the chosen page and its group are shown; for row 0 the click picks the page
    // already up.
    QCOMPARE(rib->aktuelle_seite(), reiter);
    QVERIFY(p->isVisible());
    QVERIFY(g->isVisible());
  }

  // Every place offers its commands in order; what a place does when used is recorded from the
  // commands themselves, with their handlers taken off so that nothing else happens.
  void orte_data() {
    // ort picks the place: a name starting with '&' is a submenu of the application menu, "Fuß"
    // that menu's foot button, "pop_menu" the pop-up menu, anything else the object name of a
    // widget whose tool buttons form the place.
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QStringList>("befehle");
    QTest::newRow("Anwendungsmenü &Datei")
        << "&Datei" << QStringList{"act_new", "act_open", "act_save", "act_save_as", "act_end"};
    QTest::newRow("Anwendungsmenü &Extras") << "&Extras" << QStringList{"act_play", "act_options"};
    QTest::newRow("Anwendungsmenü Fuß") << "Fuß" << QStringList{"act_end"};
    QTest::newRow("RibbonGroup1") << "RibbonGroup1" << QStringList{"act_new", "act_open", "act_save", "act_save_as"};
    QTest::newRow("RibbonGroup2") << "RibbonGroup2" << QStringList{"act_play", "act_options"};
    QTest::newRow("RibbonGroup3") << "RibbonGroup3" << QStringList{"act_help", "act_information"};
    QTest::newRow("RibbonGroup4") << "RibbonGroup4"
                                  << QStringList{"act_statistik", "act_analyse", "act_tipp", "act_rechner"};
    QTest::newRow("Schnellzugriff") << "RibbonQuickAccessToolbar1" << QStringList{"kurz_spiel", "kurz_optionen"};
    QTest::newRow("pop_menu") << "pop_menu" << QStringList{"act_play", "act_new", "act_open", "act_save"};
  }

  void orte() {
    QFETCH(QString, ort);
    QFETCH(QStringList, befehle);
    Spielfenster s;
    QStringList ausgeloest;
    // For each command the window's own handlers go first, then a recorder is added with the
    // window as context; in the other order the disconnect would remove the recorder too, as it is
    // bound to the same receiver.
    for (const QString& n : BEFEHLE) {
      QAction* a = s.befehl(n);
      QVERIFY(a);
      disconnect(a, &QAction::triggered, &s.f, nullptr);
      // n is captured by value, so each recorder appends its own command's name.
      connect(a, &QAction::triggered, &s.f, [&ausgeloest, n] { ausgeloest << n; });
    }
    TRibbon* rib = s.f.rib_zahlfuchs;

    if (ort.startsWith(u'&')) {
      QMenu* haupt = s.f.findChild<QMenu*>(QStringLiteral("RibbonApplicationMenuBar1"));
      QVERIFY(haupt);
      QMenu* m = untermenue(haupt, ort);
      QVERIFY(m);
      // The submenu's entries, in order, must be exactly the expected commands.
      QCOMPARE(namen(m->actions()), befehle);
      // Each entry, chosen as a person does: open the menu, open the submenu, click.
      for (QAction* eintrag : m->actions()) {
        // The whole menu closes after each choice, so it is opened anew for every entry.
        QTest::mouseClick(rib->anwendungsknopf(), Qt::LeftButton);
        QTRY_VERIFY(haupt->isVisible());
        klicke_eintrag(haupt, m->menuAction());
        QTRY_VERIFY(m->isVisible());
        klicke_eintrag(m, eintrag);
        // Waiting until the main menu closes shows the click was taken as a choice, not only as a
        // hover.
        QTRY_VERIFY(!haupt->isVisible());
      }
    } else if (ort == QStringLiteral("Fuß")) {
      QMenu* haupt = rib->anwendungsmenue();
      QTest::mouseClick(rib->anwendungsknopf(), Qt::LeftButton);
      QTRY_VERIFY(haupt->isVisible());
      QList<QToolButton*> fuss = haupt->findChildren<QToolButton*>();
      // The application menu holds exactly one tool button, the foot with "&Beenden".
      QCOMPARE(fuss.size(), 1);
      QCOMPARE(fuss[0]->text(), QStringLiteral("&Beenden"));
      QVERIFY(fuss[0]->isVisible());
      QTest::mouseClick(fuss[0], Qt::LeftButton);
      QTRY_VERIFY(!haupt->isVisible());
    } else if (ort == QStringLiteral("pop_menu")) {
      // The pop-up menu has entries of its own, with N4 a separator after the play entry; as the
      // final comparison still expects act_play, act_new, act_open and act_save, choosing each
      // entry must trigger the matching command.
      QCOMPARE(namen(s.f.pop_menu->actions()), (QStringList{"Spiel2", "N4", "Neu1", "ffnen1", "Speichern1"}));
      QVERIFY(s.f.N4->isSeparator());
      QVERIFY(s.f.N4->text().isEmpty());
      QCOMPARE(s.f.Spiel2->shortcut(), s.befehl("act_play")->shortcut());
      for (QAction* eintrag : s.f.pop_menu->actions()) {
        if (eintrag->isSeparator()) continue;
        // The menu runs modally inside the right click: choose the entry as soon as it shows.
        QTimer::singleShot(0, [&] {
          QTRY_VERIFY(s.f.pop_menu->isVisible());
          klicke_eintrag(s.f.pop_menu, eintrag);
        });
        // The right click goes to the window handle, so the point (300, 300) of Panel is mapped
        // into window coordinates first.
        QTest::mouseClick(s.f.windowHandle(), Qt::RightButton, {}, s.f.Panel->mapTo(&s.f, QPoint(300, 300)));
        QTRY_VERIFY(!s.f.pop_menu->isVisible());
      }
    } else {
      QWidget* wo = s.f.findChild<QWidget*>(ort);
      QVERIFY(wo);
      QList<QToolButton*> knoepfe = wo->findChildren<QToolButton*>();
      QStringList angeboten;
      // A button without a default action adds an empty name, which then fails the comparison.
      for (QToolButton* k : knoepfe) angeboten << (k->defaultAction() ? k->defaultAction()->objectName() : QString());
      QCOMPARE(angeboten, befehle);
      if (auto* g = qobject_cast<TRibbonGroup*>(wo)) {
        // A group's buttons show only on its own tab, so the tab whose page is the group's parent
        // is chosen first; the quick-access bar is no group and is clicked as it is.
        reiter_waehlen(s.f, rib->findChild<QTabWidget*>()->indexOf(g->parentWidget()));
      }
      for (QToolButton* k : knoepfe) {
        QVERIFY(k->isVisible());
        QTest::mouseClick(k, Qt::LeftButton);
      }
    }
    // Each use must trigger exactly one command, in list order; an extra or missing trigger fails
    // here.
    QCOMPARE(ausgeloest, befehle);
  }

  // What a button or entry shows of its command.
  void knoepfe_zeigen_ihren_befehl() {
    Spielfenster s;
    TRibbon* rib = s.f.rib_zahlfuchs;
    bool gross = false;
    bool klein = false;
    // Every button of every group must mirror its command's text without the mnemonic, "&Neu"
    // showing "Neu", and take neither focus nor an access key.
    for (TRibbonGroup* g : s.f.findChildren<TRibbonGroup*>()) {
      for (QToolButton* k : g->findChildren<QToolButton*>()) {
        QAction* a = k->defaultAction();
        QString ohne = a->text();
        ohne.remove(u'&');
        QCOMPARE(k->text(), ohne);
        QCOMPARE(k->toolTip(), a->toolTip());
        QCOMPARE(k->statusTip(), a->statusTip());
        QCOMPARE(k->focusPolicy(), Qt::NoFocus);
        // A ribbon button claims no access key: Alt+letter stays free for the key tips.
        QVERIFY(k->shortcut().isEmpty());
        // Large buttons put text under a 32×32 icon, small ones beside a 16×16 icon; at least one
        // of each must occur across all groups.
        gross |= k->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && k->iconSize() == QSize(32, 32);
        klein |= k->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && k->iconSize() == QSize(16, 16);
      }
    }
    QVERIFY(gross && klein);

    const QList<QToolButton*> schnell = s.f.RibbonQuickAccessToolbar1->findChildren<QToolButton*>();
    QCOMPARE(schnell.size(), 2);
    // The quick-access buttons show "&Spiel..." and "O&ptionen...", unlike the commands'
    // "Spiel..." and "Optionen..." in befehlstabelle; only icon and tooltip must match the
    // command.
    QCOMPARE(schnell[0]->text(), QStringLiteral("&Spiel..."));
    QCOMPARE(schnell[1]->text(), QStringLiteral("O&ptionen..."));
    for (QToolButton* k : schnell) {
      QCOMPARE(k->toolButtonStyle(), Qt::ToolButtonIconOnly);
      QCOMPARE(k->icon().cacheKey(), k->defaultAction()->icon().cacheKey());
      QCOMPARE(k->toolTip(), k->defaultAction()->toolTip());
      QVERIFY(k->shortcut().isEmpty());
    }

    QToolButton* app = rib->anwendungsknopf();
    // Key tip "F" is the letter alt_f_oeffnet_das_anwendungsmenue presses with Alt.
    QCOMPARE(app->property("keyTip").toString(), QStringLiteral("F"));
    QVERIFY(!app->icon().isNull());
    QMenu* menu = s.f.RibbonApplicationMenuBar1;
    QCOMPARE(menu->objectName(), QStringLiteral("RibbonApplicationMenuBar1"));
    QStringList eintraege;
    // Only entries that open a submenu are collected; the foot button is a tool button and is left
    // out.
    for (QAction* a : menu->actions())
      if (a->menu()) eintraege << a->text();
    QCOMPARE(eintraege, (QStringList{"&Datei", "&Extras"}));
    QToolButton* fuss = menu->findChild<QToolButton*>();
    QVERIFY(fuss);
    // The foot carries act_end's hint halves as tooltip and status tip, but a key tip of its own.
    QCOMPARE(fuss->property("keyTip").toString(), QStringLiteral("Programm schliessen"));
    QCOMPARE(fuss->property("hint").toString(), QStringLiteral("Beenden |Beendet das Spiel"));
    QCOMPARE(fuss->toolTip(), QStringLiteral("Beenden "));
    QCOMPARE(fuss->statusTip(), QStringLiteral("Beendet das Spiel"));

    // The shortcut shows beside the play entry of the application menu and of the pop-up menu.
    QMenu* extras = untermenue(menu, QStringLiteral("&Extras"));
    QVERIFY(extras);
    // The first Extras entry is act_play, as orte shows, and it carries Ctrl+A.
    QCOMPARE(extras->actions().first()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    QCOMPARE(s.f.Spiel2->text(), QStringLiteral("&Spiel..."));
    QCOMPARE(s.f.Spiel2->icon().cacheKey(), s.befehl("act_play")->icon().cacheKey());
  }

  void alt_f_oeffnet_das_anwendungsmenue() {
    Spielfenster s;
    QMenu* menu = s.f.RibbonApplicationMenuBar1;
    QVERIFY(!menu->isVisible());
    // Alt+F is sent to the window, not to the application button; the menu must open from there.
    QTest::keyClick(&s.f, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    // Escape closes the menu so the mouse path starts from a closed menu.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTest::mouseClick(s.f.rib_zahlfuchs->anwendungsknopf(), Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    // It opens under its button.
    QCOMPARE(menu->pos(), s.f.rib_zahlfuchs->anwendungsknopf()->mapToGlobal(
                              QPoint(0, s.f.rib_zahlfuchs->anwendungsknopf()->height())));
    QTest::keyClick(menu, Qt::Key_Escape);
  }

  void hilfeknopf_fragt_nach_kontext_100() {
    Spielfenster s;
    QList<QPair<int, qintptr>> anfragen;
    // The help hook records command and data and returns true; its bool& argument is left alone.
    Anwendung::instanz()->OnHelp = [&anfragen](quint16 c, qintptr d, bool&) {
      anfragen << qMakePair(int(c), d);
      return true;
    };
    QToolButton* hilfe = s.f.rib_zahlfuchs->hilfeknopf();
    QVERIFY(hilfe->isVisible());
    QTest::mouseClick(hilfe, Qt::LeftButton);
    // The hook is cleared before the comparison, because a failing QCOMPARE returns at once and
    // would leave a hook that still refers to the local list.
    Anwendung::instanz()->OnHelp = nullptr;
    // Exactly one request: HELP_CONTEXT with data 100, the ribbon's help context in ribbon_aufbau.
    QCOMPARE(anfragen, (QList<QPair<int, qintptr>>{{Anwendung::HELP_CONTEXT, 100}}));
  }

  // Ctrl+A opens the guess dialog wherever the focus is, whatever tab is selected.
  void strg_a_spielt_data() {
    QTest::addColumn<int>("reiter");
    QTest::addColumn<QString>("fokus");
    // Tabs 0 to 3, each once with focus on the window and once in a board cell.
    for (int r = 0; r < 4; ++r) {
      QTest::addRow("Reiter %d, Fenster", r) << r << "";
      QTest::addRow("Reiter %d, Zelle", r) << r << "edt_sp_33";
    }
  }

  void strg_a_spielt() {
    QFETCH(int, reiter);
    QFETCH(QString, fokus);
    Spielfenster s;
    reiter_waehlen(s.f, reiter);
    QWidget* ziel = &s.f;
    if (!fokus.isEmpty()) {
      ziel = s.f.findChild<QWidget*>(fokus);
      QTest::mouseClick(ziel, Qt::LeftButton);
      // The cell gets focus by a real click; the wait confirms it before the key goes out, else
      // the row would only test the window again.
      QTRY_COMPARE(QApplication::focusWidget(), ziel);
    }
    const QStringList vorher = zustand(s.f);
    Modal m(3000);
    // The dialog is answered with "&Abbrechen"; the recorded titles must be just "Spiel eingeben",
    // and board, counters and clock as before.
    m.druecke(QStringLiteral("&Abbrechen"));
    QTest::keyClick(ziel, Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY(m.fertig());
    QCOMPARE(m.titel, QStringList{QStringLiteral("Spiel eingeben")});
    QCOMPARE(zustand(s.f), vorher);
    // The shortcut must not switch the ribbon tab.
    QCOMPARE(s.f.rib_zahlfuchs->aktuelle_seite(), reiter);
  }

  // The quick-access play button and act_play do the same, in every game state.
  void schnellzugriff_spielt_wie_act_play_data() {
    QTest::addColumn<int>("spiele");
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("uhr");
    QTest::addColumn<int>("spiel_nr");
    QTest::addColumn<QList<int>>("tipp");
    QTest::addColumn<QString>("antwort");
    // The code is 0 1 2 3 4 5 throughout.
    QTest::newRow("erster Tipp mit Uhr") << 15 << 6 << true << 0 << QList<int>{5, 4, 3, 2, 1, 0} << "OK";
    // Game 6 of 15 and guess 0 1 7 7 2 3: neither the last try nor a win, so only the dialog is
    // answered.
    QTest::newRow("mitten im Spiel") << 15 << 6 << false << 6 << QList<int>{0, 1, 7, 7, 2, 3} << "OK";
    QTest::newRow("abgebrochen") << 15 << 6 << false << 3 << QList<int>{0, 1, 2, 3, 4, 5} << "&Abbrechen";
    QTest::newRow("gewonnen") << 15 << 6 << false << 2 << QList<int>{0, 1, 2, 3, 4, 5} << "OK";
    // Game 14 of 15: 14 + 1 >= 15 makes it the last try, so an end message follows though the
    // guess is wrong.
    QTest::newRow("letzter Versuch verloren") << 15 << 6 << false << 14 << QList<int>{1, 1, 1, 1, 1, 1} << "OK";
    QTest::newRow("12 Spiele, 4 Ziffern, verloren") << 12 << 4 << false << 11 << QList<int>{3, 2, 1, 0, 0, 0} << "OK";
    // With 4 digits only the first four count: 0 1 2 3 matches and the trailing 8 8 are ignored,
    // so this is a win.
    QTest::newRow("4 Ziffern gewonnen") << 12 << 4 << false << 0 << QList<int>{0, 1, 2, 3, 8, 8} << "OK";
  }

  void schnellzugriff_spielt_wie_act_play() {
    QFETCH(int, spiele);
    QFETCH(int, ziffern);
    QFETCH(bool, uhr);
    QFETCH(int, spiel_nr);
    QFETCH(QList<int>, tipp);
    QFETCH(QString, antwort);

    // Index 0 holds the run through act_play, index 1 the run through the quick-access button;
    // each run builds a fresh window.
    QStringList ergebnis[2];
    QStringList meldungen[2];
    for (int weg = 0; weg < 2; ++weg) {
      Spielfenster s;
      s.f.spiele = spiele;
      s.f.ziffern = ziffern;
      s.f.zeit = uhr;
      // The layout follows the settings: 15 games and 6 digits give (true, true), 12 and 4 give
      // (false, false).
      s.f.spielfeld_zeigen(spiele > 14, ziffern > 5);
      for (int p = 0; p < Tfrm_main::STELLEN; ++p) s.f.gesucht[p] = p;
      s.f.spiel_nr = spiel_nr;
      // The game is not saved: a new game after the end asks nothing.
      s.f.spiel_aktiv = false;
      const QStringList vorher = zustand(s.f);

      Modal m(3000);
      // When the guess dialog shows, its fields take the row's guess and the row's button is
      // pressed; any other window fails the row.
      m.dann([&tipp, &antwort](QWidget* w) {
        auto* d = qobject_cast<Tdlg_spiel*>(w);
        if (!d) return QTest::qFail("Kein Spieldialog", __FILE__, __LINE__);
        for (int p = 0; p < Tfrm_main::STELLEN; ++p) d->spe_zahl[p]->setValue(tipp[p]);
        klicke(w, antwort);
      });
      // ende holds only for OK when the guess ends the game: the last try, or the first ziffern
      // digits equal to 0 1 2 3 4 5 cut to that length. Row "gewonnen": game 2, guess 0 1 2 3 4 5,
      // true; row "mitten im Spiel": 7 < 15 and 0 1 7 7 differs, false.
      const bool ende =
          antwort == QStringLiteral("OK") &&
          (spiel_nr + 1 >= spiele || tipp.mid(0, ziffern) == QList<int>{0, 1, 2, 3, 4, 5}.mid(0, ziffern));
      // Only then is a second window expected, answered with OK.
      if (ende) m.druecke(QStringLiteral("OK"));

      if (weg == 0) {
        s.befehl("act_play")->trigger();
      } else {
        QToolButton* k = knopf_fuer(s.f.RibbonQuickAccessToolbar1, QStringLiteral("kurz_spiel"));
        QVERIFY(k && k->isVisible());
        QTest::mouseClick(k, Qt::LeftButton);
      }
      QTRY_VERIFY(m.fertig());
      ergebnis[weg] = zustand(s.f);
      meldungen[weg] = m.texte;
      // After a win the dialog starts from its reset values.
      QStringList felder;
      // dlg_spiel is the dialog this run's fixture created; its field texts join the messages, so
      // both runs must leave it alike.
      for (TSpinEdit* z : dlg_spiel->spe_zahl) felder << z->text();
      meldungen[weg] << felder.join(u' ');
      // A confirmed guess must change the state; a cancelled one must leave it.
      if (antwort == QStringLiteral("OK"))
        QVERIFY(ergebnis[weg] != vorher);
      else
        QCOMPARE(ergebnis[weg], vorher);
    }
    // Both ways must end in the same state with the same messages, field texts included.
    QCOMPARE(ergebnis[1], ergebnis[0]);
    QCOMPARE(meldungen[1], meldungen[0]);
  }

  // Only the free surface of the board minimises; cells and captions do not.
  void doppelklick_auf_das_brett_data() {
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QPoint>("stelle");
    QTest::addColumn<bool>("minimiert");
    // Rows naming a widget aim at its centre; Panel rows give a point on Panel.
    QTest::newRow("Zelle") << "edt_sp_00" << QPoint() << false;
    QTest::newRow("gut-Zelle") << "edt_w_7" << QPoint() << false;
    QTest::newRow("Reihentitel") << "lbl_spiel_3" << QPoint() << false;
    QTest::newRow("Reihentitel 7") << "lpl_spiel_7" << QPoint() << false;
    QTest::newRow("gut-Titel") << "lbl_wiess_0" << QPoint() << false;
    QTest::newRow("richtig-Titel") << "lbl_schwarz_14" << QPoint() << false;
    QTest::newRow("freie Fläche rechts") << "Panel" << QPoint(455, 200) << true;
    QTest::newRow("freie Fläche zwischen Reihen") << "Panel" << QPoint(100, 7) << true;
    QTest::newRow("Platz einer verborgenen Zelle") << "Panel" << QPoint(72 + 32 * 4 + 15, 12 + 28 * 9 + 10) << true;
  }

  void doppelklick_auf_das_brett() {
    QFETCH(QString, ziel);
    QFETCH(QPoint, stelle);
    QFETCH(bool, minimiert);
    Spielfenster s;
    // First argument true and second false, the layout the Panel points of the data are given for.
    s.f.spielfeld_zeigen(true, false);
    auto* w = s.f.findChild<QWidget*>(ziel);
    QVERIFY(w && w->isVisible());
    if (stelle.isNull()) stelle = w->rect().center();
    // Checks the row itself: the point has no child of Panel exactly when minimising is expected,
    // so a point on a widget cannot pass as free surface.
    QCOMPARE(s.f.Panel->childAt(w->mapTo(s.f.Panel, stelle)) == nullptr, minimiert);
    // The double click goes to the window handle, so Qt picks the widget under the point as for a
    // real click.
    QTest::mouseDClick(s.f.windowHandle(), Qt::LeftButton, {}, w->mapTo(&s.f, stelle));
    QCOMPARE(s.f.isMinimized(), minimiert);
    // A minimised window still counts as visible.
    QVERIFY(s.f.isVisible());
  }

  // Beenden closes the window exactly as its frame does.
  void beenden_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Knopf am Fuß des Anwendungsmenüs") << "Fuß";
    QTest::newRow("Fuß des Anwendungsmenüs mit Enter") << "Fuß mit Enter";
    QTest::newRow("Untermenü &Datei") << "&Datei";
    QTest::newRow("Fensterrahmen") << "Rahmen";
  }

  void beenden() {
    QFETCH(QString, weg);
    Spielfenster s;
    // No game to save: closing asks nothing.
    s.f.spiel_aktiv = false;
    Schliessen zaehler;
    s.f.installEventFilter(&zaehler);
    // Counts act_end triggers; only the menu ways are checked for exactly one.
    QSignalSpy beendet(s.befehl("act_end"), &QAction::triggered);
    TRibbon* rib = s.f.rib_zahlfuchs;
    QMenu* haupt = s.f.RibbonApplicationMenuBar1;
    if (weg == QStringLiteral("Rahmen")) {
      QCloseEvent zu;
      // The close event goes to the QWindow, as a request from the frame does, not to the widget.
      QCoreApplication::sendEvent(s.f.windowHandle(), &zu);
    } else {
      QTest::mouseClick(rib->anwendungsknopf(), Qt::LeftButton);
      QTRY_VERIFY(haupt->isVisible());
      if (weg == QStringLiteral("Fuß")) {
        auto* fuss = haupt->findChild<QToolButton*>();
        QVERIFY(fuss && fuss->isVisible());
        QTest::mouseClick(fuss, Qt::LeftButton);
      } else if (weg == QStringLiteral("Fuß mit Enter")) {
        // Up from no highlighted entry goes round to the last one: the foot, a named entry.
        QTest::keyClick(haupt, Qt::Key_Up);
        QVERIFY(haupt->activeAction());
        QCOMPARE(haupt->activeAction(), haupt->actions().last());
        QAccessibleInterface* menue = QAccessible::queryAccessibleInterface(haupt);
        // The accessible name of the menu's last child must be "Beenden", the text without
        // mnemonic.
        QCOMPARE(menue->child(menue->childCount() - 1)->text(QAccessible::Name), QStringLiteral("Beenden"));
        QTest::keyClick(haupt, Qt::Key_Return);
      } else {
        QMenu* datei = untermenue(haupt, weg);
        klicke_eintrag(haupt, datei->menuAction());
        QTRY_VERIFY(datei->isVisible());
        // The last Datei entry is act_end, as orte shows.
        klicke_eintrag(datei, datei->actions().last());
      }
      QCOMPARE(beendet.size(), 1);
    }
    // Every way hides the window with exactly one close event, so the menu ways close through the
    // same event as the frame, and the menu itself is closed too.
    QTRY_VERIFY(!s.f.isVisible());
    QCOMPARE(zaehler.anzahl, 1);
    QVERIFY(!haupt->isVisible());
  }

  // Panel 0 shows the long hint of what the pointer rests on, and empties on the board.
  void hinweiszeile_data() {
    QTest::addColumn<int>("reiter");
    QTest::addColumn<QString>("wo");
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QString>("text");
    QTest::newRow("großer Knopf Neu") << 0 << "RibbonGroup1"
                                      << "act_new"
                                      << "Neues Spiel Beginnen";
    QTest::newRow("kleiner Knopf Speichern unter") << 0 << "RibbonGroup1"
                                                   << "act_save_as"
                                                   << "Speichert das Spiel unter einem neuen Namen";
    QTest::newRow("Spiel auf Anwendung") << 1 << "RibbonGroup2"
                                         << "act_play"
                                         << "Öffnet das Fenster um ein Spiel einzugeben";
    QTest::newRow("Info auf Hilfe") << 2 << "RibbonGroup3"
                                    << "act_information"
                                    << "Information über das Programm";
    QTest::newRow("Analyse auf Auswertung") << 3 << "RibbonGroup4"
                                            << "act_analyse"
                                            << "Zeigt, was jeder Versuch verraten hat";
    // Quick-access rows pick tabs 1 and 2, so the bar's hints show whatever tab is up.
    QTest::newRow("Schnellzugriff Spiel") << 1 << "RibbonQuickAccessToolbar1"
                                          << "kurz_spiel"
                                          << "Öffnet das Fenster um ein Spiel einzugeben";
    QTest::newRow("Schnellzugriff Optionen") << 2 << "RibbonQuickAccessToolbar1"
                                             << "kurz_optionen"
                                             << "Optionen bearbeiten";
    // An empty command means the page surface itself, showing its long hint.
    QTest::newRow("Fläche der Seite Datei") << 0 << "rib_datei"
                                            << ""
                                            << "Spielinformationen";
  }

  void hinweiszeile() {
    QFETCH(int, reiter);
    QFETCH(QString, wo);
    QFETCH(QString, befehl);
    QFETCH(QString, text);
    Spielfenster s;
    reiter_waehlen(s.f, reiter);
    // A board cell, where the hint line must be empty.
    QWidget* brett = s.f.edt_sp[7][2];
    QWidget* ort = s.f.findChild<QWidget*>(wo);
    QVERIFY(ort);
    QPoint stelle;
    if (!befehl.isEmpty()) {
      ort = knopf_fuer(ort, befehl);
      QVERIFY(ort && ort->isVisible());
    } else {
      // A point of the page that no button covers.
      stelle = QPoint(ort->width() - 20, ort->height() / 2);
      // A button under the point would show its own hint instead of the page's.
      QVERIFY(!qobject_cast<QToolButton*>(ort->childAt(stelle)));
    }
    // The pointer starts on the status bar, away from ort, so the move onto ort is a real enter.
    zeige_auf(s.f.StatusBar);
    zeige_auf(ort, stelle);
    QTRY_COMPARE(s.f.panel_text(0), text);
    zeige_auf(brett);
    QTRY_COMPARE(s.f.panel_text(0), QString());
    // Back again: the hint comes back, and goes again on the board.
    zeige_auf(ort, stelle);
    QTRY_COMPARE(s.f.panel_text(0), text);
    zeige_auf(brett);
    QTRY_COMPARE(s.f.panel_text(0), QString());
  }

  // From a button back onto the page surface, the page's hint shows again.
  void seitenhinweis_nach_einem_knopf() {
    Spielfenster s;
    QToolButton* neu = knopf_fuer(s.f.RibbonGroup1, QStringLiteral("act_new"));
    QVERIFY(neu);
    // 20 px in from the right edge at half height, the same free point hinweiszeile uses for the
    // page.
    const QPoint frei(s.f.rib_datei->width() - 20, s.f.rib_datei->height() / 2);
    zeige_auf(s.f.rib_datei, frei);
    QTRY_COMPARE(s.f.panel_text(0), QStringLiteral("Spielinformationen"));
    zeige_auf(neu);
    QTRY_COMPARE(s.f.panel_text(0), QStringLiteral("Neues Spiel Beginnen"));
    zeige_auf(s.f.rib_datei, frei);
    QTRY_COMPARE(s.f.panel_text(0), QStringLiteral("Spielinformationen"));
    // The group's caption lies on the page too, and has no hint of its own.
    QLabel* titel = s.f.RibbonGroup1->findChild<QLabel*>();
    QVERIFY(titel);
    zeige_auf(neu);
    QTRY_COMPARE(s.f.panel_text(0), QStringLiteral("Neues Spiel Beginnen"));
    zeige_auf(titel);
    QTRY_COMPARE(s.f.panel_text(0), QStringLiteral("Spielinformationen"));
  }

  // A highlighted menu entry shows its long hint; so does the foot button.
  void hinweiszeile_in_menues() {
    Spielfenster s;
    TRibbon* rib = s.f.rib_zahlfuchs;
    QMenu* haupt = s.f.RibbonApplicationMenuBar1;
    QTest::mouseClick(rib->anwendungsknopf(), Qt::LeftButton);
    QTRY_VERIFY(haupt->isVisible());
    // Straight from the ribbon onto the foot button.
    QToolButton* fuss = haupt->findChild<QToolButton*>();
    zeige_auf(fuss);
    QTRY_COMPARE(s.f.panel_text(0), QStringLiteral("Beendet das Spiel"));

    QMenu* extras = untermenue(haupt, QStringLiteral("&Extras"));
    // Resting on the Extras entry opens its submenu without a click.
    zeige_auf(haupt, haupt->actionGeometry(extras->menuAction()).center());
    QTRY_VERIFY(extras->isVisible());
    QAction* optionen = s.befehl("act_options");
    zeige_auf(extras, extras->actionGeometry(optionen).center());
    QTRY_COMPARE(s.f.panel_text(0), QStringLiteral("Optionen bearbeiten"));
    QAction* spiel = s.befehl("act_play");
    zeige_auf(extras, extras->actionGeometry(spiel).center());
    QTRY_COMPARE(s.f.panel_text(0), QStringLiteral("Öffnet das Fenster um ein Spiel einzugeben"));

    // On its way down to the foot button the pointer crosses the foot's free left end, which
    // closes the submenu and has no hint.
    zeige_auf(fuss->parentWidget(), QPoint(3, fuss->parentWidget()->height() / 2));
    QTRY_VERIFY(!extras->isVisible());
    QTRY_COMPARE(s.f.panel_text(0), QString());
    zeige_auf(fuss);
    QTRY_COMPARE(s.f.panel_text(0), QStringLiteral("Beendet das Spiel"));
    // Escape closes the application menu; on a board cell the hint line then empties.
    QTest::keyClick(haupt, Qt::Key_Escape);
    QTRY_VERIFY(!haupt->isVisible());
    zeige_auf(s.f.edt_sp[0][0]);
    QTRY_COMPARE(s.f.panel_text(0), QString());

    // The pop-up menu's entries too.
    QMenu* pop = s.f.pop_menu;
    // popup() returns at once, unlike the modal right click in orte, so the pointer can keep
    // moving over the open menu.
    pop->popup(s.f.mapToGlobal(QPoint(200, 300)));
    QTRY_VERIFY(pop->isVisible());
    zeige_auf(pop, pop->actionGeometry(s.f.ffnen1).center());
    QTRY_COMPARE(s.f.panel_text(0), QStringLiteral("Öffnet ein bestehendes Spiel"));
    zeige_auf(pop, pop->actionGeometry(s.f.Spiel2).center());
    QTRY_COMPARE(s.f.panel_text(0), QStringLiteral("Öffnet das Fenster um ein Spiel einzugeben"));
    // Closes the pop-up menu before the window is destroyed.
    pop->close();
  }
};

ZF_TEST_MAIN(TstBefehle)
#include "tst_befehle.moc"
