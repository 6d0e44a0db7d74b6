// A whole season of a new game with one human manager: the weekly events run
// from the day advance, injuries heal, stadium items wear out every twelve
// weeks, works finish, and the indoor series ends with the MASTERS.


#include "support/spiel_lauf.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "world/hallenturnier.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/stadion_alterung.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// The headlines of manager 0's news, read as the items appear (slots are
// reused during a season).
struct News_Leser {
    std::set<std::string> titel;
    News_Eintrag gesehen[NEWS_LISTE]{};

    void Lies()
    {
        for (int slot = 0; slot < NEWS_LISTE; slot++) {
            const News_Eintrag& e = News_Tabelle[slot];
            if (!(e.Empfaenger & 1u) || std::memcmp(&e, &gesehen[slot], sizeof e) == 0) continue;
            gesehen[slot] = e;
            int32_t id = 0;
            char* text = Load_News_Text(slot, nullptr, nullptr, &id);
            if (!text) continue;
            const char* ende = std::strchr(text, NEWS_TRENNER);
            titel.insert(ende ? std::string(text, size_t(ende - text)) : std::string(text));
            Mem_Free(text);
        }
    }
};

TEST(Ereignisse_Saison, TheWeeklyEventsRunThroughASeason)
{
    Spiel_Vorgabe v;
    v.saisons = 2;
    v.vereine[0] = 0;
    // the full game level: below it the indoor series, whose MASTERS is
    // checked below, is not available
    v.schwierigkeit = 3;
    Spiel_Lauf lauf(v);

    News_Leser news;
    int verletzt_vorher = 0, geheilt = 0, zaehler_null = 0, letzter_zaehler = -1;
    bool vorbereitet = false;
    auto verletzte = [] {
        std::set<int> s;
        for (int p = 0; p < ERSTER_TRANSFER_PLATZ; p++) {
            const int spieler = Kader_Tabelle[p] & KADER_SPIELER_MASKE;
            if (spieler >= SPIELER_ANZAHL) continue;
            const uint32_t st = Get_Feld(Spieler_Wort_A[spieler], A_STATUS);
            if (st >= 1 && st <= 30) s.insert(spieler);
        }
        return s;
    };
    std::set<int> vorher;
    int saison_verein = -1;  // the human club of the season (the season end may swap it)
    // the MASTERS winner and the human club on the day after it, as the season
    // had them (the season change shifts the title history, and a manager may
    // change clubs later in the season)
    int masters_verein = -1, masters_sieger = -1;
    lauf.Go_Bis([&](int tag) {
        if (Saison_Nummer == 0) saison_verein = Manager[0].Verein;
        if (Saison_Nummer == 0 && masters_verein < 0 && Titel_Historie[7][0] < VEREINE_ANZAHL) {
            masters_verein = Manager[0].Verein;
            masters_sieger = Titel_Historie[7][0];
        }
        if (!vorbereitet) {
            // the running game's save slot, where the news files go
            char pfad[260];
            Get_Spielstand_Pfad(pfad, "");
            const size_t n = std::strlen(pfad);
            if (n && (pfad[n - 1] == '\\' || pfad[n - 1] == '/')) pfad[n - 1] = 0;
            Verzeichnis_Anlegen(pfad);
            // an item near its end and a building under way in the human club's stadium
            uint8_t* s = Vereinsstadion[Manager[0].Verein];
            s[ST_LEBENSDAUER + 5] = 1;
            s[ST_BAUWOCHEN + 18] = 6;
            s[ST_HALLEN_STUFE + 4] = static_cast<uint8_t>((s[ST_HALLEN_STUFE + 4] & 0x07) | 0x20);
            vorbereitet = true;
        }
        news.Lies();
        const std::set<int> jetzt = verletzte();
        for (int sp : vorher)
            if (!jetzt.count(sp)) geheilt++;
        verletzt_vorher += static_cast<int>(jetzt.size() > vorher.size());
        vorher = jetzt;
        if (Wochen_Zaehler != letzter_zaehler && Wochen_Zaehler == 0) zaehler_null++;
        letzter_zaehler = Wochen_Zaehler;
        (void)tag;
        return Saison_Nummer == 1;
    });
    news.Lies();
    int belegt = 0;
    for (const auto& e : News_Tabelle) belegt += (e.Empfaenger & 1u) != 0;
    std::string alle = std::to_string(belegt) + " items ";
    for (const auto& t : news.titel) alle += t + "|";
    SCOPED_TRACE(alle + " club " + std::to_string(Manager[0].Verein) + " season club " + std::to_string(saison_verein) + " season " + std::to_string(Saison_Nummer));
    EXPECT_GT(verletzt_vorher, 0) << "new injuries";
    EXPECT_GT(geheilt, 0) << "injuries heal";
    EXPECT_GE(zaehler_null, 4) << "the items run down every twelve weeks";
    EXPECT_TRUE(news.titel.count("Altersschwach!"));
    EXPECT_TRUE(news.titel.count("Ausbau abgeschlossen!"));
    // the start premium goes to the human club whenever it took part
    ASSERT_TRUE(saison_verein >= 0 && saison_verein < HALLEN_VEREINE);
    EXPECT_TRUE(news.titel.count("Geldsegen!") || Hallen_Teilnahmen[saison_verein] == 0);
    EXPECT_EQ(Hallenturnier_Nr, 0) << "the new season starts a new series";
    EXPECT_LT(Titel_Historie[7][0], VEREINE_ANZAHL) << "the MASTERS was played";
    if (masters_sieger == masters_verein) {
        EXPECT_TRUE(news.titel.count("Gewonnen!"));
    }
}

}  // namespace
