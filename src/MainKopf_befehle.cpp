/*
 * Builds every command of the main window from three tables and places them in the ribbon, the
 * application menu, the quick access bar and a context menu. befehle_erzeugen turns each table
 * entry into a QAction owned by the window, stores it in the member the entry names, and wires its
 * trigger to the entry's handler; the ribbon and context menu are filled only after that, from
 * those members. Pictures are resource files chosen by the entry's number: small ones for the
 * action, big ones through grosses_bild for large ribbon buttons. A filter on the board's cells
 * lets window shortcuts take precedence over the cells' own keys.
 */
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "MainKopf.h"
#include "nummer_dlg.h"
#include "plattform/Bild.h"
#include "plattform/Hilfe.h"
#include "plattform/Hinweis.h"
#include "plattform/Ribbon.h"
#include "plattform/Shell.h"

namespace {

// One command. mitglied is the window member that receives the new action, and handler is the
// member function its trigger calls. bild selects the picture files and is also kept as the
// action's "bild" property. kontext and stichwort go to the help binding.
struct Befehl {
  QAction* Tfrm_main::*mitglied;
  const char* name;
  const char* kategorie;
  const char* beschriftung;
  const char* hint;
  int bild;
  int kontext;
  const char* stichwort;
  void (Tfrm_main::*handler)(QObject*);
};

// The command table of acm_zahlfuchs. A handler of nullptr is wired by the part that owns it.
const Befehl BEFEHLE[] = {
    {&Tfrm_main::act_new, "act_new", "Datei", QT_TRANSLATE_NOOP("Tfrm_main", "&Neu"),
     QT_TRANSLATE_NOOP("Tfrm_main", "Neus Spiel |Neues Spiel Beginnen"), 0, 103, "", &Tfrm_main::act_neuExecute},
    {&Tfrm_main::act_open, "act_open", "Datei", QT_TRANSLATE_NOOP("Tfrm_main", "&Öffnen..."),
     QT_TRANSLATE_NOOP("Tfrm_main", "Öffnen |Öffnet ein bestehendes Spiel"), 8, 103, "",
     &Tfrm_main::act_oeffnenExecute},
    {&Tfrm_main::act_save, "act_save", "Datei", QT_TRANSLATE_NOOP("Tfrm_main", "&Speichern"),
     QT_TRANSLATE_NOOP("Tfrm_main", "Speichern |Speichern des Spiels"), 3, 103, "", &Tfrm_main::act_speichernExecute},
    {&Tfrm_main::act_save_as, "act_save_as", "Datei", QT_TRANSLATE_NOOP("Tfrm_main", "Speichern &unter..."),
     QT_TRANSLATE_NOOP("Tfrm_main", "Speichern unter |Speichert das Spiel unter einem neuen Namen"), 4, 103, "",
     &Tfrm_main::act_sp_unterExecute},
    {&Tfrm_main::act_end, "act_end", "Datei", QT_TRANSLATE_NOOP("Tfrm_main", "&Beenden"),
     QT_TRANSLATE_NOOP("Tfrm_main", "Beenden |Beendet das Spiel"), 1, 101, "", &Tfrm_main::act_beendenExecute},
    {&Tfrm_main::act_play, "act_play", "Extras", QT_TRANSLATE_NOOP("Tfrm_main", "&Spiel..."),
     QT_TRANSLATE_NOOP("Tfrm_main", "Spiel eingeben |Öffnet das Fenster um ein Spiel einzugeben"), 5, 102, "",
     &Tfrm_main::act_spielExecute},
    {&Tfrm_main::act_options, "act_options", "Extras", QT_TRANSLATE_NOOP("Tfrm_main", "&Optionen..."),
     QT_TRANSLATE_NOOP("Tfrm_main", "Optionen |Optionen bearbeiten"), 9, 104, "104", &Tfrm_main::act_optionenExecute},
    {&Tfrm_main::act_help, "act_help", "Hilfe", QT_TRANSLATE_NOOP("Tfrm_main", "&Hilfe"),
     QT_TRANSLATE_NOOP("Tfrm_main", "Hilfe |Hilfe aufrufen"), 7, 106, "", &Tfrm_main::act_hilfeExecute},
    {&Tfrm_main::act_information, "act_information", "Hilfe", QT_TRANSLATE_NOOP("Tfrm_main", "&Info..."),
     QT_TRANSLATE_NOOP("Tfrm_main", "Information |Information über das Programm"), 6, 106, "",
     &Tfrm_main::act_infoExecute},
    {&Tfrm_main::kurz_spiel, "kurz_spiel", "Extras", QT_TRANSLATE_NOOP("Tfrm_main", "Spiel..."),
     QT_TRANSLATE_NOOP("Tfrm_main", "Spiel eingeben |Öffnet das Fenster um ein Spiel einzugeben"), 10, 103, "",
     &Tfrm_main::kurz_spielExecute},
    {&Tfrm_main::kurz_optionen, "kurz_optionen", "Extras", QT_TRANSLATE_NOOP("Tfrm_main", "Optionen..."),
     QT_TRANSLATE_NOOP("Tfrm_main", "Optionen |Optionen bearbeiten"), 11, 104, "", &Tfrm_main::kurz_optionenExecute},
};

// The count of small pictures loaded into ImageList, indices 0 to 11, which cover every bild
// number used in BEFEHLE.
constexpr int BILDER = 12;

// Commands beyond the described set. Their pictures lie beyond the image list, which keeps its
// twelve; their help context has a topic of its own.
const Befehl AUSWERTUNG[] = {
    {&Tfrm_main::act_statistik, "act_statistik", "Auswertung", QT_TRANSLATE_NOOP("Tfrm_main", "Statistik..."),
     QT_TRANSLATE_NOOP("Tfrm_main", "Statistik |Zeigt Ihre gewonnenen und verlorenen Spiele"), 12, 105, "",
     &Tfrm_main::act_statistikExecute},
    {&Tfrm_main::act_analyse, "act_analyse", "Auswertung", QT_TRANSLATE_NOOP("Tfrm_main", "Analyse..."),
     QT_TRANSLATE_NOOP("Tfrm_main", "Analyse |Zeigt, was jeder Versuch verraten hat"), 13, 105,
     "", &Tfrm_main::act_analyseExecute},
    {&Tfrm_main::act_tipp, "act_tipp", "Auswertung", QT_TRANSLATE_NOOP("Tfrm_main", "Tipp"),
     QT_TRANSLATE_NOOP("Tfrm_main", "Tipp |Schlägt den besten nächsten Versuch vor"), 14, 105, "",
     &Tfrm_main::act_tippExecute},
    {&Tfrm_main::act_rechner, "act_rechner", "Auswertung", QT_TRANSLATE_NOOP("Tfrm_main", "Rechner rät..."),
     QT_TRANSLATE_NOOP("Tfrm_main", "Rechner rät |Der Rechner errät einen Code, den Sie wählen"), 15, 105, "",
     &Tfrm_main::act_rechnerExecute},
};

// Playing a chosen game: by its number, the game of the day, giving up, and sharing the result.
const Befehl SPIELWAHL[] = {
    {&Tfrm_main::act_nummer, "act_nummer", "Datei", QT_TRANSLATE_NOOP("Tfrm_main", "Spiel Nr. eingeben..."),
     QT_TRANSLATE_NOOP("Tfrm_main", "Spiel Nr. eingeben |Beginnt das Spiel zu einer Spielnummer"), 16, 110, "",
     &Tfrm_main::act_nummerExecute},
    {&Tfrm_main::act_tagesspiel, "act_tagesspiel", "Datei", QT_TRANSLATE_NOOP("Tfrm_main", "Tagesspiel"),
     QT_TRANSLATE_NOOP("Tfrm_main", "Tagesspiel |Beginnt das Spiel des Tages, für alle dasselbe"), 17,
     110, "", &Tfrm_main::act_tagesspielExecute},
    {&Tfrm_main::act_aufgeben, "act_aufgeben", "Extras", QT_TRANSLATE_NOOP("Tfrm_main", "Aufgeben"),
     QT_TRANSLATE_NOOP("Tfrm_main", "Aufgeben |Beendet das Spiel als verloren und zeigt den Code"), 18, 110,
     "", &Tfrm_main::act_aufgebenExecute},
    {&Tfrm_main::act_ergebnis, "act_ergebnis", "Auswertung", QT_TRANSLATE_NOOP("Tfrm_main", "Ergebnis kopieren"),
     QT_TRANSLATE_NOOP("Tfrm_main", "Ergebnis kopieren |Kopiert das Ergebnis ohne den Code"), 19,
     110, "", &Tfrm_main::act_ergebnisExecute},
};

// Big buttons want a drawn 32-pixel image; without one the small image is scaled up.
QIcon grosses_bild(const QAction* a) {
  // Relies on the "bild" property that anlegen sets; for example, bild 5 looks for
  // ":/bilder/befehl_5_gross.png". An action without the property reads as 0 and so looks up
  // picture 0.
  const QString datei = QStringLiteral(":/bilder/befehl_%1_gross.png").arg(a->property("bild").toInt());
  return QFile::exists(datei) ? bild_icon({{datei, QSize(32, 32)}}) : QIcon();
}

// A read-only cell would take Ctrl+A as "select all"; the window's commands come first.
class BefehleVorrang : public QObject {
 public:
  // Parented to the window, so it is deleted with it; one instance serves every cell.
  explicit BefehleVorrang(QWidget* fenster) : QObject(fenster), fenster(fenster) {}

