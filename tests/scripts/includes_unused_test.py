"""scripts/includes_unused.py --check on small trees built here.

An include counts as used when the including header names something the
included one declares for bare use. A scoped enum's enumerators are reached
through the enum's name, so one of them spelled alone (the includer's own
enumerator of the same name) does not make the include used.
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


class Check(unittest.TestCase):
    def Pruefe(self, leser_h):
        """(exit status, output) of --check on a tree of system/status.h and world/leser.h."""
        with tempfile.TemporaryDirectory() as root:
            for rel, text in (('system/status.h', STATUS_H), ('world/leser.h', leser_h)):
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


if __name__ == '__main__':
    unittest.main()
