/*
 * Builds the byte record of a scene in one static block and reads such records back.
 * Start_Szene_Aufnahme clears the block and publishes it through Szenen_Aufnahme; from then on
 * frames, single bytes and the end mark go through Platz_Anhaengen, which moves the write offset.
 * The header is written in place at the front, so it can follow the frames. While Szenen_Aufnahme
 * is null the writers do nothing. The reading functions take a plain pointer and length instead
 * and check offsets against that length.
 */
#include "match/szene_aufnahme.h"

#include "match/ergebnis.h"
#include "match/kommentar.h"
#include "match/spielrunde.h"
#include "match/spielzustand.h"
#include "match/szene_feld.h"
#include "match/szenen_namen.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/zufall.h"
#include "match/stadion_aussehen_satz.h"

#include <algorithm>
#include <cstring>

Szenen_Aufnahme_Block* Szenen_Aufnahme = nullptr;

namespace {

constexpr int KEINER = 4095;
// The fields of a frame fill it.
static_assert(FRAME_ZEILEN == FRAME_SPALTEN + 23 && FRAME_ZUSTAND == FRAME_ZEILEN + 23 &&
              FRAME_EREIGNIS == FRAME_ZUSTAND + SZENEN_FRAME_ZUSTAND &&
              FRAME_TEXT == FRAME_EREIGNIS + KOMMENTAR_EREIGNIS_GROESSE && FRAME_SKRIPT == FRAME_TEXT + KOMMENTAR_TEXT &&
              SZENEN_FRAME_GROESSE == FRAME_SKRIPT + KOMMENTAR_TEXT);

// The one block every recording uses.
Szenen_Aufnahme_Block Block;
// How far the block was written since it was last cleared: beyond it the
// block is still zero, so a new recording clears only up to here (most
// recordings are a header and a few frames of the 20,000 bytes).
int32_t block_benutzt = AUFNAHME_GROESSE;

// Stores the low 16 bits, low byte first: 4095 becomes FF 0F. A -1 becomes FF FF, which
// Set_Szene_Namen turns back into -1 by its int16_t cast.
void Wort(uint8_t* p, int wert)
{
    p[0] = uint8_t(wert & 0xFF);
    p[1] = uint8_t((wert >> 8) & 0xFF);
}

// The test against KEINER matters should the player table ever reach past 4095: that id stays
// reserved for none.
bool Aufnahme_Ist_Spieler(int spieler) { return spieler >= 0 && spieler < SPIELER_ANZAHL && spieler != KEINER; }

// The shirt number of a player, -1 for none.
int Nummer_Von(int spieler)
{
    if (!Aufnahme_Ist_Spieler(spieler) || !Spieler_Trikot) return -1;
    return int(Get_Feld(Spieler_Trikot[spieler], T_NUMMER));
}

// The starting eleven of a club: player ids of squad places 0..10 (4095
// for a place without a starter) and their shirts (255).
void Elf(int verein, uint8_t* ids, uint8_t* nummern)
{
    // With an unknown club or no squad table anzahl stays 0, so the loop writes eleven empty
    // places.
    int erster = 0, anzahl = 0;
    if (verein >= 0 && verein < VEREINE_ANZAHL && Kader_Tabelle) Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int platz = 0; platz < 11; platz++) {
        int spieler = KEINER;
        if (platz < anzahl && (Kader_Tabelle[erster + platz] & KADER_ELF))
            spieler = Kader_Tabelle[erster + platz] & KADER_SPIELER_MASKE;
        if (!Aufnahme_Ist_Spieler(spieler)) spieler = KEINER;
        Wort(ids + 2 * platz, spieler);
        // A starter without a known shirt gives -1, which as a byte is 255 too, the same mark as
        // an empty place.
        nummern[platz] = spieler == KEINER ? 255 : uint8_t(Nummer_Von(spieler));
    }
}

