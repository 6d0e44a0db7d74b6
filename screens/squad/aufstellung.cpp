/*
 * Draws and runs the line-up board, on which players are selected, tuned with four sliders and
 * dragged between pitch, bench and stand. Get_Tabelle_Aufstellung loads the pictures and builds
 * the board, Aufstellung_Seite_Pass then handles one round of input per call, and
 * DeInit_Aufstellung frees the pictures. Drawing goes from Aufstellung_Teams into an off-screen
 * panel and from there to the work picture and the screen; the player strip is drawn separately
 * because its sliders live on the screen. The selected place is Aufstellung_Aktuell, with -1 for
 * none, and the rest of the shared state is in s.
 */
#include "screens/squad/aufstellung.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "business/spielstaerke.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/regler.h"
#include "gfx/screen.h"
#include "match/spieltag.h"
#include "platform/host/host.h"
#include "gfx/bild.h"
#include "screens/squad/formation_seite.h"
#include "screens/squad/teaminfo.h"
#include "screens/squad/menu_setup.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/portrait.h"
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "ui/wappen.h"
#include "world/formation.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"

// The Gewaehlt bytes of KNOPF_GEGNER and KNOPF_RAUMDECKUNG are also the board's switches: the
// drawing and hit tests read them directly.
TextButton Aufstellung_Buttons[AUFSTELLUNG_KNOEPFE];

namespace {

// The panel's corner on the screen. X and Y in Aufstellung_Teams count from this corner, so screen
// code adds it and hit tests subtract it.
constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 350;
constexpr int FELD_Y = 47, FELD_BR = 440, FELD_HO = 182;
constexpr int BALKEN_PANEL_Y = 232;
constexpr int ZEILE_Y = 256, ZEILE_HO = 74;  // the player strip in the panel
constexpr int FUSS_Y = 336;
constexpr int BANK_BR = 32, TRIBUENE_BR = 31, REIHE_HO = 44;
constexpr int BANK_PLAETZE = 6, TRIBUENE_PLAETZE = 8;
// Six bench places of 32 pixels end at 192, and eight stand places of 31 fill the row up to 440,
// the panel's width.
constexpr int TRIBUENE_X = 192;  // the stand row in the panel
constexpr int SYMBOL_BILD_BR = 104, SYMBOL_BILD_HO = 52;
constexpr int KLASSEN = 6;
constexpr int ELLIPSE_BR = 220, ELLIPSE_HO = 91;
constexpr const char* SYMBOL_DATEI = "aufsymbo.all";
constexpr int RASEN_TEIL = ERSTER_HALLEN_TEIL + 4;  // the pitch among the indoor installations
// One above the stadium levels 0 to 3, so the indoor pitch has a cache value of its own in
// feld_stufe.
constexpr int HALLEN_STUFE = 4;
constexpr int DRUCK_TICKS = 10;  // a press held this long picks the player up
constexpr uint16_t TEXT_FARBE = 0xFFFF;

constexpr const char* KNOPF_TEXTE[AUFSTELLUNG_KNOEPFE] = {"Daten A", "Daten B",   "Gegner",
                                                          "Aufstellung", "Automatik", "Raumdeckung"};
constexpr int KNOPF_XY[AUFSTELLUNG_KNOEPFE][2] = {{178, 420}, {276, 420}, {374, 420},
                                                  {178, 440}, {276, 440}, {374, 440}};
// The four sliders of an own player on the screen.
constexpr int REGLER_XY[AUFSTELLUNG_REGLER][2] = {{260, 344}, {260, 368}, {415, 344}, {415, 368}};
constexpr int REGLER_BR = 99;

// The board's pictures and input state between passes. The pictures are owned here and loaded only
// while their pointer is null; arbeit is borrowed from the caller and not freed.
struct Schirm {
    Bild* bank = nullptr;  // own bench symbol, empty bench plate, stand symbol, empty stand plate
    Bild* bank_leer = nullptr;
    Bild* tribuene = nullptr;
    Bild* tribuene_leer = nullptr;
    Bild* symbole[2][KLASSEN] = {};
    Bild* regler_rahmen = nullptr;
    Bild* ellipse = nullptr;
    Bild* feld = nullptr;
    // The level feld was loaded for. Another level makes Get_Fussballfeld load the pitch again.
    int feld_stufe = -1;
    // Cached overlay of the players' zones. It does not follow changes by itself: code that moves
    // players frees it, and the next drawing with Raumdeckung switched on builds it again.
    Bild* zonen = nullptr;
    Bild* panel = nullptr;
    // Recolouring writes into the loaded symbols, so it is done once per load; DeInit_Aufstellung
    // clears the flag together with the pictures.
    bool umgefaerbt = false;
    Bild* arbeit = nullptr;
    int hover_eigen = -1, hover_gegner = -1;
    // The last value handled for each slider, which keeps a repeated report from redrawing the
    // zone.
    int regler_letzt[AUFSTELLUNG_REGLER] = {-1, -1, -1, -1};
    Regler regler[AUFSTELLUNG_REGLER];
    // Goes false whenever Draw_Spieler_Zeile has painted a strip, and Refresh_Spieler_Regler then
    // sets the sliders up afresh.
    bool regler_an = false;
    Maus_Klicks klicks;         // the board's presses since it was built
    uint32_t druck_nummer = 0;  // the number of the press last taken on a player
};
Schirm s;

void Log(const char* schritt)
{
    std::string t = "Get_Tabelle_Aufstellung: ";
    t += schritt;
    Protokoll(t.c_str());
}

// At depth 8 no palette is passed, as the kit masks are read as plain index values. The caller
// owns the picture and must expect nullptr.
Bild* Schnitt(const char* datei, int x, int y, int w, int h, int tiefe)
{
    return Load_All_Cut(Make_Path(datei, DIR_GRAFIK), tiefe == 8 ? nullptr : Paletten_Puffer, tiefe, x, y, w, h);
}

// The top left pixel serves as the transparent colour, so a symbol's corner has to show its
// background.
uint32_t Schluessel(Bild* b) { return b ? Read_Pixel(b, 0, 0) : 0; }

uint16_t Hervorhebung() { return Farbe_565(43); }

// Gives -1 when the current manager has no formation slot. Callers check this before they index
// the tables kept per manager.
int Manager_Jetzt() { return Manager_Aktuell < FORMATION_MANAGER ? Manager_Aktuell : -1; }

// The symbol rectangle of picture i of a side in the sheet.
int Symbol_X(int i) { return 105 * (i % 3); }
// The sheet holds three symbols to a row in steps of 105 by 54: picture 4 lies at x 105, y 330.
int Symbol_Y(int i) { return 276 + 54 * (i / 3); }

// Checks the range before reading, so -1 for no player may be passed. Only the ART_GRUND bits are
// compared; further bits in Art do not matter.
bool Ist_Feld(const Aufstellung_Team& t, int platz)
{
    return platz >= 0 && platz < AUFSTELLUNG_PLAETZE && (t.Art[platz] & ART_GRUND) == ART_FELD_SPIELER;
}

// A player symbol of the side into the picture at (x, y), with his number.
void Symbol_Zeichnen(Bild* bild, int seite, const Aufstellung_Team& t, int platz, int x, int y)
{
    // The class picks the picture, and clamping it to 0 to 5 keeps a stray value inside the array.
    Bild* b = s.symbole[seite][std::clamp(int(t.Klasse[platz]), 0, KLASSEN - 1)];
    if (!b) return;
    Blit_Masked(b, 0, 0, AUFSTELLUNG_SYMBOL_BR, AUFSTELLUNG_SYMBOL_HO, bild, x, y, Schluessel(b));
    Draw_Rueckennummer(bild, x, y, t.Nummer[platz], 13, 12);
}

// The whole panel composed, laid into the work picture and shown.
void Panel_Zeigen()
{
    Bild* p = s.panel;
    if (!p) return;
    // the player strip is drawn on its own, with its sliders on the screen
    constexpr int UNTEN = ZEILE_Y + ZEILE_HO;
    // The work picture gets the same content as the screen, because Clear_Slot_Rahmen later takes
    // the pixels under a frame from it.
    for (Bild* ziel : {s.arbeit, Screen_Da() ? &Screen_Bild : nullptr}) {
        if (!ziel) continue;
        if (ziel == &Screen_Bild) Hide_Pointer();
        // Rows 0 to 255 and 330 to 349 are copied; the 74 rows between them belong to the player
        // strip.
        Blit_Bild(p, 0, 0, PANEL_BR, ZEILE_Y, ziel, PANEL_X, PANEL_Y);
        Blit_Bild(p, 0, UNTEN, PANEL_BR, PANEL_HO - UNTEN, ziel, PANEL_X, PANEL_Y + UNTEN);
        if (ziel == &Screen_Bild) Show_Pointer();
    }
}

// The panel's content drawn anew from the view.
void Panel_Bauen()
{
    // The order is the layering: the background wipes the old content, then come bench and stand,
    // and the pitch follows because its symbols may reach up into that row.
    Bild* p = s.panel;
    if (!p) return;
    if (Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, p, 0, 0);
    Get_Ersatz_Tribuene_Bank(p, 0, 0, Aufstellung_Teams[0]);
    Get_Fussballfeld(p, 0, FELD_Y, Get_Rasen_Stufe(), Aufstellung_Teams[0], Aufstellung_Teams[1],
                     Aufstellung_Buttons[KNOPF_GEGNER].Gewaehlt && Aufstellung_Verein[1] >= 0);
    Get_Automatikbalken(p, 0, BALKEN_PANEL_Y);
    const int m = Manager_Jetzt();
    // The stored choice counts from 1, with 0 for no preset, so an own setting arrives here as -1.
    if (m >= 0) Get_Automatikleiste(p, Formation_Wahl[m][0] - 1, 0, 0);
    if (Helv09) {
        Set_Font(p, Helv09, 0, 1);
        char fuss[2 * TITEL_LAENGE + 24];
        std::snprintf(fuss, sizeof fuss, "@TL0008%s@TR0432%s", Titel_Text, Untertitel_Text);
        Draw_Text_Tags(p, fuss, 0, FUSS_Y, TEXT_FARBE, nullptr);
    }
}

// The strip comes last since Panel_Zeigen leaves it out. Drawing it also frees the sliders, so
// this must not be used from a slider's callback; Draw_Spieler_Zone is the way there.
void Neu_Zeichnen()
{
    Panel_Bauen();
    Panel_Zeigen();
    Draw_Spieler_Zeile(Aufstellung_Aktuell, 0);
}

// Where a symbol of the view stands on the screen (bench and stand by their
// row place).
void Symbol_Rechteck(const Aufstellung_Team& t, int platz, int* x, int* y, int* w, int* h)
{
    // The place is not checked here; both frame functions test its range and that it is taken
    // before they call.
    const uint32_t art = t.Art[platz] & ART_GRUND;
    *x = PANEL_X + t.X[platz];
    *y = PANEL_Y + t.Y[platz];
    *w = art == ART_BANK_SPIELER ? BANK_BR : art == ART_TRIBUENE_SPIELER ? TRIBUENE_BR : AUFSTELLUNG_SYMBOL_BR;
    *h = art == ART_FELD_SPIELER ? AUFSTELLUNG_SYMBOL_HO : REIHE_HO;
}

// A slider callback has no parameter to tell which slider moved, so each slider gets a function of
// its own that adds the index.
void Regler_Rueckruf_0() { Aufstellung_Regler_Wert(0, Regler_Wert); }
void Regler_Rueckruf_1() { Aufstellung_Regler_Wert(1, Regler_Wert); }
void Regler_Rueckruf_2() { Aufstellung_Regler_Wert(2, Regler_Wert); }
void Regler_Rueckruf_3() { Aufstellung_Regler_Wert(3, Regler_Wert); }
constexpr Regler_Callback REGLER_RUECKRUF[AUFSTELLUNG_REGLER] = {Regler_Rueckruf_0, Regler_Rueckruf_1,
                                                                 Regler_Rueckruf_2, Regler_Rueckruf_3};

void Regler_Freigeben_Alle()
{
    for (auto& r : s.regler) Regler_Freigeben(&r);
    s.regler_an = false;
    for (int& w : s.regler_letzt) w = -1;
}

}  // namespace

