#include "plattform/Hilfe.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

void hilfe_setzen(QObject* o, HilfeArt art, int kontext, const QString& stichwort) {
  o->setProperty("hilfeArt", art == HilfeArt::Kontext ? 0 : 1);
  o->setProperty("hilfeKontext", kontext);
  o->setProperty("hilfeStichwort", stichwort);
}

HilfeArt hilfe_art(const QObject* o) {
  return o->property("hilfeArt").toInt() == 1 ? HilfeArt::Stichwort : HilfeArt::Kontext;
}

int hilfe_kontext(const QObject* o) { return o->property("hilfeKontext").toInt(); }

QString hilfe_stichwort(const QObject* o) { return o->property("hilfeStichwort").toString(); }

bool hilfe_gesetzt(const QObject* o) {
  return hilfe_art(o) == HilfeArt::Kontext ? hilfe_kontext(o) != 0 : !hilfe_stichwort(o).isEmpty();
}

const QObject* hilfe_ziel(const QObject* start) {
  for (const QObject* o = start; o; o = o->parent()) {
    if (hilfe_gesetzt(o)) return o;
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w && w->isWindow()) break;
  }
  return nullptr;
}
