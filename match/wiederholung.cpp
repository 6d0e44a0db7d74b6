#include "match/wiederholung.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "match/chance.h"
#include "match/stadion_aussehen_satz.h"
#include "match/szene_aufnahme.h"
#include "match/szene_feld.h"
#include "match/torszenen.h"
#include "presentation/anzeige_tafel.h"
#include "scene3d/szene_einstieg.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/requester.h"
#include "world/zufall.h"

namespace {

// The pixel bytes of a picture (614,400 for the full-screen ones).
int32_t Bild_Bytes(const Bild* b)
{
    if (!b || !b->Map || !b->Map->Pixel || b->Map->Br <= 0 || b->Map->Ho <= 0) return 0;
    return b->Map->Br * b->Map->Ho * Bytes_Pro_Pixel(b->Map->Tiefe);
}

// The pitch's length in metres over its 43 grid columns, and the farthest
// column from goal a film from a header alone shoots from.
constexpr int FELD_LAENGE_M = 105, FILM_WEITESTER_SCHUSS = 16;

// A goal nobody watched was stored with its header alone. Its replay shows
// it as the header tells it: the shooter runs in (the assist, when he is in
// the eleven, plays him the ball) and shoots from his distance past the
// keeper on his line. Home plays towards the last column, as the scene
// pitch has it; a cell is written as column + 1 (0 = not on the pitch).
std::vector<uint8_t> Film_Aus_Kopf(const uint8_t* k, int32_t laenge)
{
    std::vector<uint8_t> film(size_t(AUFNAHME_ERSTER_FRAME), 0);
    std::memcpy(film.data(), k, size_t(std::clamp<int32_t>(laenge, 0, AUFNAHME_ERSTER_FRAME)));
    film[KOPF_ERSTER_FRAME] = uint8_t(AUFNAHME_ERSTER_FRAME & 0xFF);
    film[KOPF_ERSTER_FRAME + 1] = uint8_t(AUFNAHME_ERSTER_FRAME >> 8);
    const int seite = film[KOPF_SEITE] ? 1 : 0;
    const int basis = seite * SZENE_SEITE;
    const int tor_spalte = seite ? 0 : SZENE_LETZTE_SPALTE, richtung = seite ? -1 : 1;
    auto platz = [&](int spieler, int ersatz) {
        const int elf = seite ? KOPF_ELF_GAST : KOPF_ELF_HEIM;
        for (int i = 1; i < SZENE_SEITE && spieler != SZENE_KEINER; i++)
            if (Get_Aufnahme_Wort(film.data(), film.size(), size_t(elf + 2 * i)) == spieler) return basis + i;
        return ersatz;
    };
    const int schuetze = platz(Get_Aufnahme_Wort(film.data(), film.size(), KOPF_SCHUETZE_2), basis + 9);
    const int vorlage = platz(Get_Aufnahme_Wort(film.data(), film.size(), KOPF_VORLAGE_2), -1);
    // a shot nobody recorded keeps its distance in metres (a recorded scene
    // its grid columns); beyond the film's reach the shooter starts at 16
    const int distanz = std::clamp<int>(film[KOPF_DISTANZ] * SZENE_BREITE / FELD_LAENGE_M, 2, FILM_WEITESTER_SCHUSS);
    const int zeile = Get_Zufall_Spiel(SZENE_MITTE - 4, SZENE_MITTE + 4);
    auto spalte = [&](int abstand) { return std::clamp(tor_spalte - richtung * abstand, 1, SZENE_LETZTE_SPALTE - 1); };
    constexpr int BILDER = 3;
    for (int f = 0; f < BILDER; f++) {
        uint8_t frame[SZENEN_FRAME_GROESSE] = {};
        auto stelle = [&](int e, int x, int y) {
            frame[FRAME_SPALTEN + e] = uint8_t(x + 1);
            frame[FRAME_ZEILEN + e] = uint8_t(y);
        };
        stelle(0, 0, SZENE_MITTE);
        stelle(SZENE_SEITE, SZENE_LETZTE_SPALTE, SZENE_MITTE);
        const int lauf = distanz + 3 * (BILDER - 1 - f);
        stelle(schuetze, spalte(lauf), zeile);
        int halter = schuetze;
        if (vorlage >= 0 && vorlage != schuetze) {
            stelle(vorlage, spalte(lauf + 6), zeile + (zeile < SZENE_MITTE ? 5 : -5));
            if (f == 0) halter = vorlage;
        }
        stelle(SZENE_BALL, frame[FRAME_SPALTEN + halter] - 1, frame[FRAME_ZEILEN + halter]);
        uint8_t* z = frame + FRAME_ZUSTAND;
        z[0] = uint8_t(halter + 1);
        z[1] = f == BILDER - 1 ? AKTION_SCHUSS : halter == vorlage ? AKTION_PASS : AKTION_LAUF;
        z[7] = f == BILDER - 1 && film[KOPF_TOR] ? 1 : 0;
        film.insert(film.end(), frame, frame + SZENEN_FRAME_GROESSE);
    }
    const uint8_t ende[4] = {SZENEN_ENDE[0], SZENEN_ENDE[1], SZENEN_ENDE[2], film[KOPF_TOR] ? AUSGANG_TOR : AUSGANG_KEIN};
    film.insert(film.end(), ende, ende + 4);
    return film;
}
}  // namespace

