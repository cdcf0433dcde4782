// naechste_zahl over any line: it takes exactly one field and its blank off the front, or
// nothing, and returns the field's value or the default.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kern/Spieldatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse < 4) return 0;
  qint32 vorgabe;
  std::memcpy(&vorgabe, daten, 4);
  QByteArray zeile(reinterpret_cast<const char*>(daten) + 4, static_cast<qsizetype>(groesse - 4));
  // Every call takes a field, until no blank is left.
  while (true) {
    const QByteArray vorher = zeile;
    const qsizetype blank = vorher.indexOf(' ');
    const qint32 wert = kern::naechste_zahl(zeile, vorgabe);
    if (blank < 0) {
      if (zeile != vorher || wert != vorgabe) std::abort();
      break;
    }
    if (zeile != vorher.mid(blank + 1)) std::abort();
    const QByteArray feld = vorher.left(blank);
    bool ok = false;
    const qint32 erwartet = feld.toInt(&ok, 10);
    if (wert != (ok ? erwartet : vorgabe)) std::abort();
  }
  return 0;
}
