#include "Seite.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextDocument>
#include <QTextFrame>

#include "Pruefung.h"

namespace {

// Tables inside each other as the parser built them.
int tabellentiefe(const QTextFrame* rahmen) {
  int tiefste = 0;
  for (const QTextFrame* kind : rahmen->childFrames()) tiefste = std::max(tiefste, 1 + tabellentiefe(kind));
  return tiefste;
}

// What stands in for a refused resource. An empty picture would make Qt load the named file
// itself, and an empty answer would make the document read it: both get a value.
QVariant abgelehnt(int type) {
  if (type != QTextDocument::ImageResource) return QVariant(QByteArray());
  QImage leer(1, 1, QImage::Format_ARGB32);
  leer.fill(Qt::transparent);
  return leer;
}

// A document that takes nothing from outside its text.
class OhneQuellen : public QTextDocument {
 public:
  QVariant loadResource(int type, const QUrl&) override { return abgelehnt(type); }
};

}  // namespace

Seite::Seite(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(true);
  setOpenExternalLinks(false);
  // The arrow keys move a caret through the page, which a screen reader follows line by line.
  setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
}

bool Seite::zeigbar(const QByteArray& html, QString* titel) {
  if (!hilfedatei::seite_pruefen(html)) return false;
  OhneQuellen probe;
  probe.setHtml(QString::fromUtf8(html));
  if (tabellentiefe(probe.rootFrame()) > hilfedatei::TABELLEN_HOECHSTENS) return false;
  if (titel) *titel = probe.metaInformation(QTextDocument::DocumentTitle);
  return true;
}

void Seite::wurzel_setzen(const QString& w) { wurzel = w; }

QUrl Seite::aufgeloest(const QUrl& name) const { return name.isRelative() ? source().resolved(name) : name; }

QString Seite::in_der_datei(const QUrl& url) const {
  const QUrl ziel = aufgeloest(url);
  if (wurzel.isEmpty() || ziel.scheme() != QLatin1String("qrc")) return {};
  const QString pfad = QDir::cleanPath(ziel.path());
  if (!pfad.startsWith(wurzel + QLatin1Char('/'))) return {};
  return QLatin1Char(':') + pfad;
}

QVariant Seite::loadResource(int type, const QUrl& name) {
  const QString pfad = in_der_datei(name);
  if (pfad.isEmpty()) return abgelehnt(type);
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return abgelehnt(type);
  const QByteArray inhalt = f.readAll();
  if (type == QTextDocument::ImageResource) {
    // Decoded here: a picture that does not decode would be looked for on disk by its name. One
    // over the page's bound shows as missing.
    const QImage bild = bilder.lesen(inhalt);
    return bild.isNull() ? abgelehnt(type) : QVariant(bild);
  }
  if (type != QTextDocument::HtmlResource || zeigbar(inhalt)) return inhalt;
  return beschaedigt ? beschaedigt(aufgeloest(name)) : QString();
}

void Seite::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  const QUrl ziel = aufgeloest(name);
  if (!in_der_datei(ziel).isEmpty()) {
    bilder.neue_seite();
    QTextBrowser::doSetSource(name, type);
  } else if (ziel.scheme() == QLatin1String("https") || ziel.scheme() == QLatin1String("http")) {
    QDesktopServices::openUrl(ziel);
  }
  // Anything else goes nowhere.
}
