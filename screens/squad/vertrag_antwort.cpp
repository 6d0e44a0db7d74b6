/*
 * Decides how a squad player answers a contract offer and writes the result into his squad place.
 * Set_Vertrag_Auswahl fixes the club's first squad place and the starting years,
 * Calc_Vertrag_Forderung then fills the demand for each length and copies the player's present
 * bonuses into the offer, and Handle_Vertrag_Antwort weighs the finished offer. The steps share
 * the globals below, so they must run in that order. An agreement and a refusal both end the
 * pending request and change the percentage on which the next demand is based.
 */
#include "screens/squad/vertrag_antwort.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "business/spielerwert.h"
#include "business/tageslauf.h"
#include "business/vertraege.h"
#include "business/werbung.h"
#include "match/interview.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

int32_t Vertrag_Erster_Platz;
int32_t Vertrag_Erste_Zeile;
int32_t Angebot_Jahre = 2;
int32_t Angebot_Gehalt;
// Gehalt and Monate are filled in only by Handle_Vertrag_Antwort, just before the bonus cost is
// calculated; until then only Boni counts.
Praemien_Vertrag Angebot_Praemien;
// Index is the years minus one; -1 marks a length the player refuses.
int32_t Forderungen[VERTRAG_LAENGEN];
uint8_t Vertragswunsch;
int32_t Wunsch_Jahre;

namespace {

constexpr int TEXT_WUNSCH = 784, TEXT_TITEL = 785;
constexpr int TEXT_EINIG = 813, TEXT_ABGELEHNT = 814, TEXT_NUR_PRAEMIEN = 818;
constexpr int FRAGE_ABGELEHNT = 50, FRAGE_ZUFRIEDEN = 51;
constexpr const char* PRAEMIEN_FRAGE[7] = {
    "Torpr\x84mie",         "Punktpr\x84mie",          "Auflaufpr\x84mie",     "Meisterpr\x84mie",
    "Pr\x84mie f\x81r Platz 2-5", "Pr\x84mie f\x81r Platz 6-10", "Nichtabstiegspr\x84mie"};
constexpr int32_t ZUSCHLAG_MINDEST = 1400;  // a raised bonus must be worth this much more a month

// The negotiated squad place of the current manager, or null.
Kaderplatz* Platz(int zeile)
{
    if (Manager_Aktuell >= MANAGER_MENSCHEN || zeile < 0 || zeile >= KADERPLATZ_PLAETZE) return nullptr;
    return &Kaderplatz_Tabelle[Manager_Aktuell][zeile];
}

// The player of row `zeile`, or -1.
int Spieler(int zeile)
{
    const int x = Vertrag_Erster_Platz + zeile;
    if (!Kader_Tabelle || zeile < 0 || x < 0 || x >= KADER_TABELLE_GROESSE) return -1;
    const int sp = Kader_Tabelle[x] & KADER_SPIELER_MASKE;
    return sp < SPIELER_ANZAHL ? sp : -1;
}

std::string Spielername(int zeile)
{
    std::string name;
    Get_Spielername(name, (Vertrag_Erster_Platz + zeile) | NAME_NEU);
    return name;
}

// 80 % of the expected monthly bonus cost of a contract record.
int32_t Praemien_Anteil(int m, int platz_erwartet, int zeile, int sp, const Praemien_Vertrag& v)
{
    // The product is taken in 64 bits because a cost of 30 million times 80 already exceeds
    // int32_t.
    return int32_t(int64_t(Calc_Praemien_Monat(m, platz_erwartet, zeile, sp, 1, &v)) * 80 / 100);
}

// The salary share of the offer against the demand is above 60 %. A refused
// length (-1) never passes.
bool Gehalt_Reicht(int32_t forderung)
{
    // A zero demand is met by any offer and must not reach the division. The quotient is cut to a
    // whole number, so 6100 against 10000 passes with 61, while 6090 gives 60 and fails.
    if (forderung == 0) return true;
    return int64_t(Angebot_Gehalt) * 100 / forderung > 60;
}

// Queues a question of the press about the player: the question names him and
// its answer reaches him.
void Frage_Ueber(int m, int frage, int spieler)
{
    // The player is set only around the call, so that a later question does not carry him along.
    Interview_Spieler = spieler;
    Add_Interviewfrage(m, frage);
    Interview_Spieler = KADER_LEER;
}

// Puts the offer into force. The caller must have checked row and player, as the place is
// dereferenced untested. `summe` is salary plus bonus share as offered before any counter-demand.
int Einig(int m, int zeile, int sp, int64_t summe, int rivale)
{
    Kaderplatz& k = *Platz(zeile);
    Show_Meldung(m, Get_Text(TEXT_EINIG));
    k.Gehalt = Angebot_Gehalt;
    k.Vertrag = uint8_t(Angebot_Jahre * 12);
    // The months are held twice, in the squad place and in the player's own word; both have to
    // change together.
    Spieler_Wort_D[sp] = Put_Feld(Spieler_Wort_D[sp], D_VERTRAG, uint32_t(Angebot_Jahre * 12));
    int32_t referenz = 0;
    Calc_Spielerwert(Vertrag_Erster_Platz + zeile, 0, 100, nullptr, &referenz, Angebot_Jahre - 1, 0);
    // The offer as a percentage of the reference salary: 13000 against 10000 gives 130, which
    // queues the question and becomes the new Forderung. Calc_Vertrag_Forderung multiplies by it
    // next time, so a generous contract makes the next one dearer. Below 100 it is raised to 100.
    const uint64_t verhaeltnis = referenz > 0 ? uint64_t(std::max<int64_t>(summe, 0)) * 100 / uint32_t(referenz) : 255;
    if (verhaeltnis > 125) Frage_Ueber(m, FRAGE_ZUFRIEDEN, sp);
    k.Forderung = uint8_t(std::clamp<uint64_t>(verhaeltnis, 100, 255));
    std::memcpy(k.Boni, Angebot_Praemien.Boni, sizeof k.Boni);
    if (rivale >= 0) Remove_Vertragsangebot(rivale, 1);
    Vertragswunsch = KEIN_VERTRAGSWUNSCH;
    return 1;
}

int Abgelehnt(int m, int zeile, bool wunsch)
{
    Kaderplatz& k = *Platz(zeile);
    Show_Meldung(m, Get_Text(TEXT_ABGELEHNT));
    k.Praemie |= PRAEMIE_GESPRAECH_ABGELEHNT;
    if (Get_Zufall(0, 7) == 0) Frage_Ueber(m, FRAGE_ABGELEHNT, Spieler(zeile));
    // Each refusal raises later demands by five points; the limit stops the byte from wrapping, as
    // 250 still becomes 255 and 251 stays.
    if (k.Forderung < 251) k.Forderung = uint8_t(k.Forderung + 5);
    // A refused request blocks the player: Calc_Vertrag_Forderung then gives -1 for every length.
    if (wunsch) k.Flags |= KADERPLATZ_VERHANDELT;
    Vertragswunsch = KEIN_VERTRAGSWUNSCH;
    return 255;
}

}  // namespace

