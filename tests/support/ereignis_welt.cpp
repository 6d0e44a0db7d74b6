/*
 * Sets up a small game world for tests of events and news, and reads back what such an event left
 * behind. Ereignis_Welt_Start opens a game folder, allocates the world arrays and fills in one
 * manager; the setters then write straight into those arrays, so they come after it. A movable
 * match is picked by Setze_Verlegbares_Spiel, and its result is what Ist_Verlegt takes to look for
 * the postponement. Ereignis_Welt_Ende gives everything back, and the folder object lives from the
 * one call to the other.
 */
#include "support/ereignis_welt.h"

#include "app/zuruecksetzen.h"
#include "support/ein_mensch.h"
#include "system/speicher.h"
#include "support/saison_welt.h"
#include "support/spiel_ordner.h"
#include "world/kalender.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/wettbewerb_heute.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Freed by Ereignis_Welt_Ende, never at the program's exit: its closing resets
// the system layer, whose state may be gone by then.
Spiel_Ordner* ordner = nullptr;
}

void Ereignis_Welt_Start(int verein)
{
    // a game directory of its own, so that the news files land in the save slot
    Alles_Zuruecksetzen();
    // A start without an end before it still holds the old folder; it goes before the new one is
    // made.
    delete ordner;
    ordner = new Spiel_Ordner();
    ordner->oeffnen();
    // A fatal assertion inside oeffnen only returns from that function, so the failure is asked
    // for here before anything is built on the folder.
    if (::testing::Test::HasFatalFailure()) std::abort();
    if (!Alloc_Weltdaten()) std::abort();
    Init_Position_Von_X();
    for (int i = 0; i < KADER_TABELLE_GROESSE; i++) Kader_Tabelle[i] = KADER_LEER;
    Saison_Welt_Start();
    Spielstufe = 4;
    Schwierigkeit = 2;
    Saisons_Rest = 3;
    Ein_Mensch(verein, Mensch_Flagge::Lassen);
    Manager[0].Kontostand = 10000000;
    Manager[0].Liga = 0;
    for (auto& b : Manager[0].Bewertung) b = 550;
}

void Ereignis_Welt_Ende()
{
    // everything given back through its owners first: the folder's close
    // resets the memory log, and a pointer left to a block it freed (a page's
    // picture, the F-key bar's ground) would free that block's next owner
    Alles_Zuruecksetzen();
    delete ordner;
    ordner = nullptr;
}

void Setze_Spieler(int platz, int spieler, int wert)
{
    Kader_Tabelle[platz] = static_cast<uint16_t>(spieler);
    uint32_t a = 0;
    a = Put_Feld(a, A_FAEHIGKEIT_1, uint32_t(wert));
    a = Put_Feld(a, A_FAEHIGKEIT_2, uint32_t(wert));
    a = Put_Feld(a, A_FORM, uint32_t(wert));
    Spieler_Wort_A[spieler] = a;
    // The position follows from the player's number: player 6 gets 6 % 4 = 2.
    Spieler_Wort_B[spieler] = Put_Feld(0, B_POSITION, uint32_t(spieler % 4));
    Spieler_Wort_D[spieler] = Put_Feld(0, D_VERTRAG, 40);
}

void Setze_Stadion(int verein, int lebensdauer, int kapazitaet)
{
    uint8_t* s = Vereinsstadion[verein];
    std::memset(s, 0, STADION_GROESSE);
    for (int t = 0; t < STADION_TEILE; t++) s[ST_LEBENSDAUER + t] = static_cast<uint8_t>(lebensdauer);
    for (int t = 0; t < ERSTER_HALLEN_TEIL; t++) s[ST_STUFE + t] = 1;
    for (int t = 0; t < 8; t++) s[ST_HALLEN_STUFE + t] = 1;
    for (int b = 0; b < STADION_BLOECKE; b++) {
        s[ST_BLOCK_FLAGS + b] = BLOCK_DACH | BLOCK_SITZE;
        s[ST_KAPAZITAET + b] = static_cast<uint8_t>(kapazitaet);
    }
    // The total is one byte, so kapazitaet may be at most 31 (8 * 31 = 248).
    s[ST_GESAMT] = static_cast<uint8_t>(8 * kapazitaet);
}

Verlegbares_Spiel Setze_Verlegbares_Spiel()
{
    Kalender_Cursor = 1;
    Tag_Absolut = 1;
    Verlegbares_Spiel s;
    const int bit = Liga_Aufbau[0].kalender_bit;
    int runde = 0;
    // Only days with the league's bit raise runde, so the search stops at the third such day, with
    // runde 3 counted from one.
    for (int d = 0; d < 300 && s.tag < 0; d++)
        if ((Get_Wettbewerbe_Heute(Kalender[d]) & (1u << bit)) && ++runde == 3) s.tag = d;
    s.runde = runde;
    uint16_t heim = 0, gast = 0;
    for (int p = 0; s.tag >= 0 && p < 9 && s.paarung < 0; p++)
        if (Get_Liga_Paarung(0, runde - 1, p, &heim, &gast) && heim != NATIONALTEAM_HEIM) s.paarung = p;
    // With no third round in 300 days, or no usable pairing in it, the manager's club stays as it
    // was.
    if (s.paarung < 0) return Verlegbares_Spiel{};
    Manager[0].Verein = heim;
    Vereinsstadion[heim][ST_LEBENSDAUER + ERSTER_HALLEN_TEIL] = 40;
    return s;
}

bool Ist_Verlegt(const Verlegbares_Spiel& s, int ab)
{
    if (s.tag < 0) return false;
    bool verlegt = false;
    for (const Nachholspiel& n : Nachholspiele)
        verlegt |= n.Tag >= ab && n.Liga == 0 && n.Runde == s.runde - 1 && n.Paarung == s.paarung;
    // Both traces are required: the entry in the replay list and the called-off mark in the
    // results. Round 3 is index 2 in each.
    return verlegt && Is_Liga_Marke(Liga_Ergebnisse[0][s.runde - 1][s.paarung], ERGEBNIS_ABGESAGT);
}

bool Hat_News(int m, const char* titel)
{
    for (int slot = 0; slot < NEWS_LISTE; slot++) {
        if (!(News_Tabelle[slot].Empfaenger & (1u << m))) continue;
        int32_t id = 0;
        char* text = Load_News_Text(slot, nullptr, nullptr, &id);
        if (!text) continue;
        // Only the beginning of the text has to match titel.
        const bool gefunden = std::strncmp(text, titel, std::strlen(titel)) == 0;
        Mem_Free(text);
        if (gefunden) return true;
    }
    return false;
}

int Anzahl_News(int m)
{
    int n = 0;
    // Counts by recipient bit alone, so an item whose text does not load counts here though
    // Hat_News passes over it.
    for (int slot = 0; slot < NEWS_LISTE; slot++)
        if (News_Tabelle[slot].Empfaenger & (1u << m)) n++;
    return n;
}
