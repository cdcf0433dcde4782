#include "MainKopf.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <variant>

#include "Schluessel.h"
#include "Splash.h"
#include "plattform/Anwendung.h"
#include "plattform/Bild.h"
#include "plattform/Bildschirm.h"
#include "plattform/Ereignisse.h"
#include "plattform/Hilfe.h"
#include "plattform/Meldung.h"
#include "plattform/Registry.h"
#include "plattform/Ribbon.h"
#include "plattform/Schrift.h"
#include "plattform/Shell.h"

Tfrm_main* frm_main = nullptr;

namespace {
constexpr int SPLASH_NACHLAUF_MS = 2000;
}

Tfrm_main::Tfrm_main(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frm_main"));
  setWindowTitle(QStringLiteral("Zahlfuchs"));
  const QIcon icon = bild_icon({{QStringLiteral(":/bilder/zahlfuchs_16.png"), QSize(16, 16)},
                                {QStringLiteral(":/bilder/zahlfuchs_32.png"), QSize(32, 32)},
                                {QStringLiteral(":/bilder/zahlfuchs_48.png"), QSize(48, 48)}});
  // Only the sizes title and task bars show: the X server is handed every size the icon offers.
  setWindowIcon(icon);
  // Every window without one of its own, message boxes included, shows the program's icon.
  QApplication::setWindowIcon(icon);
  setFont(fensterschrift());
  hilfe_setzen(this, HilfeArt::Kontext, 100, QStringLiteral("Programm"));

  auto* mitte = new QWidget(this);
  auto* stapel = new QVBoxLayout(mitte);
  stapel->setContentsMargins(0, 0, 0, 0);
  stapel->setSpacing(0);
  rib_zahlfuchs = new TRibbon(mitte);
  rib_zahlfuchs->setObjectName(QStringLiteral("rib_zahlfuchs"));
  rib_zahlfuchs->setFixedHeight(143);
  hilfe_setzen(rib_zahlfuchs, HilfeArt::Kontext, 100);
  stapel->addWidget(rib_zahlfuchs);
  spielfeld_bauen();
  stapel->addWidget(brett_ansicht, 1);
  setCentralWidget(mitte);

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(1000);
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(Timer); });

  befehle_erzeugen();

  event = new ApplicationEvents(this);
  event->setObjectName(QStringLiteral("event"));
  event->OnHint = [this](QObject* s) { eventHint(s); };

  resize(473, 648);
  FormCreate(this);
}

Tfrm_main::~Tfrm_main() {
  // The application outlives this window: its handlers must not call into it any more.
  if (Anwendung* app = Anwendung::instanz()) {
    app->OnException = nullptr;
    app->OnHelp = nullptr;
  }
  if (frm_main == this) frm_main = nullptr;
}

// One value of the settings store and the field it belongs to. The table lists them in the order
// of reading; `schreibrang` is each one's place among the writes, which put "left" before "top".
// Flags read as "not 0" and are written as 1 or 0.
struct Tfrm_main::Einstellung {
  QString name;
  std::variant<std::optional<int> Platz::*, qint32 kern::Optionen::*, bool kern::Optionen::*> ort;
  int schreibrang;
};

const QList<Tfrm_main::Einstellung>& Tfrm_main::einstellungen() {
  static const QList<Einstellung> alle{
      {QStringLiteral("top"), &Platz::oben, 1},
      {QStringLiteral("left"), &Platz::links, 0},
      {QStringLiteral("width"), &Platz::breite, 2},
      {QStringLiteral("height"), &Platz::hoehe, 3},
      {QStringLiteral("spiele"), &kern::Optionen::spiele, 4},
      {QStringLiteral("ziffern"), &kern::Optionen::ziffern, 5},
      {QStringLiteral("zeit"), &kern::Optionen::zeit, 6},
      {QStringLiteral("doppelt"), &kern::Optionen::doppelt, 7},
  };
  return alle;
}

namespace {

template <class... F>
struct Je : F... {
  using F::operator()...;
};

}  // namespace

