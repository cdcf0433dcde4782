// The real program on a real desktop (Xvfb and openbox): where its main window comes back after
// a restart, what stands above the splash, and what two copies leave in the settings.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <memory>

#include "Testmain.h"
#include "Xfenster.h"
#include "plattform/Registry.h"

namespace {

const QString SCHLUESSEL = QStringLiteral("\\Software\\quellwerk\\Zahlfuchs");
constexpr quint32 XK_Return = 0xff0d;

// One run of the game, as a player starts and ends it.
class Spiel {
 public:
  Spiel(XSicht& x, const QStringList& umgebung = {}) : x(x) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const QString& zeile : umgebung) env.insert(zeile.section(u'=', 0, 0), zeile.section(u'=', 1));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QFileInfo(QStringLiteral(ZAHLFUCHS)).path());
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(ZAHLFUCHS), {});
  }
  ~Spiel() {
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished(5000);
    }
  }

  quint32 pid() const { return static_cast<quint32>(p.processId()); }

  XSicht::Fenster fenster(const QString& titel, int frist = 10000) {
    return x.warten(pid(), titel, frist, [this](XSicht::Fenster w) { return !x.ist_splash(w); });
  }
  XSicht::Fenster splash() {
    for (XSicht::Fenster w : x.clients())
      if (x.pid(w) == pid() && x.ist_splash(w) && x.sichtbar(w)) return w;
    return 0;
  }

  // Up and settled: the main window shown and the splash gone.
  XSicht::Fenster bereit() {
    haupt = fenster(QStringLiteral("Zahlfuchs"));
    if (!haupt) return 0;
    if (!XSicht::bis([this] { return splash() == 0; })) return 0;
    return haupt;
  }

  // Closed by its close box; the question about the game in progress answered "Nein" as its own
  // close box does. True when the program ended normally.
  bool beenden() {
    if (!haupt) return false;
    x.schliessen(haupt);
    const XSicht::Fenster frage = fenster(QStringLiteral("Bestätigen"));
    if (!frage) return false;
    x.schliessen(frage);
    return warten_auf_ende();
  }

  bool warten_auf_ende() {
    if (!XSicht::bis([this] { return p.state() == QProcess::NotRunning; })) return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }

  QProcess p;
  XSicht& x;
  XSicht::Fenster haupt = 0;
};

QRect gespeichert() {
  TRegistry reg;
  if (!reg.OpenKey(SCHLUESSEL, false)) return {};
  try {
    return QRect(reg.ReadInteger(QStringLiteral("left")), reg.ReadInteger(QStringLiteral("top")),
                 reg.ReadInteger(QStringLiteral("width")), reg.ReadInteger(QStringLiteral("height")));
  } catch (const Exception&) {
    return {};
  }
}

void speichern(const QRect& r) {
  TRegistry reg;
  reg.OpenKey(SCHLUESSEL, true);
  reg.WriteIntegers({{QStringLiteral("left"), r.x()}});
  reg.WriteIntegers({{QStringLiteral("top"), r.y()}});
  reg.WriteIntegers({{QStringLiteral("width"), r.width()}});
  reg.WriteIntegers({{QStringLiteral("height"), r.height()}});
}

void ablage_aus(const QString& fixture) {
  QFile::remove(TRegistry::store_file());
  if (!fixture.isEmpty()) QVERIFY(QFile::copy(QStringLiteral(TESTDATEN "/") + fixture, TRegistry::store_file()));
}

}  // namespace

class TstDesktopStart : public QObject {
  Q_OBJECT

  std::unique_ptr<XSicht> x;

 private Q_SLOTS:
  void initTestCase() {
    x = std::make_unique<XSicht>();
    QVERIFY2(x->verbunden(), "keine Anzeige");
    QVERIFY2(x->hat_eigenschaft(x->wurzel_fenster(), "_NET_SUPPORTING_WM_CHECK"), "kein Fenstermanager");
  }

  void init() { ablage_mit_vorgaben(); }

