#pragma once
// Text templates: literal German text with placeholders for the clubs, players
// and referee of the match being told, numbers of the match report, and choices
// between phrasings. Newspaper headlines, report sentences and news texts are
// written this way; the live commentary shares the choice syntax.
//
//   %0  the shot distance in metres     %a %b  the two clubs in play
//   %c %d  acting and second player     %f  the interceptor   %z  the third player
//   %s  the referee ("Schiedsrichter ...")   %e  ends the expansion here
//   %y + one character: a field of the reported match (%y0..%y5 goals, %y9
//       attendance, %ya %yb clubs, %yc %yd report players, %yt the manager, %ye end)
//   %x[z]d1d2 alt#alt#...#x  a choice: d1 = 0 random among d2, else variable
//       d1 + 10 d2 (with z the newspaper's); 0 and 1 pick the first
// Expansion of a template or of one alternative ends at '#' or NUL.

#include <cstddef>
#include <cstdint>

// Nesting depth shared by expansion and skipping, and the flag set when more
// than six levels are nested.
extern int32_t Textvorlage_Tiefe;
extern int32_t Textvorlage_Fehler;

// Expands the template into the output (emptied first; at most groesse - 1
// characters are written). Returns where expansion stopped: the '#' or NUL that
// ended it, or the character just behind a "%e" or "%ye", from where a caller
// expands the second part of a headline.
const char* Expand_Textvorlage(const char* vorlage, char* ausgabe, size_t groesse);
// From just behind a block's "%x" and two characters: the 'x' that closes it.
const char* Skip_Textvorlage_Auswahl(const char* position);

// The info viewer: pages the info file (text 683) of the text directory, one
// click per page. The older window layer it draws through shows nothing.
void Show_Infofile();
void Wait_Infofile_Seite();
