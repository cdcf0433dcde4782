#pragma once

#include <QList>
#include <QtGlobal>
#include <optional>

#include "kern/Analyse.h"
#include "kern/Regeln.h"

// "Rechner rät": the computer guesses a code the player keeps in mind, and the player scores each
// guess. What a score may be, when a score ends the game and when the computer gives up is decided
// here; the window shows the rows and what each step returns.
namespace kern {

struct Wertung {
  qint32 gut = 0;
  qint32 richtig = 0;
  bool operator==(const Wertung&) const = default;
};

class Rechner {
 public:
  // One guess of the computer and the score the player confirmed for it (none yet).
  struct Zeile {
    qint32 code[STELLEN] = {};
    std::optional<Wertung> wertung;
  };

  enum class Folge {
    Geraten,          // a new last row holds the next guess
    Gefunden,         // the row `zeile` is the code
    Widerspruch,      // no code gives every score; the last row waits for a correction
    Aufgegeben,       // every guess used and no find
    Unmoeglich,       // the score shown in `zeile` is no score at all (gut + richtig too many)
    Zurueckgehalten,  // the earlier row `zeile` shows a score other than its confirmed one
    Unveraendert,     // an earlier row confirmed again as it was: the rows after it stand
  };

  struct Schritt {
    Folge folge = Folge::Geraten;
    qsizetype zeile = 0;
    // Rows kept as they were; the rows from here on are new or gone.
    qsizetype behalten = 0;
  };

  // `versuche`: how many guesses the computer has (at least one).
  Rechner(const Codemenge& menge, qint32 versuche);

  // Starts over with the first guess.
  Schritt beginnen();

  // "Bewerten" in row k. `gezeigt` holds the score every row shows, one per row: the computer acts
  // only on scores that are shown, so an earlier row shown with a score it was not confirmed with
  // holds everything back until it is confirmed or set back.
  Schritt bewerten(qsizetype k, const QList<Wertung>& gezeigt);

  // Whether a score can be given at all with n played digits.
  static bool zulaessig(const Wertung& w, qint32 n);

  const QList<Zeile>& zeilen() const { return liste; }
  const Codemenge& menge() const { return codes; }
  qint32 versuche() const { return hoechstens; }

 private:
  Schritt raten(qsizetype behalten);
  // The first `anzahl` rows, all confirmed, as guesses with their scores.
  QList<Versuch> bewertete(qsizetype anzahl) const;

  Codemenge codes;
  qint32 hoechstens;
  QList<Zeile> liste;
};

}  // namespace kern