int Get_Rasen_Stufe()
{
    // The cases go from special to general: indoor matches, then the national team at home, then a
    // club ground. With Heim_Gast set and an opponent known, the opponent's stadium decides. A
    // club without a stadium entry gets level 0.
    if (Hallen_Spiel) return HALLEN_STUFE;
    const int eigen = Aufstellung_Verein[0];
    if (eigen == NATIONALTEAM_HEIM) return 3;
    const int m = Manager_Jetzt();
    int ort = eigen;
    if (m >= 0 && Manager[m].Heim_Gast && Aufstellung_Verein[1] >= 0) ort = Aufstellung_Verein[1];
    if (ort < 0 || ort >= STADION_ANZAHL) return 0;
    return std::clamp(Get_Stadion_Stufe(Vereinsstadion[ort], RASEN_TEIL), 0, 3);
}

// Loads only what is missing, so it can be called again after a rebuild without losing the
// recoloured symbols, and a picture that failed before gets another try.
void Init_Spieler_Anims()
{
    Log("Init Spieler Anims");
    const int tiefe = Ui_Farbtiefe();
    if (!s.bank) s.bank = Schnitt(SYMBOL_DATEI, 0, 0, BANK_BR, REIHE_HO, tiefe);
    if (!s.bank_leer) s.bank_leer = Schnitt(SYMBOL_DATEI, 132, 0, BANK_BR, REIHE_HO, tiefe);
    if (!s.tribuene) s.tribuene = Schnitt(SYMBOL_DATEI, 165, 0, TRIBUENE_BR, REIHE_HO, tiefe);
    if (!s.tribuene_leer) s.tribuene_leer = Schnitt(SYMBOL_DATEI, 297, 0, TRIBUENE_BR, REIHE_HO, tiefe);
    for (int seite = 0; seite < 2; seite++)
        for (int i = 0; i < KLASSEN; i++)
            if (!s.symbole[seite][i])
                s.symbole[seite][i] =
                    Schnitt(SYMBOL_DATEI, Symbol_X(i), Symbol_Y(i), SYMBOL_BILD_BR, SYMBOL_BILD_HO, tiefe);
}

