#include "Start.h"

#include "plattform/Exception.h"
#include "plattform/Meldung.h"

int start_geschuetzt(const std::function<int()>& schritte) {
  try {
    return schritte();
  } catch (const Exception& e) {
    meldung_fehler(e.Message + QStringLiteral(". Programm kann nicht gestartet werden."));
  } catch (...) {
    const Exception e(QStringLiteral("Programm kann nicht gestartet werden"));
    meldung_fehler(e.Message + QStringLiteral(". Es ist ein schwerer Ausnahmefehler aufgetreten."));
  }
  return -1;
}
