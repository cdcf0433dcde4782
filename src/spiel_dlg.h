#pragma once

#include <QDialog>
#include <QPoint>
#include <QSpinBox>

#include "kern/Analyse.h"

class QGroupBox;
class QLabel;
class QMimeData;
class QPushButton;

namespace Ui {
class Tdlg_spiel;
}

// A one-digit spin field. Its text is what counts: one digit, "+", "-" or the decimal separator
// (or nothing), and its value is the integer of that text, or 0.
class TSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);
  int Value() const;
  // The edit area: a drop on the field is measured in its coordinates.
  using QSpinBox::lineEdit;
  // Whether typing `c` may give the field its one character.
  bool zeichen_erlaubt(QChar c) const;

 Q_SIGNALS:
  // A digit was typed into the field and now stands there.
  void ziffer_getippt();

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString& text) const override;
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Set while QSpinBox rewrites the text from the value on its own (focus out, Enter, show):
  // a "+" or an empty field then keeps its text instead of turning into "0".
  bool text_halten = false;
};

// "Spiel eingeben": the modal dialog in which one guess is composed.
class Tdlg_spiel : public QDialog {
  Q_OBJECT

 public:
  // The result that the Reset button carries; the dialog refuses to close with it.
  static constexpr int mrRetry = 4;
  // The three tile rows as held in `kacheln`.
  enum Reihe { Oben = 0, Mitte = 1, Unten = 2 };

  explicit Tdlg_spiel(QWidget* parent = nullptr);
  ~Tdlg_spiel() override;

  QGroupBox* grb_spiel = nullptr;
  TSpinEdit* spe_zahl[6] = {};
  QPushButton* btn_ok = nullptr;
  QPushButton* btn_cancel = nullptr;
  QPushButton* btm_help = nullptr;
  QPushButton* btn_reset = nullptr;
  // Says whether the entry could still be the code; not a hint, it tells what the board tells.
  QPushButton* btn_pruefen = nullptr;
  // kacheln[row][digit]: Oben lbl_null2 …, Mitte lbl_null …, Unten lbl_null1 …
  QLabel* kacheln[3][10] = {};

  // Handlers. One serves all 30 tiles, one all six fields.
  void lbl_MouseDown(QLabel* Sender, Qt::MouseButton Button, QPoint pos);
  void lbl_EndDrag(QLabel* Sender, QObject* Target, int X, int Y);
  void spe_zahlDragOver(TSpinEdit* Sender, QObject* Source, int X, int Y, bool& Accept);
  void spe_zahlDragDrop(TSpinEdit* Sender, QObject* Source, int X, int Y);
  void FormDragOver(QObject* Sender, QObject* Source, int X, int Y, bool& Accept);
  void FormClose(QObject* Sender, bool& Schliessen);
  void btn_resetClick(QObject* Sender);
  void btn_pruefenClick(QObject* Sender);

  // The game the entry is checked against; the caller sets it before each showing.
  void pruefen_gegen(const kern::Codemenge& menge, const QList<kern::Versuch>& versuche);
  // What "Prüfen" says of the entry as it stands.
  QString pruef_text() const;

  // The digit a tile stands for: the integer of its caption.
  static int ziffer(const QLabel* kachel);
  // The tile a drag carries, or nullptr when the drag is none of ours.
  QLabel* kachel_von(const QMimeData* daten) const;
  static QString mime_typ();

  // The last accepted drop: its target and the point in the target's own coordinates (a field's
  // are those of its edit area). Cleared when a drag starts.
  QObject* drop_ziel = nullptr;
  QPoint drop_punkt;

  void done(int r) override;
  void setVisible(bool visible) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  // A typed digit moves on, so a guess is typed as six digits and Enter.
  void weiter_nach(TSpinEdit* feld);
  void kacheln_anpassen();
  bool kacheln_angepasst = false;
  void ziehen_beginnen(QLabel* kachel);
  bool ueber_feld(TSpinEdit* feld, QEvent* e);
  bool ueber_flaeche(QDropEvent* e);

  Ui::Tdlg_spiel* ui;
  kern::Codemenge pruef_menge;
  QList<kern::Versuch> pruef_versuche;
  // The tile armed by a left press, and where in it the press was.
  QLabel* bereit = nullptr;
  QPoint bereit_punkt;
};

extern Tdlg_spiel* dlg_spiel;
