// zf_kahl: the yardstick for the start-up time. A bare Qt main window with as many widgets as the
// game builds before its window shows, placed the same way: a 143 px strip of tabs and buttons on
// top, a framed board of 15 rows (caption, six cells, "gut", cell, "richtig", cell), a status bar
// with three panels, and two hidden dialogs. Prints its widget count when ZF_WIDGETS is set.
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>

namespace {

QLabel* beschriftung(QWidget* eltern, const QString& text, int links, int oben) {
  auto* l = new QLabel(text, eltern);
  l->move(links, oben);
  l->adjustSize();
  return l;
}

QLineEdit* zelle(QWidget* eltern, int links, int oben) {
  auto* e = new QLineEdit(eltern);
  e->setGeometry(links, oben, 30, 21);
  e->setReadOnly(true);
  e->setContextMenuPolicy(Qt::NoContextMenu);
  QPalette p = e->palette();
  p.setColor(QPalette::Base, QColor(0xd4, 0xd0, 0xc8));
  e->setPalette(p);
  return e;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Zahlfuchs"));

  QMainWindow fenster;
  fenster.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Zahlfuchs"));
  QFont schrift(QStringLiteral("MS Sans Serif"));
  schrift.setPixelSize(11);
  fenster.setFont(schrift);

  auto* mitte = new QWidget(&fenster);
  auto* stapel = new QVBoxLayout(mitte);
  stapel->setContentsMargins(0, 0, 0, 0);
  stapel->setSpacing(0);
  // The strip on top holds as many plain widgets as the game's ribbon: tabs with pages, framed
  // groups with captions, and tool buttons.
  auto* oben = new QTabWidget(mitte);
  oben->setFixedHeight(143);
  for (int seite = 0; seite < 3; ++seite) {
    auto* blatt = new QWidget;
    oben->addTab(blatt, QStringLiteral("Seite %1").arg(seite));
    auto* gruppe = new QFrame(blatt);
    gruppe->setGeometry(2, 2, 250, 100);
    new QLabel(QStringLiteral("Gruppe"), gruppe);
    for (int k = 0; k < 4; ++k) {
      auto* b = new QToolButton(gruppe);
      b->setText(QStringLiteral("Knopf %1").arg(k));
      b->setGeometry(4 + 60 * k, 4, 56, 60);
    }
  }
  for (int k = 0; k < 17; ++k) new QToolButton(&fenster);

  auto* brett = new QFrame(&fenster);
  brett->setFrameStyle(QFrame::Panel | QFrame::Raised);
  for (int r = 0; r < 15; ++r) {
    const int d = 28 * (14 - r);
    beschriftung(brett, QStringLiteral("Spiel %1").arg(r, 2), 16, 16 + d);
    for (int p = 0; p < 6; ++p) zelle(brett, 72 + 32 * p, 12 + d);
    beschriftung(brett, QStringLiteral("gut"), 291, 14 + d);
    zelle(brett, 312, 11 + d);
    beschriftung(brett, QStringLiteral("richtig"), 368, 14 + d);
    zelle(brett, 408, 11 + d);
  }
  stapel->addWidget(brett, 1);
  fenster.setCentralWidget(mitte);

  auto* leiste = new QStatusBar(&fenster);
  leiste->setFixedHeight(19);
  const int breiten[3] = {300, 100, 50};
  const QString texte[3] = {QStringLiteral("Mögliche Ziffern : 0 - 9"), QStringLiteral("00:00:00"), QString()};
  for (int i = 0; i < 3; ++i) {
    auto* panel = new QLabel(texte[i], leiste);
    panel->setFixedWidth(breiten[i]);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    leiste->addWidget(panel);
  }
  fenster.setStatusBar(leiste);

  // The two dialogs the game builds before its window shows, with as many controls.
  QDialog eingabe(&fenster);
  auto* ziffern = new QGroupBox(QStringLiteral("Ziffern"), &eingabe);
  for (int i = 0; i < 6; ++i) new QSpinBox(ziffern);
  for (int i = 0; i < 30; ++i) new QLabel(QString::number(i % 10), &eingabe);
  for (int i = 0; i < 4; ++i) new QPushButton(QStringLiteral("Knopf"), &eingabe);
  QDialog optionen(&fenster);
  for (int g = 0; g < 4; ++g) {
    auto* gruppe = new QGroupBox(QStringLiteral("Gruppe"), &optionen);
    new QRadioButton(QStringLiteral("eins"), gruppe);
    new QRadioButton(QStringLiteral("zwei"), gruppe);
  }
  for (int i = 0; i < 3; ++i) new QPushButton(QStringLiteral("Knopf"), &optionen);

  fenster.resize(473, 648);
  fenster.show();
  // For instruction counts: what happens up to the map request, and no more.
  if (qEnvironmentVariableIsSet("ZF_ENDE_NACH_SHOW")) std::_Exit(0);
  if (qEnvironmentVariableIsSet("ZF_WIDGETS"))
    std::printf("Widgets: %lld\n", static_cast<long long>(QApplication::allWidgets().size()));
  return QApplication::exec();
}
