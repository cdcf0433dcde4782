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

}  // namespace hilfedatei
