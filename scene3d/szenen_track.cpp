/*
 * Holds the one scene state that builder and playback share, and finds a track element in it by
 * entity and frame. Emptying the track also frees the key frames and clears the raw cursor, so no
 * pointer to a freed node stays behind. A new scene empties the track first and then sets the play
 * values.
 */
#include "scene3d/szenen_track.h"

#include <algorithm>
#include <iterator>

Szenen_Zustand_Satz Szenen_Zustand;

Szenen_Element* Track_Element(int e, int f)
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    if (e < 0 || e >= SZENEN_ENTITAETEN || f < 0 || f > s.Frame_Anzahl) return nullptr;
    const size_t i = static_cast<size_t>(e) * static_cast<size_t>(s.Frame_Anzahl) + static_cast<size_t>(f);
    // Also covers an empty track: with Frame_Anzahl 0, f = 0 passes the test above.
    return i < s.Track.size() ? &s.Track[i] : nullptr;
}

namespace {

// The key-frame list is freed node by node: a long recording never recurses deeply.
void Keyframes_Freigeben(Szenen_Zustand_Satz& s)
{
    std::unique_ptr<Track_Keyframe> k = std::move(s.Keyframes);
    while (k) k = std::move(k->Naechster);
}

}  // namespace

void Szenen_Track_Leeren()
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    Keyframes_Freigeben(s);
    s.Keyframe_Cursor = nullptr;
    s.Keyframe_Nummer = -1;
    s.Track.clear();
    s.Frame_Anzahl = s.Frame_Ende = s.Aufnahme_Frames = 0;
}

void Szene_Neu_Anfangen(int standard_art)
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    Szenen_Track_Leeren();
    s.Kommentar_Laeuft = 0;
    s.Abwehr_Kommentar = 1;
    s.Snapshot_Gewaehlt = 0;
    s.Snapshot_Frame = s.Snapshot_Wert = -1;
    s.Ball_Weg_Frame = s.Jubel_Frame = SZENEN_KEIN_FRAME;
    s.Jubel_Gespielt = 0;
    s.Standard_Art = static_cast<int16_t>(standard_art);
    s.Kommentar_Anzahl = -1;
    s.Naechster_Kommentar = 0;
    s.Zeitbasis = -1;
    s.Tempo = 1.8f;
    s.Kamera_Vorgaben = 0;
    s.Label_Spieler[0] = s.Label_Spieler[1] = 0xFF;
    s.Schuss_Sperre = 0;
    s.Tor = 0;
    s.Ball_Aus = 0;
    std::fill(std::begin(s.Anwesend), std::end(s.Anwesend), 0);
}

void Szenen_Zustand_Reset()
{
    // Assigning the fresh state would destroy a list still in place through nested destructors,
    // one level per node.
    Keyframes_Freigeben(Szenen_Zustand);
    Szenen_Zustand = Szenen_Zustand_Satz{};
}
