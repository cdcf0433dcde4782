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
