#include "screens/squad/taktik.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "screens/office/menu_statistik.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/rechner.h"
#include "gfx/bild.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/stadion_alterung.h"
#include "world/zufall.h"

Taktik_Rechteck Taktik_Hotspot[TAKTIK_HOTSPOTS];
int32_t Taktik_Deko[8];

namespace {

constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 350;
constexpr int BRETT_PANEL_X = 15, BRETT_PANEL_Y = 0;
// The strip below the panel where the cards that are off lie.
constexpr Taktik_Rechteck FUSS = {130, 410, 400, 70};
// Which byte each hot-spot edits.
constexpr int HOTSPOT_BYTE[TAKTIK_HOTSPOTS] = {3, 1, 2, 0, 5, 9, 6, 8, 10, 4, 7, -1};
constexpr int PRAEMIE_SCHRITT = 500, PRAEMIE_START = 1000;

struct Zustand {
    int32_t werte[TAKTIK_WERTE] = {};
    int16_t px[10] = {}, py[10] = {};  // the field players on the small pitch
    int hover = -1;
    Maus_Klicks klicks;  // the board's presses since the page was shown
    Bild* sprite[TAKTIK_SPRITES] = {};
    uint32_t sprite_schluessel = 0;
    Bild* brett = nullptr;
    uint32_t brett_schluessel = 0;
    Bild* ziffern = nullptr;
    uint32_t ziffern_schluessel = 0;
};
Zustand s;

int Tiefe() { return Ui_Farbtiefe(); }

Bild* Schnitt(const char* datei, int x, int y, int w, int h)
{
    return Load_All_Cut(Make_Path(datei, DIR_GRAFIK), Tiefe() == 8 ? nullptr : Paletten_Puffer, Tiefe(), x, y, w, h);
}

// Screen coordinates on the board to the target picture whose board corner is at (x, y).
int Zx(int sx, int x) { return sx - TAKTIK_BRETT_SCHIRM_X + x; }
int Zy(int sy, int y) { return sy - TAKTIK_BRETT_SCHIRM_Y + y; }

void Sprite(Bild* ziel, int i, int zx, int zy)
{
    if (!ziel || i < 0 || i >= TAKTIK_SPRITES || !s.sprite[i]) return;
    const Taktik_Rechteck r = TAKTIK_SPRITE[size_t(i)];
    Blit_Masked(s.sprite[i], 0, 0, r.w, r.h, ziel, zx, zy, s.sprite_schluessel);
}

void Ziffern_Stueck(Bild* ziel, int qx, int qy, int w, int h, int zx, int zy)
{
    if (s.ziffern && ziel) Blit_Masked(s.ziffern, qx, qy, w, h, ziel, zx, zy, s.ziffern_schluessel);
}

bool An(int hotspot) { return s.werte[HOTSPOT_BYTE[hotspot]] != 0; }

// The card picture of hot-spot 4-9 in its state, plain or highlighted.
int Karten_Sprite(int hotspot, bool hell)
{
    const int k = hotspot - 4;
    if (hotspot >= 8 && !An(hotspot)) return (hell ? TS_KARTE_AUS_HELL : TS_KARTE_AUS) + (hotspot - 8);
    return (hell ? TS_KARTE_HELL : TS_KARTE) + k;
}

// Where the card of hot-spot 4-9 lies now: on the board, or at its foot while
// one of the first four is off.
Taktik_Rechteck Karten_Platz(int hotspot)
{
    if (hotspot < 8 && !An(hotspot)) return TAKTIK_KARTE_LIEGT[hotspot - 4];
    return TAKTIK_HOTSPOT_START[hotspot];
}

// A card pinned to the board (shadow, card, its scribble, the pin).
void Karte_Angeheftet(Bild* ziel, int hotspot, int zx, int zy)
{
    Sprite(ziel, TS_SCHATTEN, zx + 4, zy + 4);
    Sprite(ziel, Karten_Sprite(hotspot, false), zx, zy);
    Sprite(ziel, TS_KRITZEL + Taktik_Deko[hotspot - 4] % TAKTIK_KRITZEL, zx + 14, zy + 15);
    Sprite(ziel, TS_NADEL + ((Taktik_Deko[6] + hotspot) & 1), zx + TAKTIK_KARTE_BR / 2 - 5, zy - 4);
}

void Schirm_Kopie(Bild* quelle, const Taktik_Rechteck& r)
{
    if (!quelle || !Screen_Da()) return;
    Hide_Pointer();
    Blit_Bild(quelle, r.x, r.y, r.w + 1, r.h + 1, &Screen_Bild, r.x, r.y);
    Show_Pointer();
}

// The hover feedback of hot-spot h on the screen.
void Hover_Zeigen(int h)
{
    if (!Screen_Da() || h < 0) return;
    const Taktik_Rechteck r = Taktik_Hotspot[h];
    if (h == 3 || h == 10) {
        Tint_Taktik_Rot(&Screen_Bild, r.x, r.y, r.w, r.h, TAKTIK_LINIE_MAX, TAKTIK_ROT);
        return;
    }
    if (h == 11) {
        Tint_Taktik(&Screen_Bild, r.x, r.y, r.w, r.h);
        return;
    }
    Hide_Pointer();
    if (h <= 2) Sprite(&Screen_Bild, TS_PUNKT_HELL, r.x, r.y);
    else Sprite(&Screen_Bild, Karten_Sprite(h, true), r.x, r.y);
    Show_Pointer();
}

// Applies fn to every pixel of the rectangle, on a copy when the picture is the screen.
template <typename Fn>
void Pixel_Aendern(Bild* bild, int x, int y, int w, int h, Fn fn)
{
    if (!bild || !bild->Map || w <= 0 || h <= 0) return;
    const bool schirm = bild == &Screen_Bild;
    Bild* ziel = bild;
    int ox = x, oy = y;
    if (schirm) {
        ziel = Alloc_Bild(w, h, bild->Map->Tiefe);
        if (!ziel) return;
        Hide_Pointer();
        Blit_Bild(bild, x, y, w, h, ziel, 0, 0);
        ox = oy = 0;
    }
    const int br = ziel->Map->Br, ho = ziel->Map->Ho;
    for (int j = std::max(oy, 0); j < std::min(oy + h, ho); j++)
        for (int i = std::max(ox, 0); i < std::min(ox + w, br); i++) {
            const uint32_t alt = Read_Pixel(ziel, i, j);
            const uint32_t neu = fn(alt);
            if (neu != alt) Write_Pixel(ziel, i, j, uint16_t(neu));
        }
    if (schirm) {
        Blit_Bild(ziel, 0, 0, w, h, bild, x, y);
        Free_Bild(ziel);
        Show_Pointer();
    }
}

// The win bonus: label, digits right-aligned with a separator after every
// three from the right, and the unit.
void Praemie_Zeichnen(Bild* ziel, int x, int y, int32_t betrag)
{
    Ziffern_Stueck(ziel, TATI_LABEL.x, TATI_LABEL.y, TATI_LABEL.w, TATI_LABEL.h, Zx(TAKTIK_LABEL_X, x),
                   Zy(TAKTIK_LABEL_Y, y));
    const std::string ziffern = std::to_string(std::clamp<int32_t>(betrag, 0, TAKTIK_PRAEMIE_MAX));
    int rechts = Zx(TAKTIK_BETRAG_RECHTS, x);
    const int zy = Zy(TAKTIK_BETRAG_Y, y);
    Ziffern_Stueck(ziel, TATI_EINHEIT.x, TATI_EINHEIT.y, TATI_EINHEIT.w, TATI_EINHEIT.h, rechts + 4, zy);
    const int n = int(ziffern.size());
    for (int k = 0; k < n; k++) {
        if (k > 0 && k % 3 == 0) {
            rechts -= TATI_TRENNER.w;
            Ziffern_Stueck(ziel, TATI_TRENNER.x, TATI_TRENNER.y, TATI_TRENNER.w, TATI_TRENNER.h, rechts, zy);
        }
        rechts -= TATI_ZIFFER_BR;
        const int d = ziffern[size_t(n - 1 - k)] - '0';
        Ziffern_Stueck(ziel, TATI_ZIFFER_BR * d, 0, TATI_ZIFFER_BR, TATI_HO, rechts, zy);
    }
}

}  // namespace

