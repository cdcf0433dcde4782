#include <QTest>
#include <array>

#include "kern/Spielnummer.h"

// Game numbers and the daily game over plain values: no window, no application object.
namespace {

using Code = std::array<qint32, kern::STELLEN>;

kern::Nummernspiel spiel(const Code& code, qint32 spiele, qint32 ziffern, bool doppelt) {
  kern::Nummernspiel s;
  std::copy(code.begin(), code.end(), s.code);
  s.art = {spiele, ziffern, doppelt};
  return s;
}

Code code_von(const kern::Nummernspiel& s) {
  Code c;
  std::copy(s.code, s.code + kern::STELLEN, c.begin());
  return c;
}

// A spread of games over every kind, from a walk over the codes that is no rule of the program's.
QList<kern::Nummernspiel> stichprobe() {
  QList<kern::Nummernspiel> alle;
  quint32 x = 12345;
  for (int i = 0; i < 300; ++i) {
    x = x * 1103515245u + 12345u;
    Code c;
    quint32 z = (x >> 8) % 1000000;
    for (int p = kern::STELLEN - 1; p >= 0; --p, z /= 10) c[p] = static_cast<qint32>(z % 10);
    const kern::Spielart a = kern::Spielart::alle()[i % 8];
    alle << spiel(c, a.spiele, a.ziffern, a.doppelt);
  }
  return alle;
}

}  // namespace

Q_DECLARE_METATYPE(Code)
Q_DECLARE_METATYPE(kern::Nummernfehler)