int Vertragswunsch_Zeile()
{
    if ((Vertragswunsch & KEIN_VERTRAGSWUNSCH) || !(Vertragswunsch & VERTRAGSWUNSCH_MARKE)) return -1;
    const int zeile = Vertragswunsch & 0x3F;
    return zeile < KADERPLATZ_PLAETZE ? zeile : -1;
}

// Run this once when the page opens: with a request pending, a further call would draw new wished
// years and show the message again.
void Set_Vertrag_Auswahl()
{
    // nothing to negotiate before the world is loaded
    if (Manager_Aktuell >= MANAGER_MENSCHEN || !Kader_Tabelle || !Vereinsname_Offset) return;
    const int verein = Manager[Manager_Aktuell].Verein;
    int erster = 0, anzahl = 0;
    if (verein >= 0 && verein < NATIONALTEAM_HEIM) Get_Kader_Bereich(verein, &erster, &anzahl);
    Vertrag_Erster_Platz = erster;
    Angebot_Jahre = 2;
    const int zeile = Vertragswunsch_Zeile();
    if (zeile >= 0 && Spieler(zeile) >= 0) {
        const Kaderplatz& k = *Platz(zeile);
        // Whole years left, rounded down: 30 months give 2. The wished length is then moved off
        // this value, except at 4.
        Angebot_Jahre = k.Vertrag == KEIN_VERTRAG ? 0 : k.Vertrag / 12;
        Wunsch_Jahre = Get_Zufall(0, 4);
        if (Wunsch_Jahre == Angebot_Jahre && Angebot_Jahre < 4) Wunsch_Jahre++;
        Show_Meldung(Manager_Aktuell, (Spielername(zeile) + Get_Text(TEXT_WUNSCH)).c_str());
    }
    std::string club;
    Get_Vereinsname(club, verein);
    Set_Titel(0, Get_Text(TEXT_TITEL), club.c_str());
}

