#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The game's raw picture form: a 16-byte head ("ZFR1", width, height, bytes per line, each a
// 32-bit number) and the rows in QImage::Format_RGB32, in the byte order of the machine that
// built the game. Made from the PNGs while building (tools/rohbild), so a start reads the splash
// without decoding it.

// `bild` in the raw form; it is converted to RGB32 first where needed.
QByteArray rohbild_schreiben(const QImage& bild);

// The picture in these bytes, over them without a copy where they lie aligned (they must then
// outlive the picture). A null image if they are not of this form.
QImage rohbild_lesen(const uchar* daten, qsizetype groesse);

// The picture in the uncompressed resource `name` (":/…"); a null image if there is no such
// resource or it is not of this form.
QImage rohbild_lesen(const QString& name);
