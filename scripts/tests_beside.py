#!/usr/bin/env python3
"""Tests that live away from the module they test.

    python3 scripts/tests_beside.py <repo root> [-v]

A test belongs beside the module it mainly calls: every TEST/TEST_F/TEST_P
body in tests/ is read, each game function it calls is given to the module
whose header declares it (a name several headers declare counts for none),
and the module with the most distinct calls is the test's module (a tie
keeps the test where it is, if the file's own module is among them). A test
whose module has its file tests/<folder>/<module>_test.cpp elsewhere, or has
no such file yet, is listed under that module with the file it sits in.

Tests that drive a page through its screen call the page's module most and
stay with it; a rule a page only shows is called most by a test of the rule.
The list is a guide for moving cases: read each test before moving it.

-v: every listed test by name, not only the count per file.
"""
import os
import re
import sys
from collections import Counter, defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import includes_unused as iu  # noqa: E402

PRODUCT = iu.PRODUCT + ['tools']
TEST_RE = re.compile(r'^\s*(TEST|TEST_F|TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)', re.M)
CALL_RE = re.compile(r'\b([A-Za-z_]\w*)\s*\(')


def modules(root):
    """module ('world/tabelle') -> names its header declares"""
    out = {}
    for folder in PRODUCT:
        for p in iu.files_under(root, folder):
            if p.endswith('.h'):
                rel = os.path.relpath(p, root)[:-2]
                out[rel] = iu.declared_names(iu.strip(iu.read(p)))
    return out


def test_bodies(text):
    """(suite, name, body) of each test in a stripped source"""
    for m in TEST_RE.finditer(text):
        i = text.find('{', m.end())
        if i < 0:
            continue
        end = iu.match_brace(text, i)
        yield m.group(2), m.group(3), text[i + 1:end - 1]


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('-')]
    verbose = '-v' in argv[1:]
    root = os.path.abspath(args[0] if args else '.')
    mods = modules(root)
    owner = {}
    clash = set()
    for mod, names in mods.items():
        for n in names:
            if n in owner and owner[n] != mod:
                clash.add(n)
            owner[n] = mod
    for n in clash:
        del owner[n]

    away = defaultdict(lambda: defaultdict(list))
    tests_root = os.path.join(root, 'tests')
    for p in iu.files_under(root, 'tests'):
        if not p.endswith('_test.cpp'):
            continue
        rel = os.path.relpath(p, tests_root)
        own = rel[:-len('_test.cpp')]
        for suite, name, body in test_bodies(iu.strip(iu.read(p))):
            calls = Counter()
            for n in set(CALL_RE.findall(body)):
                if n in owner:
                    calls[owner[n]] += 1
            if not calls:
                continue
            top = max(calls.values())
            best = sorted(m for m, c in calls.items() if c == top)
            if own in best:
                continue
            mod = best[0]
            if len(best) > 1:
                continue
            away[mod][rel].append(f'{suite}.{name}')

    total = 0
    for mod in sorted(away):
        has = os.path.isfile(os.path.join(tests_root, mod + '_test.cpp'))
        print(f'{mod}{"" if has else "  (no tests/" + mod + "_test.cpp)"}')
        for rel, names in sorted(away[mod].items()):
            total += len(names)
            print(f'  {rel}: {len(names)}')
            if verbose:
                for n in names:
                    print(f'    {n}')
    print(f'tests away from their module: {total}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
