#include "plattform/Anwendung.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include "plattform/Hilfe.h"
#include "plattform/Meldung.h"

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {}

Anwendung* Anwendung::instanz() { return qobject_cast<Anwendung*>(QCoreApplication::instance()); }

namespace {

bool splash_sichtbar() {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->windowType() == Qt::SplashScreen && w->isVisible()) return true;
  return false;
}

// A dialog that opens while the splash is up would open behind it, the splash staying on top of
// everything: the dialog is put on the same level, where the newer window comes first.
void ueber_splash(QWidget* w) {
  QWindow* fenster = w->windowHandle();
  if (!fenster || w->windowType() == Qt::SplashScreen || !qobject_cast<QDialog*>(w)) return;
  if (!(w->windowFlags() & Qt::WindowStaysOnTopHint)) fenster->setFlag(Qt::WindowStaysOnTopHint, splash_sichtbar());
}

// Some window managers offer a minimise button on every dialog. A modal dialog minimised would
// take the whole program out of sight while it still waits for an answer: it comes back at once.
void nicht_minimiert(QWidget* w) {
  if (!w->isWindow() || w->windowModality() == Qt::NonModal || !(w->windowState() & Qt::WindowMinimized)) return;
  QTimer::singleShot(0, w, [w] {
    for (QWidget* p = w->parentWidget() ? w->parentWidget()->window() : nullptr; p;
         p = p->parentWidget() ? p->parentWidget()->window() : nullptr)
      if (p->windowState() & Qt::WindowMinimized) p->setWindowState(p->windowState() & ~Qt::WindowMinimized);
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->activateWindow();
  });
}

}  // namespace

bool Anwendung::notify(QObject* receiver, QEvent* e) {
  try {
    switch (e->type()) {
      case QEvent::KeyPress: {
        // A key reaches the window first, which hands it on to a widget: asking at both would start
        // two viewers for one press.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier && receiver->isWidgetType() &&
            hilfe_taste(receiver))
          return true;
        break;
      }
      case QEvent::Show:
        if (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow())
          ueber_splash(static_cast<QWidget*>(receiver));
        break;
      case QEvent::WindowStateChange:
        if (receiver->isWidgetType()) nicht_minimiert(static_cast<QWidget*>(receiver));
        break;
      default:
        break;
    }
    return QApplication::notify(receiver, e);
  } catch (const Exception& ex) {
    fehler_melden(receiver, ex);
  } catch (const std::exception& ex) {
    fehler_melden(receiver, Exception(QString::fromLocal8Bit(ex.what())));
  }
  return false;
}

void Anwendung::fehler_melden(QObject* sender, const Exception& e) {
  if (OnException)
    OnException(sender, e);
  else
    meldung_fehler(e.Message);
}

bool Anwendung::hilfe_taste(QObject* receiver) {
  // A menu that is open takes the keys; its highlighted entry is where help was asked for.
  if (auto* menu = qobject_cast<QMenu*>(receiver)) {
    if (QAction* a = menu->activeAction(); a && hilfe_gesetzt(a)) {
      menu->close();
      for (QWidget* w = QApplication::activePopupWidget(); w; w = QApplication::activePopupWidget()) w->close();
      return hilfe_von(a);
    }
  }
  QObject* start = QApplication::focusWidget();
  if (!start) start = receiver;
  return hilfe_von(start);
}

bool Anwendung::hilfe_von(QObject* start) {
  const QObject* ziel = hilfe_ziel(start);
  if (!ziel) return false;
  if (hilfe_art(ziel) == HilfeArt::Stichwort) return HelpKeyword(hilfe_stichwort(ziel));
  return HelpContext(hilfe_kontext(ziel));
}

bool Anwendung::HelpContext(int kontext) {
  bool call_help = true;
  if (OnHelp) return OnHelp(HELP_CONTEXT, kontext, call_help);
  return false;
}

bool Anwendung::HelpKeyword(const QString& stichwort) {
  bool call_help = true;
  // As with any keyword request, the data is no context number.
  if (OnHelp) return OnHelp(HELP_KEY, reinterpret_cast<qintptr>(&stichwort), call_help);
  return false;
}

void Anwendung::sprache_laden() { sprache_laden(sprache_der_umgebung()); }

void Anwendung::sprache_laden(const QString& sprache) {
  removeTranslator(&qt_texte);
  removeTranslator(&eigene_texte);
  texte_laden(sprache, qt_texte, eigene_texte);
}
