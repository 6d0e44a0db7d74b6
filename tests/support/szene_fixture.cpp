/*
 * Puts two small squads into the global world tables and sets up scenes with them. The constructor
 * resets the match state and fills both sides; a test then changes single places, colours or
 * managers, and starts a scene with Init or Szene. Since the tables are global, two objects at
 * once would overwrite each other, and references handed out here must not be used after the
 * destructor.
 */
#include "szene_fixture.h"

#include "match/spieltag.h"
#include "match/spielzustand.h"
#include "match/szene_ansicht.h"
#include "match/trikot.h"
#include "support/test_kader.h"
#include "world/gegner_bilanz.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>

Szenen_Welt::Szenen_Welt()
{
    Alloc_Weltdaten();
    Manager_Reset();
    // No manager holds a club at first, so both sides are computer clubs until Mensch is called.
    for (auto& m : Manager) m.Verein = KEIN_VEREIN;
    Spielzustand_Reset();
    Spieltag_Reset();
    Gegner_Bilanz_Reset();
    Reset_Zufall();
    Szene_Reset();
    Szenen_Ansicht_Reset();
    Trikotfarben_Reset();
    // sizeof gives bytes, which is the element count only as long as Szenen_Taktik holds one-byte
    // elements.
    std::fill(&Szenen_Taktik[0][0], &Szenen_Taktik[0][0] + sizeof Szenen_Taktik, uint8_t(0));
    for (int seite = 0; seite < 2; seite++) {
        Test_Kader(Verein(seite), Spieler(seite, 0), 50, 50);
        for (int platz = 0; platz < 16; platz++)
            Spieler_Trikot[Spieler(seite, platz)] = uint16_t(platz + 1);
        Formation(seite);
    }
    Trikot(0, 0x21);
    Trikot(1, 0x43);
}

Szenen_Welt::~Szenen_Welt()
{
    Free_Weltdaten();
}

// Found through the fixed numbering of Spieler, not the squad entry, so changing Eintrag does not
// redirect these words.
uint32_t& Szenen_Welt::Wort_A(int index) { return Spieler_Wort_A[Spieler_Von(index)]; }
uint32_t& Szenen_Welt::Wort_B(int index) { return Spieler_Wort_B[Spieler_Von(index)]; }
uint32_t& Szenen_Welt::Wort_C(int index) { return Spieler_Wort_C[Spieler_Von(index)]; }

uint16_t& Szenen_Welt::Eintrag(int seite, int platz) { return Test_Kader_Eintrag(Verein(seite), platz); }

void Szenen_Welt::Ohne(int seite, int platz)
{
    // Clears just the bit for the eleven; the player number stays in the entry.
    Eintrag(seite, platz) = uint16_t(Eintrag(seite, platz) & ~KADER_ELF);
}

void Szenen_Welt::Trikot(int seite, uint8_t farben) { Trikotfarbe[Verein(seite)] = farben; }

void Szenen_Welt::Modell(int seite, int platz, int x, int y)
{
    // Each conference place has two slots, home even and away odd: place 3, away side gives 7. The
    // place current at the time of the call decides.
    const int slot = 2 * Spielzustand.Konferenz_Platz + seite;
    Aufstellung_Koordinaten[slot][platz][0] = x;
    Aufstellung_Koordinaten[slot][platz][1] = y;
}

void Szenen_Welt::Formation(int seite)
{
    // a 4-3-3 on the model pitch, attacking to the right
    static const int XY[11][2] = {{0, 88},    {70, 20},   {70, 65},   {70, 110}, {70, 155}, {170, 40},
                                  {170, 88},  {170, 135}, {270, 30},  {270, 88}, {270, 145}};
    // Bench places 11 to 15 get no position here.
    for (int platz = 0; platz < 11; platz++) Modell(seite, platz, XY[platz][0], XY[platz][1]);
}

void Szenen_Welt::Mensch(int seite)
{
    // Never lowers the count: Mensch(1) alone gives 2, with manager 0 still without a club, and a
    // later Mensch(0) keeps it at 2.
    Manager_Anzahl = uint8_t(std::max<int>(Manager_Anzahl, seite + 1));
    Manager[seite].Verein = uint16_t(Verein(seite));
    Vereins_Flags[Verein(seite)] |= F_MENSCH;
    for (Kaderplatz& k : Kaderplatz_Tabelle[seite]) {
        k.Regler[0] = k.Regler[1] = k.Regler[2] = k.Regler[3] = 19;
        k.Gedeckt[0] = k.Gedeckt[1] = KADER_LEER;
        k.Erschoepfung = 0;
    }
}

Kaderplatz& Szenen_Welt::Platz(int seite, int platz) { return Kaderplatz_Tabelle[seite][platz]; }

void Szenen_Welt::Szene(int angriff, const std::vector<Feld_Spieler>& spieler, int bx, int by)
{
    Szene_Reset();
    Spielzustand.Verein[0] = vereine_[0];
    Spielzustand.Verein[1] = vereine_[1];
    Spielzustand.Angriff = uint8_t(angriff);
    Spielzustand.Tor_X = uint8_t(Tor_X_Von(angriff));
    for (const Feld_Spieler& s : spieler) {
        const int seite = Szenen_Seite(s.index);
        int erster, anzahl;
        Get_Kader_Bereich(Verein(seite), &erster, &anzahl);
        // Takes an index into the squad table: with a squad starting at 80, the third index of a
        // side gives 82.
        Set_Szenen_Spieler(s.index, erster + s.index - Erster_Index(seite));
        // The zone reaches 4 cells either way in x and 2 in y, unclipped: cell (40, 20) gives
        // 36..44 and 18..22.
        Szenen_Zonen[ZONE_X_MIN][s.index] = int16_t(s.x - 4);
        Szenen_Zonen[ZONE_X_MAX][s.index] = int16_t(s.x + 4);
        Szenen_Zonen[ZONE_Y_MIN][s.index] = int16_t(s.y - 2);
        Szenen_Zonen[ZONE_Y_MAX][s.index] = int16_t(s.y + 2);
        Set_Spieler_Feld(s.index, s.x, s.y, seite);
        Szenen_Start_X[s.index] = int16_t(s.x);
        Szenen_Start_Y[s.index] = int16_t(s.y);
    }
    Set_Spieler_Feld(SZENE_BALL, bx, by, SZENE_LAYER_BALL);
    Set_Spieler_Feld(SZENE_BALL, bx, by, SZENE_LAYER_BALL);
    Szenen_Start_X[SZENE_BALL] = int16_t(bx);
    Szenen_Start_Y[SZENE_BALL] = int16_t(by);
    // Last, because the path needs the ball's cell and the attacked goal in place.
    Calc_Ballweg_Zum_Tor();
}
