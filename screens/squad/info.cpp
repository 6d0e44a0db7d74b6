/*
 * Shows the card of one player, with a page of facts and a page of curves, and lets the national
 * coach nominate him or strike him off. Spielerinfo_Quelle says whether the row passed in is a
 * squad place or a row of Daten_Liste; Karte_Von turns it into player, club and contract record,
 * and is asked again at each step because a nomination changes the squads. Pages are drawn into
 * the work picture and then copied to the screen. The curves have to be calculated before their
 * page is drawn. Show_Spieler_Info runs the loop and sets the source back to squad places when it
 * ends.
 */
#include "screens/squad/info.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "business/spielerwert.h"
#include "business/spielstaerke.h"
#include "business/tageslauf.h"
#include "business/transfermarkt.h"
#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "match/spieltag.h"
#include "screens/squad/transfermarkt_seite.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/zahlen.h"
#include "ui/portrait.h"
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "world/geld_historie.h"
#include "world/leihliste.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/nationalteam.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "ui/textbox.h"

// Has to be set before each call that passes a list row, since Show_Spieler_Info puts it back on
// every way out.
int32_t Spielerinfo_Quelle = SPIELERINFO_PLATZ;
// Filled by Calc_Spieler_Kurven and read by Draw_Spieler_Statistik: three histories and, last,
// their sum.
Spieler_Kurve Spieler_Kurven[SPIELER_KURVEN];

