// The marketing page: signing offers, the follow-up view, the option that
// falls due, the board and shirt pictures, the investments, and the Verein
// menu driven through scripted input.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "business/werbung.h"
#include "gfx/bild.h"
#include "gfx/primitive.h"
#include "screens/club/marketing.h"
#include "screens/club/menu_verein.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "support/ui_spiel.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/eingabe.h"
#include "system/schirm_bilder.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"

namespace {

// Writes one contract or offer at p. The record is cleared first, so a test that needs
// WERBUNG_ANSEHEN writes it after this call. Number, months, option and sponsor are cut to one
// byte each.
void Vertrag(uint8_t* p, int32_t betrag, int nummer, int monate, int option, int firma)
{
    std::memset(p, 0, WERBUNG_GROESSE);
    Schreibe_U32(p + WERBUNG_BETRAG, uint32_t(betrag));
    p[WERBUNG_NUMMER] = uint8_t(nummer);
    p[WERBUNG_MONATE] = uint8_t(monate);
    p[WERBUNG_OPTION] = uint8_t(option);
    p[WERBUNG_FIRMA] = uint8_t(firma);
}

// Contracts lie in Manager[0].Werbeplatz, offers behind Get_Werbe_Angebot, and the page's view of
// both in Marketing_Zustand. After changing either, a test calls Build_Marketing_Status for the
// free slots and Build_Werbe_Angebote for the offer shown, because accepting works on that state.
class Marketing_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(Alloc_Weltdaten());
        Ein_Mensch(0, Mensch_Flagge::Lassen);
        Manager[0].Kontostand = 5000000;
    }
    void TearDown() override
    {
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    Manager_Satz& mg() { return Manager[0]; }
    // Boards 0 to n - 1 carry running contracts of sponsor 1, each its own number.
    void Banden_Belegt(int n)
    {
        // The amounts fall from 9000 by one per board, so the boards already stand in order,
        // dearest first. Numbers from 100 up keep them apart from the numbers the tests give out
        // themselves.
        for (int s = 0; s < n; s++) Vertrag(mg().Werbeplatz[s], 9000 - s, 100 + s, 12, 0, 1);
    }
    // The messages to come are each clicked away.
    static void Klicks(int n)
    {
        uint64_t t = 0;
        // The clicks are queued before the call under test, which waits in its message boxes. The
        // first comes 300 ms from now, each later one 300 ms after the time returned for the one
        // before; t is 0 only until the first is placed.
        for (int i = 0; i < n; i++) t = Ui_Spiel_Klick(320, 240, 1, t ? t + 300000 : Host_Time_Us() + 300000);
    }
    // Searches every dialog recorded so far, not just the last, and a part of the text is enough.
    bool Text_Gezeigt(const std::string& teil)
    {
        for (const Requester_Aufruf& a : Requester_Aufrufe())
            if (a.text.find(teil) != std::string::npos) return true;
        return false;
    }
};

// ---- Signing offers -----------------------------------------------------------------

TEST_F(Marketing_Test, ABoardOfferNeedsRoomForAllItsBoards)
{
    Banden_Belegt(12);
    uint8_t* o = Get_Werbe_Angebot(0, 4);
    // In an offer the number field says how many boards it wants. Twelve of the 14 are taken, so
    // this one asks for three where two are free.
    Vertrag(o, 7000, 3, 24, 0, 4);
    // Whole slots are compared, follow-up part included, so that a board placed before the
    // shortage was noticed would show up.
    uint8_t vorher[WERBEPLAETZE][24];
    std::memcpy(vorher, mg().Werbeplatz, sizeof vorher);
    Build_Marketing_Status();
    Build_Werbe_Angebote();
    ASSERT_EQ(Marketing_Zustand.Frei_Anzahl, 2);
    ASSERT_EQ(Marketing_Zustand.Gezeigt, o);
    Klicks(2);
    Verein_Annehmen(nullptr);
    EXPECT_TRUE(Text_Gezeigt("Es sind leider nicht gen\x81gend Werbepl\x84tze frei!"));
    EXPECT_TRUE(Text_Gezeigt("Versuchen Sie es mit einem Nachfolgevertrag!"));
    EXPECT_EQ(std::memcmp(vorher, mg().Werbeplatz, sizeof vorher), 0);
    EXPECT_EQ(Get_Werbe_Betrag(o), 7000);
}

