/*
 * Builds a ribbon bar from Qt widgets and drives it from the keyboard. TRibbon lays out a
 * fixed-height strip with the application button, quick access bar and caption over a tab widget
 * whose pages are TRibbonSeite objects, each holding TRibbonGroup button grids in a row. The
 * application button opens a TRibbonApplicationMenu whose submenus sit above a foot row of
 * buttons. An application-wide event filter catches Alt pressed and released alone, and F10 is a
 * shortcut; either one starts a keyboard visit, during which key presses inside the ribbon go to
 * taste(). The visit ends with the focus handed back to the widget remembered when it began.
 */
#include "plattform/Ribbon.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>

#include "plattform/Hinweis.h"
#include "plattform/Zugang.h"

namespace {

// Fixed height of the whole ribbon; the tab widget gets whatever remains below OBERE_LEISTE.
constexpr int HOEHE = 143;
constexpr int OBERE_LEISTE = 24;  // quick access bar and caption
// Also the application button's width and height; at 2 + 40 pixels it ends below the 24-pixel top
// strip.
constexpr int KNOPF_RAND = 40;    // the application button reaches into the tab row
constexpr int KLEINE_HOEHE = 22;

// Ribbon buttons offer no access keys (key tips take their place), so "&" is dropped.
QString ohne_kuerzel(QString text) {
  // Removing the "&" at i shifts the next character into i, and ++i then skips it, so "A&&B" keeps
  // a single "&" and gives "A&B".
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text.at(i) == u'&') text.remove(i, 1);
  return text;
}

}  // namespace

// --- page ---------------------------------------------------------------------------------------