namespace {

constexpr int32_t SPEICHER_VOLLBILD = 2048000;
// Two bytes a pixel for the full picture; the saving and restoring of the work picture depend on
// that size.
constexpr int SCREEN_BYTES = 640 * 480 * 2;
constexpr int NATIONAL_MAX = 22;  // more players than these refuse a nomination
constexpr uint16_t WEISS = 0xFFFF;
constexpr uint16_t GELB = 0xFFE0;
constexpr int WERT_X = 230;

// The text-table entries of the card, counted from the table's start.
constexpr int EINTRAG_ZEILE = 124;  // 124-129 the six row labels
constexpr int EINTRAG_UNBEKANNT = 130;
constexpr int EINTRAG_NOMINIEREN = 131, EINTRAG_STREICHEN = 132;
// These numbers go to Get_Text, while the EINTRAG values above go to Get_Text_Eintrag; the two
// ways of counting must not be mixed.
constexpr int TEXT_MONATE_VEREIN = 820, TEXT_MONAT = 821, TEXT_MONATE = 822, TEXT_NUMMER = 823;
constexpr int TEXT_NATIONALSPIELER = 827, TEXT_VEREIN = 828, TEXT_RECHTE_BEI = 829, TEXT_LEIHE_VON = 830;
constexpr int TEXT_LEIHE_AN = 831, TEXT_LEIHE_NOCH = 832, TEXT_VEREINSLOS = 833, TEXT_JAHRE = 835;
constexpr int TEXT_AUSGELIEHEN = 836, TEXT_NOCH = 837, TEXT_PAUSE = 838, TEXT_OHNE_VERTRAG = 839;
constexpr int TEXT_MONATE_E = 840, TEXT_ANGEBOTEN = 841, TEXT_ABLOESEFREI = 842;
constexpr int TEXT_PRO_MONAT = 793, TEXT_VERSICHERER = 520, TEXT_VERLETZUNG = 532;

struct Zeilen_Ort {
    int x, y;
};
constexpr Zeilen_Ort ZEILEN[6] = {{105, 170}, {99, 200}, {100, 234}, {102, 268}, {113, 310}, {132, 340}};
constexpr const char* FAEHIGKEITEN[7] = {"Eckball", "Kopfball", "Zweikampf", "Pa\xE1", "Sch\x81\xE1", "Schnelligkeit",
                                         "Spiel"};
// the colours of the switches: yellow, blue, red, grey
constexpr uint16_t KURVEN_FARBE[SPIELER_KURVEN] = {0xFFE0, 0x43BF, 0xF9A6, 0xC618};

enum { K1_ZURUECK = 0, K1_STATISTIK = 1, K1_NATIONAL = 2, K1_ANZAHL = 3 };
// The order follows the K1 values. The string is split after \x81 because the c that follows would
// be read as another hex digit. The third button gets its text and state from Karte_Zeichnen.
TextButton seite1[K1_ANZAHL] = {
    {"Zur\x81" "ck", 220, 412, 1, 0, 0, 0},
    {"Statistik", 348, 412, 1, 0, 0, 0},
    {"", 284, 433, 0, 0, 0, 0},
};
// Buttons 2-5 switch curves 0-3, found as K2_WERT + c, so their order has to match the curves and
// KURVEN_FARBE.
enum { K2_ZURUECK = 0, K2_INFO = 1, K2_WERT = 2, K2_ABSOLUT = 6, K2_RELATIV = 7, K2_ANZAHL = 8 };
TextButton seite2[K2_ANZAHL] = {
    {"Zur\x81" "ck", 220, 420, 1, 0, 0, 0},   {"Information", 348, 420, 1, 0, 0, 0},
    {"Wert", 182, 355, 1, 1, 4, 0},          {"St\x84rke", 182, 380, 1, 1, 1, 0},
    {"Form", 260, 355, 1, 1, 3, 0},          {"Gesamt", 260, 380, 1, 1, 0, 0},
    {"Absolut", 352, 355, 1, 1, 0, 0},       {"Relativ", 352, 380, 1, 0, 0, 0},
};

// The player the card shows.
struct Karte {
    int platz = -1;
    int spieler = -1;
    int verein = KEIN_VEREIN;
    // Points into the manager's tables and is not owned; null for a player of another club, which
    // is what the "unknown" texts and the refusal of the statistics go by.
    Kaderplatz* satz = nullptr;  // the contract record the manager may see
    int leihgabe = -1;           // his entry among the manager's lent-out players
    bool national = false;       // manager 0 coaches the national team
    bool nominiert = false;
};

bool Arbeit_Da() { return Arbeits_Bild && Arbeits_Bild->Map && Arbeits_Bild->Map->Pixel; }

int Spieler_Auf(int platz)
{
    if (!Kader_Tabelle || platz < 0 || platz >= KADER_TABELLE_GROESSE) return -1;
    // The mask strips the flags from the entry; a number beyond the player table counts as an
    // empty place.
    const int s = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
    return s < SPIELER_ANZAHL ? s : -1;
}

// The club a squad place belongs to: a league club, the seller of a market
// place, the national team; no club for the free places.
int Verein_Von_Platz(int platz)
{
    if (platz < 0) return KEIN_VEREIN;
    if (platz < ERSTER_TRANSFER_PLATZ) {
        const int v = Get_Verein_Von_Platz(platz);
        return v < 0 ? KEIN_VEREIN : v;
    }
    if (platz < ERSTER_TRANSFER_PLATZ + TRANSFERMARKT_PLAETZE) {
        const int v = Get_Transfer_Verkaeufer(Transfermarkt_Plaetze[platz - ERSTER_TRANSFER_PLATZ]);
        return v >= 0 && v < VEREINE_ANZAHL ? v : KEIN_VEREIN;
    }
    if (platz >= ERSTER_NATIONAL_PLATZ && platz < KADER_PLAETZE) return NATIONALTEAM_HEIM;
    return KEIN_VEREIN;
}

bool National_Aktiv() { return Nationaltrainer_Tausch && Manager[0].Verein == NATIONALTEAM_HEIM; }

// The first squad place holding the player, -1 none.
int Platz_Von_Spieler(int spieler)
{
    // Searches from the front, so the lowest place wins when a player stands in more than one
    // squad.
    for (int p = 0; p < KADER_PLAETZE && Kader_Tabelle; p++)
        if ((Kader_Tabelle[p] & KADER_SPIELER_MASKE) == spieler) return p;
    return -1;
}

Karte Karte_Von(int zeile)
{
    Karte k;
    if (Spielerinfo_Quelle == SPIELERINFO_DATEN) {
        // The first `regulaer` rows are consecutive squad places, the rest lent-out players. With
        // 20 regular rows from place 48, row 5 is place 53, while row 20 has to be searched for by
        // player.
        if (zeile < 0 || zeile >= Daten_Liste.anzahl) return k;
        k.spieler = Daten_Liste.eintrag[zeile] & KADER_SPIELER_MASKE;
        if (k.spieler >= SPIELER_ANZAHL) k.spieler = -1;
        // a lent-out player stands at the club that borrowed him
        k.platz = zeile < Daten_Liste.regulaer ? Daten_Liste.erster_platz + zeile : Platz_Von_Spieler(k.spieler);
    } else {
        k.platz = zeile;
        k.spieler = Spieler_Auf(zeile);
    }
    // An empty row ends here with spieler -1, though platz may be set; callers have to test the
    // player.
    if (k.spieler < 0) return k;
    k.verein = Verein_Von_Platz(k.platz);
    const int m = Manager_Aktuell;
    if (m < MANAGER_SLOTS) {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
        // Keeps the index into the manager's contract records within their number, even if the
        // club's range is longer.
        anzahl = std::min(anzahl, KADERPLATZ_PLAETZE);
        const int i = Find_Leihgabe(k.spieler);
        if (k.platz >= erster && k.platz < erster + anzahl) {
            k.satz = &Kaderplatz_Tabelle[m][k.platz - erster];
        } else if (i >= 0 && Leihgaben_Manager[i] == m) {
            // A lent-out player stands outside the manager's own places, so his record comes from
            // the loan list, and only if this manager lent him.
            k.satz = &Leihgaben_Kaderplatz[i];
            k.leihgabe = i;
        }
    }
    k.national = National_Aktiv();
    if (k.national) k.nominiert = Is_Nationalspieler(k.platz) != 0;
    return k;
}

std::string Vereinsname(int verein)
{
    std::string t;
    Get_Vereinsname(t, verein);
    return t;
}

std::string Zahl_Einheit(int32_t n, int einheit)
{
    return std::to_string(n) + Get_Text(einheit);
}

std::string Geld(int32_t wert, const char* suffix = "")
{
    char t[64] = "";
    Betrag_Text(t, wert, BETRAG_DM, suffix);
    return t;
}

void Links(Bild* b, const std::string& t, int x, int y, uint16_t farbe = WEISS)
{
    Draw_Text(b, t.c_str(), x, y, farbe);
}

void Rechts(Bild* b, const std::string& t, int y, uint16_t farbe = WEISS)
{
    Draw_Text_Right(b, t.c_str(), WERT_X, y, farbe);
}

// A centred line between the two crests; a line too wide for the gap is
// broken at the space nearest its middle into the line and the next one.
void Mitte(Bild* b, const std::string& t, int y, uint16_t farbe = WEISS)
{
    constexpr int LUECKE = 170;
    const Font* font = Helv08;
    if (font && Text_Width(font, t.c_str()) > LUECKE) {
        size_t beste = std::string::npos;
        // Looks at each space in turn; on a tie the earlier one stays. In a text of 14 characters
        // with spaces at 4 and 11 the middle is 7, so it breaks at 4. It breaks once at most, and
        // a text without a space stays on one line.
        for (size_t i = t.find(' '); i != std::string::npos; i = t.find(' ', i + 1))
            if (beste == std::string::npos || std::abs(int(i) - int(t.size() / 2)) < std::abs(int(beste) - int(t.size() / 2)))
                beste = i;
        if (beste != std::string::npos) {
            Draw_Text_Mittig(b, t.substr(0, beste).c_str(), 320, y - 6, farbe);
            Draw_Text_Mittig(b, t.substr(beste + 1).c_str(), 320, y + 6, farbe);
            return;
        }
    }
    Draw_Text_Mittig(b, t.c_str(), 320, y, farbe);
}

void Rechte_Zeilen(Bild* b, const Karte& k)
{
    int besitzer = KEIN_VEREIN, leiher = KEIN_VEREIN, monate = 0;
    // The first case that fits wins: a nominated player shows the national lines even when he is
    // also on loan.
    if (k.nominiert) {
        Mitte(b, Get_Text(TEXT_NATIONALSPIELER), 64);
        Mitte(b, Get_Text(TEXT_VEREIN) + Vereinsname(k.verein), 80);
    } else if (k.leihgabe >= 0) {
        Find_Leihspieler(k.spieler, &besitzer, &leiher, &monate);
        const int eigen = Manager[Manager_Aktuell].Verein;
        Mitte(b, Get_Text(TEXT_RECHTE_BEI) + Vereinsname(eigen), 64);
    } else if (Find_Leihspieler(k.spieler, &besitzer, &leiher, &monate)) {
        Mitte(b, Get_Text(TEXT_LEIHE_VON) + Vereinsname(besitzer) + Get_Text(TEXT_LEIHE_AN) + Vereinsname(leiher), 64);
        Mitte(b, Get_Text(TEXT_LEIHE_NOCH) + Zahl_Einheit(monate, monate == 1 ? TEXT_MONAT : TEXT_MONATE), 80);
    } else if (k.verein == KEIN_VEREIN) {
        Mitte(b, Get_Text(TEXT_VEREINSLOS), 70);
    } else {
        Mitte(b, "Alle Transferrechte liegen beim aktuellen Verein.", 70);
    }
}

// The values of the six rows, right-aligned under their labels.
void Zeilen_Werte(Bild* b, const Karte& k)
{
    const int s = k.spieler;
    const uint32_t a = Spieler_Wort_A[s], wb = Spieler_Wort_B[s];
    const bool eigen = k.satz != nullptr;
    const Kaderplatz* sz = k.satz;
    const std::string unbekannt = Get_Text_Eintrag(EINTRAG_UNBEKANNT);
    auto y_von = [](int zeile, int n) { return ZEILEN[zeile].y + 12 + 11 * n; };

    // 0 nationality
    const int land = Get_Spieler_Land(s);
    Rechts(b, Vereinsname(NATIONALTEAM_HEIM + land), y_von(0, 0));
    // The name is right-aligned, so its width decides where the flag goes: a name 60 wide puts it
    // at 230 - 60 - 20 = 150. The width is measured in the font the card is set in.
    const int breite = Helv08 ? Text_Width(Helv08, Vereinsname(NATIONALTEAM_HEIM + land).c_str()) : 0;
    Draw_Fahne_Mini(b, land, WERT_X - breite - 20, y_von(0, 0));

    // 1 status
    const int code = Get_Spieler_Status_Icon(wb, Kader_Tabelle[std::max(k.platz, 0)], int(Get_Feld(a, A_STATUS)), 0);
    std::string status = "Alles in Ordnung", zusatz;
    // Codes 3 and 4 name the injury. Code 5 shows the remaining absence as the status itself, code
    // 3 shows it on a second line.
    if (code == 3 || code == 4) status = Get_Text(TEXT_VERLETZUNG + int(Get_Feld(a, A_STATUS)));
    if (code == 5) status = Get_Text(TEXT_NOCH) + std::to_string(Get_Feld(wb, B_AUSFALL)) + Get_Text(TEXT_PAUSE);
    else if (code == 3) zusatz = Get_Text(TEXT_NOCH) + std::to_string(Get_Feld(wb, B_AUSFALL)) + Get_Text(TEXT_PAUSE);
    // Comes last so that a loan replaces whatever status was worked out above.
    if (k.leihgabe >= 0) {
        status = Get_Text(TEXT_AUSGELIEHEN);
        zusatz.clear();
    }
    Rechts(b, status, y_von(1, 0));
    if (!zusatz.empty()) Rechts(b, zusatz, y_von(1, 1));

    // 2 contract, 3 insurance, 4 fee: only for the manager's own players
    for (int z = 2; z <= 4; z++) {
        // A loan takes precedence in all three rows. Row 4 is left out of the "unknown" branch
        // because the fee block below writes that text itself, and both would land on the same
        // line.
        if (k.leihgabe >= 0) Rechts(b, Get_Text(TEXT_AUSGELIEHEN), y_von(z, 0));
        else if (!eigen && z <= 3) Rechts(b, unbekannt, y_von(z, 0));
    }
    if (eigen && k.leihgabe < 0) {
        // The low six bits hold the remaining months, 0 to 63; 0 is shown as no contract.
        const int monate = sz->Vertrag & 0x3F;
        Rechts(b, monate ? Get_Text(TEXT_NOCH) + std::to_string(monate) + Get_Text(TEXT_MONATE_E)
                         : std::string(Get_Text(TEXT_OHNE_VERTRAG)),
               y_von(2, 0));
        int n = 1;
        if (k.platz >= 0 && k.platz < ERSTER_TRANSFER_PLATZ) {
            // Market places are numbered from 1 here, hence the range test and the - 1 for the
            // index.
            const int nr = Get_Transferplatz_Nummer(k.platz);
            if (nr >= 1 && nr <= TRANSFERMARKT_PLAETZE) {
                // The price is unsigned; it is capped before the cast so that a huge one cannot
                // turn negative.
                const uint32_t fee = Lies_U32(Transfermarkt_Plaetze[nr - 1] + TM_FORDERUNG);
                Rechts(b, Get_Text(TEXT_ANGEBOTEN) + Geld(int32_t(std::min<uint32_t>(fee, INT32_MAX)), ") !"),
                       y_von(2, n++));
            }
        }
        Rechts(b, Geld(sz->Gehalt, Get_Text(TEXT_PRO_MONAT)), y_von(2, n));

        // Two values in one byte, the months in the low six bits and the insurer in the top two:
        // 133 means 5 months and insurer 2, text 522.
        const uint8_t vers = sz->Versicherung;
        if (Is_Versichert(*sz)) {
            // The premium is kept in tens in the low 14 bits, so 250 is shown as 2500.
            Rechts(b, Geld(int32_t(sz->Praemie & 0x3FFF) * 10, Get_Text(TEXT_PRO_MONAT)), y_von(3, 0));
            Rechts(b, Get_Text(TEXT_NOCH) + std::to_string(vers & 0x3F) + Get_Text(TEXT_MONATE_E), y_von(3, 1));
            Rechts(b, Get_Text(TEXT_VERSICHERER + (vers >> 6)), y_von(3, 2));
        } else {
            Rechts(b, "-", y_von(3, 0));
        }
    }
    // 4 the fee paid for him, shown to every manager
    if (k.leihgabe < 0) {
        // Three outcomes: no record gives "unknown", a record with fee 0 the free-transfer text,
        // any other the sum.
        const int32_t abloese = sz ? int32_t(sz->Abloese) : 0;
        Rechts(b, sz && abloese ? Geld(abloese) : std::string(sz ? Get_Text(TEXT_ABLOESEFREI) : unbekannt.c_str()),
               y_von(4, 0));
    }
    // 5 market value
    if (k.platz >= 0) {
        // The value is worked out from the squad place, so a player without one leaves this row
        // empty. The salary that comes back with it is not used.
        int32_t wert = 0, gehalt = 0;
        Calc_Spielerwert_Rund(k.platz, &wert, &gehalt, 0, 24, 100);
        Rechts(b, Geld(wert), y_von(5, 0));
    }
}

void Karte_Zeichnen(const Karte& k)
{
    Bild* b = Arbeits_Bild;
    if (!b || k.spieler < 0) return;
    const int s = k.spieler;
    Spinfo_Kopf(b, k.verein, Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[s]));
    if (Helv08) Set_Font(b, Helv08, 0, 1);
    Rechte_Zeilen(b, k);

