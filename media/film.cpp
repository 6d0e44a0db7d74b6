#include "media/film.h"

#include <cstdint>

#include "gfx/maus.h"
#include "gfx/screen.h"
#include "media/cd_audio.h"
#include "media/movie_player.h"
#include "media/sound.h"
#include "system/pfade.h"
#include "system/start.h"

const char* const Film_Tabelle[FILME] = {
    "supercup.mov", "champagn.mov", "credits.mov", "intro.mov",    "dfbpokal.mov", "empokal.mov",  "hallenme.mov",
    "ballexpl.mov", "landesme.mov", "meister.mov",  "pokalsie.mov", "steuer1.mov",  "steuer2.mov",  "steuer3.mov",
    "steuer4.mov",  "tv.mov",       "uefa_cup.mov", "vertrag.mov",  "worldcup.mov",
};

void Play_Film(int n)
{
    if (n >= 0 && n < FILME) Play_Film(Film_Tabelle[n]);
}

void Play_Film(const char* datei)
{
    // the player takes the screen; without the game's screen there is
    // nothing to come back to
    if (!datei || Start_Flags.NOVIDEO || !Grafik_An) return;
    const int x = Maus_Zustand.Neu_X, y = Maus_Zustand.Neu_Y;
    const bool zeiger = Maus_Zustand.Sichtbar != 0;
    const int track = Sound_Status.cd_track;
    Hide_Pointer();
    CD_Stop();
    // the player needs the sound card and the timer for itself
    Close_Sound();
    Maus_Close();
    if (Start_Flags.NOVIDEOSOUND)
        Play_Movie(0, 0, 0, Make_Path(datei, DIR_MOVIE));
    else
        Play_Movie(Soundkarte_Werte[SK_DIGI_IRQ], Soundkarte_Werte[SK_DIGI_PORT], Soundkarte_Werte[SK_DIGI_DMA8],
                   Make_Path(datei, DIR_MOVIE));
    Screen_Open(uint32_t(Start_Flags.Screen_Modus));
    Start_Sound(1);
    Maus_Open();
    Set_Maus_Pos(x, y);
    if (zeiger) Show_Pointer();
    // the CD music comes back only where the game runs from the hard disk and
    // the CD drive is free for it: install level 2
    if (track > 0 && Start_Flags.Install_Stufe + 1 == 2) CD_Play_Track(track);
}
