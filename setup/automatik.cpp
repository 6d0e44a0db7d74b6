#include "setup/automatik.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "setup/menu_optionen.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/rechner.h"
#include "ui/requester.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/weltdaten.h"

const Auto_Box AUTO_BOXEN[AUTO_FELDER + AUTO_PRESETS] = {
    {100, 60, 106, 100},  {212, 60, 106, 100},  {323, 60, 106, 100},  {434, 60, 106, 100},
    {100, 165, 106, 100}, {212, 165, 106, 100}, {323, 165, 106, 100}, {434, 165, 106, 100},
    {100, 270, 106, 100}, {212, 270, 106, 100}, {323, 270, 106, 100}, {434, 270, 106, 100},
    {100, 377, 440, 24},
    {101, 404, 50, 22},   {156, 404, 50, 22},   {212, 404, 50, 22},   {268, 404, 50, 22},
    {324, 404, 50, 22},   {379, 404, 50, 22},   {434, 404, 50, 22},   {489, 404, 50, 22},
};
const char* const AUTO_NAMEN[AUTO_FELDER] = {
    "Taktik",  "Aus-@wechslung", "Training", "Mann-@deckung",    "Transfers",      "Vertr\x84ge",    "Stadion-@ausbau",
    "Eintritts-@preis", "Werbung", "Anlagen", "Bilanz", "Trainigs-@lager", "Aufstellung",
};

Automatik_Puffer_Satz Automatik_Puffer;
Regler Automatik_Regler[3];

