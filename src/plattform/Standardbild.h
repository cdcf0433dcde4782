#pragma once

#include <QStyle>

class QAbstractButton;

// Gives the button the style's standard icon once it is first shown. Looking the icon up reads the
// icon theme, and start-up need not wait for a dialog that may never open.
void standardbild_setzen(QAbstractButton* knopf, QStyle::StandardPixmap bild);
