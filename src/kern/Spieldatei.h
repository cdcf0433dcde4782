#pragma once

#include <QByteArray>
#include <QList>
#include <array>

#include "kern/Regeln.h"

// The game file (.zfd): a header line, three lines of state, one line per row played, CR LF after
// every line; numbers in decimal, fields parted by single blanks.
namespace kern {

// Rows a file carries: the guess that fills row 14 ends the game, so no more than 14 are played.
constexpr int DATEI_REIHEN = REIHEN - 1;

// One board row as its cells show it, in the locale's 8-bit encoding: six digits, gut, richtig.
using Reihe = std::array<QByteArray, STELLEN + 2>;

// A game as its file holds it.
struct Spielstand {
  qint32 spiele = 0;
  qint32 ziffern = 0;
  bool zeit = false;
  bool doppelt = false;
  quint32 sekunden = 0;
  quint32 spiel_nr = 0;
  qint32 gesucht[STELLEN] = {};
  // The hint was shown in this game. Kept as the remainder of the first secret value, which every
  // reader of the format drops in its division: a file from elsewhere reads as it always did.
  bool mit_tipp = false;
  // Rows from row 0 on: those played (for writing), those the file holds (after reading).
  QList<Reihe> reihen;
};

enum class Gelesen { Ok, KeineZeile, KeinSpiel };

QByteArray spielstand_schreiben(const Spielstand& s);

// Reads a file's bytes onto `s`. Each line present takes effect, leniently: a missing or unreadable
// field gives its default. Lines the file does not hold leave their values as they were; `reihen`
// becomes the rows the file holds. Without a first line, or with another one than the header,
// nothing changes.
Gelesen spielstand_lesen(const QByteArray& bytes, Spielstand& s);

// Takes the field before the first blank off the front of `zeile` and returns its integer, or
// `vorgabe` when there is no blank or the field is no integer.
qint32 naechste_zahl(QByteArray& zeile, qint32 vorgabe);

}  // namespace kern
