/*
 * Shows one section of a world map, brightens a country in it and tells which country the mouse
 * points at. Show_Weltkarte loads the same cut of two pictures: the visible map, and a key picture
 * whose pixel values are compared with the colours of Land_Tabelle. Both the brightening and the
 * mouse search read the key picture, so neither does anything until Show_Weltkarte has loaded one.
 * The pictures, the section number and the country last marked or pointed at are shared file
 * state; Free_Weltkarte drops the pictures.
 */
#include "ui/weltkarte.h"

#include <cstring>

#include "gfx/blit.h"
#include "gfx/bild.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "ui/bildschirm.h"
#include "screens/office/statistik_wm.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "world/weltdaten.h"

const Land_Eintrag Land_Tabelle[LAENDER_ANZAHL] = {
    {0x001F, 0, 815, 356974},    {0x1019, 0, 465, 130383},    {0x27E0, 0, 572, 301268},
    {0xBE60, 0, 580, 543965},    {0x201F, 0, 392, 505992},    {0x0664, 0, 154, 40844},
    {0xFBA0, 0, 101, 30519},     {0xDFE0, 0, 52, 43077},      {0xC80C, 0, 88, 449964},
    {0xF800, 5, 1470, 17000000}, {0xC880, 0, 384, 323250},    {0xF81F, 0, 72, 41293},
    {0xFD40, 0, 80, 83853},      {0x07E6, 0, 52, 77213},      {0xC800, 0, 15, 14093},
    {0x07F7, 0, 36, 70284},      {0xF900, 0, 28, 20763},      {0x067F, 0, 104, 131990},
    {0x045F, 0, 7, 9251},        {0x023F, 0, 4, 316},         {0xA81F, 0, 43, 323877},
    {0x07E0, 0, 99, 92389},      {0xC80C, 0, 51, 338145},     {0xF80A, 0, 619, 774815},
    {0x8FE0, 0, 4, 2586},        {0xD81F, 0, 103, 78884},     {0xD81F, 0, 54, 49012},
    {0x501F, 0, 101, 93032},     {0x1660, 0, 228, 238391},    {0xF811, 0, 45, 56538},
    {0x501F, 0, 88, 110912},     {0x5019, 0, 37, 65200},      {0x8819, 2, 1618, 8500000},
    {0x0339, 2, 346, 2780000},   {0xCA20, 2, 32, 177414},     {0xCAA0, 2, 238, 1290000},
    {0xCC40, 1, 2633, 9363520},  {0xCDC0, 4, 181, 7710000},   {0xCE60, 2, 143, 756626},
    {0xF81B, 1, 937, 1960000},   {0x8E60, 5, 450, 99263},     {0xC819, 3, 132, 475442},
    {0x4660, 3, 270, 446550},    {0xFFE0, 5, 12000, 9560000}, {0x0660, 2, 351, 1140000},
    {0x0019, 3, 1117, 923768},   {0x066A, 2, 74, 1100000},    {0x0673, 1, 295, 9970000},
    {0x0679, 4, 1976, 1910000},  {0x0559, 3, 30, 10400},      {0x6660, 3, 179, 2150000},
    {0x0199, 5, 1251, 377801},   {0xFEE0, 3, 204, 438317},    {0x07FF, 3, 15, 17818},
    {0x3079, 3, 629, 1000000},   {0xF806, 3, 41, 56785},      {0x07EE, 3, 175, 238533},
    {0x0559, 3, 145, 97740},     {0x57E0, 3, 415, 1220000},   {0xC817, 3, 147, 185180},
    {0xC847, 4, 36, 270534},     {0xAFE0, 3, 56, 21056},
};

namespace {

Bild* karte = nullptr;      // the map section in the screen's depth
Bild* schluessel = nullptr;  // the key section, 16 bits
int teil_gezeigt = -1;
int land_gezeigt = -1;
// Also set by Draw_Land_Markiert, so a country that was just marked does not count as newly
// pointed at.
int land_unter_maus = -1;

constexpr int PANEL_BR = 440, PANEL_HO = 300;
constexpr int PANEL_X = 100, PANEL_Y = 60;

// Rows start Zeilen_Bytes apart, which need not be twice the width. Nothing is checked here: b
// must hold 16-bit pixels and (x, y) must lie inside it.
uint16_t Pixel16(const Bild* b, int x, int y)
{
    uint16_t v;
    std::memcpy(&v, b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + static_cast<size_t>(x) * 2, 2);
    return v;
}

// Each channel, taken where it stands, times 220 / 100, limited to its mask.
uint16_t Aufhellen(uint16_t v, const uint16_t* masken)
{
    uint32_t aus = 0;
    for (int k = 0; k < 3; k++) {
        // Green of a 16-bit pixel, mask 0x07E0: 512 becomes 1126, and the mask below cuts that to
        // 1120, as the odd 6 would run into blue. 1024 would give 2252 and is limited to 2016.
        uint32_t c = (v & masken[k]) * 220u / 100u;
        if (c > masken[k]) c = masken[k];
        aus |= c & masken[k];
    }
    return static_cast<uint16_t>(aus);
}

}  // namespace

int32_t Get_Land_Farbe(int land)
{
    return land >= 0 && land < LAENDER_ANZAHL ? Land_Tabelle[land].farbe : -1;
}

void Free_Weltkarte()
{
    karte = Free_Bild(karte);
    schluessel = Free_Bild(schluessel);
    teil_gezeigt = -1;
}

