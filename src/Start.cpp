#include "Start.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstring>

#include "plattform/Exception.h"
#include "plattform/Meldung.h"

int start_geschuetzt(const std::function<int()>& schritte) {
  try {
    return schritte();
  } catch (const Exception& e) {
    meldung_fehler(e.Message + QCoreApplication::translate("Start", ". Programm kann nicht gestartet werden."));
  } catch (...) {
    const Exception e(QCoreApplication::translate("Start", "Programm kann nicht gestartet werden"));
    meldung_fehler(e.Message +
                   QCoreApplication::translate("Start", ". Es ist ein schwerer Ausnahmefehler aufgetreten."));
  }
  return -1;
}

bool ohne_anzeige(int argc, const char* const* argv) {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (!qEnvironmentVariableIsEmpty(name)) return false;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i][0] == '-' && argv[i][1] == '-' ? argv[i] + 1 : argv[i];
    if (std::strcmp(a, "-platform") == 0) return false;
  }
  // A compositor at the default socket may still be found without WAYLAND_DISPLAY.
  const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return laufzeit.isEmpty() || !QFileInfo::exists(laufzeit + QStringLiteral("/wayland-0"));
}
