#include "screens/office/statistik_torschuetzen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/bild.h"
#include "gfx/screen.h"
#include "match/torjaeger.h"
#include "match/wiederholung.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/tabelle_fusszeile.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/bildschirm.h"
#include "ui/menu_zustand.h"
#include "ui/panel_effekt.h"
#include "ui/portrait.h"
#include "ui/wappen.h"
#include "world/datum.h"
#include "world/lookup.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"

TextButton Torschuetzen_Optionen[5];
TextButton Torschuetzen_Knoepfe[TORSCHUETZEN_KNOEPFE];
Regler Torschuetzen_Regler;
int Torschuetzen_Anzahl = 0;
int Torschuetzen_Erster = 0;

namespace {

constexpr int BR = STATISTIK_PANEL_BR;
constexpr int HO = TORSCHUETZEN_PANEL_HO;
constexpr int FARBE = 1;
// from the name column (x 82) to the club's crest (x 208), with a gap
constexpr int TORSCHUETZEN_VEREIN_BR = 208 - 82 - 4;

constexpr TextButton OPTIONEN_START[5] = {
    {"Torsch\x81tzen", 204, 418, 1, 1, FARBE, 0}, {"Vorlagen", 282, 418, 1, 0, FARBE, 0},
    {"Scorer", 360, 418, 1, 0, FARBE, 0},           {"Gesamte Liga", 204, 440, 1, 1, FARBE, 0},
    {"Manager", 282, 440, 1, 0, FARBE, 0},
};

Bild* arbeit_bild = nullptr;
int letzter_wert = -1;    // the scroll value of the last redraw
int komponiert_zeilen = -1;  // the rows the cached background was composed for

std::string Spieler_Name(int spieler)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL || !Spielername_Offset || !Spielername_Pool) return "";
    return Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[spieler]);
}

uint8_t Optionen_Flags(const TextButton* optionen, uint8_t* flags)
{
    for (int i = 0; i < 5; i++) flags[i] = optionen[i].Gewaehlt;
    return 0;
}

// Builds the list from the option buttons and takes its scroll range; the
// headline, which the footer repeats, names what the list now counts and
// whose clubs.
void Liste_Bauen(const TextButton* optionen)
{
    uint8_t flags[5];
    Optionen_Flags(optionen, flags);
    Torschuetzen_Regler.Max_Y = int16_t(std::max(Init_Torjaegerliste(flags), 0));
    const Torjaeger_Liste& l = Torjaegerliste;
    const int titel = l.ueberschrift ? l.ueberschrift : 110 + std::clamp(l.flags / 2, 1, 3) - 1;
    Set_Titel(0, Get_Text(titel), Get_Text(l.unterzeile ? l.unterzeile : (l.flags & 1 ? 114 : 113)));
}

// The panel's background for `zeilen` rows, blended and kept.
Bild* Komponieren(Bild* hintergrund, int zeilen)
{
    const auto zelle = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE]);
    const auto zelle2 = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_ZELLE_2]);
    const auto band = static_cast<uint16_t>(Farb_Tabelle[STATISTIK_FARBE_BAND]);
    const int fuss = TORSCHUETZEN_ZEILE_HO * zeilen + 78;
    std::vector<Statistik_Feld> felder{{0, fuss, BR, 16, band}};
    Clear_Effekt_Rechtecke();
    Add_Effekt_Rechteck(0, 0, BR, TORSCHUETZEN_KOPF_HO);
    for (int i = 0; i < zeilen; i++) {
        const int d = TORSCHUETZEN_ZEILE_HO * i + 78;
        felder.insert(felder.end(), {{0, d, 16, 58, zelle},
                                     {78, d, 128, 18, zelle2},
                                     {78, d + 20, 128, 18, zelle},
                                     {78, d + 40, 76, 18, zelle},
                                     {156, d + 40, 50, 18, zelle},
                                     {266, d, 80, 18, zelle2},
                                     {360, d, 80, 18, zelle2},
                                     {348, d, 10, 18, zelle2},
                                     {266, d + 20, 58, 18, zelle},
                                     {326, d + 20, 56, 18, zelle},
                                     {384, d + 20, 56, 18, zelle}});
        Add_Effekt_Rechteck(0, d, BR, 58);
    }
    Add_Effekt_Rechteck(0, fuss, BR, 16);
    Bild* p = Compose_Statistik_Panel(hintergrund, BR, HO, felder.data(), int(felder.size()), PANEL_TORSCHUETZEN);
    komponiert_zeilen = zeilen;
    return p;
}

