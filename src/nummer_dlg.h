#pragma once

#include <QDialog>
#include <optional>

#include "kern/Spielnummer.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a game number. OK keeps the dialog open until the number is one, so a slip can be
// mended where it was typed.
class Tdlg_nummer : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HILFE_KONTEXT = 110;

  explicit Tdlg_nummer(QWidget* parent = nullptr);

  // The game the number stands for, once OK took it.
  std::optional<kern::Nummernspiel> spiel() const { return gelesen; }

  QLabel* lbl_nummer;
  QLineEdit* edt_nummer;
  QPushButton* btn_ok;
  QPushButton* btn_abbrechen;
  QPushButton* btn_hilfe;

 private:
  void btn_okClick();

  std::optional<kern::Nummernspiel> gelesen;
};
