// Three whole seasons without a screen: the season changes move clubs through
// the pyramid, age the players and keep the high-score file.
#include "business/transfermarkt.h"
#include "support/spiel_lauf.h"
#include "system/pfade.h"
#include "world/highscore.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/saisonende.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr int POOL = 4;  // the amateur pool below the Oberliga
constexpr int AUSLAND = 5;

// The level of a club slot in the pyramid: 0 1. Kernliga, 1 2. Kernliga, 2
// the Regionalligen, 3 the Oberliga, 4 the amateur pool, 5 the foreign
// leagues, -1 elsewhere.
int Stufe(int slot)
{
    if (slot < 36) return slot / 18;
    if (slot < 72) return 2;
    if (slot < 90) return 3;
    if (slot < LIGA_VEREINE) return AUSLAND;
    if (slot >= AMATEUR_ERSTER && slot <= AMATEUR_LETZTER) return POOL;
    return -1;
}

// Level of every club identity of slots 0-167.
std::map<int, int> Stufen()
{
    std::map<int, int> s;
    for (int v = 0; v < STADION_VEREINE; v++) s[Vereins_Identitaet[v]] = Stufe(v);
    return s;
}

// What one season change must have done, checked against the levels and the
// players' ages before it.
struct Saisonwechsel_Pruefung {
    std::map<int, int> stufen = Stufen();
    std::vector<uint32_t> alter = Alter();
    std::set<int> im_kader = Kaderspieler();
    int wechsel = 0;
    int mensch_liga_vorher = Get_Liga_Von_Verein(Manager[0].Verein);  // the league of the club the manager had in the season just played
    // The players of the human manager's club (a dismissed manager takes
    // over his new club before the players age).
    static std::set<int> Spieler_Mensch()
    {
        int erster, anzahl;
        Get_Kader_Bereich(Manager[0].Verein, &erster, &anzahl);
        std::set<int> k;
        for (int p = erster; p < erster + anzahl; p++)
            if ((Kader_Tabelle[p] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL) k.insert(Kader_Tabelle[p] & KADER_SPIELER_MASKE);
        return k;
    }

    static std::vector<uint32_t> Alter()
    {
        std::vector<uint32_t> a(SPIELER_ANZAHL);
        for (int s = 0; s < SPIELER_ANZAHL; s++) a[s] = Get_Feld(Spieler_Wort_B[s], B_ALTER);
        return a;
    }
    static std::set<int> Kaderspieler()
    {
        std::set<int> k;
        for (int p = 0; p < ERSTER_TRANSFER_PLATZ; p++)
            if ((Kader_Tabelle[p] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL) k.insert(Kader_Tabelle[p] & KADER_SPIELER_MASKE);
        return k;
    }

    void Pruefe()
    {
        wechsel++;
        SCOPED_TRACE(wechsel);
        // every slot of 0-167 holds a different club: the leagues keep 18
        // and 12 clubs
        const std::map<int, int> neu = Stufen();
        ASSERT_EQ(neu.size(), size_t(STADION_VEREINE));
        std::map<int, int> groesse;
        for (int v = 0; v < LIGA_VEREINE; v++) groesse[Get_Liga_Von_Verein(v)]++;
        for (int l = 0; l < LIGEN; l++) EXPECT_EQ(groesse[l], l < 5 ? 18 : 12) << l;

        // clubs move one level at a time, as many each way as the boundary
        // exchanged; the foreign leagues keep theirs
        int hoch[4] = {}, runter[4] = {};
        for (const auto& [id, stufe] : neu) {
            const int vorher = stufen.at(id);
            if (vorher == stufe) continue;
            ASSERT_EQ(std::abs(vorher - stufe), 1) << "club " << id << " from " << vorher << " to " << stufe;
            ASSERT_LT(std::max(vorher, stufe), AUSLAND);
            if (stufe < vorher) hoch[stufe]++;
            else runter[vorher]++;
        }
        const int mensch_liga = Get_Liga_Von_Verein(Manager[0].Verein);
        EXPECT_EQ(Letzter_Auf_Abstieg[0].anzahl, 3);
        EXPECT_TRUE(Letzter_Auf_Abstieg[1].anzahl == 4 || Letzter_Auf_Abstieg[1].anzahl == 2)
            << int(Letzter_Auf_Abstieg[1].anzahl);
        EXPECT_EQ(Letzter_Auf_Abstieg[2].anzahl, 4);
        // a human club relegated from the Oberliga stays and is no pair: the
        // amateur pool still supplies the Oberliga (the manager may have
        // taken another club at the season start since)
        EXPECT_TRUE(Letzter_Auf_Abstieg[3].anzahl == 3 ||
                    (Letzter_Auf_Abstieg[3].anzahl == 2 && (mensch_liga == 4 || mensch_liga_vorher == 4)))
            << int(Letzter_Auf_Abstieg[3].anzahl);
        for (int b = 0; b < 4; b++) {
            EXPECT_EQ(hoch[b], Letzter_Auf_Abstieg[b].anzahl) << "up over boundary " << b;
            EXPECT_EQ(runter[b], Letzter_Auf_Abstieg[b].anzahl) << "down over boundary " << b;
        }

        // the human club's players are a year older; old players of computer
        // clubs retired, either replaced by a young one or gone to the free
        // pool as a new young player
        int geblieben = 0;
        for (int s : Spieler_Mensch()) {
            if (!im_kader.count(s)) continue;
            geblieben++;
            EXPECT_EQ(Get_Feld(Spieler_Wort_B[s], B_ALTER), alter[s] + 1) << "player " << s;
        }
        EXPECT_GT(geblieben, 10) << "the human club's players neither retire nor leave";
        int juenger = 0, in_den_pool = 0;
        for (int p = 0; p < SPIELER_ANZAHL; p++) juenger += Get_Feld(Spieler_Wort_B[p], B_ALTER) < alter[p];
        for (int p = ERSTER_FREI_INLAND_PLATZ; p < ERSTER_FREI_AUSLAND_PLATZ; p++) {
            const int f = Kader_Tabelle[p] & KADER_SPIELER_MASKE;
            if (f < SPIELER_ANZAHL && im_kader.count(f) && Get_Feld(Spieler_Wort_B[f], B_ALTER) < alter[f]) in_den_pool++;
        }
        int voll = 0;
        for (int p = ERSTER_FREI_INLAND_PLATZ; p < ERSTER_FREI_AUSLAND_PLATZ; p++) voll += Kader_Tabelle[p] != KADER_LEER;
        // most old players now leave or retire during the season's monthly
        // contract runs; the season change still retires some
        EXPECT_GE(juenger, 10) << "players retired";
        EXPECT_TRUE(in_den_pool > 0 || voll == ERSTER_FREI_AUSLAND_PLATZ - ERSTER_FREI_INLAND_PLATZ)
            << "retired players came back to the free pool as young ones while it had room";

        stufen = neu;
        mensch_liga_vorher = mensch_liga;
        alter = Alter();
        im_kader = Kaderspieler();
    }

};

// The manager's squad over the seasons: the games of each class count anew
// from every season start (the team window's "Li.S." and "Eu.S."), while a
// player's games at the club go on; and one player, whatever his games, can be
// offered on the market in each season. A manager his board dismisses takes
// over another club with none of his players: one of the new squad is
// offered from then on.
struct Kader_Pruefung {
    int spieler = -1;           // the player offered each season
    int angeboten = 0;          // seasons he was listed in
    int liga_spiele_max = 0;    // the most league games of a place in the season
    uint16_t spiele_vorher = 0; // his games at the club when last offered
    std::set<int> kader;        // the manager's players on the last match day

    static int Index(int s)
    {
        int erster, anzahl;
        Get_Kader_Bereich(Manager[0].Verein, &erster, &anzahl);
        for (int i = 0; i < std::min(anzahl, int(KADERPLATZ_PLAETZE)); i++)
            if ((Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) == s) return i;
        return -1;
    }
    // Each match day: the season's league games so far.
    void Tag()
    {
        for (const Kaderplatz& k : Kaderplatz_Tabelle[0]) liga_spiele_max = std::max<int>(liga_spiele_max, k.Spiele_Klasse[0]);
        kader = Spieler_Des_Managers();
    }
    static std::set<int> Spieler_Des_Managers()
    {
        std::set<int> s;
        int erster, anzahl;
        Get_Kader_Bereich(Manager[0].Verein, &erster, &anzahl);
        for (int i = 0; i < anzahl; i++)
            if ((Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL)
                s.insert(Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE);
        return s;
    }
    // Whether the manager now leads another club: none of his players is his.
    bool Anderer_Verein() const
    {
        const std::set<int> jetzt = Spieler_Des_Managers();
        return !kader.empty() && std::none_of(kader.begin(), kader.end(), [&](int s) { return jetzt.count(s) > 0; });
    }
    // The first match day of a season: the counters start at 0, and the
    // player is listed (and taken off again, so that he stays).
    void Saisonstart(bool erste)
    {
        if (!erste) {
            EXPECT_GT(liga_spiele_max, 0) << "the season's league games were counted";
            for (const Kaderplatz& k : Kaderplatz_Tabelle[0])
                for (uint8_t n : k.Spiele_Klasse) EXPECT_EQ(n, 0) << "a game of the season before";
        }
        liga_spiele_max = 0;
        int erster, anzahl;
        Get_Kader_Bereich(Manager[0].Verein, &erster, &anzahl);
        const bool neu = spieler < 0 || Anderer_Verein();
        if (neu) {
            spieler = -1;
            // the player with the longest contract, who stays for the three seasons
            int laengster = -1;
            for (int i = 0; i < std::min(anzahl, int(KADERPLATZ_PLAETZE)); i++) {
                const int s = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
                if (s >= SPIELER_ANZAHL) continue;
                const int monate = Kaderplatz_Tabelle[0][i].Vertrag & 0x3F;
                if (monate > laengster) laengster = monate, spieler = s;
            }
        }
        const int i = Index(spieler);
        ASSERT_GE(i, 0) << "player " << spieler << " left the club";
        const Kaderplatz& k = Kaderplatz_Tabelle[0][i];
        if (!neu) {
            EXPECT_GT(k.Spiele, spiele_vorher) << "he played in the season";
        }
        spiele_vorher = k.Spiele;
        const uint8_t aktuell = Manager_Aktuell;
        Manager_Aktuell = 0;
        Check_Transfermarkt_Angebot(i, erster);
        Manager_Aktuell = aktuell;
        EXPECT_EQ(k.Spiele, spiele_vorher) << "a listing is no game";
        for (int p = 0; p < TRANSFERMARKT_OEFFENTLICH; p++) {
            if ((Kader_Tabelle[ERSTER_TRANSFER_PLATZ + p] & KADER_SPIELER_MASKE) != spieler) continue;
            angeboten++;
            Kader_Tabelle[ERSTER_TRANSFER_PLATZ + p] = KADER_LEER;
        }
    }
};

TEST(Saisonwechsel_Lauf, Three_Seasons_Move_Clubs_Age_Players_And_Keep_The_High_Scores)
{
    Spiel_Vorgabe v;
    v.saisons = 3;
    v.vereine[0] = 30;
    Spiel_Lauf lauf(v);
    ASSERT_NE(Spiel_Kennung, 0);
    Saisonwechsel_Pruefung pruefung;
    Kader_Pruefung kader;
    int alter_saison = Saison_Nummer;
    bool erster_tag = true;
    EXPECT_FALSE(lauf.Go_Bis([&](int) {
        if (Saison_Nummer != alter_saison) {
            alter_saison = Saison_Nummer;
            pruefung.Pruefe();
            if (Saison_Nummer < 3) kader.Saisonstart(false);
        } else if (erster_tag) {
            kader.Saisonstart(true);
        }
        erster_tag = false;
        kader.Tag();
        return false;
    }));
    // the third change ends the game before another match day
    EXPECT_EQ(Saison_Nummer, 3);
    pruefung.Pruefe();
    EXPECT_EQ(pruefung.wechsel, 3);
    EXPECT_EQ(kader.angeboten, 3) << "the player was offered in each of the three seasons";

    // every season has its champion and its cup winner; the history follows a
    // champion's club number when he goes down later
    for (int saison = 0; saison < 3; saison++) {
        EXPECT_LT(Titel_Historie[0][saison], LIGA_VEREINE_DEUTSCH) << saison;
        EXPECT_LT(Titel_Historie[1][saison], NATIONALTEAM_HEIM) << saison;
    }
    EXPECT_EQ(Titel_Historie[0][3], 0xFFFF) << "the new season has none yet";

    // the national teams played their tournaments: a World Cup and a European
    // Championship have their winners in the title history
    for (int zeile : {5, 6}) {
        int sieger = 0;
        for (int saison = 0; saison < 3; saison++) {
            const int v = Titel_Historie[zeile][saison];
            sieger += v >= NATIONALTEAM_HEIM && v < VEREINE_ANZAHL;
        }
        EXPECT_EQ(sieger, 1) << zeile;
    }

    // the high-score file holds the 15 entries; read back, it holds the
    // manager with the points his entry has now
    FILE* f = Data_Open(("high." + std::to_string(Spiel_Kennung)).c_str(), 0, DIR_DATEN);
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    EXPECT_EQ(std::ftell(f), HIGHSCORE_PLAETZE * HIGHSCORE_GROESSE);
    std::fclose(f);
    Make_Highscore_Eintrag(0);
    const Highscore_Eintrag jetzt = Highscore_Aktuell;
    Highscore_Reset();
    Load_Save_Highscore(0);
    bool gefunden = false;
    for (const auto& e : Highscore_Liste) {
        if (e.Punkte == 0) continue;
        EXPECT_STREQ(e.Manager, Manager[0].Name);
        if (std::strcmp(e.Verein, jetzt.Verein)) continue;
        gefunden = true;
        EXPECT_EQ(e.Punkte, jetzt.Punkte);
        EXPECT_EQ(e.Wappen, jetzt.Wappen);
        EXPECT_EQ(e.Portrait, jetzt.Portrait);
    }
    EXPECT_TRUE(gefunden);
    EXPECT_GT(jetzt.Punkte, 0);
}

TEST(Saisonwechsel_Lauf, The_National_Coach_Takes_His_Team_Through_Three_Seasons)
{
    Spiel_Vorgabe v;
    v.saisons = 3;
    v.vereine[0] = 30;
    v.modus = SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL;
    Spiel_Lauf lauf(v);
    ASSERT_EQ(Spielmodus, uint32_t(SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL));
    Saisonwechsel_Pruefung pruefung;
    int alter_saison = Saison_Nummer, tage_national = 0, kader_max = 0;
    EXPECT_FALSE(lauf.Go_Bis([&](int) {
        if (Saison_Nummer != alter_saison) {
            alter_saison = Saison_Nummer;
            pruefung.Pruefe();
        }
        if (Manager[0].Verein == NATIONALTEAM_HEIM) {
            // his club waits in the parking slot while he coaches
            tage_national++;
            EXPECT_EQ(Nationaltrainer_Tausch, 1);
            EXPECT_LT(Manager[4].Verein, LIGA_VEREINE_DEUTSCH);
        }
        int kader = 0;
        for (int i = 0; i < KADER_DEUTSCH; i++) kader += Kader_Tabelle[ERSTER_NATIONAL_PLATZ + i] != KADER_LEER;
        kader_max = std::max(kader_max, kader);
        return false;
    }));
    EXPECT_EQ(Saison_Nummer, 3);
    pruefung.Pruefe();
    EXPECT_GT(tage_national, 0) << "he coached on the national team's days";
    EXPECT_EQ(kader_max, 20) << "a squad of 20 was nominated";
    EXPECT_EQ(Nationaltrainer_Tausch, 0) << "the game ends with his own record in slot 0";
    EXPECT_NE(Manager[0].Verein, NATIONALTEAM_HEIM);
}

}  // namespace
