#include "screens/office/statuszeile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/bild_vorrat.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "match/spielrunde.h"
#include "screens/office/menu_haupt.h"
#include "system/cache.h"
#include "system/einstellungen.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/schirm_bilder.h"
#include "system/speicher.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "ui/menu_zustand.h"
#include "ui/wappen.h"
#include "world/gegner_bilanz.h"
#include "world/kalender.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/wettbewerb_heute.h"

namespace {

constexpr int WAPPEN_X = 565, WAPPEN_Y = 25;
constexpr const char* VERSION = "1.30";
constexpr uint16_t VERSION_FARBE = 0x1E0F;
// "Vereinswappen animiert": not 0 = the still crest.
constexpr int OPTION_WAPPEN_STILL = 10;

Bild* wappen_roh = nullptr;     // the frames as loaded, see-through where keyed
Bild* wappen_frames = nullptr;  // the same laid over the background: what the slot plays
bool wappen_frames_gelegt = false;  // something was laid into them (new ones are blank)
int32_t wappen_flagge = 0;
int wappen_verein = -1;
// The office has laid its crest in (from its opening to its end): pages met
// outside it, on a match day, stand on their own background alone.
bool wappen_aktiv = false;
// Where the status line's name ends (four pixels short of it).
int name_rechts = 640;

// The background's crest square (wide enough for a flag, high enough for a
// crest) as it was before the crest went in, and as the crest left it: a
// crest laid again over the same background (the options page after a load,
// a change of club or of the display setting) starts from the clean square,
// or the crest laid before would stand behind the new one.
constexpr int GRUND_BR = 60, GRUND_HO = 56;
Bild* grund_sauber = nullptr;
Bild* grund_gelegt = nullptr;

bool Wappen_Still() { return Start_Flags.LOWMEM || Optionen_Schalter[OPTION_WAPPEN_STILL]; }

bool Gleiche_Pixel(const Bild* a, const Bild* b)
{
    const Bild_Map &x = *a->Map, &y = *b->Map;
    if (x.Br != y.Br || x.Ho != y.Ho || x.Tiefe != y.Tiefe || !x.Pixel || !y.Pixel) return false;
    const size_t zeile = size_t(x.Br) * size_t((x.Tiefe + 7) / 8);
    for (int j = 0; j < x.Ho; j++)
        if (std::memcmp(x.Pixel + size_t(j) * x.Zeilen_Bytes, y.Pixel + size_t(j) * y.Zeilen_Bytes, zeile) != 0)
            return false;
    return true;
}

// The background's square into `ziel` (made when missing).
void Quadrat_Nehmen(Bild*& ziel)
{
    if (!ziel) ziel = Alloc_Bild(GRUND_BR, GRUND_HO, Global_Rasen_Bild->Map->Tiefe);
    if (ziel) Blit_Bild(Global_Rasen_Bild, WAPPEN_X, WAPPEN_Y, GRUND_BR, GRUND_HO, ziel, 0, 0);
}

// The square as it was before this module's last crest, when that crest is
// still what it shows; then kept as the clean square.
void Grund_Saeubern()
{
    Bild* jetzt = nullptr;
    Quadrat_Nehmen(jetzt);
    if (jetzt && grund_gelegt && grund_sauber && Gleiche_Pixel(jetzt, grund_gelegt))
        Blit_Bild(grund_sauber, 0, 0, GRUND_BR, GRUND_HO, Global_Rasen_Bild, WAPPEN_X, WAPPEN_Y);
    Free_Bild(jetzt);
    Quadrat_Nehmen(grund_sauber);
}

// What a crest's pictures were made of: its strip or flag file as it stood,
// and the depth. The office opens every day, and each opening took a new copy
// of the same strip out of the picture cache and a new frames picture for it
// (the office's largest cost in a season): between two openings the pictures
// are kept, and taken again while the crest and its file are the same. Each
// human manager's office keeps its own strip: in a game of several managers
// the offices open in turn, each with its club's crest. The frames are laid
// anew from the strip at every opening (or left blank without a background),
// so one frames picture waits for whichever office opens next: a strip and
// its frames for every manager would hold 400 KB more for each. A herkunft's
// number is the crest's, or -2 - the flag's.
Bild_Herkunft wappen_herkunft;  // of wappen_roh
Bild_Vorrat vorraete[MANAGER_MENSCHEN];
Bild* frames_frei = nullptr;        // the frames of the last office closed
bool frames_frei_gelegt = false;   // something was laid into them
uint32_t frames_frei_resets = 0;    // Speicher_Resets when they were laid there

// As the kept pictures beside them, the waiting frames are gone once the
// memory log's reset freed their block: a pointer left to it would free the
// block's next owner.
void Frames_Frei_Pruefen()
{
    if (frames_frei_resets == Speicher_Resets()) return;
    frames_frei = nullptr;
    frames_frei_gelegt = false;
    frames_frei_resets = Speicher_Resets();
}

void Vorraete_Freigeben()
{
    Frames_Frei_Pruefen();
    for (Bild_Vorrat& v : vorraete) v.Vergessen();
    frames_frei = Free_Bild(frames_frei);
    frames_frei_gelegt = false;
}

// The waiting frames for a strip of the same size and depth; other ones go.
Bild* Frames_Nehmen(const Bild* roh, bool* gelegt)
{
    Frames_Frei_Pruefen();
    Bild* f = frames_frei;
    frames_frei = nullptr;
    *gelegt = frames_frei_gelegt;
    frames_frei_gelegt = false;
    if (f && roh && f->Map->Br == roh->Map->Br && f->Map->Ho == roh->Map->Ho && f->Map->Tiefe == roh->Map->Tiefe)
        return f;
    Free_Bild(f);
    *gelegt = false;
    return nullptr;
}

// The kept pictures of the office now opening (the national coach's and the
// start's office share the first).
Bild_Vorrat& Eigener_Vorrat() { return vorraete[Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell : 0]; }

// The club's crest file now, with its number and whether it is a flag;
// false when nothing of it may be kept (missing, or too fresh).
// The palette of an 8-bit load comes with the file: such a crest is loaded.
bool Herkunft_Von(int verein, int tiefe, Bild_Herkunft& h, int32_t& nummer, int32_t& flagge)
{
    h = {};
    nummer = Get_Wappen_Nummer(verein, &flagge);
    char name[16];
    if (flagge) Fahne_Name(name, nummer + 1);
    else Wappen_Strip_Name(name, nummer);
    return tiefe > 8 && Bild_Herkunft_Jetzt(h, Make_Path(name, DIR_WAPPEN), tiefe, flagge ? -2 - nummer : nummer);
}

void Wappen_Loslassen()
{
    Anim_Slot_Loeschen(0);
    // the crest's pictures wait for the next opening; what waited before goes
    if (wappen_roh && wappen_frames && !wappen_herkunft.pfad.empty()) {
        Eigener_Vorrat().Zuruecklegen(wappen_roh, wappen_herkunft);
        Frames_Frei_Pruefen();
        Free_Bild(frames_frei);
        frames_frei = wappen_frames;
        frames_frei_gelegt = wappen_frames_gelegt;
        wappen_roh = wappen_frames = nullptr;
    }
    wappen_frames = Free_Bild(wappen_frames);
    wappen_frames_gelegt = false;
    wappen_roh = Free_Bild(wappen_roh);
    wappen_herkunft = {};
    wappen_verein = -1;
    wappen_aktiv = false;
}

// The club's crest strip (or flag): one kept from an earlier opening while it
// is the same crest from the same file, else loaded. The waiting frames come
// with it when they fit it.
Bild* Wappen_Laden(int verein, int tiefe, int32_t* flagge, Bild** frames, bool* gelegt)
{
    *frames = nullptr;
    *gelegt = false;
    Bild_Herkunft h;
    int32_t nummer = 0, fahne = 0;
    const bool bekannt = Herkunft_Von(verein, tiefe, h, nummer, fahne);
    Bild_Vorrat* gefunden = nullptr;
    for (Bild_Vorrat& v : vorraete)
        if (bekannt && v.Holen(0) && v.Passt(h)) gefunden = &v;
    if (gefunden) {
        // the load's protocol line, as the load itself writes it
        char zeile[32];
        if (fahne) std::snprintf(zeile, sizeof zeile, "LoadFahne %d", int(nummer + 1));
        else std::snprintf(zeile, sizeof zeile, "LoadWapp %d", int(nummer));
        Debug_Zeile(zeile, 2, Farb_Tabelle[FARBE_STANDARD]);
        *flagge = fahne;
        Bild* roh = gefunden->Nehmen(0);
        gefunden->Vergessen();
        *frames = Frames_Nehmen(roh, gelegt);
        wappen_herkunft = h;
        return roh;
    }
    Eigener_Vorrat().Vergessen();
    Bild* roh = Load_Wappen_Oder_Fahne(verein, tiefe, flagge);
    // a file changed while it was read shows another stand the next time
    wappen_herkunft = bekannt && roh ? h : Bild_Herkunft{};
    // The office keeps this strip itself from one opening to the next: the
    // image cache's copy of it would be a third 400 KB picture per manager
    // beside the strip and its frames.
    if (bekannt && roh) Mem_Liste_Vergessen(h.pfad.c_str());
    *frames = Frames_Nehmen(roh, gelegt);
    return roh;
}

int Eigener_Verein() { return Manager_Aktuell < MANAGER_SLOTS ? Manager[Manager_Aktuell].Verein : -1; }

// Frame width and count of the animated crest or flag.
void Wappen_Masse(int* br, int* ho, int* frames)
{
    *br = wappen_flagge ? FAHNE_BR : WAPPEN_SEITE;
    *ho = wappen_flagge ? FAHNE_HO : WAPPEN_SEITE;
    *frames = wappen_flagge ? FAHNE_FRAMES : WAPPEN_FRAMES;
}

// Today's pairing of the club: its record and whether it plays at home.
const Spielrunde* Finde_Paarung(int verein, bool* heim)
{
    for (int r = 0; r < Spielrunden_Anzahl && r < SPIELRUNDEN_MAX; r++) {
        const Spielrunde& s = Spielrunden[r];
        if (!s.Paare) continue;
        for (int p = 0; p < s.Anzahl && p < RUNDE_PAARUNGEN_MAX; p++)
            for (int seite = 0; seite < 2; seite++)
                if (s.Paare[2 * p + seite] == verein) {
                    *heim = seite == 0;
                    return &s;
                }
    }
    return nullptr;
}

}  // namespace

