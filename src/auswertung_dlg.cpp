/*
 * Builds the statistics and analysis dialogs and the bar chart the first one uses. Tdlg_statistik
 * shows the counts of the kind chosen in a combo box, from a list handed in. Its game-of-the-day
 * counts arrive later through tage_setzen, and it empties all records after a confirmed delete.
 * Tdlg_analyse fills a row per guess at once and, on the table's first paint, starts a thread for
 * the slow figures. Each result is queued back to the GUI thread and counts offen down until
 * alles_gefuellt is emitted. Closing asks the thread to stop, and the destructor waits for it.
 */
#include "auswertung_dlg.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "kern/Regeln.h"
#include "kern/Vergleich.h"
#include "plattform/Hilfe.h"
#include "plattform/Meldung.h"
#include "plattform/Schrift.h"
#include "plattform/Sprache.h"

namespace {

// Each window's own part of the commands' help topic (the help file maps the numbers to them).
constexpr int HILFE_STATISTIK = 51;
constexpr int HILFE_ANALYSE = 52;

// CustomizeWindowHint lets only the listed title-bar parts show: a title, the system menu and a
// close button.
Qt::WindowFlags dialograhmen() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowCloseButtonHint;
}

// Default button that closes the dialog through accept; both dialogs use it.
QPushButton* schliessen_knopf(QDialog* d) {
  auto* k = new QPushButton(QCoreApplication::translate("Auswertung", "&Schließen"), d);
  k->setObjectName(QStringLiteral("btn_schliessen"));
  k->setDefault(true);
  QObject::connect(k, &QPushButton::clicked, d, &QDialog::accept);
  return k;
}

// The hint's game stops here: it finds every code the game draws in far fewer.
constexpr int RECHNER_HOECHSTENS = 2 * kern::REIHEN;

// Shown where a figure is still being worked out.
const QString NOCH_NICHT = QStringLiteral("…");
// Shown where there is no figure.
const QString KEINE = QStringLiteral("–");

// Bits as every column shows them, to two places.
QString bits_text(std::optional<double> bits) { return bits ? zahlen_der_sprache().toString(*bits, 'f', 2) : KEINE; }

// Nichts breaks out of the switch and takes the text after it.
QString urteil_text(kern::Urteil u) {
  switch (u) {
    case kern::Urteil::Bester:
      return QCoreApplication::translate("Urteil", "bester Versuch");
    case kern::Urteil::Gut:
      return QCoreApplication::translate("Urteil", "gut");
    case kern::Urteil::Schwach:
      return QCoreApplication::translate("Urteil", "schwach");
    case kern::Urteil::Nichts:
      break;
  }
  return QCoreApplication::translate("Urteil", "verrät nichts");
}

// Singular only for exactly one; zero takes the plural form too, e.g. "0 Versuchen".
QString versuche_text(qsizetype n) {
  return n == 1 ? QCoreApplication::translate("Auswertung", "1 Versuch")
                : QCoreApplication::translate("Auswertung", "%1 Versuchen").arg(n);
}

}  // namespace

// --- bar chart ----------------------------------------------------------------------------------

TSiegeNachZuegen::TSiegeNachZuegen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnt_zuege"));
  setAccessibleName(tr("Siege nach Anzahl der Versuche"));
  // Width follows the layout; the height is fixed by sizeHint, one row per bar.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TSiegeNachZuegen::zeigen(const kern::Statistik& s, int zuege) {
  werte.clear();
  // The bar count is clamped to 1..MAX_ZUEGE, so nach_zuegen is never indexed out of range: zuege
  // 0 still shows one bar, and a larger value shows MAX_ZUEGE bars.
  for (int k = 0; k < std::clamp(zuege, 1, kern::MAX_ZUEGE); ++k) werte << s.nach_zuegen[k];
  QStringList beschreibung;
  // A screen reader gets the figures as a list, e.g. "1: 4, 2: 7".
  for (int k = 0; k < werte.size(); ++k) beschreibung << QStringLiteral("%1: %2").arg(k + 1).arg(werte[k]);
  setAccessibleDescription(beschreibung.join(QStringLiteral(", ")));
  // The height depends on the number of bars, so the layout must ask sizeHint again.
  updateGeometry();
  update();
}

