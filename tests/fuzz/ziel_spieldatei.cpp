// Reading a game file from any bytes, and writing what was read: the writer stays bounded (four
// lines and at most one per row, never more than 15 rows), and the rows and options it writes
// read back as they were.
#include <cstdint>
#include <cstdlib>

#include "kern/Spieldatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
  kern::Spielstand s;
  if (kern::spielstand_lesen(bytes, s) != kern::Gelesen::Ok) return 0;
  if (s.reihen.size() > kern::DATEI_REIHEN) std::abort();

  const QByteArray geschrieben = kern::spielstand_schreiben(s);
  const qsizetype zeilen = 4 + std::min<qint64>(s.spiel_nr, kern::REIHEN);
  if (geschrieben.count("\r\n") != zeilen || !geschrieben.endsWith("\r\n")) std::abort();
  if (geschrieben.count('\r') != zeilen || geschrieben.count('\n') != zeilen) std::abort();

  kern::Spielstand zurueck;
  if (kern::spielstand_lesen(geschrieben, zurueck) != kern::Gelesen::Ok) std::abort();
  if (zurueck.spiele != s.spiele || zurueck.ziffern != s.ziffern || zurueck.zeit != s.zeit ||
      zurueck.doppelt != s.doppelt)
    std::abort();
  const qsizetype reihen =
      std::min<qsizetype>({s.reihen.size(), static_cast<qsizetype>(std::min<quint32>(s.spiel_nr, 14))});
  for (qsizetype r = 0; r < reihen; ++r)
    if (zurueck.reihen.value(r) != s.reihen[r]) std::abort();
  return 0;
}
