#include "rechner_dlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "kern/Regeln.h"
#include "plattform/Anwendung.h"
#include "plattform/Hilfe.h"
#include "plattform/Meldung.h"
#include "plattform/Schrift.h"

namespace {

// The window's part of the Auswertung tab's help topic (the help file maps the number to it).
constexpr int HILFE_KONTEXT = 53;
// Rows the window shows without scrolling.
constexpr int SICHTBARE_ZEILEN = 8;

// A score field: a typed digit takes the place of the one shown, however the focus came in (a new
// row gets it from the program, not by Tab, and the caret would stand before the "0").
class Wertfeld : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QSpinBox::focusInEvent(e);
    selectAll();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->text().size() == 1 && e->text().front().isDigit() && !lineEdit()->hasSelectedText()) selectAll();
    QSpinBox::keyPressEvent(e);
  }
};

}  // namespace

Tfrm_rechner::Tfrm_rechner(const kern::Codemenge& menge, qint32 versuche, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      rechner(menge, versuche) {
  setObjectName(QStringLiteral("frm_rechner"));
  setWindowTitle(tr("Rechner rät"));
  setFont(fensterschrift());
  hilfe_setzen(this, HilfeArt::Kontext, HILFE_KONTEXT);

  const qint32 n = menge.stellen();
  lbl_aufgabe =
      new QLabel(tr("Denken Sie sich einen Code aus: %1 Ziffern von 0 bis 8, %2. Schreiben Sie ihn am besten auf. "
                    "Der Rechner rät, und Sie bewerten jeden seiner Versuche: „gut“ zählt die richtigen Ziffern an "
                    "falscher Stelle, „richtig“ die richtigen Ziffern an der richtigen Stelle.")
                     .arg(n)
                     .arg(menge.doppelt ? tr("doppelte Ziffern erlaubt") : tr("jede Ziffer höchstens einmal")),
                 this);
  lbl_aufgabe->setObjectName(QStringLiteral("lbl_aufgabe"));
  lbl_aufgabe->setWordWrap(true);

  auto* innen = new QWidget;
  auto* oben = new QVBoxLayout(innen);
  raster = new QGridLayout;
  raster->setColumnStretch(5, 1);
  const QStringList koepfe = {tr("Versuch"), tr("Tipp des Rechners"), tr("gut"), tr("richtig")};
  for (int s = 0; s < koepfe.size(); ++s) raster->addWidget(new QLabel(koepfe[s], innen), 0, s);
  // The rows stay at the top while there are few.
  oben->addLayout(raster);
  oben->addStretch(1);
  flaeche = new QScrollArea(this);
  flaeche->setObjectName(QStringLiteral("flaeche"));
  flaeche->setWidget(innen);
  flaeche->setWidgetResizable(true);
  flaeche->setFrameShape(QFrame::NoFrame);
  flaeche->setAccessibleName(tr("Versuche des Rechners"));

  lbl_stand = new QLabel(this);
  lbl_stand->setObjectName(QStringLiteral("lbl_stand"));
  lbl_stand->setWordWrap(true);
  lbl_stand->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  lbl_stand->setFocusPolicy(Qt::NoFocus);
  QFont fett = lbl_stand->font();
  fett.setBold(true);
  lbl_stand->setFont(fett);

  auto knopf = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  btn_neu = knopf("btn_neu", tr("&Neu beginnen"));
  btn_hilfe = knopf("btn_hilfe", tr("&Hilfe"));
  btn_schliessen = knopf("btn_schliessen", tr("&Schließen"));
  connect(btn_neu, &QPushButton::clicked, this, &Tfrm_rechner::btn_neuClick);
  // The button's own help settings are empty, so its request falls to the window.
  connect(btn_hilfe, &QPushButton::clicked, this, [this] { Anwendung::instanz()->hilfe_von(btn_hilfe); });
  connect(btn_schliessen, &QPushButton::clicked, this, &QDialog::reject);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(btn_neu);
  knoepfe->addStretch(1);
  knoepfe->addWidget(btn_hilfe);
  knoepfe->addWidget(btn_schliessen);
  auto* stapel = new QVBoxLayout(this);
  stapel->addWidget(lbl_aufgabe);
  stapel->addWidget(flaeche, 1);
  stapel->addWidget(lbl_stand);
  stapel->addLayout(knoepfe);

  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) { fokus_gewechselt(jetzt); });
  btn_neuClick();

  // Room for the text at a width that keeps it to a few lines, and for the first rows: what the
  // rows' area asks for with its first row, and each further row as tall as that one.
  int zeile = 0;
  if (!zeilen.isEmpty())
    for (const QWidget* w : zeilen.first().widgets()) zeile = std::max(zeile, w->sizeHint().height());
  zeile += std::max(0, raster->verticalSpacing());
  flaeche->setMinimumHeight(innen->sizeHint().height() + (SICHTBARE_ZEILEN - 1) * zeile);
  setMinimumWidth(460);
}

