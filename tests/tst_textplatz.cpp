// Every text has room, in each language the game speaks: through the real windows, each caption,
// button, choice and group title must fit the place its widget gives it, stay inside the widget
// that holds it, and leave its neighbours alone. A text cut off ("nea" for "near") or drawn under
// a cell is found here, whatever font fontconfig put in place of the one asked for.
// The same suite runs again on a screen scaled twice (tst_textplatz_2x).
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "Betrachter.h"
#include "MainKopf.h"
#include "Modal.h"
#include "Spielfenster.h"
#include "Spielzug.h"
#include "Testmain.h"
#include "plattform/Ribbon.h"
#include "plattform/Sprache.h"
#include "rechner_dlg.h"
#include "spiel_dlg.h"

namespace {

// A text a widget shows, where it would stand whole and where the widget lets it stand, both in
// the widget's own coordinates.
struct Text {
  QString was;
  QRect braucht;
  QRect hat;
};

QString name(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A caption's mnemonic "&" is underlined, not shown; "&&" shows one "&".
QSize textgroesse(const QFontMetrics& fm, const QString& text, bool kuerzel = true) {
  return fm.size(kuerzel ? Qt::TextShowMnemonic : 0, text);
}

// Where a label draws its text: its contents, less its margin and, beside a frame, the indent
// it keeps from the aligned edges.
QRect beschriftungsflaeche(const QLabel* l) {
  QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  int m = l->indent();
  if (m < 0 && l->frameWidth()) m = l->fontMetrics().horizontalAdvance(u'x') / 2 - l->margin();
  if (m > 0) {
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    if (a & Qt::AlignLeft) cr.setLeft(cr.left() + m);
    if (a & Qt::AlignRight) cr.setRight(cr.right() - m);
    if (a & Qt::AlignTop) cr.setTop(cr.top() + m);
    if (a & Qt::AlignBottom) cr.setBottom(cr.bottom() - m);
  }
  return cr;
}

QList<Text> label_texte(const QLabel* l) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
  const QRect hat = beschriftungsflaeche(l);
  const bool reich =
      l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
  if (reich || l->wordWrap()) {
    // Laid out by the label itself: it takes the width it has and needs the height it asks for.
    const int hoehe = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
    const int breite = l->wordWrap() ? l->width() : l->sizeHint().width();
    const QMargins rand = l->contentsMargins();
    return {{l->text(),
             QRect(hat.topLeft(), QSize(breite - rand.left() - rand.right() - 2 * l->margin(),
                                        hoehe - rand.top() - rand.bottom() - 2 * l->margin())),
             hat}};
  }
  // A label shows its "&" unless it has a buddy to lead to.
  const QSize g = textgroesse(l->fontMetrics(), l->text(), l->buddy() != nullptr);
  return {{l->text(), QStyle::alignedRect(l->layoutDirection(), l->alignment(), g, hat), hat}};
}

QList<Text> knopf_texte(const QAbstractButton* b) {
  if (b->text().isEmpty()) return {};
  const QSize text = textgroesse(b->fontMetrics(), b->text());
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  QSize braucht = text;
  if (!b->icon().isNull())
    braucht = QSize(text.width() + b->iconSize().width() + 4, std::max(text.height(), b->iconSize().height()));
  QRect hat;
  if (qobject_cast<const QCheckBox*>(b)) {
    hat = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
  } else if (qobject_cast<const QRadioButton*>(b)) {
    hat = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
  } else if (const auto* p = qobject_cast<const QPushButton*>(b)) {
    if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
    if (p->menu()) opt.features |= QStyleOptionButton::HasMenu;
    hat = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    return {{b->text(), QStyle::alignedRect(b->layoutDirection(), Qt::AlignCenter, braucht, hat), hat}};
  } else if (const auto* t = qobject_cast<const QToolButton*>(b)) {
    const Qt::ToolButtonStyle art = t->toolButtonStyle();
    if (art == Qt::ToolButtonIconOnly) return {};
    const int fw = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    hat = b->rect().adjusted(fw, fw, -fw, -fw);
    if (!t->icon().isNull() && art == Qt::ToolButtonTextUnderIcon)
      hat.adjust(0, t->iconSize().height() + 4 - 1, 0, -1);
    else if (!t->icon().isNull() && art == Qt::ToolButtonTextBesideIcon)
      hat.adjust(t->iconSize().width() + 4, 0, 0, 0);
    const Qt::Alignment mitte = art == Qt::ToolButtonTextUnderIcon ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    return {{b->text(), QStyle::alignedRect(b->layoutDirection(), mitte, text, hat), hat}};
  } else {
    hat = b->rect();
  }
  return {{b->text(), QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, braucht, hat), hat}};
}

