#include "world/dataload.h"

#include <cstdio>
#include <cstring>

#include "gfx/screen.h"
#include "match/spielzustand.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "world/formation.h"
#include "system/ende.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/spieltag.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

uint8_t Hotspot_Tabelle[HOTSPOT_SLOTS][HOTSPOT_SLOT_BYTES];

namespace {

// The marker set into an optional block before it is read: still there after
// the read means the file ended before the block.
constexpr uint8_t MARKE = 0xCC;
constexpr int MARKE_SPRACHE = 200;   // club-speech element
constexpr int MARKE_STADION = 50;    // stadium-capacity element

// A start that cannot load its data ends with this code, so that a script
// or a shell sees the failure and not a normal end.
constexpr int DATENFEHLER_CODE = 1;

const char* const SPEICHER_FEHLT = "Nicht gen\x81gend Speicher";
const char* const SPEICHER_FEHLT_ZEILE = "Nicht gen\x81gend Speicher\n";

// The whole file, or false when it cannot be opened.
bool Lese_Datei(const char* name, int verzeichnis, std::vector<uint8_t>& out)
{
    FILE* f = Data_Open(name, 0, verzeichnis);
    if (!f) return false;
    int32_t laenge = File_Length(f);
    out.assign(static_cast<size_t>(laenge > 0 ? laenge : 0), 0);
    int32_t gelesen = out.empty() ? 0 : Data_Read(f, out.data(), laenge);
    out.resize(static_cast<size_t>(gelesen > 0 ? gelesen : 0));
    Data_Close(f);
    return true;
}

// A file the game cannot do without: a missing one ends the program like a
// missing text file, but says which file it missed.
std::vector<uint8_t> Lese_Pflicht(const char* name, int verzeichnis)
{
    std::vector<uint8_t> d;
    if (!Lese_Datei(name, verzeichnis, d)) {
        Protokoll(Make_Path(name, verzeichnis));
        static char meldung[64];
        std::snprintf(meldung, sizeof meldung, "DATENFILE FEHLT: %s\n", name);
        Programm_Ende(meldung, DATENFEHLER_CODE);
    }
    return d;
}

void Manager_Vorgaben()
{
    for (int m = 0; m < MANAGER_MENSCHEN; m++) {
        Zug_Reihenfolge[m] = static_cast<uint16_t>(m);
        Formation_Wahl[m][0] = 1;  // preset 0
        for (uint8_t* profil : Manager[m].Suchprofil) {
            profil[0] = 0x40;  // profile off
            profil[5] = 31;    // highest age - 16
            profil[7] = 99;    // highest strength
        }
        // the scout's profile
        Manager[m].Suchprofil[4][15] = Manager[m].Suchprofil[4][16] = Manager[m].Suchprofil[4][17] = 1;
        Manager[m].Taktik_Werte[0] = 3;
    }
}

void Lade_Texte()
{
    std::vector<uint8_t> d = Lese_Pflicht(TEXTD_NAME, DIR_TEXT);
    switch (Parse_Texte(d)) {
    case Texte_Status::ALT: Programm_Ende("ALTES DATENFILE: TEXTD.BLK\n", DATENFEHLER_CODE);
    case Texte_Status::FEHLT:
    case Texte_Status::KAPUTT: Programm_Ende("DATENFILE FEHLERHAFT: TEXTD.BLK\n", DATENFEHLER_CODE);
    case Texte_Status::OK: break;
    }
}

void Lade_Menue()
{
    std::vector<uint8_t> d = Lese_Pflicht(MENUE_DATEI_NAME, DIR_DATEN);
    Byte_Leser r(d);
    r.bytes(Hotspot_Tabelle[0], std::min<size_t>(d.size(), HOTSPOT_SLOT_BYTES));
    for (int m = 1; m < HOTSPOT_SLOTS; m++) std::memcpy(Hotspot_Tabelle[m], Hotspot_Tabelle[0], HOTSPOT_SLOT_BYTES);
}

void Lade_Formationen()
{
    std::vector<uint8_t> d = Lese_Pflicht(FORMATION_DATEI_NAME, DIR_DATEN);
    Formation_Daten f{};
    // a damaged file would go unnoticed into every manager's presets, and
    // the game's own saves, which check them, would all be refused
    if (!Read_Formation_Datei(d, &f)) Programm_Ende("DATENFILE FEHLERHAFT: W5.DAT\n", DATENFEHLER_CODE);
    for (int m = 0; m < FORMATION_MANAGER; m++) {
        std::memcpy(Formation_Tabelle[m], f.pos, sizeof f.pos);
        std::memcpy(Formation_Regler_Tabelle[m], f.regler, sizeof f.regler);
    }
}

// The blocks other than the pools, in file order, beside the world arrays.
std::vector<Welt_Feld> Felder(Welt_Datei& w)
{
    void* ziele[WB_ANZAHL] = {};
    ziele[WB_LAENDERSPIELE] = Spieler_Laenderspiele;
    ziele[WB_VEREINSNAME_OFFSET] = Vereinsname_Offset;
    ziele[WB_SPIELERNAME_OFFSET] = Spielername_Offset;
    ziele[WB_SCHIRI_OFFSET] = Schiedsrichter_Offset;
    ziele[WB_STADIONNAME_OFFSET] = Stadionname_Offset;
    ziele[WB_KURZNAME_OFFSET] = Kurzname_Offset;
    ziele[WB_WAPPEN] = Wappen_Nummer;
    ziele[WB_KLASSE] = Vereins_Klasse;
    ziele[WB_POKAL] = Pokal_Byte;
    ziele[WB_SCHIRI] = Schiedsrichter_Tabelle;
    ziele[WB_TRIKOT] = Trikotfarbe;
    ziele[WB_KADER] = Kader_Tabelle;
    ziele[WB_WORT_A] = Spieler_Wort_A;
    ziele[WB_WORT_C] = Spieler_Wort_C;
    ziele[WB_WORT_B] = Spieler_Wort_B;
    ziele[WB_SPRACHE_VEREIN] = Vereins_Sprachnummer;
    ziele[WB_SPRACHE_SPIELER] = Spieler_Sprachnummer;
    ziele[WB_KAPAZITAET] = Stadion_Kapazitaet;
    ziele[WB_HEIMAT_X] = Zuschauer_Basis_Heim;
    ziele[WB_HEIMAT_Y] = Zuschauer_Basis_Gast;
    ziele[WB_STADION_KLASSE] = Stadion_Klasse;
    ziele[WB_SPIELER_KLASSE] = Spieler_Klasse;
    return Welt_Felder(w, ziele);
}

void Nach_Welt(Welt_Datei& w, int block)
{
    for (const Welt_Feld& f : Felder(w))
        if (f.block == block) std::memcpy(f.ziel, f.datei, f.bytes);
}

bool Kopiere_Pool(char** pool, int32_t* groesse, const std::vector<uint8_t>& quelle)
{
    if (!Alloc_Namenpool(pool, groesse, static_cast<int32_t>(quelle.size()))) return false;
    if (!quelle.empty()) std::memcpy(*pool, quelle.data(), quelle.size());
    return true;
}

void Lade_Weltdatenbank_Datei()
{
    std::vector<uint8_t> d = Lese_Pflicht(WELT_DATEI_NAME, DIR_DATEN);
    switch (Load_Weltdatenbank(d)) {
    case Welt_Status::KENNUNG: Programm_Ende("Kernliga Datenfile nicht aktuell\n", DATENFEHLER_CODE);
    case Welt_Status::POOL: Programm_Ende(SPEICHER_FEHLT_ZEILE, DATENFEHLER_CODE);
    case Welt_Status::KADER:
    case Welt_Status::KURZ: Programm_Ende("Kernliga Datenfile fehlerhaft\n", DATENFEHLER_CODE);
    case Welt_Status::OK: break;
    }
}

}  // namespace

