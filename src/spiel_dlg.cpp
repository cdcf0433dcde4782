#include "spiel_dlg.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

Tdlg_spiel* dlg_spiel = nullptr;

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
  setRange(0, 9);
  setValue(5);
  lineEdit()->setMaxLength(1);
}

int TSpinEdit::Value() const {
  bool ok = false;
  const int v = text().toInt(&ok);
  return ok ? v : 0;
}

Tdlg_spiel::Tdlg_spiel(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg_spiel"));
  setWindowTitle(QStringLiteral("Spiel eingeben"));
  setFixedSize(567, 290);
  grb_spiel = new QGroupBox(QStringLiteral("Ziffern"), this);
  grb_spiel->setObjectName(QStringLiteral("grb_spiel"));
  grb_spiel->setGeometry(132, 8, 283, 73);
  const int links[6] = {16, 59, 103, 147, 188, 230};
  for (int i = 0; i < 6; ++i) {
    spe_zahl[i] = new TSpinEdit(grb_spiel);
    spe_zahl[i]->setObjectName(QStringLiteral("spe_zahl_%1").arg(i));
    spe_zahl[i]->setGeometry(links[i], 32, 30, 22);
  }
  btn_ok = new QPushButton(QStringLiteral("OK"), this);
  btn_ok->setObjectName(QStringLiteral("btn_ok"));
  btn_ok->setGeometry(142, 248, 75, 25);
  btn_ok->setDefault(true);
  connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);
  btn_cancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
  btn_cancel->setObjectName(QStringLiteral("btn_cancel"));
  btn_cancel->setGeometry(223, 248, 81, 25);
  connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
  btm_help = new QPushButton(QStringLiteral("&Hilfe "), this);
  btm_help->setObjectName(QStringLiteral("btm_help"));
  btm_help->setGeometry(310, 248, 75, 25);
  btn_reset = new QPushButton(QStringLiteral("&Reset"), this);
  btn_reset->setObjectName(QStringLiteral("btn_reset"));
  btn_reset->setGeometry(432, 8, 81, 25);
  connect(btn_reset, &QPushButton::clicked, this, [this] { btn_resetClick(btn_reset); });
}

void Tdlg_spiel::btn_resetClick(QObject*) {
  for (TSpinEdit* s : spe_zahl) s->setValue(5);
}
