/*
 * Weighs played guesses against the hint. It measures, for each guess, the entropy of the codes
 * still possible before it, split by the score it gets. It grades a guess's bits against the best
 * guess's bits, plays the hint's own game against a known code, and finds the first guess that an
 * entry contradicts. Every score goes through `muster` and the `richtig`/`gemeinsam` counts.
 * `rechner_versuche` asks `tipp` with `Frist::keine()` each round, so no search is cut short by
 * time.
 */
#include "kern/Vergleich.h"

#include <array>
#include <cmath>
#include <vector>

#include "kern/Bewertung.h"
#include "kern/Tipp.h"

namespace kern {

namespace {

// A score as one number: richtig and gemeinsam are at most STELLEN each.
constexpr int WERTUNGEN = (STELLEN + 1) * 8;

// Folds a score into one index as richtig*8 + gemeinsam; for example, 2 richtig and 3 gemeinsam
// give 19. Scores stay distinct while gemeinsam is below 8.
int wertung_nr(Muster code, Muster tipp) { return richtig(code, tipp) * 8 + gemeinsam(code, tipp); }

// Entropy in bits of the split. Empty classes are skipped, taking 0·log 0 as 0. For example, 8
// codes split 4/2/2 give 0.5·1 + 0.25·2 + 0.25·2 = 1.5 bits.
double entropie(const std::array<quint64, WERTUNGEN>& klassen, quint64 alle) {
  double h = 0;
  for (quint64 k : klassen)
    if (k) h -= double(k) / double(alle) * std::log2(double(k) / double(alle));
  return h;
}

}  // namespace

QList<std::optional<double>> erwartete_bits(const Codemenge& menge, const QList<Versuch>& versuche) {
  const qint32 n = menge.stellen();
  const std::vector<Wertung> w = wertungen(versuche, n);
  const size_t k = w.size();
  // klassen[j] counts, per score of guess j, the codes still possible before j; vorher[j] is their
  // total.
  std::vector<std::array<quint64, WERTUNGEN>> klassen(k, std::array<quint64, WERTUNGEN>{});
  std::vector<quint64> vorher(k, 0);
  // One pass: a code counts for every guess up to the first whose score it does not give.
  jeder_code(menge, {}, [&](const qint32*, Muster m) {
    for (size_t j = 0; j < k; ++j) {
      ++klassen[j][wertung_nr(m, w[j].tipp)];
      ++vorher[j];
      // A code is counted for the guess whose score it fails, since it was still possible before
      // that guess, but not for any later guess.
      if (!gibt(m, w[j])) break;
    }
    return true;
  });
  QList<std::optional<double>> bits;
  // A guess that no code reached yields nullopt rather than a division by zero.
  for (size_t j = 0; j < k; ++j) bits << (vorher[j] ? std::optional(entropie(klassen[j], vorher[j])) : std::nullopt);
  return bits;
}

// Near-zero bits count as best only when the best also tells nothing and the guess could be the
// code. For example, with beste_bits 2.0, a guess of 1.7 is Gut (the bar is 1.6) and 1.5 is
// Schwach.
Urteil urteil(double bits, double beste_bits, bool koennte_code_sein) {
  // The hint's own tolerance for equal guesses.
  constexpr double GLEICH = 1e-9;
  if (bits < GLEICH) return beste_bits < GLEICH && koennte_code_sein ? Urteil::Bester : Urteil::Nichts;
  if (bits >= beste_bits - GLEICH) return Urteil::Bester;
  return bits >= GUT_AB * beste_bits ? Urteil::Gut : Urteil::Schwach;
}

std::optional<int> rechner_versuche(const Codemenge& menge, const qint32 code[STELLEN], int hoechstens,
                                    std::stop_token halt) {
  const qint32 n = menge.stellen();
  const Muster gesucht = muster(code, n);
  QList<Versuch> versuche;
  // Each round takes the hint for the scores so far, then scores it against `code` as a player
  // would.
  while (versuche.size() < hoechstens && !halt.stop_requested()) {
    const std::optional<Tipp> t = tipp(menge, versuche, Frist::keine());
    if (!t) return std::nullopt;
    Versuch v;
    std::copy(t->code, t->code + STELLEN, v.tipp);
    const Muster m = muster(v.tipp, n);
    v.richtig = richtig(gesucht, m);
    // gemeinsam also counts the exact matches, so they are subtracted to leave only the misplaced
    // ones.
    v.gut = gemeinsam(gesucht, m) - v.richtig;
    versuche << v;
    if (v.richtig == n) return int(versuche.size());
  }
  return std::nullopt;
}

std::optional<Widerspruch> widerspruch(const Codemenge& menge, const QList<Versuch>& versuche,
                                       const qint32 eintrag[STELLEN]) {
  const qint32 n = menge.stellen();
  const Muster e = muster(eintrag, n);
  for (qsizetype r = 0; r < versuche.size(); ++r) {
    const Muster m = muster(versuche[r].tipp, n);
    // Scores played guess r as if `eintrag` were the code; the first row whose gut or richtig
    // differs is returned with the would-be score.
    const Widerspruch w{r, gemeinsam(e, m) - richtig(e, m), richtig(e, m)};
    if (w.gut != versuche[r].gut || w.richtig != versuche[r].richtig) return w;
  }
  return std::nullopt;
}

}  // namespace kern
