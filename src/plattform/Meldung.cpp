/*
 * Shows a modal message box for each kind of message. zeigen picks the parent, names the icon for
 * screen readers, adds German buttons with their default and escape buttons set, and boils the
 * outcome down to YesRole when the asked-for button was clicked, NoRole otherwise. The public
 * functions only choose icon, title and buttons.
 */
#include "plattform/Meldung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A modal dialog comes before the active window, so the box belongs to the dialog the player is
// in; with neither it has no parent.
QWidget* elternfenster() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  return nullptr;
}

QMessageBox::ButtonRole zeigen(QMessageBox::Icon icon, const QString& titel, const QString& text, bool frage,
                               const QString& zweiter_knopf = {}, bool nein_vorgabe = false) {
  QMessageBox box(icon, titel, text, QMessageBox::NoButton, elternfenster());
  box.setObjectName(QStringLiteral("meldung"));
  // The picture says what kind of message this is; unnamed, a reader calls it just "image".
  if (auto* bild = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
    switch (icon) {
      case QMessageBox::Critical:
        bild->setAccessibleName(QCoreApplication::translate("Meldung", "Fehler"));
        break;
      case QMessageBox::Question:
        bild->setAccessibleName(QCoreApplication::translate("Meldung", "Frage"));
        break;
      default:
        bild->setAccessibleName(QCoreApplication::translate("Meldung", "Information"));
        break;
    }
  }
  // The button whose press the caller learns of.
  QPushButton* gefragt = nullptr;
  // Esc maps to Nein, so dismissing a question counts as no.
  if (frage) {
    gefragt = box.addButton(QCoreApplication::translate("Meldung", "&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QCoreApplication::translate("Meldung", "&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein_vorgabe ? nein : gefragt);
    box.setEscapeButton(nein);
  } else {
    QPushButton* ok = box.addButton(QCoreApplication::translate("Meldung", "OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Esc and Enter still mean OK: the second button is taken only when chosen.
    if (!zweiter_knopf.isEmpty()) gefragt = box.addButton(zweiter_knopf, QMessageBox::ActionRole);
  }
  box.exec();
  // Any button but gefragt gives NoRole; an information box without a second button therefore
  // always gives NoRole.
  return gefragt && box.clickedButton() == gefragt ? QMessageBox::YesRole : QMessageBox::NoRole;
}

}  // namespace

void meldung_fehler(const QString& text) {
  zeigen(QMessageBox::Critical, QCoreApplication::translate("Meldung", "Fehler"), text, false);
}

void meldung_info(const QString& text) {
  zeigen(QMessageBox::Information, QCoreApplication::translate("Meldung", "Informationen"), text, false);
}

bool meldung_frage(const QString& text) {
  return zeigen(QMessageBox::Question, QCoreApplication::translate("Meldung", "Bestätigen"), text, true) ==
         QMessageBox::YesRole;
}

bool meldung_info(const QString& text, const QString& zweiter_knopf) {
  return zeigen(QMessageBox::Information, QCoreApplication::translate("Meldung", "Informationen"), text, false,
                zweiter_knopf) == QMessageBox::YesRole;
}

// The trailing true makes Nein the default button, so Enter declines.
bool meldung_frage_nein(const QString& text) {
  return zeigen(QMessageBox::Question, QCoreApplication::translate("Meldung", "Bestätigen"), text, true, {}, true) ==
         QMessageBox::YesRole;
}
