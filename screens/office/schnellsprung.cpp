#include "screens/office/schnellsprung.h"

#include <cstdio>
#include <cstring>

#include "business/spielstaerke.h"
#include "business/toto.h"
#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/bild.h"
#include "gfx/maus.h"
#include "match/konferenz.h"
#include "match/spieltag.h"
#include "presentation/anzeige_tafel.h"
#include "setup/neues_spiel.h"
#include "world/tabelle.h"
#include "screens/office/menu_saison.h"
#include "screens/office/statuszeile.h"
#include "screens/office/termine.h"
#include "screens/office/wettbewerb_seite.h"
#include "screens/squad/menu_setup.h"
#include "screens/squad/menu_spieler.h"
#include "setup/menu_optionen.h"
#include "setup/saveload_seite.h"
#include "system/all_datei.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/eingabe.h"
#include "system/schirm_bilder.h"
#include "ui/fbutton.h"
#include "ui/menu_zustand.h"
#include "ui/s_buttons.h"
#include "ui/warnlampen.h"
#include "world/buchung.h"
#include "world/manager.h"
#include "world/wettbewerb.h"

FButton Call_FButtons[FBUTTON_LEISTE] = {
    {"", 73, 1, 0, 0, 0},  {"", 41, 39, 0, 0, 0},  {"", 16, 82, 0, 0, 0},  {"", 0, 129, 0, 0, 0},   {"", 0, 303, 0, 0, 0},
    {"", 16, 350, 0, 0, 0}, {"", 41, 393, 0, 0, 0}, {"", 73, 431, 0, 0, 0}, {"", 576, 416, 0, 0, 0},
};

void (*Call_Aufstellung_Beobachter)(int) = nullptr;

namespace {

constexpr const char* RASEN_DATEI = "rasen.tmp";
constexpr const char* CALL_DATEI = "call.tmp";
constexpr const char* SAISON_HINTERGRUND = "hgsaison.all";
constexpr int WEITER = 8;

int32_t Bild_Bytes(const Bild* b) { return b->Map->Zeilen_Bytes * b->Map->Ho; }

bool Bilder_Da() { return Arbeits_Bild && Global_Rasen_Bild; }

// Runs the submenu with the modal flag set and the remembered page put to
// `seite` (and back afterwards when `zurueck`).
template <typename Menue>
void Modal(int32_t* merker, int seite, bool zurueck, Menue menue)
{
    const int32_t vorher = *merker;
    *merker = seite;
    Menu_Zustand.modal = 1;
    menue();
    Menu_Zustand.modal = 0;
    if (zurueck) *merker = vorher;
}

// The pixels of a picture to a file of the temporary directory and back.
void Bild_Parken(const char* name, Bild* b)
{
    if (b) Block_Schreiben(name, b->Map->Pixel, Bild_Bytes(b));
}
void Bild_Holen(const char* name, Bild* b)
{
    if (b) Block_Lesen(name, b->Map->Pixel, Bild_Bytes(b));
}

// The caller's background and its name, parked in a file of the temporary
// directory while the jump's page stands on a background of its own: the
// caller's next drawing starts from its background. The office's crest goes
// with it: its frames carry the background behind them, so the page lays them
// over its own and the caller gets back the ones over its.
struct Grund_Park {
    const char* datei = nullptr;
    char name[sizeof Hintergrund_Name] = {};
    Menu_Wappen_Park wappen;
};
Grund_Park Grund_Parken(const char* datei, const char* neu)
{
    Grund_Park g;
    std::memcpy(g.name, Hintergrund_Name, sizeof g.name);
    if (!Global_Rasen_Bild) return g;
    Bild_Parken(datei, Global_Rasen_Bild);
    g.datei = datei;
    g.wappen = Menu_Wappen_Parken();
    if (neu) {
        std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", neu);
        Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
        Draw_Menu_Wappen_Hintergrund();
    }
    return g;
}
void Grund_Holen(Grund_Park& g)
{
    if (g.datei) Bild_Holen(g.datei, Global_Rasen_Bild);
    std::memcpy(Hintergrund_Name, g.name, sizeof g.name);
    Menu_Wappen_Holen(g.wappen);
}

}  // namespace

int Call_Anfang(const char* name, int sichern, bool immer, Call_Park* park)
{
    if (name) Protokoll(name);
    park->sichern = 0;
    park->rasen = 0;
    park->zurueck = true;
    // an unattended run opens a page only where its bar can take the click
    // that leaves it
    if (Auto_Klick && !FButtons_Bereit()) return 0;
    park->sichern = sichern;
    const bool auf = immer || Bilder_Da();
    if (sichern && auf) park->zurueck = Schirm_Seite_Auf();
    // what is not put back is not kept either
    if (sichern && park->zurueck) {
        if (Arbeits_Bild) {
            Bild_Parken(RASEN_DATEI, Arbeits_Bild);
            park->rasen = 1;
        }
        Screen_Sichern(CALL_DATEI);
    }
    return auf;
}