QList<QWidget*> Tfrm_rechner::Zeile::widgets() const {
  return {lbl_versuch, lbl_code, static_cast<QWidget*>(spe_gut), static_cast<QWidget*>(spe_richtig), btn_bewerten};
}

void Tfrm_rechner::btn_neuClick() { zeigen(rechner.beginnen()); }

void Tfrm_rechner::btn_bewertenClick(int k) {
  QList<kern::Wertung> gezeigt;
  for (const Zeile& z : std::as_const(zeilen)) gezeigt << kern::Wertung{z.spe_gut->value(), z.spe_richtig->value()};
  zeigen(rechner.bewerten(k, gezeigt));
}

void Tfrm_rechner::zeigen(const kern::Rechner::Schritt& schritt) {
  using Folge = kern::Rechner::Folge;
  const QList<kern::Rechner::Zeile>& liste = rechner.zeilen();
  const qint32 n = rechner.menge().stellen();
  if (schritt.folge == Folge::Unveraendert) return;
  zeilen_kuerzen(schritt.behalten);
  for (qsizetype k = zeilen.size(); k < liste.size(); ++k) zeile_anlegen(liste[k].code);
  stand_zeigen({});

  const qsizetype k = schritt.zeile;
  switch (schritt.folge) {
    case Folge::Geraten:
    case Folge::Unveraendert:
      return;
    case Folge::Gefunden: {
      const QString code = kern::ziffern_text(liste[k].code, n);
      stand_zeigen(k == 0 ? tr("Gefunden im ersten Versuch: %1").arg(code)
                          : tr("Gefunden in %1 Versuchen: %2").arg(k + 1).arg(code));
      btn_schliessen->setDefault(true);
      // The focus goes to the result, so a screen reader speaks it.
      lbl_stand->setFocus(Qt::OtherFocusReason);
      return;
    }
    case Folge::Aufgegeben:
      stand_zeigen(tr("Nach %1 Versuchen nicht gefunden. Prüfen Sie Ihre Bewertungen.").arg(liste.size()));
      lbl_stand->setFocus(Qt::OtherFocusReason);
      return;
    case Folge::Widerspruch:
      einwand(tr("Ihre Bewertungen passen zu keinem Code."),
              tr("Korrigieren Sie eine Bewertung und drücken Sie in ihrer Zeile „Bewerten“."), k);
      return;
    case Folge::Unmoeglich:
      einwand(tr("Unmögliche Bewertung in Versuch %1: gut und richtig zusammen höchstens %2.").arg(k + 1).arg(n),
              tr("Korrigieren Sie sie und drücken Sie „Bewerten“."), k);
      return;
    case Folge::Zurueckgehalten:
      einwand(tr("Die Bewertung von Versuch %1 wurde geändert, aber nicht bestätigt.").arg(k + 1),
              tr("Drücken Sie dort „Bewerten“, oder stellen Sie die alte Bewertung wieder ein."), k);
      return;
  }
}

void Tfrm_rechner::einwand(const QString& text, const QString& rat, qsizetype k) {
  stand_zeigen(text + QLatin1Char(' ') + rat);
  meldung_info(text + QLatin1Char('\n') + rat);
  // Back to the keyboard here, whether or not the desktop hands the focus back by itself.
  activateWindow();
  if (k < 0 || k >= zeilen.size()) return;
  zeilen[k].btn_bewerten->setDefault(true);
  zeilen[k].spe_gut->setFocus(Qt::OtherFocusReason);
  flaeche->ensureWidgetVisible(zeilen[k].btn_bewerten);
}