TEST_F(Marketing_Test, AcceptedBoardsLandFromSlotThirteenDownUnderOneNumber)
{
    Banden_Belegt(10);
    // The next contract number to give out. The new boards carry 7 and the counter moves on to 8;
    // the 3 in the offer is its board count and is not copied.
    Werbe_Nummer = 7;
    uint8_t* o = Get_Werbe_Angebot(0, 2);
    Vertrag(o, 5000, 3, 12, 12, 2);
    Build_Marketing_Status();
    Build_Werbe_Angebote();
    ASSERT_EQ(Accept_Werbe_Angebot(), Annahme::ANGENOMMEN);
    EXPECT_EQ(Get_Werbe_Betrag(o), 0);
    EXPECT_EQ(Werbe_Nummer, 8);
    // from slot 13 down, then sorted behind the dearer boards
    int neu = 0;
    for (int s = 0; s < BANDEN; s++) {
        const uint8_t* p = mg().Werbeplatz[s];
        // Sponsor 2 marks the new boards, as Banden_Belegt uses sponsor 1.
        if (p[WERBUNG_FIRMA] != 2) continue;
        neu++;
        EXPECT_EQ(Get_Werbe_Betrag(p), 5000) << s;
        EXPECT_EQ(p[WERBUNG_NUMMER], 7) << s;
        EXPECT_EQ(p[WERBUNG_OPTION], 12) << s;
        EXPECT_EQ(Get_Werbe_Betrag(p + WERBUNG_FOLGEVERTRAG), 0) << s;
    }
    EXPECT_EQ(neu, 3);
    EXPECT_EQ(Count_Sponsor_Banden(0, 7), 3);
    // The boards went into slots 13, 12 and 11. Sorting closes the gap at 10, so they end in 10 to
    // 12 and slot 13 is empty again.
    EXPECT_EQ(Get_Werbe_Betrag(mg().Werbeplatz[13]), 0);
}

TEST_F(Marketing_Test, ShirtAndTvGoIntoTheirSlotOfTheView)
{
    // A running TV contract blocks the TV slot in the view of current contracts, and is what
    // allows a follow-up in the other view.
    Vertrag(mg().Werbeplatz[WERBEPLATZ_TV], 40000, 0, 6, 0, 1);
    struct Fall {
        int art, ansicht, slot, teil;
        Annahme soll;
    } faelle[] = {
        {MARKETING_TRIKOT, 0, WERBEPLATZ_TRIKOT, 0, Annahme::ANGENOMMEN},
        {MARKETING_TRIKOT, 1, WERBEPLATZ_TRIKOT, 1, Annahme::KEIN_PLATZ},  // no running shirt contract yet
        {MARKETING_TV, 1, WERBEPLATZ_TV, 1, Annahme::ANGENOMMEN},
        {MARKETING_TV, 0, WERBEPLATZ_TV, 0, Annahme::KEIN_PLATZ},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "kind " << f.art << ", view " << f.ansicht);
        // Without this, the shirt contract accepted in the first case would be running in the
        // second, and its follow-up would be accepted.
        std::memset(mg().Werbeplatz[WERBEPLATZ_TRIKOT], 0, 24);
        uint8_t* o = Get_Werbe_Angebot(f.art, 1);
        Vertrag(o, 22222, 1, 12, 0, 1);
        // Kind and view have to be set before the two Build calls, which work out the free slots
        // and the offer list from them.
        Marketing_Zustand.Art = f.art;
        Marketing_Zustand.Ansicht = f.ansicht;
        Build_Marketing_Status();
        Build_Werbe_Angebote();
        EXPECT_EQ(Accept_Werbe_Angebot(), f.soll);
        // Picks the half of the slot the case is about: the running contract at its start or the
        // follow-up behind it.
        const int32_t im_platz = Get_Werbe_Betrag(mg().Werbeplatz[f.slot] + (f.teil ? WERBUNG_FOLGEVERTRAG : 0));
        // Checked in both directions: an accepted offer moves its amount into the slot and is
        // emptied, a refused one does neither.
        EXPECT_EQ(im_platz == 22222, f.soll == Annahme::ANGENOMMEN);
        EXPECT_EQ(Get_Werbe_Betrag(o) == 0, f.soll == Annahme::ANGENOMMEN);
    }
}

