#include "ui/ftasten.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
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
#include "system/schirm_bilder.h"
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

// Where a word stands in a picture: drawn with the slots' dark outline in one
// of the interface fonts, every pixel of its ink as drawn alone, and the
// columns just left and right of it empty (a word run into the next one is
// no word of its own).
struct Fund {
    std::string text;
    Font* font = nullptr;
    int x = 0, y = 0;  // where it was drawn from
    int links = 0, oben = 0, rechts = 0, unten = 0;
};
struct Bild_Frei {
    void operator()(Bild* b) const { Free_Bild(b); }
};
struct Muster {
    Font* font;
    int ox, oy, br, ho;
    std::vector<uint16_t> pixel;
};
uint16_t Pixel(const Bild* b, int x, int y)
{
    uint16_t v;
    std::memcpy(&v, b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x, 2);
    return v;
}
Muster Muster_Von(Font* f, const std::string& wort)
{
    Bild* b = Knopf_Flaeche(200, 40, 16, 0);
    Set_Font(b, f, TEXT_UMRISS_DUNKEL, 1);
    Draw_Text(b, wort.c_str(), 10, 10, 0xFFFF);
    int l = 200, o = 40, r = -1, u = -1;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 200; x++)
            if (Pixel(b, x, y)) l = std::min(l, x), o = std::min(o, y), r = std::max(r, x), u = std::max(u, y);
    Muster m{f, l - 10, o - 10, r - l + 1, u - o + 1, {}};
    for (int y = o; y <= u; y++)
        for (int x = l; x <= r; x++) m.pixel.push_back(Pixel(b, x, y));
    Free_Bild(b);
    return m;
}
std::vector<Fund> Suchen(const Bild* b, const std::string& wort, int x0, int y0, int x1, int y1)
{
    std::vector<Fund> funde;
    for (Font* f : {Helv11, Helv09, Helv08}) {
        const Muster m = Muster_Von(f, wort);
        for (int y = std::max(y0, 0); y + m.ho - 1 <= std::min(y1, 479); y++)
            for (int x = std::max(x0, 1); x + m.br <= std::min(x1, 638); x++) {
                bool gleich = true;
                for (int k = 0; gleich && k < m.br * m.ho; k++)
                    gleich = !m.pixel[k] || Pixel(b, x + k % m.br, y + k / m.br) == m.pixel[k];
                for (int k = 0; gleich && k < m.ho; k++)
                    gleich = !Pixel(b, x - 1, y + k) && !Pixel(b, x + m.br, y + k);
                if (gleich) funde.push_back({wort, f, x - m.ox, y - m.oy, x, y, x + m.br - 1, y + m.ho - 1});
            }
    }
    return funde;
}

}  // namespace

