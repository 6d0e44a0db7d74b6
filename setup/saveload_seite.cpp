#include "setup/saveload_seite.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "platform/dos/dos.h"
#include "screens/office/statuszeile.h"
#include "setup/automatik.h"
#include "setup/menu_optionen.h"
#include "setup/optionen.h"
#include "setup/spielstand.h"
#include "setup/textfeld.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/portrait.h"
#include "ui/requester.h"
#include "ui/wappen.h"

TextButton SaveLoad_Knoepfe[2] = {
    {"Speichern", 220, 426, 1, 1, 0, 0},
    {"Laden", 348, 426, 1, 0, 0, 0},
};
int32_t SaveLoad_Erster = 0;
Regler SaveLoad_Regler;

namespace {

constexpr uint16_t TEXTFARBE = 2081;
constexpr int TEXT_MITTE = 137;
constexpr int WAPPEN_X = 216, WAPPEN_SEITE = 56;

Bild* seite_bild = nullptr;    // the page's panel as shown, for the hover and the rows
Bild* arbeit_bild = nullptr;   // the work picture the page was shown on
int beleuchtet = -1;           // the lit row
Maus_Klicks klicks;            // the rows' clicks

int Zeile_Panel_Y(int i) { return SAVELOAD_ZEILE_Y - OPTIONEN_PANEL_Y + SAVELOAD_ZEILE_HO * i; }

void Regler_Einrichten()
{
    Regler_Liste_Einrichten(&SaveLoad_Regler, SAVELOAD_REGLER_X, SAVELOAD_REGLER_Y, SAVELOAD_REGLER_BR,
                            SAVELOAD_REGLER_HO, SAVELOAD_ERSTER_MAX, SaveLoad_Erster, Callback_SaveLoad_Scroll);
}

// The five rows into the panel: plates, portraits, the four lines, crests.
void Zeilen_Zeichnen(Bild* panel)
{
    const auto platte = static_cast<uint16_t>(Farb_Tabelle[42]);
    Bild* grund = Alloc_Bild(SAVELOAD_ZEILE_BR, SAVELOAD_ZEILE_PLATTE, Ui_Farbtiefe());
    Bild* farbe = Alloc_Bild(SAVELOAD_ZEILE_BR, SAVELOAD_ZEILE_PLATTE, Ui_Farbtiefe());
    if (Helv09) Set_Font(panel, Helv09, 0, 1);
    for (int i = 0; i < SAVELOAD_ZEILEN; i++) {
        const int y = Zeile_Panel_Y(i);
        if (grund && farbe) {
            Blit_Bild(panel, 0, y, SAVELOAD_ZEILE_BR, SAVELOAD_ZEILE_PLATTE, grund, 0, 0);
            Fill_Rect(farbe, 0, 0, SAVELOAD_ZEILE_BR, SAVELOAD_ZEILE_PLATTE, platte);
            Blend_Bild(grund, farbe, grund, 0, 0, BLEND_MISCHEN, 8);
            Blit_Bild(grund, 0, 0, SAVELOAD_ZEILE_BR, SAVELOAD_ZEILE_PLATTE, panel, 0, y);
        }
        const int slot = SaveLoad_Erster + i;
        Grafinfo info{};
        const int gelesen = SaveLoad_Slot_Lesen(slot, info);
        char text[GRAFINFO_ZEILE + 16];
        if (gelesen == 0) {
            std::snprintf(text, sizeof text, "@TZ0137Freier Speicherplatz Nr: %d", slot + 1);
            Draw_Text_Tags(panel, text, 0, y + 22, TEXTFARBE, nullptr);
            continue;
        }
        if (gelesen < 0) continue;  // a short file leaves its row empty
        Draw_Manager_Bild(info.portrait, panel, 2, y + 2, 56, 52);
        const int oben = i == SAVELOAD_ZEILEN - 1 ? y + 4 : y + 2;
        for (int z = 0; z < 4; z++) {
            // the lines are the players' own texts: centred by hand, never
            // read as mark-up
            const int br = Helv09 ? Text_Width(Helv09, info.zeilen[z]) : 0;
            Draw_Text(panel, info.zeilen[z], TEXT_MITTE - br / 2, oben + 14 * z, TEXTFARBE);
        }
        for (int k = 0; k < 4; k++)
            if (info.wappen[k] >= 0) Draw_Wappen_Nummer(info.wappen[k], panel, WAPPEN_X + WAPPEN_SEITE * k, y);
    }
    Free_Bild(grund);
    Free_Bild(farbe);
}

// The row i as it stands in the page picture, lit or plain, on the screen.
void Zeile_Zeigen(int i, bool licht)
{
    if (!seite_bild || i < 0 || i >= SAVELOAD_ZEILEN || !Screen_Da()) return;
    const int y = Zeile_Panel_Y(i);
    Bild* z = Alloc_Bild(SAVELOAD_ZEILE_BR, SAVELOAD_ZEILE_PLATTE, Ui_Farbtiefe());
    if (!z) return;
    Blit_Bild(seite_bild, 0, y, SAVELOAD_ZEILE_BR, SAVELOAD_ZEILE_PLATTE, z, 0, 0);
    if (licht) {
        Bild* f = Alloc_Bild(SAVELOAD_ZEILE_BR, SAVELOAD_ZEILE_PLATTE, Ui_Farbtiefe());
        if (f) {
            Fill_Rect(f, 0, 0, SAVELOAD_ZEILE_BR, SAVELOAD_ZEILE_PLATTE, static_cast<uint16_t>(Farb_Tabelle[41]));
            Blend_Bild(z, f, z, 0, 0, BLEND_MISCHEN, 7);
            Free_Bild(f);
        }
    }
    Hide_Pointer();
    Blit_Bild(z, 0, 0, SAVELOAD_ZEILE_BR, SAVELOAD_ZEILE_PLATTE, &Screen_Bild, OPTIONEN_PANEL_X, OPTIONEN_PANEL_Y + y);
    Show_Pointer();
    Free_Bild(z);
}

// The row's first line holds the old comment, centred between the portrait
// and the crests: a long one reaches left of the comment field and would
// stand beside the new text. Its band left of the field, as high as the
// field, takes the plate's face (lit or not) from the row's top line on the
// screen, above the lines.
void Kommentar_Zeile_Leeren(int i)
{
    if (i < 0 || i >= SAVELOAD_ZEILEN || !Screen_Da()) return;
    const int y = OPTIONEN_PANEL_Y + Zeile_Panel_Y(i);
    const int links = OPTIONEN_PANEL_X + 60, br = SAVELOAD_KOMMENTAR_X - links;
    const int ho = TEXTFELD_HO + 3;
    Bild* band = Alloc_Bild(br, ho, Ui_Farbtiefe());
    if (!band) return;
    Hide_Pointer();
    for (int r = 0; r < ho; r++) Blit_Bild(&Screen_Bild, links, y, br, 1, band, 0, r);
    Blit_Bild(band, 0, 0, br, ho, &Screen_Bild, links, y + 2);
    Show_Pointer();
    Free_Bild(band);
}

void Seite_Bauen(Bild* arbeit, int modus)
{
    Bild* panel = Panel_Aufbau("@TZ0220Laden oder Speichern ?");
    if (!panel) return;
    Zeilen_Zeichnen(panel);
    seite_bild = Free_Bild(seite_bild);
    seite_bild = Alloc_Bild(OPTIONEN_PANEL_BR, OPTIONEN_PANEL_HO, Ui_Farbtiefe());
    if (seite_bild) Blit_Bild(panel, 0, 0, OPTIONEN_PANEL_BR, OPTIONEN_PANEL_HO, seite_bild, 0, 0);
    Panel_Zeigen(panel, arbeit, modus);
    Free_Bild(panel);
    beleuchtet = -1;
    klicks.Start();
}

void Knoepfe_Waehlen(int k)
{
    SaveLoad_Knoepfe[SAVELOAD_SPEICHERN].Gewaehlt = k == SAVELOAD_SPEICHERN;
    SaveLoad_Knoepfe[SAVELOAD_LADEN].Gewaehlt = k == SAVELOAD_LADEN;
    if (arbeit_bild) Redraw_TextButtons(arbeit_bild, Global_Rasen_Bild, SaveLoad_Knoepfe, 2);
}

int Zeile_Speichern(int slot)
{
    if (Nur_Laden) {
        // nothing to save before a game runs: the click only turns to loading
        Knoepfe_Waehlen(SAVELOAD_LADEN);
        return 0;
    }
    // a game file without its info file counts as a free place, but it is
    // still a game: it is not overwritten without a word
    const bool belegt = Check_Spielstand(slot) || Check_Spielstand_Datei(slot);
    if (belegt && slot != Spielstand_Nummer &&
        !Show_Anfrage(4, "M\x94" "chten Sie den Spielstand wirklich \x81" "berschreiben?", 0x0000))
        return 0;
    if (!SaveLoad_Speichern(slot)) return 0;
    Show_Meldung(4, "Ihr Spiel wurde korrekt gespeichert.");
    if (!Beenden_Wunsch) Seite_Bauen(arbeit_bild, PANEL_DIREKT);
    return 1;
}

int Zeile_Laden(int slot, int16_t* gegner, uint8_t* art)
{
    if (!Check_Spielstand(slot)) return 0;
    if (!Nur_Laden && !Spielstand_Gesichert &&
        !Show_Anfrage(4, "Das aktuelle Spiel ist noch nicht gespeichert.\rWollen Sie wirklich laden?", 0x0200))
        return 0;
    Show_UhrPointer();
    const int ergebnis = Load_Spielstand(slot, gegner, art);
    Show_StdPointer();
    // A load not taken was told by the loader, in its own words (refused as
    // loaded before, no save, damaged, ...), and it changed nothing of the
    // running game: a second word that the game might be damaged would be
    // a false alarm.
    if (ergebnis != 1) return 0;
    Show_Meldung(4, "Ihr Spiel wurde korrekt geladen.");
    if (!Nur_Laden) Load_Menu_Wappen();
    Spielstand_Gesichert = 1;
    // the delegation page's buffers and the settings pages' lists belong to
    // the game that was running
    Load_Automatik();
    Load_Einstellungen();
    return 1;
}

}  // namespace

