// Statistics and analysis: games played through the real dialogs, the two windows read as a
// player reads them, and the statistics' place in the settings store.
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include "MainKopf.h"
#include "Modal.h"
#include "Platte.h"
#include "Spielzug.h"
#include "Testmain.h"
#include "auswertung_dlg.h"
#include "kern/Regeln.h"
#include "plattform/Hilfe.h"
#include "plattform/Ribbon.h"
#include "rechner_dlg.h"
#include "spiel_dlg.h"

namespace {

using Ziffern = std::array<int, 6>;

QByteArray ablage() {
  QFile f(TRegistry::store_file());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ablage_schreiben(const QByteArray& inhalt) {
  QFile f(TRegistry::store_file());
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(inhalt), inhalt.size());
}

// The lines of the described key's section, as they stand in the file.
QByteArray hauptschluessel(const QByteArray& datei) {
  const QByteArray kopf = "[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs]";
  const qsizetype anfang = datei.indexOf(kopf);
  if (anfang < 0) return {};
  const qsizetype ende = datei.indexOf("\n[", anfang + 1);
  return datei.mid(anfang, ende < 0 ? -1 : ende - anfang);
}

// What the statistics window shows for the kind of game chosen in it.
struct Statistikbild {
  QString art, gewonnen, verloren, serie, beste, bestzeit, balken;
  static Statistikbild lesen(QWidget* w) {
    auto* d = qobject_cast<Tdlg_statistik*>(w);
    if (!d) return {};
    return {d->cmb_spielart->currentText(),
            d->lbl_gewonnen->text(),
            d->lbl_verloren->text(),
            d->lbl_serie->text(),
            d->lbl_beste_serie->text(),
            d->lbl_bestzeit->text(),
            d->pnt_zuege->accessibleDescription()};
  }
};

// The analysis table, line by line, cells joined by " | ": what each guess did. How it weighs
// against the hint's guess is tst_vergleich's.
QStringList tabelle(QWidget* w) {
  auto* d = qobject_cast<Tdlg_analyse*>(w);
  if (!d) return {QStringLiteral("kein Analysefenster")};
  QStringList zeilen;
  for (int r = 0; r < d->tbl_analyse->rowCount(); ++r) {
    QStringList z;
    for (int c = 0; c < Tdlg_analyse::SpErwartet; ++c)
      z << (d->tbl_analyse->item(r, c) ? d->tbl_analyse->item(r, c)->text() : QString());
    zeilen << z.join(QStringLiteral(" | "));
  }
  return zeilen;
}

// A copy of the game in a process of its own (this program started with --kopie SPIELE ORDNER):
// builds its window, says it is ready, waits for the start signal, then finishes its games as
// fast as it can, every one won with the first guess.
int als_kopie_spielen(int spiele, const QString& ordner) {
  auto* f = new Tfrm_main;
  frm_main = f;
  f->spiel_aktiv = false;
  QFile bereit(ordner + QStringLiteral("/bereit.") + QString::number(QCoreApplication::applicationPid()));
  if (!bereit.open(QIODevice::WriteOnly)) return 2;
  bereit.close();
  for (int i = 0; i < 10000 && !QFile::exists(ordner + QStringLiteral("/los")); ++i) QThread::msleep(1);
  for (int i = 0; i < spiele; ++i) {
    f->spiel_nr = 1;
    f->spielende_festhalten(true);
  }
  delete f;
  return 0;
}

const QString BALKEN_LEER = QStringLiteral(
    "1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0, 9: 0, 10: 0, 11: 0, 12: 0, "
    "13: 0, 14: 0, 15: 0");

}  // namespace