void Call_Leiste(int knopf, const char* text, bool gewaehlt)
{
    Clear_Buttons(Call_FButtons, FBUTTON_LEISTE);
    FButton& k = Call_FButtons[knopf];
    k.Text = text;
    k.Aktiv = 1;
    k.Gewaehlt = gewaehlt ? 1 : 0;
    FButton& w = Call_FButtons[WEITER];
    w.Text = "Weiter";
    w.Aktiv = 1;
    // the click that led here (the office's "Zudada" lies where "Weiter" does)
    // is no press on the page's bar
    Maus_Vorher_Verbrauchen();
    // unattended: the page is left by "Weiter" from its first pass on; a click
    // wherever the pointer last stood could open what has no script to leave it
    Auto_Klick_Ziel(w.X + 24, w.Y + 24);
}

void Call_Ende(const Call_Park& park)
{
    if (!park.sichern) return;
    Schirm_Seite_Zu();
    if (!park.zurueck) return;
    if (park.rasen) Bild_Holen(RASEN_DATEI, Arbeits_Bild);
    Screen_Holen(CALL_DATEI);
}

void Call_UebrigeSpiele(Wettbewerb_Runde* runde, int sichern, bool von_selbst)
{
    if (!runde) return;
    int m = Tabelle_Optionen.live_minute;
    if (m != 0) {
        if (Hallen_Spiel && m == 40) m = 90;
        const int spalte = m <= 45 ? 1 : 2;
        const int zeile = runde->Wettbewerb + 5;
        // the cards say which pages the match day brings by itself; the
        // player's own press on the display (its button, "g", "t") always
        // opens the page, as it opens a league's
        if (von_selbst) {
            if (zeile == 18) {
                if (Optionen_Matrix[2][spalte] && Optionen_Matrix[3][spalte]) return;
            } else if (zeile >= 0 && zeile < OPTIONEN_ZEILEN && Optionen_Matrix[zeile][spalte]) {
                return;
            }
        }
        Konferenz_Neu = 1;
        Clear_Szene_Flag();
    }
    // the stage becomes the competition view's current one, its button the lit one
    Set_Wettbewerb_Stufe(runde);
    Protokoll("Call_UebrigeSpiele");
    // the live display gives the screen up for the page and comes back after it
    const bool anzeige = Anzeige_Offen != 0;
    if (anzeige) {
        Close_Anzeige_Tafel();
        Anzeige_Offen = 0;
    }
    // the round's results come by themselves, when the match day brings them
    if (von_selbst) Maus_Seite_Von_Selbst();
    Call_Park park;
    if (Call_Anfang(nullptr, sichern, false, &park)) {
        Call_Leiste(1, "\x9a" "brige@Spiele", true);
        Schirm_Gezeigt("Call_UebrigeSpiele");
        // the Saison pages stand on their own background, not on the match's or the office's
        Grund_Park grund = Grund_Parken("saihg.tmp", SAISON_HINTERGRUND);
        Modal(&Saison_Seite, 1, true, [] { Menu_Saison(Arbeits_Bild, 0, Call_FButtons); });
        Grund_Holen(grund);
        Konferenz_Neu = 1;
        Call_Ende(park);
    }
    // whole in its first picture, as the match stands
    if (anzeige) Anzeige_Zurueckholen();
}

void (*Call_LigaStaerkenTabelle_Beobachter)(int art);

void Call_LigaStaerkenTabelle(int sichern, int art)
{
    if (Call_LigaStaerkenTabelle_Beobachter) {
        Call_LigaStaerkenTabelle_Beobachter(art);
        return;
    }
    Load_Symbole();
    Call_Park park;
    if (Call_Anfang("Call_LigaStaerkenTabelle", sichern, false, &park)) {
        const int seite = art == 0 ? 3 : art == 1 ? 6 : 7;
        Call_Leiste(seite, "", true);
        Schirm_Gezeigt("Call_LigaStaerkenTabelle");
        // all three pages are offered; the kind's own is lit
        Call_FButtons[3] = {"Liga@spiele", Call_FButtons[3].X, Call_FButtons[3].Y, 1, uint8_t(seite == 3), 0};
        Call_FButtons[6] = {"St\x84rken", Call_FButtons[6].X, Call_FButtons[6].Y, 1, uint8_t(seite == 6), 0};
        Call_FButtons[7] = {"Tabelle", Call_FButtons[7].X, Call_FButtons[7].Y, 1, uint8_t(seite == 7), 0};
        Grund_Park grund = Grund_Parken("saihg.tmp", SAISON_HINTERGRUND);
        Modal(&Saison_Seite, seite, true, [] { Menu_Saison(Arbeits_Bild, 0, Call_FButtons); });
        Grund_Holen(grund);
        Call_Ende(park);
    }
    Free_Symbole();
}

