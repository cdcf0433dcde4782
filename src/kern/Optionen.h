#pragma once

#include <QtGlobal>

namespace kern {

struct Codemenge;
struct Spielart;

// The four options of a game. The options dialog sets 15 or 12 attempts and 6 or 4 digits; any
// other value can come from the settings store or a game file and is taken as it stands. So each
// rule below is a threshold of its own, and two of them differ: 13 and 14 attempts open the
// dialog on "15 Spiele" but hide rows 12 to 14, 5 digits open it on "6 Ziffern" but hide
// positions 4 and 5.
struct Optionen {
  qint32 spiele = 15;
  qint32 ziffern = 6;
  bool zeit = false;
  bool doppelt = true;

  // Board rows 12 to 14 are shown from 15 attempts on.
  bool reihen_12_bis_14() const { return spiele > 14; }
  // Positions 4 and 5 are played from 6 digits on: on the board, in the guess dialog and in the
  // end message, which lists four digits otherwise.
  bool stellen_4_und_5() const { return ziffern > 5; }

  // The options dialog opens on "12 Spiele" below 13 attempts and on "4 Ziffern " below 5 digits.
  bool dialog_zwoelf_spiele() const { return spiele < 13; }
  bool dialog_vier_ziffern() const { return ziffern < 5; }
  // What the dialog's choices stand for.
  static Optionen aus_dialog(bool fuenfzehn_spiele, bool sechs_ziffern, bool zeit, bool doppelt);

  // The statistics count only the eight kinds the dialog offers.
  bool gezaehlt() const;
  Spielart spielart() const;
  // The codes the analysis weighs a guess against: the ones these options draw.
  Codemenge codemenge() const;

  bool operator==(const Optionen&) const = default;
};

}  // namespace kern
