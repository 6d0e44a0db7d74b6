#pragma once
// Where the tests find the built game, their fixtures and the built programs.
//
// The paths belong to one build tree. They are compiled into a single support
// object, not into every test, so that test objects do not differ from one
// build tree to the next and a compiler cache can share them. Every test
// program gets this header ahead of its own sources.

namespace elf_test {
const char* Quellverzeichnis();
const char* Fixtures();
const char* Spielverzeichnis();
const char* Programm();
const char* Generator();
}  // namespace elf_test

#define ELF_SOURCE_DIR (::elf_test::Quellverzeichnis())
#define ELF_FIXTURES (::elf_test::Fixtures())
#define ELF_GAMEDIR (::elf_test::Spielverzeichnis())
#define ELF_PROGRAM (::elf_test::Programm())
#define ELF_ELFGEN (::elf_test::Generator())
