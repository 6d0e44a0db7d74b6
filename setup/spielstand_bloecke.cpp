#include "setup/spielstand_bloecke.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "business/abteilungen.h"
#include "business/aktien.h"
#include "business/bewertung.h"
#include "business/festgeld.h"
#include "business/immobilien.h"
#include "business/kredit.h"
#include "business/assistent_transfer.h"
#include "business/spielerpflege.h"
#include "business/toto.h"
#include "business/transfermarkt.h"
#include "business/vertraege.h"
#include "business/werbung.h"
#include "match/interview.h"
#include "match/karten.h"
#include "match/schuetze.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "screens/office/menu_statistik.h"
#include "setup/optionen_3d.h"
#include "setup/spielstand_pruefung.h"
#include "setup/spielstand_transfer.h"
#include "system/bytes.h"
#include "system/einstellungen.h"
#include "system/speicher.h"
#include "ui/s_buttons.h"
#include "world/dataload.h"
#include "world/formation.h"
#include "world/freundschaftsspiele.h"
#include "world/gegner_bilanz.h"
#include "world/hallenturnier.h"
#include "world/kalender.h"
#include "world/leihliste.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/nationalteam.h"
#include "world/news.h"
#include "world/prognose.h"
#include "world/saison_stand.h"
#include "world/spieltag.h"
#include "world/stadion_alterung.h"
#include "world/umwerben.h"
#include "world/vereins_historie.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"
#include "system/pfade.h"

namespace {

// ---- Field by field ------------------------------------------------------------

template <typename E>
void Feld_Schreiben(Byte_Schreiber& w, const E* p, size_t n)
{
    static_assert(std::is_integral_v<E>);
    for (size_t i = 0; i < n; i++) {
        if constexpr (sizeof(E) == 1) w.u8(uint8_t(p[i]));
        else if constexpr (sizeof(E) == 2) w.u16(uint16_t(p[i]));
        else w.u32(uint32_t(p[i]));
    }
}

template <typename E>
bool Feld_Lesen(Byte_Leser& r, E* p, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        if constexpr (sizeof(E) == 1) p[i] = E(r.u8());
        else if constexpr (sizeof(E) == 2) p[i] = E(r.u16());
        else p[i] = E(r.u32());
    }
    return r.ok();
}

// An array of any rank (or a single value) as its flat run of integers.
template <typename A>
auto* Flach(A& a)
{
    return reinterpret_cast<std::remove_all_extents_t<A>*>(&a);
}
template <typename A>
constexpr size_t Anzahl(const A&)
{
    return sizeof(A) / sizeof(std::remove_all_extents_t<A>);
}

// A static table or value of the game.
#define FELD(name, a)                                                                    \
    Spielstand_Block{name, Block_Art::FEST, int32_t(sizeof(a)),                           \
                     [](Byte_Schreiber& w) { Feld_Schreiben(w, Flach(a), Anzahl(a)); },  \
                     [](Byte_Leser& r) { return Feld_Lesen(r, Flach(a), Anzahl(a)); }}

// A world array on the heap, n entries. A world not allocated cannot be loaded into.
#define WELT(name, p, n)                                                                         \
    Spielstand_Block{name, Block_Art::FEST, int32_t(sizeof(*p) * (n)),                           \
                     [](Byte_Schreiber& w) {                                                     \
                         if (p) Feld_Schreiben(w, p, size_t(n));                                 \
                         else w.zeros(sizeof(*p) * size_t(n));                                   \
                     },                                                                          \
                     [](Byte_Leser& r) { return p != nullptr && Feld_Lesen(r, p, size_t(n)); }}

// A slot of the order whose state is not kept by this build yet.
#define FREI(name, n) Spielstand_Block{name, Block_Art::FEST, int32_t(n), nullptr, nullptr}
// Bytes the layout reserves; they hold nothing and never will.
#define RESERVE(name, n) FREI(name, n)

// ---- Blocks with a reader of their own -------------------------------------------

void Manager_Bl_Schreiben(Byte_Schreiber& w)
{
    for (const Manager_Satz& m : Manager) Manager_Schreiben(w, m);
}
bool Manager_Bl_Lesen(Byte_Leser& r)
{
    for (Manager_Satz& m : Manager)
        if (!Manager_Lesen(r, m)) return false;
    return true;
}

void Abteilungen_Bl_Schreiben(Byte_Schreiber& w)
{
    for (const Abteilungen_Satz& a : Manager_Abteilungen) Abteilungen_Schreiben(w, a);
}
bool Abteilungen_Bl_Lesen(Byte_Leser& r)
{
    for (Abteilungen_Satz& a : Manager_Abteilungen)
        if (!Abteilungen_Lesen(r, a)) return false;
    return true;
}

void Leihgaben_Schreiben(Byte_Schreiber& w)
{
    for (const Kaderplatz& k : Leihgaben_Kaderplatz) Kaderplatz_Schreiben(w, k);
}
bool Leihgaben_Lesen(Byte_Leser& r)
{
    for (Kaderplatz& k : Leihgaben_Kaderplatz)
        if (!Kaderplatz_Lesen(r, k)) return false;
    return true;
}

void Kaderplatz_Bl_Schreiben(Byte_Schreiber& w)
{
    for (const auto& slot : Kaderplatz_Tabelle)
        for (const Kaderplatz& k : slot) Kaderplatz_Schreiben(w, k);
}
bool Kaderplatz_Bl_Lesen(Byte_Leser& r)
{
    for (auto& slot : Kaderplatz_Tabelle)
        for (Kaderplatz& k : slot)
            if (!Kaderplatz_Lesen(r, k)) return false;
    return true;
}

