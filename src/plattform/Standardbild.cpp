/*
 * Sets a button's standard style icon only at its first Show. A BeimZeigen owned by the button
 * filters its events, sets the icon, then removes itself and is deleted later.
 */
#include "plattform/Standardbild.h"

#include <QAbstractButton>
#include <QEvent>

namespace {

class BeimZeigen : public QObject {
 public:
  BeimZeigen(QAbstractButton* knopf, QStyle::StandardPixmap bild) : QObject(knopf), bild(bild) {
    knopf->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      auto* knopf = static_cast<QAbstractButton*>(o);
      knopf->setIcon(knopf->style()->standardIcon(bild, nullptr, knopf));
      knopf->removeEventFilter(this);
      deleteLater();
    }
    // Returns false every time, so the button still gets the event.
    return false;
  }

 private:
  QStyle::StandardPixmap bild;
};

}  // namespace

void standardbild_setzen(QAbstractButton* knopf, QStyle::StandardPixmap bild) { new BeimZeigen(knopf, bild); }
