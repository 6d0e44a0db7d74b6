#pragma once
// The goal-scene archives of a save slot ("torsch" every goal of the season,
// "spschau" the scenes of the match day): numbered scene files and their
// index "list.dat".
//
// A scene file is named after its number with a '.' before each group of
// three digits ("1.000") and holds "ELTZ", the recording's length L (32 bits,
// little-endian) and the recording's first L bytes. The index is text, one
// line per scene ended by CR LF: shooter, assist, home club, away club,
// calendar day, minute, home and away goals after the scene, and the number
// of the scene file. New lines are appended; deleting rewrites it through
// "list.da0", written, copied over it and deleted.
//
// The archive arguments are the directory of the archive
// (Get_Spielstand_Pfad(buf, "torsch")). A stored scene is replayed by
// match/wiederholung; the scorers' list (match/torjaeger) counts a scorer's
// stored goals here.

#include <cstdint>

// The index operations.
enum : int { TORSZENEN_ANHAENGEN = 0, TORSZENEN_SUCHEN = 1, TORSZENEN_LOESCHEN = 2 };

// The longest recording a scene file may hold.
constexpr int32_t TORSZENE_MAX_LAENGE = 20000;

// One query of the index: the filters (negative, or a day of -1, match
// anything; home and away naming the same club match it on either side), the
// skip counter (0 takes the first match, k the (k + 1)-th; -1 once taken;
// -2 on deleting takes every match), and what a match gives back. Appending
// writes the filters and the other fields as the new line.
struct Torszenen_Abfrage {
    int32_t schuetze = -1, heim = -1, gast = -1, tag = -1;
    int32_t ueberspringen = 0;
    int32_t vorlage = 0, minute = 0, tore_heim = 0, tore_gast = 0;
    int32_t nummer = -1;  // the scene file of the match taken (appending: of the new line)
    int32_t treffer = 0;  // the matches counted
};

// Runs the index operation of the mode for the queries in the archive
// directory; returns the number of queries that took an entry (appending:
// the lines appended). A missing index is created empty first, with the slot
// and archive directories; an index that cannot be rewritten stays as it was.
// Appending reads the index only when the game does not know it yet or the
// file no longer stands as the game left it; an append that fails makes the
// folders and reads the index anew once before its lines are dropped.
int Update_Torszenen_Liste(const char* archiv, int modus, Torszenen_Abfrage* abfragen, int anzahl);
// What the game last read, wrote or deleted of an archive is taken as its
// state while the index file stands as then (one look before each append or
// deletion), until Torszenen_Vergessen: whoever surely changes an archive
// beside this module (loading a game, a new game, copying, moving or
// deleting a slot's folders) calls it. Torszenen_Index_Loeschen deletes an
// archive's index (the numbering starts at 0 again), also one laid where the
// game deleted one before; 0 when it is gone.
// Torszenen_Speicher_Entfernen deletes the archive's 3-D scene store
// (Remove_Torszenen_Archiv) unless the game did so before. Torszenen_Reset
// also drops what the archives collect (the reset).
void Torszenen_Vergessen();
int Torszenen_Index_Loeschen(const char* archiv);
void Torszenen_Speicher_Entfernen(const char* archiv);
void Torszenen_Reset();
// While the matches of a day run, the archives collect what is stored and
// write it at the day's end (Torszenen_Schreiben); reading an archive, or
// deleting from it, writes its pending part first. Torszenen_Verwerfen drops
// the pending part of an archive whose index is about to be deleted.
void Torszenen_Puffern();
void Torszenen_Schreiben();
void Torszenen_Verwerfen(const char* archiv);
// Stores the current scene recording in the archive: its header written for
// the pairing, one index line with the running score plus the goal, and the
// scene file. A goal without a recording stores a recording of the header
// alone. Returns the scene's number + 1, or 0 when its file could not be
// written. Outside a match day it is written at once; while the archives
// collect a day's scenes, at the day's end (the answer comes before). A
// scene whose file is refused takes the old file of its number away and
// keeps its line without a file, or, when that file cannot go either, loses
// its line: no line names another scene's bytes.
int Save_Torszene(const char* archiv, int heim, int gast, int schuetze, int vorlage, int tor, int seite,
                  int distanz, int torwart, const uint8_t* stadion);
// Scene n of the archive as a new block (Mem_Alloc) of its length, given in
// *laenge when asked; null when the file is missing, its magic differs, its
// length is above TORSZENE_MAX_LAENGE, the file holds fewer bytes or a frame
// puts somebody off the grid (damaged).
uint8_t* Load_Torszene(const char* archiv, int n, int32_t* laenge = nullptr);
void Free_Torszene(uint8_t* szene);
// The name of scene file n ("1.000" for 1000) into buf (16 characters).
char* Get_Torszene_Name(char* buf, int32_t n);
