#include "kern/Tipp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <queue>
#include <random>
#include <thread>
#include <vector>

#include "kern/Bewertung.h"

namespace kern {

namespace {

// Guesses whose bits lie this close count as equally good.
constexpr double GLEICH = 1e-9;
// Up to this many possible codes every guess is scored on every code.
constexpr size_t EXAKT_BIS = 2000;
// Guesses times codes an exact search may score beyond that; above it the guesses are ranked on
// a sample of the codes first, and only the best of them scored on every code.
constexpr quint64 AUFWAND = 20'000'000;
constexpr size_t STICHPROBE_MIN = 100;
constexpr size_t ENGERE_WAHL = 24;
constexpr quint32 SAAT = 20261215;

// A score as richtig * 8 + gemeinsam.
constexpr size_t FAECHER = 64;
using Faecher = std::array<quint32, FAECHER>;

// Four tallies in turn: a code scored like the one before does not wait for its count.
KERN_ZAEHLEND void verteilen(Muster g, const Muster* codes, size_t anzahl, quint32* fach) {
  quint32 f[4][FAECHER] = {};
  auto platz = [g](Muster c) { return richtig(g, c) * 8 + gemeinsam(g, c); };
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

// bits[i] = rechnen(i) for every i, on two cores when there is enough to do.
void verteilt(std::vector<double>& bits, quint64 aufwand, const std::function<double(size_t)>& rechnen) {
  auto teil = [&](size_t von, size_t bis) {
    for (size_t i = von; i < bis; ++i) bits[i] = rechnen(i);
  };
  const size_t mitte = bits.size() / 2;
  if (aufwand < 500'000 || std::thread::hardware_concurrency() < 2) {
    teil(0, bits.size());
    return;
  }
  std::thread zweiter(teil, mitte, bits.size());
  teil(0, mitte);
  zweiter.join();
}

KERN_ZAEHLEND void auslesen(const Muster* codes, size_t anzahl, const Wertung* w, size_t k, std::vector<char>& passt) {
  passt.assign(anzahl, 1);
  for (size_t c = 0; c < anzahl; ++c)
    for (size_t j = 0; j < k; ++j)
      if (!gibt(codes[c], w[j])) {
        passt[c] = 0;
        break;
      }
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
  const qint32 n = menge.stellen();
  const std::vector<Wertung> w = wertungen(versuche, n);
  Moeglich m;
  std::vector<Muster> block;
  std::vector<quint32> zahlen;
  std::vector<char> passt;
  block.reserve(4096);
  auto abarbeiten = [&] {
    auslesen(block.data(), block.size(), w.data(), w.size(), passt);
    for (size_t c = 0; c < block.size(); ++c)
      if (passt[c]) {
        m.muster.push_back(block[c]);
        m.zahl.push_back(zahlen[c]);
      }
    block.clear();
    zahlen.clear();
  };
  alle_codes(n, menge.doppelt, [&](const qint32* code, Muster mu) {
    block.push_back(mu);
    zahlen.push_back(als_zahl(code, n));
    if (block.size() == block.capacity()) abarbeiten();
    return true;
  });
  abarbeiten();
  return m;
}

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

  // The smallest guess of every class, ascending.
  std::vector<quint32> vertreter() const {
    std::vector<quint32> v;
    qint32 g[STELLEN] = {};
    ab(0, 0, 0, g, v);
    return v;
  }

 private:
  void ab(qint32 i, qint32 frei_benutzt, quint32 zahl, qint32 g[STELLEN], std::vector<quint32>& v) const {
    if (i == n_) {
      if (kleinster(g)) v.push_back(zahl);
      return;
    }
    for (qint32 z = 0; z < 10; ++z) {
      const qint32 f = frei_nr_[z];
      if (!bekannt_[z] && z != fehlend_ && !(f >= 0 && f <= frei_benutzt)) continue;
      g[i] = z;
      ab(i + 1, f == frei_benutzt ? frei_benutzt + 1 : frei_benutzt, zahl * 10 + quint32(z), g, v);
    }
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
    double summe = 0;
    for (quint32 s : f) summe += xlog_[s];
    return log_gesamt_ - summe / double(anzahl_);
  }

 private:
  const Muster* codes_;
  size_t anzahl_;
  std::vector<double> xlog_;
  double log_gesamt_ = 0;
};

// The best of the sample's ranking, to be scored on every code.
std::vector<quint32> engere_wahl(const std::vector<quint32>& vertreter, const Moeglich& m, qint32 n) {
  const size_t gesamt = m.muster.size();
  const size_t umfang = std::min(gesamt, std::max<size_t>(STICHPROBE_MIN, AUFWAND / vertreter.size()));
  // The same position always draws the same sample.
  std::vector<quint32> index(gesamt);
  std::iota(index.begin(), index.end(), 0);
  std::mt19937 zufall(SAAT);
  for (size_t i = 0; i < umfang; ++i) std::swap(index[i], index[i + zufall() % (gesamt - i)]);
  index.resize(umfang);
  std::sort(index.begin(), index.end());
  std::vector<Muster> probe;
  probe.reserve(umfang);
  for (quint32 i : index) probe.push_back(m.muster[i]);

  const Bitwaage waage(probe.data(), probe.size());
  using Rang = std::pair<double, quint32>;  // bits, and the guess; the smaller guess ranks first
  // Ordered best first, so the queue's top is the worst kept.
  auto besser = [](const Rang& a, const Rang& b) {
    return a.first > b.first || (a.first == b.first && a.second < b.second);
  };
  std::priority_queue<Rang, std::vector<Rang>, decltype(besser)> beste(besser);
  std::vector<double> bits(vertreter.size());
  verteilt(bits, quint64(vertreter.size()) * umfang, [&](size_t i) { return waage.bits(vertreter[i], n); });
  for (size_t i = 0; i < vertreter.size(); ++i) {
    beste.push({bits[i], vertreter[i]});
    if (beste.size() > ENGERE_WAHL) beste.pop();
  }
  std::vector<quint32> wahl;
  for (; !beste.empty(); beste.pop()) wahl.push_back(beste.top().second);
  std::sort(wahl.begin(), wahl.end());
  return wahl;
}

}  // namespace

std::optional<Tipp> tipp(const Codemenge& menge, const QList<Versuch>& versuche) {
  const qint32 n = menge.stellen();
  const Moeglich m = moegliche(menge, versuche);
  if (m.zahl.empty()) return std::nullopt;

  Tipp t;
  if (m.zahl.size() == 1) {
    ziffern_von(m.zahl[0], n, t.code);
    t.schlimmstenfalls = 1;
    t.erwartet = 1;
    t.bits = 0;
    t.koennte_code_sein = true;
    return t;
  }

  const std::vector<quint32> vertreter = Klassen(n, versuche, m).vertreter();
  const size_t gesamt = m.muster.size();
  t.exakt = n <= 4 || gesamt <= EXAKT_BIS || quint64(vertreter.size()) * gesamt <= AUFWAND;
  const std::vector<quint32> wahl = t.exakt ? vertreter : engere_wahl(vertreter, m, n);

  // Ascending, so the first of the best is the smallest.
  const Bitwaage waage(m.muster.data(), gesamt);
  std::vector<double> bits(wahl.size());
  verteilt(bits, quint64(wahl.size()) * gesamt, [&](size_t i) { return waage.bits(wahl[i], n); });
  const double hoechste = *std::max_element(bits.begin(), bits.end());
  size_t bester = wahl.size();
  for (size_t i = 0; i < wahl.size(); ++i) {
    if (bits[i] < hoechste - GLEICH) continue;
    if (bester == wahl.size()) bester = i;
    if (m.enthaelt(wahl[i])) {
      bester = i;
      break;
    }
  }

  ziffern_von(wahl[bester], n, t.code);
  Faecher f{};
  verteilen(muster(t.code, n), m.muster.data(), gesamt, f.data());
  const Wert w = werten(f, gesamt);
  t.schlimmstenfalls = w.schlimmstenfalls;
  t.erwartet = w.erwartet;
  t.bits = w.bits;
  t.koennte_code_sein = m.enthaelt(wahl[bester]);
  return t;
}

}  // namespace kern
