// The commentary table as the build made it from data/kommentar/kommentar.txt:
// its shape, its fixed sentences, its characters, the length of every line
// with the longest names of the world, and the recorded phrases of the
// phrase list.

#include "match/kommentar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/zuruecksetzen.h"
#include "match/spielzustand.h"
#include "platform/host/cp437.h"
#include "ui/textvorlage.h"
#include "world/lookup.h"
#include "world/weltdaten.h"
#include "world/zufall.h"
#include "support/generierte_welt.h"

namespace {

// The expected number of sentences in each row, written by hand. The other tests use it as their
// loop bound, so adding or removing a sentence in the text source means changing the number here
// as well.
constexpr int ANZAHL[KOMMENTAR_ZEILEN] = {5, 40, 2, 2, 17, 8, 3, 9, 6, 9, 9, 26, 2, 8, 5, 14, 3, 8, 6, 4, 1, 3,
                                          11, 12, 15, 4, 40, 2, 2, 3, 9, 6, 9, 9, 2, 2, 3, 8, 6, 4, 3, 7, 1, 10};

// Counts up to the first null pointer. The bound is tested before the entry is read, so a
// completely filled row ends the loop without a read past its end.
int Anzahl_Saetze(int reihe)
{
    int n = 0;
    while (n < KOMMENTAR_VARIANTEN && Kommentar_Tabelle[reihe][n]) n++;
    return n;
}

TEST(Kommentar_Tabelle_Test, EveryRowHasItsNumberOfSentences)
{
    for (int r = 0; r < KOMMENTAR_ZEILEN; r++) {
        EXPECT_EQ(Anzahl_Saetze(r), ANZAHL[r]) << "row " << r;
        // The count stops at the first gap, so this loop is what catches a sentence standing
        // behind one.
        for (int v = ANZAHL[r]; v < KOMMENTAR_VARIANTEN; v++) EXPECT_EQ(Kommentar_Tabelle[r][v], nullptr);
    }
}

TEST(Kommentar_Tabelle_Test, TheFirstSentenceOfEveryEvent)
{
    const char* erste[KOMMENTAR_EREIGNISSE] = {
        "%c schießt Volley aus %0 Metern aufs Tor", "%c flankt in den Strafraum.", "%c läuft mit dem Ball.",
        "%c stoppt den Ball.", "Der Pass ist ungenau", "Herrlich in den Lauf gespielt!", "%f berührt den Ball noch",
        "%c holt sich die Kugel.", "%c schlägt den Ball nach vorn.", "%c verspielt den Ball an %z",
        "%c umdribbelt %z", "Der Ball fliegt knapp über das Tor.", "Der Linienrichter hat die Fahne oben!",
        "Aber der Schluß bleibt hängen.", "%z geht zum Ball.", "Der steht mutterseelenallein.", "%c köpft.",
        "%c ist absolut frei.", "%c wird von %z attackiert.", "%z reisst ihn um.", "Der Schiri pfeift.",
        "Er zeigt %c die gelbe Karte.", "%d hat den Ball gehalten!", "Tooor!!!", "%c läuft an...",
    };
    for (int r = 0; r < KOMMENTAR_EREIGNISSE; r++) {
        // An assertion that ends the test, because building a string from a null pointer is
        // undefined.
        ASSERT_NE(Kommentar_Tabelle[r][0], nullptr);
        // The literals above are UTF-8 while the table holds code page 437, where a letter such as
        // ß is one byte instead of two; hence the conversion before comparing.
        EXPECT_EQ(std::string(Kommentar_Tabelle[r][0]), Utf8_To_Cp437(erste[r])) << "row " << r;
    }
}

// Printable code page 437 only: no control characters, nothing the
// conversion could not take.
TEST(Kommentar_Tabelle_Test, OnlyPrintableCodePage437)
{
    for (int r = 0; r < KOMMENTAR_ZEILEN; r++)
        for (int v = 0; v < ANZAHL[r]; v++) {
            // A missing sentence becomes an empty string, which fails the next check instead of
            // crashing.
            const std::string s = Kommentar_Tabelle[r][v] ? Kommentar_Tabelle[r][v] : "";
            EXPECT_FALSE(s.empty()) << r << "/" << v;
            // The bytes are read as unsigned because umlauts lie above 0x7F and could be negative
            // as plain char, failing the lower limit.
            for (unsigned char c : s) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << r << "/" << v << ": " << int(c);
            EXPECT_EQ(Utf8_To_Cp437(Cp437_To_Utf8(s)), s);
        }
}

// A choice holds placeholders only, so that every recorded phrase is always
// the same words; and no "%i" in it, which has no record there.
TEST(Kommentar_Tabelle_Test, ChoicesHoldNoTextOfTheirOwn)
{
    for (int r = 0; r < KOMMENTAR_ZEILEN; r++)
        for (int v = 0; v < ANZAHL[r]; v++) {
            const char* s = Kommentar_Tabelle[r][v];
            // Counts the open choices: "%x" opens one and "#x" closes it. Text outside a choice is
            // not restricted.
            int tiefe = 0;
            for (size_t i = 0; s[i]; i++) {
                if (s[i] == '%' && s[i + 1] == 'x') {
                    tiefe++;
                    // With the step of the loop this passes four characters, the two of the marker
                    // and the two after it, so those are not taken for text inside the choice.
                    i += 3;
                } else if (s[i] == '#' && s[i + 1] == 'x') {
                    tiefe--;
                    i++;
                } else if (tiefe > 0 && s[i] == '%') {
                    EXPECT_NE(s[i + 1], 'i') << r << "/" << v;
                    // Steps over the letter of the placeholder, which would otherwise be reported
                    // as text by the branch below.
                    i++;
                } else if (tiefe > 0) {
                    EXPECT_TRUE(s[i] == '#' || s[i] == ' ') << r << "/" << v;
                }
            }
            // A choice left open ends above 0, a closing mark without an opening one below 0.
            EXPECT_EQ(tiefe, 0) << r << "/" << v;
        }
}

// The world the lines are measured with: the generated one.
class Kommentar_Welt_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        std::memset(Auswahl_Variablen, 0, sizeof Auswahl_Variablen);
        Generierte_Welt_Laden();
    }
    void TearDown() override
    {
        // Zeile hands the record a pointer to its own local script array, which is gone once it
        // returns. Clearing the record keeps that pointer from reaching the next test.
        Sprach_Puffer = Sprach_Puffer_Record{};
        Free_Weltdaten();
    }
    // Expands sentence (r, v) as a live line; returns the line and its script.
    // A line of `groesse` bytes holds its first groesse - 1 characters.
    std::pair<std::string, std::string> Zeile(int r, int v, const Vorlage_Personen& p, const uint8_t* satz, size_t n,
                                              size_t groesse = SPRACH_PUFFER_GROESSE)
    {
        char skript[SPRACH_PUFFER_GROESSE] = {};
        char zeile[SPRACH_PUFFER_GROESSE] = {};
        groesse = std::min(groesse, sizeof zeile);
        // A fresh record for every call, so nothing of the previous script carries over.
        Sprach_Puffer = Sprach_Puffer_Record{};
        Sprach_Puffer.Modus = SPRACHE_KOMMENTAR;
        // Row and variant have to be in the record before the expansion, as the script codes are
        // made of them.
        Sprach_Puffer.Zeile = r;
        Sprach_Puffer.Variante = v;
        Sprach_Puffer.Puffer[0] = skript;
        Start_Sprachskript();
        Expand_Textbaustein(Kommentar_Tabelle[r][v], zeile, groesse, satz, n, &p);
        // The pair holds strings, so both texts are copied out before the local arrays end.
        return {zeile, skript};
    }
};

