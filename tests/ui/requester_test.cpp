#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "gfx/screen.h"

#include "support/druck_faelle.h"
#include "support/ui_spiel.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "ui/requester.h"
#include "ui/textbox.h"
#include "world/manager.h"

namespace {

class Requester_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        for (int m = 0; m < 4; m++) std::snprintf(Manager[m].Name, sizeof Manager[m].Name, "Trainer %d", m);
        Manager_Aktuell = 0;
    }
    // The screen's box area as it stood at the last tick of a periodic timer.
    struct Box_Abzug {
        uint16_t px[REQ_HO][REQ_BR] = {};
        static void Nehmen(void* p)
        {
            auto* a = static_cast<Box_Abzug*>(p);
            for (int y = 0; y < REQ_HO; y++)
                for (int x = 0; x < REQ_BR; x++) a->px[y][x] = Ui_Spiel::Screen(REQ_X + x, REQ_Y + y);
        }
    };
    // The box of a question as it stood while it waited for its answer.
    static std::unique_ptr<Box_Abzug> Gezeigt(const char* text, uint16_t grund = 0)
    {
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, grund);
        auto abzug = std::make_unique<Box_Abzug>();
        const int timer = Host_Timer_Add(10000, &Box_Abzug::Nehmen, abzug.get());
        Ui_Spiel_Klick(600, 20, 1, Host_Time_Us() + 1000000);
        Show_Anfrage(1, text, 0);
        Host_Timer_Remove(timer);
        return abzug;
    }
};

// The longest names of the default world (a club, a player without a blank
// to break at), a manager's name, and amounts as long as a season gives them.
const std::string VEREIN = "Rot-Wei\xE1 Zechenfeld", SPIELER = "Kalogeropoulos", MANAGER = "Wilhelm Mustermann";
const std::string GEHALT = "148.800 DM", GEHALT_BISHER = "138.300 DM", ABLOESE = "25.500.000 DM";
std::string T(int nummer) { return Get_Text(nummer); }

// The courting club's salary offer as the turn's start composes it.
std::string Angebot_Gehalt()
{
    return T(978) + VEREIN + T(979) + SPIELER + T(980) + GEHALT + T(981) + GEHALT_BISHER + T(982) + ABLOESE;
}

enum Eingabe { TASTE_ENTER, LEERTASTE, LINKS, RECHTS };

void Antworten(Eingabe e)
{
    switch (e) {
    case TASTE_ENTER: Ui_Spiel_Taste(0x1C, 13, Ui_Spiel_Box_Steht()); break;
    case LEERTASTE: Ui_Spiel_Taste(0x39, 32, Ui_Spiel_Box_Steht()); break;
    case LINKS: Ui_Spiel_Klick(600, 20, 1, Ui_Spiel_Box_Steht()); break;
    case RECHTS: Ui_Spiel_Klick(600, 20, 2, Ui_Spiel_Box_Steht()); break;
    }
}

TEST_F(Requester_Test, AnswersFollowTheKeysAndTheMouseButtons)
{
    struct Fall {
        int flags;
        Eingabe eingabe;
        int antwort;
    } faelle[] = {
        {0, TASTE_ENTER, 1},     {0, LEERTASTE, 0}, {0, RECHTS, 0},          {0, LINKS, 1},
        {0x80, LINKS, 1},  {0x80, RECHTS, 0}, {0x40, LINKS, 2},        {0xC2, RECHTS, 2},
        // a question whose left press beside the buttons says no; a message
        // or notice keeps its one answer
        {0x100, LINKS, 0}, {0x100, RECHTS, 0}, {0x100, TASTE_ENTER, 1}, {0x100, LEERTASTE, 0},
        {0x180, LINKS, 1}, {0x140, LINKS, 2},
    };
    for (const Fall& f : faelle) {
        Antworten(f.eingabe);
        EXPECT_EQ(Show_Anfrage(f.flags, "Wollen Sie wirklich?", 0), f.antwort)
            << "flags " << f.flags << " input " << f.eingabe;
    }
}

