// The table's maker searches every hint itself: it has no table to look in.
#include "kern/Eroeffnung.h"

namespace kern {

const Tipp* eroeffnung(qint32, bool) { return nullptr; }

}  // namespace kern
