#pragma once

#include <QList>
#include <QtGlobal>
#include <optional>

#include "kern/Regeln.h"

// What each guess of a game told the player: of all codes the options allow, how many still
// gave every score shown before the guess and after it.
namespace kern {

struct Versuch {
  qint32 tipp[STELLEN] = {};
  qint32 gut = 0;
  qint32 richtig = 0;
};

// Codes are the drawn ones: digits 0 to 8 in the n = ziffern played positions, all different
// unless doppelt. Positions beyond n never change a score.
struct Codemenge {
  qint32 ziffern = 6;
  bool doppelt = true;

  qint32 stellen() const;
  quint64 anzahl() const;
  bool enthaelt(const qint32 code[STELLEN]) const;
  // Whether `code` gives every score of the guesses.
  bool passt(const qint32 code[STELLEN], const QList<Versuch>& versuche) const;
};

struct Analysezeile {
  quint64 vorher = 0;   // codes possible before the guess
  quint64 nachher = 0;  // and after its score
  bool haette_code_sein_koennen = false;
  // log2(vorher / nachher); empty when no code gives the scores shown.
  std::optional<double> bits() const;
};

struct Analyse {
  QList<Analysezeile> zeilen;  // one per guess
  quint64 jetzt_moeglich = 0;  // after the last guess
};

Analyse analysieren(const Codemenge& menge, const QList<Versuch>& versuche);

// The k-th possible code (counting from 0, in ascending order); false when there are k or fewer.
bool moeglicher_code(const Codemenge& menge, const QList<Versuch>& versuche, quint64 k, qint32 code[STELLEN]);

}  // namespace kern