TEST_F(Requester_Test, AClickOnAButtonGivesItsChoice)
{
    Knopf_Masken();
    // the second button of a question at (248, 120) of the box
    Ui_Spiel_Klick(128 + 248 + 36, 100 + 120 + 8, 1, Ui_Spiel_Box_Steht());
    EXPECT_EQ(Show_Anfrage(1, "Verkaufen?", 0), 0);
    Ui_Spiel_Klick(128 + 48 + 36, 100 + 120 + 8, 1, Ui_Spiel_Box_Steht());
    EXPECT_EQ(Show_Anfrage(1, "Verkaufen?", 0), 1);
}

TEST_F(Requester_Test, APressAndReleaseBetweenTwoPollsStillClick)
{
    Knopf_Masken();
    struct Fall {
        int x, antwort;
    } faelle[] = {{128 + 248 + 36, 0}, {128 + 48 + 36, 1}};
    for (const Fall& f : faelle) {
        const int y = 100 + 120 + 8;
        uint64_t t = Ui_Spiel_Box_Steht() + 30000;
        Host_Script_Event(t, Maus_Bewegung(f.x, y));
        Host_Script_Event(t + 20000, Maus_Knopf(1, f.x, y));
        Host_Script_Event(t + 20000, Maus_Knopf(0, f.x, y));
        EXPECT_EQ(Show_Anfrage(1, "Verkaufen?", 0), f.antwort) << f.x;
    }
}

// The middles of a question's two buttons on the screen.
constexpr int JA_X = REQ_X + 48 + 36, NEIN_X = REQ_X + 248 + 36, KNOPF_Y = REQ_Y + 120 + 8;