// Footer, rows, buttons and texts onto the panel.
void Auflegen(Bild* panel, int zeilen)
{
    Copy_String(Titel_Text, Untertitel_Text);
    Draw_Tabelle_Fusszeile(panel, 4, TORSCHUETZEN_ZEILE_HO * zeilen + 82);
    Statistik_Texte_Auflegen(panel, HO, [&](Bild* maske) {
        Draw_Torschuetzen_Zeilen(panel, maske, TORSCHUETZEN_ZEILEN_Y);
        for (TextButton& k : Torschuetzen_Knoepfe) {
            k.X += STATISTIK_PANEL_X;
            k.Y += STATISTIK_PANEL_Y;
        }
        Draw_TextButtons_Versetzt(panel, Torschuetzen_Knoepfe, TORSCHUETZEN_KNOEPFE, STATISTIK_PANEL_X,
                                  STATISTIK_PANEL_Y);
    });
}

}  // namespace

void Init_Torschuetzen_Seite(TextButton* optionen)
{
    Torschuetzen_Erster = 0;
    letzter_wert = -1;
    Set_Listen_Regler(&Torschuetzen_Regler, 0, Redraw_Tabelle_Torschuetzen);
    Liste_Bauen(optionen);
}

int Set_Torschuetzen_Anzahl()
{
    Torschuetzen_Anzahl = std::clamp(Torjaegerliste.anzahl, 0, TORSCHUETZEN_SICHTBAR);
    return Torschuetzen_Anzahl;
}

int Handle_Torschuetzen_Regler(TextButton*)
{
    int wert = Torschuetzen_Erster;
    Handle_Liste_Scroll(&Torschuetzen_Regler, &wert);
    if (wert == letzter_wert) return 0;
    letzter_wert = wert;
    if (wert == Torschuetzen_Erster) return 0;
    Torschuetzen_Erster = wert;
    return 1;
}

void Free_Torschuetzen_Regler() { Regler_Freigeben(&Torschuetzen_Regler); }

void Get_Tabelle_Torschuetzen(Bild* arbeit, Bild* hintergrund, int)
{
    Protokoll("Get_Tabelle_Torschuetzen");
    const int zeilen = Set_Torschuetzen_Anzahl();
    Fill_Zeilen_Farben();
    Bild* panel = Statistik_Komponiert[PANEL_TORSCHUETZEN] && komponiert_zeilen == zeilen
                      ? Copy_Statistik_Cache(BR, HO)
                      : Komponieren(hintergrund, zeilen);
    if (!panel) return;
    Auflegen(panel, zeilen);
    if (Bild* kopf = Load_All_Cut(Make_Path("pictors.all", DIR_GRAFIK), nullptr, Ui_Farbtiefe(), 0, 0, BR,
                                  TORSCHUETZEN_KOPF_HO)) {
        Blit_Bild(kopf, 0, 0, BR, TORSCHUETZEN_KOPF_HO, panel, 0, 0);
        Free_Bild(kopf);
    }
    arbeit_bild = arbeit;
    SchowTabelle(panel, arbeit, PANEL_BLENDEN, STATISTIK_PANEL_X, STATISTIK_PANEL_Y);
    Free_Bild(panel);
}