QList<Text> gruppen_titel(const QGroupBox* g) {
  if (g->title().isEmpty()) return {};
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.textAlignment = g->alignment();
  opt.lineWidth = 1;
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  // The style gives the title the width of its text; it must lie inside the box.
  const QSize text = textgroesse(g->fontMetrics(), g->title());
  return {{g->title(), QRect(titel.topLeft(), text), g->rect()}};
}

QList<Text> reiter_texte(const QTabBar* t) {
  QList<Text> aus;
  const int rand = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
  for (int i = 0; i < t->count(); ++i) {
    const QRect r = t->tabRect(i);
    QSize g = textgroesse(t->fontMetrics(), t->tabText(i));
    if (!t->tabIcon(i).isNull()) g.rwidth() += t->iconSize().width() + 4;
    // A tab pushed past the bar's end is reached only by scroll buttons: as good as cut off.
    aus << Text{t->tabText(i), QStyle::alignedRect(t->layoutDirection(), Qt::AlignCenter, g + QSize(rand, 0), r),
                r.intersected(t->rect())};
  }
  return aus;
}

// Every text the widget itself shows (its children are asked on their own).
QList<Text> texte_von(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return label_texte(l);
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return knopf_texte(b);
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return gruppen_titel(g);
  if (const auto* t = qobject_cast<const QTabBar*>(w)) return reiter_texte(t);
  return {};
}

bool sichtbar(const QWidget* w) { return w->isVisible() && !w->isWindow() && w->width() > 0 && w->height() > 0; }

// A container that shows nothing itself: what it holds is what takes room.
bool durchsichtig(const QWidget* w) {
  if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w))
    return false;
  if (w->autoFillBackground()) return false;
  if (QLatin1String(w->metaObject()->className()) == QLatin1String("QWidget")) return true;
  if (const auto* f = qobject_cast<const QFrame*>(w);
      f && f->frameShape() == QFrame::NoFrame && QLatin1String(w->metaObject()->className()) == "QFrame")
    return true;
  return false;
}

// Where a widget draws, in the coordinates of `bezug`: the texts of a text widget, the children
// of a container that shows nothing itself, else the whole widget.
void belegt(const QWidget* w, const QWidget* bezug, QList<std::pair<QRect, QString>>& aus) {
  const QList<Text> t = texte_von(w);
  const bool flaeche =
      qobject_cast<const QPushButton*>(w) || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabBar*>(w);
  if (!t.isEmpty() && !flaeche) {
    for (const Text& x : t) aus << std::pair{QRect(w->mapTo(bezug, x.braucht.topLeft()), x.braucht.size()), name(w)};
    return;
  }
  if (durchsichtig(w)) {
    for (const QObject* o : w->children())
      if (const auto* k = qobject_cast<const QWidget*>(o); k && sichtbar(k)) belegt(k, bezug, aus);
    return;
  }
  aus << std::pair{QRect(w->mapTo(bezug, QPoint(0, 0)), w->size()), name(w)};
}

// Texts looked at since the last reset, so a window that showed none cannot pass unseen.
int gezaehlt = 0;

