#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "MainKopf.h"
#include "plattform/Ereignisse.h"
#include "plattform/Hilfe.h"
#include "plattform/Zugang.h"

namespace {

constexpr int REIHENABSTAND = 28;
// The colour of inactive window borders, which read-only cells have always worn here, and the
// text that reads on it: a dark desktop palette must not put its light text on this light ground.
const QColor ZELLENFARBE(0xd4, 0xd0, 0xc8);
const QColor ZELLENTEXT(0x00, 0x00, 0x00);

// A row caption: where the focus lands after a scored guess, so it shows the focus as a control does.
class Reihenkopf : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    QStylePainter maler(this);
    QStyleOptionFocusRect rahmen;
    rahmen.initFrom(this);
    // Styles draw the frame only after Tab was pressed; this focus comes after a turn, by any key.
    rahmen.state |= QStyle::State_KeyboardFocusChange;
    rahmen.backgroundColor = palette().color(QPalette::Window);
    maler.drawPrimitive(QStyle::PE_FrameFocusRect, rahmen);
  }
};

// Room a score caption keeps from its cell when it has to make way.
constexpr int VOR_DER_ZELLE = 3;

// A caption as wide as its text. One that would reach the cell at `bis` (a word longer than
// "gut" in another language) ends short of it instead; one that fits keeps its place.
template <class Art = QLabel>
Art* beschriftung(QWidget* eltern, const QString& name, const QString& text, int links, int oben,
                  int bis = std::numeric_limits<int>::max()) {
  auto* l = new Art(text, eltern);
  l->setObjectName(name);
  l->move(links, oben);
  l->adjustSize();
  if (l->geometry().right() >= bis) l->move(bis - VOR_DER_ZELLE - l->width(), oben);
  return l;
}

QLineEdit* zelle(QWidget* eltern, const QString& name, int links, int oben, const QString& zugang,
                 const QString& bedeutung) {
  auto* e = new QLineEdit(eltern);
  e->setObjectName(name);
  zugang_setzen(e, zugang, bedeutung);
  e->setGeometry(links, oben, 30, 21);
  e->setReadOnly(true);
  e->setContextMenuPolicy(Qt::NoContextMenu);
  QPalette p = e->palette();
  p.setColor(QPalette::Base, ZELLENFARBE);
  p.setColor(QPalette::Text, ZELLENTEXT);
  e->setPalette(p);
  // The cell carries no help of its own; F1 falls through to the board.
  hilfe_setzen(e, HilfeArt::Stichwort, 0);
  return e;
}

}  // namespace

