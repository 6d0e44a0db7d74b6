/*
 * Holds the global state of a running game and turns its records into save-game bytes and back.
 * One template per record lists the fields in file order, and a small functor passed through that
 * list either writes or reads each field, so both directions share one order. Readers fill a
 * temporary first and commit it only when the stream did not run short. The rest puts the globals
 * back to their start values, brings turn indices into range and converts an old squad-place
 * layout. The globals are shared without locking.
 */
#include "world/manager.h"

#include "world/saison_stand.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <type_traits>

Manager_Satz Manager[MANAGER_SLOTS];
// Four rows against five in Manager and Kaderplatz_Tabelle: the parking slot 4 has no departments,
// so index 4 would run past the end here.
Abteilungen_Satz Manager_Abteilungen[MANAGER_MENSCHEN];
Kaderplatz Kaderplatz_Tabelle[MANAGER_SLOTS][KADERPLATZ_PLAETZE];
Liga_Status_Block Liga_Status;
const char* const* Spielplan_Zeiger[LIGA_ANZAHL];

uint8_t Manager_Aktuell;
uint8_t Manager_Anzahl;
uint8_t Nationaltrainer_Tausch;
uint8_t Manager_Anzahl_Gesichert;
uint8_t Saisons_Rest;
uint32_t Spielmodus;
// the level holds 5 from program start until the start menu sets it
uint8_t Spielstufe = 5;
uint8_t Schwierigkeit;
uint16_t Spiel_Kennung;
int32_t Lokalderby_Schalter;
uint32_t Spielstand_Startwert;
uint8_t StartMenu_Daten[STARTMENU_GROESSE];

// The records carry no padding: every field lies at its natural alignment, so
// the sizes below are also the sums of the fields the serialisers walk.
static_assert(sizeof(Manager_Satz) == MANAGER_GROESSE);
static_assert(sizeof(Abteilungen_Satz) == ABTEILUNGEN_GROESSE);
static_assert(sizeof(Kaderplatz) == KADERPLATZ_GROESSE);

// Builds an entry from the struct itself, so name, offset and width follow a layout change.
// Vorlagen, for example, gives {"Vorlagen", 82, 2}.
#define KADERPLATZ_FELD(f) {#f, int(offsetof(Kaderplatz, f)), int(sizeof(Kaderplatz::f))}
const Kaderplatz_Feld Kaderplatz_Felder_Tabelle[] = {
    KADERPLATZ_FELD(Bytes_0),      KADERPLATZ_FELD(Regler),     KADERPLATZ_FELD(Spiele_Klasse),
    KADERPLATZ_FELD(Training),     KADERPLATZ_FELD(Flags),      KADERPLATZ_FELD(Vertrag),
    KADERPLATZ_FELD(Forderung),    KADERPLATZ_FELD(TD),         KADERPLATZ_FELD(Erschoepfung),
    KADERPLATZ_FELD(Monate),       KADERPLATZ_FELD(Countdown),  KADERPLATZ_FELD(Boni),
    KADERPLATZ_FELD(Verlauf),      KADERPLATZ_FELD(Gruppe),     KADERPLATZ_FELD(Spielmarke),
    KADERPLATZ_FELD(Deckung),      KADERPLATZ_FELD(Angeboten),  KADERPLATZ_FELD(Position2_X),
    KADERPLATZ_FELD(Position2_Y),  KADERPLATZ_FELD(Position_X), KADERPLATZ_FELD(Position_Y),
    KADERPLATZ_FELD(Gedeckt),      KADERPLATZ_FELD(Spiele),     KADERPLATZ_FELD(Tore),
    KADERPLATZ_FELD(Vorlagen),     KADERPLATZ_FELD(Praemie),    KADERPLATZ_FELD(Versicherung),
    KADERPLATZ_FELD(Gehalt),       KADERPLATZ_FELD(Abloese),
};
#undef KADERPLATZ_FELD
// The header declares the table without a bound, so code elsewhere cannot take its size and needs
// this count to loop over it.
const int Kaderplatz_Felder_Anzahl = int(std::size(Kaderplatz_Felder_Tabelle));

