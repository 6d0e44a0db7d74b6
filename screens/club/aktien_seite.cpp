/*
 * Shows the share page and handles its mouse input. The panel is composed off screen from the
 * price tables, shown, and built anew after a trade or a new selection. Between those, hovering
 * over a row only redraws the chart and the info band directly. The last hovered row, the ticker
 * strip and the band's empty background are kept between passes; the last two are pictures owned
 * here until the page's pictures are freed.
 */
#include "screens/club/aktien_seite.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "business/aktien.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/club/boerse.h"
#include "screens/club/finanz_seite.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "system/text_puffer.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/s_buttons.h"
#include "ui/textbutton.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/zufall.h"
#include "screens/office/menu_statistik.h"

namespace {

constexpr int PANEL_HO = 320, FUSS_Y = 284;
constexpr int BAND_X = 100, BAND_Y = 262, BAND_BR = 340, BAND_HO = 16;
constexpr int ZEILE_Y = 44, ZEILE = 14;
constexpr int KURVE_X = 258, KURVE_Y = 22;
constexpr int TICKER_X = 106, TICKER_Y = 292, TICKER_SCHRITT = 2, TICKER_SLOT = 1;
constexpr int NAME_X = 20, NAME_BR = 86;  // the name column ends where the "Kurs" column begins
constexpr int TEXT_FIRMA = 166, TEXT_RAT = 178;
constexpr int BERATER_FAKTOR = 25;
// the marks of a holding in "boerse.all": in profit, not in profit
constexpr int MARKE_PLUS_X = 588, MARKE_PLUS_Y = 112, MARKE_MINUS_X = 600, MARKE_MINUS_Y = 104, MARKE = 8;

TextButton aktion_knoepfe[2] = {
    {"verkaufen", 220, 420, 1, 0, 0, 0},
    {"kaufen", 348, 420, 1, 0, 0, 0},
};
TextButton berater_knopf[1] = {{"Berater", 114, 322, 1, 0, 0, 0}};

int letzte_zeile = -1;      // the row last hovered
Bild* ticker = nullptr;     // the page's ticker strip
// Taken from each newly composed panel before any text is on it.
Bild* band_grund = nullptr;  // the advisor band's plates, for redrawing its text
Maus_Klicks klicks;          // the rows' clicks
TextButton_Gruppen gruppen_leser;  // the advisor's button and the trade buttons

// The 44 prices in the host's order.
void Kurs_Liste(int a, uint16_t* kurse)
{
    // Copies 16-bit prices lying two bytes apart, oldest first: the last entry is today's, the one
    // before it yesterday's. The target needs room for AKTIE_KURSE_ANZAHL values.
    for (int i = 0; i < AKTIE_KURSE_ANZAHL; i++) kurse[i] = uint16_t(Lese_U16(Aktien_Tabelle[a] + AKTIE_KURSE + 2 * i));
}

std::string Zahl(int32_t wert)
{
    char t[ZAHL_PUFFER + 1] = "";
    Zahl_Skaliert(t, wert, ZAHL_LEEREN | ZAHL_OHNE_PUNKTE);
    return t;
}

void Zeigen_Band(const char* text)
{
    Draw_Finanz_Band(band_grund, text, FINANZ_PANEL_X + BAND_X, FINANZ_PANEL_Y + BAND_Y);
}

void Ticker_Stop()
{
    // The animation leaves its slot before the strip is freed, as it would otherwise go on reading
    // a freed picture.
    if (ticker) Anim_Slot_Loeschen(TICKER_SLOT);
    ticker = Free_Bild(ticker);
}

}  // namespace

void Calc_Berater_Rat()
{
    const int m = Aktiver_Manager();
    // Without an active manager there is nobody to charge, so no advice is given either.
    if (m < 0) return;
    const int a = Get_Aktien_Auswahl();
    int stufe = Calc_Berater_Stufe(a);
    // the advisor has his moods
    if (Get_Zufall(0, 2) == 0) stufe += Get_Zufall(0, 2) * 2 - 2;
    // The level picks one of five texts, so a shifted level must be brought back to 0 to 4: level
    // 1 lowered by 2 gives -1 and becomes 0.
    stufe = std::clamp(stufe, 0, 4);
    Sonstiges_Flag = 1;
    // A price of 120 costs 3000. The fee is booked at once, before the answer is shown.
    Book_Geld(m, Get_Aktien_Kurs(a) * BERATER_FAKTOR, 1);
    char t[300];
    std::snprintf(t, sizeof t, "@TL0004%s@TR0336%s", Get_Text(TEXT_FIRMA + a), Get_Text(TEXT_RAT + stufe));
    Show_Berater(t);
}

