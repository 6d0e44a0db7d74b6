#include "screens/squad/teamkabine_seite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "gfx/bild.h"

#include "match/spielrunde.h"
#include "system/einstellungen.h"
#include "system/schirm_bilder.h"
#include "support/ereignis_welt.h"
#include "support/paarung.h"
#include "system/start.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/zufall.h"

namespace {

constexpr int KABINE_VEREIN = 5;

class Teamkabine_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(KABINE_VEREIN);
        for (int32_t& f : Manager[0].Halbzeit) f = 0;
        Kabine = Kabine_Zustand{};
    }
    void TearDown() override
    {
        Spielrunden_Anzahl = 0;
        Ereignis_Welt_Ende();
    }
    static int32_t& Feld(int f) { return Manager[0].Halbzeit[f]; }
    // Manager 0's club at half time of a cup match against club 6 at the
    // score given, with threats and appeals made in earlier breaks.
    void Halbzeit(int tore, int gegentore)
    {
        Spielmodus = 1;
        Manager_Anzahl = 1;
        Spielrunde& r = Eine_Paarung(1, KABINE_VEREIN, 6);
        wort = Make_Ergebnis_Wort(tore, gegentore, MARKE_NORMAL);
        r.Ergebnis = &wort;
        Feld(HZ_DROHUNGEN) = 7;
        Feld(HZ_APPELLE) = 2;
        Start_Flags.Install_Stufe = 0;  // no CD track, whose choice would take a random number
    }
    uint16_t wort = 0;
};

TEST_F(Teamkabine_Test, TheStartValueIsBroughtInto30To170)
{
    struct Fall {
        int tore, gegentore, von, bis;
    } faelle[] = {
        {3, 0, 30, 170},  // far ahead: brought down below 170
        {9, 0, 165, 170},
        {0, 9, 30, 35},   // far behind: climbs to 30 in steps of 3 to 6
        {1, 1, 165, 170},  // level: every start above 170 comes down
        {0, 3, 125, 155},  // behind: 20 a goal below, left there
    };
    for (const Fall& f : faelle)
        for (uint32_t saat = 1; saat <= 40; saat++) {
            Init_Zufall(saat);
            const int c = Kabine_Startwert(200, f.tore, f.gegentore);
            EXPECT_GE(c, f.von) << f.tore << ":" << f.gegentore << " seed " << saat;
            EXPECT_LE(c, f.bis) << f.tore << ":" << f.gegentore << " seed " << saat;
        }
}

TEST_F(Teamkabine_Test, ThreatsWearOutAndRepeatedClicksTurnTheSlopeDown)
{
    // the sixth threat of a break starts from reaction 7
    Feld(HZ_DROHUNGEN) = 5;
    Kabine.reaktion[0] = 2;
    Kabine.d = 0;
    Kabine_Klick(0, 0);
    EXPECT_EQ(Kabine.d, 3);  // the slope of the old reaction 2
    EXPECT_GE(Kabine.reaktion[0], 8);
    EXPECT_LE(Kabine.reaktion[0], 9);
    EXPECT_EQ(Feld(HZ_DROHUNGEN), 6);
    EXPECT_EQ(Kabine.zaehler[0], 1);
    // the fifth still climbs from where it stands
    Feld(HZ_DROHUNGEN) = 3;
    Kabine.reaktion[1] = 2;
    Kabine_Klick(0, 1);
    EXPECT_GE(Kabine.reaktion[1], 3);
    EXPECT_LE(Kabine.reaktion[1], 4);
    // clicked again and again, a threat sinks the curve
    Kabine.reaktion[2] = 1;
    int letzte = 0;
    for (int i = 0; i < 8; i++) {
        const int d = Kabine.d;
        Kabine_Klick(0, 2);
        letzte = Kabine.d - d;
    }
    EXPECT_LT(letzte, 0);
    EXPECT_EQ(Kabine.reaktion[2], 9);
}

TEST_F(Teamkabine_Test, PromisesAndAppealsByTheirRules)
{
    // important-match calls above 4 in a break fix the reaction at 7
    Feld(HZ_APPELLE) = 4;
    Kabine.reaktion[KABINE_WICHTIG] = 2;
    Kabine_Klick(0, KABINE_WICHTIG);
    EXPECT_EQ(Kabine.reaktion[KABINE_WICHTIG], 7);
    // the victory appeal climbs to 7 at most
    Kabine.reaktion[KABINE_SIEG] = 7;
    Kabine_Klick(0, KABINE_SIEG);
    EXPECT_EQ(Kabine.reaktion[KABINE_SIEG], 7);
    // days off: one more day promised
    Kabine.reaktion[KABINE_FREI] = 3;
    Kabine_Klick(0, KABINE_FREI);
    EXPECT_EQ(Feld(HZ_TRAININGSFREI), 1);
    EXPECT_EQ(Kabine.reaktion[KABINE_FREI], 4);
    // the bonus: within 5,000 DM it climbs; beyond, it may turn negative at once
    Kabine.praemie_start = 1000;
    Feld(HZ_PRAEMIE) = 1000;
    Kabine.reaktion[KABINE_PRAEMIE] = 0;
    Kabine_Klick(0, KABINE_PRAEMIE);
    EXPECT_EQ(Feld(HZ_PRAEMIE), 1500);
    EXPECT_EQ(Kabine.zaehler[KABINE_PRAEMIE], 500);
    EXPECT_EQ(Kabine.reaktion[KABINE_PRAEMIE], 1);
    std::set<int> gesehen;
    for (int i = 0; i < 30; i++) {
        Feld(HZ_PRAEMIE) = 6000;
        Kabine.reaktion[KABINE_PRAEMIE] = 2;
        Kabine_Klick(0, KABINE_PRAEMIE);
        gesehen.insert(Kabine.reaktion[KABINE_PRAEMIE]);
    }
    EXPECT_EQ(gesehen, (std::set<int>{3, 6}));
}

