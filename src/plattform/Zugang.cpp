#include "plattform/Zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>

void zugang_setzen(QWidget* w, const QString& name, const QString& beschreibung) {
  w->setAccessibleName(name);
  w->setAccessibleDescription(beschreibung);
}

namespace {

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

TStatusFeld::TStatusFeld(const QString& name, const QString& text, QWidget* parent) : QLabel(text, parent) {
  static const bool eingerichtet = [] {
    QAccessible::installFactory(statusfeld_zugang);
    return true;
  }();
  Q_UNUSED(eingerichtet);
  setAccessibleName(name);
}