void Show_Berater(const char* text) { Zeigen_Band(text); }

int Hit_Aktien_Zeile(int* klick)
{
    const auto zeile_bei = [](int px, int py) {
        const int y0 = FINANZ_PANEL_Y + ZEILE_Y;
        // Row i starts at y 104 + 14 * i on the screen, so row 2 starts at 132.
        for (int i = 0; i < AKTIEN_ANZAHL; i++)
            if (Punkt_In_Rect(px, py, FINANZ_PANEL_X, y0 + ZEILE * i, 299, ZEILE - 1)) return i;
        return -1;
    };
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    const int zeile = zeile_bei(mx, my);
    // A caller that does not ask for clicks gets the hovered row, and the recorded presses stay
    // unread for a later call.
    if (!klick || !*klick) return zeile;
    // the row the press was made on: the pointer may have gone on since; of
    // the round's presses the last on a row chooses, so a burst is one
    // choice, worked off in one round
    int gedrueckt = -1;
    // Reads until no press is left; presses beside the rows are used up without effect.
    for (int kx, ky; klicks.Links(&kx, &ky);)
        if (const int z = zeile_bei(kx, ky); z >= 0) gedrueckt = z;
    *klick = gedrueckt >= 0;
    // A press wins over the pointer, so the caller may get a row the mouse has already left.
    return gedrueckt >= 0 ? gedrueckt : zeile;
}

std::string Get_Aktien_Name(int aktie)
{
    // A number outside the list is moved to the first or last company, so the text index stays
    // within the names.
    std::string name = Get_Text(TEXT_FIRMA + std::clamp(aktie, 0, AKTIEN_ANZAHL - 1));
    // The name is shortened until its characters, all of one width, fit the column.
    Name_Kuerzen(name, [](const std::string& t) { return int(t.size()) * BOERSE_ZEICHEN_BR <= NAME_BR; });
    return name;
}