void Load_Taktik_Werte()
{
    const int m = Aktiver_Manager();
    for (int i = 0; i < TAKTIK_WERTE; i++) s.werte[i] = m >= 0 ? int8_t(Manager[m].Taktik_Werte[i]) : 0;
    for (int p = 0; p < 10; p++) {
        const Kaderplatz& k = Kaderplatz_Tabelle[m >= 0 ? m : 0][p + 1];
        s.px[p] = int16_t(std::clamp<int>(k.Position_X, 0, 350) * TAKTIK_FELD_BR / 350);
        s.py[p] = int16_t(std::clamp<int>(k.Position_Y, 0, 177) * TAKTIK_FELD_HO / 177);
    }
}

void Store_Taktik_Werte()
{
    const int m = Aktiver_Manager();
    if (m < 0) return;
    for (int i = 0; i < TAKTIK_WERTE; i++) Manager[m].Taktik_Werte[i] = uint8_t(s.werte[i]);
}

int32_t Taktik_Wert(int i) { return i >= 0 && i < TAKTIK_WERTE ? s.werte[i] : 0; }

void Load_Taktik_Symbole()
{
    bool fehlt = false;
    for (Bild* b : s.sprite) fehlt = fehlt || !b;
    if (fehlt) {
        if (Bild* bogen = Schnitt("taktik1.all", 0, 0, TAKTIK1_BR, TAKTIK1_HO)) {
            // the sheet's last pixel is never part of a sprite
            s.sprite_schluessel = Read_Pixel(bogen, TAKTIK1_BR - 1, TAKTIK1_HO - 1);
            for (int i = 0; i < TAKTIK_SPRITES; i++) {
                if (s.sprite[i]) continue;
                const Taktik_Rechteck r = TAKTIK_SPRITE[size_t(i)];
                s.sprite[i] = Alloc_Bild(r.w, r.h, bogen->Map->Tiefe);
                if (s.sprite[i]) Blit_Bild(bogen, r.x, r.y, r.w, r.h, s.sprite[i], 0, 0);
            }
            Free_Bild(bogen);
        }
    }
    if (!s.brett) {
        s.brett = Schnitt("taktik2.all", TAKTIK_BRETT.x, TAKTIK_BRETT.y, TAKTIK_BRETT.w, TAKTIK_BRETT.h);
        // the board leaves its top-left corner free
        if (s.brett) s.brett_schluessel = Read_Pixel(s.brett, 0, 0);
    }
    if (!s.ziffern) {
        s.ziffern = Schnitt("tatifont.all", 0, 0, TATIFONT_BR, TATIFONT_HO);
        if (s.ziffern) s.ziffern_schluessel = Read_Pixel(s.ziffern, TATIFONT_BR - 1, TATIFONT_HO - 1);
    }
}