Welt_Status Load_Weltdatenbank(const std::vector<uint8_t>& bytes)
{
    // The file is read into a copy that holds, block by block, what the world
    // arrays hold now: a block the file lacks keeps its old contents.
    Welt_Datei w;
    for (const Welt_Feld& f : Felder(w)) std::memcpy(f.datei, f.ziel, f.bytes);
    // the markers of the two optional groups
    w.sprache_verein[MARKE_SPRACHE] = MARKE;
    w.kapazitaet[MARKE_STADION] = MARKE;

    int bloecke = 0;
    Welt_Status s = Read_Welt_Datei(bytes, &w, &bloecke);
    if (s != Welt_Status::OK) return s;
    // Only the speech and stadium groups came later and may be missing; a
    // file that ends before them was cut, and its world would be half the
    // generated one and half zeros.
    if (bloecke < WB_SPRACHE_VEREIN) return Welt_Status::KURZ;
    // An older file ends between two blocks; one that ends inside a block
    // was cut, and that block would silently keep the values it had.
    if (bloecke < WB_ANZAHL && bytes.size() != Welt_Datei_Laenge(w, bloecke)) return Welt_Status::KURZ;
    // Every squad and player table is indexed by the player numbers of the
    // league squads: a number beyond the players would reach past them.
    for (int p = 0; p < ERSTER_TRANSFER_PLATZ; p++) {
        const int spieler = w.kader[static_cast<size_t>(p)] & KADER_SPIELER_MASKE;
        if (spieler != KADER_LEER && spieler >= SPIELER_ANZAHL) return Welt_Status::KADER;
    }

    if (!Kopiere_Pool(&Schiedsrichtername_Pool, &Schiedsrichtername_Pool_Groesse, w.pool[POOL_SCHIRI]) ||
        !Kopiere_Pool(&Stadionname_Pool, &Stadionname_Pool_Groesse, w.pool[POOL_STADION]) ||
        !Kopiere_Pool(&Kurzname_Pool, &Kurzname_Pool_Groesse, w.pool[POOL_KURZ]) ||
        !Kopiere_Pool(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, w.pool[POOL_VEREIN]) ||
        !Kopiere_Pool(&Spielername_Pool, &Spielername_Pool_Groesse, w.pool[POOL_SPIELER]))
        return Welt_Status::POOL;

    // every block up to the squads, as read or kept
    for (const Welt_Feld& f : Felder(w)) {
        if (f.block >= WB_WORT_A) break;
        std::memcpy(f.ziel, f.datei, f.bytes);
    }

    // market, courting, free-player and national places start empty; the
    // reserve places hold the reserve players
    for (int p = ERSTER_TRANSFER_PLATZ; p < KADER_PLAETZE; p++) Kader_Tabelle[p] = KADER_LEER;
    for (int i = 0; i < RESERVE_SPIELER; i++)
        Kader_Tabelle[KADER_PLAETZE + i] = static_cast<uint16_t>(ERSTER_RESERVE_SPIELER + i);

    Nach_Welt(w, WB_WORT_A);
    Nach_Welt(w, WB_WORT_C);
    Setze_Letzte_Laender(Spieler_Wort_C);
    Nach_Welt(w, WB_WORT_B);

    // A club-200 speech number of 204 reads as a missing block: the marker
    // scheme cannot tell them apart, so the generator never writes one.
    if (w.sprache_verein[MARKE_SPRACHE] == MARKE) {
        Fuelle_Sprachnummern(Vereins_Sprachnummer, Spieler_Sprachnummer);
    } else {
        Nach_Welt(w, WB_SPRACHE_VEREIN);
        Nach_Welt(w, WB_SPRACHE_SPIELER);
    }

    if (w.kapazitaet[MARKE_STADION] != MARKE) {
        // a block the file does not hold keeps what the array held
        for (int b = WB_KAPAZITAET; b <= WB_SPIELER_KLASSE; b++) Nach_Welt(w, b);
        bool alle_null = true;
        for (int p = 0; p < SPIELER_ANZAHL; p++) alle_null = alle_null && Spieler_Klasse[p] == 0;
        // a file without classes: every player neutral
        if (alle_null)
            for (int p = 0; p < SPIELER_ANZAHL; p++) Spieler_Klasse[p] = 3;
    }
    return Welt_Status::OK;
}

