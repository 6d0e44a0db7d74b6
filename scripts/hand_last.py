#!/usr/bin/env python3
"""What the hand costs the game in its window, measured from outside (X11 with
XTest; not run by the test suite). With the game running on $DISPLAY:

  scripts/hand_last.py PID cpu MS [SEKUNDEN]   # moves every MS ms (0: none) over
                                               # the window; the game's share of a
                                               # core and its context switches a second
  scripts/hand_last.py PID regler MS X0 X1 Y [SEKUNDEN]
                                               # the left button held on (X0, Y),
                                               # the hand going to and fro to X1
                                               # every MS ms (a slider held)
  scripts/hand_last.py PID druck X Y [N [RX RY RW RH]]
                                               # N presses of 80 ms on the game's
                                               # (X, Y): ms from each press to the
                                               # first change of the window (or of
                                               # its rectangle RX RY RW RH)

Several games side by side: give each its own display. The coordinates are the
game's own (640 x 480; ELFMARK_SCALE is taken into account).

  scripts/hand_last.py vergleich [RUNDEN] NAME=DISPLAY:PID [NAME=DISPLAY:PID ...]

runs the office's measurements on every game at the same time (each game on its
own display, standing in the office), RUNDEN rounds (3) of $SEKUNDEN s (20) each, and prints the
medians side by side with the load average: moves every 1 and 10 ms, the price
slider held, idle, and with $ZEIGER_SPUR (the built scripts/zeiger_spur.c) the
drawn pointer's steps a second and how far it trails. The first game is judged
against the targets (moves at or under 1.0 % of a core, the slider under
1.5 %, 55 steps a second or more, 12 ms or less behind); the exit code says
whether it met them.
"""
import os
import sys
import time

from x11_hand import anzeige_oeffnen as x11_oeffnen, fenster_lage, schirm_lesen, x11, xtst

SKALA = int(os.environ.get("ELFMARK_SCALE", "1"))
anzeige = wurzel = None


def anzeige_oeffnen():
    global anzeige, wurzel, OX, OY
    anzeige, wurzel = x11_oeffnen()
    lage = fenster_lage()
    if not lage:
        sys.exit("no game window")
    OX, OY = lage


def hin(x, y):
    xtst.XTestFakeMotionEvent(anzeige, -1, OX + x * SKALA, OY + y * SKALA, 0)
    x11.XFlush(anzeige)


def bild(rx=0, ry=0, rw=640, rh=480):
    """The window's picture (or a rectangle of it) as bytes, from the root:
    what the screen shows."""
    return schirm_lesen(anzeige, wurzel, OX + rx * SKALA, OY + ry * SKALA, rw * SKALA, rh * SKALA)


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


def knopf(unten):
    xtst.XTestFakeButtonEvent(anzeige, 1, 1 if unten else 0, 0)
    x11.XFlush(anzeige)


def cpu(pid, ms, sekunden, weg=None, gedrueckt=False):
    # the hand goes round a rectangle in the middle of the office, a pixel a
    # move (a slow hand over a fast mouse)
    if weg is None:
        weg = [(200 + i, 200) for i in range(240)] + [(440, 200 + i) for i in range(80)]
        weg += [(440 - i, 280) for i in range(240)] + [(200, 280 - i) for i in range(80)]
    hin(*weg[0])
    time.sleep(1)
    if gedrueckt:
        knopf(True)
        time.sleep(0.5)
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
    if gedrueckt:
        knopf(False)
    print(f"moves every {ms} ms{' held' if gedrueckt else ''}: {n / dauer:.0f} moves/s, "
          f"{100 * (c1 - c0) / dauer:.2f} % of a core, {(w1 - w0) / dauer:.0f} context switches/s over {dauer:.1f} s")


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


# What vergleich measures: a name, the arguments of one run of this script,
# and the target the first game is judged by (a bound, and whether it is a
# ceiling "<=", a strict ceiling "<" or a floor ">=").
REGLER = ["regler", "1", "100", "210", "218"]  # the price slider (x 91-214), held and moved every 1 ms
MESSUNGEN = [
    ("moves every 1 ms", ["cpu", "1"], (1.0, "<=")),
    ("moves every 10 ms", ["cpu", "10"], (1.0, "<=")),
    ("slider held", REGLER, (1.5, "<")),
    ("idle", ["cpu", "0"], None),
]
SPUR = ["310", "300", "460"]  # row Y, columns X0..X1 that nothing else changes in the office


def zahl_vor(text, wort):
    teile = text.split(wort)[0].split()
    return float(teile[-1]) if teile else float("nan")


