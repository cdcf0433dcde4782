#pragma once
// Shared by the core suites: the score by its closed form, written apart from the game's own rule
// on purpose, and guesses made from plain lists.
#include <QList>
#include <algorithm>

#include "kern/Analyse.h"

inline void geschlossen(const QList<int>& code, const QList<int>& tipp, int n, int& gut, int& richtig) {
  richtig = 0;
  int gemeinsam = 0;
  for (int v = 0; v <= 9; ++v) {
    int im_code = 0;
    int im_tipp = 0;
    for (int i = 0; i < n; ++i) {
      im_code += code[i] == v;
      im_tipp += tipp[i] == v;
    }
    gemeinsam += std::min(im_code, im_tipp);
  }
  for (int i = 0; i < n; ++i) richtig += code[i] == tipp[i];
  gut = gemeinsam - richtig;
}

// Guesses of six digits; with eight numbers the last two are the gut and richtig shown,
// otherwise the scores come from `code`.
inline QList<kern::Versuch> versuche(const QList<QList<int>>& tipps, const QList<int>& code, int n) {
  QList<kern::Versuch> vs;
  for (const QList<int>& t : tipps) {
    kern::Versuch v;
    std::copy(t.begin(), t.begin() + 6, v.tipp);
    if (t.size() == 8) {
      v.gut = t[6];
      v.richtig = t[7];
    } else {
      geschlossen(code, t, n, v.gut, v.richtig);
    }
    vs << v;
  }
  return vs;
}