// The human managers: 0 to 4 (a game being set up has none yet).
bool Manager_Anzahl_Lesen(Byte_Leser& r)
{
    const uint8_t n = r.u8();
    if (!r.ok() || n > MANAGER_MENSCHEN) return false;
    Manager_Anzahl = n;
    return true;
}

// Every squad place names a player of the world or is empty: a player number
// beyond the world would index past every player array.
bool Kader_Tabelle_Lesen(Byte_Leser& r)
{
    if (!Kader_Tabelle) return false;
    std::vector<uint16_t> neu(KADER_TABELLE_GROESSE);
    if (!Feld_Lesen(r, neu.data(), neu.size())) return false;
    for (uint16_t e : neu) {
        const uint16_t s = e & KADER_SPIELER_MASKE;
        if (s != KADER_LEER && s >= SPIELER_ANZAHL) return false;
    }
    std::memcpy(Kader_Tabelle, neu.data(), neu.size() * sizeof(uint16_t));
    return true;
}

// Today's match records, 248 bytes each. Their pointer fields are written as
// zeros and come back null: the load builds today's records again
// (Init_Spiele_Heute), which links them anew and keeps the referees, weather,
// temperatures and what else the record holds of the day.
void Spielrunde_Schreiben(Byte_Schreiber& w, const Spielrunde& r)
{
    w.u8(r.Art);
    w.u8(r.Flags);
    w.u8(r.Anzahl);
    w.u8(r.Frei_3);
    w.zeros(3 * 4);  // final whistles, league results, team strengths
    Feld_Schreiben(w, r.Schiedsrichter, Anzahl(r.Schiedsrichter));
    Feld_Schreiben(w, r.Temperatur, Anzahl(r.Temperatur));
    Feld_Schreiben(w, r.Wetter, Anzahl(r.Wetter));
    Feld_Schreiben(w, r.Elf_Des_Tages, Anzahl(r.Elf_Des_Tages));
    Feld_Schreiben(w, r.Konferenz, Anzahl(r.Konferenz));
    w.u8(r.Frei_155);
    w.zeros(3 * 4);  // pairs, today's leg, the other leg
    // a group round's pairs are built inside the record
    // (a record not linked since a load, as at the season's end, still holds
    // the list it was read with)
    const bool gruppe = r.Art != 0 && (r.Paare == r.Paare_Puffer || r.Paare == nullptr);
    for (int i = 0; i < GRUPPE_VEREINE; i++) w.u16(gruppe ? r.Paare_Puffer[i] : 0);
    w.u16(r.Ereignis_Anzahl);
    w.u16(r.Frei_182);
    w.zeros(4);  // event list
    Feld_Schreiben(w, r.Frei_188, Anzahl(r.Frei_188));
    w.zeros(2 * 4);  // chances, attendances
    w.u32(r.Entschieden);
    w.u32(r.Gelb);
    w.u32(r.Rot);
    w.u32(r.Zuschauer_Summe);
    w.u32(r.Tore);
    w.u32(r.Art == 0 ? r.Liga : 0);  // a competition's stage is linked anew
    w.zeros(4);  // reports
}
bool Spielrunde_Lesen(Byte_Leser& r, Spielrunde& n)
{
    n = Spielrunde{};
    n.Art = r.u8();
    n.Flags = r.u8();
    n.Anzahl = r.u8();
    n.Frei_3 = r.u8();
    r.skip(3 * 4);
    Feld_Lesen(r, n.Schiedsrichter, Anzahl(n.Schiedsrichter));
    Feld_Lesen(r, n.Temperatur, Anzahl(n.Temperatur));
    Feld_Lesen(r, n.Wetter, Anzahl(n.Wetter));
    Feld_Lesen(r, n.Elf_Des_Tages, Anzahl(n.Elf_Des_Tages));
    Feld_Lesen(r, n.Konferenz, Anzahl(n.Konferenz));
    n.Frei_155 = r.u8();
    r.skip(3 * 4);
    Feld_Lesen(r, n.Paare_Puffer, GRUPPE_VEREINE);
    n.Ereignis_Anzahl = r.u16();
    n.Frei_182 = r.u16();
    r.skip(4);
    Feld_Lesen(r, n.Frei_188, Anzahl(n.Frei_188));
    r.skip(2 * 4);
    n.Entschieden = r.u32();
    n.Gelb = r.u32();
    n.Rot = r.u32();
    n.Zuschauer_Summe = r.u32();
    n.Tore = r.u32();
    const uint32_t liga = r.u32();
    r.skip(4);
    if (!r.ok() || n.Anzahl > RUNDE_PAARUNGEN_MAX) return false;
    n.Liga = n.Art == 0 && liga < LIGA_ANZAHL ? uint8_t(liga) : 0;
    return true;
}
void Spielrunden_Schreiben(Byte_Schreiber& w)
{
    for (const Spielrunde& r : Spielrunden) Spielrunde_Schreiben(w, r);
}
bool Spielrunden_Lesen(Byte_Leser& r)
{
    std::vector<Spielrunde> neu(SPIELRUNDEN_MAX);
    for (Spielrunde& s : neu)
        if (!Spielrunde_Lesen(r, s)) return false;
    std::copy(neu.begin(), neu.end(), std::begin(Spielrunden));
    Spielrunden_Anzahl = 0;
    return true;
}

