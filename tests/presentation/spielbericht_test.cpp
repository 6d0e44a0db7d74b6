#include "presentation/spielbericht.h"

#include "gfx/primitive.h"
#include "match/konferenz.h"
#include "match/spielrunde.h"
#include "match/spielzustand.h"
#include "platform/video/vesa.h"
#include "system/einstellungen.h"
#include "support/druck_faelle.h"
#include "support/ereignis_welt.h"
#include "support/erstes_bild.h"
#include "support/maus_test.h"
#include "ui/textvorlage.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"


namespace {

// ---- The template table ------------------------------------------------------------

// What is wrong with a row of the table ("" when nothing): only the report
// placeholders, exactly one "%ye" in a headline and none in a sentence, and
// every choice "%xz" with a variable 0-5, as many alternatives as it offers,
// closed by "#x".
std::string Pruefe_Zeile(const char* zeile, bool schlagzeile)
{
    constexpr int WERTE[6] = {0, 2, 4, 3, 2, 2};  // the alternatives each variable picks among
    int ende_zahl = 0;
    std::vector<int> alternativen;  // per open choice: its alternatives so far
    std::vector<int> soll;
    for (const char* p = zeile; *p; p++) {
        if (*p == '#') {
            if (alternativen.empty()) return "'#' outside a choice";
            if (p[1] == 'x') {
                if (alternativen.back() != soll.back()) return "a choice with the wrong number of alternatives";
                alternativen.pop_back();
                soll.pop_back();
                p++;
            } else {
                alternativen.back()++;
            }
            continue;
        }
        if (*p != '%') continue;
        const char c = p[1];
        if (c == 'y') {
            if (!p[2] || !std::strchr("abcdt0123459e", p[2])) return std::string("unknown placeholder %y") + p[2];
            if (p[2] == 'e') {
                if (!alternativen.empty()) return "%ye inside a choice";
                ende_zahl++;
            }
            p += 2;
        } else if (c == 'x') {
            if (p[2] != 'z' || p[3] < '0' || p[3] > '5' || p[4] < '0' || p[4] > '9')
                return "a choice without a report variable";
            const int v = p[3] - '0', n = p[4] - '0';
            if (v == 0 && n < 2) return "a random choice among fewer than two";
            if (v != 0 && n != 0) return "a choice by variable with a second digit";
            soll.push_back(v == 0 ? n : WERTE[v]);
            alternativen.push_back(1);
            p += 4;
        } else {
            return std::string("unknown placeholder %") + c;
        }
    }
    if (!alternativen.empty()) return "a choice not closed";
    if (schlagzeile && ende_zahl != 1) return "a headline without exactly one %ye";
    if (!schlagzeile && ende_zahl != 0) return "a sentence with %ye";
    return "";
}

TEST(Schlagzeilen_Tabelle_Test, EveryRowIsWellFormedAndTheCountsFit)
{
    int zeilen = 0;
    for (int k = 0; k < SCHLAGZEILEN_KATEGORIEN; k++) zeilen += SCHLAGZEILEN_ANZAHL[k];
    EXPECT_EQ(zeilen, 70);
    EXPECT_EQ(Satz_Erste_Zeile(0), 70);
    EXPECT_EQ(Satz_Erste_Zeile(SATZ_GRUPPEN), 179);
    for (int z = 0; z < 179; z++) {
        EXPECT_EQ(Pruefe_Zeile(Schlagzeilen_Tabelle[z], z < 70), "") << "row " << z << ": " << Schlagzeilen_Tabelle[z];
        EXPECT_GT(std::strlen(Schlagzeilen_Tabelle[z]), 10u) << z;
    }
    EXPECT_STREQ(Schlagzeilen_Tabelle[179], "");
}

TEST(Schlagzeilen_Tabelle_Test, TheCheckerFindsWhatIsWrong)
{
    struct Fall {
        const char* zeile;
        bool schlagzeile;
        bool gut;
    } faelle[] = {
        {"%ya schl\x84gt%ye%yb %y0:%y1", true, true},
        {"%ya schl\x84gt%ye%yq", true, false},            // an unknown placeholder
        {"%ya schl\x84gt %yb", true, false},               // no break
        {"%ya%ye schl\x84gt%ye%yb", true, false},          // two
        {"Ein %xz10Heim#Gast#x spiel%ye", true, true},
        {"Ein %xz10Heim#Gast#Dritte#x spiel%ye", true, false},
        {"Ein %x10Heim#Gast#x spiel%ye", true, false},    // the commentary's variables
        {"Ein %xz02Heim#Gast spiel%ye", true, false},      // not closed
        {"%xz30a#%xz02b#c#x#d#x.", false, true},
        {"%s pfeift.", false, false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Pruefe_Zeile(f.zeile, f.schlagzeile).empty(), f.gut) << f.zeile;
}

// ---- The running values ------------------------------------------------------------

TEST(Spielverlauf_Test, TheScoreAndItsExtremesFollowEveryShot)
{
    struct Schuss {
        int art, seite;
    };
    Spielbericht b{};
    // 0:1, a miss, 1:1, 2:1, 3:1
    const Schuss folge[] = {{0, 1}, {1, 0}, {0, 0}, {0, 0}, {1, 1}, {0, 0}};
    for (const Schuss& s : folge) Update_Spielverlauf(&b, s.art, s.seite);
    EXPECT_EQ(b.Schuesse, 6);
    EXPECT_EQ(b.Tore[0], 3);
    EXPECT_EQ(b.Tore[1], 1);
    EXPECT_EQ(b.Differenz, 2);
    EXPECT_EQ(b.Differenz_Min, -1);
    EXPECT_EQ(b.Differenz_Max, 2);
    EXPECT_EQ(b.Rueckstand_Tore[0], 0);
    EXPECT_EQ(b.Rueckstand_Tore[1], 1);
    EXPECT_EQ(b.Fuehrung_Tore[0], 3);
    EXPECT_EQ(b.Fuehrung_Tore[1], 1);
    EXPECT_EQ(b.Fuehrung, 1);
    Update_Spielverlauf(&b, 0, 1);
    Update_Spielverlauf(&b, 0, 1);
    EXPECT_EQ(b.Fuehrung, 0);
    Update_Spielverlauf(&b, 3, 0);
    EXPECT_EQ(b.Schuesse, 8) << "only goals and misses count";
}

// ---- Choosing the article ----------------------------------------------------------

class Artikel_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(5);
        Init_Zufall(1234);
    }
    void TearDown() override
    {
        Ereignis_Welt_Ende();
        Alles_Zuruecksetzen();
    }
    // The report of a match played goal by goal (0 home, 1 away), written
    // for the side, turned to its view as the page does.
    void Spiel(std::initializer_list<int> tore, int seite)
    {
        b = Spielbericht{};
        for (int t : tore) Update_Spielverlauf(&b, 0, t);
        b.Schuesse = 7;
        b.Spieler[0][0] = b.Spieler[0][1] = b.Spieler[1][0] = b.Spieler[1][1] = 0xFFF;
        b.Seite = uint8_t(seite);
        if (seite == 1) {
            b.Differenz = int8_t(-b.Differenz);
            if (b.Fuehrung) b.Fuehrung = uint8_t(3 - b.Fuehrung);
        }
        Bericht_Werte.Bericht = &b;
        Bericht_Werte.Schussbilanz = 2;
        Bericht_Werte.Schuesse[seite] = 7;
        Bericht_Werte.Variablen[5] = 1;
    }
    // The groups of the sentence list.
    std::set<int> Gruppen() const
    {
        std::set<int> g;
        for (int i = 0; i < Bericht_Werte.Satz_Anzahl; i++) {
            const int z = Bericht_Werte.Saetze[i] + SATZ_ERSTE_ZEILE;
            int gruppe = 0;
            while (gruppe + 1 < SATZ_GRUPPEN && Satz_Erste_Zeile(gruppe + 1) <= z) gruppe++;
            g.insert(gruppe);
        }
        return g;
    }
    static int Kategorie(int zeile)
    {
        int k = 0;
        while (k + 1 < SCHLAGZEILEN_KATEGORIEN && Schlagzeilen_Erste_Zeile(k + 1) <= zeile) k++;
        return k;
    }
    Spielbericht b{};
};


