#include "plattform/Hilfe.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

namespace {

struct Hilfeangabe {
  HilfeArt art = HilfeArt::Kontext;
  int kontext = 0;
  QString stichwort;
};

// One property for all three: the board alone sets them on 120 cells while the window is built,
// and each dynamic property is a lookup and an event of its own.
constexpr char EIGENSCHAFT[] = "zfHilfe";

Hilfeangabe angabe(const QObject* o) { return o->property(EIGENSCHAFT).value<Hilfeangabe>(); }

}  // namespace

void hilfe_setzen(QObject* o, HilfeArt art, int kontext, const QString& stichwort) {
  o->setProperty(EIGENSCHAFT, QVariant::fromValue(Hilfeangabe{art, kontext, stichwort}));
}

HilfeArt hilfe_art(const QObject* o) { return angabe(o).art; }

int hilfe_kontext(const QObject* o) { return angabe(o).kontext; }

QString hilfe_stichwort(const QObject* o) { return angabe(o).stichwort; }

bool hilfe_gesetzt(const QObject* o) {
  const Hilfeangabe a = angabe(o);
  return a.art == HilfeArt::Kontext ? a.kontext != 0 : !a.stichwort.isEmpty();
}

const QObject* hilfe_ziel(const QObject* start) {
  for (const QObject* o = start; o; o = o->parent()) {
    if (hilfe_gesetzt(o)) return o;
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w && w->isWindow()) break;
  }
  return nullptr;
}
