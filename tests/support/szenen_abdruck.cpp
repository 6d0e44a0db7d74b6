#include "support/szenen_abdruck.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "scene3d/szenen_track.h"
#include "support/spieltag_treiber.h"
#include "world/zufall.h"

namespace {

struct Abdruck_Bytes {
    std::string b;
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
    a.Wert(s.Track.size());
    for (const Szenen_Element& e : s.Track) {
        a.Wert(e.x);
        a.Wert(e.y);
        a.Wert(e.aktion);
        a.Wert(e.phase);
    }
    a.Wert(s.Frame_Anzahl);
    a.Wert(s.Frame_Ende);
    a.Wert(s.Aufnahme_Frames);
    a.Wert(s.Aktuelles_Frame);
    a.Wert(s.Tempo);
    a.Wert(s.Kommentar_Anzahl);
    a.Wert(s.Kommentar_Frames);
    a.Wert(s.Jubel_Frame);
    a.Wert(s.Jubel_Gespielt);
    a.Wert(s.Ball_Weg_Frame);
    a.Wert(s.Anwesend);
    a.Wert(s.Tor);
    a.Wert(s.Standard_Art);
    a.Wert(s.Ball_Aus);
    a.Wert(s.Kommentar_Laeuft);
    a.Wert(s.Snapshot_Frame);
    a.Wert(s.Snapshot_Wert);
    a.Wert(s.Kamera_Vorgaben);
    for (const Kamera_Vorgabe& v : s.Vorgabe) {
        a.Wert(v.Position);
        a.Wert(v.Blickpunkt);
        a.Wert(v.Ball);
    }
    a.Wert(s.Label_Spieler);
    a.Wert(s.Abwehr_Kommentar);
    for (const Track_Keyframe* k = s.Keyframes.get(); k; k = k->Naechster.get()) {
        a.Wert(k->x);
        a.Wert(k->y);
        a.Wert(k->Angepasst);
        a.Wert(k->Partner);
        for (uint8_t v : {k->Ball_Halter, k->Aktion, k->Aus, k->Frei[0], k->Frei[1], k->Zweiter_Spieler, k->Frei2,
                          k->Schuss, k->Ziel_Spieler})
            a.Wert(v);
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
    std::ifstream f(std::string(ELF_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