void Draw_Taktikbrett(Bild* panel, int x, int y)
{
    // the decorations come from the stored seed, and the game's own sequence goes on untouched
    const int32_t zustand = Zufall_Spiel_Zustand;
    Zufall_Spiel_Zustand = Angebots_Startwert;
    for (int32_t& d : Taktik_Deko) d = Get_Zufall_Spiel(0, 16);
    Zufall_Spiel_Zustand = zustand;

    std::copy(TAKTIK_HOTSPOT_START, TAKTIK_HOTSPOT_START + TAKTIK_HOTSPOTS, Taktik_Hotspot);
    if (!panel) return;
    if (s.brett) Blit_Masked(s.brett, 0, 0, TAKTIK_BRETT.w, TAKTIK_BRETT.h, panel, x, y, s.brett_schluessel);

    const int taktik = std::clamp<int32_t>(s.werte[0], 0, 3);
    if (taktik == 0 || taktik == 3)
        Sprite(panel, taktik == 0 ? TS_EXTRA_0 : TS_EXTRA_3, Zx(TAKTIK_EXTRA_X, x), Zy(TAKTIK_EXTRA_Y, y));
    for (int p = 0; p < 10; p++) {
        const int sx = TAKTIK_FELD_X + s.px[p], sy = TAKTIK_FELD_Y + s.py[p];
        Sprite(panel, TS_PFEIL + taktik, Zx(sx + 2, x), Zy(sy - TAKTIK_PFEIL_HO / 2, y));
        Sprite(panel, TS_SPIELER, Zx(sx - TAKTIK_SPIELER_SEITE / 2, x), Zy(sy - TAKTIK_SPIELER_SEITE / 2, y));
    }

    // bytes 3, 1 and 2: a picture each, with its dot beside it
    constexpr int BILD_BYTE[3] = {3, 1, 2};
    constexpr int BILD_ERSTES[3] = {TS_BILD_PASS, TS_BILD_BREITE, TS_BILD_SCHUSS};
    for (int k = 0; k < 3; k++) {
        const int stufe = std::clamp<int32_t>(s.werte[BILD_BYTE[k]], 0, 3);
        const int by = TAKTIK_BILD_Y + TAKTIK_BILD_ABSTAND * k;
        Sprite(panel, BILD_ERSTES[k] + stufe, Zx(TAKTIK_BILD_X, x), Zy(by, y));
        const Taktik_Rechteck r = Taktik_Hotspot[k];
        Sprite(panel, TS_PUNKT, Zx(r.x, x), Zy(r.y, y));
    }

    // the gauge fills downward
    const int elemente = std::clamp<int32_t>(s.werte[7], 0, 10);
    for (int i = 0; i < elemente; i++)
        Sprite(panel, TS_ANZEIGE, Zx(TAKTIK_ANZEIGE_X, x), Zy(TAKTIK_ANZEIGE_Y + TAKTIK_ANZEIGE_SCHRITT * i, y));

    for (int h = 4; h <= 9; h++) {
        Taktik_Hotspot[h] = Karten_Platz(h);
        if (h < 8 && !An(h)) continue;  // lies at the foot, outside the panel
        Karte_Angeheftet(panel, h, Zx(Taktik_Hotspot[h].x, x), Zy(Taktik_Hotspot[h].y, y));
    }

    const int m = Aktiver_Manager();
    Praemie_Zeichnen(panel, x, y, m >= 0 ? Manager[m].Halbzeit[HZ_PRAEMIE] : 0);
}