void Kaderplatz_Alte_Versicherung(Kaderplatz& k)
{
    // The high byte has to be taken before the mask below wipes it. Vorlagen 0x4305 gives
    // Versicherung 0x43, that is level 1 with 3 months, and leaves 5 assists. Run it once per old
    // record: a second call would find a zero high byte and clear the insurance.
    k.Versicherung = uint8_t(k.Vorlagen >> 8);
    k.Vorlagen &= 0xFF;
}

int Get_Manager_Stufe(int m)
{
    // Levels 0 to 2 stay, 3 becomes 2 and 4 becomes 3, so 2 and 3 share a result. m indexes the
    // array unchecked and must be 0 to 4.
    const int l = Manager[m].Liga;
    return l > 2 ? l - 1 : l;
}

void Manager_Reset()
{
    // Clears to plain zeros, also where a field marks "none" with another value, such as 255 in
    // Saisonbilanz or -1 in Abwerbe_Ziele.
    std::memset(Manager, 0, sizeof Manager);
    std::memset(Manager_Abteilungen, 0, sizeof Manager_Abteilungen);
    std::memset(Kaderplatz_Tabelle, 0, sizeof Kaderplatz_Tabelle);
    Liga_Status = {};
    // No league has a schedule after this; the pointers must be set again before a round is looked
    // up.
    for (auto& z : Spielplan_Zeiger) z = nullptr;
    // Zero is a valid turn, so Aktiver_Manager() returns manager 0 right after a reset, not -1.
    // Zug_Index is not touched here.
    Manager_Aktuell = 0;
    Manager_Anzahl = 0;
    Nationaltrainer_Tausch = 0;
    Manager_Anzahl_Gesichert = 0;
    Saisons_Rest = 0;
    Spielmodus = 0;
    // the level holds 5 from program start until the start menu sets it
    Spielstufe = 5;
    Schwierigkeit = 0;
    Spiel_Kennung = 0;
    Lokalderby_Schalter = 0;
    Spielstand_Startwert = 0;
    std::memset(StartMenu_Daten, 0, sizeof StartMenu_Daten);
}

void Check_Manager_Index()
{
    // Values of 4 and above also mean that no turn is running, so a call between turns makes
    // manager 0 the active one. The bound is the fixed maximum, not Manager_Anzahl: 3 stays 3 in a
    // game with two managers.
    if (Manager_Aktuell >= MANAGER_MENSCHEN) Manager_Aktuell = 0;
    if (Zug_Index >= MANAGER_MENSCHEN) Zug_Index = 0;
}

