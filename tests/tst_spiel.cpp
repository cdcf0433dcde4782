// Whole turns and games, driven through the real guess dialog and message boxes.
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "MainKopf.h"
#include "Modal.h"
#include "Spielzug.h"
#include "Testmain.h"
#include "spiel_dlg.h"

namespace {

using Ziffern = std::array<int, 6>;

}  // namespace

class TstSpiel : public QObject {
  Q_OBJECT

  Tfrm_main* f = nullptr;

  void code_setzen(Ziffern code) {
    for (int p = 0; p < 6; ++p) f->gesucht[p] = code[p];
  }

  void zug(Ziffern tipp) {
    Modal m;
    m.dann(tippen(tipp));
    f->act_spielExecute(nullptr);
    QVERIFY(m.fertig());
  }

  QStringList reihe(int r) {
    QStringList t;
    for (int p = 0; p < 6; ++p) t << f->edt_sp[r][p]->text();
    return t << f->edt_w[r]->text() << f->edt_s[r]->text();
  }

  bool brett_leer() {
    for (int r = 0; r < 15; ++r)
      if (!reihe(r).join(QString()).isEmpty()) return false;
    return true;
  }

 private Q_SLOTS:
  void init() {
    f = new Tfrm_main;
    dlg_spiel = new Tdlg_spiel(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // A game in progress would make New ask about saving; these games start fresh.
    f->spiel_aktiv = false;
  }
  void cleanup() { delete f; }

  void ein_zug_fuellt_reihe_0() {
    code_setzen({1, 2, 3, 4, 5, 6});
    zug({2, 1, 1, 0, 0, 6});
    QCOMPARE(reihe(0), (QStringList{"2", "1", "1", "0", "0", "6", "2", "1"}));
    QCOMPARE(f->spiel_nr, 1u);
    QVERIFY(f->spiel_aktiv);
    zug({9, 9, 9, 9, 9, 9});
    QCOMPARE(reihe(1), (QStringList{"9", "9", "9", "9", "9", "9", "0", "0"}));
    QCOMPARE(f->spiel_nr, 2u);
  }

  void abbrechen_aendert_nichts() {
    code_setzen({1, 2, 3, 4, 5, 6});
    f->zeit = true;
    Modal m;
    m.druecke(QStringLiteral("&Abbrechen"));
    f->act_spielExecute(nullptr);
    QVERIFY(m.fertig());
    QVERIFY(brett_leer());
    QCOMPARE(f->spiel_nr, 0u);
    QVERIFY(!f->spiel_aktiv);
    QVERIFY(!f->Timer->isActive());
  }

  // The end cases and their texts are tables of the core; here one whole game through the dialog.
  void verloren_nach_letztem_zug() {
    const int spiele = 15;
    f->spiele = spiele;
    f->ziffern = 4;
    f->zeit = true;
    code_setzen({1, 2, 3, 4, 5, 6});
    const Ziffern falsch{1, 2, 3, 0, 8, 8};
    for (int i = 0; i < spiele - 1; ++i) zug(falsch);
    QCOMPARE(f->spiel_nr, quint32(spiele - 1));
    QVERIFY(f->Timer->isActive());

    Modal m;
    bool voll = false, uhr_steht = false;
    m.dann(tippen(falsch)).dann([&](QWidget* box) {
      voll = reihe(spiele - 1) == QStringList{"1", "2", "3", "0", "8", "8", "0", "3"} && !reihe(0)[0].isEmpty();
      uhr_steht = !f->Timer->isActive();
      klicke(box, QStringLiteral("OK"));
    });
    f->act_spielExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte.last(), QStringLiteral("Das Spiel ist leider aus.\nDie richtigen Ziffern waren 1 2 3 4"));
    QCOMPARE(m.titel.last(), QStringLiteral("Informationen"));
    QVERIFY2(voll, "Das Brett war leer, als die Meldung kam");
    QVERIFY(uhr_steht);
    // A new game has begun: empty board, new counters; the dialog keeps the losing guess.
    QVERIFY(brett_leer());
    QCOMPARE(f->spiel_nr, 0u);
    QVERIFY(f->spiel_aktiv);
    QVERIFY(!f->Timer->isActive());
    QCOMPARE(dlg_spiel->spe_zahl[3]->Value(), 0);
    QCOMPARE(dlg_spiel->spe_zahl[5]->Value(), 8);
  }