    // left column
    int y = 110;
    Links(b, Get_Text(TEXT_NUMMER), 100, y);
    // Shirt numbers are stored from 0, so a stored 9 is shown as 10.
    Rechts(b, std::to_string(Get_Feld(Spieler_Trikot[s], T_NUMMER) + 1), y);
    if (k.satz) {
        y += 12;
        // The month under way counts too: a stored 0 shows as 1, with the singular text.
        const int monate = Kaderplatz_Monate(*k.satz) + 1;
        Links(b, Get_Text(TEXT_MONATE_VEREIN), 100, y);
        Rechts(b, Zahl_Einheit(monate, monate == 1 ? TEXT_MONAT : TEXT_MONATE), y);
    }
    // The age follows on the next line, at 122 without a contract record and at 134 with one.
    y += 12;
    Links(b, "Alter: ", 100, y);
    // Ages are stored less 16, so 9 means 25.
    Rechts(b, std::to_string(Get_Feld(Spieler_Wort_B[s], B_ALTER) + 16) + Get_Text(TEXT_JAHRE), y);
    for (int z = 0; z < 6; z++) Links(b, Get_Text_Eintrag(EINTRAG_ZEILE + z), ZEILEN[z].x, ZEILEN[z].y, GELB);
    Zeilen_Werte(b, k);

