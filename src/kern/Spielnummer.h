#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "kern/Analyse.h"
#include "kern/Regeln.h"
#include "kern/Statistik.h"

// A game handed on as a short number: its code and its kind. The rule is fixed for good: a number
// given out once must give the same game on every machine and in every later version, so nothing
// here may come from a library whose output could change.
namespace kern {

struct Nummernspiel {
  qint32 code[STELLEN] = {};
  Spielart art;
  bool operator==(const Nummernspiel& o) const { return art == o.art && std::equal(code, code + STELLEN, o.code); }
};

// Six characters, shown as two groups of three: "PJ4-E3T". The last one is a check character.
constexpr int NUMMER_ZEICHEN = 6;

// The number of a game. None for a code digit outside 0 to 9 or a kind the options do not offer:
// only an edited game file gives such a game.
std::optional<QString> spielnummer(const Nummernspiel& spiel);

enum class Nummernfehler { Keiner, Laenge, Zeichen, Tippfehler };

struct Nummernlesung {
  std::optional<Nummernspiel> spiel;
  Nummernfehler fehler = Nummernfehler::Keiner;
  QChar zeichen;  // the character no number holds, for Nummernfehler::Zeichen

  // What the player is told when there is no game.
  QString meldung() const;
};

// A number as typed: case, blanks and hyphens do not matter, and O, I and L read as 0, 1 and 1.
Nummernlesung nummer_lesen(const QString& text);

// The game of the day `tag` (the player's local date) for a kind: the same for everyone.
Nummernspiel tagesspiel(const QDate& tag, const Spielart& art);

// A finished game as it is shared: the day or the number, the kind, the result and each guess's
// score as signs, never a digit of the code.
struct Ergebnis {
  std::optional<QDate> tag;
  QString nummer;  // empty when the game has none
  Spielart art;
  bool gewonnen = false;
  QList<Versuch> versuche;
};

QString ergebnis_text(const Ergebnis& e);

}  // namespace kern
