/*
 * Plays out a week of a club game: stadiums, then each human manager's scout and random personal
 * events, then market bids, injuries, and last the marketing and squad steps.
 * Handle_Wochen_Ereignisse sets this order and moves Manager_Aktuell from manager to manager,
 * because the scout, event and loan functions work on it. Personal events may leave a value in the
 * manager's Ereignis bytes, which blocks some kinds from recurring and, for kind 4, pays out
 * weekly. A club's attractiveness is calculated apart from the week and can pay title money as a
 * side effect.
 */
#include "business/ereignisse.h"

#include "business/bewertung.h"
#include "business/immobilien.h"
#include "business/kredit.h"
#include "business/talent.h"
#include "match/spieler_staerke.h"
#include "business/assistent_transfer.h"
#include "business/transfermarkt.h"
#include "business/verletzung.h"
#include "business/vertraege.h"
#include "business/werbung.h"
#include "media/film.h"
#include "screens/squad/vertraege_seite.h"
#include "ui/requester.h"
#include "world/auslosung.h"
#include "world/geld.h"
#include "world/geld_historie.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/stadion_alterung.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <cstdio>
#include <cstring>

int32_t Vertrag_Ereignis_Modus;

namespace {


// Forced bookings of the events count in the season's "other" lines.
void Buche(int m, int32_t betrag)
{
    // Positive amounts are charged and negative ones credited, which is why winnings are passed in
    // with a minus sign.
    Sonstiges_Flag = 1;
    Book_Geld(m, betrag, 1);
}

int32_t Werbe_Wort(const uint8_t* p)
{
    // The bytes are widened to unsigned before shifting, so a set top bit in p[3] cannot overflow
    // a signed int, and the field needs no alignment.
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

void Setze_Werbe_Wort(uint8_t* p, int32_t v)
{
    for (int i = 0; i < 4; i++) p[i] = static_cast<uint8_t>(uint32_t(v) >> (8 * i));
}

bool Hat_Werbevertrag(int m)
{
    for (const auto& platz : Manager[m].Werbeplatz)
        if (platz[WERBUNG_MONATE] != 0) return true;
    return false;
}

uint32_t Spieler_Von(int platz)
{
    // Callers must compare the result with SPIELER_ANZAHL: a number at or above it means the place
    // holds no player.
    return Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
}

// ---- Injuries ------------------------------------------------------------------

void Verletzung_Platz(int platz)
{
    const uint32_t spieler = Spieler_Von(platz);
    if (spieler >= uint32_t(SPIELER_ANZAHL)) return;
    const int verein = Get_Verein_Von_Platz(platz);
    int m = -1;
    if (!Get_Manager_Von_Verein(verein, &m)) m = -1;
    // s is the player's status and w the weeks still to sit out. Status 0 is fit, 1 to 30 can
    // heal, and 31 is the final state set further down.
    const int s = static_cast<int>(Get_Feld(Spieler_Wort_A[spieler], A_STATUS));
    const int w = static_cast<int>(Get_Feld(Spieler_Wort_B[spieler], B_AUSFALL));
    // A higher Spielstufe shortens the range and so makes injuries likelier. Places from
    // ERSTER_AUSLAND_PLATZ on must also pass a coin toss, which halves their risk. The toss is
    // drawn only when all the other tests have passed.
    const bool neu = Schwierigkeit != 1 && Get_Zufall_Spiel(0, 180 - 2 * Spielstufe) == 0 && w == 0 && s == 0 &&
                     (platz < ERSTER_AUSLAND_PLATZ || Get_Zufall(0, 1) == 1);
    if (neu) {
        // The injury is applied to players of computer clubs too; only the news depends on a human
        // manager.
        const int art = Calc_Verletzung(platz, Get_Zufall(0, 30), 0, m);
        if (m >= 0) {
            std::string name;
            Get_Spielername(name, platz);
            const std::string text = Get_Text(891) + name + Get_Text(art < 6 ? 892 : 893) + Get_Text(894) +
                                     Get_Text(533 + art) + ".";
            News_Kontext[KONTEXT_SPIELER] = static_cast<int32_t>(spieler);
            Sende_Ereignis_News(m, art < 6 ? "Weichei!" : "Leider Verletzt!", text);
        }
        return;
    }
    // Fit players have nothing to heal, and status 31 is left alone, so this function never brings
    // such a player back.
    if (s < 1 || s > 30) return;
    if (w > 20 && Get_Zufall(0, 20) == 0) {
        Spieler_Wort_A[spieler] = Put_Feld(Spieler_Wort_A[spieler], A_STATUS, 31);
        Spieler_Wort_B[spieler] = Put_Feld(Spieler_Wort_B[spieler], B_AUSFALL, 31);
        if (m >= 0) {
            std::string name;
            Get_Spielername(name, platz);
            Sende_Ereignis_News(m, "Schicksalsschlag!", Get_Text(891) + name + Get_Text(895));
        }
        return;
    }
    // The range for both recovery draws; smaller means faster healing. A neutral rating of 550
    // gives 4, the same as a computer club, while 1,100 gives 2 and 0 gives 6.
    const int q = m >= 0 ? 6 - Manager[m].Bewertung[2] / 275 : 4;
    int rest = w;
    if (w > 0 && w < 31) {
        // A lucky draw in the last three weeks cuts the absence to nothing, as rest - 1 is what
        // gets stored.
        if (w < 4 && Get_Zufall(0, q) == 0) rest = 1;
        Spieler_Wort_B[spieler] = Put_Feld(Spieler_Wort_B[spieler], B_AUSFALL, uint32_t(rest - 1));
    }
    // w is still the value read at the start. A player at 1 is fit at once, but one cut from 3 to
    // 0 keeps his status this week and needs the w == 0 draw in a later one.
    if (w == 1 || (w == 0 && Get_Zufall(0, q) == 0)) {
        Spieler_Wort_A[spieler] = Put_Feld(Spieler_Wort_A[spieler], A_STATUS, 0);
        Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    }
}

// ---- The weekly step of a manager ------------------------------------------------

void Marketing(int m)
{
    Manager_Satz& mg = Manager[m];
    // An idle campaign stays at 0 because the first test stops the decrement. The result is worked
    // out only in the week the counter reaches 0.
    if (mg.Marketing_Wochen == 0 || --mg.Marketing_Wochen != 0) return;
    int summe = 0;
    // Adds up how far the ten latest match ratings lie from 100. Ten values of 130 give 300, which
    // lifts the base of 70 to 100 before the random spread.
    for (uint8_t v : Bewertung_Verlauf[m][0]) summe += v - 100;
    int wert = 70 + summe / 10 + Get_Zufall(0, 8) - Get_Zufall(0, 8);
    // The limits apply before the stadium bonus, so four existing parts at 12 each can still carry
    // 180 up to 228.
    wert = wert < 20 ? 20 : (wert > 180 ? 180 : wert);
    const int verein = mg.Verein;
    if (verein < STADION_ANZAHL)
        for (int teil = 10; teil <= 13; teil++)
            if (Vereinsstadion[verein][ST_LEBENSDAUER + teil] != 0) wert += Get_Zufall(5, 12);
    const int32_t einsatz = mg.Marketing[0];
    int64_t ertrag = int64_t(wert) * einsatz / 100;
    const bool erfolg = wert > 100;
    // A failed campaign loses a further fifth: a stake of 100,000 at wert 90 yields 90,000, then
    // 72,000, and the news reports 28,000.
    if (!erfolg) ertrag = ertrag * 80 / 100;
    const int64_t diff = ertrag > einsatz ? ertrag - einsatz : einsatz - ertrag;
    Sende_Ereignis_News(m, erfolg ? "Voller Erfolg!" : "Gro\xE1" "er Reinfall!",
                        Get_Text(erfolg ? 896 : 897) + Get_Betrag_DM(static_cast<int32_t>(diff)) + Get_Text(898) +
                            Get_Betrag_DM(einsatz) + ").");
    // The whole return is credited, not just the difference named in the news.
    Buche(m, -static_cast<int32_t>(ertrag));
    mg.Marketing[0] = 0;
}

void Kaderplaetze(int m)
{
    Manager_Satz& mg = Manager[m];
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(mg.Verein, &erster, &anzahl);
    // Kaderplatz_Tabelle has a fixed number of places per manager, so a larger squad range must
    // not index past it.
    if (anzahl > KADERPLATZ_PLAETZE) anzahl = KADERPLATZ_PLAETZE;
    for (int i = 0; i < anzahl; i++) {
        const int platz = erster + i;
        const uint32_t spieler = Spieler_Von(platz);
        if (spieler >= uint32_t(SPIELER_ANZAHL)) continue;
        Kaderplatz& k = Kaderplatz_Tabelle[m][i];
        // While bit 0x8000 is set the player does not ask for contract talks; it is lifted by
        // chance, so the wait varies.
        if ((k.Praemie & 0x8000) && Get_Zufall(0, 6) == 0) k.Praemie &= 0x7FFF;
        const int monate = static_cast<int>(Get_Feld(Spieler_Wort_D[spieler], D_VERTRAG));
        if (monate == 2) k.Flags &= 0x3F;
        Pay_Verletzten_Zahlung(m, platz, static_cast<int>(spieler));
        const int r0 = mg.Bewertung[0], r1 = mg.Bewertung[1];
        // Talks can come up only with 1 to 7 months left over after whole years and at most 35 in
        // all. Better match and first staff ratings shorten the range: 550 for both gives 497,
        // 1,100 for both gives 153.
        if (monate % 12 >= 1 && monate % 12 <= 7 && monate <= 35 && !(k.Flags & 0x20) && !(k.Praemie & 0x8000) &&
            Schwierigkeit != 1 && Get_Zufall(0, 500 - (r0 + r1 / 4 - 680) / 2) == 0 &&
            Get_Vertragsangebot_Status(static_cast<int>(spieler)) != 2) {
            // The mode must surround just this call; left at 1, it would also cut short the page
            // when the manager opens it himself.
            Vertrag_Ereignis_Modus = 1;
            Call_Vertraege(i + 0x40, 1);
            Vertrag_Ereignis_Modus = 0;
        }
    }
    Add_Finanz_Historie(m);
}

// The insurance offer: every place without insurance gets a year's cover at
// level 1 with its premium waived.
void Versicherung(int m)
{
    for (Kaderplatz& k : Kaderplatz_Tabelle[m]) {
        uint8_t& versichert = k.Versicherung;
        if (versichert != 0) continue;
        versichert = 76;
        // Ten times 2 % of the salary, truncated before the multiplication: 5,010 gives 100, then
        // 1,000. Bit 0x8000 is carried over because Kaderplaetze uses it to hold back contract
        // talks.
        const int64_t beitrag = 10 * (int64_t(k.Gehalt) * 20 / 1000);
        k.Praemie = static_cast<uint16_t>((k.Praemie & 0x8000) | (beitrag & 0x3FFF) | 0x4000);
    }
}

bool Frage(int m, const std::string& text) { return Show_Anfrage(m, text.c_str(), 1) == 1; }

// Plays one event of kind k. Kinds that ask the manager return from inside their case, while those
// that merely inform him break out and share the ending, which sends the news and stores v in the
// kind's byte. A new case must choose between the two.
void Ereignis(int m, int k, int32_t miete)
{
    Manager_Satz& mg = Manager[m];
    const int l = Get_Manager_Stufe(m);
    std::string text = k < 15 ? Get_Text(1210 + k) : "Mach's gut- und Danke f\x81r den Fisch!";
    int v = 0;
    switch (k) {
    case 0: {
        const int p = Get_Zufall(0, 3);
        text += std::string(Get_Text(968)) + Get_Text(477 + p) + Get_Text(969);
        // Three values share one byte: p in bits 0-1, the second in bits 2-4 and the third in bits
        // 5-7. Draws of 2, 5 and 3 give 2 + 20 + 96 = 118.
        v = p + 4 * Get_Zufall(3, 6);
        v += 32 * Get_Zufall(1, 7);
        break;
    }
    case 1:
    case 2:
        v = 4 * Get_Zufall(1, 7);
        v += 32 * Get_Zufall(1, 7);
        break;
    case 3:
        // Only v goes into the byte; the amount shown is also scaled by the manager's level.
        v = Get_Zufall(10, 20);
        text += Get_Betrag_DM((4 - l) * v * 1000) + Get_Text(970);
        break;
    case 4:
        v = Get_Zufall(4, 20);
        text += Get_Betrag_DM(v * 1000) + Get_Text(971);
        break;
    case 5: {
        const int32_t kap = mg.Verein < STADION_ANZAHL ? Vereinsstadion[mg.Verein][ST_GESAMT] : 0;
        // Rounded down to whole 10,000 so that it can be kept in a byte. With l = 1, kap = 40 and
        // a draw of 85, 612,000 becomes 610,000 and v is 61. Values over 255 are capped when
        // stored.
        const int32_t betrag = 10000 * ((20 - 2 * l) * (kap * 1000 * Get_Zufall(70, 100) / 100) / 10000);
        text += Get_Betrag_DM(betrag) + Get_Text(972);
        v = betrag / 10000;
        if (Frage(m, text)) mg.Ereignis[5] = static_cast<uint8_t>(v > 255 ? 255 : v);
        return;
    }
    case 6:
        v = Get_Zufall(5, 10);
        text += Get_Betrag_DM(50000 * (4 - l)) + Get_Text(973) + std::to_string(v) + Get_Text(974);
        break;
    case 8:
        v = Get_Zufall(5, (4 - l) * 5 + 10);
        // The demand is recorded before the question and cleared by paying, so a refusal leaves it
        // standing in units of 10,000 DM.
        mg.Ereignis[8] = static_cast<uint8_t>(v);
        text += Get_Betrag_DM(v * 10000) + " !";
        if (Frage(m, text)) {
            mg.Ereignis[8] = 0;
            Buche(m, v * 10000);
        }
        return;
    case 9:
        v = 10 * Get_Zufall(3, 7);
        text += std::to_string(v) + Get_Text(975);
        // This works on Manager_Aktuell, not on m; both agree because the caller passes the
        // current manager.
        Calc_Kredit_Erlass(v);
        break;
    case 10:
        if (Frage(m, text)) Versicherung(m);
        return;
    case 11:
        // Empty slots must be left out, or adding 12 months would turn them into running
        // contracts. A contract of 35 months can still grow to 47.
        if (Frage(m, text))
            for (auto& platz : mg.Werbeplatz)
                if (platz[WERBUNG_MONATE] != 0 && platz[WERBUNG_MONATE] < 36) platz[WERBUNG_MONATE] += 12;
        return;
    case 12:
        if (Frage(m, text)) {
            // One factor is drawn for all contracts, so they rise or fall together, to between
            // half and one and a half times their amount.
            const int faktor = Get_Zufall(50, 150);
            for (auto& platz : mg.Werbeplatz)
                if (platz[WERBUNG_MONATE] != 0)
                    Setze_Werbe_Wort(platz + WERBUNG_BETRAG,
                                     static_cast<int32_t>(int64_t(Werbe_Wort(platz + WERBUNG_BETRAG)) * faktor / 100));
        }
        return;
    case 13:
        if (Frage(m, text)) Buche(m, 4);
        return;
    case 14:
        text += Get_Betrag_DM(miete) + Get_Text(967);
        // Refusing is a gamble: on a coin toss the manager either pays nothing or is charged
        // double, limited to what 32 bits can hold.
        if (Frage(m, text)) {
            Buche(m, miete);
        } else if (Get_Zufall(0, 1) == 0) {
            Show_Meldung(m, Get_Text(976));
        } else {
            Show_Meldung(m, Get_Text(977));
            Buche(m, static_cast<int32_t>(2 * int64_t(miete) > INT32_MAX ? INT32_MAX : 2 * miete));
        }
        return;
    default:
        // Kind 15 ends up here; its message has no effect, whatever the answer.
        Frage(m, text);
        return;
    }
    Sende_Ereignis_News(m, "Auch das gibt's!", text);
    mg.Ereignis[k] = static_cast<uint8_t>(v);
}

}  // namespace

void Handle_Verletzungen_Woche()
{
    if (!Kader_Tabelle) return;
    // Stopping before ERSTER_TRANSFER_PLATZ leaves out the transfer market's places.
    for (int platz = 0; platz < ERSTER_TRANSFER_PLATZ; platz++) Verletzung_Platz(platz);
}

bool Ask_Talent(int spieler)
{
    const int m = Manager_Aktuell;
    char text[200];
    std::snprintf(text, sizeof text,
                  "Ihr Talentsucher entdeckte einen hoffnungsvollen Spieler, Staerke %d. Wollen Sie Ihn nehmen?",
                  Calc_Spieler_Staerke(spieler, 3, 100, Manager[m].Verein, 255, 255));
    return Show_Anfrage(m, text, 0) == 1;
}

void Handle_Talentsuche()
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN) return;
    Manager_Satz& mg = Manager[m];
    if (mg.Talentsuche_Wochen == 0) return;
    int spieler = 0;
    // The scout needs a lucky draw before he searches at all. Profile numbers above 4 use the last
    // profile, an empty position set means every position, and 0 stands for no player found.
    if (Get_Zufall_Spiel(0, 4) == 0) spieler = Find_Talent(mg.Suchprofil[mg.Talentsuche_Profil < 5 ? mg.Talentsuche_Profil : 4],
                              mg.Talentsuche_Positionen ? mg.Talentsuche_Positionen : TALENT_ALLE_POSITIONEN,
                              mg.Talentsuche_Gebiet);
    if (spieler != 0) {
        if (Ask_Talent(spieler) && Add_Talent_Kader(spieler))
            Sende_Ereignis_News(m, "Talentsuche erfolgreich!", "Ein hoffnungsvolles Talent bereichert Ihren Kader.");
        // A find ends the search even if the manager declines or the squad cannot take the player.
        mg.Talentsuche_Wochen = 0;
        return;
    }
    if (--mg.Talentsuche_Wochen == 0)
        Sende_Ereignis_News(m, "Talentsucher versagt!",
                            "Ihr angeheuerter Talentsucher hat leider keinen passenden Spieler entdeckt.");
}