void Tfrm_main::FormCreate(QObject*) {
  Anwendung* app = Anwendung::instanz();
  if (app) app->OnException = [this](QObject* s, const Exception& e) { eventException(s, e); };

  // Options that cannot be read keep these; zeros would make every first guess a win.
  optionen_setzen(kern::Optionen{});

  TRegistry reg;
  const auto verdrahten = [this, app, &reg] {
    if (app) app->OnHelp = [this](quint16 c, qintptr d, bool& h) { return eventHelp(c, d, h); };
    help_exec = SHELLEXECUTEINFOW{};
    help_exec.cbSize = 60;
    reg.CloseKey();
  };
  try {
    reg.RootKey = HKEY_CURRENT_USER;
    if (reg.KeyExists(EINSTELLUNGEN_SCHLUESSEL)) {
      reg.OpenKey(EINSTELLUNGEN_SCHLUESSEL, true);
      // Each value takes effect as soon as it is read; a failure keeps what came before. The
      // window is placed from them once, below, fitted to the screen: a stored size may be
      // anything, and taken as it stands it could cost gigabytes.
      kern::Optionen o = optionen();
      for (const Einstellung& e : einstellungen()) {
        std::visit(Je{[&](std::optional<int> Platz::*m) { platz.*m = reg.ReadInteger(e.name); },
                      [&](qint32 kern::Optionen::*m) { o.*m = reg.ReadInteger(e.name); },
                      [&](bool kern::Optionen::*m) { o.*m = reg.ReadBool(e.name); }},
                   e.ort);
        optionen_setzen(o);
      }
    } else {
      reg.CreateKey(EINSTELLUNGEN_SCHLUESSEL);
    }
    platzieren();
  } catch (const Exception& e) {
    // Placed with what was read before the failure, and before the box opens over the window.
    platzieren();
    meldung_fehler(e.Message + tr(" Registry konnte nicht gelesen werden."));
  } catch (...) {
    verdrahten();
    throw;
  }
  verdrahten();
}

namespace {

// Runs once, when the window is first on the screen.
class Gerahmt : public QObject {
 public:
  Gerahmt(std::function<void()> f, QObject* parent) : QObject(parent), dann(std::move(f)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
      o->removeEventFilter(this);
      QTimer::singleShot(0, o, dann);
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> dann;
};

int begrenzt(qint64 v) { return int(std::clamp<qint64>(v, -(1 << 24), 1 << 24)); }

}  // namespace

QRect Tfrm_main::aussen_gewuenscht() const {
  // The values are the outer placement, frame included; what was not stored stays as it is.
  const QRect jetzt = frameGeometry();
  const int links = begrenzt(platz.links.value_or(jetzt.left()));
  const int oben = begrenzt(platz.oben.value_or(jetzt.top()));
  const int breite = begrenzt(platz.breite.value_or(jetzt.width()));
  const int hoehe = begrenzt(platz.hoehe.value_or(jetzt.height()));
  return QRect(links, oben, std::max(breite, 1), std::max(hoehe, 1));
}

QRect Tfrm_main::aussen_soll() const {
  const QRect r = aussen_gewuenscht();
  return eingepasst(r, freie_flaeche(r));
}

void Tfrm_main::platzieren() {
  const QRect soll = aussen_soll();
  if (platz.breite && platz.hoehe) groesse_gewuenscht = QSize(*platz.breite, *platz.hoehe);
  groesse_eingepasst = soll.size();
  if (frameGeometry() == soll) return;
  // Without a stored position the window manager places the window first.
  if (platz.links || platz.oben || erstmals_gezeigt) move(soll.topLeft());
  // Before the first showing the frame is not known yet: the client gets the outer size and is
  // shrunk to its true size once the window manager has framed it.
  resize(soll.size() - (frameGeometry().size() - size()));
}

void Tfrm_main::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!erstmals_gezeigt && !e->spontaneous()) {
    erstmals_gezeigt = true;
    // Once the window manager has framed the window, the frame is known and the stored outer
    // placement can be met to the pixel.
    if (QWindow* w = windowHandle()) {
      auto* gerahmt = new Gerahmt([this] { platzieren(); }, w);
      w->installEventFilter(gerahmt);
    }
    FormShow(this);
  }
}