namespace {

// Where a kit mask holds 1-31 the picture takes that entry of the colour's
// ramp.
void Umfaerben(Bild* bild, const char* maske_datei, int x, int y, Bild* rampen, int farbe)
{
    if (!bild || !rampen) return;
    const int w = bild->Map->Br, h = bild->Map->Ho;
    // The mask is cut from the same rectangle as the symbol, so both line up pixel for pixel.
    Bild* maske = Schnitt(maske_datei, x, y, w, h, 8);
    if (!maske) return;
    const int zeile = std::clamp(farbe, 0, 15);
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) {
            const uint32_t v = Read_Pixel(maske, i, j);
            // The mask value is the column and the kit colour the row of the ramp picture: value 5
            // with colour 3 takes the pixel at (5, 3). Values of 0 or above 31 leave the symbol as
            // it is.
            if (v >= 1 && v <= 31) Write_Pixel(bild, i, j, uint16_t(Read_Pixel(rampen, int(v), zeile)));
        }
    Free_Bild(maske);
}

void Seite_Umfaerben(int seite, int erste, int zweite)
{
    Bild* rampen = Schnitt("tricol1a.all", 0, 0, 32, 16, 16);
    if (!rampen) return;
    struct Stueck {
        Bild* bild;
        int x, y;
    };
    // Room for the six class symbols and the four bench and stand pictures, which are added for
    // the own side only.
    Stueck stuecke[KLASSEN + 4];
    int n = 0;
    for (int i = 0; i < KLASSEN; i++) stuecke[n++] = {s.symbole[seite][i], Symbol_X(i), Symbol_Y(i)};
    if (seite == 0) {
        stuecke[n++] = {s.bank, 0, 0};
        stuecke[n++] = {s.bank_leer, 132, 0};
        stuecke[n++] = {s.tribuene, 165, 0};
        stuecke[n++] = {s.tribuene_leer, 297, 0};
    }
    for (int i = 0; i < n; i++) {
        // The first colour goes on second, so it wins wherever both masks cover a pixel.
        Umfaerben(stuecke[i].bild, "xaufsym.all", stuecke[i].x, stuecke[i].y, rampen, zweite);
        Umfaerben(stuecke[i].bild, "yaufsym.all", stuecke[i].x, stuecke[i].y, rampen, erste);
    }
    Free_Bild(rampen);
}

}  // namespace

void Trikot_Color_Eigene(int erste, int zweite) { Seite_Umfaerben(0, erste, zweite); }
void Trikot_Color_Gegner(int erste, int zweite) { Seite_Umfaerben(1, erste, zweite); }

// The number is centred on x + dx: 10 pixels wide with dx 13, it starts at x + 8. Without the
// small font nothing is drawn.
void Draw_Rueckennummer(Bild* bild, int x, int y, int nummer, int dx, int dy)
{
    if (!bild || !Helv08) return;
    char t[8];
    std::snprintf(t, sizeof t, "%d", nummer);
    // the screen's own font must survive a number drawn during a drag
    Font* font = bild->Schrift;
    const int32_t stil = bild->Text_Stil;
    Set_Font(bild, Helv08, 0, 1);
    Draw_Text(bild, t, x + dx - Text_Width(Helv08, t) / 2, y + dy + 2, TEXT_FARBE);
    bild->Schrift = font;
    bild->Text_Stil = stil;
}

// Lays the empty places first and the players over them. It also changes the team: each player
// drawn gets his X and Y here, which the frames around him rely on.
void Get_Ersatz_Tribuene_Bank(Bild* bild, int dx, int y, Aufstellung_Team& team)
{
    if (!bild) return;
    if (Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, PANEL_X, PANEL_Y + y, PANEL_BR, REIHE_HO, bild, dx, y);
    for (int i = 0; i < BANK_PLAETZE; i++)
        if (s.bank_leer)
            Blit_Masked(s.bank_leer, 0, 0, BANK_BR, REIHE_HO, bild, dx + BANK_BR * i, y, Schluessel(s.bank_leer));
    for (int i = 0; i < TRIBUENE_PLAETZE; i++)
        if (s.tribuene_leer)
            Blit_Masked(s.tribuene_leer, 0, 0, TRIBUENE_BR, REIHE_HO, bild, dx + TRIBUENE_X + TRIBUENE_BR * i, y,
                        Schluessel(s.tribuene_leer));
    // Places are given out in the order of the team's table. Players beyond the sixth on the bench
    // or the eighth on the stand are passed over and keep their old X and Y.
    int bank = 0, tribuene = 0;
    for (int p = 0; p < AUFSTELLUNG_PLAETZE; p++) {
        const uint32_t art = team.Art[p] & ART_GRUND;
        int x;
        Bild* sym;
        int br;
        if (art == ART_BANK_SPIELER && bank < BANK_PLAETZE) {
            x = BANK_BR * bank++;
            sym = s.bank;
            br = BANK_BR;
        } else if (art == ART_TRIBUENE_SPIELER && tribuene < TRIBUENE_PLAETZE) {
            x = TRIBUENE_X + TRIBUENE_BR * tribuene++;
            sym = s.tribuene;
            br = TRIBUENE_BR;
        } else {
            continue;
        }
        if (sym) Blit_Masked(sym, 0, 0, br, REIHE_HO, bild, dx + x, y, Schluessel(sym));
        Draw_Rueckennummer(bild, dx + x, y, team.Nummer[p], br / 2, 14);
        // Stored without dx and y, so the position fits the panel because Panel_Bauen draws the
        // row at 0, 0.
        team.X[p] = x;
        team.Y[p] = 0;
    }
}