// One row of font height plus 2 per bar, plus 4 pixels of margin; e.g. 10 bars at a font height of
// 16 give 10 * 18 + 4 = 184.
QSize TSiegeNachZuegen::sizeHint() const { return QSize(320, int(werte.size()) * (fontMetrics().height() + 2) + 4); }

void TSiegeNachZuegen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics fm = fontMetrics();
  const int zeile = fm.height() + 2;
  // Room for the row numbers: the width of the text "15" plus 8.
  const int links = fm.horizontalAdvance(QStringLiteral("15")) + 8;
  // An empty list gives 0, and a highest value of 0 makes every bar length 0, so the division
  // below never divides by zero.
  const quint32 hoechster = werte.isEmpty() ? 0 : *std::max_element(werte.begin(), werte.end());
  const int zahlbreite = fm.horizontalAdvance(QString::number(hoechster)) + 8;
  // Clamped at 0, so a very narrow widget draws no negative bars.
  const int platz = std::max(0, width() - links - zahlbreite);
  // Each row draws its number right-aligned at the left, then the bar, then its count just after
  // the bar's end. Lengths are computed in 64 bits, so platz times a large count cannot overflow.
  // E.g. platz 200, count 3 and highest 12 give 50 pixels, and a count of 1 out of 1000 still gets
  // 3.
  for (int k = 0; k < werte.size(); ++k) {
    const QRect reihe(0, 2 + k * zeile, width(), zeile);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(0, reihe.y(), links - 6, zeile), Qt::AlignRight | Qt::AlignVCenter, QString::number(k + 1));
    // The longest bar fills the room; a bar of one win is never thinner than a few pixels.
    const int laenge = hoechster ? std::max(werte[k] ? 3 : 0, int(qint64(platz) * werte[k] / hoechster)) : 0;
    const QRect balken(links, reihe.y() + 2, laenge, zeile - 4);
    p.fillRect(balken, palette().color(QPalette::Highlight));
    p.drawText(QRect(links + laenge + 4, reihe.y(), zahlbreite, zeile), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(werte[k]));
  }
}

// --- statistics ---------------------------------------------------------------------------------