void Redraw_Tabelle_Torschuetzen()
{
    if (Regler_Wert < 0 || !Statistik_Komponiert[PANEL_TORSCHUETZEN]) return;
    Torschuetzen_Erster = Regler_Wert;
    Fill_Zeilen_Farben();
    Bild* p = Copy_Statistik_Cache(BR, HO);
    if (!p) return;
    Auflegen(p, Torschuetzen_Anzahl);
    const int y = TORSCHUETZEN_KOPF_HO, h = HO - TORSCHUETZEN_KOPF_HO;
    Blit_Bild(p, 0, y, BR, h, &Screen_Bild, STATISTIK_PANEL_X, STATISTIK_PANEL_Y + y);
    if (arbeit_bild) Blit_Bild(p, 0, y, BR, h, arbeit_bild, STATISTIK_PANEL_X, STATISTIK_PANEL_Y + y);
    Free_Bild(p);
}

void Draw_Torschuetzen_Zeilen(Bild* panel, Bild* maske, int y0)
{
    const Torjaeger_Liste& l = Torjaegerliste;
    const int erster = std::clamp<int>(Torschuetzen_Regler.Wert_Y, 0, std::max(l.anzahl - 1, 0));
    Torschuetzen_Erster = erster;
    for (int i = 0; i < TORSCHUETZEN_KNOEPFE; i++) {
        Torschuetzen_Knoepfe[i] = {i < 4 ? "mehr" : "anschauen", 0, 0, 0, 0, FARBE, 0};
    }
    if (maske && Helv09) Set_Font(maske, Helv09, 0, 1);
    for (int r = 0; r < Torschuetzen_Anzahl && erster + r < l.anzahl && erster + r < TORJAEGER_MAX; r++) {
        const int k = erster + r;
        const Torjaeger_Eintrag& e = l.eintrag[k];
        const int c = y0 + 18 + TORSCHUETZEN_ZEILE_HO * r;
        if (panel) {
            Draw_Spieler_Bild(e.spieler, panel, 18, c, 58, 58);
            if (e.verein >= 0) Draw_Wappen(e.verein, panel, 208, c);
        }
        Torschuetzen_Knoepfe[r] = {"mehr", 272, c + 44, uint8_t(e.gespeichert >= 2), 0, FARBE, 0};
        Torschuetzen_Knoepfe[4 + r] = {"anschauen", 358, c + 44, uint8_t(e.gespeichert >= 1), 0, FARBE, 0};
        if (!maske) continue;
        char zeile[256];
        std::snprintf(zeile, sizeof zeile, "@TR0015%d.", k + 1);
        Draw_Text_Tags(maske, zeile, 0, c + 6, STATISTIK_TEXTFARBE, nullptr);
        // the names are the world's own: printed plainly, never read as mark-up
        Draw_Text(maske, Spieler_Name(e.spieler).c_str(), 82, c + 6, STATISTIK_TEXTFARBE);
        std::string verein, heim, gast, datum;
        // the names are fitted in the font they are printed in, not in the
        // one the status line left on the work picture
        Font* const schrift = Arbeits_Bild ? Arbeits_Bild->Schrift : nullptr;
        if (Arbeits_Bild) Arbeits_Bild->Schrift = maske->Schrift;
        // the club's name ends before its crest
        if (e.verein >= 0) {
            Get_Vereinsname(verein, e.verein);
            Name_Kuerzen(verein, [&](const std::string& t) {
                return !maske->Schrift || Text_Width(maske->Schrift, t.c_str()) <= TORSCHUETZEN_VEREIN_BR;
            });
        }
        if (e.gespeichert > 0) {
            Get_Vereinsname_Breite(heim, e.szene.heim, 80);
            Get_Vereinsname_Breite(gast, e.szene.gast, 80);
        }
        if (Arbeits_Bild) Arbeits_Bild->Schrift = schrift;
        Draw_Text(maske, verein.c_str(), 82, c + 26, STATISTIK_TEXTFARBE);
        const int punkte = (l.flags & 2 ? e.tore : 0) + (l.flags & 4 ? e.vorlagen : 0);
        std::snprintf(zeile, sizeof zeile, "@TL0082Punkte@TR0200%d", punkte);
        Draw_Text_Tags(maske, zeile, 0, c + 46, STATISTIK_TEXTFARBE, nullptr);
        if (e.gespeichert <= 0) continue;
        std::snprintf(zeile, sizeof zeile, "@TL0270%s@TZ0352-@TL0364%s", heim.c_str(), gast.c_str());
        Draw_Text_Tags(maske, zeile, 0, c + 6, STATISTIK_TEXTFARBE, nullptr);
        // the archive keeps the day of the season, as the calendar counts it
        Calc_Datum(uint32_t(Saison_Basistag) + uint32_t(e.szene.tag), &datum, false);
        char minute[24], stand[24];
        std::snprintf(minute, sizeof minute, "%d. Min.", e.szene.minute);
        std::snprintf(stand, sizeof stand, "%d:%d", e.szene.tore_heim, e.szene.tore_gast);
        std::snprintf(zeile, sizeof zeile, "@TL0270%s@TZ0352%s@TZ0409%s", datum.c_str(), minute, stand);
        Draw_Text_Tags(maske, zeile, 0, c + 26, STATISTIK_TEXTFARBE, nullptr);
    }
}

