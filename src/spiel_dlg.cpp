#include "spiel_dlg.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "kern/Vergleich.h"
#include "plattform/Anwendung.h"
#include "plattform/Hilfe.h"
#include "plattform/Hinweis.h"
#include "plattform/Meldung.h"
#include "plattform/Mittig.h"
#include "plattform/Schrift.h"
#include "plattform/Standardbild.h"
#include "plattform/Zugang.h"
#include "ui_spiel_dlg.h"

Tdlg_spiel* dlg_spiel = nullptr;

namespace {

const char* const ZIFFER_NAMEN[10] = {"null",  "eins",  "zwei",   "drei", "vier",
                                      "fuenf", "sechs", "sieben", "acht", "neun"};
// Name endings of the rows in the order of Tdlg_spiel::Reihe.
const char* const REIHEN_ENDUNG[3] = {"2", "", "1"};

// The dialog's layout, in pixels at 96 dots per inch.
constexpr int BREITE = 567;
constexpr int HOEHE = 290;
constexpr int KACHEL_SCHRIFT = 16;  // pixel size of the tiles' bold digits
// Reset puts the tiles into one row at this top, one digit every RESET_ABSTAND from the left.
constexpr int RESET_OBEN = 180;
constexpr int RESET_ABSTAND = 30;
constexpr int RESET_WERT = 5;
// A drop from this height down leaves the tile where it was dropped.
constexpr int ABLAGE_AB = 21;
// A tile dropped on a field parks at this top, this far right of the field's left in its group box.
constexpr int PARKEN_OBEN = 80;
constexpr int PARKEN_VERSATZ = 140;

// Holds a flag for the duration of a call into the base class.
class Halten {
 public:
  explicit Halten(bool& f) : flag(f) { flag = true; }
  ~Halten() { flag = false; }
  Halten(const Halten&) = delete;
  Halten& operator=(const Halten&) = delete;

 private:
  bool& flag;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TSpinEdit

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
  setRange(0, 9);
  setSingleStep(1);
  setValue(5);
  lineEdit()->setMaxLength(1);
  // Tiles are dropped on the field, not on the text inside it.
  lineEdit()->setAcceptDrops(false);
  lineEdit()->installEventFilter(this);
}

bool TSpinEdit::zeichen_erlaubt(QChar c) const {
  return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || QString(c) == locale().decimalPoint();
}

int TSpinEdit::Value() const { return valueFromText(text()); }

QValidator::State TSpinEdit::validate(QString& text, int&) const {
  if (text.isEmpty()) return QValidator::Acceptable;
  if (text.size() == 1 && zeichen_erlaubt(text.front())) return QValidator::Acceptable;
  return QValidator::Invalid;
}

void TSpinEdit::fixup(QString&) const {}

int TSpinEdit::valueFromText(const QString& text) const {
  bool ok = false;
  const int v = text.toInt(&ok);
  return ok ? v : 0;
}

QString TSpinEdit::textFromValue(int value) const {
  if (text_halten && valueFromText(lineEdit()->text()) == value) return lineEdit()->text();
  return QSpinBox::textFromValue(value);
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  // "+", "-" or nothing reads as 0, yet stepping down must still turn it into the digit 0.
  if (text() != QSpinBox::textFromValue(value())) return StepUpEnabled | StepDownEnabled;
  return QSpinBox::stepEnabled();
}

void TSpinEdit::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  const bool befehl = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!befehl && t.size() == 1 && t.front().isPrint() && !zeichen_erlaubt(t.front())) {
    QApplication::beep();
    e->accept();
    return;
  }
  // The field holds one character: a new one takes the place of the old instead of being refused.
  if (!befehl && t.size() == 1 && zeichen_erlaubt(t.front()) && !lineEdit()->hasSelectedText() &&
      lineEdit()->text().size() >= lineEdit()->maxLength())
    lineEdit()->selectAll();
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    Halten h(text_halten);
    QSpinBox::keyPressEvent(e);
    return;
  }
  QSpinBox::keyPressEvent(e);
  if (!befehl && t.size() == 1 && t.front() >= u'0' && t.front() <= u'9' && text() == t) Q_EMIT ziffer_getippt();
}

bool TSpinEdit::eventFilter(QObject* o, QEvent* e) {
  // A click into the field selects its character, so what is typed next replaces it.
  if (o == lineEdit() && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText())
    QTimer::singleShot(0, lineEdit(), [l = lineEdit()] {
      if (l->hasFocus()) l->selectAll();
    });
  return QSpinBox::eventFilter(o, e);
}

void TSpinEdit::focusOutEvent(QFocusEvent* e) {
  Halten h(text_halten);
  QSpinBox::focusOutEvent(e);
}

