#!/usr/bin/python3
"""What a screen reader gets from the running game, read where a reader reads it: the AT-SPI bus.

The game runs on the real desktop (Xvfb and openbox, tests/desktop.sh) with its accessibility
bridge switched on, on a D-Bus session bus of this suite's own; keys go through the X server
(XTest), as a player's do. Nothing here waits a fixed time: every wait polls with a deadline.

    lesegeraet.py PATH/TO/zahlfuchs PATH/TO/hh
"""

import ctypes
import os
import re
import subprocess
import sys
import time
import unittest

FRIST = 10.0
DATEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "daten")


class Tasten:
    """Keys pressed and released through XTest on $DISPLAY."""

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.xt = ctypes.cdll.LoadLibrary("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xt.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.d = self.x.XOpenDisplay(None)
        if not self.d:
            raise RuntimeError("Keine Verbindung zu DISPLAY=%s" % os.environ.get("DISPLAY"))

    def code(self, name):
        sym = self.x.XStringToKeysym(name.encode())
        if not sym:
            raise ValueError(name)
        return self.x.XKeysymToKeycode(self.d, sym)

    def taste(self, name, mit=()):
        """`name` is an X keysym name ("Return", "F10", "a"); `mit` the modifiers held around it."""
        codes = [self.code(m) for m in mit]
        for c in codes:
            self.xt.XTestFakeKeyEvent(self.d, c, 1, 0)
        c = self.code(name)
        self.xt.XTestFakeKeyEvent(self.d, c, 1, 0)
        self.xt.XTestFakeKeyEvent(self.d, c, 0, 0)
        for c in reversed(codes):
            self.xt.XTestFakeKeyEvent(self.d, c, 0, 0)
        self.x.XSync(self.d, 0)

    def schliessen(self):
        self.x.XCloseDisplay(self.d)


class Bus:
    """A D-Bus session of this suite's own. The AT-SPI bus starts on it on demand. The launcher
    sees no display, so it leaves no bus address on the shared desktop's root window."""

    def __init__(self):
        umgebung = dict(os.environ)
        umgebung.pop("DISPLAY", None)
        self.p = subprocess.Popen(
            ["dbus-daemon", "--config-file=/usr/share/dbus-1/session.conf", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=umgebung, text=True)
        self.adresse = self.p.stdout.readline().strip()
        if not self.adresse:
            raise RuntimeError("dbus-daemon startet nicht")
        # An AT-SPI bus address on the shared display's root window, left by any program of the
        # test run whose bus launcher saw the display, takes the game and this suite's library to
        # that bus instead of this one: the main window then never shows here. The display is the
        # test run's own, so the address goes.
        fremd = subprocess.run(["xprop", "-root", "AT_SPI_BUS"], capture_output=True, text=True).stdout.strip()
        if "=" in fremd:
            print("Entfernt vom Wurzelfenster: " + fremd, file=sys.stderr)
            subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], check=True)

    def beenden(self):
        self.p.terminate()
        self.p.wait(5)


def main():
    global pyatspi, GLib, Atspi
    zahlfuchs = sys.argv.pop(1)
    Lesegeraet.hh = sys.argv.pop(1)
    bus = Bus()
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.adresse
    # Imported once the bus is known: the library finds its bus at its start.
    import pyatspi as _pyatspi
    from gi.repository import Atspi as _Atspi
    from gi.repository import GLib as _GLib
    pyatspi, GLib, Atspi = _pyatspi, _GLib, _Atspi
    Lesegeraet.zahlfuchs = zahlfuchs
    try:
        erfolg = unittest.main(exit=False, verbosity=2).result.wasSuccessful()
    finally:
        bus.beenden()
    sys.exit(0 if erfolg else 1)


def pumpen():
    """Lets the library take in what the bus brought: events, and with them its cache."""
    ctx = GLib.MainContext.default()
    while ctx.iteration(False):
        pass


def bis(bedingung, frist=FRIST):
    """Polls `bedingung` until it gives something true; returns that, or None after the deadline."""
    ende = time.monotonic() + frist
    while True:
        pumpen()
        try:
            wert = bedingung()
        except Exception:  # an object that went away while it was read
            wert = None
        if wert:
            return wert
        if time.monotonic() > ende:
            return None
        time.sleep(0.02)


