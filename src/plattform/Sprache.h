#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

class QTranslator;

// The language the player reads, as a code: "de" (the program's own, its texts are the source
// texts) or that of a translation built in, "en" and whatever a translator adds.
inline const QString DEUTSCH = QStringLiteral("de");

// The languages a translation is built in for, from the translations found in the program.
QStringList uebersetzte_sprachen();

// From the desktop's locale, in the order gettext reads it: LANGUAGE (a list; its first language
// that is German or in `vorhanden` decides), then the first of LC_ALL, LC_MESSAGES, LANG that is
// set. German for everything else, C and POSIX included. `umgebung` returns a variable's value,
// empty when unset.
QString sprache_aus(const std::function<QByteArray(const char*)>& umgebung, const QStringList& vorhanden);
QString sprache_der_umgebung();

// Fills `qt` with Qt's own texts and `eigene` with the program's for `sprache`, and installs each
// that holds any: none where that language needs none (Qt speaks English, the program German) or
// none was found. Remove both first to change the language.
void texte_laden(const QString& sprache, QTranslator& qt, QTranslator& eigene);
// The language last loaded by texte_laden (German before): numbers are written in its manner.
QString geladene_sprache();
// That manner: German as in Germany, any other language as its locale writes it.
QLocale zahlen_der_sprache();
