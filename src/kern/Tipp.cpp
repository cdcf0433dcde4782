#include "kern/Tipp.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <thread>
#include <unordered_map>
#include <vector>

#include "kern/Bewertung.h"
#include "kern/Eroeffnung.h"

namespace kern {

namespace {

// Guesses whose bits lie this close count as equally good.
constexpr double GLEICH = 1e-9;
// Far above what rounding does to bits, far below any real difference.
constexpr double RUNDUNG = 1e-12;
// Guesses times codes a six-digit search may score; when the guesses that could still win need
// more, they are ranked on a sample of the codes first, and only the best of them scored on every
// code. About 50 ms of one core, half that on two: the hint must come in interactive time.
constexpr quint64 AUFWAND = 25'000'000;
// The most promising guesses scored first, so that a good one is known before the bounds cut.
constexpr size_t VORLAUF = 1024;
// A guess costs about as much as scoring this many codes besides the codes it is scored on.
constexpr size_t JE_TIPP = 64;
// Up to this many possible codes they are all scored first: costs nothing, and where they hold a
// best guess, spares weighing a million guesses that could at most equal it.
constexpr size_t WENIGE = 256;
constexpr size_t STICHPROBE_MIN = 32;
constexpr size_t ENGERE_WAHL = 24;
constexpr quint32 SAAT = 20261215;

// Work the clock never cuts short: a search below it gives the same hint on any machine. About
// 10 ms of one core on the slower machines the game runs on.
constexpr quint64 UNGEZAEHLT = 3'000'000;

// A score as richtig * 8 + gemeinsam.
constexpr size_t FAECHER = 64;
using Faecher = std::array<quint32, FAECHER>;

// Four tallies in turn: a code scored like the one before does not wait for its count.
KERN_ZAEHLEND void verteilen(Muster g, const Muster* codes, size_t anzahl, quint32* fach) {
  auto platz = [g](Muster c) { return richtig(g, c) * 8 + gemeinsam(g, c); };
  // A small sample does not pay for clearing and adding up four tallies.
  if (anzahl < 256) {
    for (size_t c = 0; c < anzahl; ++c) ++fach[platz(codes[c])];
    return;
  }
  quint32 f[4][FAECHER] = {};
  size_t c = 0;
  for (; c + 4 <= anzahl; c += 4) {
    ++f[0][platz(codes[c])];
    ++f[1][platz(codes[c + 1])];
    ++f[2][platz(codes[c + 2])];
    ++f[3][platz(codes[c + 3])];
  }
  for (; c < anzahl; ++c) ++f[0][platz(codes[c])];
  for (size_t i = 0; i < FAECHER; ++i) fach[i] += f[0][i] + f[1][i] + f[2][i] + f[3][i];
}

// When the search has to answer, by the clock, once it has done more than the work never cut short.
class Zeitgrenze {
 public:
  explicit Zeitgrenze(Frist frist)
      : ohne_(frist.dauer == Frist::keine().dauer),
        bis_(ohne_ ? std::chrono::steady_clock::time_point::max() : std::chrono::steady_clock::now() + frist.dauer) {}

  // Whether to stop, after `getan` comparisons in all.
  bool vorbei(quint64 getan) {
    if (ohne_ || getan < UNGEZAEHLT) return false;
    if (abgelaufen() || std::chrono::steady_clock::now() >= bis_) {
      abgelaufen_.store(true, std::memory_order_relaxed);
      return true;
    }
    return false;
  }

  // Whether some work was left undone for the clock.
  bool abgelaufen() const { return abgelaufen_.load(std::memory_order_relaxed); }