void Draw_Taktik_Fuss(Bild* arbeit, Bild* hintergrund)
{
    if (!arbeit) return;
    if (hintergrund) Blit_Bild(hintergrund, FUSS.x, FUSS.y, FUSS.w, FUSS.h, arbeit, FUSS.x, FUSS.y);
    for (int h = 4; h < 8; h++) {
        if (An(h)) continue;
        const Taktik_Rechteck r = Taktik_Hotspot[h];
        Sprite(arbeit, Karten_Sprite(h, false), r.x, r.y);
        Sprite(arbeit, TS_KRITZEL + Taktik_Deko[h - 4] % TAKTIK_KRITZEL, r.x + 14, r.y + 15);
    }
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(arbeit, FUSS.x, FUSS.y, FUSS.w, FUSS.h, &Screen_Bild, FUSS.x, FUSS.y);
        Show_Pointer();
    }
}

namespace {
// The page drawn anew; its reading of the board goes on.
void Taktik_Bauen(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Taktik");
    s.hover = -1;
    Load_Taktik_Symbole();
    Load_Taktik_Werte();
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, PANEL_BR, PANEL_HO);
    const Statistik_Feld felder[] = {{0, 0, PANEL_BR, 16, uint16_t(Farb_Tabelle[STATISTIK_FARBE_BAND])}};
    Bild* p = Compose_Panel(hintergrund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, felder, 1);
    if (!p) {
        Draw_Taktikbrett(nullptr, BRETT_PANEL_X, BRETT_PANEL_Y);
        return;
    }
    if (Helv09) Set_Font(p, Helv09, 0, 1);
    Draw_Text_Tags(p, "@TZ0220Taktik Einstellungen", 0, 4, STATISTIK_TEXTFARBE, nullptr);
    Draw_Taktikbrett(p, BRETT_PANEL_X, BRETT_PANEL_Y);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, PANEL_X, PANEL_Y);
    Free_Bild(p);
    Draw_Taktik_Fuss(arbeit, hintergrund);
}
}  // namespace

void Get_Tabelle_Taktik(Bild* arbeit, Bild* hintergrund)
{
    s.klicks.Start();
    Taktik_Bauen(arbeit, hintergrund);
}

int Taktik_Anzeige_Wert(int y) { return y < 351 ? 0 : std::clamp((y - 351) / TAKTIK_ANZEIGE_SCHRITT, 0, 10); }

