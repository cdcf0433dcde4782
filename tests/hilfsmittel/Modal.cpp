#include "Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

Modal::Modal(int frist_ms, std::source_location ort) : angelegt(ort), takt(new QTimer(this)), frist(frist_ms) {
  uhr.start();
  takt->setInterval(10);
  connect(takt, &QTimer::timeout, this, &Modal::pruefen);
  takt->start();
}

Modal::~Modal() {
  // A window the test expected never came: fail here, unless the test failed already.
  if (!schritte.isEmpty() && !fehlschlag && !QTest::currentTestFailed())
    scheitern("Das erwartete modale Fenster erschien nicht", schritte.first().ort);
}

Modal& Modal::dann(Schritt schritt, std::source_location ort) {
  if (schritte.isEmpty()) seit = uhr.elapsed();
  schritte << Eintrag{std::move(schritt), ort};
  return *this;
}

Modal& Modal::druecke(const QString& beschriftung, std::source_location ort) {
  return dann([beschriftung](QWidget* w) { klicke(w, beschriftung); }, ort);
}

void Modal::scheitern(const char* grund, const std::source_location& wo) {
  fehlschlag = true;
  QTest::qFail(grund, wo.file_name(), static_cast<int>(wo.line()));
}

void Modal::pruefen() {
  QWidget* w = QApplication::activeModalWidget();
  const qint64 jetzt = uhr.elapsed();

  // The window answered last is still closing: wait for it.
  if (w && w == zuletzt && w->isVisible()) {
    if (jetzt - seit > frist) aufgeben(w, "Ein beantwortetes Fenster blieb offen", angelegt);
    return;
  }
  if (!w || !w->isVisible()) {
    zuletzt = nullptr;
    if (!schritte.isEmpty() && jetzt - seit > frist) {
      const std::source_location wo = schritte.first().ort;
      schritte.clear();
      scheitern("Das erwartete modale Fenster erschien nicht", wo);
    }
    return;
  }
  if (schritte.isEmpty()) {
    // Nothing was expected: close it so the test does not hang, and fail.
    if (jetzt - seit > frist) {
      texte << fenstertext(w);
      aufgeben(w, "Ein unerwartetes modales Fenster erschien", angelegt);
    }
    return;
  }
  // A person answers what is drawn: wait until the window is exposed and laid out.
  if (!w->windowHandle() || !w->windowHandle()->isExposed()) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  zuletzt = w;
  // A dialog that is used again (exec() twice in a row) must count as new once it was hidden.
  w->installEventFilter(this);
  seit = jetzt;
  texte << fenstertext(w);
  titel << w->windowTitle();
  Schritt s = schritte.takeFirst().schritt;
  s(w);
}

void Modal::aufgeben(QWidget* w, const char* grund, const std::source_location& wo) {
  // Closed here, so the test goes on to report instead of hanging on the window.
  if (auto* d = qobject_cast<QDialog*>(w))
    d->reject();
  else
    w->close();
  scheitern(grund, wo);
}

bool Modal::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Hide && o == zuletzt) {
    o->removeEventFilter(this);
    zuletzt = nullptr;
  }
  return QObject::eventFilter(o, e);
}

QString fenstertext(QWidget* fenster) {
  if (auto* box = qobject_cast<QMessageBox*>(fenster)) return box->text();
  if (auto* l = fenster->findChild<QLabel*>()) return l->text();
  return {};
}

QAbstractButton* knopf(QWidget* fenster, const QString& beschriftung) {
  for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>())
    if (b->text() == beschriftung && b->isVisible()) return b;
  return nullptr;
}

void klicke(QWidget* fenster, const QString& beschriftung) {
  QAbstractButton* b = knopf(fenster, beschriftung);
  if (!b) {
    QTest::qFail(qPrintable(QStringLiteral("Knopf \"%1\" fehlt in \"%2\"").arg(beschriftung, fenster->windowTitle())),
                 __FILE__, __LINE__);
    return;
  }
  QTest::mouseClick(b, Qt::LeftButton);
}

void datei_waehlen(QWidget* fenster, const QString& pfad) {
  auto* dlg = qobject_cast<QFileDialog*>(fenster);
  auto* feld = fenster->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!dlg || !feld) {
    QTest::qFail("Kein Dateidialog", __FILE__, __LINE__);
    return;
  }
  // As a click on the file would: the list's selection follows, so a dialog used before does not
  // keep offering its last file.
  dlg->selectFile(pfad);
  feld->setText(pfad);
  QTest::keyClick(feld, Qt::Key_Return);
}
