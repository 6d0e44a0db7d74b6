/*
 * Checks that the game's records are written to the save and read back byte for byte. Templated
 * helpers do the work: each takes a record type's write and read functions, so the same checks
 * serve several records. Tables pair a save offset with a small setter, and one helper sets a
 * field, writes the record, compares the bytes and reads them back. A second helper feeds random
 * bytes through reader and writer, which also reaches bytes without a table row. The last two
 * tests work on shared global state, so they call Manager_Reset between steps to keep old values
 * from passing for loaded ones.
 */
#include "world/manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

// One named field: where the save game has it, how wide it is, and how to set
// it in the record.
template <class S>
struct Feld_Fall {
    // Shown in failure messages through SCOPED_TRACE; no check depends on it.
    const char* name;
    // Counted from the first byte of the written record, not from the start of the struct in
    // memory. The two may differ wherever the compiler pads the struct.
    size_t offset;
    // In bytes, and at most 4, because the test pattern is a 32-bit value. The tables here use 1,
    // 2 and 4.
    int width;
    // A plain function pointer, so the lambdas in the tables must not capture anything. Each
    // setter receives the full 32-bit pattern and narrows it to its field, which keeps the low
    // bytes.
    void (*set)(S&, uint32_t);
};

// Returns the bytes one record produces. The writer is new for each call, so index 0 of the result
// is the record's first byte and indexes can be compared directly with save offsets.
template <class S>
std::vector<uint8_t> Schreibe(const S& s, void (*schreiben)(Byte_Schreiber&, const S&))
{
    Byte_Schreiber w;
    schreiben(w, s);
    return w.data();
}

// Sets each field alone in a zero record and checks that exactly its bytes, at
// its offset, little-endian, come out; then reads the bytes back.
template <class S>
void Pruefe_Felder(const std::vector<Feld_Fall<S>>& faelle, size_t groesse,
                   void (*schreiben)(Byte_Schreiber&, const S&), bool (*lesen)(Byte_Leser&, S&))
{
    // Four different bytes, none of them zero: written little-endian they come out as D1 C2 B3 A4.
    // A swapped order, a field cut too short or a field not written at all therefore changes the
    // result. Each byte also has its top bit set, so signed fields are tested with negative
    // values.
    const uint32_t wert = 0xA4B3C2D1;
    for (const auto& f : faelle) {
        // Every field passes through the same assertions, so without the trace a failure would not
        // tell which table row caused it.
        SCOPED_TRACE(f.name);
        S s;
        // The whole record must be zero before the setter runs, since every byte outside the field
        // is expected to be 0 below. Clearing raw memory like this requires S to be a plain data
        // struct.
        std::memset(&s, 0, sizeof s);
        f.set(s, wert);
        std::vector<uint8_t> bytes = Schreibe(s, schreiben);
        // Fatal because the loop below indexes up to groesse and would run past the end of a
        // shorter vector. A fatal assertion returns from this helper alone; the test that called
        // it carries on with its next statement.
        ASSERT_EQ(bytes.size(), groesse);
        for (size_t i = 0; i < groesse; i++) {
            uint8_t want = 0;
            // The field covers the half-open range from offset to offset + width. For offset 680
            // and width 2, byte 680 is shifted by 0 and gives D1, byte 681 is shifted by 8 and
            // gives C2, and byte 682 is expected to be 0 again. The condition also keeps i -
            // f.offset from wrapping below zero and the shift below 32.
            if (i >= f.offset && i < f.offset + f.width) want = static_cast<uint8_t>(wert >> (8 * (i - f.offset)));
            // Stops at the first wrong byte, since one shifted field would otherwise report a long
            // run of failures after it.
            ASSERT_EQ(bytes[i], want) << "byte " << i;
        }
        S zurueck;
        // Filled with a value that is neither zero nor part of the pattern. If the reader leaves a
        // field out, EE remains there and shows up when the record is written again.
        std::memset(&zurueck, 0xEE, sizeof zurueck);
        Byte_Leser r(bytes);
        ASSERT_TRUE(lesen(r, zurueck));
        // The reader must consume the whole record and no more, or whatever follows it in the save
        // would be read from the wrong place.
        EXPECT_EQ(r.pos(), groesse);
        // The two records are compared through their written bytes rather than their memory,
        // because padding in the struct would still hold EE and make a memory comparison fail.
        EXPECT_EQ(Schreibe(zurueck, schreiben), bytes);
    }
}

