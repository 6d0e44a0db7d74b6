/*
 * Applies the advertising rules to the active manager's records and keeps the page's shared state
 * in Marketing_Zustand. A slot holds two records of the same layout, the running contract and the
 * follow-up behind it, and an amount of 0 marks a record as empty. Z.Gezeigt points straight into
 * the manager's data, at an offer or at a slot half, so signing or ending a contract sets it to
 * null. Accept_Werbe_Angebot trusts Z.Frei_Anzahl, so Build_Banden_Status has to run for the same
 * kind and view first.
 */
#include "screens/club/marketing.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "business/ereignisse.h"
#include "business/werbung.h"
#include "system/bytes.h"
#include "system/protokoll.h"
#include "ui/rechner.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/werbevertrag.h"
#include "world/zufall.h"

Marketing_Zustand_Satz Marketing_Zustand;

namespace {

Marketing_Zustand_Satz& Z = Marketing_Zustand;

// The slots of a kind: boards 0-13, shirt 14, TV 15.
void Plaetze(int art, int* von, int* bis)
{
    *von = art == MARKETING_TRIKOT ? WERBEPLATZ_TRIKOT : art == MARKETING_TV ? WERBEPLATZ_TV : 0;
    *bis = art == MARKETING_BANDEN ? BANDEN : *von + 1;
}

int Angebote_Der_Art(int art) { return art == MARKETING_TV ? TV_ANGEBOTE : WERBE_ANGEBOTE; }

}  // namespace

uint8_t* Get_Werbe_Angebot(int art, int n)
{
    Manager_Satz* mg = Aktiver_Manager_Satz();
    if (!mg || art < 0 || art >= WERBE_ARTEN || n < 0 || n >= WERBE_ANGEBOTE) return nullptr;
    return mg->Werbe_Angebot[art * WERBE_ANGEBOTE + n];
}

// Empty offers are skipped, so Z.Liste holds offer numbers and not list positions. Amounts of 0,
// 500, 800 and 800 give the list 1, 2, 3 with Z.Liste_Pos 1, which is offer 2.
int Build_Werbe_Angebote()
{
    Z.Liste_Anzahl = 0;
    Z.Liste_Pos = 0;
    Z.Gezeigt = nullptr;
    const int art = std::clamp(Z.Art, 0, WERBE_ARTEN - 1);
    int32_t bester = 0;
    for (int i = 0; i < Angebote_Der_Art(art); i++) {
        uint8_t* o = Get_Werbe_Angebot(art, i);
        if (!o) break;
        const int32_t betrag = Get_Werbe_Betrag(o);
        if (betrag == 0) continue;
        // among equal amounts the first one stays shown
        if (!Z.Gezeigt || betrag > bester) {
            bester = betrag;
            Z.Gezeigt = o;
            Z.Liste_Pos = Z.Liste_Anzahl;
        }
        Z.Liste[Z.Liste_Anzahl++] = i;
    }
    return art == MARKETING_TV ? TV_ANGEBOTE : 0;
}

// The free flags cover just the slots of the current kind, while the board letters, classes and
// both logos are filled whatever the kind is.
void Build_Banden_Status()
{
    Manager_Satz* mg = Aktiver_Manager_Satz();
    Z.Frei_Anzahl = 0;
    std::fill(std::begin(Z.Frei), std::end(Z.Frei), 0);
    std::fill(std::begin(Z.Buchstabe), std::end(Z.Buchstabe), KEIN_BUCHSTABE);
    std::fill(std::begin(Z.Klasse), std::end(Z.Klasse), 0);
    Z.Trikot_Logo = Z.TV_Logo = 0;
    if (!mg) return;
    const int ab = Z.Ansicht ? WERBUNG_FOLGEVERTRAG : 0;
    int von, bis;
    Plaetze(std::clamp(Z.Art, 0, WERBE_ARTEN - 1), &von, &bis);
    for (int s = von; s < bis; s++) {
        const uint8_t* p = mg->Werbeplatz[s];
        // A record whose option byte carries the declined bit counts as empty even while its
        // amount is still set.
        const bool leer = Get_Werbe_Betrag(p + ab) == 0 || (p[ab + WERBUNG_OPTION] & WERBUNG_ABGELEHNT);
        // a follow-up contract can only follow a running one
        const bool frei = leer && (Z.Ansicht == 0 || Get_Werbe_Betrag(p) != 0);
        Z.Frei[s] = frei;
        Z.Frei_Anzahl += frei;
    }
    for (int s = 0; s < BANDEN; s++) {
        const uint8_t* p = mg->Werbeplatz[s];
        if (Get_Werbe_Betrag(p + ab) != 0) Z.Buchstabe[s] = p[ab + WERBUNG_FIRMA];
        // Three months make one class, taken from the running record even in the follow-up view: 7
        // months give class 2, 15 or more give 5.
        if (Get_Werbe_Betrag(p) != 0) Z.Klasse[s] = uint8_t(std::min(p[WERBUNG_MONATE] / 3, 5));
    }
    for (int s : {WERBEPLATZ_TRIKOT, WERBEPLATZ_TV}) {
        const uint8_t* p = mg->Werbeplatz[s] + ab;
        const int logo = Get_Werbe_Betrag(p) != 0 ? p[WERBUNG_FIRMA] + 1 : 0;
        (s == WERBEPLATZ_TRIKOT ? Z.Trikot_Logo : Z.TV_Logo) = logo;
    }
}

