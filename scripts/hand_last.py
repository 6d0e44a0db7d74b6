#!/usr/bin/env python3
"""What the hand costs the game in its window, measured from outside (X11 with
XTest; not run by the test suite). With the game running on $DISPLAY:

  scripts/hand_last.py PID cpu MS [SEKUNDEN]   # moves every MS ms (0: none) over
                                               # the window; the game's share of a
                                               # core and its context switches a second
  scripts/hand_last.py PID druck X Y [N [RX RY RW RH]]
                                               # N presses of 80 ms on the game's
                                               # (X, Y): ms from each press to the
                                               # first change of the window (or of
                                               # its rectangle RX RY RW RH)

Several games side by side: give each its own display. The coordinates are the
game's own (640 x 480; ELFMARK_SCALE is taken into account).
"""
import ctypes
import ctypes.util
import os
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

anzeige = x11.XOpenDisplay(None)
if not anzeige:
    sys.exit("no display")
wurzel = x11.XDefaultRootWindow(anzeige)
SKALA = int(os.environ.get("ELFMARK_SCALE", "1"))


def fenster_lage():
    """Where the game's window stands on the screen (its top-left corner)."""
    import subprocess
    w = subprocess.run(["xdotool", "search", "--name", "Elfmark"], capture_output=True, text=True).stdout.split()[0]
    geo = subprocess.run(["xdotool", "getwindowgeometry", w], capture_output=True, text=True).stdout
    pos = geo.split("Position:")[1].split()[0].split(",")
    return int(pos[0]), int(pos[1])


OX, OY = fenster_lage()


def hin(x, y):
    xtst.XTestFakeMotionEvent(anzeige, -1, OX + x * SKALA, OY + y * SKALA, 0)
    x11.XFlush(anzeige)


def bild(rx=0, ry=0, rw=640, rh=480):
    """The window's picture (or a rectangle of it) as bytes, from the root:
    what the screen shows."""
    img = x11.XGetImage(anzeige, wurzel, OX + rx * SKALA, OY + ry * SKALA, rw * SKALA, rh * SKALA, 0xFFFFFFFF, 2)
    daten = ctypes.c_void_p.from_address(img + 16).value
    zeile = ctypes.c_int.from_address(img + 44).value
    b = ctypes.string_at(daten, zeile * rh * SKALA)
    x11.XFree(daten)
    x11.XFree(img)
    return b


def prozess(pid):
    """CPU seconds (user + system) and context switches of a process."""
    with open(f"/proc/{pid}/stat") as f:
        felder = f.read().rsplit(")", 1)[1].split()
    takt = os.sysconf("SC_CLK_TCK")
    cpu = (int(felder[11]) + int(felder[12])) / takt
    wechsel = 0
    with open(f"/proc/{pid}/status") as f:
        for z in f:
            if z.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                wechsel += int(z.split()[1])
    return cpu, wechsel


def cpu(pid, ms, sekunden):
    # the hand goes round a rectangle in the middle of the office, a pixel a
    # move (a slow hand over a fast mouse)
    weg = [(200 + i, 200) for i in range(240)] + [(440, 200 + i) for i in range(80)]
    weg += [(440 - i, 280) for i in range(240)] + [(200, 280 - i) for i in range(80)]
    hin(*weg[0])
    time.sleep(1)
    c0, w0 = prozess(pid)
    t0 = time.monotonic()
    n = 0
    ende = t0 + sekunden
    naechste = t0
    while True:
        jetzt = time.monotonic()
        if jetzt >= ende:
            break
        if ms <= 0:
            time.sleep(ende - jetzt)
            continue
        hin(*weg[n % len(weg)])
        n += 1
        naechste += ms / 1000
        if naechste > jetzt:
            time.sleep(naechste - jetzt)
    c1, w1 = prozess(pid)
    dauer = time.monotonic() - t0
    print(f"moves every {ms} ms: {n / dauer:.0f} moves/s, {100 * (c1 - c0) / dauer:.2f} % of a core, "
          f"{(w1 - w0) / dauer:.0f} context switches/s over {dauer:.1f} s")


def druck(x, y, anzahl, rechteck):
    zeiten = []
    for _ in range(anzahl):
        hin(x, y)
        time.sleep(0.8)
        vorher = bild(*rechteck)
        t0 = time.monotonic()
        xtst.XTestFakeButtonEvent(anzeige, 1, 1, 0)
        x11.XFlush(anzeige)
        los = False
        while time.monotonic() - t0 < 2:
            if not los and time.monotonic() - t0 >= 0.08:
                xtst.XTestFakeButtonEvent(anzeige, 1, 0, 0)
                x11.XFlush(anzeige)
                los = True
            if bild(*rechteck) != vorher:
                zeiten.append((time.monotonic() - t0) * 1000)
                break
        if not los:
            time.sleep(max(0.0, 0.08 - (time.monotonic() - t0)))
            xtst.XTestFakeButtonEvent(anzeige, 1, 0, 0)
            x11.XFlush(anzeige)
        # the page the press opened goes again (a right press leaves it)
        time.sleep(1)
        xtst.XTestFakeButtonEvent(anzeige, 3, 1, 0)
        x11.XFlush(anzeige)
        time.sleep(0.08)
        xtst.XTestFakeButtonEvent(anzeige, 3, 0, 0)
        x11.XFlush(anzeige)
        time.sleep(1.5)
    zeiten.sort()
    print(f"press at ({x}, {y}), held 80 ms: {len(zeiten)} of {anzahl} answered; ms to the first change: "
          + ", ".join(f"{z:.0f}" for z in zeiten))


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    pid = int(sys.argv[1])
    if sys.argv[2] == "cpu":
        cpu(pid, float(sys.argv[3]), float(sys.argv[4]) if len(sys.argv) > 4 else 20)
    elif sys.argv[2] == "druck":
        rechteck = [int(a) for a in sys.argv[6:10]] if len(sys.argv) > 9 else [0, 0, 640, 480]
        druck(int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]) if len(sys.argv) > 5 else 10, rechteck)
    else:
        sys.exit(__doc__)
