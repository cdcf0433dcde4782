// The bounds of a help page, checked as the viewer checks them: whatever passes the check before
// parsing must parse in time, and whatever then has no tables deeper than allowed must lay out in
// time (libFuzzer's -timeout watches both). The check before parsing counts tables only roughly:
// rows and cells in odd places once slipped past it, so the viewer counts again after parsing.
// The pictures a page names, all together, stay within the bound the viewer keeps to.
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QTextDocument>
#include <QTextFrame>
#include <cstdint>
#include <cstdlib>

#include "Bilder.h"
#include "Pruefung.h"

namespace {

int tabellentiefe(const QTextFrame* rahmen) {
  int tiefste = 0;
  for (const QTextFrame* kind : rahmen->childFrames()) tiefste = std::max(tiefste, 1 + tabellentiefe(kind));
  return tiefste;
}

// Every picture a page names is this one, over half the bound: a page that names it twice must
// not get it twice.
const QByteArray& grosses_bild() {
  static const QByteArray png = [] {
    QImage bild(3000, 3000, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
  }();
  return png;
}

// As in the viewer: nothing from outside the page, and pictures through the page's bound.
class OhneQuellen : public QTextDocument {
 public:
  QVariant loadResource(int type, const QUrl&) override {
    if (type != QTextDocument::ImageResource) return QVariant(QByteArray());
    const QImage bild = budget.lesen(grosses_bild());
    if (bild.isNull()) return QVariant(QByteArray());
    bildpunkte += qint64(bild.width()) * bild.height();
    return bild;
  }
  Bildbudget budget;
  qint64 bildpunkte = 0;
};

void anwendung() {
  static int argc = 1;
  static char name[] = "ziel_hilfeseite";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  anwendung();
  const QByteArray html(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
  if (!hilfedatei::seite_pruefen(html)) return 0;
  OhneQuellen d;
  d.setHtml(QString::fromUtf8(html));
  if (tabellentiefe(d.rootFrame()) > hilfedatei::TABELLEN_HOECHSTENS) return 0;
  d.setTextWidth(580);
  d.documentLayout()->documentSize();
  if (d.bildpunkte > Bildbudget::BILDPUNKTE_HOECHSTENS) std::abort();
  return 0;
}
