/*
 * Builds the high-score page and scrolls it. Init_Highscore_Seite resets the state, fetches the
 * list and sets the slider's range; Get_Tabelle_Highscore then composes the panel, prints rows and
 * footer and shows it. From there a scroll goes through Zeigen_Ab, which prints the rows from the
 * new first entry on a fresh copy of the cached panel and replaces the strip of rows alone.
 * Highscore_Erster is the first row wanted, Highscore_Gezeichnet the one last printed. Without a
 * game identity a small number game takes the place of the list.
 */
#include "screens/office/highscore_seite.h"

#include <algorithm>
#include <cstdio>
#include <vector>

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
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/portrait.h"
#include "ui/rechner.h"
#include "ui/wappen.h"
#include "world/highscore.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "ui/textbox.h"

int Highscore_Anzahl = 0;
int Highscore_Erster = 0;
int Highscore_Gezeichnet = -1;
Regler Highscore_Regler;

namespace {

constexpr int BR = STATISTIK_PANEL_BR;
constexpr int ZEILEN_BEREICH_HO = 270;  // the rows' area of the panel, below the head picture

// Borrowed from the last Get_Tabelle_Highscore call and never freed here. While it is null,
// scrolling updates the screen alone.
Bild* arbeit_bild = nullptr;  // the work picture the panel was last shown on

int Scroll_Bereich() { return std::max(Highscore_Anzahl - HIGHSCORE_SICHTBAR, 0); }

// The range starts at 0 because the entries are not counted yet; Make_Highscore_Seite sets Max_Y
// afterwards, so it has to run after this.
void Regler_Einrichten() { Set_Listen_Regler(&Highscore_Regler, 0, Redraw_Tabelle_Highscore); }

// The game without identity: a number asked for, as many dots on the screen,
// and the notice that there is no list.
void Zahlen_Spiel()
{
    const int32_t n = Show_Rechner(Get_Text(734), 0, HIGHSCORE_RATEN_MAX, 100, 1, 100, 200);
    int x = 4, y = 4;
    // Dots stand 12 pixels apart. The first line runs from x 4 to 628; the next step gives 640,
    // past the edge, so x restarts at 10 and y goes from 4 to 10. Lines starting at 10 end at 634,
    // so each full line holds 53 dots.
    for (int32_t i = 0; i < n; i++) {
        Write_Pixel(&Screen_Bild, x, y, HIGHSCORE_PUNKT_FARBE);
        x += 12;
        if (x > 639) {
            x = 10;
            y += 6;
        }
    }
    if (Helv09) Set_Font(&Screen_Bild, Helv09, 0, 1);
    Draw_Text_Mittig(&Screen_Bild, Get_Text(735), 320, 460, 0xFFFF);
    Draw_Text_Mittig(&Screen_Bild, Get_Text(736), 320, 467, 0xFFFF);
    Klick_Warten();
}

// The shown rows printed into the cleared mask and laid onto the panel.
void Zeilen_Auf_Panel(Bild* panel)
{
    Statistik_Texte_Auflegen(panel, HIGHSCORE_PANEL_HO, [](Bild* b) { Draw_Highscore_Zeilen(b, HIGHSCORE_ZEILEN_Y); });
}

// The rows from entry `erster` on, drawn over the cached panel.
void Zeigen_Ab(int erster)
{
    // Skips a negative position, a first row that already stands on the panel, and a call before
    // the panel is composed, when there is no cached copy to draw on. The slider's callback and
    // Handle_Highscore_Scroll both end here, so the second of two equal calls does nothing.
    if (erster < 0 || erster == Highscore_Gezeichnet || !Statistik_Komponiert[PANEL_HIGHSCORE]) return;
    // The cached panel carries no row texts, so a fresh copy keeps the new rows from being printed
    // over the old ones.
    Bild* p = Copy_Statistik_Cache(BR, HIGHSCORE_PANEL_HO);
    if (!p) return;
    // The limit keeps the last page full. It must be set before the printing, which reads
    // Highscore_Erster.
    Highscore_Erster = std::min(erster, Scroll_Bereich());
    Zeilen_Auf_Panel(p);
    const int y = STATISTIK_PANEL_Y + HIGHSCORE_KOPF_HO;
    Blit_Bild(p, 0, HIGHSCORE_KOPF_HO, BR, ZEILEN_BEREICH_HO, &Screen_Bild, STATISTIK_PANEL_X, y);
    if (arbeit_bild) Blit_Bild(p, 0, HIGHSCORE_KOPF_HO, BR, ZEILEN_BEREICH_HO, arbeit_bild, STATISTIK_PANEL_X, y);
    Free_Bild(p);
}

}  // namespace

