/*
 * Plays a recorded scene back: a loop driven by the scene clock moves the current frame through
 * the track and starts the sounds that fall due on the way. A second stage picks the player
 * labels, takes a due snapshot and puts players and ball where the track has them. Both stages
 * share Szenen_Zustand, so the frame is advanced first and the actors are set after it. Freeing
 * the scene also drops the raw cursor into its key frame list.
 */
#include "scene3d/track_3d.h"

#include <cmath>
#include <cstdio>

#include "scene3d/aufbau_3d.h"
#include "scene3d/kamera_3d.h"
#include "scene3d/spieler_3d.h"
#include "scene3d/szenen_ton.h"
#include "scene3d/szenen_track.h"
#include "world/zufall.h"

namespace {

constexpr int KEYFRAME_ABSTAND = 40;
constexpr size_t TRACK_PUFFER_BEHALTEN = size_t(1) << 20;  // bytes: a recorded scene of about 7,500 frames

// Track positions count 256 to the metre, and the result is measured from the centre of the pitch:
// 0 gives -52.5, 13440 gives 0.
double Track_Meter_X(const Szenen_Element& e) { return e.x / 256.0 - 52.5; }
double Track_Meter_Y(const Szenen_Element& e) { return e.y / 256.0 - 35; }
br_scalar Fest(double m) { return static_cast<br_scalar>(m * 65536.0); }

bool Slot_Gueltig(int s) { return s >= 0 && s < 4; }

// Whole metres between the ball of a key frame and of the next, 100 without both.
int Schuss_Weite(const Track_Keyframe* k)
{
    if (!k || !k->Naechster) return 100;
    const Track_Keyframe* n = k->Naechster.get();
    // Each difference loses its fraction before the root is taken: 3.9 and 4.9 count as 3 and 4
    // and give 5.
    const int dx = static_cast<int>(n->x[SZENEN_BALL] - k->x[SZENEN_BALL]);
    const int dy = static_cast<int>(n->y[SZENEN_BALL] - k->y[SZENEN_BALL]);
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace

bool Update_Szene_3D(int32_t now, bool halten, int32_t schritt)
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    bool ende = false;
    // Decided once per scene. A slot that holds nothing yet gets a frame near the end: with 200
    // frames a draw of 5 gives 200 - 10 - 5 = 185.
    if (!s.Snapshot_Gewaehlt) {
        const bool slot = Slot_Gueltig(s.Snapshot_Slot);
        if (s.Snapshot_Frame == -1 && slot && s.Snapshot_Gemacht[s.Snapshot_Slot] == 0) {
            s.Snapshot_Frame = s.Frame_Anzahl - 10 - Get_Zufall_Spiel(0, 29);
            s.Snapshot_Wert = 1;
        }
        // A planned snapshot stays only if its value beats the one the slot already holds. The
        // slot test comes first because it guards the array index.
        if (!slot || s.Snapshot_Gemacht[s.Snapshot_Slot] >= s.Snapshot_Wert) s.Snapshot_Frame = s.Snapshot_Wert = -1;
        s.Snapshot_Gewaehlt = 1;
    }
    // Without a time base, or with a clock still behind it, there is no elapsed time to play off:
    // the call makes one step and takes `now` as the new base.
    if (s.Zeitbasis == -1 || now < s.Zeitbasis) halten = true;
    if (!s.Keyframe_Cursor || s.Aktuelles_Frame == -1) {
        s.Keyframe_Cursor = s.Keyframes.get();
        s.Keyframe_Nummer = -1;
    }
    const int letztes = s.Frame_Ende - 1;
    do {
        // Due when its frame lies after the current one and within this step: from frame 10 with
        // step 1, only frame 11. Stepping backwards leaves that range empty, so no comment starts.
        if (s.Kommentar_Anzahl > 0 && s.Naechster_Kommentar < s.Kommentar_Anzahl && s.Naechster_Kommentar < SZENEN_KOMMENTARE) {
            const int f = s.Kommentar_Frames[s.Naechster_Kommentar];
            if (s.Aktuelles_Frame < f && f <= s.Aktuelles_Frame + schritt) Play_Kommentar(s.Naechster_Kommentar++);
        }
        if (s.Aktuelles_Frame >= s.Jubel_Frame && !s.Jubel_Gespielt) {
            Play_Szenen_Sound(SAMPLE_JUBEL, 100);
            s.Jubel_Gespielt = 1;
        }
        if (schritt > 0) {
            // The last frame is shown once and reported as the end; a further forward step from
            // there begins again at frame 0 with the cursor at the head of the list.
            if (s.Aktuelles_Frame < letztes) {
                s.Aktuelles_Frame = static_cast<int16_t>(s.Aktuelles_Frame + schritt);
                if (s.Aktuelles_Frame >= letztes) {
                    s.Aktuelles_Frame = static_cast<int16_t>(letztes);
                    ende = halten = true;
                }
            } else {
                s.Aktuelles_Frame = 0;
                s.Keyframe_Cursor = s.Keyframes.get();
                s.Keyframe_Nummer = -1;
            }
        } else {
            s.Aktuelles_Frame = static_cast<int16_t>(s.Aktuelles_Frame + schritt);
            if (s.Aktuelles_Frame < 0) {
                s.Aktuelles_Frame = static_cast<int16_t>(letztes);
                halten = true;
            }
        }
        if (s.Keyframes) {
            const int k = s.Aktuelles_Frame / KEYFRAME_ABSTAND;
            // The list is walked only when the frame enters another block of 40: frames 0 to 39
            // give 0, frame 40 gives 1.
            if (k != s.Keyframe_Nummer) {
                if (s.Keyframe_Nummer != -1) {
                    Track_Keyframe* knoten = s.Keyframes.get();
                    for (int i = 0; knoten && k >= i; i++) knoten = knoten->Naechster.get();
                    s.Keyframe_Cursor = knoten;
                }
                s.Keyframe_Nummer = k;
            }
        } else {
            s.Keyframe_Cursor = nullptr;
        }
        if (halten) {
            s.Zeitbasis = now;
            break;
        }
        // A step uses up 2.5 ticks per unit of Tempo, and the sum loses its fraction: Tempo 4
        // moves the base from 100 to 110, Tempo 1 only to 102. Late calls catch up with several
        // steps, but the last frame ends the loop.
        s.Zeitbasis = static_cast<int32_t>(static_cast<double>(s.Tempo) / 40 * 100 + s.Zeitbasis);
        // The first player found in action 2, phase 1 sounds the ball. The lock then keeps the
        // following steps quiet, so one kick is not heard again on each frame; it is set even with
        // the sound off.
        for (int e = 0; e < SZENEN_BALL && s.Schuss_Sperre == 0; e++) {
            const Szenen_Element* el = Track_Element(e, s.Aktuelles_Frame);
            if (!el || Element_Aktion(*el) != 2 || el->phase != 1) continue;
            if (Welt_3D.Szenen_Sound) Play_Szenen_Sound(SAMPLE_BALL, Schuss_Weite(s.Keyframe_Cursor));
            s.Schuss_Sperre = 20;
        }
        if (const Szenen_Element* ball = Track_Element(SZENEN_BALL, s.Aktuelles_Frame)) {
            const double x = Track_Meter_X(*ball);
            // At exactly 0 the side stays as it was.
            if (x > 0) s.Tor_Seite = 1;
            if (x < 0) s.Tor_Seite = 0;
            if (s.Schuss_Sperre == 0 && x > 51.5 && x < 52.5) {
                Play_Szenen_Sound(SAMPLE_BALL, 100);
                s.Schuss_Sperre = 20;
            }
        }
        // The lock counts played steps, not clock ticks, and a held step does not reach it.
        if (s.Schuss_Sperre > 0) s.Schuss_Sperre--;
    } while (now > s.Zeitbasis);
    if (s.Aktuelles_Frame > s.Ball_Weg_Frame) Set_Ball_Versteckt();
    return ende;
}

void Set_Track_Frame_Nr(int n)
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    for (int e = 0; e < SZENEN_ENTITAETEN; e++) {
        const Szenen_Element* el = Track_Element(e, n);
        // An actor the track has no element for keeps its last position.
        if (!el) continue;
        const double x = Track_Meter_X(*el), y = Track_Meter_Y(*el);
        if (e == SZENEN_BALL) {
            const double hoehe = Element_Hoehe(*el) / 256.0;
            // The ball turns twice per metre of x, against the sign of x: 0.25 m gives -180
            // degrees. The roll frame repeats every 4 m of y.
            Ball_3D.roll_grad = -static_cast<int>(x * 720) % 360;
            Ball_3D.roll_frame = -static_cast<int>(y * 2) % 8;
            // Actors stand slightly closer to the centre than recorded, 52.5 m becoming 51.975,
            // while the camera's view point below takes the unscaled metres.
            Set_Ball_Position({{Fest(x * 0.99), Fest(hoehe), Fest(y * 0.98)}});
        } else if (s.Anwesend[e]) {
            Set_Spieler_Position(e, {{Fest(x * 0.99), 0, Fest(y * 0.98)}}, Element_Sektor(*el));
            if (Element_Aktion(*el) == 6) Set_Kamera_Blickpunkt(static_cast<float>(x), 0, static_cast<float>(y));
            Set_Spieler_Aktion(e, Element_Aktion(*el), el->phase);
        } else {
            // Absent players are parked 5000 units below the pitch, out of sight.
            Set_Spieler_Position(e, {{0, -5000 * BR_ONE, 0}}, 0);
            Set_Spieler_Aktion(e, 0, 0);
        }
    }
}

