/*
 * Plays a board vote step by step in a panel on the screen. Show_Vorstandswahl lays the
 * background, lets Get_Tabelle_Vereinswahl load the pictures and compose a base panel, and then
 * calls Draw_Vereinswahl_Schritt for each step with a pause after it. A step copies the base
 * panel, adds that step's bars, percentages and blended picture, and puts the result on the
 * screen. The figures come from Vereinswahl_Stimmen, which has to be filled beforehand.
 */
#include "screens/office/vereinswahl_seite.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "business/vereinswahl.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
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
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "world/datum.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"

// The margin cut off at both ends of the yes share, one value per step. Abstimmung_Blendstufe
// divides by 100 - 2 * margin, so a value has to stay below 50; the last one, 49, leaves a divisor
// of 2.
const int ABSTIMMUNG_RAND[ABSTIMMUNG_SCHRITTE] = {0,  2,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                  19, 20, 21, 23, 25, 26, 28, 29, 32, 35, 38, 40, 46, 48, 49};

Bild* Abstimmung_Nein = nullptr;
Bild* Abstimmung_Ja = nullptr;

namespace {

constexpr const char* BILDER = "picversm.all";
constexpr uint16_t TEXTFARBE = STATISTIK_TEXTFARBE;
constexpr uint16_t WEISS = 0xFFFF;
// The panel's bands and cells: the headings, the three rating wells, the
// result's heading, the result cell and the foot with the club and the date.
constexpr int KOPF_Y = 0, BAND_HO = 16, WELLEN_Y = 18, WELLEN_HO = 132;
constexpr int ERGEBNIS_Y = 152, UNTEN_Y = 170, UNTEN_HO = 152, FUSS_Y = 324;
constexpr int WELLE_X[3] = {5, 149, 293}, WELLE_BR = 142;

Bild* rahmen = nullptr;      // the frame round the vote picture
Bild* panel_grund = nullptr;  // the composed panel without a member's values

Bild* Stueck(int x, int y, int w, int h)
{
    return Load_All_Cut(Make_Path(BILDER, DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), x, y, w, h);
}

void Text(Bild* bild, const char* text, int y, uint16_t farbe)
{
    Draw_Text_Tags(bild, text, 0, y, farbe, nullptr);
}

// The overall yes and no shares, each with its per-cent sign centred over
// its bar (x 94 and 348), moved by `versatz` right and down (the shadow).
// The mark-up printer leaves a gap for "%", so these are plain texts, where
// the sign is a glyph.
void Prozente(Bild* bild, int ja, int nein, int versatz, uint16_t farbe)
{
    // Without a font the text width cannot be measured, so nothing is drawn.
    if (!bild || !bild->Schrift) return;
    for (const auto& [wert, mitte] : {std::pair{ja, ABSTIMMUNG_PROZENT_JA_X}, std::pair{nein, ABSTIMMUNG_PROZENT_NEIN_X}}) {
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", wert);
        // Half the width is taken off to centre the text: 20 pixels wide at centre 94 it starts at
        // 84, and its shadow at 87.
        Draw_Text(bild, text, mitte + versatz - Text_Width(bild->Schrift, text) / 2, ABSTIMMUNG_PROZENT_Y + versatz, farbe);
    }
}

void Rahmen_Legen(Bild* bild)
{
    // The frame starts ABSTIMMUNG_RAHMEN pixels left of and above the picture, so that it
    // surrounds it.
    if (rahmen)
        Blit_Masked(rahmen, 0, 0, ABSTIMMUNG_RAHMEN_BR, ABSTIMMUNG_RAHMEN_HO, bild, ABSTIMMUNG_BILD_X - ABSTIMMUNG_RAHMEN,
                    ABSTIMMUNG_BILD_Y - ABSTIMMUNG_RAHMEN, 0);
}

}  // namespace

int Abstimmung_Blendstufe(int ja, int schritt)
{
    // Steps count from 1 and the table from 0; a step out of range takes the nearest entry.
    const int m = ABSTIMMUNG_RAND[std::clamp(schritt, 1, ABSTIMMUNG_SCHRITTE) - 1];
    // The share is held between m and 100 - m and stretched to 0 to 16, so the same share gives a
    // clearer result in later steps. With 60 per cent yes, step 1 (m = 0) gives 60 * 16 / 100 = 9;
    // the last step (m = 49) holds it at 51 and gives 2 * 16 / 2 = 16.
    const int b = (std::min(std::max(ja, m), 100 - m) - m) * 16 / (100 - 2 * m);
    return std::clamp(b, 0, 16);
}

