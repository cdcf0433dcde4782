#include "MainKopf.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include "Splash.h"
#include "plattform/Anwendung.h"
#include "plattform/Bild.h"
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
                                {QStringLiteral(":/bilder/zahlfuchs.png"), QSize(256, 256)}});
  setWindowIcon(icon);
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
  stapel->addWidget(Panel, 1);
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

namespace {

const QString SCHLUESSEL = QStringLiteral("\\Software\\quellwerk\\Zahlfuchs");

}  // namespace

void Tfrm_main::FormCreate(QObject*) {
  Anwendung* app = Anwendung::instanz();
  if (app) app->OnException = [this](QObject* s, const Exception& e) { eventException(s, e); };

  // Options that cannot be read keep these; zeros would make every first guess a win.
  spiele = 15;
  ziffern = 6;
  zeit = false;
  doppelt = true;

  TRegistry reg;
  const auto verdrahten = [this, app, &reg] {
    if (app) app->OnHelp = [this](quint16 c, qintptr d, bool& h) { return eventHelp(c, d, h); };
    help_exec = SHELLEXECUTEINFOW{};
    help_exec.cbSize = 60;
    reg.CloseKey();
  };
  try {
    reg.RootKey = HKEY_CURRENT_USER;
    if (reg.KeyExists(SCHLUESSEL)) {
      reg.OpenKey(SCHLUESSEL, true);
      // Each value takes effect as soon as it is read; a failure keeps what came before.
      move(x(), reg.ReadInteger(QStringLiteral("top")));
      move(reg.ReadInteger(QStringLiteral("left")), y());
      gespeicherte_groesse = QSize(reg.ReadInteger(QStringLiteral("width")), frameGeometry().height());
      resize(aussen_zu_innen(gespeicherte_groesse));
      gespeicherte_groesse.setHeight(reg.ReadInteger(QStringLiteral("height")));
      resize(aussen_zu_innen(gespeicherte_groesse));
      spiele = reg.ReadInteger(QStringLiteral("spiele"));
      ziffern = reg.ReadInteger(QStringLiteral("ziffern"));
      zeit = reg.ReadBool(QStringLiteral("zeit"));
      doppelt = reg.ReadBool(QStringLiteral("doppelt"));
    } else {
      reg.CreateKey(SCHLUESSEL);
    }
  } catch (const Exception& e) {
    meldung_fehler(e.Message + QStringLiteral(" Registry konnte nicht gelesen werden."));
  } catch (...) {
    verdrahten();
    throw;
  }
  verdrahten();
}

QSize Tfrm_main::aussen_zu_innen(QSize aussen) const { return aussen - (frameGeometry().size() - size()); }

void Tfrm_main::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!erstmals_gezeigt && !e->spontaneous()) {
    erstmals_gezeigt = true;
    if (gespeicherte_groesse.isValid()) {
      // The stored size is the outer one; the frame is known only once the window is up.
      QTimer::singleShot(0, this, [this] { resize(aussen_zu_innen(gespeicherte_groesse)); });
    }
    FormShow(this);
  }
}

void Tfrm_main::FormShow(QObject*) {
  code_erzeugen();
  spiel_nr = 0;
  sekunden = 0;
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
  FormClose(this);
  // A last try for games the store would not take when they ended.
  statistik_nachtragen();
  e->accept();
}

void Tfrm_main::FormClose(QObject*) {
  {
    TRegistry reg;
    const auto aufraeumen = [&reg] {
      hilfefenster_schliessen(HILFE_TITEL);
      reg.CloseKey();
    };
    try {
      reg.RootKey = HKEY_CURRENT_USER;
      if (reg.KeyExists(SCHLUESSEL)) {
        reg.OpenKey(SCHLUESSEL, true);
      } else {
        reg.CreateKey(SCHLUESSEL);
        reg.OpenKey(SCHLUESSEL, true);
      }
      // One rewrite of the store for all eight: a second copy closing at the same moment cannot
      // mix its values into these, and the disk sees one write instead of eight.
      const QRect aussen = frameGeometry();
      reg.WriteIntegers({{QStringLiteral("left"), aussen.left()},
                         {QStringLiteral("top"), aussen.top()},
                         {QStringLiteral("width"), aussen.width()},
                         {QStringLiteral("height"), aussen.height()},
                         {QStringLiteral("spiele"), spiele},
                         {QStringLiteral("ziffern"), ziffern},
                         {QStringLiteral("zeit"), zeit ? 1 : 0},
                         {QStringLiteral("doppelt"), doppelt ? 1 : 0}});
    } catch (const Exception& e) {
      meldung_fehler(e.Message + QStringLiteral(" in Registry konnte nicht geschrieben werden."));
    } catch (...) {
      aufraeumen();
      throw;
    }
    aufraeumen();
  }
  if (spiel_aktiv && meldung_frage(QStringLiteral("Soll das angefangene Spiel gespeichert werden?"))) spiel_sichern();
}

void Tfrm_main::contextMenuEvent(QContextMenuEvent* e) { pop_menu->exec(e->globalPos()); }

void Tfrm_main::eventException(QObject*, const Exception& E) {
  meldung_fehler(E.Message + QStringLiteral(". Es ist ein Fehler in der Applikation aufgetreten."));
}
