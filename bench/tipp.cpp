// zf_tipp: the hint's speed and quality, and the analysis before and after its faster scoring.
//
//   zf_tipp [SPIELE [SECHSER]]   (defaults: 100 games of each kind and player; 1,000 six-digit codes,
//                                 of which fewer may be played, always the first of the same sample)
//
// Speed: for each of the four kinds, SPIELE games played by the hint itself and SPIELE played
// with random guesses, the hint asked for at every point of every game; worst case and median.
// Then a table of positions that play can reach but those games rarely do, with the time the
// analysis takes to show a possible code there.
// Quality: the hint playing against every four-digit code and against a sample of 1,000 six-digit
// codes drawn once with a fixed seed. Analysis: a 15-guess six-digit game with repeats, by the
// scoring the game shipped with before (kept here only for this comparison) and by the core's.
#include "kern/Tipp.h"

#include <QElapsedTimer>
#include <QMap>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "kern/Analyse.h"
#include "kern/Regeln.h"

namespace {

using Uhr = std::chrono::steady_clock;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Art {
  const char* name;
  qint32 ziffern;
  bool doppelt;
  double ziel_ms;
  double ziel_schnitt;
};

const Art ARTEN[] = {{"4 Ziffern, doppelte", 4, true, 5, 5.33},
                     {"4 Ziffern, ohne doppelte", 4, false, 5, 4.96},
                     {"6 Ziffern, doppelte", 6, true, 50, 6.32},
                     {"6 Ziffern, ohne doppelte", 6, false, 50, 6.04}};

kern::Versuch gespielt(const qint32 tipp[kern::STELLEN], const qint32 code[kern::STELLEN], qint32 n) {
  kern::Versuch v;
  std::copy(tipp, tipp + kern::STELLEN, v.tipp);
  kern::bewerten(code, tipp, n, v.gut, v.richtig);
  return v;
}

void code_ziehen(std::mt19937& zufall, const Art& art, qint32 code[kern::STELLEN]) {
  kern::code_ziehen(zufall(), art.doppelt, code);
}

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One hint, timed: the wall time the player waits and the CPU time of the process (both cores),
// which a busy machine does not inflate.
std::optional<kern::Tipp> gemessen(const Art& art, const QList<kern::Versuch>& vs, std::vector<double>& zeiten,
                                   std::vector<double>& cpu) {
  const double cpu_anfang = cpu_ms();
  const Uhr::time_point anfang = Uhr::now();
  std::optional<kern::Tipp> t = kern::tipp({art.ziffern, art.doppelt}, vs);
  zeiten.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count());
  cpu.push_back(cpu_ms() - cpu_anfang);
  return t;
}

// The hint plays against `code` until it finds it; hints already known for a game's beginning are
// taken from `gemerkt` (the hint is a function of the guesses so far).
int selbst_spielen(const Art& art, const qint32 code[kern::STELLEN], QMap<QByteArray, kern::Tipp>& gemerkt) {
  QList<kern::Versuch> vs;
  QByteArray schluessel;
  for (int zug = 1; zug <= 30; ++zug) {
    auto it = gemerkt.find(schluessel);
    if (it == gemerkt.end()) {
      const std::optional<kern::Tipp> t = kern::tipp({art.ziffern, art.doppelt}, vs);
      if (!t) std::abort();
      it = gemerkt.insert(schluessel, *t);
    }
    const kern::Versuch v = gespielt(it->code, code, art.ziffern);
    if (v.richtig == art.ziffern) return zug;
    vs << v;
    schluessel += char('0' + v.gut);
    schluessel += char('0' + v.richtig);
  }
  return 99;
}

