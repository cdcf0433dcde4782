#include "kern/Optionen.h"

#include "kern/Analyse.h"
#include "kern/Statistik.h"

namespace kern {

Optionen Optionen::aus_dialog(bool fuenfzehn_spiele, bool sechs_ziffern, bool zeit, bool doppelt) {
  return {fuenfzehn_spiele ? 15 : 12, sechs_ziffern ? 6 : 4, zeit, doppelt};
}

bool Optionen::gezaehlt() const { return (spiele == 15 || spiele == 12) && (ziffern == 6 || ziffern == 4); }

Spielart Optionen::spielart() const { return {spiele, ziffern, doppelt}; }

// As many digits as the board shows: a game file's `ziffern` of 0 or 5 is played with four.
Codemenge Optionen::codemenge() const { return {stellen_4_und_5() ? STELLEN : 4, doppelt}; }

}  // namespace kern