class TstAuswertung : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;

  void fenster() {
    f = new Tfrm_main;
    frm_main = f;
    dlg_spiel = new Tdlg_spiel(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
  }

  void code_setzen(Ziffern code) { std::copy(code.begin(), code.end(), f->gesucht); }

  // One guess through the play command; `ende` is the end message, when one is due.
  void zug(Ziffern tipp, const QString& ende = {}) {
    Modal m;
    m.dann(tippen(tipp));
    if (!ende.isEmpty()) m.druecke(QStringLiteral("OK"));
    f->act_play->trigger();
    QVERIFY(m.fertig());
    if (!ende.isEmpty()) QVERIFY2(m.texte.value(1).startsWith(ende), qPrintable(m.texte.join(u'/')));
  }

  // Opens a window of the Auswertung tab with its ribbon button, as a player does, and hands it
  // to `lesen` before closing it.
  void oeffnen(const QString& befehl, const std::function<void(QWidget*)>& lesen) {
    auto* reiter = f->rib_zahlfuchs->findChild<QTabWidget*>();
    QTest::mouseClick(reiter->tabBar(), Qt::LeftButton, {}, reiter->tabBar()->tabRect(3).center());
    QToolButton* knopf = nullptr;
    for (QToolButton* k : f->RibbonGroup4->findChildren<QToolButton*>())
      if (k->defaultAction() && k->defaultAction()->objectName() == befehl) knopf = k;
    QVERIFY(knopf && knopf->isVisible());
    Modal m;
    m.dann([&lesen](QWidget* w) {
      lesen(w);
      klicke(w, QStringLiteral("&Schließen"));
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    QVERIFY(m.fertig());
  }

  Statistikbild statistik() {
    Statistikbild b;
    oeffnen(QStringLiteral("act_statistik"), [&b](QWidget* w) { b = Statistikbild::lesen(w); });
    return b;
  }

 private Q_SLOTS:
  void init() {
    QFile::remove(TRegistry::store_file());
    ablage_mit_vorgaben();
    fenster();
    // Start from a game that asks nothing when it is left.
    f->spiel_aktiv = false;
  }

  void cleanup() {
    delete f;
    f = nullptr;
    frm_main = nullptr;
    dlg_spiel = nullptr;
  }

  void befehle_auf_eigener_registerkarte() {
    const QList<std::tuple<QAction*, QString, QString, int>> befehle = {
        {f->act_statistik, "Statistik...", "Statistik |Zeigt Ihre gewonnenen und verlorenen Spiele", 12},
        {f->act_analyse, "Analyse...", "Analyse |Zeigt, was jeder Versuch verraten hat", 13},
        {f->act_tipp, "Tipp", "Tipp |Schlägt den besten nächsten Versuch vor", 14},
        {f->act_rechner, "Rechner rät...", "Rechner rät |Der Rechner errät einen Code, den Sie wählen", 15}};
    for (const auto& [a, text, hint, bild] : befehle) {
      QVERIFY(a);
      QCOMPARE(a->text(), text);
      QCOMPARE(a->property("kategorie").toString(), QStringLiteral("Auswertung"));
      QCOMPARE(a->property("hint").toString(), hint);
      QCOMPARE(a->toolTip(), hint.section(u'|', 0, 0));
      QCOMPARE(a->statusTip(), hint.section(u'|', 1));
      QCOMPARE(hilfe_art(a), HilfeArt::Kontext);
      QCOMPARE(hilfe_kontext(a), 105);
      const QImage gezeigt = a->icon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QCOMPARE(gezeigt, QImage(QStringLiteral(":/bilder/befehl_%1.png").arg(bild))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // Nothing of it in the described places.
    QCOMPARE(f->ImageList.size(), 12);
    for (QMenu* m : f->RibbonApplicationMenuBar1->findChildren<QMenu*>())
      for (QAction* a : m->actions())
        QVERIFY(a != f->act_statistik && a != f->act_analyse && a != f->act_tipp && a != f->act_rechner);
    QCOMPARE(f->pop_menu->actions().size(), 5);
    QCOMPARE(f->RibbonQuickAccessToolbar1->findChildren<QToolButton*>().size(), 2);
    // The windows open only when asked for.
    QVERIFY(!f->findChild<Tdlg_statistik*>());
    QVERIFY(!f->findChild<Tdlg_analyse*>());
    QVERIFY(!f->findChild<Tfrm_rechner*>());
  }

  // One game won with the clock on, one lost: the statistics and the analysis of each.
  void zwei_spiele() {
    f->zeit = true;
    code_setzen({4, 1, 8, 0, 6, 3});
    zug({1, 2, 3, 4, 5, 6});
    zug({4, 1, 8, 0, 6, 3}, QStringLiteral("Die Ziffern wurden erraten!"));

    Statistikbild s = statistik();
    QCOMPARE(s.art, QStringLiteral("15 Spiele, 6 Ziffern, doppelte Ziffern zulassen"));
    QCOMPARE(s.gewonnen, QStringLiteral("1"));
    QCOMPARE(s.verloren, QStringLiteral("0"));
    QCOMPARE(s.serie, QStringLiteral("1"));
    QCOMPARE(s.beste, QStringLiteral("1"));
    // Won within the first second of the clock.
    QCOMPARE(s.bestzeit, QStringLiteral("0:00:00"));
    QCOMPARE(s.balken, QStringLiteral("1: 0, 2: 1, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0, 9: 0, 10: 0, 11: 0, 12: 0, "
                                      "13: 0, 14: 0, 15: 0"));

    // The board is empty again; the analysis shows the finished game with its code.
    QStringList zeilen;
    QString kopf;
    oeffnen(QStringLiteral("act_analyse"), [&](QWidget* w) {
      zeilen = tabelle(w);
      kopf = static_cast<Tdlg_analyse*>(w)->lbl_spiel->text();
    });
    QCOMPARE(zeilen, (QStringList{"Spiel 0 | 1 2 3 4 5 6 | 4 | 0 | 531.441 | 59.175 | 3,17 | ja",
                                  "Spiel 1 | 4 1 8 0 6 3 | 0 | 6 | 59.175 | 1 | 15,85 | ja",
                                  "Code | 4 1 8 0 6 3 |  |  |  |  |  | "}));
    QVERIFY2(kopf.startsWith(QStringLiteral("Letztes Spiel: gewonnen nach 2 Versuchen. Der Code war 4 1 8 0 6 3.")),
             qPrintable(kopf));

    // Lost: fifteen guesses, none right.
    f->zeit = false;
    code_setzen({0, 0, 1, 1, 2, 2});
    for (int i = 0; i < 14; ++i) zug({8, 8, 8, 8, 8, i % 2 ? 7 : 8});
    zug({2, 2, 1, 1, 0, 0}, QStringLiteral("Das Spiel ist leider aus."));

    s = statistik();
    QCOMPARE(s.gewonnen, QStringLiteral("1"));
    QCOMPARE(s.verloren, QStringLiteral("1"));
    QCOMPARE(s.serie, QStringLiteral("0"));
    QCOMPARE(s.beste, QStringLiteral("1"));
    QCOMPARE(s.bestzeit, QStringLiteral("0:00:00"));

    oeffnen(QStringLiteral("act_analyse"), [&](QWidget* w) { zeilen = tabelle(w); });
    QCOMPARE(zeilen.size(), 16);
    QCOMPARE(zeilen[0], QStringLiteral("Spiel 0 | 8 8 8 8 8 8 | 0 | 0 | 531.441 | 262.144 | 1,02 | ja"));
    // The same guess again tells nothing and could no longer win.
    QCOMPARE(zeilen[2], QStringLiteral("Spiel 2 | 8 8 8 8 8 8 | 0 | 0 | 117.649 | 117.649 | 0,00 | nein"));
    QCOMPARE(zeilen[14].section(QStringLiteral(" | "), 0, 3), QStringLiteral("Spiel 14 | 2 2 1 1 0 0 | 4 | 2"));
    QCOMPARE(zeilen[15], QStringLiteral("Code | 0 0 1 1 2 2 |  |  |  |  |  | "));

    // Kept in the store as it was counted, and there for the next start.
    QVERIFY(ablage().contains("[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs\\Statistik]"));
    QVERIFY(
        ablage().contains("\"15_6_doppelt\"=\"gewonnen=1 verloren=1 serie=0 beste_serie=1 "
                          "zuege=0,1,0,0,0,0,0,0,0,0,0,0,0,0,0 bestzeit=0\""));
    cleanup();
    fenster();
    s = statistik();
    QCOMPARE(s.gewonnen, QStringLiteral("1"));
    QCOMPARE(s.verloren, QStringLiteral("1"));
  }

  // A game left by New or by closing the window does not count.
  void verlassene_spiele_zaehlen_nicht() {
    const QByteArray vorher = ablage();
    code_setzen({1, 2, 3, 4, 5, 6});
    zug({1, 2, 3, 4, 5, 5});
    Modal m;
    m.druecke(QStringLiteral("&Nein"));
    f->act_new->trigger();
    QVERIFY(m.fertig());
    zug({6, 5, 4, 3, 2, 1});
    m.druecke(QStringLiteral("&Nein"));
    f->close();
    QVERIFY(m.fertig());
    QVERIFY(!ablage().contains("Statistik"));
    cleanup();
    fenster();
    QCOMPARE(statistik().gewonnen, QStringLiteral("0"));
    // Only the described values were written at closing.
    QCOMPARE(ablage().size(), vorher.size());
  }

  // Damaged statistics start empty without a word; the described values are never touched.
  void beschaedigte_statistik() {
    cleanup();
    const QByteArray gut = "gewonnen=2 verloren=0 serie=2 beste_serie=2 zuege=0,0,1,0,0,0,0,1,0,0,0,0,0,0,0";
    ablage_schreiben(
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs]\r\n"
        "\"left\"=dword:00000010\r\n\"top\"=dword:00000020\r\n\"width\"=dword:000001d9\r\n"
        "\"height\"=dword:00000288\r\n\"spiele\"=dword:0000000f\r\n\"ziffern\"=dword:00000006\r\n"
        "\"zeit\"=dword:00000000\r\n\"doppelt\"=dword:00000001\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs\\Statistik]\r\n"
        "\"15_6_doppelt\"=dword:00000005\r\n"
        "\"15_4_doppelt\"=\"gewonnen=kaputt\"\r\n"
        "\"12_6_doppelt\"=hex(1):zz,\r\n"
        "\"12_4_einfach\"=\"" +
        gut + "\"\r\n");
    const QByteArray beschrieben = hauptschluessel(ablage());
    QVERIFY(beschrieben.contains("\"doppelt\"=dword:00000001"));
    {
      Modal still(1000);  // fails on any box that shows at the start
      // A box in the creation handler would hold fenster() until the helper closes it.
      fenster();
      QVERIFY(still.fertig());
    }
    f->spiel_aktiv = false;

    QList<Statistikbild> bilder;
    oeffnen(QStringLiteral("act_statistik"), [&bilder](QWidget* w) {
      auto* d = static_cast<Tdlg_statistik*>(w);
      for (int i = 0; i < d->cmb_spielart->count(); ++i) {
        d->cmb_spielart->setCurrentIndex(i);
        bilder << Statistikbild::lesen(w);
      }
    });
    QCOMPARE(bilder.size(), 8);
    for (const Statistikbild& b : bilder) {
      const bool erhalten = b.art == QStringLiteral("12 Spiele, 4 Ziffern, keine doppelten Ziffern");
      QCOMPARE(b.gewonnen, erhalten ? QStringLiteral("2") : QStringLiteral("0"));
      QCOMPARE(b.beste, erhalten ? QStringLiteral("2") : QStringLiteral("0"));
      QCOMPARE(b.bestzeit, QStringLiteral("–"));
    }
    QCOMPARE(bilder.last().balken, QStringLiteral("1: 0, 2: 0, 3: 1, 4: 0, 5: 0, 6: 0, 7: 0, 8: 1, 9: 0, 10: 0, 11: 0, "
                                                  "12: 0"));

    // A win replaces the damaged value of its kind and nothing else.
    code_setzen({1, 2, 3, 4, 5, 6});
    zug({1, 2, 3, 4, 5, 6}, QStringLiteral("Die Ziffern wurden erraten!"));
    const QByteArray danach = ablage();
    QCOMPARE(hauptschluessel(danach), beschrieben);
    QVERIFY(
        danach.contains("\"15_6_doppelt\"=\"gewonnen=1 verloren=0 serie=1 beste_serie=1 "
                        "zuege=1,0,0,0,0,0,0,0,0,0,0,0,0,0,0\""));
    QVERIFY(danach.contains("\"15_4_doppelt\"=\"gewonnen=kaputt\""));
    QVERIFY(danach.contains("\"12_6_doppelt\"=hex(1):zz,"));
    QVERIFY(danach.contains("\"12_4_einfach\"=\"" + gut + "\""));
  }

  // Without a statistics key the window shows nothing counted and writes nothing.
  void fehlender_schluessel() {
    const QByteArray vorher = ablage();
    const Statistikbild b = statistik();
    QCOMPARE(b.gewonnen, QStringLiteral("0"));
    QCOMPARE(b.verloren, QStringLiteral("0"));
    QCOMPARE(b.bestzeit, QStringLiteral("–"));
    QCOMPARE(b.balken, BALKEN_LEER);
    QCOMPARE(ablage(), vorher);
  }

  void statistik_loeschen() {
    code_setzen({1, 2, 3, 4, 5, 6});
    zug({1, 2, 3, 4, 5, 6}, QStringLiteral("Die Ziffern wurden erraten!"));
    for (const QString& antwort : {QStringLiteral("&Nein"), QStringLiteral("&Ja")}) {
      Statistikbild b;
      QString frage;
      oeffnen(QStringLiteral("act_statistik"), [&](QWidget* w) {
        auto* d = static_cast<Tdlg_statistik*>(w);
        Modal m;
        m.druecke(antwort);
        QTest::mouseClick(d->btn_loeschen, Qt::LeftButton);
        QVERIFY(m.fertig());
        frage = m.texte.value(0);
        b = Statistikbild::lesen(w);
      });
      QCOMPARE(frage, QStringLiteral("Soll die Statistik aller Spielarten gelöscht werden?"));
      QCOMPARE(b.gewonnen, antwort == QStringLiteral("&Ja") ? QStringLiteral("0") : QStringLiteral("1"));
    }
    QVERIFY(ablage().contains("\"15_6_doppelt\"=\"\""));
    QCOMPARE(statistik().gewonnen, QStringLiteral("0"));
  }

  // The question destroys what cannot be had back: Enter, the key a hurried player presses, keeps it.
  void statistik_loeschen_enter_heisst_nein() {
    code_setzen({1, 2, 3, 4, 5, 6});
    zug({1, 2, 3, 4, 5, 6}, QStringLiteral("Die Ziffern wurden erraten!"));
    const QByteArray vorher = ablage();
    QString gewonnen;
    oeffnen(QStringLiteral("act_statistik"), [&](QWidget* w) {
      auto* d = static_cast<Tdlg_statistik*>(w);
      Modal m;
      m.dann([](QWidget* box) {
        auto* vorgabe = qobject_cast<QPushButton*>(box->focusWidget());
        QVERIFY(vorgabe);
        QCOMPARE(vorgabe->text(), QStringLiteral("&Nein"));
        QTest::keyClick(box, Qt::Key_Return);
      });
      QTest::mouseClick(d->btn_loeschen, Qt::LeftButton);
      QVERIFY(m.fertig());
      gewonnen = Statistikbild::lesen(w).gewonnen;
    });
    QCOMPARE(gewonnen, QStringLiteral("1"));
    QCOMPARE(ablage(), vorher);
  }

  // Best times as a clock reads: minutes and seconds with two digits, hours as they come.
  void bestzeit_data() {
    QTest::addColumn<int>("sekunden");
    QTest::addColumn<QString>("text");
    QTest::newRow("null") << 0 << "0:00:00";
    QTest::newRow("zwei Minuten vier") << 124 << "0:02:04";
    QTest::newRow("knapp eine Stunde") << 3599 << "0:59:59";
    QTest::newRow("zehn Stunden") << 36061 << "10:01:01";
    QTest::newRow("ueber einen Tag") << 90061 << "25:01:01";
  }
  void bestzeit() {
    QFETCH(int, sekunden);
    QFETCH(QString, text);
    cleanup();
    QFile::remove(TRegistry::store_file());
    ablage_mit_vorgaben();
    ablage_schreiben(ablage() +
                     "\r\n[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs\\Statistik]\r\n"
                     "\"15_6_doppelt\"=\"gewonnen=1 verloren=0 serie=1 beste_serie=1 "
                     "zuege=0,0,0,1,0,0,0,0,0,0,0,0,0,0,0 bestzeit=" +
                     QByteArray::number(sekunden) + "\"\r\n");
    fenster();
    f->spiel_aktiv = false;
    const Statistikbild b = statistik();
    QCOMPARE(b.gewonnen, QStringLiteral("1"));
    QCOMPARE(b.bestzeit, text);
  }

  // The running game: no code, and a possible one only on request, which fits every score.
  void laufendes_spiel() {
    f->ziffern = 4;
    f->doppelt = false;
    code_setzen({5, 0, 8, 1, 2, 3});
    zug({0, 1, 2, 3, 4, 5});
    zug({5, 8, 0, 1, 7, 7});
    QStringList zeilen, spalten;
    QString kopf, bits, moeglich, vorher, nachher, gehoert;
    oeffnen(QStringLiteral("act_analyse"), [&](QWidget* w) {
      auto* d = static_cast<Tdlg_analyse*>(w);
      zeilen = tabelle(w);
      for (int c = 0; c < d->tbl_analyse->columnCount(); ++c)
        spalten << d->tbl_analyse->horizontalHeaderItem(c)->text();
      bits = d->lbl_bits->isVisible() ? d->lbl_bits->text() : QString();
      kopf = d->lbl_spiel->text();
      moeglich = d->lbl_moeglich->text();
      vorher = d->lbl_code->text();
      QTest::mouseClick(d->btn_zeigen, Qt::LeftButton);
      nachher = d->lbl_code->text();
      // A screen reader speaks what takes the focus: the code, by its name.
      if (QWidget* fokus = d->focusWidget())
        gehoert = QAccessible::queryAccessibleInterface(fokus)->text(QAccessible::Name);
    });
    QCOMPARE(zeilen, (QStringList{"Spiel 0 | 0 1 2 3 | 2 | 0 | 3.024 | 840 | 1,85 | ja",
                                  "Spiel 1 | 5 8 0 1 | 2 | 2 | 840 | 4 | 7,71 | ja"}));
    // The player's own guesses are "Versuch", not the hint's name; "Bits" is explained under the table.
    QCOMPARE(spalten.mid(0, 8), (QStringList{"Spiel", "Versuch", "gut", "richtig", "möglich vorher", "möglich danach",
                                             "Bits", "hätte der Code sein können"}));
    QCOMPARE(bits, QStringLiteral("Bits: wie viel eine Wertung verraten hat. Jedes Bit halbiert die möglichen Codes."));
    QVERIFY2(kopf.startsWith(QStringLiteral("Laufendes Spiel nach 2 Versuchen.")), qPrintable(kopf));
    QCOMPARE(moeglich, QStringLiteral("Jetzt möglich: 4 Codes"));
    QCOMPARE(vorher, QString());
    QVERIFY2(nachher.startsWith(QStringLiteral("Möglicher Code: ")), qPrintable(nachher));
    QCOMPARE(gehoert, nachher);
    const QStringList ziffern = nachher.mid(16).split(u' ');
    QCOMPARE(ziffern.size(), 4);
    qint32 code[6] = {9, 9, 9, 9, 9, 9};
    for (int p = 0; p < 4; ++p) code[p] = ziffern[p].toInt();
    for (int r = 0; r < 2; ++r) {
      qint32 tipp[6];
      for (int p = 0; p < 6; ++p) tipp[p] = f->edt_sp[r][p]->text().toInt();
      qint32 gut = 0, richtig = 0;
      kern::bewerten(code, tipp, 4, gut, richtig);
      QCOMPARE(QString::number(gut), f->edt_w[r]->text());
      QCOMPARE(QString::number(richtig), f->edt_s[r]->text());
    }
  }

  // The finished game is shown until the next guess.
  void beendetes_spiel_bis_zum_naechsten_zug() {
    code_setzen({1, 2, 3, 4, 5, 6});
    zug({1, 2, 3, 4, 5, 6}, QStringLiteral("Die Ziffern wurden erraten!"));
    QStringList zeilen;
    oeffnen(QStringLiteral("act_analyse"), [&](QWidget* w) { zeilen = tabelle(w); });
    QCOMPARE(zeilen.size(), 2);
    code_setzen({0, 0, 0, 0, 0, 0});
    zug({1, 1, 1, 1, 1, 1});
    Modal m;
    m.druecke(QStringLiteral("&Nein"));
    f->act_new->trigger();
    QVERIFY(m.fertig());
    oeffnen(QStringLiteral("act_analyse"), [&](QWidget* w) {
      zeilen = tabelle(w);
      zeilen << static_cast<Tdlg_analyse*>(w)->lbl_moeglich->text();
    });
    QCOMPARE(zeilen, QStringList{QStringLiteral("Jetzt möglich: 531.441 Codes")});
  }

  // Three copies finish their games at the same moment: every game counts, none is lost between
  // one copy's reading and its writing.
  void kopien_zaehlen_jedes_spiel() {
    constexpr int KOPIEN = 3;
    constexpr int SPIELE = 80;
    QTemporaryDir ordner;
    QList<QProcess*> kopien;
    for (int k = 0; k < KOPIEN; ++k) {
      auto* p = new QProcess(this);
      p->setProcessChannelMode(QProcess::ForwardedChannels);
      p->start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--kopie"), QString::number(SPIELE), ordner.path()});
      kopien << p;
    }
    const auto bereit = [&ordner] {
      return QDir(ordner.path()).entryList({QStringLiteral("bereit.*")}, QDir::Files).size();
    };
    QTRY_COMPARE_WITH_TIMEOUT(bereit(), KOPIEN, 15000);
    QFile los(ordner.filePath(QStringLiteral("los")));
    QVERIFY(los.open(QIODevice::WriteOnly));
    los.close();
    for (QProcess* p : std::as_const(kopien)) {
      QVERIFY(p->waitForFinished(15000));
      QCOMPARE(p->exitStatus(), QProcess::NormalExit);
      QCOMPARE(p->exitCode(), 0);
      delete p;
    }
    const Statistikbild b = statistik();
    QCOMPARE(b.gewonnen, QString::number(KOPIEN * SPIELE));
    QCOMPARE(b.serie, QString::number(KOPIEN * SPIELE));
    QVERIFY(b.balken.startsWith(QStringLiteral("1: %1,").arg(KOPIEN * SPIELE)));
  }

  // Games the store would not take on a full disk are lost when the program ends: the player is
  // told so once, at closing, after the described boxes.
  void verlorene_spiele_beim_schliessen() {
    cleanup();
    KleinePlatte platte(QFileInfo(TRegistry::store_file()).absolutePath());
    if (!platte.bereit()) QSKIP("Ohne eigenes Dateisystem (mount) laesst sich keine volle Platte herstellen");
    ablage_mit_vorgaben();
    fenster();
    QVERIFY(platte.fuellen());
    f->spiel_aktiv = false;
    for (int i = 0; i < 2; ++i) {
      code_setzen({1, 2, 3, 4, 5, 6});
      zug({1, 2, 3, 4, 5, 6}, QStringLiteral("Die Ziffern wurden erraten!"));
    }
    // Not yet in the store, but shown all the same.
    QCOMPARE(statistik().gewonnen, QStringLiteral("2"));
    f->spiel_aktiv = false;
    Modal m;
    m.druecke(QStringLiteral("OK")).druecke(QStringLiteral("OK"));
    f->close();
    QVERIFY(m.fertig());
    QCOMPARE(m.texte, (QStringList{QStringLiteral("Fehler beim Setzen der Daten für 'left' in Registry konnte nicht "
                                                  "geschrieben werden."),
                                   QStringLiteral("Auf dem Datenträger ist nicht genug Platz. 2 beendete Spiele "
                                                  "konnten nicht in die Statistik geschrieben werden.")}));
    QCOMPARE(m.titel, (QStringList{QStringLiteral("Fehler"), QStringLiteral("Fehler")}));
    delete f;
    f = nullptr;
  }

  // F1 in both windows asks for the number of their own part of the Auswertung topic.
  void hilfe() {
    for (const auto& [befehl, nummer] : {std::pair{QStringLiteral("act_statistik"), qintptr(51)},
                                         std::pair{QStringLiteral("act_analyse"), qintptr(52)}}) {
      QList<qintptr> anfragen;
      Anwendung::instanz()->OnHelp = [&anfragen](quint16, qintptr d, bool&) {
        anfragen << d;
        return true;
      };
      oeffnen(befehl, [](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F1); });
      Anwendung::instanz()->OnHelp = nullptr;
      QCOMPARE(anfragen, QList<qintptr>{nummer});
    }
  }
};

int main(int argc, char** argv) {
  if (argc == 4 && qstrcmp(argv[1], "--kopie") == 0) {
    Anwendung app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs"));
    return als_kopie_spielen(QByteArray(argv[2]).toInt(), QFile::decodeName(argv[3]));
  }
  Anwendung app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs"));
  app.HelpFile = QStringLiteral(".\\Zahlfuchs.chm");
  ablage_mit_vorgaben();
  TstAuswertung suite;
  return QTest::qExec(&suite, argc, argv);
}
#include "tst_auswertung.moc"
