// The help viewer hh: what it shows, and how the game finds and closes it (real processes).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QtEndian>
#include <zlib.h>

#include "Betrachter.h"
#include "MainKopf.h"
#include "Modal.h"
#include "Seite.h"
#include "Testmain.h"
#include "optionen_dlg.h"
#include "plattform/Shell.h"
#include "rechner_dlg.h"

namespace {

const QString TITEL = QStringLiteral("Programm Zahlfuchs");
// Where a test needs the answer, it gives a busy machine time; the game itself waits far less.
constexpr int WARTEN = 5000;

// Viewers of this suite: our hh binary, running in `ordner`.
QList<qint64> betrachter(const QString& ordner) {
  const QString hh = QFileInfo(QStringLiteral(HH_PROGRAMM)).canonicalFilePath();
  QList<qint64> pids;
  for (const QString& e : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool ok = false;
    const qint64 pid = e.toLongLong(&ok);
    if (!ok) continue;
    if (QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) != hh) continue;
    if (QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(pid)) != ordner) continue;
    pids << pid;
  }
  return pids;
}

QStringList argumente(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList teile = QString::fromLocal8Bit(f.readAll()).split(QChar(0));
  if (!teile.isEmpty() && teile.last().isEmpty()) teile.removeLast();
  return teile.mid(1);
}

// A viewer is up once it accepts connections on its name.
bool lauscht() {
  QLocalSocket s;
  s.connectToServer(hilfe_servername(TITEL));
  const bool ja = s.waitForConnected(200);
  s.abort();
  return ja;
}

// The built help file, with the header's offsets at hand: nodes 0 (root), 1 ("hilfe"), 2-7 pages.
struct Hilfe {
  QByteArray b;
  Hilfe() {
    QFile f(QStringLiteral(HILFEDATEI));
    if (f.open(QIODevice::ReadOnly)) b = f.readAll();
  }
  quint32 zahl(qsizetype o) const { return qFromBigEndian<quint32>(b.constData() + o); }
  void setzen32(qsizetype o, quint32 v) { qToBigEndian(v, b.data() + o); }
  void setzen16(qsizetype o, quint16 v) { qToBigEndian(v, b.data() + o); }
  // The node whose name is `name`, or -1.
  int knoten_von(const QString& name) const {
    for (int k = 0; knoten(k) + 22 <= b.size(); ++k) {
      const qsizetype o = namen() + zahl(knoten(k));
      const int zeichen = qFromBigEndian<quint16>(b.constData() + o);
      QString n;
      for (int i = 0; i < zeichen; ++i) n += QChar(qFromBigEndian<quint16>(b.constData() + o + 6 + 2 * i));
      if (n == name) return k;
    }
    return -1;
  }
  // The page `name` ("100.html") with other bytes.
  void seite_ersetzen(const QString& name, const QByteArray& inhalt) {
    seite_anhaengen(knoten_von(name), inhalt, false);
  }
  qsizetype baum() const { return zahl(8); }
  qsizetype daten() const { return zahl(12); }
  qsizetype namen() const { return zahl(16); }
  qsizetype knoten(int k) const { return baum() + 22 * k; }
  qsizetype seite(int k) const { return daten() + zahl(knoten(k) + 10); }
  // The first node that is a page, not a folder (the folders of other languages come first).
  int erste_seite() const {
    int k = 1;
    while (knoten(k + 1) < b.size() && (qFromBigEndian<quint16>(b.constData() + knoten(k) + 4) & 0x02)) ++k;
    return k;
  }
  bool ablegen(const QString& pfad) const {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
  }
  // Puts `block` (length and bytes) behind the file as node k's page, packed or not.
  void seite_anhaengen(int k, const QByteArray& block, bool gepackt) {
    const quint32 o = static_cast<quint32>(b.size() - daten());
    QByteArray laenge(4, '\0');
    qToBigEndian(static_cast<quint32>(block.size()), laenge.data());
    b += laenge + block;
    setzen32(knoten(k) + 10, o);
    setzen16(knoten(k) + 4, gepackt ? 1 : 0);
  }
};

QStringList mapid(int n) { return {QStringLiteral("-mapid"), QString::number(n), QStringLiteral(".\\Zahlfuchs.chm")}; }

// A page of the help file around `rumpf`.
QByteArray seite(const QByteArray& rumpf, const QByteArray& kopf = {}) {
  return "<html><head><meta charset=\"utf-8\"><title>Angepasst</title>" + kopf + "</head><body><h1>Angepasst</h1>" +
         rumpf + "</body></html>";
}