void Draw_Statuszeile()
{
    if (Manager_Aktuell >= Manager_Anzahl || !Arbeits_Bild || !Helv11) return;
    Statuszeile_Name(Arbeits_Bild, 0, 0);
    Draw_Text(Arbeits_Bild, VERSION, 540, 455, VERSION_FARBE);
}

void Statuszeile_Name(Bild* b, int x, int y)
{
    if (Manager_Aktuell >= Manager_Anzahl || !b || !Helv11) return;
    Set_Font(b, Helv11, 17, 1);
    std::string name;
    Get_Vereinsname(name, Eigener_Verein());
    Draw_Text(b, name.c_str(), name_rechts - Text_Width(Helv11, name.c_str()) - 4 - x, 3 - y, 0xFFFF);
}

int Statuszeile_Name_Rechts(int x)
{
    const int vorher = name_rechts;
    name_rechts = std::clamp(x, 0, 640);
    return vorher;
}

void Free_Menu_Wappen()
{
    Wappen_Loslassen();
    grund_sauber = Free_Bild(grund_sauber);
    grund_gelegt = Free_Bild(grund_gelegt);
}

void Menu_Wappen_Reset()
{
    Free_Menu_Wappen();
    Vorraete_Freigeben();
    name_rechts = 640;
}

void Menu_Wappen_Vorrat_Vergessen() { Vorraete_Freigeben(); }

