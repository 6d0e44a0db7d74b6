/*
 * Runs the offer screen for one player on the transfer market and decides what becomes of the bid.
 * Get_Tabelle_Angebot checks the place, has Angebot_Vorbereiten choose a bid slot and then loops
 * over slider, crests and buttons. The entries write straight into the market record, so the
 * panel, the demands and Make_Angebot all read the same figures from there. `Angebot_Aktuell`
 * holds place, slot and demands for all of them, and the small accessors index with it unchecked,
 * so it has to be prepared first. Make_Angebot puts the club into the slot, asks player and
 * seller, and ends in a transfer, a contract offer or a standing bid.
 */
#include "business/angebot.h"

#include "business/praemien.h"
#include "business/spielerwert.h"
#include "business/spielstaerke.h"
#include "business/transfermarkt.h"
#include "business/vertraege.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/regler.h"
#include "gfx/screen.h"
#include "match/spieltag.h"
#include "screens/squad/angebot_seite.h"
#include "screens/squad/info.h"
#include "screens/squad/vereinsinfo.h"
#include "system/eingabe.h"
#include "system/fehler.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "ui/bildschirm.h"
#include "ui/panel_effekt.h"
#include "ui/portrait.h"
#include "ui/rechner.h"
#include "ui/requester.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// The value 2 marks an offer without a fee: Make_Angebot then accepts a fee of 0 and leaves a
// contract offer instead of a transfer. Between the other values only the wording of the player's
// refusal differs.
uint8_t Angebot_Art;
uint8_t Angebot_Prozent = 100;
// When set, the market step runs as soon as the offer screen is left.
uint8_t Angebot_Kauf_Nach_Leihe;
Angebot_Lauf Angebot_Aktuell;

