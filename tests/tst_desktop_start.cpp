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
