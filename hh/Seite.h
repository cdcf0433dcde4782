#pragma once

#include <QTextBrowser>
#include <functional>

#include "Bilder.h"

// The viewer's page. It reads only what lies inside its help file: whatever a page names outside
// it (a local file, a device, a FIFO, a resource of the program, another scheme) is refused
// without being opened. A link to the web goes to the desktop's browser.
class Seite : public QTextBrowser {
  Q_OBJECT

 public:
  explicit Seite(QWidget* parent = nullptr);

  // The help file's pages and what they use lie below this resource folder ("/hh1").
  void wurzel_setzen(const QString& wurzel);
  // The resource path (":/hh1/...") of `url` when it lies inside the help file, else empty.
  QString in_der_datei(const QUrl& url) const;
  // What is shown instead of a page that exceeds the bounds of a page; gets the page's address.
  std::function<QString(const QUrl&)> beschaedigt;

  // Whether a page may be shown: within the bounds of a page, checked before it is parsed and, as
  // the parser built it, before it is laid out. Its title goes to `titel`.
  static bool zeigbar(const QByteArray& html, QString* titel = nullptr);

  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

 private:
  QUrl aufgeloest(const QUrl& name) const;
  QString wurzel;
  Bildbudget bilder;
};