    // right column
    Draw_Spieler_Bild(s, b, 239, 100, 160, 185);
    for (int i = 0; i < 7; i++) Links(b, FAEHIGKEITEN[i], 440, 110 + 40 * i + 2);
    Draw_Charakter(b, 420, 110, 1, 0, 40, 0, 7, s, 0);

    // the two clubs of a loan or a nomination
    int besitzer = KEIN_VEREIN, leiher = KEIN_VEREIN;
    if (k.nominiert) {
        besitzer = k.verein;
        leiher = NATIONALTEAM_HEIM;
    } else if (k.leihgabe >= 0 || Find_Leihspieler(s) >= 0) {
        Find_Leihspieler(s, &besitzer, &leiher, nullptr);
    }
    // The crests are drawn as a pair or not at all; outside a loan or nomination both clubs keep
    // their start value and the space stays empty.
    if (besitzer != KEIN_VEREIN && leiher != KEIN_VEREIN) {
        Draw_Wappen(besitzer, b, 258, 328);
        Draw_Wappen(leiher, b, 338, 328);
        Draw_Text_Mittig(b, Vereinsname(besitzer).c_str(), 282, 393, WEISS);
        Draw_Text_Mittig(b, Vereinsname(leiher).c_str(), 362, 393, WEISS);
    }