// Scales the zone picture to the player's second and third slider values and centres it in a plate
// of fixed size. Values of 40 and 30 give 160 by 56 pixels, placed at (30, 17). The upper clamps
// keep the result inside the plate. The caller frees it; nullptr means no picture, a bad place or
// no memory.
Bild* Make_Raumdeckung_Ellipse(int platz)
{
    if (!s.ellipse || platz < 0 || platz >= AUFSTELLUNG_PLAETZE) return nullptr;
    const Aufstellung_Team& t = Aufstellung_Teams[0];
    const int w = std::clamp(120 + int(t.Regler[platz][1]), 1, ELLIPSE_BR);
    const int h = std::clamp(41 + int(t.Regler[platz][2]) / 2, 1, ELLIPSE_HO);
    Bild* b = Alloc_Bild(ELLIPSE_BR, ELLIPSE_HO, s.ellipse->Map->Tiefe);
    if (!b) return nullptr;
    Fill_Rect(b, 0, 0, ELLIPSE_BR, ELLIPSE_HO, 0);
    const int x0 = (ELLIPSE_BR - w) / 2, y0 = (ELLIPSE_HO - h) / 2;
    // nearest neighbour is enough for a soft zone
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (const uint32_t v = Read_Pixel(s.ellipse, i * ELLIPSE_BR / w, j * ELLIPSE_HO / h))
                Write_Pixel(b, x0 + i, y0 + j, uint16_t(v));
    return b;
}

namespace {

void Zone_In(Bild* ziel, int platz)
{
    Bild* e = Make_Raumdeckung_Ellipse(platz);
    if (!e || !ziel) {
        Free_Bild(e);
        return;
    }
    const Aufstellung_Team& t = Aufstellung_Teams[0];
    // The target is a pitch-sized picture whose row 0 is panel row 47. With Y 100 the plate starts
    // at row 55 and its middle lies near row 100, which is panel row 147, down at the player's
    // feet. The first slider value shifts the zone sideways.
    Blit_Masked(e, 0, 0, ELLIPSE_BR, ELLIPSE_HO, ziel, t.X[platz] + t.Regler[platz][0] - 143, t.Y[platz] - 45, 0);
    Free_Bild(e);
}

}  // namespace

// Rebuilds the cached overlay from the own pitch players. The place in ohne is left out because
// Get_Fussballfeld blends the selected player's zone by itself; -1 leaves nobody out.
void Get_Raumdeckung(int ohne)
{
    Log("Get Raumdeckung");
    if (!s.zonen) s.zonen = Alloc_Bild(FELD_BR, FELD_HO, Ui_Farbtiefe());
    if (!s.zonen) return;
    Fill_Rect(s.zonen, 0, 0, FELD_BR, FELD_HO, 0);
    for (int p = 0; p < AUFSTELLUNG_PLAETZE; p++)
        if (p != ohne && Ist_Feld(Aufstellung_Teams[0], p)) Zone_In(s.zonen, p);
}

void Get_Fussballfeld(Bild* panel, int x, int y, int stufe, Aufstellung_Team& eigen, Aufstellung_Team& gegner,
                      int mit_gegner)
{
    if (!panel) return;
    if (!s.feld || s.feld_stufe != stufe) {
        s.feld = Free_Bild(s.feld);
        char name[24];
        // Pitch files run opposite to the levels: level 3 loads feld1.all and level 0 loads
        // feld4.all.
        if (stufe == HALLEN_STUFE) std::snprintf(name, sizeof name, "halle.all");
        else std::snprintf(name, sizeof name, "feld%d.all", std::clamp(4 - stufe, 1, 4));
        s.feld = Schnitt(name, 0, 0, FELD_BR, FELD_HO, Ui_Farbtiefe());
        s.feld_stufe = stufe;
    }
    // The zones are blended into a copy, so the cached pitch can serve the next drawing unchanged.
    Bild* rasen = s.feld ? Alloc_Bild(FELD_BR, FELD_HO, s.feld->Map->Tiefe) : nullptr;
    if (rasen) {
        Blit_Bild(s.feld, 0, 0, FELD_BR, FELD_HO, rasen, 0, 0);
        const bool raum = Aufstellung_Buttons[KNOPF_RAUMDECKUNG].Gewaehlt;
        if (raum) {
            if (!s.zonen) Get_Raumdeckung(Aufstellung_Aktuell);
            if (s.zonen && s.zonen->Map->Tiefe == rasen->Map->Tiefe) Blend_Bild(rasen, s.zonen, rasen, 0, 0, BLEND_MASKE, 11);
        }
        // The selected player's zone is shown even with Raumdeckung switched off.
        if (Ist_Feld(eigen, Aufstellung_Aktuell)) {
            Bild* eine = Alloc_Bild(FELD_BR, FELD_HO, rasen->Map->Tiefe);
            if (eine) {
                Fill_Rect(eine, 0, 0, FELD_BR, FELD_HO, 0);
                Zone_In(eine, Aufstellung_Aktuell);
                Blend_Bild(rasen, eine, rasen, 0, 0, BLEND_MASKE, 11);
                // From here on the cached overlay holds this zone too. Code that needs it left out
                // rebuilds the overlay first, as Draw_Spieler_Zone does.
                if (raum && s.zonen) Zone_In(s.zonen, Aufstellung_Aktuell);
                Free_Bild(eine);
            }
            // The literal is split because the c after \x81 is a hex digit and would become part
            // of the escape.
            Debug_Zeile("Spieler ber\x81" "cksichtigt", 1, 0);
        }
        Blit_Bild(rasen, 0, 0, FELD_BR, FELD_HO, panel, x, y);
        Free_Bild(rasen);
    }
    // line by line, the opponent first, so the own symbols lie on top
    for (int zeile = 0; zeile < FELD_HO; zeile++) {
        for (int seite = mit_gegner ? 1 : 0; seite >= 0; seite--) {
            Aufstellung_Team& t = seite ? gegner : eigen;
            int n = 0;
            // Counts the pitch players found, not the places passed, and stops at the size of the
            // eleven.
            for (int p = 0; p < AUFSTELLUNG_PLAETZE && n < AUFSTELLUNG_ELF_PLAETZE; p++) {
                if (!Ist_Feld(t, p)) continue;
                n++;
                // Y already counts from the top of the panel, so only x is added.
                if (t.Y[p] == zeile) Symbol_Zeichnen(panel, seite, t, p, x + t.X[p], t.Y[p]);
            }
        }
    }
}

