#pragma once
// Where the pictures of the tactics board lie: the rectangles of the 58 board
// sprites in "taktik1.all", the board in "taktik2.all", the pieces of the
// digit sheet "tatifont.all", and the places on the screen the board drawing
// and the picture generator must agree on. The board code cuts by these
// tables and the generator draws by them, so both always match.

#include <array>

struct Taktik_Rechteck {
    int x, y, w, h;
};

// The sprites of "taktik1.all", by number.
constexpr int TAKTIK_SPRITES = 58;
enum : int {
    TS_PFEIL = 0,            // 0-3: the arrow of the basic tactic 0..3, drawn at each field player
    TS_EXTRA_0 = 4,          // the extra picture of basic tactic 0 ("Mauern")
    TS_EXTRA_3 = 5,          // the extra picture of basic tactic 3 ("Angriff")
    TS_SPIELER = 6,          // the dot on a player
    TS_BILD_PASS = 7,        // 7-10: the four pictures of byte 3 (passing toward goal)
    TS_BILD_BREITE = 11,     // 11-14: byte 1 (width of the play off the ball)
    TS_BILD_SCHUSS = 15,     // 15-18: byte 2 (shooting range)
    TS_PUNKT = 19,           // the dot beside each of those pictures
    TS_PUNKT_HELL = 20,      // the same dot highlighted (hover)
    TS_ANZEIGE = 21,         // one element of the effort gauge
    TS_KARTE = 22,           // 22-27: the cards of hot-spots 4-9 (for 8 and 9: their "on" picture)
    TS_KARTE_HELL = 28,      // 28-33: the same highlighted
    TS_KARTE_AUS = 34,       // 34, 35: the "off" pictures of hot-spots 8 and 9
    TS_KARTE_AUS_HELL = 36,  // 36, 37: the same highlighted
    TS_SCHATTEN = 38,        // the drop shadow of a pinned card
    TS_NADEL = 39,           // 39, 40: two pins
    TS_KRITZEL = 41,         // 41-57: the seventeen scribbles on the cards
};
constexpr int TAKTIK_KRITZEL = 17;

constexpr int TAKTIK_PFEIL_BR = 20, TAKTIK_PFEIL_HO = 14;
constexpr int TAKTIK_EXTRA_BR = 140, TAKTIK_EXTRA_HO = 40;
constexpr int TAKTIK_SPIELER_SEITE = 8;
constexpr int TAKTIK_BILD_BR = 100, TAKTIK_BILD_HO = 40;
constexpr int TAKTIK_PUNKT_SEITE = 14;
constexpr int TAKTIK_ANZEIGE_BR = 60, TAKTIK_ANZEIGE_HO = 5;
constexpr int TAKTIK_KARTE_BR = 91, TAKTIK_KARTE_HO = 33;
constexpr int TAKTIK_NADEL_SEITE = 10;
constexpr int TAKTIK_KRITZEL_BR = 70, TAKTIK_KRITZEL_HO = 16;
constexpr int TAKTIK1_BR = 640, TAKTIK1_HO = 320;

// The sheet's rectangle of every sprite.
constexpr std::array<Taktik_Rechteck, TAKTIK_SPRITES> Taktik_Sprite_Tabelle()
{
    std::array<Taktik_Rechteck, TAKTIK_SPRITES> t{};
    for (int i = 0; i < 4; i++) t[TS_PFEIL + i] = {22 * i, 0, TAKTIK_PFEIL_BR, TAKTIK_PFEIL_HO};
    t[TS_SPIELER] = {88, 0, TAKTIK_SPIELER_SEITE, TAKTIK_SPIELER_SEITE};
    t[TS_PUNKT] = {100, 0, TAKTIK_PUNKT_SEITE, TAKTIK_PUNKT_SEITE};
    t[TS_PUNKT_HELL] = {116, 0, TAKTIK_PUNKT_SEITE, TAKTIK_PUNKT_SEITE};
    t[TS_NADEL] = {132, 0, TAKTIK_NADEL_SEITE, TAKTIK_NADEL_SEITE};
    t[TS_NADEL + 1] = {144, 0, TAKTIK_NADEL_SEITE, TAKTIK_NADEL_SEITE};
    t[TS_ANZEIGE] = {160, 0, TAKTIK_ANZEIGE_BR, TAKTIK_ANZEIGE_HO};
    t[TS_EXTRA_0] = {0, 20, TAKTIK_EXTRA_BR, TAKTIK_EXTRA_HO};
    t[TS_EXTRA_3] = {142, 20, TAKTIK_EXTRA_BR, TAKTIK_EXTRA_HO};
    for (int i = 0; i < 12; i++) t[TS_BILD_PASS + i] = {102 * (i % 6), 62 + 42 * (i / 6), TAKTIK_BILD_BR, TAKTIK_BILD_HO};
    for (int i = 0; i < 17; i++)
        t[TS_KARTE + i] = {93 * (i % 6), 146 + 35 * (i / 6), TAKTIK_KARTE_BR, TAKTIK_KARTE_HO};
    for (int i = 0; i < TAKTIK_KRITZEL; i++)
        t[TS_KRITZEL + i] = {72 * (i % 8), 251 + 18 * (i / 8), TAKTIK_KRITZEL_BR, TAKTIK_KRITZEL_HO};
    return t;
}
constexpr std::array<Taktik_Rechteck, TAKTIK_SPRITES> TAKTIK_SPRITE = Taktik_Sprite_Tabelle();

