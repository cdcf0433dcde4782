#include "kern/Regeln.h"

namespace kern {

QString zeit_text(quint32 s) { return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s % 3600) / 60).arg(s % 60); }

}  // namespace kern