// ---- Offer list and slot states ------------------------------------------------------

TEST_F(Marketing_Test, AmongEqualOffersTheFirstIsShown)
{
    Vertrag(Get_Werbe_Angebot(0, 1), 300, 1, 12, 0, 1);
    Vertrag(Get_Werbe_Angebot(0, 3), 900, 1, 12, 0, 3);
    Vertrag(Get_Werbe_Angebot(0, 6), 900, 1, 12, 0, 6);
    Build_Werbe_Angebote();
    EXPECT_EQ(Marketing_Zustand.Liste_Anzahl, 3);
    // This is a position in the list, not an offer's index. The list holds offers 1, 3 and 6, so
    // position 1 is offer 3, the first of the two at 900.
    EXPECT_EQ(Marketing_Zustand.Liste_Pos, 1);
    EXPECT_EQ(Marketing_Zustand.Gezeigt, Get_Werbe_Angebot(0, 3));
    // TV lists five offers at most and says so
    for (int n = 0; n < WERBE_ANGEBOTE; n++) Vertrag(Get_Werbe_Angebot(2, n), 100 + n, 1, 12, 0, n);
    Marketing_Zustand.Art = MARKETING_TV;
    EXPECT_EQ(Build_Werbe_Angebote(), 5);
    EXPECT_EQ(Marketing_Zustand.Liste_Anzahl, 5);
    // no offers: nothing shown
    Marketing_Zustand.Art = MARKETING_TRIKOT;
    Build_Werbe_Angebote();
    EXPECT_EQ(Marketing_Zustand.Liste_Anzahl, 0);
    EXPECT_EQ(Marketing_Zustand.Gezeigt, nullptr);
}

TEST_F(Marketing_Test, InTheFollowUpViewOnlySlotsWithARunningContractAreFree)
{
    Vertrag(mg().Werbeplatz[0], 1000, 1, 5, 0, 2);                                    // running, no follow-up
    Vertrag(mg().Werbeplatz[1], 1000, 1, 5, 0, 2);                                    // running and follow-up
    Vertrag(mg().Werbeplatz[1] + WERBUNG_FOLGEVERTRAG, 800, 2, 12, 0, 3);
    Vertrag(mg().Werbeplatz[2], 1000, 3, 0, WERBUNG_ABGELEHNT, 4);                    // refused option
    Marketing_Zustand.Ansicht = 1;
    Build_Marketing_Status();
    // A slot is free in this view when its contract has no follow-up yet: slot 0 qualifies, slot 1
    // does not. Slot 2 qualifies too, although its months are over and its option is refused.
    EXPECT_EQ(Marketing_Zustand.Frei[0], 1);
    EXPECT_EQ(Marketing_Zustand.Frei[1], 0);
    EXPECT_EQ(Marketing_Zustand.Frei[2], 1);
    for (int s = 3; s < BANDEN; s++) EXPECT_EQ(Marketing_Zustand.Frei[s], 0) << s;  // nothing to follow
    EXPECT_EQ(Marketing_Zustand.Frei_Anzahl, 2);
    // The letter comes from the follow-up's sponsor, 3, and not from sponsor 2, who is still
    // running on the same board.
    EXPECT_EQ(Marketing_Zustand.Buchstabe[1], 3);
    EXPECT_EQ(Marketing_Zustand.Buchstabe[0], KEIN_BUCHSTABE);
    // the class row keeps the running contracts' letters and classes
    EXPECT_EQ(Marketing_Zustand.Buchstabe_Laufend[0], 2);
    EXPECT_EQ(Marketing_Zustand.Klasse[0], 1);
    Marketing_Zustand.Ansicht = 0;
    Build_Marketing_Status();
    // Slots 0 and 1 are taken; slot 2 and the empty slots 3 to 13 make 1 + 11 = 12.
    EXPECT_EQ(Marketing_Zustand.Frei_Anzahl, 12);  // the refused one counts as free too
}

