#pragma once

#include <QString>

// The program's key in the settings store. The statistics keep theirs below it, never among the
// settings' own values.
inline const QString EINSTELLUNGEN_SCHLUESSEL = QStringLiteral("\\Software\\quellwerk\\Zahlfuchs");
inline const QString STATISTIK_SCHLUESSEL = EINSTELLUNGEN_SCHLUESSEL + QStringLiteral("\\Statistik");
