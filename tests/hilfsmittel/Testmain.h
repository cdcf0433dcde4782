#pragma once

#include <QTest>

#include "plattform/Anwendung.h"
#include "plattform/Registry.h"

// The settings a player has after a first game closed normally. Every suite starts from them, so
// the many main windows a suite builds find a complete store; tests of the store itself replace it.
inline void ablage_mit_vorgaben() {
  TRegistry reg;
  reg.CreateKey(QStringLiteral("\\Software\\quellwerk\\Zahlfuchs"));
  reg.OpenKey(QStringLiteral("\\Software\\quellwerk\\Zahlfuchs"), true);
  reg.WriteIntegers({{QStringLiteral("left"), 0},
                     {QStringLiteral("top"), 0},
                     {QStringLiteral("width"), 473},
                     {QStringLiteral("height"), 648},
                     {QStringLiteral("spiele"), 15},
                     {QStringLiteral("ziffern"), 6},
                     {QStringLiteral("zeit"), 0},
                     {QStringLiteral("doppelt"), 1}});
  reg.CloseKey();
}

// Every suite runs under the program's own application object, so exception and help routing
// are the real ones.
#define ZF_TEST_MAIN(Klasse)                                           \
  int main(int argc, char** argv) {                                    \
    Anwendung app(argc, argv);                                         \
    QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs")); \
    app.HelpFile = QStringLiteral(".\\Zahlfuchs.chm");                 \
    ablage_mit_vorgaben();                                             \
    Klasse suite;                                                      \
    return QTest::qExec(&suite, argc, argv);                           \
  }
