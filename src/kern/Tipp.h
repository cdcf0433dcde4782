#pragma once

#include <QList>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "kern/Analyse.h"
#include "kern/Regeln.h"

// The best next guess, by what its score is bound to tell.
namespace kern {

struct Tipp {
  qint32 code[STELLEN] = {};  // the guess; positions beyond the played ones hold 0
  // False when the guesses were first ranked on a sample of the codes, or time ran out first.
  bool exakt = true;
  quint64 schlimmstenfalls = 0;  // the most codes that can remain after its score
  double erwartet = 0;           // the number of codes expected to remain
  // What its score tells: the entropy of the partition of the possible codes by score.
  double bits = 0;
  bool koennte_code_sein = false;
  quint64 moeglich = 0;  // the codes that give every score so far
};

// How long the search may take before it answers with the best guess weighed so far. A search of
// little work is never cut short, so that it gives the same hint on any machine, however busy.
struct Frist {
  std::chrono::steady_clock::duration dauer = std::chrono::milliseconds(35);
  // To the end, however long it takes.
  static constexpr Frist keine() { return {std::chrono::steady_clock::duration::max()}; }
};

// A guess read as a number, with the bits its score tells.
struct Gewogen {
  quint32 zahl = 0;
  double bits = 0;
};

// The choice among equals: of the guesses within 1e-9 of the greatest bits, one that could be the
// code if any can, and of these the smallest. Empty when nothing was weighed.
std::optional<quint32> unter_gleichen(const std::vector<Gewogen>& gewogen,
                                      const std::function<bool(quint32)>& koennte_code_sein);

// Among every guess of digits 0-9 on the played positions (repeats allowed), one of greatest
// `bits`; among those within 1e-9 of the greatest, one that could be the code if there is one,
// and of these the smallest read as a number. When one code is left, that code. Empty when no
// code gives every score.
// Before any guess, and while the guesses rule out no code, the hint comes from a table the search
// made while building.
std::optional<Tipp> tipp(const Codemenge& menge, const QList<Versuch>& versuche, Frist frist = {});

// The same, always searched.
std::optional<Tipp> tipp_gesucht(const Codemenge& menge, const QList<Versuch>& versuche, Frist frist = {});

}  // namespace kern