TEST_F(Teamkabine_Test, WithoutAScreenTheBreakRunsThroughAndStoresItsValue)
{
    Halbzeit(3, 0);
    Init_Zufall(77);
    Zufall_Spiel_Zustand = 1234;
    Call_Teamkabine();
    const int32_t wert = Feld(HZ_MOTIVATION);
    EXPECT_EQ(Feld(HZ_DROHUNGEN), 4);
    EXPECT_EQ(Feld(HZ_APPELLE), 1);
    // the same break again: the same curve, computed step by step
    Init_Zufall(77);
    Zufall_Spiel_Zustand = 1234;
    Kabine = Kabine_Zustand{};
    Kabine.c = 200;
    Kabine.t = Get_Zufall_Spiel(10, 20);
    Kabine.d = Get_Zufall_Spiel(0, 6) - 3;
    Kabine.c = Kabine_Startwert(Kabine.c, 3, 0);
    Feld(HZ_APPELLE) = 2;
    Kabine_Reaktionen_Start(0);
    for (int s = 0; s < KABINE_SCHRITTE; s++) Kabine_Schritt(s);
    EXPECT_EQ(wert, Kabine.c);
    EXPECT_GE(wert, 1);
    EXPECT_LE(wert, 399);
    // a manager whose club does not play keeps the plain 200
    Manager[0].Verein = 7;
    Call_Teamkabine();
    EXPECT_EQ(Feld(HZ_MOTIVATION), 200);
}

// The curve grows a step a tick on the fills kept of the steps before; each
// drawing is the plot one drawing of as many steps lays from the background,
// also after a step the curve passed changed and with fewer steps.
TEST_F(Teamkabine_Test, TheGrowingCurveIsTheCurveDrawnAtOnce)
{
    Bild* rasen = Global_Rasen_Bild;
    Bild* arbeit = Arbeits_Bild;
    Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
    Arbeits_Bild = Alloc_Bild(640, 480, 16);
    ASSERT_TRUE(Global_Rasen_Bild && Arbeits_Bild);
    auto* grund = reinterpret_cast<uint16_t*>(Global_Rasen_Bild->Map->Pixel);
    const int zeile = Global_Rasen_Bild->Map->Zeilen_Bytes / 2;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) grund[y * zeile + x] = uint16_t(x * 37 + y * 101);
    for (int s = 0; s < KABINE_SCHRITTE; s++) Kabine.kurve[s] = 1 + (s * 53) % 239;
    auto bild = [] {
        const uint8_t* p = Arbeits_Bild->Map->Pixel;
        return std::vector<uint8_t>(p, p + size_t(Arbeits_Bild->Map->Zeilen_Bytes) * 480);
    };
    auto auf_einmal = [&](int n, int fertig) {
        Get_Tabelle_Teamkabine("Halbzeit");
        Draw_Motivationskurve(n, fertig);
        return bild();
    };
    Get_Tabelle_Teamkabine("Halbzeit");
    for (int n = 1; n <= 120; n++) Draw_Motivationskurve(n, 0);
    const std::vector<uint8_t> gewachsen = bild();
    EXPECT_TRUE(gewachsen == auf_einmal(120, 0));
    struct Fall {
        const char* name;
        int schritt_neu;  // a step of the curve set anew before the drawing, or -1
        int n, fertig;
    } const faelle[] = {
        {"one step more", -1, 121, 0},
        {"a step drawn before changed", 40, 122, 0},
        {"the first step changed", 0, 123, 0},
        {"fewer steps, the curve done", -1, 60, 1},
        {"all steps", -1, KABINE_SCHRITTE, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Get_Tabelle_Teamkabine("Halbzeit");
        for (int n = 1; n <= 120; n++) Draw_Motivationskurve(n, 0);
        if (f.schritt_neu >= 0) Kabine.kurve[f.schritt_neu] = 239 - Kabine.kurve[f.schritt_neu];
        Draw_Motivationskurve(f.n, f.fertig);
        const std::vector<uint8_t> weiter = bild();
        EXPECT_TRUE(weiter == auf_einmal(f.n, f.fertig));
        if (f.schritt_neu >= 0) Kabine.kurve[f.schritt_neu] = 239 - Kabine.kurve[f.schritt_neu];
    }
    Free_Teamkabine();
    Free_Bild(Global_Rasen_Bild);
    Free_Bild(Arbeits_Bild);
    Global_Rasen_Bild = rasen;
    Arbeits_Bild = arbeit;
}

TEST_F(Teamkabine_Test, WithTheDressingRoomSwitchedOffTheBreakLeavesThePlainValue)
{
    Halbzeit(0, 2);
    Feld(HZ_MOTIVATION) = 55;
    Optionen_Schalter[11] = 1;  // "Teamkabine" off
    Call_Teamkabine();
    Optionen_Schalter[11] = 0;
    EXPECT_EQ(Feld(HZ_MOTIVATION), 200);
    EXPECT_EQ(Feld(HZ_DROHUNGEN), 7) << "no break, nothing wears off";
    EXPECT_EQ(Feld(HZ_APPELLE), 2);
}

}  // namespace

TEST(Teamkabine_Texte, OneDayOffIsOneTag)
{
    struct Fall {
        int tage;
        const char* text;
    } faelle[] = {{0, "0 Tage"}, {1, "1 Tag"}, {2, "2 Tage"}, {11, "11 Tage"}};
    for (const Fall& f : faelle) EXPECT_EQ(Trainingsfrei_Text(f.tage), f.text);
}