void Calc_Vertrag_Forderung(int zeile)
{
    const Kaderplatz* k = Platz(zeile);
    const int sp = Spieler(zeile);
    if (!k || sp < 0) {
        std::fill(std::begin(Forderungen), std::end(Forderungen), -1);
        return;
    }
    const bool wunsch = Vertragswunsch_Zeile() == zeile;
    // A player without a contract counts as 63 months, the most the six bits hold.
    const int monate = k->Vertrag == KEIN_VERTRAG ? 63 : k->Vertrag & 0x3F;
    const int alter = int(Get_Feld(Spieler_Wort_B[sp], B_ALTER)) + 16;
    const bool gesperrt = k->Flags & (KADERPLATZ_KARRIEREENDE | KADERPLATZ_VERHANDELT);
    for (int y = 1; y <= VERTRAG_LAENGEN; y++) {
        int32_t gehalt = 0;
        // The last argument is the length less the years still running, rounded to the nearest:
        // with 18 months left, (18 + 6) / 12 is 2, so a three-year offer passes 1.
        Calc_Spielerwert(Vertrag_Erster_Platz + zeile, 0, 100 + Spielstufe, nullptr, &gehalt, y, y - (monate + 6) / 12);
        Forderungen[y - 1] = int32_t(uint64_t(k->Forderung) * uint32_t(gehalt) / 100);
        // no contract whose last year he would begin older than 35
        if (!wunsch && (alter + (y - 1) > 35 || gesperrt)) Forderungen[y - 1] = -1;
    }
    if (wunsch) {
        // For his own request the player takes his present salary from the current years up to the
        // wished ones: with 2 and 4, the lengths of 2, 3 and 4 years. If he wishes for fewer years
        // than he has, nothing changes. Angebot_Jahre must still hold the value from
        // Set_Vertrag_Auswahl here.
        const int ab = Angebot_Jahre > 0 ? Angebot_Jahre - 1 : 0;
        for (int i = ab; i < std::min<int>(Wunsch_Jahre, VERTRAG_LAENGEN); i++) Forderungen[i] = k->Gehalt;
    }
    // This overwrites the bonuses of the offer, so it has to come before the manager edits them.
    std::memcpy(Angebot_Praemien.Boni, k->Boni, sizeof k->Boni);
}

