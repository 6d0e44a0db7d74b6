// The live branch of the minute loop: watched pairings of two league clubs
// play their open-play chances as scenes, all others are dice only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "business/spielstaerke.h"
#include "match/chance.h"
#include "match/chance_bericht.h"
#include "match/konferenz.h"
#include "match/spiel_laeuft.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spielzustand.h"
#include "match/szene_aufnahme.h"
#include "match/spiel_anzeige.h"
#include "system/einstellungen.h"
#include "support/szene_fixture.h"
#include "support/test_kader.h"
#include "world/formation.h"
#include "world/liga_ergebnisse.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

namespace {

class Szene_Live_Test : public ::testing::Test {
protected:
    static constexpr int HEIM_2 = 7, GAST_2 = 8;  // a pairing of two computer clubs

    // from the whole reset, whatever an earlier suite of the process left set
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Neue_Welt();
    }
    // A fresh world: the match day changes squads, cards and fatigue.
    void Neue_Welt()
    {
        welt.reset();
        welt = std::make_unique<Szenen_Welt>();
        welt->Mensch(0);
        Formation_Wahl[0][1] = 1;  // he leaves the substitutions to his assistant
        Test_Kader(HEIM_2, 200, 50, 50);
        Test_Kader(GAST_2, 220, 50, 50);
    }
    void TearDown() override
    {
        Formation_Wahl[0][1] = 0;
        Alles_Zuruecksetzen();
    }

    // Today's record: the human pairing (watched when `beobachtet`) and the
    // computer pairing; both generators seeded.
    Spielrunde& Tag(bool beobachtet, uint32_t saat)
    {
        Spielrunden_Reset();
        Konferenz_Reset();
        Chance_Reset();
        Spielzustand_Reset();
        Reset_Zufall();
        Init_Zufall(saat);
        Spielrunde& r = Spielrunden[0];
        std::memset(&r, 0, sizeof r);
        r.Art = 1;
        r.Flags = RUNDE_KO;
        r.Anzahl = 2;
        const uint16_t paare[4] = {Szenen_Welt::HEIM, Szenen_Welt::GAST, HEIM_2, GAST_2};
        for (int i = 0; i < 4; i++) r.Paare_Puffer[i] = paare[i];
        for (int p = 0; p < 2; p++) worte[p] = Make_Ergebnis_Wort(0, 0, MARKE_NORMAL);
        r.Paare = r.Paare_Puffer;
        r.Ergebnis = worte;
        Spielrunden_Anzahl = 1;
        Spielrunde_Tagespuffer(&r);
        for (int p = 0; p < 2; p++) {
            Calc_Spielstaerke(&r, p, 0, r.Paare[2 * p], r.Paare[2 * p + 1]);
            Calc_Spielstaerke(&r, p, 1, r.Paare[2 * p + 1], r.Paare[2 * p]);
        }
        if (beobachtet) {
            r.Konferenz[0] = 1;
            Konferenz_Vereine[0] = Szenen_Welt::HEIM;
            Spielzustand.Konferenz_Anzahl = 1;
        }
        return r;
    }
    std::string Ergebnis_Text(const Spielrunde& r)
    {
        std::string t;
        for (int p = 0; p < r.Anzahl; p++) t += std::to_string(worte[p]) + " " + std::to_string(r.Chancen[2 * p]) + " ";
        for (int i = 0; i < r.Ereignis_Anzahl; i++) t += std::to_string(r.Ereignisse[i]) + ",";
        return t + " " + std::to_string(Zufall_Spiel_Zustand);
    }

    std::unique_ptr<Szenen_Welt> welt;
    uint16_t worte[2];
};

TEST_F(Szene_Live_Test, OnlyTheWatchedPairingOfLeagueClubsPlaysScenes)
{
    Tag(false, 5);
    Spiel_Laeuft(1, 45, 0, 0);
    Spiel_Laeuft(46, 90, 4, 0);
    EXPECT_EQ(Szenen_Gespielt, 0u) << "the computer pairing and an unwatched one are dice only";

    Neue_Welt();
    Tag(true, 5);
    Spiel_Laeuft(1, 45, 0, 0);
    Spiel_Laeuft(46, 90, 4, 0);
    EXPECT_GT(Szenen_Gespielt, 0u);
    EXPECT_EQ(Szene.Vereine[0], Szenen_Welt::HEIM);
    EXPECT_EQ(Szene.Vereine[1], Szenen_Welt::GAST);
    EXPECT_EQ(Szenen_Aufnahme, nullptr) << "a recording lives no longer than its chance";
}

