#include "ui/ftasten.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/datei_aenderungen.h"
#include "support/druck_faelle.h"
#include "support/knopf_test.h"
#include "support/verzeichnis.h"
#include "gfx/font.h"
#include "gfx/primitive.h"
#include "platform/dos/dos.h"
#include "system/fonts.h"
#include "system/pfade.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "world/manager.h"

namespace {

class FTasten_Test : public Knopf_Test {
protected:
    void SetUp() override
    {
        Knopf_Test::SetUp();
        Spiel_Kopie(dir, {});
        Spielstand_Nummer = SPIELSTAND_LAUFEND;
        Manager_Aktuell = 0;
        FTasten_Reset();
        S_Buttons_Reset();
        Requester_Reset();
        for (int i = 0; i < FBUTTON_LEISTE; i++) {
            saison[i] = {"", FBUTTON_PLATZ[i][0], FBUTTON_PLATZ[i][1], 1, 0, 0};
            finanzen[i] = saison[i];
        }
        saison[7].Text = "Tabelle";
        saison[7].Gewaehlt = 1;
        finanzen[3].Gewaehlt = 1;
        S_Buttons_Leiste(S_LEISTE_SAISON, saison);
        S_Buttons_Leiste(S_LEISTE_FINANZEN, finanzen);
    }
    void TearDown() override
    {
        S_Buttons_Reset();
        FTasten_Reset();
        Pfade_Reset();
        Knopf_Test::TearDown();
    }
    static void Taste(uint8_t scancode, uint8_t shift)
    {
        Dos_Kbhit();  // the key buffer takes host keys from its first use on
        Host_Event ev;
        ev.art = HOST_EV_KEY_DOWN;
        ev.scancode = scancode;
        ev.shift = shift;
        Host_Push_Event(ev);
        Host_Poll();
    }
    std::string Datei(int m) { return dir.lese("save/spiel20/ftast" + std::to_string(m) + ".dat"); }

    Temp_Verzeichnis dir;
    FButton saison[FBUTTON_LEISTE], finanzen[FBUTTON_LEISTE];
};

TEST_F(FTasten_Test, ShiftF3OnASaisonPageFillsTheSlotAndF3JumpsThereFromAnywhere)
{
    Taste(0x3D, HOST_SHIFT);
    EXPECT_EQ(Handle_FTasten(FTasten, 5, saison), -1);
    EXPECT_STREQ(FTasten[2].Text, "Tabelle");
    EXPECT_EQ(FTasten[2].Ziel, 57);
    EXPECT_EQ(FTasten[2].Belegt, 1);
    std::string datei = Datei(0);
    ASSERT_EQ(datei.size(), 520u) << "written at once";
    EXPECT_EQ(datei.substr(2 * 52, 7), "Tabelle");
    EXPECT_EQ(static_cast<uint8_t>(datei[2 * 52 + 50]), 57);
    EXPECT_EQ(Tasten_Puffer.Erweitert, -1) << "the key was taken";

    Menu_Zustand.navigation = -1;
    Taste(0x3D, 0);
    EXPECT_EQ(Handle_FTasten(FTasten, 2, finanzen), 2);
    EXPECT_EQ(Menu_Zustand.navigation, 57);
}

TEST_F(FTasten_Test, AClickOnAFreeSlotInTheMainMenuStoresTheMainMenu)
{
    Maus_Bewegen(600, 150);  // slot 2
    Host_Script_Event(Host_Time_Us() + 5000, Maus_Knopf(1, 600, 150));
    Host_Script_Event(Host_Time_Us() + 5000 + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 600, 150));
    EXPECT_EQ(Schleife([] { return Handle_FTasten(FTasten, 9, nullptr); }), -1);
    EXPECT_STREQ(FTasten[2].Text, "Hauptmen\x81");
    EXPECT_EQ(FTasten[2].Ziel, 90);