void Handle_Manager_Ereignisse()
{
    const int m = Manager_Aktuell;
    // Without at least one running advertising contract a manager gets no personal events, good or
    // bad.
    if (Spielmodus == SPIELMODUS_NATIONAL || m >= MANAGER_MENSCHEN || !Hat_Werbevertrag(m)) return;
    Manager_Satz& mg = Manager[m];
    const int liga = Get_Liga_Von_Verein(mg.Verein);
    const int gespielt = liga >= 0 && liga < LIGA_ANZAHL ? Liga_Status.Runden_Gespielt[liga] : 0;
    for (int k = 0; k < 16; k++) {
        if (k == 7) continue;
        if ((k == 11 || k == 12) && Saisons_Rest == 1) continue;
        if ((k == 9 || k == 13 || k == 15) && Get_Zufall(0, 1) != 0) continue;
        if (k == 9 && Kredit_Matrix[m][0].Betrag == 0) continue;
        int64_t miete = 0;
        if (k == 14) {
            // Owners are stored as manager number plus one. Each property's rent is multiplied by
            // its own draw of 10 to 20, and the sum is kept in 64 bits until it is capped for the
            // call.
            for (int c = 0; c < 6; c++)
                for (int i = 0; i < 10; i++)
                    if (Immobilien_Tabelle[c][i] == m + 1) miete += int64_t(Calc_Immobilien_Miete(c, i)) * Get_Zufall(10, 20);
            if (miete == 0) continue;
        }
        // A byte that is still set means the perk is running, so it is not offered again. Kinds 8
        // and above skip this test and can recur.
        if (k <= 7 && mg.Ereignis[k] != 0) continue;
        const int w = (k == 3 || k == 4 || k == 5 || k == 6 || k == 9 || k == 10) ? 1 : 0;
        // At Spielstufe 10 the range is 611, or 247 for the kinds with w set. Those likelier kinds
        // are shut out once the league has played 20 rounds.
        if (Get_Zufall(0, (57 - Spielstufe) * 13 - w * 364) != 0) continue;
        if (w && gespielt >= 20) continue;
        Ereignis(m, k, static_cast<int32_t>(miete > INT32_MAX ? INT32_MAX : miete));
    }
}

