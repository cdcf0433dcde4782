#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <source_location>

class QAbstractButton;
class QTimer;

// Answers the modal windows that a test provokes, one after the other, as a person would: each
// step gets the next modal window that opens, reads it and presses a button. A window that is
// still open after the deadline is closed here and the test fails, so no test hangs on a dialog
// and no "cancel" test passes by accident. Answers still queued when the helper goes out of scope
// fail the test too. Failures name the place in the test that set the helper up or queued the step.
class Modal : public QObject {
  Q_OBJECT

 public:
  using Schritt = std::function<void(QWidget* fenster)>;

  explicit Modal(int frist_ms = 8000, std::source_location ort = std::source_location::current());
  ~Modal() override;

  // Queues an answer for the next modal window. Returns *this for chaining.
  Modal& dann(Schritt schritt, std::source_location ort = std::source_location::current());
  // Shortcuts: press the button with this caption (as shown, "&" included), remembering the text.
  Modal& druecke(const QString& beschriftung, std::source_location ort = std::source_location::current());

  bool fertig() const { return schritte.isEmpty() && !fehlschlag; }
  int offen() const { return static_cast<int>(schritte.size()); }
  // Texts of the message boxes and titles of the windows answered so far, in order.
  QStringList texte;
  QStringList titel;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void pruefen();
  void aufgeben(QWidget* w, const char* grund, const std::source_location& wo);
  void scheitern(const char* grund, const std::source_location& wo);

  struct Eintrag {
    Schritt schritt;
    std::source_location ort;
  };
  QList<Eintrag> schritte;
  std::source_location angelegt;
  // Monotonic: a change of the wall clock neither fires nor stalls a deadline.
  QElapsedTimer uhr;
  QPointer<QWidget> zuletzt;
  QTimer* takt;
  qint64 seit = 0;
  int frist;
  bool fehlschlag = false;
};

// The text of a message box, or of the first label of another window.
QString fenstertext(QWidget* fenster);
// The button of the window whose caption is `beschriftung`; nullptr if there is none.
QAbstractButton* knopf(QWidget* fenster, const QString& beschriftung);
// Clicks that button; fails the test (without crashing) when it is missing.
void klicke(QWidget* fenster, const QString& beschriftung);
// Answers a file dialog: types the name into its file name field and accepts.
void datei_waehlen(QWidget* fenster, const QString& pfad);
