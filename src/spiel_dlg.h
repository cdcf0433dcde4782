#pragma once

#include <QDialog>
#include <QSpinBox>

class QGroupBox;
class QLabel;
class QPushButton;

// A one-digit spin field. Its value is whatever integer its text holds, or 0.
class TSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);
  int Value() const;
};

// "Spiel eingeben": the modal dialog in which one guess is composed.
class Tdlg_spiel : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_spiel(QWidget* parent = nullptr);

  QGroupBox* grb_spiel = nullptr;
  TSpinEdit* spe_zahl[6] = {};
  QPushButton* btn_ok = nullptr;
  QPushButton* btn_cancel = nullptr;
  QPushButton* btm_help = nullptr;
  QPushButton* btn_reset = nullptr;

  void btn_resetClick(QObject* Sender);
};

extern Tdlg_spiel* dlg_spiel;