// Any bytes read and written again come out unchanged: the reader and the
// writer cover the same bytes in the same order.
template <class S>
void Pruefe_Beliebige_Bytes(size_t groesse, void (*schreiben)(Byte_Schreiber&, const S&),
                            bool (*lesen)(Byte_Leser&, S&))
{
    // A fixed seed, so every run uses the same bytes and a failure can be repeated.
    std::mt19937 gen(12);
    std::vector<uint8_t> bytes(groesse);
    for (auto& b : bytes) b = static_cast<uint8_t>(gen());
    S s;
    Byte_Leser r(bytes);
    // Fatal because s has not been given a value before this call; after a failed read there would
    // be nothing meaningful to write out.
    ASSERT_TRUE(lesen(r, s));
    EXPECT_EQ(Schreibe(s, schreiben), bytes);

    // one byte short: the record keeps what it held
    S alt = s;
    // Built from a pointer and a length, so the reader sees one byte less than the record needs
    // although the vector still holds it. This needs groesse to be at least 1.
    Byte_Leser kurz(bytes.data(), groesse - 1);
    EXPECT_FALSE(lesen(kurz, s));
    EXPECT_EQ(Schreibe(s, schreiben), Schreibe(alt, schreiben));
}

}  // namespace

// Pins the save layout of the manager record. The offsets are written out as numbers instead of
// being derived from the struct, so inserting, widening or moving a field fails here rather than
// silently shifting existing saves.
TEST(Manager_Satz, NamedFieldsLieAtTheirSaveOffsets)
{
    using M = Manager_Satz;
    // Arrays are pinned by their first element, and some by a later one, which fixes the element
    // size as well. Saisonbilanz[49][0] lies at 131 + 49 x 3 = 278, Suchprofil[4][0] at 415 + 4 x
    // 26 = 519, and Letzte_Paarungen[11] at 682 + 11 x 2 = 704. When an array changes its length,
    // the rows after it move too.
    const std::vector<Feld_Fall<M>> faelle = {
        {"best results", 0, 1, [](M& m, uint32_t v) { m.Bestleistungen[0] = uint8_t(v); }},
        {"reserved 21", 21, 1, [](M& m, uint32_t v) { m.Reserve_21[0] = uint8_t(v); }},
        {"name", 78, 1, [](M& m, uint32_t v) { m.Name[0] = char(v); }},
        {"name end", 102, 1, [](M& m, uint32_t v) { m.Name[24] = char(v); }},
        {"training levels", 103, 1, [](M& m, uint32_t v) { m.Trainingsstufen[0] = uint8_t(v); }},
        {"training plan", 107, 1, [](M& m, uint32_t v) { m.Trainingsplan[0] = uint8_t(v); }},
        {"tactic", 120, 1, [](M& m, uint32_t v) { m.Taktik_Werte[0] = uint8_t(v); }},
        {"season records", 131, 1, [](M& m, uint32_t v) { m.Saisonbilanz[0][0] = uint8_t(v); }},
        {"last season record", 278, 1, [](M& m, uint32_t v) { m.Saisonbilanz[49][0] = uint8_t(v); }},
        {"events", 281, 1, [](M& m, uint32_t v) { m.Ereignis[0] = uint8_t(v); }},
        {"weekly attraction", 291, 1, [](M& m, uint32_t v) { m.Wochen_Zuschauer[0] = uint8_t(v); }},
        {"match statistics", 343, 1, [](M& m, uint32_t v) { m.Saison_Statistik[0] = uint8_t(v); }},
        {"search profiles", 415, 1, [](M& m, uint32_t v) { m.Suchprofil[0][0] = uint8_t(v); }},
        {"scout's profile", 519, 1, [](M& m, uint32_t v) { m.Suchprofil[4][0] = uint8_t(v); }},
        {"league", 545, 1, [](M& m, uint32_t v) { m.Liga = uint8_t(v); }},
        {"standing", 546, 1, [](M& m, uint32_t v) { m.Ansehen = uint8_t(v); }},
        {"last results", 547, 1, [](M& m, uint32_t v) { m.Letzte_Ergebnisse[0] = uint8_t(v); }},
        {"outdoor presets", 553, 1, [](M& m, uint32_t v) { m.Formationen_Feld = uint8_t(v); }},
        {"indoor presets", 554, 1, [](M& m, uint32_t v) { m.Formationen_Halle = uint8_t(v); }},
        {"national coach", 557, 1, [](M& m, uint32_t v) { m.Nationaltrainer = uint8_t(v); }},
        {"transfer count", 558, 1, [](M& m, uint32_t v) { m.Transfer_Anzahl = uint8_t(v); }},
        {"eleven of the day", 559, 1, [](M& m, uint32_t v) { m.Elf_Des_Tages = uint8_t(v); }},
        {"camps", 560, 1, [](M& m, uint32_t v) { m.Trainingslager = uint8_t(v); }},
        {"licence", 561, 1, [](M& m, uint32_t v) { m.Lizenz_Auflage = uint8_t(v); }},
        {"portrait", 562, 1, [](M& m, uint32_t v) { m.Portrait = uint8_t(v); }},
        {"round strengths", 563, 1, [](M& m, uint32_t v) { m.Runden_Staerke[0] = uint8_t(v); }},
        {"round places", 601, 1, [](M& m, uint32_t v) { m.Runden_Platz[0] = uint8_t(v); }},
        {"ticket price", 639, 1, [](M& m, uint32_t v) { m.Eintrittspreis = uint8_t(v); }},
        {"credit rating", 640, 1, [](M& m, uint32_t v) { m.Bonitaet = uint8_t(v); }},
        {"home match prices", 641, 1, [](M& m, uint32_t v) { m.Heimspiel_Preis[0] = uint8_t(v); }},
        {"home matches", 660, 1, [](M& m, uint32_t v) { m.Heimspiel_Anzahl = uint8_t(v); }},
        {"rounds", 661, 1, [](M& m, uint32_t v) { m.Runden_Anzahl = uint8_t(v); }},
        {"weeks", 662, 1, [](M& m, uint32_t v) { m.Wochen_Anzahl = uint8_t(v); }},
        {"months", 663, 1, [](M& m, uint32_t v) { m.Monate_Anzahl = uint8_t(v); }},
        {"top-match surcharge", 665, 1, [](M& m, uint32_t v) { m.Topspiel_Zuschlag = uint8_t(v); }},
        {"scout positions", 668, 1, [](M& m, uint32_t v) { m.Talentsuche_Positionen = uint8_t(v); }},
        {"line-up weights", 670, 1, [](M& m, uint32_t v) { m.Aufstellung_Gewicht[0] = uint8_t(v); }},
        {"condition weight", 672, 1, [](M& m, uint32_t v) { m.Aufstellung_Gewicht[2] = uint8_t(v); }},
        {"home or away", 674, 1, [](M& m, uint32_t v) { m.Heim_Gast = uint8_t(v); }},
        {"place news", 675, 1, [](M& m, uint32_t v) { m.Platz_News = uint8_t(v); }},
        {"home matches by kind", 676, 1, [](M& m, uint32_t v) { m.Heimspiele_Art[0] = uint8_t(v); }},
        {"club", 680, 2, [](M& m, uint32_t v) { m.Verein = uint16_t(v); }},
        {"last pairings", 682, 2, [](M& m, uint32_t v) { m.Letzte_Paarungen[0] = uint16_t(v); }},
        {"last pairing end", 704, 2, [](M& m, uint32_t v) { m.Letzte_Paarungen[11] = uint16_t(v); }},
        {"seasons dropped", 706, 2, [](M& m, uint32_t v) { m.Saisons_Entfallen = uint16_t(v); }},
        {"finance plan", 708, 4, [](M& m, uint32_t v) { m.Finanzplan[0] = int32_t(v); }},
        {"forecast", 796, 4, [](M& m, uint32_t v) { m.Prognose = int32_t(v); }},
        {"capital injections", 800, 4, [](M& m, uint32_t v) { m.Kapitalzufuhr = int32_t(v); }},
        {"forecast mode", 804, 4, [](M& m, uint32_t v) { m.Prognose_Modus = int32_t(v); }},
        {"balance", 808, 4, [](M& m, uint32_t v) { m.Kontostand = int32_t(v); }},
        {"credit line", 816, 4, [](M& m, uint32_t v) { m.Kreditlinie = int32_t(v); }},
        {"season forecast", 820, 4, [](M& m, uint32_t v) { m.Prognose_Saison = int32_t(v); }},
        {"season-start balance", 824, 4, [](M& m, uint32_t v) { m.Kontostand_Saisonstart = int32_t(v); }},
        {"last tax", 828, 4, [](M& m, uint32_t v) { m.Steuer_Letzte = int32_t(v); }},
        {"taxed profit", 832, 4, [](M& m, uint32_t v) { m.Gewinn_Versteuert = int32_t(v); }},
        {"net transfers", 836, 4, [](M& m, uint32_t v) { m.Transfer_Netto = int32_t(v); }},
        {"bonuses", 840, 4, [](M& m, uint32_t v) { m.Boni = int32_t(v); }},
        {"salaries", 844, 4, [](M& m, uint32_t v) { m.Gehaelter = int32_t(v); }},
        {"premiums", 848, 4, [](M& m, uint32_t v) { m.Praemien = int32_t(v); }},
        {"home spectators", 852, 4, [](M& m, uint32_t v) { m.Heimspiel_Zuschauer[0] = int32_t(v); }},
        {"home item income", 928, 4, [](M& m, uint32_t v) { m.Heimspiel_Einnahmen[0] = int32_t(v); }},
        {"weekly wealth", 1004, 4, [](M& m, uint32_t v) { m.Wochen_Vermoegen[0] = int32_t(v); }},
        {"weekly advertising", 1212, 4, [](M& m, uint32_t v) { m.Wochen_Werbung[0] = int32_t(v); }},
        {"weekly balance", 1420, 4, [](M& m, uint32_t v) { m.Wochen_Kontostand[0] = int32_t(v); }},
        {"weekly upkeep", 1628, 4, [](M& m, uint32_t v) { m.Wochen_Stadionkosten[0] = int32_t(v); }},
        {"record attendance", 1836, 4, [](M& m, uint32_t v) { m.Rekord_Zuschauer[0][0] = int32_t(v); }},
        {"record attendance day", 1840, 4, [](M& m, uint32_t v) { m.Rekord_Zuschauer[0][1] = int32_t(v); }},
        {"record receipts", 1860, 4, [](M& m, uint32_t v) { m.Rekord_Einnahmen[0][0] = int32_t(v); }},
        {"season spectators", 1884, 4, [](M& m, uint32_t v) { m.Saison_Zuschauer[0] = int32_t(v); }},
        {"season receipts", 1896, 4, [](M& m, uint32_t v) { m.Saison_Einnahmen[0] = int32_t(v); }},
        {"transfer history", 1908, 4, [](M& m, uint32_t v) { m.Transfer_Historie[0][0] = int32_t(v); }},
        {"transfer history 2", 2028, 4, [](M& m, uint32_t v) { m.Transfer_Historie[1][0] = int32_t(v); }},
        {"marketing", 2148, 4, [](M& m, uint32_t v) { m.Marketing[0] = int32_t(v); }},
        {"marketing spending", 2160, 4, [](M& m, uint32_t v) { m.Marketing_Ausgaben[0] = int32_t(v); }},
        {"money lines", 2172, 4, [](M& m, uint32_t v) { m.Finanzzeilen[FINANZZEILE_TRIKOTWERBUNG] = int32_t(v); }},
        {"other income line", 2196, 4, [](M& m, uint32_t v) { m.Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN] = int32_t(v); }},
        {"other expenses line", 2240, 4, [](M& m, uint32_t v) { m.Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN] = int32_t(v); }},
        {"titles", 2244, 2, [](M& m, uint32_t v) { m.Titel[0] = uint16_t(v); }},
        {"ratings", 2262, 2, [](M& m, uint32_t v) { m.Bewertung[0] = uint16_t(v); }},
        {"camp booking 1", 2274, 2, [](M& m, uint32_t v) { m.Lagerbuchung[0][0] = int16_t(v); }},
        {"camp booking 2", 2280, 2, [](M& m, uint32_t v) { m.Lagerbuchung[1][0] = int16_t(v); }},
        {"camp booking 3", 2286, 2, [](M& m, uint32_t v) { m.Lagerbuchung[2][0] = int16_t(v); }},
        {"poaching", 2292, 2, [](M& m, uint32_t v) { m.Abwerbe_Ziele[0] = int16_t(v); }},
        {"attendance opponent", 2302, 2, [](M& m, uint32_t v) { m.Rekord_Gegner_Zuschauer[0] = uint16_t(v); }},
        {"receipts opponent", 2308, 2, [](M& m, uint32_t v) { m.Rekord_Gegner_Einnahmen[0] = uint16_t(v); }},
        {"sponsor offers", 2316, 1, [](M& m, uint32_t v) { m.Werbe_Angebot[0][0] = uint8_t(v); }},
        {"sponsor offers kind 2", 2436, 1, [](M& m, uint32_t v) { m.Werbe_Angebot[10][0] = uint8_t(v); }},
        {"advertising slots", 2676, 1, [](M& m, uint32_t v) { m.Werbeplatz[0][0] = uint8_t(v); }},
        {"TV slot", 3036, 1, [](M& m, uint32_t v) { m.Werbeplatz[15][0] = uint8_t(v); }},
        {"reserved 3060", 3060, 1, [](M& m, uint32_t v) { m.Reserve_3060[0] = uint8_t(v); }},
        {"delegation", 3108, 1, [](M& m, uint32_t v) { m.Automatik_Einstellungen[0] = uint8_t(v); }},
        {"forecast switch", 3156, 1, [](M& m, uint32_t v) { m.Automatik_Einstellungen[AUTOMATIK_PROGNOSE] = uint8_t(v); }},
        {"fixed deposits", 3172, 1, [](M& m, uint32_t v) { m.Festgeld[0][0] = uint8_t(v); }},
        {"savings count", 3292, 4, [](M& m, uint32_t v) { m.Sparbuch_Anzahl = int32_t(v); }},
        {"savings", 3296, 4, [](M& m, uint32_t v) { m.Sparbuch = int32_t(v); }},
        {"savings ring amounts", 3300, 4, [](M& m, uint32_t v) { m.Sparbuch_Betrag[0] = int32_t(v); }},
        {"savings ring dates", 3348, 4, [](M& m, uint32_t v) { m.Sparbuch_Datum[0] = int32_t(v); }},
        {"savings ring stamps", 3396, 1, [](M& m, uint32_t v) { m.Sparbuch_Stempel[0] = uint8_t(v); }},
        {"half time", 3420, 4, [](M& m, uint32_t v) { m.Halbzeit[0] = int32_t(v); }},
        {"board wealth", 3440, 4, [](M& m, uint32_t v) { m.Vorstand_Vermoegen = int32_t(v); }},
        {"board standing", 3444, 4, [](M& m, uint32_t v) { m.Vorstand_Ansehen = int32_t(v); }},
        {"last league", 3448, 4, [](M& m, uint32_t v) { m.Liga_Vorjahr = int32_t(v); }},
        {"last place", 3452, 4, [](M& m, uint32_t v) { m.Platz_Vorjahr = int32_t(v); }},
        {"reserved end", 3459, 1, [](M& m, uint32_t v) { m.Reserve_3456[3] = uint8_t(v); }},
    };
    Pruefe_Felder(faelle, MANAGER_GROESSE, Manager_Schreiben, Manager_Lesen);
}

