/*
 * Returns the build tree's paths, each from a macro the build has to define as a string.
 */
#include "support/test_pfade.h"

namespace elf_test {
const char* Quellverzeichnis() { return ELF_PFAD_QUELLE; }
const char* Fixtures() { return ELF_PFAD_FIXTURES; }
const char* Spielverzeichnis() { return ELF_PFAD_SPIEL; }
const char* Programm() { return ELF_PFAD_PROGRAMM; }
const char* Generator() { return ELF_PFAD_ELFGEN; }
}  // namespace elf_test