TRibbonSeite::TRibbonSeite(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void TRibbonSeite::mouseMoveEvent(QMouseEvent* e) {
  // Groups and captions track the mouse and hand their moves up here; buttons keep their own hint.
  for (QWidget* w = childAt(e->position().toPoint()); w && w != this; w = w->parentWidget())
    if (qobject_cast<QToolButton*>(w)) return QWidget::mouseMoveEvent(e);
  // Sent again on each move, so the page's hint replaces a button's hint as soon as the pointer is
  // back on free surface.
  if (!statusTip().isEmpty()) {
    QStatusTipEvent tip(statusTip());
    QCoreApplication::sendEvent(this, &tip);
  }
  QWidget::mouseMoveEvent(e);
}

// --- group --------------------------------------------------------------------------------------

TRibbonGroup::TRibbonGroup(const QString& titel, int zeilen, QWidget* parent) : QWidget(parent), zeilenzahl(zeilen) {
  auto* stapel = new QVBoxLayout(this);
  stapel->setContentsMargins(3, 2, 3, 1);
  stapel->setSpacing(0);
  raster = new QGridLayout;
  raster->setContentsMargins(0, 0, 0, 0);
  raster->setHorizontalSpacing(2);
  raster->setVerticalSpacing(0);
  raster->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Stretch factor 1 gives the grid all spare height, which keeps the caption pinned to the
  // bottom.
  stapel->addLayout(raster, 1);
  beschriftung = new QLabel(titel, this);
  beschriftung->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  beschriftung->setForegroundRole(QPalette::PlaceholderText);
  // Without tracking, moves over the group would not reach the page below it.
  setMouseTracking(true);
  beschriftung->setMouseTracking(true);
  stapel->addWidget(beschriftung);
}

QString TRibbonGroup::titel() const { return beschriftung->text(); }

QToolButton* TRibbonGroup::knopf(QAction* befehl) {
  auto* k = new QToolButton(this);
  k->setDefaultAction(befehl);
  k->setText(ohne_kuerzel(befehl->text()));
  k->setAutoRaise(true);
  // Out of the window's Tab chain: the keyboard enters the ribbon by F10 or Alt.
  k->setFocusPolicy(Qt::NoFocus);
  k->setAccessibleDescription(befehl->statusTip());
  return k;
}

QToolButton* TRibbonGroup::gross(QAction* befehl, const QIcon& bild) {
  // A column of small buttons already begun is closed first, so the big button never shares a
  // column. With three rows and two small buttons placed, zeile is 2 and spalte 0; the big one
  // goes to column 1 spanning rows 0 to 2, and spalte becomes 2.
  if (zeile > 0) {
    ++spalte;
    zeile = 0;
  }
  QToolButton* k = knopf(befehl);
  if (!bild.isNull()) k->setIcon(bild);
  k->setIconSize(QSize(32, 32));
  k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  k->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  k->setMinimumWidth(44);
  // qMax keeps the row span at least 1 when the group was built with zero or fewer rows.
  raster->addWidget(k, 0, spalte, qMax(zeilenzahl, 1), 1, Qt::AlignTop);
  ++spalte;
  return k;
}

QToolButton* TRibbonGroup::klein(QAction* befehl) {
  QToolButton* k = knopf(befehl);
  k->setIconSize(QSize(16, 16));
  k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  k->setFixedHeight(KLEINE_HOEHE);
  k->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  raster->addWidget(k, zeile, spalte, Qt::AlignLeft | Qt::AlignTop);
  // With three rows, small buttons land at (0,0), (1,0), (2,0) and then (0,1). With zeilen of 0 or
  // less the test always holds, so each small button gets its own column.
  if (++zeile >= zeilenzahl) {
    zeile = 0;
    ++spalte;
  }
  return k;
}

// --- application menu ---------------------------------------------------------------------------

TRibbonApplicationMenu::TRibbonApplicationMenu(QWidget* parent) : QMenu(parent) {
  auto* fussfeld = new QWidget(this);
  fussfeld->setMinimumWidth(240);
  fuss = new QHBoxLayout(fussfeld);
  fuss->setContentsMargins(4, 4, 4, 4);
  fuss->addStretch(1);
  fusseintrag = new QWidgetAction(this);
  fusseintrag->setDefaultWidget(fussfeld);
  // The separator marks where the foot begins; untermenue() inserts before it, which keeps the
  // foot as the last entry.
  fusslinie = addSeparator();
  addAction(fusseintrag);
}

QMenu* TRibbonApplicationMenu::untermenue(const QString& titel) {
  auto* m = new QMenu(titel, this);
  insertMenu(fusslinie, m);
  return m;
}

QToolButton* TRibbonApplicationMenu::fussknopf(const QString& beschriftung, const QString& hinweis,
                                               const QString& tastenhinweis, QAction* befehl) {
  // Created without a parent; adding it to the foot's layout places it inside the foot widget.
  auto* k = new QToolButton;
  k->setText(beschriftung);
  k->setIcon(befehl->icon());
  k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  k->setProperty("keyTip", tastenhinweis);
  hint_setzen(k, hinweis);
  connect(k, &QToolButton::clicked, this, [this, befehl] {
    // The menu is closed before the command runs, so a dialog the command opens does not appear
    // under an open menu.
    close();
    befehl->trigger();
  });
  // Enter on the highlighted foot runs its first button, under that button's name. The hint stays
  // the button's: the foot's free end has none.
  if (fusseintrag->text().isEmpty()) {
    fusseintrag->setText(beschriftung);
    connect(fusseintrag, &QAction::triggered, k, &QToolButton::click);
  }
  fuss->addWidget(k);
  return k;
}

// --- ribbon -------------------------------------------------------------------------------------

TRibbon::TRibbon(QWidget* parent) : QWidget(parent) {
  setFixedHeight(HOEHE);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  reiter = new QTabWidget(this);
  reiter->setObjectName(QStringLiteral("rib_reiter"));
  reiter->setDocumentMode(false);
  reiter->tabBar()->setFocusPolicy(Qt::NoFocus);
  // Room for the application button, which reaches down into the tab row.
  auto* platzhalter = new QWidget(reiter);
  auto* abstand = new QHBoxLayout(platzhalter);
  abstand->setContentsMargins(0, 0, 0, 0);
  // Matches the application button's width plus a small gap, so the first tab starts to the right
  // of it.
  abstand->addSpacing(KNOPF_RAND + 6);
  reiter->setCornerWidget(platzhalter, Qt::TopLeftCorner);

  knopf_hilfe = new QToolButton(reiter);
  knopf_hilfe->setObjectName(QStringLiteral("rib_hilfeknopf"));
  knopf_hilfe->setText(QStringLiteral("?"));
  knopf_hilfe->setAutoRaise(true);
  knopf_hilfe->setFocusPolicy(Qt::NoFocus);
  zugang_setzen(knopf_hilfe, tr("Hilfe"), tr("Hilfe aufrufen"));
  reiter->setCornerWidget(knopf_hilfe, Qt::TopRightCorner);
  connect(knopf_hilfe, &QToolButton::clicked, this, [this] { Q_EMIT hilfeknopf_geklickt(this); });

  leiste = new QWidget(this);
  auto* reihe = new QHBoxLayout(leiste);
  reihe->setContentsMargins(0, 0, 0, 0);
  reihe->setSpacing(1);

  beschriftung = new QLabel(this);
  beschriftung->setAlignment(Qt::AlignCenter);
  // The caption spans the whole top strip, covering the quick access bar and application button,
  // so it must not take their clicks; resizeEvent also raises those two above it.
  beschriftung->setAttribute(Qt::WA_TransparentForMouseEvents);

  menue = new TRibbonApplicationMenu(this);

  knopf_anwendung = new QToolButton(this);
  knopf_anwendung->setObjectName(QStringLiteral("rib_anwendungsknopf"));
  knopf_anwendung->setIconSize(QSize(32, 32));
  knopf_anwendung->setAutoRaise(true);
  knopf_anwendung->setFocusPolicy(Qt::NoFocus);
  knopf_anwendung->setProperty("keyTip", QStringLiteral("F"));
  zugang_setzen(knopf_anwendung, tr("Anwendungsmenü"), tr("Datei, Extras und Beenden"));
  connect(knopf_anwendung, &QToolButton::clicked, this, &TRibbon::anwendungsmenue_oeffnen);
  auto* taste = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F), this);
  connect(taste, &QShortcut::activated, this, &TRibbon::anwendungsmenue_oeffnen);
  anwendungsbild_setzen();

  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(f10, &QShortcut::activated, this, [this] { tastatur ? tastatur_verlassen() : tastatur_betreten(); });
  // A command chosen from the application menu ends the keyboard's visit, as a button does.
  connect(menue, &QMenu::triggered, this, &TRibbon::tastatur_verlassen);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
    // A menu popping up keeps the visit; anything else that takes the focus ends it.
    if (tastatur && jetzt && !isAncestorOf(jetzt) && jetzt->window()->windowType() != Qt::Popup) {
      tastatur = false;
      vorher = nullptr;
    }
  });
  // Alt alone is a key press and release with nothing between, seen wherever the focus is.
  qApp->installEventFilter(this);
}