namespace {

// Writes or reads one field, arrays element by element, little-endian.
struct Feld_Schreiber {
    // Held by reference, so copies of the functor all append to the same stream.
    Byte_Schreiber& w;
    template <class T>
    void operator()(const T& v)
    {
        if constexpr (std::is_array_v<T>) {
            // Each call peels off one dimension: Saisonbilanz[50][3] becomes 50 rows of 3 bytes,
            // written row by row without a length prefix.
            for (const auto& e : v) (*this)(e);
        } else if constexpr (sizeof(T) == 1) {
            w.u8(static_cast<uint8_t>(v));
        } else if constexpr (sizeof(T) == 2) {
            // The cast keeps the bit pattern of signed fields: -1 in Abwerbe_Ziele goes out as
            // 0xFFFF, and the reader's cast back to int16_t restores -1.
            w.u16(static_cast<uint16_t>(v));
        } else {
            // A field of another width, such as a nested struct or a 64-bit number, stops the
            // build here instead of being cut to four bytes.
            static_assert(sizeof(T) == 4);
            w.u32(static_cast<uint32_t>(v));
        }
    }
};

struct Feld_Leser {
    // A reference as well: the functor is passed by value, yet the read position moves on in the
    // caller's stream.
    Byte_Leser& r;
    template <class T>
    void operator()(T& v)
    {
        if constexpr (std::is_array_v<T>) {
            for (auto& e : v) (*this)(e);
        } else if constexpr (sizeof(T) == 1) {
            v = static_cast<T>(r.u8());
        } else if constexpr (sizeof(T) == 2) {
            v = static_cast<T>(r.u16());
        } else {
            static_assert(sizeof(T) == 4);
            v = static_cast<T>(r.u32());
        }
    }
};

// The fields of each record in file order; S is the record, const or not.
template <class S, class F>
void Manager_Felder(S& m, F&& f)
{
    // The order here is the file format. The size assertions check only the struct, not this list:
    // swapping two fields of equal width, such as Gehaelter and Praemien, still compiles and reads
    // back its own output, but mixes up values from existing saves. A new field needs a line here
    // too.
    f(m.Bestleistungen);
    f(m.Reserve_21);
    f(m.Name);
    f(m.Trainingsstufen);
    f(m.Trainingsplan);
    f(m.Taktik_Werte);
    f(m.Saisonbilanz);
    f(m.Ereignis);
    f(m.Wochen_Zuschauer);
    f(m.Saison_Statistik);
    f(m.Suchprofil);
    f(m.Liga);
    f(m.Ansehen);
    f(m.Letzte_Ergebnisse);
    f(m.Formationen_Feld);
    f(m.Formationen_Halle);
    f(m.Reserve_555);
    f(m.Nationaltrainer);
    f(m.Transfer_Anzahl);
    f(m.Elf_Des_Tages);
    f(m.Trainingslager);
    f(m.Lizenz_Auflage);
    f(m.Portrait);
    f(m.Runden_Staerke);
    f(m.Runden_Platz);
    f(m.Eintrittspreis);
    f(m.Bonitaet);
    f(m.Heimspiel_Preis);
    f(m.Heimspiel_Anzahl);
    f(m.Runden_Anzahl);
    f(m.Wochen_Anzahl);
    f(m.Monate_Anzahl);
    f(m.Talentsuche_Wochen);
    f(m.Topspiel_Zuschlag);
    f(m.Topspiel_An);
    f(m.Talentsuche_Gebiet);
    f(m.Talentsuche_Positionen);
    f(m.Talentsuche_Profil);
    f(m.Aufstellung_Gewicht);
    f(m.Marketing_Wochen);
    f(m.Heim_Gast);
    f(m.Platz_News);
    f(m.Heimspiele_Art);
    f(m.Wenig_Sitzplaetze);
    f(m.Verein);
    f(m.Letzte_Paarungen);
    f(m.Saisons_Entfallen);
    f(m.Finanzplan);
    // Raw and reserved bytes need their line like the others. Without these eight, Prognose would
    // move from offset 796 to 788 in the file, and everything after it with it.
    f(m.Bytes_788);
    f(m.Prognose);
    f(m.Kapitalzufuhr);
    f(m.Prognose_Modus);
    f(m.Kontostand);
    f(m.Wort_812);
    f(m.Kreditlinie);
    f(m.Prognose_Saison);
    f(m.Kontostand_Saisonstart);
    f(m.Steuer_Letzte);
    f(m.Gewinn_Versteuert);
    f(m.Transfer_Netto);
    f(m.Boni);
    f(m.Gehaelter);
    f(m.Praemien);
    f(m.Heimspiel_Zuschauer);
    f(m.Heimspiel_Einnahmen);
    f(m.Wochen_Vermoegen);
    f(m.Wochen_Werbung);
    f(m.Wochen_Kontostand);
    f(m.Wochen_Stadionkosten);
    f(m.Rekord_Zuschauer);
    f(m.Rekord_Einnahmen);
    f(m.Saison_Zuschauer);
    f(m.Saison_Einnahmen);
    f(m.Transfer_Historie);
    f(m.Marketing);
    f(m.Marketing_Ausgaben);
    f(m.Finanzzeilen);
    f(m.Titel);
    f(m.Bytes_2258);
    f(m.Bewertung);
    f(m.Lagerbuchung);
    f(m.Abwerbe_Ziele);
    f(m.Rekord_Gegner_Zuschauer);
    f(m.Rekord_Gegner_Einnahmen);
    f(m.Bytes_2314);
    f(m.Werbe_Angebot);
    f(m.Werbeplatz);
    f(m.Reserve_3060);
    f(m.Automatik_Einstellungen);
    f(m.Festgeld);
    f(m.Sparbuch_Anzahl);
    f(m.Sparbuch);
    f(m.Sparbuch_Betrag);
    f(m.Sparbuch_Datum);
    f(m.Sparbuch_Stempel);
    f(m.Reserve_3408);
    f(m.Halbzeit);
    f(m.Vorstand_Vermoegen);
    f(m.Vorstand_Ansehen);
    f(m.Liga_Vorjahr);
    f(m.Platz_Vorjahr);
    f(m.Reserve_3456);
}

template <class S, class F>
void Abteilungen_Felder(S& a, F&& f)
{
    f(a.Qualitaet);
    f(a.Stufe);
    f(a.Wert);
    f(a.Bytes_9);
    f(a.Budget);
    // Passed through byte by byte, so multi-byte values inside keep the byte order they have in
    // memory; 40 + 1224 gives the record's 1264 bytes.
    f(a.Rest);
}

template <class S, class F>
void Kaderplatz_Felder(S& k, F&& f)
{
    f(k.Bytes_0);
    f(k.Regler);
    // The single bytes without a descriptive name count too: without Byte_6, Byte_64 and Byte_87 a
    // place would take 93 bytes in the file, not 96.
    f(k.Byte_6);
    f(k.Spiele_Klasse);
    f(k.Training);
    f(k.Flags);
    f(k.Vertrag);
    f(k.Forderung);
    f(k.TD);
    f(k.Erschoepfung);
    f(k.Monate);
    f(k.Countdown);
    f(k.Boni);
    f(k.Verlauf);
    f(k.Gruppe);
    f(k.Spielmarke);
    f(k.Deckung);
    f(k.Byte_64);
    f(k.Angeboten);
    f(k.Position2_X);
    f(k.Position2_Y);
    f(k.Position_X);
    f(k.Position_Y);
    f(k.Gedeckt);
    f(k.Spiele);
    f(k.Tore);
    f(k.Vorlagen);
    f(k.Praemie);
    f(k.Versicherung);
    f(k.Byte_87);
    f(k.Gehalt);
    f(k.Abloese);
}

// Reads into a copy so that a short read leaves the record as it was.
template <class S, class Felder>
bool Satz_Lesen(Byte_Leser& r, S& satz, Felder felder)
{
    // Starting from the old contents means that a field absent from the list would keep its value
    // rather than become undefined.
    S neu = satz;
    felder(neu, Feld_Leser{r});
    // Checked once after all fields, which relies on the reader remembering a short read. On
    // failure the bytes already consumed are not given back, so the caller cannot simply retry
    // from the same position.
    if (!r.ok()) return false;
    satz = neu;
    return true;
}

}  // namespace

