<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Auswertung</name>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>1 Versuch</source>
        <translation>1 guess</translation>
    </message>
    <message>
        <source>%1 Versuchen</source>
        <translation>%1 guesses</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Aufruf: zahlfuchs [--help | --version]

Zahlfuchs ist ein Spiel, in dem ein geheimer Zahlencode erraten wird.
Ohne Argumente startet das Spiel; weitere Argumente werden nicht beachtet.

  --help     zeigt diese Hilfe und endet
  --version  zeigt die Version und endet

Im Spiel öffnet F1 die Hilfe.
</source>
        <translation>Usage: zahlfuchs [--help | --version]

Zahlfuchs is a game in which you find a secret code of digits.
Without arguments the game starts; any other arguments are ignored.

  --help     show this help and exit
  --version  show the version and exit

In the game, F1 opens the help.
</translation>
    </message>
</context>
<context>
    <name>Betrachter</name>
    <message>
        <source>Programm Zahlfuchs</source>
        <translation>Zahlfuchs Help</translation>
    </message>
    <message>
        <source>Hilfedatei nicht gefunden</source>
        <translation>Help file not found</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde im Ordner „%2“ nicht gefunden.</source>
        <translation>The help file “%1” was not found in the folder “%2”.</translation>
    </message>
    <message>
        <source>Hilfedatei beschädigt</source>
        <translation>Help file damaged</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ ist beschädigt und kann nicht gelesen werden.</source>
        <translation>The help file “%1” is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>Thema %1</source>
        <translation>Topic %1</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ enthält keine Themen.</source>
        <translation>The help file “%1” contains no topics.</translation>
    </message>
    <message>
        <source>Thema nicht gefunden</source>
        <translation>Topic not found</translation>
    </message>
    <message>
        <source>Zur Nummer %1 gibt es in dieser Hilfe kein Thema. Bitte wählen Sie links ein Thema aus.</source>
        <translation>This help has no topic number %1. Please choose a topic on the left.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Themennummer. Bitte wählen Sie links ein Thema aus.</source>
        <translation>“%1” is not a topic number. Please choose a topic on the left.</translation>
    </message>
    <message>
        <source>Themen</source>
        <translation>Topics</translation>
    </message>
    <message>
        <source>Thema beschädigt</source>
        <translation>Topic damaged</translation>
    </message>
    <message>
        <source>Das Thema %1 in der Hilfedatei „%2“ ist beschädigt und kann nicht angezeigt werden.</source>
        <translation>Topic %1 in the help file “%2” is damaged and cannot be shown.</translation>
    </message>
</context>
<context>
    <name>Einlesen</name>
    <message>
        <source>Die Datei wurde nicht gefunden.</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>Der Zugriff auf die Datei wurde verweigert.</source>
        <translation>Access to the file was denied.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden.</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei ist keine gewöhnliche Datei.</source>
        <translation>The file is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Die Datei würde zu groß werden.</source>
        <translation>The file would become too large.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz.</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Der Ordner wurde nicht gefunden.</source>
        <translation>The folder was not found.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geschrieben werden.</source>
        <translation>The file cannot be written.</translation>
    </message>
</context>
<context>
    <name>Ergebnis</name>
    <message>
        <source>dd.MM.yyyy</source>
        <comment>date format</comment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Zahlfuchs, Tagesspiel vom %1</source>
        <translation>Zahlfuchs, daily game of %1</translation>
    </message>
    <message>
        <source>Zahlfuchs, Spiel Nr. %1</source>
        <translation>Zahlfuchs, game no. %1</translation>
    </message>
</context>
<context>
    <name>Meldung</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Spielende</name>
    <message>
        <source>Das Spiel ist leider aus.
Die richtigen Ziffern waren</source>
        <translation>Sorry, the game is over.
The right digits were</translation>
    </message>
    <message>
        <source>Die Ziffern wurden erraten!
Die Ziffern waren</source>
        <translation>You found the digits!
The digits were</translation>
    </message>