namespace {

constexpr int TEXT_LEIHE_FREI = 1164, TEXT_ZURUECKZIEHEN = 1165, TEXT_ZURUECKZIEHEN_ENDE = 1166;
constexpr int TEXT_FORDERUNG_ABLOESE = 1177, TEXT_FORDERUNG_GEHALT = 1178, TEXT_JAHRE = 1179;
constexpr int TEXT_WERT = 1180, TEXT_GEHALT = 1181, TEXT_UNVOLLSTAENDIG = 1183, TEXT_KEIN_GELD = 1184;
constexpr int TEXT_KADER_VOLL = 1185, TEXT_VERKAUFEN = 1186, TEXT_VERKAUFEN_ENDE = 1187;
constexpr int TEXT_ZUSCHLAG_PRIVAT = 1188, TEXT_ZUSCHLAG = 1189, TEXT_GEBOT_FREI = 1190, TEXT_GEBOT_STEHT = 1191;
constexpr int TEXT_PREIS = 1192, TEXT_PREIS_ENDE = 1193, TEXT_ABGELEHNT = 1194, TEXT_TITEL_ABLOESE = 1195;
constexpr int TEXT_TITEL_GEHALT = 1196, TEXT_POSITION = 473, TEXT_PRAEMIE = 525, TEXT_JAHR = 801;
constexpr int KADER_GRENZE = 23;  // registered players of a club that may not buy any more
constexpr int32_t GEHALT_SCHRITT = 500, ABLOESE_SCHRITT = 10000, GEHALT_MAX_MINDEST = 200000;

constexpr int PANEL_X = 100, PANEL_Y = 60, PANEL_BR = 440, PANEL_HO = 340;
constexpr int GEBOT_Y = 90, GEBOT_ZEILE = 74;  // the bid rows of the left half
constexpr int SPIELER_X = 323;                // the right half
constexpr int ZEILE_X = 330, ZEILE_Y = 168;   // the offer line, above the years slider
constexpr int ZEILE_BREITE = 206;            // to the panel's right edge
constexpr int JAHRE_X = 425, JAHRE_Y = 206;   // the years, left of the slider
constexpr uint16_t WEISS = 0xFFFF, GELB = 0xFFE0, GRAU = 0xC618, LEIHFARBE = 0x87FF;

// The values are indices into `Angebot_Knoepfe` and come back from Handle_TextButtons, so their
// order must match that table. The first five lie outside the panel; K_GEHALT and K_ABLOESE must
// stay neighbours at the end, because the panel draws them as a pair.
enum Knopf : int { K_ABBRUCH, K_SPIELERINFO, K_TEAMINFO, K_PRAEMIEN, K_ANGEBOT, K_GEHALT, K_ABLOESE };

uint8_t* Satz() { return Transfermarkt_Plaetze[Angebot_Aktuell.platz]; }
// The market places continue the squad table from ERSTER_TRANSFER_PLATZ on, so place 3 is that
// index plus 3.
int Kader_Index() { return ERSTER_TRANSFER_PLATZ + Angebot_Aktuell.platz; }
int Spieler() { return Kader_Tabelle[Kader_Index()] & KADER_SPIELER_MASKE; }
bool Privat() { return Angebot_Aktuell.platz >= TRANSFERMARKT_OEFFENTLICH; }
int Eigener_Verein() { return Manager[Manager_Aktuell].Verein; }

std::string Spielername()
{
    std::string s;
    Get_Spielername(s, Kader_Index());
    return s;
}

std::string Betrag(int32_t wert, const char* suffix = "")
{
    char text[48];
    Betrag_Text(text, wert, BETRAG_DM | ZAHL_LEEREN, suffix);
    return text;
}

// The record keeps one array per property, indexed by the slot: 4 bytes for each amount, 2 for the
// club, 1 for the months and 7 for the bonuses.
int32_t Gebot_Gehalt(int s) { return int32_t(Lies_U32(Satz() + TM_GEBOT_GEHALT + 4 * s)); }
int32_t Gebot_Abloese(int s) { return int32_t(Lies_U32(Satz() + TM_GEBOT_ABLOESE + 4 * s)); }
int Bieter(int s) { return Lies_I16(Satz() + TM_BIETER + 2 * s); }

// The manager of a human club, -1 for a computer club.
int Mensch_Manager(int verein)
{
    if (verein < 0 || verein >= VEREINE_ANZAHL || !(Vereins_Flags[verein] & F_MENSCH)) return -1;
    const int m = Get_Manager_Index(verein);
    return m >= 0 && m < MANAGER_SLOTS ? m : -1;
}

// The deal: the fee is paid and the player moves.
void Abschluss(int s, int text)
{
    uint8_t* satz = Satz();
    const int verkaeufer = Get_Transfer_Verkaeufer(satz);
    Show_Meldung(Manager_Aktuell, Get_Text(text));
    const int position = int(Get_Feld(Spieler_Wort_B[Spieler()], B_POSITION));
    // The player moves only if the payment succeeds. The fee is read from the bid itself, so a
    // newly agreed price has to be written there beforehand.
    if (Pay_Abloese(Manager_Aktuell, Mensch_Manager(verkaeufer), Gebot_Abloese(s), position))
        Make_Transfer(verkaeufer, Kader_Index(), Eigener_Verein(), satz, s);
}

// A contract offer to a player whose contract runs out.
void Vertragsangebot_Machen(int s)
{
    uint8_t* satz = Satz();
    const int spieler = Spieler();
    Praemien_Vertrag v;
    v.Gehalt = Gebot_Gehalt(s);
    v.Monate = satz[TM_GEBOT_MONATE + s];
    std::memcpy(v.Boni, satz + TM_GEBOT_BONI + 7 * s, sizeof v.Boni);
    // A negative bonus estimate counts as 0, so it cannot make the offer look worse than its bare
    // salary.
    const int32_t boni = std::max(Calc_Praemien_Monat(Manager_Aktuell, -1, 0, spieler, 1, &v), 0);
    const int alt = Find_Vertragsangebot(spieler);
    // the new offer is worth its salary and the bonuses it promises a month
    if (alt >= 0 && int64_t(Vertragsangebote[alt].Gehalt) >= int64_t(v.Gehalt) + boni) {
        Show_Hinweis("Leider liegen dem Spieler schon bessere Angebote vor.");
        return;
    }
    if (alt >= 0) {
        Remove_Vertragsangebot(alt, 1);
        Show_Hinweis("Ihr Gebot ist zur Zeit das h\x94" "chste Angebot.");
    } else {
        Show_Hinweis("Ihr Angebot liegt dem Spieler nun vor.");
    }
    Set_Vertragsangebot(-1, spieler, Lies_I16(satz + TM_VERKAEUFER), Eigener_Verein(), v.Gehalt, v.Boni, v.Monate, 0);
}

}  // namespace