// The analysis as the game shipped it before: every code scored by the rule itself.
kern::Analyse analyse_vorher(const kern::Codemenge& menge, const QList<kern::Versuch>& versuche) {
  const qsizetype anzahl = versuche.size();
  const qint32 n = menge.stellen();
  QList<quint64> bis(anzahl + 1, 0);
  qint32 code[kern::STELLEN];
  std::fill(code, code + kern::STELLEN, 9);
  std::fill(code, code + n, 0);
  auto verschieden = [&] {
    unsigned gesehen = 0;
    for (qint32 i = 0; i < n; ++i) {
      if (gesehen & (1u << code[i])) return false;
      gesehen |= 1u << code[i];
    }
    return true;
  };
  for (;;) {
    if (menge.doppelt || verschieden()) {
      ++bis[0];
      for (qsizetype k = 0; k < anzahl; ++k) {
        qint32 gut = 0, richtig = 0;
        kern::bewerten(code, versuche[k].tipp, n, gut, richtig);
        if (gut != versuche[k].gut || richtig != versuche[k].richtig) break;
        ++bis[k + 1];
      }
    }
    qint32 p = n - 1;
    while (p >= 0 && ++code[p] > 8) code[p--] = 0;
    if (p < 0) break;
  }
  kern::Analyse a;
  for (qsizetype i = 0; i < anzahl; ++i) {
    kern::Analysezeile z;
    z.vorher = bis[i];
    z.nachher = bis[i + 1];
    qint32 als_code[kern::STELLEN];
    std::fill(als_code, als_code + kern::STELLEN, 9);
    std::copy(versuche[i].tipp, versuche[i].tipp + n, als_code);
    z.haette_code_sein_koennen = menge.enthaelt(als_code) && menge.passt(als_code, versuche.mid(0, i));
    a.zeilen.append(z);
  }
  a.jetzt_moeglich = bis[anzahl];
  return a;
}

// Positions play can reach that the games above rarely do: rows that tell little or nothing (the
// digit 9 never occurs in a code), the same guess again and again, the hint asked before the last
// row. Guesses are written as six digits; a four-digit game plays the first four.
struct Stellung {
  const char* name;
  std::vector<const char*> tipps;
  int wiederholt;  // the last guess this often in all
};

const Stellung STELLUNGEN[] = {
    {"eine Neun-Zeile", {"999999"}, 1},
    {"14 Neun-Zeilen, letzte Zeile", {"999999"}, 14},
    {"Nullen, dann Neunen", {"000000", "999999"}, 1},
    {"einfarbig 0-2", {"000000", "111111", "222222"}, 1},
    {"einfarbig 0-4", {"000000", "111111", "222222", "333333", "444444"}, 1},
    {"einfarbig 0-8, letzte Zeile",
     {"000000", "111111", "222222", "333333", "444444", "555555", "666666", "777777", "888888"},
     6},
    {"derselbe Tipp 14-mal", {"012345"}, 14},
    {"Neunen und Paare", {"990099", "119911", "929292"}, 1},
    {"Neunen außen, letzte Zeile", {"901239", "945679", "999999"}, 12},
    {"zwei Ziffern wechselnd", {"010101", "101010", "121212"}, 1},
};

}  // namespace