void Init_Spieler_Werte(int spieler, int staerke)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL) return;
    bool jugend = staerke & INIT_JUGEND;
    int s = staerke & 0x0FFF;

    uint32_t a = 0;
    if (Get_Feld(Spieler_Wort_B[spieler], B_POSITION) == POS_TOR) {
        a = Put_Feld(a, A_ABWEHR_ANGRIFF, 3);
        a = Put_Feld(a, A_LINKS_RECHTS, 0);
    } else {
        a = Put_Feld(a, A_ABWEHR_ANGRIFF, static_cast<uint32_t>(Get_Zufall_Spiel(0, 7)));
        a = Put_Feld(a, A_LINKS_RECHTS, static_cast<uint32_t>(Get_Zufall_Spiel(0, 7)));
    }
    auto faehigkeit = [s] {
        int v = Get_Zufall_Spiel(s - s / 10, s + s / 10);
        return static_cast<uint32_t>(v < 10 ? 10 : v > 99 ? 99 : v);
    };
    a = Put_Feld(a, A_FAEHIGKEIT_1, faehigkeit());
    a = Put_Feld(a, A_FAEHIGKEIT_2, faehigkeit());
    a = Put_Feld(a, A_FORM, static_cast<uint32_t>(Get_Zufall_Spiel(35, 65)));
    Spieler_Wort_A[spieler] = a;

    // cards and nationality stay; traits and assists go
    uint32_t& c = Spieler_Wort_C[spieler];
    c &= (C_GELB.maske << C_GELB.shift) | 0xFF000000u;
    Spieler_Wort_D[spieler] = static_cast<uint32_t>(Get_Zufall(0, 31));
    c += static_cast<uint32_t>(Get_Zufall(0, 16383));

    uint32_t& b = Spieler_Wort_B[spieler];
    b = Put_Feld(b, B_ALTER, 0);
    if (!jugend) b = Put_Feld(b, B_ALTER, static_cast<uint32_t>(Get_Zufall_Spiel(2, 5)));
}

