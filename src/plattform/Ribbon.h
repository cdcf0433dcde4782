#pragma once

#include <QMenu>
#include <QPointer>
#include <QWidget>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QIcon;
class QKeyEvent;
class QLabel;
class QTabBar;
class QTabWidget;
class QToolButton;
class QWidgetAction;

// A page of the ribbon. Its hint shows while the pointer rests on its free surface, also after
// the pointer came back from one of its buttons.
class TRibbonSeite : public QWidget {
  Q_OBJECT

 public:
  explicit TRibbonSeite(QWidget* parent = nullptr);

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
};

// A group of command buttons with its caption at the bottom. Big buttons take the full height;
// small ones fill columns of `zeilen()` from top to bottom.
class TRibbonGroup : public QWidget {
  Q_OBJECT

 public:
  TRibbonGroup(const QString& titel, int zeilen, QWidget* parent = nullptr);

  QString titel() const;
  int zeilen() const { return zeilenzahl; }

  QToolButton* gross(QAction* befehl, const QIcon& bild);
  QToolButton* klein(QAction* befehl);

 private:
  QToolButton* knopf(QAction* befehl);

  QGridLayout* raster;
  QLabel* beschriftung;
  int zeilenzahl;
  int spalte = 0;
  int zeile = 0;
};

// The menu behind the application button: entries and submenus, and a row of buttons at its foot.
class TRibbonApplicationMenu : public QMenu {
  Q_OBJECT

 public:
  explicit TRibbonApplicationMenu(QWidget* parent = nullptr);

  // A submenu, placed above the foot.
  QMenu* untermenue(const QString& titel);

  // A button at the foot of the menu that runs `befehl` and closes the menu.
  QToolButton* fussknopf(const QString& beschriftung, const QString& hinweis, const QString& tastenhinweis,
                         QAction* befehl);

 private:
  QAction* fusslinie;
  // The foot as the menu's last entry: what the keyboard highlights and a reader names.
  QWidgetAction* fusseintrag;
  QHBoxLayout* fuss;
};

// The ribbon across the top of the main window: the application button with its menu, the quick
// access bar, the caption, the tabs with their pages, and the help button.
class TRibbon : public QWidget {
  Q_OBJECT

 public:
  explicit TRibbon(QWidget* parent = nullptr);

  QString titel() const;
  void titel_setzen(const QString& text);

  TRibbonSeite* seite(const QString& name, const QString& titel);
  TRibbonGroup* gruppe(TRibbonSeite* seite, const QString& name, const QString& titel, int zeilen);
  int aktuelle_seite() const;
  void seite_waehlen(int index);

  TRibbonApplicationMenu* anwendungsmenue() const { return menue; }
  QWidget* schnellzugriff() const { return leiste; }
  // An image-only button of the quick access bar; the caption is kept but not shown.
  QToolButton* schnellknopf(QAction* befehl, const QString& beschriftung);

  QToolButton* anwendungsknopf() const { return knopf_anwendung; }
  QToolButton* hilfeknopf() const { return knopf_hilfe; }

  void anwendungsmenue_oeffnen();

  // The keyboard's way in: F10 or Alt alone enters at the selected tab. Left and Right move along
  // the row above the pages (application button, quick access, tabs, help) or along the page's
  // buttons; Down enters the page, Up leaves it; Tab walks both; Enter or Space runs the button
  // and gives the focus back; Esc, F10 or Alt leave. Works over whatever tabs and buttons exist.
  void tastatur_betreten();
  void tastatur_verlassen();
  bool tastatur_aktiv() const { return tastatur; }
  QTabBar* reiterleiste() const;

 Q_SIGNALS:
  void hilfeknopf_geklickt(QObject* sender);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // A place the keyboard can stand on: a button, or a tab (the bar and the tab's index).
  struct Halt {
    QWidget* w;
    int reiter;
  };
  QList<Halt> kopfzeile() const;
  QList<QToolButton*> seitenknoepfe() const;
  int halt_index(const QList<Halt>& halte) const;
  void halt_setzen(const Halt& h);
  bool taste(QKeyEvent* e);
  void anwendungsbild_setzen();

  bool tastatur = false;
  bool alt_allein = false;
  // Where the focus was before the ribbon took it; it goes back there.
  QPointer<QWidget> vorher;

  QToolButton* knopf_anwendung;
  TRibbonApplicationMenu* menue;
  QWidget* leiste;
  QLabel* beschriftung;
  QTabWidget* reiter;
  QToolButton* knopf_hilfe;
};
