#include "kern/Analyse.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kern/Bewertung.h"

namespace kern {

namespace {

constexpr qint32 HOECHSTE_ZIFFER = 8;
// Unplayed positions hold a digit no drawn code shows in play: a score never sees it.
constexpr qint32 FUELLER = 9;

bool verschieden(const qint32 code[STELLEN], qint32 n) {
  unsigned gesehen = 0;
  for (qint32 i = 0; i < n; ++i) {
    const unsigned bit = 1u << code[i];
    if (gesehen & bit) return false;
    gesehen |= bit;
  }
  return true;
}

bool gibt(const qint32 code[STELLEN], const Versuch& v, qint32 n) {
  qint32 gut = 0;
  qint32 richtig = 0;
  bewerten(code, v.tipp, n, gut, richtig);
  return gut == v.gut && richtig == v.richtig;
}

// erster_fehler[j] counts the codes whose first guess they do not give is guess j (k: none).
KERN_ZAEHLEND void durchgehen(const Muster* codes, size_t anzahl, const Wertung* w, qsizetype k,
                              quint64* erster_fehler) {
  for (size_t c = 0; c < anzahl; ++c) {
    qsizetype j = 0;
    while (j < k && gibt(codes[c], w[j])) ++j;
    ++erster_fehler[j];
  }
}

}  // namespace

qint32 Codemenge::stellen() const { return std::clamp(ziffern, 0, STELLEN); }

quint64 Codemenge::anzahl() const {
  quint64 n = 1;
  for (qint32 i = 0; i < stellen(); ++i) n *= doppelt ? HOECHSTE_ZIFFER + 1 : HOECHSTE_ZIFFER + 1 - i;
  return n;
}

bool Codemenge::enthaelt(const qint32 code[STELLEN]) const {
  const qint32 n = stellen();
  for (qint32 i = 0; i < n; ++i)
    if (code[i] < 0 || code[i] > HOECHSTE_ZIFFER) return false;
  return doppelt || verschieden(code, n);
}

bool Codemenge::passt(const qint32 code[STELLEN], const QList<Versuch>& versuche) const {
  const qint32 n = stellen();
  return std::all_of(versuche.begin(), versuche.end(), [code, n](const Versuch& v) { return gibt(code, v, n); });
}

std::optional<double> Analysezeile::bits() const {
  if (nachher == 0) return std::nullopt;
  return std::log2(double(vorher) / double(nachher));
}

Analyse analysieren(const Codemenge& menge, const QList<Versuch>& versuche) {
  const qsizetype anzahl = versuche.size();
  const qint32 n = menge.stellen();
  const std::vector<Wertung> w = wertungen(versuche, n);
  // Scored in blocks: the enumeration stays plain, the scoring loop tight.
  std::vector<quint64> erster_fehler(anzahl + 1, 0);
  std::vector<Muster> block;
  block.reserve(4096);
  auto abarbeiten = [&] {
    durchgehen(block.data(), block.size(), w.data(), anzahl, erster_fehler.data());
    block.clear();
  };
  jeder_code(menge, {}, [&](const qint32*, Muster m) {
    block.push_back(m);
    if (block.size() == block.capacity()) abarbeiten();
    return true;
  });
  abarbeiten();
  // bis[k]: codes that give the scores of the first k guesses.
  QList<quint64> bis(anzahl + 1, 0);
  for (qsizetype k = anzahl; k >= 0; --k) bis[k] = erster_fehler[k] + (k < anzahl ? bis[k + 1] : 0);

  Analyse a;
  for (qsizetype i = 0; i < anzahl; ++i) {
    Analysezeile z;
    z.vorher = bis[i];
    z.nachher = bis[i + 1];
    // The guess as a code: its unplayed positions do not count.
    qint32 als_code[STELLEN];
    std::fill(als_code, als_code + STELLEN, FUELLER);
    std::copy(versuche[i].tipp, versuche[i].tipp + n, als_code);
    z.haette_code_sein_koennen = menge.enthaelt(als_code) && menge.passt(als_code, versuche.mid(0, i));
    a.zeilen.append(z);
  }
  a.jetzt_moeglich = bis[anzahl];
  return a;
}

bool moeglicher_code(const Codemenge& menge, const QList<Versuch>& versuche, quint64 k, qint32 code[STELLEN]) {
  bool gefunden = false;
  jeder_code(menge, versuche, [&](const qint32* c, Muster) {
    if (k-- > 0) return true;
    std::copy(c, c + STELLEN, code);
    gefunden = true;
    return false;
  });
  return gefunden;
}

}  // namespace kern