void Calc_Kredit_Erlass(int prozent)
{
    if (Manager_Aktuell >= 4) return;
    Kredit& k = Kredit_Matrix[Manager_Aktuell][0];
    if (k.Laufzeit <= 0) return;
    // What is left of the principal is reduced, not the original loan: 1,200,000 over 12
    // instalments with 3 paid leaves 900,000, and 30 percent off makes it 630,000. This must come
    // before the term and the paid count change, since it needs their old values.
    k.Betrag = (k.Betrag - k.Betrag / k.Laufzeit * k.Bezahlt) / 100 * (100 - prozent);
    k.Laufzeit -= k.Bezahlt;
    k.Bezahlt = 0;
    k.Getilgt = 0;
    k.Rate = Calc_Kredit_Rate(k.Laufzeit, k.Betrag);
    k.Summe = k.Rate * k.Laufzeit;
}

int Calc_Vereins_Ansehen(int verein, int zahlen)
{
    // b collects the title points. With zahlen set, each call books the prizes again, so callers
    // must ask for payment just once per title; computer clubs gain the points but no money.
    int b = Is_Europapokal_Teilnehmer(verein) ? 20 : 10;
    int m = -1;
    if (!Get_Manager_Von_Verein(verein, &m)) m = -1;
    // The champion is the fixed MASTERS entry the league's last round sets
    // (the new game presets it); the stored last champion is not renewed
    // during play, so it would pay its club every season.
    if (verein == Masters_Fest[0]) {
        b += 10;
        if (zahlen && m >= 0) {
            Play_Film(9);  // the championship
            News_Kontext[KONTEXT_VEREIN] = verein;
            Sende_Ereignis_News(m, "Riesenfete!", "Durch den Gewinn der Deutschen Meisterschaft erhalten Sie 700.000 DM.");
            Buche(m, -700000);
        }
    }
    // The three tables run in parallel, and i also selects the cup's name in the texts, so their
    // order must stay the same.
    static const int RUNDE[4] = {0, 15, 19, 21};
    static const int PUNKTE[4] = {20, 30, 20, 15};
    static const int32_t PRAEMIE[4] = {400000, 700000, 1000000, 850000};
    for (int i = 0; i < 4; i++) {
        if (Wettbewerb_Runden[RUNDE[i]].Sieger != verein) continue;
        b += PUNKTE[i];
        if (zahlen && m >= 0) {
            News_Kontext[KONTEXT_VEREIN] = verein;
            Sende_Ereignis_News(m, "Geldregen!",
                                std::string(Get_Text(899)) + Get_Text(423 + i) + Get_Text(900) + Get_Betrag_DM(PRAEMIE[i]) + ".");
            Buche(m, -PRAEMIE[i]);
        }
    }
    int16_t s = 0;
    uint8_t n = 0;
    if (Kader_Tabelle) Calc_Team_Staerke(verein, 0xFF, &s, &n);
    int p = Get_Tabellenplatz(verein);
    // A club without a table place counts as tenth, and an unknown league below counts as level 3.
    if (p == -1) p = 10;
    int l = Get_Liga_Bit_Von_Verein(verein);
    if (l < 0 || l > 3) l = 3;
    const int v = (4 - l) * 22 + 20 - p;
    // League standing gives up to 40 points at v = 108. With l = 1 and p = 5, v is 81 and gives
    // 30; s = 100 adds 20 and b = 20 adds 16, making 66.
    const int wert = v * 40 / 108 + 2 * s / 10 + 4 * b / 5;
    return wert < 0 ? 0 : (wert > 100 ? 100 : wert);
}

