/*
 * Plays a televised round-up of the match day: intro film, animated logo, a page per match with a
 * running timeline, and two summary pages. `Start_SportTV` decides whether it runs and
 * `End_SportTV` gives its pictures back. Pages are composed in `Arbeits_Bild` and copied to the
 * screen, while `Global_Rasen_Bild` is the copy that drawing restores from. On the match page
 * `Draw_SportTV_Tabelle` overwrites that copy with the finished page, so it must run before the
 * score and the timeline. The timeline steps through `Tafel_Eintraege` minute by minute, keeps
 * score and list in `SportTV_Stand`, and may interrupt itself for a 3-D replay.
 */
#include "presentation/sporttv.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <typeinfo>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "match/spiel_laeuft.h"
#include "match/spielrunde.h"
#include "match/spielzustand.h"
#include "match/stadion_aussehen.h"
#include "match/szene_aufnahme.h"
#include "media/cd_audio.h"
#include "media/film.h"
#include "presentation/anzeige_tafel.h"
#include "match/spiel_anzeige.h"
#include "presentation/tafel.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "system/zahlen.h"
#include "ui/portrait.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"
#include "gfx/auslagern.h"
#include "gfx/primitive.h"
#include "gfx/rahmen.h"

// 1 between a successful `Start_SportTV` and `End_SportTV` or `SportTV_Reset`; it stays 0 when one
// of the start conditions fails.
int32_t SportTV_Aktiv = 0;
// Result of the last timeline run. It outlives the page and `Free_SportTV`; the next run or
// `SportTV_Reset` clears it.
SportTV_Stand_Satz SportTV_Stand;

