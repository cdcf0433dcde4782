#pragma once

#include <QDialog>

#include "kern/Analyse.h"
#include "kern/Rechner.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

// "Rechner rät": the player keeps a code in mind, the computer guesses it and the player scores
// each guess. Built for each showing; it knows nothing of the game on the board. The rules are
// kern::Rechner's: the window shows its rows and what each step returns.
class Tfrm_rechner : public QDialog {
  Q_OBJECT

 public:
  // `versuche` is the number of guesses the computer has, as a game of these options gives.
  Tfrm_rechner(const kern::Codemenge& menge, qint32 versuche, QWidget* parent = nullptr);

  // One guess of the computer with the player's score.
  struct Zeile {
    qint32 code[kern::STELLEN] = {};
    QLabel* lbl_versuch = nullptr;
    QLabel* lbl_code = nullptr;
    QSpinBox* spe_gut = nullptr;
    QSpinBox* spe_richtig = nullptr;
    QPushButton* btn_bewerten = nullptr;
    QList<QWidget*> widgets() const;
  };
  QList<Zeile> zeilen;
  kern::Rechner rechner;

  QLabel* lbl_aufgabe = nullptr;
  QLabel* lbl_stand = nullptr;
  QPushButton* btn_neu = nullptr;
  QPushButton* btn_hilfe = nullptr;
  QPushButton* btn_schliessen = nullptr;

  void btn_bewertenClick(int zeile);
  void btn_neuClick();

 private:
  // Brings the rows in line with the computer's and shows what the step came to.
  void zeigen(const kern::Rechner::Schritt& schritt);
  // Says why nothing went on, and gives row k back to the player to correct.
  void einwand(const QString& text, const QString& rat, qsizetype k);
  void zeile_anlegen(const qint32 code[kern::STELLEN]);
  void zeilen_kuerzen(qsizetype anzahl);
  void stand_zeigen(const QString& text);
  // Enter presses "Bewerten" of the row the focus is in.
  void fokus_gewechselt(QWidget* jetzt);

  QScrollArea* flaeche = nullptr;
  QGridLayout* raster = nullptr;
};
