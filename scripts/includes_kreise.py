#!/usr/bin/env python3
"""The largest include circle of the modules.

    python3 scripts/includes_kreise.py [repo root] [-v] [--alle]

A module is a header and its source of one of the product folders (x/y.h and
x/y.cpp make the module x/y; a header or a source alone is a module too).
Module A leads to module B when any file of A includes B's header.  A circle
is a strongly connected component of that graph: modules that each reach
every other one of it through includes.  Prints the number of modules, the
size of the largest circle and its members; -v: for each member, the members
it includes; --alle: the size of every circle of two or more modules.
"""
import os
import re
import signal
import sys

PRODUCT = ['platform', 'system', 'gfx', 'media', 'ui', 'world', 'match', 'business',
           'presentation', 'screens', 'setup', 'scene3d', 'app']
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def module_graph(root):
    kanten = {}
    for d in PRODUCT:
        for dp, _, fs in os.walk(os.path.join(root, d)):
            for f in sorted(fs):
                if not f.endswith(('.h', '.cpp')):
                    continue
                p = os.path.join(dp, f)
                modul = os.path.splitext(os.path.relpath(p, root))[0].replace(os.sep, '/')
                ziele = kanten.setdefault(modul, set())
                with open(p, encoding='utf-8', errors='replace') as datei:
                    for line in datei:
                        m = INCLUDE.match(line)
                        if m and m.group(1).endswith('.h') and m.group(1).split('/')[0] in PRODUCT:
                            ziele.add(m.group(1)[:-2])
    for modul in kanten:
        kanten[modul] = {z for z in kanten[modul] if z in kanten and z != modul}
    return kanten


def circles(kanten):
    """Tarjan's algorithm without recursion (the chains are deeper than Python's stack)."""
    index, low, auf_stapel, stapel, ergebnis = {}, {}, set(), [], []
    zaehler = 0
    for start in sorted(kanten):
        if start in index:
            continue
        arbeit = [(start, iter(sorted(kanten[start])))]
        index[start] = low[start] = zaehler
        zaehler += 1
        stapel.append(start)
        auf_stapel.add(start)
        while arbeit:
            v, it = arbeit[-1]
            weiter = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = zaehler
                    zaehler += 1
                    stapel.append(w)
                    auf_stapel.add(w)
                    arbeit.append((w, iter(sorted(kanten[w]))))
                    weiter = True
                    break
                if w in auf_stapel:
                    low[v] = min(low[v], index[w])
            if weiter:
                continue
            arbeit.pop()
            if arbeit:
                low[arbeit[-1][0]] = min(low[arbeit[-1][0]], low[v])
            if low[v] == index[v]:
                kreis = []
                while True:
                    w = stapel.pop()
                    auf_stapel.discard(w)
                    kreis.append(w)
                    if w == v:
                        break
                ergebnis.append(sorted(kreis))
    return ergebnis


def main(argv):
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # a reader like head may stop early
    args = [a for a in argv[1:] if not a.startswith('-')]
    root = args[0] if args else '.'
    kanten = module_graph(root)
    kreise = sorted(circles(kanten), key=lambda k: (-len(k), k))
    groesster = kreise[0] if kreise else []
    print('modules', len(kanten))
    print('largest circle', len(groesster))
    if '--alle' in argv:
        print('circles', ' '.join(str(len(k)) for k in kreise if len(k) > 1))
    mitglieder = set(groesster)
    for m in groesster:
        if '-v' in argv:
            print(m, '->', ' '.join(sorted(kanten[m] & mitglieder)))
        else:
            print(m)


if __name__ == '__main__':
    main(sys.argv)