QString beschreiben(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What is wrong with the texts of a window and everything in it, one line each.
void pruefen(const QWidget* w, const QString& fenster, QStringList& fehler) {
  const QWidget* eltern = w->parentWidget();
  for (const Text& t : texte_von(w)) {
    const QString wer = QStringLiteral("%1: %2 \"%3\"").arg(fenster, name(w), t.was);
    if (t.braucht.width() > t.hat.width() || t.braucht.height() > t.hat.height())
      fehler << QStringLiteral("%1 needs %2x%3, has %4x%5")
                    .arg(wer)
                    .arg(t.braucht.width())
                    .arg(t.braucht.height())
                    .arg(t.hat.width())
                    .arg(t.hat.height());
    ++gezaehlt;
    // What lies outside a widget that holds it is cut off too, up to the window, and a framed
    // text with its frame. Only a scroll area may hold more than it shows: it scrolls.
    const auto* rahmen = qobject_cast<const QFrame*>(w);
    QRect r = rahmen && rahmen->frameWidth() > 0 ? t.braucht.united(w->rect()) : t.braucht;
    for (const QWidget* k = w; !k->isWindow(); k = k->parentWidget()) {
      const QWidget* e = k->parentWidget();
      r.translate(k->pos());
      const bool rollt = e->parentWidget() && qobject_cast<const QAbstractScrollArea*>(e->parentWidget()) &&
                         static_cast<const QAbstractScrollArea*>(e->parentWidget())->viewport() == e;
      if (rollt) break;
      if (!e->rect().contains(r)) {
        fehler
            << QStringLiteral("%1 at %2 runs out of %3 (%4)").arg(wer, beschreiben(r), name(e), beschreiben(e->rect()));
        break;
      }
    }
    if (eltern && !w->isWindow()) {
      const QRect im_eltern(w->mapToParent(t.braucht.topLeft()), t.braucht.size());
      // Nor may it reach under or over its neighbours.
      for (const QObject* o : eltern->children()) {
        const auto* n = qobject_cast<const QWidget*>(o);
        if (!n || n == w || !sichtbar(n)) continue;
        QList<std::pair<QRect, QString>> dort;
        belegt(n, eltern, dort);
        for (const auto& [r, wo] : dort)
          if (r.intersects(im_eltern))
            fehler << QStringLiteral("%1 at %2 overlaps %3 at %4").arg(wer, beschreiben(im_eltern), wo, beschreiben(r));
      }
    }
  }
  // A group's title stands clear of what the group holds.
  if (const auto* g = qobject_cast<const QGroupBox*>(w))
    for (const Text& t : gruppen_titel(g))
      for (const QObject* o : g->children())
        if (const auto* k = qobject_cast<const QWidget*>(o); k && sichtbar(k) && k->geometry().intersects(t.braucht))
          fehler << QStringLiteral("%1: title \"%2\" of %3 overlaps %4").arg(fenster, t.was, name(g), name(k));
  // Lists and tables give each entry the width its own delegate asks for; a combo box, the
  // longest of its entries.
  if (const auto* c = qobject_cast<const QComboBox*>(w)) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    const QRect feld = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    gezaehlt += c->count();
    for (int i = 0; i < c->count(); ++i)
      if (c->fontMetrics().horizontalAdvance(c->itemText(i)) > feld.width())
        fehler << QStringLiteral("%1: %2 entry \"%3\" wider than %4")
                      .arg(fenster, name(c), c->itemText(i))
                      .arg(feld.width());
  }
  // A menu gives each entry a row of its own width; the text and the room for a picture beside
  // it must fit there.
  if (const auto* m = qobject_cast<const QMenu*>(w)) {
    const int bild = m->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m);
    for (QAction* a : m->actions()) {
      if (a->isSeparator() || a->text().isEmpty() || !a->isVisible()) continue;
      ++gezaehlt;
      const int braucht = textgroesse(m->fontMetrics(), a->text()).width() + bild;
      if (braucht > m->actionGeometry(a).width())
        fehler << QStringLiteral("%1: %2 entry \"%3\" needs %4, has %5")
                      .arg(fenster, name(m), a->text())
                      .arg(braucht)
                      .arg(m->actionGeometry(a).width());
    }
  }
  if (const auto* t = qobject_cast<const QTableView*>(w)) {
    const QHeaderView* kopf = t->horizontalHeader();
    const QAbstractItemView* ansicht = t;
    for (int s = 0; s < kopf->count(); ++s) {
      if (kopf->isSectionHidden(s)) continue;
      ++gezaehlt;
      const int breite = kopf->sectionSize(s);
      if (kopf->sectionSizeHint(s) > breite || ansicht->sizeHintForColumn(s) > breite)
        fehler << QStringLiteral("%1: %2 column %3 (%4) narrower than its texts (%5, %6)")
                      .arg(fenster, name(t))
                      .arg(s)
                      .arg(breite)
                      .arg(kopf->sectionSizeHint(s))
                      .arg(ansicht->sizeHintForColumn(s));
    }
  } else if (const auto* l = qobject_cast<const QListView*>(w); l && l->model() && l->model()->rowCount()) {
    gezaehlt += l->model()->rowCount();
    if (l->sizeHintForColumn(0) > l->viewport()->width())
      fehler << QStringLiteral("%1: %2 entries wider (%3) than the list (%4)")
                    .arg(fenster, name(l))
                    .arg(l->sizeHintForColumn(0))
                    .arg(l->viewport()->width());
  }
  for (const QObject* o : w->children())
    if (const auto* k = qobject_cast<const QWidget*>(o); k && sichtbar(k)) pruefen(k, fenster, fehler);
}