// Every choice of every row expands, for every value of the variables, to
// text without a mark left over.
TEST_F(Artikel_Test, EveryRowExpandsForEveryValueOfTheVariables)
{
    Bericht_Werte.Bericht = &b;
    char aus[1024];
    for (int v = 1; v <= 4; v++) {
        for (int i = 1; i <= 5; i++) Bericht_Werte.Variablen[i] = v;
        for (int z = 0; z < 179; z++) {
            Expand_Textvorlage(Schlagzeilen_Tabelle[z], aus, sizeof aus);
            EXPECT_EQ(Textvorlage_Fehler, 0) << z;
            EXPECT_EQ(std::strpbrk(aus, "%#"), nullptr) << z << ": " << aus;
        }
    }
}

// A 3:1 home win after 0:1: categories 2 (f = 2), 8 (won, D = 1) and 18 (won,
// the verdict deserved) hold; the comeback group 14 needs D = 2.
TEST_F(Artikel_Test, AHomeWinAfterADeficitTakesItsHeadlineFromTheCategoriesThatHold)
{
    std::set<int> kategorien;
    for (int i = 0; i < 300; i++) {
        Spiel({1, 0, 0, 0}, 0);
        kategorien.insert(Kategorie(Waehle_Artikel()));
        const std::set<int> g = Gruppen();
        EXPECT_TRUE(g.count(0) && g.count(1));
        EXPECT_FALSE(g.count(14) || g.count(15) || g.count(2));
        EXPECT_TRUE(g.count(7) && g.count(8)) << "the verdict on a win and, with category 18, the dominant win";
    }
    EXPECT_EQ(kategorien, (std::set<int>{2, 8, 18}));
}

