#!/usr/bin/env python3
"""The first press on the pools page after a match day, and what the window
shows before it (X11 with XTest; not run by the test suite).

  scripts/toto_druck.py ELFMARK SPIELVERZEICHNIS SLOT N [hand|auto|ruhend] [AUSGABE]

Runs N match days, each in a fresh start of the game ELFMARK on $DISPLAY in a
copy of SPIELVERZEICHNIS whose save SLOT (1-5, on the load page) stands in the
office on the morning of a match day with a pools tip that wins (a coupon with
every field marked does; the page after the day only comes with a win). Each
run loads the slot from the start page, presses "Zudada" and clicks "Weiter"
through the match and the round-up (a 3-D scene's "Zurück"):
hand: a press a second, the hand arriving 100 ms before it;
auto: a press every 150 ms with the hand resting there, as the unattended game
      clicks;
ruhend: as hand, but the hand stays on "Weiter" from the table's press on
      (no move between the pages, a resting press).
After the round-up's last page the league table's "Weiter" is pressed once,
the hand leaves (not in ruhend), and on the pools page's first picture it
comes back at 0.25 s and presses (80 ms) at 0.3 s. A run counts as acted
when the page is gone within 3 s. Meanwhile the window is read in a tight loop (five rows of
it, XGetImage) from the table's press to the pools page: a picture that is
mostly the round-up's blue stage there counts as a bare stage frame; the last
distinct ones of them, the table and the pools page's first picture are
written to AUSGABE/runN-*.ppm. The game plays on the wall clock: a run takes
1.5-4 minutes.
Coordinates are the game's own (640 x 480, scale 1).
"""
import os
import shutil
import signal
import subprocess
import sys
import time

from x11_hand import anzeige_oeffnen, fenster_lage, schirm_lesen, x11, xtst

anzeige, wurzel = anzeige_oeffnen()
OX = OY = 0

WEITER = (600, 442)
WEG = (420, 330)
# rows read each pass: the coupon's top, the middle, the page's title bar,
# the round-up's red bar at the bottom and the 3-D scene's "Replay" and
# "Zurück"
ZEILEN = (71, 240, 404, 414, 447)
ZURUECK = (296, 447)


def hin(x, y):
    xtst.XTestFakeMotionEvent(anzeige, -1, OX + x, OY + y, 0)
    x11.XFlush(anzeige)


def knopf(unten):
    xtst.XTestFakeButtonEvent(anzeige, 1, 1 if unten else 0, 0)
    x11.XFlush(anzeige)


def klick(halten=0.03):
    knopf(True)
    time.sleep(halten)
    knopf(False)


def zeile(y, x=0, w=640):
    return schirm_lesen(anzeige, wurzel, OX + x, OY + y, w, 1)


def ganz():
    return schirm_lesen(anzeige, wurzel, OX, OY, 640, 480)


def px(z, x):
    return z[4 * x + 2], z[4 * x + 1], z[4 * x]


def blau_anteil(z):
    n = 0
    for x in range(0, 640, 8):
        r, g, b = px(z, x)
        if b > 60 and b > r + 30 and b > g + 15:
            n += 1
    return n / 80


def ist_toto(z71, z404):
    # the coupon's cream top and the page's yellow title bar
    if not z71 or not z404:
        return False
    r, g, b = px(z71, 270)
    r2, g2, b2 = px(z404, 228)
    return r > 225 and g > 205 and b > 180 and r2 > 150 and g2 > 150 and b2 < 90


def gruen_anteil(z):
    n = 0
    for x in range(0, 640, 8):
        r, g, b = px(z, x)
        if g > r + 20 and g > b + 10:
            n += 1
    return n / 80


def ist_szene(z):
    # the 3-D scene's two red buttons and the chosen camera's yellow frame
    for x in (223, 263):
        r, g, b = px(z, x)
        if not (r > 100 and r > 2 * g and r > 2 * b):
            return False
    r, g, b = px(z, 349)
    return r > 180 and g > 150 and b < 110


def ist_sportschau(z):
    # the red "SPORTSCHAU" bar at the bottom
    n = 0
    for x in range(2, 250, 6):
        r, g, b = px(z, x)
        if r > 150 and g < 80 and b < 80:
            n += 1
    return n > 15


def bild():
    return [zeile(y) for y in ZEILEN]


def ppm(pfad, daten):
    with open(pfad, "wb") as f:
        f.write(b"P6 640 480 255\n")
        f.write(bytes(v for i in range(0, 640 * 480 * 4, 4) for v in (daten[i + 2], daten[i + 1], daten[i])))


def fenster_warten(bis):
    global OX, OY
    while time.monotonic() < bis:
        lage = fenster_lage()
        if lage:
            OX, OY = lage
            return True
        time.sleep(0.2)
    return False


