// The information dialog "Info".
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "MainKopf.h"
#include "Modal.h"
#include "Projekt.h"
#include "Testmain.h"
#include "info_dlg.h"
#include "plattform/Hilfe.h"

// Stands in for the web browser: records what it was asked to open.
class Browser : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> geoeffnet;

 public Q_SLOTS:
  void oeffnen(const QUrl& url) { geoeffnet << url; }
};

class TstInfo : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { Anwendung::instanz()->OnHelp = nullptr; }

  void inhalt_und_aussehen() {
    Tfrm_main frm;
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    Modal m;
    m.dann([&frm](QWidget* w) {
      auto* dlg = qobject_cast<Tdlg_info*>(w);
      QVERIFY(dlg);
      QCOMPARE(dlg->objectName(), QStringLiteral("dlg_info"));
      QCOMPARE(dlg->windowTitle(), QStringLiteral("Info"));
      QCOMPARE(dlg->size(), QSize(329, 248));
      QCOMPARE(dlg->minimumSize(), dlg->maximumSize());
      QVERIFY(dlg->windowFlags() & Qt::WindowCloseButtonHint);
      QCOMPARE(hilfe_kontext(dlg), 106);
      QCOMPARE(hilfe_stichwort(dlg), QStringLiteral("Support"));
      // Centred on the main window. Qt places a dialog before it has a frame and guesses the
      // frame's width, so allow a few pixels.
      const QPoint versatz = dlg->geometry().center() - frm.geometry().center();
      QVERIFY2(qAbs(versatz.x()) <= 10 && qAbs(versatz.y()) <= 10,
               qPrintable(QStringLiteral("%1, %2").arg(versatz.x()).arg(versatz.y())));

      QCOMPARE(dlg->Panel1->geometry(), QRect(8, 8, 313, 193));
      QCOMPARE(dlg->ProgramIcon->geometry(), QRect(8, 8, 121, 97));
      QVERIFY(dlg->ProgramIcon->hasScaledContents());
      // Our picture when it is there, an empty box otherwise.
      QCOMPARE(dlg->ProgramIcon->pixmap().isNull(), !QFile::exists(QStringLiteral(":/bilder/zahlfuchs.png")));

      struct Zeile {
        QLabel* label;
        QPoint ort;
        QString text;
      };
      const Zeile zeilen[] = {
          {dlg->ProductName, {136, 24}, QStringLiteral("Zahlfuchs")},
          // The version as project() sets it (1.2.3 as the game was described).
          {dlg->Version, {136, 48}, QStringLiteral("V %1").arg(QLatin1String(ZF_VERSION))},
          {dlg->lbl_text, {136, 72}, QStringLiteral("Warnung des Bundesamt für Spiele")},
          {dlg->lab_text_1, {136, 88}, QStringLiteral("Dieses Spiel kann Süchtig machen")},
          {dlg->Copyright, {8, 112}, QStringLiteral("© 2026 quellwerk. Alle Rechte vorbehalten.")},
          {dlg->Label1, {8, 131}, QStringLiteral("Weitere Informationen unter:")},
          {dlg->Comments, {8, 168}, QStringLiteral("Freeware! Bitte weitergeben")},
      };
      for (const Zeile& z : zeilen) {
        QCOMPARE(z.label->parentWidget(), dlg->Panel1);
        QCOMPARE(z.label->pos(), z.ort);
        QCOMPARE(z.label->text(), z.text);
        // Nothing is cut off by the panel.
        QVERIFY2(dlg->Panel1->contentsRect().contains(z.label->geometry()), qPrintable(z.text));
        QVERIFY2(z.label->width() >= z.label->fontMetrics().horizontalAdvance(z.text), qPrintable(z.text));
      }
      QVERIFY(dlg->Comments->wordWrap());
      QCOMPARE(dlg->lll_info->pos(), QPoint(8, 150));
      QCOMPARE(dlg->lll_info->text(),
               QStringLiteral("<a href=\"https://www.example.com/zahlfuchs\">https://www.example.com/zahlfuchs</a>"));
      QCOMPARE(dlg->btn_ok->geometry(), QRect(128, 215, 75, 25));
      QCOMPARE(dlg->btn_ok->text(), QStringLiteral("OK"));
      // Tab goes round between the link and the button, and nowhere else.
      dlg->btn_ok->setFocus();
      QTRY_COMPARE(QApplication::focusWidget(), dlg->btn_ok);
      QTest::keyClick(dlg->btn_ok, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), dlg->lll_info);
      // The label takes one Tab to mark its link before it lets go.
      for (int i = 0; i < 2 && QApplication::focusWidget() == dlg->lll_info; ++i)
        QTest::keyClick(dlg->lll_info, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), dlg->btn_ok);
      klicke(w, QStringLiteral("OK"));
    });
    frm.act_information->trigger();
    QVERIFY(m.fertig());
    QCOMPARE(m.titel, QStringList{QStringLiteral("Info")});
  }

  // Every line stands clear of the panel's edge, the two warning lines above all, in the pixels
  // the screen shows: at 1x here and at 2x in tst_info_2x, where the font is drawn otherwise.
  void zeilen_frei_vom_rand() {
    Tdlg_info dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QImage bild = dlg.Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = bild.devicePixelRatio();
    QCOMPARE(dpr, dlg.devicePixelRatioF());
    // The panel's own colour: the most common one.
    QHash<QRgb, int> anzahl;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) ++anzahl[bild.pixel(x, y)];
    QRgb grund = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
      if (it.value() > anzahl.value(grund)) grund = it.key();
    const auto tinte = [grund](QRgb p) {
      return qAbs(qRed(p) - qRed(grund)) + qAbs(qGreen(p) - qGreen(grund)) + qAbs(qBlue(p) - qBlue(grund)) > 60;
    };
    const int innen_rechts = dlg.Panel1->contentsRect().right();
    for (QLabel* l : {dlg.ProductName, dlg.Version, dlg.lbl_text, dlg.lab_text_1, dlg.Copyright, dlg.Label1,
                      dlg.lll_info, dlg.Comments}) {
      int rechts = -1;
      const QRect g = l->geometry();
      for (int y = int(g.top() * dpr); y < int((g.bottom() + 1) * dpr); ++y)
        for (int x = int(g.left() * dpr); x < int((innen_rechts + 1) * dpr); ++x)
          if (tinte(bild.pixel(x, y))) rechts = std::max(rechts, x);
      QVERIFY2(rechts >= 0, qPrintable(l->objectName()));
      const qreal frei = (innen_rechts + 1) - (rechts + 1) / dpr;
      QVERIFY2(frei >= 3, qPrintable(QStringLiteral("%1: %2 px bis zum Rand").arg(l->objectName()).arg(frei)));
    }
  }

  void bei_jedem_zeigen_neu_und_danach_weg() {
    Tfrm_main frm;
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    int zerstoert = 0;
    QList<QPointer<QWidget>> gesehen;
    Modal m;
    for (int i = 0; i < 2; ++i) {
      m.dann([&](QWidget* w) {
        QVERIFY(qobject_cast<Tdlg_info*>(w));
        // Not the one shown before: that one has gone already.
        QCOMPARE(zerstoert, i);
        QVERIFY(!w->property("gezeigt").toBool());
        w->setProperty("gezeigt", true);
        connect(w, &QObject::destroyed, [&zerstoert] { ++zerstoert; });
        gesehen << w;
        klicke(w, QStringLiteral("OK"));
      });
      frm.act_information->trigger();
      QCOMPARE(zerstoert, i + 1);
      QVERIFY(frm.findChildren<Tdlg_info*>().isEmpty());
    }
    QVERIFY(m.fertig());
    QCOMPARE(gesehen.size(), 2);
    QVERIFY(!gesehen[0] && !gesehen[1]);
  }

  void f1_sendet_106() {
    Tfrm_main frm;
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    QList<qintptr> gesendet;
    Anwendung::instanz()->OnHelp = [&gesendet](quint16, qintptr daten, bool& call_help) {
      gesendet << daten;
      call_help = false;
      return false;
    };
    Modal m;
    m.dann([&gesendet](QWidget* w) {
      QWidget* fokus = QApplication::focusWidget();
      QVERIFY(fokus && w->isAncestorOf(fokus));
      QTest::keyClick(fokus, Qt::Key_F1);
      QCOMPARE(gesendet, QList<qintptr>{106});
      QVERIFY(w->isVisible());
      klicke(w, QStringLiteral("OK"));
    });
    frm.act_information->trigger();
    QVERIFY(m.fertig());
  }

  void verweis_oeffnet_die_adresse() {
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "oeffnen");
    Tdlg_info dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QPoint auf_dem_text(10, dlg.lll_info->height() / 2);
    QTest::mouseClick(dlg.lll_info, Qt::LeftButton, {}, auf_dem_text);
    QCOMPARE(browser.geoeffnet, QList<QUrl>{QUrl(QStringLiteral("https://www.example.com/zahlfuchs"))});
    // An empty target opens nothing.
    dlg.lll_infoLinkClick(QString(), Tdlg_info::sltURL);
    QCOMPARE(browser.geoeffnet.size(), 1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  }
};

ZF_TEST_MAIN(TstInfo)
#include "tst_info.moc"