namespace {
// The hot spot at a point, -1 none.
int Hotspot_Bei(int x, int y)
{
    for (int i = 0; i < TAKTIK_HOTSPOTS; i++) {
        const Taktik_Rechteck& r = Taktik_Hotspot[i];
        if (x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h) return i;
    }
    return -1;
}
}  // namespace

int Hit_Taktik(int* wert)
{
    int16_t mx = 0, my = 0;
    Maus_Position(&mx, &my);
    const int h = Hotspot_Bei(mx, my);
    if (h != s.hover) {
        // the old feedback goes: the work picture holds the board as drawn
        if (s.hover >= 0) Schirm_Kopie(Arbeits_Bild, Taktik_Hotspot[s.hover]);
        Hover_Zeigen(h);
        s.hover = h;
    }
    // the hot spot a press was made on, and the display's value there,
    // wherever the hand is now
    int x = 0, y = 0;
    while (s.klicks.Links(&x, &y)) {
        const int k = Hotspot_Bei(x, y);
        if (k < 0) continue;
        if (k == 10 && wert) *wert = Taktik_Anzeige_Wert(y);
        return k;
    }
    return -1;
}

void Tint_Taktik_Rot(Bild* bild, int x, int y, int w, int h, uint32_t schwelle, uint16_t farbe)
{
    Pixel_Aendern(bild, x, y, w, h, [&](uint32_t c) { return c <= schwelle ? uint32_t(farbe) : c; });
}

void Tint_Taktik(Bild* bild, int x, int y, int w, int h)
{
    // half the pixel, half a warm yellow
    Pixel_Aendern(bild, x, y, w, h, [](uint32_t c) { return ((c & 0xF7DEu) >> 1) + (0xFF80u >> 1 & 0x7BEFu); });
}

int Taktik_Klick(int h, int wert)
{
    const int m = Aktiver_Manager();
    if (m < 0 || h < 0 || h >= TAKTIK_HOTSPOTS) return 0;
    if (h == TAKTIK_PRAEMIE_HOTSPOT) {
        const int32_t neu = Show_Rechner("Spielerpr\x84mie", 0, TAKTIK_PRAEMIE_MAX | RECHNER_MAX_MARKE, PRAEMIE_SCHRITT, 5,
                                         0, PRAEMIE_START);
        if (neu < 0) return 0;
        Manager[m].Halbzeit[HZ_PRAEMIE] = std::min(neu, TAKTIK_PRAEMIE_MAX);
        return 1;
    }
    int32_t& b = s.werte[HOTSPOT_BYTE[h]];
    if (h <= 3) {
        b = (std::clamp<int32_t>(b, 0, 3) + 1) % 4;
        // changing the basic tactic by hand ends its delegation
        if (h == 3 && m < FORMATION_MANAGER) Formation_Wahl[m][2] = 0;
    } else if (h <= 9) {
        b = b ? 0 : 1;
    } else {
        if (b == wert) return 0;
        b = wert;
    }
    return 1;
}

void Taktik_Seite_Pass(Bild* arbeit)
{
    int wert = 0;
    const int h = Hit_Taktik(&wert);
    if (h < 0) return;
    // One step per press, counted by the presses: two quick ones are two
    // steps, so no wait for the release spends the second. The bonus's
    // calculator opens with the button let go, and its presses are its own.
    if (h == TAKTIK_PRAEMIE_HOTSPOT) Maus_Loslassen_Warten(Maus_Druck_Nummer());
    const int geaendert = Taktik_Klick(h, wert);
    if (h == TAKTIK_PRAEMIE_HOTSPOT) s.klicks.Start();
    if (!geaendert) return;
    Store_Taktik_Werte();
    Taktik_Bauen(arbeit, Global_Rasen_Bild);
}

void DeInit_Taktik()
{
    s.brett = Free_Bild(s.brett);
    s.ziffern = Free_Bild(s.ziffern);
    for (Bild*& b : s.sprite) b = Free_Bild(b);
    s.hover = -1;
}

void Taktik_Reset()
{
    DeInit_Taktik();
    s = Zustand{};
    std::copy(TAKTIK_HOTSPOT_START, TAKTIK_HOTSPOT_START + TAKTIK_HOTSPOTS, Taktik_Hotspot);
    std::fill(Taktik_Deko, Taktik_Deko + 8, 0);
}