void Get_Tabelle_Aktien(Bild* arbeit, Bild* hintergrund, int oeffnen)
{
    Protokoll("Get_Tabelle_Aktien");
    const int m = Aktiver_Manager();
    const int auswahl = Get_Aktien_Auswahl();
    const uint16_t band = Finanz_Farbe(FINANZ_FARBE_BAND);
    // The band's two plates of 169 leave a gap of 2 pixels and together make up its 340.
    const Statistik_Feld felder[] = {
        {0, 0, FINANZ_PANEL_BR, 16, band},
        {0, FUSS_Y, FINANZ_PANEL_BR, 16, band},
        {BAND_X, BAND_Y, 169, BAND_HO, Finanz_Farbe(FINANZ_FARBE_ERSTE)},
        {BAND_X + 171, BAND_Y, 169, BAND_HO, Finanz_Farbe(FINANZ_FARBE_ZWEITE)},
    };
    Bild* p = Compose_Panel(hintergrund, FINANZ_PANEL_X, FINANZ_PANEL_Y, FINANZ_PANEL_BR, PANEL_HO, felder, 4);
    if (!p) return;
    // A rebuild comes here again, so the old copy is freed first. The copy must be taken now:
    // further down the advisor's line is drawn over the plates.
    band_grund = Free_Bild(band_grund);
    band_grund = Alloc_Bild(BAND_BR, BAND_HO, p->Map->Tiefe);
    if (band_grund) Blit_Bild(p, BAND_X, BAND_Y, BAND_BR, BAND_HO, band_grund, 0, 0);

    Draw_Boersen_Rahmen(p, 0, 18, FINANZ_PANEL_BR, 238);
    Draw_Boersen_Teiler_Senkrecht(p, 256, 20, 202);
    Draw_Boersen_Teiler_Waagrecht(p, 2, 222, FINANZ_PANEL_BR - 4);
    Draw_Boersen_Teiler_Waagrecht(p, 2, 248, FINANZ_PANEL_BR - 4);
    uint16_t kurse[AKTIE_KURSE_ANZAHL];
    Kurs_Liste(auswahl, kurse);
    Draw_Kurs_Raster(p, KURVE_X, KURVE_Y, kurse, AKTIE_KURSE_ANZAHL);

    Load_Boersen_Schrift();
    Draw_Boersen_Text(p, "Kurs", 106, 26);
    Draw_Boersen_Text(p, "Vortag", 140, 26);
    Draw_Boersen_Text(p, "Max", 190, 26);
    Draw_Boersen_Text(p, "Min", 230, 26);
    Bild* plus = Load_Boersen_Stueck(MARKE_PLUS_X, MARKE_PLUS_Y, MARKE, MARKE, true);
    Bild* minus = Load_Boersen_Stueck(MARKE_MINUS_X, MARKE_MINUS_Y, MARKE, MARKE, true);
    for (int a = 0; a < AKTIEN_ANZAHL; a++) {
        const int y = ZEILE_Y + ZEILE * a;
        const bool hell = a == auswahl;
        Kurs_Liste(a, kurse);
        // The range covers the whole stored series, today's price included.
        const int hoch = *std::max_element(kurse, kurse + AKTIE_KURSE_ANZAHL);
        const int tief = *std::min_element(kurse, kurse + AKTIE_KURSE_ANZAHL);
        Draw_Boersen_Text(p, Get_Aktien_Name(a).c_str(), NAME_X, y, hell);
        Draw_Boersen_Text_Rechts(p, Zahl(kurse[AKTIE_KURSE_ANZAHL - 1]).c_str(), 130, y, hell);
        Draw_Boersen_Text_Rechts(p, Zahl(kurse[AKTIE_KURSE_ANZAHL - 2]).c_str(), 170, y, hell);
        Draw_Boersen_Text_Rechts(p, Zahl(hoch).c_str(), 210, y, hell);
        Draw_Boersen_Text_Rechts(p, Zahl(tief).c_str(), 250, y, hell);
        const int bestand = m >= 0 ? Get_Aktien_Bestand(a, m) : 0;
        if (bestand > 0) {
            // Average price paid per share, cut to whole units: 1000 for 3 shares gives 333. A
            // price of 334 then counts as profit, a price of 333 does not. The test for a holding
            // above keeps the divisor from being 0.
            const int64_t mittel = uint32_t(Get_Aktien_Einkauf(a, m)) / uint32_t(bestand);
            Bild* marke = mittel < Get_Aktien_Kurs(a) ? plus : minus;
            if (marke) Blit_Masked(marke, 0, 0, MARKE, MARKE, p, 8, y + 2, 0);
        }
    }
    Free_Bild(plus);
    Free_Bild(minus);

    Finanz_Schrift(p);
    Draw_Text_Tags(p, "@TZ0220Aktien", 0, 4, FINANZ_TEXTFARBE, nullptr);
    char t[200];
    std::snprintf(t, sizeof t, "@TL0104Berater kostet %s",
                  Finanz_Geld(Get_Aktien_Kurs(auswahl) * BERATER_FAKTOR).c_str());
    Draw_Text_Tags(p, t, 0, BAND_Y + 4, FINANZ_TEXTFARBE, nullptr);
    Draw_Fusszeile(p, FUSS_Y);
    Draw_TextButtons_Versetzt(p, berater_knopf, 1, FINANZ_PANEL_X, FINANZ_PANEL_Y);

    // Emptied first, since the list would otherwise keep growing with each rebuild of the panel.
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, FINANZ_PANEL_BR, 16);
    Add_Effekt_Rechteck(0, 18, FINANZ_PANEL_BR, 244);
    Add_Effekt_Rechteck(0, 258, FINANZ_PANEL_BR, 24);
    Add_Effekt_Rechteck(0, FUSS_Y, FINANZ_PANEL_BR, 16);
    // the ticker runs as long as the page is shown
    if (!ticker) {
        // Made once and kept over rebuilds, so a trade does not interrupt the running text. The
        // strip is made from Text_Puffer right after the ticker's text is built, before other text
        // can get into that buffer.
        Build_Boersen_Ticker();
        ticker = Make_Boersen_Laufschrift(Text_Puffer);
    }
    // The start of the strip goes into the panel itself, in panel coordinates: 106 - 100 = 6 and
    // 292 - 60 = 232.
    if (ticker) Blit_Bild(ticker, 0, 0, TICKER_FENSTER_BR, BOERSE_ZEICHEN_HO, p, TICKER_X - FINANZ_PANEL_X,
                          TICKER_Y - FINANZ_PANEL_Y);
    SchowTabelle(p, arbeit, oeffnen ? PANEL_BLENDEN : PANEL_DIREKT, FINANZ_PANEL_X, FINANZ_PANEL_Y);
    Free_Bild(p);
    // Only the opening call starts the animation; a rebuild leaves the slot as it runs. The step
    // count lets the window reach the strip's end: a strip 600 pixels wider than the window takes
    // 300 steps of 2.
    if (oeffnen && ticker && Screen_Da())
        Anim_Slot_Setzen(ticker, TICKER_X, TICKER_Y, TICKER_FENSTER_BR, BOERSE_ZEICHEN_HO,
                         (ticker->Map->Br - TICKER_FENSTER_BR) / TICKER_SCHRITT, 1, TICKER_SCHRITT, TICKER_SLOT);
}

void Draw_Aktien_Knoepfe(Bild* arbeit)
{
    if (arbeit) Draw_TextButtons(arbeit, aktion_knoepfe, 2);
}