QStringList fehler_in(const QWidget* fenster, const QString& wie) {
  QStringList fehler;
  pruefen(fenster, wie, fehler);
  return fehler;
}

// The long hints end up in status panel 0 whole, or not at all legibly.
void hinweise_pruefen(const QObject* o, const QLabel* feld, const QString& fenster, QStringList& fehler) {
  QString tip;
  if (const auto* a = qobject_cast<const QAction*>(o)) tip = a->statusTip();
  if (const auto* w = qobject_cast<const QWidget*>(o)) tip = w->statusTip();
  if (!tip.isEmpty()) {
    const int breite = feld->fontMetrics().horizontalAdvance(tip);
    if (breite > beschriftungsflaeche(feld).width())
      fehler << QStringLiteral("%1: hint of %2 \"%3\" needs %4, status panel has %5")
                    .arg(fenster, o->isWidgetType() ? name(static_cast<const QWidget*>(o)) : o->objectName(), tip)
                    .arg(breite)
                    .arg(beschriftungsflaeche(feld).width());
  }
  for (const QObject* k : o->children()) hinweise_pruefen(k, feld, fenster, fehler);
}

// German texts that had too little room before this suite, where text and place are both the
// game's own as they always were: left as they stand, and named here so that nothing joins them.
// A line of a finding that contains one of these is let pass, under German only.
const QStringList DEUTSCH_ZU_ENG = {
    // 81 pixels with the glyph beside it: one pixel short of the text's advance.
    QStringLiteral("btn_cancel \"&Abbrechen\" needs 80x16, has 79x23"),
};

void sprache_setzen(const QByteArray& sprache) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) qunsetenv(name);
  qputenv("LANG", sprache);
  Anwendung::instanz()->sprache_laden();
}

}  // namespace

class TstTextplatz : public QObject {
  Q_OBJECT

  QTemporaryDir ordner;
  QString kein_spiel;
  std::unique_ptr<Tfrm_main> f;

  // The main window of a fresh game with one guess on the board, in the language asked for.
  void fenster_oeffnen(const QByteArray& sprache) {
    sprache_setzen(sprache);
    QFile::remove(TRegistry::store_file());
    ablage_mit_vorgaben();
    f.reset(spielfenster_bauen());
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // At the size it was drawn for, also on a screen scaled twice.
    QCOMPARE(f->size(), QSize(473, 648));
    if (const QByteArray skala = qgetenv("QT_SCALE_FACTOR"); !skala.isEmpty())
      QCOMPARE(f->devicePixelRatioF(), skala.toDouble());
    const qint32 code[6] = {1, 2, 3, 4, 5, 6};
    std::copy(code, code + 6, f->gesucht);
    Modal m;
    m.dann(tippen({0, 1, 2, 3, 4, 7}));
    f->act_play->trigger();
    QVERIFY(m.fertig());
  }