void Wappen_Vorn_Legen(Bild* frames, bool flagge, int br, int ho, int n, Bild* ziel, int x, int y)
{
    if (frames && ziel && !flagge && WAPPEN_VOLL_FRAME < n)
        Blit_Bild(frames, WAPPEN_VOLL_FRAME * br, 0, br, ho, ziel, x, y);
}

void Draw_Menu_Wappen_Hintergrund()
{
    if (!Global_Rasen_Bild || !wappen_aktiv) return;
    if (Wappen_Still()) {
        Grund_Saeubern();
        Draw_Wappen(Eigener_Verein(), Global_Rasen_Bild, WAPPEN_X, WAPPEN_Y);
        Quadrat_Nehmen(grund_gelegt);
        return;
    }
    if (!wappen_roh || !wappen_frames) return;
    Grund_Saeubern();
    int br, ho, n;
    Wappen_Masse(&br, &ho, &n);
    // the slot plays the strip with a plain copy: every frame carries this
    // background behind it (each submenu has its own)
    Bild* grund = Alloc_Bild(br, ho, Global_Rasen_Bild->Map->Tiefe);
    if (grund) Blit_Bild(Global_Rasen_Bild, WAPPEN_X, WAPPEN_Y, br, ho, grund, 0, 0);
    Wappen_Einblenden(Global_Rasen_Bild, wappen_roh, WAPPEN_X, WAPPEN_Y, br, ho, n);
    Blit_Bild(wappen_roh, 0, 0, wappen_roh->Map->Br, wappen_roh->Map->Ho, wappen_frames, 0, 0);
    wappen_frames_gelegt = true;
    Frames_Ueber_Grund(wappen_frames, grund, 0, 0, br, ho, n);
    Free_Bild(grund);
    // Behind the slot the background keeps the composing's last frame: every
    // page copied to the screen showed the crest's edge in the corner until
    // the slot's next tick, and for as long as the slot holds (the pointer
    // hidden for a fade or a notice).
    Wappen_Vorn_Legen(wappen_frames, wappen_flagge, br, ho, n, Global_Rasen_Bild, WAPPEN_X, WAPPEN_Y);
    Quadrat_Nehmen(grund_gelegt);
}

