/*
 * TRadioGroup is a group box whose radio buttons sit in a QButtonGroup under ids 0, 1, … in item
 * order, and Tab stops only on the checked button. An accessibility factory, installed once, makes
 * screen readers read each TRadioGroup by its caption. Tdlg_optionen places four such groups and
 * three buttons at fixed spots, chains the tab order through the groups' buttons, and centres over
 * the main window when first shown. On each non-spontaneous show it puts focus on the first
 * group's chosen item. The global `dlg_optionen` is cleared when the dialog it points to is
 * destroyed.
 */
#include "optionen_dlg.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "plattform/Anwendung.h"
#include "plattform/Hilfe.h"
#include "plattform/Hinweis.h"
#include "plattform/Mittig.h"
#include "plattform/Schrift.h"
#include "plattform/Standardbild.h"
#include "plattform/Zugang.h"

Tdlg_optionen* dlg_optionen = nullptr;

namespace {

// A group is read by its caption and described only where that was set; the tooltip, which
// Qt would take instead, says the caption again.
class GruppenZugang : public QAccessibleWidget {
 public:
  explicit GruppenZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    const auto* g = static_cast<const QGroupBox*>(widget());
    // With no accessible name set, the caption is read with every & removed, so "&Uhr" would read
    // "Uhr". The description is only the one set, even when empty.
    if (t == QAccessible::Name && g->accessibleName().isEmpty()) return QString(g->title()).remove(u'&');
    if (t == QAccessible::Description) return g->accessibleDescription();
    return QAccessibleWidget::text(t);
  }
};

// Qt asks with the object's class name. Any other class gets nullptr, leaving Qt's own interface.
QAccessibleInterface* gruppen_zugang(const QString& klasse, QObject* o) {
  if (klasse == QLatin1String("TRadioGroup") && o && o->isWidgetType())
    return new GruppenZugang(static_cast<QWidget*>(o));
  return nullptr;
}

}  // namespace

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), knoepfe(new QButtonGroup(this)) {
  // A function-local static runs its initializer once, so the factory is installed by the first
  // group ever built.
  static const bool eingerichtet = [] {
    QAccessible::installFactory(gruppen_zugang);
    return true;
  }();
  Q_UNUSED(eingerichtet);
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(8, 2, 8, 4);
  spalte->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* r = new QRadioButton(items[i], this);
    r->setFocusPolicy(Qt::ClickFocus);
    // The id is the item index, so ItemIndex returns it directly, or -1 while nothing is checked.
    knoepfe->addButton(r, i);
    spalte->addWidget(r);
  }
  // Tab stops on the chosen item only; the arrow keys move between the items and choose.
  connect(knoepfe, &QButtonGroup::idToggled, this, [this](int id, bool an) {
    QAbstractButton* b = knoepfe->button(id);
    // The button group is exclusive, so checking one item toggles the old one off and returns it
    // to ClickFocus.
    b->setFocusPolicy(an ? Qt::StrongFocus : Qt::ClickFocus);
  });
  // Checking item 0 also gives it StrongFocus through the handler above; an empty item list leaves
  // nothing checked.
  setItemIndex(0);
}

QList<QWidget*> TRadioGroup::Knoepfe() const {
  QList<QWidget*> liste;
  for (QAbstractButton* b : knoepfe->buttons()) liste << b;
  return liste;
}

int TRadioGroup::ItemIndex() const { return knoepfe->checkedId(); }

void TRadioGroup::setItemIndex(int index) {
  // An index with no button is ignored.
  if (QAbstractButton* b = knoepfe->button(index)) b->setChecked(true);
}

