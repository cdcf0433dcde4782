#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <functional>

struct xcb_connection_t;

// What the X server and the window manager see, read over a connection of its own (not Qt's),
// and input that takes the real path: keys and clicks through XTest, requests to the window
// manager as a pager or the player would send them. For the suites on the real desktop.
class XSicht {
 public:
  using Fenster = quint32;

  XSicht();  // connects to $DISPLAY; QFAIL-worthy when it cannot (see verbunden())
  ~XSicht();
  XSicht(const XSicht&) = delete;
  XSicht& operator=(const XSicht&) = delete;

  bool verbunden() const { return c != nullptr; }
  Fenster wurzel_fenster() const { return wurzel; }

  quint32 atom(const char* name);
  QString atomname(quint32 a);

  // Managed client windows: in the window manager's order of mapping, and bottom to top.
  QList<Fenster> clients();
  QList<Fenster> stapel();

  QString titel(Fenster w);
  // WM_CLASS: instance and class name.
  QStringList klasse(Fenster w);
  quint32 pid(Fenster w);
  // Atom lists of a property: _NET_WM_STATE, _NET_WM_WINDOW_TYPE, _NET_WM_ALLOWED_ACTIONS …
  QStringList atomliste(Fenster w, const char* eigenschaft);
  QList<quint32> zahlen(Fenster w, const char* eigenschaft);
  bool hat_eigenschaft(Fenster w, const char* eigenschaft);
  // The client area on the root window, and the frame around it (_NET_FRAME_EXTENTS).
  QRect innen(Fenster w);
  QRect rahmen(Fenster w);
  bool sichtbar(Fenster w);  // mapped and viewable
  Fenster aktiv();           // _NET_ACTIVE_WINDOW
  Fenster fokus();           // the X input focus

  // The first managed, mapped client of process `pid` whose title is `t` and that satisfies
  // `auch` (if given), waiting at most `frist_ms`; 0 when none came.
  Fenster warten(quint32 prozess, const QString& t, int frist_ms = 10000,
                 const std::function<bool(Fenster)>& auch = {});
  // Waits until `bedingung` holds, keeping Qt's event loop running; false after the deadline.
  static bool bis(const std::function<bool()>& bedingung, int frist_ms = 10000);

  bool ist_splash(Fenster w);

  // As the close box does: WM_DELETE_WINDOW.
  void schliessen(Fenster w);
  // As a minimise button does: WM_CHANGE_STATE to IconicState.
  void minimieren(Fenster w);
  // As the player dragging the frame: the outer rectangle through the window manager.
  void platzieren(Fenster w, const QRect& aussen);
  // A key (X keysym, e.g. 0xffbe for F1) pressed and released through XTest, with modifiers
  // given as keysyms held around it.
  void taste(quint32 keysym, const QList<quint32>& mit = {});
  void klick(QPoint wo, int knopf = 1);

 private:
  quint32 tastencode(quint32 keysym);
  QByteArray roh(Fenster w, quint32 eigenschaft, quint32 typ, quint32* gefunden = nullptr);

  xcb_connection_t* c = nullptr;
  quint32 wurzel = 0;
};
