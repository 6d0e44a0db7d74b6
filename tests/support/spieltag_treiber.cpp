/*
 * Plays headless matches and turns their outcome into text. Spieltag_Treiber starts a game through
 * Spiel_Lauf, applies the settings, then runs a season, or the days up to a match day, or one
 * pairing written straight into record 0; a season order wins over a match day, and that over a
 * pairing. Result text and digest both read the global records and result tables, so they are
 * taken while the game object still exists.
 */
#include "support/spieltag_treiber.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "match/ergebnis.h"
#include "match/spielrunde.h"
#include "match/spiel_laeuft.h"
#include "match/spielstart.h"
#include "screens/squad/teamkabine_seite.h"
#include "system/einstellungen.h"
#include "support/spiel_lauf.h"
#include "ui/s_buttons.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"

namespace {

// The days the season runs at most: a stuck day fails instead of hanging.
constexpr int TAGE_MAX = 400;

// A running FNV-1a hash: the state carries over from one Add to the next, so the order of the
// calls counts, but not how the bytes are split among them.
struct Fnv {
    uint64_t h = 0xcbf29ce484222325ull;
    // Takes memory as it lies, so wider values enter in the host's byte order; n = 0 leaves the
    // hash unchanged.
    void Add(const void* p, size_t n)
    {
        const auto* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 0x100000001b3ull;
    }
};

void Runden_Text(std::string& aus)
{
    char zeile[160];
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        Spielrunde* r = &Spielrunden[k];
        std::snprintf(zeile, sizeof zeile, "record %d kind %d pairings %d\n", k, r->Art, r->Anzahl);
        aus += zeile;
        // The second bound keeps p within the pairings a record can hold, whatever its count says.
        for (int p = 0; p < r->Anzahl && p < RUNDE_PAARUNGEN_MAX; p++) {
            int h = 0, g = 0;
            // The goals come back through h and g, the mark as the return value.
            const int marke = Access_Ergebnis(r, 0, p, &h, &g, 0, 0, 0);
            std::snprintf(zeile, sizeof zeile, "  %3d - %3d  %d:%d mark %d attendance %d%s\n", r->Paare[2 * p],
                          r->Paare[2 * p + 1], h, g, marke, int(r->Zuschauer[p]), r->Konferenz[p] ? " watched" : "");
            aus += zeile;
        }
        // Ereignis_Anzahl counts words and an event takes two: a count of 4 gives the events at 0
        // and 2, and an odd last word is left out.
        for (int i = 0; i + 1 < r->Ereignis_Anzahl && i + 1 < EREIGNIS_MAX; i += 2) {
            const Spiel_Ereignis e = Get_Spiel_Ereignis(*r, i);
            std::snprintf(zeile, sizeof zeile, "  event kind %d player %d club %d value %d\n", e.art, e.spieler,
                          e.verein, e.wert);
            aus += zeile;
        }
    }
}

}  // namespace

void Spieltag_Treiber_Einstellungen()
{
    // no option delays, no jumps into the league pages, no round-up, team of
    // the day, board walk or 3-D replays
    for (auto& zeile : Optionen_Matrix) zeile[8] = 0;
    for (int z = 0; z < OPTIONEN_ZEILEN; z++)
        for (int s = 0; s < 3; s++) Optionen_Matrix[z][s] = 1;
    for (int z = 1; z <= 7; z++) Optionen_Matrix[z][6] = 1;
    // Replaces the whole set, so the two fields below have to be assigned after it.
    Spiel_Einstellungen = Spiel_Einstellungen_Satz{};
    Spiel_Einstellungen.Anstoss_Pause_Aus = 1;
    Spiel_Einstellungen.Zeit_Warten = 1;
    // the function list: no 3-D scenes of open play or set pieces, no
    // dressing room at half time
    Optionen_Schalter[OPTION_3D_SZENEN_AUS] = Optionen_Schalter[OPTION_3D_STANDARDS_AUS] = 1;
    Optionen_Schalter[OPTION_KABINE_AUS] = 1;
    // the turns read the settings back from the first manager's copy
    Set_S_Buttons(0);
    // and so in every season
    Einstellungen_Halten(Spieltag_Treiber_Einstellungen);
}

// Records enter in table order with kind, pairings, results and events, so the same matches in
// another record order give another digest.
uint64_t Spieltag_Digest()
{
    Fnv f;
    f.Add(Liga_Ergebnisse, sizeof Liga_Ergebnisse);
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        const Spielrunde* r = &Spielrunden[k];
        f.Add(&r->Art, 1);
        // Two 16-bit club numbers per pairing: 3 pairings add 12 bytes.
        f.Add(r->Paare, sizeof(uint16_t) * 2 * std::min<int>(r->Anzahl, RUNDE_PAARUNGEN_MAX));
        // Null in a record whose results are league bytes, as in the single league pairing below.
        if (r->Ergebnis) f.Add(r->Ergebnis, sizeof(uint16_t) * std::min<int>(r->Anzahl, RUNDE_PAARUNGEN_MAX));
        f.Add(r->Ereignisse, sizeof(uint16_t) * std::min<int>(r->Ereignis_Anzahl, EREIGNIS_MAX));
    }
    // A round may lack one or both of its result lists; a null list adds nothing.
    for (int w = 0; w < WETTBEWERB_RUNDEN; w++)
        for (int b = 0; b < 2; b++)
            if (Wettbewerb_Runden[w].Ergebnis[b]) f.Add(Wettbewerb_Runden[w].Ergebnis[b], 2 * Wettbewerb_Runden[w].Teams);
    return f.h;
}

