#pragma once

#include <QLabel>
#include <QString>

class QWidget;

// What a screen reader says about a control: its name, and what it is for.
void zugang_setzen(QWidget* w, const QString& name, const QString& beschreibung = {});

// Enter in the dialog's fields and option buttons presses its default button. Under the GTK
// desktop theme Qt lets a group box or an option button take Enter as a press of its own.
void eingabetaste_durchreichen(QWidget* dialog);

// A panel of the status bar. Its name says what it shows ("Spielzeit"); the text it shows is
// its value, so a screen reader reads both. A plain label would hide its text behind the name.
class TStatusFeld : public QLabel {
  Q_OBJECT

 public:
  TStatusFeld(const QString& name, const QString& text, QWidget* parent = nullptr);
};