// A slot's label is the page's button text, its line breaks between its
// words. Whatever slot it lands on, it stands there whole, its words apart,
// inside the slot (a page draws beside the short slots of the bar and hides
// whatever reaches there) and clear of the window's edge; the key's name
// beside it is whole or gone, never run over. A label that fits where it
// always stood (15 pixels into the slot, second font, one line) stays there.
TEST_F(FTasten_Test, EveryLabelStandsWholeInsideItsSlot)
{
    Spiel_Kopie(dir, {"font/helv11.fnt", "font/helv09.fnt", "font/helv08.fnt"});
    Helv11 = Load_Font(Make_Path("helv11.fnt", DIR_FONT), 0, 16);
    ASSERT_TRUE(Helv11);
    struct Fall {
        const char* knopf;                 // the button's text
        std::vector<std::string> woerter;  // what the slot must show
        // per slot F1..F10: 'P' where it always stood, 'g' whole beside the
        // key's name, 'G' whole where the name gave way, 'i' inside the slot
        // only (a word of three parts on the shortest slots is cut)
        const char* art;
    };
    const Fall faelle[] = {
        {"Laden@Sichern", {"Laden", "Sichern"}, "gggGGGGggg"},
        {"Vereins-@wechsel", {"Vereins", "wechsel"}, "ggGGGGGGgg"},
        {"Hauptmen\x81", {"Hauptmen\x81"}, "ggggGGgggg"},
        {"Finanz@\x81" "ber@sicht", {"Finanz\x81" "bersicht"}, "gggGGGGggg"},
        {"Freund@schafts@spiele", {"Freundschaftsspiele"}, "gGiiiiiiGg"},
        {"Tabelle", {"Tabelle"}, "PPPggggPPP"},
        {"TOTO", {"TOTO"}, "PPPPPPPPPP"},
    };
    Bild* leer = Knopf_Flaeche(640, 480, 16, 0);
    Draw_FTasten(leer, FTasten);
    Bild* bild = Knopf_Flaeche(640, 480, 16, 0);
    for (const Fall& fall : faelle) {
        FButton optionen[FBUTTON_LEISTE] = {};
        optionen[2] = {fall.knopf, 0, 0, 1, 1, 0};
        // one slot; a failed assertion ends its slot alone
        auto pruefen = [&](int i) {
            FTasten_Reset();
            Taste(uint8_t(0x3B + i), HOST_SHIFT);
            Handle_FTasten(FTasten, 0, optionen);
            const FTaste& s = FTasten[i];
            ASSERT_EQ(s.Belegt, 1);
            Fill_Rect(bild, 0, 0, 640, 480, 0);
            Draw_FTasten(bild, FTasten);
            // the slot's own rows, from just above it to where the next begins
            const int x0 = s.X, y0 = s.Y - 1, x1 = 640 - 3, y1 = s.Y + s.H + 1;
            std::vector<std::string> draussen;
            for (int y = 0; y < 480; y++)
                for (int x = 0; x < 640; x++)
                    if (Pixel(bild, x, y) != Pixel(leer, x, y) && (x < x0 || x > x1 || y < y0 || y > y1))
                        draussen.push_back(std::to_string(x) + "," + std::to_string(y));
            EXPECT_TRUE(draussen.empty()) << draussen.size() << " pixels outside the slot, first " << draussen[0];
            const char art = fall.art[i];
            if (art == 'i') return;
            // each word whole (a word split at a syllable: its two parts, the
            // second under the first), and nothing drawn but the words
            const std::unique_ptr<Bild, Bild_Frei> soll_halter(Knopf_Flaeche(640, 480, 16, 0));
            Bild* soll = soll_halter.get();
            Blit_Bild(leer, 0, 0, 640, 480, soll, 0, 0);
            std::vector<Fund> gesetzt;
            for (const std::string& wort : fall.woerter) {
                std::vector<Fund> f = Suchen(bild, wort, x0, y0, x1, y1);
                for (size_t p = 1; f.empty() && p < wort.size(); p++) {
                    const auto vorn = Suchen(bild, wort.substr(0, p) + "-", x0, y0, x1, y1);
                    const auto hinten = Suchen(bild, wort.substr(p), x0, y0, x1, y1);
                    if (vorn.size() == 1 && hinten.size() == 1 && hinten[0].oben > vorn[0].unten - 3)
                        f = {vorn[0], hinten[0]};
                }
                ASSERT_FALSE(f.empty()) << "\"" << wort << "\" not drawn whole";
                gesetzt.insert(gesetzt.end(), f.begin(), f.end());
            }
            if (art == 'P') {
                ASSERT_EQ(gesetzt.size(), 1u);
                EXPECT_EQ(gesetzt[0].font, Helv11);
                EXPECT_EQ(gesetzt[0].x, s.X + 15);
                EXPECT_EQ(gesetzt[0].y, s.Y);
            }
            // the key's name stays whole, clear of the words, or gives way
            Fund n{"", nullptr, 0, 0, 640, 480, -1, -1};
            for (int y = s.Y + 12; y < s.Y + 27; y++)
                for (int x = 0; x < 640; x++)
                    if (Pixel(leer, x, y))
                        n.links = std::min(n.links, x), n.oben = std::min(n.oben, y), n.rechts = std::max(n.rechts, x),
                        n.unten = std::max(n.unten, y);
            ASSERT_GE(n.rechts, 0);
            bool name_da = true;
            for (const Fund& f : gesetzt)
                if (f.links <= n.rechts + 1 && n.links <= f.rechts + 1 && f.oben <= n.unten + 1 && n.oben <= f.unten + 1)
                    name_da = false;
            EXPECT_EQ(name_da, art != 'G') << "the key's name stands beside the words, or gives way to them";
            if (!name_da) Fill_Rect(soll, n.links, n.oben, n.rechts - n.links + 1, n.unten - n.oben + 1, 0);
            for (const Fund& f : gesetzt) {
                Set_Font(soll, f.font, TEXT_UMRISS_DUNKEL, 1);
                Draw_Text(soll, f.text.c_str(), f.x, f.y, 0xFFFF);
            }
            int anders = 0;
            for (int y = 0; y < 480; y++)
                for (int x = 0; x < 640; x++) anders += Pixel(soll, x, y) != Pixel(bild, x, y);
            EXPECT_EQ(anders, 0) << "pixels beside the words" << (name_da ? "" : " (the key's name gave way)");
        };
        for (int i = 0; i < FTASTEN_ANZAHL; i++) {
            SCOPED_TRACE(std::string(fall.knopf) + " on F" + std::to_string(i + 1));
            pruefen(i);
        }
    }
    Free_Bild(bild);
    Free_Bild(leer);
    Helv11 = Free_Font(Helv11);
}

