#pragma once

#include <QDate>
#include <QMainWindow>
#include <optional>

#include "kern/Analyse.h"
#include "kern/Optionen.h"
#include "kern/Regeln.h"
#include "kern/Spielnummer.h"
#include "kern/Statistik.h"
#include "plattform/Exception.h"
#include "plattform/Shell.h"

class ApplicationEvents;
class QAction;
class QFileDialog;
class QFrame;
class QIcon;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QStatusBar;
class QTimer;
class TRibbon;
namespace kern {
struct Spielstand;
}
class TRibbonApplicationMenu;
class TRibbonGroup;
class TRibbonSeite;

// The main window: the board, the game it shows, and every command of the program.
class Tfrm_main : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int REIHEN = kern::REIHEN;
  static constexpr int STELLEN = kern::STELLEN;

  explicit Tfrm_main(QWidget* parent = nullptr);
  ~Tfrm_main() override;

  // --- the game ---------------------------------------------------------------------------
  QByteArray datei_name;  // in the locale's 8-bit encoding
  bool spiel_aktiv = true;
  SHELLEXECUTEINFOW help_exec;
  qint32 gesucht[STELLEN] = {};
  quint32 spiel_nr = 0;
  qint32 spiele = 0;
  qint32 ziffern = 0;
  bool zeit = false;
  bool doppelt = false;
  quint32 sekunden = 0;

  // --- controls ---------------------------------------------------------------------------
  TRibbon* rib_zahlfuchs = nullptr;
  TRibbonSeite* rib_datei = nullptr;
  TRibbonSeite* rib_anwendung = nullptr;
  TRibbonSeite* rib_hilfe = nullptr;
  TRibbonGroup* RibbonGroup1 = nullptr;
  TRibbonGroup* RibbonGroup2 = nullptr;
  TRibbonGroup* RibbonGroup3 = nullptr;
  TRibbonSeite* rib_auswertung = nullptr;
  TRibbonGroup* RibbonGroup4 = nullptr;
  TRibbonApplicationMenu* RibbonApplicationMenuBar1 = nullptr;
  QWidget* RibbonQuickAccessToolbar1 = nullptr;
  QFrame* Panel = nullptr;
  QLabel* lbl_spiel[REIHEN] = {};  // row 7's object name is "lpl_spiel_7"
  QLineEdit* edt_sp[REIHEN][STELLEN] = {};
  QLabel* lbl_weiss[REIHEN] = {};  // "gut"; rows 0-11 are named "lbl_wiess_<r>"
  QLineEdit* edt_w[REIHEN] = {};
  QLabel* lbl_schwarz[REIHEN] = {};  // "richtig"
  QLineEdit* edt_s[REIHEN] = {};
  QStatusBar* StatusBar = nullptr;
  QLabel* StatusPanel[3] = {};
  QTimer* Timer = nullptr;
  ApplicationEvents* event = nullptr;

  // Created on first use: building a file dialog is costly and most games never need one.
  QFileDialog* dlg_save = nullptr;
  QFileDialog* dlg_open = nullptr;

  // Commands of acm_zahlfuchs.
  QAction* act_new = nullptr;
  QAction* act_open = nullptr;
  QAction* act_save = nullptr;
  QAction* act_save_as = nullptr;
  QAction* act_end = nullptr;
  QAction* act_play = nullptr;
  QAction* act_options = nullptr;
  QAction* act_help = nullptr;
  QAction* act_information = nullptr;
  QAction* kurz_spiel = nullptr;
  QAction* kurz_optionen = nullptr;
  QAction* act_statistik = nullptr;
  QAction* act_analyse = nullptr;
  QAction* act_tipp = nullptr;
  QAction* act_rechner = nullptr;
  QAction* act_nummer = nullptr;
  QAction* act_tagesspiel = nullptr;
  QAction* act_aufgeben = nullptr;
  QAction* act_ergebnis = nullptr;
  TRibbonSeite* rib_spiel = nullptr;
  TRibbonGroup* RibbonGroup5 = nullptr;
  QList<QIcon> ImageList;

  QMenu* pop_menu = nullptr;
  QAction* Spiel2 = nullptr;
  QAction* N4 = nullptr;
  QAction* Neu1 = nullptr;
  QAction* ffnen1 = nullptr;
  QAction* Speichern1 = nullptr;

  QString panel_text(int panel) const;
  // What a reader hears for row r's caption: "Spiel 1", or once scored with its guess, its counts
  // and the guesses then left.
  QString reihe_gesprochen(int r) const;

  // --- operations -------------------------------------------------------------------------
  void code_erzeugen();
  void spielfeld_leeren();
  void spielfeld_zeigen(bool reihen_12_bis_14, bool stellen_4_und_5);
  // After a scored guess: the focus goes to its row, whose caption a screen reader then speaks
  // with the guess and both counts. A focus change is what every reader speaks unasked.
  void zug_ansagen(quint32 r);

  // True when the file was written; a failure has been shown already.
  bool datei_schreiben(const QByteArray& datei);
  // True when the file was read as a game file; every failure has been shown already.
  bool datei_lesen(const QByteArray& datei);
  // The save rule: to the current file, or through Save As when there is none. True when the game
  // is now in a file.
  bool spiel_sichern();
  // The question New and Open ask before the game in progress makes way; true for Yes.
  bool sichern_fragen();

  // --- evaluation ---------------------------------------------------------------------------
  // A game has ended: counts it in the statistics and keeps it for its analysis. Runs before the
  // end message, while the board still holds the game.
  void spielende_festhalten(bool gewonnen);
  // A guess was scored: the analysis turns from the last finished game to the running one.
  void spielzug_festhalten();
  // The guesses on the board with the scores it shows.
  QList<kern::Versuch> versuche_vom_brett() const;
  // Whether a guess can still be made in the game on the board.
  bool spiel_laeuft() const;
  // The hint was shown in this game: it is marked so in the statistics.
  bool mit_tipp = false;

  // --- game numbers -------------------------------------------------------------------------
  // The number of the game on the board; empty for a game only an edited file can hold.
  QString spielnummer() const;
  // The date, while the game on the board is that day's game.
  std::optional<QDate> tagesspiel;
  // What "Ergebnis kopieren" puts on the clipboard: the last finished game, without its code.
  QString ergebnis_text() const;

  // --- handlers ---------------------------------------------------------------------------
  void FormCreate(QObject* Sender);
  void FormShow(QObject* Sender);
  void FormClose(QObject* Sender, bool& Schliessen);

  void act_neuExecute(QObject* Sender);
  void act_oeffnenExecute(QObject* Sender);
  void act_speichernExecute(QObject* Sender);
  void act_sp_unterExecute(QObject* Sender);
  void act_beendenExecute(QObject* Sender);
  void act_spielExecute(QObject* Sender);
  void act_optionenExecute(QObject* Sender);
  void act_hilfeExecute(QObject* Sender);
  void act_infoExecute(QObject* Sender);
  void kurz_spielExecute(QObject* Sender);
  void kurz_optionenExecute(QObject* Sender);
  void rib_zahlfuchsHelpButtonClick(QObject* Sender);
  void PanelDblClick(QObject* Sender);
  void act_statistikExecute(QObject* Sender);
  void act_analyseExecute(QObject* Sender);
  void act_tippExecute(QObject* Sender);
  void act_rechnerExecute(QObject* Sender);
  void act_nummerExecute(QObject* Sender);
  void act_tagesspielExecute(QObject* Sender);
  void act_aufgebenExecute(QObject* Sender);
  void act_ergebnisExecute(QObject* Sender);
  void TimerTimer(QObject* Sender);
  void eventHint(QObject* Sender);
  void eventException(QObject* Sender, const Exception& E);
  bool eventHelp(quint16 Command, qintptr Data, bool& CallHelp);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void spielfeld_bauen();
  // The count, the clock and the flags every game starts from.
  void spiel_beginnen();
  // The four option members as one value, and back.
  kern::Optionen optionen() const;
  void optionen_setzen(const kern::Optionen& o);
  // The options the player chose: the game's own, unless a number's kind stands in for them.
  kern::Optionen spieler_optionen() const { return eigene_optionen.value_or(optionen()); }
  // The row the next guess goes into, with the row scored before it, scrolled into view.
  void reihe_im_blick();
  // The rows and positions, and the clock, as the options in force want them.
  void spielfeld_nach_optionen();
  void uhr_nach_optionen();
  // A guess and its score on board row r.
  void reihe_zeigen(quint32 r, const qint32 tipp[STELLEN], qint32 gut, qint32 richtig);
  // Open's read: datei_lesen, with the board emptied once the file has read as a game.
  bool datei_lesen(const QByteArray& datei, bool brett_leeren);
  // The game as its file holds it, and back: members and the cells of the rows it carries.
  kern::Spielstand spielstand() const;
  void spielstand_uebernehmen(const kern::Spielstand& s);
  void befehle_erzeugen();
  // Giving up needs a game in progress, sharing a finished game.
  void befehle_anpassen();
  bool aufgeben_moeglich() const;
  // A game ends: the clock stops, the game is counted, the message shows the code, and New runs.
  void spiel_beenden(kern::Ausgang ausgang);
  // The code is in place: the clock stopped, the board empty, no guess made.
  void spiel_anfangen();
  // Starts the game a number or the date gives, after the save offer New makes.
  void nummernspiel_beginnen(const kern::Nummernspiel& s, std::optional<QDate> tag);
  void ribbon_fuellen();
  QFileDialog* datei_dialog(bool speichern);
  // Save As; true when the game was written.
  bool speichern_unter();
  // The save after "Ja" to a question before the game makes way: by the save rule, or under a new
  // name. False when the game is not in a file, and `datei_name` is as it was: the caller keeps it.
  bool zuerst_sichern(bool neuer_name = false);
  // The game in progress makes way for another after New's question: false when the player asked
  // to keep it and it is in no file, so it stays.
  bool platz_machen();

  // The stored outer placement, and that placement fitted to the screen: applied before the
  // first showing and met to the pixel once the frame is known.
  QRect aussen_gewuenscht() const;
  QRect aussen_soll() const;
  void platzieren();

  // Writes what the store could not take yet; true when nothing is left over, else the reason
  // in `grund`.
  bool statistik_nachtragen(QString* grund = nullptr);

  struct BeendetesSpiel {
    kern::Codemenge menge;
    QList<kern::Versuch> versuche;
    qint32 code[STELLEN] = {};
    bool gewonnen = false;
    kern::Spielart art;
    QString nummer;
    std::optional<QDate> tag;
  };
  std::optional<BeendetesSpiel> beendetes_spiel;
  QList<kern::Spielende> ungezaehlt;  // games not yet in the store
  // The player's options while a number or the daily game plays a kind of its own: they come
  // back with the next New, and they are what closing stores.
  std::optional<kern::Optionen> eigene_optionen;

  bool erstmals_gezeigt = false;
  // Where the window is smaller than the board, the board scrolls in it.
  QScrollArea* brett_ansicht = nullptr;
  // The outer size as stored, and what the program made of it to fit the screen.
  QSize groesse_gewuenscht, groesse_eingepasst;
  // The outer placement as the store holds it; what was not read stays empty.
  struct Platz {
    std::optional<int> links, oben, breite, hoehe;
  };
  Platz platz;

  // The eight values of the settings store, each declared once for reading and for writing.
  struct Einstellung;
  static const QList<Einstellung>& einstellungen();
};

extern Tfrm_main* frm_main;
