// The installed game: `cmake --install` into a temporary prefix, the installed tree checked with
// the desktop's own validators, and the installed game started on a real desktop from a folder
// without a help file, with a foreign program called hh first on PATH.
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "Projekt.h"
#include "Testmain.h"
#include "Xfenster.h"
#include "plattform/Shell.h"

namespace {

// The id names the installed desktop entry, metadata file and icons, and is also the value the
// entry's Icon key and the metadata's <id> must carry, so file names and checked contents stay
// tied together.
const QString ID = QStringLiteral("com.example.Zahlfuchs");

// The outcome of one external command: exit code, stdout and stderr as UTF-8. After a timeout only
// fehler is filled and rc stays -1.
struct Lauf {
  int rc = -1;
  QString aus;
  QString fehler;
};

// Runs a program to its end within 60 seconds. A program that hangs is killed and waited for, so
// no child outlives the test. Without an explicit environment it gets the test's own.
Lauf ausfuehren(const QString& programm, const QStringList& argumente,
                const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(programm, argumente);
  Lauf l;
  // waitForFinished is false both on a timeout and when the program could not be started; either
  // way the caller sees rc -1.
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    l.fehler = QStringLiteral("%1 endete nicht").arg(programm);
    return l;
  }
  // A crash counts as -1 rather than whatever exitCode holds, so rc == 0 checks pass only on a
  // normal exit with code 0.
  l.rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  l.aus = QString::fromUtf8(p.readAllStandardOutput());
  l.fehler = QString::fromUtf8(p.readAllStandardError());
  return l;
}

// An unreadable or missing file gives an empty string, so eintrag then finds no keys instead of
// failing.
QString inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Processes running `programm`.
QList<quint32> prozesse(const QString& programm) {
  QList<quint32> pids;
  // Only numeric entries are processes. Each one's exe link is compared with the full path as a
  // string, so callers must pass an absolute, symlink-free path; a link that cannot be read gives
  // an empty target and never matches.
  for (const QString& e : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool ok = false;
    const quint32 pid = e.toUInt(&ok);
    if (ok && QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == programm) pids << pid;
  }
  return pids;
}

}  // namespace

// initTestCase installs once into a temporary prefix and every later slot reads that tree, so it
// must succeed first; the temporary directory goes away with the test object.
class TstDesktopInstallation : public QObject {
  Q_OBJECT

  QTemporaryDir tmp;
  QString prefix;
  QString desktop;  // the installed desktop entry

  // Maps an install-relative path into the prefix, e.g. "bin/zahlfuchs" becomes
  // "<tmp>/usr/bin/zahlfuchs".
  QString installiert(const QString& pfad) const { return prefix + QLatin1Char('/') + pfad; }

  // Value of a key in the installed desktop entry. The first matching line wins; keys must be
  // letters only, so localised keys such as Name[de] never match. A missing key gives an empty
  // string.
  QString eintrag(const QString& schluessel) const {
    // Compiled once; the multiline option lets ^ and $ match at every line of the entry.
    static const QRegularExpression zeile(QStringLiteral("^([A-Za-z]+)=(.*)$"), QRegularExpression::MultilineOption);
    for (auto it = zeile.globalMatch(inhalt(desktop)); it.hasNext();) {
      const auto m = it.next();
      if (m.captured(1) == schluessel) return m.captured(2);
    }
    return {};
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(tmp.isValid());
    // canonicalPath resolves any symlink in the temporary path, so paths built here equal what
    // /proc reports for exe and cwd links.
    prefix = QDir(tmp.path()).canonicalPath() + QStringLiteral("/usr");
    const Lauf l = ausfuehren(QStringLiteral(CMAKE_BEFEHL), {QStringLiteral("--install"), QStringLiteral(BAUORDNER),
                                                             QStringLiteral("--prefix"), prefix});
    // On failure both output streams go into the message.
    QVERIFY2(l.rc == 0, qPrintable(l.aus + l.fehler));
    desktop = installiert(QStringLiteral("share/applications/%1.desktop").arg(ID));
  }