// Looks for the club's own bid first, so that it is continued, and only then for a free slot. If
// all are taken, the slot stays -1 and the result is still true: the screen opens, but the entries
// refuse.
bool Angebot_Vorbereiten(int platz, int leihe)
{
    // Cleared before the checks, so that a refused place leaves no slot of an earlier player
    // behind.
    Angebot_Aktuell = Angebot_Lauf{};
    if (platz < 0 || platz >= TRANSFERMARKT_PLAETZE || !Kader_Tabelle || Manager_Aktuell >= MANAGER_SLOTS) return false;
    if ((Kader_Tabelle[ERSTER_TRANSFER_PLATZ + platz] & KADER_SPIELER_MASKE) >= SPIELER_ANZAHL) return false;
    Angebot_Aktuell.platz = platz;
    Angebot_Aktuell.leihe = leihe ? 1 : 0;
    uint8_t* satz = Satz();
    int s = -1;
    for (int k = 0; k < TM_BIETER_ANZAHL && s < 0; k++)
        if (Bieter(k) == Eigener_Verein()) s = k;
    if (s < 0)
        for (int k = 0; k < TM_BIETER_ANZAHL && s < 0; k++)
            if (Bieter(k) == -1) {
                s = k;
                // The free slot may hold old figures, so it starts with no money and two years.
                // Its bidder stays -1 until Make_Angebot, so the bid is not yet made.
                Schreib_U32(satz + TM_GEBOT_GEHALT + 4 * k, 0);
                Schreib_U32(satz + TM_GEBOT_ABLOESE + 4 * k, 0);
                satz[TM_GEBOT_MONATE + k] = uint8_t(24 | (leihe ? TM_LEIHE : 0));
            }
    Angebot_Aktuell.slot = s;
    if (s >= 0) Get_Gebot_Forderung(satz, &Angebot_Aktuell.forderung_abloese, &Angebot_Aktuell.forderung_gehalt, s);
    return true;
}

// Writes directly into the market record. For a club that already bids, this changes the standing
// bid at once, without Make_Angebot.
void Set_Angebot_Gehalt(int32_t gehalt)
{
    if (Angebot_Aktuell.slot < 0) return;
    Schreib_U32(Satz() + TM_GEBOT_GEHALT + 4 * Angebot_Aktuell.slot, uint32_t(std::max(gehalt, 0)));
}

void Set_Angebot_Abloese(int32_t abloese)
{
    if (Angebot_Aktuell.slot < 0) return;
    Schreib_U32(Satz() + TM_GEBOT_ABLOESE + 4 * Angebot_Aktuell.slot, uint32_t(std::max(abloese, 0)));
}

// Keeps the loan flag and replaces the months, 12 to 60. The demands are fetched again afterwards,
// since they are worked out for the slot with its new duration.
void Set_Angebot_Jahre(int jahre)
{
    if (Angebot_Aktuell.slot < 0) return;
    uint8_t& monate = Satz()[TM_GEBOT_MONATE + Angebot_Aktuell.slot];
    monate = uint8_t((monate & TM_LEIHE) | (12 * std::clamp(jahre, 1, 5)));
    Get_Gebot_Forderung(Satz(), &Angebot_Aktuell.forderung_abloese, &Angebot_Aktuell.forderung_gehalt,
                        Angebot_Aktuell.slot);
}

