#include "match/kommentar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "match/spielzustand.h"
#include "platform/host/cp437.h"
#include "support/szene_fixture.h"
#include "system/start.h"
#include "world/zufall.h"

namespace {

// A scene of two sides on the grid; the holder's decision is written into
// the scene fields by hand, as the holder's rules would leave it.
class Kommentar_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(Auswahl_Variablen, 0, sizeof Auswahl_Variablen);
        Kommentar_Reset();
        welt.Szene(0, {{0, 1, 12}, {3, 20, 12}, {4, 25, 8}, {9, 36, 12}, {11, 41, 12}, {14, 30, 12}, {15, 36, 12}}, 20, 12);
        Calc_Kommentar_Auswahl(KOMMENTAR_RESET, 0, 0);
    }
    void TearDown() override { Start_Flags.LOWMEM = 0; }
    // The holder's decision: action, ball from and to, his and the target's distance.
    void Entscheidung(int aktion, int von_x, int nach_x, int distanz, int ziel)
    {
        Spielzustand_Record& s = Spielzustand;
        s.Ball_Aktion = uint8_t(aktion);
        s.Ball_Vorher[0] = uint8_t(von_x);
        s.Ball_Vorher[1] = 12;
        s.Ball_Zelle[0] = uint8_t(nach_x);
        s.Ball_Zelle[1] = 12;
        s.Distanz = uint8_t(distanz);
        s.Ziel_Distanz = uint8_t(ziel);
        s.Dritter = 0;
        s.Duell_Verloren = 0;
        s.Szenen_Ende = 0;
    }
    static std::string Satz(int reihe, int variante) { return Kommentar_Tabelle[reihe][variante]; }
    Szenen_Welt welt;
};

TEST_F(Kommentar_Test, AfterAResetVariableSixIsTwoAndNoNewManIsAnnounced)
{
    for (int saat = 0; saat < 40; saat++) {
        Init_Zufall(uint32_t(saat));
        Calc_Kommentar_Auswahl(KOMMENTAR_RESET, 0, 0);
        EXPECT_EQ(Kommentar_Gedaechtnis.Seite, -1);
        EXPECT_EQ(Kommentar_Gedaechtnis.Vorheriger, -1);
        Entscheidung(K_LAUF, 20, 22, 20, 40);  // the target lies farther away: played back
        Calc_Kommentar_Auswahl(3, 0, 0);
        EXPECT_EQ(Auswahl_Variablen[6], 2);
        EXPECT_NE(Kommentar_Ereignis.Ereignis, K_NEUER_MANN);
        EXPECT_EQ(Kommentar_Gedaechtnis.Letzter, Szenen_Welt::Spieler_Von(3));
    }
    // on the same side a ball played back gives 1
    Entscheidung(K_PASS, 22, 15, 20, 27);
    Calc_Kommentar_Auswahl(3, 0, 0);
    EXPECT_EQ(Auswahl_Variablen[6], 1);
}

// The second of two runs by the same player is not remarked on, unless it
// ran into a tackler.
TEST_F(Kommentar_Test, TwoRunsOfOnePlayerGiveOneRemark)
{
    for (int saat = 0; saat < 40; saat++) {
        Init_Zufall(uint32_t(saat));
        Calc_Kommentar_Auswahl(KOMMENTAR_RESET, 0, 0);
        Entscheidung(K_PASS, 20, 25, 22, 17);
        Calc_Kommentar_Auswahl(4, 0, 0);
        Entscheidung(K_LAUF, 25, 26, 17, 16);
        Calc_Kommentar_Auswahl(3, 0, 0);
        Entscheidung(K_LAUF, 26, 27, 16, 15);
        Calc_Kommentar_Auswahl(3, 0, 0);
        EXPECT_EQ(Kommentar_Ereignis.Ereignis, K_KEIN) << saat;
        // into a tackler: the duel is told all the same
        Entscheidung(K_LAUF, 27, 28, 15, 14);
        Spielzustand.Dritter = 15;  // scene index 14 + 1
        Calc_Kommentar_Auswahl(3, 0, 0);
        EXPECT_EQ(Kommentar_Ereignis.Ereignis, K_DUELL_GEWONNEN) << saat;
        EXPECT_EQ(Kommentar_Ereignis.Gegenspieler, Szenen_Welt::Spieler_Von(14));
    }
}

