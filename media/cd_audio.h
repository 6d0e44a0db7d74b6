#pragma once
// CD audio: the game's music as Red Book tracks of its CD, over the sound
// kit's drive functions. One drive is found at start-up and kept open; a track
// plays from its start to its end. Every operation answers with a result code,
// 0 for success. After CD_Init found no drive, everything answers 100.

#include <cstdint>

#include "platform/sound/kit.h"

enum : int {
    CD_OK = 0,
    CD_NICHT_VERFUEGBAR = 100,  // an earlier CD_Init found no drive
    CD_KEIN_LAUFWERK = 101,     // CD_Init found no drive
    CD_NICHT_OFFEN = 102,       // no drive is open
    CD_FALSCHES_LAUFWERK = 103, // drive number out of range, or it does not open
    CD_KEINE_TRACKS = 104,      // the disc reports no tracks
    CD_ABGELEHNT = 105,         // the kit refused to play the track
    CD_FALSCHER_TRACK = 106,    // track number below 0 or above the track count
};

extern HREDBOOK CD_Laufwerk;            // the open drive, 0 when none
extern int32_t CD_Laufwerke_Gefunden;   // drives 0..3 that opened at CD_Init
extern int32_t CD_Nicht_Verfuegbar;     // 1 after CD_Init found no drive

// Counts the drives that open and keeps drive 0 open; the count (1..4), or 101.
int CD_Init();
// The number of tracks, or 104 when the disc reports none.
int CD_Track_Count();
// Stops what plays and plays the track from its start to its end; the track
// number goes into Sound_Status.
int CD_Play_Track(int track);
int CD_Stop();
int CD_Close();
int CD_Select_Drive(int laufwerk);
// The kit's identification number of the disc.
int CD_Disc_Id();
int CD_Eject();
int CD_Retract();

// Tests: back to the load state (the drive closed).
void CD_Reset();
