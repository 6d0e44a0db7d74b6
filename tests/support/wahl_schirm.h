#pragma once
// A machine for the board vote's screens: the toolkit machine of Ui_Spiel (a
// 16-bit screen, the built game's pictures, crests, fonts and texts, the text
// buttons) with the world arrays of the season change, named clubs, squads
// whose strength falls with the club number and one human manager at club 40.
// A guard switches the auto-click on when a screen loop is still running long
// after its script, so a loop that would not end fails its test instead of
// hanging it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/maus.h"
#include "screens/office/vereinswahl_seite.h"
#include "support/ein_mensch.h"
#include "support/saisonwechsel_welt.h"
#include "support/ui_spiel.h"
#include "system/eingabe.h"
#include "system/farben.h"
#include "ui/wappen.h"
#include "world/manager.h"
#include "world/weltdaten.h"

class Wahl_Schirm : public Ui_Spiel {
protected:
    static constexpr int VEREIN = 40;
    static constexpr uint16_t ZELLE = 0xFEFF, BAND = 0xFEE0;

    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Saisonwechsel_Welt_Aufbauen());
        std::string block(1, '\0');
        for (int v = 0; v < LIGA_VEREINE_DEUTSCH; v++) {
            Vereinsname_Offset[v] = static_cast<uint16_t>(block.size());
            char name[24];
            std::snprintf(name, sizeof name, "Verein %d", v);
            block += name;
            block += '\0';
        }
        ASSERT_TRUE(Alloc_Namenpool(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, static_cast<int32_t>(block.size())));
        std::memcpy(Vereinsname_Pool, block.data(), block.size());
        // eleven players a club, two of each position and five midfielders
        for (int v = 0; v < LIGA_VEREINE_DEUTSCH; v++)
            for (int i = 0; i < 11; i++) {
                const int s = v * 20 + i;
                Kader_Tabelle[v * KADER_DEUTSCH + i] = static_cast<uint16_t>(s);
                Spieler_Wort_A[s] = Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 90 - v / 2), A_FAEHIGKEIT_2, 90 - v / 2);
                Spieler_Wort_B[s] = Put_Feld(0, B_POSITION, i < 2 ? 0 : i < 4 ? 1 : i < 9 ? 2 : 3);
            }
        for (int v = 0; v < LIGA_VEREINE_DEUTSCH; v++) Wappen_Nummer[v] = static_cast<uint16_t>(v);
        Spielmodus = SPIELMODUS_VEREIN;
        Ein_Mensch(VEREIN);
        std::snprintf(Manager[0].Name, sizeof Manager[0].Name, "Hans");
        Farb_Tabelle[41] = ZELLE;
        Farb_Tabelle[43] = BAND;
        // an invisible one-pixel pointer, so that the reported position follows the mouse
        zeiger.Breite = zeiger.Hoehe = zeiger.Frames = 1;
        zeiger.Bild_Screen = Alloc_Bild(1, 1, 16);
        zeiger.Hintergrund = Alloc_Bild(1, 1, 16);
        Set_Pointer(&zeiger);
        std_vorher = StdPointer;
        uhr_vorher = UhrPointer;
        StdPointer = UhrPointer = &zeiger;
        Load_Wappen_Symbole();
        arbeit = Alloc_Bild(640, 480, 16);
        Fill_Rect(arbeit, 0, 0, 640, 480, 0);
        grund = Alloc_Bild(640, 480, 16);
        Fill_Rect(grund, 0, 0, 640, 480, 0x2104);
        Blit_Bild(grund, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    }
    void TearDown() override
    {
        if (waechter >= 0) Host_Timer_Remove(waechter);
        Free_Vereinswahl();
        Free_Wappen_Symbole();
        Auto_Klick = 0;
        Free_Bild(arbeit);
        Free_Bild(grund);
        Free_Weltdaten();
        Farb_Tabelle[41] = Farb_Tabelle[43] = 0;
        Spielmodus = 0;
        // the pointer stays the current one until the mouse is closed, which
        // takes it off the screen: its pictures go after that
        Ui_Spiel::TearDown();
    }
    void Nach_Maus_Ende() override
    {
        StdPointer = std_vorher;
        UhrPointer = uhr_vorher;
        Free_Bild(zeiger.Bild_Screen);
        Free_Bild(zeiger.Hintergrund);
    }

    static uint16_t Pixel16(const Bild* b, int x, int y)
    {
        const uint8_t* p = b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x;
        return static_cast<uint16_t>(p[0] | p[1] << 8);
    }
    // The screen's pixels of a rectangle, row by row.
    static std::vector<uint16_t> Bereich(int x, int y, int br, int ho)
    {
        std::vector<uint16_t> r;
        for (int j = y; j < y + ho; j++)
            for (int i = x; i < x + br; i++) r.push_back(Screen(i, j));
        return r;
    }
    // A screen loop: polls until the poll gives a result or the script has run out.
    template <typename Fn>
    static int Schleife(Fn abfragen)
    {
        for (;;) {
            const int r = abfragen();
            if (r != -1 || !Host_Events_Pending()) return r;
            Host_Advance_Us(1000);
        }
    }
    // ELFMARK_TEST_BILD names a file that receives the screen as raw RGB565
    // rows for a look (the name gets the suffix).
    static void Schirm_Ablegen(const char* suffix)
    {
        const char* aus = std::getenv("ELFMARK_TEST_BILD");
        if (!aus) return;
        if (FILE* f = std::fopen((std::string(aus) + suffix).c_str(), "wb")) {
            for (int y = 0; y < 480; y++)
                for (int x = 0; x < 640; x++) {
                    const uint16_t c = Screen(x, y);
                    std::fwrite(&c, 2, 1, f);
                }
            std::fclose(f);
        }
    }
    // From time t on: the pointer at (x, y), and a little later the button(s)
    // down and up again there. Returns the time after the release.
    static uint64_t Klick_Bei(uint64_t t, int x, int y, int knopf = 1) { return Skript_Klick(t, x, y, knopf); }
    // The auto-click comes on at time t, should a screen loop still run then.
    void Waechter(uint64_t t)
    {
        waechter = Host_Timer_Add(static_cast<uint32_t>(t - Host_Time_Us()), [](void*) { Auto_Klick = 1; }, nullptr);
    }
    // The board voted out a manager who was to win his league and came last
    // with big debts; the board keeps one who won it with money to spare.
    static void Wahl_Verlieren()
    {
        Manager_Satz& m = Manager[0];
        m.Liga_Vorjahr = 2;
        m.Runden_Platz[33] = 17;
        m.Vorstand_Ansehen = Liga_Status.Erster_Verein[2];
        m.Kontostand = -2000000;
        m.Vorstand_Vermoegen = 3000000;
    }
    static void Wahl_Gewinnen()
    {
        Manager_Satz& m = Manager[0];
        m.Liga_Vorjahr = 2;
        m.Runden_Platz[33] = 0;
        m.Vorstand_Ansehen = Liga_Status.Erster_Verein[2] + 17;
        m.Kontostand = 900000;
        m.Vorstand_Vermoegen = 0;
        m.Bonitaet = 100;
        m.Bewertung[4] = m.Bewertung[5] = 1100;
    }

    Pointer zeiger;
    Pointer* std_vorher = nullptr;
    Pointer* uhr_vorher = nullptr;
    Bild* arbeit = nullptr;
    Bild* grund = nullptr;
    int waechter = -1;
};