namespace {

constexpr const char* HINTERGRUND = "sptvba1.all";
constexpr const char* ELEMENTE = "sptvelem.all";
// The logo strip holds its 63 frames side by side, so it must be at least 63 * 80 = 5040 pixels
// wide and 56 high; `Init_SportTV` checks this.
constexpr int LOGO_X = 20, LOGO_Y = 20, LOGO_BR = 80, LOGO_HO = 56, LOGO_FRAMES = 63, LOGO_SLOT = 0;
constexpr int FILM_INTRO = 15;  // "tv.mov"
constexpr int CD_TRACK = 3;

// Cells of the options grid the round-up reads.
constexpr int ZEILE_AUS = 1, ZEILE_OHNE_FILM = 2, ZEILE_ALLE_VOLL = 3, SPALTE_SCHALTER = 6;
constexpr int ZEILE_WARTEN = 7;  // the option delay of a timeline minute

// The page.
constexpr int TITEL_Y = 28;
constexpr int BANNER_Y = 400;
// Strip coordinates are screen coordinates minus (68, 116). The strip is 240 high but
// `Streifen_Zeigen` copies 230 rows, which end at screen row 346 together with the lightened
// bands.
constexpr int STREIFEN_X = 68, SPORTTV_STREIFEN_Y = 116, SPORTTV_STREIFEN_BR = 508, SPORTTV_STREIFEN_HO = 240, STREIFEN_ZEIGEN_HO = 230;
// The scale runs at 3.6 pixels a minute, so 443 pixels hold 123 minutes. At 116 on the screen it
// starts at 48 inside the strip.
constexpr int SKALA_X = 116, SKALA_Y = 308, SKALA_BR = 443, SKALA_HO = 12;
constexpr int STAND_X = 190, STAND_Y = 54, STAND_BR = 260, STAND_HO = 56;
constexpr int SYMBOL = 18;         // the shot symbols, 18 x 18
constexpr int KARTE_BR = 18, KARTE_HO = 21;
constexpr int LISTE_Y = 33;        // the list's part of the strip
constexpr int WARTE_SCHUSS = 50;   // ticks a shot being played stays on
constexpr uint16_t SCHWARZ = 0x0000;
constexpr uint16_t SPORTTV_DUNKEL = 0x0821;  // the card totals of the overview

// An area in screen pixels: top-left corner and size.
struct Sporttv_Rechteck {
    int x, y, w, h;
};
// The bands of the match page that are lightened over the studio.
constexpr Sporttv_Rechteck HELL[7] = {{84, 116, 476, 10}, {84, 154, 476, 4},  {84, 284, 476, 62}, {68, 116, 16, 230},
                              {560, 116, 16, 230}, {314, 126, 14, 28}, {314, 158, 14, 126}};
constexpr int HELL_STUFE = 70;

// The team of the day: the top-left corner of each entry, the attack first.
constexpr int ELF_ECKEN[11][2] = {{120, 75},  {268, 75},  {430, 76},  {32, 154},  {188, 154}, {336, 154},
                                  {482, 154}, {120, 236}, {268, 236}, {430, 236}, {272, 316}};

// The four tiles of the overview: where each comes from on its sheet and where it goes.
struct Kachel {
    int qx, qy, x, y;
};
constexpr Kachel KACHELN[4] = {{1, 1, 78, 106}, {215, 1, 340, 106}, {215, 113, 78, 236}, {1, 113, 340, 236}};
constexpr int KACHEL_BR = 214, KACHEL_HO = 112;
constexpr int SHEET_HOEHE = 23, SHEET_STUFE = 8;

// The round-up's pictures, from Init_SportTV (or their first use) to Free_SportTV.
Bild* logo = nullptr;
Bild* font23 = nullptr;
// 18 wide and 36 high: source row 0 is the plain symbol, source row 18 the one for the shot being
// played.
Bild* schuss_symbole = nullptr;  // the shot symbol above the symbol of the shot being played
Bild* gelb_symbol = nullptr;
Bild* rot_symbol = nullptr;

// The pairing of the match page.
int seite_heim = 0, seite_gast = 0;
std::string seite_ort;

// New pictures take the depth of the screen so that they can be copied onto each other; 16 is used
// when no screen exists.
int Sporttv_Tiefe() { return Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 16; }
bool Bildschirm() { return Grafik_An && Screen_Bild.Map; }

// Cuts one area out of a sheet. The caller owns the picture and must free it; the result can be
// null, which callers test for.
Bild* Grafik(const char* name, int x, int y, int w, int h, bool transparent)
{
    Bild* b = Load_All_Cut(Make_Path(name, DIR_GRAFIK), nullptr, Sporttv_Tiefe(), x, y, w, h);
    if (b && transparent) Bild_Transparent(b);
    return b;
}

// Loads what is still missing, so calling it again for each match page costs nothing once the
// symbols are there.
void Symbole_Laden()
{
    if (!schuss_symbole) schuss_symbole = Grafik("sportb.all", 1, 0, SYMBOL, 2 * SYMBOL, true);
    if (!gelb_symbol) gelb_symbol = Grafik("statis.all", 614, 1, KARTE_BR, KARTE_HO, true);
    if (!rot_symbol) rot_symbol = Grafik("statis.all", 614, 49, KARTE_BR, KARTE_HO, true);
}

// Loaded on first use. If the sheet cannot be loaded, `Sheet_Text` draws nothing and
// `Sheet_Breite` gives 0.
Bild* Sheet_Font()
{
    if (!font23) font23 = Load_All(Make_Path("font23.all", DIR_GRAFIK), nullptr, Sporttv_Tiefe(), 1);
    return font23;
}

void Sheet_Text(Bild* ziel, const char* text, int x, int y, uint16_t farbe)
{
    if (Bild* f = Sheet_Font()) Draw_Text_Sheet(f, -1, SHEET_HOEHE, SHEET_STUFE, farbe, 1, ziel, text, x, y);
}
int Sheet_Breite(const char* text)
{
    Bild* f = Sheet_Font();
    return f ? std::max(Text_Width_Sheet(f, text), 0) : 0;
}

void Schrift(Bild* b, Font* f, int abstand)
{
    if (b && f) Set_Font(b, f, 0, abstand);
}

// Both work pictures exist (a full-screen picture each).
bool Arbeitsbilder()
{
    // Existing pictures are kept with their contents; a newly made one has to be filled by the
    // caller before it is shown.
    if (!Arbeits_Bild) Arbeits_Bild = Alloc_Bild(640, 480, Sporttv_Tiefe());
    if (!Global_Rasen_Bild) Global_Rasen_Bild = Alloc_Bild(640, 480, Sporttv_Tiefe());
    return Arbeits_Bild && Global_Rasen_Bild;
}

// The studio background into the background picture.
void Hintergrund_Laden()
{
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", HINTERGRUND);
    if (Global_Rasen_Bild) Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
}

void Banner(Bild* ziel)
{
    if (Bild* b = Grafik(ELEMENTE, 0, 1, 640, 60, false)) {
        Blit_Bild(b, 0, 0, 640, 60, ziel, 0, BANNER_Y);
        Free_Bild(b);
    }
}

// The common frame of a page: the studio on the screen and in the work
// picture, the title.
bool Seite_Beginnen(const char* titel)
{
    // On false nothing has been drawn, and the caller must leave without showing or waiting.
    if (!Bildschirm() || !Arbeitsbilder()) return false;
    Hintergrund_Laden();
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    // The font stays set on the work picture, so later text on the page needs its own `Schrift`
    // call if it wants another one.
    Schrift(Arbeits_Bild, Helv13, 2);
    if (titel) Draw_Text_Mitte(Arbeits_Bild, titel, 320, TITEL_Y, Farbe_565(43));
    return true;
}

void Seite_Zeigen()
{
    // The banner goes on last, over anything a page has drawn into rows 400 to 459.
    Banner(Arbeits_Bild);
    Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Hintergrund_Laden();
}

// A page the reader leaves with a click.
void Seite_Warten()
{
    // Called before the wait so that the button press which closed the previous page does not
    // close this one as well.
    Maus_Seite_Von_Selbst();
    Set_Pointer(StdPointer);
    Klick_Warten();
    // The pointer stays on `UhrPointer` afterwards; the page functions therefore set `StdPointer`
    // themselves before they show anything.
    Set_Pointer(UhrPointer);
}

std::string Sporttv_Spieler_Name(int32_t spieler)
{
    // A number outside the player table, or a name table that is not loaded, gives an empty
    // string, so callers may pass -1 for "nobody".
    if (spieler < 0 || spieler >= SPIELER_ANZAHL || !Spielername_Offset) return std::string();
    return Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[spieler]);
}

// The last word of a name (the surname).
std::string Nachname(const std::string& name)
{
    // A name without a space is returned whole.
    const size_t i = name.find_last_of(' ');
    return i == std::string::npos ? name : name.substr(i + 1);
}

