/*
 * Runs the game in which the computer guesses and the player scores. `beginnen` clears the rows
 * and asks `raten` for the first guess. `bewerten` compares the shown scores with the confirmed
 * ones, stores the new score and drops every later row. It then ends on an all-right score or asks
 * `raten` for the next guess. `raten` asks `tipp` for a guess that fits every confirmed row, so
 * every row but the last always holds a `wertung`.
 */
#include "kern/Rechner.h"

#include <algorithm>

#include "kern/Tipp.h"

namespace kern {

Rechner::Rechner(const Codemenge& menge, qint32 versuche) : codes(menge), hoechstens(std::max(versuche, 1)) {}

bool Rechner::zulaessig(const Wertung& w, qint32 n) { return w.gut >= 0 && w.richtig >= 0 && w.gut + w.richtig <= n; }

Rechner::Schritt Rechner::beginnen() {
  liste.clear();
  return raten(0);
}

Rechner::Schritt Rechner::bewerten(qsizetype k, const QList<Wertung>& gezeigt) {
  const qsizetype alle = liste.size();
  // A row outside the list, or fewer shown scores than rows, leaves everything as it is.
  if (k < 0 || k >= alle || gezeigt.size() < alle) return {Folge::Unveraendert, k, alle};
  for (qsizetype j = 0; j < k; ++j)
    if (liste[j].wertung != gezeigt[j]) return {Folge::Zurueckgehalten, j, alle};
  const Wertung w = gezeigt[k];
  if (!zulaessig(w, codes.stellen())) return {Folge::Unmoeglich, k, alle};
  // Only an earlier row, confirmed again with its old score, keeps its successors; the last row is
  // always scored anew.
  if (k + 1 < alle && liste[k].wertung == w) return {Folge::Unveraendert, k, alle};

  liste[k].wertung = w;
  // The later guesses rested on the old score, so they go.
  liste.resize(k + 1);
  if (w.richtig == codes.stellen()) {
    // Taken for the code only if it could be: every score before it must be what it gives.
    const bool passt = codes.enthaelt(liste[k].code) && codes.passt(liste[k].code, bewertete(k));
    return {passt ? Folge::Gefunden : Folge::Widerspruch, k, k + 1};
  }
  return raten(k + 1);
}

QList<Versuch> Rechner::bewertete(qsizetype anzahl) const {
  QList<Versuch> v;
  for (qsizetype j = 0; j < anzahl; ++j) {
    Versuch w;
    std::copy(liste[j].code, liste[j].code + STELLEN, w.tipp);
    w.gut = liste[j].wertung->gut;
    w.richtig = liste[j].wertung->richtig;
    v << w;
  }
  return v;
}

Rechner::Schritt Rechner::raten(qsizetype behalten) {
  const std::optional<Tipp> t = tipp(codes, bewertete(liste.size()));
  const qsizetype letzte = liste.size() - 1;
  if (!t) return {Folge::Widerspruch, letzte, behalten};
  // Checked after `tipp`, so a contradiction is reported first; with `hoechstens` 1 the first
  // scored row already gives up.
  if (liste.size() >= hoechstens) return {Folge::Aufgegeben, letzte, behalten};
  Zeile z;
  std::copy(t->code, t->code + STELLEN, z.code);
  liste << z;
  return {Folge::Geraten, liste.size() - 1, behalten};
}

}  // namespace kern
