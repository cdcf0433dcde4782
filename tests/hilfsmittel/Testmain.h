#pragma once

#include <QTest>

#include "plattform/Anwendung.h"

// Every suite runs under the program's own application object, so exception and help routing
// are the real ones.
#define ZF_TEST_MAIN(Klasse)                                       \
  int main(int argc, char** argv) {                                \
    Anwendung app(argc, argv);                                     \
    QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs")); \
    Klasse suite;                                                  \
    return QTest::qExec(&suite, argc, argv);                       \
  }