// A 2:2 after 2:0, for the home side and for the away side after 0:2: the
// lead given away adds group 15, and the headline's %y4:%y5 is 2:0.
TEST_F(Artikel_Test, ADrawAfterATwoGoalLeadAddsTheLeadGivenAway)
{
    for (int seite = 0; seite < 2; seite++) {
        std::set<int> kategorien;
        for (int i = 0; i < 300; i++) {
            if (seite == 0)
                Spiel({0, 0, 1, 1}, 0);
            else
                Spiel({1, 1, 0, 0}, 1);
            Bericht_Werte.Schussbilanz = 1;
            const int zeile = Waehle_Artikel();
            kategorien.insert(Kategorie(zeile));
            EXPECT_TRUE(Gruppen().count(15));
            if (zeile == 28) {
                Make_Schlagzeile(0, zeile);
                EXPECT_EQ(std::string(Schlagzeile).substr(0, 14), "Trotz 2:0 kein");
            }
        }
        EXPECT_EQ(kategorien, (std::set<int>{6, 10, 20, 21})) << seite;
    }
}

TEST_F(Artikel_Test, ALateDecisionLowersTheThresholdsAndAddsItsSentence)
{
    for (int spaet = 0; spaet < 2; spaet++) {
        std::set<int> kategorien;
        for (int i = 0; i < 200; i++) {
            Spiel({0, 1}, 0);  // 1:0, 1:1
            Bericht_Werte.Spaete_Entscheidung = spaet ? 2 : 0;
            kategorien.insert(Kategorie(Waehle_Artikel()));
            EXPECT_EQ(Gruppen().count(18), size_t(spaet));
        }
        EXPECT_EQ(kategorien.count(10), size_t(spaet)) << "a lead of one is enough after a late goal";
    }
}

// ---- The pages of a match day ------------------------------------------------------

class Zeitung_Spieltag_Test : public ::testing::Test {
protected:
    static constexpr int HEIM = 5, GAST = 6;
    void SetUp() override
    {
        Ereignis_Welt_Start(HEIM);
        Optionen_Schalter[26] = 0;
        Vereins_Taktikwort[HEIM] |= 1u << 12;
        Spielrunden_Anzahl = 1;
        r = &Spielrunden[0];
        r->Art = 0;
        r->Anzahl = 1;
        r->Paare = r->Paare_Puffer;
        r->Paare[0] = HEIM;
        r->Paare[1] = GAST;
        Spielrunde_Tagespuffer(r);
        Vorentschieden[0] = 0;
    }
    void TearDown() override
    {
        Ereignis_Welt_Ende();
        Alles_Zuruecksetzen();
    }
    // A goal (or miss) with its follow-up entry, as the minute loop writes it.
    void Schuss(int verein, bool tor, int spieler, int minute)
    {
        Add_Spiel_Ereignis(r, verein, tor ? EREIGNIS_TOR : EREIGNIS_SCHUSS, spieler, minute);
        Add_Spiel_Ereignis(r, verein, EREIGNIS_VORLAGE, 0xFFF, 20);
        Update_Spielverlauf(&r->Bericht[0], tor ? 0 : 1, verein == HEIM ? 0 : 1);
    }
    Spielrunde* r = nullptr;
};