namespace {

constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 370;
constexpr uint16_t SCHATTEN = 2081;
constexpr int SCHALTER_BR = 96, SCHALTER_HO = 20;
constexpr int SCHALTER_OBEN = 42, AUSGABEN_OBEN = 64, AUSGABEN_HO = 32;
constexpr int REGLER_BR = 98;
constexpr int REGLER_POS[3][2] = {{216, 241}, {104, 346}, {216, 346}};
constexpr int REGLER_UNTEN = 28;  // the sliders sit in the lowest pixels of their boxes
constexpr int32_t AUSGABEN_MAX = 90000000, AUSGABEN_SCHRITT = 1000000;

// The record area of page areas 4-11.
constexpr int BEREICH[AUTO_FELDER] = {-1, -1, -1, -1, AUTO_TRANSFERS, AUTO_VERTRAEGE, AUTO_STADIONAUSBAU,
                                       AUTO_EINTRITTSPREIS, AUTO_WERBUNG, AUTO_ANLAGEN, AUTO_BILANZ,
                                       AUTO_TRAININGSLAGER, -1};

Bild* arbeit_bild = nullptr;
bool seite_offen = false;
int rahmen_feld = -1;  // the box framed under the pointer: area, 100 + area for a switch, 200 + preset
// the page's clicks, and the round's left click, judged where it was made
// against the switches, the expenses, the areas and the presets in turn
Maus_Klicks klicks;
bool runde_klick = false;
int runde_x = 0, runde_y = 0;
Maus_Klick runde_druck;  // the round's press

// The round's press acted on a field: it is the field's, spent for every
// other reader once let go; a newer one (a quick second click) is the next.
void Druck_Genommen()
{
    Maus_Gehalten_Abwarten(1);
    Maus_Klick_Verbrauchen(runde_druck);
}
bool regler_gesetzt = false;

bool Hat_Schalter(int feld) { return (feld >= 4 && feld <= 6) || (feld >= 8 && feld <= 11); }

int Manager_Index() { return Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell : 0; }

uint8_t* Satz(int bereich) { return Manager[Manager_Index()].Automatik_Einstellungen + AUTO_SATZ * bereich; }

int32_t Wert_Lesen(int bereich)
{
    const uint8_t* s = Satz(bereich) + AUTO_WERT;
    return static_cast<int32_t>(uint32_t(s[0]) | uint32_t(s[1]) << 8 | uint32_t(s[2]) << 16 | uint32_t(s[3]) << 24);
}

void Wert_Schreiben(int bereich, int32_t wert)
{
    uint8_t* s = Satz(bereich) + AUTO_WERT;
    const auto u = static_cast<uint32_t>(wert);
    for (int i = 0; i < 4; i++) s[i] = static_cast<uint8_t>(u >> (8 * i));
}

Auto_Box Schalter_Box(int feld)
{
    const Auto_Box& b = AUTO_BOXEN[feld];
    return {b.x + (b.w - SCHALTER_BR) / 2, b.y + SCHALTER_OBEN, SCHALTER_BR, SCHALTER_HO};
}

Auto_Box Ausgaben_Box()
{
    const Auto_Box& b = AUTO_BOXEN[AUTO_BILANZ_FELD];
    return {b.x + (b.w - SCHALTER_BR) / 2, b.y + AUSGABEN_OBEN, SCHALTER_BR, AUSGABEN_HO};
}

bool Maus_In(const Auto_Box& b)
{
    return Maus_In_Rect(b.x, b.y, b.w - 1, b.h - 1) != 0;
}

bool Klick_In(const Auto_Box& b) { return runde_klick && Punkt_In_Rect(runde_x, runde_y, b.x, b.y, b.w - 1, b.h - 1); }

bool Vereinsspiel() { return (Spielmodus & SPIELMODUS_VEREIN) != 0; }

void Nur_Vereine()
{
    Show_Hinweis("Diese Option ist nur f\x81r Vereinsmannschaften verf\x81gbar");
    // the box's click is not the page's
    klicks.Start();
}

// The dot pattern of a formation preset of the manager in a 50 x 22 box.
void Draw_Preset_Punkte(Bild* bild, int preset, int x, int y)
{
    const int32_t* xy = Formation_Tabelle[Manager_Index()][0][preset];
    for (int s = 0; s < FORMATION_SPIELER; s++) {
        const int px = x + 2 + std::clamp(xy[s], 0, 349) * 46 / 350;
        const int py = y + 2 + std::clamp(xy[FORMATION_SPIELER + s], 0, 176) * 18 / 177;
        Fill_Rect(bild, px, py, 2, 2, 0xFFFF);
    }
}

void Regler_Einrichten(int i)
{
    Regler_Ball_Einrichten(&Automatik_Regler[i], REGLER_POS[i][0], REGLER_POS[i][1], REGLER_BR, 99,
                           Automatik_Puffer.regler[i],
                           i == 0   ? Callback_Automatik_Ausgaben
                           : i == 1 ? Callback_Automatik_Regler_2
                                    : Callback_Automatik_Regler_3);
}

void Rahmen(int feld, const Auto_Box& b, bool an)
{
    if (!Screen_Da() || !arbeit_bild) return;
    Hide_Pointer();
    if (an) {
        Draw_Frame(&Screen_Bild, b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, static_cast<uint16_t>(Farb_Tabelle[43]));
    } else {
        // the frame goes: its four edges from the work picture
        Blit_Bild(arbeit_bild, b.x, b.y, b.w, 1, &Screen_Bild, b.x, b.y);
        Blit_Bild(arbeit_bild, b.x, b.y + b.h - 1, b.w, 1, &Screen_Bild, b.x, b.y + b.h - 1);
        Blit_Bild(arbeit_bild, b.x, b.y, 1, b.h, &Screen_Bild, b.x, b.y);
        Blit_Bild(arbeit_bild, b.x + b.w - 1, b.y, 1, b.h, &Screen_Bild, b.x + b.w - 1, b.y);
    }
    Show_Pointer();
    (void)feld;
}

Auto_Box Rahmen_Box(int kennung)
{
    if (kennung >= 200) return AUTO_BOXEN[AUTO_FELDER + kennung - 200];
    if (kennung >= 100) return kennung == 100 + AUTO_FELDER ? Ausgaben_Box() : Schalter_Box(kennung - 100);
    return AUTO_BOXEN[kennung];
}

// Frames the box under the pointer (kennung -1: none), taking the last one away.
void Hover(int kennung)
{
    if (kennung == rahmen_feld) return;
    if (rahmen_feld >= 0) Rahmen(rahmen_feld, Rahmen_Box(rahmen_feld), false);
    rahmen_feld = kennung;
    if (kennung >= 0) Rahmen(kennung, Rahmen_Box(kennung), true);
}

void Neu_Bauen()
{
    if (!seite_offen) return;
    // the same page drawn again: a press made meanwhile is a quick player's
    // next click
    const Maus_Klicks gesehen = klicks;
    Show_UhrPointer();
    Get_Tabelle_Automatik(arbeit_bild, Global_Rasen_Bild);
    Show_StdPointer();
    klicks = gesehen;
}

}  // namespace