// ---- The option that falls due ---------------------------------------------------------

TEST_F(Marketing_Test, OnlyADueContractWithOptionMonthsIsSettled)
{
    struct Fall {
        const char* name;
        int monate, option;
    } faelle[] = {{"months left", 3, 12}, {"no option", 0, 0}, {"refused only", 0, WERBUNG_ABGELEHNT}};
    for (const Fall& f : faelle) {
        Vertrag(mg().Werbeplatz[5], 4000, 9, f.monate, f.option, 1);
        // The highest possible demand on the club's standing: were one of these contracts settled
        // by mistake, the sponsor would end it and the 4000 would be gone.
        Schreibe_U16(mg().Werbeplatz[5] + WERBUNG_ANSEHEN, 0xFFFF);
        Marketing_Zustand.Gezeigt = mg().Werbeplatz[5];
        EXPECT_EQ(Handle_Werbe_Option(), 0) << f.name;
        EXPECT_EQ(Get_Werbe_Betrag(mg().Werbeplatz[5]), 4000) << f.name;
    }
    // The dialogs are not reset between the cases, so this covers all three.
    EXPECT_TRUE(Requester_Aufrufe().empty());
    // an offer is never settled
    Vertrag(Get_Werbe_Angebot(0, 0), 4000, 1, 0, 12, 0);
    Marketing_Zustand.Gezeigt = Get_Werbe_Angebot(0, 0);
    EXPECT_EQ(Handle_Werbe_Option(), 0);
}

TEST_F(Marketing_Test, EndingOneBoardEndsEveryBoardOfItsContract)
{
    // contract 4 on three boards, contract 5 on two; the sponsor of 4 wants
    // more than the club is worth
    for (int s : {0, 1, 2}) Vertrag(mg().Werbeplatz[s], 6000, 4, 0, 12, 3);
    for (int s : {3, 4}) Vertrag(mg().Werbeplatz[s], 5000, 5, 7, 0, 6);
    for (int s : {0, 1, 2}) Schreibe_U16(mg().Werbeplatz[s] + WERBUNG_ANSEHEN, 0xFFFF);
    // The middle board is the one shown, so the other two can only be found by their contract
    // number, not by starting from the slot shown.
    Marketing_Zustand.Gezeigt = mg().Werbeplatz[1];
    Klicks(1);
    EXPECT_EQ(Handle_Werbe_Option(), 1);
    EXPECT_TRUE(Text_Gezeigt(Get_Text(118)));
    EXPECT_EQ(Count_Sponsor_Banden(0, 4), 0);
    EXPECT_EQ(Count_Sponsor_Banden(0, 5), 2);
    int belegt = 0;
    for (int s = 0; s < BANDEN; s++) belegt += Get_Werbe_Betrag(mg().Werbeplatz[s]) != 0;
    EXPECT_EQ(belegt, 2);
}