QString TRibbon::titel() const { return beschriftung->text(); }

void TRibbon::titel_setzen(const QString& text) { beschriftung->setText(text); }

TRibbonSeite* TRibbon::seite(const QString& name, const QString& titel_text) {
  auto* s = new TRibbonSeite;
  s->setObjectName(name);
  auto* reihe = new QHBoxLayout(s);
  reihe->setContentsMargins(2, 1, 2, 1);
  reihe->setSpacing(0);
  // The stretch stays as the last item so the groups pack to the left; gruppe() depends on it.
  reihe->addStretch(1);
  reiter->addTab(s, titel_text);
  return s;
}

TRibbonGroup* TRibbon::gruppe(TRibbonSeite* s, const QString& name, const QString& titel, int zeilen) {
  auto* g = new TRibbonGroup(titel, zeilen, s);
  g->setObjectName(name);
  // Precondition: s comes from seite(), whose layout is a QHBoxLayout ending in the stretch. On a
  // fresh page count is 1, so the group goes to 0, its line to 1 and the stretch moves to 2; the
  // next group then goes to 2.
  auto* reihe = static_cast<QHBoxLayout*>(s->layout());
  // Groups stand side by side, each closed by a thin line; the stretch stays last.
  const int vor = reihe->count() - 1;
  reihe->insertWidget(vor, g);
  auto* linie = new QFrame(s);
  linie->setFrameShape(QFrame::VLine);
  linie->setFrameShadow(QFrame::Sunken);
  linie->setMouseTracking(true);
  reihe->insertWidget(vor + 1, linie);
  return g;
}