Tdlg_statistik::Tdlg_statistik(const QList<Eintrag>& eintraege, const kern::Spielart& aktuell,
                               std::function<bool()> loeschen, QWidget* parent)
    : QDialog(parent, dialograhmen()), eintraege(eintraege), loeschen(std::move(loeschen)) {
  setObjectName(QStringLiteral("dlg_statistik"));
  setWindowTitle(tr("Statistik"));
  setFont(fensterschrift());
  hilfe_setzen(this, HilfeArt::Kontext, HILFE_STATISTIK);

  cmb_spielart = new QComboBox(this);
  cmb_spielart->setObjectName(QStringLiteral("cmb_spielart"));
  // Items follow the order of eintraege, so a combo index is also an index into eintraege and into
  // tage.
  for (const Eintrag& e : eintraege) cmb_spielart->addItem(e.first.titel());
  auto* spielart = new QLabel(tr("&Spielart:"), this);
  spielart->setBuddy(cmb_spielart);

  auto wertfeld = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    // Tab stops at each figure, so a screen reader speaks it with its caption, the label's buddy.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    l->setFocusPolicy(Qt::TabFocus);
    return l;
  };
  lbl_gewonnen = wertfeld("lbl_gewonnen");
  lbl_mit_tipp = wertfeld("lbl_mit_tipp");
  lbl_verloren = wertfeld("lbl_verloren");
  lbl_serie = wertfeld("lbl_serie");
  lbl_beste_serie = wertfeld("lbl_beste_serie");
  lbl_bestzeit = wertfeld("lbl_bestzeit");
  auto* zahlen = new QFormLayout;
  zahlen->addRow(tr("Gewonnen:"), lbl_gewonnen);
  zahlen->addRow(tr("davon mit Tipp:"), lbl_mit_tipp);
  zahlen->addRow(tr("Verloren:"), lbl_verloren);
  zahlen->addRow(tr("Siege in Folge, zurzeit:"), lbl_serie);
  zahlen->addRow(tr("Siege in Folge, längste Serie:"), lbl_beste_serie);
  // A win with the hint sets no best time; the caption says so, or its "–" looks like a fault.
  zahlen->addRow(tr("Bestzeit (nur Spiele mit Uhr, ohne Tipp):"), lbl_bestzeit);

  pnt_zuege = new TSiegeNachZuegen(this);

  lbl_tage = wertfeld("lbl_tage");
  lbl_tage_gewonnen = wertfeld("lbl_tage_gewonnen");
  lbl_tage_serie = wertfeld("lbl_tage_serie");
  lbl_tage_beste_serie = wertfeld("lbl_tage_beste_serie");
  auto* tagesspiel = new QGroupBox(tr("Tagesspiel"), this);
  tagesspiel->setObjectName(QStringLiteral("grb_tagesspiel"));
  auto* tageszahlen = new QFormLayout(tagesspiel);
  tageszahlen->addRow(tr("Tage gespielt:"), lbl_tage);
  tageszahlen->addRow(tr("Tage gewonnen:"), lbl_tage_gewonnen);
  tageszahlen->addRow(tr("Gewonnene Tage in Folge, zurzeit:"), lbl_tage_serie);
  tageszahlen->addRow(tr("Gewonnene Tage in Folge, längste Serie:"), lbl_tage_beste_serie);

  btn_loeschen = new QPushButton(tr("Statistik &löschen..."), this);
  btn_loeschen->setObjectName(QStringLiteral("btn_loeschen"));
  // Not auto-default, so Enter presses Schließen, the default button, rather than the delete.
  btn_loeschen->setAutoDefault(false);
  connect(btn_loeschen, &QPushButton::clicked, this, &Tdlg_statistik::btn_loeschenClick);
  btn_schliessen = schliessen_knopf(this);

  auto* oben = new QHBoxLayout;
  oben->addWidget(spielart);
  oben->addWidget(cmb_spielart, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(btn_loeschen);
  knoepfe->addStretch(1);
  knoepfe->addWidget(btn_schliessen);
  auto* stapel = new QVBoxLayout(this);
  stapel->addLayout(oben);
  stapel->addLayout(zahlen);
  stapel->addSpacing(6);
  stapel->addWidget(new QLabel(tr("Siege nach Anzahl der Versuche:"), this));
  stapel->addWidget(pnt_zuege);
  stapel->addWidget(tagesspiel);
  stapel->addStretch(1);
  stapel->addLayout(knoepfe);
  // Tab moves top to bottom: kind, figures, day figures, then the buttons.
  QWidget* const folge[] = {cmb_spielart,         lbl_gewonnen, lbl_mit_tipp,  lbl_verloren,      lbl_serie,
                            lbl_beste_serie,      lbl_bestzeit, lbl_tage,      lbl_tage_gewonnen, lbl_tage_serie,
                            lbl_tage_beste_serie, btn_loeschen, btn_schliessen};
  for (size_t i = 1; i < std::size(folge); ++i) setTabOrder(folge[i - 1], folge[i]);

  // start stays 0 when aktuell is not in the list, so the first kind is shown.
  qsizetype start = 0;
  for (qsizetype i = 0; i < eintraege.size(); ++i)
    if (eintraege[i].first == aktuell) start = i;
  cmb_spielart->setCurrentIndex(int(start));
  // Connected after the index is set, so that setCurrentIndex does not call anzeigen; the call
  // below fills the labels once.
  connect(cmb_spielart, &QComboBox::currentIndexChanged, this, &Tdlg_statistik::anzeigen);
  // A reader hears no change of the value (see anzeigen): the item the keys chose is announced as
  // focused, as in the open list.
  connect(cmb_spielart, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Only while the box has the focus; changes made without the focus are not announced here.
    if (!cmb_spielart->hasFocus() || i < 0) return;
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(cmb_spielart->view());
    // The item's cell comes from the list's table interface; without either, nothing is sent.
    QAccessibleInterface* eintrag = liste && liste->tableInterface() ? liste->tableInterface()->cellAt(i, 0) : nullptr;
    if (!eintrag) return;
    QAccessibleEvent fokus(eintrag, QAccessible::Focus);
    QAccessible::updateAccessibility(&fokus);
  });
  // tage is still empty here, so the day figures show default records until tage_setzen is called.
  anzeigen();
  cmb_spielart->setFocus();
}