TEST_F(Marketing_Test, AnEndedBoardContractMakesRoomForItsFollower)
{
    for (int s : {0, 1}) Vertrag(mg().Werbeplatz[s], 6000, 4, 0, 6, 3);
    for (int s : {0, 1}) Schreibe_U16(mg().Werbeplatz[s] + WERBUNG_ANSEHEN, 0xFFFF);
    // Every other board is taken, so the follower has room only where contract 4 ends. Each board
    // gets its own number, 12 to 23, away from 4 and 50.
    for (int s = 2; s < BANDEN; s++) Vertrag(mg().Werbeplatz[s], 1000, 10 + s, 9, 0, 1);
    Vertrag(mg().Werbeplatz[0] + WERBUNG_FOLGEVERTRAG, 7000, 50, 12, 0, 8);
    Vertrag(mg().Werbeplatz[1] + WERBUNG_FOLGEVERTRAG, 7000, 50, 12, 0, 8);
    Marketing_Zustand.Gezeigt = mg().Werbeplatz[0];
    Klicks(1);
    ASSERT_EQ(Handle_Werbe_Option(), 1);
    EXPECT_EQ(Count_Sponsor_Banden(0, 4), 0);
    // With 0 as first argument running contracts are counted, with 1 follow-ups: contract 50 has
    // moved from the second group into the first on both boards.
    EXPECT_EQ(Count_Sponsor_Banden(0, 50), 2);
    EXPECT_EQ(Count_Sponsor_Banden(1, 50), 0);
}

// ---- Pictures --------------------------------------------------------------------------

TEST(Banden_Datei_Name, LettersAboveNineDrawJAndAnEmptyBoardX)
{
    // The digits are the board's index plus one. Letter indexes 8, 12 and 200 all end at J, so a
    // large index cannot lead to a file name beyond it, while KEIN_BUCHSTABE has its own X.
    struct Fall {
        int brett, buchstabe;
        const char* soll;
    } faelle[] = {{0, 0, "bandeA01.all"}, {8, 9, "bandeJ09.all"}, {9, 12, "bandeJ10.all"},
                  {13, 200, "bandeJ14.all"}, {4, KEIN_BUCHSTABE, "bandeX05.all"}};
    // A name such as bandeA01.all takes 12 characters and the closing zero.
    char name[16];
    for (const Fall& f : faelle) {
        Banden_Datei_Name(name, f.brett, f.buchstabe);
        EXPECT_STREQ(name, f.soll);
    }
}

// FNV-1a over the picture's whole rows, Zeilen_Bytes wide, so bytes beyond the visible width count
// as well. The multiplication wraps at 32 bits, as the hash requires.
uint32_t Fnv(const Bild* b)
{
    uint32_t h = 2166136261u;
    const size_t n = size_t(b->Map->Zeilen_Bytes) * size_t(b->Map->Ho);
    for (size_t i = 0; i < n; i++) h = (h ^ b->Map->Pixel[i]) * 16777619u;
    return h;
}

TEST_F(Marketing_Test, TheShirtTakesTheTrimFromTheHighColourAndTheRestFromTheLow)
{
    Bild* t = Draw_Trikot(3, 12);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Map->Br, 302);
    ASSERT_EQ(t->Map->Ho, 191);
    // The colour table is loaded with 16 bits like the shirt, so their pixels can be compared
    // directly. The two masks stay at 8 bits, one byte per pixel, which the indexing below depends
    // on.
    Bild* farben = Load_All(Make_Path("tricol1a.all", DIR_GRAFIK), nullptr, 16, 1);
    Bild* a = Load_All(Make_Path("atrikot.all", DIR_GRAFIK), nullptr, 8, 1);
    Bild* b = Load_All(Make_Path("btrikot.all", DIR_GRAFIK), nullptr, 8, 1);
    ASSERT_TRUE(farben && a && b);
    int besatz = 0, rumpf = 0;
    for (int y = 0; y < 191; y++)
        for (int x = 0; x < 302; x++) {
            // Rows are stepped by Zeilen_Bytes and not by 302, since a stored row may be longer
            // than the picture is wide.
            const int ca = a->Map->Pixel[y * a->Map->Zeilen_Bytes + x];
            const int cb = b->Map->Pixel[y * b->Map->Zeilen_Bytes + x];
            const uint32_t ist = Read_Pixel(t, x, y);
            // A mask value from 1 to 31 is the column in the colour table, and the colour number
            // is the row: mask value 5 in the trim reads column 5 of row 12. The trim's mask is
            // asked first and wins where both masks are set.
            if (ca >= 1 && ca <= 31) {
                besatz++;
                ASSERT_EQ(ist, Read_Pixel(farben, ca, 12)) << x << "," << y;
            } else if (cb >= 1 && cb <= 31) {
                rumpf++;
                ASSERT_EQ(ist, Read_Pixel(farben, cb, 3)) << x << "," << y;
            } else {
                ASSERT_EQ(ist, 0u) << x << "," << y;
            }
        }
    // Empty masks would send every pixel into the last branch and pass, so a minimum of trim and
    // body pixels is demanded.
    EXPECT_GT(besatz, 1000);
    EXPECT_GT(rumpf, 10000);
    EXPECT_EQ(Fnv(t), 902018206u) << std::hex << Fnv(t);
    // The loaded pictures and the drawn shirt belong to the caller and are freed here.
    Free_Bild(farben);
    Free_Bild(a);
    Free_Bild(b);
    Free_Bild(t);
}