Menu_Wappen_Park Menu_Wappen_Parken()
{
    Menu_Wappen_Park p;
    p.frames = Bild_Kopie(wappen_frames);
    if (p.frames) p.verein = wappen_verein;
    return p;
}

void Menu_Wappen_Holen(Menu_Wappen_Park& geparkt)
{
    // the slot keeps playing the same picture: the pixels go back into it,
    // and only into the crest they were taken from (a club changed on the
    // way has its own frames laid over the background by then)
    Bild_Zurueck(geparkt.frames, geparkt.verein == wappen_verein ? wappen_frames : nullptr);
    if (geparkt.verein == wappen_verein && wappen_frames) wappen_frames_gelegt = true;
    geparkt.verein = -1;
}

void Load_Menu_Wappen()
{
    // the squares stay: the new crest may go over the same background
    Wappen_Loslassen();
    const int verein = Eigener_Verein();
    if (verein < 0) return;
    wappen_aktiv = true;
    if (Wappen_Still()) {
        // on the background too: the office's next redraw (after the
        // newspaper, a notice, a dragged widget) starts from it
        Draw_Menu_Wappen_Hintergrund();
        if (Screen_Da()) {
            Hide_Pointer();
            Draw_Wappen(verein, &Screen_Bild, WAPPEN_X, WAPPEN_Y);
            Show_Pointer();
        }
        return;
    }
    Bild* frames = nullptr;
    bool gelegt = false;
    wappen_roh = Wappen_Laden(verein, Ui_Farbtiefe(), &wappen_flagge, &frames, &gelegt);
    if (!wappen_roh) return;
    // kept frames still show the last opening's background: without one to
    // lay them over now they start blank, as new ones do (frames nothing was
    // laid into are blank still)
    wappen_frames = frames ? frames : Alloc_Bild(wappen_roh->Map->Br, wappen_roh->Map->Ho, wappen_roh->Map->Tiefe);
    wappen_frames_gelegt = frames && gelegt;
    if (!wappen_frames) {
        wappen_roh = Free_Bild(wappen_roh);
        wappen_herkunft = {};
        return;
    }
    if (wappen_frames_gelegt && !Global_Rasen_Bild) {
        std::memset(frames->Map->Pixel, 0, size_t(frames->Map->Zeilen_Bytes) * size_t(frames->Map->Ho));
        wappen_frames_gelegt = false;
    }
    wappen_verein = verein;
    Draw_Menu_Wappen_Hintergrund();
    int br, ho, n;
    Wappen_Masse(&br, &ho, &n);
    // the flag waves forward; the crest turns the other way
    if (wappen_flagge)
        Anim_Slot_Setzen(wappen_frames, WAPPEN_X, WAPPEN_Y, br, ho, n, 1, br, 0);
    else
        Anim_Slot_Setzen(wappen_frames, WAPPEN_X, WAPPEN_Y, br, ho, n, -1, br, 0);
}