void Kredit_Schreiben(Byte_Schreiber& w)
{
    for (const auto& zeile : Kredit_Matrix)
        for (const Kredit& k : zeile)
            for (int32_t v : {k.Betrag, k.Summe, k.Rate, k.Laufzeit, k.Bezahlt, k.Getilgt}) w.i32(v);
}
bool Kredit_Lesen(Byte_Leser& r)
{
    Kredit neu[4][5];
    for (auto& zeile : neu)
        for (Kredit& k : zeile)
            for (int32_t* v : {&k.Betrag, &k.Summe, &k.Rate, &k.Laufzeit, &k.Bezahlt, &k.Getilgt}) *v = r.i32();
    if (!r.ok()) return false;
    for (int i = 0; i < 4; i++) std::copy(std::begin(neu[i]), std::end(neu[i]), std::begin(Kredit_Matrix[i]));
    return true;
}

constexpr int32_t HISTORIE_BYTES = VEREINS_HISTORIE_VEREINE * VEREINS_HISTORIE_GROESSE;

void Historie_Schreiben(Byte_Schreiber& w)
{
    w.u32(Vereins_Historie ? 1 : 0);
    if (Vereins_Historie) w.bytes(Vereins_Historie, HISTORIE_BYTES);
}
bool Historie_Lesen(Byte_Leser& r)
{
    const uint32_t da = r.u32();
    if (!r.ok()) return false;
    if (!da) {
        Free_Vereins_Historie();
        return true;
    }
    if (!Vereins_Historie) Vereins_Historie = static_cast<uint8_t*>(Mem_Alloc(HISTORIE_BYTES));
    return Vereins_Historie && r.bytes(Vereins_Historie, HISTORIE_BYTES);
}

// The menu button store, with its size in front so that a build with another
// store refuses the block instead of misreading it.
void Buttons_Schreiben(Byte_Schreiber& w)
{
    std::vector<uint8_t> p(static_cast<size_t>(Get_S_Buttons_Groesse()));
    Copy_S_Buttons_Aus(p.data());
    w.u32(uint32_t(p.size()));
    w.bytes(p.data(), p.size());
}
bool Buttons_Lesen(Byte_Leser& r)
{
    const uint32_t n = r.u32();
    if (!r.ok() || n != uint32_t(Get_S_Buttons_Groesse())) return false;
    std::vector<uint8_t> p(n);
    if (!r.bytes(p.data(), n)) return false;
    Copy_S_Buttons_Ein(p.data());
    if (Manager_Aktuell < MANAGER_SLOTS) Get_S_Buttons(Manager_Aktuell);
    return true;
}

// A name pool: its 16-bit size, then the pool. The pool stays as it was until
// the new one is in.
void Pool_Schreiben(Byte_Schreiber& w, const char* pool, int32_t groesse)
{
    const auto n = uint16_t(pool && groesse > 0 ? (groesse > 0xFFFF ? 0xFFFF : groesse) : 0);
    w.u16(n);
    if (n) w.bytes(pool, n);
}
bool Pool_Lesen(Byte_Leser& r, char** pool, int32_t* groesse)
{
    const uint16_t n = r.u16();
    if (!r.ok() || r.left() != n) return false;
    std::vector<char> neu(n);
    if (n && !r.bytes(neu.data(), n)) return false;
    if (!Alloc_Namenpool(pool, groesse, n)) return false;
    if (n) std::memcpy(*pool, neu.data(), n);
    return true;
}

#define POOL(name, p, g)                                                                     \
    Spielstand_Block{name, Block_Art::GROESSE_U16, 0xFFFF,                                   \
                     [](Byte_Schreiber& w) { Pool_Schreiben(w, p, g); },                     \
                     [](Byte_Leser& r) { return Pool_Lesen(r, &p, &g); }}

// Both random generators, so that a loaded game draws on as the saved one
// would have. Written last of all: the save's own draws (identity, key) are
// made by then. The game generator's state lies in 0..3,999,999.
void Zufall_Schreiben(Byte_Schreiber& w)
{
    w.u32(Get_Zufall_Zustand());
    w.i32(Zufall_Spiel_Zustand);
}
bool Zufall_Lesen(Byte_Leser& r)
{
    const uint32_t bibliothek = r.u32();
    const int32_t spiel = r.i32();
    if (!r.ok() || spiel < 0 || spiel >= 4000000) return false;
    Init_Zufall(bibliothek);
    Zufall_Spiel_Zustand = spiel;
    return true;
}

// The 3-D options travel with the game. A block that is no valid set (zeros
// of a save made before the block was kept) leaves the options as they are.
void Optionen_3D_Schreiben(Byte_Schreiber& w)
{
    for (int32_t v : Optionen_3D) w.i32(v);
}
bool Optionen_3D_Lesen(Byte_Leser& r)
{
    int32_t werte[OPTIONEN_3D_WERTE];
    for (int32_t& v : werte) v = r.i32();
    if (!r.ok()) return false;
    if (Optionen_3D_Gueltig(werte)) std::copy(werte, werte + OPTIONEN_3D_WERTE, Optionen_3D);
    return true;
}

#define SATZ(name, n, s, l) Spielstand_Block{name, Block_Art::FEST, int32_t(n), s, l}

constexpr int32_t MANAGER_BYTES = int32_t(MANAGER_SLOTS * MANAGER_GROESSE);
constexpr int32_t ABTEILUNGEN_BYTES = int32_t(MANAGER_MENSCHEN * ABTEILUNGEN_GROESSE);
constexpr int32_t KADERPLATZ_BYTES = int32_t(MANAGER_SLOTS * KADERPLATZ_PLAETZE * KADERPLATZ_GROESSE);

// The sizes of the blocks whose writers live with their owners.
int32_t Groesse_Von(void (*schreiben)(Byte_Schreiber&))
{
    Byte_Schreiber w;
    schreiben(w);
    return int32_t(w.size());
}

}  // namespace