// ---- Investments -----------------------------------------------------------------------

TEST_F(Marketing_Test, ACampaignWhileOneRunsOnlyGetsTheNotice)
{
    // A week counter above zero is what marks a campaign as running. The call must then stop at
    // the notice, before the calculator and the payment.
    mg().Marketing_Wochen = 3;
    mg().Marketing[0] = 100000;
    Klicks(1);
    Marketing_Investieren(0);
    EXPECT_TRUE(Text_Gezeigt(Get_Text(918)));
    EXPECT_EQ(mg().Kontostand, 5000000);
    EXPECT_EQ(mg().Marketing_Wochen, 3);
}

TEST_F(Marketing_Test, APaidCampaignStartsTheCounterAndAddsToTheSeason)
{
    // Auto_Klick is global, so it is put back at the end. The checks in between are all EXPECT,
    // because a failing ASSERT would return early and leave it set for later tests.
    const uint8_t vorher = Auto_Klick;
    Auto_Klick = 1;  // the calculator confirms its start value: the current amount
    mg().Marketing[0] = 150000;
    mg().Marketing_Ausgaben[0] = 20000;
    Klicks(1);
    Marketing_Investieren(0);
    EXPECT_GE(mg().Marketing_Wochen, 6);
    EXPECT_LE(mg().Marketing_Wochen, 9);
    // The 150,000 paid now come on top of the 20,000 already spent this season.
    EXPECT_EQ(mg().Marketing_Ausgaben[0], 170000);
    EXPECT_EQ(mg().Kontostand, 5000000 - 150000);
    EXPECT_TRUE(Text_Gezeigt(Get_Text(919)));
    // a refused payment leaves no campaign
    mg().Marketing_Wochen = 0;
    mg().Kontostand = 0;
    mg().Kreditlinie = 0;
    Klicks(1);
    Marketing_Investieren(0);
    EXPECT_EQ(mg().Marketing[0], 0);
    EXPECT_EQ(mg().Marketing_Wochen, 0);
    // the monthly items take the amount as it stands
    mg().Marketing[2] = 15000;
    // The account is still empty from the step before, yet the amount stays: for this item nothing
    // is paid or added to the season's spending at this point.
    Marketing_Investieren(2);
    EXPECT_EQ(mg().Marketing[2], 15000);
    EXPECT_EQ(mg().Marketing_Ausgaben[2], 0);
    Auto_Klick = vorher;
}

// ---- The menu ----------------------------------------------------------------------------

class Verein_Menu_Test : public Marketing_Test {
protected:
    void SetUp() override
    {
        Marketing_Test::SetUp();
        Knopf_Masken();
        Menu_Bilder();
    }
};