def lauf(nr, programm, quelle, slot, art, ausgabe):
    ziel = f"/tmp/toto_lauf_{os.getpid()}"
    shutil.rmtree(ziel, ignore_errors=True)
    shutil.copytree(quelle, ziel)
    umgebung = dict(os.environ, SDL_AUDIODRIVER="dummy")
    p = subprocess.Popen([programm], cwd=ziel, env=umgebung, stdin=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    ergebnis = {"nr": nr}
    try:
        if not fenster_warten(time.monotonic() + 20):
            ergebnis["fehler"] = "no window"
            return ergebnis
        time.sleep(4)
        # the start page's "Laden", the slot, the load page's "Laden"
        for (x, y), warte in (((70, 402), 2.5), ((318, 108 + 60 * (slot - 1)), 0.8), ((384, 433), 6)):
            hin(x, y)
            time.sleep(0.2)
            klick()
            time.sleep(warte)
        hin(*WEITER)
        time.sleep(0.3)
        klick()
        # through the match and the round-up
        ende = time.monotonic() + 400
        sportschau = False
        naechster = time.monotonic() + 1.0
        abstand = 0.15 if art == "auto" else 1.0
        tabelle = None
        while time.monotonic() < ende:
            z71, z240, z404, z414, z447 = bild()
            if z414 and ist_sportschau(z414):
                sportschau = True
            elif sportschau and z240 and not ist_toto(z71, z404) and gruen_anteil(z240) >= 0.3:
                tabelle = time.monotonic()
                tabellen_bild = ganz()
                break
            if ist_toto(z71, z404):
                ergebnis["fehler"] = "pools page before the table"
                return ergebnis
            jetzt = time.monotonic()
            if jetzt >= naechster:
                ort = ZURUECK if z447 and ist_szene(z447) else WEITER
                if art != "auto":
                    hin(*WEG)
                    time.sleep(0.1)
                    hin(*ort)
                    time.sleep(0.1)
                else:
                    hin(*ort)
                klick()
                naechster = time.monotonic() + abstand
            time.sleep(0.005)
        if tabelle is None:
            ergebnis["fehler"] = "no table after the round-up"
            return ergebnis
        # the table's press, then the hand leaves
        time.sleep(0.6)
        if art != "auto":
            hin(*WEG)
            time.sleep(0.15)
            hin(*WEITER)
            time.sleep(0.15)
        klick(0.08)
        gedrueckt = time.monotonic()
        if art != "ruhend":
            hin(*WEG)
        letzte = []
        blaue = 0
        vorher = None
        erstes = None
        while time.monotonic() < gedrueckt + 60:
            t = time.monotonic()
            z71, z240, z404, _, _ = bild()
            if ist_toto(z71, z404):
                erstes = t
                seiten_bild = ganz()
                break
            sig = z71 + z240 + z404
            if sig != vorher:
                vorher = sig
                if blau_anteil(z240) >= 0.6:
                    blaue += 1
                    letzte.append((t - gedrueckt, ganz()))
                    letzte = letzte[-4:]
        ergebnis["blau"] = blaue
        if erstes is None:
            ergebnis["fehler"] = "no pools page after the table"
            return ergebnis
        ergebnis["bis_seite_s"] = round(erstes - gedrueckt, 3)
        if ausgabe:
            ppm(os.path.join(ausgabe, f"run{nr}-tabelle.ppm"), tabellen_bild)
            ppm(os.path.join(ausgabe, f"run{nr}-toto.ppm"), seiten_bild)
            for i, (dt, b) in enumerate(letzte):
                ppm(os.path.join(ausgabe, f"run{nr}-{i}-{int(dt * 1000)}ms.ppm"), b)
        # the hand arrives just before the press at 0.3 s
        while time.monotonic() < erstes + 0.25:
            time.sleep(0.002)
        if art != "ruhend":
            hin(*WEITER)
        while time.monotonic() < erstes + 0.3:
            time.sleep(0.001)
        ergebnis["druck_ms"] = round(1000 * (time.monotonic() - erstes))
        klick(0.08)
        gewirkt = False
        while time.monotonic() < erstes + 3.3:
            z71, _, z404 = zeile(71), None, zeile(404)
            if not ist_toto(z71, z404):
                gewirkt = True
                break
            time.sleep(0.01)
        ergebnis["gewirkt"] = gewirkt
        if not gewirkt:
            klick(0.08)
            time.sleep(2)
            ergebnis["zweiter_gewirkt"] = not ist_toto(zeile(71), zeile(404))
        return ergebnis
    finally:
        try:
            os.killpg(p.pid, signal.SIGTERM)
            p.wait(5)
        except Exception:
            os.killpg(p.pid, signal.SIGKILL)
        shutil.rmtree(ziel, ignore_errors=True)


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    programm, quelle, slot, n = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    art = sys.argv[5] if len(sys.argv) > 5 else "hand"
    ausgabe = sys.argv[6] if len(sys.argv) > 6 else ""
    if ausgabe:
        os.makedirs(ausgabe, exist_ok=True)
    gewirkt = blau = gezaehlt = 0
    for i in range(1, n + 1):
        e = lauf(i, programm, quelle, slot, art, ausgabe)
        print(e, flush=True)
        if "gewirkt" in e:
            gezaehlt += 1
            gewirkt += e["gewirkt"]
            blau += e["blau"] > 0
    print(f"{art}: first press acted {gewirkt} of {gezaehlt}; bare stage frame before the page in {blau} of {gezaehlt}")


main()
