#pragma once

#include <QString>

// The rules of the game, over plain values.
namespace kern {

// The clock text: hours, minutes and seconds without leading zeros; hours do not wrap.
QString zeit_text(quint32 s);

}  // namespace kern
