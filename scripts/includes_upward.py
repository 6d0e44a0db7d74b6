#!/usr/bin/env python3
"""Counts the upward includes: a file of one code folder including a header of a
folder later in the layout's order (docs/architecture.md, "Layers").

    python3 scripts/includes_upward.py [repo root] [-v]

Prints the total, then the count per pair of folders; -v lists every such include.
"""
import collections
import os
import re
import sys

ORDER = ['platform', 'system', 'gfx', 'media', 'ui', 'world', 'match', 'business',
         'presentation', 'screens', 'setup', 'scene3d', 'app']
RANK = {d: i for i, d in enumerate(ORDER)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('-')]
    root = args[0] if args else '.'
    paare = collections.Counter()
    zeilen = []
    for d in ORDER:
        for dp, _, fs in os.walk(os.path.join(root, d)):
            for f in sorted(fs):
                if not f.endswith(('.h', '.cpp')):
                    continue
                p = os.path.join(dp, f)
                with open(p, encoding='utf-8', errors='replace') as datei:
                    for line in datei:
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        ziel = m.group(1).split('/')[0]
                        if ziel in RANK and RANK[ziel] > RANK[d]:
                            paare[(d, ziel)] += 1
                            zeilen.append((os.path.relpath(p, root), m.group(1)))
    print('upward', len(zeilen))
    for (von, nach), n in sorted(paare.items(), key=lambda x: -x[1]):
        print(f'{von}->{nach} {n}')
    if '-v' in argv:
        for z in zeilen:
            print(*z)


if __name__ == '__main__':
    main(sys.argv)
