#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Files from outside (game files, the settings store, the help file) may be anything: a FIFO, a
// device, a folder, a huge or sparse file. This reads regular files only, at most `hoechstens`
// bytes, and never blocks. On failure `grund` gets a German sentence saying why.
std::optional<QByteArray> datei_einlesen(const QString& pfad, qint64 hoechstens, QString* grund = nullptr);

// Whether `pfad` names something that exists and is not a regular file (links followed). Writers
// refuse such targets: a FIFO would block them, and a file swapped in would replace a device.
bool keine_gewoehnliche_datei(const QString& pfad);

// Replaces `pfad` whole with `inhalt`, or creates it: written beside it and swapped in at the end,
// so a failed write, a full disk included, leaves the old file as it was. A link is written
// through, a read-only file is left alone, the old file's permissions are kept. Removes what an
// earlier write to the same file left when it was killed in its last step, and only that. Content
// longer than `hoechstens`, the bound its reader keeps to, is refused and nothing is touched. On
// failure `grund` gets a German sentence saying why.
bool datei_ersetzen(const QString& pfad, const QByteArray& inhalt, qint64 hoechstens, QString* grund = nullptr);
