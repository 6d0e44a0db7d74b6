/*
 * Holds the drawing helpers that the finance pages share: colours, font, footer, money texts and
 * name tables. Finished pieces go out through Finanz_Zeigen, which copies them to the screen and,
 * if Finanz_Arbeit is set, to that picture as well. Draw_Finanz_Band builds on it, while
 * Show_Leeres_Finanz_Panel composes a whole panel and opens it with the effect.
 */
#include "screens/club/finanz_seite.h"

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "screens/office/tabelle_fusszeile.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/zahlen.h"
#include "ui/panel_effekt.h"
#include "screens/office/menu_statistik.h"

// Not allocated or freed here. While it is null, Finanz_Zeigen leaves out the second copy.
Bild* Finanz_Arbeit = nullptr;

uint16_t Finanz_Farbe(int ui_farbe)
{
    // A number outside the table gives 0 instead of reading past its end.
    return ui_farbe >= 0 && ui_farbe < FARB_ANZAHL ? static_cast<uint16_t>(Farb_Tabelle[ui_farbe]) : 0;
}

void Finanz_Schrift(Bild* bild)
{
    // If the font is not there, the picture keeps the one it has.
    if (bild && Helv09) Set_Font(bild, Helv09, 0, 1);
}

void Draw_Fusszeile(Bild* panel, int y)
{
    if (!panel) return;
    Finanz_Schrift(panel);
    const std::string text = std::string("@TL0004") + Fusszeile_Links + "@TR0436" + Fusszeile_Rechts;
    Draw_Text_Tags(panel, text.c_str(), 0, y + 4, FINANZ_TEXTFARBE, nullptr);
}

void Finanz_Zeigen(Bild* stueck, int x, int y)
{
    if (!stueck || !stueck->Map) return;
    const int w = stueck->Map->Br, h = stueck->Map->Ho;
    if (Screen_Da()) {
        Hide_Pointer();
        Blit_Bild(stueck, 0, 0, w, h, &Screen_Bild, x, y);
        Show_Pointer();
    }
    // Done even without a screen, so that the work picture matches what the page last put out.
    if (Finanz_Arbeit) Blit_Bild(stueck, 0, 0, w, h, Finanz_Arbeit, x, y);
}

void Draw_Finanz_Band(Bild* grund, const char* text, int x, int y)
{
    if (!grund || !grund->Map) return;
    const int w = grund->Map->Br, h = grund->Map->Ho;
    // The text goes onto a copy, so `grund` stays clean and the next text does not land on top of
    // the last.
    Bild* b = Alloc_Bild(w, h, grund->Map->Tiefe);
    if (!b) return;
    Blit_Bild(grund, 0, 0, w, h, b, 0, 0);
    Finanz_Schrift(b);
    if (text && *text) Draw_Text_Tags(b, text, 0, 4, FINANZ_TEXTFARBE, nullptr);
    Finanz_Zeigen(b, x, y);
    Free_Bild(b);
}

std::string Finanz_Geld(int32_t betrag, int breite)
{
    char t[ZAHL_PUFFER + 8] = "";
    // The mask keeps a width from spilling into the flag bits that share the same argument.
    Betrag_Text(t, betrag, uint16_t(BETRAG_DM | (breite & ZAHL_BREITE)), "");
    return t;
}

namespace {

struct Endung {
    const char* einzahl;
    const char* mehrzahl;
};
// Indexed by category. Most endings replace each other instead of being added on, such as "a" and
// "en", so the name they complete must stop before them.
constexpr Endung ENDUNGEN[6] = {{"", "en"}, {"aus", "\x84user"}, {"aus", "\x84user"},
                                {"a", "en"}, {"aus", "\x84user"}, {"", ""}};
constexpr const char* AUSGEBER[10] = {
    "Poweroption", "Bundesobligation", "Goldzahn AG ", "K\x81hngeld Pfandbrief", "Schuldverschreibung",
    "Fresunius",   "TEKOLOM Anleihe",  "Accitental Petrol", "Inter Oilfond", "Moebius AG",
};

}  // namespace

const char* Immobilien_Endung(int kategorie, bool plural)
{
    // The limit has to follow the size of ENDUNGEN, just as the 10 in Festgeld_Ausgeber_Name
    // follows that of AUSGEBER.
    if (kategorie < 0 || kategorie >= 6) return "";
    return plural ? ENDUNGEN[kategorie].mehrzahl : ENDUNGEN[kategorie].einzahl;
}

const char* Festgeld_Ausgeber_Name(int ausgeber) { return ausgeber >= 0 && ausgeber < 10 ? AUSGEBER[ausgeber] : ""; }

void Show_Leeres_Finanz_Panel(Bild* arbeit, Bild* hintergrund, const char* titel)
{
    constexpr int HO = 340, FUSS_Y = HO - 16;
    const uint16_t band = Finanz_Farbe(FINANZ_FARBE_BAND);
    const Statistik_Feld felder[] = {{0, 0, FINANZ_PANEL_BR, 16, band}, {0, FUSS_Y, FINANZ_PANEL_BR, 16, band}};
    Bild* p = Compose_Panel(hintergrund, FINANZ_PANEL_X, FINANZ_PANEL_Y, FINANZ_PANEL_BR, HO, felder, 2);
    if (!p) return;
    Finanz_Schrift(p);
    const std::string t = std::string("@TZ0220") + (titel ? titel : "");
    Draw_Text_Tags(p, t.c_str(), 0, 4, FINANZ_TEXTFARBE, nullptr);
    Draw_Fusszeile(p, FUSS_Y);
    // The list is shared by the panels, so rectangles of an earlier one are removed before the two
    // bands are entered for the effect.
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, FINANZ_PANEL_BR, 16);
    Add_Effekt_Rechteck(0, FUSS_Y, FINANZ_PANEL_BR, 16);
    SchowTabelle(p, arbeit, PANEL_BLENDEN, FINANZ_PANEL_X, FINANZ_PANEL_Y);
    Free_Bild(p);
}