    // The button table outlives the card, so state and text are set on every drawing; otherwise
    // those of the player shown before would remain.
    seite1[K1_NATIONAL].Aktiv = uint8_t(k.national);
    seite1[K1_NATIONAL].Text = Get_Text_Eintrag(k.nominiert ? EINTRAG_STREICHEN : EINTRAG_NOMINIEREN);
    Draw_TextButtons(b, seite1, K1_ANZAHL);
}

void Zeigen()
{
    if (!Screen_Da() || !Arbeit_Da()) return;
    Hide_Pointer();
    Blit_Bild(Arbeits_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Show_Pointer();
}

int32_t Verlauf(const Kaderplatz& k, int art, int j)
{
    return Kaderplatz_Verlauf(const_cast<Kaderplatz&>(k), art, j);
}

}  // namespace

// A trial allocation, given back at once: it tells whether a block of that size can be had now but
// reserves nothing.
int Spinfo_Speicher_Frei()
{
    void* p = Mem_Alloc(SPEICHER_VOLLBILD);
    if (!p) return 0;
    Mem_Free(p);
    return 1;
}

void Spinfo_Hintergrund(const char* name, int platte)
{
    if (!Arbeit_Da()) return;
    // A picture that fails to load ends up at the plate below, just as a lack of memory does.
    if (Spinfo_Speicher_Frei() && Load_All_Into(Arbeits_Bild, Make_Path(name, DIR_GRAFIK))) return;
    // memory is short: a plate over what the screen shows
    if (Screen_Da()) Blit_Bild(&Screen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    Alpha_Platte(platte, Arbeits_Bild, Arbeits_Bild);
}

// Leaves Helv08 set on the picture; the lines drawn after the heading, and the widths measured for
// them, count on it.
void Spinfo_Kopf(Bild* bild, int verein, const char* name)
{
    if (!bild) return;
    if (verein >= 0 && verein < VEREINE_ANZAHL) {
        Draw_Wappen(verein, bild, 192, 30);
        Draw_Wappen(verein, bild, 424, 30);
    }
    if (Helv13) Set_Font(bild, Helv13, 0, 1);
    Draw_Text_Mittig(bild, name, 320, 34, WEISS);
    if (Helv08) Set_Font(bild, Helv08, 0, 1);
}

void Calc_Spieler_Kurve(const int32_t* werte, int n, int absolut, int32_t mindestens, Spieler_Kurve& kurve)
{
    kurve = Spieler_Kurve{};
    // Limits the count to the local array and the curve's points; with 0 the function leaves
    // before the search for extremes, which needs at least one value.
    n = std::clamp(n, 0, KURVE_PUNKTE);
    kurve.anzahl = n;
    if (n == 0) return;
    int32_t v[KURVE_PUNKTE];
    std::copy(werte, werte + n, v);
    const int32_t gross = *std::max_element(v, v + n), klein = *std::min_element(v, v + n);
    int32_t oben, unten;
    // The top is at least `mindestens`, so low values look low instead of filling the chart; the
    // bottom goes below 0 only for negative values.
    if (absolut) {
        oben = std::max(mindestens, gross);
        unten = std::min(0, klein);
    } else {
        // Stretches the smallest value to 0 and the greatest to 100: 40, 60, 80 become 0, 50, 100.
        // A level curve is put at 50, which also avoids a division by zero.
        for (int j = 0; j < n; j++)
            v[j] = gross == 0 || gross == klein ? 50 : int32_t(int64_t(v[j] - klein) * 100 / (gross - klein));
        oben = 100;
        unten = 0;
    }
    // With equal limits, as for all zeros and a minimum of 0, the span would be 0 and the division
    // below would fail.
    if (oben == unten) {
        oben++;
        unten--;
    }
    kurve.oben = oben;
    kurve.unten = unten;
    const int64_t spanne = int64_t(oben) - unten;
    // Scales to a height of 170: with limits 0 and 255 a value of 102 gives 68. From a million on
    // the division comes before the last factor of 10, so the result is a multiple of 10.
    for (int j = 0; j < n; j++)
        kurve.punkt[j] = v[j] >= 1000000 ? int32_t(int64_t(v[j]) * 17 / spanne * 10) : int32_t(int64_t(v[j]) * 170 / spanne);
}

void Calc_Spieler_Kurven(int zeile, int absolut)
{
    const Karte k = Karte_Von(zeile);
    // Cleared before the early return, so that a player without a record does not keep the curves
    // of the one before.
    for (Spieler_Kurve& c : Spieler_Kurven) c = Spieler_Kurve{};
    if (!k.satz || Manager_Aktuell >= MANAGER_SLOTS) return;
    const int n = std::min<int>(Manager[Manager_Aktuell].Monate_Anzahl, KURVE_PUNKTE);
    int32_t werte[SPIELER_KURVEN][KURVE_PUNKTE] = {};
    for (int j = 0; j < n; j++) {
        for (int art = 0; art < 3; art++) werte[art][j] = Verlauf(*k.satz, art, j);
        // The sum can reach three times a single value, hence its own minimum top of 765 = 3 x
        // 255: 100 + 150 + 125 = 375 gives height 83 in absolute mode.
        werte[3][j] = werte[0][j] + werte[1][j] + werte[2][j];
    }
    for (int c = 0; c < SPIELER_KURVEN; c++)
        Calc_Spieler_Kurve(werte[c], n, absolut, c == 3 ? 765 : 255, Spieler_Kurven[c]);
}

int Draw_Spieler_Kurve(Bild* bild, const Spieler_Kurve& kurve, uint16_t farbe)
{
    const int n = kurve.anzahl;
    // One point makes no line, and n - 1 would be a zero divisor below.
    if (!bild || n < 2) return 0;
    int punkte = 0;
    for (int j = 0; j + 1 < n; j++) {
        // Spreads the points over 348 pixels whatever their number: five lie at x 149, 236, 323,
        // 410 and 497. Heights are taken upwards from y 288.
        const int x1 = 149 + j * 348 / (n - 1), x2 = 149 + (j + 1) * 348 / (n - 1);
        Bresenham_Linie(x1, 288 - kurve.punkt[j], x2, 288 - kurve.punkt[j + 1], [&](int x, int y) {
            Fill_Rect(bild, x, y, 2, 2, farbe);
            punkte++;
        });
    }
    return punkte;
}

void Draw_Spieler_Karte(int zeile)
{
    const Karte k = Karte_Von(zeile);
    // Keeps the shared record of the shown player in step with the card, also when the row turns
    // out empty.
    Karten_Spieler = k.spieler < 0 ? KADER_LEER : k.spieler;
    Karten_Platz = k.platz;
    Spinfo_Hintergrund("spinfo1.all", 28);
    Karte_Zeichnen(k);
    Zeigen();
}

void Draw_Spieler_Statistik(int zeile)
{
    const Karte k = Karte_Von(zeile);
    Bild* b = Arbeits_Bild;
    Spinfo_Hintergrund("spinfo2.all", 42);
    if (!b || k.spieler < 0) return;
    Spinfo_Kopf(b, k.verein,
                Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[k.spieler]));
    Fill_Rect(b, 148, 144, 2, 178, WEISS);
    Fill_Rect(b, 148, 320, 352, 2, WEISS);
    // Draws what Spieler_Kurven holds at the moment; after a change of player or scale
    // Calc_Spieler_Kurven has to run first.
    for (int c = 0; c < SPIELER_KURVEN; c++)
        if (seite2[K2_WERT + c].Gewaehlt) Draw_Spieler_Kurve(b, Spieler_Kurven[c], KURVEN_FARBE[c]);
    Draw_TextButtons(b, seite2, K2_ANZAHL);
    Zeigen();
}