 private:
  bool ohne_;
  std::chrono::steady_clock::time_point bis_;
  std::atomic<bool> abgelaufen_{false};
};

// werte[i] = rechnen(i) for every i, on two cores when there is enough to do; each costs `je`
// comparisons, `vorher` were done before. Once the time is up the rest keep their values.
void verteilt(std::vector<double>& werte, quint64 je, quint64 vorher, Zeitgrenze& grenze,
              const std::function<double(size_t)>& rechnen) {
  const bool zwei = werte.size() * je >= 500'000 && std::thread::hardware_concurrency() >= 2;
  // Both halves go at the same pace: each counts the other's work as its own.
  const quint64 je_schritt = zwei ? 2 * je : je;
  auto teil = [&](size_t von, size_t bis) {
    for (size_t i = von; i < bis; ++i) {
      if (grenze.vorbei(vorher + (i - von) * je_schritt)) return;
      werte[i] = rechnen(i);
    }
  };
  const size_t mitte = werte.size() / 2;
  if (!zwei) {
    teil(0, werte.size());
    return;
  }
  std::thread zweiter(teil, mitte, werte.size());
  teil(0, mitte);
  zweiter.join();
}

quint32 als_zahl(const qint32* ziffern, qint32 n) {
  quint32 x = 0;
  for (qint32 i = 0; i < n; ++i) x = x * 10 + quint32(ziffern[i]);
  return x;
}

void ziffern_von(quint32 zahl, qint32 n, qint32 ziffern[STELLEN]) {
  std::fill(ziffern, ziffern + STELLEN, 0);
  for (qint32 i = n - 1; i >= 0; --i, zahl /= 10) ziffern[i] = qint32(zahl % 10);
}

Muster muster_von(quint32 zahl, qint32 n) {
  qint32 z[STELLEN];
  ziffern_von(zahl, n, z);
  return muster(z, n);
}

// The codes that give every score, in ascending order.
struct Moeglich {
  std::vector<Muster> muster;
  std::vector<quint32> zahl;

  bool enthaelt(quint32 x) const { return std::binary_search(zahl.begin(), zahl.end(), x); }
};

Moeglich moegliche(const Codemenge& menge, const QList<Versuch>& versuche) {
  Moeglich m;
  jeder_code(menge, versuche, [&](const qint32* code, Muster mu) {
    m.muster.push_back(mu);
    m.zahl.push_back(als_zahl(code, menge.stellen()));
    return true;
  });
  return m;
}

// How often each digit occurs in a guess.
using Ziffern = std::array<quint8, 10>;

// Guesses that must score alike: digits no guess has shown yet are interchangeable, digits no
// possible code holds all act like the smallest of them, and positions that every guess so far
// fills alike may change places. Only the smallest guess of each class is searched.
class Klassen {
 public:
  Klassen(qint32 n, const QList<Versuch>& versuche, const Moeglich& m) : n_(n) {
    quint64 belegt = 0;
    for (const Muster& c : m.muster) belegt |= c.stellen;
    bool vorhanden[10] = {};
    for (qint32 i = 0; i < n; ++i)
      for (qint32 z = 0; z < 10; ++z)
        if (belegt & stellen_bit(i, z)) vorhanden[z] = true;
    bool gezeigt[10] = {};
    for (const Versuch& v : versuche)
      for (qint32 i = 0; i < n; ++i)
        if (v.tipp[i] >= 0 && v.tipp[i] <= 9) gezeigt[v.tipp[i]] = true;
    fehlend_ = 9;
    for (qint32 z = 8; z >= 0; --z)
      if (!vorhanden[z]) fehlend_ = z;
    std::fill(std::begin(frei_nr_), std::end(frei_nr_), -1);
    for (qint32 z = 0; z < 10; ++z) {
      if (!vorhanden[z]) continue;
      if (gezeigt[z]) {
        bekannt_[z] = true;
      } else {
        frei_nr_[z] = qint32(frei_.size());
        frei_.push_back(z);
      }
    }
    std::array<qint32, STELLEN> p{};
    std::iota(p.begin(), p.begin() + n, 0);
    while (std::next_permutation(p.begin(), p.begin() + n)) {
      const bool gleich = std::all_of(versuche.begin(), versuche.end(), [&](const Versuch& v) {
        for (qint32 i = 0; i < n; ++i)
          if (v.tipp[p[i]] != v.tipp[i]) return false;
        return true;
      });
      if (gleich) tausch_.push_back(p);
    }
  }

  // Every multiset of digits (how often each occurs) whose orders hold the smallest guess of a
  // class: free digits only from the first on, no digit that no code holds but the one that
  // stands for all of them.
  std::vector<Ziffern> ziffernmengen() const {
    std::vector<Ziffern> mengen;
    Ziffern z{};
    mengen_ab(0, n_, z, mengen);
    return mengen;
  }

  // The smallest guesses of the classes among the orders of `menge`, ascending; stops early and
  // says false once `grenze` would be passed.
  bool vertreter(const Ziffern& menge, std::vector<quint32>& v, size_t grenze = SIZE_MAX) const {
    qint32 g[STELLEN] = {};
    qint32 i = 0;
    for (qint32 z = 0; z < 10; ++z)
      for (quint8 k = 0; k < menge[z]; ++k) g[i++] = z;
    do {
      if (!frei_der_reihe_nach(g) || !kleinster(g)) continue;
      if (v.size() >= grenze) return false;
      v.push_back(als_zahl(g, n_));
    } while (std::next_permutation(g, g + n_));
    return true;
  }