// The composed logo: each frame laid over the studio at its place, so the
// timer can play the strip straight onto the screen.
void Logo_Einblenden(Bild* hintergrund)
{
    if (!logo || !hintergrund) return;
    Bild_Transparent(logo);
    Frames_Ueber_Grund(logo, hintergrund, LOGO_X, LOGO_Y, LOGO_BR, LOGO_HO, LOGO_FRAMES);
}

// A 18 x 18 symbol into the strip: as it is, or mixed into the strip at a level.
void Symbol(Bild* streifen, Bild* quelle, int qy, int x, int y, int stufe)
{
    if (!quelle || !streifen) return;
    // Level 16 and above is a plain masked copy. Below that the symbol is mixed with the pixels
    // already in the strip, so drawing it twice at the same place makes it stronger.
    if (stufe >= 16) {
        Blit_Masked(quelle, 0, qy, SYMBOL, SYMBOL, streifen, x, y, 0);
        return;
    }
    // The mix needs the strip's pixels and the symbol as separate pictures of equal size. If one
    // allocation fails the symbol is left out.
    Bild* unter = Alloc_Bild(SYMBOL, SYMBOL, Sporttv_Tiefe());
    Bild* oben = Alloc_Bild(SYMBOL, SYMBOL, Sporttv_Tiefe());
    Bild* misch = Alloc_Bild(SYMBOL, SYMBOL, Sporttv_Tiefe());
    if (unter && oben && misch) {
        Blit_Bild(streifen, x, y, SYMBOL, SYMBOL, unter, 0, 0);
        Blit_Bild(quelle, 0, qy, SYMBOL, SYMBOL, oben, 0, 0);
        Blend_Bild(unter, oben, misch, 0, 0, BLEND_MASKE, stufe);
        Blit_Bild(misch, 0, 0, SYMBOL, SYMBOL, streifen, x, y);
    }
    Free_Bild(unter);
    Free_Bild(oben);
    Free_Bild(misch);
}

// The strip's pixels to or from a file of the temporary directory.
int32_t Pixel_Groesse(const Bild* b)
{
    // Line bytes times height covers any padding at the line ends. A picture must be read back
    // with the size and depth it was saved with, since the length comes from the receiving
    // picture.
    return b && b->Map ? b->Map->Zeilen_Bytes * b->Map->Ho : 0;
}
void Bild_Sichern(const char* name, const Bild* b)
{
    if (b && b->Map) Block_Schreiben(name, b->Map->Pixel, Pixel_Groesse(b));
}
void Bild_Holen(const char* name, Bild* b)
{
    if (b && b->Map) Block_Lesen(name, b->Map->Pixel, Pixel_Groesse(b));
}

void Streifen_Zeigen(Bild* streifen)
{
    Blit_Bild(streifen, 0, 0, SPORTTV_STREIFEN_BR, STREIFEN_ZEIGEN_HO, &Screen_Bild, STREIFEN_X, SPORTTV_STREIFEN_Y);
}

void Zeile_Anhaengen(int art, const Tafel_Eintrag& e, int heim_tore, int gast_tore)
{
    SportTV_Stand_Satz& s = SportTV_Stand;
    // Once the record is full, further rows are dropped; the score itself is counted elsewhere and
    // stays right.
    if (s.anzahl >= SPORTTV_ZEILEN_MAX) return;
    SportTV_Zeile& z = s.zeilen[s.anzahl++];
    z = SportTV_Zeile{};
    z.art = uint8_t(art);
    z.schuss = e.schuss;
    z.seite = e.seite;
    // The row stores scores as bytes, so a value above 255 is held at 255 instead of wrapping
    // round.
    z.tore_heim = uint8_t(std::clamp(heim_tore, 0, 255));
    z.tore_gast = uint8_t(std::clamp(gast_tore, 0, 255));
    z.minute = e.minute;
    z.spieler = e.spieler;
    z.zweiter = e.zweiter;
}

// Left edge of a symbol centred on its minute: the scale starts at 48 in the strip and half a
// symbol is 9, hence 39. Minute 45 gives 162 + 39 = 201, centre 210, which is 278 on the screen,
// exactly where the scale labels 45.
int Symbol_X(int minute) { return minute * 36 / 10 + 39; }

}  // namespace

// ---- Opening and closing ---------------------------------------------------------------

void Start_SportTV(int intro)
{
    // only where the live display answers the engine (a game in a window):
    // a run without it never waits on a page
    if (Optionen_Matrix[ZEILE_AUS][SPALTE_SCHALTER] || !Bildschirm()) return;
    // `typeid` on the reference gives the type of the object behind it. Exactly `Spiel_Anzeige`
    // means the plain base display is in place and no live one.
    const Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    if (typeid(anzeige) == typeid(Spiel_Anzeige)) return;
    if (!SportTV_Zeigt_Ab(0)) return;
    Set_Pointer(StdPointer);
    Init_SportTV(intro);
    // Set after the pictures are loaded. A missing logo does not stop the round-up, because
    // `Init_SportTV` simply returns without it.
    SportTV_Aktiv = 1;
}

