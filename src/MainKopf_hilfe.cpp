#include "MainKopf.h"
#include "info_dlg.h"
#include "plattform/Anwendung.h"
#include "plattform/Shell.h"

void Tfrm_main::act_hilfeExecute(QObject*) { Anwendung::instanz()->HelpContext(100); }

void Tfrm_main::rib_zahlfuchsHelpButtonClick(QObject*) { Anwendung::instanz()->HelpContext(100); }

bool Tfrm_main::eventHelp(quint16, qintptr Data, bool& CallHelp) {
  // One viewer at a time: the old one must be gone before the new one claims its name.
  hilfefenster_schliessen(HILFE_TITEL);

  // A keyword request carries no context number; it opens the first topic like any large one.
  const qintptr nummer = Data <= 106 ? Data : 100;
  help_exec.fMask = 0;
  help_exec.hwnd = this;
  help_exec.lpVerb = QStringLiteral("open");
  help_exec.lpFile = QStringLiteral("hh");
  help_exec.lpParameters = QStringLiteral("-mapid %1 %2").arg(nummer).arg(Anwendung::instanz()->HelpFile);
  help_exec.lpDirectory.clear();
  help_exec.nShow = SW_SHOWNORMAL;
  // A viewer that cannot be started is the system's business; the game goes on.
  ShellExecuteExW(&help_exec);

  CallHelp = false;
  return false;
}

void Tfrm_main::act_infoExecute(QObject*) {
  // Built for each showing and gone after it.
  auto* dlg_info = new Tdlg_info(this);
  dlg_info->exec();
  delete dlg_info;
}