// Works as a switch: a player already in the national squad is removed, another is added if the
// limit and his nationality allow it.
int Nominiere_Spieler(int platz)
{
    const int s = Spieler_Auf(platz);
    if (s < 0) return 0;
    if (Is_Nationalspieler(platz)) {
        // off the national squad only: his club's market listing stays
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(NATIONALTEAM_HEIM, &erster, &anzahl);
        for (int i = 0; i < anzahl; i++)
            if ((Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) == s) {
                // Takes the index within the squad, not the squad place. The loop stops right
                // after, since the entries behind it may have moved.
                Kader_Aufruecken(NATIONALTEAM_HEIM, i);
                break;
            }
    } else if (Count_Spieler_Einsatzbereit(NATIONALTEAM_HEIM, 2) > NATIONAL_MAX) {
        // The test is "more than 22", so a count of 22 still lets a player in and the notice comes
        // from 23 on.
        Show_Hinweis("Mehr Spieler d\x81rfen Sie nicht nominieren.");
        return 0;
    } else if (Get_Spieler_Land(s) == 0) {
        Add_Spieler_Kader(0, platz, -1, ERSTER_NATIONAL_PLATZ);
    }
    // The squad may have changed, so the national eleven is picked again.
    Make_Aufstellung(NATIONALTEAM_HEIM, AUFSTELLUNG_MENSCH);
    return 1;
}

