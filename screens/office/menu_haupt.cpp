#include "screens/office/menu_haupt.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "gfx/blit.h"
#include "gfx/bild.h"
#include "gfx/rahmen.h"
#include "gfx/maus.h"
#include "platform/host/host.h"
#include "gfx/screen.h"
#include "media/cd_audio.h"
#include "media/film.h"
#include "media/sound.h"
#include "presentation/tacho.h"
#include "presentation/zeitung.h"
#include "screens/club/boerse.h"
#include "screens/club/menu_finanzen.h"
#include "screens/club/menu_verein.h"
#include "screens/office/desktop.h"
#include "screens/office/menu_saison.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/statuszeile.h"
#include "screens/office/termine.h"
#include "screens/office/ticker.h"
#include "screens/office/uhr.h"
#include "screens/squad/menu_setup.h"
#include "screens/squad/menu_spieler.h"
#include "setup/menu_optionen.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/ftasten.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "ui/spieler_icons.h"
#include "ui/wappen.h"
#include "ui/warnlampen.h"
#include "business/warnlampen.h"
#include "world/formation.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/spieltag.h"
#include "world/team.h"
#include "world/weltdaten.h"

FButton Haupt_FButtons[FBUTTON_LEISTE];
int32_t Naechster_Gegner = -1;
int32_t Naechstes_Spiel_Art = 0;
Bild* Zeitung_Icon = nullptr;

