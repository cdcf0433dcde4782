#include "Splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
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
  // Stretched once here, so the label holds only the picture it shows. An uncompressed bitmap of
  // known format and a bilinear stretch keep this short: it delays the main window.
  QImageReader leser(QStringLiteral(":/bilder/splash.bmp"), "bmp");
  leser.setAutoDetectImageFormat(false);
  const QImage bild = leser.read();
  QImage gestreckt(Image1->size(), QImage::Format_RGB32);
  gestreckt.fill(Qt::white);
  {
    QPainter maler(&gestreckt);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(gestreckt.rect(), bild);
  }
  Image1->setPixmap(QPixmap::fromImage(std::move(gestreckt)));

  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}