// Tells whether a round from index `k` onwards belongs to the round-up, `k` itself included. `k`
// must not be negative; the upper end is bounded by both the count and the array size.
bool SportTV_Zeigt_Ab(int k)
{
    for (; k < Spielrunden_Anzahl && k < SPIELRUNDEN_MAX; k++)
        if (Is_Runde_Im_SportTV(&Spielrunden[k])) return true;
    return false;
}

void End_SportTV()
{
    SportTV_Aktiv = 0;
    Free_SportTV();
    // the screens after the round-up start from the office background, as
    // they do after the live display
    // (the display's closing also gives back the big digits the score used)
    Close_Anzeige_Tafel();
    Set_Pointer(UhrPointer);
}

void Init_SportTV(int intro)
{
    // The timer may still be playing an earlier strip. Its slot is emptied before that strip is
    // freed further down.
    Anim_Slot_Loeschen(LOGO_SLOT);
    if (intro && !Optionen_Matrix[ZEILE_OHNE_FILM][SPALTE_SCHALTER]) Play_Film(FILM_INTRO);
    if (!Bildschirm() || !Arbeitsbilder()) return;
    Hintergrund_Laden();
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    logo = Free_Bild(logo);
    logo = Load_All(Make_Path("tv_logo.all", DIR_GRAFIK), nullptr, Sporttv_Tiefe(), 1);
    if (!logo || !logo->Map || logo->Map->Br < LOGO_BR * LOGO_FRAMES || logo->Map->Ho < LOGO_HO) {
        // a logo of another size would let the timer read past its strip
        logo = Free_Bild(logo);
        return;
    }
    // The frames must be laid over the studio before the slot is set, since from then on the timer
    // copies them to the screen as they are.
    Logo_Einblenden(Global_Rasen_Bild);
    Anim_Slot_Setzen(logo, LOGO_X, LOGO_Y, LOGO_BR, LOGO_HO, LOGO_FRAMES, -1, LOGO_BR, LOGO_SLOT);
}

void Free_SportTV()
{
    // The slot goes first, because the timer would otherwise read the strip after it has been
    // freed.
    if (logo) Anim_Slot_Loeschen(LOGO_SLOT);
    logo = Free_Bild(logo);
    font23 = Free_Bild(font23);
    schuss_symbole = Free_Bild(schuss_symbole);
    gelb_symbol = Free_Bild(gelb_symbol);
    rot_symbol = Free_Bild(rot_symbol);
    // Without this the entries of the last match would still be there for the next timeline.
    Tafel_Eintraege.anzahl = 0;
}

// ---- The team of the day and the overview ---------------------------------------------

void Show_SportTV_Elf(const int vereine[11], const int spieler[11])
{
    if (!Seite_Beginnen("Die Elf des Tages")) return;
    Set_Pointer(StdPointer);
    for (int i = 0; i < 11; i++) {
        const int x = ELF_ECKEN[i][0], y = ELF_ECKEN[i][1];
        Draw_Wappen(vereine[i], Arbeits_Bild, x, y);
        const int s = spieler[i];
        if (s < 0 || s >= SPIELER_ANZAHL) continue;
        Draw_Spieler_Bild(s, Arbeits_Bild, x + 58, y, 54, 56);
        // The position picks the caption from consecutive texts starting at 473; position 3 reads
        // text 476. Without the player table it counts as 0.
        const int position = Spieler_Wort_B ? int(Get_Feld(Spieler_Wort_B[s], B_POSITION)) : 0;
        const std::string text = Sporttv_Spieler_Name(s) + " " + Get_Text(473 + position);
        Schrift(Arbeits_Bild, Helv08, 1);
        const int breite = Helv09 ? Text_Width(Helv09, text.c_str()) : 0;
        Draw_Text(Arbeits_Bild, text.c_str(), x + 58 - breite / 2, y + 60, Farbe_565(43));
    }
    Seite_Zeigen();
    Seite_Warten();
}

void Show_SportTV_Ergebnis(const char* titel, int32_t gelb, int32_t rot, int32_t zuschauer, int32_t tore)
{
    if (!Seite_Beginnen(titel)) return;
    Set_Pointer(StdPointer);
    // If the tile sheet is missing the page still appears, with the figures straight on the
    // studio.
    if (Bild* kacheln = Load_All(Make_Path("sptvbild.all", DIR_GRAFIK), nullptr, Sporttv_Tiefe(), 1)) {
        for (const Kachel& k : KACHELN) Blit_Bild(kacheln, k.qx, k.qy, KACHEL_BR, KACHEL_HO, Arbeits_Bild, k.x, k.y);
        Free_Bild(kacheln);
    }
    char zahl[ZAHL_PUFFER + 8];
    // Writes a number that ends at `x`: one 40 pixels wide with `x` = 265 starts at 225. The one
    // buffer is shared by all calls, so each number is drawn before the next is formatted.
    // `punkte` turns on the thousands separators.
    auto rechts = [&zahl](int32_t wert, int x, int y, uint16_t farbe, bool punkte) {
        zahl[0] = 0;
        Betrag_Text(zahl, wert, punkte ? 0 : ZAHL_OHNE_PUNKTE, "");
        Sheet_Text(Arbeits_Bild, zahl, x - Sheet_Breite(zahl), y, farbe);
    };
    rechts(gelb, 265, 170, SPORTTV_DUNKEL, false);
    rechts(rot, 530, 170, SPORTTV_DUNKEL, false);
    Sheet_Text(Arbeits_Bild, "Zuschauer", 85, 239, Farbe_565(43));
    rechts(zuschauer, 265, 298, Farbe_565(43), true);
    Sheet_Text(Arbeits_Bild, "Tore", 348, 240, Farbe_565(43));
    rechts(tore, 530, 298, Farbe_565(43), false);
    Seite_Zeigen();
    Seite_Warten();
}