 protected:
  // Only ShortcutOverride is intercepted. Every other event, and any key that no window action
  // uses, passes on to the cell unchanged.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::ShortcutOverride) return false;
    // The key and its modifiers as one sequence, so it compares directly with each action's
    // shortcut. Only actions in fenster->actions() count, which act_play joins in
    // befehle_erzeugen.
    const QKeySequence taste(static_cast<QKeyEvent*>(e)->keyCombination());
    for (const QAction* a : fenster->actions())
      if (a->shortcut() == taste) return true;  // left unaccepted: the shortcut runs
    return false;
  }

 private:
  QWidget* fenster;
};

}  // namespace

// Needs Panel's cells and rib_zahlfuchs to exist already. The steps run in order: actions first,
// because the filter, the context menu and ribbon_fuellen all read the members that anlegen fills,
// and befehle_anpassen runs last, once every action exists.
void Tfrm_main::befehle_erzeugen() {
  // Index i in ImageList is picture i, so a BEFEHLE entry's bild can index the list directly.
  for (int i = 0; i < BILDER; ++i)
    ImageList << bild_icon({{QStringLiteral(":/bilder/befehl_%1.png").arg(i), QSize(16, 16)}});

  auto anlegen = [this](const Befehl& b, const QIcon& bild) {
    // The text is translated at run time under context "Tfrm_main", the same context the
    // QT_TRANSLATE_NOOP marks in the tables use.
    auto* a = new QAction(QCoreApplication::translate("Tfrm_main", b.beschriftung), this);
    a->setObjectName(QString::fromLatin1(b.name));
    a->setProperty("kategorie", QString::fromUtf8(b.kategorie));
    a->setProperty("bild", b.bild);
    a->setIcon(bild);
    hint_setzen(a, QCoreApplication::translate("Tfrm_main", b.hint));
    hilfe_setzen(a, HilfeArt::Kontext, b.kontext, QString::fromUtf8(b.stichwort));
    // The handler receives the triggering action as Sender; for example, triggering act_new calls
    // act_neuExecute(act_new).
    if (b.handler) connect(a, &QAction::triggered, this, [this, h = b.handler, a] { (this->*h)(a); });
    // This is written through the member pointer, so the first entry fills act_new. Any use of a
    // member, such as act_play just below, depends on its entry having run here.
    this->*b.mitglied = a;
  };
  // ImageList.value gives an empty icon for an index outside the list instead of failing.
  for (const Befehl& b : BEFEHLE) anlegen(b, ImageList.value(b.bild));
  for (const Befehl& b : AUSWERTUNG)
    anlegen(b, bild_icon({{QStringLiteral(":/bilder/befehl_%1.png").arg(b.bild), QSize(16, 16)}}));
  // Two of these change state as the game goes, and a button takes its action's icon anew then:
  // the icon carries the big drawing too, or the big button would fall back to the small one.
  for (const Befehl& b : SPIELWAHL)
    anlegen(b, bild_icon({{QStringLiteral(":/bilder/befehl_%1.png").arg(b.bild), QSize(16, 16)},
                          {QStringLiteral(":/bilder/befehl_%1_gross.png").arg(b.bild), QSize(32, 32)}}));
  // Ctrl+A (key code 16449) plays from anywhere in the main window.
  act_play->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  // WindowShortcut makes the key work wherever the focus is in the window, not only on a control
  // that shows act_play.
  act_play->setShortcutContext(Qt::WindowShortcut);
  // The action must be added to a widget for its shortcut to be active, and this also places it in
  // actions(), which BefehleVorrang checks.
  addAction(act_play);
  auto* vorrang = new BefehleVorrang(this);
  // Only cells that exist now get the filter; a cell created later would not.
  for (QLineEdit* zelle : Panel->findChildren<QLineEdit*>()) zelle->installEventFilter(vorrang);

  pop_menu = new QMenu(this);
  pop_menu->setObjectName(QStringLiteral("pop_menu"));
  // Each entry is a separate action owned by the menu, copying the source's icon, text, hint and
  // help binding.
  auto eintrag = [this](QAction* quelle, const char* name) {
    // A menu entry of its own name that shows and runs its command.
    auto* e = new QAction(quelle->icon(), quelle->text(), pop_menu);
    e->setObjectName(QString::fromLatin1(name));
    hint_setzen(e, quelle->property("hint").toString());
    hilfe_setzen(e, hilfe_art(quelle), hilfe_kontext(quelle), hilfe_stichwort(quelle));
    if (!quelle->shortcut().isEmpty()) {
      e->setShortcut(quelle->shortcut());
      // Limiting it to the menu widget keeps it from competing with the source's window-wide
      // shortcut; two active actions with the same key would be ambiguous in Qt, and neither would
      // run.
      e->setShortcutContext(Qt::WidgetShortcut);
    }
    // Triggering is forwarded to the source action, so its handler runs with the source action as
    // Sender, just as from the ribbon.
    connect(e, &QAction::triggered, quelle, &QAction::trigger);
    pop_menu->addAction(e);
    return e;
  };
  Spiel2 = eintrag(act_play, "Spiel2");
  // addSeparator returns a QAction, which is kept in N4 so that it carries an object name like the
  // entries.
  N4 = pop_menu->addSeparator();
  N4->setObjectName(QStringLiteral("N4"));
  // The "-" it was drawn as is what makes it a separator; given as text, the style would print it.
  Neu1 = eintrag(act_new, "Neu1");
  ffnen1 = eintrag(act_open, "ffnen1");
  Speichern1 = eintrag(act_save, "Speichern1");

  ribbon_fuellen();
  befehle_anpassen();
}