// "taktik2.all": the board, drawn masked at panel (15, 0), i.e. screen (115, 60).
constexpr Taktik_Rechteck TAKTIK_BRETT = {12, 17, 411, 348};
constexpr int TAKTIK2_BR = 440, TAKTIK2_HO = 380;
constexpr int TAKTIK_BRETT_SCHIRM_X = 115, TAKTIK_BRETT_SCHIRM_Y = 60;

// "tatifont.all": the digits 0-9 side by side, the thousands separator, the
// unit and the label of the win bonus.
constexpr int TATI_ZIFFER_BR = 12, TATI_HO = 20;
constexpr Taktik_Rechteck TATI_TRENNER = {120, 0, 6, TATI_HO};
constexpr Taktik_Rechteck TATI_EINHEIT = {126, 0, 30, TATI_HO};
constexpr Taktik_Rechteck TATI_LABEL = {0, 20, 190, 18};
constexpr int TATIFONT_BR = 200, TATIFONT_HO = 40;

// The hot-spots on the screen (x, y, w, h) before the first drawing: the
// three dots, the small pitch, six cards, the gauge and the bonus.
constexpr int TAKTIK_HOTSPOTS = 12;
constexpr Taktik_Rechteck TAKTIK_HOTSPOT_START[TAKTIK_HOTSPOTS] = {
    {250, 275, 14, 14},  {250, 323, 14, 14},  {250, 371, 14, 14},  {130, 147, 160, 100},
    {317, 117, 91, 33},  {413, 117, 91, 33},  {314, 158, 91, 33},  {413, 159, 91, 33},
    {312, 208, 91, 33},  {415, 208, 91, 33},  {332, 318, 154, 90}, {306, 251, 200, 69},
};
// Where the cards of hot-spots 4-7 lie at the foot of the board while off.
constexpr Taktik_Rechteck TAKTIK_KARTE_LIEGT[4] = {
    {136, 426, 91, 33}, {330, 419, 91, 33}, {234, 424, 91, 33}, {427, 429, 91, 33}};

// The pictures of bytes 3, 1 and 2 on the screen: one beside each dot.
constexpr int TAKTIK_BILD_X = 140, TAKTIK_BILD_Y = 262, TAKTIK_BILD_ABSTAND = 48;
// The players' area on the small pitch (the model pitch 350 x 177 shrunk to 146 x 86).
constexpr int TAKTIK_FELD_X = 137, TAKTIK_FELD_Y = 154, TAKTIK_FELD_BR = 146, TAKTIK_FELD_HO = 86;
// The extra picture of basic tactic 0 or 3, above the pitch.
constexpr int TAKTIK_EXTRA_X = 140, TAKTIK_EXTRA_Y = 100;
// The gauge: element i at screen y 350 + 6 i.
constexpr int TAKTIK_ANZEIGE_X = 379, TAKTIK_ANZEIGE_Y = 350, TAKTIK_ANZEIGE_SCHRITT = 6;
// The win bonus: the label, and the digits right-aligned at the unit.
constexpr int TAKTIK_LABEL_X = 316, TAKTIK_LABEL_Y = 258;
constexpr int TAKTIK_BETRAG_RECHTS = 462, TAKTIK_BETRAG_Y = 284;