// A lost duel: the tackler is remembered, and a remark raised later in the
// tick does not replace it.
TEST_F(Kommentar_Test, ALostDuelKeepsItsRemark)
{
    Entscheidung(K_LAUF, 20, 21, 22, 21);
    Spielzustand.Dritter = 15;
    Spielzustand.Duell_Verloren = 1;
    Calc_Kommentar_Auswahl(3, 0, 0);
    ASSERT_EQ(Kommentar_Ereignis.Ereignis, K_DUELL_VERLOREN);
    EXPECT_EQ(Kommentar_Gedaechtnis.Letzter, Szenen_Welt::Spieler_Von(14));
    EXPECT_EQ(Kommentar_Gedaechtnis.Vorheriger, Szenen_Welt::Spieler_Von(14));
    Calc_Kommentar_Auswahl(4, 0, K_FREI);
    EXPECT_EQ(Kommentar_Ereignis.Ereignis, K_DUELL_VERLOREN);
    // otherwise an explicit event is pending at once, the variables untouched
    Kommentar_Gedaechtnis.Ereignis = K_LAUF;
    Auswahl_Variablen[3] = 77;
    Calc_Kommentar_Auswahl(4, 0, K_FREI);
    EXPECT_EQ(Kommentar_Ereignis.Ereignis, K_FREI);
    EXPECT_EQ(Kommentar_Ereignis.Spieler, Szenen_Welt::Spieler_Von(4));
    EXPECT_EQ(Kommentar_Ereignis.Variablen[2], 77);
}

// A shot after a ball controlled in the air close to goal becomes a header
// half the time, and a header is told as one ("%c köpft."), as often as a
// shot is told as a shot; it is never told as a plain shot.
TEST_F(Kommentar_Test, AHeaderIsToldAsAHeader)
{
    int koepfe = 0, erzaehlt = 0;
    for (int saat = 0; saat < 60; saat++) {
        Init_Zufall(uint32_t(saat));
        Calc_Kommentar_Auswahl(KOMMENTAR_RESET, 0, 0);
        Entscheidung(K_SCHUSS, 35, 41, 5, 0);
        Spielzustand.Luft_Kontrolle = 1;
        Spielzustand.Fehlschuss = 0;
        Calc_Kommentar_Auswahl(3, 0, 0);
        Spielzustand.Luft_Kontrolle = 0;
        if (Kommentar_Gedaechtnis.Ereignis != K_KOPFBALL) continue;
        koepfe++;
        EXPECT_NE(Kommentar_Ereignis.Ereignis, K_SCHUSS) << saat;
        erzaehlt += Kommentar_Ereignis.Ereignis == K_KOPFBALL;
    }
    EXPECT_GT(koepfe, 15);
    EXPECT_GT(erzaehlt, koepfe / 2);
}

// The end of a scene is told when nothing else is: 12 for a stop, 11 for a
// ball out of play. The same player again: no new man is announced.
TEST_F(Kommentar_Test, TheEndOfTheScene)
{
    for (int ende : {1, 2, 3, 4}) {
        Calc_Kommentar_Auswahl(KOMMENTAR_RESET, 0, 0);
        Entscheidung(K_LAUF, 20, 21, 22, 21);
        Spielzustand.Szenen_Ende = uint8_t(ende);
        Calc_Kommentar_Auswahl(3, 0, 0);
        EXPECT_EQ(Kommentar_Ereignis.Ereignis, ende == 3 ? K_UNTERBROCHEN : K_AUS) << ende;
        EXPECT_EQ(Kommentar_Ereignis.Variablen[8], ende);
    }
}