</context>
<context>
    <name>Spielnummer</name>
    <message>
        <source>Eine Spielnummer hat 6 Zeichen. Leerzeichen und Bindestriche zählen nicht mit.</source>
        <translation>A game number has 6 characters. Blanks and hyphens do not count.</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ kommt in keiner Spielnummer vor.</source>
        <translation>No game number holds the character “%1”.</translation>
    </message>
    <message>
        <source>Diese Spielnummer gibt es nicht. Bitte prüfen Sie sie auf einen Tippfehler.</source>
        <translation>There is no such game number. Please check it for a typing error.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>. Programm kann nicht gestartet werden.</source>
        <translation>. The program cannot start.</translation>
    </message>
    <message>
        <source>Programm kann nicht gestartet werden</source>
        <translation>The program cannot start</translation>
    </message>
    <message>
        <source>. Es ist ein schwerer Ausnahmefehler aufgetreten.</source>
        <translation>. A serious error occurred.</translation>
    </message>
    <message>
        <source>Zahlfuchs braucht eine grafische Oberfläche, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>Zahlfuchs needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set.</translation>
    </message>
</context>
<context>
    <name>Statistik</name>
    <message>
        <source>%1 Spiele, %2 Ziffern, %3</source>
        <translation>%1 guesses, %2 digits, %3</translation>
    </message>
    <message>
        <source>doppelte Ziffern zulassen</source>
        <translation>repeated digits allowed</translation>
    </message>
    <message>
        <source>keine doppelten Ziffern</source>
        <translation>no repeated digits</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Fehler beim Holen der Daten für &apos;%1&apos;</source>
        <translation>Error reading the data for &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Fehler beim Setzen der Daten für &apos;%1&apos;</source>
        <translation>Error writing the data for &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>Invalid data type for &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Erzeugung von Schlüssel %1 misslungen</source>
        <translation>Could not create the key %1</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht angelegt werden.</source>
        <translation>The folder cannot be created.</translation>
    </message>
    <message>
        <source>Eine andere Kopie des Spiels gibt die Einstellungen nicht frei.</source>
        <translation>Another copy of the game does not release the settings.</translation>
    </message>
    <message>
        <source>Fehler beim Holen der Daten für &apos;%1&apos;: %2</source>
        <translation>Error reading the data for &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>TRibbon</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hilfe aufrufen</source>
        <translation>Open the help</translation>
    </message>
    <message>
        <source>Anwendungsmenü</source>
        <translation>Application menu</translation>
    </message>
    <message>
        <source>Datei, Extras und Beenden</source>
        <translation>File, Tools and Exit</translation>
    </message>
</context>
<context>
    <name>TSiegeNachZuegen</name>
    <message>
        <source>Siege nach Anzahl der Versuche</source>
        <translation>Wins by number of guesses</translation>
    </message>
</context>
<context>
    <name>TStatusFeld</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Tdlg_analyse</name>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Letztes Spiel: %1 nach %2. Der Code war %3.</source>
        <translation>Last game: %1 after %2. The code was %3.</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>Laufendes Spiel, noch ohne Versuch.</source>
        <translation>Game in progress, no guess yet.</translation>
    </message>
    <message>
        <source>Laufendes Spiel nach %1.</source>
        <translation>Game in progress after %1.</translation>
    </message>
    <message>
        <source>
%1 Ziffern, %2: %3 Codes sind denkbar.</source>
        <translation>
