// The bounds of a help page, checked as the viewer checks them: whatever passes the check before
// parsing must parse in time, and whatever then has no tables deeper than allowed must lay out in
// time (libFuzzer's -timeout watches both). The check before parsing counts tables only roughly:
// rows and cells in odd places once slipped past it, so the viewer counts again after parsing.
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>
#include <QTextFrame>
#include <cstdint>

#include "Pruefung.h"

namespace {

int tabellentiefe(const QTextFrame* rahmen) {
  int tiefste = 0;
  for (const QTextFrame* kind : rahmen->childFrames()) tiefste = std::max(tiefste, 1 + tabellentiefe(kind));
  return tiefste;
}

// As in the viewer: nothing from outside the page.
class OhneQuellen : public QTextDocument {
 public:
  QVariant loadResource(int, const QUrl&) override { return QVariant(QByteArray()); }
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
  return 0;
}
