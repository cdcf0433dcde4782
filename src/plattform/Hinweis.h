#pragma once

#include <QString>

class QAction;
class QWidget;

// A hint is stored as "short|long": the short part is the tool tip, the long part the status tip.
// Without a "|" the whole text is both.
QString hint_kurz(const QString& hint);
QString hint_lang(const QString& hint);
void hint_setzen(QWidget* w, const QString& hint);
void hint_setzen(QAction* a, const QString& hint);