%1 digits, %2: %3 codes are possible.</translation>
    </message>
    <message>
        <source>doppelte Ziffern zulassen</source>
        <translation>repeated digits allowed</translation>
    </message>
    <message>
        <source>keine doppelten Ziffern</source>
        <translation>no repeated digits</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>near</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>möglich vorher</source>
        <translation>possible before</translation>
    </message>
    <message>
        <source>möglich danach</source>
        <translation>possible after</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>hätte der Code sein können</source>
        <translation>could have been the code</translation>
    </message>
    <message>
        <source>Was jeder Versuch verraten hat</source>
        <translation>What each guess revealed</translation>
    </message>
    <message>
        <source>Spiel %1</source>
        <translation>Guess %1</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Jetzt möglich: %1 Code</source>
        <translation>Possible now: %1 code</translation>
    </message>
    <message>
        <source>Jetzt möglich: %1 Codes</source>
        <translation>Possible now: %1 codes</translation>
    </message>
    <message>
        <source>Einen möglichen Code zeigen</source>
        <translation>Show a possible code</translation>
    </message>
    <message>
        <source>Kein Code gibt alle Wertungen.</source>
        <translation>No code gives all these scores.</translation>
    </message>
    <message>
        <source>Möglicher Code: %1</source>
        <translation>Possible code: %1</translation>
    </message>
    <message>
        <source>Bits erwartet</source>
        <translation>Expected bits</translation>
    </message>
    <message>
        <source>Tipp an der Stelle</source>
        <translation>Hint at that point</translation>
    </message>
    <message>
        <source>Bits des Tipps</source>
        <translation>Hint&apos;s bits</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Wie viele Versuche der Tipp, von Anfang an gespielt, braucht, wird ausgerechnet …</source>
        <translation>Working out how many guesses the hint needs, followed from the start …</translation>
    </message>
    <message>
        <source>Diesen Code findet der Tipp nicht: Das Spiel zieht keinen solchen Code.</source>
        <translation>The hint does not find this code: the game never draws such a code.</translation>
    </message>
    <message>
        <source>Der Tipp, von Anfang an gespielt, findet diesen Code nach %1; Sie fanden ihn nach %2.</source>
        <translation>Followed from the start, the hint finds this code after %1; you found it after %2.</translation>
    </message>
    <message>
        <source>Der Tipp, von Anfang an gespielt, findet diesen Code nach %1; Sie fanden ihn in %2 nicht.</source>
        <translation>Followed from the start, the hint finds this code after %1; you did not find it in %2.</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>Guess</translation>
    </message>
    <message>
        <source>Bits: wie viel eine Wertung verraten hat. Jedes Bit halbiert die möglichen Codes.</source>
        <translation>Bits: how much a score told. Each bit halves the possible codes.</translation>
    </message>
    <message>
        <source>Tagesspiel vom %1</source>
        <translation>Daily game of %1</translation>
    </message>
    <message>
        <source>Spiel Nr. %1</source>
        <translation>Game no. %1</translation>
    </message>
    <message>
        <source>Ergebnis kopieren</source>
        <translation>Copy Result</translation>
    </message>
</context>
<context>
    <name>Tdlg_info</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Programmbild</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Warnung des Bundesamt für Spiele</source>
        <translation>A warning from the Federal Games Office</translation>
    </message>
    <message>
        <source>Dieses Spiel kann Süchtig machen</source>
        <translation>This game can be addictive</translation>
    </message>
    <message>
        <source>© 2026 quellwerk. Alle Rechte vorbehalten.</source>
        <translation>© 2026 quellwerk. All rights reserved.</translation>
    </message>
    <message>
        <source>Weitere Informationen unter:</source>
        <translation>More information at:</translation>
    </message>
    <message>
        <source>Freeware! Bitte weitergeben</source>
        <translation>Freeware! Please pass it on</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tdlg_nummer</name>
    <message>
        <source>Spiel Nr. eingeben</source>
        <translation>Enter Game No.</translation>
    </message>
    <message>
        <source>Spiel&amp;nummer, wie sie im geteilten Ergebnis oder in der Analyse steht:</source>
        <translation>Game &amp;number, as the shared result or the analysis shows it:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>Tdlg_optionen</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Anzahl Spiele</source>
        <translation>Number of guesses</translation>
    </message>
    <message>
        <source>15 Spiele</source>
        <translation>15 guesses</translation>
    </message>
    <message>
        <source>12 Spiele</source>
        <translation>12 guesses</translation>
    </message>
    <message>
        <source>Anzahl Spiele| Anzahl der Spiele</source>
        <translation>Number of guesses| How many guesses you have</translation>
    </message>
    <message>
        <source>Anzahl Ziffern</source>
        <translation>Number of digits</translation>
    </message>
    <message>
        <source>6 Ziffern</source>
        <translation>6 digits</translation>
    </message>
    <message>
        <source>4 Ziffern </source>
        <translation>4 digits</translation>
    </message>
    <message>
        <source>Anzahl Ziffern| Anzahl der Ziffern</source>
        <translation>Number of digits| How many digits the code has</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>ohne Zeit</source>
        <translation>untimed</translation>
    </message>
    <message>
        <source>mit Zeit</source>
        <translation>timed</translation>
    </message>
    <message>
        <source>Uhr| Mit oder ohne Zeiteinblendung</source>
        <translation>Clock| With or without the playing time shown</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe </source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Doppelte Ziffern</source>
        <translation>Repeated digits</translation>
    </message>
    <message>
        <source>doppelte Ziffern zulassen</source>
        <translation>allow repeated digits</translation>
    </message>
    <message>
        <source>keine doppelten Ziffern</source>
        <translation>no repeated digits</translation>
    </message>
    <message>
        <source>doppelte Ziffern |Doppelte Ziffern zulassen</source>
        <translation>Repeated digits |Allow repeated digits in the code</translation>
    </message>