void TSpinEdit::showEvent(QShowEvent* e) {
  Halten h(text_halten);
  QSpinBox::showEvent(e);
}

// ---------------------------------------------------------------------------------------------
// Tdlg_spiel

Tdlg_spiel::Tdlg_spiel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ui(new Ui::Tdlg_spiel) {
  setFont(fensterschrift());
  ui->setupUi(this);
  setFixedSize(BREITE, HOEHE);
  hilfe_setzen(this, HilfeArt::Kontext, 102, QStringLiteral("Spielen"));
  eingabetaste_durchreichen(this);
  setAcceptDrops(true);

  grb_spiel = ui->grb_spiel;
  spe_zahl[0] = ui->spe_zahl_0;
  spe_zahl[1] = ui->spe_zahl_1;
  spe_zahl[2] = ui->spe_zahl_2;
  spe_zahl[3] = ui->spe_zahl_3;
  spe_zahl[4] = ui->spe_zahl_4;
  spe_zahl[5] = ui->spe_zahl_5;
  btn_ok = ui->btn_ok;
  btn_cancel = ui->btn_cancel;
  btm_help = ui->btm_help;
  btn_reset = ui->btn_reset;
  btn_pruefen = ui->btn_pruefen;

  for (int i = 0; i < 6; ++i) {
    TSpinEdit* f = spe_zahl[i];
    hint_setzen(f, tr("Ziffer %1 |Ziffer %1 eingeben").arg(i + 1));
    // Otherwise all six would be read by the group box's caption, "Ziffern".
    zugang_setzen(f, tr("Ziffer %1").arg(i + 1), f->statusTip());
    hilfe_setzen(f, HilfeArt::Stichwort, 0);
    f->setAcceptDrops(true);
    f->installEventFilter(this);
    connect(f, &TSpinEdit::ziffer_getippt, this, [this, f] { weiter_nach(f); });
  }

  standardbild_setzen(btn_ok, QStyle::SP_DialogOkButton);
  standardbild_setzen(btn_cancel, QStyle::SP_DialogCancelButton);
  standardbild_setzen(btm_help, QStyle::SP_DialogHelpButton);
  standardbild_setzen(btn_reset, QStyle::SP_BrowserReload);
  connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Empty help settings of its own: the request falls to the dialog.
  hilfe_setzen(btm_help, HilfeArt::Kontext, 0, QStringLiteral("Spielen"));
  connect(btm_help, &QPushButton::clicked, this, [this] { Anwendung::instanz()->hilfe_von(btm_help); });
  knopfnamen_putzen(this);
  connect(btn_reset, &QPushButton::clicked, this, [this] {
    btn_resetClick(btn_reset);
    done(mrRetry);
  });
  hint_setzen(btn_pruefen, tr("Prüfen |Sagt, ob der Versuch noch der Code sein kann"));
  standardbild_setzen(btn_pruefen, QStyle::SP_DialogApplyButton);
  connect(btn_pruefen, &QPushButton::clicked, this, [this] { btn_pruefenClick(btn_pruefen); });

  const QFont ziffern_schrift = fensterschrift(KACHEL_SCHRIFT, true);
  for (int r = 0; r < 3; ++r) {
    for (int d = 0; d < 10; ++d) {
      const QString name =
          QStringLiteral("lbl_%1%2").arg(QLatin1String(ZIFFER_NAMEN[d]), QLatin1String(REIHEN_ENDUNG[r]));
      QLabel* t = findChild<QLabel*>(name);
      Q_ASSERT(t);
      t->setFont(ziffern_schrift);
      zugang_setzen(t, tr("Ziffer %1 ziehen").arg(d), tr("Auf ein Ziffernfeld ziehen"));
      // No key can use a tile and the fields do the same job: a reader would only list 30 of them.
      vorleser_uebergehen(t);
      t->installEventFilter(this);
      kacheln[r][d] = t;
    }
  }
}

Tdlg_spiel::~Tdlg_spiel() {
  delete ui;
  if (dlg_spiel == this) dlg_spiel = nullptr;
}

void Tdlg_spiel::kacheln_anpassen() {
  // The substitute font may be wider than the one the layout was made for: the tile grows to its
  // digit, its top left stays. Measured at the first showing, so start-up need not load the font.
  const QFontMetrics masse(fensterschrift(KACHEL_SCHRIFT, true));
  for (auto& reihe : kacheln)
    for (QLabel* t : reihe)
      t->resize(std::max(t->width(), masse.horizontalAdvance(t->text()) + 1), std::max(t->height(), masse.height()));
  kacheln_angepasst = true;
}