int TRibbon::aktuelle_seite() const { return reiter->currentIndex(); }

void TRibbon::seite_waehlen(int index) { reiter->setCurrentIndex(index); }

QToolButton* TRibbon::schnellknopf(QAction* befehl, const QString& beschriftung) {
  auto* k = new QToolButton(leiste);
  k->setDefaultAction(befehl);
  k->setText(beschriftung);
  // The caption is not shown, so it must not claim an access key either.
  k->setShortcut(QKeySequence());
  k->setAccessibleDescription(befehl->statusTip());
  k->setToolButtonStyle(Qt::ToolButtonIconOnly);
  k->setIconSize(QSize(16, 16));
  k->setAutoRaise(true);
  k->setFocusPolicy(Qt::NoFocus);
  leiste->layout()->addWidget(k);
  // The bar is placed by its size hint only in resizeEvent, so its size is updated here for a
  // button added after the ribbon is laid out.
  leiste->adjustSize();
  return k;
}

void TRibbon::anwendungsmenue_oeffnen() {
  // A second request while the menu is open does nothing, so the pop-up is not repositioned or
  // reopened.
  if (menue->isVisible()) return;
  anwendungsbild_setzen();
  menue->popup(knopf_anwendung->mapToGlobal(QPoint(0, knopf_anwendung->height())));
  // Opened from the keyboard, the first entry is highlighted, as a menu bar's menu would be, and
  // its submenu stays shut until asked for: setActiveAction() would open it, and Down would then
  // walk that submenu instead of this menu.
  if (tastatur && !menue->actions().isEmpty()) {
    // Down on a menu with no highlighted entry highlights its first entry without opening that
    // entry's submenu.
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menue, &runter);
  }
}

// --- keyboard -----------------------------------------------------------------------------------

QTabBar* TRibbon::reiterleiste() const { return reiter->tabBar(); }