// Shows one player of either side in the strip. A place out of range or empty leaves just the
// background, which is how the strip is cleared. The strip is composed off the screen and copied
// whole to the work picture and the screen.
void Draw_Spieler_Zeile(int platz, int seite)
{
    Bild* arbeit = s.arbeit;
    if (!arbeit) return;
    const int zy = PANEL_Y + ZEILE_Y;
    Bild* streifen = Alloc_Bild(PANEL_BR, ZEILE_HO, arbeit->Map->Tiefe);
    if (!streifen) return;
    if (Global_Rasen_Bild) Blit_Bild(Global_Rasen_Bild, PANEL_X, zy, PANEL_BR, ZEILE_HO, streifen, 0, 0);
    const int sd = seite ? 1 : 0;
    const int erster = Aufstellung_Erster[sd];
    // The place is an offset from the side's first entry in the squad table; the mask strips the
    // entry down to the player's number.
    const int spieler = platz >= 0 && platz < AUFSTELLUNG_PLAETZE && Aufstellung_Teams[sd].Art[platz]
                            ? Kader_Tabelle[erster + platz] & KADER_SPIELER_MASKE
                            : -1;
    if (spieler >= 0 && spieler < SPIELER_ANZAHL) {
        Draw_Spieler_Bild(spieler, streifen, 4, 2, 66, 70);
        if (Aufstellung_Aktuell >= 0) Draw_Hand(Aufstellung_Teams[sd].Klasse[platz] % 5, streifen, 76, 0);
        if (Helv08) {
            Set_Font(streifen, Helv08, 0, 1);
            Draw_Text_Tags(streifen, "@TL0137Name@TL0246Art@TL0271L,R@TL0294D,O@TL0316Ko,Te,Fo (})@TL0394Er@TL0412Land",
                           0, 2, TEXT_FARBE, nullptr);
            std::string name;
            Get_Spielername(name, erster + platz);
            const uint32_t a = Spieler_Wort_A[spieler];
            char werte[24];
            std::snprintf(werte, sizeof werte, "%u,%u,%u", unsigned(Get_Feld(a, A_FAEHIGKEIT_1)),
                          unsigned(Get_Feld(a, A_FAEHIGKEIT_2)), unsigned(Get_Feld(a, A_FORM)));
            const char* art = Get_Text(473 + int(Get_Feld(Spieler_Wort_B[spieler], B_POSITION)));
            char zeile[160];
            std::snprintf(zeile, sizeof zeile, "@TL0137%s@TL0244%s@TL0318%s", name.c_str(), art ? art : "", werte);
            Draw_Text_Tags(streifen, zeile, 0, 14, TEXT_FARBE, nullptr);
            const int32_t st = Calc_Spielerstaerke(a, 1);
            char zahl[8];
            std::snprintf(zahl, sizeof zahl, "%d", int(st));
            Draw_Text(streifen, zahl, 134 + 232, 14,
                      Get_Farbe_Wertskala(st, Aufstellung_Staerke_Min, Aufstellung_Staerke_Max, 0));
            const int m = Manager_Jetzt();
            // Exhaustion is read from the manager's own squad places, so it is shown for side 0
            // only and only with a valid manager slot.
            if (sd == 0 && m >= 0) {
                const int er = Kaderplatz_Tabelle[m][platz].Erschoepfung;
                std::snprintf(zahl, sizeof zahl, "%d", er);
                Draw_Text(streifen, zahl, 134 + 260, 14, Get_Farbe_Wertskala(er, 0, 80, 1));
            }
            Draw_Spieler_LR(streifen, spieler, 134 + 137, 14);
            Draw_Spieler_DO(streifen, spieler, 134 + 160, 14);
            Draw_Fahne_Mini(streifen, Get_Spieler_Land(spieler), 134 + 282, 14);
        }
        // The end pieces fit around the sliders: the one at 134 is 26 wide and ends at 160, which
        // is screen x 260, where the slider starts. That slider is 99 wide and meets the next
        // piece at 259.
        if (sd == 0 && Aufstellung_Aktuell >= 0 && s.regler_rahmen)
            for (int reihe = 0; reihe < 2; reihe++)
                for (int sp = 0; sp < 4; sp++) {
                    constexpr int SX[4] = {134, 259, 289, 414};
                    Blit_Bild(s.regler_rahmen, 26 * sp, 22 * reihe, 26, 22, streifen, SX[sp], 28 + 24 * reihe);
                }
    }
    Blit_Bild(streifen, 0, 0, PANEL_BR, ZEILE_HO, arbeit, PANEL_X, zy);
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(streifen, 0, 0, PANEL_BR, ZEILE_HO, &Screen_Bild, PANEL_X, zy);
        Show_Pointer();
    }
    Free_Bild(streifen);
    // the sliders belong to the current own place only
    Regler_Freigeben_Alle();
}

// Frames go to the screen and not into the work picture, which is what lets Clear_Slot_Rahmen
// remove them with a simple copy.
void Draw_Slot_Rahmen(const Aufstellung_Team& team, int platz, uint16_t farbe)
{
    if (!Screen_Da() || platz < 0 || platz >= AUFSTELLUNG_PLAETZE || !team.Art[platz]) return;
    int x, y, w, h;
    Symbol_Rechteck(team, platz, &x, &y, &w, &h);
    Hide_Pointer();
    Draw_Frame(&Screen_Bild, x, y, x + w, y + h, farbe);
    Show_Pointer();
}

void Clear_Slot_Rahmen(const Aufstellung_Team& team, int platz)
{
    if (!Screen_Da() || !s.arbeit || platz < 0 || platz >= AUFSTELLUNG_PLAETZE || !team.Art[platz]) return;
    int x, y, w, h;
    Symbol_Rechteck(team, platz, &x, &y, &w, &h);
    Hide_Pointer();
    // One pixel more each way, because the frame's far corner was given as x + w and y + h.
    Blit_Bild(s.arbeit, x, y, w + 1, h + 1, &Screen_Bild, x, y);
    Show_Pointer();
}

// The old frame has to go while Aufstellung_Aktuell still names its place. A selection of -1 is
// fine, as the clearing ignores it.
void Mark_Aufstellung_Slot(int platz)
{
    Clear_Slot_Rahmen(Aufstellung_Teams[0], Aufstellung_Aktuell);
    Aufstellung_Aktuell = platz;
    Draw_Slot_Rahmen(Aufstellung_Teams[0], platz, Hervorhebung());
}

// Repaints the board with the zone of the selected player, so platz has to be Aufstellung_Aktuell
// already. The strip is left alone, which lets a slider's callback come through here while its
// slider is in use; farbe has no effect.
void Draw_Spieler_Zone(int platz, uint16_t farbe)
{
    (void)farbe;
    if (!Ist_Feld(Aufstellung_Teams[0], platz)) return;
    // Rebuilt without this player, whose zone the drawing then adds in its current shape.
    if (Aufstellung_Buttons[KNOPF_RAUMDECKUNG].Gewaehlt) Get_Raumdeckung(platz);
    Panel_Bauen();
    Panel_Zeigen();
    // The frame goes on last, since showing the panel has just painted over it.
    Draw_Slot_Rahmen(Aufstellung_Teams[0], platz, Hervorhebung());
}

int Find_Aufstellung_Platz(const Aufstellung_Team& t, int mx, int my)
{
    // the eleven's symbols are drawn over the bench and stand row: a symbol of
    // the top pitch row reaching into it is what the manager points at there
    if (mx >= PANEL_X && mx < PANEL_X + PANEL_BR && my >= PANEL_Y && my < PANEL_Y + 229) {
        // The search works in panel coordinates, hence the subtraction. The 229 rows tested are
        // the pitch's start at 47 plus its height of 182.
        const int feld = Find_Aufstellung_Slot(t, ART_FELD_SPIELER, mx - PANEL_X, my - PANEL_Y);
        if (feld >= 0) return feld;
    }
    if (my < PANEL_Y || my >= PANEL_Y + REIHE_HO) return -1;
    // Row places come from dividing by the width: screen x 165 is 65 pixels in and gives bench
    // place 2. On the stand, x 325 gives 32 / 31, place 1.
    if (mx >= PANEL_X && mx < PANEL_X + BANK_PLAETZE * BANK_BR)
        return Find_Aufstellung_Slot(t, ART_BANK_SPIELER, (mx - PANEL_X) / BANK_BR, 0);
    if (mx >= 293 && mx < 293 + 247) return Find_Aufstellung_Slot(t, ART_TRIBUENE_SPIELER, (mx - 293) / TRIBUENE_BR, 0);
    return -1;
}