namespace {

// A background with stripes, so that a part of it put back in the wrong
// place or from another background shows.
void Streifen_Grund(Bild* b, uint16_t farbe)
{
    Fill_Rect(b, 0, 0, 640, 480, farbe);
    for (int x = 0; x < 640; x += 7) Fill_Rect(b, x, 0, 2, 480, uint16_t(farbe ^ 0x18C3));
    for (int y = 0; y < 480; y += 5) Fill_Rect(b, 0, y, 640, 1, uint16_t(farbe ^ 0x4208));
}

int Unterschiede(const Bild* a, const Bild* b)
{
    int n = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) n += Pixel(a, x, y) != Pixel(b, x, y);
    return n;
}

}  // namespace

// A slot filled again shows its new label on the background as if it had
// always held it: nothing of the old label stays behind the new one, also
// when the menu loaded another background between the two fillings (the
// clean ground kept from the first one is no longer its ground).
TEST_F(FTasten_Test, ASlotFilledAgainLeavesNoTraceOfItsOldLabel)
{
    Spiel_Kopie(dir, {"font/helv11.fnt"});
    Helv11 = Load_Font(Make_Path("helv11.fnt", DIR_FONT), 0, 16);
    ASSERT_TRUE(Helv11);
    struct Fall {
        const char* erst;
        const char* dann;
        bool neuer_grund;  // the menu builds another background between them
    };
    const Fall faelle[] = {
        {"Laden@Sichern", "TOTO", false},
        {"Freund@schafts@spiele", "Tabelle", false},
        {"Vereins-@wechsel", "Finanz@\x81" "ber@sicht", false},
        {"Laden@Sichern", "TOTO", true},
    };
    Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
    Bild* soll = Alloc_Bild(640, 480, 16);
    for (const Fall& fall : faelle)
        for (int i = 0; i < FTASTEN_ANZAHL; i++) {
            SCOPED_TRACE(std::string(fall.erst) + " then " + fall.dann + " on F" + std::to_string(i + 1) +
                         (fall.neuer_grund ? " on another background" : ""));
            FTasten_Reset();
            Streifen_Grund(Global_Rasen_Bild, 0x2104);
            Draw_FTasten(Global_Rasen_Bild, FTasten);
            FButton optionen[FBUTTON_LEISTE] = {};
            optionen[2] = {fall.erst, 0, 0, 1, 1, 0};
            Taste(uint8_t(0x3B + i), HOST_SHIFT);
            Handle_FTasten(FTasten, 0, optionen);
            ASSERT_EQ(FTasten[i].Belegt, 1);
            const uint16_t grund = fall.neuer_grund ? 0x3186 : 0x2104;
            if (fall.neuer_grund) {
                Streifen_Grund(Global_Rasen_Bild, grund);
                Draw_FTasten(Global_Rasen_Bild, FTasten);
            }
            optionen[2].Text = fall.dann;
            Taste(uint8_t(0x3B + i), HOST_SHIFT);
            Handle_FTasten(FTasten, 0, optionen);
            Streifen_Grund(soll, grund);
            Draw_FTasten(soll, FTasten);
            EXPECT_EQ(Unterschiede(Global_Rasen_Bild, soll), 0) << "pixels unlike the bar drawn afresh";
        }
    Free_Bild(soll);
    Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
    Helv11 = Free_Font(Helv11);
}

