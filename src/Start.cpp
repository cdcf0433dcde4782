/*
 * Runs the given start-up steps. Any exception becomes an error box, with an Exception's own
 * message or a general one for anything else, and the result is -1.
 */
#include "Start.h"

#include <QCoreApplication>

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
  // Reached only after one of the two catches.
  return -1;
}
