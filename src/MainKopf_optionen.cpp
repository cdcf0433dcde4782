#include "MainKopf.h"
#include "optionen_dlg.h"

kern::Optionen Tfrm_main::optionen() const { return {spiele, ziffern, zeit, doppelt}; }

void Tfrm_main::optionen_setzen(const kern::Optionen& o) {
  spiele = o.spiele;
  ziffern = o.ziffern;
  zeit = o.zeit;
  doppelt = o.doppelt;
}

void Tfrm_main::act_optionenExecute(QObject*) {
  // A number's kind is the game's, not the player's choice.
  const kern::Optionen jetzt = spieler_optionen();
  dlg_optionen->rgr_spiele->setItemIndex(jetzt.dialog_zwoelf_spiele() ? 1 : 0);
  dlg_optionen->rgr_zahlen->setItemIndex(jetzt.dialog_vier_ziffern() ? 1 : 0);
  dlg_optionen->rgr_zeit->setItemIndex(jetzt.zeit ? 1 : 0);
  dlg_optionen->rgr_gleich->setItemIndex(jetzt.doppelt ? 0 : 1);
  if (dlg_optionen->exec() != QDialog::Accepted) return;
  // Asked while the members still hold the running game's options, so a save writes that game as
  // it is; a game the player keeps keeps its options too.
  if (!platz_machen()) return;
  spiel_aktiv = false;

  optionen_setzen(
      kern::Optionen::aus_dialog(dlg_optionen->rgr_spiele->ItemIndex() == 0, dlg_optionen->rgr_zahlen->ItemIndex() == 0,
                                 dlg_optionen->rgr_zeit->ItemIndex() != 0, dlg_optionen->rgr_gleich->ItemIndex() == 0));
  eigene_optionen.reset();
  spielfeld_nach_optionen();
  act_neuExecute(this);
}
