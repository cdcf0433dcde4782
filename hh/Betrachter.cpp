#include "Betrachter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>
#include <QResource>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "Pruefung.h"
#include "plattform/Einlesen.h"

namespace {
constexpr int NUMMER = Qt::UserRole;

int zaehler = 0;

QString thema_titel(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QTextDocument d;
  d.setHtml(QString::fromUtf8(f.readAll()));
  return d.metaInformation(QTextDocument::DocumentTitle);
}
}  // namespace

Betrachter::Betrachter(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("hh"));
  setWindowTitle(HILFE_TITEL);
  // Each instance maps its file under a root of its own, so two files never shadow each other.
  wurzel = QStringLiteral("/hh%1").arg(++zaehler);

  themen = new QListWidget;
  themen->setObjectName(QStringLiteral("themen"));
  seite = new QTextBrowser;
  seite->setObjectName(QStringLiteral("seite"));
  seite->setOpenLinks(true);
  seite->setOpenExternalLinks(false);

  auto* teiler = new QSplitter;
  teiler->addWidget(themen);
  teiler->addWidget(seite);
  teiler->setStretchFactor(1, 1);
  teiler->setSizes({220, 580});
  auto* stapel = new QVBoxLayout(this);
  stapel->setContentsMargins(4, 4, 4, 4);
  stapel->addWidget(teiler);
  resize(800, 560);

  connect(themen, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) thema_zeigen(item->data(NUMMER).toInt());
  });
  connect(seite, &QTextBrowser::sourceChanged, this, &Betrachter::seite_gewechselt);
}

Betrachter::~Betrachter() {
  if (!datei.isEmpty()) QResource::unregisterResource(reinterpret_cast<const uchar*>(inhalt.constData()), wurzel);
}

QString Betrachter::hilfedatei_suchen(const QString& name, const QString& arbeitsordner, const QString& datenordner) {
  QString datei = name;
  datei.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString hier = QDir::cleanPath(QDir(arbeitsordner).absoluteFilePath(datei));
  if (QDir::isAbsolutePath(datei) || QFileInfo::exists(hier) || datenordner.isEmpty()) return hier;
  const QString installiert = QDir::cleanPath(QDir(datenordner).absoluteFilePath(datei));
  return QFileInfo::exists(installiert) ? installiert : hier;
}

bool Betrachter::datei_laden(const QString& pfad) {
  const QString name = QDir::toNativeSeparators(QFileInfo(pfad).fileName());
  if (!QFileInfo::exists(pfad)) {
    meldung(QStringLiteral("Hilfedatei nicht gefunden"),
            QStringLiteral("Die Hilfedatei „%1“ wurde im Ordner „%2“ nicht gefunden.")
                .arg(name, QDir::toNativeSeparators(QFileInfo(pfad).absolutePath())));
    return false;
  }
  // Qt is handed the very bytes that were checked, so a file changed meanwhile cannot slip past.
  std::optional<QByteArray> gelesen = datei_einlesen(pfad, hilfedatei::HOECHSTENS);
  if (gelesen && hilfedatei::pruefen(*gelesen) && !datei.isEmpty()) {
    QResource::unregisterResource(reinterpret_cast<const uchar*>(inhalt.constData()), wurzel);
    datei.clear();
  }
  if (!gelesen || !hilfedatei::pruefen(*gelesen) ||
      !QResource::registerResource(reinterpret_cast<const uchar*>(gelesen->constData()), wurzel)) {
    meldung(QStringLiteral("Hilfedatei beschädigt"),
            QStringLiteral("Die Hilfedatei „%1“ ist beschädigt und kann nicht gelesen werden.").arg(name));
    return false;
  }
  inhalt = std::move(*gelesen);
  datei = pfad;

  // One page per topic, named by its number.
  static const QRegularExpression seitenname(QStringLiteral("^(\\d+)\\.html$"));
  QList<int> nummern;
  for (const QString& eintrag : QDir(QLatin1Char(':') + wurzel + QStringLiteral("/hilfe")).entryList(QDir::Files)) {
    const auto treffer = seitenname.match(eintrag);
    if (treffer.hasMatch()) nummern << treffer.captured(1).toInt();
  }
  std::sort(nummern.begin(), nummern.end());
  const QSignalBlocker still(themen);
  for (int n : nummern) {
    QString titel = thema_titel(QStringLiteral(":%1/hilfe/%2.html").arg(wurzel).arg(n));
    if (titel.isEmpty()) titel = QStringLiteral("Thema %1").arg(n);
    auto* item = new QListWidgetItem(titel, themen);
    item->setData(NUMMER, n);
  }
  if (nummern.isEmpty()) {
    meldung(QStringLiteral("Hilfedatei beschädigt"),
            QStringLiteral("Die Hilfedatei „%1“ enthält keine Themen.").arg(name));
    return false;
  }
  return true;
}

void Betrachter::thema_zeigen(int nummer) {
  if (datei.isEmpty()) return;
  const QString pfad = QStringLiteral(":%1/hilfe/%2.html").arg(wurzel).arg(nummer);
  if (!QFile::exists(pfad)) {
    const QSignalBlocker still(themen);
    themen->setCurrentItem(nullptr);
    meldung(QStringLiteral("Thema nicht gefunden"), QStringLiteral("Zur Nummer %1 gibt es in dieser Hilfe kein Thema. "
                                                                   "Bitte wählen Sie links ein Thema aus.")
                                                        .arg(nummer));
    return;
  }
  seite->setSource(QUrl(QStringLiteral("qrc:%1/hilfe/%2.html").arg(wurzel).arg(nummer)));
}

void Betrachter::keine_nummer(const QString& text) {
  const QSignalBlocker still(themen);
  themen->setCurrentItem(nullptr);
  meldung(QStringLiteral("Thema nicht gefunden"),
          QStringLiteral("„%1“ ist keine Themennummer. Bitte wählen Sie links ein Thema aus.").arg(text));
}

void Betrachter::meldung(const QString& ueberschrift, const QString& text) {
  seite->clearHistory();
  seite->setHtml(QStringLiteral("<html><head><title>%1</title></head><body><h2>%1</h2><p>%2</p></body></html>")
                     .arg(ueberschrift.toHtmlEscaped(), text.toHtmlEscaped()));
}

void Betrachter::seite_gewechselt(const QUrl& ziel) {
  // Keep the list on the page shown, also when it was reached by a link inside a page.
  static const QRegularExpression nummer(QStringLiteral("/(\\d+)\\.html$"));
  const auto treffer = nummer.match(ziel.path());
  if (!treffer.hasMatch()) return;
  const int n = treffer.captured(1).toInt();
  for (int i = 0; i < themen->count(); ++i) {
    if (themen->item(i)->data(NUMMER).toInt() == n) {
      const QSignalBlocker still(themen);
      themen->setCurrentRow(i);
      return;
    }
  }
}
