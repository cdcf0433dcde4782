// Each guess weighed against the hint's at the same point, the hint's own game beside the
// player's, and "Prüfen" in the guess dialog: through the real windows and keys.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "MainKopf.h"
#include "Modal.h"
#include "Spielfenster.h"
#include "Spielzug.h"
#include "Testmain.h"
#include "auswertung_dlg.h"
#include "kern/Tipp.h"
#include "kern/Vergleich.h"
#include "plattform/Anwendung.h"
#include "spiel_dlg.h"

namespace {

using Ziffern = std::array<int, 6>;
using A = Tdlg_analyse;

QString zelle(const Tdlg_analyse* d, int r, int c) {
  const QTableWidgetItem* z = d->tbl_analyse->item(r, c);
  return z ? z->text() : QStringLiteral("(leer)");
}

QString als_text(const qint32* code, int n) { return kern::ziffern_text(code, n); }

QString bits_text(double b) { return QLocale(QLocale::German, QLocale::Germany).toString(b, 'f', 2); }

// Where a key goes: the control with the focus, or the window when the focus has not come back
// to it yet (after a message box on a platform without window activation).
QWidget* ziel(QWidget* fenster) { return QApplication::focusWidget() ? QApplication::focusWidget() : fenster; }

// Rows still waiting for the hint's guess.
int offen(const Tdlg_analyse* d, int zeilen) {
  int n = 0;
  for (int r = 0; r < zeilen; ++r) n += zelle(d, r, A::SpTipp) == QStringLiteral("…");
  return n;
}

// Fifteen guesses of a six-digit game with repeats, scored against `code`, none of them right.
QList<kern::Versuch> fuenfzehn(const qint32 code[6]) {
  QList<kern::Versuch> vs;
  quint32 saat = 4711;
  while (vs.size() < 15) {
    kern::Versuch v;
    for (qint32& z : v.tipp) z = qint32((saat = saat * 1103515245u + 12345u) >> 16) % 9;
    kern::bewerten(code, v.tipp, 6, v.gut, v.richtig);
    if (v.richtig < 6) vs << v;
  }
  return vs;
}

}  // namespace