void Init_Highscore_Seite()
{
    std::snprintf(Titel_Text, sizeof Titel_Text, "%s", Get_Text(737));
    Untertitel_Text[0] = 0;
    Highscore_Erster = 0;
    Highscore_Gezeichnet = -1;
    Regler_Einrichten();
    Highscore_Anzahl = Make_Highscore_Seite();
}

int Make_Highscore_Seite()
{
    if (Spiel_Kennung == 0) {
        Zahlen_Spiel();
        Highscore_Regler.Max_Y = 0;
        return 0;
    }
    Show_Highscore(0);
    int n = 0;
    // An entry with 0 points counts as a free place. The rows are later read by index from the
    // front, so filled entries must precede free ones.
    for (const Highscore_Eintrag& e : Highscore_Liste) n += e.Punkte != 0;
    Highscore_Regler.Max_Y = static_cast<int16_t>(std::max(n - HIGHSCORE_SICHTBAR, 0));
    return n;
}

int Get_Highscore_Zeilen() { return std::min(Highscore_Anzahl, HIGHSCORE_SICHTBAR); }

void Draw_Highscore_Zeilen(Bild* bild, int y)
{
    if (!bild) return;
    Bild* icons = Load_All_Cut(Make_Path("statis.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), HIGHSCORE_ICONS_X,
                               HIGHSCORE_ICONS_Y, HIGHSCORE_ICONS_BR, HIGHSCORE_ICONS_HO);
    if (icons) Bild_Transparent(icons);
    if (Helv09) Set_Font(bild, Helv09, 0, 1);
    const uint16_t farbe = STATISTIK_TEXTFARBE;
    const int ende = std::min({Highscore_Erster + Get_Highscore_Zeilen(), Highscore_Anzahl, HIGHSCORE_PLAETZE});
    char text[64];
    for (int i = Highscore_Erster; i < ende; i++) {
        const Highscore_Eintrag& e = Highscore_Liste[i];
        const int t = y + 18 + HIGHSCORE_ZEILE_HO * (i - Highscore_Erster);
        std::snprintf(text, sizeof text, "@TZ0007%d", i + 1);
        Draw_Text_Tags(bild, text, 0, t + 6, farbe, nullptr);
        // the names are the players' own: printed plainly, never read as mark-up
        Draw_Text(bild, e.Manager, 132, t, farbe);
        Draw_Text(bild, e.Verein, 132, t + 26, farbe);
        Draw_Text(bild, "Punkte", 132, t + 46, farbe);
        std::snprintf(text, sizeof text, "@TR0250%d", static_cast<int>(e.Punkte));
        Draw_Text_Tags(bild, text, 0, t + 46, farbe, nullptr);
        std::snprintf(text, sizeof text, "@TZ0275%d", e.Titel[0]);
        Draw_Text_Tags(bild, text, 0, t + 46, farbe, nullptr);
        for (int k = 0; k < HIGHSCORE_TITEL_ICONS - 1; k++) {
            // The x of a tag has four digits: the 0 in the format and three from 304 + 25 * k. For
            // k = 1 and a count of 2 the text is "@TZ03292", read as x 329 and text 2; an x below
            // 100 or above 999 would break this.
            std::snprintf(text, sizeof text, "@TZ0%d%d", 304 + 25 * k, e.Titel[k + 1]);
            Draw_Text_Tags(bild, text, 0, t + 46, farbe, nullptr);
        }
        if (icons) {
            Blit_Masked(icons, HIGHSCORE_ICON_X[0], 0, HIGHSCORE_ICON_BR[0], HIGHSCORE_ICONS_HO, bild, 263, t + 6, 0);
            for (int k = 0; k < HIGHSCORE_TITEL_ICONS - 1; k++)
                Blit_Masked(icons, HIGHSCORE_ICON_X[k + 1], 0, HIGHSCORE_ICON_BR[k + 1], HIGHSCORE_ICONS_HO, bild,
                            292 + 25 * k, t + 6, 0);
        }
        Draw_Wappen_Nummer(e.Wappen, bild, 72, t);
        Draw_Manager_Bild(e.Portrait, bild, 18, t, 54, 58);
    }
    Free_Bild(icons);
    Highscore_Gezeichnet = Highscore_Erster;
}

int Handle_Highscore_Scroll()
{
    if (Highscore_Anzahl <= HIGHSCORE_SICHTBAR) return 0;
    int letzte = Highscore_Erster;
    // Zeigen_Ab draws the moved rows at once; the result is 0 even then.
    if (Handle_Liste_Scroll(&Highscore_Regler, &letzte)) Zeigen_Ab(letzte);
    return 0;
}

void Free_Highscore_Liste() { Regler_Freigeben(&Highscore_Regler); }

void Get_Tabelle_Highscore(Bild* arbeit, Bild* hintergrund, int)
{
    Protokoll("Get_Tabelle_Highscore");
    const int zeilen = Get_Highscore_Zeilen();
    Fill_Zeilen_Farben();
    Copy_Statistik_Regler_Streifen(hintergrund);
    Bild* panel = nullptr;
    if (!Statistik_Komponiert[PANEL_HIGHSCORE]) {
        const auto zelle = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE]);
        const auto band = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_BAND]);
        // The footer band lies below the last row and moves up when the list is short; with no
        // rows it stands at y 78.
        const int fuss = HIGHSCORE_ZEILE_HO * zeilen + 78;
        std::vector<Statistik_Feld> felder{{0, fuss, BR, 16, band}};
        Clear_Effekt_Rechtecke();
        Add_Effekt_Rechteck(0, 0, BR, HIGHSCORE_KOPF_HO);
        for (int i = 0; i < zeilen; i++) {
            const int y = HIGHSCORE_ZEILE_HO * i + 78;
            // Each row adds 19 fields: 7 here and two for each of the six columns below. With the
            // footer band, two rows make 39.
            felder.insert(felder.end(), {{0, y, 16, 58, zelle},
                                         {128, y, 128, 18, band},
                                         {128, y + 20, 128, 18, zelle},
                                         {128, y + 40, 76, 18, zelle},
                                         {206, y + 40, 50, 18, zelle},
                                         {260, y, 30, 38, zelle},
                                         {260, y + 40, 30, 18, zelle}});
            for (int j = 0; j < 6; j++)
                felder.insert(felder.end(), {{292 + 25 * j, y, 23, 38, zelle}, {292 + 25 * j, y + 40, 23, 18, zelle}});
            Add_Effekt_Rechteck(0, y, BR, 58);
        }
        Add_Effekt_Rechteck(0, fuss, BR, 16);
        panel = Compose_Statistik_Panel(hintergrund, BR, HIGHSCORE_PANEL_HO, felder.data(),
                                        static_cast<int>(felder.size()), PANEL_HIGHSCORE);
    } else {
        panel = Copy_Statistik_Cache(BR, HIGHSCORE_PANEL_HO);
    }
    if (!panel) return;
    char fuss[2 * TITEL_LAENGE + 20];
    std::snprintf(fuss, sizeof fuss, "@TL0008%s@TR0432%s", Titel_Text, Untertitel_Text);
    if (Helv09) Set_Font(panel, Helv09, 0, 1);
    Draw_Text_Tags(panel, fuss, 4, HIGHSCORE_ZEILE_HO * zeilen + 82, STATISTIK_TEXTFARBE, nullptr);
    Zeilen_Auf_Panel(panel);
    Bild* kopf = Load_All(Make_Path("pichisc.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 1);
    if (kopf) Blit_Bild(kopf, 0, 0, BR, HIGHSCORE_KOPF_HO, panel, 0, 0);
    Free_Bild(kopf);
    arbeit_bild = arbeit;
    SchowTabelle(panel, arbeit, PANEL_BLENDEN, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Free_Bild(panel);
}

void Redraw_Tabelle_Highscore()
{
    if (Regler_Wert != -1) Zeigen_Ab(Regler_Wert);
}

void Highscore_Seite_Reset()
{
    Free_Highscore_Liste();
    Highscore_Regler = Regler{};
    Highscore_Anzahl = 0;
    Highscore_Erster = 0;
    Highscore_Gezeichnet = -1;
    arbeit_bild = nullptr;
}
