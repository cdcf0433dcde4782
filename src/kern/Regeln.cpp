#include "kern/Regeln.h"

#include <algorithm>
#include <random>

namespace kern {

void code_ziehen(quint32 saat, bool doppelt, qint32 code[STELLEN]) {
  std::minstd_rand zufall(saat);
  auto ziehen = [&zufall] { return static_cast<qint32>(zufall() % 9); };
  for (int p = 0; p < STELLEN; ++p) {
    code[p] = ziehen();
    if (doppelt) continue;
    for (int q = 0; q < p; ++q) {
      if (code[q] == code[p]) {
        code[p] = ziehen();
        q = -1;
      }
    }
  }
}

void bewerten(const qint32 code[STELLEN], const qint32 tipp[STELLEN], qint32 n, qint32& gut, qint32& richtig) {
  // Values from a game file or the settings may lie outside what play produces.
  n = std::clamp(n, 0, STELLEN);
  auto ist_ziffer = [](qint32 v) { return v >= 0 && v <= 9; };

  for (int i = 0; i < n; ++i) {
    if (tipp[i] == code[i]) {
      ++richtig;
      continue;
    }
    for (int j = 0; j < STELLEN; ++j) {
      if (j != i && tipp[i] == code[j]) {
        ++gut;
        break;
      }
    }
  }

  qint32 k[10] = {};
  for (int i = 0; i < n; ++i) {
    if (ist_ziffer(tipp[i])) ++k[tipp[i]];
    if (ist_ziffer(code[i])) --k[code[i]];
  }
  for (int v = 0; v < 10; ++v) {
    if (k[v] <= 0) continue;
    for (int j = 0; j < STELLEN; ++j) {
      if (code[j] == v) {
        gut -= k[v];
        break;
      }
    }
  }
}

QString zeit_text(quint32 s) { return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s % 3600) / 60).arg(s % 60); }

}  // namespace kern