// Room for n more bytes at the end of the recording, which count as written
// from now on; null when they do not fit.
uint8_t* Platz_Anhaengen(int n)
{
    Szenen_Aufnahme_Block* a = Szenen_Aufnahme;
    // The check comes before the offset moves, so a refused piece leaves the recording as it was.
    if (!a || a->laenge < 0 || a->laenge + n > AUFNAHME_GROESSE) return nullptr;
    uint8_t* p = a->daten + a->laenge;
    a->laenge += n;
    block_benutzt = std::max(block_benutzt, a->laenge);
    return p;
}

void Anhaengen(const uint8_t* bytes, int n)
{
    if (uint8_t* p = Platz_Anhaengen(n)) std::memcpy(p, bytes, size_t(n));
}

// A text field of a frame: at most 79 characters and always a NUL.
void Text_Feld(uint8_t* ziel, const char* text)
{
    // Clearing the whole field first zeroes the bytes behind a short text and leaves the closing
    // NUL for a cut one.
    std::memset(ziel, 0, KOMMENTAR_TEXT);
    const size_t n = std::min(std::strlen(text), size_t(KOMMENTAR_TEXT - 1));
    std::memcpy(ziel, text, n);
}

}  // namespace

bool Start_Szene_Aufnahme()
{
    Szenen_Aufnahme = &Block;
    // The length is considered beside the high-water mark because it is a public field. After a
    // header, two frames and the end mark, 708 + 2 * 245 + 4 = 1202 bytes are cleared.
    const int32_t bis = std::clamp(std::max({block_benutzt, Block.laenge, int32_t(AUFNAHME_ERSTER_FRAME)}), int32_t(0),
                                   int32_t(AUFNAHME_GROESSE));
    std::memset(Block.daten, 0, size_t(bis));
    // The header counts as written from the start, since Write_Szene_Kopf fills it without going
    // through Platz_Anhaengen.
    block_benutzt = AUFNAHME_ERSTER_FRAME;
    Block.laenge = AUFNAHME_ERSTER_FRAME;
    return true;
}

void Add_Szene_Frame(const int16_t spalten[23], const uint8_t zeilen[23], const uint8_t zustand[SZENEN_FRAME_ZUSTAND])
{
    Szenen_Aufnahme_Block* a = Szenen_Aufnahme;
    // If only frames are appended, the last one taken starts at 708 + 77 * 245 = 19573 and ends at
    // 19818. The next is refused because 19818 + 200 passes the block's size, and 182 bytes remain
    // for the end mark.
    if (!a || a->laenge + AUFNAHME_RESERVE >= AUFNAHME_GROESSE) return;
    // every byte of the frame is written, straight into the recording
    uint8_t* f = Platz_Anhaengen(SZENEN_FRAME_GROESSE);
    if (!f) return;
    for (int i = 0; i < 23; i++) {
        // Columns arrive as 16-bit values and are held to a byte, so a negative one becomes 0, not
        // on the pitch.
        f[FRAME_SPALTEN + i] = uint8_t(std::clamp<int>(spalten[i], 0, 255));
        f[FRAME_ZEILEN + i] = zeilen[i];
    }
    std::memcpy(f + FRAME_ZUSTAND, zustand, SZENEN_FRAME_ZUSTAND);
    Write_Kommentar_Ereignis(Kommentar_Ereignis, f + FRAME_EREIGNIS);
    Text_Feld(f + FRAME_TEXT, Kommentar_Text);
    Text_Feld(f + FRAME_SKRIPT, Kommentar_Skript);
}