  // A modal window the command opens, checked while it is open, then closed as a person would.
  // `darin` is what the player does in the window before it is looked at.
  QStringList modal_pruefen(QAction* befehl, const QString& wie, const std::function<void(Modal&)>& vorher = {},
                            const std::function<void(QWidget*)>& darin = {}) {
    QStringList fehler;
    Modal m;
    if (vorher) vorher(m);
    m.dann([&](QWidget* w) {
      if (darin) darin(w);
      fehler << fehler_in(w, wie);
      hinweise_pruefen(w, f->StatusPanel[0], wie, fehler);
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->escapeButton())
        b->escapeButton()->click();
      else if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    });
    befehl->trigger();
    if (!m.fertig()) fehler << QStringLiteral("%1: not answered").arg(wie);
    return fehler;
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(ordner.isValid());
    kein_spiel = ordner.filePath(QStringLiteral("brief.zfd"));
    QFile datei(kein_spiel);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("Lieber Fuchs,\r\nkein Spiel.\r\n");
  }

  void cleanup() {
    f.reset();
    sprache_setzen("C.UTF-8");
  }

  // The check itself finds each kind of fault, built small, and nothing in a window laid out by Qt.
  void pruefung_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("befund");
    QTest::newRow("label narrower than its text") << QStringLiteral("label") << QStringLiteral("lbl \"near\" needs");
    QTest::newRow("label under a cell") << QStringLiteral("zelle") << QStringLiteral("overlaps edt");
    QTest::newRow("label beyond its panel") << QStringLiteral("rand") << QStringLiteral("runs out of pnl");
    QTest::newRow("button") << QStringLiteral("knopf") << QStringLiteral("btn \"&Abbrechen\" needs");
    QTest::newRow("choice") << QStringLiteral("wahl") << QStringLiteral("rad \"keine doppelten Ziffern\" needs");
    QTest::newRow("tool button") << QStringLiteral("werkzeug") << QStringLiteral("tbt \"Statistics...\" needs");
    QTest::newRow("group title over its items") << QStringLiteral("gruppe") << QStringLiteral("title \"Uhr\" of grb");
    QTest::newRow("tab pushed out") << QStringLiteral("reiter") << QStringLiteral("\"Auswertung\" needs");
    QTest::newRow("combo box entry") << QStringLiteral("auswahl") << QStringLiteral("entry \"15 Spiele, 6 Ziffern\"");
    QTest::newRow("table column") << QStringLiteral("tabelle") << QStringLiteral("tbl column 0");
    QTest::newRow("laid out by Qt") << QStringLiteral("sauber") << QString();
  }

  void pruefung() {
    QFETCH(QString, fall);
    QFETCH(QString, befund);
    QWidget fenster;
    fenster.setObjectName(QStringLiteral("fenster"));
    fenster.resize(300, 200);
    auto benannt = [](QWidget* w, const char* n) {
      w->setObjectName(QString::fromLatin1(n));
      return w;
    };
    if (fall == QLatin1String("label")) {
      benannt(new QLabel(QStringLiteral("near"), &fenster), "lbl")->setGeometry(10, 10, 12, 20);
    } else if (fall == QLatin1String("zelle")) {
      auto* l = benannt(new QLabel(QStringLiteral("near"), &fenster), "lbl");
      l->move(291, 14);
      l->adjustSize();
      benannt(new QLineEdit(&fenster), "edt")->setGeometry(l->geometry().right() - 3, 11, 30, 21);
      fenster.resize(400, 100);
    } else if (fall == QLatin1String("rand")) {
      auto* p = benannt(new QFrame(&fenster), "pnl");
      p->setGeometry(0, 0, 60, 40);
      auto* l = new QLabel(QStringLiteral("Weitere Informationen"), p);
      l->move(8, 8);
      l->adjustSize();
    } else if (fall == QLatin1String("knopf")) {
      benannt(new QPushButton(QStringLiteral("&Abbrechen"), &fenster), "btn")->setGeometry(8, 8, 50, 25);
    } else if (fall == QLatin1String("wahl")) {
      benannt(new QRadioButton(QStringLiteral("keine doppelten Ziffern"), &fenster), "rad")->setGeometry(8, 8, 80, 20);
    } else if (fall == QLatin1String("werkzeug")) {
      auto* t = static_cast<QToolButton*>(benannt(new QToolButton(&fenster), "tbt"));
      t->setText(QStringLiteral("Statistics..."));
      t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      t->setIcon(fenster.style()->standardIcon(QStyle::SP_DialogOkButton));
      t->setIconSize(QSize(32, 32));
      t->setGeometry(8, 8, 44, 60);
    } else if (fall == QLatin1String("gruppe")) {
      auto* g = static_cast<QGroupBox*>(benannt(new QGroupBox(QStringLiteral("Uhr"), &fenster), "grb"));
      g->setGeometry(8, 8, 190, 60);
      (new QRadioButton(QStringLiteral("mit Zeit"), g))->setGeometry(8, 2, 100, 20);
    } else if (fall == QLatin1String("reiter")) {
      auto* t = new QTabBar(&fenster);
      for (const char* r : {"Datei", "Anwendung", "Hilfe", "Auswertung"}) t->addTab(QString::fromLatin1(r));
      t->setGeometry(0, 0, 150, 30);
    } else if (fall == QLatin1String("auswahl")) {
      auto* c = static_cast<QComboBox*>(benannt(new QComboBox(&fenster), "cmb"));
      c->addItems({QStringLiteral("12"), QStringLiteral("15 Spiele, 6 Ziffern")});
      c->setGeometry(8, 8, 60, 24);
    } else if (fall == QLatin1String("tabelle")) {
      auto* t = static_cast<QTableWidget*>(benannt(new QTableWidget(1, 2, &fenster), "tbl"));
      t->setHorizontalHeaderLabels({QStringLiteral("möglich vorher"), QStringLiteral("Bits")});
      t->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1.296")));
      t->setColumnWidth(0, 20);
      t->setGeometry(8, 8, 280, 120);
    } else {
      auto* stapel = new QVBoxLayout(&fenster);
      stapel->addWidget(new QLabel(QStringLiteral("Siege in Folge, längste Serie:")));
      auto* g = new QGroupBox(QStringLiteral("Doppelte Ziffern"));
      auto* innen = new QVBoxLayout(g);
      innen->addWidget(new QRadioButton(QStringLiteral("doppelte Ziffern zulassen")));
      innen->addWidget(new QCheckBox(QStringLiteral("mit &Zeit")));
      stapel->addWidget(g);
      auto* knoepfe = new QHBoxLayout;
      knoepfe->addWidget(
          new QPushButton(fenster.style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("&Abbrechen")));
      knoepfe->addWidget(new QPushButton(QStringLiteral("Statistik &löschen...")));
      stapel->addLayout(knoepfe);
      fenster.resize(fenster.sizeHint());
    }
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const QStringList fehler = fehler_in(&fenster, QStringLiteral("fenster"));
    for (const QString& z : fehler) qInfo().noquote() << z;
    if (befund.isEmpty())
      QVERIFY(fehler.isEmpty());
    else
      QVERIFY2(!fehler.filter(befund).isEmpty(), qPrintable(befund));
  }

  void fenster_data() {
    QTest::addColumn<QByteArray>("sprache");
    QTest::addColumn<QString>("fenster");
    const QStringList fenster = {
        QStringLiteral("Hauptfenster"),   QStringLiteral("Anwendungsmenü"), QStringLiteral("Kontextmenü"),
        QStringLiteral("Spiel eingeben"), QStringLiteral("Optionen"),       QStringLiteral("Info"),
        QStringLiteral("Tipp"),           QStringLiteral("Rechner rät"),    QStringLiteral("Rechner rät, gefunden"),
        QStringLiteral("Statistik"),      QStringLiteral("Analyse"),        QStringLiteral("Frage vor neuem Spiel"),
        QStringLiteral("Fehler"),         QStringLiteral("Hilfe")};
    for (const QByteArray& sprache : {QByteArray("en_US.UTF-8"), QByteArray("de_DE.UTF-8")})
      for (const QString& wie : fenster)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(sprache.left(2)), wie)))
            << sprache << wie;
  }

  void fenster() {
    QFETCH(QByteArray, sprache);
    QFETCH(QString, fenster);
    fenster_oeffnen(sprache);
    gezaehlt = 0;
    QStringList fehler;
    if (fenster == QLatin1String("Hauptfenster")) {
      // Every page of the ribbon, as the player picks it.
      for (int i = 0; i < f->rib_zahlfuchs->reiterleiste()->count(); ++i) {
        f->rib_zahlfuchs->seite_waehlen(i);
        QCoreApplication::processEvents();
        fehler << fehler_in(f.get(), QStringLiteral("%1, page %2").arg(fenster).arg(i));
      }
      hinweise_pruefen(f.get(), f->StatusPanel[0], fenster, fehler);
    } else if (fenster == QStringLiteral("Anwendungsmenü")) {
      QMenu* menue = f->rib_zahlfuchs->anwendungsmenue();
      f->rib_zahlfuchs->anwendungsmenue_oeffnen();
      QTRY_VERIFY(menue->isVisible());
      fehler << fehler_in(menue, fenster);
      hinweise_pruefen(menue, f->StatusPanel[0], fenster, fehler);
      // And each submenu, opened beside it.
      for (QAction* a : menue->actions())
        if (QMenu* unter = a->menu()) {
          unter->popup(menue->geometry().topRight());
          QTRY_VERIFY(unter->isVisible());
          fehler << fehler_in(unter, fenster + u' ' + a->text());
          unter->close();
        }
      menue->close();
    } else if (fenster == QStringLiteral("Kontextmenü")) {
      f->pop_menu->popup(f->mapToGlobal(QPoint(100, 300)));
      QTRY_VERIFY(f->pop_menu->isVisible());
      fehler << fehler_in(f->pop_menu, fenster);
      f->pop_menu->close();
    } else if (fenster == QLatin1String("Spiel eingeben")) {
      fehler << modal_pruefen(f->act_play, fenster);
    } else if (fenster == QLatin1String("Optionen")) {
      fehler << modal_pruefen(f->act_options, fenster);
    } else if (fenster == QLatin1String("Info")) {
      fehler << modal_pruefen(f->act_information, fenster);
    } else if (fenster == QLatin1String("Tipp")) {
      fehler << modal_pruefen(f->act_tipp, fenster);
    } else if (fenster == QStringLiteral("Rechner rät")) {
      fehler << modal_pruefen(f->act_rechner, fenster);
    } else if (fenster == QStringLiteral("Rechner rät, gefunden")) {
      // The second guess scored all right: the window says so under the rows.
      fehler << modal_pruefen(f->act_rechner, fenster, {}, [](QWidget* w) {
        auto* r = qobject_cast<Tfrm_rechner*>(w);
        QVERIFY(r && !r->zeilen.isEmpty());
        r->btn_bewertenClick(0);
        QCOMPARE(r->zeilen.size(), 2);
        r->zeilen[1].spe_richtig->setValue(6);
        r->btn_bewertenClick(1);
        QVERIFY(!r->lbl_stand->text().isEmpty());
      });
    } else if (fenster == QLatin1String("Statistik")) {
      fehler << modal_pruefen(f->act_statistik, fenster);
    } else if (fenster == QLatin1String("Analyse")) {
      fehler << modal_pruefen(f->act_analyse, fenster);
    } else if (fenster == QLatin1String("Frage vor neuem Spiel")) {
      fehler << modal_pruefen(f->act_new, fenster);
    } else if (fenster == QLatin1String("Fehler")) {
      // A file that is no game: the file dialog, the question whether to save first, the error.
      fehler << modal_pruefen(f->act_open, fenster, [this](Modal& m) {
        m.dann([this](QWidget* w) { datei_waehlen(w, kein_spiel); });
        m.dann([](QWidget* w) { klicke(w, QCoreApplication::translate("Meldung", "&Nein")); });
      });
    } else if (fenster == QLatin1String("Hilfe")) {
      f.reset();
      Betrachter hilfe;
      QVERIFY(hilfe.datei_laden(QStringLiteral(HILFEDATEI)));
      hilfe.show();
      QVERIFY(QTest::qWaitForWindowExposed(&hilfe));
      hilfe.thema_zeigen(100);
      fehler << fehler_in(&hilfe, fenster);
    }
    if (sprache.startsWith("de"))
      fehler.removeIf([](const QString& z) {
        return std::any_of(DEUTSCH_ZU_ENG.begin(), DEUTSCH_ZU_ENG.end(),
                           [&z](const QString& bekannt) { return z.contains(bekannt); });
      });
    // One line each: the failure message alone would be cut short.
    for (const QString& z : fehler) qInfo().noquote() << z;
    QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 texts without room (above)").arg(fehler.size())));
    // The board alone has 45 captions; every other window at least a text and a button.
    QVERIFY2(gezaehlt >= (fenster == QLatin1String("Hauptfenster") ? 45 : 2), qPrintable(QString::number(gezaehlt)));
  }
};

ZF_TEST_MAIN(TstTextplatz)
#include "tst_textplatz.moc"
