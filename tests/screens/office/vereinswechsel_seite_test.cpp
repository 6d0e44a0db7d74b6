#include "screens/office/vereinswechsel_seite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "business/spielstaerke.h"
#include "gfx/rahmen.h"
#include "gfx/bild.h"
#include "support/druck_faelle.h"
#include "support/wahl_schirm.h"
#include "ui/requester.h"
#include "ui/wappen.h"
#include "world/lookup.h"
#include "world/stadion_alterung.h"
#include "business/vereinswahl.h"

namespace {

constexpr uint16_t WECHSEL_GRUND = 0x2104;

class Vereinswechsel_Test : public Wahl_Schirm {
protected:
    void SetUp() override
    {
        Wahl_Schirm::SetUp();
        const int vereine[5] = {81, 12, 55, 3, 70};
        Angebote_Anzahl = 5;
        for (int i = 0; i < 5; i++) Vereins_Angebote[i] = {vereine[i], 100000 * i - 250000, 100000 * i, 1000 * i};
        Angebot_Gewaehlt = 2;
    }
    // The club's crest as the page draws it, darkened or brightened.
    static Bild* Wappen(int verein, int dunkel, int heller)
    {
        Bild* w = Alloc_Bild(56, 56, 16);
        Fill_Rect(w, 0, 0, 56, 56, 0);
        Draw_Wappen(verein, w, 0, 0);
        if (dunkel) Bereich_Abdunkeln(w, 0, 0, 56, 56, 50);
        if (heller) Bereich_Aufhellen(w, 0, 0, 56, 56, heller);
        return w;
    }
    // The crest's middle on the screen is the crest's middle as expected.
    void Wappen_Pruefen(int x, int y, int verein, int dunkel, int heller, const char* was)
    {
        Bild* w = Wappen(verein, dunkel, heller);
        for (auto [dx, dy] : {std::pair{28, 28}, std::pair{20, 36}})
            EXPECT_EQ(Screen(x + dx, y + dy), Pixel16(w, dx, dy)) << was << " (" << dx << "," << dy << ")";
        Free_Bild(w);
    }
    static uint32_t Info_Hash() { return Screen_Hash(WECHSEL_INFO_X, WECHSEL_INFO_Y, WECHSEL_INFO_BR, WECHSEL_INFO_HO); }
    static uint32_t Panel_Hash()
    {
        return Screen_Hash(WECHSEL_PANEL_X, WECHSEL_PANEL_Y, WECHSEL_PANEL_BR, WECHSEL_PANEL_HO);
    }
    static uint16_t Panel(int x, int y) { return Screen(WECHSEL_PANEL_X + x, WECHSEL_PANEL_Y + y); }
};

TEST_F(Vereinswechsel_Test, TheCrestRowIsCentredAndOnlyTheChosenCrestIsBright)
{
    for (int n = 1; n <= ANGEBOTE_MAX; n++) {
        const int links = Wechsel_Wappen_X(0, n) - WECHSEL_PANEL_X;
        const int rechts = WECHSEL_PANEL_X + WECHSEL_PANEL_BR - (Wechsel_Wappen_X(n - 1, n) + WECHSEL_WAPPEN_SEITE);
        EXPECT_LE(std::abs(links - rechts), 1) << n << " crests";
        for (int i = 1; i < n; i++) EXPECT_EQ(Wechsel_Wappen_X(i, n) - Wechsel_Wappen_X(i - 1, n), 58);
    }
    Get_Tabelle_VereinsWechsel(arbeit, grund);
    for (int i = 0; i < 5; i++)
        Wappen_Pruefen(Wechsel_Wappen_X(i, 5), WECHSEL_WAPPEN_Y, Vereins_Angebote[i].verein, i != 2, 0, "row crest");
    // the panel, the information line and the change button, each in its place
    struct Rand {
        int x, y;
        bool drauf;
    } raender[] = {
        {99, 200, false},  {100, 200, true},  {539, 200, true},  {540, 200, false},  // panel
        {300, 59, false},  {300, 60, true},   {99, 385, false},  {100, 385, true},   // info line
        {539, 385, true},  {540, 385, false}, {300, 392, false}, {174, 440, false},  // button
        {175, 440, true},  {464, 440, true},  {465, 440, false}, {200, 419, false},
        {200, 420, true},  {200, 475, true},  {200, 476, false},
    };
    for (const Rand& r : raender) EXPECT_EQ(Screen(r.x, r.y) != WECHSEL_GRUND, r.drauf) << r.x << "," << r.y;
    for (auto [x, y] : {std::pair{150, 100}, std::pair{300, 300}, std::pair{320, 385}, std::pair{300, 450}})
        EXPECT_EQ(Screen(x, y), Pixel16(arbeit, x, y)) << "the work picture keeps the page at " << x << "," << y;
    Wappen_Pruefen(WECHSEL_KNOPF_X + 117, WECHSEL_KNOPF_Y, 55, 0, 0, "button crest");
    Schirm_Ablegen("-wechsel");
    EXPECT_EQ(Screen_Hash(100, 60, 440, 420), 4152208682u) << "picture hash";
}

TEST_F(Vereinswechsel_Test, HoveringACrestPreviewsItsClubAndAClickChoosesIt)
{
    // the information line as it reads for offer 4 and for the chosen offer 2
    Angebot_Gewaehlt = 4;
    Get_Tabelle_VereinsWechsel(arbeit, grund);
    const uint32_t info_4 = Info_Hash();
    Angebot_Gewaehlt = 2;
    Get_Tabelle_VereinsWechsel(arbeit, grund);
    const uint32_t info_2 = Info_Hash(), panel_2 = Panel_Hash();
    ASSERT_NE(info_4, info_2);

    const int x4 = Wechsel_Wappen_X(4, 5);
    Maus_Bewegen(x4 + 10, WECHSEL_WAPPEN_Y + 10);
    EXPECT_EQ(Hit_Interessierte_Vereine(), -1);
    EXPECT_EQ(Angebot_Maus, 4);
    EXPECT_EQ(Info_Hash(), info_4) << "the line names the club under the pointer";
    Wappen_Pruefen(x4, WECHSEL_WAPPEN_Y, 70, 0, 0, "previewed crest");
    Wappen_Pruefen(Wechsel_Wappen_X(2, 5), WECHSEL_WAPPEN_Y, 55, 0, 0, "chosen crest");
    EXPECT_EQ(Angebot_Gewaehlt, 2) << "a preview chooses nothing";

    Maus_Bewegen(600, 20);
    EXPECT_EQ(Hit_Interessierte_Vereine(), -1);
    EXPECT_EQ(Angebot_Maus, -1);
    EXPECT_EQ(Info_Hash(), info_2);
    EXPECT_EQ(Panel_Hash(), panel_2) << "the page is the chosen club's again";

    // over the chosen crest nothing is redrawn; a press on a crest gives its offer
    Maus_Bewegen(Wechsel_Wappen_X(2, 5) + 5, WECHSEL_WAPPEN_Y + 50);
    EXPECT_EQ(Hit_Interessierte_Vereine(), -1);
    EXPECT_EQ(Panel_Hash(), panel_2);
    Klick_Bei(Host_Time_Us(), Wechsel_Wappen_X(1, 5) + 30, WECHSEL_WAPPEN_Y + 30);
    EXPECT_EQ(Schleife([] { return Hit_Interessierte_Vereine(); }), 1);
}

class Wappen_Druck_Faelle : public Vereinswechsel_Test, public testing::WithParamInterface<Druck_Fall> {};

// The offers' crests, each pressed with the hand going on to its neighbour:
// the page, reading once a round, chooses the crest pressed, once for each
// press, and never the neighbour; a right press chooses none.
TEST_P(Wappen_Druck_Faelle, ACrestPressedCountsOnceForThatCrestThoughTheHandWentOn)
{
    const Druck_Fall& f = GetParam();
    Get_Tabelle_VereinsWechsel(arbeit, grund);
    const struct {
        int gedrueckt, nachbar;
    } paare[] = {{1, 0}, {3, 4}};
    for (const auto& p : paare) {
        SCOPED_TRACE(testing::Message() << "crest " << p.gedrueckt << ", the hand on to " << p.nachbar);
        const int y = WECHSEL_WAPPEN_Y + 28;
        const uint64_t ende = f.skript(Host_Time_Us() + 1000, Wechsel_Wappen_X(p.gedrueckt, 5) + 28, y,
                                       Wechsel_Wappen_X(p.nachbar, 5) + 28, y);
        int treffer[5] = {};
        while (Host_Time_Us() < ende + 50000) {
            Host_Advance_Us(5000);
            const int r = Hit_Interessierte_Vereine();
            if (r >= 0 && r < 5) treffer[r]++;
        }
        EXPECT_EQ(treffer[p.gedrueckt], f.knopf == 1 ? f.druecke : 0);
        EXPECT_EQ(treffer[p.nachbar], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Wappen_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Vereinswechsel_Test, TheChangeButtonBrightensItsCrestWhileThePointerIsOnIt)
{
    Get_Tabelle_VereinsWechsel(arbeit, grund);
    const int wx = WECHSEL_KNOPF_X + (WECHSEL_KNOPF_BR - 56) / 2;
    Maus_Bewegen(300, 470);
    EXPECT_EQ(Hit_Wechsel_Button(), -1);
    EXPECT_EQ(Wechsel_Knopf_Hover, WECHSEL_KNOPF_STUFEN);
    Wappen_Pruefen(wx, WECHSEL_KNOPF_Y, 55, 0, WECHSEL_KNOPF_STUFEN * WECHSEL_KNOPF_HELLER, "bright crest");
    Maus_Bewegen(300, 477);
    EXPECT_EQ(Hit_Wechsel_Button(), -1);
    EXPECT_EQ(Wechsel_Knopf_Hover, 0);
    Wappen_Pruefen(wx, WECHSEL_KNOPF_Y, 55, 0, 0, "plain crest");
    Klick_Bei(Host_Time_Us(), 180, 425);
    EXPECT_EQ(Schleife([] { return Hit_Wechsel_Button(); }), 1);
}

TEST_F(Vereinswechsel_Test, TheStaircaseColoursThePlacesAroundTheProjection)
{
    Bild* p = Alloc_Bild(WECHSEL_PANEL_BR, WECHSEL_PANEL_HO, 16);
    auto bar = [&](int j) { return Pixel16(p, TREPPE_SCHRITT * j + 10, TREPPE_BODEN - 1); };
    for (int platz : {5, -1}) {
        Fill_Rect(p, 0, 0, WECHSEL_PANEL_BR, WECHSEL_PANEL_HO, 0);
        Draw_Vereins_Treppe(p, 12, platz);
        // bar j stands for place 17 - j: place 5 is bar 12
        EXPECT_EQ(Pixel16(p, 10, TREPPE_BODEN - TREPPE_KAPPE_HO - 1), 0) << "the last place's bar has no height";
        EXPECT_NE(bar(0), TREPPE_FARBE_DARUNTER) << "only its cap stands on the floor";
        EXPECT_EQ(bar(11), TREPPE_FARBE_DARUNTER);
        EXPECT_EQ(bar(12), platz < 0 ? TREPPE_FARBE_DARUNTER : TREPPE_FARBE_PLATZ);
        EXPECT_EQ(bar(17), platz < 0 ? TREPPE_FARBE_DARUNTER : TREPPE_FARBE_DARUEBER);
        // a bar of 10 j pixels with its cap on top, nothing above the cap
        for (int j : {1, 9, 17}) {
            const int x = TREPPE_SCHRITT * j + 10, oben = TREPPE_BODEN - TREPPE_STUFE * j;
            EXPECT_NE(Pixel16(p, x, oben), 0);
            EXPECT_NE(Pixel16(p, x, oben - 5), 0) << "the cap of bar " << j;
            EXPECT_NE(Pixel16(p, x, oben - 5), Pixel16(p, x, oben)) << "the cap of bar " << j;
            if (j != 12) { EXPECT_EQ(Pixel16(p, x, oben - TREPPE_KAPPE_HO - 1), 0) << "above bar " << j; }
        }
        // the small crest over the projected place's bar
        int gemalt = 0;
        for (int y = 238 - 120; y < 238 - 120 + 24; y++)
            for (int x = 23 * 12 - 1; x < 23 * 12 + 23; x++) gemalt += Pixel16(p, x, y) != 0;
        EXPECT_EQ(gemalt > 100, platz >= 0) << "crest for place " << platz;
    }
    Free_Bild(p);
}

TEST_F(Vereinswechsel_Test, TheViewButtonsShowSquadMoneyAndGround)
{
    // club 12: keepers of 40 + 40, the rest of club 12's own level
    for (int i = 0; i < 2; i++)
        Spieler_Wort_A[12 * 20 + i] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 40), A_FAEHIGKEIT_2, 40);
    int32_t werte[5] = {};
    Calc_Kader_Analyse(nullptr, 0, 0, 12, 1, werte, 0, 100);
    const int32_t rest = 84 * 2 * 94 / 100 / 2, tor = 80 * 94 / 100 / 2;
    const int32_t erwartet[5] = {tor, rest, rest, rest, (2 * tor + 9 * rest) / 11};
    for (int g = 0; g < 5; g++) EXPECT_EQ(werte[g], erwartet[g]) << "group " << g;

    Angebot_Gewaehlt = 1;  // club 12
    Get_Tabelle_VereinsWechsel(arbeit, grund);
    const uint32_t tabelle = Panel_Hash();
    auto knopf = [&](int i) {
        const TextButton& b = Vereinswechsel_Knoepfe[i];
        Klick_Bei(Host_Time_Us(), b.X + 36, b.Y + 8);
        return Schleife([] { return Handle_Vereinswechsel_Ansicht() ? 1 : -1; });
    };
    ASSERT_EQ(knopf(ANSICHT_MANNSCHAFT), 1);
    uint16_t leer = Panel(437, 110);  // the view's empty cell
    EXPECT_EQ(Vereinswechsel_Ansicht, ANSICHT_MANNSCHAFT);
    EXPECT_TRUE(Vereinswechsel_Knoepfe[ANSICHT_MANNSCHAFT].Gewaehlt);
    EXPECT_FALSE(Vereinswechsel_Knoepfe[ANSICHT_TABELLE].Gewaehlt);
    EXPECT_NE(Panel_Hash(), tabelle);
    // the offered club's bar (colour 0) in front, the manager's (club 40: 65)
    // behind it five pixels to the right
    int32_t eigen[5];
    Calc_Kader_Analyse(nullptr, 0, 0, VEREIN, 1, eigen, 0, 100);
    EXPECT_EQ(eigen[0], 65);
    for (int i = 0; i < 4; i++) {
        const int v = werte[i], x = 110 * i + 15 + 40;
        EXPECT_NE(Panel(x, ANALYSE_Y - v + 1), leer) << "offered bar " << i;
        EXPECT_EQ(Panel(x, ANALYSE_Y - std::max(v, 65)), leer) << "above the bars " << i;
        EXPECT_NE(Panel(110 * i + 98, ANALYSE_Y - 65 + 1), leer) << "the manager's bar " << i;
    }

    Schirm_Ablegen("-mannschaft");
    ASSERT_EQ(knopf(ANSICHT_FINANZEN), 1);
    leer = Panel(437, 110);
    // four lines of text at y 133, 151, 169 and 187, nothing between them
    auto zeile = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = 4; x < 436; x++) n += Panel(x, y) != leer;
        return n;
    };
    for (int y : {133, 151, 169, 187}) {
        EXPECT_GT(zeile(y, y + 12), 50) << "line at " << y;
        EXPECT_EQ(zeile(y + 13, y + 18), 0) << "below the line at " << y;
    }

    Schirm_Ablegen("-finanzen");
    ASSERT_EQ(knopf(ANSICHT_STADION), 1);
    leer = Panel(437, 110);
    // the stadium's ground in the 440 x 280 picture, composed at (40, 90) and
    // scaled to 380 x 200 at (20, 60): its point (17, 22) lies under panel
    // (20 + 50, 60 + 80), away from the stands
    EXPECT_EQ(Panel(20 + 50, 60 + 80), 17415);
    Schirm_Ablegen("-stadion");
    EXPECT_EQ(Panel(30, 130), leer) << "colour 0 of the picture shows the panel";
    // the ground's last rows too: at 200/280 of the picture's scale they end
    // 213 rows below the picture's top, inside the view's cell
    int boden = 0;
    for (int x = 60; x < 380; x++) boden += Panel(x, 60 + 210) != leer;
    EXPECT_GT(boden, 250) << "the stadium's bottom rows are cut off";
    for (int x = 4; x < 436; x++) ASSERT_EQ(Panel(x, 60 + 214), leer) << "nothing below the picture, x " << x;
    EXPECT_EQ(knopf(ANSICHT_STADION), -1) << "the shown view's button changes nothing";
}

