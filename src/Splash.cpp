#include "Splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "plattform/Bild.h"
#include "plattform/Rohbild.h"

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
  // Drawn to the box's size for 1x, 2x and 3x when the pictures were made, and stored raw: both
  // stretching the bitmap and decoding a PNG here took a fifth of the start-up each. Other ratios
  // take the next larger drawing and scale it down.
  const qreal skala = devicePixelRatioF();
  const QSize pixel = (QSizeF(Image1->size()) * skala).toSize();
  QImage bild = rohbild_lesen(bild_datei({{QStringLiteral(":/bilder/splash.roh"), Image1->size()}}, pixel));
  if (!bild.isNull() && bild.size() != pixel)
    bild = bild.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Kept in its format, the pixmap shares the program's bytes instead of copying them.
  QPixmap p = QPixmap::fromImage(std::move(bild), Qt::NoFormatConversion);
  p.setDevicePixelRatio(skala);
  Image1->setPixmap(p);

  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}