// ---- The match page ------------------------------------------------------------------------

void Show_SportTV_Spiel(const char* ort, int32_t zuschauer, int heim, int gast, int ende)
{
    if (Bildschirm() && Arbeitsbilder()) {
        // The timeline receives only the final minute; it takes the pairing and the place for its
        // replays from these variables.
        seite_heim = heim;
        seite_gast = gast;
        seite_ort = ort ? ort : "";
        Draw_SportTV_Tabelle(ort, zuschauer, heim, gast, ende);
        Draw_SportTV_Spielstand(0, 0);
        Set_Pointer(StdPointer);
        Show_SportTV_Zeitleiste(ende);
        Seite_Warten();
    }
    // Outside the condition, so that the entries are dropped and the 3-D set released even when
    // there was no screen to show the page on.
    Tafel_Eintraege.anzahl = 0;
    // the page's replays loaded the 3-D set; the office does not need it
    Release_Szene_3D();
    // `Global_Rasen_Bild` still holds this match's page; the pages that follow expect the plain
    // studio.
    Hintergrund_Laden();
}

void Draw_SportTV_Tabelle(const char* ort, int32_t zuschauer, int heim, int gast, int ende)
{
    if (!Bildschirm() || !Arbeitsbilder()) return;
    Symbole_Laden();
    Hintergrund_Laden();
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    // The bands touch but do not overlap, otherwise the shared pixels would be lightened twice.
    for (const Sporttv_Rechteck& r : HELL) Bereich_Aufhellen(Arbeits_Bild, r.x, r.y, r.w, r.h, HELL_STUFE);

    std::string text = ort ? ort : "";
    char zahl[ZAHL_PUFFER + 8] = "";
    Betrag_Text(zahl, zuschauer, 0, "");
    text += std::string(" ( ") + zahl + " )";
    Schrift(Arbeits_Bild, Helv13, 2);
    Draw_Text_Mitte(Arbeits_Bild, text.c_str(), 320, 360, Farbe_565(36));

    Draw_Wappen_Klein(heim, Arbeits_Bild, 84, 288);
    Draw_Wappen_Klein(gast, Arbeits_Bild, 84, 316);
    Draw_Wappen(heim, Arbeits_Bild, 140, 52);
    Draw_Wappen(gast, Arbeits_Bild, 450, 52);
    for (int s = 0; s < 2; s++) {
        const int verein = s ? gast : heim;
        std::string name;
        Get_Vereinsname(name, NAME_NEU | verein);
        // a long name gives way to the short one so both fit their half
        if (Sheet_Breite(name.c_str()) > 220) Get_Vereinsname_Kurz(verein, name);
        // The home name is centred on x = 200 and the guest's on 440. The width limit of 220 keeps
        // a name within 90 to 310 or 330 to 550.
        Sheet_Text(Arbeits_Bild, name.c_str(), (s ? 440 : 200) - Sheet_Breite(name.c_str()) / 2, 128, Farbe_565(43));
    }

    if (Bild* skala = Grafik(ELEMENTE, 0, 62, SKALA_BR, SKALA_HO, false)) {
        Blit_Bild(skala, 0, 0, SKALA_BR, SKALA_HO, Arbeits_Bild, SKALA_X, SKALA_Y);
        Free_Bild(skala);
    }
    Schrift(Arbeits_Bild, Helv08, 0);
    for (int m = 0; m <= ende; m += 5) {
        // A label every five minutes at the same 3.6 pixels a minute the symbols use: minute 90
        // lies at 116 + 324 = 440.
        const int x = SKALA_X + 18 * m / 5;
        char z[12];
        std::snprintf(z, sizeof z, "%d", m);
        Draw_Text_Mitte(Arbeits_Bild, z, x, SKALA_Y + 3, Farbe_565(41));
        Fill_Rect(Arbeits_Bild, x, SKALA_Y, 1, 2, SCHWARZ);
    }
    Banner(Arbeits_Bild);
    Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    // the timeline restores against the composed page
    Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, Global_Rasen_Bild, 0, 0);
}

