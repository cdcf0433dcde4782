#pragma once

#include <QDialog>
#include <functional>

#include "kern/Analyse.h"
#include "kern/Statistik.h"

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

 private:
  void anzeigen();
  void btn_loeschenClick();

  QList<Eintrag> eintraege;
  std::function<bool()> loeschen;
};

// Guess by guess, how much each one told: the codes possible before and after its score.
class Tdlg_analyse : public QDialog {
  Q_OBJECT

 public:
  // `code` is given for a finished game only.
  Tdlg_analyse(const kern::Codemenge& menge, const QList<kern::Versuch>& versuche, const qint32* code, bool gewonnen,
               QWidget* parent = nullptr);

  QLabel* lbl_spiel;
  QTableWidget* tbl_analyse;
  QLabel* lbl_moeglich;
  QPushButton* btn_zeigen;
  QLabel* lbl_code;
  QPushButton* btn_schliessen;

 private:
  void btn_zeigenClick();

  kern::Codemenge menge;
  QList<kern::Versuch> versuche;
  quint64 moeglich = 0;
};
