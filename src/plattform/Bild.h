#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <utility>

// An icon from picture files of known sizes, read only when a size is first drawn. QIcon's own
// file icons read every file at once, and the game's start would wait for all of them.
// A file "name.png" may have "name@2x.png" and "name@3x.png" beside it (likewise for any other
// suffix), drawn at twice and three times its size for HiDPI screens.
QIcon bild_icon(const QList<std::pair<QString, QSize>>& dateien);

// Of these files and their @2x/@3x drawings, the one that fills `pixel` device pixels with the
// least scaling down: the smallest at least that large, else the largest.
QString bild_datei(const QList<std::pair<QString, QSize>>& dateien, QSize pixel);
