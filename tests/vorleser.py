#!/usr/bin/python3
"""What a blind player hears: the real screen reader, Orca from Debian's package, against the game.

Orca runs on a D-Bus session of this suite's own (and so on its own AT-SPI bus), with its
preferences in a private folder: its speech goes to a server that discards the sound
(vorleser_stumm.py), and every sentence it would speak is read back from its debug file's
"SPEECH OUTPUT:" lines. Keys go through the X server (XTest). Nothing waits a fixed time: every
wait is for a sentence or an event, polled with a deadline.

    vorleser.py PATH/TO/zahlfuchs

With ZF_MITSCHRIFT=FILE the suite writes what was pressed and what was heard to FILE.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

# The bus and keys of the AT-SPI suite, imported without leaving compiled files in the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lesegeraet import Bus, Tasten  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))
DATEN = os.path.join(HIER, "daten")
# Generous: the suite must hold on a loaded two-core machine. A wait ends as soon as it is met.
FRIST = 30.0

# Orca's own start-up, without the check for another Orca of the same user: suites of other
# builds may run beside this one, each on a bus of its own.
ORCA_START = ("import builtins, runpy, sys\n"
              "g = runpy.run_path('/usr/bin/orca', run_name='orca_start')\n"
              "g['main'].__globals__['otherOrcas'] = lambda: []\n"
              # Its debug file line by line: a sentence is read back as soon as it is said.
              "g['main'].__globals__['open'] = lambda n, m='r': builtins.open(n, m, 1)\n"
              "sys.exit(g['main']())\n")

# A debug entry: its time, and its text, whose further lines are indented by 18 blanks.
EINTRAG = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - (.*)$", re.S)
SATZ = re.compile(r"^SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(\{.*\})?$", re.S)


def warten(bedingung, frist=FRIST):
    """Polls `bedingung` until it gives something true; returns that, or None after the deadline."""
    ende = time.monotonic() + frist
    while True:
        wert = bedingung()
        if wert:
            return wert
        if time.monotonic() > ende:
            return None
        time.sleep(0.05)


class Orca:
    """Orca with private preferences and a debug file; `saetze()` is what it has said so far."""

    def __init__(self, ordner):
        self.ordner = ordner
        prefs = os.path.join(ordner, "orca")
        os.makedirs(prefs)
        # Orca puts its preferences folder on its module path: the speech server is found there.
        shutil.copy(os.path.join(HIER, "vorleser_stumm.py"), prefs)
        # Keys are not echoed: what is heard after a key is what the program made of it.
        profil = {"profile": ["Default", "default"], "speechServerFactory": "vorleser_stumm",
                  "speechServerInfo": None, "enableKeyEcho": False, "pronunciations": {}, "keybindings": {}}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": dict(profil, startingProfile=["Default", "default"], firstStart=False),
                       "profiles": {"default": profil}, "pronunciations": {}, "keybindings": {}}, f)
        self.protokoll = os.path.join(ordner, "orca.log")
        self.ausgabe = open(os.path.join(ordner, "orca.out"), "w")
        self.p = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_START, "--user-prefs", prefs,
                                   "--debug-file", self.protokoll],
                                  stdout=self.ausgabe, stderr=subprocess.STDOUT)
        self._gelesen = 0
        self._rest = b""
        self._offen = None
        self._saetze = []
        self.flut = []  # when Orca found its queue flooded
        self.protokolliert = []  # every entry of the debug file

    def eintraege(self):
        """The debug file's entries written since the last call, as (seconds since midnight, text)."""
        try:
            with open(self.protokoll, "rb") as f:
                f.seek(self._gelesen)
                neu = f.read()
        except FileNotFoundError:
            return []
        self._gelesen += len(neu)
        *ganze, self._rest = (self._rest + neu).split(b"\n")
        fertig = []
        for z in (z.decode("utf-8", "replace") for z in ganze):
            if z.startswith(" " * 18) and self._offen:
                self._offen[1] += "\n" + z[18:]
                continue
            if self._offen:
                fertig.append(tuple(self._offen))
            m = EINTRAG.match(z)
            self._offen = [int(m[1]) * 3600 + int(m[2]) * 60 + float(m[3]), m[4]] if m else None
            if not m and z:
                fertig.append((None, z))
        # Orca writes an entry whole, so one that is complete as it stands is taken now: the last
        # sentence before a quiet spell would wait for the next entry otherwise.
        if self._offen and not self._rest and SATZ.match(self._offen[1]):
            fertig.append(tuple(self._offen))
            self._offen = None
        return fertig

    def saetze(self):
        """Every sentence spoken so far, as (seconds since midnight, text)."""
        for t, text in self.eintraege():
            self.protokolliert.append(text)
            m = SATZ.match(text)
            if m:
                self._saetze.append((t, m[1]))
            elif "FLOOD" in text:
                self.flut.append(t)
        return self._saetze


    def beenden(self):
        if self.p.poll() is None:
            self.p.terminate()
            try:
                self.p.wait(10)
            except subprocess.TimeoutExpired:
                self.p.kill()
                self.p.wait(5)
        self.ausgabe.close()