// ---- The vote's outcomes ----------------------------------------------------------

class Vereinswahl_Ausgang_Test : public Wahl_Schirm {
protected:
    // A start value that gives at least three offers.
    static int Angebote_Vorbereiten()
    {
        for (int32_t s = 1;; s += 7919) {
            if (Generate_Vereins_Angebote(s) >= 3) {
                Angebots_Startwert = s;
                return Angebote_Anzahl;
            }
        }
    }
};

TEST_F(Vereinswahl_Ausgang_Test, AManagerTheBoardKeepsStaysAfterTheClick)
{
    Wahl_Gewinnen();
    const uint64_t t0 = Host_Time_Us();
    Klick_Bei(t0 + 3500000, 600, 20);
    Waechter(t0 + 30000000);
    EXPECT_EQ(Handle_Vereinswahl(), 1);
    EXPECT_EQ(Auto_Klick, 0);
    EXPECT_EQ(Manager[0].Verein, VEREIN);
    EXPECT_TRUE(Requester_Aufrufe().empty());
    EXPECT_GT(Vereinswahl_Stimmen[29].ja_gesamt, 49);
}

TEST_F(Vereinswahl_Ausgang_Test, ADismissedManagerChoosesAnOfferAndTakesItOnTheSecondTry)
{
    Wahl_Verlieren();
    const int n = Angebote_Vorbereiten();
    const int wahl = n / 2 == 0 ? 1 : 0;  // not the one chosen at first
    Requester_Antworten({1, 0, 1, 1, 1});  // the first change is refused at the second question
    const uint64_t t0 = Host_Time_Us();
    uint64_t t = Klick_Bei(t0 + 3500000, 600, 20);     // the click after the vote
    t = Klick_Bei(t + 1000000, 600, 20, 2);            // the right button: a notice
    t = Klick_Bei(t + 1000000, 600, 20);               // closes it
    t = Klick_Bei(t + 1000000, Wechsel_Wappen_X(wahl, n) + 28, WECHSEL_WAPPEN_Y + 28);
    t = Klick_Bei(t + 1000000, 300, 470);              // change: refused
    t = Klick_Bei(t + 1000000, 300, 470);              // change: taken
    Waechter(t + 30000000);
    EXPECT_EQ(Handle_Vereinswahl(), 0);
    EXPECT_EQ(Auto_Klick, 0) << "the script alone led to the change";
    EXPECT_EQ(Angebot_Gewaehlt, wahl);
    EXPECT_EQ(Manager[0].Verein, Vereins_Angebote[wahl].verein);
    EXPECT_TRUE(Vereins_Flags[Manager[0].Verein] & F_MENSCH);
    EXPECT_FALSE(Vereins_Flags[VEREIN] & F_MENSCH);
    const auto& a = Requester_Aufrufe();
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].art, Requester_Art::HINWEIS);
    EXPECT_EQ(a[0].text, "Sie m\x81ssen schon ein Angebot annehmen!");
    for (size_t i = 1; i < a.size(); i++) EXPECT_EQ(a[i].art, Requester_Art::FRAGE);
}

TEST_F(Vereinswahl_Ausgang_Test, WithNobodyAtTheMouseTheChosenOfferIsTaken)
{
    Wahl_Verlieren();
    const int n = Angebote_Vorbereiten();
    Auto_Klick = 1;
    Requester_Antworten({0});  // a prepared no first; the auto-click then says yes
    EXPECT_EQ(Handle_Vereinswahl(), 0);
    EXPECT_EQ(Angebot_Gewaehlt, n / 2);
    EXPECT_EQ(Manager[0].Verein, Vereins_Angebote[n / 2].verein);
    EXPECT_EQ(Requester_Aufrufe().size(), 4u);
}

}  // namespace