TEST_F(Verein_Menu_Test, ALampCodeOpensItsPageAndARightClickLeavesBeforeTheIcon)
{
    // Code 17 opens page 7 and has to win over the remembered page 4. The code is used up on
    // entry, which the -1 below checks.
    Verein_Seite = 4;
    Menu_Zustand.navigation = 17;
    // the right button goes down on the Marketing icon
    Ui_Spiel_Klick(60, 410, 2);
    Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
    EXPECT_EQ(Verein_Seite, 7);
    EXPECT_EQ(Menu_Zustand.navigation, -1);
    EXPECT_EQ(Verein_FButtons[7].Gewaehlt, 1);
    // The right click lay on the icon of page 6; had the icon acted first, page 6 would be chosen
    // now.
    EXPECT_EQ(Verein_FButtons[6].Gewaehlt, 0);
}

TEST_F(Verein_Menu_Test, OldPageCodesBelowThreeOpenTheYouthPage)
{
    // Code 11 would mean page 1, which is below the first page and becomes page 3.
    Menu_Zustand.navigation = 11;
    Ui_Spiel_Klick(320, 200, 2);
    Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
    EXPECT_EQ(Verein_Seite, 3);
}

TEST_F(Verein_Menu_Test, TheBoardStripScrollsWithItsSlider)
{
    Banden_Belegt(5);
    Menu_Zustand.navigation = 16;
    // drag the strip's slider knob from its left end to the right
    uint64_t t = Host_Time_Us() + 3000000;  // once the page stands
    Host_Script_Event(t, Maus_Bewegung(230, 252));
    Host_Script_Event(t + 20000, Maus_Knopf(1, 230, 252));
    // Ten moves of 15 pixels, 20 ms apart, carry the knob from x 230 to 380, the last at t + 220
    // ms. The release follows at t + 260 ms in the same place, and the right click that leaves at
    // t + 400 ms.
    for (int i = 1; i <= 10; i++) Host_Script_Event(t + 20000 + 20000 * i, Maus_Bewegung(230 + 15 * i, 252));
    Host_Script_Event(t + 260000, Maus_Knopf(0, 380, 252));
    Ui_Spiel_Klick(320, 470, 2, t + 400000);
    Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
    EXPECT_EQ(Verein_Seite, 6);
    // The exact position is left open; it is enough that the drag moved the strip.
    EXPECT_GT(Marketing_Zustand.Scroll, 0);
    EXPECT_EQ(Marketing_Zustand.Streifen, nullptr);  // freed on leaving
}

// ---- A press on the hidden corner, the hand going on at once -----------------------

class Ecke_Druck_Faelle : public Verein_Menu_Test, public testing::WithParamInterface<Druck_Fall> {};

// The boards page's hidden corner acts at the press: each press made on it
// makes new offers (and tells of them while a slot is free), though the hand
// went on before the page looked; a right press there leaves the menu.
TEST_P(Ecke_Druck_Faelle, EachPressOnTheCornerMakesNewOffers)
{
    const Druck_Fall& f = GetParam();
    // Counts the news entries that have a receiver. The test compares the counts before and after,
    // so entries already in the table do no harm.
    const auto meldungen = [] {
        int n = 0;
        for (const News_Eintrag& e : News_Tabelle) n += e.Empfaenger != 0;
        return n;
    };
    const int vorher = meldungen();
    Menu_Zustand.navigation = 16;
    // The press falls on the corner at 0, 0 and the hand moves on to 30, 30. The script returns
    // its end time, so the leaving click can be placed after it.
    const uint64_t ende = f.skript(Host_Time_Us() + 3000000, 0, 0, 30, 30);
    // With the right button the case's own press already leaves the menu, so no further click is
    // queued.
    if (f.knopf == 1) Ui_Spiel_Klick(320, 470, 2, ende + 100000);
    Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
    EXPECT_EQ(Verein_Seite, 6);
    // No board is taken here, so each left press leaves one message. Presses are counted, not
    // completed clicks, because the corner acts when the button goes down.
    EXPECT_EQ(meldungen() - vorher, f.knopf == 1 ? f.druecke : 0);
}

// Runs the test once for each of the shared press cases, named after the case so that a failure
// shows which hand movement broke it.
INSTANTIATE_TEST_SUITE_P(Faelle, Ecke_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
