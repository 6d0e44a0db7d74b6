"""scripts/includes_unused.py --check on small trees built here.

An include counts as used when the including file, header or source, names
something the included one declares for bare use. A scoped enum's enumerators
are reached through the enum's name, so one of them spelled alone (the
includer's own enumerator of the same name) does not make the include used.
A source including its own header, or naming the header's macro, or naming
the header's function only in a macro of its own, uses it.
"""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SKRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts',
                      'includes_unused.py')

# The included header: a scoped enum, a plain one, and one scoped by `struct`.
STATUS_H = '''\
#pragma once
#include <cstdint>
enum class Lese_Status : uint8_t { OK, FEHLT };
enum struct Schreib_Status { GESCHRIEBEN, VOLL };
enum Lampe { AUS, AN };
'''


# A header with a function, a macro and a record.
PROTOKOLL_H = '''\
#pragma once
#define PROTOKOLL_AN 1
void Protokoll_Schreiben(const char* text);
struct Protokoll_Zeile { int nummer; };
'''


class Check(unittest.TestCase):
    def Pruefe(self, leser_h, weitere=()):
        """(exit status, output) of --check on a tree of system/status.h,
        system/protokoll.h, world/leser.h and the further (path, text) files."""
        dateien = (('system/status.h', STATUS_H), ('system/protokoll.h', PROTOKOLL_H),
                   ('world/leser.h', leser_h)) + tuple(weitere)
        with tempfile.TemporaryDirectory() as root:
            for rel, text in dateien:
                os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
                with open(os.path.join(root, rel), 'w') as f:
                    f.write(textwrap.dedent(text))
            r = subprocess.run([sys.executable, SKRIPT, root, '--check'],
                               capture_output=True, text=True)
            return r.returncode, r.stdout

    def test_include_used_only_by_names_reachable_bare(self):
        faelle = [
            # (what world/leser.h reads besides the include, include unused)
            ('its own enumerator spelled like a scoped one: FEHLT',
             'enum class Laden { GUT, FEHLT };\nLaden Load_Leser();\n', True),
            ('its own enumerator spelled like an `enum struct` one: VOLL',
             'enum class Platz { FREI, VOLL };\nPlatz Get_Platz();\n', True),
            ('the scoped enum by its name',
             'Lese_Status Read_Leser();\n', False),
            ('a scoped enumerator through its enum',
             'constexpr auto LESER_FEHLT = Lese_Status::FEHLT;\n', False),
            ('a plain enum\'s enumerator, bare',
             'constexpr int LESER_LAMPE = AN;\n', False),
        ]
        for was, rest, unbenutzt in faelle:
            with self.subTest(was):
                rc, out = self.Pruefe('#pragma once\n#include "system/status.h"\n' + rest)
                self.assertEqual(rc, 1 if unbenutzt else 0, out)
                self.assertEqual('world/leser.h: system/status.h' in out, unbenutzt, out)

    def test_a_source_file_is_read_like_a_header(self):
        leser_h = '#pragma once\nint Lies_Zahl();\n'
        faelle = [
            # (what world/leser.cpp holds, the include of it found unused)
            ('an include of which it names nothing',
             '#include "system/protokoll.h"\nint Lies_Zahl() { return 0; }\n',
             'system/protokoll.h'),
            ('its own header, of which it names nothing but the function it defines',
             '#include "world/leser.h"\nint Andere_Zahl() { return 0; }\n', None),
            ('the header\'s macro only',
             '#include "system/protokoll.h"\nint Lies_Zahl() { return PROTOKOLL_AN; }\n', None),
            ('the header\'s function only in a macro of its own',
             '#include "system/protokoll.h"\n#define LOG(t) Protokoll_Schreiben(t)\n'
             'int Lies_Zahl() { return 0; }\n', None),
            ('the header\'s record',
             '#include "system/protokoll.h"\nint Lies_Zahl() { return Protokoll_Zeile{3}.nummer; }\n',
             None),
            ('a plain enumerator, bare, beside an unused include',
             '#include "system/status.h"\n#include "system/protokoll.h"\n'
             'int Lies_Zahl() { return AN; }\n', 'system/protokoll.h'),
        ]
        for was, leser_cpp, unbenutzt in faelle:
            with self.subTest(was):
                rc, out = self.Pruefe(leser_h, [('world/leser.cpp', leser_cpp)])
                self.assertEqual(rc, 1 if unbenutzt else 0, out)
                gemeldet = [z.split(': ')[1] for z in out.splitlines() if z.startswith('world/leser.cpp: ')]
                self.assertEqual(gemeldet, [unbenutzt] if unbenutzt else [], out)


if __name__ == '__main__':
    unittest.main()
