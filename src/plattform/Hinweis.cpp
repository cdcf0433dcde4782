/*
 * Splits a hint into tool tip and status tip, keeping the whole text in the "hint" property.
 */
#include "plattform/Hinweis.h"

#include <QAction>
#include <QWidget>

QString hint_kurz(const QString& hint) {
  // Only the first bar splits: "a|b|c" gives "a" and "b|c".
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.left(bar);
}

QString hint_lang(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}

void hint_setzen(QWidget* w, const QString& hint) {
  w->setProperty("hint", hint);
  w->setToolTip(hint_kurz(hint));
  w->setStatusTip(hint_lang(hint));
}

void hint_setzen(QAction* a, const QString& hint) {
  a->setProperty("hint", hint);
  a->setToolTip(hint_kurz(hint));
  a->setStatusTip(hint_lang(hint));
}
