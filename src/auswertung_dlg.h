#pragma once

#include <QDate>
#include <QDialog>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "kern/Analyse.h"
#include "kern/Statistik.h"
#include "kern/Tipp.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// Wins by the number of guesses they took, as bars.
class TSiegeNachZuegen : public QWidget {
  Q_OBJECT

 public:
  explicit TSiegeNachZuegen(QWidget* parent = nullptr);
  void zeigen(const kern::Statistik& s, int zuege);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QList<quint32> werte;
};

// The player's record for each kind of game. Built for each showing, like the information dialog.
class Tdlg_statistik : public QDialog {
  Q_OBJECT

 public:
  using Eintrag = std::pair<kern::Spielart, kern::Statistik>;
  // `loeschen` empties the stored record; false when that failed.
  Tdlg_statistik(const QList<Eintrag>& eintraege, const kern::Spielart& aktuell, std::function<bool()> loeschen,
                 QWidget* parent = nullptr);

  QComboBox* cmb_spielart;
  QLabel* lbl_gewonnen;
  QLabel* lbl_mit_tipp;  // wins in which the hint was shown
  QLabel* lbl_verloren;
  QLabel* lbl_serie;
  QLabel* lbl_beste_serie;
  QLabel* lbl_bestzeit;
  TSiegeNachZuegen* pnt_zuege;
  QPushButton* btn_loeschen;
  QPushButton* btn_schliessen;
  // The game of the day, for the kind chosen.
  QLabel* lbl_tage;
  QLabel* lbl_tage_gewonnen;
  QLabel* lbl_tage_serie;
  QLabel* lbl_tage_beste_serie;

  // The days of the game of the day, in the order of the kinds; `heute` decides whether a run
  // still goes on.
  void tage_setzen(const QList<kern::Tagesstatistik>& t, const QDate& heute);

 private:
  void anzeigen();
  void btn_loeschenClick();

  QList<Eintrag> eintraege;
  QList<kern::Tagesstatistik> tage;
  QDate heute;
  std::function<bool()> loeschen;
};

// Guess by guess, how much each one told: the codes possible before and after its score, and
// how it weighs against the hint's guess at the same point. The hint's guesses and its own game
// are worked out in a thread of their own and fill in as they come.
class Tdlg_analyse : public QDialog {
  Q_OBJECT

 public:
  // The table's columns.
  enum Spalte {
    SpSpiel,
    SpVersuch,
    SpGut,
    SpRichtig,
    SpVorher,
    SpNachher,
    SpBits,
    SpKoennte,
    SpErwartet,
    SpTipp,
    SpTippBits,
    SpUrteil,
    SPALTEN
  };

  // `code` is given for a finished game only.
  Tdlg_analyse(const kern::Codemenge& menge, const QList<kern::Versuch>& versuche, const qint32* code, bool gewonnen,
               QWidget* parent = nullptr);
  ~Tdlg_analyse() override;

  QLabel* lbl_spiel;
  QTableWidget* tbl_analyse;
  QLabel* lbl_bits;     // what the column "Bits" means
  QLabel* lbl_rechner;  // how the hint would have played a finished game
  QLabel* lbl_moeglich;
  QPushButton* btn_zeigen;
  QLabel* lbl_code;
  QPushButton* btn_schliessen;
  QLabel* lbl_nummer = nullptr;
  QPushButton* btn_ergebnis = nullptr;

  // Names the game by its day or number; with `kopieren`, the game is over and its result can be
  // copied.
  void ergebnis_anbieten(const std::optional<QDate>& tag, const QString& nummer, std::function<void()> kopieren);

  // Whether every row's best guess and the hint's game have arrived.
  bool gefuellt() const;
  // Whether the thread that works them out is at work.
  bool rechnet() const { return laeuft.load(); }

  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 Q_SIGNALS:
  void alles_gefuellt();

 private:
  void btn_zeigenClick();
  void arbeit_starten();
  void erwartet_zeigen(const QList<std::optional<double>>& bits);
  void tipp_zeigen(int r, const std::optional<kern::Tipp>& t);
  void rechner_zeigen(std::optional<int> versuche);
  // One of the results still to come has been shown.
  void angekommen();

  kern::Codemenge menge;
  QList<kern::Versuch> versuche;
  QList<std::optional<double>> erwartet;
  QList<bool> koennte;
  quint64 moeglich = 0;
  qint32 gesucht[kern::STELLEN] = {};
  bool mit_code = false;
  bool gewonnen = false;
  int offen = 0;  // results still to come
  bool gestartet = false;
  bool geschlossen = false;
  std::atomic<bool> laeuft = false;
  // Last, so that it is stopped and joined before anything it posts to goes.
  std::jthread arbeit;
};
