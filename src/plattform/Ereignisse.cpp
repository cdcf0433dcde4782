#include "plattform/Ereignisse.h"

#include <QCoreApplication>
#include <QStatusTipEvent>

ApplicationEvents::ApplicationEvents(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

ApplicationEvents::~ApplicationEvents() {
  if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool ApplicationEvents::eventFilter(QObject*, QEvent* e) {
  if (e->type() != QEvent::StatusTip) return false;
  Hint = static_cast<QStatusTipEvent*>(e)->tip();
  if (OnHint) OnHint(this);
  // Taken here, so no window shows the tip a second way.
  return true;
}
