// zf_startuhr: how long a program takes from its start until its main window is mapped.
//
//   zf_startuhr [--titel TEXT] [--frist SEKUNDEN] [--libs] [--speicher DATEI] [--einstellungen ORDNER]
//               -- PROGRAMM [ARG...]
//
// Watches the root window of $DISPLAY for MapNotify (no polling), forks and execs the program
// with XDG_CONFIG_HOME pointing at a fresh empty folder, and stops the clock at the first mapped
// top-level window whose title is TEXT and that is not a splash screen. At that moment it reads
// the program's peak resident size and its mapped libraries, kills it and prints one line:
//
//   ms=<milliseconds> kb=<peak RSS in KiB> cpu=<CPU milliseconds> erst=<milliseconds> gl=<GL drivers or GL plugins, or
//   ->
//
// `erst` is when the first top-level window was mapped, a splash too: the first pixels seen.
//
// The CPU time (user and system, until the kill a moment after mapping) suffers far less than
// the wall time when other work shares the machine.
// With --libs, a second line lists every GL-related object in the process, the loader stubs
// that libQt6Gui links included.
// With --einstellungen, the fresh folder starts as a copy of ORDNER: a later start, with the
// settings an earlier one left, instead of the very first.
// With --speicher, the resident KiB of each mapping (summed by file) at that moment go to DATEI,
// largest first: where the peak comes from.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

[[noreturn]] void fehler(const std::string& text) {
  std::fprintf(stderr, "zf_startuhr: %s\n", text.c_str());
  std::exit(2);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  if (!r) fehler(std::string("kein Atom ") + name);
  return r->atom;
}

// The raw bytes of a property, empty when it is missing or the window is gone.
std::string eigenschaft(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name) {
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
      &std::free);
  if (!r) return {};
  const int laenge = xcb_get_property_value_length(r.get());
  return std::string(static_cast<const char*>(xcb_get_property_value(r.get())), static_cast<size_t>(laenge));
}

struct Atome {
  xcb_atom_t net_wm_name, wm_typ, typ_splash;
};

bool ist_hauptfenster(xcb_connection_t* c, const Atome& a, xcb_window_t w, const std::string& titel) {
  // Qt gives an untitled window the application name, so the title alone does not tell the
  // splash from the main window: its window type does.
  const std::string typen = eigenschaft(c, w, a.wm_typ);
  for (size_t i = 0; i + sizeof(xcb_atom_t) <= typen.size(); i += sizeof(xcb_atom_t)) {
    xcb_atom_t t;
    std::memcpy(&t, typen.data() + i, sizeof t);
    if (t == a.typ_splash) return false;
  }
  std::string name = eigenschaft(c, w, a.net_wm_name);
  if (name.empty()) name = eigenschaft(c, w, XCB_ATOM_WM_NAME);
  return name == titel;
}

long status_kib(pid_t pid, const char* feld) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string zeile;
  const size_t n = std::strlen(feld);
  while (std::getline(f, zeile))
    if (zeile.compare(0, n, feld) == 0 && zeile.size() > n && zeile[n] == ':') return std::atol(zeile.c_str() + n + 1);
  return -1;
}

// GL-related objects mapped into the process. `treiber` keeps only what would mean that GL was
// really set up (drivers, Qt's GL integration plugins), not the loader stubs every Qt GUI links.
std::vector<std::string> gl_objekte(pid_t pid, bool treiber) {
  static const char* const alle[] = {"libGL",   "libEGL",     "libGLX",        "libOpenGL", "libGLdispatch", "libGLES",
                                     "_dri.so", "libgallium", "glintegration", "libgbm",    "swrast",        "mesa"};
  static const char* const nur_treiber[] = {"libGL.so",      "_mesa",  "_dri.so", "libgallium",
                                            "glintegration", "swrast", "libGLES", "libgbm"};
  std::ifstream f("/proc/" + std::to_string(pid) + "/maps");
  std::vector<std::string> gefunden;
  std::string zeile;
  while (std::getline(f, zeile)) {
    const size_t pfad = zeile.find('/');
    if (pfad == std::string::npos) continue;
    const std::string datei = zeile.substr(zeile.rfind('/') + 1);
    bool treffer = false;
    if (treiber) {
      for (const char* m : nur_treiber) treffer = treffer || datei.find(m) != std::string::npos;
    } else {
      for (const char* m : alle) treffer = treffer || datei.find(m) != std::string::npos;
    }
    if (!treffer) continue;
    bool schon = false;
    for (const auto& g : gefunden) schon = schon || g == datei;
    if (!schon) gefunden.push_back(datei);
  }
  return gefunden;
}

std::string liste(const std::vector<std::string>& v) {
  if (v.empty()) return "-";
  std::string s;
  for (const auto& e : v) s += (s.empty() ? "" : ",") + e;
  return s;
}

