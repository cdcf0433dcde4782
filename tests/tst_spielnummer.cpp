// Game numbers, the game of the day, giving up and the shared result, through the real windows:
// ribbon by keys, the number dialog answered as a player answers it, the clipboard read back.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "MainKopf.h"
#include "Modal.h"
#include "Spielzug.h"
#include "Testmain.h"
#include "auswertung_dlg.h"
#include "kern/Spielnummer.h"
#include "nummer_dlg.h"
#include "plattform/Hilfe.h"
#include "plattform/Registry.h"
#include "plattform/Ribbon.h"
#include "plattform/Sprache.h"
#include "spiel_dlg.h"

namespace {

using Ziffern = std::array<int, 6>;

void taste(Qt::Key k) {
  QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  QVERIFY(ziel);
  QTest::keyClick(ziel, k);
}

QString fokus() {
  QWidget* w = QApplication::focusWidget();
  if (!w) return {};
  if (auto* leiste = qobject_cast<QTabBar*>(w))
    return QStringLiteral("Reiter ") + leiste->tabText(leiste->currentIndex());
  if (auto* k = qobject_cast<QToolButton*>(w)) return k->defaultAction() ? k->defaultAction()->objectName() : QString();
  return w->objectName();
}

// Types into the number dialog and presses OK.
Modal::Schritt nummer_tippen(const QString& nummer) {
  return [nummer](QWidget* w) {
    auto* d = qobject_cast<Tdlg_nummer*>(w);
    if (!d) return QTest::qFail("Nicht der Dialog \"Spiel Nr. eingeben\"", __FILE__, __LINE__);
    d->edt_nummer->selectAll();
    QTest::keyClicks(d->edt_nummer, nummer);
    QTest::keyClick(d->edt_nummer, Qt::Key_Return);
  };
}

// Types a number with a slip, reads the box that tells it, checks that the dialog still holds
// the slip, then mends it (or cancels, for an empty `richtig`).
Modal::Schritt vertippt(const QString& falsch, const QString& richtig, QString* meldung) {
  return [=](QWidget* w) {
    auto* d = qobject_cast<Tdlg_nummer*>(w);
    if (!d) return QTest::qFail("Nicht der Dialog \"Spiel Nr. eingeben\"", __FILE__, __LINE__);
    {
      // The box opens from within this answer: a helper of its own answers it.
      Modal box;
      box.druecke(QStringLiteral("OK"));
      nummer_tippen(falsch)(w);
      if (!box.fertig()) return QTest::qFail("Keine Meldung zum Tippfehler", __FILE__, __LINE__);
      *meldung = box.texte.value(0);
    }
    if (!d->isVisible() || d->edt_nummer->text() != falsch)
      return QTest::qFail("Der Dialog hält den Tippfehler nicht mehr", __FILE__, __LINE__);
    if (richtig.isEmpty())
      klicke(w, QStringLiteral("Abbrechen"));
    else
      nummer_tippen(richtig)(w);
  };
}

Ziffern code_von(const qint32* c) { return {c[0], c[1], c[2], c[3], c[4], c[5]}; }

QString gespeichert(const QString& name) {
  TRegistry reg;
  reg.OpenKey(QStringLiteral("\\Software\\quellwerk\\Zahlfuchs"), false);
  const QString wert = QString::number(reg.ReadInteger(name));
  reg.CloseKey();
  return wert;
}

// A process of its own (this program started with --ziehen): builds the window, starts the game a
// number or the day gives, and prints the date and the code it plays.
int als_kopie_ziehen(const QString& was) {
  auto* f = new Tfrm_main;
  frm_main = f;
  f->spiel_aktiv = false;
  if (was == QStringLiteral("tag")) {
    f->act_tagesspiel->trigger();
  } else {
    Modal m;
    m.dann(nummer_tippen(was));
    f->act_nummer->trigger();
    if (!m.fertig()) return 2;
  }
  std::printf("%s %s\n", qPrintable(QDate::currentDate().toString(Qt::ISODate)),
              qPrintable(kern::ziffern_text(f->gesucht, 6)));
  delete f;
  return 0;
}

}  // namespace

