#include "Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

Modal::Modal(int frist_ms) : takt(new QTimer(this)), frist(frist_ms) {
  takt->setInterval(10);
  connect(takt, &QTimer::timeout, this, &Modal::pruefen);
  takt->start();
}

Modal::~Modal() = default;

Modal& Modal::dann(Schritt schritt) {
  if (schritte.isEmpty()) seit = QDateTime::currentMSecsSinceEpoch();
  schritte << std::move(schritt);
  return *this;
}

Modal& Modal::druecke(const QString& beschriftung) {
  return dann([beschriftung](QWidget* w) { klicke(w, beschriftung); });
}

void Modal::pruefen() {
  QWidget* w = QApplication::activeModalWidget();
  const qint64 jetzt = QDateTime::currentMSecsSinceEpoch();

  // The window answered last is still closing: wait for it.
  if (w && w == zuletzt && w->isVisible()) {
    if (jetzt - seit > frist) aufgeben(w, "Ein beantwortetes Fenster blieb offen");
    return;
  }
  if (!w || !w->isVisible()) {
    zuletzt = nullptr;
    if (!schritte.isEmpty() && jetzt - seit > frist) {
      fehlschlag = true;
      schritte.clear();
      QTest::qFail("Das erwartete modale Fenster erschien nicht", __FILE__, __LINE__);
    }
    return;
  }
  if (schritte.isEmpty()) {
    // Nothing was expected: close it so the test does not hang, and fail.
    if (jetzt - seit > frist) {
      texte << fenstertext(w);
      aufgeben(w, "Ein unerwartetes modales Fenster erschien");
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
  Schritt s = schritte.takeFirst();
  s(w);
}

void Modal::aufgeben(QWidget* w, const char* grund) {
  // Closed here, so the test goes on to report instead of hanging on the window.
  fehlschlag = true;
  if (auto* d = qobject_cast<QDialog*>(w))
    d->reject();
  else
    w->close();
  QTest::qFail(grund, __FILE__, __LINE__);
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