int SaveLoad_Slot_Lesen(int slot, Grafinfo& info)
{
    if (slot < 0 || slot >= SPIELSTAND_SLOTS) return 0;
    char pfad[PFAD_LAENGE];
    std::snprintf(pfad, sizeof pfad, "%s%d\\grafinfo.sav", Make_Path("spiel", DIR_SAVE), slot);
    FILE* f = Dos_fopen(pfad, "rb");
    if (!f) return 0;
    const int ganz = Read_Grafinfo(f, info);
    std::fclose(f);
    return ganz ? 1 : -1;
}

void Get_Tabelle_SaveLoad(Bild* arbeit, Bild*)
{
    Protokoll("Get_Tabelle_SaveLoad");
    arbeit_bild = arbeit;
    SaveLoad_Erster = std::clamp(SaveLoad_Erster, 0, SAVELOAD_ERSTER_MAX);
    Regler_Einrichten();
    Seite_Bauen(arbeit, PANEL_BLENDEN);
}

void Callback_SaveLoad_Scroll()
{
    if (Regler_Wert < 0 || Regler_Wert == SaveLoad_Erster) return;
    SaveLoad_Erster = std::min(Regler_Wert, SAVELOAD_ERSTER_MAX);
    Seite_Bauen(arbeit_bild, PANEL_DIREKT);
}

