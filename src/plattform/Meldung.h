#pragma once

#include <QString>

// The program's three kinds of message box. None carries a help context.
void meldung_fehler(const QString& text);  // "Fehler", OK
void meldung_info(const QString& text);    // "Informationen", OK
bool meldung_frage(const QString& text);   // "Bestätigen", &Ja / &Nein; true for Ja
// An information box with a second button beside OK; true when that one was pressed.
bool meldung_info(const QString& text, const QString& zweiter_knopf);
// The same question with &Nein as the default button: for questions that destroy something.
bool meldung_frage_nein(const QString& text);