// Returns 1 when the talks are over and the screen should close, which happens only at private
// places. At public ones it always returns 0, and so do incomplete or unaffordable bids.
int Make_Angebot()
{
    const int s = Angebot_Aktuell.slot;
    if (s < 0 || Angebot_Aktuell.platz < 0) return 0;
    uint8_t* satz = Satz();
    const int m = Manager_Aktuell;
    const int k = Eigener_Verein();
    const bool privat = Privat();
    const int32_t abloese = Gebot_Abloese(s);
    // A salary is always needed, a fee only if the offer is not one for a player whose contract
    // runs out.
    if ((abloese == 0 && Angebot_Art != 2) || Gebot_Gehalt(s) == 0) {
        Show_Hinweis(Get_Text(TEXT_UNVOLLSTAENDIG));
        return 0;
    }
    const bool schon_bieter = Bieter(s) == k;
    if (int64_t(Manager[m].Kontostand) + Manager[m].Kreditlinie < abloese) {
        Show_Hinweis(Get_Text(TEXT_KEIN_GELD));
        // The entry has already changed the standing bid, so the fee the club cannot pay is taken
        // out again.
        if (schon_bieter) Set_Angebot_Abloese(0);
        return 0;
    }
    // an existing bid was changed in place by the entries
    if (schon_bieter) return 0;
    if (Count_Spieler_Einsatzbereit(k, 3) >= KADER_GRENZE) {
        Show_Hinweis(Get_Text(TEXT_KADER_VOLL));
        return 0;
    }
    if (Angebot_Aktuell.leihe) satz[TM_GEBOT_MONATE + s] |= TM_LEIHE;
    // From here on the slot belongs to the club. Another press on the button ends at the check for
    // an existing bid above.
    Schreib_U16(satz + TM_BIETER + 2 * s, uint32_t(k));

    uint32_t f = 0, g = 0;
    // The two percentages serve different decisions: g is held against h for the player's consent,
    // f against r for the seller's.
    Calc_Gebot_Prozent(Kader_Index(), satz, s, &f, &g);
    int h;
    // With g = 105 the player agrees on level 1, refuses on level 2 if 106 to 110 is drawn, and on
    // the highest level agrees at a private place but refuses at a public one.
    switch (Schwierigkeit) {
    case 1: h = 100; break;
    case 2: h = Get_Zufall(90, 110); break;
    default: h = privat ? Get_Zufall(90, 96) : Get_Zufall(120, 190); break;
    }
    if (g < uint32_t(h)) {
        char text[160];
        if (Angebot_Art == 0)
            std::snprintf(text, sizeof text, "%s%s", Spielername().c_str(), Get_Text(TEXT_ABGELEHNT));
        else
            std::snprintf(text, sizeof text, "Dieses ungro\xE1z\x81gige Angebot wird von %s abgelehnt!",
                          Spielername().c_str());
        Show_Meldung(m, text);
        return privat ? 1 : 0;
    }
    // Below level 3 the seller does not haggle: 200 lies above every value r can take.
    if (Schwierigkeit != 3) f = 200;
    const int verkaeufer = Get_Transfer_Verkaeufer(satz);
    if (privat && Mensch_Manager(verkaeufer) >= 0) {
        const std::string frage = Get_Text(TEXT_VERKAUFEN) + Betrag(abloese, Get_Text(TEXT_VERKAUFEN_ENDE));
        // The answer of a human seller replaces the percentage. 160 beats every private draw of 92
        // to 98, and 0 beats none.
        f = Show_Anfrage(Mensch_Manager(verkaeufer), frage.c_str(), 0) == 1 ? 160 : 0;
    }
    // A contract offer needs the player's consent above but no decision on a fee, so it leaves
    // before the draw.
    if (Angebot_Art == 2) {
        Vertragsangebot_Machen(s);
        return privat ? 1 : 0;
    }
    // With f = 120 a private bid always succeeds, while a public one does so only if at most 119
    // is drawn.
    const int r = privat ? Get_Zufall(92, 98) : Get_Zufall(92, 150);
    if (uint32_t(r) < f) {
        Abschluss(s, privat ? TEXT_ZUSCHLAG_PRIVAT : TEXT_ZUSCHLAG);
    } else if (!privat) {
        if (verkaeufer == KEIN_VEREIN) {
            Show_Meldung(m, Get_Text(TEXT_GEBOT_FREI));
        } else {
            std::string name;
            Get_Vereinsname(name, verkaeufer);
            Show_Meldung(m, (name + Get_Text(TEXT_GEBOT_STEHT)).c_str());
        }
    } else {
        // the club names its price
        int32_t wert = 0, gehalt = 0;
        Calc_Spielerwert(Kader_Index(), Angebot_Aktuell.leihe, 150, &wert, &gehalt, 1, 0);
        // The price goes into the bid before the question, because Abschluss pays whatever fee
        // stands in the slot.
        Set_Angebot_Abloese(wert);
        const std::string frage = Get_Text(TEXT_PREIS) + Betrag(wert, Get_Text(TEXT_PREIS_ENDE));
        if (Show_Anfrage(m, frage.c_str(), 0) == 1) Abschluss(s, TEXT_ZUSCHLAG_PRIVAT);
    }
    return privat ? 1 : 0;
}

void Draw_Angebot_Zeile(Bild* bild, int jahre, int, int x, int y)
{
    if (!bild || !Helv08 || Angebot_Aktuell.platz < 0) return;
    std::string zeile = Get_Text(TEXT_JAHRE);
    std::string jahr_text;
    Get_Zahl_Text(jahr_text, jahre, 0, Get_Text(TEXT_JAHR), "e", "");
    zeile += jahr_text;
    int32_t wert = 0, gehalt = 0;
    // Angebot_Prozent is drawn once when the screen opens, so the figures change with the years
    // but not from one redraw to the next.
    Calc_Spielerwert_Rund(Kader_Index(), &wert, &gehalt, Angebot_Aktuell.leihe, 12 * jahre, Angebot_Prozent);
    const std::string werte = Betrag(wert, Get_Text(TEXT_WERT)) + "  " + Betrag(gehalt, Get_Text(TEXT_GEHALT));
    Set_Font(bild, Helv08, 0, 1);
    Draw_Text(bild, zeile.c_str(), x, y, WEISS);
    // long figures grow to the left, never past the panel's edge
    Draw_Text_Right(bild, werte.c_str(), x + ZEILE_BREITE, y + 14, GELB);
}