int Get_Liga_Staerke(int liga, int k)
{
    const Liga_Aufbau_Eintrag& l = Liga_Aufbau[liga];
    int n = l.teams, lo = l.staerke_min, hi = l.staerke_max;
    return lo + (((n - k) * (hi - lo) * 100) / n) / 100;
}

void Init_Liga_Spieler()
{
    for (int i = 0; i < RESERVE_SPIELER; i++) {
        int s = i < 22 ? Get_Zufall(20, 90) : Get_Zufall(70, 90);
        Init_Spieler_Werte(Kader_Tabelle[KADER_PLAETZE + i] & KADER_SPIELER_MASKE, s);
    }
    int k = 0;
    int vorige_liga = -1;
    for (int c = 0; c < LIGA_VEREINE; c++) {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(c, &erster, &anzahl);
        int liga = Get_Liga_Von_Verein(c);
        Spielzustand.Liga = static_cast<uint8_t>(liga);
        k = liga == vorige_liga ? k + 1 : 0;
        vorige_liga = liga;
        int staerke = Get_Liga_Staerke(liga, k);
        int bilanz = 0;
        int leer_ab = anzahl - (c < LIGA_VEREINE_DEUTSCH ? KADER_DEUTSCH - KADER_DEUTSCH_START
                                                         : KADER_AUSLAND - KADER_AUSLAND_START);
        for (int i = 0; i < anzahl; i++) {
            uint16_t& platz = Kader_Tabelle[erster + i];
            if (i >= leer_ab) platz = KADER_LEER;
            int p = platz & KADER_SPIELER_MASKE;
            if (p == KADER_LEER) continue;
            if (p >= SPIELER_ANZAHL) continue;  // a broken file names no such player
            Spieler_Trikot[p] = static_cast<uint16_t>(Put_Feld(Spieler_Trikot[p], T_NUMMER, static_cast<uint32_t>(i)));
            // a weaker or stronger generation moves a player off the club's
            // strength, but only while the squad stays balanced
            int t = staerke;
            int g = Spieler_Klasse[p];
            if (g < 3) {
                bilanz += g - 1;
                if (g == 0 && bilanz > -4) t = staerke * 90 / 100;
                if (g == 2 && bilanz < 4) t = staerke * 110 / 100;
            }
            Init_Spieler_Werte(p, t);
        }
    }
}

void Check_Wappen_Datei()
{
    FILE* f = Data_Open(WAPPEN_DATEI_NAME, 0, DIR_TEXT);
    if (f) Data_Close(f);
}

void Save_Wappen()
{
    if (!Wappen_Nummer) return;
    FILE* f = Data_Open(WAPPEN_DATEI_NAME, 1, DIR_TEXT);
    if (!f) return;
    std::vector<uint8_t> d = Write_Wappen_Datei(Wappen_Nummer);
    Data_Write(f, d.data(), static_cast<int32_t>(d.size()));
    Data_Close(f);
}

void DataLoad()
{
    Manager_Vorgaben();
    // new pictures take the depth of the screen
    if (Screen_Bild.Map && (Screen_Bild.Map->Tiefe == 15 || Screen_Bild.Map->Tiefe == 16))
        Farbtiefe = Screen_Bild.Map->Tiefe;
    Lade_Texte();

    if (!Alloc_Weltdaten()) Programm_Ende(SPEICHER_FEHLT, DATENFEHLER_CODE);
    News_Reset();
    Lade_Menue();
    Lade_Formationen();
    Init_Position_Von_X();
    Free_Vereins_Historie();
    Vereins_Historie = static_cast<uint8_t*>(Mem_Alloc(VEREINS_HISTORIE_VEREINE * VEREINS_HISTORIE_GROESSE));
    if (!Vereins_Historie) Programm_Ende(SPEICHER_FEHLT, DATENFEHLER_CODE);
    std::memset(Vereins_Historie, 0, VEREINS_HISTORIE_VEREINE * VEREINS_HISTORIE_GROESSE);

    Lade_Weltdatenbank_Datei();
    Check_Wappen_Datei();
    Init_Liga_Spieler();
    Optionen_Matrix[19][4] = Optionen_Matrix[19][5] = Optionen_Matrix[19][6] = 2;
}
