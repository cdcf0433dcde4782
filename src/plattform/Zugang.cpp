#include "plattform/Zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

void zugang_setzen(QWidget* w, const QString& name, const QString& beschreibung) {
  w->setAccessibleName(name);
  w->setAccessibleDescription(beschreibung);
}

namespace {

class EingabeDurchreichen : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int taste = static_cast<QKeyEvent*>(e)->key();
    QWidget* dialog = static_cast<QWidget*>(o)->window();
    if ((taste != Qt::Key_Return && taste != Qt::Key_Enter) || dialog == o) return false;
    QCoreApplication::sendEvent(dialog, e);
    return true;
  }
};

class StatusFeldZugang : public QAccessibleWidget {
 public:
  explicit StatusFeldZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* statusfeld_zugang(const QString& klasse, QObject* o) {
  if (klasse == QLatin1String("TStatusFeld") && o && o->isWidgetType())
    return new StatusFeldZugang(static_cast<QWidget*>(o));
  return nullptr;
}

}  // namespace

void eingabetaste_durchreichen(QWidget* dialog) {
  auto* filter = new EingabeDurchreichen(dialog);
  for (QGroupBox* g : dialog->findChildren<QGroupBox*>()) g->installEventFilter(filter);
  for (QRadioButton* r : dialog->findChildren<QRadioButton*>()) r->installEventFilter(filter);
}

TStatusFeld::TStatusFeld(const QString& name, const QString& text, QWidget* parent) : QLabel(text, parent) {
  static const bool eingerichtet = [] {
    QAccessible::installFactory(statusfeld_zugang);
    return true;
  }();
  Q_UNUSED(eingerichtet);
  setAccessibleName(name);
}