// An index out of range, such as -1 for an empty box, leaves every label as it is.
void Tdlg_statistik::anzeigen() {
  const qsizetype i = cmb_spielart->currentIndex();
  if (i < 0 || i >= eintraege.size()) return;
  const auto& [art, s] = eintraege[i];
  lbl_gewonnen->setText(QString::number(s.gewonnen));
  lbl_mit_tipp->setText(QString::number(s.mit_tipp));
  lbl_verloren->setText(QString::number(s.verloren));
  lbl_serie->setText(QString::number(s.serie));
  lbl_beste_serie->setText(QString::number(s.beste_serie));
  lbl_bestzeit->setText(s.bestzeit ? kern::bestzeit_text(*s.bestzeit) : KEINE);
  // art.spiele is passed as the number of bars to show.
  pnt_zuege->zeigen(s, art.spiele);
  // A reader takes a combo box's value from its selected item, which Qt does not offer it: it
  // would say only "Spielart". The description it speaks when the box takes the focus.
  cmb_spielart->setAccessibleDescription(cmb_spielart->currentText());
  // value(i) gives a default record while tage is unset or shorter than eintraege.
  const kern::Tagesstatistik t = tage.value(i);
  lbl_tage->setText(QString::number(t.tage));
  lbl_tage_gewonnen->setText(QString::number(t.gewonnen));
  // The current run is measured against heute, the date given to tage_setzen.
  lbl_tage_serie->setText(QString::number(t.serie_am(heute)));
  lbl_tage_beste_serie->setText(QString::number(t.beste_serie));
}

// Takes the day records in the order of eintraege, and the date that current runs are measured
// against, then refreshes the labels.
void Tdlg_statistik::tage_setzen(const QList<kern::Tagesstatistik>& t, const QDate& tag) {
  tage = t;
  heute = tag;
  anzeigen();
}

// Asks first. The shown records are reset only when loeschen reports success, so a failure leaves
// the figures as they were.
void Tdlg_statistik::btn_loeschenClick() {
  if (!meldung_frage_nein(tr("Soll die Statistik aller Spielarten gelöscht werden?"))) return;
  if (!loeschen()) {
    meldung_fehler(tr("Die Statistik konnte nicht gelöscht werden."));
    return;
  }
  // Every kind is reset, not just the shown one, because the delete covers all kinds.
  for (Eintrag& e : eintraege) e.second = {};
  for (kern::Tagesstatistik& t : tage) t = {};
  anzeigen();
}

// --- analysis -----------------------------------------------------------------------------------