// Kinds 0 to 2 are stored as they are, from 1 to 20. Kinds 3 to 6 are stored in fifths, so that up
// to 1,000 fits into a byte; their minimum falls from 50 to 20. An entry of 333 is stored as 66
// and comes back as 330. Returns 1 only if something was stored.
int Input_Praemie(uint8_t* byte, int art)
{
    if (!byte || art < 0 || art > 6) return 0;
    const bool saison = art >= 3;
    const int32_t minimum = saison ? 50 - 10 * (art - 3) : 1;
    const int32_t maximum = saison ? 1000 : 20;
    // 255 stands for no bonus. It cannot arise from an entry, whose highest stored value is 200.
    const int32_t alt = *byte == 255 ? 0 : (saison ? 5 * *byte : *byte);
    const int32_t w = Show_Rechner(Get_Text(TEXT_PRAEMIE + art), minimum, maximum, minimum, 1, saison ? 50 : 1,
                                   std::max(alt, minimum));
    if (w < 0) return 0;
    const int32_t neu = std::clamp(w, minimum, maximum);
    *byte = uint8_t(saison ? neu / 5 : neu);
    return 1;
}

namespace {

// The panel: the bids on the left, the player and the own bid on the right.
void Panel_Zeichnen(int modus)
{
    if (!Screen_Da() || !Arbeits_Bild) return;
    Bild* panel = Alloc_Bild(PANEL_BR, PANEL_HO, Ui_Farbtiefe());
    if (!panel) return;
    Bild* grund = Global_Rasen_Bild ? Global_Rasen_Bild : Arbeits_Bild;
    Blit_Bild(grund, PANEL_X, PANEL_Y, PANEL_BR, PANEL_HO, panel, 0, 0);
    Bild* schwarz = Alloc_Bild(PANEL_BR, PANEL_HO, Ui_Farbtiefe());
    // If there is no memory for the black layer, the panel merely stays undarkened.
    if (schwarz) {
        Fill_Rect(schwarz, 0, 0, PANEL_BR, PANEL_HO, 0);
        Blend_Bild(panel, schwarz, panel, 0, 0, BLEND_MISCHEN, 12);
        Free_Bild(schwarz);
    }
    uint8_t* satz = Satz();
    const int spieler = Spieler();
    const int x0 = SPIELER_X - PANEL_X;
    Fill_Rect(panel, 0, 12, 436, 18, uint16_t(Farb_Tabelle[43]));
    if (Helv11) {
        Set_Font(panel, Helv11, 0, 1);
        Draw_Text_Tags(panel, "@TZ0110Vorliegende Angebote@TZ0326Neues Angebot", 0, 14, WEISS, nullptr);
    }
    if (Helv08) Set_Font(panel, Helv08, 0, 1);
    // the bids
    for (int k = 0; k < TM_BIETER_ANZAHL; k++) {
        const int verein = Bieter(k);
        // The bids fill the slots from the front, so the first empty one ends the list.
        if (verein == -1) break;
        const int y = GEBOT_Y - PANEL_Y + GEBOT_ZEILE * k;
        const int bm = Mensch_Manager(verein);
        if (bm >= 0 && bm < MANAGER_MENSCHEN)
            Draw_Manager_Bild(Manager[bm].Portrait, panel, 4, y, 48, 52);
        else
            Draw_Wappen(verein, panel, 4, y);
        const uint8_t monate = satz[TM_GEBOT_MONATE + k];
        const uint16_t farbe = (monate & TM_LEIHE) ? LEIHFARBE : WEISS;
        std::string jahre;
        // The mask drops the loan flag, and the months are rounded to whole years: 29 give 2, 30
        // give 3.
        Get_Zahl_Text(jahre, ((monate & 0x7F) + 6) / 12, 0, Get_Text(TEXT_JAHR), "e", "");
        if (Helv08) {
            Draw_Text(panel, ("Gehalt auf " + jahre).c_str(), 60, y + 4, farbe);
            Draw_Text_Right(panel, Betrag(Gebot_Gehalt(k)).c_str(), 212, y + 18, farbe);
            Draw_Text(panel, "Abl\x94sesumme", 60, y + 32, farbe);
            Draw_Text_Right(panel, Betrag(Gebot_Abloese(k)).c_str(), 212, y + 46, farbe);
        }
    }
    // the player
    Draw_Spieler_Bild(spieler, panel, x0, 36, 41, 46);
    const uint32_t a = Spieler_Wort_A[spieler], b = Spieler_Wort_B[spieler];
    const int verkaeufer = Get_Transfer_Verkaeufer(satz);
    if (Helv08) {
        Draw_Text(panel, Spielername().c_str(), x0 + 48, 38, GELB);
        char zeile[160];
        // The age is stored less 16, so a stored 5 is shown as 21.
        std::snprintf(zeile, sizeof zeile, "@TL0271%s@TR0323%d J.@TL0330%d  %d  %d  (%d)",
                      Get_Text(TEXT_POSITION + int(Get_Feld(b, B_POSITION))),
                      int(Get_Feld(b, B_ALTER)) + 16, int(Get_Feld(a, A_FAEHIGKEIT_1)), int(Get_Feld(a, A_FAEHIGKEIT_2)),
                      int(Get_Feld(a, A_FORM)), int(Calc_Spielerstaerke(a, 1)));
        Draw_Text_Tags(panel, zeile, 0, 54, WEISS, nullptr);
        std::string verein;
        if (verkaeufer == KEIN_VEREIN)
            verein = "Vereinslos";
        else
            Get_Vereinsname(verein, verkaeufer);
        Draw_Text(panel, verein.c_str(), x0 + 48, 70, WEISS);
    }
    if (verkaeufer != KEIN_VEREIN) Draw_Wappen_Klein(verkaeufer, panel, x0 + 186, 66);
    Draw_Fahne_Mini(panel, Get_Spieler_Land(spieler), x0 + 186, 36);
    // the own bid
    const int s = Angebot_Aktuell.slot;
    if (Helv08) {
        // Without a slot there is no bid to read, and both own figures show 0.
        const int32_t eigen_gehalt = s >= 0 ? Gebot_Gehalt(s) : 0, eigen_abloese = s >= 0 ? Gebot_Abloese(s) : 0;
        std::string jahre;
        Get_Zahl_Text(jahre, Angebot_Vertragsjahre, 0, Get_Text(TEXT_JAHR), "e", "");
        Draw_Text(panel, "Vertrag", x0 + 4, JAHRE_Y - PANEL_Y, WEISS);
        Draw_Text(panel, jahre.c_str(), JAHRE_X - PANEL_X - Text_Width(Helv08, jahre.c_str()) / 2, JAHRE_Y - PANEL_Y, GELB);
        // the own figures stand under the entry buttons
        Draw_Text(panel, "Spielergehalt:", x0 + 4, 190, WEISS);
        Draw_Text(panel, Get_Text(TEXT_FORDERUNG_GEHALT), x0 + 4, 204, GRAU);
        Draw_Text_Right(panel, Betrag(int32_t(Angebot_Aktuell.forderung_gehalt)).c_str(), 432, 204, GRAU);
        Draw_Text(panel, "Eigenes Angebot:", x0 + 4, 221, WEISS);
        Draw_Text_Right(panel, Betrag(eigen_gehalt).c_str(), 432, 238, GELB);
        Draw_Text(panel, "Abl\x94sesumme:", x0 + 4, 264, WEISS);
        Draw_Text(panel, Get_Text(TEXT_FORDERUNG_ABLOESE), x0 + 4, 278, GRAU);
        Draw_Text_Right(panel, Betrag(int32_t(Angebot_Aktuell.forderung_abloese)).c_str(), 432, 278, GRAU);
        Draw_Text(panel, "Eigenes Angebot:", x0 + 4, 295, WEISS);
        Draw_Text_Right(panel, Betrag(eigen_abloese).c_str(), 432, 312, GELB);
    }
    Draw_Angebot_Zeile(panel, Angebot_Vertragsjahre, 0, ZEILE_X - PANEL_X, ZEILE_Y - PANEL_Y);
    // The new panel covers the two entry buttons. Their positions are screen positions, so they
    // are drawn shifted by the panel's corner.
    Draw_TextButtons_Versetzt(panel, Angebot_Knoepfe + K_GEHALT, 2, PANEL_X, PANEL_Y);
    SchowTabelle(panel, Arbeits_Bild, modus, PANEL_X, PANEL_Y);
    Free_Bild(panel);
    // the slider stands on the new panel: made anew there
    Regler_Freigeben(&Angebot_Dauer_Regler);
    // The slider counts from 0, so three years put it at 2.
    Regler_Zeichnen(&Angebot_Dauer_Regler, &Screen_Bild, Angebot_Vertragsjahre - 1, -1);
}

// The bidder whose crest a left press was made on, wherever the hand went
// since (a later press waits for the next round), -1 none.
int Hit_Bieter(Maus_Klicks& klicks)
{
    Maus_Klick druck;
    while (klicks.Naechster(&druck))
        for (int k = 0; k < TM_BIETER_ANZAHL && Bieter(k) != -1; k++)
            if (Klick_In_Rect(druck, PANEL_X + 4, GEBOT_Y + GEBOT_ZEILE * k, 48, 52)) return k;
    return -1;
}

void Gehalt_Eingeben()
{
    if (Angebot_Aktuell.slot < 0) {
        Show_Hinweis("Leider keine Angebotsabgabe\rm\x94glich!");
        return;
    }
    const int32_t ab = int32_t(Angebot_Aktuell.forderung_gehalt);
    // The upper end is twice the demand, but at least 200,000: a demand of 60,000 allows 200,000,
    // one of 150,000 allows 300,000. Doubling in 64 bits keeps a high demand from overflowing
    // before the calculator's limit applies.
    const int32_t bis = std::max<int32_t>(GEHALT_MAX_MINDEST, int32_t(std::min<int64_t>(2LL * ab, RECHNER_HOECHSTWERT)));
    const int32_t alt = Gebot_Gehalt(Angebot_Aktuell.slot);
    // Starts at the figure entered before, or at the demand if there is none. A negative result
    // means the entry was broken off, and the bid stays as it was.
    const int32_t w = Show_Rechner(Get_Text(TEXT_TITEL_GEHALT), ab, bis, ab, 1, GEHALT_SCHRITT, alt ? alt : ab);
    if (w >= 0) Set_Angebot_Gehalt(w);
}

void Abloese_Eingeben()
{
    if (Angebot_Art == 2) {
        Show_Hinweis("Der Spieler w\x81rde Abl\x94sefrei zu Ihnen kommen.");
        return;
    }
    if (Angebot_Aktuell.slot < 0) {
        Show_Hinweis("Leider keine Angebotsabgabe\rm\x94glich!");
        return;
    }
    const int32_t ab = int32_t(Angebot_Aktuell.forderung_abloese);
    // Unlike the salary, the fee has no fixed least upper end: a demand of 300,000 allows 600,000
    // at most.
    const int32_t bis = int32_t(std::min<int64_t>(2LL * ab, RECHNER_HOECHSTWERT));
    const int32_t alt = Gebot_Abloese(Angebot_Aktuell.slot);
    const int32_t w = Show_Rechner(Get_Text(TEXT_TITEL_ABLOESE), ab, bis, ab, 1, ABLOESE_SCHRITT, alt ? alt : ab);
    if (w >= 0) Set_Angebot_Abloese(w);
}

void Praemien_Eingeben()
{
    // Bonuses can be agreed only on level 3, and only in a slot, since they are written into its
    // seven bytes.
    if (Schwierigkeit != 3 || Angebot_Aktuell.slot < 0) return;
    uint8_t* boni = Satz() + TM_GEBOT_BONI + 7 * Angebot_Aktuell.slot;
    const int zeile = Show_Praemien(boni, Gebot_Gehalt(Angebot_Aktuell.slot));
    // The row chosen is both the byte's offset and the kind of bonus, so both must keep the same
    // order.
    if (zeile >= 0) Input_Praemie(boni + zeile, zeile);
}

}  // namespace