int Handle_Vertrag_Antwort(int zeile)
{
    Kaderplatz* k = Platz(zeile);
    const int sp = Spieler(zeile);
    const int m = Manager_Aktuell;
    if (!k || sp < 0) return 0;
    if (k->Vertrag == KEIN_VERTRAG || (k->Flags & KADERPLATZ_KARRIEREENDE)) return 0;
    if (Angebot_Gehalt <= 0 || Angebot_Jahre <= 0) return 1;
    const int jahre = std::min<int>(Angebot_Jahre, VERTRAG_LAENGEN);
    bool gesenkt = false;
    // One lowered bonus is enough to rule out an agreement, whatever the salary.
    for (int i = 0; i < 7; i++) gesenkt |= Angebot_Praemien.Boni[i] < k->Boni[i];
    // With salary and length unchanged the player is not asked, and the bonuses apply at once. The
    // length matches only on full years: 24 months equal 2 years, 23 do not.
    if (!gesenkt && Angebot_Jahre * 12 == k->Vertrag && Angebot_Gehalt == k->Gehalt) {
        std::memcpy(k->Boni, Angebot_Praemien.Boni, sizeof k->Boni);
        Show_Meldung(m, Get_Text(TEXT_NUR_PRAEMIEN));
        return 1;
    }

    // an offer of another club sets the least the player takes
    const int verein = Manager[m].Verein;
    int rivale = Find_Vertragsangebot(sp);
    // The own club's bid is no rival.
    if (rivale >= 0 && Vertragsangebote[rivale].Bieter == verein) rivale = -1;
    int64_t rival_wert = 0;
    if (rivale >= 0) {
        const Vertragsangebot& va = Vertragsangebote[rivale];
        rival_wert = va.Gehalt;
        const int bm = Get_Manager_Index(va.Bieter);
        if (bm >= 0 && bm < MANAGER_MENSCHEN) {
            Praemien_Vertrag v;
            v.Gehalt = va.Gehalt;
            // The bonus calculation gets years in Monate, here as in the own offer below: 36
            // becomes 3.
            v.Monate = uint8_t((va.Monate & 0x7F) / 12);
            std::memcpy(v.Boni, va.Boni, sizeof v.Boni);
            rival_wert += Praemien_Anteil(bm, -1, 0, sp, v);
        }
        if (va.Status == 2) {
            std::string club;
            Get_Vereinsname(club, va.Bieter);
            char text[256];
            std::snprintf(text, sizeof text, "%s hat schon bei %s einen Nachfolgevertrag unterschrieben.",
                          Spielername(zeile).c_str(), club.c_str());
            Show_Hinweis(text);
            return -1;
        }
    }

    // Time at the club softens the demand: 30 months with a draw of 10 give 3, which takes 6
    // points off. With a draw of 90 he wants 84 percent, or 8400 of 10000.
    const int treue = std::min(k->Monate / Get_Zufall(8, 12), 6);
    const int erreichbar = Calc_Platz_Erreichbar(verein, 4, nullptr);
    const int platz_erwartet = erreichbar ? erreichbar + 1 : 11;
    Angebot_Praemien.Gehalt = Angebot_Gehalt;
    Angebot_Praemien.Monate = uint8_t(Angebot_Jahre);
    const int32_t h = Praemien_Anteil(m, platz_erwartet, zeile, sp, Angebot_Praemien);
    const int64_t summe = int64_t(Angebot_Gehalt) + h;
    const bool wunsch = Vertragswunsch_Zeile() == zeile;
    const int laune = wunsch ? 100 : Get_Zufall(80, 100) - 2 * treue;
    const int32_t forderung = Forderungen[jahre - 1];
    // what he wants, in hundredths; a refused length wants everything
    const int64_t gewollt = forderung < 0 ? INT64_MAX : int64_t(laune) * forderung / 100;
    const bool gehalt_reicht = Gehalt_Reicht(forderung);
    const bool rivale_gedeckt = summe >= rival_wert;
    if (!gesenkt && gehalt_reicht && gewollt <= summe && rivale_gedeckt) return Einig(m, zeile, sp, summe, rivale);
    // Past this line only one thing is missing: the offer is worth less than he wants.
    if (gesenkt || Get_Zufall(0, 2) == 0 || !gehalt_reicht || !rivale_gedeckt) return Abgelehnt(m, zeile, wunsch);

    // a counter-demand: the bonus whose raise costs the club most, else a car
    int wahl = -1, wahl_schritt = 0;
    int32_t wahl_x = 0;
    for (int i = 0; i < 7; i++) {
        const int schritt = 5 * Get_Zufall(1, 3);
        // A raised bonus must stay below 100; the step is drawn before the test, so skipped
        // bonuses use up a draw too.
        if (Angebot_Praemien.Boni[i] + schritt >= 100) continue;
        Praemien_Vertrag v = Angebot_Praemien;
        v.Boni[i] = uint8_t(v.Boni[i] + schritt);
        const int32_t x = Praemien_Anteil(m, platz_erwartet, zeile, sp, v);
        if (x >= h && (wahl < 0 || x >= wahl_x)) {
            wahl = i;
            wahl_x = x;
            wahl_schritt = schritt;
        }
    }
    // With h at 5000 and the best raise at 6300 the gain is 1300, too little, so the car is tried
    // instead.
    if (wahl >= 0 && wahl_x - h < ZUSCHLAG_MINDEST) wahl = -1;
    int32_t auto_wert = 0;
    if (wahl < 0) {
        if (Get_Zufall(0, 1) != 0) return Abgelehnt(m, zeile, wunsch);
        auto_wert = 60000 + 20000 * Get_Zufall(0, 2);
    }
    // The car is spread over the contract: 80000 over 24 months adds 3333. `wahl_x` already
    // contains all bonuses, so it replaces `h` instead of being added to it.
    const int64_t verbessert = auto_wert / (Angebot_Jahre * 12) + int64_t(Angebot_Gehalt) + (wahl >= 0 ? wahl_x : h);
    if (!gehalt_reicht || verbessert < gewollt || !rivale_gedeckt) return Abgelehnt(m, zeile, wunsch);

    const std::string name = Spielername(zeile);
    char frage[256];
    if (wahl >= 0) {
        std::snprintf(frage, sizeof frage, "%s m\x94" "chte eine %s von %d#.\rSind Sie einverstanden?", name.c_str(),
                      PRAEMIEN_FRAGE[wahl], wahl_schritt * (wahl >= 3 ? 5 : 1));
    } else {
        std::snprintf(frage, sizeof frage,
                      "%s m\x94" "chte zus\x84tzlich einen schicken Sportwagen im Wert von %s. Akzeptieren Sie die "
                      "Forderung?",
                      name.c_str(), Get_Betrag_DM(auto_wert).c_str());
    }
    if (Show_Anfrage(m, frage, 3) != 1) return Abgelehnt(m, zeile, wunsch);
    // The car is paid only after consent, and a failed booking counts as a refusal.
    if (wahl < 0 && !Book_Geld(m, auto_wert, 0)) return Abgelehnt(m, zeile, wunsch);
    // The raise must be entered before Einig, which copies these bonuses into the squad place.
    if (wahl >= 0) Angebot_Praemien.Boni[wahl] = uint8_t(Angebot_Praemien.Boni[wahl] + wahl_schritt);
    return Einig(m, zeile, sp, summe, rivale);
}

void Vertrag_Antwort_Reset()
{
    Vertrag_Erster_Platz = 0;
    Vertrag_Erste_Zeile = 0;
    Angebot_Jahre = 2;
    Angebot_Gehalt = 0;
    Angebot_Praemien = Praemien_Vertrag{};
    std::fill(std::begin(Forderungen), std::end(Forderungen), 0);
    Vertragswunsch = 0;
    Wunsch_Jahre = 0;
}