void Handle_Wochen_Ereignisse()
{
    const uint8_t aktuell = Manager_Aktuell;
    for (int verein = 0; verein < LIGA_VEREINE_DEUTSCH; verein++) {
        Handle_Stadion_Alterung(verein);
        Handle_Stadion_Ereignisse(verein);
    }
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        // The two handlers below take no manager argument and read this global instead.
        Manager_Aktuell = static_cast<uint8_t>(m);
        Handle_Talentsuche();
        Handle_Manager_Ereignisse();
        if (Wochen_Zaehler % 3 == 0) Make_Werbeangebote(m);
    }
    Handle_Transfermarkt_Tag(0);
    {
        // the computer clubs' bids of the week: only the bids change meanwhile
        const Bieter_Runde bieter_runde;
        for (int p = 0; p < 40; p++) {
            if (Get_Zufall(0, 1) == 0) continue;
            const bool besetzt =
                Kader_Tabelle && (Kader_Tabelle[ERSTER_TRANSFER_PLATZ + p] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL;
            // Places that are empty or already have a fourth bidder are passed over, and two coin
            // tosses thin out the rest.
            if (!besetzt || Get_Vierter_Bieter(p) != -1 || Get_Zufall(0, 1) != 0) continue;
            // A chosen place gets at least one attempt, and further ones for as long as the draw
            // comes up 0.
            do {
                Handle_Assistent_Transfer(ERSTER_TRANSFER_PLATZ + p, Transfermarkt_Plaetze[p], 0, -1);
            } while (Get_Zufall(0, 2) == 0);
        }
    }
    Handle_Verletzungen_Woche();
    if (Manager[0].Verein != NATIONALTEAM_HEIM) {
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
            Manager_Aktuell = static_cast<uint8_t>(m);
            // Kind 4 stored its weekly income in thousands, so a byte of 12 credits 12,000 DM.
            if (Manager[m].Ereignis[4] != 0) Buche(m, -1000 * Manager[m].Ereignis[4]);
            Marketing(m);
            Kaderplaetze(m);
        }
    }
    Manager_Aktuell = aktuell;
}
