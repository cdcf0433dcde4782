#pragma once

#include <QDialog>
#include <optional>

#include "kern/Analyse.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

// "Rechner rät": the player keeps a code in mind, the computer guesses it and the player scores
// each guess. Built for each showing; it knows nothing of the game on the board.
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
    // The score as it was when "Bewerten" was last pressed; empty before.
    std::optional<std::pair<qint32, qint32>> wertung;
    QList<QWidget*> widgets() const;
  };
  QList<Zeile> zeilen;

  QLabel* lbl_aufgabe = nullptr;
  QLabel* lbl_stand = nullptr;
  QPushButton* btn_neu = nullptr;
  QPushButton* btn_hilfe = nullptr;
  QPushButton* btn_schliessen = nullptr;

  void btn_bewertenClick(int zeile);
  void btn_neuClick();

 private:
  // The computer's next guess from the scores so far, or what stops it.
  void raten();
  // The first `anzahl` rows with their scores.
  QList<kern::Versuch> versuche(qsizetype anzahl) const;
  // Says that the scores fit no code and gives the last row back to the player.
  void widerspruch_zeigen();
  void zeile_anlegen(const qint32 code[kern::STELLEN]);
  void zeilen_kuerzen(qsizetype anzahl);
  void stand_zeigen(const QString& text);
  // Enter presses "Bewerten" of the row the focus is in.
  void fokus_gewechselt(QWidget* jetzt);

  kern::Codemenge menge;
  qint32 hoechstens;
  QScrollArea* flaeche = nullptr;
  QGridLayout* raster = nullptr;
};
