#include "MainKopf.h"
#include "optionen_dlg.h"

void Tfrm_main::act_optionenExecute(QObject*) {
  dlg_optionen->rgr_spiele->setItemIndex(spiele < 13 ? 1 : 0);
  dlg_optionen->rgr_zahlen->setItemIndex(ziffern < 5 ? 1 : 0);
  dlg_optionen->rgr_zeit->setItemIndex(zeit ? 1 : 0);
  dlg_optionen->rgr_gleich->setItemIndex(doppelt ? 0 : 1);
  if (dlg_optionen->exec() != QDialog::Accepted) return;

  const bool fuenfzehn = dlg_optionen->rgr_spiele->ItemIndex() == 0;
  const bool sechs = dlg_optionen->rgr_zahlen->ItemIndex() == 0;
  spiele = fuenfzehn ? 15 : 12;
  ziffern = sechs ? 6 : 4;
  zeit = dlg_optionen->rgr_zeit->ItemIndex() != 0;
  spielfeld_zeigen(fuenfzehn, sechs);
  doppelt = dlg_optionen->rgr_gleich->ItemIndex() == 0;
  act_neuExecute(this);
}