bool Write_Szene_Kopf(int heim, int gast, int schuetze, int vorlage, int tor, int seite, int distanz, int torwart,
                      const uint8_t* stadion)
{
    Szenen_Aufnahme_Block* a = Szenen_Aufnahme;
    if (!a) return false;
    uint8_t* k = a->daten;
    // Fields not set below, and the stadium look when none is given, stay zero through this. The
    // write offset is not touched, so recorded frames survive.
    std::memset(k, 0, AUFNAHME_ERSTER_FRAME);
    if (!Aufnahme_Ist_Spieler(schuetze)) schuetze = KEINER;
    if (!Aufnahme_Ist_Spieler(vorlage)) vorlage = KEINER;
    if (!Aufnahme_Ist_Spieler(torwart)) torwart = KEINER;
    // the score the minute loop keeps, with this goal already on it
    int h = 0, g = 0;
    Spielrunde* r = Aktuelle_Spielrunde;
    if (r && Spielzustand.Paarung < r->Anzahl) Access_Ergebnis(r, 0, Spielzustand.Paarung, &h, &g, 0, 0, 0);
    // A seite of 0 credits the home club, another value the guest: 1:1 with a goal for seite 1 is
    // stored as 1:2. Without a current round the count starts from 0:0.
    if (tor) (seite ? g : h)++;

    Wort(k + KOPF_GROESSE, AUFNAHME_KOPF_GROESSE);
    Wort(k + KOPF_ERSTER_FRAME, AUFNAHME_ERSTER_FRAME);
    Wort(k + KOPF_HEIM, heim);
    Wort(k + KOPF_GAST, gast);
    Wort(k + KOPF_SCHUETZE, schuetze);
    Wort(k + KOPF_VORLAGE, vorlage);
    Wort(k + KOPF_TAG, Kalender_Cursor);
    const uint32_t zustand = uint32_t(Zufall_Spiel_Zustand);
    // Low word first, so the two words together form one little-endian 32-bit value.
    Wort(k + KOPF_ZUFALL, int(zustand & 0xFFFF));
    Wort(k + KOPF_ZUFALL + 2, int(zustand >> 16));
    k[KOPF_MINUTE] = Spielzustand.Minute;
    k[KOPF_TORE_HEIM] = uint8_t(std::clamp(h, 0, 255));
    k[KOPF_TORE_GAST] = uint8_t(std::clamp(g, 0, 255));
    k[KOPF_ART] = Spielzustand.Standard;
    k[KOPF_TOR] = tor ? 1 : 0;
    k[KOPF_SEITE] = seite ? 1 : 0;
    k[KOPF_DISTANZ] = uint8_t(std::clamp(distanz, 0, 255));
    Wort(k + KOPF_SCHUETZE_2, schuetze);
    Wort(k + KOPF_VORLAGE_2, vorlage);
    Wort(k + KOPF_TORWART, torwart);
    Wort(k + KOPF_NUMMER_SCHUETZE, Nummer_Von(schuetze));
    Wort(k + KOPF_NUMMER_VORLAGE, Nummer_Von(vorlage));
    Wort(k + KOPF_NUMMER_TORWART, Nummer_Von(torwart));
    Elf(heim, k + KOPF_ELF_HEIM, k + KOPF_NUMMERN_HEIM);
    Elf(gast, k + KOPF_ELF_GAST, k + KOPF_NUMMERN_GAST);
    if (stadion) std::memcpy(k + AUFNAHME_STADION, stadion, STADION_AUSSEHEN_GROESSE);
    return true;
}

void Add_Szene_Byte(uint8_t wert) { Anhaengen(&wert, 1); }

void End_Szene_Aufnahme(uint8_t ausgang)
{
    // Mark and outcome are appended as one piece, so a full block never ends in half a mark.
    const uint8_t ende[4] = {SZENEN_ENDE[0], SZENEN_ENDE[1], SZENEN_ENDE[2], ausgang};
    Anhaengen(ende, 4);
}

// Leaves Szenen_Aufnahme as it is and hands the block back to the caller. The source must not lie
// inside the block, which is zeroed before the copy.
Szenen_Aufnahme_Block* Set_Szene_Aufnahme(const uint8_t* daten, int32_t laenge)
{
    if (!daten || laenge <= 0) return nullptr;
    laenge = std::min(laenge, int32_t(AUFNAHME_GROESSE));
    std::memset(Block.daten, 0, sizeof Block.daten);
    std::memcpy(Block.daten, daten, size_t(laenge));
    Block.laenge = laenge;
    // May be lower than before, because the whole block was just zeroed.
    block_benutzt = laenge;
    return &Block;
}

// Drops the pointer but keeps the bytes; the next start clears them up to block_benutzt.
Szenen_Aufnahme_Block* Free_Szene_Aufnahme()
{
    Szenen_Aufnahme = nullptr;
    return nullptr;
}

