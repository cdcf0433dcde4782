/*
 * Finds the work area of the screen showing most of a rectangle, and fits a rectangle into such an
 * area.
 */
#include "plattform/Bildschirm.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

QRect freie_flaeche(const QRect& r) {
  QRect beste;
  qint64 groesste = 0;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect schnitt = s->availableGeometry().intersected(r);
    const qint64 flaeche = qint64(schnitt.width()) * schnitt.height();
    if (!schnitt.isEmpty() && flaeche > groesste) {
      groesste = flaeche;
      beste = s->availableGeometry();
    }
  }
  // Lying on no screen, r gets the primary screen's area; with no screen at all the result is a
  // null rectangle.
  if (beste.isNull())
    if (const QScreen* s = QGuiApplication::primaryScreen()) beste = s->availableGeometry();
  return beste;
}

QRect eingepasst(QRect r, const QRect& frei) {
  if (frei.isEmpty()) return r;
  r.setSize(r.size().boundedTo(frei.size()));
  // right() is left()+width()-1: a 100 wide r in a frame spanning 0..799 starts at 700 at most.
  r.moveLeft(std::clamp(r.left(), frei.left(), frei.right() - r.width() + 1));
  r.moveTop(std::clamp(r.top(), frei.top(), frei.bottom() - r.height() + 1));
  return r;
}
