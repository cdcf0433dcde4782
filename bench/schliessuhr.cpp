// zf_schliessuhr: how long the game takes to end once the player has closed it.
//
//   zf_schliessuhr RUNDEN PROGRAMM [PROGRAMM ...]
//
// Needs a window manager on $DISPLAY (tests/desktop.sh starts one). Each round starts every
// program once, in turn, each with a fresh empty settings folder; waits until its main window is
// up and the splash gone; closes it by its close box (WM_DELETE_WINDOW) and answers the question
// about the game in progress by the box's close box ("Nein"). Then it clocks:
//   frage    the close request until the question is on the screen (the settings are written
//            before it comes)
//   antwort  the answer sent until the process has ended
//   fenster  the main window unmapped until the process has ended
// and prints, per program, every round and the medians. One discarded warm-up round first.
// With ZF_STRACE=DATEI, strace follows each process from just before the close (DATEI.<pid>).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Xfenster.h"

namespace {

struct Messung {
  double frage_ms = -1;
  double antwort_ms = -1;
  double fenster_ms = -1;
};

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

pid_t starten(const char* programm, const QString& heim) {
  const pid_t kind = fork();
  if (kind == 0) {
    const QByteArray h = QFile::encodeName(heim);
    setenv("HOME", h.constData(), 1);
    setenv("XDG_CONFIG_HOME", (h + "/config").constData(), 1);
    execl(programm, programm, static_cast<char*>(nullptr));
    std::perror(programm);
    _exit(127);
  }
  return kind;
}

// One start, close and answer; nullopt-like (-1 values) when a step did not come.
Messung runde(XSicht& x, const char* programm) {
  Messung m;
  QTemporaryDir heim;
  QDir(heim.path()).mkpath(QStringLiteral("config"));
  const pid_t kind = starten(programm, heim.path());
  const auto ende = [kind] {
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
  };
  const XSicht::Fenster haupt =
      x.warten(quint32(kind), QStringLiteral("Zahlfuchs"), 20000, [&x](XSicht::Fenster w) { return !x.ist_splash(w); });
  const bool ohne_splash = haupt && XSicht::bis(
                                        [&] {
                                          for (XSicht::Fenster w : x.clients())
                                            if (x.pid(w) == quint32(kind) && x.ist_splash(w) && x.sichtbar(w))
                                              return false;
                                          return true;
                                        },
                                        10000);
  if (!ohne_splash) {
    std::fprintf(stderr, "%s: Hauptfenster nicht bereit\n", programm);
    ende();
    return m;
  }
  if (const QByteArray ziel = qgetenv("ZF_STRACE"); !ziel.isEmpty()) {
    const QByteArray befehl = "strace -f -tt -T -o " + ziel + '.' + QByteArray::number(kind) + " -p " +
                              QByteArray::number(kind) + " 2>/dev/null &";
    if (std::system(befehl.constData()) != 0) std::fprintf(stderr, "strace startet nicht\n");
    QThread::msleep(500);
  }
  QElapsedTimer uhr;
  x.schliessen(haupt);
  uhr.start();
  // Looked for without pause: the helper's own wait looks only every 20 ms.
  XSicht::Fenster frage = 0;
  while (!frage && uhr.elapsed() < 10000) {
    for (XSicht::Fenster w : x.clients())
      if (x.pid(w) == quint32(kind) && x.titel(w) == QStringLiteral("Bestätigen") && x.sichtbar(w)) frage = w;
    if (!frage) QThread::usleep(200);
  }
  m.frage_ms = uhr.nsecsElapsed() / 1e6;
  if (!frage) {
    std::fprintf(stderr, "%s: keine Frage beim Schließen\n", programm);
    ende();
    return m;
  }
  x.schliessen(frage);
  uhr.start();
  qint64 weg_ns = -1;
  int status = 0;
  while (waitpid(kind, &status, WNOHANG) != kind) {
    if (weg_ns < 0 && !x.sichtbar(haupt)) weg_ns = uhr.nsecsElapsed();
    if (uhr.elapsed() > 30000) {
      std::fprintf(stderr, "%s: nach 30 s nicht beendet\n", programm);
      ende();
      return m;
    }
    QThread::usleep(200);
  }
  const qint64 ende_ns = uhr.nsecsElapsed();
  m.antwort_ms = ende_ns / 1e6;
  // Unmapped and ended between two looks: the window went with the process.
  m.fenster_ms = weg_ns < 0 ? 0 : (ende_ns - weg_ns) / 1e6;
  return m;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "Aufruf: zf_schliessuhr RUNDEN PROGRAMM [PROGRAMM ...]\n");
    return 2;
  }
  const int runden = std::atoi(argv[1]);
  XSicht x;
  if (!x.verbunden()) {
    std::fprintf(stderr, "zf_schliessuhr: keine Verbindung zu $DISPLAY\n");
    return 1;
  }
  const int n = argc - 2;
  std::vector<std::vector<Messung>> ergebnisse(n);
  for (int r = 0; r <= runden; ++r)
    for (int p = 0; p < n; ++p) {
      const Messung m = runde(x, argv[2 + p]);
      if (m.antwort_ms < 0) return 1;
      if (r > 0) ergebnisse[p].push_back(m);
    }
  for (int p = 0; p < n; ++p) {
    std::vector<double> frage, antwort, fenster;
    for (const Messung& m : ergebnisse[p]) {
      frage.push_back(m.frage_ms);
      antwort.push_back(m.antwort_ms);
      fenster.push_back(m.fenster_ms);
    }
    std::printf("%s\n", argv[2 + p]);
    for (const auto& [name, werte] : {std::pair{"frage  ", &frage}, {"antwort", &antwort}, {"fenster", &fenster}}) {
      std::printf("  %s (ms):", name);
      for (double w : *werte) std::printf(" %.1f", w);
      std::printf("\n");
    }
    std::printf("  median frage_ms=%.1f antwort_ms=%.1f fenster_ms=%.1f\n", median(frage), median(antwort),
                median(fenster));
  }
  return 0;
}
