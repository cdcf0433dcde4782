#!/usr/bin/python3
"""The storefront's screenshots, taken from the real program on a real desktop (Xvfb and openbox,
as the desktop suites have it), driven by keys through the X server as a player drives it.

    aufnehmen.py PATH/TO/zahlfuchs [ZIELORDNER]   (default: res/installation/bildschirmfotos)

For each look, light and dark (the desktop's GTK theme in its dark variant): a game in progress,
the hint, the analysis and the computer's window. Run it again after any change the pictures
show; the metadata name the files it writes.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

HIER = os.path.dirname(os.path.abspath(__file__))
WURZEL = os.path.normpath(os.path.join(HIER, "..", ".."))
sys.path.insert(0, os.path.join(WURZEL, "tests"))
from lesegeraet import Tasten  # noqa: E402

FRIST = 15.0

# A game halfway through: code 3 1 4 1 5 2, three guesses, so the hint still has a choice to
# explain. The file is the game's own format.
CODE = [3, 1, 4, 1, 5, 2]
VERSUCHE = [[1, 1, 2, 2, 3, 3], [4, 4, 5, 5, 6, 6], [3, 2, 1, 5, 0, 4]]
FAKTOR = [7, 11, 13, 17, 19, 23]


def wertung(code, tipp):
    richtig = sum(c == t for c, t in zip(code, tipp))
    gemeinsam = sum(min(code.count(v), tipp.count(v)) for v in range(10))
    return gemeinsam - richtig, richtig


def spieldatei(pfad):
    zeilen = ["ZF1.0", "15 6 0 1", "0 %d" % len(VERSUCHE), " ".join(str(c * f) for c, f in zip(CODE, FAKTOR))]
    for v in VERSUCHE:
        gut, richtig = wertung(CODE, v)
        zeilen.append(" ".join(str(z) for z in v + [gut, richtig]))
    with open(pfad, "wb") as f:
        f.write(("\r\n".join(zeilen) + "\r\n").encode())


def bis(bedingung, frist=FRIST):
    ende = time.monotonic() + frist
    while time.monotonic() < ende:
        wert = bedingung()
        if wert:
            return wert
        time.sleep(0.05)
    return None


def titel(roh):
    """xwininfo writes bytes beyond ASCII as octal escapes ("r\\303\\244t")."""
    if "\\" not in roh:
        return roh
    return re.sub(rb"\\([0-7]{3})", lambda m: bytes([int(m[1], 8)]), roh.encode()).decode("utf-8", "replace")


def fenster(name):
    """The id of the top-level window called `name`, once it is mapped."""
    def suchen():
        baum = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
        for zeile in baum.splitlines():
            m = re.match(r'\s*(0x[0-9a-f]+) "(.*)": \(.*\)\s+(\d+)x(\d+)', zeile)
            if m and titel(m[2]) == name and int(m[3]) > 50:
                zustand = subprocess.run(["xwininfo", "-id", m[1]], capture_output=True, text=True).stdout
                if "IsViewable" in zustand:
                    return m[1]
    fid = bis(suchen)
    if not fid:
        raise RuntimeError('Kein Fenster "%s"' % name)
    return fid


def weg(name):
    """Waits until no window called `name` is shown any more."""
    def zu():
        aus = subprocess.run(["xwininfo", "-name", name], capture_output=True, text=True)
        return aus.returncode != 0 or "IsViewable" not in aus.stdout
    if not bis(zu):
        raise RuntimeError('Fenster "%s" bleibt offen' % name)


def foto(fid, datei):
    # Drawn once more after the last key: the picture shows what settled, not a frame in between.
    time.sleep(0.5)
    subprocess.run(["import", "-window", fid, "-frame", datei], check=True)
    print(datei)


def aufnehmen(zahlfuchs, ziel, thema, umgebung):
    tasten = Tasten()
    with tempfile.TemporaryDirectory() as heim:
        ablage = os.path.join(heim, "config", "quellwerk")
        os.makedirs(ablage)
        with open(os.path.join(ablage, "Zahlfuchs.reg"), "w", encoding="ascii") as f:
            f.write("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\quellwerk\\Zahlfuchs]\r\n"
                    '"left"=dword:00000028\r\n"top"=dword:00000028\r\n"width"=dword:000001d9\r\n'
                    '"height"=dword:00000288\r\n"spiele"=dword:0000000f\r\n"ziffern"=dword:00000006\r\n'
                    '"zeit"=dword:00000000\r\n"doppelt"=dword:00000001\r\n')
        datei = os.path.join(heim, "mitten.zfd")
        spieldatei(datei)
        env = dict(umgebung, HOME=heim, XDG_CONFIG_HOME=os.path.join(heim, "config"), QT_QPA_PLATFORM="xcb",
                   LANGUAGE="de", LANG="de_DE.UTF-8")
        spiel = subprocess.Popen([zahlfuchs], cwd=os.path.dirname(zahlfuchs), env=env)
        try:
            fenster("Zahlfuchs")
            # The splash goes after two seconds; the window takes the keys then.
            bis(lambda: subprocess.run(["xwininfo", "-name", "Zahlfuchs"], capture_output=True).returncode == 0)
            time.sleep(2.5)
            # Open, by keys: F10, onto the "Datei" page, Right to "Öffnen...", Enter.
            for t in ["F10", "Down", "Right", "Return"]:
                tasten.taste(t)
                time.sleep(0.2)
            dialog = fenster("Öffnen")
            for z in datei:
                tasten.taste({"/": "slash", ".": "period", "-": "minus", "_": "underscore"}.get(z, z),
                             ["Shift_L"] if z == "_" or z.isupper() else [])
            tasten.taste("Return")
            # Whether to save the game drawn at start: no.
            fenster("Bestätigen")
            tasten.taste("n", ["Alt_L"])
            haupt = fenster("Zahlfuchs")
            foto(haupt, os.path.join(ziel, "spiel-%s.png" % thema))

            def auswertung(rechts, erstmals=False):
                # F10 enters at the tab chosen last: the first time "Datei", three tabs before.
                for t in ["F10"] + ["Right"] * (3 if erstmals else 0) + ["Down"] + ["Right"] * rechts + ["Return"]:
                    tasten.taste(t)
                    time.sleep(0.2)

            auswertung(2, erstmals=True)  # Statistik, Analyse, Tipp
            foto(fenster("Informationen"), os.path.join(ziel, "tipp-%s.png" % thema))
            tasten.taste("Escape")
            weg("Informationen")
            auswertung(1)
            foto(fenster("Analyse"), os.path.join(ziel, "analyse-%s.png" % thema))
            tasten.taste("Escape")
            weg("Analyse")
            auswertung(3)
            foto(fenster("Rechner rät"), os.path.join(ziel, "rechner-%s.png" % thema))
            tasten.taste("Escape")
        finally:
            spiel.kill()
            spiel.wait(5)
            tasten.schliessen()


def main():
    zahlfuchs = os.path.abspath(sys.argv[1])
    ziel = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else
                           os.path.join(WURZEL, "res", "installation", "bildschirmfotos"))
    os.makedirs(ziel, exist_ok=True)
    with tempfile.TemporaryDirectory() as schreibtisch:
        subprocess.run(["sh", os.path.join(WURZEL, "tests", "desktop.sh"), "start", schreibtisch, "1024x768x24"],
                       check=True)
        try:
            with open(os.path.join(schreibtisch, "anzeige")) as f:
                anzeige = f.read().strip()
            umgebung = dict(os.environ, DISPLAY=anzeige, XDG_RUNTIME_DIR=schreibtisch)
            os.environ["DISPLAY"] = anzeige
            aufnehmen(zahlfuchs, ziel, "hell", umgebung)
            aufnehmen(zahlfuchs, ziel, "dunkel",
                      dict(umgebung, QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark"))
        finally:
            subprocess.run(["sh", os.path.join(WURZEL, "tests", "desktop.sh"), "stop", schreibtisch])


if __name__ == "__main__":
    main()
