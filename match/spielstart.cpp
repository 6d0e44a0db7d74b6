#include "match/spielstart.h"

#include "business/fitness.h"
#include "business/spielerpflege.h"
#include "business/spielstaerke.h"
#include "business/spieltag_einnahmen.h"
#include "business/toto.h"
#include "gfx/auslagern.h"
#include "gfx/effekte.h"
#include "gfx/maus.h"
#include "match/auswechslung.h"
#include "match/elfmeter.h"
#include "match/ergebnis.h"
#include "match/interview.h"
#include "match/karten.h"
#include "match/konferenz.h"
#include "match/spiel_laeuft.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spielzustand.h"
#include "match/stadion_aussehen.h"
#include "match/torszenen.h"
#include "match/spiel_anzeige.h"
#include "presentation/spielbericht.h"
#include "presentation/sporttv.h"
#include "presentation/tafel.h"
#include "scene3d/szenen_spiel.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "ui/requester.h"
#include "world/datum.h"
#include "world/formation.h"
#include "world/liga_ergebnisse.h"
#include "world/geld.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr int32_t FORFAIT_STRAFE = 200000;
constexpr int FORFAIT_MINDESTENS = 8;  // players a team needs on the pitch
// Selector of Calc_Team_Staerke that counts the starting eleven: all
// positions, the first skill.
constexpr int STARTELF_ZAEHLEN = 0x1F1;

// Base importance by record kind.
constexpr uint8_t Bedeutung_Basis[15] = {5, 5, 10, 15, 12, 10, 5, 10, 5, 10, 5, 31, 10, 10, 10};

int Manager_Von(int verein)
{
    int m = 255;
    return Get_Manager_Von_Verein(verein, &m) && m < MANAGER_MENSCHEN ? m : -1;
}

bool Ist_Liga_Art(int art) { return art == 0 || art == WB_VERLEGT + 1; }

// Nobody has played today yet, and the match markers of the human managers'
// squad places: starting eleven, bench, or not in the match squad.
void Spielmarken_Setzen()
{
    for (int platz = 0; platz < ERSTER_TRANSFER_PLATZ; platz++) {
        const int spieler = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
        if (spieler < SPIELER_ANZAHL) Spieler_Wort_B[spieler] &= ~B_SPIELTAG_FLAG;
    }
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        int erster, anzahl;
        Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
        for (int i = 0; i < anzahl && i < KADERPLATZ_PLAETZE; i++) {
            const uint16_t e = Kader_Tabelle[erster + i];
            Kaderplatz_Tabelle[m][i].Spielmarke = (e & KADER_ELF)    ? SPIELMARKE_ELF
                                                  : (e & KADER_BANK) ? SPIELMARKE_BANK
                                                                     : SPIELMARKE_KEIN_KADER;
        }
    }
}

// Side s of the pairing cannot field eight players: it loses 0:2, pays the
// fine, and the fair-play table counts a sending-off.
void Forfait(Spielrunde* r, int k, int p, int verein)
{
    const int m = Manager_Von(verein);
    const bool national_ohne_m0 = Spielmodus == 2 && !Manager[0].Nationaltrainer;
    if (m >= 0 && !national_ohne_m0) {
        Interviewt[m] = 0;
        Show_Meldung(m, "Ihr Spiel wird mit 0:2 gewertet, da Sie weniger als 8 Spieler aufgestellt haben. Sie "
                        "zahlen 200000 DM Strafe");
        Sonstiges_Flag = 1;
        Book_Geld(m, FORFAIT_STRAFE, 1);
    }
    r->Entschieden |= 1u << p;
    Vorentschieden[k] |= 1u << p;
    Add_Vereins_Karte(verein, KARTE_ROT);
}

