/*
 * Holds the rules of play over plain values: drawing a code from a seed, scoring a guess, and
 * deciding whether a turn wins, loses or goes on. It also writes the end message and the clock
 * texts. `zug` ties scoring and the turn rule together, and `spiel_laeuft` reuses that turn rule.
 */
#include "kern/Regeln.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <random>

#include "kern/Optionen.h"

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
        // With -1 the loop's ++q starts the check over at 0, so the new digit is compared with
        // every earlier one again.
        q = -1;
      }
    }
  }
}

// Only adds to `gut` and `richtig`, so the caller must start them at 0, as `Zug` does.
void bewerten(const qint32 code[STELLEN], const qint32 tipp[STELLEN], qint32 n, qint32& gut, qint32& richtig) {
  // Values from a game file or the settings may lie outside what play produces.
  n = std::clamp(n, 0, STELLEN);
  auto ist_ziffer = [](qint32 v) { return v >= 0 && v <= 9; };

  for (int i = 0; i < n; ++i) {
    if (tipp[i] == code[i]) {
      ++richtig;
      continue;
    }
    // Counts each misplaced guess digit found anywhere in the code; a surplus of a repeated digit
    // is taken back below.
    for (int j = 0; j < STELLEN; ++j) {
      if (j != i && tipp[i] == code[j]) {
        ++gut;
        break;
      }
    }
  }

  // k[v] is the guess's count of v minus the code's count over the played positions. For example,
  // code 1 2 3 4 against guess 1 1 5 5 gives gut 1, richtig 1 first; k[1] = 1, so gut drops to 0.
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

Ausgang zug_ende(quint32 spiel_nr, qint32 spiele, qint32 richtig, qint32 ziffern) {
  // Compared as the count is held: unsigned.
  if (spiel_nr >= static_cast<quint32>(spiele) && richtig < ziffern) return Ausgang::Verloren;
  if (richtig >= ziffern) return Ausgang::Gewonnen;
  return Ausgang::Weiter;
}

bool spiel_laeuft(quint32 spiel_nr, qint32 spiele, qint32 ziffern, qint32 richtig_letzte_reihe) {
  if (spiel_nr == 0) return true;
  // 15 guesses means the last one filled row 14, which is still shown; only a guess beyond it
  // scored nothing.
  const qint32 richtig = spiel_nr > REIHEN ? 0 : richtig_letzte_reihe;
  return zug_ende(spiel_nr, spiele, richtig, ziffern) == Ausgang::Weiter;
}

Zug zug(quint32 spiel_nr, qint32 spiele, qint32 ziffern, const qint32 gesucht[STELLEN], const qint32 tipp[STELLEN]) {
  Zug z;
  // A guess from row 15 on keeps gut and richtig at 0.
  if (spiel_nr < REIHEN) {
    z.reihe = spiel_nr;
    z.uhr_stellen = spiel_nr == 0;
    bewerten(gesucht, tipp, ziffern, z.gut, z.richtig);
  }
  z.spiel_nr = spiel_nr + 1;
  z.ausgang = zug_ende(z.spiel_nr, spiele, z.richtig, ziffern);
  return z;
}

QString ende_text(Ausgang ausgang, const qint32 code[STELLEN], qint32 ziffern) {
  QString text =
      ausgang == Ausgang::Verloren
          ? QCoreApplication::translate("Spielende", "Das Spiel ist leider aus.\nDie richtigen Ziffern waren")
          : QCoreApplication::translate("Spielende", "Die Ziffern wurden erraten!\nDie Ziffern waren");
  // Reuses the board's threshold: with 5 digits, four are listed.
  const int gezeigt = Optionen{.ziffern = ziffern}.stellen_4_und_5() ? STELLEN : 4;
  for (int p = 0; p < gezeigt; ++p) text += u' ' + QString::number(code[p]);
  return text;
}

QString ziffern_text(const qint32* ziffern, qint32 n) {
  QStringList t;
  for (qint32 i = 0; i < n; ++i) t << QString::number(ziffern[i]);
  return t.join(u' ');
}

// For 3725 seconds this gives "1:2:5"; `bestzeit_text` gives "1:02:05".
QString zeit_text(quint32 s) { return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s % 3600) / 60).arg(s % 60); }

QString bestzeit_text(quint32 s) {
  return QStringLiteral("%1:%2:%3")
      .arg(s / 3600)
      .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace kern