// The slot row at a point of the hot spot, -1 none.
int Slot_Bei(int px, int py)
{
    int zeile = -1;
    for (int i = 0; i < SAVELOAD_ZEILEN; i++) {
        const int y = SAVELOAD_ZEILE_Y + SAVELOAD_ZEILE_HO * i;
        if (px >= OPTIONEN_PANEL_X && px <= OPTIONEN_PANEL_X + SAVELOAD_ZEILE_BR - 1 && py >= y &&
            py <= y + SAVELOAD_ZEILE_PLATTE - 1)
            zeile = i;
    }
    return zeile;
}

int Hit_SaveLoad_Slot(Bild*)
{
    Poll_Maus();
    int mx = 0, my = 0;
    Maus_Hot_Spot(&mx, &my);
    const int zeile = Slot_Bei(mx, my);
    if (zeile != beleuchtet) {
        Zeile_Zeigen(beleuchtet, false);
        Zeile_Zeigen(zeile, true);
        beleuchtet = zeile;
    }
    // the slot the press was made on: the pointer may have gone on since
    int px = 0, py = 0;
    return klicks.Links(&px, &py) ? Slot_Bei(px, py) : -1;
}

void Free_SaveLoad()
{
    seite_bild = Free_Bild(seite_bild);
    Regler_Freigeben(&SaveLoad_Regler);
    arbeit_bild = nullptr;
    beleuchtet = -1;
}

int SaveLoad_Speichern(int slot)
{
    if (slot < 0 || slot >= SPIELSTAND_SLOTS) return 0;
    char kommentar[GRAFINFO_ZEILE] = "Leeres Kommentarfeld";
    const int zeile = std::clamp(slot - SaveLoad_Erster, 0, SAVELOAD_ZEILEN - 1);
    Kommentar_Zeile_Leeren(zeile);
    // however the input ends, the game is saved with what stands there
    Edit_Textfeld(SAVELOAD_KOMMENTAR_X, SAVELOAD_ZEILE_Y + 4 + SAVELOAD_ZEILE_HO * zeile, kommentar,
                  SAVELOAD_KOMMENTAR_MAX);
    Show_UhrPointer();
    const int ergebnis = Save_Spielstand(slot, kommentar);
    Show_StdPointer();
    return ergebnis;
}

int Handle_SaveLoad_Seite(Bild* arbeit, int16_t* gegner, uint8_t* art)
{
    arbeit_bild = arbeit;
    const int k = Handle_TextButtons(arbeit, SaveLoad_Knoepfe, 2, 0, 0);
    if (k >= 0) Knoepfe_Waehlen(k);
    if (seite_bild) {
        int letzte = SaveLoad_Erster;
        Handle_Liste_Scroll(&SaveLoad_Regler, &letzte);
    }
    const int zeile = Hit_SaveLoad_Slot(arbeit);
    if (zeile < 0) return 0;
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    const int slot = SaveLoad_Erster + zeile;
    const int ergebnis = SaveLoad_Knoepfe[SAVELOAD_LADEN].Gewaehlt ? Zeile_Laden(slot, gegner, art)
                                                                   : Zeile_Speichern(slot);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    return ergebnis;
}

void SaveLoad_Reset()
{
    Free_SaveLoad();
    SaveLoad_Regler = Regler{};
    SaveLoad_Erster = 0;
    SaveLoad_Knoepfe[SAVELOAD_SPEICHERN].Gewaehlt = 1;
    SaveLoad_Knoepfe[SAVELOAD_LADEN].Gewaehlt = 0;
}
