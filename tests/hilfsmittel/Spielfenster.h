#pragma once

#include "MainKopf.h"
#include "optionen_dlg.h"
#include "spiel_dlg.h"

// The three lasting windows as the program's entry builds them, dialogs owned by the main window.
// Not shown yet; deleting the main window takes the dialogs with it.
inline Tfrm_main* spielfenster_bauen() {
  auto* f = new Tfrm_main;
  frm_main = f;
  dlg_spiel = new Tdlg_spiel(f);
  dlg_optionen = new Tdlg_optionen(f);
  return f;
}
