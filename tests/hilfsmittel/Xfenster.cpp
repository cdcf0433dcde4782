#include "Xfenster.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename T>
using Antwort = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Antwort<T> antwort(T* r) {
  return Antwort<T>(r, &std::free);
}

}  // namespace

XSicht::XSicht() {
  int bildschirm = 0;
  c = xcb_connect(nullptr, &bildschirm);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    c = nullptr;
    return;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < bildschirm; ++i) xcb_screen_next(&it);
  wurzel = it.data->root;
}

XSicht::~XSicht() {
  if (c) xcb_disconnect(c);
}

quint32 XSicht::atom(const char* name) {
  auto r =
      antwort(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return r ? r->atom : 0;
}

QString XSicht::atomname(quint32 a) {
  auto r = antwort(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr));
  if (!r) return {};
  return QString::fromLatin1(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
}

QByteArray XSicht::roh(Fenster w, quint32 eigenschaft, quint32 typ, quint32* gefunden) {
  auto r = antwort(xcb_get_property_reply(c, xcb_get_property(c, 0, w, eigenschaft, typ, 0, 1 << 20), nullptr));
  if (!r) return {};
  if (gefunden) *gefunden = r->type;
  return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
}

QList<quint32> XSicht::zahlen(Fenster w, const char* eigenschaft) {
  const QByteArray b = roh(w, atom(eigenschaft), XCB_GET_PROPERTY_TYPE_ANY);
  QList<quint32> aus(b.size() / 4);
  if (!aus.isEmpty()) std::memcpy(aus.data(), b.constData(), aus.size() * 4);
  return aus;
}

bool XSicht::hat_eigenschaft(Fenster w, const char* eigenschaft) {
  quint32 typ = 0;
  roh(w, atom(eigenschaft), XCB_GET_PROPERTY_TYPE_ANY, &typ);
  return typ != XCB_NONE;
}

QStringList XSicht::atomliste(Fenster w, const char* eigenschaft) {
  QStringList aus;
  for (quint32 a : zahlen(w, eigenschaft)) aus << atomname(a);
  return aus;
}

QList<XSicht::Fenster> XSicht::clients() { return zahlen(wurzel, "_NET_CLIENT_LIST"); }

QList<XSicht::Fenster> XSicht::stapel() { return zahlen(wurzel, "_NET_CLIENT_LIST_STACKING"); }

QString XSicht::titel(Fenster w) {
  QByteArray b = roh(w, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
  if (b.isEmpty()) b = roh(w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
  return QString::fromUtf8(b);
}

QStringList XSicht::klasse(Fenster w) {
  QStringList teile = QString::fromLocal8Bit(roh(w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING)).split(QChar(0));
  if (!teile.isEmpty() && teile.last().isEmpty()) teile.removeLast();
  return teile;
}

quint32 XSicht::pid(Fenster w) {
  const QList<quint32> z = zahlen(w, "_NET_WM_PID");
  return z.isEmpty() ? 0 : z.first();
}

QRect XSicht::innen(Fenster w) {
  auto g = antwort(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
  auto t = antwort(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, wurzel, 0, 0), nullptr));
  if (!g || !t) return {};
  return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

QRect XSicht::rahmen(Fenster w) {
  const QList<quint32> r = zahlen(w, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
  const QRect i = innen(w);
  if (r.size() != 4 || i.isNull()) return i;
  return i.adjusted(-int(r[0]), -int(r[2]), int(r[1]), int(r[3]));
}

bool XSicht::sichtbar(Fenster w) {
  auto a = antwort(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
  return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

XSicht::Fenster XSicht::aktiv() {
  const QList<quint32> z = zahlen(wurzel, "_NET_ACTIVE_WINDOW");
  return z.isEmpty() ? 0 : z.first();
}

XSicht::Fenster XSicht::fokus() {
  auto r = antwort(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  return r ? r->focus : 0;
}

bool XSicht::ist_splash(Fenster w) {
  return atomliste(w, "_NET_WM_WINDOW_TYPE").contains(QStringLiteral("_NET_WM_WINDOW_TYPE_SPLASH"));
}

bool XSicht::bis(const std::function<bool()>& bedingung, int frist_ms) {
  const QDeadlineTimer frist(frist_ms);
  while (!bedingung()) {
    if (frist.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(20);
  }
  return true;
}

XSicht::Fenster XSicht::warten(quint32 prozess, const QString& t, int frist_ms,
                               const std::function<bool(Fenster)>& auch) {
  Fenster gefunden = 0;
  bis(
      [&] {
        for (Fenster w : clients()) {
          if (pid(w) == prozess && titel(w) == t && sichtbar(w) && (!auch || auch(w))) {
            gefunden = w;
            return true;
          }
        }
        return false;
      },
      frist_ms);
  return gefunden;
}

void XSicht::schliessen(Fenster w) {
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = w;
  e.type = atom("WM_PROTOCOLS");
  e.data.data32[0] = atom("WM_DELETE_WINDOW");
  e.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
  xcb_flush(c);
}

void XSicht::minimieren(Fenster w) {
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = w;
  e.type = atom("WM_CHANGE_STATE");
  e.data.data32[0] = 3;  // IconicState
  xcb_send_event(c, 0, wurzel, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&e));
  xcb_flush(c);
}

void XSicht::platzieren(Fenster w, const QRect& aussen) {
  // _NET_MOVERESIZE_WINDOW with north-west gravity: x, y place the frame, width and height the
  // client; the frame is what the player sees and what is asked for.
  const QList<quint32> r = zahlen(w, "_NET_FRAME_EXTENTS");
  const int rb = r.size() == 4 ? int(r[0] + r[1]) : 0;
  const int hb = r.size() == 4 ? int(r[2] + r[3]) : 0;
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = w;
  e.type = atom("_NET_MOVERESIZE_WINDOW");
  e.data.data32[0] = XCB_GRAVITY_NORTH_WEST | (0xF << 8) | (2 << 12);  // x y w h given, from a pager
  e.data.data32[1] = static_cast<quint32>(aussen.x());
  e.data.data32[2] = static_cast<quint32>(aussen.y());
  e.data.data32[3] = static_cast<quint32>(aussen.width() - rb);
  e.data.data32[4] = static_cast<quint32>(aussen.height() - hb);
  xcb_send_event(c, 0, wurzel, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&e));
  xcb_flush(c);
}

quint32 XSicht::tastencode(quint32 keysym) {
  const xcb_setup_t* s = xcb_get_setup(c);
  const int anzahl = s->max_keycode - s->min_keycode + 1;
  auto r = antwort(xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, s->min_keycode, anzahl), nullptr));
  if (!r) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r.get());
  const int je = r->keysyms_per_keycode;
  for (int i = 0; i < anzahl; ++i)
    for (int j = 0; j < je; ++j)
      if (syms[i * je + j] == keysym) return s->min_keycode + i;
  return 0;
}

void XSicht::taste(quint32 keysym, const QList<quint32>& mit) {
  QList<quint8> halten;
  for (quint32 m : mit) halten << static_cast<quint8>(tastencode(m));
  const auto code = static_cast<quint8>(tastencode(keysym));
  for (quint8 m : halten) xcb_test_fake_input(c, XCB_KEY_PRESS, m, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  for (auto it = halten.crbegin(); it != halten.crend(); ++it)
    xcb_test_fake_input(c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(c);
}

void XSicht::klick(QPoint wo, int knopf) {
  xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, wurzel, static_cast<int16_t>(wo.x()),
                      static_cast<int16_t>(wo.y()), 0);
  xcb_test_fake_input(c, XCB_BUTTON_PRESS, static_cast<quint8>(knopf), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(c, XCB_BUTTON_RELEASE, static_cast<quint8>(knopf), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(c);
}