void Set_Track_Frame()
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    const int f = s.Aktuelles_Frame;
    s.Label_Spieler[0] = s.Label_Spieler[1] = 0xFF;
    const Track_Keyframe* k = s.Keyframe_Cursor;
    // Ball_Halter and Zweiter_Spieler count from 1 with 0 for nobody, the labels count from 0 with
    // 0xFF for nobody.
    if ((Label_Modus & 1) && k && k->Ball_Halter && k->Ball_Halter <= SZENEN_BALL) {
        const int halter = k->Ball_Halter - 1;
        s.Label_Spieler[0] = static_cast<uint8_t>(halter);
        if (k->Zweiter_Spieler) {
            s.Label_Spieler[1] = static_cast<uint8_t>(k->Zweiter_Spieler - 1);
        } else if (const Szenen_Element* h = Track_Element(halter, f)) {
            // With no second player given, the nearest one of the other eleven is labelled: holder
            // 5 searches 11 to 21. Squared distances are enough to compare, and on a tie the lower
            // number stays.
            const int von = halter < 11 ? 11 : 0;
            int64_t best = -1;
            for (int e = von; e < von + 11; e++) {
                const Szenen_Element* el = Track_Element(e, f);
                if (!el) continue;
                const int64_t dx = el->x - h->x, dy = el->y - h->y, d = dx * dx + dy * dy;
                if (best < 0 || d < best) best = d, s.Label_Spieler[1] = static_cast<uint8_t>(e);
            }
        }
    }
    if (s.Snapshot_Frame != -1 && f > s.Snapshot_Frame && Slot_Gueltig(s.Snapshot_Slot)) {
        char name[16];
        std::snprintf(name, sizeof name, "snap%d.all", s.Snapshot_Slot);
        // Noting the value keeps a later scene from replacing this picture with one worth no more;
        // clearing the frame below makes it a single shot.
        s.Snapshot_Gemacht[s.Snapshot_Slot] = s.Snapshot_Wert;
        Save_Snapshot_Kamera(name);
        s.Snapshot_Frame = -1;
    }
    Set_Track_Frame_Nr(f);
}