class TstVergleich : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;

  void code_setzen(Ziffern code) { std::copy(code.begin(), code.end(), f->gesucht); }

  void zug(Ziffern tipp, bool gewinnt = false) {
    Modal m;
    m.dann(tippen(tipp));
    if (gewinnt) m.druecke(QStringLiteral("OK"));
    f->act_play->trigger();
    QVERIFY(m.fertig());
  }

  // A four-digit game without repeats against 5 0 8 1: 0 1 2 3 scores gut 2, richtig 0, and
  // 5 8 0 1 gut 2, richtig 2, which leaves 1 8 0 5, 5 0 8 1, 5 8 1 0 and 8 5 0 1.
  void vier_ziffern(int zuege) {
    f->ziffern = 4;
    f->doppelt = false;
    code_setzen({5, 0, 8, 1, 2, 3});
    if (zuege > 0) zug({0, 1, 2, 3, 4, 5});
    if (zuege > 1) zug({5, 8, 0, 1, 7, 7});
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

  // A game won with its third guess: what each guess was expected to tell (counted by hand over
  // the codes then possible), the hint's guess at that point, the verdict, and the hint's own game.
  void bekanntes_spiel() {
    vier_ziffern(2);
    zug({5, 0, 8, 1, 0, 0}, true);
    QStringList erwartet, tipps, tipp_bits, urteile;
    QString rechner;
    Modal m;
    m.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tdlg_analyse*>(w);
      if (!d) return QTest::qFail("Kein Analysefenster", __FILE__, __LINE__);
      QTRY_VERIFY_WITH_TIMEOUT(d->gefuellt(), 15000);
      for (int r = 0; r < 3; ++r) {
        erwartet << zelle(d, r, A::SpErwartet);
        tipps << zelle(d, r, A::SpTipp);
        tipp_bits << zelle(d, r, A::SpTippBits);
        urteile << zelle(d, r, A::SpUrteil);
      }
      rechner = d->lbl_rechner->text();
      klicke(w, QStringLiteral("&Schließen"));
    });
    f->act_analyse->trigger();
    QVERIFY(m.fertig());

    // 3,024 codes split by 0 1 2 3; 840 by 5 8 0 1; the last four by 5 0 8 1 into 1, 1 and 2.
    QCOMPARE(erwartet, (QStringList{"2,83", "3,00", "1,50"}));
    const kern::Codemenge menge{4, false};
    QList<kern::Versuch> vorher;
    const Ziffern gespielt[3] = {{0, 1, 2, 3, 4, 5}, {5, 8, 0, 1, 7, 7}, {5, 0, 8, 1, 0, 0}};
    const qint32 code[6] = {5, 0, 8, 1, 2, 3};
    for (int r = 0; r < 3; ++r) {
      const std::optional<kern::Tipp> t = kern::tipp(menge, vorher, kern::Frist::keine());
      QVERIFY(t);
      QCOMPARE(tipps[r], als_text(t->code, 4));
      QCOMPARE(tipp_bits[r], bits_text(t->bits));
      kern::Versuch v;
      std::copy(gespielt[r].begin(), gespielt[r].end(), v.tipp);
      kern::bewerten(code, v.tipp, 4, v.gut, v.richtig);
      vorher << v;
    }
    // 0 1 2 3 is the hint's own opening; 5 8 0 1 tells as much as the hint's other guess there; the
    // four codes left can be told apart by one guess (2 bits), which the winning one could not
    // (1,5 bits, 75 %).
    QCOMPARE(tipps.value(0), QStringLiteral("0 1 2 3"));
    QVERIFY(tipps.value(1) != QStringLiteral("5 8 0 1"));
    QCOMPARE(tipp_bits, (QStringList{"2,83", "3,00", "2,00"}));
    QCOMPARE(urteile, (QStringList{"bester Versuch", "bester Versuch", "schwach"}));
    const std::optional<int> n = kern::rechner_versuche(menge, code, 30);
    QVERIFY(n);
    QCOMPARE(rechner, QStringLiteral("Der Tipp, von Anfang an gespielt, findet diesen Code nach %1 Versuchen; "
                                     "Sie fanden ihn nach 3 Versuchen.")
                          .arg(*n));
  }

  // The window is there at once with what the score did; what each guess was expected to tell,
  // the hint's guesses and its own game follow, each once, as they are worked out after the
  // table has been painted.
  void fuellt_nach_und_nach() {
    const qint32 code[6] = {4, 1, 8, 0, 6, 3};
    const QList<kern::Versuch> vs = fuenfzehn(code);
    const kern::Codemenge menge{6, true};
    Tdlg_analyse d(menge, vs, code, false, f);
    QSignalSpy fertig(&d, &Tdlg_analyse::alles_gefuellt);
    QCOMPARE(offen(&d, 15), 15);
    QVERIFY(!d.gefuellt());
    for (int r = 0; r < 15; ++r) {
      QVERIFY(zelle(&d, r, A::SpBits).contains(u','));
      QCOMPARE(zelle(&d, r, A::SpErwartet), QStringLiteral("…"));
      QCOMPARE(zelle(&d, r, A::SpUrteil), QStringLiteral("…"));
    }
    QVERIFY2(d.lbl_rechner->text().contains(QStringLiteral("wird ausgerechnet")), qPrintable(d.lbl_rechner->text()));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTRY_VERIFY_WITH_TIMEOUT(d.gefuellt(), 60000);
    QCOMPARE(fertig.count(), 1);
    QCOMPARE(offen(&d, 15), 0);
    const QList<std::optional<double>> bits = kern::erwartete_bits(menge, vs);
    for (int r : {0, 1, 7, 14}) {
      const std::optional<kern::Tipp> t = kern::tipp(menge, vs.mid(0, r), kern::Frist::keine());
      QVERIFY(t);
      QCOMPARE(zelle(&d, r, A::SpTipp), als_text(t->code, 6));
      QCOMPARE(zelle(&d, r, A::SpErwartet), bits_text(*bits[r]));
    }
    QVERIFY2(d.lbl_rechner->text().endsWith(QStringLiteral("Sie fanden ihn in 15 Versuchen nicht.")),
             qPrintable(d.lbl_rechner->text()));
    QTRY_VERIFY(!d.rechnet());
  }

  // Closing the window stops the work: once it is under way, the thread ends without filling the
  // rest.
  void schliessen_waehrend_des_fuellens() {
    const qint32 code[6] = {4, 1, 8, 0, 6, 3};
    auto* d = new Tdlg_analyse({6, true}, fuenfzehn(code), code, false, f);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QTRY_VERIFY_WITH_TIMEOUT(d->rechnet(), 5000);
    d->reject();
    QTRY_VERIFY_WITH_TIMEOUT(!d->rechnet(), 5000);
    QCoreApplication::processEvents();
    QVERIFY(!d->gefuellt());
    QVERIFY2(offen(d, 15) > 0, "Alle Zeilen gefüllt, obwohl das Fenster zu war");
    delete d;
  }

  // "Prüfen" from the keyboard: the digits typed, Alt+P, the answer read and confirmed, Esc. Nothing
  // is scored and the game is not marked as one with the hint.
  void pruefen_mit_tasten_data() {
    QTest::addColumn<int>("zuege");
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("antwort");
    const QString passt = QStringLiteral("Passt zu allen Wertungen: Er kann noch der Code sein.");
    QTest::newRow("der Code") << 2 << "5081" << passt;
    QTest::newRow("ein anderer möglicher") << 2 << "8501" << passt;
    QTest::newRow("der erste Versuch") << 2 << "0123"
                                       << "Passt nicht zu Spiel 0: dort gäbe er gut 0, richtig 4";
    QTest::newRow("nichts gemeinsam") << 2 << "4567"
                                      << "Passt nicht zu Spiel 0: dort gäbe er gut 0, richtig 0";
    QTest::newRow("erst Spiel 1") << 2 << "1058"
                                  << "Passt nicht zu Spiel 1: dort gäbe er gut 4, richtig 0";
    QTest::newRow("mit 9") << 1 << "1099"
                           << "Passt zu allen Wertungen, kann aber nicht der Code sein: Der Code hat nur Ziffern von "
                              "0 bis 8.";
    QTest::newRow("doppelt") << 1 << "1044"
                             << "Passt zu allen Wertungen, kann aber nicht der Code sein: In diesem Spiel kommt keine "
                                "Ziffer doppelt vor.";
    QTest::newRow("noch kein Versuch") << 0 << "1234" << passt;
  }

  void pruefen_mit_tasten() {
    QFETCH(int, zuege);
    QFETCH(QString, eintrag);
    QFETCH(QString, antwort);
    vier_ziffern(zuege);
    const quint32 vorher = f->spiel_nr;
    QString gesagt;
    Modal m;
    m.dann([&](QWidget* w) {
      auto* d = qobject_cast<Tdlg_spiel*>(w);
      if (!d) return QTest::qFail("Nicht der Dialog \"Spiel eingeben\"", __FILE__, __LINE__);
      for (int p = 0; p < 4; ++p) {
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus == d->spe_zahl[p] || d->spe_zahl[p]->isAncestorOf(fokus));
        QTest::keyClick(fokus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(fokus, eintrag.mid(p, 1));
        // On to the next field, unless typing took the focus there already.
        if (QApplication::focusWidget() == fokus) QTest::keyClick(fokus, Qt::Key_Tab);
      }
      for (int p = 0; p < 4; ++p) QCOMPARE(d->spe_zahl[p]->Value(), eintrag.mid(p, 1).toInt());
      QTest::keyClick(ziel(d), Qt::Key_P, Qt::AltModifier);
    });
    m.dann([&gesagt](QWidget* w) {
      gesagt = fenstertext(w);
      klicke(w, QStringLiteral("OK"));
    });
    m.dann([](QWidget* w) {
      QVERIFY(qobject_cast<Tdlg_spiel*>(w));
      QTest::keyClick(ziel(w), Qt::Key_Escape);
    });
    f->act_play->trigger();
    QVERIFY(m.fertig());
    QCOMPARE(gesagt, antwort);
    QCOMPARE(f->spiel_nr, vorher);
    QVERIFY(!f->mit_tipp);
  }

  // Where the button stands: on the bottom row, in the column of "Reset", clear of every
  // described element; reached by Tab after "Reset"; F1 on it asks for the dialog's topic.
  void pruefen_platz_und_hilfe() {
    Tdlg_spiel* d = dlg_spiel;
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QCOMPARE(d->btn_pruefen->geometry(), QRect(432, 248, 81, 25));
    QCOMPARE(d->btn_reset->geometry(), QRect(432, 8, 81, 25));
    QCOMPARE(d->btn_ok->geometry(), QRect(142, 248, 75, 25));
    QCOMPARE(d->btm_help->geometry(), QRect(310, 248, 75, 25));
    QCOMPARE(d->btn_cancel->geometry(), QRect(223, 248, 81, 25));
    QCOMPARE(d->btn_reset->nextInFocusChain(), d->btn_pruefen);
    Anwendung* app = Anwendung::instanz();
    QList<qintptr> kontexte;
    app->OnHelp = [&kontexte](quint16, qintptr daten, bool&) {
      kontexte << daten;
      return true;
    };
    d->btn_pruefen->setFocus();
    QTest::keyClick(d->btn_pruefen, Qt::Key_F1);
    app->OnHelp = nullptr;
    QCOMPARE(kontexte, QList<qintptr>{102});
    d->hide();
  }
};

ZF_TEST_MAIN(TstVergleich)
#include "tst_vergleich.moc"
