#pragma once

#include <QList>
#include <QtGlobal>
#include <bit>
#include <vector>

#include "kern/Analyse.h"
#include "kern/Regeln.h"

// The score in two AND-and-count steps, for the analysis and the hint, which score a code
// against hundreds of thousands of others. Same result as `bewerten` by its closed form.
namespace kern {

// Without it the counting instruction is a library call; ifunc picks the clone at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KERN_ZAEHLEND __attribute__((target_clones("popcnt", "default")))
#else
#define KERN_ZAEHLEND
#endif

// A code or guess over its first n positions: one bit per (position, digit), so that richtig
// counts the common bits; and per digit as many bits as it occurs, so that the common bits
// count the sum of the smaller counts. Digits outside 0-9 set no bit and never match.
struct Muster {
  quint64 stellen = 0;
  quint64 anzahl = 0;
};

inline quint64 stellen_bit(qint32 stelle, qint32 ziffer) { return quint64(1) << (stelle * 10 + ziffer); }
inline quint64 anzahl_bit(qint32 ziffer, unsigned schon) { return quint64(1) << (ziffer * 6 + schon); }

inline Muster muster(const qint32 ziffern[STELLEN], qint32 n) {
  Muster m;
  unsigned schon[10] = {};
  for (qint32 i = 0; i < n; ++i) {
    const qint32 z = ziffern[i];
    if (z < 0 || z > 9) continue;
    m.stellen |= stellen_bit(i, z);
    m.anzahl |= anzahl_bit(z, schon[z]++);
  }
  return m;
}

inline qint32 richtig(Muster a, Muster b) { return std::popcount(a.stellen & b.stellen); }
// gut + richtig: the digits guess and code have in common, wherever they stand.
inline qint32 gemeinsam(Muster a, Muster b) { return std::popcount(a.anzahl & b.anzahl); }

// A guess with the score shown for it, as the two counts above.
struct Wertung {
  Muster tipp;
  qint32 richtig = 0;
  qint32 gemeinsam = 0;
};

inline std::vector<Wertung> wertungen(const QList<Versuch>& versuche, qint32 n) {
  std::vector<Wertung> w;
  w.reserve(versuche.size());
  for (const Versuch& v : versuche) w.push_back({muster(v.tipp, n), v.richtig, v.gut + v.richtig});
  return w;
}

inline bool gibt(Muster code, const Wertung& w) {
  return richtig(code, w.tipp) == w.richtig && gemeinsam(code, w.tipp) == w.gemeinsam;
}

namespace detail {
template <typename F>
bool codes_ab(qint32 i, qint32 n, bool doppelt, qint32 code[STELLEN], Muster m, unsigned schon[10], F& f) {
  if (i >= n) return f(static_cast<const qint32*>(code), m);
  // The last position without a call per code: most of the time is spent here.
  if (i == n - 1) {
    for (qint32 z = 0; z <= 8; ++z) {
      if (!doppelt && schon[z]) continue;
      code[i] = z;
      if (!f(static_cast<const qint32*>(code),
             Muster{m.stellen | stellen_bit(i, z), m.anzahl | anzahl_bit(z, schon[z])}))
        return false;
    }
    return true;
  }
  for (qint32 z = 0; z <= 8; ++z) {
    if (!doppelt && schon[z]) continue;
    code[i] = z;
    const Muster weiter{m.stellen | stellen_bit(i, z), m.anzahl | anzahl_bit(z, schon[z])};
    ++schon[z];
    const bool mehr = codes_ab(i + 1, n, doppelt, code, weiter, schon, f);
    --schon[z];
    if (!mehr) return false;
  }
  return true;
}
}  // namespace detail

// Calls f(code, muster) on every drawn code of n positions (digits 0-8, all different unless
// doppelt; positions from n on hold 9) in ascending order, until f returns false.
template <typename F>
void alle_codes(qint32 n, bool doppelt, F&& f) {
  qint32 code[STELLEN] = {9, 9, 9, 9, 9, 9};
  unsigned schon[10] = {};
  detail::codes_ab(0, n, doppelt, code, Muster{}, schon, f);
}

}  // namespace kern
