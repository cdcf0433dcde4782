// "Tipp" and "Rechner rät...": the hint shown and taken over into the guess dialog, and whole
// games in which the computer guesses a code the test keeps in mind, scored as a player scores.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "MainKopf.h"
#include "Modal.h"
#include "Spielfenster.h"
#include "Spielzug.h"
#include "Testmain.h"
#include "auswertung_dlg.h"
#include "kern/Regeln.h"
#include "kern/Tipp.h"
#include "plattform/Hilfe.h"
#include "rechner_dlg.h"
#include "spiel_dlg.h"

namespace {

using Ziffern = std::array<int, 6>;

QByteArray ablage() {
  QFile f(TRegistry::store_file());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the main window holds of its game: members and every cell of the board.
QStringList spielbild(const Tfrm_main* f) {
  QStringList b{QString::number(f->spiel_nr), QString::number(f->spiel_aktiv), QString::number(f->sekunden),
                QString::fromLocal8Bit(f->datei_name)};
  for (int p = 0; p < Tfrm_main::STELLEN; ++p) b << QString::number(f->gesucht[p]);
  for (int r = 0; r < Tfrm_main::REIHEN; ++r) {
    for (int p = 0; p < Tfrm_main::STELLEN; ++p) b << f->edt_sp[r][p]->text();
    b << f->edt_w[r]->text() << f->edt_s[r]->text();
  }
  return b;
}

// The digits a row of the computer's window shows, as the player reads them.
QList<qint32> gelesen(const Tfrm_rechner::Zeile& z) {
  QList<qint32> ziffern;
  for (const QString& t : z.lbl_code->text().split(u' ')) ziffern << t.toInt();
  return ziffern;
}

// A key pressed on the keyboard: it goes to the control with the focus.
bool taste(Qt::Key k, Qt::KeyboardModifiers mit = {}) {
  QWidget* fokus = QApplication::focusWidget();
  if (!fokus) {
    QTest::qFail("Kein Element hat den Fokus", __FILE__, __LINE__);
    return false;
  }
  QTest::keyClick(fokus, k, mit);
  return true;
}

// Types a number into the focused spin box as a player does: just the digit, over what stands there.
void eintippen(int wert) {
  if (QWidget* fokus = QApplication::focusWidget())
    QTest::keyClicks(fokus, QString::number(wert));
  else
    QTest::qFail("Kein Element hat den Fokus", __FILE__, __LINE__);
}

}  // namespace

class TstTipp : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;

  void code_setzen(Ziffern code) { std::copy(code.begin(), code.end(), f->gesucht); }

  // One guess through the play command; a winning one is answered at its end message.
  void zug(Ziffern tipp, bool gewinnt = false) {
    Modal m;
    m.dann(tippen(tipp));
    if (gewinnt) m.druecke(QStringLiteral("OK"));
    f->act_play->trigger();
    QVERIFY(m.fertig());
  }

  // The statistics window's figures for the kind of game in force: won, of which with the hint,
  // best time; then the best time's caption.
  QStringList statistik() {
    QStringList werte;
    Modal m;
    m.dann([&werte](QWidget* w) {
      auto* d = qobject_cast<Tdlg_statistik*>(w);
      if (!d) return QTest::qFail("Kein Statistikfenster", __FILE__, __LINE__);
      werte << d->lbl_gewonnen->text() << d->lbl_mit_tipp->text() << d->lbl_bestzeit->text();
      // The caption of the best time, in whichever of the window's forms holds it.
      QLabel* titel = nullptr;
      for (auto* zahlen : d->findChildren<QFormLayout*>())
        if (!titel) titel = qobject_cast<QLabel*>(zahlen->labelForField(d->lbl_bestzeit));
      werte << (titel ? titel->text() : QString());
      klicke(w, QStringLiteral("&Schließen"));
    });
    f->act_statistik->trigger();
    if (!m.fertig()) QTest::qFail("Statistikfenster nicht beantwortet", __FILE__, __LINE__);
    return werte;
  }

