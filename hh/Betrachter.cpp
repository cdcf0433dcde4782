#include "Betrachter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>
#include <QResource>
#include <QScreen>
#include <QSplitter>

#include "Pruefung.h"
#include "Seite.h"
#include "plattform/Einlesen.h"

namespace {
constexpr int NUMMER = Qt::UserRole;

// The mapping of numbers without a page of their own is a few lines; anything much longer is no
// mapping.
constexpr qint64 KONTEXTE_HOECHSTENS = 64 * 1024;

int zaehler = 0;

QString thema_titel(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // A damaged page is listed under its number; it says what it is when chosen.
  QString titel;
  return Seite::zeigbar(f.readAll(), &titel) ? titel : QString();
}

// The topic number of a page's address ("…/102.html"), or -1.
int nummer_von(const QUrl& ziel) {
  static const QRegularExpression nummer(QStringLiteral("/(\\d+)\\.html$"));
  const auto treffer = nummer.match(ziel.path());
  return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}
}  // namespace

Betrachter::Betrachter(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("hh"));
  // The title shown is the player's language; the name the game closes the viewer by stays HILFE_TITEL.
  setWindowTitle(tr("Programm Zahlfuchs"));
  // Each instance maps its file under a root of its own, so two files never shadow each other.
  wurzel = QStringLiteral("/hh%1").arg(++zaehler);

  themen = new QListWidget;
  themen->setObjectName(QStringLiteral("themen"));
  themen->setAccessibleName(tr("Themen"));
  seite = new Seite;
  seite->setObjectName(QStringLiteral("seite"));
  seite->wurzel_setzen(wurzel);
  seite->beschaedigt = [this](const QUrl& ziel) {
    return meldung_html(
        tr("Thema beschädigt"),
        tr("Das Thema %1 in der Hilfedatei „%2“ ist beschädigt und kann nicht angezeigt werden.")
            .arg(QFileInfo(ziel.path()).completeBaseName(), QDir::toNativeSeparators(QFileInfo(datei).fileName())));
  };

  auto* teiler = new QSplitter;
  teiler->addWidget(themen);
  teiler->addWidget(seite);
  teiler->setStretchFactor(1, 1);
  teiler->setSizes({220, 580});
  // Straight in the window: a container around it would be one more unnamed part to a reader.
  teiler->setContentsMargins(4, 4, 4, 4);
  setCentralWidget(teiler);
  erste_platzierung();

  connect(themen, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) thema_zeigen(item->data(NUMMER).toInt());
  });
  connect(seite, &QTextBrowser::sourceChanged, this, &Betrachter::seite_gewechselt);
  // A screen reader names the page by the topic it shows.
  connect(seite, &QTextEdit::textChanged, this, [this] {
    QString name = seite->documentTitle();
    if (name.isEmpty() && themen->currentItem()) name = themen->currentItem()->text();
    seite->setAccessibleName(name);
  });
}

void Betrachter::erste_platzierung() {
  const QSize gewuenscht(800, 560);
  const QScreen* schirm = screen();
  if (!schirm) {
    resize(gewuenscht);
    return;
  }
  // The frame is known only once the window manager has framed the window: room for a usual one.
  const QMargins rahmen(8, 32, 8, 8);
  const QRect frei = schirm->availableGeometry();
  const QSize groesse = gewuenscht.boundedTo(frei.size().shrunkBy(rahmen)).expandedTo(minimumSizeHint());
  resize(groesse);
  QRect aussen(QPoint(), groesse.grownBy(rahmen));
  aussen.moveCenter(frei.center());
  aussen.moveTopLeft(QPoint(std::max(aussen.left(), frei.left()), std::max(aussen.top(), frei.top())));
  move(aussen.topLeft() + QPoint(rahmen.left(), rahmen.top()));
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
    meldung(tr("Hilfedatei nicht gefunden"), tr("Die Hilfedatei „%1“ wurde im Ordner „%2“ nicht gefunden.")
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
    meldung(tr("Hilfedatei beschädigt"),
            tr("Die Hilfedatei „%1“ ist beschädigt und kann nicht gelesen werden.").arg(name));
    return false;
  }
  inhalt = std::move(*gelesen);
  datei = pfad;
  // The pages in the player's language where the file has them (a folder named by the language
  // beside the German pages, same numbers), the German ones otherwise.
  ordner = QStringLiteral("/hilfe");
  if (sprache != DEUTSCH) {
    const QString uebersetzt = ordner + QLatin1Char('/') + sprache;
    if (!QDir(QLatin1Char(':') + wurzel + uebersetzt).entryList(QDir::Files).isEmpty()) ordner = uebersetzt;
  }

  // One page per topic, named by its number.
  static const QRegularExpression seitenname(QStringLiteral("^(\\d+)\\.html$"));
  QList<int> nummern;
  for (const QString& eintrag : QDir(QLatin1Char(':') + wurzel + ordner).entryList(QDir::Files)) {
    const auto treffer = seitenname.match(eintrag);
    if (treffer.hasMatch()) nummern << treffer.captured(1).toInt();
  }
  std::sort(nummern.begin(), nummern.end());
  const QSignalBlocker still(themen);
  themen->clear();
  for (int n : nummern) {
    QString titel = thema_titel(QStringLiteral(":%1%2/%3.html").arg(wurzel, ordner).arg(n));
    if (titel.isEmpty()) titel = tr("Thema %1").arg(n);
    auto* item = new QListWidgetItem(titel, themen);
    item->setData(NUMMER, n);
  }
  if (nummern.isEmpty()) {
    meldung(tr("Hilfedatei beschädigt"), tr("Die Hilfedatei „%1“ enthält keine Themen.").arg(name));
    return false;
  }
  kontexte_lesen();
  return true;
}