// Build_Banden_Status overwrites its results, so the first pass with boards and running contracts
// survives only in Buchstabe_Laufend. Kind and view are put back before the second pass, which
// leaves the state the panels draw.
void Build_Marketing_Status()
{
    const int art = Z.Art, ansicht = Z.Ansicht;
    Z.Art = MARKETING_BANDEN;
    Z.Ansicht = 0;
    Build_Banden_Status();
    std::copy(std::begin(Z.Buchstabe), std::end(Z.Buchstabe), Z.Buchstabe_Laufend);
    Z.Art = art;
    Z.Ansicht = ansicht;
    Build_Banden_Status();
}

// The amount has to be tested as well as the number, because ending a contract clears the amount
// and leaves the old number in the record.
int Count_Sponsor_Banden(int teil, int nummer)
{
    Manager_Satz* mg = Aktiver_Manager_Satz();
    if (!mg) return 0;
    const int ab = teil ? WERBUNG_FOLGEVERTRAG : 0;
    int n = 0;
    char zeile[64];
    for (int s = 0; s < BANDEN; s++) {
        const uint8_t* p = mg->Werbeplatz[s] + ab;
        std::snprintf(zeile, sizeof zeile, "Nr:%d:%d -> Nr:%d: %d", s, p[WERBUNG_NUMMER], nummer,
                      int(Get_Werbe_Betrag(p)));
        Protokoll(zeile);
        n += Get_Werbe_Betrag(p) != 0 && p[WERBUNG_NUMMER] == nummer;
    }
    return n;
}

// Works on the byte distance from the first slot. An offer lies outside the slot array and gives
// -1. Seven records past the start is slot 3, half 1, the follow-up.
int Get_Gezeigter_Platz(int* teil)
{
    Manager_Satz* mg = Aktiver_Manager_Satz();
    if (!mg || !Z.Gezeigt) return -1;
    const uint8_t* anfang = &mg->Werbeplatz[0][0];
    const uint8_t* p = Z.Gezeigt;
    if (p < anfang || p >= anfang + sizeof mg->Werbeplatz) return -1;
    const auto abstand = size_t(p - anfang);
    if (abstand % WERBUNG_GROESSE != 0) return -1;
    if (teil) *teil = int(abstand % (2 * WERBUNG_GROESSE) / WERBUNG_GROESSE);
    return int(abstand / (2 * WERBUNG_GROESSE));
}

int Handle_Werbe_Option()
{
    int teil = 0;
    const int slot = Get_Gezeigter_Platz(&teil);
    if (slot < 0) return 0;
    Manager_Satz& mg = Manager[Manager_Aktuell];
    uint8_t* v = Z.Gezeigt;
    const int option = v[WERBUNG_OPTION] & 0x7F;
    // The option falls due once the months have run down to 0; without option months there is
    // nothing to settle.
    if (v[WERBUNG_MONATE] != 0 || option == 0) return 0;
    // The sponsor's value varies by up to 5 percent per call, rounded down: 333 with a draw of 97
    // becomes 323. A value equal to the club's standing already ends the contract.
    const int wert = Lese_U16(v + WERBUNG_ANSEHEN) * Get_Zufall(95, 105) / 100;
    const int ansehen = Calc_Vereins_Ansehen(mg.Verein, 0);
    const int namen = Z.Art == MARKETING_TV ? 152 : 142;
    const std::string name = Get_Text(namen + v[WERBUNG_FIRMA]);
    const bool tv = Z.Art == MARKETING_TV;
    if (tv) Stop_Satellit();
    bool endet = true;
    if (wert < ansehen) {
        const std::string frage = std::string(Get_Text(115)) + name + Get_Text(116);
        if (Show_Anfrage(Manager_Aktuell, frage.c_str(), 0x0100) == 1) {
            // The option months become the new term and the option is used up; just the declined
            // bit is kept.
            v[WERBUNG_MONATE] = uint8_t(option);
            v[WERBUNG_OPTION] &= WERBUNG_ABGELEHNT;
            endet = false;
        }
    } else {
        const std::string text = std::string(Get_Text(117)) + name + Get_Text(118) + Get_Text(119);
        Show_Meldung(Manager_Aktuell, text.c_str());
    }
    if (tv) Start_Satellit();
    if (!endet) return 0;
    const int ab = teil ? WERBUNG_FOLGEVERTRAG : 0;
    // Cleared before the record is copied below, so the contract's other boards receive an empty
    // record too.
    Schreibe_U32(v + WERBUNG_BETRAG, 0);
    v[WERBUNG_OPTION] = 0;
    if (slot < BANDEN) {
        // All boards of one contract end together. Copied before the slot is
        // refilled: the refill sorts the boards, and the record would then
        // hold another sponsor's contract.
        uint8_t ende[WERBUNG_GROESSE];
        std::memcpy(ende, v, WERBUNG_GROESSE);
        for (int s = 0; s < BANDEN; s++) {
            uint8_t* p = mg.Werbeplatz[s] + ab;
            if (p != v && Get_Werbe_Betrag(p) != 0 && p[WERBUNG_NUMMER] == ende[WERBUNG_NUMMER])
                std::memcpy(p, ende, WERBUNG_GROESSE);
        }
    }
    Change_Werbeplatz(Manager_Aktuell, slot);
    Z.Gezeigt = nullptr;
    return 1;
}

