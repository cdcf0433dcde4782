#pragma once

#include <QList>
#include <QtGlobal>
#include <optional>
#include <stop_token>

#include "kern/Analyse.h"
#include "kern/Regeln.h"

// Each guess weighed against the best one at its point, the hint's own game, and the check of an
// entry against the scores so far.
namespace kern {

// For each guess, what its score was bound to tell before it was made: the entropy of the codes
// that gave the earlier scores, split by the score the guess gets from each. Empty where no code
// gave the earlier scores.
QList<std::optional<double>> erwartete_bits(const Codemenge& menge, const QList<Versuch>& versuche);

enum class Urteil { Bester, Gut, Schwach, Nichts };

// A guess is "gut" from this share of the best guess's bits on.
constexpr double GUT_AB = 0.8;

// `bits` of a guess against `beste_bits` of the hint at the same point. A guess that may be the
// code is as good as any once nothing more can be learnt.
Urteil urteil(double bits, double beste_bits, bool koennte_code_sein);

// In how many guesses the hint, played from the first guess on, finds `code`. Empty when it does
// not within `hoechstens` guesses (a code the game never draws) or when stopped.
std::optional<int> rechner_versuche(const Codemenge& menge, const qint32 code[STELLEN], int hoechstens,
                                    std::stop_token halt = {});

// The first guess whose score `eintrag` would not give if it were the code.
struct Widerspruch {
  qsizetype reihe = 0;
  qint32 gut = 0;  // what the guess would have scored against `eintrag`
  qint32 richtig = 0;
};
std::optional<Widerspruch> widerspruch(const Codemenge& menge, const QList<Versuch>& versuche,
                                       const qint32 eintrag[STELLEN]);

}  // namespace kern
