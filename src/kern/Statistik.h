#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The player's record, kept apart for every kind of game the options offer.
namespace kern {

// Wins are counted by the guesses they took, 1 to this many.
constexpr int MAX_ZUEGE = 15;

// A kind of game: attempts, digits, repeated digits.
struct Spielart {
  qint32 spiele = 15;
  qint32 ziffern = 6;
  bool doppelt = true;

  // 15 or 12 attempts, 6 or 4 digits: only these kinds are counted. Other values can come only
  // from an edited settings store or game file.
  bool gezaehlt() const;
  // The name of its value in the store, e.g. "15_6_doppelt".
  QString name() const;
  // What the player reads, e.g. "15 Spiele, 6 Ziffern, doppelte Ziffern zulassen".
  QString titel() const;
  bool operator==(const Spielart&) const = default;

  // The eight counted kinds, in the order they are offered.
  static QList<Spielart> alle();
};

// How one game ended.
struct Spielende {
  Spielart art;
  bool gewonnen = false;
  quint32 zuege = 0;  // guesses made
  bool mit_uhr = false;
  quint32 sekunden = 0;
  bool mit_tipp = false;            // the hint was shown during the game
  std::optional<QDate> tagesspiel;  // the date, when it was that day's game
};

struct Statistik {
  quint32 gewonnen = 0;
  quint32 verloren = 0;
  quint32 serie = 0;                    // wins in a row up to now
  quint32 beste_serie = 0;              // the longest such run
  quint32 nach_zuegen[MAX_ZUEGE] = {};  // [k]: wins that took k + 1 guesses
  std::optional<quint32> bestzeit;      // seconds, only from wins with the clock on and no hint
  quint32 mit_tipp = 0;                 // wins in which the hint was shown

  void zaehlen(const Spielende& e);
  bool leer() const { return *this == Statistik{}; }

  // The stored text, and back. A text that is not one the program wrote gives the empty record.
  QString text() const;
  static Statistik aus_text(const QString& text);

  bool operator==(const Statistik&) const = default;
};

// The days on which the game of the day was played, for one kind.
struct Tagesstatistik {
  quint32 tage = 0;         // days played
  quint32 gewonnen = 0;     // days won
  quint32 serie = 0;        // days won one after the other, up to the last day won
  quint32 beste_serie = 0;  // the longest such run
  QDate letzter;            // the last day counted
  QDate letzter_sieg;       // the last day won

  // Counts the game of the day `tag`. False, and nothing counted, for a day counted already or
  // before it: that day's game was played before.
  bool zaehlen(const QDate& tag, bool gewonnen);
  // The run as it stands on `heute`: a day not won since the last one won has ended it.
  quint32 serie_am(const QDate& heute) const;
  bool leer() const { return *this == Tagesstatistik{}; }

  // The stored text, and back. A text that is not one the program wrote gives the empty record.
  QString text() const;
  static Tagesstatistik aus_text(const QString& text);

  bool operator==(const Tagesstatistik&) const = default;
};

// Counts a finished game into the record of its kind, and a game of the day into the days too.
// A day's game played again that day counts nowhere.
void zaehlen(Statistik& s, Tagesstatistik& t, const Spielende& e);

}  // namespace kern