void Load_Automatik()
{
    Automatik_Puffer_Satz& p = Automatik_Puffer;
    const uint8_t* w = Formation_Wahl[Manager_Index()];
    p.an[0] = w[2] != 0;
    p.an[1] = w[1] != 0;
    p.an[2] = (w[4] & 0x80) != 0;
    p.an[3] = w[3] != 0;
    p.an[AUTO_AUFSTELLUNG] = w[0] != 0;
    for (int i = 0; i < AUTO_PRESETS; i++) p.formation[i] = w[0] == i + 1;
    for (int f = 4; f < AUTO_AUFSTELLUNG; f++) {
        p.an[f] = Satz(BEREICH[f])[AUTO_AN] != 0;
        // the warning switch of the balance is not part of the record
        if (Hat_Schalter(f) && f != AUTO_BILANZ_FELD) p.nachfrage[f] = Satz(BEREICH[f])[AUTO_NACHFRAGE] != 0;
    }
    p.regler[0] = Wert_Lesen(AUTO_WERBUNG);
    p.regler[1] = Wert_Lesen(AUTO_ANLAGEN);
    p.ausgaben = Wert_Lesen(AUTO_BILANZ);
}

void Store_Automatik()
{
    const Automatik_Puffer_Satz& p = Automatik_Puffer;
    const int m = Manager_Index();
    uint8_t* w = Formation_Wahl[m];
    w[2] = p.an[0];
    w[1] = p.an[1];
    w[4] = static_cast<uint8_t>((w[4] & 0x7F) | (p.an[2] ? 0x80 : 0));
    w[3] = p.an[3];
    w[0] = 0;
    if (p.an[AUTO_AUFSTELLUNG]) {
        // a delegated line-up without a chosen preset takes the first
        w[0] = 1;
        for (int i = 0; i < AUTO_PRESETS; i++)
            if (p.formation[i]) w[0] = static_cast<uint8_t>(i + 1);
    }
    for (int f = 4; f < AUTO_AUFSTELLUNG; f++) {
        uint8_t* s = Satz(BEREICH[f]);
        s[AUTO_AN] = p.an[f];
        if (Hat_Schalter(f) && f != AUTO_BILANZ_FELD) s[AUTO_NACHFRAGE] = p.nachfrage[f];
    }
    Wert_Schreiben(AUTO_WERBUNG, p.regler[0]);
    Wert_Schreiben(AUTO_ANLAGEN, p.regler[1]);
    Wert_Schreiben(AUTO_BILANZ, p.ausgaben);
    const int verein = Manager[m].Verein;
    if (verein < LIGA_VEREINE || verein == NATIONALTEAM_HEIM) Make_Aufstellung(verein, AUFSTELLUNG_MENSCH);
}