// Complements the table above: offset 664, for example, has no row there, yet its byte must also
// survive reading and writing.
TEST(Manager_Satz, AnyBytesRoundTripAndShortReadKeepsRecord)
{
    Pruefe_Beliebige_Bytes<Manager_Satz>(MANAGER_GROESSE, Manager_Schreiben, Manager_Lesen);
}

TEST(Kaderplatz, NamedFieldsLieAtTheirSaveOffsets)
{
    using K = Kaderplatz;
    // Regler[3] at 2 + 3 = 5 and Verlauf[35] at 25 + 35 = 60 fix one byte per element for these
    // arrays. Bytes 0, 1 and 87 have no row and are covered by the random bytes below.
    const std::vector<Feld_Fall<K>> faelle = {
        {"sliders", 2, 1, [](K& k, uint32_t v) { k.Regler[0] = uint8_t(v); }},
        {"aggressiveness", 5, 1, [](K& k, uint32_t v) { k.Regler[3] = uint8_t(v); }},
        {"league games", 7, 1, [](K& k, uint32_t v) { k.Spiele_Klasse[0] = uint8_t(v); }},
        {"European games", 9, 1, [](K& k, uint32_t v) { k.Spiele_Klasse[2] = uint8_t(v); }},
        {"training", 10, 1, [](K& k, uint32_t v) { k.Training = uint8_t(v); }},
        {"flags", 11, 1, [](K& k, uint32_t v) { k.Flags = uint8_t(v); }},
        {"contract", 12, 1, [](K& k, uint32_t v) { k.Vertrag = uint8_t(v); }},
        {"demand", 13, 1, [](K& k, uint32_t v) { k.Forderung = uint8_t(v); }},
        {"TD", 14, 1, [](K& k, uint32_t v) { k.TD = uint8_t(v); }},
        {"exhaustion", 15, 1, [](K& k, uint32_t v) { k.Erschoepfung = uint8_t(v); }},
        {"months at the club", 16, 1, [](K& k, uint32_t v) { k.Monate = uint8_t(v); }},
        {"countdown", 17, 1, [](K& k, uint32_t v) { k.Countdown = uint8_t(v); }},
        {"bonuses", 18, 1, [](K& k, uint32_t v) { k.Boni[0] = uint8_t(v); }},
        {"histories", 25, 1, [](K& k, uint32_t v) { k.Verlauf[0] = uint8_t(v); }},
        {"last form", 60, 1, [](K& k, uint32_t v) { k.Verlauf[35] = uint8_t(v); }},
        {"group", 61, 1, [](K& k, uint32_t v) { k.Gruppe = uint8_t(v); }},
        {"marking partner", 63, 1, [](K& k, uint32_t v) { k.Deckung = uint8_t(v); }},
        {"times offered", 65, 1, [](K& k, uint32_t v) { k.Angeboten = uint8_t(v); }},
        {"second position x", 66, 2, [](K& k, uint32_t v) { k.Position2_X = int16_t(v); }},
        {"second position y", 68, 2, [](K& k, uint32_t v) { k.Position2_Y = int16_t(v); }},
        {"position x", 70, 2, [](K& k, uint32_t v) { k.Position_X = int16_t(v); }},
        {"position y", 72, 2, [](K& k, uint32_t v) { k.Position_Y = int16_t(v); }},
        {"marked 1", 74, 2, [](K& k, uint32_t v) { k.Gedeckt[0] = uint16_t(v); }},
        {"marked 2", 76, 2, [](K& k, uint32_t v) { k.Gedeckt[1] = uint16_t(v); }},
        {"games", 78, 2, [](K& k, uint32_t v) { k.Spiele = uint16_t(v); }},
        {"goals", 80, 2, [](K& k, uint32_t v) { k.Tore = uint16_t(v); }},
        {"assists", 82, 2, [](K& k, uint32_t v) { k.Vorlagen = uint16_t(v); }},
        {"premium", 84, 2, [](K& k, uint32_t v) { k.Praemie = uint16_t(v); }},
        {"insurance", 86, 1, [](K& k, uint32_t v) { k.Versicherung = uint8_t(v); }},
        {"salary", 88, 4, [](K& k, uint32_t v) { k.Gehalt = int32_t(v); }},
        {"fee paid", 92, 4, [](K& k, uint32_t v) { k.Abloese = v; }},
    };
    Pruefe_Felder(faelle, KADERPLATZ_GROESSE, Kaderplatz_Schreiben, Kaderplatz_Lesen);
    // Still runs when the table check above ends early, because a fatal failure there leaves the
    // helper and not this test.
    Pruefe_Beliebige_Bytes<Kaderplatz>(KADERPLATZ_GROESSE, Kaderplatz_Schreiben, Kaderplatz_Lesen);
}