Tdlg_analyse::Tdlg_analyse(const kern::Codemenge& menge, const QList<kern::Versuch>& versuche, const qint32* code,
                           bool gewonnen, QWidget* parent)
    : QDialog(parent, dialograhmen()), menge(menge), versuche(versuche) {
  setObjectName(QStringLiteral("dlg_analyse"));
  setWindowTitle(tr("Analyse"));
  setFont(fensterschrift());
  hilfe_setzen(this, HilfeArt::Kontext, HILFE_ANALYSE);

  // The analysis runs here in the constructor: the rows and the count of possible codes exist
  // before the window shows, and only the slower columns come from the thread.
  const kern::Analyse a = kern::analysieren(menge, versuche);
  moeglich = a.jetzt_moeglich;
  const qint32 n = menge.stellen();

  QString spiel;
  // A code means a finished game, and the text names its result and code; otherwise it is a
  // running game, with or without guesses.
  if (code) {
    spiel = tr("Letztes Spiel: %1 nach %2. Der Code war %3.")
                .arg(gewonnen ? tr("gewonnen") : tr("verloren"), versuche_text(versuche.size()),
                     kern::ziffern_text(code, n));
  } else if (versuche.isEmpty()) {
    spiel = tr("Laufendes Spiel, noch ohne Versuch.");
  } else {
    spiel = tr("Laufendes Spiel nach %1.").arg(versuche_text(versuche.size()));
  }
  spiel += tr("\n%1 Ziffern, %2: %3 Codes sind denkbar.")
               .arg(n)
               .arg(menge.doppelt ? tr("doppelte Ziffern zulassen") : tr("keine doppelten Ziffern"),
                    zahlen_der_sprache().toString(menge.anzahl()));
  lbl_spiel = new QLabel(spiel, this);
  lbl_spiel->setObjectName(QStringLiteral("lbl_spiel"));

  const QStringList spalten = {tr("Spiel"),
                               tr("Versuch"),
                               tr("gut"),
                               tr("richtig"),
                               tr("möglich vorher"),
                               tr("möglich danach"),
                               tr("Bits"),
                               tr("hätte der Code sein können"),
                               tr("Bits erwartet"),
                               tr("Tipp an der Stelle"),
                               tr("Bits des Tipps"),
                               tr("Urteil")};
  Q_ASSERT(spalten.size() == SPALTEN);
  // One row per guess, plus a last row for the code when the game is finished.
  tbl_analyse = new QTableWidget(int(versuche.size()) + (code ? 1 : 0), int(spalten.size()), this);
  tbl_analyse->setObjectName(QStringLiteral("tbl_analyse"));
  tbl_analyse->setHorizontalHeaderLabels(spalten);
  tbl_analyse->verticalHeader()->hide();
  tbl_analyse->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tbl_analyse->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the table instead of moving from cell to cell.
  tbl_analyse->setTabKeyNavigation(false);
  tbl_analyse->setAccessibleName(tr("Was jeder Versuch verraten hat"));
  auto zelle = [this](int r, int c, const QString& text, bool rechts = true) {
    auto* z = new QTableWidgetItem(text);
    z->setTextAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    tbl_analyse->setItem(r, c, z);
  };
  const QLocale zahlen = zahlen_der_sprache();
  for (int r = 0; r < versuche.size(); ++r) {
    const kern::Versuch& v = versuche[r];
    const kern::Analysezeile& z = a.zeilen[r];
    zelle(r, SpSpiel, tr("Spiel %1").arg(r), false);
    zelle(r, SpVersuch, kern::ziffern_text(v.tipp, n), false);
    zelle(r, SpGut, QString::number(v.gut));
    zelle(r, SpRichtig, QString::number(v.richtig));
    zelle(r, SpVorher, zahlen.toString(z.vorher));
    zelle(r, SpNachher, zahlen.toString(z.nachher));
    zelle(r, SpBits, bits_text(z.bits()));
    zelle(r, SpKoennte, z.haette_code_sein_koennen ? tr("ja") : tr("nein"), false);
    // The four slow columns show "…" until the thread's results arrive.
    zelle(r, SpErwartet, NOCH_NICHT);
    zelle(r, SpTipp, NOCH_NICHT, false);
    zelle(r, SpTippBits, NOCH_NICHT);
    zelle(r, SpUrteil, NOCH_NICHT, false);
    // Kept per row for the verdict that tipp_zeigen works out.
    koennte << z.haette_code_sein_koennen;
  }
  if (code) {
    const int r = int(versuche.size());
    zelle(r, SpSpiel, tr("Code"), false);
    zelle(r, SpVersuch, kern::ziffern_text(code, n), false);
  }
  tbl_analyse->resizeColumnsToContents();
  // Room for what is still to come, so the columns do not jump when it arrives.
  auto platz = [this](int c, const QStringList& texte) {
    const QFontMetrics fm(tbl_analyse->font());
    int breite = tbl_analyse->columnWidth(c);
    for (const QString& t : texte) breite = std::max(breite, fm.horizontalAdvance(t) + 12);
    tbl_analyse->setColumnWidth(c, breite);
  };
  // Widths are measured ahead from the widest expected texts: eights for the hint's digits, 88.88
  // for two-place bits, and all four verdicts.
  const qint32 achten[kern::STELLEN] = {8, 8, 8, 8, 8, 8};
  platz(SpTipp, {kern::ziffern_text(achten, n)});
  platz(SpTippBits, {bits_text(88.88)});
  platz(SpUrteil, {urteil_text(kern::Urteil::Bester), urteil_text(kern::Urteil::Gut),
                   urteil_text(kern::Urteil::Schwach), urteil_text(kern::Urteil::Nichts)});
  tbl_analyse->horizontalHeader()->setStretchLastSection(true);

  lbl_bits = new QLabel(tr("Bits: wie viel eine Wertung verraten hat. Jedes Bit halbiert die möglichen Codes."), this);
  lbl_bits->setObjectName(QStringLiteral("lbl_bits"));
  lbl_bits->setWordWrap(true);

  lbl_rechner = new QLabel(this);
  lbl_rechner->setObjectName(QStringLiteral("lbl_rechner"));
  lbl_rechner->setWordWrap(true);
  lbl_rechner->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbl_rechner->setVisible(code != nullptr);
  if (code)
    lbl_rechner->setText(tr("Wie viele Versuche der Tipp, von Anfang an gespielt, braucht, wird ausgerechnet …"));

  lbl_moeglich = new QLabel((moeglich == 1 ? tr("Jetzt möglich: %1 Code") : tr("Jetzt möglich: %1 Codes"))
                                .arg(zahlen_der_sprache().toString(moeglich)),
                            this);
  lbl_moeglich->setObjectName(QStringLiteral("lbl_moeglich"));
  btn_zeigen = new QPushButton(tr("Einen möglichen Code zeigen"), this);
  btn_zeigen->setObjectName(QStringLiteral("btn_zeigen"));
  btn_zeigen->setAutoDefault(false);
  // With no possible code the button stays off and lbl_code says why, so btn_zeigenClick never
  // runs with moeglich 0.
  btn_zeigen->setEnabled(moeglich > 0);
  connect(btn_zeigen, &QPushButton::clicked, this, &Tdlg_analyse::btn_zeigenClick);
  lbl_code = new QLabel(moeglich ? QString() : tr("Kein Code gibt alle Wertungen."), this);
  lbl_code->setObjectName(QStringLiteral("lbl_code"));
  lbl_code->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Reached by Tab once it shows a code; see btn_zeigenClick.
  lbl_code->setFocusPolicy(moeglich ? Qt::NoFocus : Qt::StrongFocus);
  btn_schliessen = schliessen_knopf(this);

  auto* unten = new QHBoxLayout;
  unten->addWidget(lbl_moeglich);
  unten->addStretch(1);
  unten->addWidget(btn_zeigen);
  auto* fuss = new QHBoxLayout;
  fuss->addWidget(lbl_code, 1);
  fuss->addWidget(btn_schliessen);
  auto* stapel = new QVBoxLayout(this);
  stapel->addWidget(lbl_spiel);
  stapel->addWidget(tbl_analyse, 1);
  stapel->addWidget(lbl_bits);
  stapel->addWidget(lbl_rechner);
  stapel->addLayout(unten);
  stapel->addLayout(fuss);
  // ergebnis_anbieten later puts its button into this chain, between btn_zeigen and lbl_code.
  setTabOrder(tbl_analyse, btn_zeigen);
  setTabOrder(btn_zeigen, lbl_code);
  setTabOrder(lbl_code, btn_schliessen);

  // Wide enough for every column, tall enough for a full game without scrolling.
  int breite = tbl_analyse->frameWidth() * 2;
  for (int c = 0; c < tbl_analyse->columnCount(); ++c) breite += tbl_analyse->columnWidth(c);
  // At least four rows of height, and at most 520 pixels, beyond which a long game scrolls.
  const int zeilen = std::max(tbl_analyse->rowCount(), 4);
  const int hoehe = tbl_analyse->horizontalHeader()->sizeHint().height() +
                    zeilen * tbl_analyse->verticalHeader()->defaultSectionSize() + tbl_analyse->frameWidth() * 2;
  tbl_analyse->setMinimumSize(breite, std::min(hoehe, 520));

  // Kept for arbeit_starten, which runs later.
  mit_code = code != nullptr;
  this->gewonnen = gewonnen;
  // Results still to come: one for the expected bits, one hint per guess, and one for the hint's
  // count when the code is known. E.g. a finished game of 5 guesses gives 5 + 1 + 1 = 7.
  offen = int(versuche.size()) + 1 + (mit_code ? 1 : 0);
  // The thread reads this copy, not the pointer given to the constructor.
  if (code) std::copy(code, code + kern::STELLEN, gesucht);
  // The work starts once the table has been painted, so that it does not hold the painting up.
  tbl_analyse->viewport()->installEventFilter(this);
}