void Tfrm_rechner::zeile_anlegen(const qint32 code[kern::STELLEN]) {
  const int k = int(zeilen.size());
  const qint32 n = rechner.menge().stellen();
  QWidget* innen = flaeche->widget();
  Zeile z;
  std::copy(code, code + kern::STELLEN, z.code);
  const QString name = QString::number(k);
  const QString versuch = tr("Versuch %1").arg(k + 1);
  const QString beschreibung = tr("Versuch %1: %2").arg(k + 1).arg(kern::ziffern_text(code, n));

  z.lbl_versuch = new QLabel(versuch, innen);
  z.lbl_versuch->setObjectName(QStringLiteral("lbl_versuch_") + name);
  z.lbl_code = new QLabel(kern::ziffern_text(code, n), innen);
  z.lbl_code->setObjectName(QStringLiteral("lbl_code_") + name);
  z.lbl_code->setFont(fensterschrift(16, true));
  z.lbl_code->setAccessibleName(beschreibung);
  z.lbl_code->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto feld = [&](const char* art, const QString& zugang) {
    auto* s = new Wertfeld(innen);
    s->setObjectName(QString::fromLatin1(art) + name);
    s->setRange(0, n);
    s->setAccessibleName(zugang);
    s->setAccessibleDescription(beschreibung);
    return s;
  };
  // A new guess takes the focus in its "gut" field: named with the guess, so a reader says it.
  z.spe_gut = feld("spe_gut_", tr("%1, gut").arg(beschreibung));
  z.spe_richtig = feld("spe_richtig_", tr("richtig"));
  z.btn_bewerten = new QPushButton(tr("Bewerten"), innen);
  z.btn_bewerten->setObjectName(QStringLiteral("btn_bewerten_") + name);
  z.btn_bewerten->setAccessibleDescription(beschreibung);
  connect(z.btn_bewerten, &QPushButton::clicked, this, [this, k] { btn_bewertenClick(k); });

  raster->addWidget(z.lbl_versuch, k + 1, 0);
  raster->addWidget(z.lbl_code, k + 1, 1);
  raster->addWidget(z.spe_gut, k + 1, 2);
  raster->addWidget(z.spe_richtig, k + 1, 3);
  raster->addWidget(z.btn_bewerten, k + 1, 4);

  // Row by row, then the buttons at the foot.
  QWidget* vorher = zeilen.isEmpty() ? nullptr : zeilen.last().btn_bewerten;
  for (QWidget* w : {static_cast<QWidget*>(z.spe_gut), static_cast<QWidget*>(z.spe_richtig),
                     static_cast<QWidget*>(z.btn_bewerten)}) {
    if (vorher) setTabOrder(vorher, w);
    vorher = w;
  }
  setTabOrder(z.btn_bewerten, lbl_stand);
  setTabOrder(lbl_stand, btn_neu);
  setTabOrder(btn_neu, btn_hilfe);
  setTabOrder(btn_hilfe, btn_schliessen);
  zeilen << z;

  // Shown now, not when the layout gets round to it, so the focus can go to the new row.
  for (QWidget* w : z.widgets()) w->show();
  z.btn_bewerten->setDefault(true);
  z.spe_gut->setFocus(Qt::OtherFocusReason);
  raster->activate();
  flaeche->widget()->adjustSize();
  flaeche->ensureWidgetVisible(z.btn_bewerten);
}

void Tfrm_rechner::zeilen_kuerzen(qsizetype anzahl) {
  while (zeilen.size() > anzahl) {
    for (QWidget* w : zeilen.takeLast().widgets()) delete w;
  }
}

void Tfrm_rechner::stand_zeigen(const QString& text) {
  lbl_stand->setText(text);
  // Reached with Tab, and read by a screen reader, only while it says something.
  lbl_stand->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void Tfrm_rechner::fokus_gewechselt(QWidget* jetzt) {
  for (const Zeile& z : std::as_const(zeilen))
    if (jetzt == z.spe_gut || jetzt == z.spe_richtig) z.btn_bewerten->setDefault(true);
}