    // a click on the filled slot jumps
    Menu_Zustand.navigation = -1;
    Host_Script_Event(Host_Time_Us() + 5000, Maus_Knopf(1, 600, 150));
    Host_Script_Event(Host_Time_Us() + 5000 + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 600, 150));
    EXPECT_EQ(Schleife([] { return Handle_FTasten(FTasten, 4, nullptr); }), 2);
    EXPECT_EQ(Menu_Zustand.navigation, 90);
}

TEST_F(FTasten_Test, APressOnAFilledSlotReleasedOutsideDoesNothing)
{
    Taste(0x3D, HOST_SHIFT);
    Handle_FTasten(FTasten, 5, saison);
    Menu_Zustand.navigation = -1;
    Maus_Bewegen(600, 150);
    uint64_t t = Host_Time_Us();
    Host_Script_Event(t + 5000, Maus_Knopf(1, 600, 150));
    Host_Script_Event(t + 5000 + MAUS_MIN_DRUCK_US, Maus_Bewegung(300, 150));
    Host_Script_Event(t + 5000 + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 300, 150));
    EXPECT_EQ(Schleife([this] { return Handle_FTasten(FTasten, 2, finanzen); }), -1);
    EXPECT_EQ(Menu_Zustand.navigation, -1);
    EXPECT_EQ(Menu_Zustand.ftaste_hover, -1) << "off the bar: nothing hovered";
}

