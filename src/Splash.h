#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// The picture shown while the windows are built, until two seconds after the main window appears.
class Tfrm_splash : public QWidget {
  Q_OBJECT

 public:
  explicit Tfrm_splash(QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
};

extern Tfrm_splash* frm_splash;

// Makes the splash's drawings for 2x and 3x screens resources (":/bilder/splash@2x.roh", "@3x"),
// from the file beside the installed help file, or in the build tree the one built with the game.
// Only a start on a scaled screen needs them. False when there is no such file.
bool splash_gross_einbinden();
