#pragma once

#include <QDialog>
#include <QGroupBox>

class QButtonGroup;
class QPushButton;

// A framed group of radio buttons of which exactly one is selected.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
  int ItemIndex() const;
  void setItemIndex(int index);
  QList<QWidget*> Knoepfe() const;

 private:
  QButtonGroup* knoepfe;
};

// "Optionen": the four options of a game. Everything it does is done by the main window.
class Tdlg_optionen : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_optionen(QWidget* parent = nullptr);
  ~Tdlg_optionen() override;

  TRadioGroup* rgr_spiele = nullptr;
  TRadioGroup* rgr_zahlen = nullptr;
  TRadioGroup* rgr_zeit = nullptr;
  QPushButton* btn_ok = nullptr;
  QPushButton* btn_cancel = nullptr;
  QPushButton* btn_help = nullptr;
  TRadioGroup* rgr_gleich = nullptr;

  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* e) override;
};

extern Tdlg_optionen* dlg_optionen;