QList<TRibbon::Halt> TRibbon::kopfzeile() const {
  // Order of the row for Left, Right and Tab: application button, visible quick buttons, each
  // visible tab, help. All tabs share the tab bar as widget and differ only by index.
  QList<Halt> halte{{knopf_anwendung, -1}};
  for (QToolButton* k : leiste->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
    if (k->isVisibleTo(this)) halte << Halt{k, -1};
  for (int i = 0; i < reiter->count(); ++i)
    if (reiter->isTabVisible(i)) halte << Halt{reiter->tabBar(), i};
  halte << Halt{knopf_hilfe, -1};
  return halte;
}

QList<QToolButton*> TRibbon::seitenknoepfe() const {
  QList<QToolButton*> knoepfe;
  QWidget* seite = reiter->currentWidget();
  if (!seite) return knoepfe;
  // Searches the whole page tree, so the buttons of every group are collected; hidden and disabled
  // ones are never stops.
  for (QToolButton* k : seite->findChildren<QToolButton*>())
    if (k->isVisibleTo(seite) && k->isEnabled()) knoepfe << k;
  // Reading order of the groups: column by column, each from the top.
  std::stable_sort(knoepfe.begin(), knoepfe.end(), [seite](const QToolButton* a, const QToolButton* b) {
    // Positions in page coordinates, so buttons from different groups compare; stable_sort keeps
    // the found order for buttons at the same point.
    const QPoint pa = a->mapTo(seite, QPoint()), pb = b->mapTo(seite, QPoint());
    return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
  });
  return knoepfe;
}

int TRibbon::halt_index(const QList<Halt>& halte) const {
  const QWidget* fokus = QApplication::focusWidget();
  for (qsizetype i = 0; i < halte.size(); ++i)
    if (halte[i].w == fokus && (halte[i].reiter < 0 || halte[i].reiter == reiter->currentIndex()))
      return static_cast<int>(i);
  return -1;
}

void TRibbon::halt_setzen(const Halt& h) {
  if (h.reiter >= 0) reiter->setCurrentIndex(h.reiter);
  h.w->setFocus(Qt::TabFocusReason);
}

void TRibbon::tastatur_betreten() {
  if (tastatur || !isVisible()) return;
  QWidget* fokus = QApplication::focusWidget();
  // Only a focus widget in this window and outside the ribbon is worth returning to; otherwise
  // leaving just clears the focus.
  vorher = fokus && fokus->window() == window() && !isAncestorOf(fokus) ? fokus : nullptr;
  tastatur = true;
  // Entered by a key: the style marks the focus at once, not only after the first arrow key.
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
  // A visit always starts on the selected tab.
  halt_setzen({reiter->tabBar(), reiter->currentIndex()});
}

void TRibbon::tastatur_verlassen() {
  if (!tastatur) return;
  tastatur = false;
  QWidget* fokus = QApplication::focusWidget();
  // vorher is a QPointer, so a widget deleted during the visit reads as null here and the ribbon's
  // own focus is cleared instead.
  if (vorher && vorher->isVisible())
    vorher->setFocus(Qt::OtherFocusReason);
  else if (fokus && isAncestorOf(fokus))
    fokus->clearFocus();
  vorher = nullptr;
}

bool TRibbon::taste(QKeyEvent* e) {
  QWidget* fokus = QApplication::focusWidget();
  const QList<Halt> kopf = kopfzeile();
  const QList<QToolButton*> knoepfe = seitenknoepfe();
  const int k = halt_index(kopf);
  const int s = static_cast<int>(knoepfe.indexOf(qobject_cast<QToolButton*>(fokus)));
  // The focus is on neither a row stop nor a page button, so the key is not the ribbon's and goes
  // on as usual.
  if (k < 0 && s < 0) return false;
  // Wraps around both ends: with i 0, step -1 and n 5 the result is 4.
  auto reihum = [](int i, int schritt, qsizetype n) { return static_cast<int>((i + schritt + n) % n); };
  // The next button above or below in the same column of the page, or -1.
  auto spalte = [&](int schritt) {
    // Relies on the column-wise sort: buttons in the same column are neighbours in knoepfe, so
    // only the direct neighbour needs checking for an equal x.
    const int x = knoepfe[s]->mapTo(this, QPoint()).x();
    const int i = s + schritt;
    return i >= 0 && i < knoepfe.size() && knoepfe[i]->mapTo(this, QPoint()).x() == x ? i : -1;
  };
  const Halt reiter_halt{reiter->tabBar(), reiter->currentIndex()};

  switch (e->key()) {
    case Qt::Key_Escape:
      tastatur_verlassen();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      // In a right-to-left layout Right moves backwards, so the motion follows the screen.
      const int schritt = (e->key() == Qt::Key_Right) == (layoutDirection() == Qt::LeftToRight) ? 1 : -1;
      if (k >= 0)
        halt_setzen(kopf[reihum(k, schritt, kopf.size())]);
      else
        knoepfe[reihum(s, schritt, knoepfe.size())]->setFocus(Qt::TabFocusReason);
      return true;
    }
    case Qt::Key_Down:
      // Down on the application button opens its menu, on any other row stop enters the page at
      // its first button, and inside the page goes down the column, stopping at its foot.
      if (k >= 0 && fokus == knopf_anwendung)
        anwendungsmenue_oeffnen();
      else if (k >= 0 && !knoepfe.isEmpty())
        knoepfe.first()->setFocus(Qt::TabFocusReason);
      else if (k < 0 && spalte(1) >= 0)
        knoepfe[spalte(1)]->setFocus(Qt::TabFocusReason);
      return true;
    case Qt::Key_Up:
      // Up inside the page goes up the column; from a column's top button it returns to the
      // selected tab. On the row above the pages Up does nothing but is still consumed.
      if (k < 0 && spalte(-1) >= 0)
        knoepfe[spalte(-1)]->setFocus(Qt::TabFocusReason);
      else if (k < 0)
        halt_setzen(reiter_halt);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      // One ring: the row above the pages, then the buttons of the selected page.
      const int n = static_cast<int>(kopf.size() + knoepfe.size());
      // Page buttons follow the row stops in one index space: with 6 stops and 4 buttons, the last
      // button is 9, and Tab wraps it to 0, the application button.
      const int i = reihum(k >= 0 ? k : static_cast<int>(kopf.size()) + s, e->key() == Qt::Key_Tab ? 1 : -1, n);
      if (i < kopf.size())
        halt_setzen(kopf[i]);
      else
        knoepfe[i - kopf.size()]->setFocus(Qt::TabFocusReason);
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (fokus == knopf_anwendung) {
        anwendungsmenue_oeffnen();
      } else if (fokus == reiter->tabBar()) {
        if (!knoepfe.isEmpty()) knoepfe.first()->setFocus(Qt::TabFocusReason);
      } else if (auto* knopf = qobject_cast<QToolButton*>(fokus)) {
        // The focus goes back first, so a dialog the command opens returns it there.
        tastatur_verlassen();
        knopf->click();
      }
      return true;
    default:
      return false;
  }
}