 private:
  bool zulaessig(qint32 z, const Ziffern& bisher) const {
    if (bekannt_[z] || z == fehlend_) return true;
    const qint32 f = frei_nr_[z];
    return f == 0 || (f > 0 && bisher[frei_[f - 1]] > 0);
  }

  void mengen_ab(qint32 z, qint32 rest, Ziffern& menge, std::vector<Ziffern>& mengen) const {
    if (z == 10) {
      if (rest == 0) mengen.push_back(menge);
      return;
    }
    const qint32 hoechstens = zulaessig(z, menge) ? rest : 0;
    for (qint32 k = 0; k <= hoechstens; ++k) {
      menge[z] = quint8(k);
      mengen_ab(z + 1, rest - k, menge, mengen);
    }
    menge[z] = 0;
  }

  // Free digits first appear in their own order, so that renaming them gives nothing smaller.
  bool frei_der_reihe_nach(const qint32 g[STELLEN]) const {
    qint32 naechster = 0;
    for (qint32 i = 0; i < n_; ++i) {
      const qint32 f = frei_nr_[g[i]];
      if (f > naechster) return false;
      if (f == naechster) ++naechster;
    }
    return true;
  }

  // Whether no change of places followed by renaming the free digits gives a smaller guess.
  bool kleinster(const qint32 g[STELLEN]) const {
    for (const auto& p : tausch_) {
      qint32 umbenannt[10];
      std::fill(std::begin(umbenannt), std::end(umbenannt), -1);
      qint32 naechste = 0;
      for (qint32 i = 0; i < n_; ++i) {
        qint32 z = g[p[i]];
        if (frei_nr_[z] >= 0) {
          if (umbenannt[z] < 0) umbenannt[z] = frei_[naechste++];
          z = umbenannt[z];
        }
        if (z != g[i]) {
          if (z < g[i]) return false;
          break;
        }
      }
    }
    return true;
  }

  qint32 n_;
  bool bekannt_[10] = {};
  qint32 frei_nr_[10];
  std::vector<qint32> frei_;
  qint32 fehlend_;
  std::vector<std::array<qint32, STELLEN>> tausch_;
};

struct Wert {
  double bits = 0;
  quint64 schlimmstenfalls = 0;
  double erwartet = 0;
};

Wert werten(const Faecher& f, quint64 gesamt) {
  Wert w;
  double summe = 0;
  double quadrate = 0;
  for (quint32 s : f) {
    if (!s) continue;
    w.schlimmstenfalls = std::max<quint64>(w.schlimmstenfalls, s);
    summe += s * std::log2(double(s));
    quadrate += double(s) * s;
  }
  w.bits = std::log2(double(gesamt)) - summe / gesamt;
  w.erwartet = quadrate / gesamt;
  return w;
}

// The bits of many guesses on the same codes, with s*log2(s) looked up.
class Bitwaage {
 public:
  Bitwaage(const Muster* codes, size_t anzahl) : codes_(codes), anzahl_(anzahl), xlog_(anzahl + 1, 0.0) {
    for (size_t s = 2; s <= anzahl; ++s) xlog_[s] = s * std::log2(double(s));
    log_gesamt_ = std::log2(double(anzahl));
  }

  double bits(quint32 zahl, qint32 n) const {
    Faecher f{};
    verteilen(muster_von(zahl, n), codes_, anzahl_, f.data());
    // Four sums, so that one addition need not wait for the one before.
    double summe[4] = {};
    for (size_t i = 0; i < FAECHER; i += 4)
      for (size_t k = 0; k < 4; ++k) summe[k] += xlog_[f[i + k]];
    return log_gesamt_ - (summe[0] + summe[1] + summe[2] + summe[3]) / double(anzahl_);
  }

