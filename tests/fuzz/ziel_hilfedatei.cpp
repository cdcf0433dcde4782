// The help viewer's file check: whatever it lets through, Qt's resource reader must be able to
// walk completely (every folder listed, every page read) without a fault.
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <cstdint>
#include <cstdlib>

#include "Pruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const QByteArray datei(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
  if (!hilfedatei::pruefen(datei)) return 0;
  const QString wurzel = QStringLiteral("/pruefling");
  const auto* b = reinterpret_cast<const uchar*>(datei.constData());
  if (!QResource::registerResource(b, wurzel)) std::abort();  // passed the check, so Qt takes it
  QDirIterator it(QLatin1Char(':') + wurzel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (f.open(QIODevice::ReadOnly)) f.readAll();
  }
  QResource::unregisterResource(b, wurzel);
  return 0;
}