void Tfrm_main::FormShow(QObject*) {
  code_erzeugen();
  spiel_beginnen();
  spielfeld_nach_optionen();
  if (frm_splash) {
    frm_splash->raise();
    // Not a blocking wait: the main window paints and answers while the splash is still shown.
    QTimer::singleShot(SPLASH_NACHLAUF_MS, [] {
      delete frm_splash;
      frm_splash = nullptr;
    });
  }
}

void Tfrm_main::closeEvent(QCloseEvent* e) {
  bool schliessen = true;
  FormClose(this, schliessen);
  if (!schliessen) {
    e->ignore();
    return;
  }
  // A last try for games the store would not take when they ended; what it cannot take is lost
  // with the program, and the player hears of it once.
  const qsizetype offen = ungezaehlt.size();
  QString grund;
  if (!statistik_nachtragen(&grund)) {
    const QString verloren =
        offen == 1 ? tr("Ein beendetes Spiel konnte nicht in die Statistik geschrieben werden.")
                   : tr("%1 beendete Spiele konnten nicht in die Statistik geschrieben werden.").arg(offen);
    meldung_fehler(grund.isEmpty() ? verloren : grund + u' ' + verloren);
  }
  e->accept();
}

void Tfrm_main::FormClose(QObject*, bool& Schliessen) {
  {
    TRegistry reg;
    const auto aufraeumen = [&reg] {
      hilfefenster_schliessen(HILFE_TITEL);
      reg.CloseKey();
    };
    try {
      reg.RootKey = HKEY_CURRENT_USER;
      if (reg.KeyExists(EINSTELLUNGEN_SCHLUESSEL)) {
        reg.OpenKey(EINSTELLUNGEN_SCHLUESSEL, true);
      } else {
        reg.CreateKey(EINSTELLUNGEN_SCHLUESSEL);
        reg.OpenKey(EINSTELLUNGEN_SCHLUESSEL, true);
      }
      // One rewrite of the store for all eight: a second copy closing at the same moment cannot
      // mix its values into these, and the disk sees one write instead of eight.
      QRect aussen = frameGeometry();
      // A size the program fitted to this screen, and the player left so, is stored as the player
      // chose it: back on a larger screen the window has its size again.
      if (!groesse_gewuenscht.isEmpty() && aussen.size() == groesse_eingepasst) aussen.setSize(groesse_gewuenscht);
      const Platz jetzt{aussen.left(), aussen.top(), aussen.width(), aussen.height()};
      // A number's kind leaves the player's options as they were: theirs are written.
      const kern::Optionen o = spieler_optionen();
      QList<std::pair<QString, int>> werte(einstellungen().size());
      for (const Einstellung& e : einstellungen())
        werte[e.schreibrang] = {e.name, std::visit(Je{[&](std::optional<int> Platz::*m) { return *(jetzt.*m); },
                                                      [&](qint32 kern::Optionen::*m) { return o.*m; },
                                                      [&](bool kern::Optionen::*m) { return o.*m ? 1 : 0; }},
                                                   e.ort)};
      reg.WriteIntegers(werte);
    } catch (const Exception& e) {
      meldung_fehler(e.Message + tr(" in Registry konnte nicht geschrieben werden."));
    } catch (...) {
      aufraeumen();
      throw;
    }
    aufraeumen();
  }
  // A game the player asked to keep and that is in no file keeps the window open; the error box or
  // the cancelled dialog has told why, and the next close asks again.
  if (spiel_aktiv && meldung_frage(tr("Soll das angefangene Spiel gespeichert werden?")) && !zuerst_sichern())
    Schliessen = false;
}

void Tfrm_main::contextMenuEvent(QContextMenuEvent* e) { pop_menu->exec(e->globalPos()); }

void Tfrm_main::eventException(QObject*, const Exception& E) {
  meldung_fehler(E.Message + tr(". Es ist ein Fehler in der Applikation aufgetreten."));
}
