#pragma once

#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <vector>

#include "kern/Analyse.h"
#include "kern/Regeln.h"

// The score in two AND-and-count steps, for the analysis and the hint, which score a code
// against hundreds of thousands of others. Same result as `bewerten` by its closed form. And the
// one listing of the codes they score against.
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

// gut + richtig of a score. A game file may bring any number: one no guess can give stays one no
// code gives, without the sum overflowing.
inline qint32 gemeinsam(const Versuch& v) {
  const auto moeglich = [](qint32 zahl) { return zahl >= 0 && zahl <= STELLEN; };
  return moeglich(v.gut) && moeglich(v.richtig) ? v.gut + v.richtig : -1;
}

inline std::vector<Wertung> wertungen(const QList<Versuch>& versuche, qint32 n) {
  std::vector<Wertung> w;
  w.reserve(versuche.size());
  for (const Versuch& v : versuche) w.push_back({muster(v.tipp, n), v.richtig, gemeinsam(v)});
  return w;
}

inline bool gibt(Muster code, const Wertung& w) {
  return richtig(code, w.tipp) == w.richtig && gemeinsam(code, w.tipp) == w.gemeinsam;
}

// The guesses that rule out some code: one with no digit a code holds (0-8) on the played positions,
// scored 0/0, rules out none, and a guess scored as before rules out nothing more.
inline QList<Versuch> wirksame(const QList<Versuch>& versuche, qint32 n) {
  QList<Versuch> w;
  auto gleich = [n](const Versuch& a, const Versuch& b) {
    return a.gut == b.gut && a.richtig == b.richtig && std::equal(a.tipp, a.tipp + n, b.tipp);
  };
  for (const Versuch& v : versuche) {
    const bool leer = std::none_of(v.tipp, v.tipp + n, [](qint32 z) { return z >= 0 && z <= 8; });
    if (leer && v.gut == 0 && v.richtig == 0) continue;
    if (std::any_of(w.begin(), w.end(), [&](const Versuch& x) { return gleich(x, v); })) continue;
    w << v;
  }
  return w;
}

namespace detail {

// Walks the codes position by position with each guess's counts so far, and leaves a prefix, with
// all its codes, as soon as some guess can no longer reach its score.
template <typename F>
class Codesuche {
 public:
  Codesuche(qint32 n, bool doppelt, const QList<Versuch>& versuche, F& f) : n_(n), doppelt_(doppelt), f_(f) {
    for (const Versuch& v : wirksame(versuche, n)) {
      Vorgabe g;
      for (qint32 i = 0; i < n_; ++i) {
        const qint32 z = v.tipp[i];
        g.ziffer[i] = z >= 0 && z <= 9 ? z : -1;
        if (g.ziffer[i] >= 0) ++g.anzahl[z];
      }
      g.richtig = v.richtig;
      g.gemeinsam = gemeinsam(v);
      vorgaben_.push_back(g);
    }
    k_ = qint32(vorgaben_.size());
    stand_.assign(size_t(n_ + 1) * vorgaben_.size(), {});
  }

  bool ab(qint32 i, Muster mu) {
    if (i >= n_) return f_(static_cast<const qint32*>(code_), mu);
    const qint32 danach = n_ - i - 1;
    const Stand* jetzt = stand_.data() + size_t(i) * k_;
    Stand* weiter = stand_.data() + size_t(i + 1) * k_;
    for (qint32 z = 0; z <= 8; ++z) {
      if (!doppelt_ && schon_[z]) continue;
      bool geht = true;
      for (qint32 j = 0; j < k_ && geht; ++j) {
        const Vorgabe& g = vorgaben_[j];
        weiter[j].richtig = jetzt[j].richtig + (g.ziffer[i] == z);
        weiter[j].gemeinsam = jetzt[j].gemeinsam + (schon_[z] < g.anzahl[z]);
        geht = weiter[j].richtig <= g.richtig && weiter[j].richtig + danach >= g.richtig &&
               weiter[j].gemeinsam <= g.gemeinsam && weiter[j].gemeinsam + danach >= g.gemeinsam;
      }
      if (!geht) continue;
      code_[i] = z;
      const Muster mit{mu.stellen | stellen_bit(i, z), mu.anzahl | anzahl_bit(z, unsigned(schon_[z]))};
      // The last position without a call per code: most of the time is spent there.
      if (danach == 0) {
        if (!f_(static_cast<const qint32*>(code_), mit)) return false;
        continue;
      }
      ++schon_[z];
      const bool mehr = ab(i + 1, mit);
      --schon_[z];
      if (!mehr) return false;
    }
    return true;
  }

 private:
  struct Vorgabe {
    qint32 ziffer[STELLEN] = {};
    qint32 anzahl[10] = {};
    qint32 richtig = 0;
    qint32 gemeinsam = 0;
  };
  struct Stand {
    qint32 richtig = 0;
    qint32 gemeinsam = 0;
  };

  qint32 n_;
  bool doppelt_;
  F& f_;
  qint32 k_ = 0;
  std::vector<Vorgabe> vorgaben_;
  // The counts after each position, one row of guesses per position.
  std::vector<Stand> stand_;
  qint32 schon_[10] = {};
  qint32 code_[STELLEN] = {9, 9, 9, 9, 9, 9};
};

}  // namespace detail

// Calls f(code, muster) on every code of the set that gives every score of `versuche` (without
// guesses, every code) in ascending order, until f returns false. Positions from n on hold 9.
template <typename F>
void jeder_code(const Codemenge& menge, const QList<Versuch>& versuche, F&& f) {
  detail::Codesuche<F> suche(menge.stellen(), menge.doppelt, versuche, f);
  suche.ab(0, Muster{});
}

}  // namespace kern