 private:
  const Muster* codes_;
  size_t anzahl_;
  std::vector<double> xlog_;
  double log_gesamt_ = 0;
};

KERN_ZAEHLEND void nach_gemeinsam(quint64 anzahl, const std::vector<std::pair<quint64, quint32>>& gruppen,
                                  quint64 fach[STELLEN + 1]) {
  for (const auto& [b, codes] : gruppen) fach[std::popcount(anzahl & b)] += codes;
}

// The most bits any order of the digits `menge` could give: the bits of `gemeinsam` alone, plus
// for each of its values k the most `richtig` could add, which takes one of k + 1 values (when all
// n digits are shared, n - 1 of them right would make the last one right too). Within a class of
// `gemeinsam` that is at most log2 of the number of values or of the class's size.
class Schranke {
 public:
  Schranke(const Moeglich& m, qint32 n) : n_(n), gesamt_(double(m.muster.size())) {
    // Codes of the same digits in another order share `gemeinsam` with every guess.
    std::unordered_map<quint64, quint32> gleiche_ziffern;
    for (const Muster& c : m.muster) ++gleiche_ziffern[c.anzahl];
    gruppen_.assign(gleiche_ziffern.begin(), gleiche_ziffern.end());
  }

  size_t gruppen() const { return gruppen_.size(); }

  double operator()(const Ziffern& menge) const {
    quint64 a = 0;
    for (qint32 z = 0; z < 10; ++z)
      for (unsigned k = 0; k < menge[z]; ++k) a |= anzahl_bit(z, k);
    quint64 fach[STELLEN + 1] = {};
    nach_gemeinsam(a, gruppen_, fach);
    double bits = 0;
    for (qint32 k = 0; k <= n_; ++k) {
      if (!fach[k]) continue;
      const double p = double(fach[k]) / gesamt_;
      const double werte = k == n_ ? n_ : k + 1;
      bits += p * (std::log2(std::min(double(fach[k]), werte)) - std::log2(p));
    }
    return bits;
  }

