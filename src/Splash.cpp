#include "Splash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QScreen>

#include "Projekt.h"
#include "plattform/Bild.h"
#include "plattform/Rohbild.h"

Tfrm_splash* frm_splash = nullptr;

bool splash_gross_einbinden() {
  static const bool eingebunden = [] {
    const QString hier = QCoreApplication::applicationDirPath();
    QString ordner = QDir::cleanPath(hier + u'/' + QLatin1String(ZF_SPIEL_DATEN_RELATIV));
    // A program of the build tree, the game or a test, takes the file built with it, never one
    // an older installation left.
    const QString bau = QFileInfo(QString::fromLocal8Bit(ZF_BAU)).canonicalFilePath();
    if (!bau.isEmpty() && QFileInfo(hier).canonicalFilePath().startsWith(bau + u'/'))
      ordner = QString::fromLocal8Bit(ZF_BAU_SPIEL);
    return QResource::registerResource(ordner + QStringLiteral("/Zahlfuchs-Splash.rcc"));
  }();
  return eingebunden;
}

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
  // Without the file the 1x drawing is scaled up: the splash still shows, if less sharp.
  if (skala > 1) splash_gross_einbinden();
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