int Hit_Aufstellung_Eigene(int* gedrueckt)
{
    // the strip follows the hand; a press counts on the player it was made
    // on, wherever the hand has gone since
    int16_t mx = 0, my = 0;
    Maus_Position(&mx, &my);
    const Aufstellung_Team& t = Aufstellung_Teams[0];
    const int platz = Find_Aufstellung_Platz(t, mx, my);
    // The strip is redrawn only when the hand reaches another place. Redrawing on each pass would
    // free the sliders each time, and they could not be dragged.
    if (platz != s.hover_eigen) {
        // The selected player keeps his frame when the hand leaves him.
        if (s.hover_eigen >= 0 && s.hover_eigen != Aufstellung_Aktuell) Clear_Slot_Rahmen(t, s.hover_eigen);
        s.hover_eigen = platz;
        if (platz >= 0) Draw_Spieler_Zeile(platz, 0);
        else Draw_Spieler_Zeile(Aufstellung_Aktuell, 0);
    }
    // With a null pointer this is a plain hover test, and the waiting presses stay in the queue.
    if (!gedrueckt) return platz;
    *gedrueckt = 0;
    Maus_Klick k;
    // Works through the queued presses and returns at the first valid one; later ones wait for the
    // next pass. Other buttons, presses beside the players and players marked ART_FEST are used up
    // without effect.
    while (s.klicks.Naechster(&k)) {
        if (k.Taste != 1) continue;
        const int p = Find_Aufstellung_Platz(t, k.X, k.Y);
        if (p < 0 || (t.Art[p] & ART_FEST)) continue;
        *gedrueckt = 1;
        // Kept so that the drag can tell this press from a later one.
        s.druck_nummer = k.Nummer;
        return p;
    }
    return platz;
}

// Finds the opponent under the hand and shows him in the strip; when the hand leaves him, the
// strip returns to the selected own player. There is no press handling, so opponents can't be
// selected.
int Hit_Aufstellung_Gegner()
{
    int16_t mx = 0, my = 0;
    Maus_Position(&mx, &my);
    int platz = -1;
    if (mx >= PANEL_X && mx < PANEL_X + PANEL_BR && my >= PANEL_Y && my < PANEL_Y + 229)
        platz = Find_Aufstellung_Slot(Aufstellung_Teams[1], ART_FELD_SPIELER, mx - PANEL_X, my - PANEL_Y);
    if (platz != s.hover_gegner) {
        s.hover_gegner = platz;
        Draw_Spieler_Zeile(platz >= 0 ? platz : Aufstellung_Aktuell, platz >= 0 ? 1 : 0);
    }
    return platz;
}

void Aufstellung_Regler_Wert(int i, int wert)
{
    const int m = Manager_Jetzt();
    const int p = Aufstellung_Aktuell;
    if (i < 0 || i >= AUFSTELLUNG_REGLER || m < 0 || p < 0 || p >= AUFSTELLUNG_PLAETZE) return;
    // the leftmost position reports 0, which never overwrites a stored value
    if (wert <= 0 || wert == s.regler_letzt[i]) return;
    // Noted before any drawing, so the same report coming again ends at the check above.
    s.regler_letzt[i] = wert;
    Aufstellung_Teams[0].Regler[p][i] = wert;
    // The slider's range is scaled to 0 to 39 and rounded down: the full range gives 39, half of
    // it 19. The team view keeps the fine value, the squad table this coarse one.
    const uint8_t byte = uint8_t(wert * 39 / AUFSTELLUNG_REGLER_BEREICH[i]);
    uint8_t& gespeichert = Kaderplatz_Tabelle[m][p].Regler[i];
    // A change too small to alter the stored byte leaves the chosen preset standing. A real change
    // sets the choice to 0, because the line-up no longer matches the preset.
    if (byte != gespeichert) {
        Formation_Wahl[m][0] = 0;
        gespeichert = byte;
        Refresh_Automatikbalken();
    }
    // The first three sliders set the zone's offset, width and height. The fourth has no part in
    // the zone, so it needs no redraw.
    if (i < 3 && Ist_Feld(Aufstellung_Teams[0], p)) Draw_Spieler_Zone(p, Hervorhebung());
}

void Refresh_Spieler_Regler()
{
    const int p = Aufstellung_Aktuell;
    // While the hand is over another own player the strip shows that player, so the sliders of the
    // selected one must not be drawn into it.
    if (p < 0 || !Screen_Da() || (s.hover_eigen >= 0 && s.hover_eigen != p)) return;
    if (Aufstellung_Teams[0].Art[p] & ART_FEST) return;
    if (!s.regler_an) {
        // the first report of a new slider is its own start value, which
        // must not round the stored byte
        for (int i = 0; i < AUFSTELLUNG_REGLER; i++) s.regler_letzt[i] = Aufstellung_Teams[0].Regler[p][i];
        for (int i = 0; i < AUFSTELLUNG_REGLER; i++)
            Regler_Ball_Einrichten(&s.regler[i], REGLER_XY[i][0], REGLER_XY[i][1], REGLER_BR,
                                   AUFSTELLUNG_REGLER_BEREICH[i], Aufstellung_Teams[0].Regler[p][i], REGLER_RUECKRUF[i]);
        // Set before the first drawing below, as a callback run from there may clear it again.
        s.regler_an = true;
    }
    for (int i = 0; i < AUFSTELLUNG_REGLER; i++) {
        if (!s.regler_an) break;  // a callback redrew the strip
        // a new slider starts at the player's value, later it follows the drag
        const int wert = s.regler[i].Sheet ? -1 : int(Aufstellung_Teams[0].Regler[p][i]);
        // Without a Sheet the slider has not been drawn yet and gets the player's value; from then
        // on -1 leaves the position to the slider.
        Regler_Zeichnen(&s.regler[i], &Screen_Bild, wert, -1);
    }
}

