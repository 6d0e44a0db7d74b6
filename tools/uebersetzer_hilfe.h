#pragma once
// What the build-time text translators share: the error line that stops the
// build and the C++ literal of a code page 437 text.

#include <cstdio>
#include <iostream>
#include <string>

// "file:line: what" on stderr; false, so a reader can return it.
inline bool Fehler(const std::string& datei, int zeile, const std::string& was)
{
    std::cerr << datei << ":" << zeile << ": " << was << "\n";
    return false;
}

// A C++ string literal of code page 437 bytes (octal escapes for anything
// beyond printable ASCII, so that no following character joins an escape).
inline std::string Literal(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\%03o", c);
            out += b;
        }
    }
    return out + "\"";
}