def finden(wurzel, passt, nur_sichtbar=True):
    """Every descendant for which `passt` holds, depth first; hidden parts are skipped as a
    reader skips them."""
    gefunden = []

    def gehen(o):
        for k in o:
            if k is None:
                continue
            if nur_sichtbar and not k.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if passt(k):
                gefunden.append(k)
            gehen(k)

    gehen(wurzel)
    return gefunden


def rolle(o):
    return o.getRoleName()


def aktiv(f):
    return f.getState().contains(pyatspi.STATE_ACTIVE)


def lage(prozess):
    """What a failed wait saw: the programs on the bus with their windows, and the window manager's
    active window; so that a failure says which part did not come."""
    teile = []
    for a in pyatspi.Registry.getDesktop(0):
        try:
            fenster = ["%s/%s%s" % (f.name, rolle(f), "/aktiv" if aktiv(f) else "") for f in a if f is not None]
            teile.append("%s pid %s %s" % (a.name, a.get_process_id(), fenster))
        except Exception as e:  # a program that went away while it was read
            teile.append("? (%s)" % e)
    x = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True, text=True).stdout.strip()
    return "Programm %s %s; auf dem Bus: %s; %s" % (
        prozess.pid, "läuft" if prozess.poll() is None else "beendet (%s)" % prozess.returncode, teile or "nichts", x)


def text(o):
    if "Text" not in pyatspi.listInterfaces(o):
        return None
    return Atspi.Text.get_text(o, 0, -1)