// The press cases over neighbouring filled slots: a left press let go on the
// slot it was made on jumps to its page, once; one let go off it jumps
// nowhere; never to the neighbour the hand went on to; a right press jumps
// nowhere. A left press is the slot's either way: no other reader gets it.
class FTasten_Druck_Faelle : public FTasten_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(FTasten_Druck_Faelle, EachPressJumpsForTheSlotItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    for (FTaste& s : FTasten) {
        std::snprintf(s.Text, sizeof s.Text, "Tabelle");
        s.Ziel = 57;
        s.Belegt = 1;
    }
    for (const auto& p : {std::pair{1, 2}, std::pair{6, 5}, std::pair{9, 8}}) {
        const FTaste &a = FTasten[p.first], &b = FTasten[p.second];
        int zaehler[FTASTEN_ANZAHL] = {};
        Maus_Klicks andere;  // another reader of the page
        andere.Start();
        const uint64_t ende = f.skript(Host_Time_Us() + 1000, a.X + 20, a.Y + 10, b.X + 20, b.Y + 10);
        while (Host_Time_Us() < ende + 20000) {
            Host_Advance_Us(5000);
            const int i = Handle_FTasten(FTasten, 2, finanzen);
            if (i >= 0) zaehler[i]++;
        }
        EXPECT_EQ(zaehler[p.first], Druck_Fall_Klicks(f)) << "slot " << p.first;
        EXPECT_EQ(zaehler[p.second], 0) << "its neighbour " << p.second;
        EXPECT_EQ(andere.Naechster(nullptr), f.knopf == 2) << "a left press was the slot's, jump or not";
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, FTasten_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(FTasten_Test, AHyphenInTheLabelBecomesABlank)
{
    FButton verein[FBUTTON_LEISTE] = {};
    verein[5] = {"Nach-@wuchs", 0, 0, 1, 1, 0};
    Taste(0x3B + 6, HOST_SHIFT);  // Shift + F7
    Handle_FTasten(FTasten, 1, verein);
    EXPECT_STREQ(FTasten[6].Text, "Nach @wuchs");
    EXPECT_EQ(FTasten[6].Ziel, 15);
}

namespace {

// The white ink of a picture's rows y0 to y0 + ho - 1 as lines of '#' and
// '.', cut to the columns that hold ink, and the first such column.
struct Tinte {
    int links = -1;
    std::vector<std::string> zeilen;
};
Tinte Tinte_Von(const Bild* b, int y0, int ho)
{
    Tinte t;
    const Bild_Map& m = *b->Map;
    auto weiss = [&m](int x, int y) {
        uint16_t v;
        std::memcpy(&v, m.Pixel + static_cast<size_t>(y) * m.Zeilen_Bytes + 2 * x, 2);
        return v == 0xFFFF;
    };
    int rechts = -1;
    for (int y = y0; y < y0 + ho; y++)
        for (int x = 0; x < m.Br; x++)
            if (weiss(x, y)) {
                if (t.links < 0 || x < t.links) t.links = x;
                rechts = std::max(rechts, x);
            }
    for (int y = y0; t.links >= 0 && y < y0 + ho; y++) {
        std::string z;
        for (int x = t.links; x <= rechts; x++) z += weiss(x, y) ? '#' : '.';
        t.zeilen.push_back(z);
    }
    return t;
}

}  // namespace

// A button label broken over two lines ("Laden@Sichern") stands on every
// slot as its two words with a blank between them, whole and inside the
// window: the short slots in the middle of the bar leave it some 40 pixels
// from where a label starts.
TEST_F(FTasten_Test, ATwoLineLabelStandsWholeInsideTheWindowItsWordsApart)
{
    Spiel_Kopie(dir, {"font/helv11.fnt"});
    Helv11 = Load_Font(Make_Path("helv11.fnt", DIR_FONT), 0, 16);
    ASSERT_TRUE(Helv11);
    // the ink rows of a label: above those of the key's name ("F1" at 12 below)
    const int ho = std::min(Font_Hoehe(Helv11), 12);
    Bild* allein = Knopf_Flaeche(300, ho, 16, 0);
    Set_Font(allein, Helv11, TEXT_UMRISS_DUNKEL, 1);
    Draw_Text(allein, "Laden Sichern", 20, 0, 0xFFFF);
    const Tinte soll = Tinte_Von(allein, 0, ho);
    ASSERT_FALSE(soll.zeilen.empty());
    FButton optionen[FBUTTON_LEISTE] = {};
    optionen[2] = {"Laden@Sichern", 0, 0, 1, 1, 0};
    Bild* bild = Knopf_Flaeche(640, 480, 16, 0);
    for (int i = 0; i < FTASTEN_ANZAHL; i++) {
        SCOPED_TRACE("slot " + std::to_string(i));
        FTasten_Reset();
        Taste(uint8_t(0x3B + i), HOST_SHIFT);
        Handle_FTasten(FTasten, 0, optionen);
        ASSERT_EQ(FTasten[i].Belegt, 1);
        EXPECT_STREQ(FTasten[i].Text, "Laden@Sichern") << "the slot file keeps the button's label";
        Fill_Rect(bild, 0, 0, 640, 480, 0);
        Draw_FTasten(bild, FTasten);
        const Tinte ist = Tinte_Von(bild, FTasten[i].Y, ho);
        EXPECT_EQ(ist.zeilen, soll.zeilen) << "whole, the words apart";
        EXPECT_GE(ist.links, 546) << "on the bar";
        EXPECT_LE(ist.links + int(soll.zeilen[0].size()), 640 - 4) << "clear of the window's edge";
    }
    Free_Bild(bild);
    Free_Bild(allein);
    Helv11 = Free_Font(Helv11);
}

TEST_F(FTasten_Test, ABarWithoutAPageShownAssignsNothing)
{
    FButton leer[FBUTTON_LEISTE] = {};
    Taste(0x3B, 0);  // F1 on a free slot
    Handle_FTasten(FTasten, 3, leer);
    EXPECT_EQ(FTasten[0].Belegt, 0);
    EXPECT_EQ(Datei(0), "");
}

TEST_F(FTasten_Test, TheModalFlagBlocksClicksAndKeys)
{
    Taste(0x3D, HOST_SHIFT);
    Handle_FTasten(FTasten, 5, saison);
    Menu_Zustand.modal = 1;
    Menu_Zustand.navigation = -1;
    Taste(0x3D, 0);
    Klick(600, 5);  // answers the message
    EXPECT_EQ(Handle_FTasten(FTasten, 2, finanzen), -1);
    Maus_Bewegen(600, 150);
    Host_Push_Event(Maus_Knopf(1, 600, 150));
    Host_Poll();
    EXPECT_EQ(Handle_FTasten(FTasten, 2, finanzen), -1);
    EXPECT_EQ(Menu_Zustand.navigation, -1);
    EXPECT_EQ(Menu_Zustand.ftaste_hover, -1);
}

TEST_F(FTasten_Test, AJumpToADisabledPageGivesTheMessage)
{
    Taste(0x3D, HOST_SHIFT);
    Handle_FTasten(FTasten, 5, saison);
    saison[7].Aktiv = 0;  // the national coach has no table page, say
    Menu_Zustand.navigation = -1;
    Taste(0x3D, 0);
    Skript_Klick(Host_Time_Us() + MAUS_BOX_REAKTION_US, 600, 5);  // answers the message
    EXPECT_EQ(Handle_FTasten(FTasten, 2, finanzen), -1);
    EXPECT_EQ(Menu_Zustand.navigation, -1);
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, "Diese Funktion ist momentan nicht verf\x81gbar");
}

TEST_F(FTasten_Test, SlotFileRoundTripAndFilesThatAreNoSlotFiles)
{
    std::strcpy(FTasten[9].Text, "Vertr\x84ge");
    FTasten[9].Belegt = 1;
    FTasten[9].Ziel = 32;
    ASSERT_EQ(Save_FTasten_Datei(3, FTasten), 1);
    FTaste gelesen[FTASTEN_ANZAHL];
    ASSERT_EQ(Load_FTasten_Datei(3, gelesen), 1);
    EXPECT_EQ(std::memcmp(gelesen, FTasten, sizeof gelesen), 0);

    EXPECT_EQ(Load_FTasten_Datei(1, gelesen), 0) << "missing";
    std::string kaputt = Datei(3).substr(0, 519);
    for (const std::string& inhalt : {kaputt, kaputt + "xy"}) {
        dir.schreibe("save/spiel20/ftast2.dat", inhalt);
        FTaste slots[FTASTEN_ANZAHL];
        slots[0].X = 7;
        EXPECT_EQ(Load_FTasten_Datei(2, slots), 0) << inhalt.size();
        EXPECT_EQ(slots[0].X, 7) << "left as they were";
    }
}

// A slot file's rectangle off the screen or of no size (a damaged file: ten
// slots of width and height 2^31 - 1) makes no slot: the pointer over the bar
// finds none, a click fills none, and the bar is drawn without their labels.
// A sound slot beside them works as ever.
TEST_F(FTasten_Test, ASlotOffTheScreenOrOfNoSizeIsNoSlot)
{
    std::ifstream f(std::string(ELF_FIXTURES) + "/ftasten-width-overflow.dat", std::ios::binary);
    dir.schreibe("save/spiel20/ftast0.dat", std::string(std::istreambuf_iterator<char>(f), {}));
    ASSERT_EQ(Load_FTasten_Datei(0, FTasten), 1);
    ASSERT_EQ(FTasten[2].W, INT32_MAX);
    ASSERT_EQ(FTasten[2].Belegt, 1);
    FTaste klein = FTasten[3];
    struct Fall {
        int x, y, w, h;
    } faelle[] = {{570, 141, 0, 22}, {570, 141, 70, 0}, {570, 141, -70, 22},  {-5, 141, 70, 22},
                  {570, -5, 70, 22}, {571, 141, 70, 22}, {570, 459, 70, 22}, {570, 141, 70, INT32_MAX}};
    for (const Fall& fall : faelle) {
        FTasten[2] = klein;
        FTasten[2].X = fall.x, FTasten[2].Y = fall.y, FTasten[2].W = fall.w, FTasten[2].H = fall.h;
        Draw_FTasten(&Screen_Bild, FTasten);
        Menu_Zustand.navigation = -1;
        Maus_Bewegen(600, 150);
        Host_Script_Event(Host_Time_Us() + 5000, Maus_Knopf(1, 600, 150));
        Host_Script_Event(Host_Time_Us() + 5000 + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 600, 150));
        EXPECT_EQ(Schleife([this] { return Handle_FTasten(FTasten, 2, finanzen); }), -1) << fall.x << " " << fall.w;
        EXPECT_EQ(Menu_Zustand.navigation, -1);
        EXPECT_EQ(Menu_Zustand.ftaste_hover, -1);
    }
    // a slot on the screen again: hovered, and its jump taken (Saison, page 7)
    FTasten[2] = klein;
    FTasten[2].X = 570, FTasten[2].Y = 141, FTasten[2].W = 70, FTasten[2].H = 22, FTasten[2].Ziel = 57;
    Host_Script_Event(Host_Time_Us() + 5000, Maus_Knopf(1, 600, 150));
    Host_Script_Event(Host_Time_Us() + 5000 + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, 600, 150));
    EXPECT_EQ(Schleife([this] { return Handle_FTasten(FTasten, 2, finanzen); }), 2);
    EXPECT_EQ(Menu_Zustand.navigation, 57);
}

