/*
 * Dialog that reads a game number. OK passes the text to `kern::nummer_lesen`. If that yields no
 * game, the parser's message is shown and the dialog stays open with the text selected. Otherwise
 * the game is kept in `gelesen`, which `spiel()` returns, and the dialog is accepted. Abbrechen
 * rejects without touching `gelesen`.
 */
#include "nummer_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "plattform/Anwendung.h"
#include "plattform/Hilfe.h"
#include "plattform/Meldung.h"
#include "plattform/Schrift.h"

Tdlg_nummer::Tdlg_nummer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("dlg_nummer"));
  setWindowTitle(tr("Spiel Nr. eingeben"));
  setFont(fensterschrift());
  // F1 and the Hilfe button lead to help context HILFE_KONTEXT (110).
  hilfe_setzen(this, HilfeArt::Kontext, HILFE_KONTEXT);

  lbl_nummer = new QLabel(tr("Spiel&nummer, wie sie im geteilten Ergebnis oder in der Analyse steht:"), this);
  lbl_nummer->setObjectName(QStringLiteral("lbl_nummer"));
  lbl_nummer->setWordWrap(true);
  edt_nummer = new QLineEdit(this);
  edt_nummer->setObjectName(QStringLiteral("edt_nummer"));
  // Room for a number typed with blanks, not for a paragraph.
  edt_nummer->setMaxLength(32);
  edt_nummer->setPlaceholderText(QStringLiteral("PJ4-E3T"));
  // The label's &n mnemonic moves focus to the line edit.
  lbl_nummer->setBuddy(edt_nummer);

  // No button is auto-default, so Enter goes only to OK, the dialog's default.
  auto knopf = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  btn_ok = knopf("btn_ok", tr("OK"));
  btn_ok->setDefault(true);
  btn_abbrechen = knopf("btn_abbrechen", tr("Abbrechen"));
  btn_hilfe = knopf("btn_hilfe", tr("&Hilfe"));
  connect(btn_ok, &QPushButton::clicked, this, &Tdlg_nummer::btn_okClick);
  connect(btn_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  // The button's own help settings are empty, so its request falls to the window.
  connect(btn_hilfe, &QPushButton::clicked, this, [this] { Anwendung::instanz()->hilfe_von(btn_hilfe); });

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(btn_ok);
  knoepfe->addWidget(btn_abbrechen);
  knoepfe->addWidget(btn_hilfe);
  auto* stapel = new QVBoxLayout(this);
  stapel->addWidget(lbl_nummer);
  stapel->addWidget(edt_nummer);
  stapel->addLayout(knoepfe);
  setMinimumWidth(320);
  edt_nummer->setFocus();
}

void Tdlg_nummer::btn_okClick() {
  // A parse with no game is refused, and the dialog is neither accepted nor closed.
  const kern::Nummernlesung l = kern::nummer_lesen(edt_nummer->text());
  if (!l.spiel) {
    meldung_fehler(l.meldung());
    edt_nummer->setFocus();
    // Selecting the text lets the next keystrokes replace the faulty number at once.
    edt_nummer->selectAll();
    return;
  }
  gelesen = l.spiel;
  accept();
}
