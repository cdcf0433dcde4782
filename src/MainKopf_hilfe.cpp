#include <QProcess>

#include "MainKopf.h"
#include "plattform/Anwendung.h"

void Tfrm_main::act_hilfeExecute(QObject*) { Anwendung::instanz()->HelpContext(100); }

void Tfrm_main::rib_zahlfuchsHelpButtonClick(QObject*) { Anwendung::instanz()->HelpContext(100); }

bool Tfrm_main::eventHelp(quint16, qintptr Data, bool& CallHelp) {
  const qintptr nummer = Data <= 106 ? Data : 100;
  help_exec.fMask = 0;
  help_exec.hwnd = this;
  help_exec.lpVerb = QStringLiteral("open");
  help_exec.lpFile = QStringLiteral("hh");
  help_exec.lpParameters = QStringLiteral("-mapid %1 .\\Zahlfuchs.chm").arg(nummer);
  help_exec.nShow = SW_SHOWNORMAL;
  QProcess::startDetached(help_exec.lpFile, QProcess::splitCommand(help_exec.lpParameters));
  CallHelp = false;
  return false;
}