// The attendance of a pairing that is played; books the gate.
int32_t Zuschauer(Spielrunde* r, int p, int heim, int gast)
{
    if (Hallen_Spiel) return 10000;
    const int m = Manager_Von(heim);
    if (r->Art == 0 && m >= 0 && Manager[m].Ereignis[5] != 0) {
        // a full house the television pays for: the windfall of a personal event
        const int32_t betrag = int32_t(Manager[m].Ereignis[5]) * 10000;
        Show_Meldung(m, (std::string(Get_Text(1024)) + Mit_Zahl(Get_Text(1025), betrag)).c_str());
        Book_Geld(m, -betrag, 1);
        Manager[m].Finanzzeilen[FINANZZEILE_EINTRITTSGELDER] += betrag;
        Manager[m].Saison_Einnahmen[0] += betrag;
        if (Manager[m].Heimspiele_Art[0] < 255) Manager[m].Heimspiele_Art[0]++;
        Manager[m].Ereignis[5] = 0;
        return heim < ERSTER_POKAL_VEREIN && Stadion_Kapazitaet ? int32_t(Stadion_Kapazitaet[heim] / 1000) * 1000 : 0;
    }
    int flags = Get_Spielbedeutung(r) & 0xFF;
    // today's weekday: the date fields hold whatever date was worked out
    // last, which the turns and a load leave on other days
    Calc_Datum(Tag_Absolut, nullptr, false);
    if (Datum_Wochentag == 4 && r->Art == 10) flags |= 0x20;
    if (!(r->Flags & SR_HEIMPLATZ)) flags |= 0x80;
    if (r->Art == WB_DFB_POKAL + 1) flags |= 0x100;
    if (r->Art >= 2 && r->Art <= 4) flags |= 0x200;
    return Calc_Spieltag_Einnahmen(heim, gast, flags, r->Temperatur[p], r->Wetter[p]);
}

// Step 2 for one pairing that is still open: interviews, man-marking,
// forfeits, and for a pairing that is played its gate and strengths.
void Paarung_Vorbereiten(Spielrunde* r, int k, int p)
{
    const int heim = r->Paare[2 * p];
    const int gast = r->Paare[2 * p + 1];
    bool forfait[2] = {false, false};
    for (int s = 0; s < 2; s++) {
        const int c = s == 0 ? heim : gast;
        const int o = s == 0 ? gast : heim;
        const int mc = Manager_Von(c), mo = Manager_Von(o);
        if (mc >= 0) {
            // the questions about this match are collected first and asked
            // at once: the pre-match questions of the day are gone by the
            // next match day
            Interviewt[mc] = 1;
            Manager_Aktuell = uint8_t(mc);
            Collect_Interviewfragen(mc, o, nullptr, FRAGEN_VOR_SPIEL);
            Interview(mc, FRAGEN_VOR_SPIEL);
        }
        if (Taktik_Details && (mc >= 0 || mo >= 0) && (mo < 0 || Formation_Wahl[mo][3]))
            Set_KI_Manndeckung(mc, c, mo, o, 50, Get_Zufall(70, 80));
        int16_t staerke = 0;
        uint8_t anzahl = 0;
        Calc_Team_Staerke(c, STARTELF_ZAEHLEN, &staerke, &anzahl);
        if ((c < LIGA_VEREINE || c == Manager[0].Verein) && anzahl < FORFAIT_MINDESTENS) {
            Forfait(r, k, p, c);
            forfait[s] = true;
        }
    }
    if (forfait[0] || forfait[1]) {
        // both forfeiting: the away side's forfeit is the later one and stands
        int h = forfait[1] ? 2 : 0, g = forfait[1] ? 0 : 2;
        Access_Ergebnis(r, 1, p, &h, &g, 0, MARKE_NORMAL, 0);
        return;
    }
    const int32_t zuschauer = Zuschauer(r, p, heim, gast);
    r->Zuschauer[p] = zuschauer;
    r->Zuschauer_Summe += uint32_t(std::max<int32_t>(zuschauer, 0));
    // the strengths are a day buffer: nothing of an earlier day's match
    // reaches the tactics of this one
    *Get_Spielstaerke(r, p) = Spielstaerke{};
    // the ratings read the pairing's weather
    Spielzustand.Wetter = r->Wetter[p];
    Spielzustand.Temperatur = r->Temperatur[p];
    Calc_Spielstaerke(r, p, 0, heim, gast);
    Change_Taktik_Computer(heim, gast, 0, 0, p, 0, 0, r);
    Calc_Spielstaerke(r, p, 1, gast, heim);
    Change_Taktik_Computer(gast, heim, 0, 0, p, 1, 0, r);
}

