#include "plattform/Meldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QWidget* elternfenster() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  return nullptr;
}

QMessageBox::ButtonRole zeigen(QMessageBox::Icon icon, const QString& titel, const QString& text, bool frage) {
  QMessageBox box(icon, titel, text, QMessageBox::NoButton, elternfenster());
  box.setObjectName(QStringLiteral("meldung"));
  QPushButton* ja = nullptr;
  if (frage) {
    ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
  } else {
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
  }
  box.exec();
  return box.clickedButton() == ja && ja ? QMessageBox::YesRole : QMessageBox::NoRole;
}

}  // namespace

void meldung_fehler(const QString& text) { zeigen(QMessageBox::Critical, QStringLiteral("Fehler"), text, false); }

void meldung_info(const QString& text) {
  zeigen(QMessageBox::Information, QStringLiteral("Informationen"), text, false);
}

bool meldung_frage(const QString& text) {
  return zeigen(QMessageBox::Question, QStringLiteral("Bestätigen"), text, true) == QMessageBox::YesRole;
}