// Every named field of the table has bytes of its own: a counter that shares a
// byte with another field corrupts it (the offer count once sat in the low
// byte of the games, so every listing added a game and the third game barred
// the player from the market).
TEST(Kaderplatz, NamedFieldsNeverShareAByteAndAreSavedWhereTheyLie)
{
    // Sorted as a copy, so the shared table keeps its own order.
    std::vector<Kaderplatz_Feld> felder(Kaderplatz_Felder_Tabelle, Kaderplatz_Felder_Tabelle + Kaderplatz_Felder_Anzahl);
    // With the fields in order of offset, comparing each one with its successor is enough to rule
    // out an overlap between any two.
    std::sort(felder.begin(), felder.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    for (size_t i = 0; i < felder.size(); i++) {
        SCOPED_TRACE(felder[i].name);
        // A field of width 0 would pass the neighbour check without having a byte of its own.
        EXPECT_GT(felder[i].breite, 0);
        EXPECT_LE(felder[i].offset + felder[i].breite, int(KADERPLATZ_GROESSE));
        if (i + 1 < felder.size()) {
            // Ends are exclusive, so touching is allowed: a field at 78 with width 2 ends at 80,
            // and the next may start at 80. The last field has no successor; its end is limited by
            // the record size check above.
            EXPECT_LE(felder[i].offset + felder[i].breite, felder[i + 1].offset) << "overlaps " << felder[i + 1].name;
        }
        // a field filled in memory comes out at its offset in the save, and
        // nowhere else
        Kaderplatz k{};
        // The table's offset is used here on the struct in memory and below on the written bytes.
        // The test thus demands that both layouts agree for every field in the table, which the
        // offset test above does not.
        std::memset(reinterpret_cast<uint8_t*>(&k) + felder[i].offset, 0xA5, size_t(felder[i].breite));
        const std::vector<uint8_t> bytes = Schreibe(k, Kaderplatz_Schreiben);
        ASSERT_EQ(bytes.size(), KADERPLATZ_GROESSE);
        for (int b = 0; b < int(KADERPLATZ_GROESSE); b++) {
            const bool im_feld = b >= felder[i].offset && b < felder[i].offset + felder[i].breite;
            // One repeated value shows where the bytes land but not their order; the order is
            // covered by the four different bytes in Pruefe_Felder.
            EXPECT_EQ(bytes[size_t(b)], im_feld ? 0xA5 : 0) << "byte " << b;
        }
    }
}

TEST(Abteilungen, NamedFieldsLieAtTheirSaveOffsets)
{
    using A = Abteilungen_Satz;
    // Budget holds 4-byte values, so index 3 lies at 16 + 12 = 28 and index 5 at 16 + 20 = 36,
    // ending at 39. Rest[1223] at 1263 means that Rest begins at 40, directly behind it.
    const std::vector<Feld_Fall<A>> faelle = {
        {"quality", 0, 1, [](A& a, uint32_t v) { a.Qualitaet[0] = uint8_t(v); }},
        {"levels", 3, 1, [](A& a, uint32_t v) { a.Stufe[0] = uint8_t(v); }},
        {"second values", 6, 1, [](A& a, uint32_t v) { a.Wert[0] = uint8_t(v); }},
        {"budget", 16, 4, [](A& a, uint32_t v) { a.Budget[0] = int32_t(v); }},
        {"staff budget", 28, 4, [](A& a, uint32_t v) { a.Budget[3] = int32_t(v); }},
        {"last staff budget", 36, 4, [](A& a, uint32_t v) { a.Budget[5] = int32_t(v); }},
        {"rest", 1263, 1, [](A& a, uint32_t v) { a.Rest[1223] = uint8_t(v); }},
    };
    Pruefe_Felder(faelle, ABTEILUNGEN_GROESSE, Abteilungen_Schreiben, Abteilungen_Lesen);
    Pruefe_Beliebige_Bytes<Abteilungen_Satz>(ABTEILUNGEN_GROESSE, Abteilungen_Schreiben, Abteilungen_Lesen);
}

TEST(Liga_Status, OnlyTheRoundsPlayedAreSaved)
{
    Manager_Reset();
    for (int l = 0; l < LIGA_ANZAHL; l++) {
        // A different value for each league, 20 to 28, so that leagues written in the wrong order
        // are noticed. The 34 below must not appear in the output at all.
        Liga_Status.Runden_Gespielt[l] = uint8_t(l + 20);
        Liga_Status.Runden_Saison[l] = 34;
    }
    Byte_Schreiber w;
    Liga_Status_Schreiben(w);
    // Nine bytes, one per league, with no count in front. A change to LIGA_ANZAHL changes the
    // save's size and fails here.
    const std::vector<uint8_t> want = {20, 21, 22, 23, 24, 25, 26, 27, 28};
    EXPECT_EQ(w.data(), want);

    // Clears both arrays while the written bytes stay in w, so the 28 expected below can come from
    // the read alone.
    Manager_Reset();
    Byte_Leser r(w.data());
    ASSERT_TRUE(Liga_Status_Lesen(r));
    EXPECT_EQ(Liga_Status.Runden_Gespielt[8], 28);
    EXPECT_EQ(Liga_Status.Runden_Saison[8], 0) << "the rest is set up at start, not loaded";

    // Eight of the nine bytes needed, so the read must fail.
    Byte_Leser kurz(w.data().data(), 8);
    // Differs from the 20 that stands first in the buffer. A reader that stored values before
    // noticing the missing byte would leave 20 here instead of 99.
    Liga_Status.Runden_Gespielt[0] = 99;
    EXPECT_FALSE(Liga_Status_Lesen(kurz));
    EXPECT_EQ(Liga_Status.Runden_Gespielt[0], 99);
}

TEST(Manager_Reset, LevelHoldsFiveUntilTheStartMenuSetsIt)
{
    // All three values are set to something other than what is expected after the reset, so each
    // check proves that the reset wrote the value. The manager in slot 2 shows that it reaches
    // beyond the first slot.
    Spielstufe = 0;
    Schwierigkeit = 3;
    Manager[2].Kontostand = 5;
    Manager_Reset();
    // The one value here that does not reset to zero, so clearing all the state to zero bytes
    // would not be enough.
    EXPECT_EQ(Spielstufe, 5);
    EXPECT_EQ(Schwierigkeit, 0);
    EXPECT_EQ(Manager[2].Kontostand, 0);
}