// Carries the player with the hand until the press is released, then passes the result to
// Aufstellung_Ablegen. During the drag the team's positions stay unchanged; only targets are
// worked out and shown. Afterwards nobody is selected and the board is drawn anew.
void Drag_Aufstellung_Spieler(int a)
{
    const int m = Manager_Jetzt();
    if (m < 0 || a < 0 || a >= AUFSTELLUNG_PLAETZE) return;
    Aufstellung_Team& t = Aufstellung_Teams[0];
    Kaderplatz_Tabelle[m][a].Gedeckt[0] = 4095;
    int16_t start_x = 0, start_y = 0;
    Maus_Position(&start_x, &start_y);
    const bool schirm = Screen_Da();
    // One copy of the panel as it was before the drag. Putting it back at each move wipes the
    // symbol, hand and frames of the step before. Without it the drag still works but is not
    // shown.
    Bild* unter = schirm ? Alloc_Bild(PANEL_BR, PANEL_HO, Screen_Bild.Map->Tiefe) : nullptr;
    if (unter) Blit_Bild(&Screen_Bild, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, unter, 0, 0);
    bool bewegt = false;
    int sx = 0, sy = 0, ziel_eigen = -1, ziel_gegner = -1;
    int16_t mx = start_x, my = start_y, alt_x = start_x, alt_y = start_y;
    const bool mit_gegner = Aufstellung_Buttons[KNOPF_GEGNER].Gewaehlt && Aufstellung_Verein[1] >= 0;
    // the drag is its own press's: it ends at that press's release, not at
    // a quick second press held by then, which is a click of its own. A quick
    // click let go before the drag began moves nobody, wherever the hand went
    // after it
    const Maus_Klick druck{1, start_x, start_y, s.druck_nummer};
    int lx = -1, ly = -1;
    // If the press is already over, the loop does not run at all, and the drop is reported as not
    // moved.
    for (bool gehalten = !Maus_Klick_Los(druck, &lx, &ly); gehalten;) {
        Eingabe_Abfragen();
        // Asked again inside the loop, so the body runs once more after the release and takes the
        // drop point into account.
        gehalten = !Maus_Klick_Los(druck, &lx, &ly);
        if (gehalten) {
            Maus_Position(&mx, &my);
        } else {
            // dropped where the button came up, not where the hand went on
            // (the auto-click's simulated button lets go where the hand is)
            mx = int16_t(lx), my = int16_t(ly);
        }
        // The symbol hangs 16 pixels up and left of the hand. The limits keep its corner between 4
        // and 341 across and 4 and 173 down in the panel, within the rows Get_Fussballfeld draws.
        sx = std::clamp(mx - 16, 104, 441);
        sy = std::clamp(my - 16, 64, 233);
        if (mx != alt_x || my != alt_y) {
            // Once set it stays set, so moving away and back to the start still counts as a move.
            bewegt = bewegt || mx != start_x || my != start_y;
            alt_x = mx, alt_y = my;
            ziel_eigen = Find_Aufstellung_Platz(t, mx, my);
            // His own place is no target, since the player still stands there in the table.
            if (ziel_eigen == a) ziel_eigen = -1;
            // An opponent can be a target only while he is shown and the dragged player stands on
            // the pitch.
            ziel_gegner = mit_gegner && Ist_Feld(t, a)
                              ? Find_Aufstellung_Slot(Aufstellung_Teams[1], ART_FELD_SPIELER, mx - PANEL_X, my - PANEL_Y)
                              : -1;
            if (unter && schirm) {
                Hide_Pointer();
                Blit_Bild(unter, 0, 0, PANEL_BR, PANEL_HO, &Screen_Bild, PANEL_X, PANEL_Y);
                const int note = Calc_Positions_Note(Aufstellung_Erster[0] + a, sx - PANEL_X, sy - PANEL_Y);
                // Turns the rating for this spot into a symbol class, rounded down: 9 gives 4 and
                // 5 gives 2. A negative rating gives class 0.
                const int klasse = note < 0 ? 0 : note * 4 / 9;
                Draw_Hand(klasse % 5, &Screen_Bild, 176, 316);
                const int32_t alte = t.Klasse[a];
                // Symbol_Zeichnen takes the class from the team, so it is swapped in for this one
                // drawing and put back right after.
                t.Klasse[a] = klasse;
                Symbol_Zeichnen(&Screen_Bild, 0, t, a, sx, sy);
                t.Klasse[a] = alte;
                Show_Pointer();
                if (ziel_eigen >= 0) Draw_Slot_Rahmen(t, ziel_eigen, Hervorhebung());
                if (ziel_gegner >= 0) Draw_Slot_Rahmen(Aufstellung_Teams[1], ziel_gegner, Hervorhebung());
            }
        }
        if (Host_Quit_Requested()) break;
    }
    Free_Bild(unter);
    Maus_Klick_Verbrauchen(druck);
    Aufstellung_Ablegen(a, sx, sy, bewegt, ziel_eigen, ziel_gegner);
    if (bewegt) Refresh_Automatikbalken();
    Aufstellung_Aktuell = -1;
    // The zones belong to the old positions. The overlay has to be gone before the redraw, which
    // would otherwise use it as it is.
    s.zonen = Free_Bild(s.zonen);
    Neu_Zeichnen();
}

// Builds the board on entry and again after the team information. Pictures still loaded are kept.
// The selection is cleared first, then the team data is set up, and only then are the symbols
// loaded and coloured, as the colouring needs both the kit colours and the pictures.
void Get_Tabelle_Aufstellung(Bild* arbeit, Bild* hintergrund)
{
    (void)hintergrund;
    Log("Begin");
    Protokoll("Get_Tabelle_Aufstellung");
    Show_UhrPointer();
    s.arbeit = arbeit;
    Log("BalkenRP-HG");
    if (!s.panel) s.panel = Alloc_Bild(PANEL_BR, PANEL_HO, arbeit ? arbeit->Map->Tiefe : Ui_Farbtiefe());
    Log("Bewegung");
    if (!s.ellipse) s.ellipse = Schnitt("bewegung.all", 0, 0, ELLIPSE_BR, ELLIPSE_HO, Ui_Farbtiefe());
    Aufstellung_Aktuell = -1;
    Log("Init TeamVars");
    Init_TeamVars();
    Log("Schiebe Button");
    if (!s.regler_rahmen) s.regler_rahmen = Schnitt(SYMBOL_DATEI, 0, 46, 104, 44, Ui_Farbtiefe());
    Init_Spieler_Anims();
    Log("Trikot Color");
    if (!s.umgefaerbt) {
        Trikot_Color_Eigene(Aufstellung_Teams[0].Farbe[0], Aufstellung_Teams[0].Farbe[1]);
        // Without an opponent there are no kit colours to take, and his symbols stay as loaded.
        if (Aufstellung_Verein[1] >= 0) Trikot_Color_Gegner(Aufstellung_Teams[1].Farbe[0], Aufstellung_Teams[1].Farbe[1]);
        s.umgefaerbt = true;
    }
    Log("Get_Ersatz Tribuene Bank");
    // Nobody is selected at this point, so the overlay covers the whole eleven.
    Get_Raumdeckung(Aufstellung_Aktuell);
    Log("Get Fussballfeld");
    Log("Get Automatikbalken");
    Log("Get Automatikleiste");
    Panel_Bauen();
    Log("SchowTabelle");
    Panel_Zeigen();
    Draw_Spieler_Zeile(-1, 0);
    Show_StdPointer();
    // Started last, so that presses made while the board was loading do not count.
    s.klicks.Start();
    Log("Ende");
}