// Left of the short slots the page draws (the office's result bars reach to
// four pixels before a slot, their shadow under the glow's halo). A hover of
// each slot and an assignment leave every pixel the page drew, and where
// nothing is beside the slot the halo shows and goes again.
TEST_F(FTasten_Test, TheGlowAndTheRestoreLeaveWhatThePageDrewBesideTheBar)
{
    Menu_Zustand.ftasten_bilder[0] = Knopf_Flaeche(FTASTE_BAND_BR, 320, 16, KNOPF_HOVER);
    Menu_Zustand.ftasten_bilder[1] = Knopf_Flaeche(FTASTE_BAND_BR, 320, 8, 16);
    Menu_Zustand.ftasten_bilder[2] = Knopf_Flaeche(FTASTE_BAND_BR, 320, 16, KNOPF_DRUCK);
    Menu_Zustand.ftasten_bilder[3] = Knopf_Flaeche(FTASTE_BAND_BR, 320, 8, 16);
    Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
    Streifen_Grund(Global_Rasen_Bild, 0x2104);
    Draw_FTasten(Global_Rasen_Bild, FTasten);
    Blit_Bild(Global_Rasen_Bild, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    // the page: a two-pixel shadow four pixels left of each slot, and the
    // office's result bar's shadow beside F4 and F5
    constexpr uint16_t SCHATTEN = 0x0001;
    std::vector<std::pair<int, int>> seite;
    auto zeichnen = [&](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; y++)
            for (int x = x0; x < x0 + w; x++) seite.emplace_back(x, y);
        Fill_Rect(&Screen_Bild, x0, y0, w, h, SCHATTEN);
    };
    for (const FTaste& s : FTasten) zeichnen(s.X - 4, s.Y + 2, 2, s.H - 4);
    zeichnen(574, 174, 2, 21);
    auto seite_da = [&] {
        int fehlt = 0;
        for (const auto& [x, y] : seite) fehlt += Screen(x, y) != SCHATTEN;
        return fehlt;
    };
    Bild* soll = Alloc_Bild(640, 480, 16);
    Blit_Bild(&Screen_Bild, 0, 0, 640, 480, soll, 0, 0);
    for (int i = 0; i < FTASTEN_ANZAHL; i++) {
        SCOPED_TRACE("F" + std::to_string(i + 1));
        const FTaste& s = FTasten[i];
        Maus_Bewegen(s.X + s.W / 2, s.Y + s.H / 2);
        Handle_FTasten(FTasten, 2, finanzen);
        ASSERT_EQ(Menu_Zustand.ftaste_hover, i);
        EXPECT_EQ(seite_da(), 0) << "the glow drew over the page";
        EXPECT_NE(Screen(s.X - 1, s.Y + 10), Pixel(soll, s.X - 1, s.Y + 10)) << "no halo beside the slot";
        Maus_Bewegen(300, 300);
        Handle_FTasten(FTasten, 2, finanzen);
        EXPECT_EQ(seite_da(), 0) << "the restore cut into the page";
        int anders = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) anders += Screen(x, y) != Pixel(soll, x, y);
        EXPECT_EQ(anders, 0) << "the glow left pixels behind";
    }
    for (int i : {3, 6}) {
        Taste(uint8_t(0x3B + i), HOST_SHIFT);
        Handle_FTasten(FTasten, 2, finanzen);
        ASSERT_EQ(FTasten[i].Belegt, 1);
        EXPECT_EQ(seite_da(), 0) << "an assignment cut into the page beside F" << i + 1;
    }
    Free_Bild(soll);
    Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
    Free_FTasten();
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