std::vector<uint8_t> Torszene_Zum_Zeigen(const uint8_t* szene, int32_t laenge)
{
    if (!szene || laenge <= 0) return {};
    if (laenge > KOPF_ART && szene[KOPF_ART] == 0 && laenge < AUFNAHME_ERSTER_FRAME + SZENEN_FRAME_GROESSE)
        return Film_Aus_Kopf(szene, laenge);
    return std::vector<uint8_t>(szene, szene + laenge);
}

bool Baue_Szene_3D(const uint8_t* k, int32_t laenge, int tor, int zelle_von, int zelle_bis)
{
    if (!k || laenge <= 0) return false;
    auto wort = [&](int o) { return Get_Aufnahme_Wort(k, size_t(laenge), size_t(o)); };
    auto byte = [&](int o) { return o < laenge ? int(k[o]) : 0; };
    Set_Szene_Namen(k, size_t(laenge));
    if (laenge >= int32_t(AUFNAHME_STADION + STADION_AUSSEHEN_GROESSE))
        Stadion_Aussehen_Lesen(Stadion_Aussehen, k + AUFNAHME_STADION, STADION_AUSSEHEN_GROESSE);
    Szene_Stadion_Aufbauen(&Stadion_Aussehen);

    const int angriff_a = 1 - byte(KOPF_SEITE);
    const int schuetze = wort(KOPF_SCHUETZE_2), vorlage = wort(KOPF_VORLAGE_2), torwart = wort(KOPF_TORWART);
    switch (byte(KOPF_ART)) {
    case 1: {
        const int zelle = Get_Zufall_Spiel(zelle_von, zelle_bis);
        // the header keeps the distance in grid columns, the scene wants metres
        return Make_Freistoss_Szene(float(byte(KOPF_DISTANZ)) * 105 / 43, zelle, angriff_a, tor, schuetze, torwart);
    }
    case 2: return Make_Elfmeter_Szene(angriff_a, tor, schuetze, torwart);
    case 3: {
        const int ecke = Get_Zufall_Spiel(0, 1);
        return Make_Eckball_Szene(angriff_a, ecke, tor, schuetze, vorlage, torwart);
    }
    default: return Make_Torszene(k, laenge);
    }
}

bool Baue_Wiederholung_3D(const uint8_t* k, int32_t laenge)
{
    if (!Baue_Szene_3D(k, laenge, laenge > KOPF_TOR ? k[KOPF_TOR] : 0, 7, 13)) return false;
    // a replay is watched for its goal: a set piece's first camera stands
    // by the taker or the corner flag and sees the ball enter the net from
    // 30-80 m, a speck behind the players in the box; the replay opens on
    // the scene's camera behind the goal, which has the ball coming at it
    // into the net, and keeps the first camera on that one's button (the
    // live scene keeps its cameras as they are)
    const int art = laenge > KOPF_ART ? k[KOPF_ART] : 0;
    if (art >= 1 && art <= 3) Szene_Hinter_Tor_Zuerst();
    return true;
}