void Tdlg_spiel::setVisible(bool visible) {
  if (visible && !kacheln_angepasst) kacheln_anpassen();
  if (visible && !isVisible()) {
    if (!testAttribute(Qt::WA_WState_Created)) create();
    ueber_hauptfenster_zentrieren(this);
  }
  const bool oeffnen = visible && !isVisible();
  QDialog::setVisible(visible);
  if (oeffnen) {
    // Every opening starts at the first digit, selected: typing a guess with Tab between the
    // digits fills the positions in order.
    for (TSpinEdit* f : spe_zahl) {
      if (f->isHidden()) continue;
      f->setFocus(Qt::TabFocusReason);
      f->lineEdit()->selectAll();
      break;
    }
  }
}

void Tdlg_spiel::weiter_nach(TSpinEdit* feld) {
  const auto* hier = std::find(std::begin(spe_zahl), std::end(spe_zahl), feld);
  for (auto* f = hier + 1; f < std::end(spe_zahl); ++f) {
    if ((*f)->isHidden()) continue;
    (*f)->setFocus(Qt::TabFocusReason);
    return;
  }
  btn_ok->setFocus(Qt::TabFocusReason);
}

void Tdlg_spiel::done(int r) {
  setResult(r);
  bool schliessen = true;
  FormClose(this, schliessen);
  if (!schliessen) {
    setResult(0);
    return;
  }
  QDialog::done(r);
}

void Tdlg_spiel::FormClose(QObject*, bool& Schliessen) {
  if (result() == mrRetry) Schliessen = false;
}

void Tdlg_spiel::pruefen_gegen(const kern::Codemenge& menge, const QList<kern::Versuch>& versuche) {
  pruef_menge = menge;
  pruef_versuche = versuche;
}

QString Tdlg_spiel::pruef_text() const {
  qint32 eintrag[kern::STELLEN];
  for (int p = 0; p < kern::STELLEN; ++p) eintrag[p] = spe_zahl[p]->Value();
  if (const std::optional<kern::Widerspruch> w = kern::widerspruch(pruef_menge, pruef_versuche, eintrag))
    return tr("Passt nicht zu Spiel %1: dort gäbe er gut %2, richtig %3").arg(w->reihe).arg(w->gut).arg(w->richtig);
  if (!pruef_menge.enthaelt(eintrag)) {
    // A drawn code holds the digits 0 to 8 only.
    const qint32 n = pruef_menge.stellen();
    if (std::any_of(eintrag, eintrag + n, [](qint32 z) { return z > 8; }))
      return tr("Passt zu allen Wertungen, kann aber nicht der Code sein: Der Code hat nur Ziffern von 0 bis 8.");
    return tr(
        "Passt zu allen Wertungen, kann aber nicht der Code sein: In diesem Spiel kommt keine Ziffer doppelt "
        "vor.");
  }
  return tr("Passt zu allen Wertungen: Er kann noch der Code sein.");
}

void Tdlg_spiel::btn_pruefenClick(QObject*) { meldung_info(pruef_text()); }

void Tdlg_spiel::btn_resetClick(QObject*) {
  for (TSpinEdit* f : spe_zahl) f->setValue(RESET_WERT);
  for (Reihe r : {Mitte, Unten, Oben}) {
    for (int d = 0; d < 10; ++d) {
      kacheln[r][d]->move(RESET_ABSTAND * (d + 1), RESET_OBEN);
      kacheln[r][d]->update();
    }
  }
}

int Tdlg_spiel::ziffer(const QLabel* kachel) { return kachel->text().toInt(); }

QString Tdlg_spiel::mime_typ() { return QStringLiteral("application/x-zahlfuchs-ziffer"); }

QLabel* Tdlg_spiel::kachel_von(const QMimeData* daten) const {
  if (!daten || !daten->hasFormat(mime_typ())) return nullptr;
  const QString name = QString::fromUtf8(daten->data(mime_typ()));
  for (const auto& reihe : kacheln)
    for (QLabel* t : reihe)
      if (t->objectName() == name) return t;
  return nullptr;
}

// --- Dragging a tile ---------------------------------------------------------------------------

void Tdlg_spiel::lbl_MouseDown(QLabel* Sender, Qt::MouseButton Button, QPoint pos) {
  if (Button != Qt::LeftButton) return;
  bereit = Sender;
  bereit_punkt = pos;
}