void Banden_Datei_Name(char* ziel, int i, int buchstabe)
{
    const char b = buchstabe == KEIN_BUCHSTABE ? 'X' : char('A' + std::min(buchstabe, 9));
    std::snprintf(ziel, 16, "bande%c%02d.all", b, std::clamp(i, 0, BANDEN - 1) + 1);
}

Annahme Accept_Werbe_Angebot()
{
    Manager_Satz* mg = Aktiver_Manager_Satz();
    uint8_t* o = Z.Gezeigt;
    // A shown record that already sits in a slot is refused here, so a signed contract can't be
    // signed again.
    if (!mg || !o || Get_Gezeigter_Platz(nullptr) >= 0 || Get_Werbe_Betrag(o) == 0) return Annahme::KEIN_ANGEBOT;
    const int ab = Z.Ansicht ? WERBUNG_FOLGEVERTRAG : 0;
    if (Z.Art == MARKETING_BANDEN) {
        // In an offer this byte is the number of boards wanted; in a signed record the contract
        // number replaces it.
        const int bretter = o[WERBUNG_NUMMER];
        if (bretter > Z.Frei_Anzahl) return Annahme::KEIN_PLATZ;
        for (int b = 0; b < bretter && b < BANDEN; b++) {
            // The target slots are not tested one by one, so the free boards must lie at the end
            // of the row.
            uint8_t* p = mg->Werbeplatz[BANDEN - 1 - b] + ab;
            std::memcpy(p, o, WERBUNG_GROESSE);
            p[WERBUNG_NUMMER] = Werbe_Nummer;
        }
        Werbe_Nummer++;
        // Zeroing the amount takes the offer out of the next Build_Werbe_Angebote.
        Schreibe_U32(o + WERBUNG_BETRAG, 0);
        Sort_Werbebanden(Z.Ansicht);
    } else {
        if (Z.Frei_Anzahl < 1) return Annahme::KEIN_PLATZ;
        const int slot = Z.Art == MARKETING_TRIKOT ? WERBEPLATZ_TRIKOT : WERBEPLATZ_TV;
        std::memcpy(mg->Werbeplatz[slot] + ab, o, WERBUNG_GROESSE);
        Schreibe_U32(o + WERBUNG_BETRAG, 0);
        Sort_Werbebanden(Z.Ansicht);
    }
    Z.Gezeigt = nullptr;
    return Annahme::ANGENOMMEN;
}

void Show_Werbung_Tip()
{
    Show_Meldung(Manager_Aktuell, Z.Ansicht ? "TIP!\rSie m\x81ssen erst gen\x81gend normale Vertr\x84ge abschlie\xE1"
                                              "en!"
                                            : "TIP!\rVersuchen Sie es mit einem Nachfolgevertrag!");
}

void Marketing_Investieren(int k)
{
    Manager_Satz* mg = Aktiver_Manager_Satz();
    if (!mg || k < 0 || k > 2) return;
    // A campaign still running blocks a new one, as its weeks have not reached 0.
    if (k == 0 && mg->Marketing_Wochen != 0) {
        Show_Meldung(Manager_Aktuell, Get_Text(918));
        return;
    }
    const int32_t hoechst = k == 0 ? 350000 : 35000;
    const int32_t schritt = k == 0 ? 50000 : 5000;
    const int32_t wert = Show_Rechner(Get_Text_Eintrag(k == 0 ? 148 : 149), 0, hoechst, schritt, 1, schritt,
                                      mg->Marketing[k]);
    // A negative result leaves the investment as it was, while 0 is a valid entry for the monthly
    // items.
    if (wert < 0) return;
    if (k != 0) {
        // The monthly items are just stored; no money is booked at this point.
        mg->Marketing[k] = wert;
        return;
    }
    if (wert == 0) return;
    Sonstiges_Flag = 1;
    if (Book_Geld(Manager_Aktuell, wert, 0)) {
        mg->Marketing[0] = wert;
        // Added as unsigned because overflow of a signed sum would be undefined behaviour.
        mg->Marketing_Ausgaben[0] = int32_t(uint32_t(mg->Marketing_Ausgaben[0]) + uint32_t(wert));
        mg->Marketing_Wochen = uint8_t(Get_Zufall(6, 9));
        Show_Meldung(Manager_Aktuell, Get_Text(919));
    } else {
        mg->Marketing[0] = 0;
    }
}