void Leave_Automatik()
{
    if (seite_offen) {
        for (Regler& r : Automatik_Regler) Regler_Freigeben(&r);
        seite_offen = false;
        arbeit_bild = nullptr;
        rahmen_feld = -1;
        regler_gesetzt = false;
    }
    // before a game runs (the new-game screen's loading) nothing is stored
    if (Nur_Laden && !Spielstand_Gesichert) return;
    Store_Automatik();
}

void Draw_Zweizeiler(Bild* bild, const char* text, int cx, int y, int an)
{
    if (!bild || !text || !Helv11) return;
    Set_Font(bild, Helv11, 0, 1);
    const std::string t = text;
    const size_t at = t.find('@');
    const std::string zeilen[2] = {t.substr(0, at), at == std::string::npos ? "" : t.substr(at + 1)};
    const auto farbe = static_cast<uint16_t>(Farb_Tabelle[an ? 36 : 43]);
    for (int z = 0; z < 2; z++) {
        if (zeilen[z].empty()) continue;
        const int x = cx - Text_Width(Helv11, zeilen[z].c_str()) / 2;
        Draw_Text(bild, zeilen[z].c_str(), x + 2, y + 16 * z + 2, SCHATTEN);
        Draw_Text(bild, zeilen[z].c_str(), x, y + 16 * z, farbe);
    }
}