// Resident KiB per mapped file (anonymous ones under their bracketed names), largest first.
void speicher_aufteilen(pid_t pid, const std::string& datei) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/smaps");
  std::map<std::string, long> je_datei;
  std::string zeile, name;
  while (std::getline(f, zeile)) {
    if (zeile.compare(0, 4, "Rss:") == 0) {
      je_datei[name.empty() ? "[anonym]" : name] += std::atol(zeile.c_str() + 4);
    } else if (!zeile.empty() && std::isxdigit(static_cast<unsigned char>(zeile[0])) && zeile.find('-') < 17) {
      // "start-end perms offset dev inode   name": the name is the sixth field, if any.
      std::istringstream felder(zeile);
      std::string feld;
      for (int k = 0; k < 5; ++k) felder >> feld;
      std::getline(felder >> std::ws, name);
    }
  }
  std::vector<std::pair<long, std::string>> liste;
  for (const auto& [n, kib] : je_datei) liste.emplace_back(kib, n);
  std::sort(liste.rbegin(), liste.rend());
  std::ofstream aus(datei);
  for (const auto& [kib, n] : liste) aus << kib << ' ' << n << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string titel = "Zahlfuchs";
  double frist_s = 30;
  bool libs = false;
  std::string speicher;
  std::string einstellungen;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--titel" && i + 1 < argc) {
      titel = argv[++i];
    } else if (a == "--frist" && i + 1 < argc) {
      frist_s = std::atof(argv[++i]);
    } else if (a == "--libs") {
      libs = true;
    } else if (a == "--einstellungen" && i + 1 < argc) {
      einstellungen = argv[++i];
    } else if (a == "--speicher" && i + 1 < argc) {
      speicher = argv[++i];
    } else if (a == "--") {
      ++i;
      break;
    } else {
      fehler("unbekanntes Argument " + a);
    }
  }
  if (i >= argc)
    fehler(
        "aufruf: zf_startuhr [--titel T] [--frist S] [--libs] [--speicher DATEI] [--einstellungen ORDNER] -- PROGRAMM "
        "[ARG...]");

  int bildschirm = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &bildschirm);
  if (xcb_connection_has_error(c)) fehler("keine Verbindung zum X-Server ($DISPLAY)");
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int s = 0; s < bildschirm; ++s) xcb_screen_next(&it);
  const xcb_window_t wurzel = it.data->root;

  const Atome a{atom(c, "_NET_WM_NAME"), atom(c, "_NET_WM_WINDOW_TYPE"), atom(c, "_NET_WM_WINDOW_TYPE_SPLASH")};
  const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, wurzel, XCB_CW_EVENT_MASK, &maske);
  // A round trip, so the server selects the events before the program can map anything.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

  const char* tmp = std::getenv("TMPDIR");
  std::string vorlage = std::string(tmp && *tmp ? tmp : "/tmp") + "/zf_start_XXXXXX";
  if (!mkdtemp(vorlage.data())) fehler("kein Ordner für XDG_CONFIG_HOME");
  if (!einstellungen.empty()) {
    std::error_code fehlschlag;
    std::filesystem::copy(einstellungen, vorlage, std::filesystem::copy_options::recursive, fehlschlag);
    if (fehlschlag) fehler("kann " + einstellungen + " nicht kopieren: " + fehlschlag.message());
  }
  setenv("XDG_CONFIG_HOME", vorlage.c_str(), 1);

  const Uhr::time_point start = Uhr::now();
  const pid_t kind = fork();
  if (kind < 0) fehler("fork");
  if (kind == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    execvp(argv[i], argv + i);
    std::perror(argv[i]);
    _exit(127);
  }

  const Uhr::time_point frist =
      start + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(frist_s));
  double ms = -1, erst = -1;
  long kib = -1;
  std::string gl, gl_alle;
  int status = 0;
  bool beendet = false;
  pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
  while (ms < 0) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const Uhr::time_point jetzt = Uhr::now();
      if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && ms < 0) {
        auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
        if (!m->override_redirect && erst < 0) erst = std::chrono::duration<double, std::milli>(jetzt - start).count();
        if (!m->override_redirect && ist_hauptfenster(c, a, m->window, titel)) {
          ms = std::chrono::duration<double, std::milli>(jetzt - start).count();
          kib = status_kib(kind, "VmHWM");
          gl = liste(gl_objekte(kind, true));
          if (libs) gl_alle = liste(gl_objekte(kind, false));
          if (!speicher.empty()) speicher_aufteilen(kind, speicher);
        }
      }
      std::free(e);
    }
    if (ms >= 0) break;
    if (xcb_connection_has_error(c)) {
      kill(kind, SIGKILL);
      fehler("Verbindung zum X-Server verloren");
    }
    if (waitpid(kind, &status, WNOHANG) == kind) {
      beendet = true;
      break;
    }
    if (Uhr::now() > frist) break;
    poll(&pfd, 1, 50);
  }

  rusage verbrauch{};
  if (!beendet) {
    kill(kind, SIGKILL);
    wait4(kind, &status, 0, &verbrauch);
  }
  std::error_code egal;
  std::filesystem::remove_all(vorlage, egal);
  xcb_disconnect(c);

  if (ms < 0) {
    if (beendet)
      fehler(std::string("Programm endete, bevor das Fenster \"") + titel + "\" erschien (Status " +
             std::to_string(status) + ")");
    fehler(std::string("kein Fenster \"") + titel + "\" innerhalb der Frist");
  }
  // VmHWM at the moment of mapping is the figure; the child's own peak only if /proc failed.
  if (kib < 0) kib = verbrauch.ru_maxrss;
  const double cpu_ms = (static_cast<double>(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) * 1e6 +
                         static_cast<double>(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec)) /
                        1e3;
  std::printf("ms=%.2f kb=%ld cpu=%.1f erst=%.2f gl=%s\n", ms, kib, cpu_ms, erst, gl.c_str());
  if (libs) std::printf("libs=%s\n", gl_alle.c_str());
  return 0;
}