TEST_F(Zeitung_Spieltag_Test, AGroundIsSoldOutAtItsCapacity)
{
    struct Fall {
        int heim;
        uint32_t kapazitaet;
        int32_t zuschauer;
        uint8_t ausverkauft;
    } faelle[] = {{HEIM, 30000, 30000, 1}, {HEIM, 30000, 29999, 0}, {HEIM, 30999, 30000, 1},
                  {HEIM, 0, 0, 0}, {95, 1000, 50000, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.heim << " " << f.zuschauer);
        Spielrunde_Tagespuffer(r);
        r->Paare[0] = uint16_t(f.heim);
        Vereins_Taktikwort[f.heim] |= 1u << 12;
        Manager[0].Verein = uint16_t(f.heim);
        Stadion_Kapazitaet[f.heim] = f.kapazitaet;
        r->Zuschauer[0] = f.zuschauer;
        Show_Zeitungen_Spieltag();
        EXPECT_EQ(r->Bericht[0].Ausverkauft, f.ausverkauft);
        EXPECT_EQ(r->Bericht[0].Zuschauer, f.zuschauer);
        EXPECT_EQ(News_Tabelle[NEWS_SCHMIERZETTEL].Empfaenger, NEWS_AN_ALLE | 1u) << "the article was written";
    }
}

TEST_F(Zeitung_Spieltag_Test, NoPageWhileTheNewspaperIsOffOrNoHumanClubPlays)
{
    Optionen_Schalter[26] = 1;
    Show_Zeitungen_Spieltag();
    EXPECT_EQ(News_Tabelle[NEWS_SCHMIERZETTEL].Empfaenger, 0u);
    Optionen_Schalter[26] = 0;
    Vereins_Taktikwort[HEIM] &= uint16_t(~(1u << 12));
    Show_Zeitungen_Spieltag();
    EXPECT_EQ(News_Tabelle[NEWS_SCHMIERZETTEL].Empfaenger, 0u);
    Vereins_Taktikwort[HEIM] |= 1u << 12;
    Vorentschieden[0] = 1;
    Show_Zeitungen_Spieltag();
    EXPECT_EQ(News_Tabelle[NEWS_SCHMIERZETTEL].Empfaenger, 0u) << "a forfeit gets no page";
}

// The report's values from the events: shots, the goal minutes and the cards.
TEST_F(Zeitung_Spieltag_Test, TheReportReadsTheEventsOfItsPairing)
{
    Schuss(GAST, true, 3, 5);    // 0:1 early
    Schuss(HEIM, false, 1, 30);
    Schuss(HEIM, true, 1, 50);   // 1:1
    Add_Spiel_Ereignis(r, 200, EREIGNIS_TOR, 7, 60);  // another pairing's club
    Add_Spiel_Ereignis(r, HEIM, EREIGNIS_GELB, 2, 70);
    Add_Spiel_Ereignis(r, GAST, EREIGNIS_ROT, 4, 75);
    Schuss(HEIM, true, 1, 85);   // 2:1 late
    Make_Spielbericht(nullptr, r, 0);
    const Bericht_Werte_Satz& w = Bericht_Werte;
    EXPECT_EQ(w.Schuesse[0], 3);
    EXPECT_EQ(w.Schuesse[1], 1);
    EXPECT_EQ(w.Schussbilanz, 2);
    EXPECT_EQ(w.Karten, 2);
    EXPECT_EQ(w.Frueher_Rueckstand, 1);
    EXPECT_EQ(w.Fruehe_Fuehrung, 0);
    EXPECT_EQ(w.Spaete_Entscheidung, 1);
    EXPECT_EQ(w.Bericht, &r->Bericht[0]);
    EXPECT_EQ(r->Bericht[0].Verein[1], GAST);
}

