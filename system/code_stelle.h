#pragma once
// A place in the code (file, line, column), taken as the default argument
// `Code_Stelle stelle = Code_Stelle::current()` so that it names the caller.
// The mouse keeps a press for each place that asks for it (gfx/maus.h).
//
// std::source_location where the standard library has it. Debian's clang 14
// with its libstdc++ has not (the header needs a builtin that clang gained
// later), and the fuzz build is made with it; there the same record is built
// from the builtins that both compilers know, which also take the caller's
// place when they stand in a default argument.

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
using Code_Stelle = std::source_location;
#else
#include <cstdint>

struct Code_Stelle {
    static constexpr Code_Stelle current(const char* datei = __builtin_FILE(), const char* funktion = __builtin_FUNCTION(),
                                         uint_least32_t zeile = __builtin_LINE(),
                                         uint_least32_t spalte = __builtin_COLUMN()) noexcept
    {
        Code_Stelle s;
        s.datei_ = datei;
        s.funktion_ = funktion;
        s.zeile_ = zeile;
        s.spalte_ = spalte;
        return s;
    }
    constexpr Code_Stelle() noexcept = default;
    constexpr uint_least32_t line() const noexcept { return zeile_; }
    constexpr uint_least32_t column() const noexcept { return spalte_; }
    constexpr const char* file_name() const noexcept { return datei_; }
    constexpr const char* function_name() const noexcept { return funktion_; }

private:
    const char* datei_ = "";
    const char* funktion_ = "";
    uint_least32_t zeile_ = 0, spalte_ = 0;
};
#endif