// Starts the work once, on the viewport's first paint; the zero timer lets that paint finish
// first. The event itself is passed on unchanged.
bool Tdlg_analyse::eventFilter(QObject* o, QEvent* e) {
  if (o == tbl_analyse->viewport() && e->type() == QEvent::Paint && !gestartet) {
    gestartet = true;
    QTimer::singleShot(0, this, &Tdlg_analyse::arbeit_starten);
  }
  return QDialog::eventFilter(o, e);
}

void Tdlg_analyse::arbeit_starten() {
  // When the dialog was closed before the timer fired, no thread is started.
  if (geschlossen) return;
  // In a thread of its own: the hint's guess at a point may take some tens of milliseconds.
  laeuft = true;
  // The lambda works on copies of menge, versuche, mit_code and the code, so the thread reads none
  // of the dialog's members; it posts every result back instead.
  arbeit = std::jthread(
      [this, menge = menge, versuche = versuche, mit = mit_code, code = std::to_array(gesucht)](std::stop_token halt) {
        const QList<std::optional<double>> bits = kern::erwartete_bits(menge, versuche);
        // Results are queued to the GUI thread with this as the context, so the table is touched
        // only there.
        QMetaObject::invokeMethod(
            this, [this, bits] { erwartet_zeigen(bits); }, Qt::QueuedConnection);
        // Row r's hint is worked out from the first r guesses, the position before guess r. The
        // stop token is checked between rows.
        for (int r = 0; r < versuche.size() && !halt.stop_requested(); ++r) {
          const std::optional<kern::Tipp> t = kern::tipp(menge, versuche.mid(0, r), kern::Frist::keine());
          QMetaObject::invokeMethod(
              this, [this, r, t] { tipp_zeigen(r, t); }, Qt::QueuedConnection);
        }
        if (mit && !halt.stop_requested()) {
          // The stop token is passed on so the long count can end early, and a stopped count is
          // not posted.
          const std::optional<int> n = kern::rechner_versuche(menge, code.data(), RECHNER_HOECHSTENS, halt);
          if (!halt.stop_requested())
            QMetaObject::invokeMethod(
                this, [this, n] { rechner_zeigen(n); }, Qt::QueuedConnection);
        }
        laeuft = false;
      });
}

