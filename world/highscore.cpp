/*
 * Scores the human managers and merges them into a ranked file of fifteen entries that belongs to
 * one game identity. Show_Highscore drives the pass: it loads the list, builds each manager's
 * entry, adds it and writes the list back. Highscore_Aktuell hands the entry from
 * Make_Highscore_Eintrag to Add_Highscore_Eintrag, so the two must run as a pair for each manager.
 * An entry with 0 points counts as empty.
 */
#include "world/highscore.h"

#include "business/finanzen.h"
#include "business/stadion.h"
#include "system/pfade.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/weltdaten.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

Highscore_Eintrag Highscore_Liste[HIGHSCORE_PLAETZE];
Highscore_Eintrag Highscore_Aktuell;
uint8_t Turnier_Platzierungen[TURNIER_ZEILEN][4];

namespace {

// Only the first three titles add points; the other six are stored in the entry but weigh nothing.
const int TITEL_GEWICHT[HIGHSCORE_TITEL] = {40, 30, 50, 0, 0, 0, 0, 0, 0};
const int EUROPA_GEWICHT[8] = {3, 5, 4, 0, 0, 0, 0, 0};
const int TURNIER_GEWICHT[4] = {30, 20, 10, 5};

// A season's league place across the tiers: the better the place, the more
// points; a title season (0) as the first place, a season without a place
// none.
int Platz_Punkte(uint8_t platz)
{
    // A 0 scores the same as place 1. Place 72 still gives 1 point, and the marker 0xFF falls
    // under the next check.
    if (platz == 0) return 72;
    if (platz > 72) return 0;
    return 73 - platz;
}

// Titles 7 and 8 follow the seven counters of the record.
int Get_Titel(const Manager_Satz& m, int i)
{
    if (i < 7) return m.Titel[i];
    // Each of the two is a 16-bit value with the low byte first, so title 8 is read from bytes 2
    // and 3.
    const uint8_t* p = m.Bytes_2258 + 2 * (i - 7);
    return p[0] | p[1] << 8;
}

void Kopiere_Name(char* ziel, size_t groesse, const std::string& name)
{
    // Clearing the whole field first ends a shortened name with a zero and leaves no old bytes to
    // be written to the file.
    std::memset(ziel, 0, groesse);
    std::memcpy(ziel, name.data(), std::min(name.size(), groesse - 1));
}

std::string Datei_Name() { return "high." + std::to_string(Spiel_Kennung); }

}  // namespace

// The fields add up to 4 + 30 + 29 + 1 + 2 + 18 = 84 bytes, which must stay equal to
// HIGHSCORE_GROESSE because loading sizes its buffer by it.
void Highscore_Schreiben(Byte_Schreiber& w, const Highscore_Eintrag& e)
{
    w.i32(e.Punkte);
    w.bytes(reinterpret_cast<const uint8_t*>(e.Verein), sizeof e.Verein);
    w.bytes(reinterpret_cast<const uint8_t*>(e.Manager), sizeof e.Manager);
    w.u8(e.Portrait);
    w.u16(e.Wappen);
    for (uint16_t t : e.Titel) w.u16(t);
}

bool Highscore_Lesen(Byte_Leser& r, Highscore_Eintrag& e)
{
    // Reading goes into a local entry, so a failed read leaves the caller's entry untouched.
    Highscore_Eintrag n{};
    n.Punkte = r.i32();
    r.bytes(reinterpret_cast<uint8_t*>(n.Verein), sizeof n.Verein);
    r.bytes(reinterpret_cast<uint8_t*>(n.Manager), sizeof n.Manager);
    n.Portrait = r.u8();
    n.Wappen = r.u16();
    for (uint16_t& t : n.Titel) t = r.u16();
    if (!r.ok()) return false;
    // names always end inside their fields
    n.Verein[sizeof n.Verein - 1] = 0;
    n.Manager[sizeof n.Manager - 1] = 0;
    e = n;
    return true;
}

int32_t Calc_Highscore_Punkte(int m)
{
    const Manager_Satz& mg = Manager[m];
    if (mg.Verein == NATIONALTEAM_HEIM) {
        int32_t punkte = 0;
        // For the national team only tournament places count: bit 7 must be set and the team
        // number must be 0. One first and one second place give 300 + 200 = 500.
        for (const auto& zeile : Turnier_Platzierungen)
            for (int p = 0; p < 4; p++)
                if ((zeile[p] & 0x80) && (zeile[p] & 0x7F) == 0) punkte += 10 * TURNIER_GEWICHT[p];
        return punkte;
    }
    const uint8_t aktuell = Manager_Aktuell;
    // The current manager is switched to m for the finance sum and put back afterwards, so the
    // caller's selection survives.
    Manager_Aktuell = uint8_t(m);
    const int32_t vermoegen = Calc_Finanz_Summe(0x9F, 0, 0xFF);
    Manager_Aktuell = aktuell;
    int16_t staerke = 0;
    uint8_t anzahl = 0;
    Calc_Team_Staerke(mg.Verein, 0x2FF, &staerke, &anzahl);
    // Wealth gives one point per 50,000 and stops at 100 points, reached at 5,000,000. There is no
    // lower limit, so a debt of 1,000,000 takes off 20.
    int32_t basis = std::min<int32_t>(vermoegen / 50000, 100) + mg.Bonitaet + 4 * Calc_Stadion_Reiz(mg.Verein, 0) +
                    staerke / 10;

    // The running season counts too, which makes the divisor 1 in season 0; at most 50 seasons are
    // read.
    const int n = std::min<int>(Saison_Nummer + 1, 50);
    int32_t summe = 0;
    for (int s = 0; s < n; s++) {
        const uint8_t* b = mg.Saisonbilanz[s];
        // The third byte packs a weight index in its top three bits and a count in the lower five.
        // Place 3, a second byte of 10 and a third byte of 0x22 give 70 + 20 + 2 * 5 = 100.
        summe += Platz_Punkte(b[0]) + 2 * (b[1] == 0xFF ? 0 : b[1]) +
                 (b[2] == 0xFF ? 0 : (b[2] & 31) * EUROPA_GEWICHT[b[2] >> 5]);
    }
    // Seasons enter as a mean, so ten equal seasons score no more than one.
    return basis + summe / n;
}