bool TRibbon::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
      auto* t = static_cast<QKeyEvent*>(e);
      // Alt pressed with another modifier, or any other key, spoils the Alt-alone gesture; an
      // auto-repeated Alt leaves the state as it was. ShortcutOverride counts too, because a
      // shortcut can consume the key press before the KeyPress is delivered.
      if (t->key() != Qt::Key_Alt || (t->modifiers() & ~Qt::AltModifier))
        alt_allein = false;
      else if (!t->isAutoRepeat())
        alt_allein = true;
      // A key event passed up to parents runs through this filter again; requiring the focus
      // widget as receiver handles each press only once.
      if (e->type() == QEvent::KeyPress && tastatur && o == QApplication::focusWidget() &&
          isAncestorOf(static_cast<QWidget*>(o)))
        return taste(t);
      break;
    }
    case QEvent::KeyRelease: {
      auto* t = static_cast<QKeyEvent*>(e);
      auto* w = qobject_cast<QWidget*>(o);
      // Only releases in this window and without an open pop-up or modal dialog toggle the visit,
      // so Alt in a menu or dialog keeps its usual meaning there.
      if (t->key() == Qt::Key_Alt && alt_allein && !t->isAutoRepeat() && w && w->window() == window() &&
          !QApplication::activePopupWidget() && !QApplication::activeModalWidget()) {
        alt_allein = false;
        tastatur ? tastatur_verlassen() : tastatur_betreten();
        return true;
      }
      break;
    }
    // An Alt-click or a switch away while Alt is held is not Alt alone.
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
      alt_allein = false;
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // Flat buttons show nothing of the focus; raised, the one that has it stands out.
      if (auto* k = qobject_cast<QToolButton*>(o); k && isAncestorOf(k)) k->setAutoRaise(e->type() == QEvent::FocusOut);
      break;
    default:
      break;
  }
  return QWidget::eventFilter(o, e);
}

void TRibbon::anwendungsbild_setzen() {
  QIcon bild = window()->windowIcon();
  // A window without an icon still gets a visible application button.
  if (bild.isNull()) bild = style()->standardIcon(QStyle::SP_ComputerIcon);
  knopf_anwendung->setIcon(bild);
}

bool TRibbon::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::WindowIconChange:
    case QEvent::ApplicationWindowIconChange:
    // The ribbon may change windows or be shown in one whose icon is set later, so the image is
    // taken again from the current window.
    case QEvent::ParentChange:
    case QEvent::Show:
      anwendungsbild_setzen();
      break;
    default:
      break;
  }
  return QWidget::event(e);
}

void TRibbon::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  knopf_anwendung->setGeometry(3, 2, KNOPF_RAND, KNOPF_RAND);
  const QSize schnell = leiste->sizeHint();
  // Centred in the top strip: a bar 22 pixels high sits at y 1.
  leiste->setGeometry(KNOPF_RAND + 8, (OBERE_LEISTE - schnell.height()) / 2, schnell.width(), schnell.height());
  beschriftung->setGeometry(0, 0, width(), OBERE_LEISTE);
  reiter->setGeometry(0, OBERE_LEISTE, width(), height() - OBERE_LEISTE);
  // Siblings created later would otherwise cover them; the application button overlaps the tab
  // widget, and the bar lies under the caption.
  knopf_anwendung->raise();
  leiste->raise();
}