// Step 2 for one record.
void Runde_Vorbereiten(Spielrunde* r, int k)
{
    Aktuelle_Spielrunde = r;
    Aktuelle_Spielrunde_Index = uint8_t(k);
    Spielrunde_Tagespuffer(r);
    const int n = std::min<int>(r->Anzahl, RUNDE_PAARUNGEN_MAX);
    for (int p = 0; p < n; p++) {
        const uint32_t bit = 1u << p;
        if (r->Paare[2 * p] >= VEREINE_ANZAHL || r->Paare[2 * p + 1] >= VEREINE_ANZAHL) {
            r->Entschieden |= bit;
            Vorentschieden[k] |= bit;
        } else if (r->Art == 0) {
            // an unplayed match starts at 0:0; any other byte had its result
            // (or its new date) before kick-off
            if (Is_Liga_Marke(r->Liga_Ergebnis[p], ERGEBNIS_OFFEN)) {
                r->Liga_Ergebnis[p] = 0;
            } else {
                r->Entschieden |= bit;
                Vorentschieden[k] |= bit;
            }
        } else if (r->Ergebnis) {
            r->Ergebnis[p] = Make_Ergebnis_Wort(0, 0, MARKE_NORMAL);
        }
    }
    for (int p = 0; p < n; p++) {
        if (!(Spielmodus & 2)) {
            for (int s = 0; s < 2; s++)
                if (r->Paare[2 * p + s] >= NATIONALTEAM_HEIM && r->Paare[2 * p + s] < VEREINE_ANZAHL && Vereins_Flags)
                    Vereins_Flags[r->Paare[2 * p + s]] &= 0x3F;
        }
        if (r->Entschieden & (1u << p)) continue;
        Update_Tafel_Liste(r->Paare[2 * p], r->Paare[2 * p + 1], TAFEL_EINTRAGEN, k);
        Paarung_Vorbereiten(r, k, p);
    }
    for (int p = 0; p < n; p++) {
        if (r->Entschieden & (1u << p)) continue;
        if (Add_Konferenz_Spiel(r->Paare[2 * p], r->Paare[2 * p + 1]))
            Get_Spiel_Anzeige().Startaufstellung(r->Paare[2 * p], r->Paare[2 * p + 1], r);
    }
}

// After the last whistle of a pairing played today: the club records, the
// results board, the moods, the managers' results and the players' upkeep.
void Paarung_Abschliessen(Spielrunde* r, int k, int p)
{
    int h = 0, g = 0;
    Access_Ergebnis(r, 0, p, &h, &g, 0, 0, 0);
    if (Ist_Liga_Art(r->Art))
        Add_Vereinsstatistik(uint32_t(r->Paare[2 * p]) | uint32_t(r->Paare[2 * p + 1]) << 16,
                             uint32_t(h) | uint32_t(g) << 8);
    Tafel(r, p);
    Aendere_Vereinsstimmung(r->Paare[2 * p], 0, h, g);
    Aendere_Vereinsstimmung(r->Paare[2 * p + 1], 1, g, h);
    Set_Manager_Ergebnis(r, p, h, g);
    Spieltag_Spielerpflege(r, p);
    r->Entschieden |= 1u << p;  // a shoot-out has decided the last ones
    (void)k;
}

// Deletes the day's chance archive of the current save slot: its 3-D scene
// store and its index.
void Chancen_Archiv_Loeschen()
{
    char pfad[256];
    if (*Get_Spielstand_Pfad(pfad, "spschau")) {
        // what the matches left pending there goes with it unwritten
        Torszenen_Verwerfen(pfad);
        Torszenen_Speicher_Entfernen(pfad);
        Torszenen_Index_Loeschen(pfad);
    }
}

}  // namespace