void Show_Weltkarte(Bild* panel, int x, int y, int land)
{
    if (land < 0 || land >= LAENDER_ANZAHL) return;
    land_gezeigt = land;
    Free_Weltkarte();
    const int teil = Land_Tabelle[land].teil;
    const int tiefe = Ui_Farbtiefe();
    char pfad[PFAD_LAENGE];
    std::snprintf(pfad, sizeof pfad, "%s", Make_Path("world.all", DIR_GRAFIK));
    karte = Load_All_Cut(pfad, Paletten_Puffer, tiefe, Karten_Teil_X(teil), Karten_Teil_Y(teil), KARTEN_TEIL_BR,
                         KARTEN_TEIL_HO);
    std::snprintf(pfad, sizeof pfad, "%s", Make_Path("worldc.all", DIR_GRAFIK));
    // Read at 16 bits whatever the screen depth, because its pixels are compared with the 16-bit
    // colours of the table.
    schluessel = Load_All_Cut(pfad, Paletten_Puffer, 16, Karten_Teil_X(teil), Karten_Teil_Y(teil), KARTEN_TEIL_BR,
                              KARTEN_TEIL_HO);
    // The loops over the key rely on these sizes and check no bounds; a smaller key would be read
    // past its end. Without the key the plain map still appears, but marking and pointing do
    // nothing.
    if (schluessel && (schluessel->Map->Br != KARTEN_TEIL_BR || schluessel->Map->Ho != KARTEN_TEIL_HO))
        schluessel = Free_Bild(schluessel);
    teil_gezeigt = teil;
    if (karte && panel) Blit_Bild(karte, 0, 0, KARTEN_TEIL_BR, KARTEN_TEIL_HO, panel, x, y);
    if (panel) Blit_Bild(panel, 0, 0, PANEL_BR, PANEL_HO, &Screen_Bild, PANEL_X, PANEL_Y);
    Draw_Land_Markiert(panel, x, y, land);
}

void Draw_Land_Markiert(Bild* bild, int x, int y, int land)
{
    if (!schluessel || !bild || land < 0 || land >= LAENDER_ANZAHL) return;
    land_unter_maus = land;
    const int tiefe = bild->Map->Tiefe;
    if (tiefe != 15 && tiefe != 16) return;
    static const uint16_t masken16[3] = {0xF800, 0x07E0, 0x001F};
    static const uint16_t masken15[3] = {0x7C00, 0x03E0, 0x001F};
    // The area is lifted into a scratch picture so that a pixel has the same coordinates there as
    // in the key picture, wherever (x, y) lies in bild.
    Bild* arbeit = Alloc_Bild(KARTEN_TEIL_BR, KARTEN_TEIL_HO, tiefe);
    if (!arbeit) return;
    Blit_Bild(bild, x, y, KARTEN_TEIL_BR, KARTEN_TEIL_HO, arbeit, 0, 0);
    const uint16_t farbe = static_cast<uint16_t>(Land_Tabelle[land].farbe);
    for (int py = 0; py < KARTEN_TEIL_HO; py++)
        for (int px = 0; px < KARTEN_TEIL_BR; px++) {
            if (Pixel16(schluessel, px, py) != farbe) continue;
            uint8_t* p = arbeit->Map->Pixel + static_cast<size_t>(py) * arbeit->Map->Zeilen_Bytes + static_cast<size_t>(px) * 2;
            uint16_t v;
            std::memcpy(&v, p, 2);
            // The pixel is changed from its present value, so a second call over the same area
            // brightens it once more.
            v = Aufhellen(v, tiefe == 16 ? masken16 : masken15);
            std::memcpy(p, &v, 2);
        }
    Blit_Bild(arbeit, 0, 0, KARTEN_TEIL_BR, KARTEN_TEIL_HO, bild, x, y);
    Free_Bild(arbeit);
}

int Find_Weltkarte_Land(int x, int y)
{
    if (!schluessel) return -1;
    if (!Maus_In_Rect(x, y, KARTEN_TEIL_BR, KARTEN_TEIL_HO)) return -1;
    const int mx = Maus_Zustand.Hot_X - x, my = Maus_Zustand.Hot_Y - y;
    if (mx < 0 || my < 0 || mx >= KARTEN_TEIL_BR || my >= KARTEN_TEIL_HO) return -1;
    const int32_t pixel = Pixel16(schluessel, mx, my);
    for (int land = 0; land < LAENDER_ANZAHL; land++) {
        // The lowest index wins where two entries of the section have the same colour.
        if (Land_Tabelle[land].teil != teil_gezeigt || Land_Tabelle[land].farbe != pixel) continue;
        if (land != land_unter_maus) {
            Get_Tabelle_WM_Land(Arbeits_Bild, NATIONALTEAM_HEIM + land);
            land_unter_maus = land;
        }
        return land;
    }
    // Restored once on the step from a country to a point of the section without one; later polls
    // find -1 and draw nothing.
    if (land_unter_maus != -1) {
        land_unter_maus = -1;
        if (karte) Blit_Bild(karte, 0, 0, KARTEN_TEIL_BR, KARTEN_TEIL_HO, &Screen_Bild, x, y);
    }
    return -1;
}

int Weltkarte_Teil() { return teil_gezeigt; }
int Weltkarte_Land_Unter_Maus() { return land_unter_maus; }
