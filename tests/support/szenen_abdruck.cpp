/*
 * Writes the built scene's state into one byte string and hashes it with Text_Digest. Order and
 * width of the values shape the result, so adding, moving or retyping a field changes every
 * fingerprint.
 */
#include "support/szenen_abdruck.h"

#include <cstring>

#include "scene3d/szenen_track.h"
#include "support/spieltag_treiber.h"
#include "world/zufall.h"
#include "support/verzeichnis.h"

namespace {

// Collects values one by one, so padding between the members of track elements and key frames
// stays out of the hash.
struct Abdruck_Bytes {
    std::string b;
    template <typename... T>
    void Werte(const T&... v)
    {
        (Wert(v), ...);
    }
    template <typename T>
    void Wert(const T& v)
    {
        char roh[sizeof(T)];
        std::memcpy(roh, &v, sizeof(T));
        b.append(roh, sizeof(T));
    }
};

}  // namespace

uint64_t Szenen_Abdruck(const uint8_t* aufnahme)
{
    const Szenen_Zustand_Satz& s = Szenen_Zustand;
    Abdruck_Bytes a;
    // The length goes first, marking where the track ends and the next values begin.
    a.Wert(s.Track.size());
    for (const Szenen_Element& e : s.Track) a.Werte(e.x, e.y, e.aktion, e.phase);
    a.Werte(s.Frame_Anzahl, s.Frame_Ende, s.Aufnahme_Frames, s.Aktuelles_Frame, s.Tempo);
    a.Werte(s.Kommentar_Anzahl, s.Kommentar_Frames, s.Jubel_Frame, s.Jubel_Gespielt, s.Ball_Weg_Frame);
    a.Werte(s.Anwesend, s.Tor, s.Standard_Art, s.Ball_Aus, s.Kommentar_Laeuft);
    a.Werte(s.Snapshot_Frame, s.Snapshot_Wert, s.Kamera_Vorgaben);
    for (const Kamera_Vorgabe& v : s.Vorgabe) a.Werte(v.Position, v.Blickpunkt, v.Ball);
    a.Werte(s.Label_Spieler, s.Abwehr_Kommentar);
    for (const Track_Keyframe* k = s.Keyframes.get(); k; k = k->Naechster.get()) {
        a.Werte(k->x, k->y, k->Angepasst, k->Partner);
        a.Werte(k->Ball_Halter, k->Aktion, k->Aus, k->Frei, k->Zweiter_Spieler, k->Frei2, k->Schuss, k->Ziel_Spieler);
        // An offset into the recording instead of the address, which can differ from run to run;
        // -1 stands for no comment or no recording.
        const long stelle = k->Kommentar && aufnahme
                                ? static_cast<long>(reinterpret_cast<const uint8_t*>(k->Kommentar) - aufnahme)
                                : -1;
        a.Wert(stelle);
    }
    a.Wert(Zufall_Spiel_Zustand);
    return Text_Digest(a.b);
}

std::vector<uint8_t> Fixture_Lesen(const std::string& name)
{
    return Datei_Bytes(std::string(ELF_FIXTURES) + "/" + name);
}