class Ereignisse:
    """Every AT-SPI event signal on the accessibility bus, as dbus-monitor sees it."""

    def __init__(self, adresse, datei):
        self.adresse = adresse
        self.datei = datei
        with open(datei, "w") as aus:
            self.p = subprocess.Popen(["dbus-monitor", "--address", adresse, "--profile",
                                       "type='signal',path_namespace='/org/a11y/atspi/accessible'"],
                                      stdout=aus, stderr=subprocess.DEVNULL)

    def von(self, sender, ab, bis):
        """The event signals sent by `sender` between the wall-clock times `ab` and `bis`."""
        gezaehlt = []
        with open(self.datei) as f:
            for z in f:
                t = z.split("\t")
                # sig TIME SERIAL SENDER DEST PATH INTERFACE MEMBER
                if len(t) >= 8 and t[0] == "sig" and t[3] == sender and ab <= float(t[1]) <= bis \
                        and t[6].startswith("org.a11y.atspi.Event."):
                    gezaehlt.append(t[7].strip())
        return gezaehlt

    def sender_von(self, pid):
        """The bus name under which the process `pid` sends its events."""
        with open(self.datei) as f:
            namen = {z.split("\t")[3] for z in f if z.startswith("sig\t") and z.count("\t") >= 7}
        for name in namen:
            antwort = subprocess.run(["dbus-send", "--bus=" + self.adresse, "--print-reply=literal",
                                      "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                      "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + name],
                                     capture_output=True, text=True, timeout=10)
            if antwort.returncode == 0 and antwort.stdout.split()[-1:] == [str(pid)]:
                return name
        return None

    def beenden(self):
        self.p.terminate()
        self.p.wait(5)


def barrierefreiheit_adresse():
    """The AT-SPI bus of this session, started on demand."""
    antwort = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             capture_output=True, text=True, timeout=30, check=True)
    return antwort.stdout.strip()