void Tfrm_main::spielfeld_bauen() {
  Panel = new QFrame;
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel->setMinimumSize(0, 0);
  hilfe_setzen(Panel, HilfeArt::Kontext, 100, QStringLiteral("Programm"));
  Panel->installEventFilter(this);
  zugang_setzen(Panel, tr("Spielbrett"));

  for (int r = 0; r < REIHEN; ++r) {
    const int d = REIHENABSTAND * (REIHEN - 1 - r);  // row 0 at the bottom
    const QString nr = QString::number(r);
    // Spoken without the caption's second blank, and each cell with its row, as a sighted player
    // reads them off the board.
    const QString spiel = tr("Spiel %1").arg(nr);
    lbl_spiel[r] =
        beschriftung<Reihenkopf>(Panel, (r == 7 ? QStringLiteral("lpl_spiel_") : QStringLiteral("lbl_spiel_")) + nr,
                                 r < 10 ? tr("Spiel  %1").arg(nr) : spiel, 16, 16 + d);
    lbl_spiel[r]->setAccessibleName(spiel);
    // The focus lands here after a scored guess (zug_ansagen). Readers skip a focus on what does not
    // say it can take one; out of the Tab chain, it adds no stop to the board.
    lbl_spiel[r]->setFocusPolicy(Qt::ClickFocus);
    for (int p = 0; p < STELLEN; ++p)
      edt_sp[r][p] = zelle(Panel, QStringLiteral("edt_sp_%1%2").arg(r).arg(p), 72 + 32 * p, 12 + d,
                           spiel + tr(", Ziffer %1").arg(p + 1), tr("Geratene Ziffer"));
    lbl_weiss[r] = beschriftung(Panel, (r < 12 ? QStringLiteral("lbl_wiess_") : QStringLiteral("lbl_weiss_")) + nr,
                                tr("gut"), 291, 14 + d, 312);
    edt_w[r] = zelle(Panel, QStringLiteral("edt_w_") + nr, 312, 11 + d, spiel + tr(", gut"),
                     tr("Richtige Ziffern an falscher Stelle"));
    lbl_schwarz[r] = beschriftung(Panel, QStringLiteral("lbl_schwarz_") + nr, tr("richtig"), 368, 14 + d, 408);
    edt_s[r] = zelle(Panel, QStringLiteral("edt_s_") + nr, 408, 11 + d, spiel + tr(", richtig"),
                     tr("Richtige Ziffern an richtiger Stelle"));
    // Whoever writes the cells (a turn, New, an opened file), the caption's spoken row follows.
    for (QLineEdit* e :
         {edt_sp[r][0], edt_sp[r][1], edt_sp[r][2], edt_sp[r][3], edt_sp[r][4], edt_sp[r][5], edt_w[r], edt_s[r]})
      connect(e, &QLineEdit::textChanged, this, [this, r] { lbl_spiel[r]->setAccessibleName(reihe_gesprochen(r)); });
  }

  // The board keeps its layout. A window smaller than the board scrolls it instead of cutting off
  // its lower rows; at the designed size nothing scrolls and the board fills the space.
  QRect umfang;
  for (QObject* o : Panel->children())
    if (auto* w = qobject_cast<QWidget*>(o)) umfang |= w->geometry();
  Panel->setMinimumSize(umfang.right() + 1 + umfang.left(), umfang.bottom() + 1 + umfang.top());
  brett_ansicht = new QScrollArea(this);
  brett_ansicht->setObjectName(QStringLiteral("brett_ansicht"));
  brett_ansicht->setFrameShape(QFrame::NoFrame);
  brett_ansicht->setFocusPolicy(Qt::NoFocus);
  brett_ansicht->setWidgetResizable(true);
  brett_ansicht->setWidget(Panel);
  // The range changes as the window is resized, once the new size is known.
  connect(brett_ansicht->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { reihe_im_blick(); });
  // A scored guess fills its row's last cell; a new game or an opened file refills the board.
  for (QLineEdit* e : edt_s)
    connect(e, &QLineEdit::textChanged, this, [this] { QTimer::singleShot(0, this, [this] { reihe_im_blick(); }); });

  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setFixedHeight(19);
  // Panels of fixed widths side by side; a narrow window cuts them off instead of growing. Placed
  // by hand: the bar's own layout keeps margins that left 14 of the panels' 17 pixels, cutting
  // off their lower frame and the text's last row.
  auto* felder = new QWidget(StatusBar);
  felder->setGeometry(2, 2, 448, 17);
  // Under the size grip, which a narrow window's panels would otherwise cover.
  felder->lower();
  const int breiten[3] = {300, 100, 50};
  const QString texte[3] = {tr("Mögliche Ziffern : 0 - 9"), QStringLiteral("00:00:00"), QString()};
  const QString zugang[3] = {tr("Hinweis"), tr("Spielzeit"), QString()};
  for (int i = 0, links = 0; i < 3; links += breiten[i], ++i) {
    StatusPanel[i] = new TStatusFeld(zugang[i], texte[i], felder);
    StatusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    StatusPanel[i]->setGeometry(links, 0, breiten[i] - 2, 17);
    StatusPanel[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  setStatusBar(StatusBar);
}

QString Tfrm_main::panel_text(int panel) const { return StatusPanel[panel]->text(); }

QString Tfrm_main::reihe_gesprochen(int r) const {
  const QString spiel = tr("Spiel %1").arg(r);
  if (edt_w[r]->text().isEmpty() && edt_s[r]->text().isEmpty()) return spiel;
  QStringList ziffern;
  for (const QLineEdit* e : edt_sp[r])
    if (!e->isHidden()) ziffern << e->text();
  // And the guesses left after it, which a sighted player counts off the empty rows above.
  const qint64 n = std::max<qint64>(0, qint64(spiele) - r - 1);
  return tr("%1: %2, gut %3, richtig %4").arg(spiel, ziffern.join(u' '), edt_w[r]->text(), edt_s[r]->text()) +
         QStringLiteral(", ") +
         (n == 0   ? tr("kein Versuch mehr")
          : n == 1 ? tr("noch 1 Versuch")
                   : tr("noch %1 Versuche").arg(n));
}

void Tfrm_main::zug_ansagen(quint32 r) {
  // Given while the dialog may still hold the focus: the window passes it on when it is active again.
  lbl_spiel[r]->setFocus(Qt::OtherFocusReason);
}

namespace {
void nicht_melden(QAccessibleEvent*) {}
}  // namespace

void Tfrm_main::spielfeld_leeren() {
  // Cell by cell, a full board told a screen reader some 240 times of a text removed, a caret
  // moved and a selection changed: its queue flooded and it fell silent for up to a minute after
  // each game, losing the keys pressed meanwhile. The cells are emptied unheard; each row that
  // held something is told once, by its caption.
  QList<int> gefuellt;
  for (int r = 0; r < REIHEN; ++r)
    if (std::any_of(std::begin(edt_sp[r]), std::end(edt_sp[r]), [](QLineEdit* e) { return !e->text().isEmpty(); }) ||
        !edt_w[r]->text().isEmpty() || !edt_s[r]->text().isEmpty())
      gefuellt << r;
  const QAccessible::UpdateHandler vorher = QAccessible::installUpdateHandler(nicht_melden);
  for (int r = 0; r < REIHEN; ++r) {
    for (QLineEdit* e : edt_sp[r]) e->clear();
    edt_w[r]->clear();
    edt_s[r]->clear();
  }
  QAccessible::installUpdateHandler(vorher);
  for (int r : gefuellt) lbl_spiel[r]->setAccessibleName(reihe_gesprochen(r));
  StatusPanel[1]->setText(QStringLiteral("00:00:00"));
}

void Tfrm_main::reihe_im_blick() {
  const int r = static_cast<int>(std::min<quint32>(spiel_nr, REIHEN - 1));
  // A row's cells and captions lie between 11 and 33 pixels below its pitch; a little room around.
  const int oben = REIHENABSTAND * (REIHEN - 1 - r) + 11 - 4;
  const int unten = oben + 23 + 8 + (r > 0 ? REIHENABSTAND : 0);
  QScrollBar* leiste = brett_ansicht->verticalScrollBar();
  const int sicht = brett_ansicht->viewport()->height();
  int wert = leiste->value();
  if (unten > wert + sicht) wert = unten - sicht;
  if (oben < wert) wert = oben;
  leiste->setValue(wert);
}

void Tfrm_main::spielfeld_zeigen(bool reihen_12_bis_14, bool stellen_4_und_5) {
  for (int r = kern::REIHEN_KURZ; r < REIHEN; ++r) {
    for (QWidget* w :
         {static_cast<QWidget*>(lbl_spiel[r]), static_cast<QWidget*>(lbl_weiss[r]), static_cast<QWidget*>(edt_w[r]),
          static_cast<QWidget*>(lbl_schwarz[r]), static_cast<QWidget*>(edt_s[r])})
      w->setVisible(reihen_12_bis_14);
    for (QLineEdit* e : edt_sp[r]) e->setVisible(reihen_12_bis_14);
  }
  const int letzte = reihen_12_bis_14 ? REIHEN : kern::REIHEN_KURZ;
  for (int r = 0; r < letzte; ++r) {
    edt_sp[r][4]->setVisible(stellen_4_und_5);
    edt_sp[r][5]->setVisible(stellen_4_und_5);
  }
  for (int r = 0; r < REIHEN; ++r) lbl_spiel[r]->setAccessibleName(reihe_gesprochen(r));
}

void Tfrm_main::spielfeld_nach_optionen() {
  const kern::Optionen o = optionen();
  spielfeld_zeigen(o.reihen_12_bis_14(), o.stellen_4_und_5());
}

void Tfrm_main::eventHint(QObject*) { StatusPanel[0]->setText(event->Hint); }

bool Tfrm_main::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Panel && e->type() == QEvent::MouseButtonDblClick) {
    // Captions take no mouse input, so their double-clicks arrive here too: only the free surface counts.
    if (!Panel->childAt(static_cast<QMouseEvent*>(e)->position().toPoint())) PanelDblClick(Panel);
    return true;
  }
  return QMainWindow::eventFilter(watched, e);
}
