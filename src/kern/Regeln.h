#pragma once

#include <QString>

// The rules of the game, over plain values.
namespace kern {

// Positions of a code and of a guess; a four-digit game plays the first four.
constexpr int STELLEN = 6;

// The draw itself, from a seed: digits 0-8, all six different unless `doppelt`.
void code_ziehen(quint32 saat, bool doppelt, qint32 code[STELLEN]);

// Adds the score of `tipp` against `code` over the first n positions to gut and richtig.
void bewerten(const qint32 code[STELLEN], const qint32 tipp[STELLEN], qint32 n, qint32& gut, qint32& richtig);

// The clock text: hours, minutes and seconds without leading zeros; hours do not wrap.
QString zeit_text(quint32 s);

}  // namespace kern