</context>
<context>
    <name>Tdlg_spiel</name>
    <message>
        <source>Spiel eingeben</source>
        <translation>Enter Guess</translation>
    </message>
    <message>
        <source>Ziffern</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe </source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Ziffer %1 |Ziffer %1 eingeben</source>
        <translation>Digit %1 |Enter digit %1</translation>
    </message>
    <message>
        <source>Ziffer %1</source>
        <translation>Digit %1</translation>
    </message>
    <message>
        <source>Ziffer %1 ziehen</source>
        <translation>Drag digit %1</translation>
    </message>
    <message>
        <source>Auf ein Ziffernfeld ziehen</source>
        <translation>Drag onto a digit box</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>Chec&amp;k</translation>
    </message>
    <message>
        <source>Prüfen |Sagt, ob der Versuch noch der Code sein kann</source>
        <translation>Check |Tells whether the guess can still be the code</translation>
    </message>
    <message>
        <source>Passt nicht zu Spiel %1: dort gäbe er gut %2, richtig %3</source>
        <translation>Does not fit Guess %1: there it would score near %2, right %3</translation>
    </message>
    <message>
        <source>Passt zu allen Wertungen, kann aber nicht der Code sein: Der Code hat nur Ziffern von 0 bis 8.</source>
        <translation>Fits every score, but cannot be the code: the code has only the digits 0 to 8.</translation>
    </message>
    <message>
        <source>Passt zu allen Wertungen, kann aber nicht der Code sein: In diesem Spiel kommt keine Ziffer doppelt vor.</source>
        <translation>Fits every score, but cannot be the code: no digit repeats in this game.</translation>
    </message>
    <message>
        <source>Passt zu allen Wertungen: Er kann noch der Code sein.</source>
        <translation>Fits every score: it can still be the code.</translation>
    </message>
</context>
<context>
    <name>Tdlg_statistik</name>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>&amp;Spielart:</source>
        <translation>&amp;Game type:</translation>
    </message>
    <message>
        <source>Gewonnen:</source>
        <translation>Won:</translation>
    </message>
    <message>
        <source>Verloren:</source>
        <translation>Lost:</translation>
    </message>
    <message>
        <source>Siege in Folge, zurzeit:</source>
        <translation>Current winning streak:</translation>
    </message>
    <message>
        <source>Siege in Folge, längste Serie:</source>
        <translation>Longest winning streak:</translation>
    </message>
    <message>
        <source>Statistik &amp;löschen...</source>
        <translation>&amp;Clear Statistics...</translation>
    </message>
    <message>
        <source>Siege nach Anzahl der Versuche:</source>
        <translation>Wins by number of guesses:</translation>
    </message>
    <message>
        <source>Soll die Statistik aller Spielarten gelöscht werden?</source>
        <translation>Clear the statistics of all game types?</translation>
    </message>
    <message>
        <source>Die Statistik konnte nicht gelöscht werden.</source>
        <translation>The statistics could not be cleared.</translation>
    </message>
    <message>
        <source>davon mit Tipp:</source>
        <translation>with a hint:</translation>
    </message>
    <message>
        <source>Bestzeit (nur Spiele mit Uhr, ohne Tipp):</source>
        <translation>Best time (timed games without a hint):</translation>
    </message>
    <message>
        <source>Tagesspiel</source>
        <translation>Daily game</translation>
    </message>
    <message>
        <source>Tage gespielt:</source>
        <translation>Days played:</translation>
    </message>
    <message>
        <source>Tage gewonnen:</source>
        <translation>Days won:</translation>
    </message>
    <message>
        <source>Gewonnene Tage in Folge, zurzeit:</source>
        <translation>Days won in a row, now:</translation>
    </message>
    <message>
        <source>Gewonnene Tage in Folge, längste Serie:</source>
        <translation>Days won in a row, longest streak:</translation>
    </message>