Tdlg_optionen::Tdlg_optionen(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("dlg_optionen"));
  setWindowTitle(tr("Optionen"));
  // The size is fixed, and every child is placed by absolute geometry within it.
  setFixedSize(404, 198);
  setFont(fensterschrift());
  hilfe_setzen(this, HilfeArt::Kontext, 104, tr("Optionen"));

  auto gruppe = [this](const char* name, const QString& caption, const QStringList& items, const QString& hint,
                       QRect ort) {
    auto* g = new TRadioGroup(caption, items, this);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(ort);
    hint_setzen(g, hint);
    return g;
  };
  auto knopf = [this](const char* name, const QString& caption, QStyle::StandardPixmap bild, QRect ort) {
    auto* b = new QPushButton(caption, this);
    standardbild_setzen(b, bild);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(ort);
    return b;
  };

  // Item 0 is 15 games and 1 is 12; in the digit group, 0 is 6 digits and 1 is 4. These indices
  // are what ItemIndex reports.
  rgr_spiele = gruppe("rgr_spiele", tr("Anzahl Spiele"), {tr("15 Spiele"), tr("12 Spiele")},
                      tr("Anzahl Spiele| Anzahl der Spiele"), {7, 16, 190, 60});
  rgr_zahlen = gruppe("rgr_zahlen", tr("Anzahl Ziffern"), {tr("6 Ziffern"), tr("4 Ziffern ")},
                      tr("Anzahl Ziffern| Anzahl der Ziffern"), {205, 16, 190, 60});
  rgr_zeit = gruppe("rgr_zeit", tr("Uhr"), {tr("ohne Zeit"), tr("mit Zeit")}, tr("Uhr| Mit oder ohne Zeiteinblendung"),
                    {7, 88, 190, 60});
  btn_ok = knopf("btn_ok", tr("OK"), QStyle::SP_DialogOkButton, {66, 160, 81, 25});
  btn_cancel = knopf("btn_cancel", tr("&Abbrechen"), QStyle::SP_DialogCancelButton, {162, 160, 81, 25});
  btn_help = knopf("btn_help", tr("&Hilfe "), QStyle::SP_DialogHelpButton, {258, 160, 81, 25});
  rgr_gleich =
      gruppe("rgr_gleich", tr("Doppelte Ziffern"), {tr("doppelte Ziffern zulassen"), tr("keine doppelten Ziffern")},
             tr("doppelte Ziffern |Doppelte Ziffern zulassen"), {205, 88, 190, 60});

  // Only OK is default or auto-default, so Enter anywhere in the dialog means OK.
  btn_ok->setDefault(true);
  btn_ok->setAutoDefault(true);
  btn_cancel->setAutoDefault(false);
  btn_help->setAutoDefault(false);
  connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The button's own help settings are empty, so its request falls to the dialog.
  hilfe_setzen(btn_help, HilfeArt::Stichwort, 6);
  connect(btn_help, &QPushButton::clicked, this, [this] { Anwendung::instanz()->hilfe_von(btn_help); });

  // rgr_gleich comes last, after the buttons.
  QList<QWidget*> folge;
  for (QWidget* w :
       std::initializer_list<QWidget*>{rgr_spiele, rgr_zahlen, rgr_zeit, btn_ok, btn_cancel, btn_help, rgr_gleich}) {
    // A group contributes its radio buttons themselves. Since only the checked one takes Tab, each
    // group is a single tab stop.
    if (auto* g = qobject_cast<TRadioGroup*>(w))
      folge << g->Knoepfe();
    else
      folge << w;
  }
  // Each widget is chained to the next, giving the order listed above.
  for (qsizetype i = 1; i < folge.size(); ++i) setTabOrder(folge[i - 1], folge[i]);
  eingabetaste_durchreichen(this);
  knopfnamen_putzen(this);
  // A group is read by its caption; its tooltip would only say that again. Only the clock's long
  // hint tells more than its caption.
  rgr_zeit->setAccessibleDescription(rgr_zeit->statusTip().trimmed());
}

void Tdlg_optionen::setVisible(bool visible) {
  // Work is done only when the dialog goes from hidden to shown. The window is created first so
  // that it can be centred before it appears.
  if (visible && !isVisible()) {
    if (!testAttribute(Qt::WA_WState_Created)) create();
    ueber_hauptfenster_zentrieren(this);
  }
  QDialog::setVisible(visible);
}

void Tdlg_optionen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Every showing starts on the first group, on its chosen item.
  if (!e->spontaneous())
    for (QWidget* k : rgr_spiele->Knoepfe())
      if (static_cast<QAbstractButton*>(k)->isChecked()) k->setFocus(Qt::TabFocusReason);
}

Tdlg_optionen::~Tdlg_optionen() {
  // The global is reset only if it points at this dialog.
  if (dlg_optionen == this) dlg_optionen = nullptr;
}
