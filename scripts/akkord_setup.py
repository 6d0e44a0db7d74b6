#!/usr/bin/env python3
"""Presses outside the window and a chord across its edge, then a resting press
(X11 with XTest; not run by the test suite). With a new game's first page (the
start menu with its "Saisons" card) standing on $DISPLAY:

  scripts/akkord_setup.py [N [beides|flush|akkord]]

N rounds (default 10) of: eight presses sent in one flush, five of them outside
the window (flush), then the hand into the window and down at once, out to the
screen's corner (103, 30), the right button down and up there, the left up
(akkord); one second later a press resting on the "Saisons" card (the hand
still 150 ms and more, held 120 ms). Counts the rounds whose press changed the
card's number. Coordinates are the game's own (640 x 480, scale 1).
"""
import hashlib
import subprocess
import sys
import time

from x11_hand import anzeige_oeffnen, fenster_lage, x11, xtst

anzeige, _ = anzeige_oeffnen()
lage = fenster_lage()
if not lage:
    sys.exit("no game window")
OX, OY = lage

# the number on the "Saisons" card
SAISONS = (250, 70, 140, 50)
# button, pressed at, let go at
FLUSH = [(1, 397, 243, -90, 358), (1, 781, 484, 781, 484), (1, 777, 250, 777, 250), (1, 31, 519, 818, 490),
         (1, 656, 228, 705, 525), (3, 211, -43, 292, 307), (3, -60, 126, 130, 542), (3, -10, 304, -10, 304)]


def hin(x, y, senden=True):
    xtst.XTestFakeMotionEvent(anzeige, -1, OX + x, OY + y, 0)
    if senden:
        x11.XFlush(anzeige)


def knopf(k, unten, senden=True):
    xtst.XTestFakeButtonEvent(anzeige, k, 1 if unten else 0, 0)
    if senden:
        x11.XFlush(anzeige)


def summe(x, y, b, h):
    bild = subprocess.run(["import", "-window", "root", "-crop", f"{b}x{h}+{OX + x}+{OY + y}", "+repage", "rgb:-"],
                          capture_output=True).stdout
    return hashlib.md5(bild).hexdigest()[:12]


def runde(mit_flush, mit_akkord):
    if mit_flush:
        for k, x, y, lx, ly in FLUSH:
            hin(x, y, False)
            knopf(k, True, False)
            hin(lx, ly, False)
            knopf(k, False, False)
        x11.XFlush(anzeige)
    if mit_akkord:
        time.sleep(0.3)
        hin(308, 355, False)
        knopf(1, True)
        hin(103 - OX, 30 - OY)
        knopf(3, True)
        time.sleep(0.05)
        knopf(3, False)
        time.sleep(0.05)
        knopf(1, False)
    time.sleep(1.0)
    hin(318, 100)
    time.sleep(0.15)
    vorher = summe(*SAISONS)
    knopf(1, True)
    time.sleep(0.12)
    knopf(1, False)
    time.sleep(0.8)
    return summe(*SAISONS) != vorher


n = int(sys.argv[1]) if len(sys.argv) > 1 else 10
art = sys.argv[2] if len(sys.argv) > 2 else "beides"
gut = 0
for i in range(n):
    ok = runde(art in ("beides", "flush"), art in ("beides", "akkord"))
    gut += ok
    print(i + 1, "acted" if ok else "LOST", flush=True)
print(f"{gut} of {n} resting presses acted")