</context>
<context>
    <name>Tfrm_main</name>
    <message>
        <source> Registry konnte nicht gelesen werden.</source>
        <translation> The settings could not be read.</translation>
    </message>
    <message>
        <source> in Registry konnte nicht geschrieben werden.</source>
        <translation>. The settings could not be saved.</translation>
    </message>
    <message>
        <source>Soll das angefangene Spiel gespeichert werden?</source>
        <translation>Do you want to save the game in progress?</translation>
    </message>
    <message>
        <source>. Es ist ein Fehler in der Applikation aufgetreten.</source>
        <translation>. An error occurred in the program.</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Neus Spiel |Neues Spiel Beginnen</source>
        <translation>New game |Start a new game</translation>
    </message>
    <message>
        <source>&amp;Öffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Öffnen |Öffnet ein bestehendes Spiel</source>
        <translation>Open |Open a saved game</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern |Speichern des Spiels</source>
        <translation>Save |Save the game</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Speichern unter |Speichert das Spiel unter einem neuen Namen</source>
        <translation>Save As |Save the game under a new name</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Beenden |Beendet das Spiel</source>
        <translation>Exit |Close Zahlfuchs</translation>
    </message>
    <message>
        <source>&amp;Spiel...</source>
        <translation>&amp;Guess...</translation>
    </message>
    <message>
        <source>Spiel eingeben |Öffnet das Fenster um ein Spiel einzugeben</source>
        <translation>Enter guess |Open the window to enter a guess</translation>
    </message>
    <message>
        <source>&amp;Optionen...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Optionen |Optionen bearbeiten</source>
        <translation>Options |Change the options</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Hilfe |Hilfe aufrufen</source>
        <translation>Help |Open the help</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Information |Information über das Programm</source>
        <translation>About |About the program</translation>
    </message>
    <message>
        <source>Spiel...</source>
        <translation>Guess...</translation>
    </message>
    <message>
        <source>Optionen...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Statistik...</source>
        <translation>Statistics...</translation>
    </message>
    <message>
        <source>Statistik |Zeigt Ihre gewonnenen und verlorenen Spiele</source>
        <translation>Statistics |Show how many games you have won and lost</translation>
    </message>
    <message>
        <source>Analyse...</source>
        <translation>Analysis...</translation>
    </message>
    <message>
        <source>Analyse |Zeigt, was jeder Versuch verraten hat</source>
        <translation>Analysis |Show what each guess revealed about the code</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Spielinformationen|Spielinformationen</source>
        <translation>Games|New, open and save games</translation>
    </message>
    <message>
        <source>Spielinformationen</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Anwendung</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Programm schliessen</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>O&amp;ptionen...</source>
        <translation>O&amp;ptions...</translation>
    </message>
    <message>
        <source>Spielbrett</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Spiel %1</source>
        <translation>Guess %1</translation>
    </message>
    <message>
        <source>Spiel  %1</source>
        <translation>Guess  %1</translation>
    </message>
    <message>
        <source>, Ziffer %1</source>
        <translation>, digit %1</translation>
    </message>
    <message>
        <source>Geratene Ziffer</source>
        <translation>Guessed digit</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>near</translation>
    </message>
    <message>
        <source>, gut</source>
        <translation>, near</translation>
    </message>
    <message>
        <source>Richtige Ziffern an falscher Stelle</source>
        <translation>Right digits in the wrong place</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>, richtig</source>
        <translation>, right</translation>
    </message>
    <message>
        <source>Richtige Ziffern an richtiger Stelle</source>
        <translation>Right digits in the right place</translation>
    </message>
    <message>
        <source>Mögliche Ziffern : 0 - 9</source>
        <translation>Possible digits : 0 - 9</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Spielzeit</source>
        <translation>Playing time</translation>
    </message>
    <message>
        <source>Zahlfuchs Daten (*.zfd)|*.zfd|Alle Dateien (*.*)|*.*</source>
        <translation>Zahlfuchs games (*.zfd)|*.zfd|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Zeile.</source>
        <translation>The file contains no lines.</translation>
    </message>
    <message>
        <source> Spiel kann nicht eingelesen werden.</source>
        <translation> The game cannot be loaded.</translation>
    </message>
    <message>
        <source>Bei der einzulesenden Datei handelt es sich leider um keine Zahlfuchs Datei. Versuchen Sie es mit einer anderen Datei.</source>
        <translation>Sorry, this file is not a Zahlfuchs game. Please try another file.</translation>
    </message>
    <message>
        <source>Das Ziel ist keine gewöhnliche Datei.</source>
        <translation>The target is not a regular file.</translation>
    </message>
    <message>
        <source> Spiel kann nicht gespeichert werden.</source>
        <translation> The game cannot be saved.</translation>
    </message>
    <message>
        <source>Soll das bestehende Spiel zuerst gespeichert werden</source>
        <translation>Do you want to save the current game first?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>%1: %2, gut %3, richtig %4</source>
        <translation>%1: %2, near %3, right %4</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Tipp |Schlägt den besten nächsten Versuch vor</source>
        <translation>Hint |Suggest the most revealing next guess</translation>
    </message>
    <message>
        <source>Rechner rät...</source>
        <translation>Computer Guesses...</translation>
    </message>
    <message>
        <source>Rechner rät |Der Rechner errät einen Code, den Sie wählen</source>
        <translation>Computer guesses |The computer finds a code you think up</translation>
    </message>
    <message>
        <source>Es läuft kein Spiel, zu dem es einen Tipp geben könnte.</source>
        <translation>No game is in progress that a hint could help with.</translation>
    </message>
    <message>
        <source>Kein Code gibt alle Wertungen auf dem Brett. Dazu gibt es keinen Tipp.</source>
        <translation>No code gives all the scores on the board, so there is no hint.</translation>
    </message>
    <message>
        <source>Tipp: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>Nur noch dieser Code gibt alle Wertungen auf dem Brett.</source>
        <translation>Only this code is left that gives all the scores on the board.</translation>
    </message>
    <message>
        <source>Möglich sind noch %1 Codes. Nach der Wertung dieses Versuchs bleiben davon schlimmstenfalls %2 und im Mittel %3 übrig.</source>
        <translation>%1 codes are still possible. After this guess is scored, at worst %2 of them are left, %3 on average.</translation>
    </message>
    <message>
        <source>Der Tipp könnte der Code sein.</source>
        <translation>The hint could be the code.</translation>
    </message>
    <message>
        <source>Der Tipp kann nicht der Code sein.</source>
        <translation>The hint cannot be the code.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Use It</translation>
    </message>
    <message>
        <source>Ein beendetes Spiel konnte nicht in die Statistik geschrieben werden.</source>
        <translation>A finished game could not be written to the statistics.</translation>
    </message>
    <message>
        <source>%1 beendete Spiele konnten nicht in die Statistik geschrieben werden.</source>
        <translation>%1 finished games could not be written to the statistics.</translation>
    </message>
    <message>
        <source>kein Versuch mehr</source>
        <translation>no guesses left</translation>
    </message>
    <message>
        <source>noch 1 Versuch</source>
        <translation>1 guess left</translation>
    </message>
    <message>
        <source>noch %1 Versuche</source>
        <translation>%1 guesses left</translation>
    </message>
    <message>
        <source>Spiel Nr. eingeben...</source>
        <translation>Enter Game No....</translation>
    </message>
    <message>
        <source>Spiel Nr. eingeben |Beginnt das Spiel zu einer Spielnummer</source>
        <translation>Enter Game No. |Start the game a game number stands for</translation>
    </message>
    <message>
        <source>Tagesspiel</source>
        <translation>Daily Game</translation>
    </message>
    <message>
        <source>Tagesspiel |Beginnt das Spiel des Tages, für alle dasselbe</source>
        <translation>Daily Game |Start the game of the day, the same for everyone</translation>
    </message>
    <message>
        <source>Aufgeben</source>
        <translation>Give Up</translation>
    </message>
    <message>
        <source>Aufgeben |Beendet das Spiel als verloren und zeigt den Code</source>
        <translation>Give Up |End the game as lost and show the code</translation>
    </message>
    <message>
        <source>Ergebnis kopieren</source>
        <translation>Copy Result</translation>
    </message>
    <message>
        <source>Ergebnis kopieren |Kopiert das Ergebnis ohne den Code</source>
        <translation>Copy Result |Copy the result without the code</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Spiel wählen</source>
        <translation>Choose a game</translation>
    </message>
    <message>
        <source>Das Ergebnis ist in der Zwischenablage.</source>
        <translation>The result is on the clipboard.</translation>
    </message>