TEST_F(Kommentar_Welt_Test, EveryLineFitsWithTheLongestNames)
{
    int verein = 0, spieler = 0;
    size_t lang_v = 0, lang_s = 0;
    for (int c = 0; c < VEREINE_ANZAHL; c++) {
        std::string s;
        Get_Vereinsname(s, c);
        // Names are measured in the bytes the line will hold, and the first of several equally
        // long ones is kept.
        if (s.size() > lang_v) lang_v = s.size(), verein = c;
    }
    for (int p = 0; p < SPIELER_ANZAHL; p++) {
        const size_t n = std::strlen(Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[p]));
        if (n > lang_s) lang_s = n, spieler = p;
    }
    // Guards the test itself: in a world of short names the limit below would prove little.
    ASSERT_GT(lang_v, 10u);
    ASSERT_GT(lang_s, 8u);
    Vorlage_Personen p;
    // The same longest club and player stand in every role, so each placeholder is filled with the
    // worst case whichever one a sentence uses.
    p.verein[0] = p.verein[1] = verein;
    p.spieler_c = p.spieler_d = p.spieler_f = p.spieler_z = spieler;
    p.distanz = 42;  // the farthest shot: three digits
    // Player and club are stored low byte first, at bytes 2-3 and 8-9. Player 1500, for example,
    // becomes 0xDC, 0x05.
    const uint8_t satz[KOMMENTAR_3D_SATZ] = {0, 0, uint8_t(spieler), uint8_t(spieler >> 8), 0, 0, 0, 0,
                                             uint8_t(verein), uint8_t(verein >> 8)};
    for (int r = 0; r < KOMMENTAR_ZEILEN; r++)
        for (int v = 0; v < ANZAHL[r]; v++) {
            for (int wahl = 1; wahl <= 4; wahl++) {
                // Sets all the choices from 1 to 19 to the same option, so each sentence is
                // measured with options 1 to 4 in turn.
                for (int i = 1; i < 20; i++) Auswahl_Variablen[i] = uint8_t(wahl);
                const std::string z = Zeile(r, v, p, satz, sizeof satz).first;
                // In code page 437 one byte is one character, so the size is the width of the
                // line.
                EXPECT_LE(z.size(), 79u) << r << "/" << v << ": " << Cp437_To_Utf8(z);
            }
        }
}