// The length is passed along, so zero bytes inside the string count too; Szenen_Abdruck hashes raw
// bytes this way.
uint64_t Text_Digest(const std::string& text)
{
    Fnv f;
    f.Add(text.data(), text.size());
    return f.h;
}

std::string Spieltag_Treiber(const Treiber_Auftrag& a)
{
    Spiel_Vorgabe v;
    v.saat = a.saat;
    if (a.mensch >= 0) v.vereine[0] = a.mensch;
    Spiel_Lauf lauf(v);
    Spieltag_Treiber_Einstellungen();
    if (a.ohne_mensch) {
        // the game is set up with one manager; he goes before the first day
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++)
            if (Manager[m].Verein < VEREINE_ANZAHL) Vereins_Flags[Manager[m].Verein] &= uint8_t(~F_MENSCH);
        // Only after the loop, which needs the old count to find the clubs whose human flag it
        // clears.
        Manager_Anzahl = 0;
    }
    // Set once the set-up is over, so this generator's state at the start of play follows from the
    // seed alone; seed 4000005 gives 5.
    Zufall_Spiel_Zustand = int32_t(a.saat % 4000000u);
    std::string aus;
    char zeile[96];
    // the set-up may move the chosen club to another number
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        std::snprintf(zeile, sizeof zeile, "manager %d club %d\n", m, int(Manager[m].Verein));
        aus += zeile;
    }
    if (a.saison) {
        int tage = 0;
        // The condition counts its own calls and stops the run at call 401, so a count above
        // TAGE_MAX means the season did not end by itself.
        lauf.Go_Bis([&](int) { return ++tage > TAGE_MAX; });
        std::snprintf(zeile, sizeof zeile, "season: %d match days\n", tage);
        aus += zeile;
        if (tage > TAGE_MAX) aus += "Fehler: the season did not end\n";
    } else if (a.tag > 0) {
        // asked before each day's run: the records still are the last day's
        int spieltage = 0;
        // Days without records do not count. If successive calls see 0, 3, 0 and 2 records,
        // spieltage goes 0, 1, 1, 2, and an order for match day 2 stops at the fourth call, before
        // the next day replaces the records.
        const bool angehalten = lauf.Go_Bis([&](int) { return (spieltage += Spielrunden_Anzahl > 0) >= a.tag; });
        if (!angehalten) aus += "Fehler: the season ended before that match day\n";
        Runden_Text(aus);
    } else {
        // Kind 0 is the league and WETTBEWERBE the highest kind accepted. A refused order returns
        // a fixed digest of 0 and drops the text gathered so far.
        if (a.heim < 0 || a.gast < 0 || a.heim >= VEREINE_ANZAHL || a.gast >= VEREINE_ANZAHL || a.heim == a.gast ||
            a.art < 0 || a.art >= WETTBEWERBE + 1) {
            return "Fehler: no such pairing\ndigest 0\n";
        }
        // Static because the global record keeps a pointer to one of them after this function
        // returns.
        static uint8_t liga_byte;
        static uint16_t wort;
        Spielrunden_Reset();
        Wettbewerb_Heute_Reset();
        Spielrunde& r = Spielrunden[0];
        // Clears both result pointers; the branches below then set just the one that fits the
        // kind.
        std::memset(&r, 0, sizeof r);
        r.Art = uint8_t(a.art);
        r.Flags = SR_HEIMPLATZ;
        r.Anzahl = 1;
        r.Paare_Puffer[0] = uint16_t(a.heim);
        r.Paare_Puffer[1] = uint16_t(a.gast);
        r.Paare = r.Paare_Puffer;
        r.Temperatur[0] = 15;
        if (a.art == 0) {
            liga_byte = ERGEBNIS_OFFEN;
            r.Liga_Ergebnis = &liga_byte;
        } else {
            // a competition pairing is a single tie decided today
            r.Flags |= SR_KO | SR_ENTSCHEIDUNG;
            wort = WORT_OFFEN;
            r.Ergebnis = &wort;
        }
        Spielrunden_Anzahl = 1;
        Spielstart();
        Runden_Text(aus);
    }
    std::snprintf(zeile, sizeof zeile, "digest %016" PRIx64 "\n", Spieltag_Digest());
    aus += zeile;
    return aus;
}