// A competition round writes its article and asks its questions but draws
// nothing; it still waits for the manager's click on the live display's last
// picture. With the display off all day the screen shows nothing of the day
// (the office's bare background): no wait there, the day goes on.
TEST_F(Zeitung_Spieltag_Test, ACompetitionMatchWaitsForAClickOnlyOnTheLiveDisplaysPicture)
{
    Maus_Test_Start();
    r->Art = 2;
    Schuss(HEIM, true, 1, 20);
    for (bool anzeige : {true, false}) {
        SCOPED_TRACE(anzeige ? "display open today" : "display off all day");
        Anzeige_Heute_Offen = anzeige;
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x1234);
        const uint64_t klick = Host_Time_Us() + 500000;
        Host_Script_Event(klick, Maus_Knopf(1, 300, 300));
        Host_Script_Event(klick + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 300, 300));
        Host_Set_Auto_Advance_Us(1000);
        Show_Zeitungen_Spieltag();
        Host_Set_Auto_Advance_Us(0);
        if (anzeige) EXPECT_GE(Host_Time_Us(), klick) << "the page waited for the click";
        else EXPECT_LT(Host_Time_Us(), klick) << "nothing to wait on";
        EXPECT_EQ(Read_Pixel(&Screen_Bild, 320, 240), 0x1234u);
        EXPECT_EQ(Read_Pixel(&Screen_Bild, 50, 100), 0x1234u);
        EXPECT_EQ(News_Tabelle[NEWS_SCHMIERZETTEL].Empfaenger, NEWS_AN_ALLE | 1u) << "the article all the same";
        EXPECT_EQ(Bericht_Werte.Variablen[3], 2) << "a win for the home side";
        // the unused click goes before the next case
        Host_Advance_Us(klick + 2 * MAUS_MIN_DRUCK_US + 10000 - std::min(Host_Time_Us(), klick));
        Maus_Druck_Loeschen();
        News_Tabelle[NEWS_SCHMIERZETTEL].Empfaenger = 0;
    }
    Anzeige_Heute_Offen = false;
    Maus_Test_Ende();
}

// A league round's report page comes by itself after the matches: a click
// 0.1 s after it shows (the late half of a double click on the page before)
// leaves nothing; one made once it has stood a quarter of a second leaves it.
TEST_F(Zeitung_Spieltag_Test, TheReportPageTakesNoClickBeforeItHasStoodAQuarterOfASecond)
{
    Maus_Test_Start();
    Arbeits_Bild = Alloc_Bild(640, 480, 16);
    Schuss(HEIM, true, 1, 20);
    Host_Set_Auto_Advance_Us(1000);
    for (const Erstes_Bild_Fall& f : ERSTES_BILD_FAELLE) {
        SCOPED_TRACE(f.wann);
        Host_Advance_Us(100000);
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x1234);
        Vesa_Present_Check(true);
        Erstes_Bild_Klick klick(300, 300, f, 300, 300);
        Show_Zeitungen_Spieltag();
        Erstes_Bild_Pruefen(klick, f);
        News_Tabelle[NEWS_SCHMIERZETTEL].Empfaenger = 0;
    }
    Host_Set_Auto_Advance_Us(0);
    Arbeits_Bild = Free_Bild(Arbeits_Bild);
    Maus_Test_Ende();
}

// The day's results stand on the live display's last picture: a double click
// made while the day was computed, which no poll took in before the page, is
// none of the page's; it waits for the manager's own click.
TEST_F(Zeitung_Spieltag_Test, AClickMadeWhileTheDayWasComputedDoesNotLeaveTheResults)
{
    Maus_Test_Start();
    r->Art = 2;
    Schuss(HEIM, true, 1, 20);
    Anzeige_Heute_Offen = true;
    Host_Set_Auto_Advance_Us(1000);
    const uint64_t vorher = DRUCK_VOR_DER_SEITE.skript(Host_Time_Us(), 300, 300, 300, 300);
    const uint64_t klick = vorher + 500000;
    Host_Script_Event(klick, Maus_Knopf(1, 300, 300));
    Host_Script_Event(klick + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 300, 300));
    Show_Zeitungen_Spieltag();
    Host_Set_Auto_Advance_Us(0);
    EXPECT_GE(Host_Time_Us(), klick) << "a click made before the page left it";
    Host_Advance_Us(2 * MAUS_MIN_DRUCK_US);
    Maus_Druck_Loeschen();
    Anzeige_Heute_Offen = false;
    Maus_Test_Ende();
}

}  // namespace
