"""cmake/test_gruppen.cmake as ctest reads it, over small stand-in programs.

A test program that fails to list its tests, or lists none, fails the suite
under a test named after it, in the release tree's grouping and in the
sanitizer tree's; a program that lists its tests runs them.
"""
import os
import shutil
import subprocess
import tempfile
import textwrap
import unittest

GRUPPEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'cmake',
                       'test_gruppen.cmake')

# The stand-in programs: what each does when asked for its list of tests.
PROGRAMME = {
    'test_gut': 'printf "Gut.\\n  Eins\\n  Zwei\\n"',
    'test_bricht_ab': 'echo "kein Speicher" >&2; exit 3',
    'test_leer': 'exit 0',
}


@unittest.skipUnless(shutil.which('ctest'), 'ctest is not installed')
class Liste(unittest.TestCase):
    def Lauf(self, aufrufe):
        """(exit status, output) of ctest over the groupings `aufrufe`, each
        a line of the ctest file naming a stand-in program as {name}."""
        with tempfile.TemporaryDirectory() as root:
            for name, liste in PROGRAMME.items():
                pfad = os.path.join(root, name)
                with open(pfad, 'w') as f:
                    f.write('#!/bin/sh\nif [ "$1" = --gtest_list_tests ]; then %s; fi\nexit 0\n' % liste)
                os.chmod(pfad, 0o755)
            zeilen = ['include([==[%s]==])' % os.path.abspath(GRUPPEN),
                      'set(ELF_LISTEN_ORDNER [==[%s]==])' % os.path.join(root, 'listen')]
            zeilen += [a.format(**{n: os.path.join(root, n) for n in PROGRAMME}) for a in aufrufe]
            with open(os.path.join(root, 'CTestTestfile.cmake'), 'w') as f:
                f.write('\n'.join(zeilen) + '\n')
            r = subprocess.run(['ctest', '--output-on-failure'], cwd=root,
                               capture_output=True, text=True)
            return r.returncode, r.stdout + r.stderr

    def test_a_program_without_a_list_fails_the_suite_under_its_name(self):
        faelle = [
            # (grouping, the failing test's name)
            ('elf_gruppen_einzeln([==[{test_bricht_ab}]==] "" "")', 'NICHT_GELISTET.test_bricht_ab'),
            ('elf_gruppen_einzeln([==[{test_leer}]==] "" "")', 'NICHT_GELISTET.test_leer'),
            ('elf_gruppen_einzeln([==[{test_leer}]==] Ohne_SSE2. "")',
             'Ohne_SSE2.NICHT_GELISTET.test_leer'),
            # the sanitizer tree lists a program it runs in parts
            ('elf_gruppen_ganz([==[{test_bricht_ab}]==] Ganz.test_bricht_ab "" 300000 120000)',
             'Ganz.test_bricht_ab.NICHT_GELISTET'),
        ]
        for gruppe, name in faelle:
            with self.subTest(gruppe):
                rc, text = self.Lauf(['elf_gruppen_einzeln([==[{test_gut}]==] "" "")', gruppe])
                self.assertNotEqual(rc, 0, text)
                self.assertRegex(text, r'\d+ - %s \(Failed\)' % name.replace('.', r'\.'))
                self.assertIn('tests passed, 1 tests failed out of 2', text)

    def test_a_listed_program_runs_its_suites(self):
        rc, text = self.Lauf(['elf_gruppen_einzeln([==[{test_gut}]==] "" "")',
                              'elf_gruppen_ganz([==[{test_gut}]==] Ganz.test_gut "" 300000 120000)'])
        self.assertEqual(rc, 0, text)
        self.assertIn('Gut ', text)
        self.assertIn('Ganz.test_gut.1 ', text)
        self.assertNotIn('NICHT_GELISTET', text)


if __name__ == '__main__':
    unittest.main()