int Get_Spielbedeutung(const Spielrunde* r)
{
    if (!r || r->Art >= 15) return 0;
    int wert = Bedeutung_Basis[r->Art];
    if (r->Art == 0) {
        const int liga = std::min<int>(r->Liga, LIGA_ANZAHL - 1);
        const int runden = Liga_Status.Runden_Saison[liga];
        const int gespielt = Liga_Status.Runden_Gespielt[liga];
        if (runden - 4 < gespielt) {
            const int bonus = 15 - 3 * (runden - gespielt);
            wert += bonus;
            return (wert & 0xFF) | (bonus & 0xFF) << 8;
        }
        return wert;
    }
    if (r->Art == 9 || r->Art == 11) return wert;
    if (r->Runde && Get_Runden_Gespielt(r->Runde) + 1 >= r->Runde->Runden) wert += r->Runde->Naechste ? 5 : 15;
    return wert;
}

void Aendere_Vereinsstimmung(int verein, int seite, int eigene, int fremde)
{
    if (!Vereins_Flags || verein < 0 || verein >= VEREINE_ANZAHL) return;
    const int stimmung = Vereins_Flags[verein] & 0x3F;
    int d = seite + (eigene - fremde) + 5 - stimmung / 5;
    int schritt = std::abs(stimmung - 25) / 5;
    int richtung = 1;
    if (d < 0 || (d == 0 && stimmung > 25)) {
        richtung = -1;
        d = -d;
    }
    if ((richtung > 0 && stimmung > 12) || (richtung < 0 && stimmung < 37)) schritt = 5 - schritt;
    if (schritt <= 0) schritt = 1;
    d = std::clamp(d, 1, 3);
    schritt = std::min(schritt * d, 12);
    const int neu = std::clamp(stimmung + richtung * Get_Zufall(1, schritt), 0, STIMMUNG_MAX);
    Vereins_Flags[verein] = uint8_t((Vereins_Flags[verein] & 0xC0) | neu);
}