// Expects `Draw_SportTV_Tabelle` to have run, because the strip is cut from the page stored in
// `Global_Rasen_Bild`. The old record is cleared first, so an early return leaves an empty one.
void Show_SportTV_Zeitleiste(int ende)
{
    SportTV_Stand_Satz& stand = SportTV_Stand;
    stand = SportTV_Stand_Satz{};
    if (!Bildschirm() || !Arbeitsbilder()) return;
    CD_Play_Track(CD_TRACK);
    Symbole_Laden();
    Bild* streifen = Alloc_Bild(SPORTTV_STREIFEN_BR, SPORTTV_STREIFEN_HO, Sporttv_Tiefe());
    if (!streifen) return;
    // the strip starts as the page: a run in fast mode never restores it
    Blit_Bild(Global_Rasen_Bild, STREIFEN_X, SPORTTV_STREIFEN_Y, SPORTTV_STREIFEN_BR, SPORTTV_STREIFEN_HO, streifen, 0, 0);
    bool& schnell = stand.schnell;
    // With this switch on, the timeline starts in full for each match. Otherwise a zero from
    // `Update_Tafel_Liste` sends it through in fast mode, without waits or replays.
    if (!Optionen_Matrix[ZEILE_ALLE_VOLL][SPALTE_SCHALTER])
        schnell = !Update_Tafel_Liste(seite_heim, seite_gast, TAFEL_AUF_LISTE, Tafel_Runde);

    // only a press made since counts: the button that left the last page may still be down
    Maus_Seite_Von_Selbst();
    Maus_Klicks klicks;
    klicks.Start();
    // Four steps past the final minute let late entries still count: with `ende` = 90 those up to
    // minute 94 are taken, later ones are not.
    for (int i = 0; i <= ende + 4; i++) {
        if (!schnell) {
            Blit_Bild(Global_Rasen_Bild, STREIFEN_X, SPORTTV_STREIFEN_Y, SPORTTV_STREIFEN_BR, SPORTTV_STREIFEN_HO, streifen, 0, 0);
            const int x = i * 36 / 10;
            // A cursor at the current minute, with the rest of the scale darkened to its right. At
            // minute 45 the cursor is at 210 and 443 - 162 = 281 pixels are dark. Past minute 123
            // nothing is left to darken, hence the test.
            Fill_Rect(streifen, x + 48, 190, 3, 16, SCHWARZ);
            if (SKALA_BR - x > 0) Bereich_Abdunkeln(streifen, x + 48, 192, SKALA_BR - x, 14, 40);
            Wait_Option(ZEILE_WARTEN);
        }
        if (!schnell) {
            Eingabe_Abfragen();
            if (klicks.Naechster(nullptr)) {
                // a click: the rest goes by at once
                schnell = true;
                Set_Pointer(UhrPointer);
            }
        }
        // The strip was just restored, so the symbols of earlier minutes are drawn again in each
        // step. Score and list rows change only in the entry's own minute, so an entry counts
        // once.
        for (int j = 0; j < Tafel_Eintraege.anzahl; j++) {
            const Tafel_Eintrag& e = Tafel_Eintraege.eintrag[j];
            if (e.minute > i) continue;
            const int sx = Symbol_X(e.minute);
            const bool jetzt = e.minute == i;
            if (e.schuss != SCHUSS_KEINER) {
                // Home symbols lie above the scale and guest ones below it: rows 172 to 189 and
                // 208 to 225, with the scale at 192 to 203. `seite` must be 0 or 1, as it also
                // indexes the score.
                const int sy = 36 * e.seite + 172;
                if (jetzt && !schnell) {
                    // the shot being played, with the score as if it went in
                    Symbol(streifen, schuss_symbole, SYMBOL, sx, sy, 16);
                    const int vorher = stand.anzahl;
                    Zeile_Anhaengen(SPORTTV_SCHUSS, e, stand.tore[0] + (e.seite == 0), stand.tore[1] + (e.seite == 1));
                    Draw_SportTV_Ereignisse(streifen, stand.zeilen, stand.anzahl);
                    Streifen_Zeigen(streifen);
                    Wait_Ticks(WARTE_SCHUSS);
                    // Takes the provisional row back. If the shot was a goal, the same row is
                    // added again below as `SPORTTV_TOR`, after the score has been raised.
                    stand.anzahl = vorher;
                    if (e.wiederholung) {
                        // The replay uses the same work pictures and the screen. Strip, stored
                        // page and work picture are therefore put into files and read back
                        // afterwards.
                        Bild_Sichern("HG.tmp", streifen);
                        Bild_Sichern("GHG.tmp", Global_Rasen_Bild);
                        Bild_Sichern("RHG.tmp", Arbeits_Bild);
                        // The score passed on is the one before this shot, since the goal is added
                        // only further down.
                        Play_SportTV_Torszene(e, seite_heim, seite_gast, stand.tore[0], stand.tore[1], seite_ort.c_str(),
                                              e.minute);
                        stand.wiederholungen++;
                        // Makes the work pictures again if the replay has given them back. The
                        // studio is then shown while the saved pictures are being read.
                        Arbeitsbilder();
                        if (Global_Rasen_Bild) Load_All_Into(Global_Rasen_Bild, Make_Path(HINTERGRUND, DIR_GRAFIK));
                        if (Global_Rasen_Bild && Arbeits_Bild) {
                            Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
                            Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
                        }
                        Bild_Holen("HG.tmp", streifen);
                        Bild_Holen("GHG.tmp", Global_Rasen_Bild);
                        Bild_Holen("RHG.tmp", Arbeits_Bild);
                        if (Arbeits_Bild) Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
                        // The score lives on the screen alone, not in the work picture, so copying
                        // that picture has just erased it.
                        Draw_SportTV_Spielstand(stand.tore[0], stand.tore[1]);
                    }
                }
                // a goal stays plain; a miss shows faintly (in fast mode it is
                // drawn once, since nothing restores the strip there)
                if (e.tor) Symbol(streifen, schuss_symbole, 0, sx, sy, 16);
                else if (!schnell || jetzt) Symbol(streifen, schuss_symbole, 0, sx, sy, 6);
            } else if (e.gelb || e.rot) {
                Bild* karte = e.rot ? rot_symbol : gelb_symbol;
                if (karte) Blit_Masked(karte, 0, 0, KARTE_BR, KARTE_HO, streifen, sx, 38 * e.seite + 169, 0);
            }
            // From here on only entries of the current minute; several in one minute are counted
            // in the order they are stored.
            if (!jetzt) continue;
            if (e.schuss != SCHUSS_KEINER && e.tor) {
                stand.tore[e.seite]++;
                Zeile_Anhaengen(SPORTTV_TOR, e, stand.tore[0], stand.tore[1]);
            } else if (e.gelb) {
                Zeile_Anhaengen(SPORTTV_GELB, e, stand.tore[0], stand.tore[1]);
            } else if (e.rot) {
                Zeile_Anhaengen(SPORTTV_ROT, e, stand.tore[0], stand.tore[1]);
            }
        }
        if (!schnell) {
            Draw_SportTV_Ereignisse(streifen, stand.zeilen, stand.anzahl);
            Draw_SportTV_Spielstand(stand.tore[0], stand.tore[1]);
            Streifen_Zeigen(streifen);
        }
    }
    Set_Pointer(StdPointer);
    // While fast mode is on, the loop shows neither list nor score nor strip. This draws the final
    // state, which for a run in normal speed repeats the last step.
    Draw_SportTV_Ereignisse(streifen, stand.zeilen, stand.anzahl);
    Draw_SportTV_Spielstand(stand.tore[0], stand.tore[1]);
    Streifen_Zeigen(streifen);
    Free_Bild(streifen);
}

