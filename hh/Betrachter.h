#pragma once

#include <QHash>
#include <QMainWindow>

#include "plattform/Shell.h"
#include "plattform/Sprache.h"

class QListWidget;
class QUrl;
class Seite;

// The help viewer's window: the topics of one help file in a list, the chosen one beside it.
class Betrachter : public QMainWindow {
  Q_OBJECT

 public:
  explicit Betrachter(QWidget* parent = nullptr);
  ~Betrachter() override;

  // The help file named `name` on the command line (Windows-style separators allowed): a relative
  // name is looked for in `arbeitsordner`, then in `datenordner`, the installed data folder.
  // When it is in neither, the path in the working folder, so the viewer says where it looked.
  static QString hilfedatei_suchen(const QString& name, const QString& arbeitsordner, const QString& datenordner);

  // Loads a help file; on failure the window says why and the list stays empty.
  bool datei_laden(const QString& pfad);
  // Shows topic `nummer`, or the topic the help file maps that number to, or says that the file
  // has none of that number.
  void thema_zeigen(int nummer);
  // A command line argument that should have been a topic number but is none.
  void keine_nummer(const QString& text);

  // The language of the pages shown, chosen when a file is loaded.
  QString sprache = sprache_der_umgebung();

  QListWidget* themen = nullptr;
  Seite* seite = nullptr;

 private:
  void meldung(const QString& ueberschrift, const QString& text);
  QString meldung_html(const QString& ueberschrift, const QString& text) const;
  void seite_gewechselt(const QUrl& ziel);
  void kontexte_lesen();
  // The first size and place: within the screen's free area, frame included, centred on it.
  void erste_platzierung();

  QString datei;
  QByteArray inhalt;  // the registered file: Qt reads from it for as long as it is registered
  QString wurzel;     // where the file's pages appear among the resources
  // Numbers without a page of their own, and the topic each shows, with a place in it or none.
  struct Ziel {
    int thema = 0;
    QString anker;
  };
  QHash<int, Ziel> kontexte;
  QString ordner;  // the folder of the pages shown, inside the file
};