void Get_Tabelle_Automatik(Bild* arbeit, Bild* hintergrund)
{
    Protokoll("Get_Tabelle_Automatik");
    const Automatik_Puffer_Satz& p = Automatik_Puffer;
    arbeit_bild = arbeit;
    seite_offen = true;
    rahmen_feld = -1;
    klicks.Start();
    Bild* panel = Load_All(Make_Path("auto_b.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 1);
    if (!panel || panel->Map->Br < PANEL_BR || panel->Map->Ho < PANEL_HO) {
        // without its picture the page stands on the darkened office
        Free_Bild(panel);
        panel = Alloc_Bild(PANEL_BR, PANEL_HO, Ui_Farbtiefe());
        if (!panel) return;
        Fill_Rect(panel, 0, 0, PANEL_BR, PANEL_HO, 0);
        if (hintergrund) Blit_Bild(hintergrund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, panel, 0, 0);
        Panel_Abdunkeln(panel, 0, 0, PANEL_BR, PANEL_HO);
    }
    for (int i = 0; i < AUTO_PRESETS; i++) {
        const Auto_Box& b = AUTO_BOXEN[AUTO_FELDER + i];
        Draw_Preset_Punkte(panel, i, b.x - PANEL_X, b.y - PANEL_Y);
    }
    for (int f = 0; f < AUTO_FELDER; f++)
        if (!p.an[f]) {
            const Auto_Box& b = AUTO_BOXEN[f];
            Panel_Abdunkeln(panel, b.x - PANEL_X, b.y - PANEL_Y, b.w, b.h);
        }
    for (int i = 0; i < AUTO_PRESETS; i++)
        if (!p.an[AUTO_AUFSTELLUNG] || !p.formation[i]) {
            const Auto_Box& b = AUTO_BOXEN[AUTO_FELDER + i];
            Panel_Abdunkeln(panel, b.x - PANEL_X, b.y - PANEL_Y, b.w, b.h);
        }
    for (int f = 0; f < AUTO_FELDER; f++) {
        const Auto_Box& b = AUTO_BOXEN[f];
        Draw_Zweizeiler(panel, AUTO_NAMEN[f], b.x - PANEL_X + b.w / 2, b.y - PANEL_Y + 6, p.an[f]);
    }
    Bild* schalter = Load_All(Make_Path("nachreq.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 1);
    if (Helv08) Set_Font(panel, Helv08, 0, 1);
    for (int f = 4; f < AUTO_AUFSTELLUNG; f++) {
        if (!Hat_Schalter(f)) continue;
        const Auto_Box s = Schalter_Box(f);
        const int x = s.x - PANEL_X, y = s.y - PANEL_Y;
        if (schalter) Blit_Bild(schalter, 0, 0, SCHALTER_BR, SCHALTER_HO, panel, x, y);
        const bool bilanz = f == AUTO_BILANZ_FELD;
        const char* text;
        uint16_t farbe;
        if (p.nachfrage[f]) {
            text = bilanz ? "Mit Warnung" : "Mit Nachfrage";
            farbe = SCHATTEN;
        } else {
            Fill_Rect(panel, x, y, SCHALTER_BR, SCHALTER_HO, SCHATTEN);
            text = bilanz ? "Ohne Warnung" : "Ohne Nachfrage";
            farbe = static_cast<uint16_t>(Farb_Tabelle[41]);
        }
        if (Helv08) Draw_Text(panel, text, x + (SCHALTER_BR - Text_Width(Helv08, text)) / 2, y + 4, farbe);
    }
    {
        const Auto_Box a = Ausgaben_Box();
        const int x = a.x - PANEL_X, y = a.y - PANEL_Y;
        if (schalter) Blit_Bild(schalter, 0, 0, SCHALTER_BR, SCHALTER_HO, panel, x, y);
        // the amount stands white on the dark strip below the plate
        Fill_Rect(panel, x, y + SCHALTER_HO - 2, SCHALTER_BR, AUSGABEN_HO - SCHALTER_HO + 2, SCHATTEN);
        char betrag[40] = "";
        Betrag_Text(betrag, p.ausgaben, BETRAG_DM | ZAHL_LEEREN, "");
        if (Helv08) {
            Draw_Text(panel, "gpl.zus.Ausgaben:", x + 2, y + 3, SCHATTEN);
            Draw_Text_Right(panel, betrag, x + SCHALTER_BR - 3, y + SCHALTER_HO, 0xFFFF);
        }
    }
    Free_Bild(schalter);
    SchowTabelle(panel, arbeit, PANEL_BLENDEN, PANEL_X, PANEL_Y);
    Free_Bild(panel);
    for (int i = 0; i < 3; i++) {
        Regler_Einrichten(i);
        if (Screen_Da()) Regler_Zeichnen(&Automatik_Regler[i], &Screen_Bild, Automatik_Puffer.regler[i], -1);
    }
}

void Callback_Automatik_Ausgaben()
{
    if (Regler_Wert >= 0) Automatik_Puffer.regler[0] = Regler_Wert;
}

void Callback_Automatik_Regler_2()
{
    if (Regler_Wert >= 0) Automatik_Puffer.regler[1] = Regler_Wert;
}

void Callback_Automatik_Regler_3()
{
    if (Regler_Wert >= 0) Automatik_Puffer.regler[2] = Regler_Wert;
}

int Automatik_Umschalten(int feld)
{
    if (feld < 0 || feld >= AUTO_FELDER) return 0;
    // the national coach alone hands over only tactics, substitutions and training
    if (!Vereinsspiel() && feld > 2) {
        Nur_Vereine();
        return 0;
    }
    Automatik_Puffer.an[feld] = !Automatik_Puffer.an[feld];
    return 1;
}

int Hit_Automatik_Nachfrage()
{
    int treffer = -1, gedrueckt = -1;
    for (int f = 4; f < AUTO_AUFSTELLUNG; f++) {
        if (Hat_Schalter(f) && Maus_In(Schalter_Box(f))) treffer = f;
        if (Hat_Schalter(f) && Klick_In(Schalter_Box(f))) gedrueckt = f;
    }
    if (treffer >= 0) Hover(100 + treffer);
    else if (rahmen_feld >= 100 && rahmen_feld < 100 + AUTO_FELDER) Hover(-1);
    return gedrueckt;
}

int Hit_Automatik_Ausgaben()
{
    const bool drin = Maus_In(Ausgaben_Box());
    if (drin) Hover(100 + AUTO_FELDER);
    else if (rahmen_feld == 100 + AUTO_FELDER) Hover(-1);
    return Klick_In(Ausgaben_Box()) ? AUTO_BILANZ_FELD : -1;
}

int Hit_Automatik_Option()
{
    int treffer = -1, gedrueckt = -1;
    for (int f = 0; f < AUTO_FELDER; f++) {
        Auto_Box b = AUTO_BOXEN[f];
        // the sliders' strips belong to the sliders
        if (f == 5 || f == 8 || f == 9) b.h -= REGLER_UNTEN;
        if (Maus_In(b)) treffer = f;
        if (Klick_In(b)) gedrueckt = f;
    }
    if (treffer >= 0) Hover(treffer);
    else if (rahmen_feld >= 0 && rahmen_feld < AUTO_FELDER) Hover(-1);
    return gedrueckt;
}

int Hit_Automatik_Aufstellung()
{
    int treffer = -1, gedrueckt = -1;
    for (int i = 0; i < AUTO_PRESETS_AKTIV; i++) {
        if (Maus_In(AUTO_BOXEN[AUTO_FELDER + i])) treffer = i;
        if (Klick_In(AUTO_BOXEN[AUTO_FELDER + i])) gedrueckt = i;
    }
    if (treffer >= 0) Hover(200 + treffer);
    else if (rahmen_feld >= 200) Hover(-1);
    return gedrueckt;
}

void Handle_Automatik_Seite(Bild* arbeit)
{
    if (!seite_offen) return;
    arbeit_bild = arbeit;
    Automatik_Puffer_Satz& p = Automatik_Puffer;
    for (int i = 0; i < 3; i++) {
        const int vorher = p.regler[i];
        if (Screen_Da()) Regler_Zeichnen(&Automatik_Regler[i], &Screen_Bild, -1, -1);
        if (p.regler[i] != vorher && !Get_Maus_Buttons()) Neu_Bauen();
    }
    runde_klick = false;
    while (!runde_klick && klicks.Naechster(&runde_druck)) runde_klick = runde_druck.Taste == 1;
    runde_x = runde_druck.X;
    runde_y = runde_druck.Y;
    if (const int f = Hit_Automatik_Nachfrage(); f >= 0) {
        Druck_Genommen();
        if (!Vereinsspiel()) {
            Nur_Vereine();
            return;
        }
        p.nachfrage[f] = !p.nachfrage[f];
        Neu_Bauen();
        return;
    }
    if (Hit_Automatik_Ausgaben() >= 0) {
        Druck_Genommen();
        if (!Vereinsspiel()) {
            Nur_Vereine();
            return;
        }
        const int32_t w = Show_Rechner("zus Geplant:", 0, AUSGABEN_MAX, AUSGABEN_SCHRITT, 1, 1000000, 1500000);
        klicks.Start();
        if (w != -1) p.ausgaben = w;
        Neu_Bauen();
        return;
    }
    // the expenses' switch lies on the balance area: under the pointer, it
    // is the one that glows
    if (rahmen_feld == 100 + AUTO_FELDER && !runde_klick) return;
    if (const int f = Hit_Automatik_Option(); f >= 0) {
        Druck_Genommen();
        if (Automatik_Umschalten(f)) Neu_Bauen();
        return;
    }
    if (p.an[AUTO_AUFSTELLUNG])
        if (const int i = Hit_Automatik_Aufstellung(); i >= 0) {
            Druck_Genommen();
            std::fill(std::begin(p.formation), std::end(p.formation), 0);
            p.formation[i] = 1;
            Neu_Bauen();
        }
}

void Automatik_Reset()
{
    for (Regler& r : Automatik_Regler) {
        Regler_Freigeben(&r);
        r = Regler{};
    }
    Automatik_Puffer = Automatik_Puffer_Satz{};
    arbeit_bild = nullptr;
    seite_offen = false;
    rahmen_feld = -1;
    regler_gesetzt = false;
}