  // Scores row k from the keyboard: the focus stands in its "gut" field, Tab leads to "richtig",
  // Enter presses its "Bewerten".
  void werten(Tfrm_rechner* d, int k, int gut, int richtig) {
    QVERIFY(k < d->zeilen.size());
    const Tfrm_rechner::Zeile& z = d->zeilen[k];
    QCOMPARE(QApplication::focusWidget(), z.spe_gut);
    eintippen(gut);
    taste(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), z.spe_richtig);
    eintippen(richtig);
    QCOMPARE(z.spe_gut->value(), gut);
    QCOMPARE(z.spe_richtig->value(), richtig);
    taste(Qt::Key_Return);
  }

 private Q_SLOTS:
  void init() {
    QFile::remove(TRegistry::store_file());
    ablage_mit_vorgaben();
    f = spielfenster_bauen();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->spiel_aktiv = false;
  }

  void cleanup() {
    delete f;
    f = nullptr;
    frm_main = nullptr;
    dlg_spiel = nullptr;
    dlg_optionen = nullptr;
  }

  // The hint for the board as it stands, taken over into the guess dialog and played.
  void tipp_uebernehmen_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<Ziffern>("code");
    QTest::addColumn<QList<Ziffern>>("versuche");
    QTest::addColumn<bool>("ein_code");
    QTest::newRow("6 Ziffern, doppelt, nach zwei Versuchen")
        << 6 << true << Ziffern{4, 1, 8, 0, 6, 3} << QList<Ziffern>{{1, 1, 2, 2, 3, 3}, {4, 4, 5, 5, 6, 6}} << false;
    QTest::newRow("4 Ziffern, keine doppelten, vor dem ersten Versuch")
        << 4 << false << Ziffern{7, 2, 5, 0, 9, 9} << QList<Ziffern>{} << false;
    QTest::newRow("4 Ziffern, doppelt, ein Code bleibt")
        << 4 << true << Ziffern{3, 3, 1, 0, 9, 9}
        << QList<Ziffern>{{0, 0, 1, 1, 9, 9}, {2, 3, 3, 4, 9, 9}, {3, 3, 0, 1, 9, 9}, {3, 3, 1, 5, 9, 9}} << true;
  }

  void tipp_uebernehmen() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(Ziffern, code);
    QFETCH(QList<Ziffern>, versuche);
    QFETCH(bool, ein_code);
    f->ziffern = ziffern;
    f->doppelt = doppelt;
    code_setzen(code);
    // The scores as the test gives them itself, not as the board shows them.
    QList<kern::Versuch> bisher;
    for (const Ziffern& v : versuche) {
      zug(v);
      kern::Versuch k;
      std::copy(v.begin(), v.end(), k.tipp);
      kern::bewerten(f->gesucht, k.tipp, ziffern, k.gut, k.richtig);
      bisher << k;
    }
    const kern::Codemenge menge{ziffern, doppelt};
    const std::optional<kern::Tipp> t = kern::tipp(menge, bisher);
    QVERIFY(t);
    QStringList erwartet;
    for (int p = 0; p < ziffern; ++p) erwartet << QString::number(t->code[p]);
    const bool koennte = menge.passt(t->code, bisher);
    QCOMPARE(t->koennte_code_sein, koennte);
    const quint64 moeglich = kern::analysieren(menge, bisher).jetzt_moeglich;
    QCOMPARE(moeglich == 1, ein_code);

    QVERIFY(!f->mit_tipp);
    const quint32 vorher = f->spiel_nr;
    qint32 gut = 0, richtig = 0;
    kern::bewerten(f->gesucht, t->code, ziffern, gut, richtig);
    QString text;
    Modal m;
    m.dann([&text](QWidget* w) {
       text = fenstertext(w);
       klicke(w, QStringLiteral("Übernehmen"));
     }).dann([&](QWidget* w) {
      auto* d = qobject_cast<Tdlg_spiel*>(w);
      QVERIFY(d);
      for (int p = 0; p < ziffern; ++p) QCOMPARE(d->spe_zahl[p]->Value(), t->code[p]);
      klicke(d, QStringLiteral("OK"));
    });
    // A hint that is the code wins the game.
    if (richtig == ziffern) m.druecke(QStringLiteral("OK"));
    f->act_tipp->trigger();
    QVERIFY(m.fertig());
    QCOMPARE(m.titel.value(0), QStringLiteral("Informationen"));
    QVERIFY2(text.startsWith(QStringLiteral("Tipp: ") + erwartet.join(u' ') + QStringLiteral("\n\n")),
             qPrintable(text));
    const QLocale de(QLocale::German, QLocale::Germany);
    if (moeglich == 1) {
      QVERIFY2(text.endsWith(QStringLiteral("Nur noch dieser Code gibt alle Wertungen auf dem Brett.")),
               qPrintable(text));
    } else {
      QVERIFY2(text.contains(
                   QStringLiteral("Möglich sind noch %1 Codes. Nach der Wertung dieses Versuchs bleiben "
                                  "davon schlimmstenfalls %2 und im Mittel %3 übrig.")
                       .arg(de.toString(moeglich), de.toString(t->schlimmstenfalls), de.toString(t->erwartet, 'f', 1))),
               qPrintable(text));
      QVERIFY2(text.endsWith(koennte ? QStringLiteral("Der Tipp könnte der Code sein.")
                                     : QStringLiteral("Der Tipp kann nicht der Code sein.")),
               qPrintable(text));
    }

    // Played into the next row and scored against the code, like any guess.
    if (richtig == ziffern) {
      // Won: a new game has begun, unmarked.
      QVERIFY2(m.texte.value(2).startsWith(QStringLiteral("Die Ziffern wurden erraten!")),
               qPrintable(m.texte.value(2)));
      QCOMPARE(f->spiel_nr, 0u);
      QVERIFY(!f->mit_tipp);
      return;
    }
    QCOMPARE(f->spiel_nr, vorher + 1);
    for (int p = 0; p < ziffern; ++p) QCOMPARE(f->edt_sp[vorher][p]->text(), erwartet[p]);
    QCOMPARE(f->edt_w[vorher]->text(), QString::number(gut));
    QCOMPARE(f->edt_s[vorher]->text(), QString::number(richtig));
    QVERIFY(f->mit_tipp);
  }

  // OK takes nothing over; Abbrechen in the guess dialog plays nothing. The game is marked all the
  // same, since the hint was seen; a new game is not.
  void tipp_nur_ansehen() {
    code_setzen({4, 1, 8, 0, 6, 3});
    zug({1, 2, 3, 4, 5, 6});
    const QStringList vorher = spielbild(f);
    {
      Modal m;
      m.druecke(QStringLiteral("OK"));
      f->act_tipp->trigger();
      QVERIFY(m.fertig());
      QVERIFY(m.texte.value(0).startsWith(QStringLiteral("Tipp: ")));
    }
    QCOMPARE(spielbild(f), vorher);
    QVERIFY(f->mit_tipp);
    {
      Modal m;
      m.druecke(QStringLiteral("Übernehmen")).druecke(QStringLiteral("&Abbrechen"));
      f->act_tipp->trigger();
      QVERIFY(m.fertig());
    }
    QCOMPARE(spielbild(f), vorher);
    {
      Modal m;
      m.druecke(QStringLiteral("&Nein"));
      f->act_new->trigger();
      QVERIFY(m.fertig());
    }
    QVERIFY(!f->mit_tipp);
  }

  // A game won after the hint was shown counts as a win, is marked, and never sets the best time;
  // the next win without it does.
  void statistik_mit_tipp() {
    f->zeit = true;
    code_setzen({4, 1, 8, 0, 6, 3});
    zug({1, 2, 3, 4, 5, 6});
    Modal m;
    m.druecke(QStringLiteral("OK"));
    f->act_tipp->trigger();
    QVERIFY(m.fertig());
    zug({4, 1, 8, 0, 6, 3}, true);
    // The "–" beside a timed win is explained where it stands: hint games set no best time.
    QCOMPARE(statistik(), (QStringList{"1", "1", "–", "Bestzeit (nur Spiele mit Uhr, ohne Tipp):"}));
    QVERIFY(ablage().contains("mit_tipp=1"));

    code_setzen({4, 1, 8, 0, 6, 3});
    zug({4, 1, 8, 0, 6, 3}, true);
    const QStringList s = statistik();
    QCOMPARE(s.mid(0, 2), (QStringList{"2", "1"}));
    QVERIFY2(s.value(2) != QStringLiteral("–"), qPrintable(s.join(u'/')));
  }

  // Saved after the hint, the program closed and started again, the file opened and the game won:
  // it counts as won with the hint. Without the hint it does not.
  void tipp_bleibt_in_der_datei_data() {
    QTest::addColumn<bool>("gesehen");
    QTest::newRow("mit Tipp") << true;
    QTest::newRow("ohne Tipp") << false;
  }

  void tipp_bleibt_in_der_datei() {
    QFETCH(bool, gesehen);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("spiel.zfd"));
    code_setzen({4, 1, 8, 0, 6, 3});
    zug({1, 2, 3, 4, 5, 6});
    if (gesehen) {
      Modal m;
      m.druecke(QStringLiteral("OK"));
      f->act_tipp->trigger();
      QVERIFY(m.fertig());
    }
    {
      Modal m;
      m.dann([&pfad](QWidget* w) { datei_waehlen(w, pfad); });
      f->act_save_as->trigger();
      QVERIFY(m.fertig());
    }
    f->close();
    cleanup();
    f = spielfenster_bauen();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QVERIFY(!f->mit_tipp);
    {
      Modal m;
      m.dann([&pfad](QWidget* w) { datei_waehlen(w, pfad); }).druecke(QStringLiteral("&Nein"));
      f->act_open->trigger();
      QVERIFY(m.fertig());
    }
    QCOMPARE(f->spiel_nr, 1u);
    QCOMPARE(f->mit_tipp, gesehen);
    zug({4, 1, 8, 0, 6, 3}, true);
    QCOMPARE(statistik().mid(0, 2), (QStringList{"1", gesehen ? "1" : "0"}));
  }

  // Where there is nothing to advise, the box says why and offers nothing to take over.
  void kein_tipp_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("alle Versuche verbraucht") << "voll"
                                              << "Es läuft kein Spiel, zu dem es einen Tipp geben könnte.";
    QTest::newRow("letzter Versuch gewonnen") << "gewonnen"
                                              << "Es läuft kein Spiel, zu dem es einen Tipp geben könnte.";
    QTest::newRow("Wertungen ohne Code") << "widerspruch"
                                         << "Kein Code gibt alle Wertungen auf dem Brett. Dazu gibt es keinen Tipp.";
    QTest::newRow("Wertung am Ende des Zahlbereichs")
        << "riesig"
        << "Kein Code gibt alle Wertungen auf dem Brett. Dazu gibt es keinen Tipp.";
  }

  void kein_tipp() {
    QFETCH(QString, fall);
    QFETCH(QString, meldung);
    // The states a game file can bring: its rows and counters are taken as they stand.
    f->ziffern = 4;
    f->spiele = 12;
    auto reihe = [this](int r, const QString& ziffern, int gut, int richtig) {
      for (int p = 0; p < 4; ++p) f->edt_sp[r][p]->setText(ziffern.mid(p, 1));
      f->edt_w[r]->setText(QString::number(gut));
      f->edt_s[r]->setText(QString::number(richtig));
    };
    if (fall == QLatin1String("voll")) {
      for (int r = 0; r < 12; ++r) reihe(r, QStringLiteral("1234"), 0, 0);
      f->spiel_nr = 12;
    } else if (fall == QLatin1String("gewonnen")) {
      reihe(0, QStringLiteral("1234"), 0, 1);
      reihe(1, QStringLiteral("5678"), 0, 4);
      f->spiel_nr = 2;
    } else if (fall == QLatin1String("riesig")) {
      reihe(0, QStringLiteral("0123"), 2147483647, 1);
      f->spiel_nr = 1;
    } else {
      reihe(0, QStringLiteral("1234"), 3, 1);
      reihe(1, QStringLiteral("1234"), 0, 0);
      f->spiel_nr = 2;
    }
    const QStringList vorher = spielbild(f);
    Modal m;
    m.dann([](QWidget* w) {
      QVERIFY(!knopf(w, QStringLiteral("Übernehmen")));
      klicke(w, QStringLiteral("OK"));
    });
    f->act_tipp->trigger();
    QVERIFY(m.fertig());
    QCOMPARE(m.titel.value(0), QStringLiteral("Informationen"));
    QCOMPARE(m.texte.value(0), meldung);
    QCOMPARE(spielbild(f), vorher);
    QVERIFY(!f->mit_tipp);
  }

  // A game file may set `ziffern` to anything; the board plays four digits below 6 and six from
  // 6 on. The hint, the analysis and the computer's window play what the board shows.
  void ziffern_wie_das_brett_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<int>("stellen");
    QTest::newRow("0") << 0 << 4;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("-3") << -3 << 4;
    QTest::newRow("9") << 9 << 6;
  }

  void ziffern_wie_das_brett() {
    QFETCH(int, ziffern);
    QFETCH(int, stellen);
    f->ziffern = ziffern;
    // A score only a game of `stellen` digits gives.
    kern::Versuch v{{1, 2, 3, 4, 5, 6}, 0, stellen - 1};
    for (int p = 0; p < 6; ++p) f->edt_sp[0][p]->setText(QString::number(v.tipp[p]));
    f->edt_w[0]->setText(QString::number(v.gut));
    f->edt_s[0]->setText(QString::number(v.richtig));
    f->spiel_nr = 1;
    const quint64 moeglich = kern::analysieren({stellen, true}, {v}).jetzt_moeglich;
    const QString de_moeglich = QLocale(QLocale::German, QLocale::Germany).toString(moeglich);

    QString hinweis, analyse;
    QList<qint32> rechner;
    Modal m;
    m.dann([&](QWidget* w) {
       hinweis = fenstertext(w);
       klicke(w, QStringLiteral("OK"));
     })
        .dann([&](QWidget* w) {
          if (auto* d = qobject_cast<Tdlg_analyse*>(w)) analyse = d->lbl_moeglich->text();
          klicke(w, QStringLiteral("&Schließen"));
        })
        .dann([&](QWidget* w) {
          if (auto* d = qobject_cast<Tfrm_rechner*>(w); d && !d->zeilen.isEmpty()) rechner = gelesen(d->zeilen[0]);
          static_cast<QDialog*>(w)->reject();
        });
    f->act_tipp->trigger();
    f->act_analyse->trigger();
    f->act_rechner->trigger();
    QVERIFY(m.fertig());
    const QStringList tipp = hinweis.section(u'\n', 0, 0).split(u' ');
    QCOMPARE(tipp.size(), 1 + stellen);
    QCOMPARE(tipp[0], QStringLiteral("Tipp:"));
    QVERIFY2(hinweis.contains(QStringLiteral("Möglich sind noch %1 Codes.").arg(de_moeglich)), qPrintable(hinweis));
    QCOMPARE(analyse, QStringLiteral("Jetzt möglich: %1 Codes").arg(de_moeglich));
    QCOMPARE(rechner.size(), stellen);
  }

  // A whole game of the computer against a code the test keeps in mind, through the ribbon's
  // window and the keyboard alone. The first score is given wrong; when the scores contradict each
  // other, the player goes back to it, corrects it, and the computer finds the code.
  void rechner_raet_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<bool>("doppelt");
    QTest::addColumn<Ziffern>("code");
    QTest::newRow("4 Ziffern, keine doppelten") << 4 << false << Ziffern{7, 2, 5, 0, 0, 0};
    QTest::newRow("4 Ziffern, doppelt") << 4 << true << Ziffern{8, 8, 0, 8, 0, 0};
    QTest::newRow("6 Ziffern, doppelt") << 6 << true << Ziffern{4, 1, 8, 0, 6, 3};
  }

  void rechner_raet() {
    QFETCH(int, ziffern);
    QFETCH(bool, doppelt);
    QFETCH(Ziffern, code);
    f->ziffern = ziffern;
    f->doppelt = doppelt;
    code_setzen({1, 1, 1, 1, 1, 1});
    zug({2, 2, 2, 2, 2, 2});
    f->mit_tipp = false;
    const QStringList brett = spielbild(f);
    const QByteArray gespeichert = ablage();

    int widersprueche = 0;
    QString ende;
    int gefunden_nach = 0;
    Modal m;
    m.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tfrm_rechner*>(w);
      QVERIFY(d);
      // The player starts typing once the window is in front.
      QVERIFY(QTest::qWaitForWindowActive(d));
      QCOMPARE(d->windowTitle(), QStringLiteral("Rechner rät"));
      QCOMPARE(d->zeilen.size(), 1);
      auto wertung = [&](int k, int& gut, int& richtig) {
        const QList<qint32> g = gelesen(d->zeilen[k]);
        QCOMPARE(g.size(), ziffern);
        qint32 tipp[6] = {};
        std::copy(g.begin(), g.end(), tipp);
        gut = richtig = 0;
        kern::bewerten(code.data(), tipp, ziffern, gut, richtig);
      };
      // The first score wrong, but one that some code gives, so the slip does not show at once.
      int gut = 0, richtig = 0;
      wertung(0, gut, richtig);
      QVERIFY(richtig < ziffern);
      std::optional<std::pair<int, int>> falsch;
      for (int r = 0; r < ziffern && !falsch; ++r)
        for (int g = 0; g + r <= ziffern && !falsch; ++g) {
          if (g == gut && r == richtig) continue;
          kern::Versuch v;
          const QList<qint32> erster = gelesen(d->zeilen[0]);
          std::copy(erster.begin(), erster.end(), v.tipp);
          v.gut = g;
          v.richtig = r;
          if (kern::analysieren({ziffern, doppelt}, {v}).jetzt_moeglich > 0) falsch = {g, r};
        }
      QVERIFY(falsch);
      werten(d, 0, falsch->first, falsch->second);
      if (QTest::currentTestFailed()) return;

      bool korrigiert = false;
      for (int runde = 0; runde < 40 && !d->lbl_stand->text().startsWith(QStringLiteral("Gefunden")); ++runde) {
        const int k = int(d->zeilen.size()) - 1;
        wertung(k, gut, richtig);
        Modal box;
        bool erwartet_widerspruch = false;
        {
          // Whether this score leaves no code, as the player would find out by reasoning; here
          // from the rows as shown and scored so far.
          QList<kern::Versuch> bisher;
          for (int i = 0; i <= k; ++i) {
            kern::Versuch v;
            const QList<qint32> g = gelesen(d->zeilen[i]);
            std::copy(g.begin(), g.end(), v.tipp);
            v.gut = i == k ? gut : d->zeilen[i].spe_gut->value();
            v.richtig = i == k ? richtig : d->zeilen[i].spe_richtig->value();
            bisher << v;
          }
          erwartet_widerspruch = kern::analysieren({ziffern, doppelt}, bisher).jetzt_moeglich == 0;
        }
        if (erwartet_widerspruch) box.druecke(QStringLiteral("OK"));
        werten(d, k, gut, richtig);
        if (QTest::currentTestFailed()) return;
        QVERIFY(box.fertig());
        if (!erwartet_widerspruch) continue;

        ++widersprueche;
        QVERIFY(!korrigiert);
        QVERIFY2(box.texte.value(0).startsWith(QStringLiteral("Ihre Bewertungen passen zu keinem Code.")),
                 qPrintable(box.texte.value(0)));
        QVERIFY(d->lbl_stand->text().startsWith(QStringLiteral("Ihre Bewertungen passen zu keinem Code.")));
        QCOMPARE(d->zeilen.size(), k + 1);
        // The window is in front again once the box has gone, with the focus in the last row.
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(QApplication::focusWidget(), d->zeilen.last().spe_gut);
        // Back to the first row by keyboard, as far as it takes.
        for (int i = 0; i < 100 && QApplication::focusWidget() != d->zeilen[0].spe_gut; ++i)
          if (!taste(Qt::Key_Tab, Qt::ShiftModifier)) return;
        wertung(0, gut, richtig);
        werten(d, 0, gut, richtig);
        if (QTest::currentTestFailed()) return;
        korrigiert = true;
        // The guesses made on the wrong score are gone; the computer guesses anew from there.
        QCOMPARE(d->zeilen.size(), 2);
        QVERIFY(d->lbl_stand->text().isEmpty());
      }
      gefunden_nach = int(d->zeilen.size());
      ende = d->lbl_stand->text();
      QCOMPARE(QApplication::focusWidget(), d->lbl_stand);
      QTest::keyClick(d->lbl_stand, Qt::Key_Escape);
    });
    QVERIFY(f->act_rechner);
    f->act_rechner->trigger();
    QVERIFY(m.fertig());

    QStringList ziffern_text;
    for (int p = 0; p < ziffern; ++p) ziffern_text << QString::number(code[p]);
    QCOMPARE(ende,
             gefunden_nach == 1
                 ? QStringLiteral("Gefunden im ersten Versuch: %1").arg(ziffern_text.join(u' '))
                 : QStringLiteral("Gefunden in %1 Versuchen: %2").arg(gefunden_nach).arg(ziffern_text.join(u' ')));
    // The wrong first score must have come to light, or the test proved nothing of the correction.
    QCOMPARE(widersprueche, 1);
    // Nothing of the game on the board, its file or the statistics was touched.
    QCOMPARE(spielbild(f), brett);
    QCOMPARE(ablage(), gespeichert);
    QVERIFY(!f->mit_tipp);
    QVERIFY(!f->findChild<Tfrm_rechner*>());
  }

  // "All right" for a guess that an earlier score rules out fits no code either: the computer says
  // so, as for any other contradiction, and goes on once the score is corrected.
  void rechner_gefunden_nur_was_passt() {
    f->ziffern = 4;
    f->doppelt = true;
    const kern::Codemenge menge{4, true};
    Modal m;
    m.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tfrm_rechner*>(w);
      QVERIFY(d);
      QVERIFY(QTest::qWaitForWindowActive(d));
      // A first score after which the computer's second guess cannot be the code.
      const QList<qint32> erster = gelesen(d->zeilen[0]);
      kern::Versuch v;
      std::copy(erster.begin(), erster.end(), v.tipp);
      bool gefunden = false;
      for (int r = 0; r < 4 && !gefunden; ++r)
        for (int g = 0; g + r <= 4 && !gefunden; ++g) {
          v.gut = g;
          v.richtig = r;
          if (kern::analysieren(menge, {v}).jetzt_moeglich == 0) continue;
          if (QApplication::focusWidget() != d->zeilen[0].spe_gut) {
            d->btn_neu->setFocus(Qt::TabFocusReason);
            taste(Qt::Key_Return);
          }
          werten(d, 0, g, r);
          if (QTest::currentTestFailed()) return;
          QCOMPARE(d->zeilen.size(), 2);
          const QList<qint32> zweiter = gelesen(d->zeilen[1]);
          qint32 code[kern::STELLEN] = {};
          std::copy(zweiter.begin(), zweiter.end(), code);
          gefunden = !(menge.enthaelt(code) && menge.passt(code, {v}));
        }
      QVERIFY(gefunden);

      Modal box;
      box.druecke(QStringLiteral("OK"));
      werten(d, 1, 0, 4);
      if (QTest::currentTestFailed()) return;
      QVERIFY(box.fertig());
      QVERIFY2(box.texte.value(0).startsWith(QStringLiteral("Ihre Bewertungen passen zu keinem Code.")),
               qPrintable(box.texte.value(0)));
      QVERIFY2(d->lbl_stand->text().startsWith(QStringLiteral("Ihre Bewertungen passen zu keinem Code.")),
               qPrintable(d->lbl_stand->text()));
      QCOMPARE(d->zeilen.size(), 2);
      QVERIFY(QTest::qWaitForWindowActive(d));
      QCOMPARE(QApplication::focusWidget(), d->zeilen[1].spe_gut);
      // Corrected to what a code that fits the first score gives. The computer guesses on.
      qint32 code[kern::STELLEN] = {};
      for (int i = 0; i < 9 * 9 * 9 * 9 && !(menge.enthaelt(code) && menge.passt(code, {v})); ++i)
        for (int p = 0, rest = i; p < 4; ++p, rest /= 9) code[p] = rest % 9;
      QVERIFY(menge.passt(code, {v}));
      const QList<qint32> zweiter = gelesen(d->zeilen[1]);
      qint32 tipp[kern::STELLEN] = {};
      std::copy(zweiter.begin(), zweiter.end(), tipp);
      qint32 gut = 0, richtig = 0;
      kern::bewerten(code, tipp, 4, gut, richtig);
      QVERIFY(richtig < 4);
      werten(d, 1, gut, richtig);
      if (QTest::currentTestFailed()) return;
      QVERIFY2(!d->lbl_stand->text().startsWith(QStringLiteral("Gefunden")), qPrintable(d->lbl_stand->text()));
      taste(Qt::Key_Escape);
    });
    f->act_rechner->trigger();
    QVERIFY(m.fertig());
  }

  // A score shown in an earlier row but not confirmed there holds everything back: row 1 scored
  // 0/0, row 2 1/1, row 1 then set to 2/0 without "Bewerten", row 3 scored all right. The window
  // says which row to confirm, takes no find, and goes on once that row is confirmed.
  void rechner_geaenderte_zeile() {
    Modal m;
    m.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tfrm_rechner*>(w);
      QVERIFY(d);
      QVERIFY(QTest::qWaitForWindowActive(d));
      werten(d, 0, 0, 0);
      if (QTest::currentTestFailed()) return;
      werten(d, 1, 1, 1);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(d->zeilen.size(), 3);
      for (int i = 0; i < 20 && QApplication::focusWidget() != d->zeilen[0].spe_gut; ++i)
        taste(Qt::Key_Tab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), d->zeilen[0].spe_gut);
      eintippen(2);
      QCOMPARE(d->zeilen[0].spe_gut->value(), 2);
      for (int i = 0; i < 20 && QApplication::focusWidget() != d->zeilen[2].spe_gut; ++i) taste(Qt::Key_Tab);
      Modal box;
      box.druecke(QStringLiteral("OK"));
      werten(d, 2, 0, 6);
      if (QTest::currentTestFailed()) return;
      QVERIFY(box.fertig());
      const QString grund = QStringLiteral("Die Bewertung von Versuch 1 wurde geändert, aber nicht bestätigt.");
      QVERIFY2(box.texte.value(0).startsWith(grund), qPrintable(box.texte.value(0)));
      QVERIFY2(d->lbl_stand->text().startsWith(grund), qPrintable(d->lbl_stand->text()));
      QCOMPARE(d->zeilen.size(), 3);
      QVERIFY(!d->rechner.zeilen()[2].wertung);
      // Back where the change is waiting; Enter there confirms it and the computer guesses anew.
      QVERIFY(QTest::qWaitForWindowActive(d));
      QCOMPARE(QApplication::focusWidget(), d->zeilen[0].spe_gut);
      taste(Qt::Key_Return);
      QCOMPARE(d->zeilen.size(), 2);
      QCOMPARE(d->rechner.zeilen()[0].wertung, kern::Wertung({2, 0}));
      QVERIFY(d->lbl_stand->text().isEmpty());
      QCOMPARE(QApplication::focusWidget(), d->zeilen[1].spe_gut);
      taste(Qt::Key_Escape);
    });
    f->act_rechner->trigger();
    QVERIFY(m.fertig());
  }

  // A score that no guess can get is refused at once, with its reason, and the row waits for a
  // correction: no find is claimed.
  void rechner_unmoegliche_wertung_data() {
    QTest::addColumn<int>("ziffern");
    QTest::addColumn<int>("gut");
    QTest::addColumn<int>("richtig");
    QTest::addColumn<QString>("grund");
    QTest::newRow("6 Ziffern, 2 gut, 6 richtig")
        << 6 << 2 << 6 << "Unmögliche Bewertung in Versuch 1: gut und richtig zusammen höchstens 6.";
    QTest::newRow("4 Ziffern, 4 gut, 3 richtig")
        << 4 << 4 << 3 << "Unmögliche Bewertung in Versuch 1: gut und richtig zusammen höchstens 4.";
  }

  void rechner_unmoegliche_wertung() {
    QFETCH(int, ziffern);
    QFETCH(int, gut);
    QFETCH(int, richtig);
    QFETCH(QString, grund);
    f->ziffern = ziffern;
    Modal m;
    m.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tfrm_rechner*>(w);
      QVERIFY(d);
      QVERIFY(QTest::qWaitForWindowActive(d));
      Modal box;
      box.druecke(QStringLiteral("OK"));
      werten(d, 0, gut, richtig);
      if (QTest::currentTestFailed()) return;
      QVERIFY(box.fertig());
      QVERIFY2(box.texte.value(0).startsWith(grund), qPrintable(box.texte.value(0)));
      QVERIFY2(d->lbl_stand->text().startsWith(grund), qPrintable(d->lbl_stand->text()));
      QCOMPARE(d->zeilen.size(), 1);
      QVERIFY(QTest::qWaitForWindowActive(d));
      QCOMPARE(QApplication::focusWidget(), d->zeilen[0].spe_gut);
      taste(Qt::Key_Escape);
    });
    f->act_rechner->trigger();
    QVERIFY(m.fertig());
  }

  // After its last guess without a find the computer gives up, and says so where the focus goes,
  // so a reader hears it.
  void rechner_gibt_auf() {
    Tfrm_rechner d(kern::Codemenge{4, false}, 2, f);
    const qint32 code[kern::STELLEN] = {8, 7, 6, 5, 0, 0};
    Modal m;
    m.dann([&](QWidget*) {
      QVERIFY(QTest::qWaitForWindowActive(&d));
      for (int k = 0; k < 2; ++k) {
        qint32 gut = 0, richtig = 0;
        kern::bewerten(code, d.zeilen[k].code, 4, gut, richtig);
        QVERIFY(richtig < 4);
        werten(&d, k, gut, richtig);
        if (QTest::currentTestFailed()) return;
      }
      QCOMPARE(d.zeilen.size(), 2);
      QCOMPARE(QApplication::focusWidget(), d.lbl_stand);
      QCOMPARE(QAccessible::queryAccessibleInterface(d.lbl_stand)->text(QAccessible::Name),
               QStringLiteral("Nach 2 Versuchen nicht gefunden. Prüfen Sie Ihre Bewertungen."));
      taste(Qt::Key_Escape);
    });
    d.exec();
    QVERIFY(m.fertig());
  }

  // The window opens with room for eight rows: they show without a scroll bar.
  void rechner_acht_zeilen_ohne_rollen() {
    Modal m;
    m.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tfrm_rechner*>(w);
      QVERIFY(d);
      QVERIFY(QTest::qWaitForWindowExposed(d));
      // Two rows: the second tells how far apart rows lie.
      const qint32 code[kern::STELLEN] = {4, 1, 8, 0, 6, 3};
      qint32 gut = 0, richtig = 0;
      kern::bewerten(code, d->zeilen[0].code, 6, gut, richtig);
      QVERIFY(richtig < 6);
      werten(d, 0, gut, richtig);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(d->zeilen.size(), 2);
      auto unten = [](const Tfrm_rechner::Zeile& z) {
        int u = 0;
        for (const QWidget* t : z.widgets()) u = std::max(u, t->geometry().bottom() + 1);
        return u;
      };
      const int abstand = d->zeilen[1].spe_gut->y() - d->zeilen[0].spe_gut->y();
      QVERIFY(abstand > 0);
      const auto* flaeche = d->findChild<QScrollArea*>(QStringLiteral("flaeche"));
      QVERIFY(flaeche);
      const int noetig = unten(d->zeilen[0]) + 7 * abstand + flaeche->widget()->layout()->contentsMargins().bottom();
      QVERIFY2(
          flaeche->viewport()->height() >= noetig,
          qPrintable(
              QStringLiteral("%1 Pixel hoch, acht Zeilen brauchen %2").arg(flaeche->viewport()->height()).arg(noetig)));
      taste(Qt::Key_Escape);
    });
    f->act_rechner->trigger();
    QVERIFY(m.fertig());
  }

  // Enter and Esc as in the other dialogs: Enter presses the button in front of the player (the
  // row's "Bewerten" from its fields, a button at the foot that has the focus, "Schließen" once the
  // code is found), Esc closes the window.
  void rechner_enter_und_esc() {
    f->ziffern = 4;
    f->doppelt = false;
    Modal m;
    m.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tfrm_rechner*>(w);
      QVERIFY(d);
      QVERIFY(QTest::qWaitForWindowActive(d));
      // None of the four digits: the computer guesses again.
      werten(d, 0, 0, 0);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(d->zeilen.size(), 2);
      QCOMPARE(QApplication::focusWidget(), d->zeilen[1].spe_gut);
      for (int i = 0; i < 20 && QApplication::focusWidget() != d->btn_neu; ++i) taste(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), d->btn_neu);
      taste(Qt::Key_Return);
      QVERIFY(d->isVisible());
      QCOMPARE(d->zeilen.size(), 1);
      QVERIFY(!d->rechner.zeilen()[0].wertung);
      // Found with the first guess: Enter where the result stands closes the window.
      werten(d, 0, 0, 4);
      if (QTest::currentTestFailed()) return;
      QVERIFY2(d->lbl_stand->text().startsWith(QStringLiteral("Gefunden im ersten Versuch: ")),
               qPrintable(d->lbl_stand->text()));
      QCOMPARE(QApplication::focusWidget(), d->lbl_stand);
      taste(Qt::Key_Return);
      QVERIFY(!d->isVisible());
    });
    f->act_rechner->trigger();
    QVERIFY(m.fertig());

    // Esc in the middle of a game, from the button at the foot that has the focus.
    Modal esc;
    esc.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tfrm_rechner*>(w);
      QVERIFY(d);
      QVERIFY(QTest::qWaitForWindowActive(d));
      werten(d, 0, 1, 1);
      if (QTest::currentTestFailed()) return;
      d->btn_hilfe->setFocus(Qt::TabFocusReason);
      taste(Qt::Key_Escape);
      QVERIFY(!d->isVisible());
    });
    f->act_rechner->trigger();
    QVERIFY(esc.fertig());
  }

  // Every control says what it is to a screen reader, and help from anywhere in the window is the
  // window's part of the Auswertung topic.
  void rechner_zugang_und_hilfe() {
    Modal m;
    m.dann([](QWidget* w) {
      auto* d = qobject_cast<Tfrm_rechner*>(w);
      QVERIFY(d);
      const Tfrm_rechner::Zeile& z = d->zeilen.first();
      const QString beschreibung = QStringLiteral("Versuch 1: ") + z.lbl_code->text();
      // The field a new guess puts the focus in is named with the guess, so a reader says it.
      QCOMPARE(z.spe_gut->accessibleName(), beschreibung + QStringLiteral(", gut"));
      QCOMPARE(z.spe_richtig->accessibleName(), QStringLiteral("richtig"));
      QCOMPARE(z.btn_bewerten->text(), QStringLiteral("Bewerten"));
      QCOMPARE(z.spe_gut->accessibleDescription(), beschreibung);
      QCOMPARE(z.spe_richtig->accessibleDescription(), beschreibung);
      QCOMPARE(z.btn_bewerten->accessibleDescription(), beschreibung);
      QCOMPARE(z.lbl_code->accessibleName(), beschreibung);
      for (QWidget* k :
           {static_cast<QWidget*>(z.spe_gut), static_cast<QWidget*>(d->btn_neu), static_cast<QWidget*>(d->btn_hilfe)}) {
        const QObject* ziel = hilfe_ziel(k);
        QVERIFY(ziel);
        QCOMPARE(hilfe_kontext(ziel), 53);
      }
      // Enter in a field of the row presses its Bewerten, not a button at the foot.
      QVERIFY(z.btn_bewerten->isDefault());
      QCOMPARE(z.spe_gut->maximum(), 6);
      QTest::keyClick(z.spe_gut, Qt::Key_Escape);
    });
    f->act_rechner->trigger();
    QVERIFY(m.fertig());
  }
};

ZF_TEST_MAIN(TstTipp)
#include "tst_tipp.moc"