  // Each row: an install-relative path and whether it must carry an execute bit; only the game and
  // the help viewer do.
  void dateien_data() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<bool>("ausfuehrbar");
    QTest::newRow("Spiel") << "bin/zahlfuchs" << true;
    QTest::newRow("Betrachter") << "libexec/zahlfuchs/hh" << true;
    QTest::newRow("Hilfedatei") << "share/zahlfuchs/Zahlfuchs.chm" << false;
    QTest::newRow("Splash für große Bildschirme") << "share/zahlfuchs/Zahlfuchs-Splash.rcc" << false;
    QTest::newRow("Desktop-Eintrag") << "share/applications/com.example.Zahlfuchs.desktop" << false;
    QTest::newRow("Metadaten") << "share/metainfo/com.example.Zahlfuchs.metainfo.xml" << false;
    QTest::newRow("Handbuch") << "share/man/man6/zahlfuchs.6" << false;
    QTest::newRow("Handbuch deutsch") << "share/man/de/man6/zahlfuchs.6" << false;
    QTest::newRow("README") << "share/doc/zahlfuchs/README.md" << false;
    QTest::newRow("LICENSE") << "share/doc/zahlfuchs/LICENSE" << false;
  }

  // The installed game looks for the splash of scaled screens where the installation put it.
  void splash_gross_vom_spiel_aus() {
    // The path the game builds from its own bin folder plus the relative data folder; cleanPath
    // folds any ".." steps, so the string can be compared with the install location.
    const QString bin = QFileInfo(installiert(QStringLiteral("bin/zahlfuchs"))).absolutePath();
    const QString datei = QDir::cleanPath(bin + QLatin1Char('/') + QLatin1String(ZF_SPIEL_DATEN_RELATIV) +
                                          QStringLiteral("/Zahlfuchs-Splash.rcc"));
    QCOMPARE(datei, installiert(QStringLiteral("share/zahlfuchs/Zahlfuchs-Splash.rcc")));
    QVERIFY(QFileInfo::exists(datei));
  }

  void dateien() {
    QFETCH(QString, pfad);
    QFETCH(bool, ausfuehrbar);
    const QFileInfo f(installiert(pfad));
    QVERIFY2(f.isFile(), qPrintable(f.filePath()));
    // A file that exists but is empty still fails.
    QVERIFY(f.size() > 0);
    // Compared both ways: data files must not be executable either.
    QCOMPARE(f.isExecutable(), ausfuehrbar);
  }

  void desktop_eintrag() {
    const Lauf l = ausfuehren(QStringLiteral("desktop-file-validate"), {desktop});
    // Exit code 0 alone is not enough: any output at all fails the check.
    QVERIFY2(l.rc == 0 && l.aus.isEmpty(), qPrintable(l.aus + l.fehler));
    // The installed program by its full path, whatever PATH the desktop has.
    QCOMPARE(eintrag(QStringLiteral("Exec")), installiert(QStringLiteral("bin/zahlfuchs")));
    QCOMPARE(eintrag(QStringLiteral("Icon")), ID);
    // Compared exactly, trailing semicolon included.
    QCOMPARE(eintrag(QStringLiteral("Categories")), QStringLiteral("Game;LogicGame;"));
    // Only its presence is checked here; the F1 test compares it with the running window's class.
    QVERIFY(!eintrag(QStringLiteral("StartupWMClass")).isEmpty());
  }

  // The desktop's own launcher finds the entry and starts the installed game, with a PATH that
  // lacks the game's folder.
  void gtk_launch_ohne_path() {
    XSicht x;
    QVERIFY(x.verbunden());
    const QString spiel = installiert(QStringLiteral("bin/zahlfuchs"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Forces the X11 backend, so the window appears where XSicht looks for it.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    // Only the installed share folder is searched, and XDG_DATA_HOME points at a folder that is
    // never created, so no other entry with the same id can stand in for the installed one.
    env.insert(QStringLiteral("XDG_DATA_DIRS"), installiert(QStringLiteral("share")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(tmp.path()).filePath(QStringLiteral("leer")));
    // The game is not a child the test holds, so on every exit, failed checks included, each
    // process running the installed binary is killed.
    const auto aufraeumen = qScopeGuard([&spiel] {
      for (quint32 pid : prozesse(spiel)) ::kill(pid_t(pid), SIGKILL);
    });
    const Lauf l = ausfuehren(QStringLiteral("gtk-launch"), {ID}, env);
    QVERIFY2(l.rc == 0, qPrintable(l.aus + l.fehler));
    // gtk-launch returning 0 does not prove a start, so this waits for a process of the installed
    // binary.
    QVERIFY2(XSicht::bis([&spiel] { return !prozesse(spiel).isEmpty(); }), "gtk-launch startete das Spiel nicht");
    const quint32 pid = prozesse(spiel).first();
    // Waits for that process's window titled Zahlfuchs that is not the splash, so a splash shown
    // first does not count.
    QVERIFY(x.warten(pid, QStringLiteral("Zahlfuchs"), 15000, [&x](XSicht::Fenster w) { return !x.ist_splash(w); }));
  }

  void metadaten() {
    const QString datei = installiert(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(ID));
    Lauf l =
        ausfuehren(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), datei});
    QVERIFY2(l.rc == 0, qPrintable(l.aus + l.fehler));
    // The entry, the icon and the metadata together, as a software centre reads them.
    l = ausfuehren(QStringLiteral("appstreamcli"),
                   {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), QFileInfo(prefix).path()});
    QVERIFY2(l.rc == 0, qPrintable(l.aus + l.fehler));
    const QString xml = inhalt(datei);
    QVERIFY(xml.contains(QStringLiteral("<id>%1</id>").arg(ID)));
    QVERIFY(xml.contains(QStringLiteral("<release version=\"%1\"").arg(QStringLiteral(VERSION))));
    QVERIFY(xml.contains(QStringLiteral("<project_license>GPL-3.0-or-later</project_license>")));
    // Every screenshot a software centre shows lies in the repository, where the script that
    // takes it from the program writes it.
    QStringList bilder;
    // Keeps the last path component of each image URL, e.g. ".../bildschirmfotos/haupt.png" gives
    // "haupt.png".
    for (auto m = QRegularExpression(QStringLiteral("<image>[^<]*/([^/<]+)</image>")).globalMatch(xml); m.hasNext();)
      bilder << m.next().captured(1);
    QVERIFY(!bilder.isEmpty());
    // A null image means the file is missing or unreadable in the repository folder.
    for (const QString& b : std::as_const(bilder))
      QVERIFY2(!QImage(QStringLiteral(TESTDATEN "/../../res/installation/bildschirmfotos/") + b).isNull(),
               qPrintable(b));
  }

  void symbole_data() {
    QTest::addColumn<int>("groesse");
    // One row per icon size, named by the number.
    for (int g : {16, 32, 48, 64, 128, 256}) QTest::newRow(qPrintable(QString::number(g))) << g;
  }

  void symbole() {
    QFETCH(int, groesse);
    // %1 used twice gives e.g. "48x48"; %2 is the id.
    const QImage bild(installiert(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(groesse).arg(ID)));
    QVERIFY(!bild.isNull());
    QCOMPARE(bild.size(), QSize(groesse, groesse));
  }

  void handbuch_data() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("abschnitt");
    QTest::newRow("englisch") << "share/man/man6/zahlfuchs.6"
                              << "SYNOPSIS";
    QTest::newRow("deutsch") << "share/man/de/man6/zahlfuchs.6"
                             << "ÜBERSICHT";
  }

  void handbuch() {
    QFETCH(QString, pfad);
    QFETCH(QString, abschnitt);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed UTF-8 locale keeps the output independent of the machine and lets "ÜBERSICHT" come
    // through; a fixed width of 80 makes line-overflow warnings reproducible.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    env.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
    const Lauf l =
        ausfuehren(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), installiert(pfad)}, env);
    QVERIFY2(l.rc == 0, qPrintable(l.fehler));
    // groff's warnings (bad requests, lines that do not fit) land on stderr.
    QVERIFY2(l.fehler.isEmpty(), qPrintable(l.fehler));
    QVERIFY(l.aus.contains(QStringLiteral("ZAHLFUCHS(6)")));
    QVERIFY(l.aus.contains(abschnitt));
    QVERIFY(l.aus.contains(QStringLiteral("--version")));
    // The page may name the help file under the temporary prefix or by the generic share path.
    QVERIFY(l.aus.contains(installiert(QStringLiteral("share/zahlfuchs/Zahlfuchs.chm"))) ||
            l.aus.contains(QStringLiteral("/share/zahlfuchs/Zahlfuchs.chm")));
  }

  // Answered without any display, and with nothing on stderr.
  void befehlszeile_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("muster");
    QTest::newRow("--version") << "--version"
                               << QStringLiteral("^Zahlfuchs %1\\n$").arg(QRegularExpression::escape(VERSION));
    QTest::newRow("--help") << "--help"
                            << "^Aufruf: zahlfuchs \\[--help \\| --version\\]\\n(.*\\n)*  --version .*\\n";
  }

  void befehlszeile() {
    QFETCH(QString, argument);
    QFETCH(QString, muster);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With every display variable gone, the check passes only if these options are answered
    // without one.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
      env.remove(QString::fromLatin1(v));
    const Lauf l = ausfuehren(installiert(QStringLiteral("bin/zahlfuchs")), {argument}, env);
    QCOMPARE(l.rc, 0);
    QVERIFY2(l.fehler.isEmpty(), qPrintable(l.fehler));
    QVERIFY2(QRegularExpression(muster).match(l.aus).hasMatch(), qPrintable(l.aus));
  }

  // Started from its desktop entry in a folder without a help file, with a foreign hh first on
  // PATH: F1 opens our viewer on topic 100 with the installed help file, and the stub never runs.
  void f1_oeffnet_den_eigenen_betrachter() {
    XSicht x;
    QVERIFY(x.verbunden());
    // spur is written by the stub with its arguments, so its existence proves the foreign hh ran.
    const QString ordner = QDir(tmp.path()).canonicalPath() + QStringLiteral("/irgendwo");
    const QString fremd = QDir(tmp.path()).canonicalPath() + QStringLiteral("/fremd");
    const QString spur = fremd + QStringLiteral("/lief");
    QVERIFY(QDir().mkpath(ordner) && QDir().mkpath(fremd));
    QFile stub(fremd + QStringLiteral("/hh"));
    QVERIFY(stub.open(QIODevice::WriteOnly));
    stub.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(spur).toUtf8());
    stub.close();
    // Owner execute bit, so a PATH lookup for hh would find and run the stub.
    QVERIFY(stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner));

    // Who opens the installed help file: the game never does, our viewer must.
    const int offen = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(offen >= 0);
    const auto zu = qScopeGuard([offen] { ::close(offen); });
    QVERIFY(inotify_add_watch(offen, QFile::encodeName(installiert(QStringLiteral("share/zahlfuchs/Zahlfuchs.chm"))),
                              IN_OPEN) >= 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A PATH without the game's folder: the entry must not need it.
    env.insert(QStringLiteral("PATH"), fremd + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    QProcess spiel;
    spiel.setProcessEnvironment(env);
    // This folder has no help file, and it is checked to stay so.
    spiel.setWorkingDirectory(ordner);
    spiel.setProcessChannelMode(QProcess::ForwardedChannels);
    // The Exec line as the desktop runs it.
    spiel.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec ") + eintrag(QStringLiteral("Exec"))});
    QVERIFY(spiel.waitForStarted());
    const auto aufraeumen = qScopeGuard([&spiel] {
      hilfefenster_schliessen(QStringLiteral("Programm Zahlfuchs"));
      spiel.kill();
      spiel.waitForFinished(5000);
    });
    const quint32 pid = static_cast<quint32>(spiel.processId());
    const XSicht::Fenster haupt =
        x.warten(pid, QStringLiteral("Zahlfuchs"), 15000, [&x](XSicht::Fenster w) { return !x.ist_splash(w); });
    QVERIFY(haupt);
    // The running binary is the installed one.
    QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)),
             installiert(QStringLiteral("bin/zahlfuchs")));
    // The desktop ties the window to its entry by the class.
    const QStringList klasse = x.klasse(haupt);
    // The second WM_CLASS element is the class name the entry must match.
    QCOMPARE(klasse.value(1), eintrag(QStringLiteral("StartupWMClass")));
    // The key goes through the X server to the focused window, so the game must hold focus first.
    QVERIFY(XSicht::bis([&x, haupt] { return x.fokus() == haupt || x.aktiv() == haupt; }));

    x.taste(0xffbe);  // F1
    const QString viewer = installiert(QStringLiteral("libexec/zahlfuchs/hh"));
    // Ends on either our viewer or the stub's trace, so a foreign run is caught at once rather
    // than by timeout.
    QVERIFY2(XSicht::bis([&] { return !prozesse(viewer).isEmpty() || QFile::exists(spur); }),
             "F1 startete keinen Betrachter");
    QVERIFY2(!QFile::exists(spur), qPrintable(QStringLiteral("Das fremde hh lief: ") + inhalt(spur)));
    const QList<quint32> pids = prozesse(viewer);
    QCOMPARE(pids.size(), 1);
    const quint32 hh = pids.first();
    const XSicht::Fenster hilfe = x.warten(hh, QStringLiteral("Programm Zahlfuchs"), 15000);
    QVERIFY(hilfe);

    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(hh));
    QVERIFY(cmdline.open(QIODevice::ReadOnly));
    // cmdline is NUL-separated with the program first; the next three arguments must be exactly
    // these, the help file given relative to the working directory.
    QCOMPARE(cmdline.readAll().split('\0').mid(1, 3), QList<QByteArray>({"-mapid", "100", ".\\Zahlfuchs.chm"}));
    QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(hh)), ordner);
    // With no help file in the working folder, only the installed copy can satisfy the open event
    // checked next.
    QVERIFY(!QFile::exists(ordner + QStringLiteral("/Zahlfuchs.chm")));
    // The viewer read the installed help file.
    QVERIFY2(XSicht::bis([&offen] {
               char puffer[4096];
               // Only IN_OPEN is watched on the installed help file, so any event read means it
               // was opened.
               return ::read(offen, puffer, sizeof puffer) > 0;
             }),
             "Der Betrachter hat die installierte Hilfedatei nicht geöffnet");

    // Its own class and the game's picture.
    QCOMPARE(x.klasse(hilfe), QStringList({QStringLiteral("hh"), QStringLiteral("Zahlfuchs-Hilfe")}));
    QVERIFY(x.hat_eigenschaft(hilfe, "_NET_WM_ICON"));
    // One press, one viewer, and still no foreign one.
    QCOMPARE(prozesse(viewer), pids);
    QVERIFY(!QFile::exists(spur));
  }
};

ZF_TEST_MAIN(TstDesktopInstallation)
#include "tst_desktop_installation.moc"