// A white picture of `kante` pixels square as an RGB PNG: small, whatever it takes decoded. Its
// rows are packed one by one, so the test never holds the picture itself.
QByteArray png(int kante) {
  const auto block = [](const char* art, const QByteArray& inhalt) {
    QByteArray b(4, '\0');
    qToBigEndian(quint32(inhalt.size()), b.data());
    const QByteArray teil = QByteArray(art) + inhalt;
    QByteArray pruefsumme(4, '\0');
    qToBigEndian(quint32(::crc32(0, reinterpret_cast<const Bytef*>(teil.constData()), uInt(teil.size()))),
                 pruefsumme.data());
    return b + teil + pruefsumme;
  };
  QByteArray kopf(13, '\0');
  qToBigEndian(quint32(kante), kopf.data());
  qToBigEndian(quint32(kante), kopf.data() + 4);
  kopf[8] = 8;  // bits per sample
  kopf[9] = 2;  // RGB
  QByteArray zeile(1 + 3 * kante, char(0xff));
  zeile[0] = 0;  // no filter
  z_stream z{};
  deflateInit(&z, Z_BEST_SPEED);
  QByteArray gepackt;
  char puffer[1 << 14];
  for (int y = 0; y <= kante; ++y) {
    const bool ende = y == kante;
    z.next_in = reinterpret_cast<Bytef*>(ende ? nullptr : zeile.data());
    z.avail_in = ende ? 0 : uInt(zeile.size());
    do {
      z.next_out = reinterpret_cast<Bytef*>(puffer);
      z.avail_out = sizeof puffer;
      deflate(&z, ende ? Z_FINISH : Z_NO_FLUSH);
      gepackt.append(puffer, qsizetype(sizeof puffer - z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + block("IHDR", kopf) + block("IDAT", gepackt) + block("IEND", {});
}

// A help file whose page 100 shows the picture `daten` (put in place of page 101) `mal` times, each
// under a name of its own.
Hilfe bilderseite(const QByteArray& daten, int mal) {
  Hilfe h;
  QByteArray bilder;
  for (int i = 1; i <= mal; ++i) bilder += "<img src=\"101.html?" + QByteArray::number(i) + "\">";
  h.seite_ersetzen(QStringLiteral("101.html"), daten);
  h.seite_ersetzen(QStringLiteral("100.html"), seite("<p>" + bilder + "</p>"));
  return h;
}

// The most this process has had resident so far, in KiB; -1 once it is gone.
qint64 hoechster_bestand(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/status").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& zeile : f.readAll().split('\n'))
    if (zeile.startsWith("VmHWM:")) return zeile.mid(6).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

// Whether the process's main thread waits in its event loop for something to do.
bool wartet_auf_ereignisse(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/wchan").arg(pid));
  return f.open(QIODevice::ReadOnly) && f.readAll().contains("poll");
}

QByteArray verschachtelt(const QByteArray& auf, const QByteArray& zu, int tiefe) {
  return auf.repeated(tiefe) + "x" + zu.repeated(tiefe);
}

// Reports every opening of the files it watches; nothing is read from them.
class Wache {
 public:
  Wache() : fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~Wache() { ::close(fd); }
  bool beobachten(const QString& pfad) const {
    return fd >= 0 && ::inotify_add_watch(fd, QFile::encodeName(pfad).constData(), IN_OPEN | IN_ACCESS) >= 0;
  }
  bool geoeffnet() const {
    alignas(inotify_event) char puffer[4096];
    return ::read(fd, puffer, sizeof puffer) > 0;
  }

 private:
  int fd;
};

// Catches what the viewer hands to the desktop's browser.
class Browser : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> geoeffnet;
 public Q_SLOTS:
  void oeffnen(const QUrl& url) { geoeffnet << url; }
};

}  // namespace

class TstHh : public QObject {
  Q_OBJECT

  QTemporaryDir tmp;
  QString ordner;

  // A viewer at a topic, started in the game's folder as the game would start it.
  void starten(QProcess& hh, int thema) {
    hh.setWorkingDirectory(ordner);
    hh.start(QStringLiteral(HH_PROGRAMM), mapid(thema));
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(tmp.isValid());
    ordner = QDir(tmp.path()).canonicalPath();
    QVERIFY(QFile::copy(QStringLiteral(HILFEDATEI), ordner + QStringLiteral("/Zahlfuchs.chm")));
    // The game runs in the folder of its help file.
    QVERIFY(QDir::setCurrent(ordner));
  }

  void cleanup() {
    Anwendung::instanz()->OnHelp = nullptr;
    // A viewer still starting cannot be asked yet: keep asking until none is left.
    QDeadlineTimer frist(5000);
    while (!betrachter(ordner).isEmpty() && !frist.hasExpired()) {
      if (!hilfefenster_schliessen(TITEL, WARTEN)) QTest::qWait(50);
    }
    // A viewer that stayed is a fault; end it here so it cannot spoil the next test.
    const QList<qint64> uebrig = betrachter(ordner);
    for (qint64 pid : uebrig) ::kill(static_cast<pid_t>(pid), SIGTERM);
    QLocalServer::removeServer(hilfe_servername(TITEL));
    QVERIFY2(uebrig.isEmpty(), "Ein Hilfefenster blieb offen");
  }

  // --- what the viewer shows --------------------------------------------------------------

  void zeigt_thema_data() {
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("titel");
    QTest::newRow("100") << 100 << "Zahlfuchs und das Spielfeld";
    QTest::newRow("101") << 101 << "Spielende und Programmende";
    QTest::newRow("102") << 102 << "Einen Versuch spielen";
    QTest::newRow("103") << 103 << "Neues Spiel, Speichern und Öffnen";
    QTest::newRow("104") << 104 << "Optionen";
    QTest::newRow("105") << 105 << "Auswertung";
    QTest::newRow("106") << 106 << "Hilfe und Info";
  }

  void zeigt_thema() {
    QFETCH(int, nummer);
    QFETCH(QString, titel);
    Betrachter b;
    QVERIFY(b.datei_laden(QStringLiteral(HILFEDATEI)));
    b.thema_zeigen(nummer);
    QCOMPARE(b.windowTitle(), TITEL);
    QCOMPARE(b.seite->documentTitle(), titel);
    QVERIFY(b.seite->toPlainText().startsWith(titel));
    QVERIFY(b.themen->currentItem());
    QCOMPARE(b.themen->currentItem()->text(), titel);
  }

  void themenliste_in_reihenfolge() {
    Betrachter b;
    QVERIFY(b.datei_laden(QStringLiteral(HILFEDATEI)));
    QStringList titel;
    for (int i = 0; i < b.themen->count(); ++i) titel << b.themen->item(i)->text();
    QCOMPARE(titel, (QStringList{"Zahlfuchs und das Spielfeld", "Spielende und Programmende", "Einen Versuch spielen",
                                 "Neues Spiel, Speichern und Öffnen", "Optionen", "Auswertung", "Hilfe und Info",
                                 "Spielnummer und Tagesspiel"}));
  }

  void liste_und_verweise_wechseln_das_thema() {
    Betrachter b;
    QVERIFY(b.datei_laden(QStringLiteral(HILFEDATEI)));
    b.thema_zeigen(100);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));

    // A click on a topic in the list.
    QListWidgetItem* item = b.themen->item(3);
    QTest::mouseClick(b.themen->viewport(), Qt::LeftButton, {}, b.themen->visualItemRect(item).center());
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Neues Spiel, Speichern und Öffnen"));

    // The first link of the page, followed from the keyboard; the list follows the page.
    b.seite->setFocus();
    QTest::keyClick(b.seite, Qt::Key_Tab);
    QTest::keyClick(b.seite, Qt::Key_Return);
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Spielende und Programmende"));
    QCOMPARE(b.themen->currentItem()->text(), QStringLiteral("Spielende und Programmende"));
  }

  void jeder_verweis_fuehrt_zu_einem_thema() {
    Betrachter b;
    QVERIFY(b.datei_laden(QStringLiteral(HILFEDATEI)));
    QRegularExpression verweis(QStringLiteral("href=\"([^\"]*)\""));
    int gezaehlt = 0;
    for (int i = 0; i < b.themen->count(); ++i) {
      const int n = b.themen->item(i)->data(Qt::UserRole).toInt();
      b.thema_zeigen(n);
      const QString html = b.seite->document()->toHtml();
      for (const auto& t : verweis.globalMatch(html)) {
        const QUrl ziel = b.seite->source().resolved(QUrl(t.captured(1)));
        QVERIFY2(QFile::exists(QLatin1Char(':') + ziel.path()),
                 qPrintable(QStringLiteral("%1 -> %2").arg(n).arg(t.captured(1))));
        ++gezaehlt;
      }
    }
    QVERIFY(gezaehlt > 0);
  }

  void unbekanntes_thema_data() {
    QTest::addColumn<int>("nummer");
    QTest::newRow("99") << 99;
    QTest::newRow("107") << 107;
    QTest::newRow("0") << 0;
    QTest::newRow("negativ") << -3;
  }

  void unbekanntes_thema() {
    QFETCH(int, nummer);
    Betrachter b;
    QVERIFY(b.datei_laden(QStringLiteral(HILFEDATEI)));
    b.thema_zeigen(100);
    b.thema_zeigen(nummer);
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Thema nicht gefunden"));
    QVERIFY2(
        b.seite->toPlainText().contains(QStringLiteral("Zur Nummer %1 gibt es in dieser Hilfe kein Thema").arg(nummer)),
        qPrintable(b.seite->toPlainText()));
    QCOMPARE(b.themen->currentItem(), nullptr);
    // The topics can still be chosen.
    QCOMPARE(b.themen->count(), 8);
    b.themen->setCurrentRow(4);
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Optionen"));
  }

  void datei_fehlt_oder_kaputt_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("text");
    QTest::newRow("fehlt") << QStringLiteral("fehlt.chm") << QStringLiteral("wurde im Ordner");
    QTest::newRow("Text statt Hilfe") << QStringLiteral(TESTDATEN "/kaputt.chm") << QStringLiteral("ist beschädigt");
    QTest::newRow("leer") << QStringLiteral("leer.chm") << QStringLiteral("ist beschädigt");
    QTest::newRow("abgeschnitten") << QStringLiteral("halb.chm") << QStringLiteral("ist beschädigt");
    QTest::newRow("FIFO") << QStringLiteral("fifo.chm") << QStringLiteral("ist beschädigt");
    QTest::newRow("Ordner") << QStringLiteral("ordner.chm") << QStringLiteral("ist beschädigt");
    QTest::newRow("Gerät") << QStringLiteral("/dev/zero") << QStringLiteral("ist beschädigt");
  }

  void datei_fehlt_oder_kaputt() {
    QFETCH(QString, datei);
    QFETCH(QString, text);
    QFile leer(ordner + QStringLiteral("/leer.chm"));
    QVERIFY(leer.open(QIODevice::WriteOnly));
    leer.close();
    QFile ganz(QStringLiteral(HILFEDATEI));
    QVERIFY(ganz.open(QIODevice::ReadOnly));
    QFile halb(ordner + QStringLiteral("/halb.chm"));
    QVERIFY(halb.open(QIODevice::WriteOnly));
    halb.write(ganz.read(ganz.size() / 2));
    halb.close();
    // A FIFO with nobody writing would block a plain open for good.
    QFile::remove(ordner + QStringLiteral("/fifo.chm"));
    QCOMPARE(::mkfifo(QFile::encodeName(ordner + QStringLiteral("/fifo.chm")).constData(), 0600), 0);
    QVERIFY(QDir(ordner).mkpath(QStringLiteral("ordner.chm")));

    Betrachter b;
    QVERIFY(!b.datei_laden(QDir(ordner).absoluteFilePath(datei)));
    QVERIFY2(b.seite->toPlainText().contains(text), qPrintable(b.seite->toPlainText()));
    QVERIFY(b.seite->toPlainText().contains(QFileInfo(datei).fileName()));
    QCOMPARE(b.themen->count(), 0);
    b.thema_zeigen(100);
    QVERIFY(b.seite->toPlainText().contains(text));
  }

  // Damage inside the resource's structure, which Qt's own reader does not check: each row once
  // crashed the viewer, read outside the file or had it allocate gigabytes.
  void beschaedigter_aufbau_data() {
    QTest::addColumn<int>("art");
    QTest::newRow("Kind außerhalb des Baums") << 0;
    QTest::newRow("Kinderzahl riesig") << 1;
    QTest::newRow("Ordner zeigt auf die Wurzel") << 2;
    QTest::newRow("Seite außerhalb der Datei") << 3;
    QTest::newRow("Seitenlänge über das Ende") << 4;
    QTest::newRow("Name außerhalb der Datei") << 5;
    QTest::newRow("Namenlänge über das Ende") << 6;
    QTest::newRow("Baum hinter dem Ende") << 7;
    QTest::newRow("unbekannte Version") << 8;
    QTest::newRow("gepackt, 2 GB angegeben") << 9;
    QTest::newRow("gepackt, entpackt größer als angegeben") << 10;
    QTest::newRow("gepackt mit zstd") << 11;
    QTest::newRow("falscher Namens-Hash") << 12;
    QTest::newRow("Wurzel ist kein Ordner") << 13;
  }

  void beschaedigter_aufbau() {
    QFETCH(int, art);
    Hilfe h;
    QVERIFY(h.b.startsWith("qres"));
    const int k = h.erste_seite();
    const qsizetype seite = h.seite(k);
    switch (art) {
      case 0:
        h.setzen32(h.knoten(0) + 10, 0x7ffffff0u);
        break;
      case 1:
        h.setzen32(h.knoten(1) + 6, 0xffffffffu);
        break;
      case 2:
        h.setzen32(h.knoten(1) + 10, 0);
        break;
      case 3:
        h.setzen32(h.knoten(k) + 10, 0xfffffff0u);
        break;
      case 4:
        h.setzen32(seite, 0x7fffffffu);
        break;
      case 5:
        h.setzen32(h.knoten(k), 0x7ffffff0u);
        break;
      case 6:
        h.setzen16(h.namen() + h.zahl(h.knoten(k)), 0xffff);
        break;
      case 7:
        h.setzen32(8, static_cast<quint32>(h.b.size()) + 100);
        break;
      case 8:
        h.setzen32(4, 9);
        break;
      case 9: {
        QByteArray p = qCompress(QByteArrayLiteral("<html><title>x</title></html>"));
        qToBigEndian(0x7fffffffu, p.data());
        h.seite_anhaengen(k, p, true);
        break;
      }
      case 10: {
        QByteArray p = qCompress(QByteArray(4 * 1024 * 1024, 'a'));
        qToBigEndian(100u, p.data());
        h.seite_anhaengen(k, p, true);
        break;
      }
      case 11:
        h.setzen16(h.knoten(k) + 4, 4);
        break;
      case 12:
        h.setzen32(h.namen() + h.zahl(h.knoten(k + 1)) + 2, 1);
        break;
      case 13:
        h.setzen16(h.knoten(0) + 4, 0);
        break;
    }
    const QString pfad = ordner + QStringLiteral("/beschaedigt.chm");
    QVERIFY(h.ablegen(pfad));

    Betrachter b;
    QVERIFY(!b.datei_laden(pfad));
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Hilfedatei beschädigt"));
    QVERIFY2(b.seite->toPlainText().contains(QStringLiteral("„beschaedigt.chm“ ist beschädigt")),
             qPrintable(b.seite->toPlainText()));
    QCOMPARE(b.themen->count(), 0);
  }

  // A page packed as the resource compiler packs it is read like any other.
  void gepackte_seite_wird_gelesen() {
    Hilfe h;
    const int k = h.erste_seite();
    const qsizetype seite = h.seite(k);
    const QByteArray html = h.b.mid(seite + 4, h.zahl(seite));
    h.seite_anhaengen(k, qCompress(html), true);
    const QString pfad = ordner + QStringLiteral("/gepackt.chm");
    QVERIFY(h.ablegen(pfad));

    Betrachter b;
    QVERIFY(b.datei_laden(pfad));
    b.thema_zeigen(100);
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Zahlfuchs und das Spielfeld"));
  }

  // Numbers the game asks for that have no page of their own show the page the help file maps them to.
  // A number may also name a place in the page: the page opens there, its heading at the top.
  void kontext_ohne_eigene_seite_data() {
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("oben");
    QTest::newRow("8: Speichern und Öffnen") << 8 << "Neues Spiel, Speichern und Öffnen"
                                             << "Neues Spiel, Speichern und Öffnen";
    QTest::newRow("51: Statistik") << 51 << "Auswertung"
                                   << "Statistik...";
    QTest::newRow("52: Analyse") << 52 << "Auswertung"
                                 << "Analyse...";
    QTest::newRow("53: Rechner rät") << 53 << "Auswertung"
                                     << "Rechner rät...";
  }

  void kontext_ohne_eigene_seite() {
    QFETCH(int, nummer);
    QFETCH(QString, titel);
    QFETCH(QString, oben);
    Betrachter b;
    QVERIFY(b.datei_laden(QStringLiteral(HILFEDATEI)));
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    b.thema_zeigen(nummer);
    QCOMPARE(b.seite->documentTitle(), titel);
    QVERIFY(b.themen->currentItem());
    QCOMPARE(b.themen->currentItem()->text(), titel);
    // The heading of the part asked for is in view without scrolling.
    QTextBlock ueberschrift = b.seite->document()->begin();
    while (ueberschrift.isValid() && ueberschrift.text().trimmed() != oben) ueberschrift = ueberschrift.next();
    QVERIFY(ueberschrift.isValid());
    const auto sichtbar = [&] {
      const QRectF r = b.seite->document()
                           ->documentLayout()
                           ->blockBoundingRect(ueberschrift)
                           .translated(0, -b.seite->verticalScrollBar()->value());
      return r.top() >= 0 && r.bottom() <= b.seite->viewport()->height();
    };
    QTRY_VERIFY(sichtbar());
    // A mapped number is no topic of its own.
    QCOMPARE(b.themen->count(), 8);
  }

  // The first placement keeps the window inside the screen's free area, also on a small screen
  // (the suite runs once more on one), and no larger than it was made.
  void erste_platzierung_passt() {
    Betrachter b;
    const QRect frei = b.screen()->availableGeometry();
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QVERIFY2(frei.contains(b.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 auf %5x%6")
                                                              .arg(b.frameGeometry().x())
                                                              .arg(b.frameGeometry().y())
                                                              .arg(b.frameGeometry().width())
                                                              .arg(b.frameGeometry().height())
                                                              .arg(frei.width())
                                                              .arg(frei.height())));
    QVERIFY(b.width() <= 800 && b.height() <= 560);
    QVERIFY(b.width() >= std::min(800, frei.width() / 2) && b.height() >= std::min(560, frei.height() / 2));
  }

  // A page may use what lies inside its help file and nothing else: a local path or another
  // scheme is refused without being opened, whether a style sheet, a picture or a link names it.
  // "@" stands for a file outside the help file.
  void nur_quellen_der_hilfedatei_data() {
    QTest::addColumn<QByteArray>("kopf");
    QTest::addColumn<QByteArray>("rumpf");
    QTest::addColumn<bool>("klicken");
    QTest::newRow("Stilvorlage, file-URL")
        << QByteArray("<link rel=\"stylesheet\" type=\"text/css\" href=\"file://@\">") << QByteArray("<p>Text</p>")
        << false;
    QTest::newRow("Stilvorlage, Pfad") << QByteArray("<link rel=\"stylesheet\" type=\"text/css\" href=\"@\">")
                                       << QByteArray("<p>Text</p>") << false;
    QTest::newRow("Stilvorlage, @import")
        << QByteArray("<style>@import url(\"file://@\");</style>") << QByteArray("<p>Text</p>") << false;
    QTest::newRow("Bild, file-URL") << QByteArray() << QByteArray("<p><img src=\"file://@\"></p>") << false;
    QTest::newRow("Bild, Pfad") << QByteArray() << QByteArray("<p><img src=\"@\"></p>") << false;
    QTest::newRow("Hintergrundbild") << QByteArray()
                                     << QByteArray("<table background=\"file://@\"><tr><td>x</td></tr></table>")
                                     << false;
    QTest::newRow("Verweis, file-URL") << QByteArray() << QByteArray("<p><a href=\"file://@\">Datei</a></p>") << true;
    QTest::newRow("Verweis, Pfad") << QByteArray() << QByteArray("<p><a href=\"@\">Datei</a></p>") << true;
  }

  void nur_quellen_der_hilfedatei() {
    QFETCH(QByteArray, kopf);
    QFETCH(QByteArray, rumpf);
    QFETCH(bool, klicken);
    const QString fremd = ordner + QStringLiteral("/fremd.css");
    QFile f(fremd);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("body { color: #00ff00 }\n");
    f.close();
    const QByteArray pfad = QFile::encodeName(fremd);
    Hilfe h;
    h.seite_ersetzen(QStringLiteral("100.html"), seite(rumpf.replace('@', pfad), kopf.replace('@', pfad)));
    QVERIFY(h.ablegen(ordner + QStringLiteral("/fremd.chm")));
    Wache wache;
    QVERIFY(wache.beobachten(fremd));

    Betrachter b;
    QVERIFY(b.datei_laden(ordner + QStringLiteral("/fremd.chm")));
    b.thema_zeigen(100);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Angepasst"));
    if (klicken) {
      b.seite->setFocus();
      QTest::keyClick(b.seite, Qt::Key_Tab);
      QVERIFY(b.seite->textCursor().hasSelection());
      QTest::keyClick(b.seite, Qt::Key_Return);
      QCOMPARE(b.seite->documentTitle(), QStringLiteral("Angepasst"));
    }
    b.seite->viewport()->repaint();
    QCoreApplication::processEvents();
    QVERIFY2(!wache.geoeffnet(), "Eine Datei außerhalb der Hilfedatei wurde geöffnet");
  }

  // What the viewer's own program carries is no part of the help file either; what the help file
  // carries is used.
  void quellen_im_programm_und_in_der_datei() {
    QVERIFY(QFile::exists(QStringLiteral(":/bilder/befehl_0.png")));
    Hilfe h;
    h.seite_ersetzen(QStringLiteral("101.html"), "h1 { color: #ff0000 }\n");
    h.seite_ersetzen(QStringLiteral("100.html"),
                     seite("<p><img src=\"qrc:/bilder/befehl_0.png\"><img src=\":/bilder/befehl_0.png\"></p>",
                           "<link rel=\"stylesheet\" type=\"text/css\" href=\"101.html\">"));
    QVERIFY(h.ablegen(ordner + QStringLiteral("/quellen.chm")));
    Betrachter b;
    QVERIFY(b.datei_laden(ordner + QStringLiteral("/quellen.chm")));
    b.thema_zeigen(100);
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Angepasst"));
    // The style sheet inside the file applies.
    QTextCursor c(b.seite->document());
    c.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(c.charFormat().foreground().color(), QColor(0xff, 0, 0));
    const QSize programmbild = QImage(QStringLiteral(":/bilder/befehl_0.png")).size();
    for (const char* bild : {"qrc:/bilder/befehl_0.png", ":/bilder/befehl_0.png"}) {
      const QVariant r = b.seite->document()->resource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(bild)));
      const QImage erhalten = r.typeId() == QMetaType::QPixmap ? r.value<QPixmap>().toImage() : r.value<QImage>();
      QVERIFY2(erhalten.size() != programmbild, bild);
    }
  }

  // A page's pictures, decoded, stay within one bound for the page: repeated names count each
  // time, and what is over the bound shows as missing.
  void bilder_einer_seite_begrenzt_data() {
    QTest::addColumn<int>("kante");
    QTest::addColumn<int>("gezeigt");
    QTest::newRow("klein, zwanzigmal") << 100 << 20;
    QTest::newRow("passt einmal") << 3000 << 1;
    QTest::newRow("zu groß") << 5600 << 0;
  }

  void bilder_einer_seite_begrenzt() {
    QFETCH(int, kante);
    QFETCH(int, gezeigt);
    QVERIFY(bilderseite(png(kante), 20).ablegen(ordner + QStringLiteral("/bilder.chm")));
    Betrachter b;
    QVERIFY(b.datei_laden(ordner + QStringLiteral("/bilder.chm")));
    b.resize(600, 400);
    b.show();
    for (int runde = 0; runde < 2; ++runde) {
      // The second time over another page: a page shown again has its whole bound again.
      if (runde == 1) b.thema_zeigen(102);
      b.thema_zeigen(100);
      b.seite->document()->documentLayout()->documentSize();
      int ganz = 0;
      for (int i = 1; i <= 20; ++i) {
        const QVariant r =
            b.seite->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("101.html?%1").arg(i)));
        const QImage bild = r.typeId() == QMetaType::QPixmap ? r.value<QPixmap>().toImage() : r.value<QImage>();
        if (bild.width() == kante) ++ganz;
      }
      QCOMPARE(ganz, gezeigt);
    }
  }

  // A small help file that names a huge picture twenty times: the real viewer stays small and
  // goes when the game asks it to.
  void bilderbombe_im_echten_betrachter() {
    QVERIFY(bilderseite(png(5600), 20).ablegen(ordner + QStringLiteral("/Zahlfuchs.chm")));
    const auto zurueck = qScopeGuard([this] {
      QFile::remove(ordner + QStringLiteral("/Zahlfuchs.chm"));
      QFile::copy(QStringLiteral(HILFEDATEI), ordner + QStringLiteral("/Zahlfuchs.chm"));
    });
    QProcess hh;
    starten(hh, 100);
    QVERIFY(hh.waitForStarted());
    const auto beenden = qScopeGuard([&hh] {
      hh.kill();
      hh.waitForFinished(WARTEN);
    });
    const qint64 pid = hh.processId();
    QTRY_VERIFY(lauscht());
    // Once it listens, the viewer's main thread first waits in its event loop when the page is
    // shown, its pictures decoded: it answers from then on.
    const bool bereit = QTest::qWaitFor([pid] { return wartet_auf_ereignisse(pid); }, 2 * WARTEN);
    const qint64 spitze = hoechster_bestand(pid);
    qInfo("Betrachter mit der Bilderbombe: höchstens %lld KiB resident", spitze);
    QVERIFY2(bereit, "Der Betrachter wartet nicht auf Ereignisse");
    QVERIFY(hilfefenster_schliessen(TITEL, WARTEN));
    QVERIFY(hh.waitForFinished(WARTEN));
    QVERIFY(spitze > 0);
    QVERIFY2(spitze < 200 * 1024, qPrintable(QString::number(spitze)));
  }

  // A link to the web goes to the desktop's browser; the page stays. Other schemes go nowhere.
  void verweis_ins_netz_data() {
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("browser");
    QTest::newRow("https") << "https://example.org/zahlfuchs" << true;
    QTest::newRow("http") << "http://example.org/zahlfuchs" << true;
    QTest::newRow("ftp") << "ftp://example.org/zahlfuchs" << false;
    QTest::newRow("mailto") << "mailto:hilfe@example.org" << false;
  }

  void verweis_ins_netz() {
    QFETCH(QString, ziel);
    QFETCH(bool, browser);
    Browser fang;
    const QString schema = QUrl(ziel).scheme();
    QDesktopServices::setUrlHandler(schema, &fang, "oeffnen");
    const auto weg = qScopeGuard([&] { QDesktopServices::unsetUrlHandler(schema); });
    Hilfe h;
    h.seite_ersetzen(QStringLiteral("100.html"), seite("<p><a href=\"" + ziel.toUtf8() + "\">Netz</a></p>"));
    QVERIFY(h.ablegen(ordner + QStringLiteral("/netz.chm")));
    Betrachter b;
    QVERIFY(b.datei_laden(ordner + QStringLiteral("/netz.chm")));
    b.thema_zeigen(100);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    b.seite->setFocus();
    QTest::keyClick(b.seite, Qt::Key_Tab);
    QTest::keyClick(b.seite, Qt::Key_Return);
    QCOMPARE(fang.geoeffnet, browser ? QList<QUrl>{QUrl(ziel)} : QList<QUrl>{});
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Angepasst"));
    QCOMPARE(b.themen->currentItem()->text(), QStringLiteral("Angepasst"));
  }

  // Pages whose layout would keep the viewer busy for seconds to hours show as damaged; the
  // others can still be chosen.
  void seite_ueber_der_grenze_data() {
    QTest::addColumn<QByteArray>("rumpf");
    QTest::newRow("12 Tabellen ineinander") << verschachtelt("<table><tr><td>", "</td></tr></table>", 12);
    QTest::newRow("12 Tabellen ohne Ende") << QByteArray("<table><tr><td>").repeated(12);
    QTest::newRow("12 Tabellen, groß geschrieben") << QByteArray("<TABLE><TR><TD>").repeated(12);
    QTest::newRow("12 Tabellen in Listen") << QByteArray("<ul><li><table><tr><td>").repeated(12);
    QTest::newRow("200 Abschnitte ineinander") << verschachtelt("<div>", "</div>", 200);
    QTest::newRow("2000 mal fett") << verschachtelt("<b>", "</b>", 2000);
    QTest::newRow("2000 Listenpunkte") << QByteArray("<ul>") + QByteArray("<li>Punkt</li>").repeated(2000) + "</ul>";
    QTest::newRow("Listenpunkte mit Absätzen ohne Ende-Tags")
        << QByteArray("<ul>") + QByteArray("<li><p>Punkt").repeated(500) + "</ul>";
    QTest::newRow("Kommentar ohne Ende") << QByteArray("<!-- ") + QByteArray("<table><tr><td>").repeated(12);
    QTest::newRow("100 KiB Text") << QByteArray("<p>") + QByteArray("Zahlfuchs ").repeated(10 * 1024) + "</p>";
  }

  void seite_ueber_der_grenze() {
    QFETCH(QByteArray, rumpf);
    Hilfe h;
    h.seite_ersetzen(QStringLiteral("102.html"), seite(rumpf));
    QVERIFY(h.ablegen(ordner + QStringLiteral("/gross.chm")));
    Betrachter b;
    QVERIFY(b.datei_laden(ordner + QStringLiteral("/gross.chm")));
    b.thema_zeigen(102);
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Thema beschädigt"));
    QVERIFY2(
        b.seite->toPlainText().contains(QStringLiteral("Das Thema 102 in der Hilfedatei „gross.chm“ ist beschädigt")),
        qPrintable(b.seite->toPlainText()));
    // Listed, so the player sees what is missing; chosen from the list it says the same.
    QCOMPARE(b.themen->count(), 8);
    b.themen->setCurrentRow(4);
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Optionen"));
    b.themen->setCurrentRow(2);
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Thema beschädigt"));
    // Reached by a link, the same.
    b.thema_zeigen(100);
    b.seite->setSource(QUrl(QStringLiteral("102.html")));
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Thema beschädigt"));
  }

  // Within the bounds a page is shown as written.
  void seite_in_der_grenze_data() {
    QTest::addColumn<QByteArray>("rumpf");
    QTest::newRow("8 Tabellen ineinander") << verschachtelt("<table><tr><td>", "</td></tr></table>", 8);
    QTest::newRow("60 Abschnitte ineinander") << verschachtelt("<div>", "</div>", 60);
    QTest::newRow("Listenpunkte ohne Ende-Tags")
        << QByteArray("<ul>") + QByteArray("<li>Punkt").repeated(500) + "</ul>";
    QTest::newRow("Absätze ohne Ende-Tags") << QByteArray("<p>Absatz").repeated(500);
    QTest::newRow("Tabelle ohne Ende-Tags")
        << QByteArray("<table>") + QByteArray("<tr><td>a<td>b").repeated(300) + "</table>";
    QTest::newRow("60 KiB Text") << QByteArray("<p>") + QByteArray("Zahlfuchs ").repeated(6 * 1024) + "</p>";
  }

  void seite_in_der_grenze() {
    QFETCH(QByteArray, rumpf);
    Hilfe h;
    h.seite_ersetzen(QStringLiteral("102.html"), seite(rumpf));
    QVERIFY(h.ablegen(ordner + QStringLiteral("/grenze.chm")));
    Betrachter b;
    QVERIFY(b.datei_laden(ordner + QStringLiteral("/grenze.chm")));
    b.thema_zeigen(102);
    QCOMPARE(b.seite->documentTitle(), QStringLiteral("Angepasst"));
    QVERIFY(b.seite->toPlainText().contains(QLatin1Char('x')) || b.seite->toPlainText().contains(QLatin1Char('a')) ||
            b.seite->toPlainText().contains(QStringLiteral("Punkt")) ||
            b.seite->toPlainText().contains(QStringLiteral("Zahlfuchs")));
  }

  // A screen reader names the window, the topic list and the page it is in.
  void zugaenglich() {
    Betrachter b;
    QVERIFY(b.datei_laden(QStringLiteral(HILFEDATEI)));
    b.thema_zeigen(102);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(&b);
    QVERIFY(fenster);
    QCOMPARE(fenster->role(), QAccessible::Window);
    QCOMPARE(fenster->text(QAccessible::Name), TITEL);
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(b.themen);
    QVERIFY(liste);
    QCOMPARE(liste->text(QAccessible::Name), QStringLiteral("Themen"));
    QAccessibleInterface* seite = QAccessible::queryAccessibleInterface(b.seite);
    QVERIFY(seite);
    QCOMPARE(seite->text(QAccessible::Name), QStringLiteral("Einen Versuch spielen"));
    // The page's name follows the topic shown, also to a message.
    b.themen->setCurrentRow(4);
    QCOMPARE(seite->text(QAccessible::Name), QStringLiteral("Optionen"));
    b.thema_zeigen(99);
    QCOMPARE(seite->text(QAccessible::Name), QStringLiteral("Thema nicht gefunden"));
  }

  // A relative name is read from the working folder first, then from the installed data folder.
  void hilfedatei_suchen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("dateien");  // relative to the temporary folder
    QTest::addColumn<QString>("erwartet");
    const QStringList beide{QStringLiteral("arbeit/Zahlfuchs.chm"), QStringLiteral("daten/Zahlfuchs.chm")};
    QTest::newRow("im Arbeitsordner") << ".\\Zahlfuchs.chm" << beide << "arbeit/Zahlfuchs.chm";
    QTest::newRow("nur installiert") << ".\\Zahlfuchs.chm" << QStringList{"daten/Zahlfuchs.chm"}
                                     << "daten/Zahlfuchs.chm";
    QTest::newRow("ohne .\\") << "Zahlfuchs.chm" << QStringList{"daten/Zahlfuchs.chm"} << "daten/Zahlfuchs.chm";
    QTest::newRow("Unterordner") << "unter\\Zahlfuchs.chm" << QStringList{"daten/unter/Zahlfuchs.chm"}
                                 << "daten/unter/Zahlfuchs.chm";
    QTest::newRow("nirgends: der Arbeitsordner wird genannt")
        << ".\\Zahlfuchs.chm" << QStringList{} << "arbeit/Zahlfuchs.chm";
    // What stands in the working folder is what the player named; the viewer says what is wrong with it.
    QTest::newRow("ein Ordner statt der Datei")
        << ".\\Zahlfuchs.chm" << QStringList{"arbeit/Zahlfuchs.chm/x", "daten/Zahlfuchs.chm"} << "arbeit/Zahlfuchs.chm";
    QTest::newRow("absolut bleibt absolut")
        << "/gibt/es/nicht/Zahlfuchs.chm" << QStringList{"daten/Zahlfuchs.chm"} << "/gibt/es/nicht/Zahlfuchs.chm";
  }

  void hilfedatei_suchen() {
    QFETCH(QString, name);
    QFETCH(QStringList, dateien);
    QFETCH(QString, erwartet);
    QTemporaryDir wurzel;
    const QDir w(wurzel.path());
    QVERIFY(w.mkpath(QStringLiteral("arbeit")) && w.mkpath(QStringLiteral("daten")));
    for (const QString& d : dateien) {
      QVERIFY(w.mkpath(QFileInfo(d).path()));
      QFile f(w.filePath(d));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString soll = erwartet.startsWith(QLatin1Char('/')) ? erwartet : w.filePath(erwartet);
    QCOMPARE(
        Betrachter::hilfedatei_suchen(name, w.filePath(QStringLiteral("arbeit")), w.filePath(QStringLiteral("daten"))),
        soll);
  }

  // --- the real viewer process --------------------------------------------------------------

  void schliessen_beendet_den_betrachter() {
    QProcess hh;
    starten(hh, 102);
    QVERIFY(hh.waitForStarted());
    QTRY_VERIFY(lauscht());
    QVERIFY(hilfefenster_schliessen(TITEL, WARTEN));
    QVERIFY(hh.waitForFinished(5000));
    QCOMPARE(hh.exitStatus(), QProcess::NormalExit);
    QCOMPARE(hh.exitCode(), 0);
    // Nothing left to close.
    QVERIFY(!hilfefenster_schliessen(TITEL));
  }

  void fremdes_fenster_bleibt_offen() {
    QWidget fremd;
    fremd.setWindowTitle(TITEL);
    fremd.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fremd));
    QVERIFY(!hilfefenster_schliessen(TITEL));

    // With a real viewer beside it, only the viewer goes.
    QProcess hh;
    starten(hh, 100);
    QTRY_VERIFY(lauscht());
    QVERIFY(hilfefenster_schliessen(TITEL, WARTEN));
    QVERIFY(hh.waitForFinished(5000));
    QCoreApplication::processEvents();
    QVERIFY(fremd.isVisible());
  }

  void neuer_betrachter_loest_alten_ab() {
    QProcess alt;
    starten(alt, 100);
    QTRY_VERIFY(lauscht());
    QProcess neu;
    starten(neu, 104);
    QVERIFY(neu.waitForStarted());
    QVERIFY(alt.waitForFinished(5000));
    QCOMPARE(alt.exitCode(), 0);
    QTRY_VERIFY(lauscht());
    QCOMPARE(neu.state(), QProcess::Running);
    QVERIFY(hilfefenster_schliessen(TITEL, WARTEN));
    QVERIFY(neu.waitForFinished(5000));
  }

  void verwaisten_namen_uebernehmen() {
    // A viewer that died leaves its socket behind; nobody answers there.
    const QByteArray pfad = QFile::encodeName(hilfe_servername(TITEL));
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    QVERIFY(static_cast<size_t>(pfad.size()) < sizeof adresse.sun_path);
    memcpy(adresse.sun_path, pfad.constData(), static_cast<size_t>(pfad.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(fd);
    QVERIFY(QFile::exists(QFile::decodeName(pfad)));
    QVERIFY(!lauscht());

    QProcess hh;
    starten(hh, 101);
    QTRY_VERIFY(lauscht());
    QVERIFY(hilfefenster_schliessen(TITEL, WARTEN));
    QVERIFY(hh.waitForFinished(5000));
  }

  // A style sheet that is a FIFO and a picture that is a device: the viewer opens neither, so it
  // comes up, listens and can be closed.
  void fremde_dateien_halten_nicht_auf() {
    const QString fifo = ordner + QStringLiteral("/stil.fifo");
    QFile::remove(fifo);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Hilfe h;
    h.seite_ersetzen(
        QStringLiteral("100.html"),
        seite("<p><img src=\"file:///dev/zero\"><a href=\"file:///dev/zero\">Null</a></p>",
              "<link rel=\"stylesheet\" type=\"text/css\" href=\"file://" + QFile::encodeName(fifo) + "\">"));
    QVERIFY(h.ablegen(ordner + QStringLiteral("/fifo_stil.chm")));
    QProcess hh;
    hh.setWorkingDirectory(ordner);
    hh.start(QStringLiteral(HH_PROGRAMM),
             {QStringLiteral("-mapid"), QStringLiteral("100"), QStringLiteral(".\\fifo_stil.chm")});
    QVERIFY(hh.waitForStarted());
    QTRY_VERIFY(lauscht());
    // Nobody reads the FIFO: opening it to write finds no reader.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    const int fehler = errno;
    if (fd >= 0) ::close(fd);
    QCOMPARE(fd, -1);
    QCOMPARE(fehler, ENXIO);
    QVERIFY(hilfefenster_schliessen(TITEL, WARTEN));
    QVERIFY(hh.waitForFinished(5000));
  }

  // A page of 1,000 tables inside each other, about 1 KiB packed: the viewer listens at once,
  // shows the page as damaged and closes when the game asks.
  void riesige_verschachtelung_haelt_nicht_auf() {
    Hilfe h;
    h.seite_anhaengen(h.knoten_von(QStringLiteral("100.html")),
                      qCompress(seite(verschachtelt("<table><tr><td>", "</td></tr></table>", 1000))), true);
    QVERIFY(h.ablegen(ordner + QStringLiteral("/tabellen.chm")));
    QProcess hh;
    hh.setWorkingDirectory(ordner);
    hh.start(QStringLiteral(HH_PROGRAMM),
             {QStringLiteral("-mapid"), QStringLiteral("100"), QStringLiteral(".\\tabellen.chm")});
    QVERIFY(hh.waitForStarted());
    QTRY_VERIFY(lauscht());
    // Once, with the game's own short wait, as at every F1.
    QVERIFY(hilfefenster_schliessen(TITEL));
    QVERIFY(hh.waitForFinished(5000));
    QCOMPARE(hh.exitCode(), 0);
  }

  // A local peer that sends one endless line is dropped before the viewer has read much of it;
  // the game can still close the viewer afterwards.
  void endlose_zeile_wird_abgewiesen() {
    QProcess hh;
    starten(hh, 100);
    QTRY_VERIFY(lauscht());
    const QByteArray pfad = QFile::encodeName(hilfe_servername(TITEL));
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    memcpy(adresse.sun_path, pfad.constData(), static_cast<size_t>(pfad.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(fd >= 0);
    const auto zu = qScopeGuard([fd] { ::close(fd); });
    QCOMPARE(::connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    const QByteArray block(64 * 1024, 'z');
    const qint64 hoechstens = 64 * 1024 * 1024;
    qint64 gesendet = 0;
    int fehler = 0;
    while (gesendet < hoechstens) {
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, 3000) <= 0) break;  // nobody reads any more, and nobody dropped us
      const ssize_t n = ::send(fd, block.constData(), static_cast<size_t>(block.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno == EAGAIN) continue;
      if (n <= 0) {
        fehler = errno;
        break;
      }
      gesendet += n;
    }
    QVERIFY2(fehler == EPIPE || fehler == ECONNRESET,
             qPrintable(QStringLiteral("%1 Bytes gesendet, ohne getrennt zu werden").arg(gesendet)));
    // What the kernel buffers between the two, and not more.
    QVERIFY2(gesendet < 4 * 1024 * 1024, qPrintable(QString::number(gesendet)));
    QCOMPARE(hh.state(), QProcess::Running);
    QVERIFY(hilfefenster_schliessen(TITEL, WARTEN));
    QVERIFY(hh.waitForFinished(5000));
  }

  // --- the socket's folder and who may talk over it ------------------------------------------

  // Without a runtime folder the name lies in a folder of the user's own, made private; a viewer
  // and the game still find each other there.
  void ohne_laufzeitordner_ein_privater_ordner() {
    const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
    const auto zurueck = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", alt); });
    qunsetenv("XDG_RUNTIME_DIR");
    const QString eigen = QStringLiteral("%1/zahlfuchs-%2").arg(QDir::tempPath()).arg(getuid());
    QDir(eigen).removeRecursively();

    QCOMPARE(hilfe_ordner(), eigen);
    QCOMPARE(QFileInfo(hilfe_servername(TITEL)).path(), eigen);
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(eigen).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0700u);
    QCOMPARE(st.st_uid, getuid());

    QProcess hh;
    starten(hh, 100);  // inherits the environment without the runtime folder
    QTRY_VERIFY(lauscht());
    QVERIFY(QFileInfo::exists(hilfe_servername(TITEL)));
    QVERIFY(hilfefenster_schliessen(TITEL, WARTEN));
    QVERIFY(hh.waitForFinished(5000));
  }

  // A folder that others may enter, or a link planted in its place, is not used: there is then
  // no name at all, and closing asks nobody.
  void fremder_ordner_wird_nicht_benutzt_data() {
    QTest::addColumn<int>("art");
    QTest::newRow("Laufzeitordner für alle offen") << 0;
    QTest::newRow("eigener Ordner für alle offen") << 1;
    QTest::newRow("eigener Ordner ist ein Verweis") << 2;
  }

  void fremder_ordner_wird_nicht_benutzt() {
    QFETCH(int, art);
    const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
    const QString eigen = QStringLiteral("%1/zahlfuchs-%2").arg(QDir::tempPath()).arg(getuid());
    const auto zurueck = qScopeGuard([&] {
      qputenv("XDG_RUNTIME_DIR", alt);
      QFile::remove(eigen);
      QDir(eigen).removeRecursively();
    });
    QDir(eigen).removeRecursively();
    QTemporaryDir offen;
    QVERIFY(offen.isValid());
    QCOMPARE(::chmod(QFile::encodeName(offen.path()).constData(), 0777), 0);
    if (art == 0) {
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(offen.path()));
      // Falls back to the own folder, which is fine.
      QCOMPARE(hilfe_ordner(), eigen);
      return;
    }
    qunsetenv("XDG_RUNTIME_DIR");
    if (art == 1) {
      QVERIFY(QDir().mkpath(eigen));
      QCOMPARE(::chmod(QFile::encodeName(eigen).constData(), 0777), 0);
    } else {
      QVERIFY(QFile::link(offen.path(), eigen));
    }
    QCOMPARE(hilfe_ordner(), QString());
    QCOMPARE(hilfe_servername(TITEL), QString());
    QVERIFY(!hilfefenster_schliessen(TITEL));
    // The viewer still shows its help; it only cannot be asked to close.
    QProcess hh;
    starten(hh, 100);
    QVERIFY(hh.waitForStarted());
    QVERIFY(!hh.waitForFinished(500));
    QVERIFY(QDir(offen.path()).entryList(QDir::System | QDir::NoDotAndDotDot).isEmpty());
    hh.terminate();
    QVERIFY(hh.waitForFinished(5000));
  }

  // A listener of another user at the viewer's name is not asked anything; a viewer does not obey
  // another user. Needs root to run a process as another user.
  void anderer_nutzer_wird_abgewiesen() {
    if (geteuid() != 0) QSKIP("Nur root kann einen Prozess als anderer Nutzer starten");
    const uid_t fremd = 65534;
    // A runtime folder the other user can reach once it is opened up, below /tmp rather than in
    // this suite's private home.
    QByteArray vorlage("/tmp/zf-laufzeit-XXXXXX");
    QVERIFY(::mkdtemp(vorlage.data()));
    const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
    const auto zurueck = qScopeGuard([&] {
      qputenv("XDG_RUNTIME_DIR", alt);
      QDir(QFile::decodeName(vorlage)).removeRecursively();
    });
    qputenv("XDG_RUNTIME_DIR", vorlage);
    QCOMPARE(hilfe_ordner(), QFile::decodeName(vorlage));
    const QByteArray pfad = QFile::encodeName(hilfe_servername(TITEL));
    QVERIFY(!pfad.isEmpty());
    QLocalServer::removeServer(hilfe_servername(TITEL));

    // 1. A foreign listener: the game must neither send its request nor count an answer.
    int rohr[2];
    QCOMPARE(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    QVERIFY(kind >= 0);
    if (kind == 0) {
      sockaddr_un a{};
      a.sun_family = AF_UNIX;
      memcpy(a.sun_path, pfad.constData(), static_cast<size_t>(pfad.size()));
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) ::_exit(2);
      if (::setresuid(fremd, fremd, fremd) != 0) ::_exit(3);
      if (::listen(fd, 4) != 0) ::_exit(4);
      (void)!::write(rohr[1], "x", 1);
      const int c = ::accept(fd, nullptr, nullptr);
      // Answers at once as a viewer would; exits 1 if the game sent its request.
      (void)!::send(c, HILFE_ANTWORT, strlen(HILFE_ANTWORT), MSG_NOSIGNAL);
      pollfd p{c, POLLIN, 0};
      char b[64];
      const bool bekam = ::poll(&p, 1, 1000) > 0 && ::read(c, b, sizeof b) > 0;
      ::_exit(bekam ? 1 : 0);
    }
    ::close(rohr[1]);
    char x;
    QCOMPARE(::read(rohr[0], &x, 1), 1);
    ::close(rohr[0]);
    QVERIFY(!hilfefenster_schliessen(TITEL, WARTEN));
    int status = 0;
    QCOMPARE(::waitpid(kind, &status, 0), kind);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QLocalServer::removeServer(hilfe_servername(TITEL));

    // 2. A real viewer asked by another user stays open.
    QProcess hh;
    starten(hh, 100);
    QTRY_VERIFY(lauscht());
    const QByteArray ordner_pfad = QFile::encodeName(hilfe_ordner());
    QCOMPARE(::chmod(ordner_pfad.constData(), 0711), 0);
    QCOMPARE(::chmod(pfad.constData(), 0777), 0);
    const pid_t frager = ::fork();
    QVERIFY(frager >= 0);
    if (frager == 0) {
      if (::setresuid(fremd, fremd, fremd) != 0) ::_exit(3);
      sockaddr_un a{};
      a.sun_family = AF_UNIX;
      memcpy(a.sun_path, pfad.constData(), static_cast<size_t>(pfad.size()));
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) ::_exit(4);
      (void)!::send(fd, HILFE_BITTE, strlen(HILFE_BITTE), MSG_NOSIGNAL);
      pollfd p{fd, POLLIN, 0};
      char b[64];
      // Exits 1 if the viewer answered as if it had closed.
      const bool antwort = ::poll(&p, 1, 2000) > 0 && ::read(fd, b, sizeof b) > 0;
      ::_exit(antwort ? 1 : 0);
    }
    QCOMPARE(::waitpid(frager, &status, 0), frager);
    QCOMPARE(::chmod(ordner_pfad.constData(), 0700), 0);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(hh.state(), QProcess::Running);
    QVERIFY(hilfefenster_schliessen(TITEL, WARTEN));
    QVERIFY(hh.waitForFinished(5000));
  }

  // --- the game's help handler with the real viewer ------------------------------------------

  void f1_zweimal_laesst_einen_betrachter() {
    Tfrm_main frm;
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    QLineEdit* zelle = frm.findChild<QLineEdit*>(QStringLiteral("edt_sp_00"));
    QVERIFY(zelle);
    zelle->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), zelle);

    QTest::keyClick(zelle, Qt::Key_F1);
    QTRY_COMPARE(betrachter(ordner).size(), 1);
    const qint64 erster = betrachter(ordner).first();
    QCOMPARE(argumente(erster), mapid(100));
    // As a person would: the viewer is up before F1 is pressed again.
    QTRY_VERIFY(lauscht());

    QTest::keyClick(zelle, Qt::Key_F1);
    QTRY_VERIFY(betrachter(ordner).size() == 1 && betrachter(ordner).first() != erster);
    QCOMPARE(argumente(betrachter(ordner).first()), mapid(100));
    QTRY_VERIFY(lauscht());
    QVERIFY(!QFile::exists(QStringLiteral("/proc/%1/exe").arg(erster)) ||
            QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(erster)).isEmpty());
  }

  void schliessen_des_hauptfensters_beendet_den_betrachter() {
    Tfrm_main frm;
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    frm.act_hilfeExecute(nullptr);
    QTRY_COMPARE(betrachter(ordner).size(), 1);
    QTRY_VERIFY(lauscht());
    frm.spiel_aktiv = false;  // nothing to ask about
    frm.close();
    QVERIFY(!frm.isVisible());
    QTRY_VERIFY(betrachter(ordner).isEmpty());
  }

  // F1 in the game's file dialogs asks for 8, which the viewer shows as the page on saving and opening.
  void f1_im_dateifenster_startet_8() {
    Tfrm_main frm;
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    Modal m;
    m.dann([this](QWidget* dlg) {
      QWidget* feld = dlg->focusWidget();
      QVERIFY(feld);
      QTest::keyClick(feld, Qt::Key_F1);
      QTRY_COMPARE(betrachter(ordner).size(), 1);
      QCOMPARE(argumente(betrachter(ordner).first()), mapid(8));
      QTRY_VERIFY(lauscht());
      QTest::keyClick(dlg, Qt::Key_Escape);
    });
    frm.act_oeffnenExecute(nullptr);
    QVERIFY(m.fertig());
  }

  void hilfe_der_optionen_startet_104() {
    Tfrm_main frm;
    Tdlg_optionen dlg(&frm);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::mouseClick(dlg.btn_help, Qt::LeftButton);
    QTRY_COMPARE(betrachter(ordner).size(), 1);
    QCOMPARE(argumente(betrachter(ordner).first()), mapid(104));
    QVERIFY(dlg.isVisible());
    QTRY_VERIFY(lauscht());
  }

  // In the computer's window F1 from the score field it opens on, and the window's own "Hilfe"
  // button by its key, start the viewer on the window's part of the Auswertung topic; the window
  // stays open.
  void f1_im_rechnerfenster_startet_seine_stelle() {
    Tfrm_main frm;
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    Modal m;
    m.dann([this](QWidget* w) {
      auto* d = qobject_cast<Tfrm_rechner*>(w);
      QVERIFY(d);
      QVERIFY(QTest::qWaitForWindowActive(d));
      QCOMPARE(QApplication::focusWidget(), d->zeilen.first().spe_gut);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
      QTRY_COMPARE(betrachter(ordner).size(), 1);
      const qint64 erster = betrachter(ordner).first();
      QCOMPARE(argumente(erster), mapid(53));
      QTRY_VERIFY(lauscht());

      QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
      QTRY_VERIFY(betrachter(ordner).size() == 1 && betrachter(ordner).first() != erster);
      QCOMPARE(argumente(betrachter(ordner).first()), mapid(53));
      QTRY_VERIFY(lauscht());
      QVERIFY(d->isVisible());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    frm.act_rechner->trigger();
    QVERIFY(m.fertig());
  }
};

ZF_TEST_MAIN(TstHh)
#include "tst_hh.moc"
