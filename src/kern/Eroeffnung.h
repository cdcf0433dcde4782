#pragma once

#include <QtGlobal>

#include "kern/Tipp.h"

namespace kern {

// The hint before any guess for a kind of game, from the table made while building; null for a
// kind the table does not hold.
const Tipp* eroeffnung(qint32 ziffern, bool doppelt);

}  // namespace kern