void Draw_Abstimmung_Bild(Bild* bild, int x, int y, int schritt, int ja)
{
    if (!bild || !bild->Map || !Abstimmung_Nein || !Abstimmung_Ja) return;
    // The blend is made in a picture of its own in the target's depth and copied over when
    // finished; without memory for it the target stays as it was.
    Bild* mix = Alloc_Bild(ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, bild->Map->Tiefe);
    if (!mix) return;
    Blend_Bild(Abstimmung_Nein, Abstimmung_Ja, mix, 0, 0, BLEND_MISCHEN, Abstimmung_Blendstufe(ja, schritt));
    Blit_Bild(mix, 0, 0, ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, bild, x + ABSTIMMUNG_BILD_X, y + ABSTIMMUNG_BILD_Y);
    Free_Bild(mix);
}

void Draw_Abstimmung_Balken(Bild* bild, const Vereinswahl_Stimme& s)
{
    if (!bild) return;
    // Shares are held to 1 to 100, so a 0 reaches both the bars and the percentages as 1.
    auto wert = [](int32_t v) { return static_cast<int>(std::clamp<int32_t>(v, 1, 100)); };
    Load_Balken(2);
    for (int r = 0; r < 3; r++) {
        Draw_Balken(bild, ABSTIMMUNG_JA_BALKEN_X[r], ABSTIMMUNG_BALKEN_Y, wert(s.ja[r]), ABSTIMMUNG_FARBE_JA);
        Draw_Balken(bild, ABSTIMMUNG_NEIN_BALKEN_X[r], ABSTIMMUNG_BALKEN_Y, wert(s.nein[r]), ABSTIMMUNG_FARBE_NEIN);
    }
    // Draw_Balken is not told which set to use, so the overall bars' set has to be loaded before
    // they are drawn.
    Load_Balken(3);
    Draw_Balken(bild, ABSTIMMUNG_GESAMT_JA_X, ABSTIMMUNG_GESAMT_Y, wert(s.ja_gesamt), ABSTIMMUNG_FARBE_JA);
    Draw_Balken(bild, ABSTIMMUNG_GESAMT_NEIN_X, ABSTIMMUNG_GESAMT_Y, wert(s.nein_gesamt), ABSTIMMUNG_FARBE_NEIN);
    Free_Balken();
    // the percentages with their shadow three pixels down and right
    if (Helv11) Set_Font(bild, Helv11, 0, 1);
    // The shadow comes first, so the white text covers it where they overlap.
    Prozente(bild, wert(s.ja_gesamt), wert(s.nein_gesamt), 3, TEXTFARBE);
    Prozente(bild, wert(s.ja_gesamt), wert(s.nein_gesamt), 0, WEISS);
}