TEST_F(Kommentar_Test, TheChoiceVariablesOfTheBallsWay)
{
    struct Fall {
        int von_x, von_y, nach_x, nach_y, luft;
        uint8_t v2, v3, v4, v5, v8;
    } faelle[] = {
        {20, 12, 21, 12, 0, 2, 1, 3, 2, 1},   // a step along row 12
        {20, 12, 25, 3, 1, 1, 2, 3, 2, 2},    // lofted, 5 columns and 9 rows
        {20, 12, 30, 13, 0, 2, 4, 1, 2, 1},   // far along the pitch
        {20, 12, 28, 10, 0, 2, 2, 2, 2, 2},   // 8 columns: 2 instead of 3
        {20, 2, 8, 20, 0, 2, 4, 4, 1, 2},     // 12 columns, 18 rows, into the block
    };
    for (const Fall& f : faelle) {
        Entscheidung(K_LAUF, f.von_x, f.nach_x, 20, 20);
        Spielzustand.Ball_Vorher[1] = uint8_t(f.von_y);
        Spielzustand.Ball_Zelle[1] = uint8_t(f.nach_y);
        Spielzustand.Ball_In_Luft = uint8_t(f.luft);
        Calc_Kommentar_Auswahl(3, 0, 0);
        const uint8_t* v = Auswahl_Variablen;
        EXPECT_EQ(v[2], f.v2);
        EXPECT_EQ(v[3], f.v3);
        EXPECT_EQ(v[4], f.v4) << f.nach_x << " " << f.nach_y;
        EXPECT_EQ(v[5], f.v5);
        EXPECT_EQ(v[8], f.v8);
    }
    EXPECT_EQ(Auswahl_Variablen[10], 0) << "variable 10 is never set";
}

TEST_F(Kommentar_Test, TheEventRecordInItsFrameLayout)
{
    Kommentar_Ereignis_Record e;
    e.Ereignis = 9;
    for (int i = 0; i < 11; i++) e.Variablen[i] = uint8_t(i + 1);
    e.Heim = 5;
    e.Gast = 300;
    e.Spieler = -1;
    e.Distanz = 17;
    uint8_t b[KOMMENTAR_EREIGNIS_GROESSE];
    std::memset(b, 0xEE, sizeof b);
    Write_Kommentar_Ereignis(e, b);
    EXPECT_EQ(b[0], 9);
    EXPECT_EQ(b[11], 11);
    EXPECT_EQ(b[12], 5);
    EXPECT_EQ(b[14], 300 & 0xFF);
    EXPECT_EQ(b[15], 300 >> 8);
    EXPECT_EQ(b[16], 0xFF);
    EXPECT_EQ(b[17], 0xFF);
    EXPECT_EQ(b[26], 17);
    EXPECT_EQ(b[28], 0);
    EXPECT_EQ(b[29], 0);
}

// ---- the lines

class Kommentar_Zeile_Test : public Kommentar_Test {
protected:
    void Ereignis(int code)
    {
        Kommentar_Ereignis.Ereignis = uint8_t(code);
        Kommentar_Ereignis.Spieler = int16_t(Szenen_Welt::Spieler(0, 3));
    }
};

TEST_F(Kommentar_Zeile_Test, BallOutIsAlwaysTheBallOverTheBar)
{
    for (int v1 : {0, 1, 2}) {
        Auswahl_Variablen[1] = uint8_t(v1);
        for (int i = 0; i < 5; i++) {
            Ereignis(K_AUS);
            Make_Kommentar();
            EXPECT_EQ(Cp437_To_Utf8(Kommentar_Text), "Der Ball fliegt knapp über das Tor.");
            EXPECT_STREQ(Kommentar_Skript, "K T0011X0001X0001 ");
        }
    }
}