// Fills `texte` with the newest rows, oldest of them first, and returns how many. Home rows start
// at 22 and guest rows at 244 + 22 = 266, which makes two columns sharing the same lines.
int Get_SportTV_Zeilen_Texte(const SportTV_Zeile* zeilen, int n, std::string texte[SPORTTV_ZEILEN_SICHTBAR])
{
    if (!zeilen || n <= 0) return 0;
    n = std::min(n, SPORTTV_ZEILEN_MAX);
    const int erste = std::max(0, n - SPORTTV_ZEILEN_SICHTBAR);
    int k = 0;
    for (int i = erste; i < n; i++) {
        const SportTV_Zeile& z = zeilen[i];
        const int c = 244 * (z.seite ? 1 : 0) + 22;
        char puffer[200];
        const std::string name = Sporttv_Spieler_Name(z.spieler);
        if (z.art == SPORTTV_SCHUSS || z.art == SPORTTV_TOR) {
            std::string zweiter;
            if (z.zweiter >= 0 && z.zweiter < SPIELER_ANZAHL) zweiter = Sporttv_Spieler_Name(z.zweiter);
            else if (z.schuss == SCHUSS_FREISTOSS) zweiter = "Freisto\xE1";
            else if (z.schuss == SCHUSS_ELFMETER) zweiter = "Elfmeter";
            else zweiter = "---";
            std::string wer = name + " (" + zweiter + ")";
            // a long pair keeps the surnames, so the line ends before its minute
            if (Helv09 && Text_Width(Helv09, wer.c_str()) > 150)
                wer = Nachname(name) + " (" + (zweiter == "---" || zweiter == "Elfmeter" || zweiter == "Freisto\xE1"
                                                   ? zweiter
                                                   : Nachname(zweiter)) + ")";
            // The position in a tag is padded to four characters because the score follows it
            // without a space: column 22 and a score of 2:1 give "@TL  222:1".
            std::snprintf(puffer, sizeof puffer, "@TL%4d%d:%d@TL%4d%s @TR%4d%d.Min.", c, z.tore_heim, z.tore_gast,
                          c + 30, wer.c_str(), c + 218, z.minute);
        } else if (z.art == SPORTTV_GELB || z.art == SPORTTV_ROT) {
            std::snprintf(puffer, sizeof puffer, "@TL%4d%s %s @TR%4d%d.Min.", c,
                          z.art == SPORTTV_GELB ? "Gelbe Karte" : "Rote Karte", name.c_str(), c + 218, z.minute);
        } else {
            puffer[0] = 0;
        }
        texte[k++] = puffer;
    }
    return k;
}

void Draw_SportTV_Ereignisse(Bild* streifen, const SportTV_Zeile* zeilen, int n)
{
    if (!streifen || !Global_Rasen_Bild) return;
    // Restores the list area from the stored page first, otherwise new rows would be written over
    // the old ones. It ends at row 153, above the symbols, so those stay.
    Blit_Bild(Global_Rasen_Bild, STREIFEN_X, SPORTTV_STREIFEN_Y + LISTE_Y, 506, 120, streifen, 0, LISTE_Y);
    Schrift(streifen, Helv09, 1);
    std::string texte[SPORTTV_ZEILEN_SICHTBAR];
    const int k = Get_SportTV_Zeilen_Texte(zeilen, n, texte);
    for (int i = 0; i < k; i++) Draw_Text_Tags(streifen, texte[i].c_str(), 0, 43 + 10 * i, Farbe_565(43), nullptr);
}

