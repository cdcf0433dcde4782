#include "Splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

Tfrm_splash* frm_splash = nullptr;

Tfrm_splash::Tfrm_splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frm_splash"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(483, 379);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(2);
  auto* voll = new QVBoxLayout(this);
  voll->setContentsMargins(0, 0, 0, 0);
  voll->addWidget(Panel1);

  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setScaledContents(true);
  Image1->setPixmap(QPixmap(QStringLiteral(":/bilder/splash.png")));
  auto* innen = new QVBoxLayout(Panel1);
  innen->setContentsMargins(4, 4, 4, 4);
  innen->addWidget(Image1);

  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}