// The order of the saved game. Rows marked FREI keep the place of state that
// this build does not hold yet; the competition rows of the older layout
// (club lists, draw pools and result arrays of each cup, the running list,
// the European place counts, the last winners, the MASTERS entries) are all in
// the one competition block, since the stages share one club and one result pool.
const Spielstand_Block Spielstand_Bloecke[] = {
    FELD("Hallen_Faktor", Hallen_Faktor),
    FELD("Hallen_Ort", Hallen_Ort),
    SATZ("Manager", MANAGER_BYTES, Manager_Bl_Schreiben, Manager_Bl_Lesen),
    SATZ("Kredit_Matrix", int32_t(sizeof(Kredit_Matrix)), Kredit_Schreiben, Kredit_Lesen),
    FELD("Vereinsstadion", Vereinsstadion),
    FELD("Dauerkarten", Dauerkarten),
    FELD("Dauerkarten_Preis", Dauerkarten_Preis),
    FELD("Gegner_Bilanz_Tabelle", Gegner_Bilanz_Tabelle),
    SATZ("Spielrunden", Groesse_Von(Spielrunden_Schreiben), Spielrunden_Schreiben, Spielrunden_Lesen),
    FELD("Formation_Wahl", Formation_Wahl),
    FELD("Hotspot_Tabelle", Hotspot_Tabelle),
    SATZ("Toto_Byte", 1, Toto_Anzahl_Schreiben, Toto_Anzahl_Lesen),
    FELD("Hallenturnier_Nr", Hallenturnier_Nr),
    FELD("Saison_Basistag", Saison_Basistag),
    FELD("Manager_Aktuell", Manager_Aktuell),
    FELD("Saisonende_Flag", Saisonende_Flag),
    FELD("Optionen_Matrix", Optionen_Matrix),
    FELD("Freundschaftsspiele", Freundschaftsspiel_Paare),
    FELD("Freundschaftsspiel_Tage", Freundschaftsspiel_Termine),
    FELD("Hallen_Punkte", Hallen_Punkte),
    FELD("Hallen_Tabelle", Hallen_Tabelle),
    FELD("Hallen_Teilnahmen", Hallen_Teilnahmen),
    SATZ("Manager_Abteilungen", ABTEILUNGEN_BYTES, Abteilungen_Bl_Schreiben, Abteilungen_Bl_Lesen),
    SATZ("Toto_Vereine", 44, Toto_Vereine_Schreiben, Toto_Vereine_Lesen),
    FELD("Zug_Reihenfolge", Zug_Reihenfolge),
    RESERVE("Bildschirm_Alt", 10),
    FELD("Zug_Index", Zug_Index),
    FELD("Festgeld_Angebote", Festgeld_Angebote),
    FELD("Karten_Zaehler", Vereins_Karten),
    FELD("Spiel_Kennung", Spiel_Kennung),
    FELD("Tageszufall", Tageszufall),
    FREI("Nationaltrainer_Byte", 1),
    FELD("Nationaltrainer_Tausch", Nationaltrainer_Tausch),
    FELD("Manager_Anzahl_Gesichert", Manager_Anzahl_Gesichert),
    FELD("Spielstand_Startwert", Spielstand_Startwert),
    FELD("Saisons_Rest", Saisons_Rest),
    FELD("Schwierigkeit", Schwierigkeit),
    FELD("Spielmodus", Spielmodus),
    SATZ("Manager_Anzahl", 1, [](Byte_Schreiber& w) { w.u8(Manager_Anzahl); }, Manager_Anzahl_Lesen),
    FELD("Wettbewerbe_Heute", Wettbewerbe_Heute),
    FELD("Spielstufe", Spielstufe),
    FELD("Aktien_Tabelle", Aktien_Tabelle),
    RESERVE("Reserve_1", 168),
    SATZ("Toto_Tipp", 100, Toto_Tipp_Schreiben, Toto_Tipp_Lesen),
    RESERVE("Reserve_2", 3),
    FELD("Stadion_Alterung", Wochen_Zaehler),
    FELD("Angebots_Startwert", Angebots_Startwert),
    FELD("Vorstand_Nummer", Werbe_Nummer),
    FELD("Umwerbe_Angebote", Umwerben_Angebot),
    FELD("Vereins_Klasse", Vereins_Klasse),
    FELD("Pokal_Byte", Pokal_Byte),
    RESERVE("Reserve_3", 168),
    FELD("Trikotfarbe", Trikotfarbe),
    RESERVE("Reserve_4", 24),
    SATZ("Leih_Kaderplaetze", int32_t(LEIHGABEN_ANZAHL * KADERPLATZ_GROESSE), Leihgaben_Schreiben, Leihgaben_Lesen),
    FELD("Leih_Spieler", Leihgaben_Spieler),
    FELD("Leih_Bytes", Leihgaben_Manager),
    FELD("Leihliste", Leihliste),
    FELD("Leih_Monate", Leih_Monate),
    FELD("Bewertung_Verlauf", Bewertung_Verlauf),
    FELD("Kalender_Cursor", Kalender_Cursor),
    FELD("Tag_Absolut", Tag_Absolut),
    FELD("Saison_Nummer", Saison_Nummer),
    RESERVE("Reserve_5", 2),
    SATZ("Kalender", Groesse_Von(Kalender_Schreiben), Kalender_Schreiben, Kalender_Lesen),
    SATZ("Immobilien_Tabelle", IMMOBILIEN_BYTES, Immobilien_Schreiben, Immobilien_Lesen),
    FELD("Umfeld_Kandidaten", Umfeld_Kandidaten),
    FELD("Umfeld_Eingestellt", Umfeld_Eingestellt),
    FELD("Ansicht_Spieltag", Ansicht_Spieltag),
    FELD("Ansicht_Ergebnisse", Ansicht_Ergebnisse),
    FELD("Ansicht_Weitere", Ansicht_Weitere),
    FELD("Ansicht_Spielplan", Ansicht_Spielplan),
    FELD("Ansicht_Marktfilter", Ansicht_Marktfilter),
    FREI("Manager_Bit", 4),
    SATZ("News_Tabelle", Groesse_Von(News_Tabelle_Schreiben), News_Tabelle_Schreiben, News_Tabelle_Lesen),
    FELD("Ansicht_Wettbewerb_Alt", Ansicht_Wettbewerb_Alt),
    FREI("Ansicht_Weitere_2", 8),
    FELD("Ansicht_Entwicklung_Alt", Ansicht_Entwicklung_Alt),
    FELD("Formation_Tabelle", Formation_Tabelle),
    FREI("Fan_Stimmung", 4),
    WELT("Spieler_Laenderspiele", Spieler_Laenderspiele, LAENDERSPIEL_GROESSE),
    FELD("Transfermarkt_Plaetze", Transfermarkt_Plaetze),
    FELD("Stimmungswerte", Stimmungswerte),
    FELD("Interview", Interview_Gefragt),
    FELD("Masters_Liste", Masters_Liste),
    FELD("Masters_Anzahl", Masters_Anzahl),
    FREI("Spieltag_Flag", 1),
    FELD("Tag_Wiederholungen", Tag_Wiederholungen),
    FELD("Liga_Ergebnisse", Liga_Ergebnisse),
    SATZ("Liga_Status", LIGA_ANZAHL, Liga_Status_Schreiben, Liga_Status_Lesen),
    WELT("Vereins_Flags", Vereins_Flags, VEREINE_ANZAHL),
    WELT("Wappen_Nummer", Wappen_Nummer, VEREINE_ANZAHL),
    WELT("Vereins_Zustand", Vereins_Zustand, VEREINE_ANZAHL),
    WELT("Vereins_Identitaet", Vereins_Identitaet, VEREINE_ANZAHL),
    WELT("Vereins_Taktikwort", Vereins_Taktikwort, VEREINE_ANZAHL),
    WELT("Vereinsname_Offset", Vereinsname_Offset, VEREINE_ANZAHL),
    WELT("Vereins_Sprachnummer", Vereins_Sprachnummer, VEREINE_ANZAHL),
    WELT("Spielername_Offset", Spielername_Offset, SPIELERNAMEN_ANZAHL),
    WELT("Spieler_Sprachnummer", Spieler_Sprachnummer, SPIELER_ANZAHL),
    WELT("Schiedsrichter_Offset", Schiedsrichter_Offset, SCHIEDSRICHTER_ANZAHL),
    WELT("Stadionname_Offset", Stadionname_Offset, STADION_VEREINE),
    WELT("Kurzname_Offset", Kurzname_Offset, STADION_VEREINE),
    WELT("Zuschauer_Basis_Heim", Zuschauer_Basis_Heim, STADION_VEREINE),
    WELT("Zuschauer_Basis_Gast", Zuschauer_Basis_Gast, STADION_VEREINE),
    WELT("Platz_Historie", Platz_Historie, LIGA_VEREINE * PLATZ_HISTORIE_WORTE),
    FELD("Titel_Historie", Titel_Historie),
    WELT("Vereins_Reserve", Vereins_Reserve, STADION_VEREINE),
    SATZ("Wettbewerbe", Groesse_Von(Wettbewerbe_Schreiben), Wettbewerbe_Schreiben, Wettbewerbe_Lesen),
    SATZ("Kader_Tabelle", KADER_TABELLE_GROESSE * 2,
         [](Byte_Schreiber& w) {
             if (Kader_Tabelle) Feld_Schreiben(w, Kader_Tabelle, KADER_TABELLE_GROESSE);
             else w.zeros(KADER_TABELLE_GROESSE * 2);
         },
         Kader_Tabelle_Lesen),
    WELT("Spieler_Wort_A", Spieler_Wort_A, SPIELER_ANZAHL),
    WELT("Spieler_Trikot", Spieler_Trikot, SPIELER_ANZAHL),
    WELT("Spieler_Wort_C", Spieler_Wort_C, SPIELER_ANZAHL),
    WELT("Spieler_Wort_D", Spieler_Wort_D, SPIELER_ANZAHL),
    WELT("Spieler_Wort_B", Spieler_Wort_B, SPIELER_ANZAHL),
    SATZ("Kaderplatz_Tabelle", KADERPLATZ_BYTES, Kaderplatz_Bl_Schreiben, Kaderplatz_Bl_Lesen),
    FELD("Hallen_Titel", Hallen_Name),
    SATZ("Optionen_3D", OPTIONEN_3D_WERTE * 4, Optionen_3D_Schreiben, Optionen_3D_Lesen),
    FREI("Optionen_3D_Bytes", 2),
    Spielstand_Block{"Vereins_Historie", Block_Art::DA_WORT, HISTORIE_BYTES, Historie_Schreiben, Historie_Lesen},
    Spielstand_Block{"S_Buttons_Speicher", Block_Art::GROESSE_U32, TRANSFER_PUFFER_GROESSE, Buttons_Schreiben,
                     Buttons_Lesen},
    POOL("Vereinsname_Pool", Vereinsname_Pool, Vereinsname_Pool_Groesse),
    POOL("Spielername_Pool", Spielername_Pool, Spielername_Pool_Groesse),
    POOL("Schiedsrichtername_Pool", Schiedsrichtername_Pool, Schiedsrichtername_Pool_Groesse),
    POOL("Stadionname_Pool", Stadionname_Pool, Stadionname_Pool_Groesse),
    FELD("Formation_Regler_Tabelle", Formation_Regler_Tabelle),
    // the skill drift's world balance and the next trend of a switch
    FELD("Welt_Staerke_Bilanz", Welt_Staerke_Bilanz),
    FELD("Trend_Zyklus", Trend_Zyklus),
    Spielstand_Block{"Zufall", Block_Art::FEST, 8, Zufall_Schreiben, Zufall_Lesen, true},
    Spielstand_Block{"News_Texte", Block_Art::GROESSE_U32, NEWS_TEXTE_BYTES, News_Texte_Schreiben, News_Texte_Lesen,
                     true},
    // the bank's market rate, so that a loaded game goes on at the rate it had
    Spielstand_Block{"Marktzins", Block_Art::FEST, 4, [](Byte_Schreiber& w) { w.i32(Marktzins); },
                     [](Byte_Leser& r) {
                         const int32_t zins = r.i32();
                         // the monthly walk keeps it within 40..90; another value is damage
                         if (!r.ok() || zins < 40 || zins > 90) return false;
                         Marktzins = zins;
                         return true;
                     },
                     true},
    // the managers' shots by five-minute interval; an older save starts them at zero
    Spielstand_Block{"Schuss_Tabelle", Block_Art::FEST, int32_t(sizeof(Schuss_Tabelle)),
                     [](Byte_Schreiber& w) { Feld_Schreiben(w, Flach(Schuss_Tabelle), Anzahl(Schuss_Tabelle)); },
                     [](Byte_Leser& r) { return Feld_Lesen(r, Flach(Schuss_Tabelle), Anzahl(Schuss_Tabelle)); }, true,
                     [] { std::memset(Schuss_Tabelle, 0, sizeof Schuss_Tabelle); }},
    // the computer clubs' turn of even and odd clubs offering players
    Spielstand_Block{"Verkauf_Wechsel", Block_Art::FEST, 1, [](Byte_Schreiber& w) { w.u8(Verkauf_Wechsel); },
                     [](Byte_Leser& r) {
                         const uint8_t v = r.u8();
                         if (!r.ok() || v > 1) return false;
                         Verkauf_Wechsel = v;
                         return true;
                     },
                     true, [] { Verkauf_Wechsel = 0; }},
    // the pending contract offers, so that their news stays true after a load;
    // an older save has none
    Spielstand_Block{"Vertragsangebote", Block_Art::FEST, VERTRAGSANGEBOTE_BYTES, Vertragsangebote_Schreiben,
                     Vertragsangebote_Lesen, true, Vertragsangebote_Reset},
    // the managers' unread news, so that a loaded game opens the paper on the
    // same turns as the saved one; an older save has none waiting
    Spielstand_Block{"News_Ungelesen", Block_Art::FEST, 4, [](Byte_Schreiber& w) { w.u32(News_Ungelesen); },
                     [](Byte_Leser& r) {
                         const uint32_t wort = r.u32();
                         if (!r.ok()) return false;
                         News_Ungelesen = wort;
                         return true;
                     },
                     true, [] { News_Ungelesen = 0; }},
    // the press questions queued for the next interviews and the marks the
    // question rules have not looked at yet; an older save has none
    Spielstand_Block{"Interview_Fragen", Block_Art::FEST, INTERVIEW_SPEICHER_BYTES,
                     [](Byte_Schreiber& w) {
                         Feld_Schreiben(w, Flach(Interview_Fragen), Anzahl(Interview_Fragen));
                         Feld_Schreiben(w, Flach(Interview_Fragen_Anzahl), Anzahl(Interview_Fragen_Anzahl));
                         Feld_Schreiben(w, Flach(Interview_Fehlentscheidungen), Anzahl(Interview_Fehlentscheidungen));
                         Feld_Schreiben(w, Flach(Interview_Abseits), Anzahl(Interview_Abseits));
                         Feld_Schreiben(w, Flach(Interview_Foul_Spieler), Anzahl(Interview_Foul_Spieler));
                         Feld_Schreiben(w, Flach(Interview_Verkauft_Spieler), Anzahl(Interview_Verkauft_Spieler));
                         Feld_Schreiben(w, Platzverweis_Spieler, Anzahl(Platzverweis_Spieler));
                         Feld_Schreiben(w, Mehrfachtor_Spieler, Anzahl(Mehrfachtor_Spieler));
                         Feld_Schreiben(w, Mehrfachtor_Anzahl, Anzahl(Mehrfachtor_Anzahl));
                     },
                     [](Byte_Leser& r) {
                         uint8_t fragen[INTERVIEW_MANAGER][INTERVIEW_SLOTS][INTERVIEW_SATZ];
                         uint8_t anzahl[INTERVIEW_MANAGER];
                         int32_t fehl[INTERVIEW_MANAGER], foul[INTERVIEW_MANAGER], verkauft[INTERVIEW_MANAGER];
                         int32_t rot[INTERVIEW_MANAGER], mehrfach[INTERVIEW_MANAGER], mehrfach_anzahl[INTERVIEW_MANAGER];
                         uint8_t abseits[INTERVIEW_MANAGER][2];
                         if (!Feld_Lesen(r, Flach(fragen), Anzahl(fragen)) || !Feld_Lesen(r, anzahl, Anzahl(anzahl)) ||
                             !Feld_Lesen(r, fehl, Anzahl(fehl)) || !Feld_Lesen(r, Flach(abseits), Anzahl(abseits)) ||
                             !Feld_Lesen(r, foul, Anzahl(foul)) || !Feld_Lesen(r, verkauft, Anzahl(verkauft)) ||
                             !Feld_Lesen(r, rot, Anzahl(rot)) || !Feld_Lesen(r, mehrfach, Anzahl(mehrfach)) ||
                             !Feld_Lesen(r, mehrfach_anzahl, Anzahl(mehrfach_anzahl)))
                             return false;
                         for (int m = 0; m < INTERVIEW_MANAGER; m++) {
                             if (anzahl[m] > INTERVIEW_SLOTS) return false;
                             for (const auto& slot : fragen[m])
                                 if (slot[FRAGE_NUMMER] > INTERVIEW_FRAGEN) return false;
                         }
                         std::memcpy(Interview_Fragen, fragen, sizeof fragen);
                         std::memcpy(Interview_Fragen_Anzahl, anzahl, sizeof anzahl);
                         std::memcpy(Interview_Fehlentscheidungen, fehl, sizeof fehl);
                         std::memcpy(Interview_Abseits, abseits, sizeof abseits);
                         std::memcpy(Interview_Foul_Spieler, foul, sizeof foul);
                         std::memcpy(Interview_Verkauft_Spieler, verkauft, sizeof verkauft);
                         std::memcpy(Platzverweis_Spieler, rot, sizeof rot);
                         std::memcpy(Mehrfachtor_Spieler, mehrfach, sizeof mehrfach);
                         std::memcpy(Mehrfachtor_Anzahl, mehrfach_anzahl, sizeof mehrfach_anzahl);
                         return true;
                     },
                     true, Interview_Speicher_Reset},
    // the option of the reachable-places statistics per manager; an older
    // save has none chosen
    Spielstand_Block{"Moeglichkeiten_Modus", Block_Art::FEST, MOEGLICHKEITEN_BYTES,
                     [](Byte_Schreiber& w) {
                         uint8_t b[MOEGLICHKEITEN_BYTES];
                         Moeglichkeiten_Schreiben(b);
                         for (uint8_t x : b) w.u8(x);
                     },
                     [](Byte_Leser& r) {
                         uint8_t b[MOEGLICHKEITEN_BYTES];
                         for (uint8_t& x : b) x = r.u8();
                         if (!r.ok()) return false;
                         Moeglichkeiten_Lesen(b);
                         return true;
                     },
                     true, [] { std::fill(std::begin(Moeglichkeiten_Modus), std::end(Moeglichkeiten_Modus), 0); }},
    // each manager's corrections of his season forecast; an older save has
    // none, and its squad places kept the insurance byte where the assists'
    // high byte lies (Kaderplatz_Alte_Versicherung)
    Spielstand_Block{"Prognose_Korrektur", Block_Art::FEST, int32_t(sizeof(Prognose_Korrektur)),
                     [](Byte_Schreiber& w) { Feld_Schreiben(w, Flach(Prognose_Korrektur), Anzahl(Prognose_Korrektur)); },
                     [](Byte_Leser& r) { return Feld_Lesen(r, Flach(Prognose_Korrektur), Anzahl(Prognose_Korrektur)); },
                     true,
                     [] {
                         std::memset(Prognose_Korrektur, 0, sizeof Prognose_Korrektur);
                         for (auto& manager : Kaderplatz_Tabelle)
                             for (Kaderplatz& k : manager) Kaderplatz_Alte_Versicherung(k);
                         for (Kaderplatz& k : Leihgaben_Kaderplatz) Kaderplatz_Alte_Versicherung(k);
                     }},
};
const int SPIELSTAND_BLOECKE = int(sizeof(Spielstand_Bloecke) / sizeof(Spielstand_Bloecke[0]));
static_assert(4 + NEWS_TEXTE_BYTES <= TRANSFER_PUFFER_GROESSE, "a block passes the transfer buffer whole");