def median(werte):
    w = sorted(v for v in werte if v == v)
    if not w:
        return float("nan")
    return w[len(w) // 2] if len(w) % 2 else (w[len(w) // 2 - 1] + w[len(w) // 2]) / 2


def vergleich(runden, spiele, sekunden):
    import statistics
    import subprocess
    ergebnis = {name: {m[0]: [] for m in MESSUNGEN} for name, _, _ in spiele}
    spur = {name: [] for name, _, _ in spiele}
    lasten = []

    def alle(args_von):
        # every game at once, each with its own display
        laeufe = []
        for name, display, pid in spiele:
            umgebung = dict(os.environ, DISPLAY=display)
            laeufe.append((name, subprocess.Popen(args_von(pid), env=umgebung, stdout=subprocess.PIPE, text=True)))
        return [(name, p.communicate()[0]) for name, p in laeufe]

    for runde in range(runden):
        for messung, args, _ in MESSUNGEN:
            lasten.append(os.getloadavg()[0])
            for name, aus in alle(lambda pid: [sys.executable, __file__, pid] + args + [str(sekunden)]):
                ergebnis[name][messung].append(zahl_vor(aus, "% of a core"))
                print(f"round {runde + 1}, {name}: {aus.strip()}", flush=True)
        spur_programm = os.environ.get("ZEIGER_SPUR")
        if spur_programm:
            lasten.append(os.getloadavg()[0])

            def spur_args(pid):
                # zeiger_spur wants the window's corner; it is asked on its own display
                return [sys.executable, __file__, pid, "spur", spur_programm, str(sekunden)]
            for name, aus in alle(spur_args):
                spur[name].append((zahl_vor(aus, "steps/s"), zahl_vor(aus, "ms on average")))
                print(f"round {runde + 1}, {name}: {aus.strip()}", flush=True)
    lasten.append(os.getloadavg()[0])
    kopf = ["build"] + [m[0] + " %" for m in MESSUNGEN] + ["steps/s", "lag ms"]
    print("\n| " + " | ".join(kopf) + " |\n|" + "---|" * len(kopf))
    erfuellt = True
    for i, (name, _, _) in enumerate(spiele):
        zeile = [name] + [f"{median(ergebnis[name][m[0]]):.2f}" for m in MESSUNGEN]
        schritte = median([a for a, _ in spur[name]])
        lag = median([b for _, b in spur[name]])
        zeile += [f"{schritte:.1f}", f"{lag:.1f}"]
        print("| " + " | ".join(zeile) + " |")
        if i == 0:
            for messung, _, ziel in MESSUNGEN:
                if ziel is None:
                    continue
                wert = median(ergebnis[name][messung])
                grenze, art = ziel
                gut = wert <= grenze if art == "<=" else wert < grenze
                erfuellt &= gut
                print(f"  {messung}: {wert:.2f} % {'meets' if gut else 'misses'} {art} {grenze} %")
            if spur[name]:
                gut = schritte >= 55 and lag <= 12
                erfuellt &= gut
                print(f"  pointer: {schritte:.1f} steps/s, {lag:.1f} ms behind: {'meets' if gut else 'misses'} "
                      f">= 55 steps/s, <= 12 ms")
    print(f"median of {runden} rounds of {sekunden:.0f} s; load average (1 min) during the runs "
          f"{min(lasten):.1f}-{max(lasten):.1f} (median {statistics.median(lasten):.1f}) on {os.cpu_count()} cores")
    return 0 if erfuellt else 1


def spur(programm, sekunden):
    import subprocess
    aus = subprocess.run([programm, str(OX), str(OY)] + SPUR + [str(sekunden)], capture_output=True, text=True)
    print(aus.stdout.strip())


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "vergleich":
        rest = sys.argv[2:]
        runden = int(rest.pop(0)) if rest[0].isdigit() else 3
        spiele = []
        for a in rest:
            name, ort = a.split("=", 1)
            display, pid = ort.rsplit(":", 1)
            spiele.append((name, display, pid))
        sys.exit(vergleich(runden, spiele, float(os.environ.get("SEKUNDEN", "20"))))
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    anzeige_oeffnen()
    pid = int(sys.argv[1])
    if sys.argv[2] == "cpu":
        cpu(pid, float(sys.argv[3]), float(sys.argv[4]) if len(sys.argv) > 4 else 20)
    elif sys.argv[2] == "regler" and len(sys.argv) > 6:
        x0, x1, y = int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6])
        weg = [(x0 + i, y) for i in range(x1 - x0)] + [(x1 - i, y) for i in range(x1 - x0)]
        cpu(pid, float(sys.argv[3]), float(sys.argv[7]) if len(sys.argv) > 7 else 20, weg, True)
    elif sys.argv[2] == "spur":
        spur(sys.argv[3], float(sys.argv[4]) if len(sys.argv) > 4 else 20)
    elif sys.argv[2] == "druck":
        rechteck = [int(a) for a in sys.argv[6:10]] if len(sys.argv) > 9 else [0, 0, 640, 480]
        druck(int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]) if len(sys.argv) > 5 else 10, rechteck)
    else:
        sys.exit(__doc__)
