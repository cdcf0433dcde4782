#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QWidget;

constexpr int SW_SHOWNORMAL = 1;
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

// Starts lpFile, found as programm_finden finds it, with lpParameters split as a command line, in lpDirectory or the
// current working directory. Does not wait for it. False when it could not be started.
bool ShellExecuteExW(SHELLEXECUTEINFOW* info);

// The folders in which a program started by the game is looked for before PATH: the game's own
// libexec folder, and while the game runs from its build tree, the folder of the viewer built
// with it. `programmordner` is the folder the game's executable lies in.
QStringList eigene_programmordner(const QString& programmordner);

// A program named without a folder is taken from `zuerst` if it is there, else from PATH; a name
// with a folder is taken as it stands. Empty when there is no such executable.
QString programm_finden(const QString& name, const QStringList& zuerst);

// Opens `datei` (an address or a file) with the desktop's program for it. Verb "open" only.
bool ShellExecuteW(QWidget* hwnd, const QString& verb, const QString& datei, const QString& parameter,
                   const QString& ordner, int nShow);

// The help viewer and the game talk over a local socket: the viewer listens on the name below,
// made of its window title and the user's id, and a close request is answered once its window
// has closed. A window of another program that merely bears the title is never touched.
// The name lies in a folder private to the user: $XDG_RUNTIME_DIR, or else a folder of our own
// in the temporary folder, made 0700 and checked. Empty when there is no such folder.
QString hilfe_ordner();
QString hilfe_servername(const QString& titel);
// Whether the other end of a connected local socket runs as this user. Both sides check it.
bool gleicher_nutzer(int fd);
// The help viewer's window title: the game finds and closes the viewer by it.
inline const QString HILFE_TITEL = QStringLiteral("Programm Zahlfuchs");
inline constexpr char HILFE_BITTE[] = "zahlfuchs-hilfe schliessen\n";
inline constexpr char HILFE_ANTWORT[] = "zahlfuchs-hilfe geschlossen\n";

// Asks the help viewer titled `titel` to close and waits until it has, but never long: the game
// waits for it while closing. True when a viewer was open and has closed; false when there was
// none, it belongs to another user, or it did not answer within `frist_ms`.
bool hilfefenster_schliessen(const QString& titel, int frist_ms = 300);

// True when no platform is chosen and no display is named: Qt would abort with an English hint.
// The game and its help viewer then say so in one German line on standard error instead, and end
// with code 1.
bool ohne_anzeige(int argc, const char* const* argv);
// Writes that line when there is no display; true when it did.
bool ohne_anzeige_gemeldet(int argc, const char* const* argv);