void Draw_SportTV_Spielstand(int heim_tore, int gast_tore)
{
    if (!Bildschirm() || !Global_Rasen_Bild) return;
    // Put together off the screen and copied in one go, so the old digits vanish without a gap.
    // The ground comes from the stored page, which must already be composed.
    Bild* stand = Alloc_Bild(STAND_BR, STAND_HO, Sporttv_Tiefe());
    if (!stand) return;
    Blit_Bild(Global_Rasen_Bild, STAND_X, STAND_Y, STAND_BR, STAND_HO, stand, 0, 0);
    // Room for the widest case: two numbers of 11 characters, the colon and the terminating zero
    // make 24.
    char text[24];
    std::snprintf(text, sizeof text, "%d:%d", heim_tore, gast_tore);
    // Centres the text on 130, the middle of the patch, at 32 pixels a character: "2:1" starts at
    // 130 - 48 = 82, "10:2" at 66.
    Draw_Bigfont_Zahl(stand, text, 130 - 16 * int(std::strlen(text)), 0);
    Blit_Bild(stand, 0, 0, STAND_BR, STAND_HO, &Screen_Bild, STAND_X, STAND_Y);
    Free_Bild(stand);
}

int Draw_Bigfont_Zahl(Bild* bild, const char* text, int x, int y) { return Draw_Bigfont(bild, text, x, y); }

// Builds a scene record from a timeline entry and shows it in 3-D. It borrows the game's own state
// and both random generators, so these are saved first and put back on every path past the memory
// test.
void Play_SportTV_Torszene(const Tafel_Eintrag& e, int heim, int gast, int heim_tore, int gast_tore, const char* ort,
                           int minute)
{
    (void)ort;
    if (Start_Flags.LOWMEM) return;
    // a replay is only shown: the game goes on with the draws it had
    const uint32_t bibliothek = Get_Zufall_Zustand();
    const int32_t spiel = Zufall_Spiel_Zustand;
    const Spielzustand_Record zustand = Spielzustand;
    if (Start_Szene_Aufnahme()) {
        // The logo's timer would go on drawing into the replay picture; the slot is only stopped
        // here and resumes after the display has been closed.
        Anim_Slot_Stop(LOGO_SLOT);
        const int32_t gesperrt = Anzeige_Gesperrt;
        Anzeige_Gesperrt = 0;
        Set_Anzeige_Hintergrund(-1, 0);
        Init_Anzeige_Tafel();
        Refresh_Anzeige();
        Anzeige_Offen = 1;
        uint8_t stadion[STADION_AUSSEHEN_GROESSE];
        Stadion_Aussehen_Schreiben(*Set_Stadion_Aussehen(heim, gast, Tafel_Runde, Tafel_Paarung), stadion);

        // Maps the shot kind to the range 1 to 3: 4 gives 2, while anything up to 3 gives 1 and
        // anything from 5 gives 3.
        const int art = std::clamp(e.schuss - 2, 1, 3);
        Spielzustand.Standard = uint8_t(art);
        Spielzustand.Minute = uint8_t(minute);
        // Draws from the library generator, one of the reasons its state has to be restored at the
        // end.
        Zufall_Spiel_Zustand = Get_Zufall(20, 30) * 1000;
        Write_Szene_Kopf(heim, gast, e.spieler, e.zweiter, e.tor, e.seite, Get_Zufall(17, 25), KEIN_ZWEITER, stadion);
        // the score of the round-up's timeline, not the final one
        if (Szenen_Aufnahme) {
            // Must follow `Write_Szene_Kopf`, which fills the header these two bytes belong to,
            // and come before the recording is ended.
            Szenen_Aufnahme->daten[KOPF_TORE_HEIM] = uint8_t(std::clamp(heim_tore, 0, 255));
            Szenen_Aufnahme->daten[KOPF_TORE_GAST] = uint8_t(std::clamp(gast_tore, 0, 255));
        }
        End_Szene_Aufnahme(e.tor ? 1 : 0);
        // Only the low 12 bits are kept, so a missing second player given as -1 becomes 4095.
        Spielzustand.Schuetze = uint16_t(e.spieler & 0xFFF);
        Spielzustand.Passgeber = uint16_t(e.zweiter & 0xFFF);
        Spielzustand.Angriff = e.seite;
        // The last argument runs the other way round from the one given to `End_Szene_Aufnahme`:
        // here 0 stands for a goal.
        Show_Torszene_3D(heim, gast, minute, art, e.tor ? 0 : 1);
        Close_Anzeige_Tafel();
        Anzeige_Offen = 0;
        Anzeige_Gesperrt = gesperrt;
        Anim_Slot_Start(LOGO_SLOT);
    }
    // Done even when the recording could not be started, as are the restores below.
    Szenen_Aufnahme = Free_Szene_Aufnahme();
    Spielzustand = zustand;
    Zufall_Spiel_Zustand = spiel;
    // Comes after the last random draw of the replay, so the game continues with the numbers it
    // would have had without it.
    Init_Zufall(bibliothek);
    if (Arbeitsbilder()) {
        Banner(Arbeits_Bild);
        if (Bildschirm()) Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    }
}

// Clears the stored pairing and the timeline record as well, which `End_SportTV` leaves alone, but
// does not touch the live display or the pointer.
void SportTV_Reset()
{
    SportTV_Aktiv = 0;
    Free_SportTV();
    SportTV_Stand = SportTV_Stand_Satz{};
    seite_heim = seite_gast = 0;
    seite_ort.clear();
}