TEST_F(FTasten_Test, AKeptSlotFileGivesWayToTheEditorsWritesAndToChangesFromOutside)
{
    // every opening of the office reads its manager's slots; what it keeps
    // must never hide a newer file
    std::strcpy(FTasten[1].Text, "Alt");
    ASSERT_EQ(Save_FTasten_Datei(0, FTasten), 1);
    const std::string alt = Datei(0);
    std::string neu = alt;
    std::memcpy(neu.data() + 52, "Neu", 4);
    // the second slot's text as the office reads it, "-" for no slot file
    auto gelesen = [] {
        FTaste slots[FTASTEN_ANZAHL];
        return Load_FTasten_Datei(0, slots) == 1 ? std::string(slots[1].Text) : "-";
    };
    char pfad[PFAD_LAENGE];
    Get_Spielstand_Pfad(pfad, "ftast0.dat");
    Dateiaenderungen_Pruefen({pfad, alt, neu, "Alt", "Neu", "-", gelesen});

    struct Fall {
        const char* was;
        std::function<void()> aendern;
    } faelle[] = {
        {"written by the editor", [&] {
             FTaste slots[FTASTEN_ANZAHL];
             std::memcpy(slots, FTasten, sizeof slots);
             std::strcpy(slots[1].Text, "Neu");
             ASSERT_EQ(Save_FTasten_Datei(0, slots), 1);
         }},
        {"the whole reset", [&] {
             // in place within one step of the file clock: the times stay
             dir.schreibe("save/spiel20/ftast0.dat", neu);
             const FTaste behalten = FTasten[1];
             FTasten_Reset();
             FTasten[1] = behalten;
         }},
    };
    for (const Fall& f : faelle) {
        dir.schreibe("save/spiel20/ftast0.dat", alt);
        const Alte_Dateien alte;
        for (int mal = 0; mal < 2; mal++) EXPECT_EQ(gelesen(), "Alt") << f.was << " " << mal;
        f.aendern();
        EXPECT_EQ(gelesen(), "Neu") << f.was;
    }
}