class Lesegeraet(unittest.TestCase):
    zahlfuchs = None
    hh = None

    @classmethod
    def setUpClass(cls):
        cls.tasten = Tasten()
        cls.fokus = []  # names of the objects that took the focus, in order
        cls.rollen = []  # and their roles
        cls.zustaende = []  # and their states

        def hoerer(e):
            if e.detail1:
                cls.fokus.append(e.source.name)
                cls.rollen.append(e.source.getRoleName())
                cls.zustaende.append(e.source.getState().getStates())

        cls.hoerer = hoerer
        pyatspi.Registry.registerEventListener(cls.hoerer, "object:state-changed:focused")
        # Six digits, 15 guesses and the clock on, as the player chose them last time.
        ablage = os.path.join(os.environ["XDG_CONFIG_HOME"], "quellwerk")
        os.makedirs(ablage, exist_ok=True)
        with open(os.path.join(DATEN, "mit_uhr.reg"), "rb") as q, open(os.path.join(ablage, "Zahlfuchs.reg"), "wb") as z:
            z.write(q.read())
        umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        cls.spiel = subprocess.Popen([cls.zahlfuchs], cwd=os.path.dirname(cls.zahlfuchs), env=umgebung)
        cls.app = None
        cls.haupt = None

        def bereit():
            for a in pyatspi.Registry.getDesktop(0):
                if a is not None and a.get_process_id() == cls.spiel.pid:
                    for f in a:
                        if f is not None and f.name == "Zahlfuchs" and aktiv(f):
                            return a, f
            return None

        gefunden = bis(bereit, 30)
        if not gefunden:
            befund = lage(cls.spiel)
            cls.tearDownClass()
            raise RuntimeError("Das Hauptfenster erschien nicht auf dem AT-SPI-Bus: " + befund)
        cls.app, cls.haupt = gefunden

    @classmethod
    def tearDownClass(cls):
        pyatspi.Registry.deregisterEventListener(cls.hoerer, "object:state-changed:focused")
        if cls.spiel.poll() is None:
            cls.spiel.kill()
            cls.spiel.wait(5)
        cls.tasten.schliessen()

    def fenster(self, name):
        """The top-level window of the game called `name`, once it is active."""
        def suchen():
            for f in self.app:
                if f is not None and f.name == name and aktiv(f):
                    return f
        f = bis(suchen)
        self.assertIsNotNone(f, "Kein aktives Fenster \"%s\"" % name)
        return f

    def abbrechen(self):
        """Esc for the guess dialog, until the main window is active again."""
        def aktive():
            return [f.name for f in self.app if f is not None and aktiv(f)]
        if bis(aktive) != ["Zahlfuchs"]:
            # Esc closes the guess dialog and the analysis window alike.
            self.tasten.taste("Escape")
            bis(lambda: aktive() == ["Zahlfuchs"])

    def statusfelder(self):
        leisten = finden(self.haupt, lambda o: o.getRole() == pyatspi.ROLE_STATUS_BAR)
        self.assertEqual(len(leisten), 1)
        return finden(leisten[0], lambda o: o.getRole() == pyatspi.ROLE_LABEL)

    # What "read the status bar" hears: each panel says what it is and what it shows.
    def test_1_statusleiste(self):
        namen = [f.name for f in self.statusfelder()]
        self.assertIn("Hinweis: Mögliche Ziffern : 0 - 9", namen)
        self.assertIn("Spielzeit: 00:00:00", namen)

    # The dialog's 30 drag tiles are not read; its fields and buttons are.
    def test_2_kacheln_aus_dem_weg(self):
        self.fenster("Zahlfuchs")
        self.tasten.taste("a", ["Control_L"])
        dialog = self.fenster("Spiel eingeben")
        self.addCleanup(self.abbrechen)
        alles = finden(dialog, lambda o: True)
        namen = [o.name for o in alles]
        self.assertFalse([n for n in namen if "ziehen" in n], namen)
        self.assertFalse([o.name for o in alles if rolle(o) == "label" and re.fullmatch(r"\d", o.name)])
        felder = [o.name for o in alles if o.getRole() == pyatspi.ROLE_SPIN_BUTTON]
        self.assertEqual(felder, ["Ziffer %d" % i for i in range(1, 7)])
        self.assertIn("OK", namen)

    # After a scored guess the player hears it, with both counts and the guesses left, without
    # another key; and the next guess is one Ctrl+A away from where the focus landed.
    def test_3_ansage_nach_einem_zug(self):
        self.fenster("Zahlfuchs")
        self.tasten.taste("a", ["Control_L"])
        dialog = self.fenster("Spiel eingeben")
        self.addCleanup(self.abbrechen)
        # The guess is what the fields hold; Enter takes it.
        felder = finden(dialog, lambda o: o.getRole() == pyatspi.ROLE_SPIN_BUTTON)
        self.assertEqual(len(felder), 6)
        tipp = " ".join(text(f) for f in felder)
        self.assertRegex(tipp, r"^\d( \d){5}$")
        del self.fokus[:]
        self.tasten.taste("Return")
        muster = re.compile(r"Spiel 0: %s, gut (\d), richtig (\d), noch 14 Versuche" % tipp)
        gehoert = bis(lambda: [n for n in self.fokus if muster.fullmatch(n)])
        self.assertTrue(gehoert, "Gehört wurde: %r" % self.fokus)
        # The counts spoken are those the board shows.
        gut, richtig = muster.fullmatch(gehoert[-1]).groups()
        zellen = {o.name: text(o) for o in finden(self.haupt, lambda o: o.name in ("Spiel 0, gut", "Spiel 0, richtig"))}
        self.assertEqual(zellen, {"Spiel 0, gut": gut, "Spiel 0, richtig": richtig})
        # The focus stays there: nothing took it after the announcement. And it is where a focus
        # may be: a reader ignores a focus on an object that says it cannot take one.
        self.assertTrue(muster.fullmatch(self.fokus[-1]), self.fokus)
        self.assertIn(pyatspi.STATE_FOCUSABLE, self.zustaende[-1])
        self.tasten.taste("a", ["Control_L"])
        self.fenster("Spiel eingeben")
        self.abbrechen()

    # The clock, once running (after the guess), keeps its panel's name current.
    def test_4_uhr_bleibt_aktuell(self):
        def uhr():
            for n in (f.name for f in self.statusfelder()):
                m = re.fullmatch(r"Spielzeit: (\d+):(\d+):(\d+)", n)
                if m:
                    return int(m[1]) * 3600 + int(m[2]) * 60 + int(m[3])
        erst = bis(lambda: (uhr() or 0) >= 1)
        self.assertTrue(erst, "Die Uhr läuft nicht an: %r" % [f.name for f in self.statusfelder()])
        self.assertTrue(bis(lambda: uhr() > erst, 5), "Die Uhr bleibt bei %d stehen" % erst)

    # The analysis of the running game, opened by keys from the ribbon: the possible code it
    # shows on request is heard at once.
    def test_45_moeglicher_code(self):
        self.band_befehl("Analyse...")
        self.fenster("Analyse")
        self.addCleanup(self.abbrechen)
        for _ in range(6):
            if self.fokus[-1] == "Einen möglichen Code zeigen":
                break
            self.taste_und_hoeren("Tab")
        self.assertEqual(self.fokus[-1], "Einen möglichen Code zeigen", self.fokus)
        self.taste_und_hoeren("space")
        self.assertRegex(self.fokus[-1], r"^Möglicher Code: \d( \d){5}$")

    def taste_und_hoeren(self, taste):
        """Presses `taste` and waits until the focus moves on the bus."""
        vorher = len(self.fokus)
        self.tasten.taste(taste)
        self.assertTrue(bis(lambda: len(self.fokus) > vorher), "Nichts gehört nach %s: %r" % (taste, self.fokus))

    def band_befehl(self, name, reiter="Auswertung"):
        """Runs the command `name` of the page `reiter` from the ribbon by keys: F10, Right to the
        tab, Down onto the page, Right to the button, Enter."""
        self.band_fokus(name, reiter)
        self.tasten.taste("Return")

    def band_fokus(self, name, reiter):
        """Moves the focus by keys onto the ribbon's button `name` and checks what is heard there."""
        self.fenster("Zahlfuchs")
        del self.fokus[:]
        self.tasten.taste("F10")
        self.assertTrue(bis(lambda: self.fokus), "F10 bewegt den Fokus nicht")
        # Along the row above the pages, round from whichever tab was chosen last.
        for _ in range(12):
            if self.fokus[-1] == reiter:
                break
            self.taste_und_hoeren("Right")
        self.assertEqual(self.fokus[-1], reiter, self.fokus)
        self.taste_und_hoeren("Down")
        for _ in range(6):
            if self.fokus[-1] == name:
                break
            self.taste_und_hoeren("Right")
        self.assertEqual((self.fokus[-1], self.rollen[-1]), (name, "push button"), self.fokus)

    # The game number's dialog, by keys: its field is read with its label, a slip is told in a box
    # that is read too, and Esc leaves the running game as it was. The day's game is one Right on.
    def test_44_spielnummer(self):
        self.band_fokus("Spiel Nr. eingeben...", "Spiel")
        self.taste_und_hoeren("Right")
        self.assertEqual((self.fokus[-1], self.rollen[-1]), ("Tagesspiel", "push button"), self.fokus)
        self.taste_und_hoeren("Left")
        self.tasten.taste("Return")
        dialog = self.fenster("Spiel Nr. eingeben")
        self.addCleanup(self.abbrechen)
        self.assertTrue(bis(lambda: self.fokus and self.rollen[-1] == "text"), self.rollen)
        self.assertEqual(self.fokus[-1], "Spielnummer, wie sie im geteilten Ergebnis oder in der Analyse steht:")
        knoepfe = sorted(o.name for o in finden(dialog, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON))
        self.assertEqual(knoepfe, ["Abbrechen", "Hilfe", "OK"])
        for zeichen in "pj4e3u":
            self.tasten.taste(zeichen)
        self.tasten.taste("Return")
        box = self.fenster("Fehler")
        texte = [o.name for o in finden(box, lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name)]
        # The character as it was typed.
        self.assertIn("Das Zeichen „u“ kommt in keiner Spielnummer vor.", texte)
        self.tasten.taste("Return")
        self.fenster("Spiel Nr. eingeben")
        self.tasten.taste("Escape")
        self.assertTrue(bis(lambda: self.fenster("Zahlfuchs")))

    # The hint box, as "Tipp" opens it: a message whose text, picture and both buttons are read.
    def test_46_tipp(self):
        self.band_befehl("Tipp")
        box = self.fenster("Informationen")
        self.addCleanup(self.abbrechen)
        self.assertEqual(rolle(box), "alert")
        texte = [o.name for o in finden(box, lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name)]
        tipp = [t for t in texte if t.startswith("Tipp: ")]
        self.assertEqual(len(tipp), 1, texte)
        self.assertRegex(tipp[0], r"^Tipp: \d( \d){5}\n\nMöglich sind noch [\d.]+ Codes\. Nach der Wertung dieses "
                                  r"Versuchs bleiben davon schlimmstenfalls [\d.]+ und im Mittel [\d.]+,\d übrig\.\n"
                                  r"Der Tipp (könnte|kann nicht) der Code sein\.$")
        self.assertEqual([o.name for o in finden(box, lambda o: o.getRole() == pyatspi.ROLE_IMAGE)], ["Information"])
        knoepfe = sorted(o.name for o in finden(box, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON))
        self.assertEqual(knoepfe, ["OK", "Übernehmen"])
        # The box opens on OK: what the reader says first after the box's text.
        self.assertTrue(bis(lambda: self.fokus and self.fokus[-1] == "OK"), self.fokus)
        self.assertEqual(self.rollen[-1], "push button")
        self.tasten.taste("Return")
        self.assertTrue(bis(lambda: self.fenster("Zahlfuchs")))

    # "Rechner rät...": a whole game by keys against a code kept in mind here. Every control is
    # named; each guess of the computer is heard with it, by the name of the field that takes its
    # score; a score that cannot be and one that no code gives are answered with a message that is
    # heard, and corrected; the result is heard. Digits are typed as they come, nothing selected first.
    def test_47_rechner(self):
        code = [4, 1, 8, 0, 6, 3]
        self.band_befehl("Rechner rät...")
        f = self.fenster("Rechner rät")
        self.addCleanup(self.abbrechen)
        self.assertEqual(rolle(f), "dialog")
        # Every part a reader stops at says what it is: all but the bare containers, and the
        # result's line while it shows nothing.
        teile = finden(f, lambda o: o.getRole() not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL))
        self.assertTrue(teile)
        for o in teile:
            self.assertTrue(o.name or (o.getRole() == pyatspi.ROLE_LABEL and not text(o)),
                            "Ohne Namen: %s %r" % (rolle(o), text(o)))
        felder = [o.name for o in finden(f, lambda o: o.getRole() == pyatspi.ROLE_SPIN_BUTTON)]
        self.assertEqual(len(felder), 2, felder)
        self.assertRegex(felder[0], r"^Versuch 1: \d( \d){5}, gut$")
        self.assertEqual(felder[1], "richtig")
        knoepfe = [o.name for o in finden(f, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)]
        for k in ("Bewerten", "Neu beginnen", "Hilfe", "Schließen"):
            self.assertIn(k, knoepfe)

        def wertung(tipp):
            richtig = sum(a == b for a, b in zip(code, tipp))
            gut = sum(min(code.count(z), tipp.count(z)) for z in set(tipp)) - richtig
            return gut, richtig

        def eintippen(zahl):
            self.tasten.taste(str(zahl))

        def versuch(k):
            """Row k's guess as the reader hears it: the focus in its "gut" field, named with the
            guess, and the guess's own label."""
            muster = re.compile(r"Versuch %d: (\d( \d){5}), gut" % k)
            self.assertTrue(bis(lambda: self.fokus and muster.fullmatch(self.fokus[-1])), "Gehört: %r" % self.fokus)
            self.assertEqual(self.rollen[-1], "spin button")
            felder = bis(lambda: [o for o in finden(f, lambda o: o.getRole() == pyatspi.ROLE_SPIN_BUTTON
                                                    and o.getState().contains(pyatspi.STATE_FOCUSED))])
            self.assertTrue(felder)
            m = re.fullmatch(r"Versuch (\d+): (\d( \d){5})", felder[0].description)
            self.assertTrue(m, felder[0].description)
            self.assertEqual(int(m[1]), k)
            self.assertEqual(felder[0].name, felder[0].description + ", gut")
            self.assertIn(felder[0].description,
                          [o.name for o in finden(f, lambda o: o.getRole() == pyatspi.ROLE_LABEL)])
            return [int(z) for z in m[2].split()]

        def werten(gut, richtig):
            eintippen(gut)
            vorher = len(self.fokus)
            self.tasten.taste("Tab")
            self.assertTrue(bis(lambda: len(self.fokus) > vorher and self.fokus[-1] == "richtig"), self.fokus)
            eintippen(richtig)
            del self.fokus[:]
            self.tasten.taste("Return")

        def meldung(erwartet):
            """The message that answers a score is read; Enter closes it and the window is back."""
            box = self.fenster("Informationen")
            texte = [o.name for o in finden(box, lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name)]
            self.assertIn(erwartet, texte)
            self.tasten.taste("Return")
            return self.fenster("Rechner rät")

        # Two misplaced and six right: no guess gets that. Refused with its reason, heard in a message.
        versuch(1)
        werten(2, 6)
        f = meldung("Unmögliche Bewertung in Versuch 1: gut und richtig zusammen höchstens 6.\n"
                    "Korrigieren Sie sie und drücken Sie „Bewerten“.")
        # Five right and one misplaced: no code can give that.
        versuch(1)
        werten(1, 5)
        f = meldung("Ihre Bewertungen passen zu keinem Code.\n"
                    "Korrigieren Sie eine Bewertung und drücken Sie in ihrer Zeile „Bewerten“.")
        # Back in the row to correct, and the window says why.
        tipp = versuch(1)
        staende = [o.name for o in finden(f, lambda o: o.getRole() == pyatspi.ROLE_LABEL
                                          and o.name.startswith("Ihre Bewertungen"))]
        self.assertEqual(len(staende), 1)
        for k in range(1, 13):
            if k > 1:
                tipp = versuch(k)
            gut, richtig = wertung(tipp)
            werten(gut, richtig)
            if richtig == 6:
                break
        ergebnis = "Gefunden in %d Versuchen: 4 1 8 0 6 3" % k if k > 1 else "Gefunden im ersten Versuch: 4 1 8 0 6 3"
        self.assertTrue(bis(lambda: self.fokus and self.fokus[-1] == ergebnis), "Gehört: %r" % self.fokus)
        self.assertEqual(self.rollen[-1], "label")
        self.assertIn(pyatspi.STATE_FOCUSABLE, self.zustaende[-1])
        self.tasten.taste("Escape")
        self.assertTrue(self.fenster("Zahlfuchs"))

    # The application menu's foot button: F10, Left to the application button, Down (the menu
    # opens on "Datei"), Down ("Extras"), Down (the foot). Enter there ends the game.
    def test_5_beenden_im_anwendungsmenue(self):
        self.fenster("Zahlfuchs")
        del self.fokus[:]
        self.tasten.taste("F10")
        self.assertTrue(bis(lambda: self.fokus), "F10 bewegt den Fokus nicht")
        # Left along the row above the pages (tabs, quick access) to the application button.
        for _ in range(8):
            if self.fokus[-1] == "Anwendungsmenü":
                break
            vorher = len(self.fokus)
            self.tasten.taste("Left")
            bis(lambda: len(self.fokus) > vorher)
        self.assertEqual(self.fokus[-1], "Anwendungsmenü", self.fokus)
        # Each entry the keys highlight is what the reader says next.
        for erwartet in ("Datei", "Extras", "Beenden"):
            vorher = len(self.fokus)
            self.tasten.taste("Down")
            self.assertTrue(bis(lambda: len(self.fokus) > vorher), "Nichts gehört nach %r" % self.fokus)
            self.assertEqual(self.fokus[-1], erwartet, self.fokus)
            self.assertEqual(self.rollen[-1], "menu item")
        self.tasten.taste("Return")
        # A guess was played: the game asks whether to save it. The question's picture is named.
        frage = self.fenster("Bestätigen")
        self.assertEqual([o.name for o in finden(frage, lambda o: o.getRole() == pyatspi.ROLE_IMAGE)], ["Frage"])
        self.tasten.taste("n")
        self.assertTrue(bis(lambda: self.spiel.poll() is not None), "Das Spiel läuft weiter")
        self.assertEqual(self.spiel.returncode, 0)

    # The help viewer, as F1 starts it beside the game: a window named by its title, the topic
    # list and the page named, the page's name following the topic the keys choose.
    def test_6_hilfebetrachter(self):
        umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        hh = subprocess.Popen([self.hh, "-mapid", "102", ".\\Zahlfuchs.chm"], cwd=os.path.dirname(self.zahlfuchs),
                              env=umgebung)

        def ende():
            hh.terminate()
            hh.wait(5)
        self.addCleanup(ende)

        def fenster():
            for a in pyatspi.Registry.getDesktop(0):
                if a is not None and a.get_process_id() == hh.pid:
                    for f in a:
                        if f is not None and aktiv(f):
                            return f
        f = bis(fenster, 30)
        self.assertIsNotNone(f, "Das Hilfefenster erschien nicht auf dem AT-SPI-Bus")
        self.assertEqual((f.name, rolle(f)), ("Programm Zahlfuchs", "frame"))
        listen = finden(f, lambda o: o.getRole() == pyatspi.ROLE_LIST)
        self.assertEqual([o.name for o in listen], ["Themen"])
        # The page: the part whose text is the topic's.
        seiten = finden(f, lambda o: (text(o) or "").startswith("Einen Versuch spielen"))
        self.assertEqual([o.name for o in seiten], ["Einen Versuch spielen"])
        # Down in the list, which has the focus, chooses the next topic.
        self.assertTrue(bis(lambda: listen[0].getState().contains(pyatspi.STATE_FOCUSED)),
                        "Die Themenliste hat nicht den Fokus")
        self.tasten.taste("Down")
        self.assertTrue(bis(lambda: seiten[0].name == "Neues Spiel, Speichern und Öffnen"), seiten[0].name)


if __name__ == "__main__":
    main()
