#include "plattform/Mittig.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "plattform/Bildschirm.h"

namespace {

QMargins rahmen_von(const QWidget* w) {
  const QWindow* h = w->windowHandle();
  return h ? h->frameMargins() : QMargins();
}

void zentrieren(QWidget* dialog, const QWidget* haupt, const QMargins& rahmen) {
  QRect aussen(QPoint(), dialog->size().grownBy(rahmen));
  aussen.moveCenter(haupt->frameGeometry().center());
  // Wider than the main window: near a screen edge, centring alone would push it off the screen.
  // Only moved: a dialog larger than the screen keeps its top left corner on it.
  if (const QScreen* bildschirm = haupt->screen()) aussen = eingepasst(aussen, bildschirm->availableGeometry());
  // move() places the frame where it knows the frame, and the client where it does not yet.
  const QPoint innen = aussen.topLeft() + QPoint(rahmen.left(), rahmen.top());
  dialog->move(innen - (dialog->geometry().topLeft() - dialog->pos()));
}

// Centres once more when the dialog is first on the screen, if its frame is not the one guessed.
class Nachzentrieren : public QObject {
 public:
  Nachzentrieren(QWidget* dialog, QWidget* haupt, const QMargins& geraten)
      : QObject(dialog->windowHandle()), dialog(dialog), haupt(haupt), geraten(geraten) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
      o->removeEventFilter(this);
      // The frame's extents arrive with the first showing; by the next turn of the loop they are in.
      QTimer::singleShot(0, o, [d = dialog, h = haupt, g = geraten] {
        if (d && h && d->isVisible() && rahmen_von(d) != g) zentrieren(d, h, rahmen_von(d));
      });
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> dialog;
  QPointer<QWidget> haupt;
  QMargins geraten;
};

}  // namespace

void ueber_hauptfenster_zentrieren(QWidget* dialog) {
  QWidget* haupt = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
  if (!haupt) return;
  QMargins rahmen = rahmen_von(dialog);
  const bool unbekannt = rahmen.isNull();
  if (unbekannt) rahmen = rahmen_von(haupt);
  zentrieren(dialog, haupt, rahmen);
  if (unbekannt && dialog->windowHandle())
    dialog->windowHandle()->installEventFilter(new Nachzentrieren(dialog, haupt, rahmen));
}