void Call_Kalender(int art, int verein_a, int verein_b)
{
    Buchung_Tag = -1;
    Call_Park park;
    if (!Call_Anfang("Call_Kalender", 1, true, &park)) return;
    Call_Leiste(7, "Kalender", true);
    Schirm_Gezeigt("Call_Kalender");
    // the calendar page loads its own background into the office's
    Grund_Park grund = Grund_Parken("kalhg.tmp", nullptr);
    Modal(&Termine_Seite, 7, true, [&] { Menu_Termine(Arbeits_Bild, 0, Call_FButtons, art, verein_a, verein_b); });
    Grund_Holen(grund);
    // the click that left the page belongs to no other screen
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    Call_Ende(park);
}

void Call_Suchen()
{
    Call_Park park;
    if (!Call_Anfang("Call_Suchen", 1, true, &park)) return;
    Call_Leiste(1, "Suchen", true);
    Schirm_Gezeigt("Call_Suchen");
    Modal(&Spieler_Seite, 1, true, [] { Menu_Spieler(Arbeits_Bild, 0, Call_FButtons, 1); });
    Call_Ende(park);
}

void Call_TOTO(int sichern)
{
    Load_Symbole();
    Call_Park park;
    if (Call_Anfang("Call_TOTO", sichern, false, &park)) {
        Call_Leiste(4, "TOTO", false);
        Schirm_Gezeigt("Call_TOTO");
        // the pools' winnings come by themselves after the match day, their
        // "Weiter" where the office's "Zudada" lies
        Maus_Seite_Von_Selbst();
        Modal(&Setup_Seite, 4, true, [] {
            // the page shows the day's outcomes beside the tips
            Toto_Ergebnis_Anzeige = Toto_Ausgang;
            Toto_Ergebnis_Gezeigt = 1;
            Menu_Setup(Arbeits_Bild, 0, Call_FButtons, 1);
            Toto_Ergebnis_Gezeigt = 0;
            Toto_Ergebnis_Anzeige = nullptr;
        });
        Call_Ende(park);
    }
    Free_Symbole();
}

int Call_Laden(int, int sichern)
{
    if (Global_Rasen_Bild) {
        std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
        Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
    }
    Load_Symbole();
    Call_Park park;
    int geladen = 0;
    if (Call_Anfang("Call_Laden", sichern, false, &park)) {
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Call_Leiste(OPT_SAVELOAD, "Laden@Sichern", false);
        Schirm_Gezeigt("Call_Laden");
        Nur_Laden = 1;
        Spielstand_Gesichert = 0;
        SaveLoad_Knoepfe[SAVELOAD_SPEICHERN].Gewaehlt = 0;
        SaveLoad_Knoepfe[SAVELOAD_LADEN].Gewaehlt = 1;
        Modal(&Optionen_Seite, OPT_SAVELOAD, true, [] {
            int16_t gegner[MANAGER_MENSCHEN] = {-1, -1, -1, -1};
            uint8_t art[MANAGER_MENSCHEN] = {};
            Menu_Optionen(Call_FButtons, gegner, art);
        });
        Nur_Laden = 0;
        Toto_Ergebnis_Anzeige = nullptr;
        geladen = Spielstand_Gesichert;
        // a loaded game draws its own office
        if (!geladen) Call_Ende(park);
    }
    Free_Symbole();
    return geladen;
}

int Call_Laden_Neustart(int, int sichern)
{
    Load_Symbole();
    Call_Park park;
    int geladen = 0;
    if (Call_Anfang("Call_Laden", sichern, false, &park)) {
        geladen = Init_Neue_Manager(Manager_Anzahl);
        Call_Ende(park);
    }
    Free_Symbole();
    return geladen;
}

void Call_Aufstellung(int sichern)
{
    if (Call_Aufstellung_Beobachter) Call_Aufstellung_Beobachter(sichern);
    Load_Symbole();
    Call_Park park;
    if (Call_Anfang("Call_Aufstellung", sichern, false, &park)) {
        Call_Leiste(7, "Aufstel@lung", false);
        // it comes by itself for the man sent off or hurt in the running match
        Maus_Seite_Von_Selbst();
        Schirm_Gezeigt("Call_Aufstellung");
        Bild_Parken("gr11.tmp", Global_Rasen_Bild);
        Bild_Parken("gr22.tmp", Arbeits_Bild);
        std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hgsetup.all");
        Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
        Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Modal(&Setup_Seite, 7, true, [] {
            Aufstellung_Im_Spiel = 1;
            Menu_Setup(Arbeits_Bild, 0, Call_FButtons, 1);
            Aufstellung_Im_Spiel = 0;
        });
        Bild_Holen("gr11.tmp", Global_Rasen_Bild);
        Bild_Holen("gr22.tmp", Arbeits_Bild);
        Call_Ende(park);
    }
    Free_Symbole();
}
