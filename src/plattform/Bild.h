#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <utility>

// An icon from picture files of known sizes, read only when a size is first drawn. QIcon's own
// file icons read every file at once, and the game's start would wait for all of them.
// A file "name.png" may have a twice-as-large "name@2x.png" beside it for HiDPI screens.
QIcon bild_icon(const QList<std::pair<QString, QSize>>& dateien);
