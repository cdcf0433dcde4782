#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Application-wide events: every change of the status tip anywhere in the program, also in a
// dialog or an open menu, becomes the application's hint and runs OnHint.
class ApplicationEvents : public QObject {
  Q_OBJECT

 public:
  explicit ApplicationEvents(QObject* parent = nullptr);
  ~ApplicationEvents() override;

  QString Hint;
  std::function<void(QObject* sender)> OnHint;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
};