void Make_Highscore_Eintrag(int m)
{
    if (Spiel_Kennung == 0) return;
    const Manager_Satz& mg = Manager[m];
    Highscore_Eintrag& e = Highscore_Aktuell;
    e = Highscore_Eintrag{};
    // The length is bounded because a name may fill its field without a closing zero.
    Kopiere_Name(e.Manager, sizeof e.Manager, std::string(mg.Name, strnlen(mg.Name, sizeof mg.Name)));
    std::string verein;
    Get_Vereinsname(verein, mg.Verein);
    Kopiere_Name(e.Verein, sizeof e.Verein, verein);
    int32_t punkte = Calc_Highscore_Punkte(m);
    int32_t flagge;
    e.Wappen = uint16_t(Get_Wappen_Nummer(mg.Verein, &flagge));
    e.Portrait = mg.Portrait;
    for (int i = 0; i < HIGHSCORE_TITEL; i++) {
        e.Titel[i] = uint16_t(Get_Titel(mg, i));
        punkte += e.Titel[i] * TITEL_GEWICHT[i];
    }
    // A negative total is raised to 0, the value that marks an empty entry.
    e.Punkte = std::max<int32_t>(punkte, 0);
}

void Load_Save_Highscore(int modus)
{
    const std::string name = Datei_Name();
    if (modus == 0) {
        for (auto& e : Highscore_Liste) e = Highscore_Eintrag{};
        FILE* f = Data_Open(name.c_str(), 0, DIR_DATEN);
        if (f) {
            // a short file gives the whole entries it holds; the rest stays empty
            std::vector<uint8_t> daten(HIGHSCORE_PLAETZE * HIGHSCORE_GROESSE);
            // Shrinking the buffer to the bytes read makes the reader fail at the first incomplete
            // entry, which ends the loop below.
            daten.resize(std::fread(daten.data(), 1, daten.size(), f));
            std::fclose(f);
            Byte_Leser r(daten.data(), daten.size());
            for (auto& e : Highscore_Liste)
                if (!Highscore_Lesen(r, e)) break;
            return;
        }
    }
    // Loading also gets here when no file could be opened, and then writes the list it has just
    // cleared.
    FILE* f = Data_Open(name.c_str(), 1, DIR_DATEN);
    if (!f) return;
    Byte_Schreiber w;
    for (const auto& e : Highscore_Liste) Highscore_Schreiben(w, e);
    std::fwrite(w.data().data(), 1, w.data().size(), f);
    std::fclose(f);
}

int Add_Highscore_Eintrag()
{
    int anzahl = HIGHSCORE_PLAETZE;
    int slot = -1;
    for (int i = 0; i < HIGHSCORE_PLAETZE; i++) {
        const Highscore_Eintrag& e = Highscore_Liste[i];
        if (e.Punkte == 0) anzahl--;
        // The same manager with the same club takes over his old entry, even when the new score is
        // lower.
        if (!std::strcmp(e.Manager, Highscore_Aktuell.Manager) && !std::strcmp(e.Verein, Highscore_Aktuell.Verein))
            slot = i;
    }
    if (slot < 0) {
        Highscore_Eintrag& letzter = Highscore_Liste[HIGHSCORE_PLAETZE - 1];
        // The list is kept sorted, so the last place holds the lowest score. A tie replaces it.
        if (Highscore_Aktuell.Punkte < letzter.Punkte) return anzahl;
        if (letzter.Punkte == 0) anzahl++;
        slot = HIGHSCORE_PLAETZE - 1;
    }
    Highscore_Liste[slot] = Highscore_Aktuell;
    // Sorts by points, highest first. Since entry i is compared with each later one, a replaced
    // entry can move either up or down.
    for (int i = 0; i < HIGHSCORE_PLAETZE - 1; i++)
        for (int j = i; j < HIGHSCORE_PLAETZE; j++)
            if (Highscore_Liste[i].Punkte < Highscore_Liste[j].Punkte) std::swap(Highscore_Liste[i], Highscore_Liste[j]);
    return anzahl;
}

void Show_Highscore(int)
{
    if (Spiel_Kennung == 0) return;
    for (auto& e : Highscore_Liste) e = Highscore_Eintrag{};
    Load_Save_Highscore(0);
    // With the club bit set and the national team in slot 0 nobody is entered; the list is only
    // loaded and written back.
    if (!((Spielmodus & SPIELMODUS_VEREIN) && Manager[0].Verein == NATIONALTEAM_HEIM)) {
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
            Make_Highscore_Eintrag(m);
            Add_Highscore_Eintrag();
        }
    }
    Load_Save_Highscore(1);
}

void Stub_Spielstand_Hook() {}

void Highscore_Reset()
{
    for (auto& e : Highscore_Liste) e = Highscore_Eintrag{};
    Highscore_Aktuell = Highscore_Eintrag{};
    std::memset(Turnier_Platzierungen, 0, sizeof Turnier_Platzierungen);
}