namespace {

constexpr FButton HAUPT_LEISTE[FBUTTON_LEISTE] = {
    {"Optionen", 73, 1, 1, 0, 0},   {"Verein", 41, 39, 1, 0, 0},   {"Finanzen", 16, 82, 1, 0, 0},
    {"Spieler", 0, 129, 1, 0, 0},   {"Statistik", 0, 303, 1, 0, 0}, {"Saison", 16, 350, 1, 0, 0},
    {"Termine", 41, 393, 1, 0, 0},  {"Setup", 73, 431, 1, 0, 0},   {"Zudada", 576, 416, 1, 0, 0},
};

// The submenus by slot: background, bar, remembered page.
struct Untermenu_Eintrag {
    const char* hintergrund;
    FButton* leiste;
    int32_t* seite;
};
const Untermenu_Eintrag UNTERMENUS[8] = {
    {"hgoption.all", Optionen_FButtons, &Optionen_Seite}, {"hgverein.all", Verein_FButtons, &Verein_Seite},
    {"hgfinanz.all", Finanzen_FButtons, &Finanzen_Seite}, {"hgspiele.all", Spieler_FButtons, &Spieler_Seite},
    {"hgstatis.all", Statistik_FButtons, &Statistik_Seite}, {"hgsaison.all", Saison_FButtons, &Saison_Seite},
    {"hgtermin.all", Termine_FButtons, &Termine_Seite},   {"hgsetup.all", Setup_FButtons, &Setup_Seite},
};

// ---- Enable rules by game level ----

constexpr int FALL_NATIONAL = 3;
// One button's state in levels 1, 2, 3 and for the national coach (-1: left
// as it is).
struct Freigabe {
    FButton* leiste;
    int slot;
    int8_t an[4];
};
const Freigabe FREIGABEN[] = {
    {Saison_FButtons, 2, {0, 0, 1, -1}},    {Saison_FButtons, 4, {0, 1, 1, 0}},
    {Statistik_FButtons, 3, {0, 1, 1, 0}},  {Spieler_FButtons, 1, {0, 0, 1, 0}},
    {Spieler_FButtons, 2, {0, 1, 1, 0}},    {Termine_FButtons, 5, {0, 0, 1, 0}},
    {Termine_FButtons, 6, {1, 1, 1, 0}},    {Setup_FButtons, 4, {0, 1, 1, 0}},
    {Setup_FButtons, 5, {0, 1, 1, 0}},      {Finanzen_FButtons, 2, {0, 0, 1, 0}},
    {Finanzen_FButtons, 3, {0, 0, 1, 0}},   {Finanzen_FButtons, 4, {0, 0, 1, 0}},
    {Finanzen_FButtons, 5, {1, 1, 1, 0}},   {Finanzen_FButtons, 6, {0, 0, 1, 0}},
    {Finanzen_FButtons, 7, {0, 0, 1, 0}},   {Verein_FButtons, 4, {1, 1, 1, 0}},
    {Verein_FButtons, 5, {1, 1, 1, 0}},     {Verein_FButtons, 6, {0, 1, 1, 0}},
    {Verein_FButtons, 7, {0, 0, 1, 0}},     {Optionen_FButtons, 7, {0, 0, 1, 0}},
};
// The lamps 0 shares, 1 overdraft, 3 training, 4 line-up, 8 contracts,
// 9 licence; 2, 5, 6 and 7 are never changed here.
struct Lampen_Freigabe {
    int lampe;
    uint8_t an[4];
};
constexpr Lampen_Freigabe LAMPEN[] = {
    {0, {0, 0, 1, 0}}, {1, {0, 0, 1, 0}}, {3, {0, 1, 1, 0}},
    {4, {0, 1, 1, 0}}, {8, {0, 1, 1, 0}}, {9, {0, 0, 1, 0}},
};

// ---- The office's own pictures and places ----

constexpr int ZEITUNG_X = 10, ZEITUNG_Y = 4, ZEITUNG_BR = 39, ZEITUNG_HO = 33;
constexpr int WAPPEN_X = 565, WAPPEN_Y = 25;
constexpr int PALETTEN_STREIFEN_X = 128, PALETTEN_STREIFEN_Y = 477;
constexpr int PALETTEN_STREIFEN_BR = 384, PALETTEN_STREIFEN_HO = 24;
// How long the hand rests on the strip before the palette comes in.
constexpr uint64_t PALETTEN_RUHE_US = 150000;
// The per-turn time limit in the option grid: 1-199 marks per sweep of the clock.
constexpr int ZEITLIMIT_ZEILE = 7, ZEITLIMIT_SPALTE = 7;
// More foreigners than this may not play in the first eleven.
constexpr int AUSLAENDER_MAX = 3;
constexpr int ELF = 11;
constexpr int TRACE_FARBE = FARBE_STANDARD;

struct Buero {
    int m = 0;
    int16_t* gegner = nullptr;
    uint8_t* art = nullptr;
    bool zeitung_hell = false;
    bool zeitlimit = false;
    bool ende = false;  // the game ends
    int skript = 0;     // unattended: the steps of the turn's script done
    Maus_Klicks klicks;  // the desk's own clicks (the bar and the lamps read theirs)
    std::optional<uint64_t> streifen_seit;  // since when the hand rests on the palette's strip
};

// An unattended run's first turn looks into the Spieler and the Setup menu,
// then kicks off, each by a click on its button; later turns kick off.
constexpr int AUTO_SKRIPT[] = {3, 7, HAUPT_ZUDADA};
constexpr int AUTO_SCHRITTE = int(sizeof AUTO_SKRIPT / sizeof AUTO_SKRIPT[0]);
bool auto_menus_gesehen = false;

// The desk goes from one manager to the next: a double click on "Zudada" puts
// its second press on the next manager's "Zudada", at the same place, while
// his desk builds or has just come up. So a hand-over takes no press made
// before the new desk has stood this long.
constexpr uint64_t UEBERGABE_US = 400000;
int letzter_manager = -1;  // whose desk closed last

// After the hand-over's pause the presses made during it are spent, and a
// button still held from them is waited out.
void Uebergabe_Abwarten()
{
    const uint64_t bis = Host_Time_Us() + UEBERGABE_US;
    while (!Host_Quit_Requested() && Host_Time_Us() < bis) Host_Delay_Ms(10);
    Maus_Gehalten_Abwarten(Maus_Vorher_Verbrauchen());
}

void Trace(const char* text) { Debug_Zeile(text, 1, Farb_Tabelle[TRACE_FARBE]); }

void Gegner_Holen(const Buero& b)
{
    Naechster_Gegner = b.gegner ? b.gegner[b.m & 3] : -1;
    Naechstes_Spiel_Art = b.art ? int8_t(b.art[b.m & 3]) : 0;
}

void Arbeit_Zeigen()
{
    if (!Arbeits_Bild || !Screen_Da()) return;
    Hide_Pointer();
    Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Show_Pointer();
}

// The main background with the crest, the lamps and the F-key bar.
void Hauptmenu_Hintergrund(const Buero& b)
{
    GetHauptMenu();
    Set_Warnlampen(b.m);
    if (Global_Rasen_Bild) {
        Draw_FTasten(Global_Rasen_Bild, FTasten);
        if (Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    }
    Draw_Warnlampen(Warnlampen_An);
}

void Buero_Zeichnen(const Buero&)
{
    if (Global_Rasen_Bild && Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    Draw_Desktop();
    Draw_Uhr(Global_Rasen_Bild);
    Draw_Uhr(Arbeits_Bild);
    Arbeit_Zeigen();
}

void Wappen_Still_Zeigen()
{
    if (!Start_Flags.LOWMEM && !Optionen_Schalter[10]) return;
    Draw_Menu_Wappen_Hintergrund();
    if (Arbeits_Bild && Manager_Aktuell < MANAGER_SLOTS)
        Draw_Wappen(Manager[Manager_Aktuell].Verein, Arbeits_Bild, WAPPEN_X, WAPPEN_Y);
    Arbeit_Zeigen();
}

// Opens submenu `slot` (0-7) over its own background.
void Untermenu_Oeffnen(Buero& b, int slot)
{
    const Untermenu_Eintrag& u = UNTERMENUS[slot];
    Free_Ticker();
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", u.hintergrund);
    if (Global_Rasen_Bild) Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK));
    Draw_Uhr(Global_Rasen_Bild);
    // the turning crest plays on in every submenu, the options too: its
    // frames carry the new background
    Draw_Menu_Wappen_Hintergrund();
    if (Global_Rasen_Bild) Draw_FTasten(Global_Rasen_Bild, FTasten);
    if (Global_Rasen_Bild && Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    Draw_Warnlampen(Warnlampen_An);
    Find_Erste_Seite(u.leiste, u.seite);
    switch (slot) {
    case 0:
        Menu_Optionen(u.leiste, b.gegner, b.art);
        Gegner_Holen(b);
        if (Beenden_Wunsch) {
            b.ende = true;
            return;
        }
        // a loaded game or a new manager may have changed the level
        Set_Menu_Freigaben(Schwierigkeit);
        break;
    case 1: Menu_Verein(Arbeits_Bild, 0, u.leiste); break;
    case 2:
        Trace("Vor Finanzen");
        Menu_Finanzen(Arbeits_Bild, 0, u.leiste);
        Trace("Nach Finanzen");
        break;
    case 3: Menu_Spieler(Arbeits_Bild, 0, u.leiste, 0); break;
    case 4: Menu_Statistik(Arbeits_Bild, 0, u.leiste); break;
    case 5: Menu_Saison(Arbeits_Bild, 0, u.leiste); break;
    case 6: Menu_Termine(Arbeits_Bild, 0, u.leiste, 0, 0, 0); break;
    default: Menu_Setup(Arbeits_Bild, 0, u.leiste, 0); break;
    }
}

// After a submenu: the office again, unless a jump leads on.
void Nach_Untermenu(Buero& b)
{
    Gegner_Holen(b);
    Trace("Vor Global nach Rasen");
    if (Global_Rasen_Bild && Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    Menu_Zustand_Satz& z = Menu_Zustand;
    if (z.navigation < 0 || z.navigation == 90) {
        Trace("Vor GetHauptMenu");
        Hauptmenu_Hintergrund(b);
        // the turning crest's frames still carry the submenu's background
        // behind it: they are laid over the office's again
        Draw_Menu_Wappen_Hintergrund();
        Draw_Uhr(Global_Rasen_Bild);
        if (Global_Rasen_Bild && Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
        Draw_Desktop();
        Trace("Vor BlitRasenHG");
        Arbeit_Zeigen();
        Start_Ticker();
        Wappen_Still_Zeigen();
        z.navigation = -1;
    }
    Show_StdPointer();
}

// The kick-off check: true when the turn may end.
bool Anpfiff_Erlaubt(Buero& b)
{
    if (!Auslaenderregel || b.ende || Manager_Aktuell >= MANAGER_SLOTS) return true;
    const int verein = Manager[Manager_Aktuell].Verein;
    if (Zaehle_Auslaender_Elf(verein) <= AUSLAENDER_MAX) return true;
    if (!Menu_Zustand.uhr_abgelaufen) {
        Show_Hinweis("Zu viele Ausl\x84nder im Team!");
        // a refused kick-off leaves the clock off for the rest of the turn
        Menu_Zustand.uhr_an = 0;
        Draw_Desktop();
        Arbeit_Zeigen();
        Show_StdPointer();
        return false;
    }
    // time is up: the computer picks a legal eleven
    const int m = Manager_Aktuell & 3;
    const uint8_t wahl = Formation_Wahl[m][0];
    Formation_Wahl[m][0] = 0;
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    Formation_Wahl[m][0] = wahl;
    return true;
}

// The newspaper's icon lights up under the pointer.
void Zeitung_Hover(Buero& b)
{
    if (!Zeitung_Icon) return;
    const bool drin = Maus_In_Rect(ZEITUNG_X, ZEITUNG_Y, ZEITUNG_BR - 1, ZEITUNG_HO - 1) != 0;
    if (drin && !b.zeitung_hell) {
        Bereich_Aufhellen(Arbeits_Bild, ZEITUNG_X, ZEITUNG_Y, ZEITUNG_BR, ZEITUNG_HO, 50);
        b.zeitung_hell = true;
        Arbeit_Zeigen();
    }
    if (!drin && b.zeitung_hell) {
        if (Arbeits_Bild) Blit_Bild(Zeitung_Icon, 0, 0, ZEITUNG_BR, ZEITUNG_HO, Arbeits_Bild, ZEITUNG_X, ZEITUNG_Y);
        b.zeitung_hell = false;
        Arbeit_Zeigen();
    }
}

bool Zeitung_Klick(Buero& b, const Maus_Klick& k)
{
    if (!Zeitung_Icon || !Klick_In_Rect(k, ZEITUNG_X, ZEITUNG_Y, ZEITUNG_BR - 1, ZEITUNG_HO - 1)) return false;
    Maus_Loslassen_Warten(k.Nummer);
    Show_Zeitung();
    Buero_Zeichnen(b);
    b.zeitung_hell = false;
    return true;
}

// A club's crest plays its chant; a national flag has none.
void Wappen_Klick(const Maus_Klick& k)
{
    if (!Klick_In_Rect(k, WAPPEN_X, WAPPEN_Y, WAPPEN_SEITE, WAPPEN_SEITE, 0)) return;
    const int nr = Get_Menu_Wappen_Nummer();
    if (nr >= 0) {
        char name[16];
        std::snprintf(name, sizeof name, "v%03d.wav", nr);
        Play_Sample_File(Make_Path(name, DIR_CDSOUND), 1, 0, -1, -1);
    }
    Maus_Loslassen_Warten(k.Nummer);
}

// The top-right corner pixel ends the game, but only when the manager says so
// on "Ja": a stray click there, or one beside the question, would lose an
// unsaved season.
bool Ecke_Beenden(const Maus_Klick& k)
{
    if (!Klick_In_Rect(k, 639, 0, 0, 0)) return false;
    Maus_Loslassen_Warten(k.Nummer);
    if (Show_Anfrage(Manager_Aktuell | ANFRAGE_DANEBEN_NEIN, "Wollen Sie das Spiel wirklich beenden?", 0x100) != 1)
        return false;
    Show_Rasen();
    return true;
}

// The desk's clicks, each where it was made: true when the game ends.
bool Buero_Klicks(Buero& b)
{
    Maus_Klick k;
    while (b.klicks.Naechster(&k)) {
        if (Ecke_Beenden(k)) return true;
        if (Zeitung_Klick(b, k)) continue;
        if (Handle_Desktop_Eintritt(k)) continue;
        Find_Desktop_Widget(k);
        Wappen_Klick(k);
    }
    return false;
}

void Oeffnen(Buero& b)
{
    Set_Menu_Freigaben(Schwierigkeit);
    Zeitung_Icon = Zeitung_Icon_Holen();
    // the music's track is drawn apart from the game's generators: a turn
    // opened must not change what the season draws
    if (!Sound_Einstellungen[SOUND_KEINE_MUSIK]) CD_Play_Track(std::rand() % 5 + 1);
    Push_PrgPos("Menu_Haupt");
    Load_FTasten_Datei(b.m, FTasten);
    Gegner_Holen(b);
    if (!Arbeits_Bild) Arbeits_Bild = Alloc_Bild(640, 480, Ui_Farbtiefe());
    Open_Hmmask();
    S_Buttons_Leiste(S_LEISTE_HAUPT, Haupt_FButtons);
    S_Buttons_Leiste(S_LEISTE_SAISON, Saison_FButtons);
    S_Buttons_Leiste(S_LEISTE_STATISTIK, Statistik_FButtons);
    S_Buttons_Leiste(S_LEISTE_SPIELER, Spieler_FButtons);
    S_Buttons_Leiste(S_LEISTE_TERMINE, Termine_FButtons);
    S_Buttons_Leiste(S_LEISTE_SETUP, Setup_FButtons);
    S_Buttons_Leiste(S_LEISTE_FINANZEN, Finanzen_FButtons);
    S_Buttons_Leiste(S_LEISTE_VEREIN, Verein_FButtons);
    S_Buttons_Leiste(S_LEISTE_OPTIONEN, Optionen_FButtons);
    Get_S_Buttons(b.m);
    // the office's buttons are all there whatever the store held
    for (FButton& k : Haupt_FButtons) k.Gewaehlt = 0;
    Hauptmenu_Hintergrund(b);
    const int limit = Optionen_Matrix[ZEITLIMIT_ZEILE][ZEITLIMIT_SPALTE];
    b.zeitlimit = limit >= 1 && limit <= 199;
    if (b.zeitlimit) {
        Reset_Uhr();
        Menu_Zustand.uhr_punkte_je_runde = limit;
    }
    if (Global_Rasen_Bild && Arbeits_Bild) Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    Draw_Desktop();
    if (b.zeitlimit) {
        Menu_Zustand.uhr_an = 1;
        Draw_Uhr(Global_Rasen_Bild);
        Draw_Uhr(Arbeits_Bild);
    }
    Arbeit_Zeigen();
    Load_Menu_Wappen();
    Show_StdPointer();
    const auto geld = []() -> std::pair<int32_t, int32_t> {
        if (Manager_Aktuell >= MANAGER_SLOTS) return {0, 0};
        return {Manager[Manager_Aktuell].Kontostand, Manager[Manager_Aktuell].Sparbuch};
    };
    const auto vorher = geld();
    Check_Zeitung_Praemie();
    // The waiting paper is paid as it opens, the season's place bonus before
    // it, after the desk was drawn; the paper closes onto that picture, whose
    // account box shows the money from before both. Its figures are drawn
    // again, the whole desk only when something lies over them.
    if (geld() != vorher && !Konto_Nachzeichnen(vorher.first, vorher.second)) Buero_Zeichnen(b);
    Start_Ticker();
}

void Schliessen(Buero& b)
{
    Zeitung_Icon = Zeitung_Icon_Abgeben(Zeitung_Icon);
    // after a load the store is the loaded game's: this desk's buttons are
    // another game's
    if (!Spiel_Geladen) Set_S_Buttons(b.m);
    Close_Hmmask();
    Free_Ticker();
    char zeile[24];
    std::snprintf(zeile, sizeof zeile, "Ende:%d", 1);
    Trace(zeile);
    Free_Menu_Wappen();
    // nothing waits for a next opening
    if (b.ende) {
        Menu_Wappen_Reset();
        Buero_Bilder_Vergessen();
    }
    Menu_Zustand.uhr_an = 0;
    Free_Uhr();
    Pop_PrgPos();
    if (b.ende) {
        Play_Film(FILM_CREDITS);
        if (Screen_Da()) Fill_Rect(&Screen_Bild, 0, 0, Screen_Bild.Map->Br, Screen_Bild.Map->Ho, 0);
    }
    Menu_Zustand.uhr_abgelaufen = 0;
}

// One pass of the office's loop: true when the turn is over.
bool Runde(Buero& b)
{
    Menu_Zustand_Satz& z = Menu_Zustand;
    if (Buero_Klicks(b)) {
        b.ende = true;
        return true;
    }
    Zeitung_Hover(b);
    if (Auto_Klick) {
        if (auto_menus_gesehen && b.skript == 0) b.skript = AUTO_SCHRITTE - 1;
        // a menu closed to this level is left out
        while (b.skript < AUTO_SCHRITTE - 1 && !Haupt_FButtons[AUTO_SKRIPT[b.skript]].Aktiv) b.skript++;
        const FButton& k = Haupt_FButtons[AUTO_SKRIPT[std::min(b.skript, AUTO_SCHRITTE - 1)]];
        Auto_Klick_Ziel(k.X + 24, k.Y + 24);
    }
    int slot = Handle_FButtons(Arbeits_Bild, Haupt_FButtons, FBUTTON_LEISTE);
    if (Auto_Klick && slot >= 0) b.skript++;
    if (b.skript >= AUTO_SCHRITTE - 1) auto_menus_gesehen = true;
    z.navigation = -1;
    for (;;) {
        bool zudada = false;
        if (slot >= 0 && slot < HAUPT_ZUDADA) {
            Show_UhrPointer();
            Untermenu_Oeffnen(b, slot);
            if (b.ende) return true;
            // a game loaded from the options: this turn belonged to the game
            // before it; the loaded game's day starts with its own turns
            if (Spiel_Geladen) return true;
            Nach_Untermenu(b);
        } else if (slot == HAUPT_ZUDADA) {
            zudada = true;
        }
        if ((zudada || z.uhr_abgelaufen) && Anpfiff_Erlaubt(b)) {
            z.uhr_an = 0;
            z.uhr_abgelaufen = 0;
            return true;
        }
        if (z.navigation < 0 && Handle_Warnlampen() < 0) Handle_FTasten(FTasten, 9, Haupt_FButtons);
        if (z.navigation < 0 || z.navigation == 90) break;
        // a lamp or an F-key leads straight into a page; a code in the 80s
        // kicks off like "Zudada"
        slot = z.navigation / 10;
        if (slot > HAUPT_ZUDADA) slot = HAUPT_ZUDADA;
        if (slot == HAUPT_ZUDADA) z.navigation = -1;
    }
    z.navigation = -1;
    // A hand that left the window through its foot leaves the pointer on the
    // bottom rows: it went to the taskbar or another window, not to the
    // strip. On its way out it crosses them, in a frame or a few when slow;
    // one that rests there a moment in the window is on the strip.
    if (!Maus_In_Rect(PALETTEN_STREIFEN_X, PALETTEN_STREIFEN_Y, PALETTEN_STREIFEN_BR, PALETTEN_STREIFEN_HO) ||
        !Host_Hand_Im_Fenster()) {
        b.streifen_seit.reset();
    } else if (!b.streifen_seit) {
        // the round that finds the rest over runs then, not at the next tick
        b.streifen_seit = Host_Time_Us();
        Host_Wecken(*b.streifen_seit + PALETTEN_RUHE_US);
    } else if (Host_Time_Us() - *b.streifen_seit >= PALETTEN_RUHE_US) {
        b.streifen_seit.reset();
        Handle_Palette_Wahl();
    }
    Draw_Uhr(Arbeits_Bild);
    Draw_Uhr(Global_Rasen_Bild);
    return false;
}

}  // namespace

void Set_Menu_Freigaben(int stufe)
{
    const int fall = Nationaltrainer_Tausch ? FALL_NATIONAL : stufe - 1;
    for (int i = 0; i < TRANSFER_KNOEPFE; i++) Transfer_Buttons[i].Aktiv = fall == FALL_NATIONAL ? 0 : 1;
    if (fall < 0 || fall > FALL_NATIONAL) return;
    for (const Lampen_Freigabe& l : LAMPEN) Warnlampen_Aktiv[l.lampe] = l.an[fall];
    for (const Freigabe& f : FREIGABEN)
        if (f.an[fall] >= 0) f.leiste[f.slot].Aktiv = uint8_t(f.an[fall]);
}

void Find_Erste_Seite(const FButton* leiste, int32_t* seite)
{
    if (*seite >= 0 && *seite < FBUTTON_LEISTE && leiste[*seite].Aktiv) return;
    for (int i = 0; i < FBUTTON_LEISTE; i++)
        if (leiste[i].Aktiv) {
            *seite = i;
            return;
        }
}

int Zaehle_Auslaender_Elf(int verein)
{
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    if (!Kader_Tabelle || anzahl <= 0) return 0;
    int n = 0;
    for (int i = 0; i < ELF && i < anzahl; i++) {
        const int spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
        if (spieler == KADER_SPIELER_MASKE || spieler >= SPIELER_ANZAHL) continue;
        if (!Is_Land_Markiert(Get_Spieler_Land(spieler))) n++;
    }
    return n;
}

int Menu_Haupt(int m, int16_t* gegner, uint8_t* art)
{
    Buero b;
    b.m = m;
    b.gegner = gegner;
    b.art = art;
    // a press made before the office opens (after the last one's "Zudada", on
    // the screens between two turns, or while the day was computed and no
    // poll took it from the window yet) is no press of this desk: the next
    // manager's "Zudada" lies at the same place. The presses made so far are
    // spent by when they were made, also those handed over only later.
    const int vorher_gehalten = Maus_Vorher_Verbrauchen();
    b.klicks.Start();
    const bool uebergabe = letzter_manager >= 0 && letzter_manager != m;
    // it comes by itself after the match day's pages, its "Zudada" where
    // their "Weiter" lies
    Maus_Seite_Von_Selbst();
    Oeffnen(b);
    Maus_Gehalten_Abwarten(vorher_gehalten);
    if (uebergabe && !Auto_Klick && Maus_Zustand.Treiber) Uebergabe_Abwarten();
    // without a mouse nobody sits at the desk: the turn ends as by the clock
    bool fertig = !Maus_Zustand.Treiber;
    if (fertig) {
        Menu_Zustand.uhr_abgelaufen = 1;
        Anpfiff_Erlaubt(b);
    }
    if (!fertig) Schirm_Gezeigt("Menu_Haupt");
    while (!fertig) fertig = Runde(b);
    Schliessen(b);
    letzter_manager = m;
    return b.ende ? 1 : 0;
}

void Buero_Bilder_Vergessen()
{
    Desktop_Vorrat_Vergessen();
    Balken_Vergessen();
    Tacho_Vergessen();
    Menu_Wappen_Vorrat_Vergessen();
    Free_Boersen_Schrift();
}

void Menu_Haupt_Reset()
{
    for (int i = 0; i < FBUTTON_LEISTE; i++) Haupt_FButtons[i] = HAUPT_LEISTE[i];
    Naechster_Gegner = -1;
    Naechstes_Spiel_Art = 0;
    auto_menus_gesehen = false;
    letzter_manager = -1;
}

namespace {
// the bar holds its start state from program load on
const int bereit = (Menu_Haupt_Reset(), 0);
}  // namespace