// Runs from befehle_erzeugen once every action exists, because each button and menu entry uses an
// action member.
void Tfrm_main::ribbon_fuellen() {
  TRibbon* rib = rib_zahlfuchs;
  rib->titel_setzen(QStringLiteral("Zahlfuchs"));

  rib_datei = rib->seite(QStringLiteral("rib_datei"), tr("Datei"));
  hilfe_setzen(rib_datei, HilfeArt::Kontext, 100);
  hint_setzen(rib_datei, tr("Spielinformationen|Spielinformationen"));
  RibbonGroup1 = rib->gruppe(rib_datei, QStringLiteral("RibbonGroup1"), tr("Spielinformationen"), 2);
  // Large buttons receive grosses_bild's drawing, which is empty when no big file exists; small
  // buttons take only the action's icon.
  RibbonGroup1->gross(act_new, grosses_bild(act_new));
  RibbonGroup1->gross(act_open, grosses_bild(act_open));
  RibbonGroup1->klein(act_save);
  RibbonGroup1->klein(act_save_as);

  rib_anwendung = rib->seite(QStringLiteral("rib_anwendung"), tr("Anwendung"));
  hilfe_setzen(rib_anwendung, HilfeArt::Kontext, 102);
  RibbonGroup2 = rib->gruppe(rib_anwendung, QStringLiteral("RibbonGroup2"), tr("Extras"), 2);
  RibbonGroup2->gross(act_play, grosses_bild(act_play));
  RibbonGroup2->klein(act_options);

  rib_hilfe = rib->seite(QStringLiteral("rib_hilfe"), tr("Hilfe"));
  hilfe_setzen(rib_hilfe, HilfeArt::Kontext, 106);
  RibbonGroup3 = rib->gruppe(rib_hilfe, QStringLiteral("RibbonGroup3"), tr("Hilfe"), 3);
  RibbonGroup3->gross(act_help, grosses_bild(act_help));
  RibbonGroup3->klein(act_information);

  rib_auswertung = rib->seite(QStringLiteral("rib_auswertung"), tr("Auswertung"));
  hilfe_setzen(rib_auswertung, HilfeArt::Kontext, 105);
  RibbonGroup4 = rib->gruppe(rib_auswertung, QStringLiteral("RibbonGroup4"), tr("Auswertung"), 2);
  RibbonGroup4->gross(act_statistik, grosses_bild(act_statistik));
  RibbonGroup4->gross(act_analyse, grosses_bild(act_analyse));
  RibbonGroup4->gross(act_tipp, grosses_bild(act_tipp));
  RibbonGroup4->gross(act_rechner, grosses_bild(act_rechner));

  rib_spiel = rib->seite(QStringLiteral("rib_spiel"), tr("Spiel"));
  hilfe_setzen(rib_spiel, HilfeArt::Kontext, Tdlg_nummer::HILFE_KONTEXT);
  RibbonGroup5 = rib->gruppe(rib_spiel, QStringLiteral("RibbonGroup5"), tr("Spiel wählen"), 2);
  RibbonGroup5->gross(act_nummer, grosses_bild(act_nummer));
  RibbonGroup5->gross(act_tagesspiel, grosses_bild(act_tagesspiel));
  RibbonGroup5->gross(act_aufgeben, grosses_bild(act_aufgeben));
  RibbonGroup5->gross(act_ergebnis, grosses_bild(act_ergebnis));

  // Groups carry no help of their own: F1 there falls through to the page.
  for (TRibbonGroup* g : {RibbonGroup1, RibbonGroup2, RibbonGroup3, RibbonGroup4, RibbonGroup5})
    hilfe_setzen(g, HilfeArt::Kontext, 0);
  // Page 0 is selected only after all five pages exist.
  rib->seite_waehlen(0);

  RibbonApplicationMenuBar1 = rib->anwendungsmenue();
  RibbonApplicationMenuBar1->setObjectName(QStringLiteral("RibbonApplicationMenuBar1"));
  QMenu* datei = RibbonApplicationMenuBar1->untermenue(tr("&Datei"));
  // act_end appears both in this submenu and as the footer button below.
  datei->addActions({act_new, act_open, act_save, act_save_as, act_end});
  QMenu* extras = RibbonApplicationMenuBar1->untermenue(tr("&Extras"));
  extras->addActions({act_play, act_options});
  RibbonApplicationMenuBar1->fussknopf(tr("&Beenden"), tr("Beenden |Beendet das Spiel"), tr("Programm schliessen"),
                                       act_end);

  RibbonQuickAccessToolbar1 = rib->schnellzugriff();
  RibbonQuickAccessToolbar1->setObjectName(QStringLiteral("RibbonQuickAccessToolbar1"));
  rib->schnellknopf(kurz_spiel, tr("&Spiel..."));
  rib->schnellknopf(kurz_optionen, tr("O&ptionen..."));

  // The ribbon's help button is forwarded with its own sender.
  connect(rib, &TRibbon::hilfeknopf_geklickt, this, [this](QObject* s) { rib_zahlfuchsHelpButtonClick(s); });
}

// close() sends the window a close event, so Beenden goes through the same closeEvent handling as
// any other way of closing.
void Tfrm_main::act_beendenExecute(QObject*) { close(); }

// The window, not the quick access action, is passed as Sender.
void Tfrm_main::kurz_spielExecute(QObject*) { act_spielExecute(this); }

// Unlike kurz_spielExecute, this passes the Sender through unchanged.
void Tfrm_main::kurz_optionenExecute(QObject* Sender) { act_optionenExecute(Sender); }

void Tfrm_main::PanelDblClick(QObject*) {
  // The request goes to the program's own top-level window.
  setWindowState((windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
}
