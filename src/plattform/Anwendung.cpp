#include "plattform/Anwendung.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "plattform/Hilfe.h"
#include "plattform/Meldung.h"

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {}

Anwendung* Anwendung::instanz() { return qobject_cast<Anwendung*>(QCoreApplication::instance()); }

bool Anwendung::notify(QObject* receiver, QEvent* e) {
  try {
    // A key reaches the window first, which hands it on to a widget: asking at both would start two
    // viewers for one press.
    if (e->type() == QEvent::KeyPress && receiver->isWidgetType()) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier && hilfe_taste(receiver)) return true;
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
