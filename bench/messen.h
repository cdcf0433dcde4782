#pragma once

// What the benchmarks share: the clock, the median, and an application that notes when a watched
// widget has been painted.
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "plattform/Anwendung.h"

using Uhr = std::chrono::steady_clock;

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Sees every event delivery. Once `ziel` was painted (while `bereit` holds), the end of that
// outermost delivery is noted: it holds the whole repaint, all dirty widgets and the flush.
class Messanwendung : public Anwendung {
 public:
  using Anwendung::Anwendung;

  QWidget* ziel = nullptr;
  std::function<bool()> bereit;
  bool gemalt = false;
  bool fertig = false;
  Uhr::time_point ende;

  void beobachten(QWidget* w, std::function<bool()> wann = {}) {
    ziel = w;
    bereit = std::move(wann);
    gemalt = false;
    fertig = false;
  }

  bool notify(QObject* empfaenger, QEvent* e) override {
    ++tiefe;
    const bool r = Anwendung::notify(empfaenger, e);
    --tiefe;
    if (ziel && empfaenger == ziel && e->type() == QEvent::Paint && (!bereit || bereit())) gemalt = true;
    if (tiefe == 0 && gemalt && !fertig) {
      ende = Uhr::now();
      fertig = true;
    }
    return r;
  }

 private:
  int tiefe = 0;
};
