#pragma once

#include <QString>

class QObject;

// Help settings that every window, control and command carries. An item's settings are empty
// when it is of the context kind with context 0, or of the keyword kind without a keyword.
enum class HilfeArt { Kontext, Stichwort };

void hilfe_setzen(QObject* o, HilfeArt art, int kontext, const QString& stichwort = {});
HilfeArt hilfe_art(const QObject* o);
int hilfe_kontext(const QObject* o);
QString hilfe_stichwort(const QObject* o);
bool hilfe_gesetzt(const QObject* o);

// Walks from `start` outward through its parents up to its window and returns the first item
// whose help settings are not empty, or nullptr.
const QObject* hilfe_ziel(const QObject* start);
