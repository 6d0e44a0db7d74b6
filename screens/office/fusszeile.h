#pragma once
// The two footer texts of the table panels (left and right), set by a page
// before it composes its panel.

#include <string>

extern std::string Fusszeile_Links;
extern std::string Fusszeile_Rechts;

// `Copy_String`: sets both footer texts.
void Copy_String(const char* links, const char* rechts);
void Fusszeile_Reset();