void Show_Finanzen_Aktien(Bild* arbeit, Bild* hintergrund)
{
    // Clicks made before the page opened must not choose a row or press a button.
    klicks.Start();
    gruppen_leser.Start();
    letzte_zeile = -1;
    Get_Tabelle_Aktien(arbeit, hintergrund, 1);
}

void Handle_Finanzen_Aktien(Bild* arbeit, Bild* hintergrund)
{
    // Without a work picture the buttons are read against the background.
    Bild* grund = arbeit ? arbeit : hintergrund;
    const TextButton_Gruppe gruppen[2] = {{berater_knopf, 1}, {aktion_knoepfe, 2}};
    int gruppe = 0;
    const int k = gruppen_leser.Abfragen(grund, gruppen, 2, &gruppe);
    if (gruppe == 1 && (k == 0 || k == 1)) {
        if (k == 0)
            Sell_Aktien(0);
        else
            Buy_Aktien(0);
        // The buttons are released by hand, as they would otherwise stay pressed after the trade.
        aktion_knoepfe[0].Gewaehlt = aktion_knoepfe[1].Gewaehlt = 0;
        // the clicks in the boxes and the calculator are not the rows'
        klicks.Start();
        letzte_zeile = -1;
        // Holdings and marks may have changed, so the whole panel is drawn again, without the
        // opening effect.
        Get_Tabelle_Aktien(arbeit, hintergrund, 0);
        if (arbeit && hintergrund) Redraw_TextButtons(arbeit, hintergrund, aktion_knoepfe, 2);
        return;
    }
    if (gruppe == 0 && k == 0) {
        berater_knopf[0].Gewaehlt = 0;
        Calc_Berater_Rat();
        klicks.Start();
        aktion_knoepfe[0].Gewaehlt = aktion_knoepfe[1].Gewaehlt = 0;
        if (arbeit && hintergrund) Redraw_TextButtons(arbeit, hintergrund, aktion_knoepfe, 2);
        // Returning here keeps the hover text from overwriting the answer in the same pass.
        return;
    }
    int klick = 1;
    const int zeile = Hit_Aktien_Zeile(&klick);
    if (zeile < 0) {
        // The band is emptied once, on leaving the rows. After that it is left alone, so the
        // advisor's answer stays until a row is hovered again.
        if (letzte_zeile >= 0) Show_Berater("");
        letzte_zeile = -1;
        return;
    }
    // Drawn only when the row changes, not on each pass. The chart goes straight to the screen and
    // shows the hovered company, while the selection stays as it is.
    if (zeile != letzte_zeile) {
        letzte_zeile = zeile;
        uint16_t kurse[AKTIE_KURSE_ANZAHL];
        Kurs_Liste(zeile, kurse);
        Draw_Kurs_Raster(&Screen_Bild, FINANZ_PANEL_X + KURVE_X, FINANZ_PANEL_Y + KURVE_Y, kurse, AKTIE_KURSE_ANZAHL);
        const int kurs = Get_Aktien_Kurs(zeile);
        std::string t = "@TL0004Berater kostet " + Finanz_Geld(kurs * BERATER_FAKTOR);
        const int m = Aktiver_Manager();
        const int bestand = m >= 0 ? Get_Aktien_Bestand(zeile, m) : 0;
        if (bestand > 0) t += "@TR0336" + std::to_string(bestand) + " Aktien im Depot";
        Show_Berater(t.c_str());
    }
    if (klick) {
        // Waits for the button to be let go before the selection changes.
        Maus_Loslassen_Warten(klicks.Genommen());
        Aktien_Auswahl = zeile;
        // Forgetting the row makes the next pass write the band again, which the new panel has
        // just covered.
        letzte_zeile = -1;
        Get_Tabelle_Aktien(arbeit, hintergrund, 0);
    }
}

void Free_Aktien_Bild()
{
    Free_Boersen_Schrift();
    // Must run before a later opening, which builds a new strip only when none is left.
    Ticker_Stop();
    band_grund = Free_Bild(band_grund);
}

void Aktien_Seite_Start() { letzte_zeile = -1; }

void Aktien_Seite_Reset()
{
    Free_Aktien_Bild();
    letzte_zeile = -1;
    aktion_knoepfe[0].Gewaehlt = aktion_knoepfe[1].Gewaehlt = 0;
    berater_knopf[0].Gewaehlt = 0;
}

namespace {
// The variable exists only for its initialiser: the comma expression registers both button groups
// at program start and leaves 0 as the value.
const int angemeldet = (S_Buttons_Gruppe(17, berater_knopf), S_Buttons_Gruppe(18, aktion_knoepfe), 0);
}  // namespace
