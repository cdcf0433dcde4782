#pragma once

#include <QApplication>
#include <QTranslator>
#include <functional>

#include "plattform/Exception.h"
#include "plattform/Sprache.h"

// The application object. Exceptions that escape an event handler end in OnException instead of
// tearing down the event loop, and every help request (F1, Hilfe buttons, help commands) ends in
// OnHelp.
class Anwendung : public QApplication {
  Q_OBJECT

 public:
  // Help commands handed to OnHelp.
  static constexpr quint16 HELP_CONTEXT = 0x0001;
  static constexpr quint16 HELP_KEY = 0x0101;

  Anwendung(int& argc, char** argv);

  static Anwendung* instanz();

  // The game's texts and Qt's own dialogs in the desktop's language (German unless it is English).
  // Called again, it replaces the texts loaded before; windows built earlier keep theirs.
  void sprache_laden();
  void sprache_laden(const QString& sprache);

  bool notify(QObject* receiver, QEvent* e) override;

  // Asks for help at a context number, as F1 on an item with that context would.
  bool HelpContext(int kontext);
  bool HelpKeyword(const QString& stichwort);
  // F1 from the focused control (or the highlighted menu entry), walking outward.
  bool hilfe_von(QObject* start);

  // The help file the help handler names to the viewer; relative to the current directory.
  QString HelpFile;
  std::function<void(QObject* sender, const Exception& e)> OnException;
  std::function<bool(quint16 Command, qintptr Data, bool& CallHelp)> OnHelp;

 private:
  QTranslator qt_texte;
  QTranslator eigene_texte;
  bool hilfe_taste(QObject* receiver);
  void fehler_melden(QObject* sender, const Exception& e);
};
