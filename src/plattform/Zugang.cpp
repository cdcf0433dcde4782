/*
 * Accessibility helpers. A factory, installed once, gives TStatusFeld a text interface whose name
 * joins purpose and text. It gives widgets of classes registered by vorleser_uebergehen an
 * interface that drops children carrying the UEBERGEHEN property. Enter is forwarded from group
 * boxes and option buttons to their window, and blank-padded button captions get trimmed names.
 */
#include "plattform/Zugang.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSet>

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
    // The same event is sent to the window, where a dialog presses its default button. Returning
    // true keeps the group box or option button from taking Enter itself.
    if ((taste != Qt::Key_Return && taste != Qt::Key_Enter) || dialog == o) return false;
    QCoreApplication::sendEvent(dialog, e);
    return true;
  }
};

const char* const UEBERGEHEN = "zugang_uebergehen";

class StatusFeldZugang : public QAccessibleWidget {
 public:
  explicit StatusFeldZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

  // Value is the shown text. An unset Name becomes the purpose alone when the text is empty, else
  // "purpose: text", e.g. "Spielzeit" and "0:1:5" give "Spielzeit: 0:1:5".
  QString text(QAccessible::Text t) const override {
    const auto* feld = static_cast<const TStatusFeld*>(widget());
    if (t == QAccessible::Value) return feld->text();
    if (t == QAccessible::Name && feld->accessibleName().isEmpty()) {
      if (feld->text().isEmpty()) return feld->zweck();
      return QCoreApplication::translate("TStatusFeld", "%1: %2").arg(feld->zweck(), feld->text());
    }
    return QAccessibleWidget::text(t);
  }
};

// A widget whose tree leaves out the children marked by vorleser_uebergehen().
class GefilterterZugang : public QAccessibleWidget {
 public:
  explicit GefilterterZugang(QWidget* w)
      : QAccessibleWidget(w, qobject_cast<QDialog*>(w) ? QAccessible::Dialog : QAccessible::Client) {}

  // Count, child and index all use the same filtered list, so child i is the i-th unmarked child.
  // value gives null past the end, and a skipped child's index is -1.
  int childCount() const override { return int(kinder().size()); }
  QAccessibleInterface* child(int i) const override { return kinder().value(i); }
  int indexOfChild(const QAccessibleInterface* k) const override {
    return int(kinder().indexOf(const_cast<QAccessibleInterface*>(k)));
  }

 private:
  QList<QAccessibleInterface*> kinder() const {
    QList<QAccessibleInterface*> liste;
    for (int i = 0, n = QAccessibleWidget::childCount(); i < n; ++i) {
      QAccessibleInterface* k = QAccessibleWidget::child(i);
      if (k && !(k->object() && k->object()->property(UEBERGEHEN).toBool())) liste << k;
    }
    return liste;
  }
};

// Classes whose children may be left out; filled before their first interface is made.
QSet<QString>& gefilterte_klassen() {
  static QSet<QString> klassen;
  return klassen;
}

QAccessibleInterface* eigener_zugang(const QString& klasse, QObject* o) {
  if (!o || !o->isWidgetType()) return nullptr;
  if (klasse == QLatin1String("TStatusFeld")) return new StatusFeldZugang(static_cast<QWidget*>(o));
  // Requiring the object's own class name keeps the filtered interface to objects of exactly a
  // registered class.
  if (gefilterte_klassen().contains(klasse) && klasse == QLatin1String(o->metaObject()->className()))
    return new GefilterterZugang(static_cast<QWidget*>(o));
  return nullptr;
}

void fabrik_einrichten() {
  // The static is initialised once, so only the first call installs the factory.
  static const bool eingerichtet = [] {
    QAccessible::installFactory(eigener_zugang);
    return true;
  }();
  Q_UNUSED(eingerichtet);
}

}  // namespace

void eingabetaste_durchreichen(QWidget* dialog) {
  auto* filter = new EingabeDurchreichen(dialog);
  for (QGroupBox* g : dialog->findChildren<QGroupBox*>()) g->installEventFilter(filter);
  for (QRadioButton* r : dialog->findChildren<QRadioButton*>()) r->installEventFilter(filter);
}

void vorleser_uebergehen(QWidget* w) {
  fabrik_einrichten();
  w->setProperty(UEBERGEHEN, true);
  if (QWidget* eltern = w->parentWidget())
    gefilterte_klassen().insert(QLatin1String(eltern->metaObject()->className()));
}

void knopfnamen_putzen(QWidget* fenster) {
  for (QAbstractButton* k : fenster->findChildren<QAbstractButton*>()) {
    QString name = k->text();
    name.remove(u'&');
    // Only padded captions without a name of their own are touched: "&Hilfe " is named "Hilfe".
    if (name != name.trimmed() && k->accessibleName().isEmpty()) k->setAccessibleName(name.trimmed());
  }
}

// The name is left unset: then QLabel::setText tells readers of every new text.
TStatusFeld::TStatusFeld(const QString& zweck, const QString& text, QWidget* parent)
    : QLabel(text, parent), zweck_(zweck) {
  // Installs the factory so this label gets StatusFeldZugang.
  fabrik_einrichten();
}