  // Five start/close cycles bring the window back exactly where it was left, frame included.
  void platzierung_bleibt_data() {
    QTest::addColumn<QString>("anfang");
    QTest::newRow("ohne gespeicherte Platzierung") << QString();
    QTest::newRow("gespeicherte Platzierung") << QStringLiteral("gespeichert");
    QTest::newRow("vom Spieler verschoben und vergroessert") << QStringLiteral("spieler");
  }

  void platzierung_bleibt() {
    QFETCH(QString, anfang);
    QRect soll;
    if (anfang.isEmpty()) {
      ablage_aus(QString());
    } else if (anfang == QStringLiteral("gespeichert")) {
      soll = QRect(150, 90, 480, 660);
      speichern(soll);
    }
    if (anfang.isEmpty() || anfang == QStringLiteral("spieler")) {
      // The first run finds its place; what it leaves is what every later start must show.
      Spiel s(*x);
      QVERIFY(s.bereit());
      if (anfang == QStringLiteral("spieler")) {
        const QRect neu(210, 130, 530, 700);
        x->platzieren(s.haupt, neu);
        QVERIFY2(XSicht::bis([&] { return x->rahmen(s.haupt) == neu; }), "der Fenstermanager verschiebt nicht");
      }
      soll = x->rahmen(s.haupt);
      QVERIFY(s.beenden());
      QCOMPARE(gespeichert(), soll);
    }
    for (int lauf = 1; lauf <= 5; ++lauf) {
      Spiel s(*x);
      QVERIFY(s.bereit());
      const QRect ist = x->rahmen(s.haupt);
      QVERIFY(s.beenden());
      if (ist != soll || gespeichert() != soll)
        QFAIL(qPrintable(
            QStringLiteral("Start %1: auf dem Schirm %2,%3 %4x%5, gespeichert %6, erwartet %7")
                .arg(lauf)
                .arg(ist.x())
                .arg(ist.y())
                .arg(ist.width())
                .arg(ist.height())
                .arg(QStringLiteral("%1,%2 %3x%4")
                         .arg(gespeichert().x())
                         .arg(gespeichert().y())
                         .arg(gespeichert().width())
                         .arg(gespeichert().height()))
                .arg(QStringLiteral("%1,%2 %3x%4").arg(soll.x()).arg(soll.y()).arg(soll.width()).arg(soll.height()))));
    }
  }

  // A read error of the settings at start-up: its box stands above the splash and has the keys.
  void fehler_beim_start_ueber_dem_splash() {
    ablage_aus(QStringLiteral("ohne_werte.reg"));
    Spiel s(*x);
    const XSicht::Fenster box = s.fenster(QStringLiteral("Fehler"));
    QVERIFY(box);
    const XSicht::Fenster splash = s.splash();
    QVERIFY2(splash, "der Splash steht nicht mehr");
    const QList<XSicht::Fenster> stapel = x->stapel();
    QVERIFY2(stapel.indexOf(box) > stapel.indexOf(splash), "die Meldung liegt unter dem Splash");
    QVERIFY(XSicht::bis([&] { return x->aktiv() == box; }));
    // Enter through the X server answers it; then the game comes up.
    x->taste(XK_Return);
    QVERIFY(XSicht::bis([&] { return !x->sichtbar(box); }));
    QVERIFY(s.bereit());
    QVERIFY(s.beenden());
  }

  // A stored placement that cannot be shown is brought onto the screen and shrunk to fit it.
  void platzierung_passt_auf_den_schirm_data() {
    QTest::addColumn<QList<int>>("werte");  // left, top, width, height as stored; none: first start
    QTest::addColumn<QString>("skalierung");
    QTest::newRow("neben jedem Schirm") << QList<int>{5000, -3000, 480, 660} << QString();
    QTest::newRow("groesser als der Schirm") << QList<int>{-40, 100, 1600, 1400} << QString();
    QTest::newRow("2147483647") << QList<int>{2147483647, 30, 2147483647, 2147483647} << QString();
    QTest::newRow("doppelte Skalierung, erster Start") << QList<int>{} << QStringLiteral("2");
    QTest::newRow("doppelte Skalierung, gespeichert") << QList<int>{100, 100, 473, 700} << QStringLiteral("2");
  }

