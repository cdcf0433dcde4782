#include "info_dlg.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "Projekt.h"
#include "plattform/Bild.h"
#include "plattform/Hilfe.h"
#include "plattform/Schrift.h"
#include "plattform/Shell.h"
#include "plattform/Zugang.h"

namespace {
const QString ADRESSE = QStringLiteral("https://www.example.com/zahlfuchs");
}

Tdlg_info::Tdlg_info(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("dlg_info"));
  setWindowTitle(tr("Info"));
  setFixedSize(329, 248);
  setFont(fensterschrift());
  hilfe_setzen(this, HilfeArt::Kontext, 106, QStringLiteral("Support"));

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(8, 8, 313, 193);
  // Lowered outside, raised inside: an etched frame.
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

  auto label = [this](const char* name, const QString& text, int links, int oben) {
    auto* l = new QLabel(text, Panel1);
    l->setObjectName(QString::fromLatin1(name));
    l->move(links, oben);
    l->adjustSize();
    return l;
  };

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(8, 8, 121, 97);
  ProgramIcon->setScaledContents(true);
  zugang_setzen(ProgramIcon, tr("Programmbild"), QStringLiteral("Zahlfuchs"));
  // Drawn for the screen's scale, so a HiDPI screen shows it sharp. Without it the box stays empty.
  const qreal skala = parent ? parent->devicePixelRatioF() : devicePixelRatioF();
  ProgramIcon->setPixmap(
      QPixmap(bild_datei({{QStringLiteral(":/bilder/zahlfuchs.png"), QSize(256, 256)}}, ProgramIcon->size() * skala)));

  ProductName = label("ProductName", QStringLiteral("Zahlfuchs"), 136, 24);
  Version = label("Version", QStringLiteral("V ") + QString::fromLatin1(ZF_VERSION), 136, 48);
  lbl_text = label("lbl_text", tr("Warnung des Bundesamt für Spiele"), 136, 72);
  lab_text_1 = label("lab_text_1", tr("Dieses Spiel kann Süchtig machen"), 136, 88);
  Copyright = label("Copyright", tr("© 2026 quellwerk. Alle Rechte vorbehalten."), 8, 112);
  Label1 = label("Label1", tr("Weitere Informationen unter:"), 8, 131);

  lll_info = label("lll_info", QStringLiteral("<a href=\"%1\">%1</a>").arg(ADRESSE), 8, 150);
  lll_info->setTextFormat(Qt::RichText);
  lll_info->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  lll_info->setOpenExternalLinks(false);
  lll_info->setFocusPolicy(Qt::TabFocus);
  lll_info->adjustSize();
  connect(lll_info, &QLabel::linkActivated, this, [this](const QString& ziel) { lll_infoLinkClick(ziel, sltURL); });

  Comments = label("Comments", tr("Freeware! Bitte weitergeben"), 8, 168);
  Comments->setWordWrap(true);
  Comments->setFixedWidth(297);

  btn_ok = new QPushButton(tr("OK"), this);
  btn_ok->setObjectName(QStringLiteral("btn_ok"));
  btn_ok->setGeometry(128, 215, 75, 25);
  btn_ok->setDefault(true);
  connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);

  setTabOrder(lll_info, btn_ok);

  // A substitute font may run wider than the one the layout was drawn for; narrow the longest
  // lines rather than let the panel cut them off. Measured again at each step: a narrowed font
  // does not shrink in proportion, and the lines must keep clear of the frame, not touch it.
  const qreal frei_bis = Panel1->contentsRect().right() + 1 - 6;
  for (QLabel* l : {lbl_text, lab_text_1, Copyright}) {
    QFont schmal = l->font();
    for (int dehnung = 100;
         dehnung > QFont::ExtraCondensed && l->x() + QFontMetricsF(schmal).horizontalAdvance(l->text()) > frei_bis;
         dehnung -= 2)
      schmal.setStretch(dehnung - 2);
    if (schmal == l->font()) continue;
    l->setFont(schmal);
    l->adjustSize();
  }
}

void Tdlg_info::lll_infoLinkClick(const QString& Link, int) {
  ShellExecuteW(this, QStringLiteral("open"), Link, {}, {}, SW_SHOWDEFAULT);
}
