#!/usr/bin/env python3
"""Checks that every source compiles alone: each file of a compile database
through `-fsyntax-only` with the flags the build gives it, under clang++ and
g++. A unity build compiles eight sources as one, so a source that uses a name
whose header only a neighbour includes builds there and fails alone (in a
build without unity, or in an editor's language server).

The database comes from a tree configured source by source:
  cmake -S . -B build-einzeln -G Ninja -DELF_UNITY=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \\
        -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
  scripts/allein_pruefen.py build-einzeln/compile_commands.json
The generated sources exist once the tree has been built; until then they are
left out. Some fifteen CPU-minutes a compiler for the whole tree, so it is not
part of test.sh. Exit code 1 when a file has an error or a warning.
"""

import argparse
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def befehle(datenbank, compiler, nur):
    gesehen = set()
    for eintrag in datenbank:
        datei = eintrag["file"]
        if datei in gesehen or not datei.endswith(".cpp") or not os.path.exists(datei):
            continue
        if nur and not any(n in datei for n in nur):
            continue
        gesehen.add(datei)
        teile = shlex.split(eintrag["command"])
        befehl = [compiler]
        weiter = iter(teile[1:])
        for t in weiter:
            # the output and the object are not made; the sanitizers' and the
            # fuzzer's switches are clang's alone and change no syntax
            if t == "-o":
                next(weiter, None)
            elif t == "-c" or t == datei or t.startswith(("-fsanitize", "-fno-sanitize")):
                continue
            else:
                befehl.append(t)
        yield datei, befehl + ["-fsyntax-only", datei], eintrag["directory"]


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("datenbank", help="compile_commands.json of a tree built without unity")
    p.add_argument("--compiler", action="append", help="clang++ and g++ unless given")
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--nur", action="append", help="only files whose path holds this")
    a = p.parse_args()
    with open(a.datenbank) as f:
        datenbank = json.load(f)

    def pruefen(arbeit):
        datei, befehl, ordner = arbeit
        r = subprocess.run(befehl, cwd=ordner, capture_output=True, text=True)
        return befehl[0], datei, r.returncode, r.stderr

    schlecht = 0
    for compiler in a.compiler or ["clang++", "g++"]:
        arbeiten = list(befehle(datenbank, compiler, a.nur))
        with ThreadPoolExecutor(a.jobs) as pool:
            for comp, datei, code, fehler in pool.map(pruefen, arbeiten):
                if code != 0 or "warning" in fehler:
                    schlecht += 1
                    print(f"== {comp} {datei}\n{fehler}", end="")
        print(f"{compiler}: {len(arbeiten)} sources checked")
    print(f"{schlecht} not clean alone")
    return 1 if schlecht else 0


if __name__ == "__main__":
    sys.exit(main())