int Get_Menu_Wappen_Nummer()
{
    int32_t flagge = 0;
    const int verein = Eigener_Verein();
    if (verein < 0) return -1;
    const int32_t nr = Get_Wappen_Nummer(verein, &flagge);
    return flagge ? -1 : int(nr);
}

std::string Get_Desktop_Infotext(int verein)
{
    std::string t;
    if (verein < 0 || verein >= VEREINE_ANZAHL) return t;
    if (verein < LIGA_VEREINE || (Manager_Anzahl > 0 && verein == Manager[0].Verein)) {
        if (verein < LIGA_VEREINE) {
            const int platz = Get_Tabellenplatz(verein);
            if (platz != -1) t = std::to_string(platz + 1) + Get_Text(1057);
        }
        t += Get_Text(1058);
        int16_t staerke = 0;
        uint8_t anzahl = 0;
        Calc_Team_Staerke(verein, 0x1FF, &staerke, &anzahl);
        t += std::to_string(staerke);
        return t;
    }
    Get_Vereinsname_Liga(t, verein, 0, 0);
    return t;
}

void Make_Naechstes_Spiel_Text(std::string& zeile1, std::string& zeile2)
{
    zeile1.clear();
    zeile2.clear();
    const int k = Naechstes_Spiel_Art;
    if (k < 0) return;
    if (k < 5) {
        zeile1 = Get_Text(406 + k);
        const int liga = k < 4 ? Menu_Zustand.liga_anzeige[k] : 4;
        zeile2 = std::to_string(Liga_Status.Runden_Gespielt[liga] + 1) + Get_Text(779);
    } else {
        zeile1 = Get_Text(k < 30 ? 440 + k : 437 + k);
        const uint16_t wort = Kalender_Cursor < KALENDER_TAGE ? Kalender[Kalender_Cursor] : 0;
        if (wort == 0x4005) zeile1 = "UI-Cup";
        if (wort == 0x4006) zeile1 = Get_Text(472);
    }
    if (k == STATUS_NICHT_DABEI && Spielrunden_Anzahl > 0 && Spielrunden[0].Art < 15) {
        const int n = Spielrunden[0].Art;
        std::string name;
        if (n != 0) {
            name = Get_Text(422 + n);
            // a name that begins with "In" is written with the short letter
            if (name.size() >= 2 && name[0] == 'I' && name[1] == 'n') name = Get_Text(1059) + name.substr(1);
        } else {
            Get_Liganame(name, Spielrunden[0].Liga);
        }
        zeile2 = "(" + name + ")";
    }
    const int verein = Eigener_Verein();
    bool heim = true;
    const Spielrunde* r = k < 30 && verein != NATIONALTEAM_HEIM ? Finde_Paarung(verein, &heim) : nullptr;
    if (r && (r->Flags & SR_HEIMPLATZ)) zeile1 += std::string("  (") + Get_Text(heim ? -82 : -81) + ")";
}

void Make_Gegner_Bilanz_Text(std::string& zeile1, std::string& zeile2)
{
    zeile1.clear();
    zeile2.clear();
    const int g = Naechster_Gegner;
    if (g < 0 || g >= VEREINE_ANZAHL) return;
    bool heim = true;
    Finde_Paarung(Eigener_Verein(), &heim);
    std::string kurz;
    Get_Vereinsname_Kurz(g, kurz);
    zeile1 = std::string(Get_Text(1053)) + Get_Text(heim ? 1054 : 1055) + " " + kurz;
    if (g >= GEGNER_BILANZ_VEREINE) {
        zeile1 = "Keine Infos verf\x81gbar.";
        zeile2 = kurz;
        return;
    }
    const int m = Manager_Aktuell < 5 ? Manager_Aktuell : 0;
    const uint8_t* b = Gegner_Bilanz_Tabelle[m][g] + (heim ? 0 : 5);
    for (int i = 0; i < 5 && b[i] != 0xFF; i++) {
        char s[16];
        std::snprintf(s, sizeof s, "%s%d:%d", i ? ", " : "", b[i] & 0x0F, b[i] >> 4);
        zeile2 += s;
    }
    if (zeile2.empty()) zeile2 = Get_Text(1056);
}