void Tdlg_spiel::ziehen_beginnen(QLabel* kachel) {
  auto* daten = new QMimeData;
  daten->setData(mime_typ(), kachel->objectName().toUtf8());
  auto* zug = new QDrag(kachel);
  zug->setMimeData(daten);
  zug->setPixmap(kachel->grab());
  zug->setHotSpot(bereit_punkt);
  bereit = nullptr;
  drop_ziel = nullptr;
  drop_punkt = {};
  QPointer<QLabel> halter(kachel);
  zug->exec(Qt::MoveAction);
  zug->deleteLater();
  if (!halter) return;
  lbl_EndDrag(kachel, drop_ziel, drop_punkt.x(), drop_punkt.y());
}

void Tdlg_spiel::lbl_EndDrag(QLabel* Sender, QObject* Target, int X, int Y) {
  if (Target && Y >= ABLAGE_AB && Y < frameGeometry().height()) {
    Sender->move(X, Y);
  } else if (Target && Target != this) {
    // Parked below the field it was dropped on.
    Sender->move(static_cast<QWidget*>(Target)->x() + PARKEN_VERSATZ, PARKEN_OBEN);
  }
  // Without a target, or dropped into the dialog's top 20 pixels, the tile stays: the rule for
  // other targets would measure from the dialog's screen position and lose the tile off the dialog.
  Sender->update();
}

void Tdlg_spiel::spe_zahlDragOver(TSpinEdit*, QObject* Source, int, int, bool& Accept) {
  Accept = qobject_cast<QLabel*>(Source) != nullptr;
}

void Tdlg_spiel::spe_zahlDragDrop(TSpinEdit* Sender, QObject* Source, int, int) {
  if (auto* t = qobject_cast<QLabel*>(Source)) Sender->setValue(ziffer(t));
}

void Tdlg_spiel::FormDragOver(QObject*, QObject* Source, int, int, bool& Accept) {
  Accept = qobject_cast<QLabel*>(Source) != nullptr;
}

bool Tdlg_spiel::ueber_feld(TSpinEdit* feld, QEvent* e) {
  auto* de = static_cast<QDropEvent*>(e);
  QLabel* kachel = kachel_von(de->mimeData());
  // The point in the field's edit area, which is what a drop on a field is measured in.
  const QPoint p = feld->lineEdit()->mapFrom(feld, de->position().toPoint());
  bool annehmen = false;
  if (kachel) spe_zahlDragOver(feld, kachel, p.x(), p.y(), annehmen);
  if (!annehmen) {
    de->ignore();
    return true;
  }
  if (e->type() == QEvent::Drop) {
    spe_zahlDragDrop(feld, kachel, p.x(), p.y());
    drop_ziel = feld;
    drop_punkt = p;
  }
  de->acceptProposedAction();
  return true;
}

bool Tdlg_spiel::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type art = e->type();
  const bool ziehen = art == QEvent::DragEnter || art == QEvent::DragMove || art == QEvent::Drop;
  // A drag over anything else (group box, buttons, tiles) ends at the dialog, which refuses it there.

  for (TSpinEdit* f : spe_zahl)
    if (o == f) return ziehen ? ueber_feld(f, e) : false;

  auto* kachel = qobject_cast<QLabel*>(o);
  if (!kachel || o->parent() != this) return false;
  switch (art) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      lbl_MouseDown(kachel, m->button(), m->position().toPoint());
      return m->button() == Qt::LeftButton;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (bereit == kachel && (m->buttons() & Qt::LeftButton) &&
          (m->position().toPoint() - bereit_punkt).manhattanLength() >= QApplication::startDragDistance()) {
        ziehen_beginnen(kachel);
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (bereit == kachel && m->button() == Qt::LeftButton) {
        // Released before the threshold: a drag that ends without a target.
        bereit = nullptr;
        lbl_EndDrag(kachel, nullptr, 0, 0);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

void Tdlg_spiel::dragEnterEvent(QDragEnterEvent* e) { dragMoveEvent(e); }

bool Tdlg_spiel::ueber_flaeche(QDropEvent* e) {
  // Only the free surface is the dialog's own: whatever lies on it refuses the tile. Events that
  // a child ignored arrive here too, so the point decides, not the receiver.
  const QPoint p = e->position().toPoint();
  QLabel* kachel = childAt(p) ? nullptr : kachel_von(e->mimeData());
  bool annehmen = false;
  if (kachel) FormDragOver(this, kachel, p.x(), p.y(), annehmen);
  if (annehmen)
    e->acceptProposedAction();
  else
    e->ignore();
  return annehmen;
}

void Tdlg_spiel::dragMoveEvent(QDragMoveEvent* e) { ueber_flaeche(e); }

void Tdlg_spiel::dropEvent(QDropEvent* e) {
  if (!ueber_flaeche(e)) return;
  drop_ziel = this;
  drop_punkt = e->position().toPoint();
}