// A line cut short anywhere, inside a stretch of text or inside a name, is
// the start of the whole line; the script is the whole script all the same.
TEST_F(Kommentar_Welt_Test, AShortLineIsTheStartOfTheWholeLine)
{
    Vorlage_Personen p;
    p.verein[0] = 3;
    p.verein[1] = 250;
    p.spieler_c = 17;
    p.spieler_d = 2000;
    p.spieler_f = 77;
    p.spieler_z = 1500;
    p.distanz = 13;
    for (int r = 0; r < KOMMENTAR_ZEILEN; r++)
        for (int v = 0; v < ANZAHL[r]; v++) {
            // Even variants take option 1, odd ones option 2.
            Auswahl_Variablen[1] = uint8_t(1 + v % 2);
            Zufall_Spiel_Zustand = 1000 * r + v;
            const auto ganz = Zeile(r, v, p, nullptr, 0);
            // Size 1 has room for the terminator alone and gives an empty line; the last size
            // holds the whole line. A line of 20 characters is tried with sizes 1 to 21.
            for (size_t groesse = 1; groesse <= ganz.first.size() + 1; groesse++) {
                // The same state as for the whole line, so that any random draw during the
                // expansion comes out alike and only the size differs.
                Zufall_Spiel_Zustand = 1000 * r + v;
                const auto kurz = Zeile(r, v, p, nullptr, 0, groesse);
                ASSERT_EQ(kurz.first, ganz.first.substr(0, groesse - 1)) << r << "/" << v;
                ASSERT_EQ(kurz.second, ganz.second) << r << "/" << v << " in " << groesse;
            }
        }
}

// Every sentence has at most 9 phrases, and the phrase list names each one
// of them under the sample name its script gives.
TEST_F(Kommentar_Welt_Test, ThePhraseListNamesEveryPhraseOfTheScripts)
{
    std::ifstream f(std::filesystem::path(ELF_GAMEDIR).parent_path() / "generated" / "kommentar_phrasen.txt");
    ASSERT_TRUE(f) << "the build writes the phrase list";
    std::map<std::tuple<int, int, int>, std::string> liste;
    std::string zeile;
    while (std::getline(f, zeile)) {
        if (zeile.empty() || zeile[0] == ';') continue;
        std::istringstream z(zeile);
        std::string name, text;
        int r = -1, v = -1, k = -1;
        z >> name >> r >> v >> k;
        // The text is the rest of the line, blanks included; only the space in front of it is
        // dropped.
        std::getline(z >> std::ws, text);
        char erwartet[32];
        // Row 4, first sentence, second phrase gives K04Z01Z2.WAV. Variants count from 0 in the
        // table but from 1 in the name.
        std::snprintf(erwartet, sizeof erwartet, "K%02dZ%02dZ%d.WAV", r, v + 1, k);
        EXPECT_EQ(name, erwartet);
        EXPECT_FALSE(text.empty()) << zeile;
        liste[{r, v, k}] = text;
    }
    Vorlage_Personen p;
    p.verein[0] = 1;
    p.spieler_c = p.spieler_d = p.spieler_f = p.spieler_z = 2;
    size_t phrasen = 0;
    for (int r = 0; r < KOMMENTAR_ZEILEN; r++)
        for (int v = 0; v < ANZAHL[r]; v++) {
            const std::string skript = Zeile(r, v, p, nullptr, 0).second;
            int k = 0;
            // Each code in the script begins with a T, so the number of T's is the number of
            // phrases. A stray T would fail the comparison below.
            for (size_t i = skript.find('T'); i != std::string::npos; i = skript.find('T', i + 1)) {
                k++;
                char code[32];
                // The code puts the phrase before the variant, the other way round from the sample
                // name: the same phrase is T0004X0002X0001 with a blank after it.
                std::snprintf(code, sizeof code, "T%04dX%04dX%04d ", r, k, v + 1);
                EXPECT_EQ(skript.compare(i, std::strlen(code), code), 0) << skript;
                EXPECT_TRUE(liste.count({r, v, k})) << r << "/" << v << " phrase " << k;
            }
            // The sample name is built for a single digit here, so a tenth phrase would break its
            // form.
            EXPECT_LE(k, 9) << r << "/" << v;
            phrasen += size_t(k);
        }
    // Every phrase was looked up in the list above, so equal totals also mean that the list has no
    // entry which no script uses.
    EXPECT_EQ(phrasen, liste.size());
}

}  // namespace