// The checks come first, each leaving without a screen. A seller looking at his own player gets
// two questions' worth of choice instead, withdrawal or an immediate decision; everyone else gets
// the offer screen. The result is 0 on every path.
int Get_Tabelle_Angebot(int platz, int leihe, int betrachter, int)
{
    Protokoll("Get_Tabelle_Angebot");
    if (platz < 0 || platz >= TRANSFERMARKT_PLAETZE || !Kader_Tabelle || Manager_Aktuell >= MANAGER_SLOTS) return 0;
    const int x = ERSTER_TRANSFER_PLATZ + platz;
    const int spieler = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
    if (spieler >= SPIELER_ANZAHL) return 0;
    uint8_t* satz = Transfermarkt_Plaetze[platz];
    const int verkaeufer = Get_Transfer_Verkaeufer(satz);
    // A loan needs a club that lends, so a player without one cannot be borrowed.
    if (leihe && verkaeufer == KEIN_VEREIN) {
        Show_Hinweis(Get_Text(TEXT_LEIHE_FREI));
        return 0;
    }
    // -2 asks for the seller's view. It holds only if the manager's own club is the seller;
    // otherwise he is treated as a bidder.
    if (betrachter == -2 && Eigener_Verein() != verkaeufer) betrachter = -1;
    // With this bit set the player must still stand in the seller's squad. If he is not found
    // there, the data do not fit together and nothing is opened.
    if (Lies_U32(satz + TM_VERKAEUFER) & 0x8000) {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(verkaeufer, &erster, &anzahl);
        bool gefunden = false;
        for (int i = 0; i < anzahl; i++)
            if ((Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) == spieler) gefunden = true;
        if (!gefunden) {
            Programm_Fehler(10);
            return 0;
        }
        if (betrachter == -2) {
            std::string name;
            Get_Spielername(name, x);
            const std::string frage = Get_Text(TEXT_ZURUECKZIEHEN) + name + Get_Text(TEXT_ZURUECKZIEHEN_ENDE);
            if (Show_Anfrage(Manager_Aktuell, frage.c_str(), 0) == 1) {
                Kader_Tabelle[x] = KADER_LEER;
                return 0;
            }
            // the seller wants it decided now
            Sofort_Zuschlag = uint8_t(platz + 1);
            Handle_Transfermarkt_Tag(0);
            // an auction without bids leaves the mark standing: the next
            // auction step would then look at this place alone
            Sofort_Zuschlag = 0;
            return 0;
        }
    }
    // the figure shown stays the same while the game seed does
    Zufall_Spiel_Zustand = int32_t(Spielstand_Startwert % 4000000);
    // Must follow directly on the setting of the seed, since any draw in between would change the
    // figure.
    Angebot_Prozent = uint8_t(Get_Zufall_Spiel(92, 108));
    Angebot_Vorbereiten(platz, leihe);
    if (Angebot_Aktuell.slot >= 0)
        Angebot_Vertragsjahre = std::clamp((satz[TM_GEBOT_MONATE + Angebot_Aktuell.slot] & 0x7F) / 12, 1, 5);
    Init_Angebot(Arbeits_Bild);
    Panel_Zeichnen(PANEL_BLENDEN);
    int jahre = Angebot_Vertragsjahre;
    Maus_Klicks klicks;
    klicks.Start();
    for (bool weiter = Screen_Da(); weiter;) {
        if (Modal_Abfragen() || Auto_Klick) break;
        Regler_Zeichnen(&Angebot_Dauer_Regler, &Screen_Bild, -1, -1);
        if (Angebot_Vertragsjahre != jahre) {
            jahre = Angebot_Vertragsjahre;
            // Every change goes into the record at once, even while the grip is held; only the
            // redrawing waits.
            Set_Angebot_Jahre(jahre);
            // not while the slider's grip is held: the panel would cover it
            if (!Get_Maus_Gehalten()) Panel_Zeichnen(PANEL_DIREKT);
        }
        if (const int k = Hit_Bieter(klicks); k >= 0) {
            Maus_Loslassen_Warten(klicks.Genommen());
            Show_Team_Information(1, Bieter(k));
            Panel_Zeichnen(PANEL_DIREKT);
            continue;
        }
        const int knopf = Handle_TextButtons(Arbeits_Bild, Angebot_Knoepfe, ANGEBOT_KNOEPFE, 0, 0);
        switch (knopf) {
        case K_ABBRUCH: weiter = false; break;
        case K_SPIELERINFO:
            // the card takes the whole screen: the offer screen comes back
            // whole, not only where its panel is drawn again
            Show_Spieler_Info(1, x);
            if (Screen_Da() && Arbeits_Bild) {
                Hide_Pointer();
                Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
                Show_Pointer();
            }
            break;
        case K_TEAMINFO: Show_Vereinsinfo(verkaeufer); break;
        case K_PRAEMIEN: Praemien_Eingeben(); break;
        case K_GEHALT: Gehalt_Eingeben(); break;
        case K_ABLOESE: Abloese_Eingeben(); break;
        case K_ANGEBOT:
            if (Make_Angebot()) weiter = false;
            break;
        // No button was pressed in this round, so the checks and the redrawing below are skipped.
        default: continue;
        }
        // a deal may have emptied the place
        if ((Kader_Tabelle[x] & KADER_SPIELER_MASKE) != spieler) weiter = false;
        if (weiter) {
            Panel_Zeichnen(PANEL_DIREKT);
            // the pressed button's glow would stay where a message or the
            // calculator took the pointer away from it
            Redraw_TextButtons(Arbeits_Bild, Global_Rasen_Bild, Angebot_Knoepfe, 5);
        }
    }
    DeInit_Angebot();
    // Runs after the offer screen has been taken down, if something during the talks asked for an
    // immediate market step.
    if (Sofort_Zuschlag || Angebot_Kauf_Nach_Leihe) Handle_Transfermarkt_Tag(0);
    Sofort_Zuschlag = 0;
    const int s = Angebot_Aktuell.slot;
    // A slot without a fee keeps no bonuses for whoever uses it next. A contract offer is not
    // affected, since Vertragsangebot_Machen works on its own copy.
    if (s >= 0 && Lies_U32(satz + TM_GEBOT_ABLOESE + 4 * s) == 0) std::memset(satz + TM_GEBOT_BONI + 7 * s, 0, 7);
    return 0;
}

// Resets only the state of the screen; the bids in the market records stay. 100 percent is the
// neutral value.
void Angebot_Reset()
{
    Angebot_Art = 0;
    Angebot_Prozent = 100;
    Angebot_Kauf_Nach_Leihe = 0;
    Angebot_Aktuell = Angebot_Lauf{};
}
