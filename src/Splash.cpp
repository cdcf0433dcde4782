#include "Splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QScreen>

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
  Panel1->setGeometry(rect());

  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(Panel1->contentsRect().adjusted(2, 2, -2, -2));
  // Stretched once here: the label then holds only the picture it shows. The format is known, so
  // no image plugin is asked.
  QImageReader leser(QStringLiteral(":/bilder/splash.png"), "png");
  leser.setAutoDetectImageFormat(false);
  Image1->setPixmap(QPixmap::fromImage(leser.read().scaled(Image1->size(), Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation)));

  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}