namespace {

size_t Kopf_Groesse(Block_Art art)
{
    switch (art) {
    case Block_Art::FEST: return 0;
    case Block_Art::GROESSE_U16: return 2;
    default: return 4;
    }
}

// The bytes that follow a block's head.
bool Rumpf_Groesse(const Spielstand_Block& b, const uint8_t* kopf, size_t* rumpf)
{
    switch (b.art) {
    case Block_Art::FEST: *rumpf = size_t(b.groesse); return true;
    case Block_Art::DA_WORT: *rumpf = Lese_U32(kopf) ? size_t(b.groesse) : 0; return true;
    case Block_Art::GROESSE_U16: *rumpf = Lese_U16(kopf); break;
    case Block_Art::GROESSE_U32: *rumpf = Lese_U32(kopf); break;
    }
    return *rumpf <= size_t(b.groesse);
}

void Block_Schreiben(Byte_Schreiber& w, const Spielstand_Block& b)
{
    if (!b.schreiben) {
        w.zeros(Kopf_Groesse(b.art) + (b.art == Block_Art::FEST ? size_t(b.groesse) : 0));
        return;
    }
    b.schreiben(w);
}

bool Anwenden(const std::vector<uint8_t>& daten)
{
    std::vector<Block_Stueck> stuecke;
    if (!Spielstand_Zerlegen(daten, stuecke)) return false;
    for (size_t i = 0; i < stuecke.size(); i++) {
        const Spielstand_Block& b = Spielstand_Bloecke[i];
        if (!b.lesen) continue;
        Byte_Leser r(daten.data() + stuecke[size_t(i)].anfang, stuecke[size_t(i)].laenge);
        if (!b.lesen(r) || r.left() != 0) return false;
    }
    for (size_t i = stuecke.size(); i < size_t(SPIELSTAND_BLOECKE); i++)
        if (Spielstand_Bloecke[i].fehlt) Spielstand_Bloecke[i].fehlt();
    return true;
}

// The national coach's swap undone around the work, so that the club records
// are saved (and compared) unswapped.
template <typename F>
void Ohne_Nationaltrainer(F arbeit)
{
    const bool getauscht = Nationaltrainer_Tausch != 0;
    if (getauscht) {
        End_Nationaltrainer();
        Nationaltrainer_Tausch = 1;
    }
    arbeit();
    if (getauscht && Nationaltrainer_Tausch) {
        Nationaltrainer_Tausch = 0;
        Start_Nationaltrainer();
    }
}

}  // namespace