void Replay_Torszene(int n)
{
    char archiv[PFAD_LAENGE];
    Get_Spielstand_Pfad(archiv, "torsch");
    int32_t laenge = 0;
    uint8_t* gelesen = Load_Torszene(archiv, n, &laenge);
    if (!gelesen) {
        Show_Hinweis("Torszene konnte nicht geladen werden");
        return;
    }
    // the replay draws what the scene drew when it was played, and a goal
    // nobody watched is filmed from its header with the header's numbers:
    // the game's own generator goes on after the replay as it stood before
    const int32_t zufall = Zufall_Spiel_Zustand;
    auto aufgenommen = [](const uint8_t* k, int32_t l) {
        return int32_t(uint32_t(Get_Aufnahme_Wort(k, size_t(l), KOPF_ZUFALL)) |
                       uint32_t(Get_Aufnahme_Wort(k, size_t(l), KOPF_ZUFALL + 2)) << 16);
    };
    Zufall_Spiel_Zustand = aufgenommen(gelesen, laenge);
    std::vector<uint8_t> film = Torszene_Zum_Zeigen(gelesen, laenge);
    Free_Torszene(gelesen);
    const uint8_t* szene = film.data();
    laenge = int32_t(film.size());
    const uint8_t* k = szene;
    auto wort = [&](int o) { return Get_Aufnahme_Wort(k, size_t(laenge), size_t(o)); };
    auto byte = [&](int o) { return o < laenge ? int(k[o]) : 0; };

    Show_UhrPointer();
    Screen_Sichern("tmp0567.tmp");
    if (Bild_Bytes(Global_Rasen_Bild) > 0)
        Block_Schreiben("tmp0568.tmp", Global_Rasen_Bild->Map->Pixel, Bild_Bytes(Global_Rasen_Bild));
    bool lief[ANIM_SLOTS];
    for (int i = 0; i < ANIM_SLOTS; i++) {
        lief[i] = Anim_Slot[i].Laeuft != 0;
        if (lief[i]) Anim_Slot_Stop(i);
    }
    Anzeige_Gesperrt = 0;
    Init_Anzeige_Tafel();
    Refresh_Anzeige();
    Anzeige_Offen = 1;
    Szene_Tafel_Zeigen(wort(KOPF_HEIM), wort(KOPF_GAST), byte(KOPF_TORE_HEIM), byte(KOPF_TORE_GAST), byte(KOPF_MINUTE));
    Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
    Arbeits_Bild = Free_Bild(Arbeits_Bild);

    Zufall_Spiel_Zustand = aufgenommen(szene, laenge);
    Szene_3D_Laden(Start_Verzeichnis);
    // The match scenes' camera goes on from where the last one left it. A
    // replay only borrows it and starts it afresh: one that went on from the
    // last replay would follow an open-play goal from behind the goal where
    // a set piece's replay ended, and the same goal would look different
    // each time it is watched.
    Szene_Kamera_Leihen();
    Szenen_Aufnahme = Set_Szene_Aufnahme(szene, laenge);
    const bool gebaut = Baue_Wiederholung_3D(szene, laenge);
    Show_StdPointer();
    if (gebaut) Play_Szene_3D(true);
    // the page comes back under the pointer that closed the replay: a button
    // still held from that click is none of the page's
    Maus_Loslassen_Warten(Maus_Druck_Nummer());

    // everything back, in reverse
    Szene_Stadion_Abbauen();
    Szene_3D_Entladen();
    Szene_Kamera_Zurueckgeben();
    Zufall_Spiel_Zustand = zufall;
    Szenen_Aufnahme = Free_Szene_Aufnahme();
    Anzeige_Gesperrt = 1;
    Szene_Tafel_Schliessen();
    Close_Anzeige_Tafel();
    Anzeige_Offen = 0;
    const int tiefe = Screen_Bild.Map && Screen_Bild.Map->Tiefe ? Screen_Bild.Map->Tiefe : 16;
    if (!Global_Rasen_Bild) Global_Rasen_Bild = Alloc_Bild(640, 480, tiefe);
    if (!Arbeits_Bild) Arbeits_Bild = Alloc_Bild(640, 480, tiefe);
    if (Bild_Bytes(Global_Rasen_Bild) > 0)
        Block_Lesen("tmp0568.tmp", Global_Rasen_Bild->Map->Pixel, Bild_Bytes(Global_Rasen_Bild));
    Screen_Holen("tmp0567.tmp");
    if (Arbeits_Bild && Screen_Bild.Map) Blit_Bild(&Screen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    for (int i = 0; i < ANIM_SLOTS; i++)
        if (lief[i]) Anim_Slot_Start(i);
}
