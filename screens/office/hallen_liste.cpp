#include "screens/office/hallen_liste.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "platform/host/host.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/saison_tabellen.h"
#include "system/eingabe.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "world/hallenturnier.h"
#include "world/lookup.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "ui/textbox.h"

int Hallen_Liste_Anzahl = 0;
int Hallen_Liste_Erste = 0;
int Hallen_Liste_Gezeichnet = -1;
Regler Hallen_Regler;
uint8_t Hallen_Liste_Aktiv = 0;
Bild* Hallen_Liste_Arbeit = nullptr;

namespace {

constexpr int MASTERS_TURNIER = 5;  // Hallenturnier_Nr while the MASTERS is next or running
constexpr int NAME_BR = 160;        // the club name's cell, less a margin
constexpr int TEXT_Y = 7;           // from a 24-pixel cell's top to its text
// The blank between the tournament label and the venue, beyond the letters'
// own spacing: a whole venue may come as close as the least gap (the two stay
// apart wider than two letters of a word); a shortened one keeps the full gap,
// since it loses letters anyway and would otherwise read as one word with
// the label.
constexpr int HALLEN_LUECKE = 1;
constexpr int HALLEN_LUECKE_KURZ = 6;

int Scroll_Bereich() { return std::max(Hallen_Liste_Anzahl - HALLEN_SICHTBAR, 0); }

// The MASTERS field once it is fixed; before, the clubs that would play it
// if the series ended now.
bool Ist_Kandidat(int verein)
{
    if (Masters_Anzahl > 0) return Is_Masters_Teilnehmer(verein) != 0;
    uint16_t liste[MASTERS_PLAETZE];
    const int n = Calc_Masters_Liste(liste);
    return std::find(liste, liste + n, uint16_t(verein)) != liste + n;
}

// The venue of the current tournament, or the MASTERS.
std::string Turnier_Text()
{
    if (Hallenturnier_Nr >= MASTERS_TURNIER) return "MASTERS";
    std::string ort;
    // the names come with the world data
    if (Hallen_Ort != KEIN_VEREIN && Kurzname_Offset) Get_Vereinsname_Kurz(Hallen_Ort, ort);
    return ort;
}

bool Im_Regler(int16_t x, int16_t y)
{
    return x >= STATISTIK_REGLER_X && x < STATISTIK_REGLER_X + STATISTIK_REGLER_BR && y >= STATISTIK_REGLER_Y &&
           y < STATISTIK_REGLER_Y + STATISTIK_REGLER_HO;
}

}  // namespace

void Show_Hallen_Start(int)
{
    Hallen_Liste_Anzahl = std::clamp(Sort_Hallen_Tabelle() - 20, 0, HALLEN_VEREINE);
    Hallen_Liste_Erste = 0;
    Hallen_Liste_Gezeichnet = -1;
    char titel[TITEL_LAENGE];
    std::snprintf(titel, sizeof titel, "%s%d%s", Get_Text(1037), Hallenturnier_Nr, Get_Text(1038));
    Set_Titel_Halle(0, titel, Get_Text(1039));
    // the scroll bar beside the panel, where the lists of the Statistik menu
    // have theirs
    Set_Listen_Regler(&Hallen_Regler, Scroll_Bereich(), Redraw_Tabelle_Hallenturnier);
    Hallen_Liste_Aktiv = 1;
}

int Get_Hallen_Anzeige()
{
    const int n = std::clamp(Hallen_Liste_Anzahl - Hallen_Liste_Erste, 0, HALLEN_SICHTBAR);
    for (int i = 0; i < n; i++) {
        const int verein = Hallen_Tabelle[Hallen_Liste_Erste + i];
        Tabelle_Zeilenfarben[i] =
            static_cast<uint32_t>(Farb_Tabelle[Ist_Kandidat(verein) ? SAISON_FARBE_BAND : SAISON_FARBE_ZEILE]);
    }
    return n;
}

void Draw_Hallen_Text(Bild* bild, int y0)
{
    if (!bild) return;
    const uint16_t farbe = SAISON_TEXTFARBE;
    char text[96];
    // The venue stands right-aligned at 432 behind the label from 282. A long
    // one narrows the blank between the two down to the least gap before it
    // loses a letter ("MASTERS" needs that); one that still does not fit is
    // shortened, with the full gap, and ends in a "." that says so.
    std::string ort = Turnier_Text();
    if (const Font* f = bild->Schrift) {
        const int rand = 432 - (282 + Text_Width(f, "aktuelles Turnier:"));
        if (Text_Width(f, ort.c_str()) > rand - HALLEN_LUECKE) {
            const int platz = rand - HALLEN_LUECKE_KURZ;
            while (!ort.empty() && Text_Width(f, (ort + ".").c_str()) > platz) ort.pop_back();
            // "St. Pauli" shortened ends in one mark, not after a blank or a second one
            while (!ort.empty() && (ort.back() == ' ' || ort.back() == '.')) ort.pop_back();
            ort += '.';
        }
    }
    std::snprintf(text, sizeof text, "@TL0282aktuelles Turnier:@TR0432%s", ort.c_str());
    Draw_Text_Tags(bild, text, 0, y0 + 18 + TEXT_Y, farbe, nullptr);
    static const int PLATZ_PUNKTE[4] = {6, 4, 2, 1};
    for (int k = 2; k <= 5; k++) {
        // the MASTERS gives no series points
        char punkte[24] = "-";
        if (Hallenturnier_Nr < MASTERS_TURNIER)
            std::snprintf(punkte, sizeof punkte, "%d Punkte", PLATZ_PUNKTE[k - 2] * Hallen_Faktor);
        std::snprintf(text, sizeof text, "@TL0282%d.Platz@TR0432%s", k - 1, punkte);
        Draw_Text_Tags(bild, text, 0, y0 + 18 + HALLEN_ZEILE_HO * k + TEXT_Y, farbe, nullptr);
    }
    const int ende = std::min({Hallen_Liste_Erste + HALLEN_SICHTBAR, Hallen_Liste_Anzahl, HALLEN_VEREINE});
    for (int r = Hallen_Liste_Erste; r < ende; r++) {
        const int verein = Hallen_Tabelle[r];
        const int y = y0 + 18 + HALLEN_ZEILE_HO * (r - Hallen_Liste_Erste) + TEXT_Y;
        std::snprintf(text, sizeof text, "@TZ0012%d", r + 1);
        Draw_Text_Tags(bild, text, 0, y, farbe, nullptr);
        // a club's name is printed plainly, never read as mark-up
        std::string name;
        if (Kurzname_Offset) Get_Vereinsname_Breite(name, verein, NAME_BR);
        Draw_Text(bild, name.c_str(), 60, y, farbe);
        std::snprintf(text, sizeof text, "@TZ0240%d", Hallen_Punkte[verein]);
        Draw_Text_Tags(bild, text, 0, y, farbe, nullptr);
    }
    Hallen_Liste_Gezeichnet = Hallen_Liste_Erste;
}

