#pragma once

#include <QWidget>

// The ribbon across the top of the main window.
class TRibbon : public QWidget {
  Q_OBJECT

 public:
  explicit TRibbon(QWidget* parent = nullptr) : QWidget(parent) {}
};
