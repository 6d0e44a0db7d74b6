#pragma once
// The draws of a new season: every competition stage is reset and the fields
// are drawn: the national-team competition of the season, the three European
// cups with the European places of Germany and the four foreign countries,
// the summer cup and the German cup. Free places are filled with clubs of the
// cup-club range (168-356). Each new field is presented stage by stage.

#include <cstdint>

struct Wettbewerb_Runde;

// Bit 0: the reset, the national team and the international draws; bit 1
// the German cup.
constexpr int AUSLOSUNG_INTERNATIONAL = 1;
constexpr int AUSLOSUNG_DFB_POKAL = 2;
void Make_Saison_Auslosung(int bits);
// The European places of the five countries, the holders, and the
// presentation of the participants.
void Find_Europapokal_Teilnehmer();
// The places of one country: its champion, cup winner w and runner-up r,
// and n UEFA places from its final table.
void Calc_Europapokal_Plaetze(int liga, int w, int r, int n);
// Presents the draw of a stage and of every following group of its round.
void Show_Runden_Auslosung(Wettbewerb_Runde* runde);
// Orders the n / 2 pairings of the German cup's list from index i0: a
// Kernliga club never plays at home against a club of a lower league, and the
// most attractive ties come first.
void Sort_Paarungen(int n, int i0);

// The club lists of the four European fields: UEFA-Pokal (64), Champion's
// League (24: the 8 seeded and the 16 of the qualifying round), Pokalsieger
// (32), summer cup (32).
enum Europapokal { EP_UEFA, EP_CHAMPIONS, EP_POKALSIEGER, EP_SOMMER };
uint16_t* Get_Europapokal_Liste(int pokal);
// 0 none, 1 UEFA-Pokal or summer cup, 2 Champion's League, 3 Pokalsieger.
int Is_Europapokal_Teilnehmer(int verein);

// The national-team competition of a season: 7 - (season + 3) mod 4, that is
// 4 Weltmeisterschaft, 7 EM Qualifikation, 6 Europameisterschaft, 5
// WM-Qualifikation in seasons 0, 1, 2, 3 (mod 4).
int Get_National_Wettbewerb(int saison);