int Get_Track_Frame() { return Szenen_Zustand.Aktuelles_Frame; }

void Restart_Szene_3D()
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    s.Aktuelles_Frame = 0;
    // the clock is taken afresh: the time the scene stood at its end is not
    // played off at once, which would jump the replay to its end
    s.Zeitbasis = -1;
    s.Naechster_Kommentar = 0;
    if (s.Jubel_Frame != SZENEN_KEIN_FRAME) s.Jubel_Gespielt = 0;
}

void Free_Szene_3D()
{
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    // Taken apart node by node: left to the smart pointers, each node would destroy the next
    // inside its own destructor, and a long list would nest deeply.
    std::unique_ptr<Track_Keyframe> k = std::move(s.Keyframes);
    while (k) k = std::move(k->Naechster);
    s.Keyframe_Cursor = nullptr;
    // Goes through all the slots, since one beyond the count may still hold a text or a sample.
    for (int i = 0; i < SZENEN_KOMMENTARE; i++)
        if (i < s.Kommentar_Anzahl || Szenen_Kommentare[i].text[0] || Szenen_Kommentare[i].samples[0] >= 0) Free_Kommentar(i);
    s.Kommentar_Anzahl = -1;
    s.Naechster_Kommentar = 0;
    // The track's buffer stays for the next scene: a match builds one every
    // few minutes, and a fresh buffer each time leaves the heap in pieces
    // that a long game never gets back. Only an unusually long track goes.
    s.Track.clear();
    if (s.Track.capacity() * sizeof(Szenen_Element) > TRACK_PUFFER_BEHALTEN) s.Track.shrink_to_fit();
    Set_Kamera(-1);
}

int Get_Szenen_Nachlauf()
{
    const Szenen_Zustand_Satz& s = Szenen_Zustand;
    // A running comment wins over a goal, so the case of 1 applies only once no comment runs.
    if (s.Kommentar_Laeuft || (s.Standard_Art > 0 && s.Tor == 0)) return 20;
    return s.Tor ? 1 : 38;
}