int main(int argc, char* argv[]) {
  const int spiele = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  const int sechser = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
  std::printf("Tipp: %d Spiele je Art und Spieler, Hinweis an jeder Stelle\n", spiele);
  std::printf("%-26s %-10s %8s %10s %10s %6s  %-8s %10s %10s %6s\n", "Art", "Spieler", "Hinweise", "Median ms",
              "schlimmst", "Ziel", "Urteil", "CPU Median", "CPU schl.", "Probe");
  for (const Art& art : ARTEN) {
    std::mt19937 zufall(4711);
    for (const bool selbst : {true, false}) {
      std::vector<double> zeiten, cpu;
      int ungenau = 0;
      for (int s = 0; s < spiele; ++s) {
        qint32 code[kern::STELLEN];
        code_ziehen(zufall, art, code);
        QList<kern::Versuch> vs;
        for (int zug = 0; zug < kern::REIHEN; ++zug) {
          const std::optional<kern::Tipp> t = gemessen(art, vs, zeiten, cpu);
          if (!t) std::abort();
          ungenau += !t->exakt;
          qint32 tipp[kern::STELLEN] = {};
          if (selbst)
            std::copy(t->code, t->code + kern::STELLEN, tipp);
          else
            for (int p = 0; p < art.ziffern; ++p) tipp[p] = qint32(zufall() % 10);
          const kern::Versuch v = gespielt(tipp, code, art.ziffern);
          if (v.richtig == art.ziffern) break;
          vs << v;
        }
      }
      const double schlimmst = *std::max_element(zeiten.begin(), zeiten.end());
      std::printf("%-26s %-10s %8zu %10.3f %10.3f %6.0f  %-8s %10.3f %10.3f %6d\n", art.name,
                  selbst ? "Tipp" : "zufällig", zeiten.size(), median(zeiten), schlimmst, art.ziel_ms,
                  schlimmst <= art.ziel_ms ? "erreicht" : "VERFEHLT", median(cpu),
                  *std::max_element(cpu.begin(), cpu.end()), ungenau);
      std::fflush(stdout);
    }
  }

  // Each position three times; "Code zeigen" is the analysis' possible code, the last one in order,
  // which its listing reaches last.
  std::printf("\nTipp in ausgesuchten Stellungen (je 3-mal, schlimmster Wert)\n");
  std::printf("%-26s %-32s %7s %9s %9s %6s  %-8s %8s %9s  %s\n", "Art", "Stellung", "Codes", "ms", "CPU ms", "Ziel",
              "Urteil", "genau", "Code ms", "Urteil");
  for (const Art& art : ARTEN) {
    const qint32 code[kern::STELLEN] = {3, 1, 4, 0, 5, 8};
    double art_schlimmst = 0, zeigen_schlimmst = 0;
    for (const Stellung& st : STELLUNGEN) {
      QList<kern::Versuch> vs;
      for (size_t i = 0; i < st.tipps.size(); ++i) {
        const int mal = i + 1 == st.tipps.size() ? st.wiederholt : 1;
        qint32 tipp[kern::STELLEN];
        for (int p = 0; p < kern::STELLEN; ++p) tipp[p] = st.tipps[i][p] - '0';
        for (int k = 0; k < mal; ++k) vs << gespielt(tipp, code, art.ziffern);
      }
      std::vector<double> zeiten, cpu, zeigen;
      bool exakt = true;
      quint64 moeglich = 0;
      for (int r = 0; r < 3; ++r) {
        const std::optional<kern::Tipp> t = gemessen(art, vs, zeiten, cpu);
        if (!t) std::abort();
        exakt = exakt && t->exakt;
        moeglich = t->moeglich;
        qint32 gezeigt[kern::STELLEN];
        const Uhr::time_point anfang = Uhr::now();
        if (!kern::moeglicher_code({art.ziffern, art.doppelt}, vs, moeglich - 1, gezeigt)) std::abort();
        zeigen.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count());
      }
      const double schlimmst = *std::max_element(zeiten.begin(), zeiten.end());
      const double zeigen_max = *std::max_element(zeigen.begin(), zeigen.end());
      art_schlimmst = std::max(art_schlimmst, schlimmst);
      zeigen_schlimmst = std::max(zeigen_schlimmst, zeigen_max);
      std::printf("%-26s %-32s %7llu %9.3f %9.3f %6.0f  %-8s %8s %9.3f  %s\n", art.name, st.name,
                  (unsigned long long)moeglich, schlimmst, *std::max_element(cpu.begin(), cpu.end()), art.ziel_ms,
                  schlimmst <= art.ziel_ms ? "erreicht" : "VERFEHLT", exakt ? "ja" : "nein", zeigen_max,
                  zeigen_max <= 30 ? "erreicht" : "VERFEHLT");
      std::fflush(stdout);
    }
    std::printf("%-26s %-32s %7s %9.3f %9s %6.0f  %-8s %8s %9.3f  %s\n", art.name, "schlimmste Stellung", "",
                art_schlimmst, "", art.ziel_ms, art_schlimmst <= art.ziel_ms ? "erreicht" : "VERFEHLT", "",
                zeigen_schlimmst, zeigen_schlimmst <= 30 ? "erreicht" : "VERFEHLT");
  }

  std::printf("\nGüte: Züge bis zum Code, der Tipp spielt selbst\n");
  std::printf("%-26s %7s %8s %8s %6s %6s  %s\n", "Art", "Codes", "Schnitt", "Fehler", "Ziel", "höchst", "Urteil");
  for (const Art& art : ARTEN) {
    std::vector<std::array<qint32, kern::STELLEN>> codes;
    if (art.ziffern == 4) {
      for (int x = 0; x < 9 * 9 * 9 * 9; ++x) {
        std::array<qint32, kern::STELLEN> c{0, 0, 0, 0, 9, 9};
        for (int i = 3, r = x; i >= 0; --i, r /= 9) c[i] = r % 9;
        if (art.doppelt || kern::Codemenge{4, false}.enthaelt(c.data())) codes.push_back(c);
      }
    } else {
      std::mt19937 zufall(20261215);
      for (int i = 0; i < sechser; ++i) {
        std::array<qint32, kern::STELLEN> c{};
        kern::code_ziehen(zufall(), art.doppelt, c.data());
        codes.push_back(c);
      }
    }
    QMap<QByteArray, kern::Tipp> gemerkt;
    std::vector<int> zuege;
    for (const auto& c : codes) zuege.push_back(selbst_spielen(art, c.data(), gemerkt));
    double summe = 0, quadrate = 0;
    for (int z : zuege) {
      summe += z;
      quadrate += double(z) * z;
    }
    const double n = double(zuege.size());
    const double schnitt = summe / n;
    // Every four-digit code is played: no sampling error there.
    const double fehler = art.ziffern == 4 ? 0.0 : std::sqrt((quadrate / n - schnitt * schnitt) / (n - 1));
    const int hoechst = *std::max_element(zuege.begin(), zuege.end());
    const bool ok = schnitt - fehler <= art.ziel_schnitt && hoechst <= 8;
    std::printf("%-26s %7zu %8.3f %8.3f %6.2f %6d  %s\n", art.name, codes.size(), schnitt, fehler, art.ziel_schnitt,
                hoechst, ok ? "erreicht" : "VERFEHLT");
    std::fflush(stdout);
  }

  // A weak player's game: fifteen guesses of one digit each, which leave many codes for long.
  std::printf("\nAnalyse eines Spiels mit 15 Tipps, 6 Ziffern mit doppelten (Median aus 21)\n");
  const kern::Codemenge menge{6, true};
  qint32 code[kern::STELLEN] = {3, 1, 4, 1, 5, 8};
  std::mt19937 zufall(99);
  for (const char* spieler : {"einfarbig", "zufällig"}) {
    QList<kern::Versuch> vs;
    for (int z = 0; z < 15; ++z) {
      qint32 tipp[kern::STELLEN];
      for (int p = 0; p < kern::STELLEN; ++p) tipp[p] = spieler[0] == 'e' ? z % 10 : qint32(zufall() % 9);
      vs << gespielt(tipp, code, 6);
    }
    std::vector<double> vorher, nachher, cpu_vorher, cpu_nachher;
    for (int i = 0; i < 21; ++i) {
      double c = cpu_ms();
      Uhr::time_point a = Uhr::now();
      const kern::Analyse alt = analyse_vorher(menge, vs);
      vorher.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - a).count());
      cpu_vorher.push_back(cpu_ms() - c);
      c = cpu_ms();
      a = Uhr::now();
      const kern::Analyse neu = kern::analysieren(menge, vs);
      nachher.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - a).count());
      cpu_nachher.push_back(cpu_ms() - c);
      if (alt.jetzt_moeglich != neu.jetzt_moeglich || alt.zeilen.size() != neu.zeilen.size()) std::abort();
      for (qsizetype k = 0; k < alt.zeilen.size(); ++k)
        if (alt.zeilen[k].nachher != neu.zeilen[k].nachher ||
            alt.zeilen[k].haette_code_sein_koennen != neu.zeilen[k].haette_code_sein_koennen)
          std::abort();
    }
    const double jetzt = median(nachher);
    std::printf("%-10s vorher %7.2f ms (CPU %6.2f)  nachher %7.2f ms (CPU %6.2f, schlimmst %.2f)  Ziel <= 10 ms  %s\n",
                spieler, median(vorher), median(cpu_vorher), jetzt, median(cpu_nachher),
                *std::max_element(nachher.begin(), nachher.end()), jetzt <= 10 ? "erreicht" : "VERFEHLT");
  }
  return 0;
}