// The lambda captures this, so the dialog asks the thread to stop and waits for it. A result still
// queued for this object is discarded by Qt when the object is destroyed.
Tdlg_analyse::~Tdlg_analyse() {
  arbeit.request_stop();
  if (arbeit.joinable()) arbeit.join();
}

// True once every result counted in offen has arrived.
bool Tdlg_analyse::gefuellt() const { return offen == 0; }

// geschlossen keeps a pending timer from starting the thread. Results already posted still arrive
// while the dialog lives.
void Tdlg_analyse::done(int r) {
  // Nobody reads what is still to come.
  geschlossen = true;
  arbeit.request_stop();
  QDialog::done(r);
}

void Tdlg_analyse::erwartet_zeigen(const QList<std::optional<double>>& bits) {
  // Kept for the verdicts. It arrives before any hint because the thread posts it first, and
  // queued calls to one object keep their order.
  erwartet = bits;
  for (int r = 0; r < bits.size(); ++r) tbl_analyse->item(r, SpErwartet)->setText(bits_text(bits[r]));
  angekommen();
}

void Tdlg_analyse::tipp_zeigen(int r, const std::optional<kern::Tipp>& t) {
  tbl_analyse->item(r, SpTipp)->setText(t ? kern::ziffern_text(t->code, menge.stellen()) : KEINE);
  tbl_analyse->item(r, SpTippBits)->setText(t ? bits_text(t->bits) : KEINE);
  const std::optional<double> e = erwartet.value(r);
  // A verdict needs both the hint and the expected bits; when either is missing the cell shows
  // "–".
  tbl_analyse->item(r, SpUrteil)->setText(t && e ? urteil_text(kern::urteil(*e, t->bits, koennte.value(r))) : KEINE);
  angekommen();
}

