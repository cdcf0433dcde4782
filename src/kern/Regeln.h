#pragma once

#include <QString>
#include <optional>

// The rules of the game, over plain values.
namespace kern {

// Positions of a code and of a guess; a four-digit game plays the first four.
constexpr int STELLEN = 6;
// Rows of the board, one per guess; 12-guess games leave the top three empty.
constexpr int REIHEN = 15;
// The rows a board shows while rows 12 to 14 are hidden.
constexpr int REIHEN_KURZ = 12;

// The draw itself, from a seed: digits 0-8, all six different unless `doppelt`.
void code_ziehen(quint32 saat, bool doppelt, qint32 code[STELLEN]);

// Adds the score of `tipp` against `code` over the first n positions to gut and richtig.
void bewerten(const qint32 code[STELLEN], const qint32 tipp[STELLEN], qint32 n, qint32& gut, qint32& richtig);

// How a turn ends, once its guess was counted.
enum class Ausgang { Weiter, Gewonnen, Verloren };

// After the guess that made the count `spiel_nr` scored `richtig`: lost once `spiele` guesses are
// used without every played position right, else won when they all are; a right last guess wins.
Ausgang zug_ende(quint32 spiel_nr, qint32 spiele, qint32 richtig, qint32 ziffern);

// Whether the game takes another guess after `spiel_nr` guesses, by the rule that ends a turn.
// `richtig_letzte_reihe` is the count of the last row the board shows; a guess from row 15 on
// scored nothing. Play refuses no first guess, so a game without one always takes it.
bool spiel_laeuft(quint32 spiel_nr, qint32 spiele, qint32 ziffern, qint32 richtig_letzte_reihe);

// Where every game starts, at the first showing and at New: no guess made, the clock at 0, in
// progress (so New, Open and closing offer to save it), its hint not seen yet.
struct Spielbeginn {
  quint32 spiel_nr = 0;
  quint32 sekunden = 0;
  bool spiel_aktiv = true;
  bool mit_tipp = false;
};

// Everything one turn decides.
struct Zug {
  // The board row that shows the guess and its score. None from row 15 on, which only a game file
  // can reach: such a guess is counted but not shown, and scores nothing, so even the code loses.
  std::optional<quint32> reihe;
  qint32 gut = 0;
  qint32 richtig = 0;
  // The first guess of a game sets the clock from the options; later guesses leave it alone.
  bool uhr_stellen = false;
  quint32 spiel_nr = 0;  // guesses made, this one included; wraps as the count is held
  Ausgang ausgang = Ausgang::Weiter;
};

// One turn: the guess `tipp` as the guess number `spiel_nr` (counted from 0) of a game of `spiele`
// attempts with `ziffern` played digits and the code `gesucht`. No range is checked: values from a
// game file or the settings are taken as they stand.
Zug zug(quint32 spiel_nr, qint32 spiele, qint32 ziffern, const qint32 gesucht[STELLEN], const qint32 tipp[STELLEN]);

// The message that ends a game and shows the code: four digits up to five played, else six.
QString ende_text(Ausgang ausgang, const qint32 code[STELLEN], qint32 ziffern);

// The game clock in the status bar: hours, minutes and seconds without leading zeros, "0:2:4";
// hours do not wrap.
QString zeit_text(quint32 s);
// A best time in the statistics, as a clock reads: minutes and seconds with two digits, "0:02:04".
QString bestzeit_text(quint32 s);

// The first n digits of a code or guess, a blank between each two.
QString ziffern_text(const qint32* ziffern, qint32 n);

}  // namespace kern