// A press made on a button and slid off it before the release is that
// button's and no click: not of the button, nor a left press outside the
// buttons; the box stays, and the next press resting on a button answers as
// pressed.
TEST_F(Requester_Test, APressSlidOffAButtonGivesNoAnswerAndTheBoxStays)
{
    Knopf_Masken();
    struct Fall {
        const char* was;
        int x, nx, ny;  // pressed on x, slid to (nx, ny) and let go there
    } const faelle[] = {
        {"off No onto Yes", NEIN_X, JA_X, KNOPF_Y},
        {"off No, out of the box", NEIN_X, 600, 20},
        {"off No, into the box's text", NEIN_X, 320, 160},
        {"off Yes onto No", JA_X, NEIN_X, KNOPF_Y},
        {"off Yes, out of the box", JA_X, 40, 400},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const uint64_t t = Ui_Spiel_Box_Steht() + 30000;
        Host_Script_Event(t, Maus_Bewegung(f.x, KNOPF_Y));
        Host_Script_Event(t + 20000, Maus_Knopf(1, f.x, KNOPF_Y));
        Host_Script_Event(t + 220000, Maus_Bewegung(f.nx, f.ny));
        Host_Script_Event(t + 240000, Maus_Knopf(0, f.nx, f.ny));
        // then a press resting on No
        const uint64_t nein = Ui_Spiel_Klick(NEIN_X, KNOPF_Y, 1, t + 600000);
        Requester_Reset();
        EXPECT_EQ(Show_Anfrage(1, "ELFM beenden?", 0), 0);
        EXPECT_GE(Host_Time_Us(), nein) << "the answer came with the second press";
        EXPECT_EQ(Requester_Aufrufe().size(), 1u);
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
}

// The press cases on each button of a question, the hand going on to the
// other one: a press let go on the button pressed answers as that button,
// once, at once; one let go off it answers nothing (a press resting on No
// answers later); a right press gives the second answer wherever it was made.
class Requester_Druck_Faelle : public Requester_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Requester_Druck_Faelle, APressAnswersForTheButtonItWasMadeOnOnlyWhenLetGoThere)
{
    const Druck_Fall& f = GetParam();
    Knopf_Masken();
    for (const auto& [x, nx, antwort] : {std::tuple{NEIN_X, JA_X, 0}, std::tuple{JA_X, NEIN_X, 1}}) {
        SCOPED_TRACE(x == JA_X ? "on Yes" : "on No");
        const uint64_t ende = f.skript(Ui_Spiel_Box_Steht() + 30000, x, KNOPF_Y, nx, KNOPF_Y);
        const uint64_t nein = Ui_Spiel_Klick(NEIN_X, KNOPF_Y, 1, ende + 200000);
        const int a = Show_Anfrage(1, "Jugendspieler aufnehmen?", 0);
        if (f.knopf == 2) {
            EXPECT_EQ(a, 0) << "a right press";
            EXPECT_LT(Host_Time_Us(), nein);
        } else if (Druck_Fall_Klicks(f) > 0) {
            EXPECT_EQ(a, antwort) << "let go on the button pressed";
            EXPECT_LT(Host_Time_Us(), nein);
        } else {
            EXPECT_EQ(a, 0) << "let go off it: the press resting on No answers";
            EXPECT_GE(Host_Time_Us(), nein);
        }
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Requester_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// A press made as the box appears (the quick hand's next click, aimed at the
// page beneath) answers nothing: not on "Ja", not as a left press outside
// the buttons, not as a press that closes a notice. The box stands, and a
// press made once it has stood answers.
TEST_F(Requester_Test, APressMadeAsTheBoxAppearsAnswersNothing)
{
    Knopf_Masken();
    struct Fall {
        const char* was;
        int flags;
        int x, y;     // the early press
        int sx, sy;   // the press once the box has stood
        int antwort;  // which that one gives
    } const faelle[] = {
        {"a question, the press on Yes", 1, JA_X, KNOPF_Y, NEIN_X, KNOPF_Y, 0},
        {"a question, the press outside its buttons", 1, 600, 20, NEIN_X, KNOPF_Y, 0},
        {"a message, the press on OK", 0x81, REQ_X + 148 + 36, KNOPF_Y, 600, 20, 1},
        {"a notice, the press in the box", 0x41, 320, 160, 600, 20, 2},
    };
    const Druck_Fall& f = DRUCK_BEIM_ERSCHEINEN;
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        const uint64_t ende = f.skript(Host_Time_Us(), c.x, c.y, c.x, c.y);
        const uint64_t spaeter = Ui_Spiel_Klick(c.sx, c.sy, 1, ende + 300000);
        EXPECT_EQ(Show_Anfrage(c.flags, "ELFM beenden?", 0), c.antwort);
        EXPECT_GE(Host_Time_Us(), spaeter) << "the press made as the box appeared answered it";
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
}

// A key answers as a press does: one typed as the box came was aimed at the
// page beneath (Enter is "Ja": the quit question would end the game) and
// answers nothing, the box stands; one typed once the box has stood answers at
// once, wherever the hand rests, also on the other button. Should a key be
// lost, the hand leaving the buttons and a click after it answer.
TEST_F(Requester_Test, AKeyTypedAsTheBoxAppearsAnswersNothingAndOneAfterAnswersAtOnce)
{
    Knopf_Masken();
    constexpr uint64_t FRUEH = 30000, SPAET = MAUS_BOX_REAKTION_US + 100000;
    struct Fall {
        const char* was;
        int x, y;      // where the hand rests from before the box
        uint64_t nach;  // the key, this long after the box was asked for
        uint8_t scancode, zeichen;
        int antwort;  // the key's, or the click's after it when it answers nothing
    } const faelle[] = {
        {"Enter as the box came", 600, 20, FRUEH, 0x1C, 13, 0},
        {"Space as the box came", 600, 20, FRUEH, 0x39, 32, 1},
        {"Enter as the box came, the hand on Yes", JA_X, KNOPF_Y, FRUEH, 0x1C, 13, 0},
        {"Enter once it stood", 600, 20, SPAET, 0x1C, 13, 1},
        {"Enter once it stood, the hand resting on No", NEIN_X, KNOPF_Y, SPAET, 0x1C, 13, 1},
        {"Space once it stood, the hand resting on Yes", JA_X, KNOPF_Y, SPAET, 0x39, 32, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const uint64_t t = Host_Time_Us();
        Host_Script_Event(t + 1000, Maus_Bewegung(f.x, f.y));
        const uint64_t taste = Ui_Spiel_Taste(f.scancode, f.zeichen, t + f.nach - 30000);
        // the other answer, by a click beside the buttons a second later
        const bool frueh = f.nach == FRUEH;
        const int gegen = frueh ? f.antwort : 1 - f.antwort;
        const uint64_t klick = Ui_Spiel_Klick(600, 20, gegen == 1 ? 1 : 2, t + 1000000);
        EXPECT_EQ(Show_Anfrage(0, "Wollen Sie dieses Programm wirklich schon beenden?", 0), f.antwort);
        if (frueh)
            EXPECT_GE(Host_Time_Us(), klick) << "the key typed as the box came answered it";
        else
            EXPECT_LT(Host_Time_Us(), taste + 100000) << "the key waited for the hand to leave the button";
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
}

TEST_F(Requester_Test, TheScreenUnderTheBoxIsRestored)
{
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x001F);
    Ui_Spiel_Klick(600, 20, 1, Ui_Spiel_Box_Steht());
    EXPECT_EQ(Show_Meldung(1, "Der Vertrag ist unterschrieben."), 1);
    for (int y : {100, 180, 259})
        for (int x : {128, 300, 511}) EXPECT_EQ(Screen(x, y), 0x001F) << x << "," << y;
}

TEST_F(Requester_Test, TitlesFollowTheManagerAndTheMarker)
{
    Ui_Spiel_Klick(600, 20, 2, Ui_Spiel_Box_Steht());
    Show_Anfrage(0xC2, "Ein Hinweis", 0);
    Ui_Spiel_Klick(600, 20, 1, Ui_Spiel_Box_Steht());
    Show_Meldung(4, "Diese Funktion ist momentan nicht verf\x81gbar");
    Ui_Spiel_Klick(600, 20, 1, Ui_Spiel_Box_Steht());
    Show_Meldung(1, "\xA7Mit festem Titel");
    Ui_Spiel_Klick(600, 20, 1, Ui_Spiel_Box_Steht());
    Show_Hinweis("Manager 3 ist dran");
    const auto& a = Requester_Aufrufe();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].art, Requester_Art::HINWEIS) << "bit 6 wins over bit 7";
    EXPECT_EQ(a[0].titel, "Trainer 2");
    EXPECT_EQ(a[1].art, Requester_Art::MELDUNG);
    EXPECT_EQ(a[1].titel, std::string(Get_Text(649)).substr(0, 31));
    EXPECT_EQ(a[2].titel, std::string(Get_Text(649)).substr(0, 31));
    EXPECT_EQ(a[3].manager, 0);
    EXPECT_EQ(a[3].titel, "Trainer 0");
}

// A break set by hand inside a sentence, where the box's line is full before
// it: the wrapped rest of its line must not stand alone; only a paragraph's last line
// may be short.
TEST_F(Requester_Test, ABreakInsideASentenceLeavesNoShortLineBeforeIt)
{
    const char* texte[] = {
        "M\x94" "chten Sie in diesem Spielstand\rLokalderbys ber\x81" "cksichtigen?",
        "Wollen Sie Ihr Geld wirklich in Form\r dieser Festgeldanlage anlegen?",
    };
    for (const char* text : texte) {
        SCOPED_TRACE(text);
        auto abzug = Gezeigt(text);
        // the text lines: runs of rows with white ink in the text box
        std::vector<int> breiten;
        bool in_zeile = false;
        for (int y = 56; y < 120; y++) {
            int links = REQ_BR, rechts = -1;
            for (int x = 91; x < 91 + 197; x++)
                if (abzug->px[y][x] == 0xFFFF) links = std::min(links, x), rechts = std::max(rechts, x);
            if (rechts < 0) {
                in_zeile = false;
                continue;
            }
            if (!in_zeile) breiten.push_back(0);
            in_zeile = true;
            breiten.back() = std::max(breiten.back(), rechts - links + 1);
        }
        ASSERT_GE(breiten.size(), 2u);
        for (size_t i = 0; i + 1 < breiten.size(); i++) EXPECT_GT(breiten[i], 197 / 2) << "line " << i;
    }
}

// Questions seen split inside a word ("gespei-" / "chert.", "Ka-" / "der")
// where the whole words stand on as many lines break between words: the
// text's white ink is that of the lines drawn one by one into the box.
TEST_F(Requester_Test, MessagesSplitAWordOnlyWhereThatSavesALine)
{
    struct Fall {
        const char* text;
        std::vector<const char*> zeilen;
    } const faelle[] = {
        {"Ihr Spiel wurde korrekt gespeichert.", {"Ihr Spiel wurde korrekt", "gespeichert."}},
        {"Ihr Trainingslager wurde gebucht.\rVielen Dank!", {"Ihr Trainingslager wurde", "gebucht.", "Vielen Dank!"}},
        {"M\x94" "chten Sie in diesem Spielstand\rLokalderbys ber\x81" "cksichtigen?",
         {"M\x94" "chten Sie in diesem", "Spielstand Lokalderbys", "ber\x81" "cksichtigen?"}},
        {"Wollen Sie einen Spieler aus der eigenen Jugend in Ihren Kader aufnehmen?",
         {"Wollen Sie einen Spieler aus", "der eigenen Jugend in Ihren", "Kader aufnehmen?"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        auto abzug = Gezeigt(f.text);
        Bild* soll = Alloc_Bild(REQ_BR, REQ_HO, 16);
        ASSERT_NE(soll, nullptr);
        Set_Font(soll, Helv11, TEXT_UMRISS_DUNKEL | 1, 1);
        Handle_Textbox(soll, "", 197, 91, 56, TEXTBOX_OEFFNEN, TEXTBOX_ZENTRIERT, 0xFFFF);
        for (const char* zeile : f.zeilen) {
            Draw_Textbox(soll, zeile, 197, 0xFFFF);
            Handle_Textbox(soll, "", 197, 0, 0, TEXTBOX_ABSATZ, 0, 0xFFFF);
        }
        int anders = 0;
        for (int y = 56; y < 120; y++)
            for (int x = 91; x < 91 + 197; x++) {
                uint16_t p;
                std::memcpy(&p, soll->Map->Pixel + (y * REQ_BR + x) * 2, 2);
                anders += (p == 0xFFFF) != (abzug->px[y][x] == 0xFFFF);
            }
        EXPECT_EQ(anders, 0);
        Free_Bild(soll);
    }
}

// The box picture's key colour (its rounded corners) shows what lies beneath
// the box, on black as on any other ground: no pixel of the key, plain or
// faded, stands where the picture has it.
TEST_F(Requester_Test, TheBoxCornersShowTheGroundBeneath)
{
    Bild* box = Load_All_Cut(Make_Path("req.all", DIR_GRAFIK), nullptr, 16, 0, 0, REQ_BR, REQ_HO);
    ASSERT_NE(box, nullptr);
    auto pixel = [&](int x, int y) {
        uint16_t p;
        std::memcpy(&p, box->Map->Pixel + (y * REQ_BR + x) * 2, 2);
        return p;
    };
    const uint16_t schluessel = pixel(0, 0);
    std::vector<std::pair<int, int>> ecken;
    for (int y = 0; y < REQ_HO; y++)
        for (int x = 0; x < REQ_BR; x++)
            if (pixel(x, y) == schluessel) ecken.emplace_back(x, y);
    Free_Bild(box);
    ASSERT_FALSE(ecken.empty());
    for (uint16_t grund : {uint16_t(0x0000), uint16_t(0x4A69), uint16_t(0x07E0)}) {
        SCOPED_TRACE(grund);
        auto abzug = Gezeigt("Der Vertrag ist unterschrieben.", grund);
        int anders = 0;
        for (auto [x, y] : ecken) anders += abzug->px[y][x] != grund;
        EXPECT_EQ(anders, 0) << "of " << ecken.size() << " key pixels";
        for (auto [x, y] : {std::pair{0, 0}, {REQ_BR - 1, 0}, {0, REQ_HO - 1}, {REQ_BR - 1, REQ_HO - 1}})
            EXPECT_EQ(abzug->px[y][x], grund) << x << "," << y;
    }
}

// A courting club's salary offer with the longest names needs five lines: the
// box shows every one of them, the fee in the last, as the text lays out
// without a bottom limit (the first line standing higher than a short text's).
TEST_F(Requester_Test, ACourtingOfferIsShownWholeWithItsFee)
{
    const std::string text = Angebot_Gehalt();
    auto abzug = Gezeigt(text.c_str());
    constexpr int HOCH = 400;
    Bild* soll = Alloc_Bild(REQ_BR, HOCH, 16);
    ASSERT_NE(soll, nullptr);
    Set_Font(soll, Helv11, TEXT_UMRISS_DUNKEL | 1, 1);
    Handle_Textbox(soll, "", 197, 91, 0, TEXTBOX_OEFFNEN, TEXTBOX_ZENTRIERT, 0xFFFF);
    Draw_Textbox(soll, text.c_str(), 197, 0xFFFF);
    Handle_Textbox(soll, "", 197, 0, 0, TEXTBOX_ABSATZ, 0, 0xFFFF);
    auto weiss = [&](int x, int y) {
        uint16_t p;
        std::memcpy(&p, soll->Map->Pixel + (y * REQ_BR + x) * 2, 2);
        return p == 0xFFFF;
    };
    auto zeile_mit_tinte = [](auto&& tinte, int von, int bis) {
        for (int y = von; y < bis; y++)
            for (int x = 91; x < 91 + 197; x++)
                if (tinte(x, y)) return y;
        return -1;
    };
    // the box's title stands above y 40
    const int oben_box = zeile_mit_tinte([&](int x, int y) { return abzug->px[y][x] == 0xFFFF; }, 40, 120);
    const int oben_soll = zeile_mit_tinte(weiss, 0, HOCH);
    ASSERT_GE(oben_box, 0);
    ASSERT_GE(oben_soll, 0);
    int unten_soll = oben_soll;
    for (int y = oben_soll; y < HOCH; y++)
        for (int x = 91; x < 91 + 197; x++)
            if (weiss(x, y)) unten_soll = y;
    const int versatz = oben_box - oben_soll;
    EXPECT_LT(unten_soll + versatz, 120) << "the last line stands above the buttons";
    int fehlt = 0;
    for (int y = oben_soll; y <= unten_soll; y++)
        for (int x = 91; x < 91 + 197; x++) {
            const int by = y + versatz;
            const bool box = by >= 0 && by < REQ_HO && abzug->px[by][x] == 0xFFFF;
            fehlt += weiss(x, y) != box;
        }
    EXPECT_EQ(fehlt, 0) << "ink of the laid-out text missing in the box or beside it";
    Free_Bild(soll);
}

// A body longer than five lines keeps the five that end above the buttons:
// no line is drawn over the title or the buttons.
TEST_F(Requester_Test, ABodyTooLongForTheBoxIsCutAtItsFifthLine)
{
    std::string text;
    for (int i = 0; i < 8; i++) text += "Ein Satz, der eine Zeile f\x81llt. ";
    ASSERT_GT(Requester_Text_Zeilen(text.c_str()), Requester_Text_Zeilen_Max());
    auto abzug = Gezeigt(text.c_str());
    int zeilen = 0, erste = -1, letzte = -1;
    bool in_zeile = false;
    for (int y = 40; y < REQ_HO; y++) {
        bool tinte = false;
        for (int x = 91; x < 91 + 197; x++) tinte |= abzug->px[y][x] == 0xFFFF;
        if (tinte && !in_zeile) zeilen++;
        if (tinte && erste < 0) erste = y;
        if (tinte) letzte = y;
        in_zeile = tinte;
    }
    EXPECT_EQ(zeilen, Requester_Text_Zeilen_Max());
    EXPECT_GE(erste, 41);
    EXPECT_LT(letzte, 120);
}

// The messages and questions the game composes from names and amounts, each
// with the longest names and amounts, are read whole: every line of the body
// stands in the box. Several take five lines (the lending offer, the taking
// back from the market, the talent scout, the assistant's bid, most sponsors'
// follow-up contracts), which the field alone cut to four.
TEST_F(Requester_Test, ComposedMessagesFitTheBoxWithTheLongestNamesAndAmounts)
{
    const std::string faelle[] = {
        Angebot_Gehalt(),
        T(983) + VEREIN + T(984) + SPIELER + T(985) + ABLOESE + T(986) + T(988),
        T(983) + VEREIN + T(984) + SPIELER + T(985) + ABLOESE + T(987) + T(988),
        SPIELER + T(989) + GEHALT + T(990),
        T(719) + "99.999.999 DM" + T(720) + "49.999.999 DM" + ").",
        T(868) + "1.250.000 DM" + ".",
        T(875) + "12.750.000 DM" + T(876) + ABLOESE + ").",
        T(963) + "14" + T(964),
        T(1069) + "250.000 DM",
        T(1070) + " Sie zahlen dann " + "250.000 DM" + ".",
        T(1132) + "1.250.000 DM" + T(1133),
        MANAGER + T(1135) + "12.500.000 DM" + T(1136),
        T(1135).insert(0, T(1134)) + "12.500.000 DM" + T(1136),
        T(1165) + SPIELER + T(1166),
        T(858) + SPIELER + T(1146),
        SPIELER + T(1167),
        VEREIN + T(1191),
        T(1192) + ABLOESE + T(1193),
        SPIELER + T(1194),
        "Dieses ungro\xE1z\x81gige Angebot wird von " + SPIELER + " abgelehnt!",
        SPIELER + T(784),
        "Da nicht mehr alle Dauerkartenbesitzer Platz im Stadion haben, Zahlen Sie " + std::string("1.250.000 DM") +
            " Entsch\x84" "digung.",
        "Der Sponsor f\x81hlt sich ausgenutzt. Er zahlt nur 20 Prozent der Kaufsumme...",
        T(1186) + ABLOESE + T(1187),
        SPIELER + " hat schon bei " + VEREIN + " einen Nachfolgevertrag unterschrieben.",
        SPIELER + " m\x94" "chte eine Pr\x84mie f\x81r Platz 6-10 von 25000#.\rSind Sie einverstanden?",
        SPIELER + " m\x94" "chte zus\x84tzlich einen schicken Sportwagen im Wert von 1.250.000 DM. Akzeptieren Sie die "
                  "Forderung?",
        "Wollen Sie einen Talentsucher nach Ihrem Wunschspieler suchen lassen? Gehalt und Spesen belaufen sich bei "
        "1.250.000 DM.",
        "Wollen Sie Spieler " + SPIELER + " abwerben?",
        "Wollen Sie Spieler " + SPIELER + "\r(" + VEREIN + ") in 18 Monaten\rverpflichten?",
        "Zus\x84tzlich werden Flugkosten in H\x94he von 1.250.000 DM f\x84llig.",
        "Der Ausbau w\x81rde 52 Wochen in Anspruch nehmen.\rWollen Sie das ?",
        "Soll der Vertrag mit Spieler " + SPIELER + " auf 48 Monate verl\x84ngert werden\rGehalt: " + GEHALT + "?",
        "Soll dem Transfermarktspieler\r" + SPIELER + " ein Angebot gemacht werden\rAbl\x94se: " + ABLOESE +
            "   Gehalt: " + GEHALT + "?",
        "Spiel:\rZechenfeld-Mainbr\x81" "ck\r90.Minute\r10  :  10",
    };
    std::vector<std::string> werbung;
    for (int art : {629, 630, 631})
        for (int firma = 142; firma < 162; firma++)
            werbung.push_back("Wollen Sie einen Nachfolgevertrag\r(" + T(art) + ") mit Firma " + T(firma) +
                              " abschlie\xE1" "en?\rWert: 12.500.000 DM");
    const int hoechstens = Requester_Text_Zeilen_Max();
    EXPECT_EQ(hoechstens, 5) << "the field's four lines and one below the title";
    for (const std::string& text : faelle) EXPECT_LE(Requester_Text_Zeilen(text.c_str()), hoechstens) << text;
    for (const std::string& text : werbung) EXPECT_LE(Requester_Text_Zeilen(text.c_str()), hoechstens) << text;
}

TEST(Requester_Ohne_Screen, TheFirstChoiceIsTakenAndTheCallRecorded)
{
    Screen_Reset();
    Requester_Reset();
    EXPECT_EQ(Show_Anfrage(0, "Frage", 0), 1);
    EXPECT_EQ(Show_Anfrage(0x40, "Hinweis", 0), 2);
    EXPECT_EQ(Show_Hinweis("Hinweis"), 1);
    EXPECT_EQ(Requester_Aufrufe().size(), 3u);
}

// A long game shows hundreds of boxes: the record keeps the newest.
TEST(Requester_Ohne_Screen, TheRecordKeepsOnlyTheNewestBoxes)
{
    Screen_Reset();
    Requester_Reset();
    const int n = int(MITSCHRIFT_MAX) + 50;
    for (int i = 0; i < n; i++) Show_Hinweis(std::to_string(i).c_str());
    const auto& a = Requester_Aufrufe();
    ASSERT_EQ(a.size(), MITSCHRIFT_MAX);
    EXPECT_EQ(a.front().text, std::to_string(n - int(MITSCHRIFT_MAX)));
    EXPECT_EQ(a.back().text, std::to_string(n - 1));
    Requester_Reset();
}

TEST(Copy_Grossschrift, OnlyLowerCaseLettersChange)
{
    char ziel[32];
    EXPECT_STREQ(Copy_Grossschrift(ziel, "spiel 3 \x81" "ber-a.z"), "SPIEL 3 \x81" "BER-A.Z");
}

}  // namespace