void Spielstand_Daten_Schreiben(Byte_Schreiber& w)
{
    for (int i = 0; i < SPIELSTAND_BLOECKE; i++) Block_Schreiben(w, Spielstand_Bloecke[i]);
}

bool Spielstand_Zerlegen(const std::vector<uint8_t>& daten, std::vector<Block_Stueck>& stuecke)
{
    stuecke.clear();
    size_t pos = 0;
    for (int i = 0; i < SPIELSTAND_BLOECKE; i++) {
        const Spielstand_Block& b = Spielstand_Bloecke[i];
        if (b.spaeter && pos == daten.size()) break;
        const size_t kopf = Kopf_Groesse(b.art);
        if (daten.size() - pos < kopf) return false;
        size_t rumpf = 0;
        if (!Rumpf_Groesse(b, daten.data() + pos, &rumpf)) return false;
        if (daten.size() - pos - kopf < rumpf) return false;
        stuecke.push_back({pos, kopf + rumpf});
        pos += kopf + rumpf;
    }
    return pos == daten.size();
}

bool Spielstand_Uebernehmen(const std::vector<uint8_t>& daten)
{
    std::vector<Block_Stueck> stuecke;
    if (!Spielstand_Zerlegen(daten, stuecke)) return false;
    // The running game as it is, the national coach swapped in or not, so
    // that a refused load can put it back exactly.
    Byte_Schreiber alt;
    Spielstand_Daten_Schreiben(alt);
    // Today's match records are kept without their links in the stream, and
    // their count not at all: a refused load must give them back as they were.
    std::vector<Spielrunde> runden(std::begin(Spielrunden), std::end(Spielrunden));
    const uint8_t runden_anzahl = Spielrunden_Anzahl;
    // Every block took its bytes; the values they hold together must be ones
    // the game can go on with, or the save is refused like a damaged one.
    // The stadium capacities are not saved: they follow the clubs' first
    // numbers, which the save holds. Taken by first number from the running
    // game (the same world data), put back under the loaded game's clubs.
    const std::vector<uint32_t> kapazitaet = Kapazitaet_Nach_Identitaet();
    News_Texte_Verwerfen();
    if (Anwenden(daten) && Spielstand_Werte_Pruefen()) {
        Kapazitaet_Einsetzen(kapazitaet);
        // the loaded game may have the national coach swapped in
        if (Nationaltrainer_Tausch) {
            Nationaltrainer_Tausch = 0;
            Start_Nationaltrainer();
        }
        return true;
    }
    Anwenden(alt.data());
    // the running game's news files were never touched
    News_Texte_Verwerfen();
    std::copy(runden.begin(), runden.end(), std::begin(Spielrunden));
    Spielrunden_Anzahl = runden_anzahl;
    return false;
}