TEST_F(Kommentar_Zeile_Test, LowMemoryKeepsTheLineWithoutScript)
{
    Start_Flags.LOWMEM = 1;
    Ereignis(K_PFIFF);
    Make_Kommentar();
    EXPECT_EQ(std::string(Kommentar_Text), "Der Schiri pfeift.");
    EXPECT_STREQ(Kommentar_Skript, "");
}

// The card of a whistled foul picks the sentence; an injury alone has none.
TEST_F(Kommentar_Zeile_Test, TheCardSentence)
{
    Auswahl_Variablen[1] = 2;
    for (int karte : {1, 2, 3}) {
        Auswahl_Variablen[12] = uint8_t(karte);
        Ereignis(K_KARTE);
        Make_Kommentar();
        EXPECT_EQ(Kommentar_Skript[2], 'T') << karte;
        EXPECT_NE(std::string(Kommentar_Skript).find("X" + std::string(3, '0') + std::to_string(karte) + " "),
                  std::string::npos)
            << Kommentar_Skript;
    }
    Auswahl_Variablen[12] = 0;
    Make_Kommentar();
    EXPECT_STREQ(Kommentar_Text, "");
    EXPECT_STREQ(Kommentar_Skript, "K ");
}

// Before the first choice of a run the player is "Er": the event's row with
// the pronoun, its speech row the table row; an event without one keeps its own.
TEST_F(Kommentar_Zeile_Test, ThePronounRowBeforeTheFirstChoice)
{
    EXPECT_EQ(Pronomen_Zeile(K_SCHUSS), 25);
    EXPECT_EQ(Pronomen_Zeile(K_FOUL_GEGNER), 39);
    EXPECT_EQ(Pronomen_Zeile(K_ANLAUF), 43);
    EXPECT_EQ(Pronomen_Zeile(K_AUS), -1);
    Auswahl_Variablen[1] = 0;
    Auswahl_Variablen[12] = 1;
    Ereignis(K_KARTE);
    Make_Kommentar();
    EXPECT_EQ(std::string(Kommentar_Text), Satz(40, 0));
    EXPECT_EQ(std::string(Kommentar_Skript).substr(0, 8), "K T0040X");
    Ereignis(K_PFIFF);
    Make_Kommentar();
    EXPECT_EQ(std::string(Kommentar_Text), Satz(20, 0));
    // a mis-hit has eight sentences with the name and two with "Er": the
    // others keep the name's row rather than saying nothing
    for (int i = 0; i < 40; i++) {
        Ereignis(K_FEHLSCHUSS);
        Make_Kommentar();
        EXPECT_STRNE(Kommentar_Text, "");
        const std::string skript = Kommentar_Skript;
        EXPECT_TRUE(skript.rfind("K T0013X", 0) == 0 || skript.rfind("K T0034X", 0) == 0) << skript;
    }
}

// A 3-D record names row and sentence; its club fills %ig.
TEST_F(Kommentar_Zeile_Test, AThreeDRecord)
{
    const int verein = Szenen_Welt::GAST;
    const uint8_t satz[KOMMENTAR_3D_SATZ] = {K_TOR, 1, 0, 0, 0, 0, 0, 0, uint8_t(verein), 0};
    Make_Kommentar(satz);
    ASSERT_EQ(Satz(K_TOR, 1).substr(0, 8), "Tor f\201r ");
    EXPECT_EQ(std::string(Kommentar_Text).substr(0, 8), "Tor f\201r ");
    EXPECT_EQ(std::string(Kommentar_Skript).substr(0, 20), "K T0023X0001X0002 E0");
    // a record naming no sentence leaves the line empty
    const uint8_t leer[KOMMENTAR_3D_SATZ] = {K_PFIFF, 5};
    Make_Kommentar(leer);
    EXPECT_STREQ(Kommentar_Text, "");
}

}  // namespace