void Betrachter::kontexte_lesen() {
  // Lines "number=topic" or "number=topic@place", the place being an anchor of the page; '#'
  // starts a comment. A line that says anything else is passed over.
  static const QRegularExpression anker(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*$"));
  kontexte.clear();
  QFile f(QStringLiteral(":%1/hilfe/kontexte.txt").arg(wurzel));
  if (!f.open(QIODevice::ReadOnly) || f.size() > KONTEXTE_HOECHSTENS) return;
  for (QByteArray zeile : f.readAll().split('\n')) {
    if (const qsizetype kommentar = zeile.indexOf('#'); kommentar >= 0) zeile.truncate(kommentar);
    const QList<QByteArray> teile = zeile.split('=');
    if (teile.size() != 2) continue;
    const QList<QByteArray> ziel = teile[1].split('@');
    if (ziel.size() > 2) continue;
    Ziel z;
    bool ok_kontext = false, ok_thema = false;
    const int kontext = teile[0].trimmed().toInt(&ok_kontext);
    z.thema = ziel[0].trimmed().toInt(&ok_thema);
    if (ziel.size() == 2) {
      z.anker = QString::fromLatin1(ziel[1].trimmed());
      if (!anker.match(z.anker).hasMatch()) continue;
    }
    if (ok_kontext && ok_thema) kontexte.insert(kontext, z);
  }
}

void Betrachter::thema_zeigen(int nummer) {
  if (datei.isEmpty()) return;
  const auto pfad = [this](int n) { return QStringLiteral(":%1%2/%3.html").arg(wurzel, ordner).arg(n); };
  int thema = nummer;
  QString anker;
  if (!QFile::exists(pfad(thema)) && kontexte.contains(nummer)) {
    thema = kontexte.value(nummer).thema;
    anker = kontexte.value(nummer).anker;
  }
  if (!QFile::exists(pfad(thema))) {
    const QSignalBlocker still(themen);
    themen->setCurrentItem(nullptr);
    meldung(tr("Thema nicht gefunden"), tr("Zur Nummer %1 gibt es in dieser Hilfe kein Thema. "
                                           "Bitte wählen Sie links ein Thema aus.")
                                            .arg(nummer));
    return;
  }
  QUrl ziel(QStringLiteral("qrc:%1%2/%3.html").arg(wurzel, ordner).arg(thema));
  if (!anker.isEmpty()) ziel.setFragment(anker);
  seite->setSource(ziel);
}

void Betrachter::keine_nummer(const QString& text) {
  const QSignalBlocker still(themen);
  themen->setCurrentItem(nullptr);
  meldung(tr("Thema nicht gefunden"),
          tr("„%1“ ist keine Themennummer. Bitte wählen Sie links ein Thema aus.").arg(text));
}

QString Betrachter::meldung_html(const QString& ueberschrift, const QString& text) const {
  return QStringLiteral("<html><head><title>%1</title></head><body><h2>%1</h2><p>%2</p></body></html>")
      .arg(ueberschrift.toHtmlEscaped(), text.toHtmlEscaped());
}

void Betrachter::meldung(const QString& ueberschrift, const QString& text) {
  seite->clearHistory();
  seite->setHtml(meldung_html(ueberschrift, text));
}

void Betrachter::seite_gewechselt(const QUrl& ziel) {
  // Keep the list on the page shown, also when it was reached by a link inside a page.
  const int n = nummer_von(ziel);
  if (n < 0) return;
  for (int i = 0; i < themen->count(); ++i) {
    if (themen->item(i)->data(NUMMER).toInt() == n) {
      const QSignalBlocker still(themen);
      themen->setCurrentRow(i);
      return;
    }
  }
}