int Show_Spieler_Info(int sichern, int zeile)
{
    Protokoll("Show_Spieler_Info");
    // Tested before anything is saved, so this way out has nothing to restore.
    if (Karte_Von(zeile).spieler < 0) {
        // an empty row opens nothing
        Spielerinfo_Quelle = SPIELERINFO_PLATZ;
        return 0;
    }
    void* zeilen = Save_Zeilenliste();
    // Without `sichern` the work picture still holds the card on return, and the caller has to
    // draw his page again.
    if (sichern && Arbeit_Da()) Block_Schreiben("rasen.tmp", Arbeits_Bild->Map->Pixel, SCREEN_BYTES);
    // the card covers the whole screen; a crest turning in slot 0 (the
    // menu's, the dressing room's) would draw frames of the page under it
    const Anim_Slot_Pause wappen(0);
    int ergebnis = 0, seite = 0;
    Draw_Spieler_Karte(zeile);
    // a right press anywhere leaves the card (the buttons take the left ones)
    Maus_Klicks klicks;
    klicks.Start();
    // Without a screen the card is drawn once into the work picture and the loop does not run.
    for (bool weiter = Screen_Da(); weiter && !Modal_Abfragen();) {
        if (klicks.Zurueck()) break;
        if (seite == 0) {
            const int k = Handle_TextButtons_Hover(Arbeits_Bild, seite1, K1_ANZAHL, 0, 0);
            if (k == K1_ZURUECK) {
                weiter = false;
            } else if (k == K1_STATISTIK) {
                if (!Karte_Von(zeile).satz) {
                    Show_Hinweis("Keine Statistik verf\x81gbar");
                    // Starts the collection afresh, so that a right press that closed the notice
                    // does not also close the card.
                    klicks.Start();
                    continue;
                }
                seite = 1;
                // The curves come first, because the page draws only what is already calculated.
                Calc_Spieler_Kurven(zeile, seite2[K2_ABSOLUT].Gewaehlt);
                Draw_Spieler_Statistik(zeile);
            } else if (k == K1_NATIONAL && seite1[K1_NATIONAL].Aktiv) {
                // Once a nomination or removal has gone through the result stays 1, even if a
                // later one is refused.
                ergebnis |= Nominiere_Spieler(Karte_Von(zeile).platz);
                Draw_Spieler_Karte(zeile);
                klicks.Start();  // the refusal's notice took its own presses
            }
        } else {
            const int k = Handle_TextButtons_Hover(Arbeits_Bild, seite2, K2_ANZAHL, 0, 0);
            if (k < 0) continue;
            if (k == K2_ZURUECK) {
                weiter = false;
                continue;
            }
            if (k == K2_INFO) {
                seite = 0;
                Draw_Spieler_Karte(zeile);
                continue;
            }
            if (k == K2_ABSOLUT || k == K2_RELATIV) {
                // The two start out opposite, and flipping both keeps them so. A click on the one
                // already chosen therefore changes the scale as well.
                seite2[K2_ABSOLUT].Gewaehlt ^= 1;
                seite2[K2_RELATIV].Gewaehlt ^= 1;
            } else {
                // Only the four curve switches get this far; each turns its own curve on or off.
                seite2[k].Gewaehlt ^= 1;
            }
            Calc_Spieler_Kurven(zeile, seite2[K2_ABSOLUT].Gewaehlt);
            Draw_Spieler_Statistik(zeile);
        }
    }
    // Waits for the last press to be let go, so that the page underneath does not find the button
    // still down.
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    if (sichern && Arbeit_Da()) Block_Lesen("rasen.tmp", Arbeits_Bild->Map->Pixel, SCREEN_BYTES);
    Restore_Zeilenliste(zeilen);
    Spielerinfo_Quelle = SPIELERINFO_PLATZ;
    return ergebnis;
}

void Spielerinfo_Reset()
{
    Spielerinfo_Quelle = SPIELERINFO_PLATZ;
    for (Spieler_Kurve& c : Spieler_Kurven) c = Spieler_Kurve{};
    // Back to the start values of the button table: all four curves on, absolute scale.
    for (int i = K2_WERT; i < K2_ABSOLUT; i++) seite2[i].Gewaehlt = 1;
    seite2[K2_ABSOLUT].Gewaehlt = 1;
    seite2[K2_RELATIV].Gewaehlt = 0;
}
