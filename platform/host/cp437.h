#pragma once
// Code page 437, the character set of the game's screen texts, names and fonts,
// and its conversion to and from Unicode / UTF-8 (host text, data sources).

#include <cstdint>
#include <string>
#include <string_view>

// Unicode code point of a code page 437 byte (0x00-0x1F are taken as the
// control characters they are in text, not as the glyphs).
uint32_t Cp437_To_Unicode(uint8_t c);
// Code page 437 byte of a code point, or -1 when the page has none.
int Unicode_To_Cp437(uint32_t cp);

std::string Cp437_To_Utf8(std::string_view text);
// Characters without a code page 437 form become '?'; *ok (when given) is set
// false then, and also on malformed UTF-8.
std::string Utf8_To_Cp437(std::string_view text, bool* ok = nullptr);
// Decodes one UTF-8 sequence at text[pos]; advances pos. Returns 0xFFFD on error.
uint32_t Utf8_Decode(std::string_view text, size_t& pos);
void Utf8_Append(std::string& out, uint32_t cp);
