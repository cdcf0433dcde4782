#pragma once

#include <QRect>

// The available area (work area, without panels) of the screen that shows most of `r`, or of the
// primary screen when none does.
QRect freie_flaeche(const QRect& r);

// `r` shrunk to `frei` where it is larger, and moved fully into it. An empty area leaves it be.
QRect eingepasst(QRect r, const QRect& frei);