void Manager_Schreiben(Byte_Schreiber& w, const Manager_Satz& m)
{
    Manager_Felder(m, Feld_Schreiber{w});
}

bool Manager_Lesen(Byte_Leser& r, Manager_Satz& m)
{
    // A function template cannot be passed as an argument by itself; the lambda fixes its types so
    // that Satz_Lesen can call it.
    return Satz_Lesen(r, m, [](Manager_Satz& s, Feld_Leser f) { Manager_Felder(s, f); });
}

void Abteilungen_Schreiben(Byte_Schreiber& w, const Abteilungen_Satz& a)
{
    Abteilungen_Felder(a, Feld_Schreiber{w});
}

bool Abteilungen_Lesen(Byte_Leser& r, Abteilungen_Satz& a)
{
    return Satz_Lesen(r, a, [](Abteilungen_Satz& s, Feld_Leser f) { Abteilungen_Felder(s, f); });
}

void Kaderplatz_Schreiben(Byte_Schreiber& w, const Kaderplatz& k)
{
    Kaderplatz_Felder(k, Feld_Schreiber{w});
}

bool Kaderplatz_Lesen(Byte_Leser& r, Kaderplatz& k)
{
    return Satz_Lesen(r, k, [](Kaderplatz& s, Feld_Leser f) { Kaderplatz_Felder(s, f); });
}

void Liga_Status_Schreiben(Byte_Schreiber& w)
{
    // Writes nine bytes, one per league and without a count, so changing LIGA_ANZAHL changes the
    // save format.
    for (uint8_t g : Liga_Status.Runden_Gespielt) w.u8(g);
}

bool Liga_Status_Lesen(Byte_Leser& r)
{
    // Collected aside first, so a short read leaves the rounds of all leagues as they were instead
    // of mixing old and new ones.
    uint8_t neu[LIGA_ANZAHL];
    for (auto& g : neu) g = r.u8();
    if (!r.ok()) return false;
    // Replaces only the rounds played; Runden_Saison and Erster_Verein keep their present values
    // and have to be set up separately.
    std::memcpy(Liga_Status.Runden_Gespielt, neu, sizeof neu);
    return true;
}