class Vorleser(unittest.TestCase):
    zahlfuchs = None
    verloren = 0  # games lost so far

    @classmethod
    def setUpClass(cls):
        cls.ordner = tempfile.mkdtemp(prefix="vorleser")
        cls.mitschrift = []
        # A bus address on the shared display's root window would take Orca and the game to that
        # bus instead of this suite's own: it goes, as in the AT-SPI suite.
        fremd = subprocess.run(["xprop", "-root", "AT_SPI_BUS"], capture_output=True, text=True).stdout.strip()
        if "=" in fremd:
            print("Entfernt vom Wurzelfenster: " + fremd, file=sys.stderr)
            subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], check=True)
        cls.orca = Orca(cls.ordner)
        # Orca's first sentence says it is ready to listen: what the suite waits for, not a window state.
        if not warten(lambda: cls.orca.saetze(), 60):
            cls.orca.beenden()
            raise RuntimeError("Orca sagt nichts: %s" % open(os.path.join(cls.ordner, "orca.out")).read()[-2000:])
        cls.ereignisse = Ereignisse(barrierefreiheit_adresse(), os.path.join(cls.ordner, "ereignisse"))
        # Fifteen guesses of six digits, no clock (its ticks would be heard), no repeated digits in
        # the code, so that a guess of six equal digits never wins.
        ablage = os.path.join(os.environ["XDG_CONFIG_HOME"], "quellwerk")
        os.makedirs(ablage, exist_ok=True)
        shutil.copy(os.path.join(DATEN, "vorleser.reg"), os.path.join(ablage, "Zahlfuchs.reg"))
        cls.tasten = Tasten()
        umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        cls.spiel_fehler = os.path.join(cls.ordner, "spiel.err")
        n = len(cls.orca.saetze())
        with open(cls.spiel_fehler, "w") as fehler:
            cls.spiel = subprocess.Popen([cls.zahlfuchs], cwd=os.path.dirname(cls.zahlfuchs), env=umgebung,
                                         stderr=fehler)
        # Ready when the reader has presented the main window.
        if not warten(lambda: any(s.startswith("Zahlfuchs frame")
                                  for _, s in cls.orca.saetze()[n:]), 60):
            cls.tearDownClass()
            raise RuntimeError("Orca hat das Hauptfenster nicht angesagt: %r" % cls.orca.saetze())

    @classmethod
    def tearDownClass(cls):
        if cls.spiel.poll() is None:
            cls.spiel.kill()
            cls.spiel.wait(5)
        cls.ereignisse.beenden()
        cls.orca.beenden()
        cls.tasten.schliessen()
        ziel = os.environ.get("ZF_MITSCHRIFT")
        if ziel:
            with open(ziel, "w") as f:
                f.write("\n".join(cls.mitschrift) + "\n")
            # Orca's own account of every event it took, for a closer look.
            shutil.copy(cls.orca.protokoll, ziel + ".orca.log")
        shutil.rmtree(cls.ordner, ignore_errors=True)

    # --- pressing and hearing -------------------------------------------------------------------

    def druecken(self, taste, mit=(), hoeren=None, frist=FRIST):
        """Presses `taste` (an X keysym, `mit` held around it). With `hoeren` (a regular expression)
        waits until a sentence after the key matches it, and returns that sentence's match.
        Everything heard meanwhile goes to the transcript."""
        n = len(self.orca.saetze())
        name = "+".join(list(mit) + [taste])
        self.tasten.taste(taste, list(mit))
        if hoeren is None:
            self.mitschrift.append("%s →" % name)
            return None
        muster = re.compile(hoeren)

        def gehoert():
            for _, s in self.orca.saetze()[n:]:
                m = muster.search(s)
                if m:
                    return m
        m = warten(gehoert, frist)
        saetze = [s for _, s in self.orca.saetze()[n:]]
        self.mitschrift.append("%s → %s" % (name, " | ".join(saetze)))
        self.assertIsNotNone(m, "Nach %s nicht gehört: %s\nGehört: %r" % (name, hoeren, saetze))
        return m

    def gehoert_seit(self, n):
        return [s for _, s in self.orca.saetze()[n:]]

    def versuch(self, nr):
        """One guess with the fields as they are: Ctrl+A, Enter. Returns the row as heard."""
        self.druecken("a", ["Control_L"], r"^Spiel eingeben dialog")
        return self.druecken("Return", hoeren=r"^Spiel %d: (\d( \d){5}), gut (\d), richtig (\d)(.*)" % nr)

    def band_befehl(self, name):
        """Goes to the Auswertung page's command `name` in the ribbon by keys: F10, Right to the
        tab, Down onto the page, Right to the button."""
        def weiter(taste, ziel):
            for _ in range(6):
                n = len(self.orca.saetze())
                self.druecken(taste, hoeren=r"\w")
                if warten(lambda: any(s.startswith(ziel) for s in self.gehoert_seit(n)), 2):
                    return
                taste = "Right"
            self.fail("%s kam nicht: %r" % (ziel, self.mitschrift[-6:]))
        weiter("F10", "Auswertung")
        weiter("Down", name)

    # --- the tests --------------------------------------------------------------------------------

    # A whole game by keys: every scored guess is heard with its counts and the guesses left; the
    # end message is heard; after its OK the reader speaks the new game at once, and the next key
    # belongs to the new game.
    def test_1_ganzes_spiel(self):
        self.mitschrift.append("# Ein ganzes Spiel")
        for nr in range(14):
            n = len(self.orca.saetze())
            m = self.versuch(nr)
            self.assertEqual(m[1], "5 5 5 5 5 5")
            links = 15 - nr - 1
            rest = "noch 1 Versuch" if links == 1 else "noch %d Versuche" % links
            # Spoken with the row, as what the reader says about it after its name.
            gehoert = warten(lambda: rest in " ".join(self.gehoert_seit(n)), 3)
            with self.subTest(versuch=nr):
                self.assertTrue(gehoert, "Nicht gehört, wie viele Versuche bleiben: %r" % self.gehoert_seit(n))
        # The last guess: the end message says it all.
        self.druecken("a", ["Control_L"], r"^Spiel eingeben dialog")
        self.druecken("Return", hoeren=r"^Das Spiel ist leider aus\.\nDie richtigen Ziffern waren \d( \d){5}")
        Vorleser.verloren += 1
        # OK on the end message: the board is cleared and the new game begins.
        n = len(self.orca.saetze())
        ok = time.time()
        self.tasten.taste("Return")
        neues_spiel = warten(lambda: [t for t, s in self.orca.saetze()[n:] if re.match(r"^Spiel 0\b", s)])
        self.mitschrift.append("Return → %s" % " | ".join(self.gehoert_seit(n)))
        # The game's events from OK until a second after the reader spoke the new game (or gave up).
        heute = time.localtime(ok)
        mitternacht = time.mktime((heute.tm_year, heute.tm_mon, heute.tm_mday, 0, 0, 0, 0, 0, -1))
        bis = mitternacht + neues_spiel[0] + 1.0 if neues_spiel else time.time()
        warten(lambda: time.time() > bis + 0.5, 5)
        sender = self.ereignisse.sender_von(self.spiel.pid)
        self.assertIsNotNone(sender)
        ereignisse = self.ereignisse.von(sender, ok, bis)
        erster = self.orca.saetze()[n:n + 1]
        flut = [t for t in self.orca.flut if mitternacht + t >= ok]
        print("\nEreignisse des Spiels vom OK bis 1 s nach der Ansage des neuen Spiels: %d %r" % (
            len(ereignisse), {e: ereignisse.count(e) for e in sorted(set(ereignisse))}), file=sys.stderr)
        print("Vom OK bis zum ersten Satz: %s, bis zur Ansage des neuen Spiels: %s; FLOOD-Zeilen: %d" % (
            "%.2f s" % (mitternacht + erster[0][0] - ok) if erster else "-",
            "%.2f s" % (mitternacht + neues_spiel[0] - ok) if neues_spiel else "-", len(flut)), file=sys.stderr)
        self.assertTrue(neues_spiel, "Das neue Spiel wurde nicht gehört: %r" % self.gehoert_seit(n))
        # What a reader needs of an emptied board is each row going from filled to empty and the
        # focus in the new game: not every cell's text, caret and selection.
        self.assertLessEqual(len(ereignisse), 60, ereignisse)
        self.assertEqual(flut, [], "Orca meldet eine Flut von Ereignissen")
        # The next key is the new game's: the guess dialog opens, and the guess lands in the first row.
        self.versuch(0)
        # Keys the reader answered too late for the game (a loaded machine has a few anyway).
        with open(self.spiel_fehler) as f:
            print("QSpiApplication::keyEventError im ganzen Lauf: %d" % f.read().count("keyEventError"),
                  file=sys.stderr)


    # The statistics by keys: the kind shown is spoken and so is its change; Tab reaches every
    # figure, heard with its caption.
    def test_2_statistik(self):
        self.mitschrift.append("# Statistik")
        self.band_befehl("Statistik...")
        self.addCleanup(self.zurueck)
        art = r"^(?:Spielart: )?(\d+ Spiele, \d Ziffern, (doppelte Ziffern zulassen|keine doppelten Ziffern))"
        # The game's own kind comes first: fifteen guesses, six digits, none repeated.
        self.assertEqual(self.druecken("Return", hoeren=art)[1], "15 Spiele, 6 Ziffern, keine doppelten Ziffern")
        self.assertEqual(self.druecken("Down", hoeren=art)[1], "15 Spiele, 4 Ziffern, doppelte Ziffern zulassen")
        self.assertEqual(self.druecken("Up", hoeren=art)[1], "15 Spiele, 6 Ziffern, keine doppelten Ziffern")
        zahlen = {}
        for _ in range(16):
            m = self.druecken("Tab", hoeren=r"^([^:]+):? (\d+(?::\d\d:\d\d)?|–)(\W|$)|^(Statistik löschen|Schließen)")
            if m[4]:
                break
            zahlen[m[1]] = m[2]
        self.assertEqual(list(zahlen), ["Gewonnen", "davon mit Tipp", "Verloren", "Siege in Folge, zurzeit",
                                        "Siege in Folge, längste Serie", "Bestzeit (nur Spiele mit Uhr, ohne Tipp)",
                                        "Tage gespielt", "Tage gewonnen", "Gewonnene Tage in Folge, zurzeit",
                                        "Gewonnene Tage in Folge, längste Serie"])
        # The games this suite lost are counted.
        self.assertEqual(int(zahlen["Verloren"]), self.verloren)

    def zurueck(self):
        """Escape until the reader is back in the main window."""
        for _ in range(3):
            n = len(self.orca.saetze())
            self.tasten.taste("Escape")
            if warten(lambda: any(s.startswith("Zahlfuchs frame") for s in self.gehoert_seit(n)), 5):
                return

    # A help page from its start: F1, another topic, Tab onto the page: the reader is at its
    # heading, say-all reads from there, and the caret keys read line by line.
    def test_3_hilfe(self):
        self.mitschrift.append("# Hilfe")
        # The viewer opens with the focus in its list of topics.
        self.druecken("F1", hoeren=r"^List with \d+ items")
        self.addCleanup(self.hilfe_schliessen)
        thema = self.druecken("Down", hoeren=r"^(\w[^.]*)\.$")[1]
        # Orca takes the focus on the page without a word (its caret event comes first); its log
        # says when it is there.
        n = len(self.orca.protokolliert)
        self.druecken("Tab")
        seite = re.compile(r"^ORCA: Changing locusOfFocus from .* to \[label \| %s\]" % re.escape(thema))
        self.assertTrue(warten(lambda: self.orca.saetze() and any(seite.match(e) for e in self.orca.protokolliert[n:])),
                        "Der Fokus kam nicht auf die Seite")
        n = len(self.orca.protokolliert)
        # Say-all starts at the heading. Orca may still speak the page's focus ("… label.") first.
        self.druecken("KP_Add", hoeren=r"^" + re.escape(thema) + r"\s*$")
        # Say-all leaves the caret where it stopped, at the end; once Orca has taken that move in,
        # Ctrl+Home takes it back to the heading. Ctrl is held until Orca has seen it: a Home it
        # takes without Ctrl it reads as a move to the line's start, one character.
        def ende_genommen():
            eintraege = self.orca.protokolliert[n:]
            ende = [i for i, e in enumerate(eintraege) if e.startswith("VORLESER: say-all zu Ende")]
            return ende and any(e.startswith("OBJECT EVENT: object:text-caret-moved") for e in eintraege[ende[0]:])
        self.assertTrue(warten(lambda: self.orca.saetze() is not None and ende_genommen()), "Say-all endet nicht")
        self.mit_gehaltener_taste("Control_L", "Home", hoeren=r"^" + re.escape(thema))
        zeile = self.druecken("Down", hoeren=r"^(.*\w.*\S)")[1]
        self.assertNotEqual(zeile, thema)
        self.druecken("Prior", hoeren=r"^" + re.escape(thema))

    def mit_gehaltener_taste(self, halten, taste, hoeren):
        """Holds `halten` down until Orca has taken its press, then presses `taste` as druecken does."""
        t = self.tasten
        n = len(self.orca.protokolliert)
        t.xt.XTestFakeKeyEvent(t.d, t.code(halten), 1, 0)
        t.x.XSync(t.d, 0)
        try:
            gesehen = "PROCESS ATSPI_KEY_PRESSED_EVENT: '%s'" % halten
            self.assertTrue(warten(lambda: self.orca.saetze() is not None
                                   and any(gesehen in e for e in self.orca.protokolliert[n:])),
                            "Orca hat %s nicht gesehen" % halten)
            m = self.druecken(taste, hoeren=hoeren)
            self.mitschrift[-1] = halten + "+" + self.mitschrift[-1]
            return m
        finally:
            t.xt.XTestFakeKeyEvent(t.d, t.code(halten), 0, 0)
            t.x.XSync(t.d, 0)

    def hilfe_schliessen(self):
        n = len(self.orca.saetze())
        self.tasten.taste("F4", ["Alt_L"])
        warten(lambda: any(s.startswith("Zahlfuchs frame") for s in self.gehoert_seit(n)), 10)


def main():
    Vorleser.zahlfuchs = sys.argv.pop(1)
    bus = Bus()
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.adresse
    # Settings of the desktop stay in memory: nothing of the player's is read or written.
    os.environ["GSETTINGS_BACKEND"] = "memory"
    try:
        erfolg = unittest.main(exit=False, verbosity=2).result.wasSuccessful()
    finally:
        bus.beenden()
    sys.exit(0 if erfolg else 1)


if __name__ == "__main__":
    main()