 private:
  qint32 n_;
  double gesamt_;
  std::vector<std::pair<quint64, quint32>> gruppen_;
};

// A fixed sample of the codes: the same position always draws the same.
std::vector<Muster> stichprobe(const Moeglich& m, size_t umfang) {
  const size_t gesamt = m.muster.size();
  std::vector<quint32> index(gesamt);
  std::iota(index.begin(), index.end(), 0);
  std::mt19937 zufall(SAAT);
  for (size_t i = 0; i < umfang; ++i) std::swap(index[i], index[i + zufall() % (gesamt - i)]);
  index.resize(umfang);
  std::sort(index.begin(), index.end());
  std::vector<Muster> probe;
  probe.reserve(umfang);
  for (quint32 i : index) probe.push_back(m.muster[i]);
  return probe;
}

// The `behalten` guesses of most bits on `probe`, ascending.
std::vector<quint32> beste_auf(const std::vector<quint32>& tipps, const std::vector<Muster>& probe, qint32 n,
                               size_t behalten, quint64 vorher, Zeitgrenze& grenze) {
  const Bitwaage waage(probe.data(), probe.size());
  std::vector<double> bits(tipps.size(), -std::numeric_limits<double>::infinity());
  verteilt(bits, probe.size() + JE_TIPP, vorher, grenze, [&](size_t i) { return waage.bits(tipps[i], n); });
  // Most bits first; among equal bits the smaller guess.
  std::vector<quint32> rang(tipps.size());
  std::iota(rang.begin(), rang.end(), 0);
  auto besser = [&](quint32 a, quint32 b) { return bits[a] > bits[b] || (bits[a] == bits[b] && tipps[a] < tipps[b]); };
  if (rang.size() > behalten) {
    std::nth_element(rang.begin(), rang.begin() + qsizetype(behalten), rang.end(), besser);
    rang.resize(behalten);
  }
  std::vector<quint32> wahl;
  for (quint32 i : rang) wahl.push_back(tipps[i]);
  std::sort(wahl.begin(), wahl.end());
  return wahl;
}

// The best of `tipps` (most promising first) by a ranking on samples, to be scored on every code:
// in rounds, each keeping a sixteenth on a larger sample than the round before, each with an equal
// share of the budget.
std::vector<quint32> engere_wahl(const std::vector<quint32>& tipps, const Moeglich& m, qint32 n, quint64 budget,
                                 quint64 vorher, Zeitgrenze& grenze) {
  const size_t gesamt = m.muster.size();
  quint64 runden = 1;
  for (size_t c = tipps.size(); c > ENGERE_WAHL * 16; c /= 16) ++runden;
  // Where not all of them fit into the first round even on the smallest sample, the most promising.
  const size_t passen = size_t(budget / runden / (STICHPROBE_MIN + JE_TIPP));
  std::vector<quint32> wahl(tipps.begin(),
                            tipps.begin() + qsizetype(std::min(tipps.size(), std::max(passen, ENGERE_WAHL))));
  while (wahl.size() > ENGERE_WAHL) {
    const quint64 anteil = budget / runden / wahl.size();
    const size_t umfang =
        std::min<quint64>(gesamt, std::max<quint64>(STICHPROBE_MIN, anteil > JE_TIPP ? anteil - JE_TIPP : 0));
    const quint64 kosten = wahl.size() * (umfang + JE_TIPP);
    wahl = beste_auf(wahl, stichprobe(m, umfang), n, std::max(ENGERE_WAHL, wahl.size() / 16), vorher, grenze);
    if (grenze.abgelaufen()) return {};
    vorher += kosten;
  }
  return wahl;
}

}  // namespace

std::optional<quint32> unter_gleichen(const std::vector<Gewogen>& gewogen,
                                      const std::function<bool(quint32)>& koennte_code_sein) {
  double hoechste = -std::numeric_limits<double>::infinity();
  for (const Gewogen& g : gewogen) hoechste = std::max(hoechste, g.bits);
  std::optional<quint32> bester;
  bool bester_moeglich = false;
  for (const Gewogen& g : gewogen) {
    if (g.bits < hoechste - GLEICH) continue;
    const bool moeglich = koennte_code_sein(g.zahl);
    if (!bester || moeglich > bester_moeglich || (moeglich == bester_moeglich && g.zahl < *bester)) {
      bester = g.zahl;
      bester_moeglich = moeglich;
    }
  }
  return bester;
}

namespace {

std::optional<Tipp> suchen(const Codemenge& menge, const QList<Versuch>& versuche, const Moeglich& m,
                           Zeitgrenze& grenze) {
  const qint32 n = menge.stellen();
  if (m.zahl.empty()) return std::nullopt;

  Tipp t;
  if (m.zahl.size() == 1) {
    ziffern_von(m.zahl[0], n, t.code);
    t.schlimmstenfalls = 1;
    t.erwartet = 1;
    t.bits = 0;
    t.koennte_code_sein = true;
    t.moeglich = 1;
    return t;
  }

  const size_t gesamt = m.muster.size();
  const Klassen klassen(n, versuche, m);
  // The multisets of digits by what their orders could tell at most, highest first.
  std::vector<std::pair<double, Ziffern>> mengen;
  const Schranke schranke(m, n);
  quint64 vorab = 0;  // comparisons before the guesses are weighed
  {
    const std::vector<Ziffern> alle = klassen.ziffernmengen();
    // A bound the clock left unworked out rules nothing out.
    std::vector<double> bis(alle.size(), std::numeric_limits<double>::infinity());
    verteilt(bis, schranke.gruppen(), 0, grenze, [&](size_t i) { return schranke(alle[i]); });
    vorab = alle.size() * schranke.gruppen();
    for (size_t i = 0; i < alle.size(); ++i) mengen.emplace_back(bis[i], alle[i]);
  }
  std::stable_sort(mengen.begin(), mengen.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

  const Bitwaage waage(m.muster.data(), gesamt);
  std::vector<Gewogen> gewertet;
  double hoechste = -1;
  quint64 aufwand = 0;
  auto wiegen = [&](const std::vector<quint32>& tipps) {
    // Below any bits: a guess the clock left unweighed.
    std::vector<double> bits(tipps.size(), -1);
    verteilt(bits, gesamt + JE_TIPP, vorab + aufwand, grenze, [&](size_t i) { return waage.bits(tipps[i], n); });
    for (size_t i = 0; i < tipps.size(); ++i) {
      if (bits[i] < 0) continue;
      gewertet.push_back({tipps[i], bits[i]});
      hoechste = std::max(hoechste, bits[i]);
    }
    aufwand += quint64(tipps.size()) * (gesamt + JE_TIPP);
  };
  // The possible codes first where that is cheap: among equals a possible code goes first, so a
  // guess that cannot be the code matters only with more bits than the best of them.
  double moeglich_hoechste = -1;
  if (gesamt <= WENIGE) {
    wiegen(m.zahl);
    moeglich_hoechste = hoechste;
  }
  // Guesses are taken by their multiset's bound, highest first. One whose bound lies below the best
  // bits found cannot win, nor one whose bound does not pass the best possible code; the margins
  // cover rounding.
  auto geschlagen = [&](double schranke) {
    return schranke < hoechste - 2 * GLEICH || schranke <= moeglich_hoechste + RUNDUNG;
  };
  size_t naechste = 0;  // the first multiset not yet taken
  std::vector<quint32> wahl;
  std::vector<double> wahl_schranke;
  // Takes the orders of the multisets still in the race until `anzahl` guesses are reached; false
  // when that happened before the last of them.
  auto nehmen = [&](size_t anzahl) {
    for (; naechste < mengen.size() && !geschlagen(mengen[naechste].first); ++naechste) {
      const size_t vorher = wahl.size();
      if (!klassen.vertreter(mengen[naechste].second, wahl, anzahl)) {
        wahl.resize(vorher);
        return false;
      }
      wahl_schranke.resize(wahl.size(), mengen[naechste].first);
    }
    return true;
  };

  // The most promising first, so that a good guess is known before the race is counted. Six
  // digits: when the race costs more than the budget, it is scored in steps, each cutting what is
  // left; when it costs far more, or half the budget is spent, the rest is ranked on samples with
  // at most half the budget: a larger one did not rank better, it only took longer.
  t.exakt = true;
  const size_t je_tipp = gesamt + JE_TIPP;
  const size_t vorlauf = std::clamp<size_t>(AUFWAND / 8 / je_tipp, 1, VORLAUF);
  while (wahl.size() < vorlauf && naechste < mengen.size() && !geschlagen(mengen[naechste].first)) {
    klassen.vertreter(mengen[naechste].second, wahl);
    ++naechste;
  }
  wiegen(wahl);
  wahl.clear();
  bool ganz = nehmen(n <= 4 ? SIZE_MAX : 4 * size_t(AUFWAND / je_tipp));
  size_t von = 0;  // the first of `wahl` not yet scored
  for (;;) {
    while (wahl.size() > von && geschlagen(wahl_schranke[wahl.size() - 1])) {
      wahl.pop_back();
      wahl_schranke.pop_back();
    }
    if (!ganz || von == wahl.size() || grenze.abgelaufen()) break;
    const size_t rest = wahl.size() - von;
    const size_t tragbar = n <= 4 ? SIZE_MAX : size_t((AUFWAND - std::min(aufwand, AUFWAND)) / je_tipp);
    if (rest > tragbar && aufwand >= AUFWAND / 2) {
      ganz = false;
      break;
    }
    const size_t jetzt = rest <= tragbar ? rest : std::min(tragbar, std::max(VORLAUF, rest / 4));
    wiegen(std::vector<quint32>(wahl.begin() + qsizetype(von), wahl.begin() + qsizetype(von + jetzt)));
    von += jetzt;
  }
  if (!ganz && !grenze.abgelaufen()) {
    wahl.erase(wahl.begin(), wahl.begin() + qsizetype(von));
    wahl_schranke.erase(wahl_schranke.begin(), wahl_schranke.begin() + qsizetype(von));
    nehmen(SIZE_MAX);
    if (!wahl.empty()) {
      wiegen(engere_wahl(wahl, m, n, std::min(AUFWAND - std::min(aufwand, AUFWAND), AUFWAND / 2), vorab + aufwand,
                         grenze));
      t.exakt = false;
    }
  }

  t.exakt = t.exakt && !grenze.abgelaufen();
  const quint32 bester =
      unter_gleichen(gewertet, [&m](quint32 zahl) { return m.enthaelt(zahl); }).value_or(m.zahl.front());
  ziffern_von(bester, n, t.code);
  Faecher f{};
  verteilen(muster(t.code, n), m.muster.data(), gesamt, f.data());
  const Wert w = werten(f, gesamt);
  t.schlimmstenfalls = w.schlimmstenfalls;
  t.erwartet = w.erwartet;
  t.bits = w.bits;
  t.koennte_code_sein = m.enthaelt(bester);
  t.moeglich = gesamt;
  return t;
}

}  // namespace

std::optional<Tipp> tipp(const Codemenge& menge, const QList<Versuch>& versuche, Frist frist) {
  Zeitgrenze grenze(frist);
  const QList<Versuch> wirksam = wirksame(versuche, menge.stellen());
  // Guesses that rule out no code leave the position before the first guess.
  if (wirksam.isEmpty())
    if (const Tipp* t = eroeffnung(menge.stellen(), menge.doppelt)) return *t;
  return suchen(menge, wirksam, moegliche(menge, wirksam), grenze);
}

std::optional<Tipp> tipp_gesucht(const Codemenge& menge, const QList<Versuch>& versuche, Frist frist) {
  Zeitgrenze grenze(frist);
  const QList<Versuch> wirksam = wirksame(versuche, menge.stellen());
  return suchen(menge, wirksam, moegliche(menge, wirksam), grenze);
}

}  // namespace kern
