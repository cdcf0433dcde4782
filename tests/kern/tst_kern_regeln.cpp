#include <QTest>

#include "kern/Regeln.h"

// The rules over plain values: no window, no application object.
class TestKernRegeln : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void zeit_text_data() {
    QTest::addColumn<uint>("sekunden");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1u << "0:0:1";
    QTest::newRow("59") << 59u << "0:0:59";
    QTest::newRow("60") << 60u << "0:1:0";
    QTest::newRow("3599") << 3599u << "0:59:59";
    QTest::newRow("3600") << 3600u << "1:0:0";
    QTest::newRow("90000") << 90000u << "25:0:0";
    QTest::newRow("groesste") << 4294967295u << "1193046:28:15";
  }

  void zeit_text() {
    QFETCH(uint, sekunden);
    QFETCH(QString, text);
    QCOMPARE(kern::zeit_text(sekunden), text);
  }
};

QTEST_APPLESS_MAIN(TestKernRegeln)
#include "tst_kern_regeln.moc"