  void gewonnen_vierstellig() {
    f->spiele = 12;
    f->ziffern = 4;
    code_setzen({5, 0, 8, 1, 2, 3});
    zug({5, 0, 8, 2, 2, 3});
    QCOMPARE(f->edt_s[0]->text(), QStringLiteral("3"));
    Modal m;
    // Only the four played positions count.
    m.dann(tippen({5, 0, 8, 1, 9, 9})).druecke(QStringLiteral("OK"));
    f->act_spielExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte.last(), QStringLiteral("Die Ziffern wurden erraten!\nDie Ziffern waren 5 0 8 1"));
    QVERIFY(brett_leer());
    QCOMPARE(f->spiel_nr, 0u);
    for (TSpinEdit* s : dlg_spiel->spe_zahl) QCOMPARE(s->Value(), 5);
  }

  void richtiger_letzter_zug_gewinnt() {
    f->spiele = 12;
    f->ziffern = 6;
    code_setzen({1, 1, 2, 2, 3, 3});
    for (int i = 0; i < 11; ++i) zug({1, 2, 1, 2, 1, 2});
    QCOMPARE(f->edt_w[10]->text(), QStringLiteral("2"));
    QCOMPARE(f->edt_s[10]->text(), QStringLiteral("2"));
    Modal m;
    m.dann(tippen({1, 1, 2, 2, 3, 3})).druecke(QStringLiteral("OK"));
    f->act_spielExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(m.texte.last(), QStringLiteral("Die Ziffern wurden erraten!\nDie Ziffern waren 1 1 2 2 3 3"));
  }

  void vierstellig_zaehlt_verdeckte_stellen_nicht() {
    f->spiele = 12;
    f->ziffern = 4;
    code_setzen({0, 1, 2, 3, 4, 5});
    zug({4, 0, 7, 3, 4, 5});
    QCOMPARE(reihe(0), (QStringList{"4", "0", "7", "3", "4", "5", "1", "1"}));
    QVERIFY(!dlg_spiel->spe_zahl[4]->isVisibleTo(dlg_spiel));
    QVERIFY(!dlg_spiel->spe_zahl[5]->isVisibleTo(dlg_spiel));
    f->ziffern = 6;
    zug({0, 1, 2, 3, 4, 9});
    QVERIFY(dlg_spiel->spe_zahl[5]->isVisibleTo(dlg_spiel));
  }

  void uhr_laeuft_ab_dem_ersten_zug() {
    f->zeit = true;
    f->act_neuExecute(nullptr);
    QVERIFY(!f->Timer->isActive());
    Modal m;
    m.druecke(QStringLiteral("&Abbrechen"));
    f->act_spielExecute(nullptr);
    QVERIFY(m.fertig());
    QVERIFY(!f->Timer->isActive());
    code_setzen({1, 2, 3, 4, 5, 6});
    zug({0, 0, 0, 0, 0, 0});
    QVERIFY(f->Timer->isActive());
    QCOMPARE(f->Timer->interval(), 1000);
    // A tick counts and shows the time without leading zeros.
    f->Timer->timeout({});
    QCOMPARE(f->sekunden, 1u);
    QCOMPARE(f->panel_text(1), QStringLiteral("0:0:1"));
    // New stops it and shows the reset text.
    f->spiel_aktiv = false;
    f->act_neuExecute(nullptr);
    QVERIFY(!f->Timer->isActive());
    QCOMPARE(f->sekunden, 0u);
    QCOMPARE(f->panel_text(1), QStringLiteral("00:00:00"));
  }

  void spaetere_zuege_lassen_die_uhr_weiterlaufen() {
    // Only the first guess starts the clock; starting it again at every guess would put the next
    // tick off by up to a second each time, so quick guesses would stop it from counting at all.
    f->zeit = true;
    f->Timer->setTimerType(Qt::PreciseTimer);  // no slack, so the time left is exact to the ms
    code_setzen({1, 2, 3, 4, 5, 6});
    zug({0, 0, 0, 0, 0, 0});
    QVERIFY(f->Timer->isActive());
    int vorher = 0;
    Modal m;
    m.dann([&](QWidget* d) {
      const int anfang = f->Timer->remainingTime();
      QTRY_VERIFY_WITH_TIMEOUT(f->Timer->remainingTime() < anfang - 50, 2000);
      vorher = f->Timer->remainingTime();
      tippen({0, 0, 0, 0, 0, 1})(d);
    });
    f->act_spielExecute(nullptr);
    QVERIFY(m.fertig());
    QCOMPARE(f->spiel_nr, 2u);
    QVERIFY(f->Timer->isActive());
    QVERIFY2(f->Timer->remainingTime() <= vorher, "Die Uhr wurde beim zweiten Zug neu gestartet");
  }

  void ohne_uhr_laeuft_nichts() {
    f->zeit = false;
    code_setzen({1, 2, 3, 4, 5, 6});
    zug({0, 0, 0, 0, 0, 0});
    QVERIFY(!f->Timer->isActive());
  }

  void uhr_zaehlt_waehrend_der_dialog_offen_ist() {
    f->zeit = true;
    code_setzen({1, 2, 3, 4, 5, 6});
    zug({0, 0, 0, 0, 0, 0});
    // Real ticks while the next guess is composed: wait for one inside the dialog, then cancel.
    f->Timer->setInterval(20);
    Modal m;
    m.dann([this](QWidget* d) {
      QTRY_VERIFY_WITH_TIMEOUT(f->sekunden >= 1, 2000);
      klicke(d, QStringLiteral("&Abbrechen"));
    });
    f->act_spielExecute(nullptr);
    QVERIFY(m.fertig());
    QVERIFY(f->sekunden >= 1);
    QCOMPARE(f->panel_text(1), kern::zeit_text(f->sekunden));
  }

  void zuege_nach_reihe_14_schreiben_nichts() {
    // Only a game file can set spiel_nr this high.
    f->spiele = 100;
    f->spiel_nr = 15;
    code_setzen({1, 2, 3, 4, 5, 6});
    zug({1, 2, 3, 4, 5, 0});
    QVERIFY(brett_leer());
    QCOMPARE(f->spiel_nr, 16u);
  }
};

ZF_TEST_MAIN(TstSpiel)
#include "tst_spiel.moc"