</context>
<context>
    <name>Tfrm_rechner</name>
    <message>
        <source>Rechner rät</source>
        <translation>Computer Guesses</translation>
    </message>
    <message>
        <source>Denken Sie sich einen Code aus: %1 Ziffern von 0 bis 8, %2. Schreiben Sie ihn am besten auf. Der Rechner rät, und Sie bewerten jeden seiner Versuche: „gut“ zählt die richtigen Ziffern an falscher Stelle, „richtig“ die richtigen Ziffern an der richtigen Stelle.</source>
        <translation>Think up a code: %1 digits from 0 to 8, %2. Best write it down. The computer guesses, and you score each of its guesses: “near” counts the right digits in a wrong place, “right” the right digits in the right place.</translation>
    </message>
    <message>
        <source>doppelte Ziffern erlaubt</source>
        <translation>repeated digits allowed</translation>
    </message>
    <message>
        <source>jede Ziffer höchstens einmal</source>
        <translation>each digit at most once</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>Guess</translation>
    </message>
    <message>
        <source>Tipp des Rechners</source>
        <translation>Computer&apos;s guess</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>near</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Versuche des Rechners</source>
        <translation>The computer&apos;s guesses</translation>
    </message>
    <message>
        <source>&amp;Neu beginnen</source>
        <translation>&amp;Start Over</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Gefunden im ersten Versuch: %1</source>
        <translation>Found with the first guess: %1</translation>
    </message>
    <message>
        <source>Gefunden in %1 Versuchen: %2</source>
        <translation>Found in %1 guesses: %2</translation>
    </message>
    <message>
        <source>Ihre Bewertungen passen zu keinem Code.</source>
        <translation>Your scores fit no code.</translation>
    </message>
    <message>
        <source>Korrigieren Sie eine Bewertung und drücken Sie in ihrer Zeile „Bewerten“.</source>
        <translation>Correct a score and press “Score” in its row.</translation>
    </message>
    <message>
        <source>Nach %1 Versuchen nicht gefunden. Prüfen Sie Ihre Bewertungen.</source>
        <translation>Not found after %1 guesses. Please check your scores.</translation>
    </message>
    <message>
        <source>Versuch %1</source>
        <translation>Guess %1</translation>
    </message>
    <message>
        <source>Versuch %1: %2</source>
        <translation>Guess %1: %2</translation>
    </message>
    <message>
        <source>Bewerten</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Unmögliche Bewertung in Versuch %1: gut und richtig zusammen höchstens %2.</source>
        <translation>Impossible score in guess %1: near and right together at most %2.</translation>
    </message>
    <message>
        <source>Korrigieren Sie sie und drücken Sie „Bewerten“.</source>
        <translation>Correct it and press “Score”.</translation>
    </message>
    <message>
        <source>Die Bewertung von Versuch %1 wurde geändert, aber nicht bestätigt.</source>
        <translation>The score of guess %1 was changed but not confirmed.</translation>
    </message>
    <message>
        <source>Drücken Sie dort „Bewerten“, oder stellen Sie die alte Bewertung wieder ein.</source>
        <translation>Press “Score” there, or set the old score back.</translation>
    </message>
    <message>
        <source>%1, gut</source>
        <translation>%1, near</translation>
    </message>
</context>
<context>
    <name>Urteil</name>
    <message>
        <source>bester Versuch</source>
        <translation>best guess</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>good</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>verrät nichts</source>
        <translation>reveals nothing</translation>
    </message>
</context>
</TS>