TEST_F(FTasten_Test, ClearColourTakesTheReferenceFourPixelsBefore)
{
    Bild* b = Knopf_Flaeche(20, 30, 16, 0x1111);
    auto pixel = [b](int x, int y) {
        uint16_t v;
        std::memcpy(&v, b->Map->Pixel + (y * 20 + x) * 2, 2);
        return v;
    };
    Fill_Rect(b, 6, 10, 1, 1, 0x2222);  // (10 - 4, 0 + 10)
    Fill_Rect(b, 12, 2, 3, 3, 0x2222);
    Clear_Bild_Farbe(b, 10, 0, 10, 8);
    EXPECT_EQ(pixel(12, 2), 0);
    EXPECT_EQ(pixel(6, 10), 0x2222) << "outside the rectangle";
    EXPECT_EQ(pixel(11, 2), 0x1111);
    // x below 4: the pixel at the end of the row above
    Fill_Rect(b, 0, 0, 20, 30, 0x1111);
    Fill_Rect(b, 18, 13, 1, 1, 0x3333);  // (20 - 4 + 2, 4 + 9)
    Fill_Rect(b, 2, 4, 1, 1, 0x3333);
    Clear_Bild_Farbe(b, 2, 4, 5, 5);
    EXPECT_EQ(pixel(2, 4), 0);
    Free_Bild(b);
}

}  // namespace
