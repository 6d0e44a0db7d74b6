#pragma once
// What the build-time text translators share: the error line that stops the
// build, the C++ literal of a code page 437 text and the recorded phrases of
// a sentence.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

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

// The stretches of literal text of a sentence, as the speech script numbers
// them: each starts at its first non-blank character after the start or a
// placeholder and runs up to the next placeholder. A choice ends a stretch
// and contributes none of its own (the table holds no text inside choices).
inline std::vector<std::string> Phrasen(const std::string& s)
{
    std::vector<std::string> out;
    bool neu = true;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '%') {
            const char c = i + 1 < s.size() ? s[i + 1] : 0;
            i += 2;
            if (c == 'i') {
                i++;
            } else if (c == 'x') {
                int tiefe = 1;
                i += 2;
                while (i < s.size() && tiefe > 0) {
                    if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == 'x') {
                        tiefe++;
                        i += 4;
                        continue;
                    }
                    if (s[i] == '#' && i + 1 < s.size() && s[i + 1] == 'x') {
                        tiefe--;
                        i += 2;
                        continue;
                    }
                    i++;
                }
            }
            neu = true;
            continue;
        }
        if (neu && s[i] != ' ') {
            out.emplace_back();
            neu = false;
        }
        if (!neu) out.back() += s[i];
        i++;
    }
    for (std::string& p : out)
        while (!p.empty() && p.back() == ' ') p.pop_back();
    return out;
}