void Tdlg_analyse::rechner_zeigen(std::optional<int> n) {
  const qsizetype eigene = versuche.size();
  // No count from rechner_versuche is shown as a code the hint does not find.
  if (!n) {
    lbl_rechner->setText(tr("Diesen Code findet der Tipp nicht: Das Spiel zieht keinen solchen Code."));
  } else if (gewonnen) {
    lbl_rechner->setText(tr("Der Tipp, von Anfang an gespielt, findet diesen Code nach %1; Sie fanden ihn nach %2.")
                             .arg(versuche_text(*n), versuche_text(eigene)));
  } else {
    lbl_rechner->setText(tr("Der Tipp, von Anfang an gespielt, findet diesen Code nach %1; Sie fanden ihn in %2 nicht.")
                             .arg(versuche_text(*n), versuche_text(eigene)));
  }
  angekommen();
}

// The signal is emitted once, when the last result counted in the constructor arrives.
void Tdlg_analyse::angekommen() {
  if (--offen == 0) Q_EMIT alles_gefuellt();
}

// Called after construction. It adds a row with the game's name and a copy button right below
// lbl_spiel. The name uses the date for a game of the day, otherwise the number, and is left empty
// when there is neither. The date format is itself translated.
void Tdlg_analyse::ergebnis_anbieten(const std::optional<QDate>& tag, const QString& nummer,
                                     std::function<void()> kopieren) {
  QString name;
  if (tag)
    name = tr("Tagesspiel vom %1")
               .arg(tag->toString(QCoreApplication::translate("Ergebnis", "dd.MM.yyyy", "date format")));
  else if (!nummer.isEmpty())
    name = tr("Spiel Nr. %1").arg(nummer);
  lbl_nummer = new QLabel(name, this);
  lbl_nummer->setObjectName(QStringLiteral("lbl_nummer"));
  lbl_nummer->setTextInteractionFlags(Qt::TextSelectableByMouse);
  btn_ergebnis = new QPushButton(tr("Ergebnis kopieren"), this);
  btn_ergebnis->setObjectName(QStringLiteral("btn_ergebnis"));
  btn_ergebnis->setAutoDefault(false);
  // Only a finished game has a result to share.
  btn_ergebnis->setEnabled(bool(kopieren));
  if (kopieren) connect(btn_ergebnis, &QPushButton::clicked, this, std::move(kopieren));
  auto* zeile = new QHBoxLayout;
  zeile->addWidget(lbl_nummer, 1);
  zeile->addWidget(btn_ergebnis);
  // Relies on the constructor's top layout being a QVBoxLayout; index 1 is the place just under
  // lbl_spiel.
  static_cast<QVBoxLayout*>(layout())->insertLayout(1, zeile);
  setTabOrder(btn_zeigen, btn_ergebnis);
  setTabOrder(btn_ergebnis, lbl_code);
}

void Tdlg_analyse::btn_zeigenClick() {
  qint32 code[kern::STELLEN];
  // A random index k in 0..moeglich-1 picks one of the possible codes. When moeglicher_code fails,
  // the label keeps its previous text.
  const quint64 k = QRandomGenerator::global()->bounded(moeglich);
  if (!kern::moeglicher_code(menge, versuche, k, code)) return;
  lbl_code->setText(tr("Möglicher Code: %1").arg(kern::ziffern_text(code, menge.stellen())));
  // The focus goes to the code, so a screen reader speaks it; Shift+Tab leads back to the button.
  lbl_code->setFocusPolicy(Qt::StrongFocus);
  lbl_code->setFocus(Qt::OtherFocusReason);
}
