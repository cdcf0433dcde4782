#pragma once

#include <QList>
#include <QString>
#include <utility>

#include "kern/Statistik.h"

// The player's statistics in the settings store: one text value per kind of game under the key
// \Software\quellwerk\Zahlfuchs\Statistik, beside the described key, never inside its values.
// Counting reads, counts and writes the records in one locked step of the store, so every game
// counts, however many copies of the game finish theirs at the same moment.
class Statistikablage {
 public:
  struct Stand {
    // Every counted kind with its record.
    QList<std::pair<kern::Spielart, kern::Statistik>> arten;
    // The days of the game of the day, in the same order; a value of its own beside each kind's,
    // so a build that knows nothing of it reads the kind's record as before.
    QList<kern::Tagesstatistik> tage;
  };
  // Both from one reading of the store. A value that is missing, of another type or not written
  // by us gives the empty record, and nobody is bothered with it.
  static Stand lesen();
  // Counts the games into the records of their kinds. False, with the reason in `grund` and
  // nothing counted, when the store cannot take them.
  static bool zaehlen(const QList<kern::Spielende>& enden, QString* grund = nullptr);
  // Empties every record that holds something, a damaged one too.
  static bool loeschen(QString* grund = nullptr);
};
