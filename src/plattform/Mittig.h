#pragma once

class QWidget;

// Places a dialog that is about to show with its frame centred on its main window's frame, and
// on the main window's screen. Every showing the same: before the dialog is first framed, its
// frame is taken to be like the main window's, and once the window manager has framed it, the
// centre is met again with the frame it really has. The dialog's native window must exist
// (QWidget::create()).
void ueber_hauptfenster_zentrieren(QWidget* dialog);