// Frees the pictures and sliders and clears the selection. The switches of the buttons and
// s.arbeit are kept, so Gegner and Raumdeckung are still set on the next visit; Aufstellung_Reset
// clears those as well.
void DeInit_Aufstellung()
{
    Protokoll(" DeInit: Tabelle MaskeRP");
    s.panel = Free_Bild(s.panel);
    Protokoll(" DeInit: Ersetz SP Tribue SP");
    s.bank = Free_Bild(s.bank);
    s.bank_leer = Free_Bild(s.bank_leer);
    s.tribuene = Free_Bild(s.tribuene);
    s.tribuene_leer = Free_Bild(s.tribuene_leer);
    Protokoll(" DeInit: Norm SP");
    for (auto& seite : s.symbole)
        for (auto& b : seite) b = Free_Bild(b);
    // The next load brings uncoloured symbols, so the colouring has to run again.
    s.umgefaerbt = false;
    Protokoll(" DeInit: Schiebe Button");
    s.regler_rahmen = Free_Bild(s.regler_rahmen);
    Protokoll(" DeInit: VScroll Delete");
    Regler_Freigeben_Alle();
    Protokoll(" DeInit: Bewegung");
    s.ellipse = Free_Bild(s.ellipse);
    Protokoll(" DeInit: Fussballfeld");
    s.feld = Free_Bild(s.feld);
    s.feld_stufe = -1;
    Protokoll(" DeInit: Raumdeckung");
    s.zonen = Free_Bild(s.zonen);
    Aufstellung_Freigeben();
    s.hover_eigen = s.hover_gegner = -1;
    Aufstellung_Aktuell = -1;
}

// One round of input. A button or a press on a player ends the pass early, because the board has
// been redrawn by then; the opponent and the preset bar get their turn only when neither happened.
void Aufstellung_Seite_Pass(Bild* arbeit)
{
    s.arbeit = arbeit;
    // 1. the buttons
    const int k = Handle_TextButtons_Hover(arbeit, Aufstellung_Buttons, AUFSTELLUNG_KNOEPFE, 0, 0);
    // The Aufstellung button stands for this very page, so pressing it does nothing here.
    if (k >= 0 && k != KNOPF_AUFSTELLUNG) {
        if (k == KNOPF_DATEN_A || k == KNOPF_DATEN_B) {
            // Read before the page is left, so the club shown does not depend on what leaving does
            // to the view.
            const int verein = Aufstellung_Verein[0];
            Leave_Setup_Seite();
            Show_Team_Information(k == KNOPF_DATEN_A ? 1 : 0, verein);
            Get_Tabelle_Aufstellung(arbeit, Global_Rasen_Bild);
        } else {
            if (k == KNOPF_GEGNER || k == KNOPF_RAUMDECKUNG)
                Aufstellung_Buttons[k].Gewaehlt = uint8_t(!Aufstellung_Buttons[k].Gewaehlt);
            if (k == KNOPF_AUTOMATIK) Show_Aufstellung_Automatik();
            if (arbeit && Global_Rasen_Bild)
                Redraw_TextButtons(arbeit, Global_Rasen_Bild, Aufstellung_Buttons, AUFSTELLUNG_KNOEPFE);
            // The preset dialog may have changed the line-up, so the view is read in again and the
            // zones dropped before the redraw.
            Init_TeamVars();
            s.zonen = Free_Bild(s.zonen);
            Neu_Zeichnen();
        }
        // the dialog's clicks were its own
        s.klicks.Start();
        return;
    }
    // 2. the sliders
    Refresh_Spieler_Regler();
    // 3. hover and press over the own players
    int gedrueckt = 0;
    const int p = Hit_Aufstellung_Eigene(&gedrueckt);
    if (p >= 0 && gedrueckt) {
        // The first press on a player selects him; a press on the player already selected starts a
        // drag at once.
        if (p == Aufstellung_Aktuell) {
            // a click made during the drag is the board's next one (a refused
            // drop's notice spends its own)
            Drag_Aufstellung_Spieler(p);
        } else {
            // Selecting comes first because the zone drawing takes its player from
            // Aufstellung_Aktuell.
            Mark_Aufstellung_Slot(p);
            if (Aufstellung_Buttons[KNOPF_RAUMDECKUNG].Gewaehlt) Get_Raumdeckung(p);
            if (Ist_Feld(Aufstellung_Teams[0], p)) Draw_Spieler_Zone(p, Hervorhebung());
            // Drawn after the zone and the frame; it also drops the sliders of the player selected
            // before, and the next pass makes new ones.
            Draw_Spieler_Zeile(p, 0);
            Wait_Ticks(DRUCK_TICKS);
            // The button's state has to be read in again after the wait, or the test below would
            // see the state from before it.
            Eingabe_Abfragen();
            // a click let go during the wait only marks the player; so does
            // one pressed again since, a click of its own
            if (Get_Maus_Gehalten() == 1 && Maus_Druck_Nummer() == s.druck_nummer) Drag_Aufstellung_Spieler(p);
        }
        return;
    }
    // 4. the opponent
    if (p < 0 && Aufstellung_Buttons[KNOPF_GEGNER].Gewaehlt && Aufstellung_Verein[1] >= 0) Hit_Aufstellung_Gegner();
    // 5. the preset bar
    if (Automatikbalken_Pass()) {
        // A preset moves players, so the cached zones no longer fit.
        s.zonen = Free_Bild(s.zonen);
        Neu_Zeichnen();
    }
}

namespace {

// Builds the buttons from the two tables, which must keep the same order. Each is replaced whole,
// so the Gegner and Raumdeckung switches go off as well.
void Knoepfe_Start()
{
    for (int i = 0; i < AUFSTELLUNG_KNOEPFE; i++) {
        Aufstellung_Buttons[i] = TextButton{};
        Aufstellung_Buttons[i].Text = KNOPF_TEXTE[i];
        Aufstellung_Buttons[i].X = KNOPF_XY[i][0];
        Aufstellung_Buttons[i].Y = KNOPF_XY[i][1];
        Aufstellung_Buttons[i].Aktiv = 1;
    }
    Aufstellung_Buttons[KNOPF_AUFSTELLUNG].Gewaehlt = 1;
}

// the buttons hold their start state from program load on
const int bereit = (Knoepfe_Start(), 0);

}  // namespace

// Returns the board to its state at program start. The release comes first, then the two things it
// leaves standing: the borrowed work picture and the button switches.
void Aufstellung_Reset()
{
    DeInit_Aufstellung();
    s.arbeit = nullptr;
    Knoepfe_Start();
}