void Transfer_Spielstand_Daten(int richtung, std::vector<uint8_t>& daten, size_t strom_laenge)
{
    daten.clear();
    if (richtung == 2) {
        // Every match day saves the game: each block goes from its records
        // through one scratch kept from save to save straight into the
        // transfer, never the whole game copied first.
        static Byte_Schreiber w;
        Ohne_Nationaltrainer([&] {
            for (int i = 0; i < SPIELSTAND_BLOECKE && !Spielstand_IO_Fehler; i++) {
                const Spielstand_Block& b = Spielstand_Bloecke[i];
                w.data().clear();
                Block_Schreiben(w, b);
                // a block that does not hold what its head announces would
                // make the file unreadable: nothing more is written
                const size_t kopf = Kopf_Groesse(b.art);
                size_t rumpf = 0;
                if (w.size() < kopf || !Rumpf_Groesse(b, w.data().data(), &rumpf) || w.size() != kopf + rumpf) {
                    Spielstand_IO_Fehler = 1;
                    return;
                }
                Transfer_Spielstand_Block(TRANSFER_SCHREIBEN, w.data().data(), int32_t(w.size()));
            }
        });
        return;
    }
    for (int i = 0; i < SPIELSTAND_BLOECKE && !Spielstand_IO_Fehler && !Transfer_Zu_Kurz(); i++) {
        const Spielstand_Block& b = Spielstand_Bloecke[i];
        if (b.spaeter && daten.size() >= strom_laenge) return;
        const size_t kopf = Kopf_Groesse(b.art);
        const size_t anfang = daten.size();
        daten.resize(anfang + kopf);
        if (kopf) Transfer_Spielstand_Block(0, daten.data() + anfang, int32_t(kopf));
        size_t rumpf = 0;
        if (Transfer_Zu_Kurz() || !Rumpf_Groesse(b, daten.data() + anfang, &rumpf)) {
            Spielstand_IO_Fehler = 1;
            return;
        }
        daten.resize(anfang + kopf + rumpf);
        if (rumpf) Transfer_Spielstand_Block(0, daten.data() + anfang + kopf, int32_t(rumpf));
    }
}
