#pragma once

#include <QByteArray>

// The help file is a Qt binary resource (rcc --binary). Qt's own reader trusts every offset and
// size in it, so a damaged file could crash the viewer or make it allocate without end. This
// checks the whole file first: header, every node of the tree, names, data offsets and sizes, and
// what compressed pages unpack to. Only a file that passes is handed to Qt.
namespace hilfedatei {

// Far above any real help file; also the bound for all pages unpacked together.
inline constexpr qint64 HOECHSTENS = 16 * 1024 * 1024;

bool pruefen(const QByteArray& datei);

// Bounds for one page. Qt's layout of tables inside tables takes twice as long with each level
// (15 levels: a second, 20: half a minute) and its parser slows with the square of the depth, so a
// page beyond these is damaged, however the file holding it was built. Real pages stay far below.
inline constexpr qsizetype SEITE_HOECHSTENS = 64 * 1024;
inline constexpr int TIEFE_HOECHSTENS = 64;    // elements inside each other
inline constexpr int TABELLEN_HOECHSTENS = 8;  // tables inside each other
// Its parser slows with the square of the items in lists as well.
inline constexpr int LISTENPUNKTE_HOECHSTENS = 1000;

// Whether a page (HTML as UTF-8) stays within those bounds. Counts as Qt's parser nests, and
// rather more where the two could differ: a row or cell out of its place counts as a table, a tag
// inside a declaration or a style sheet counts, and a comment, a quote or a tag that does not end
// refuses the page.
bool seite_pruefen(const QByteArray& html);

}  // namespace hilfedatei