  void platzierung_passt_auf_den_schirm() {
    QFETCH(QList<int>, werte);
    QFETCH(QString, skalierung);
    if (werte.isEmpty()) {
      ablage_aus(QString());
    } else {
      TRegistry reg;
      reg.OpenKey(SCHLUESSEL, true);
      const char* namen[] = {"left", "top", "width", "height"};
      for (int i = 0; i < 4; ++i) reg.WriteIntegers({{QString::fromLatin1(namen[i]), werte[i]}});
    }
    QStringList umgebung;
    if (!skalierung.isEmpty()) umgebung << QStringLiteral("QT_SCALE_FACTOR=") + skalierung;
    Spiel s(*x, umgebung);
    QVERIFY(s.bereit());
    const QList<quint32> flaeche = x->zahlen(x->wurzel_fenster(), "_NET_WORKAREA");
    QRect schirm(0, 0, 1280, 1024);
    if (flaeche.size() >= 4) schirm = QRect(int(flaeche[0]), int(flaeche[1]), int(flaeche[2]), int(flaeche[3]));
    const QRect ist = x->rahmen(s.haupt);
    if (!schirm.contains(ist))
      QFAIL(qPrintable(QStringLiteral("Fenster %1,%2 %3x%4 ragt aus dem Schirm")
                           .arg(ist.x())
                           .arg(ist.y())
                           .arg(ist.width())
                           .arg(ist.height())));
    QVERIFY(s.beenden());
    // Stored next: the place where it was shown (in the screen's own pixels when it is not
    // scaled), and the size as it was chosen, which the program only fitted for this screen.
    if (skalierung.isEmpty()) {
      QCOMPARE(::gespeichert().topLeft(), ist.topLeft());
      if (!werte.isEmpty()) QCOMPARE(::gespeichert().size(), QSize(werte[2], werte[3]));
    }
  }

  // Two copies closed at the same moment: the store holds all eight values of one of them.
  void zwei_kopien_schliessen_zugleich() {
    for (int runde = 0; runde < 3; ++runde) {
      Spiel a(*x);
      Spiel b(*x);
      QVERIFY(a.bereit());
      QVERIFY(b.bereit());
      const QRect ra(40 + runde, 50, 480, 660);
      const QRect rb(700, 300 + runde, 500, 690);
      x->platzieren(a.haupt, ra);
      x->platzieren(b.haupt, rb);
      QVERIFY(XSicht::bis([&] { return x->rahmen(a.haupt) == ra && x->rahmen(b.haupt) == rb; }));
      x->schliessen(a.haupt);
      x->schliessen(b.haupt);
      for (Spiel* s : {&a, &b}) {
        const XSicht::Fenster frage = s->fenster(QStringLiteral("Bestätigen"));
        QVERIFY(frage);
        x->schliessen(frage);
      }
      QVERIFY(a.warten_auf_ende());
      QVERIFY(b.warten_auf_ende());
      const QRect r = gespeichert();
      if (r != ra && r != rb)
        QFAIL(qPrintable(QStringLiteral("Runde %1: gemischt gespeichert: %2,%3 %4x%5")
                             .arg(runde)
                             .arg(r.x())
                             .arg(r.y())
                             .arg(r.width())
                             .arg(r.height())));
      TRegistry reg;
      QVERIFY(reg.OpenKey(SCHLUESSEL, false));
      QCOMPARE(reg.ReadInteger(QStringLiteral("spiele")), 15);
      QCOMPARE(reg.ReadInteger(QStringLiteral("doppelt")), 1);
    }
  }
};

ZF_TEST_MAIN(TstDesktopStart)
#include "tst_desktop_start.moc"
