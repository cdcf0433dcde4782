#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWDEFAULT = 10;

// The record with which the help viewer is started. cbSize keeps the size the record has on the
// platform the game was first written for.
struct SHELLEXECUTEINFOW {
  quint32 cbSize = 0;
  quint32 fMask = 0;
  QWidget* hwnd = nullptr;
  QString lpVerb;
  QString lpFile;
  QString lpParameters;
  QString lpDirectory;
  int nShow = 0;
};
