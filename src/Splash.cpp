#include "Splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "plattform/Bild.h"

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
  // Drawn to the box's size for 1x, 2x and 3x when the game was built: stretching the bitmap here
  // took a fifth of the start-up. Other ratios take the next larger drawing and scale it down.
  const qreal skala = devicePixelRatioF();
  const QSize pixel = (QSizeF(Image1->size()) * skala).toSize();
  QImageReader leser(bild_datei({{QStringLiteral(":/bilder/splash.png"), Image1->size()}}, pixel), "png");
  leser.setAutoDetectImageFormat(false);
  QImage bild = leser.read();
  if (bild.size() != pixel) bild = bild.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap p = QPixmap::fromImage(std::move(bild));
  p.setDevicePixelRatio(skala);
  Image1->setPixmap(p);

  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}