void Spielstart()
{
    Spiel_Anzeige& anzeige = Get_Spiel_Anzeige();
    Push_PrgPos("Spielstart");
    // the interviews and the clicks make a manager current for a while; the
    // day goes on with the manager it had
    const uint8_t manager_vorher = Manager_Aktuell;

    // 1. a new day of the conference, nobody has played, the formation
    // choices kept aside
    Konferenz_Reset();
    Update_Tafel_Liste(0, 0, TAFEL_LEEREN, 0);
    // the conference's line-up coordinates are the day's: a slot no pairing
    // of today filled must not hold another day's (a saved game has none)
    std::memset(Aufstellung_Koordinaten, 0, sizeof Aufstellung_Koordinaten);
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) Remove_Interviewfragen(m, FRAGEN_VOR_SPIEL);
    if (Kader_Tabelle && Spieler_Wort_B) Spielmarken_Setzen();
    uint8_t formation_wahl[FORMATION_MANAGER][FORMATION_WAHL_BYTES];
    std::memcpy(formation_wahl, Formation_Wahl, sizeof formation_wahl);
    if (Spielmodus == 2 && !Manager[0].Nationaltrainer) Formation_Wahl[0][0] = 1;
    Spielzustand_Ohne_Paarung();
    Stub_Check_Nr(1000);

    // 2. every record's pairings
    for (int k = 0; k < Spielrunden_Anzahl; k++) Runde_Vorbereiten(&Spielrunden[k], k);
    Stub_Check_Nr(1001);

    // 3. kick-off. Until the live display closes for the day the screen is
    // the matches' own: a page over it puts back what it came over.
    std::optional<Schirm_Lage> spiele(std::in_place, false);
    anzeige.Sperren(true);
    if (!Spiel_Einstellungen.Anstoss_Pause_Aus) anzeige.Pause_Vor_Anpfiff();

    // 4.
    Konferenz_Neu = 1;
    Spieltag_Warten = 1;
    for (int b = 4; b <= 6; b++) Optionen_Matrix[0][b] |= 0x40;
    Spieltag_Marke("Spiel");
    Spiele_Laufen = 1;
    Torszenen_Puffern();
    Stadion_Aussehen_Neuer_Spieltag();
    // no manager has a snapshot of today yet
    Szenen_3D_Spieltag_Start();

    // 5. the halves
    if (Hallen_Spiel) {
        Spiel_Laeuft(1, 20, 0, 0);
        Spiel_Laeuft(21, 40, 0, 0);
    } else {
        Spiel_Laeuft(1, 45, 0, 0);
        Spiel_Laeuft(46, 90, 4, 0);
        Calc_Toto_Gewinne(0);
        Spiel_Laeuft(91, 105, 0, 1);
        Spiel_Laeuft(106, 120, 1, 1);
    }
    Spiele_Laufen = 0;

    // 6.
    Spieltag_Marke("Elfer");
    Elfer();
    for (int b = 4; b <= 6; b++) Optionen_Matrix[0][b] &= uint8_t(~0x40);
    Stub_Check_Nr(1002);

    // 7. the live display closes; nobody marks anybody any more. Its last
    // picture stays on the screen until the next page: a competition round's
    // newspaper waits for the click without drawing one, so that picture has
    // to show the day's final scores, also where a results page after extra
    // time elsewhere left only the empty frame
    Konferenz_Stand_Zeigen(nullptr, true);
    Release_Szene_3D();  // the day's 3-D set
    anzeige.Schliessen();
    spiele.reset();
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
        for (Kaderplatz& k : Kaderplatz_Tabelle[m]) k.Gedeckt[0] = k.Gedeckt[1] = 0xFFF;

    // 8. the results of the day
    Spieltag_Marke("Sportschau");
    Start_SportTV();
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        Spielrunde* r = &Spielrunden[k];
        Aktuelle_Spielrunde = r;
        Aktuelle_Spielrunde_Index = uint8_t(k);
        std::memset(r->Elf_Des_Tages, 0, sizeof r->Elf_Des_Tages);
        for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++)
            if (!(Vorentschieden[k] & (1u << p))) Paarung_Abschliessen(r, k, p);
        Elf_Des_Tages(r);
        Uebersicht(r);
        // the round-up goes on through every record of the day: the next
        // record's boards are its pages too (it steps aside for the league
        // pages). After the last record it shows anything of, it ends
        // before the pages: come back to its studio for nothing, it left the
        // bare stage on the screen, and the next page's first poll showed it
        const bool ende = SportTV_Aktiv && !SportTV_Zeigt_Ab(k + 1);
        if (ende) End_SportTV();
        if (Ist_Liga_Art(r->Art)) Verzweiger(1, 90);
        // what follows has the busy pointer, as the round-up's end puts it
        if (ende) Set_Pointer(UhrPointer);
    }
    if (SportTV_Aktiv) End_SportTV();

    // 9.
    Show_Zeitungen_Spieltag();
    for (int k = 0; k < Spielrunden_Anzahl; k++) Spielrunde_Puffer_Frei(&Spielrunden[k]);
    Calc_Toto_Gewinne(1);
    Set_Titel(0, Get_Text(1014), Get_Text(1026));
    std::memcpy(Formation_Wahl, formation_wahl, sizeof formation_wahl);
    Chancen_Archiv_Loeschen();
    Torszenen_Schreiben();
    Stub_Check_Nr(1003);

    // 10. the press after the matches
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        Manager_Aktuell = uint8_t(m);
        Collect_Interviewfragen(m, -1, nullptr, FRAGEN_VEREIN);
        Interview(m, FRAGEN_NACH_SPIEL | FRAGEN_VEREIN);
    }

    Aktuelle_Spielrunde = nullptr;
    Spielzustand_Ohne_Paarung();
    Manager_Aktuell = manager_vorher;
    Pop_PrgPos();
}
