/*
 * Declares the Info dialog, whose constructor places its widgets at fixed positions inside Panel1
 * and connects the link label to lll_infoLinkClick.
 */
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// "Info": name, version and the maker's address. Built for each showing.
class Tdlg_info : public QDialog {
  Q_OBJECT

 public:
  static constexpr int sltURL = 0;

  explicit Tdlg_info(QWidget* parent = nullptr);

  // Hands `Link` to the shell to open; the constructor calls it with sltURL as the second
  // argument, which the method does not read.
  void lll_infoLinkClick(const QString& Link, int LinkType);

  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* lbl_text = nullptr;
  QLabel* lab_text_1 = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lll_info = nullptr;
  QLabel* Comments = nullptr;
  QPushButton* btn_ok = nullptr;
};