int Handle_Torschuetzen_Option(int b)
{
    if (b < 0 || b > 4 || Torschuetzen_Optionen[b].Gewaehlt) return 0;
    const int von = b < 3 ? 0 : 3, bis = b < 3 ? 3 : 5;
    for (int i = von; i < bis; i++) Torschuetzen_Optionen[i].Gewaehlt = 0;
    Torschuetzen_Optionen[b].Gewaehlt = 1;
    return 1;
}

void Handle_Torschuetzen_Seite(Bild*& arbeit, Bild* hintergrund)
{
    // the glow comes off onto the work picture, which holds the buttons: the
    // bare background would wipe the button left behind and the end of its
    // neighbour's label that reaches into its glow
    int neu = Handle_Torschuetzen_Option(Handle_TextButtons(arbeit, Torschuetzen_Optionen, 5, 0, 0));
    const int b = Handle_TextButtons(arbeit, Torschuetzen_Knoepfe, TORSCHUETZEN_KNOEPFE, 0, 0);
    if (b >= 0 && b < 4) {
        Choose_Torszene(Torschuetzen_Erster + b);
        Clear_TextButtons_Auswahl(Torschuetzen_Knoepfe, TORSCHUETZEN_KNOEPFE);
        Get_Tabelle_Torschuetzen(arbeit, hintergrund, 0);
    } else if (b >= 4 && b < TORSCHUETZEN_KNOEPFE) {
        const int k = Torschuetzen_Erster + b - 4;
        const int32_t uhr = Menu_Zustand.uhr_an;
        Bild* const vorher = Arbeits_Bild;
        Menu_Zustand.uhr_an = 0;
        if (k < Torjaegerliste.anzahl && k < TORJAEGER_MAX) Replay_Torszene(Torjaegerliste.eintrag[k].szene.nummer);
        Menu_Zustand.uhr_an = uhr;
        // the replay gives the office's work picture back as a new one
        if (arbeit == vorher) arbeit = Arbeits_Bild;
        hintergrund = Global_Rasen_Bild;
        Clear_TextButtons_Auswahl(Torschuetzen_Knoepfe, TORSCHUETZEN_KNOEPFE);
        neu = 1;
    }
    if (!neu) neu = Handle_Torschuetzen_Regler(Torschuetzen_Optionen);
    if (!neu) return;
    if (arbeit) Redraw_TextButtons(arbeit, hintergrund, Torschuetzen_Optionen, 5);
    Liste_Bauen(Torschuetzen_Optionen);
    Get_Tabelle_Torschuetzen(arbeit, hintergrund, 0);
}

void Statistik_Torschuetzen_Reset()
{
    Free_Torschuetzen_Regler();
    Torschuetzen_Regler = Regler{};
    std::copy(std::begin(OPTIONEN_START), std::end(OPTIONEN_START), Torschuetzen_Optionen);
    for (TextButton& k : Torschuetzen_Knoepfe) k = TextButton{};
    Torschuetzen_Anzahl = Torschuetzen_Erster = 0;
    letzter_wert = -1;
    komponiert_zeilen = -1;
    arbeit_bild = nullptr;
}

namespace {
const int torschuetzen_bereit = (Statistik_Torschuetzen_Reset(), 0);
}  // namespace