TEST_F(Szene_Live_Test, AWatchedMatchDayRepeatsForTheSameSeeds)
{
    std::string erster;
    uint32_t szenen = 0;
    for (int lauf = 0; lauf < 2; lauf++) {
        Neue_Welt();
        Spielrunde& r = Tag(true, 77);
        Zufall_Spiel_Zustand = 12345;
        Spiel_Laeuft(1, 45, 0, 0);
        Spiel_Laeuft(46, 90, 4, 0);
        const std::string text = Ergebnis_Text(r);
        if (lauf == 0) {
            erster = text;
            szenen = Szenen_Gespielt;
        } else {
            EXPECT_EQ(text, erster);
            EXPECT_EQ(Szenen_Gespielt, szenen);
        }
    }
    EXPECT_GT(szenen, 0u);
}

TEST_F(Szene_Live_Test, IndoorsOrWithoutLiveScenesNoSceneIsPlayed)
{
    const struct {
        const char* name;
        int halle, aus;
    } faelle[] = {{"indoors", 1, 0}, {"live scenes off", 0, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Tag(true, 9);
        Hallen_Spiel = uint8_t(f.halle);
        Option_Spielanzeige_Aus = uint8_t(f.aus);
        Spiel_Laeuft(1, 20, 0, 0);
        EXPECT_EQ(Szenen_Gespielt, 0u);
        Hallen_Spiel = 0;
        Option_Spielanzeige_Aus = 0;
    }
}

// A scene that ends in a set piece leaves the keeper it had on his line, so
// that set piece can be saved. The human home club's first squad place stands
// outside the goal on his model pitch, so a set piece of the dice finds no
// keeper and always goes in: a saved free kick or corner of the away side is
// one that a scene ended with.
TEST_F(Szene_Live_Test, ASetPieceAfterASceneFacesTheScenesKeeper)
{
    int gehalten = 0, standards = 0;
    for (uint32_t saat = 1; saat <= 40 && gehalten == 0; saat++) {
        Neue_Welt();
        Spielrunde& r = Tag(true, saat);
        // a strong away side: many chances, many scenes
        uint8_t* gast = Get_Spielstaerke(&r, 0)->Seite[1];
        gast[ST_MITTELFELD] = gast[ST_ANGRIFF] = 99;
        gast[ST_TAKTIK] = 3;
        Spiel_Laeuft(1, 45, 0, 0);
        Spiel_Laeuft(46, 90, 4, 0);
        for (int i = 0; i + 3 < r.Ereignis_Anzahl; i += 2) {
            const Spiel_Ereignis e = Get_Spiel_Ereignis(r, i);
            if (e.verein != Szenen_Welt::GAST || e.art > EREIGNIS_SCHUSS) continue;
            // free kicks and corners; a penalty is the taker's alone
            const int detail = Get_Spiel_Ereignis(r, i + 2).art;
            if (detail != EREIGNIS_FREISTOSS && detail != EREIGNIS_FREISTOSS + 2) continue;
            standards++;
            gehalten += e.art == EREIGNIS_SCHUSS;
        }
    }
    EXPECT_GT(standards, 0);
    EXPECT_GT(gehalten, 0) << "no set piece after a scene was ever saved";
}

// An open live display that keeps the ticker and the option delays.
struct Ticker_Anzeige : Spiel_Anzeige {
    std::vector<std::string> zeilen;
    std::vector<int> warten;
    bool Offen() const override { return true; }
    void Ticker(const std::string& zeile) override { zeilen.push_back(zeile); }
    void Warte_Option(int zeile) override { warten.push_back(zeile); }
    void Warte_Klick() override { klicks++; }
    int klicks = 0;
    int Anzahl(const std::string& zeile) const { return int(std::count(zeilen.begin(), zeilen.end(), zeile)); }
    int Wartet(int zeile) const { return int(std::count(warten.begin(), warten.end(), zeile)); }
};

class Szene_Ticker_Test : public Szene_Live_Test {
protected:
    void SetUp() override
    {
        Szene_Live_Test::SetUp();
        Set_Spiel_Anzeige(&anzeige);
        // the replays need a 3-D set; the ticker does not
        Optionen_Schalter[OPTION_3D_SZENEN_AUS] = Optionen_Schalter[OPTION_3D_STANDARDS_AUS] = 1;
    }
    void TearDown() override
    {
        Set_Spiel_Anzeige(nullptr);
        Optionen_Schalter[OPTION_3D_SZENEN_AUS] = Optionen_Schalter[OPTION_3D_STANDARDS_AUS] = 0;
        Spiel_Einstellungen.Weniger_Warten = 0;
        Szene_Live_Test::TearDown();
    }
    // What the ticker and the waits of a day came to.
    struct Tag_Zahlen {
        int schuesse = 0, tore = 0;  // of the human pairing
        int kein_tor_zeilen = 0, stand_zeilen = 0;
        int pausen = 0, tor_pausen = 0;  // option delays 12 and 1
    };
    // Both halves of a day; `markiert` gives the human pairing's away club
    // the match days' mark.
    Tag_Zahlen Spieltag(uint32_t saat, bool markiert)
    {
        Neue_Welt();
        if (markiert) Vereins_Flags[Szenen_Welt::GAST] |= F_MARKIERT;
        Spielrunde& r = Tag(true, saat);
        anzeige.zeilen.clear();
        anzeige.warten.clear();
        Spiel_Laeuft(1, 45, 0, 0);
        Spiel_Laeuft(46, 90, 4, 0);
        Tag_Zahlen z;
        z.schuesse = r.Bericht[0].Schuesse;
        z.tore = r.Bericht[0].Tore[0] + r.Bericht[0].Tore[1];
        static const std::regex stand("[0-9]+:[0-9]+");
        for (const std::string& zeile : anzeige.zeilen) {
            z.kein_tor_zeilen += zeile == "kein Tor";
            z.stand_zeilen += std::regex_match(zeile, stand);
        }
        z.pausen = anzeige.Wartet(12);
        z.tor_pausen = anzeige.Wartet(1);
        return z;
    }
    Ticker_Anzeige anzeige;
};

TEST_F(Szene_Ticker_Test, EveryShotOfAShownPairingGoesIntoTheTicker)
{
    int schuesse = 0, tore = 0;
    for (uint32_t saat = 1; saat <= 12; saat++) {
        SCOPED_TRACE(saat);
        const Tag_Zahlen z = Spieltag(saat, false);
        // every shot of the human pairing, with a pause after its first lines
        EXPECT_EQ(z.kein_tor_zeilen, z.schuesse - z.tore);
        EXPECT_EQ(z.pausen, z.schuesse);
        EXPECT_EQ(z.tor_pausen, z.tore);
        EXPECT_EQ(z.stand_zeilen, 0) << "the score line is the quiet pairings' only";
        schuesse += z.schuesse;
        tore += z.tore;
    }
    EXPECT_GT(tore, 0);
    EXPECT_GT(schuesse, tore);
}

TEST_F(Szene_Ticker_Test, FullTimeWaitsForAClickUnlessThePlayerSwitchedItOff)
{
    for (const int aus : {0, 1}) {
        SCOPED_TRACE(aus);
        Einstellungen_Bloecke.spielmodi[SPIELMODUS_KEIN_KLICK_NACH_SPIELENDE] = uint8_t(aus);
        Neue_Welt();
        Tag(true, 3);
        Spiel_Laeuft(1, 45, 0, 0);
        anzeige.warten.clear();
        anzeige.klicks = 0;
        Spieltag_Warten = 1;
        Konferenz_Neu = 1;  // the human pairing is shown again
        Spiel_Laeuft(46, 90, 4, 0);
        EXPECT_EQ(anzeige.klicks, aus ? 0 : 1);
        EXPECT_EQ(anzeige.Wartet(11), aus ? 1 : 0);
    }
    Einstellungen_Bloecke.spielmodi[SPIELMODUS_KEIN_KLICK_NACH_SPIELENDE] = 0;
}

TEST_F(Szene_Ticker_Test, AMarkedClubsPairingIsShownQuietly)
{
    int schuesse = 0, tore = 0;
    for (uint32_t saat = 1; saat <= 12; saat++) {
        SCOPED_TRACE(saat);
        const Tag_Zahlen z = Spieltag(saat, true);
        EXPECT_EQ(z.stand_zeilen, z.schuesse) << "each shot ends with the score";
        EXPECT_EQ(z.kein_tor_zeilen, z.schuesse - z.tore);
        EXPECT_EQ(z.pausen, z.schuesse);

        // with fewer waits the misses are left out and the shots do not pause
        Spiel_Einstellungen.Weniger_Warten = 1;
        const Tag_Zahlen w = Spieltag(saat, true);
        Spiel_Einstellungen.Weniger_Warten = 0;
        EXPECT_EQ(w.stand_zeilen, w.tore);
        EXPECT_EQ(w.kein_tor_zeilen, 0);
        EXPECT_EQ(w.pausen, 0);
        EXPECT_EQ(w.tor_pausen, w.tore);
        schuesse += w.schuesse;
        tore += w.tore;
    }
    EXPECT_GT(tore, 0);
    EXPECT_GT(schuesse, tore);
}

TEST_F(Szene_Ticker_Test, AnOpenDisplayDrawsTheSameNumbersAsNone)
{
    // the dice model reads nothing back from what shows it: a day on the
    // open display and the same day without one end alike, generators too
    for (uint32_t saat = 1; saat <= 8; saat++) {
        SCOPED_TRACE(saat);
        std::string text[2];
        uint32_t szenen[2] = {};
        for (int mit_bild = 0; mit_bild < 2; mit_bild++) {
            Set_Spiel_Anzeige(mit_bild ? &anzeige : nullptr);
            Neue_Welt();
            Spielrunde& r = Tag(true, saat);
            Spiel_Laeuft(1, 45, 0, 0);
            Spiel_Laeuft(46, 90, 4, 0);
            text[mit_bild] = Ergebnis_Text(r);
            szenen[mit_bild] = Szenen_Gespielt;
        }
        EXPECT_EQ(text[1], text[0]);
        EXPECT_EQ(szenen[1], szenen[0]);
        EXPECT_FALSE(anzeige.zeilen.empty()) << "the open display showed nothing";
    }
}

// A display that looks at the recording when a replay is handed to it: the
// shots' booking, which hears every chance first, has written this chance's
// header, and a scene's recording is closed.
struct Wiedergabe_Anzeige : Ticker_Anzeige {
    int szenen = 0, standards = 0, fehler = 0;
    static bool Kopf_Passt(const Chance_Bericht& b, bool tor)
    {
        return Szenen_Aufnahme && Szenen_Aufnahme->daten[KOPF_MINUTE] == b.minute &&
               Szenen_Aufnahme->daten[KOPF_TOR] == (tor ? 1 : 0);
    }
    static bool Geschlossen()
    {
        const int32_t n = Szenen_Aufnahme ? Szenen_Aufnahme->laenge : 0;
        const uint8_t* d = n >= 4 ? Szenen_Aufnahme->daten + n - 4 : nullptr;
        return d && d[0] == 0xFF && d[1] == 0xFE && d[2] == 0xFF;
    }
    void Szene_Ohne_Schuss(const Chance_Bericht& b) override
    {
        szenen++;
        fehler += !(Kopf_Passt(b, false) && Geschlossen());
    }
    void Szene_Aufgenommen(const Chance_Bericht& b) override
    {
        szenen++;
        fehler += !(Kopf_Passt(b, b.tor) && Geschlossen());
    }
    void Standard_Aufgenommen(const Chance_Bericht& b) override
    {
        standards++;
        fehler += !Kopf_Passt(b, b.tor);
    }
};

TEST_F(Szene_Ticker_Test, AReplayGetsTheRecordingTheArchiveHasFinished)
{
    Wiedergabe_Anzeige wiedergabe;
    Set_Spiel_Anzeige(&wiedergabe);
    for (uint32_t saat = 1; saat <= 12; saat++) {
        Neue_Welt();
        Tag(true, saat);
        Spiel_Laeuft(1, 45, 0, 0);
        Spiel_Laeuft(46, 90, 4, 0);
    }
    EXPECT_EQ(wiedergabe.fehler, 0);
    EXPECT_GT(wiedergabe.szenen, 0);
    EXPECT_GT(wiedergabe.standards, 0);
}

}  // namespace
