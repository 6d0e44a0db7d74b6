#pragma once
// A world for the tests of offers, profiles, the scout and the youth: the
// season change's world arrays, every text its own ("T<number>") so that the
// notices can be told apart, one human manager at club 5 with money, and
// helpers that fill squads and transfer places.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "business/transfermarkt.h"
#include "support/ein_mensch.h"
#include "support/saisonwechsel_welt.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace angebot_welt {

constexpr int EIGEN = 5;  // the manager's club

// A player's words: both skills, form 48 (which leaves the strength alone),
// the position and the age field.
inline void Spieler_Setzen(int s, int ko, int te, int position, int alter = 8)
{
    Spieler_Wort_A[s] = Put_Feld(Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, uint32_t(ko)), A_FAEHIGKEIT_2, uint32_t(te)),
                                 A_FORM, 48);
    Spieler_Wort_B[s] = Put_Feld(Put_Feld(0, B_POSITION, uint32_t(position)), B_ALTER, uint32_t(alter));
    Spieler_Wort_D[s] = 0;
}

// The club's squad: the given numbers of keepers, defenders, midfielders and
// forwards from player number `erste_id` on, all 50/50; the rest empty.
inline void Kader_Aus(int verein, int tor, int abwehr, int mittel, int angriff, int erste_id)
{
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    const int n[4] = {tor, abwehr, mittel, angriff};
    int i = 0;
    for (int g = 0; g < 4; g++)
        for (int k = 0; k < n[g] && i < anzahl; k++, i++) {
            Kader_Tabelle[erster + i] = uint16_t(erste_id + i);
            Spieler_Setzen(erste_id + i, 50, 50, g);
        }
    for (; i < anzahl; i++) Kader_Tabelle[erster + i] = KADER_LEER;
}

inline int Im_Kader(int verein, int spieler)
{
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = 0; i < anzahl; i++)
        if ((Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) == spieler) return i;
    return -1;
}

// The player on place i, listed by the seller (0xFFF a free player), with the
// asking values, the days left, the listing percent and minimum salary share 90.
inline uint8_t* Platz(int i, int spieler, int verkaeufer, uint32_t forderung, uint32_t gehalt, int tage = 5,
                      int prozent = 100)
{
    uint8_t* satz = Transfermarkt_Plaetze[i];
    std::memset(satz, 0, TRANSFERMARKT_GROESSE);
    std::memset(satz + TM_BIETER, 0xFF, 8);
    Schreib_U16(satz + TM_VERKAEUFER, uint32_t(verkaeufer));
    Schreib_U32(satz + TM_FORDERUNG, forderung);
    Schreib_U32(satz + TM_GEHALT, gehalt);
    satz[TM_PROZENT] = uint8_t(prozent);
    satz[TM_MIN_GEHALT] = 90;
    satz[TM_TAGE] = uint8_t(tage);
    Kader_Tabelle[ERSTER_TRANSFER_PLATZ + i] = uint16_t(spieler);
    return satz;
}

// The texts of the notices and messages shown since the last reset.
inline std::vector<std::string> Meldungen()
{
    std::vector<std::string> r;
    for (const Requester_Aufruf& a : Requester_Aufrufe()) r.push_back(a.text);
    return r;
}

inline bool Gemeldet(const std::string& text)
{
    for (const std::string& m : Meldungen())
        if (m.find(text) != std::string::npos) return true;
    return false;
}

// Every text its own, "T<number>", so that the notices can be told apart.
inline bool Texte_Mit_Nummern()
{
    std::vector<std::string> texte(1382);
    for (size_t i = 0; i < texte.size(); i++) texte[i] = "T" + std::to_string(int(i) - TEXT_BASIS);
    std::vector<uint8_t> datei;
    return Write_Texte(texte, datei) && Parse_Texte(datei) == Texte_Status::OK;
}

}  // namespace angebot_welt

class Angebot_Welt : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        Init_Zufall(4711);
        ASSERT_TRUE(angebot_welt::Texte_Mit_Nummern());
        Ein_Mensch(angebot_welt::EIGEN);
        Manager[0].Kontostand = 5000000;
        Schwierigkeit = 3;
    }
    void TearDown() override { Alles_Zuruecksetzen(); }
};