class TstSpielnummer : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;

  // Runs a ribbon command as the keyboard does: F10, along the tabs to its page, in, along the
  // buttons to it, Enter.
  void per_tasten(const QString& reiter, QAction* befehl) {
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    taste(Qt::Key_F10);
    for (int i = 0; i < 10 && fokus() != QStringLiteral("Reiter ") + reiter; ++i) taste(Qt::Key_Right);
    QCOMPARE(fokus(), QStringLiteral("Reiter ") + reiter);
    taste(Qt::Key_Return);
    for (int i = 0; i < 12 && fokus() != befehl->objectName(); ++i) taste(Qt::Key_Right);
    QCOMPARE(fokus(), befehl->objectName());
    taste(Qt::Key_Return);
  }

  void zug(Ziffern tipp, const QString& ende = {}) {
    Modal m;
    m.dann(tippen(tipp));
    if (!ende.isEmpty()) m.druecke(QStringLiteral("OK"));
    f->act_play->trigger();
    QVERIFY(m.fertig());
    if (!ende.isEmpty()) QVERIFY2(m.texte.value(1).startsWith(ende), qPrintable(m.texte.join(u'/')));
  }

  // What the statistics window shows for the kind it opens on.
  QStringList tagesteil() {
    QStringList werte;
    Modal m;
    m.dann([&werte](QWidget* w) {
      auto* d = qobject_cast<Tdlg_statistik*>(w);
      if (!d) return QTest::qFail("Nicht die Statistik", __FILE__, __LINE__);
      werte << d->cmb_spielart->currentText() << d->lbl_gewonnen->text() << d->lbl_verloren->text()
            << d->lbl_tage->text() << d->lbl_tage_gewonnen->text() << d->lbl_tage_serie->text()
            << d->lbl_tage_beste_serie->text();
      klicke(w, QStringLiteral("&Schließen"));
    });
    f->act_statistik->trigger();
    [&] { QVERIFY(m.fertig()); }();
    return werte;
  }

 private Q_SLOTS:
  void init() {
    QFile::remove(TRegistry::store_file());
    ablage_mit_vorgaben();
    f = new Tfrm_main;
    frm_main = f;
    dlg_spiel = new Tdlg_spiel(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->spiel_aktiv = false;
    QApplication::clipboard()->clear();
  }

  void cleanup() {
    delete f;
    f = nullptr;
    frm_main = nullptr;
    dlg_spiel = nullptr;
  }

  void befehle() {
    const QList<std::tuple<QAction*, QString, QString, int, TRibbonGroup*>> befehle = {
        {f->act_nummer, "Spiel Nr. eingeben...", "Spiel Nr. eingeben |Beginnt das Spiel zu einer Spielnummer", 16,
         f->RibbonGroup5},
        {f->act_tagesspiel, "Tagesspiel", "Tagesspiel |Beginnt das Spiel des Tages, für alle dasselbe",
         17, f->RibbonGroup5},
        {f->act_aufgeben, "Aufgeben", "Aufgeben |Beendet das Spiel als verloren und zeigt den Code", 18,
         f->RibbonGroup5},
        {f->act_ergebnis, "Ergebnis kopieren",
         "Ergebnis kopieren |Kopiert das Ergebnis ohne den Code", 19, f->RibbonGroup5}};
    for (const auto& [a, text, hint, bild, gruppe] : befehle) {
      QVERIFY(a);
      QCOMPARE(a->text(), text);
      QCOMPARE(a->toolTip(), hint.section(u'|', 0, 0));
      QCOMPARE(a->statusTip(), hint.section(u'|', 1));
      QCOMPARE(hilfe_kontext(a), Tdlg_nummer::HILFE_KONTEXT);
      const QImage gezeigt = a->icon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QCOMPARE(gezeigt, QImage(QStringLiteral(":/bilder/befehl_%1.png").arg(bild))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied));
      bool auf_dem_band = false;
      for (QToolButton* k : gruppe->findChildren<QToolButton*>()) auf_dem_band |= k->defaultAction() == a;
      QVERIFY2(auf_dem_band, qPrintable(text));
    }
    // The described places keep what they had.
    QCOMPARE(f->ImageList.size(), 12);
    QCOMPARE(f->pop_menu->actions().size(), 5);
  }

  // By keys: a slip is told and changes nothing; the right number starts its game with its kind,
  // which the stored options never take over and which the next New gives back.
  void nummer_per_tasten() {
    f->spiel_aktiv = true;
    const Ziffern vorher = code_von(f->gesucht);
    const kern::Nummernspiel ziel = *kern::nummer_lesen(QStringLiteral("F1X-KS3")).spiel;  // 12 4 einfach
    QString meldung;
    Modal m;
    m.dann(vertippt(QStringLiteral("F1X-KS4"), QStringLiteral("f1x ks3"), &meldung))
        .druecke(QStringLiteral("&Nein"));  // save first? asked once the number is good
    per_tasten(QStringLiteral("Spiel"), f->act_nummer);
    QVERIFY(m.fertig());
    QCOMPARE(meldung, QStringLiteral("Diese Spielnummer gibt es nicht. Bitte prüfen Sie sie auf einen Tippfehler."));
    QCOMPARE(m.texte.value(1), QStringLiteral("Soll das bestehende Spiel zuerst gespeichert werden"));
    QCOMPARE(code_von(f->gesucht), code_von(ziel.code));
    QVERIFY(code_von(f->gesucht) != vorher);
    QCOMPARE(f->spiele, 12);
    QCOMPARE(f->ziffern, 4);
    QCOMPARE(f->doppelt, false);
    QVERIFY(f->edt_sp[11][3]->isVisibleTo(f) && !f->edt_sp[12][0]->isVisibleTo(f) && !f->edt_sp[0][4]->isVisibleTo(f));
    QCOMPARE(f->spielnummer(), QStringLiteral("F1X-KS3"));
    QVERIFY(!f->tagesspiel);

    // Closing stores the player's options, not the number's kind.
    f->spiel_aktiv = false;
    f->close();
    QCOMPARE(gespeichert(QStringLiteral("spiele")), QStringLiteral("15"));
    QCOMPARE(gespeichert(QStringLiteral("ziffern")), QStringLiteral("6"));
    QCOMPARE(gespeichert(QStringLiteral("doppelt")), QStringLiteral("1"));

    // New plays the player's kind again.
    f->act_new->trigger();
    QCOMPARE(f->spiele, 15);
    QCOMPARE(f->ziffern, 6);
    QCOMPARE(f->doppelt, true);
    QVERIFY(f->edt_sp[14][5]->isVisibleTo(f));
  }

  // Cancel and an unknown character leave the game as it was.
  void nummer_abgebrochen() {
    const Ziffern vorher = code_von(f->gesucht);
    QString meldung;
    Modal m;
    m.dann(vertippt(QStringLiteral("PJ4-U3T"), {}, &meldung));
    f->act_nummer->trigger();
    QVERIFY(m.fertig());
    QCOMPARE(meldung, QStringLiteral("Das Zeichen „U“ kommt in keiner Spielnummer vor."));
    QCOMPARE(code_von(f->gesucht), vorher);
    QCOMPARE(f->spiele, 15);
  }

  // F1 in the number dialog and its Hilfe button ask for the page of this topic.
  void hilfe_im_dialog() {
    QList<qintptr> anfragen;
    Anwendung::instanz()->OnHelp = [&anfragen](quint16, qintptr d, bool&) {
      anfragen << d;
      return true;
    };
    Modal m;
    m.dann([](QWidget* w) {
      QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F1);
      klicke(w, QStringLiteral("&Hilfe"));
      klicke(w, QStringLiteral("Abbrechen"));
    });
    f->act_nummer->trigger();
    Anwendung::instanz()->OnHelp = nullptr;
    QVERIFY(m.fertig());
    QCOMPARE(anfragen, (QList<qintptr>{110, 110}));
  }

  // The day's game for the kind in the options; won, it counts once in the kind and in the days.
  void tagesspiel_und_statistik() {
    f->spiele = 12;
    f->ziffern = 4;
    f->doppelt = false;
    // Yesterday and the day before were won.
    {
      const QDate heute = QDate::currentDate();
      kern::Tagesstatistik t;
      t.zaehlen(heute.addDays(-2), true);
      t.zaehlen(heute.addDays(-1), true);
      QVERIFY(ablage_aendern([&t](kern::Ablage& a) {
        a.text_setzen(QStringLiteral("Software\\quellwerk\\Zahlfuchs\\Statistik"),
                      QStringLiteral("tagesspiel_12_4_einfach"), t.text());
        return true;
      }));
    }
    per_tasten(QStringLiteral("Spiel"), f->act_tagesspiel);
    const QDate heute = QDate::currentDate();
    const kern::Nummernspiel tag = kern::tagesspiel(heute, {12, 4, false});
    QCOMPARE(code_von(f->gesucht), code_von(tag.code));
    QCOMPARE(f->tagesspiel, std::optional<QDate>(heute));
    QVERIFY(!f->act_aufgeben->isEnabled());

    zug({9, 9, 9, 9, 9, 9});
    Ziffern richtig = code_von(tag.code);
    zug(richtig, QStringLiteral("Die Ziffern wurden erraten!"));
    QCOMPARE(tagesteil(), (QStringList{"12 Spiele, 4 Ziffern, keine doppelten Ziffern", "1", "0", "3", "3", "3", "3"}));

    // The same day again: counted nowhere.
    {
      Modal m;
      m.druecke(QStringLiteral("&Nein"));
      per_tasten(QStringLiteral("Spiel"), f->act_tagesspiel);
      QVERIFY(m.fertig());
    }
    QCOMPARE(code_von(f->gesucht), code_von(tag.code));
    zug(richtig, QStringLiteral("Die Ziffern wurden erraten!"));
    QCOMPARE(tagesteil(), (QStringList{"12 Spiele, 4 Ziffern, keine doppelten Ziffern", "1", "0", "3", "3", "3", "3"}));

    // The kind's record reads as it always did; the days stand beside it.
    const kern::Ablage a = *ablage_lesen();
    const QString art =
        *a.wert(QStringLiteral("Software\\quellwerk\\Zahlfuchs\\Statistik"), QStringLiteral("12_4_einfach"))->text();
    QCOMPARE(kern::Statistik::aus_text(art).gewonnen, 1u);
    QVERIFY(!art.contains(QStringLiteral("tage")));
  }

  // Giving up: only with a game under way, by keys, with the loss message, counted as lost.
  void aufgeben_per_tasten() {
    QVERIFY(!f->act_aufgeben->isEnabled());
    std::copy_n(std::array<qint32, 6>{1, 2, 3, 4, 5, 6}.data(), 6, f->gesucht);
    zug({0, 0, 0, 0, 0, 0});
    QVERIFY(f->act_aufgeben->isEnabled());
    Modal m;
    m.druecke(QStringLiteral("OK"));
    per_tasten(QStringLiteral("Spiel"), f->act_aufgeben);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte,
             QStringList{QStringLiteral("Das Spiel ist leider aus.\nDie richtigen Ziffern waren 1 2 3 4 5 6")});
    QCOMPARE(f->spiel_nr, 0u);
    QVERIFY(!f->act_aufgeben->isEnabled());
    const QStringList s = tagesteil();
    QCOMPARE(s.value(1), QStringLiteral("0"));
    QCOMPARE(s.value(2), QStringLiteral("1"));
    QCOMPARE(s.value(3), QStringLiteral("0"));  // no day's game
  }

  // The shared text: day or number, kind, result and a line of signs per guess; no code digit.
  void ergebnis_in_der_zwischenablage() {
    QVERIFY(!f->act_ergebnis->isEnabled());
    // A lost game from a number, copied by keys.
    Modal m;
    m.dann(nummer_tippen(QStringLiteral("G00-MHX")));  // 1 2 3 4 | 5 6, 15 guesses, 4 digits
    f->act_nummer->trigger();
    QVERIFY(m.fertig());
    for (int i = 0; i < 14; ++i) zug({1, 3, 2, 0, 0, 0});
    zug({4, 3, 2, 1, 0, 0}, QStringLiteral("Das Spiel ist leider aus."));
    QVERIFY(f->act_ergebnis->isEnabled());
    per_tasten(QStringLiteral("Spiel"), f->act_ergebnis);
    QString erwartet =
        QStringLiteral("Zahlfuchs, Spiel Nr. G00-MHX\n15 Spiele, 4 Ziffern, doppelte Ziffern zulassen\nX/15");
    for (int i = 0; i < 14; ++i) erwartet += QStringLiteral("\n●○○·");
    erwartet += QStringLiteral("\n○○○○");
    QCOMPARE(QApplication::clipboard()->text(), erwartet);
    QCOMPARE(f->StatusPanel[0]->text(), QStringLiteral("Das Ergebnis ist in der Zwischenablage."));

    // A won day's game, copied from the analysis window, which names the game.
    QApplication::clipboard()->clear();
    {
      Modal m;
      m.druecke(QStringLiteral("&Nein"));
      f->act_tagesspiel->trigger();
      QVERIFY(m.fertig());
    }
    const kern::Nummernspiel tag = kern::tagesspiel(QDate::currentDate(), {15, 6, true});
    zug({9, 9, 9, 9, 9, 9});
    zug(code_von(tag.code), QStringLiteral("Die Ziffern wurden erraten!"));
    QVERIFY(f->act_ergebnis->isEnabled());
    Modal a;
    a.dann([](QWidget* w) {
      auto* d = qobject_cast<Tdlg_analyse*>(w);
      if (!d || !d->btn_ergebnis) return QTest::qFail("Keine Analyse mit Ergebnis", __FILE__, __LINE__);
      if (!d->lbl_nummer->text().startsWith(QStringLiteral("Tagesspiel vom ")))
        return QTest::qFail("Das Spiel ist nicht genannt", __FILE__, __LINE__);
      QTest::mouseClick(d->btn_ergebnis, Qt::LeftButton);
      klicke(w, QStringLiteral("&Schließen"));
    });
    f->act_analyse->trigger();
    QVERIFY(a.fertig());
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Zahlfuchs, Tagesspiel vom %1\n15 Spiele, 6 Ziffern, doppelte Ziffern zulassen\n2/15\n"
                            "······\n●●●●●●")
                 .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
  }

  // In English the same text speaks English.
  void ergebnis_englisch() {
    QTranslator qt, eigene;
    texte_laden(QStringLiteral("en"), qt, eigene);
    Modal m;
    m.dann(nummer_tippen(QStringLiteral("PJ4-E3T")));  // 0 0 0 0 0 0, 15 guesses, 6 digits
    f->act_nummer->trigger();
    QVERIFY(m.fertig());
    zug({0, 0, 0, 0, 0, 0}, QStringLiteral("You found the digits!"));
    f->act_ergebnis->trigger();
    const QString text = QApplication::clipboard()->text();
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&eigene);
    QTranslator leer1, leer2;
    texte_laden(DEUTSCH, leer1, leer2);
    QCOMPARE(text.section(u'\n', 0, 0), QStringLiteral("Zahlfuchs, game no. PJ4-E3T"));
    QCOMPARE(text.section(u'\n', 2), QStringLiteral("1/15\n●●●●●●"));
    QVERIFY2(!text.section(u'\n', 1, 1).contains(QStringLiteral("Spiele")), qPrintable(text));
  }

  // Two processes started with the same number, or on the same date with the day's game, play
  // the same code.
  void zwei_prozesse_gleicher_code_data() {
    QTest::addColumn<QString>("was");
    QTest::newRow("Nummer") << "33v-kf2";
    QTest::newRow("Tagesspiel") << "tag";
  }
  void zwei_prozesse_gleicher_code() {
    QFETCH(QString, was);
    QStringList ausgaben;
    for (int k = 0; k < 2; ++k) {
      QProcess p;
      p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ziehen"), was});
      QVERIFY(p.waitForFinished(20000));
      QCOMPARE(p.exitCode(), 0);
      ausgaben << QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    const QStringList a = ausgaben[0].split(u' ');
    const QStringList b = ausgaben[1].split(u' ');
    QCOMPARE(a.size(), 7);
    // Across midnight the day's game may differ; the date then says so.
    if (a[0] != b[0]) QSKIP("Mitternacht zwischen den beiden Prozessen");
    QCOMPARE(ausgaben[0], ausgaben[1]);
    const QString code = a.mid(1).join(u' ');
    if (was == QStringLiteral("tag"))
      QCOMPARE(code, kern::ziffern_text(kern::tagesspiel(QDate::fromString(a[0], Qt::ISODate), {15, 6, true}).code, 6));
    else
      QCOMPARE(code, QStringLiteral("5 0 8 1 0 0"));
  }
};

int main(int argc, char** argv) {
  if (argc == 3 && qstrcmp(argv[1], "--ziehen") == 0) {
    Anwendung app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs"));
    ablage_mit_vorgaben();
    return als_kopie_ziehen(QString::fromLocal8Bit(argv[2]));
  }
  Anwendung app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs"));
  app.HelpFile = QStringLiteral(".\\Zahlfuchs.chm");
  ablage_mit_vorgaben();
  TstSpielnummer suite;
  return QTest::qExec(&suite, argc, argv);
}
#include "tst_spielnummer.moc"