void Get_Tabelle_Vereinswahl()
{
    Protokoll("Get_Tabelle_Vereinswahl");
    // Frees what an earlier call left, since the pointers are overwritten below.
    Free_Vereinswahl();
    Abstimmung_Nein = Stueck(ABSTIMMUNG_NEIN_X, ABSTIMMUNG_NEIN_Y, ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO);
    Abstimmung_Ja = Stueck(ABSTIMMUNG_JA_X, ABSTIMMUNG_JA_Y, ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO);
    rahmen = Stueck(ABSTIMMUNG_RAHMEN_X, ABSTIMMUNG_RAHMEN_Y, ABSTIMMUNG_RAHMEN_BR, ABSTIMMUNG_RAHMEN_HO);
    if (rahmen) Bild_Transparent(rahmen);

    const auto zelle = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE]);
    const auto band = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_BAND]);
    const Statistik_Feld felder[] = {
        {0, KOPF_Y, VEREINSWAHL_PANEL_BR, BAND_HO, band},
        {WELLE_X[0], WELLEN_Y, WELLE_BR, WELLEN_HO, zelle},
        {WELLE_X[1], WELLEN_Y, WELLE_BR, WELLEN_HO, zelle},
        {WELLE_X[2], WELLEN_Y, WELLE_BR, WELLEN_HO, zelle},
        {0, ERGEBNIS_Y, VEREINSWAHL_PANEL_BR, BAND_HO, band},
        {0, UNTEN_Y, VEREINSWAHL_PANEL_BR, UNTEN_HO, zelle},
        {0, FUSS_Y, VEREINSWAHL_PANEL_BR, BAND_HO, band},
    };
    // The panel is composed from the screen as it stands now, so the page background has to be on
    // it already.
    panel_grund = Compose_Panel(Screen_Da() ? &Screen_Bild : nullptr, VEREINSWAHL_PANEL_X, VEREINSWAHL_PANEL_Y,
                                VEREINSWAHL_PANEL_BR, VEREINSWAHL_PANEL_HO, felder, static_cast<int>(std::size(felder)));
    // The vote pictures stay loaded in this case until Free_Vereinswahl; the steps then draw
    // nothing.
    if (!panel_grund) return;
    Rahmen_Legen(panel_grund);
    if (Helv09) Set_Font(panel_grund, Helv09, 0, 1);
    Text(panel_grund, "@TZ0073Finanzmanagement@TZ0220Mannschaftserfolg@TZ0366Vereinsorganisation", KOPF_Y + 3,
         TEXTFARBE);
    Text(panel_grund, "@TZ0220Abstimmungsergebnis", ERGEBNIS_Y + 3, TEXTFARBE);
    std::string verein, datum;
    // The index is checked before Manager is read; outside the slots the name stays empty and the
    // foot shows the date alone.
    if (Manager_Aktuell < MANAGER_SLOTS) Get_Vereinsname(verein, Manager[Manager_Aktuell].Verein);
    Calc_Datum(Tag_Absolut, &datum, false);
    char fuss[160];
    std::snprintf(fuss, sizeof fuss, "@TL0004%s@TR0436%s", verein.c_str(), datum.c_str());
    Text(panel_grund, fuss, FUSS_Y + 3, TEXTFARBE);
    SchowTabelle(panel_grund, Arbeits_Bild, PANEL_BLENDEN, VEREINSWAHL_PANEL_X, VEREINSWAHL_PANEL_Y);
}

void Draw_Vereinswahl_Schritt(int schritt)
{
    // The range check also guards the index schritt - 1 into Vereinswahl_Stimmen below.
    if (!panel_grund || schritt < 1 || schritt > ABSTIMMUNG_SCHRITTE) return;
    Bild* p = Alloc_Bild(VEREINSWAHL_PANEL_BR, VEREINSWAHL_PANEL_HO, panel_grund->Map->Tiefe);
    if (!p) return;
    // Each step starts from a fresh copy, otherwise the bars and percentages of the step before
    // would show through. The screen is touched once, at the end, so no half-drawn panel appears.
    Blit_Bild(panel_grund, 0, 0, VEREINSWAHL_PANEL_BR, VEREINSWAHL_PANEL_HO, p, 0, 0);
    const Vereinswahl_Stimme& s = Vereinswahl_Stimmen[schritt - 1];
    Draw_Abstimmung_Balken(p, s);
    // the overall bars stand beside the picture, behind its frame
    Rahmen_Legen(p);
    Draw_Abstimmung_Bild(p, 0, 0, schritt, s.ja_gesamt);
    Blit_Bild(p, 0, 0, VEREINSWAHL_PANEL_BR, VEREINSWAHL_PANEL_HO, &Screen_Bild, VEREINSWAHL_PANEL_X,
              VEREINSWAHL_PANEL_Y);
    Free_Bild(p);
}

void Free_Vereinswahl()
{
    Abstimmung_Nein = Free_Bild(Abstimmung_Nein);
    Abstimmung_Ja = Free_Bild(Abstimmung_Ja);
    rahmen = Free_Bild(rahmen);
    panel_grund = Free_Bild(panel_grund);
}

void Show_Vorstandswahl()
{
    if (!Screen_Da()) return;
    Show_UhrPointer();
    // The background goes to the screen and the work picture alike, so both match round the panel.
    // If it cannot be loaded, the vote runs over what the screen shows.
    if (Bild* grund = Load_All(Make_Path("hghauptm.all", DIR_GRAFIK), Paletten_Puffer, Screen_Bild.Map->Tiefe, 1)) {
        Blit_Bild(grund, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        if (Arbeits_Bild) Blit_Bild(grund, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Free_Bild(grund);
    }
    Get_Tabelle_Vereinswahl();
    // every member is shown, also when the outcome is clear early
    for (int i = 1; i <= ABSTIMMUNG_SCHRITTE; i++) {
        Draw_Vereinswahl_Schritt(i);
        Wait_Ticks(ABSTIMMUNG_PAUSE);
    }
    Show_StdPointer();
    // The last step stays up until a click; only then are the pictures freed.
    Klick_Warten();
    Free_Vereinswahl();
}
