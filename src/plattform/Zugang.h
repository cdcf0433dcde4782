#pragma once

#include <QLabel>
#include <QString>

class QWidget;

// What a screen reader says about a control: its name, and what it is for.
void zugang_setzen(QWidget* w, const QString& name, const QString& beschreibung = {});

// Enter in the dialog's fields and option buttons presses its default button. Under the GTK
// desktop theme Qt lets a group box or an option button take Enter as a press of its own.
void eingabetaste_durchreichen(QWidget* dialog);

// Keeps `w` out of what a screen reader walks and reads: its window's tree skips it. For controls
// that only the mouse can use and that the keyboard reaches another way.
void vorleser_uebergehen(QWidget* w);

// Button captions that end in a blank ("&Hilfe ") are spoken without it.
void knopfnamen_putzen(QWidget* fenster);

// A panel of the status bar. A reader hears what it is for and what it shows ("Spielzeit:
// 0:1:5"), kept current as the text changes: AT-SPI shows a label's name, not its value.
class TStatusFeld : public QLabel {
  Q_OBJECT

 public:
  TStatusFeld(const QString& zweck, const QString& text, QWidget* parent = nullptr);
  QString zweck() const { return zweck_; }

 private:
  QString zweck_;
};
