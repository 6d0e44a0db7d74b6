/*
 * Plays tracks of a CD through one open drive handle. CD_Init counts the drives that open and
 * keeps drive 0; the operations after it pass Vorpruefung first, so a missing or closed drive ends
 * them with a code before the kit is called. CD_Init has to run before them, and finding no drive
 * bars them until CD_Reset.
 */
#include "media/cd_audio.h"

#include "media/sound.h"

HREDBOOK CD_Laufwerk = 0;
int32_t CD_Laufwerke_Gefunden = 0;
int32_t CD_Nicht_Verfuegbar = 0;

namespace {

constexpr int LAUFWERKE = 4;

// The checks every operation begins with: unavailable, then no drive.
int Vorpruefung()
{
    if (CD_Nicht_Verfuegbar) return CD_NICHT_VERFUEGBAR;
    if (!CD_Laufwerk) return CD_NICHT_OFFEN;
    return CD_OK;
}

// The checks, then one kit call on the open drive.
int Befehl(uint32_t (*fn)(HREDBOOK))
{
    if (int r = Vorpruefung()) return r;
    // The kit's answer is dropped: CD_OK says that the call was made, not that it worked.
    fn(CD_Laufwerk);
    return CD_OK;
}

}  // namespace

int CD_Init()
{
    if (CD_Nicht_Verfuegbar) return CD_NICHT_VERFUEGBAR;
    CD_Laufwerke_Gefunden = 0;
    for (uint32_t d = 0; d < LAUFWERKE; d++) {
        if (HREDBOOK h = AIL_redbook_open(d)) {
            CD_Laufwerke_Gefunden++;
            AIL_redbook_close(h);
        }
    }
    if (CD_Laufwerke_Gefunden == 0) {
        // This stays set, so a later CD_Init returns at once without trying the drives again.
        CD_Nicht_Verfuegbar = 1;
        CD_Laufwerk = 0;
        return CD_KEIN_LAUFWERK;
    }
    // drive 0 is kept, even when only another one opened
    CD_Laufwerk = AIL_redbook_open(0);
    return CD_Laufwerke_Gefunden;
}

int CD_Track_Count()
{
    if (int r = Vorpruefung()) return r;
    uint32_t n = AIL_redbook_tracks(CD_Laufwerk);
    return n > 0 ? static_cast<int>(n) : CD_KEINE_TRACKS;
}

int CD_Play_Track(int track)
{
    if (int r = Vorpruefung()) return r;
    uint32_t n = AIL_redbook_tracks(CD_Laufwerk);
    if (n == 0) return CD_KEINE_TRACKS;
    if (track < 0 || static_cast<uint32_t>(track) > n) return CD_FALSCHER_TRACK;
    AIL_redbook_stop(CD_Laufwerk);
    uint32_t start = 0, ende = 0;
    AIL_redbook_track_info(CD_Laufwerk, static_cast<uint32_t>(track), &start, &ende);
    // The track number is noted after the kit has accepted the track, so a refused one is not
    // recorded in Sound_Status.
    if (AIL_redbook_play(CD_Laufwerk, start, ende) != 1) return CD_ABGELEHNT;
    Sound_Status.cd_track = track;
    return CD_OK;
}

int CD_Stop() { return Befehl(AIL_redbook_stop); }

int CD_Close()
{
    if (int r = Vorpruefung()) return r;
    AIL_redbook_stop(CD_Laufwerk);
    AIL_redbook_close(CD_Laufwerk);
    CD_Laufwerk = 0;
    return CD_OK;
}

int CD_Select_Drive(int laufwerk)
{
    if (int r = Vorpruefung()) return r;
    if (laufwerk < 0 || laufwerk > CD_Laufwerke_Gefunden) return CD_FALSCHES_LAUFWERK;
    // The old drive is closed first, so after a failure none is open and later calls answer
    // CD_NICHT_OFFEN.
    AIL_redbook_close(CD_Laufwerk);
    CD_Laufwerk = AIL_redbook_open(static_cast<uint32_t>(laufwerk));
    return CD_Laufwerk ? CD_OK : CD_FALSCHES_LAUFWERK;
}

int CD_Disc_Id()
{
    if (int r = Vorpruefung()) return r;
    return static_cast<int>(AIL_redbook_id(CD_Laufwerk));
}

int CD_Eject() { return Befehl(AIL_redbook_eject); }

int CD_Retract() { return Befehl(AIL_redbook_retract); }

void CD_Reset()
{
    AIL_redbook_close(CD_Laufwerk);
    CD_Laufwerk = 0;
    CD_Laufwerke_Gefunden = 0;
    CD_Nicht_Verfuegbar = 0;
}