int Handle_Hallen_Liste()
{
    if (!Hallen_Liste_Aktiv || Hallen_Liste_Anzahl <= HALLEN_SICHTBAR) return 0;
    int letzte = Hallen_Liste_Erste;
    if (!Handle_Liste_Scroll(&Hallen_Regler, &letzte)) return 0;
    Hallen_Liste_Erste = std::min(letzte, Scroll_Bereich());
    return 1;
}

void Free_Hallen_Liste()
{
    Regler_Freigeben(&Hallen_Regler);
    Hallen_Liste_Aktiv = 0;
    Hallen_Liste_Arbeit = nullptr;
}

void Show_Hallen_Tabelle(int)
{
    // a run without a screen (the season tools and tests) goes on at once
    if (!Screen_Da() || !Global_Rasen_Bild) return;
    const int tiefe = Fenster_Stapel.Tiefe;
    const bool gesichert = Save_Fenster(0, 0, Screen_Breite, Screen_Hoehe) > tiefe;
    Bild* arbeit = Alloc_Bild(Screen_Breite, Screen_Hoehe, Screen_Bild.Map->Tiefe);
    Bild* hg = Global_Rasen_Bild;
    if (arbeit) Blit_Bild(hg, 0, 0, Screen_Breite, Screen_Hoehe, arbeit, 0, 0);
    Blit_Bild(hg, 0, 0, Screen_Breite, Screen_Hoehe, &Screen_Bild, 0, 0);
    Show_Hallen_Start(1);
    // the headline above the panel, white with the outline of the status line
    if (Helv09) Set_Font(&Screen_Bild, Helv09, 0x11, 1);
    Draw_Text_Mittig(&Screen_Bild, Titel_Text, Screen_Breite / 2, 20, 0xFFFF);
    Draw_Text_Mittig(&Screen_Bild, Untertitel_Text, Screen_Breite / 2, 38, 0xFFFF);
    if (arbeit) Blit_Bild(&Screen_Bild, 0, 0, Screen_Breite, SAISON_PANEL_Y, arbeit, 0, 0);
    Get_Tabelle_Hallenturnier(arbeit, hg);
    // the standings wait for the player: the arrow, not the busy pointer of
    // the match day that opened them
    Set_Pointer(StdPointer);
    Show_Pointer();
    // they come by themselves after the fifth tournament: a press made
    // before they stood a quarter of a second was aimed at the page before
    Host_Present_Jetzt();
    Maus_Erstes_Bild();
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    Maus_Klicks klicks;
    klicks.Start();
    // a click outside the scroll bar or a key closes the standings: the
    // press counts where it was made, the bar's drag follows the hand
    for (bool zu = false; !zu;) {
        Eingabe_Abfragen();
        if (Handle_Hallen_Liste()) Redraw_Tabelle_Hallenturnier();
        if (Tasten_Puffer.Taste != -1 || Tasten_Puffer.Erweitert != -1) {
            Tasten_Puffer = Tasten_Puffer_Record{};
            break;
        }
        Maus_Klick k;
        while (!zu && klicks.Naechster(&k)) zu = !(Hallen_Liste_Anzahl > HALLEN_SICHTBAR && Im_Regler(int16_t(k.X), int16_t(k.Y)));
    }
    // the release is polled, so that a simulated click is let go as well;
    // the press that closed the standings is theirs, no page's below
    while (Get_Maus_Gehalten() != 0) Eingabe_Abfragen();
    Maus_Druck_Loeschen();
    Free_Hallen_Liste();
    Free_Bild(arbeit);
    if (gesichert) {
        Restore_Fenster(0, 0, Screen_Breite, Screen_Hoehe);
        Free_Fenster();
    }
}

void Hallen_Liste_Reset()
{
    Free_Hallen_Liste();
    Hallen_Regler = Regler{};
    Hallen_Liste_Anzahl = 0;
    Hallen_Liste_Erste = 0;
    Hallen_Liste_Gezeichnet = -1;
}