class TestKernSpielnummer : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Numbers once given out: no later change may make them another game.
  void feste_nummern_data() {
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<Code>("code");
    QTest::addColumn<int>("spiele");
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::newRow("15 6 doppelt") << "PJ4-E3T" << Code{0, 0, 0, 0, 0, 0} << 15 << 6 << true;
    QTest::newRow("15 6 einfach") << "F8Y-ZMR" << Code{9, 9, 9, 9, 9, 9} << 15 << 6 << false;
    QTest::newRow("15 4 doppelt") << "G00-MHX" << Code{1, 2, 3, 4, 5, 6} << 15 << 4 << true;
    QTest::newRow("15 4 einfach") << "SNH-X9Y" << Code{8, 7, 6, 5, 4, 3} << 15 << 4 << false;
    QTest::newRow("12 6 doppelt") << "BC4-1WN" << Code{0, 1, 2, 3, 4, 5} << 12 << 6 << true;
    QTest::newRow("12 6 einfach") << "33V-KF2" << Code{5, 0, 8, 1, 0, 0} << 12 << 6 << false;
    QTest::newRow("12 4 doppelt") << "M5J-JWP" << Code{0, 0, 0, 0, 0, 0} << 12 << 4 << true;
    QTest::newRow("12 4 einfach") << "F1X-KS3" << Code{9, 9, 9, 9, 9, 9} << 12 << 4 << false;
  }
  void feste_nummern() {
    QFETCH(QString, nummer);
    QFETCH(Code, code);
    QFETCH(int, spiele);
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    const kern::Nummernspiel s = spiel(code, spiele, ziffern, doppelt);
    QCOMPARE(kern::spielnummer(s), nummer);
    const kern::Nummernlesung l = kern::nummer_lesen(nummer);
    QVERIFY(l.spiel);
    QCOMPARE(code_von(*l.spiel), code);
    QCOMPARE(l.spiel->art, s.art);
  }

  // Every game of every kind has its own number, and it reads back as that game.
  // Every code once, the eight kinds taking turns: all eight million games took over two minutes
  // under the sanitizers.
  void jedes_spiel_hin_und_zurueck() {
    const auto arten = kern::Spielart::alle();
    for (quint32 k = 0; k < quint32(arten.size()); ++k) {
      const kern::Spielart& a = arten[k];
      for (quint32 z = k; z < 1000000; z += quint32(arten.size())) {
        kern::Nummernspiel s;
        s.art = a;
        quint32 r = z;
        for (int p = kern::STELLEN - 1; p >= 0; --p, r /= 10) s.code[p] = static_cast<qint32>(r % 10);
        const std::optional<QString> n = kern::spielnummer(s);
        if (!n || n->size() != 7) QFAIL(qPrintable(QStringLiteral("keine Nummer für %1").arg(z)));
        const kern::Nummernlesung l = kern::nummer_lesen(*n);
        if (!l.spiel || !(*l.spiel == s)) QFAIL(qPrintable(*n + QStringLiteral(" liest sich anders")));
      }
    }
  }

  // Typed back as a person types: case, blanks, hyphens and look-alike letters do not matter.
  void nachsichtig_beim_lesen_data() {
    QTest::addColumn<QString>("getippt");
    QTest::newRow("klein") << "pj4-e3t";
    QTest::newRow("ohne Bindestrich") << "PJ4E3T";
    QTest::newRow("Leerzeichen") << "  pj4 e3t ";
    QTest::newRow("Tab und Bindestriche") << "P-J-4\tE-3-T";
  }
  void nachsichtig_beim_lesen() {
    QFETCH(QString, getippt);
    const kern::Nummernlesung l = kern::nummer_lesen(getippt);
    QVERIFY2(l.spiel, qPrintable(l.meldung()));
    QCOMPARE(code_von(*l.spiel), (Code{0, 0, 0, 0, 0, 0}));
  }
  void verwechselbare_zeichen() {
    // O for 0, I and L for 1, in either case.
    const kern::Nummernlesung mit_null = kern::nummer_lesen(QStringLiteral("g0o-mhx"));
    QVERIFY(mit_null.spiel);
    QCOMPARE(code_von(*mit_null.spiel), (Code{1, 2, 3, 4, 5, 6}));
    const kern::Nummernlesung mit_eins_i = kern::nummer_lesen(QStringLiteral("BCI-IWN"));
    const kern::Nummernlesung mit_eins_l = kern::nummer_lesen(QStringLiteral("bc4-lwn"));
    QVERIFY(!mit_eins_i.spiel);  // the 4 was typed as I: a slip, caught
    QCOMPARE(mit_eins_i.fehler, kern::Nummernfehler::Tippfehler);
    QVERIFY(mit_eins_l.spiel);
    QCOMPARE(code_von(*mit_eins_l.spiel), (Code{0, 1, 2, 3, 4, 5}));
  }

  // One wrong character anywhere, typed from anything on the keyboard, never gives another game.
  void jeder_einzelne_tippfehler_erkannt() {
    for (const kern::Nummernspiel& s : stichprobe()) {
      const QString n = *kern::spielnummer(s);
      for (int i = 0; i < n.size(); ++i) {
        if (n[i] == u'-') continue;
        for (char16_t c = 0x21; c < 0x7f; ++c) {
          QString falsch = n;
          falsch[i] = QChar(c);
          const kern::Nummernlesung l = kern::nummer_lesen(falsch);
          // The same character in another case or look, and the hyphen, are no slips.
          const QChar gross = QChar(c).toUpper();
          const bool gleichwertig =
              gross == n[i] || (n[i] == u'0' && gross == u'O') || (n[i] == u'1' && (gross == u'I' || gross == u'L'));
          if (c == u'-' || gleichwertig) continue;
          if (l.spiel) QFAIL(qPrintable(QStringLiteral("%1 als %2 gilt").arg(n, falsch)));
          QVERIFY(!l.meldung().isEmpty());
        }
      }
    }
  }

  // Two neighbours swapped are caught as well, the check character among them.
  void jeder_dreher_erkannt() {
    for (const kern::Nummernspiel& s : stichprobe()) {
      QString n = *kern::spielnummer(s);
      n.remove(u'-');
      for (int i = 0; i + 1 < n.size(); ++i) {
        if (n[i] == n[i + 1]) continue;
        QString gedreht = n;
        std::swap(gedreht[i], gedreht[i + 1]);
        const kern::Nummernlesung l = kern::nummer_lesen(gedreht);
        if (l.spiel) QFAIL(qPrintable(QStringLiteral("%1 als %2 gilt").arg(n, gedreht)));
        QCOMPARE(l.fehler, kern::Nummernfehler::Tippfehler);
      }
    }
  }

  void falsche_eingaben_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<kern::Nummernfehler>("fehler");
    QTest::addColumn<QString>("in_meldung");
    QTest::newRow("leer") << "" << kern::Nummernfehler::Laenge << "6 Zeichen";
    QTest::newRow("nur Blanks") << "  -  " << kern::Nummernfehler::Laenge << "6 Zeichen";
    QTest::newRow("zu kurz") << "PJ4-E3" << kern::Nummernfehler::Laenge << "6 Zeichen";
    QTest::newRow("zu lang") << "PJ4-E3TT" << kern::Nummernfehler::Laenge << "6 Zeichen";
    QTest::newRow("U") << "PJ4-U3T" << kern::Nummernfehler::Zeichen << "„U“";
    QTest::newRow("Umlaut") << "PJÄ-E3T" << kern::Nummernfehler::Zeichen << "„Ä“";
    QTest::newRow("Punkt") << "PJ4.E3T" << kern::Nummernfehler::Zeichen << "„.“";
    QTest::newRow("Tippfehler") << "PJ4-E3V" << kern::Nummernfehler::Tippfehler << "Tippfehler";
  }
  void falsche_eingaben() {
    QFETCH(QString, getippt);
    QFETCH(kern::Nummernfehler, fehler);
    QFETCH(QString, in_meldung);
    const kern::Nummernlesung l = kern::nummer_lesen(getippt);
    QVERIFY(!l.spiel);
    QCOMPARE(l.fehler, fehler);
    QVERIFY2(l.meldung().contains(in_meldung), qPrintable(l.meldung()));
  }

  // Only an edited game file holds such games; they get no number rather than a wrong one.
  void keine_nummer_fuer_fremde_spiele_data() {
    QTest::addColumn<Code>("code");
    QTest::addColumn<int>("spiele");
    QTest::addColumn<int>("ziffern");
    QTest::newRow("Ziffer 10") << Code{0, 1, 2, 3, 4, 10} << 15 << 6;
    QTest::newRow("Ziffer -1") << Code{-1, 1, 2, 3, 4, 5} << 15 << 6;
    QTest::newRow("20 Spiele") << Code{0, 1, 2, 3, 4, 5} << 20 << 6;
    QTest::newRow("5 Ziffern") << Code{0, 1, 2, 3, 4, 5} << 15 << 5;
  }
  void keine_nummer_fuer_fremde_spiele() {
    QFETCH(Code, code);
    QFETCH(int, spiele);
    QFETCH(int, ziffern);
    QCOMPARE(kern::spielnummer(spiel(code, spiele, ziffern, true)), std::nullopt);
  }

  // The game of the day, for every kind, on either side of a year's end and on a leap day.
  void tagesspiel_fest_data() {
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<int>("art");
    QTest::addColumn<Code>("code");
    const QList<std::pair<QDate, QList<Code>>> tage = {
        {QDate(2026, 12, 31),
         {{7, 7, 4, 3, 2, 4},
          {2, 1, 6, 8, 7, 0},
          {0, 3, 8, 4, 7, 3},
          {0, 1, 6, 4, 8, 2},
          {7, 3, 3, 1, 7, 3},
          {7, 1, 0, 2, 6, 8},
          {8, 6, 5, 3, 1, 2},
          {2, 5, 6, 1, 7, 3}}},
        {QDate(2027, 1, 1),
         {{2, 6, 3, 5, 2, 3},
          {1, 4, 8, 6, 2, 3},
          {0, 2, 0, 2, 3, 2},
          {4, 6, 0, 1, 5, 7},
          {2, 0, 1, 2, 5, 8},
          {0, 7, 3, 6, 4, 2},
          {6, 1, 5, 5, 5, 7},
          {0, 8, 5, 3, 6, 2}}},
        {QDate(2000, 2, 29),
         {{2, 1, 3, 0, 0, 5},
          {7, 3, 0, 6, 5, 8},
          {4, 1, 2, 5, 1, 5},
          {0, 8, 4, 5, 6, 2},
          {6, 6, 5, 0, 3, 7},
          {6, 7, 1, 8, 0, 5},
          {5, 4, 8, 8, 0, 5},
          {7, 4, 8, 2, 5, 0}}},
    };
    for (const auto& [tag, codes] : tage)
      for (int a = 0; a < 8; ++a)
        QTest::addRow("%s %d", qPrintable(tag.toString(Qt::ISODate)), a) << tag << a << codes[a];
  }
  void tagesspiel_fest() {
    QFETCH(QDate, tag);
    QFETCH(int, art);
    QFETCH(Code, code);
    const kern::Spielart a = kern::Spielart::alle()[art];
    const kern::Nummernspiel s = kern::tagesspiel(tag, a);
    QCOMPARE(code_von(s), code);
    QCOMPARE(s.art, a);
  }

  // Drawn as New draws, and another code the next day.
  void tagesspiel_wie_neu_gezogen() {
    for (const kern::Spielart& a : kern::Spielart::alle()) {
      QDate tag(2026, 1, 1);
      Code vorher = code_von(kern::tagesspiel(tag.addDays(-1), a));
      int gleich_wie_gestern = 0;
      for (int i = 0; i < 2000; ++i, tag = tag.addDays(1)) {
        const Code c = code_von(kern::tagesspiel(tag, a));
        QCOMPARE(code_von(kern::tagesspiel(tag, a)), c);
        for (int p = 0; p < kern::STELLEN; ++p) {
          QVERIFY(c[p] >= 0 && c[p] <= 8);
          if (!a.doppelt)
            for (int q = 0; q < p; ++q) QVERIFY(c[p] != c[q]);
        }
        gleich_wie_gestern += c == vorher;
        vorher = c;
      }
      QCOMPARE(gleich_wie_gestern, 0);
    }
  }
};

QTEST_GUILESS_MAIN(TestKernSpielnummer)
#include "tst_kern_spielnummer.moc"