int Get_Aufnahme_Wort(const uint8_t* aufnahme, size_t laenge, size_t offset)
{
    // Both bytes must lie inside. The 0 returned otherwise looks like a stored 0, so callers that
    // must tell them apart check the length themselves.
    if (!aufnahme || offset + 1 >= laenge) return 0;
    return aufnahme[offset] | aufnahme[offset + 1] << 8;
}

void Set_Szene_Namen(const uint8_t* aufnahme, size_t laenge)
{
    for (int i = 0; i < 22; i++) {
        Szenen_Name& n = Szenen_Namen[i];
        // Emptied before the checks, so an entry skipped below shows no label from an earlier
        // scene.
        n.name[0] = 0;
        n.nummer = -1;
        // One index runs over both elevens because their tables adjoin: i = 11 gives 37 + 22 = 59,
        // the guests' first id, and below 81 + 11 = 92, their first shirt.
        const size_t o_id = KOPF_ELF_HEIM + 2 * size_t(i);
        if (!aufnahme || o_id + 1 >= laenge) continue;
        const int spieler = Get_Aufnahme_Wort(aufnahme, laenge, o_id);
        if (!Aufnahme_Ist_Spieler(spieler)) continue;
        const size_t o = size_t(KOPF_NUMMERN_HEIM + i);
        n.nummer = o < laenge && aufnahme[o] != 255 ? int16_t(aufnahme[o]) : int16_t(-1);
        if (!Spielername_Offset) continue;
        const char* name = Get_Pool_Name(Spielername_Pool, Spielername_Pool_Groesse, Spielername_Offset[spieler]);
        std::strncpy(n.name, name ? name : "", sizeof n.name - 1);
        n.name[sizeof n.name - 1] = 0;
    }
    // The length is tested here because the 0 of a failed read would pass for club 0.
    const size_t vereine[2] = {KOPF_HEIM, KOPF_GAST};
    for (int i = 0; i < 2; i++)
        Szenen_Vereine[i] = aufnahme && vereine[i] + 1 < laenge ? int16_t(Get_Aufnahme_Wort(aufnahme, laenge, vereine[i])) : int16_t(-1);
    const int felder[3] = {KOPF_NUMMER_SCHUETZE, KOPF_NUMMER_VORLAGE, KOPF_NUMMER_TORWART};
    for (int i = 0; i < 3; i++) {
        const size_t o = size_t(felder[i]);
        Szenen_Namen_Nummern[i] = aufnahme && o + 1 < laenge ? int16_t(aufnahme[o] | aufnahme[o + 1] << 8) : int16_t(-1);
    }
}

void Szenen_Aufnahme_Reset()
{
    Szenen_Aufnahme = nullptr;
    Block.laenge = 0;
    // Marks the whole block as used, so the next start clears everything.
    block_benutzt = AUFNAHME_GROESSE;
    Szenen_Namen_Reset();
}

bool Szenen_Aufnahme_Im_Raster(const uint8_t* aufnahme, size_t laenge)
{
    if (!aufnahme) return true;
    size_t p = size_t(Get_Aufnahme_Wort(aufnahme, laenge, KOPF_ERSTER_FRAME));
    // An incomplete tail is not examined. With one frame and the end mark the length is 957: the
    // frame at 708 is checked, then 953 + 245 passes the end and the loop stops.
    while (p + SZENEN_FRAME_GROESSE <= laenge) {
        const uint8_t* f = aufnahme + p;
        // Must come before the cell test: the mark's first byte, 255, would otherwise count as a
        // column off the grid.
        if (Ist_Szenen_Ende(f)) break;
        // Columns are stored plus one, so SZENE_BREITE itself is still valid, while rows start at
        // 0 and must stay below SZENE_HOEHE.
        for (int i = 0; i < SZENE_OBJEKTE; i++)
            if (f[FRAME_SPALTEN + i] > SZENE_BREITE || f[FRAME_ZEILEN + i] >= SZENE_HOEHE) return false;
        p += SZENEN_FRAME_GROESSE;
    }
    return true;
}
