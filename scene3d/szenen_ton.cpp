/*
 * Plays the sounds of a 3-D scene, speaks its comments with their ticker lines, and renders one
 * remembered moment to a picture file. A comment goes from Make_Szenen_Kommentar or a stored scene
 * through Load_Kommentar, which fills a slot of Szenen_Kommentare with text and sample numbers.
 * Play_Kommentar then starts the speech and hands the text to Ticker_Zustand, which Draw_Ticker
 * moves on by one step a call. Speech samples are shared by file name through a cache, so
 * Free_Kommentar has to look at the other slots before samples go. The snapshot needs
 * Save_Snapshot_Kamera during the scene and Save_Snapshot while the scene is still built.
 */
#include "scene3d/szenen_ton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "match/kommentar.h"
#include "media/sound.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/kamera_3d.h"
#include "scene3d/kit/schrift.h"
#include "scene3d/spieler_3d.h"
#include "scene3d/track_3d.h"
#include "scene3d/uhr_3d.h"
#include "system/all_datei.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "world/zufall.h"

Szenen_Kommentar_Satz Szenen_Kommentare[KOMMENTAR_SLOTS];
Ticker_Zustand_Satz Ticker_Zustand;
std::vector<std::string> Szenen_Ton_Log;
int32_t Snapshot_Bereit = 0;
float Szenen_Bildrate = 25;

namespace {

constexpr int32_t SPEICHER_MINDESTENS = 300000;
// A 5-5-5 colour with red 27, green 27 and no blue: 27 * 1024 + 27 * 32 = 28512.
constexpr uint16_t TICKER_GELB = 28512;

// The sound switches of the settings (1: switched off) and the four volumes.
enum : int { SZENEN_SCHALTER_ATMOSPHAERE = 13, SCHALTER_REAKTIONEN = 14, SCHALTER_EFFEKTE = 15 };
// These values index test_pegel directly, so their order has to match the settings block.
enum : int { PEGEL_PUBLIKUM, PEGEL_BALL, PEGEL_REAKTION, PEGEL_SPRACHE };
int Pegel(int art) { return Einstellungen_Bloecke.test_pegel[art]; }

// The speech samples loaded for this scene's comments, by file name.
struct Cache_Eintrag {
    char name[13];
    int32_t slot;
};
// An entry can outlive the comment that loaded it: when a later sample of that comment fails, the
// slot number is held only here until Cache_Leeren frees it.
std::vector<Cache_Eintrag> cache;

struct Snapshot_Moment {
    br_matrix34 dummy, kamera;
    int frame = 0;
    char name[16] = {};
};
// A non-empty name marks a moment still to be saved; Save_Snapshot empties it once it has
// rendered.
Snapshot_Moment moment;

void Kommentar_Leeren(Szenen_Kommentar_Satz& k)
{
    k.text[0] = 0;
    k.anzahl = 0;
    std::fill(std::begin(k.samples), std::end(k.samples), -1);
}

bool Kommentar_Gueltig(int n) { return n >= 0 && n < KOMMENTAR_SLOTS; }

// A comment's text or script from its field of `breite` bytes, ended by its
// NUL or by the field's end, into `ziel` of breite + 1.
void Feld_Kopieren(char* ziel, const char* feld, size_t breite = KOMMENTAR_ZEICHEN)
{
    const size_t n = strnlen(feld, breite);
    std::memcpy(ziel, feld, n);
    ziel[n] = 0;
}

// A loaded sample is freed once, whichever comment or cache entry holds it.
bool Sample_Benutzt(int32_t slot)
{
    for (const Cache_Eintrag& c : cache)
        if (c.slot == slot) return true;
    for (const Szenen_Kommentar_Satz& k : Szenen_Kommentare)
        for (int32_t s : k.samples)
            if (s == slot) return true;
    return false;
}

void Cache_Leeren()
{
    // The entries are moved out first so that Sample_Benutzt no longer finds them in the cache and
    // only the comments decide. A sample some comment still holds stays loaded and is freed with
    // that comment. The clear() is needed because a moved-from vector has no guaranteed content.
    std::vector<Cache_Eintrag> alt = std::move(cache);
    cache.clear();
    for (const Cache_Eintrag& c : alt)
        if (c.slot >= 0 && !Sample_Benutzt(c.slot)) Free_Sample(c.slot);
}

void Ticker_Leeren()
{
    if (Welt_3D.Ticker) Pixelmap_Fill(Welt_3D.Ticker.get(), 0);
}

// Text with its black copy one pixel left and one below, centred on the ticker.
void Ticker_Zeile(br_pixelmap* pm, const std::string& text, int y, uint16_t farbe)
{
    if (text.empty()) return;
    const int x = TICKER_BR / 2 - Kit_Text_Width(text.c_str()) / 2;
    Kit_Draw_Text(pm, x - 1, y + 1, 0, text.c_str());
    Kit_Draw_Text(pm, x, y, farbe, text.c_str());
}

// Packs one brightness as equal red and green of a 5-5-5 pixel, which gives yellow. The low three
// bits of v must be 0, or they spill into the neighbouring fields, hence the & 0xF8 at the
// callers. For example 208 gives red 26 and green 26, one step below TICKER_GELB.
uint16_t Stufe(int v) { return static_cast<uint16_t>((v << 7) | (v << 2)); }

}  // namespace

// ---- Scene sounds ---------------------------------------------------------------------

void Play_Szenen_Sound(int art, int wert)
{
    // Logged before any check, so the log shows the call even when the sound is switched off or
    // not loaded.
    Szenen_Ton_Log.push_back("sound " + std::to_string(art) + " " + std::to_string(wert));
    Welt_3D_Satz& w = Welt_3D;
    if (art < 0 || art >= SZENEN_SAMPLES) return;
    int pegel = 0;
    if (art == SAMPLE_BALL) {
        if (Sound_Einstellungen[SCHALTER_EFFEKTE]) return;
        // A longer shot is louder, up to 100: with a ball volume of 80, wert 20 gives (40 + 40) *
        // 80 / 100 = 64. The other sounds ignore wert and take their volume unchanged.
        pegel = std::min(100, (2 * wert + 40) * Pegel(PEGEL_BALL) / 100);
        Protokoll("Play Schuss");
    } else {
        if (Sound_Einstellungen[SCHALTER_REAKTIONEN]) return;
        pegel = Pegel(PEGEL_REAKTION);
        Protokoll(art == SAMPLE_DANEBEN ? "Play Daneben" : "Play Heiss1");
    }
    Szenen_Ton_Log.push_back("pegel " + std::to_string(art) + " " + std::to_string(pegel));
    if (w.Samples[art] < 0) return;
    w.Sample_Handles[art] = Play_Sample(w.Samples[art], 1, 0, -1, pegel);
}

// ---- Comments -------------------------------------------------------------------------

void Make_Szenen_Kommentar(int art, int spieler1, int spieler2, int spieler3, int tor, int abwehr, int verein)
{
    // Variants are listed counting from 1, one row for each art; waehle subtracts 1, so an entry 7
    // goes out as 6. The shorter rows are padded with zeros, so ANLAUF_N must hold each row's true
    // length, or a padding 0 would become variant -1.
    static constexpr int ANLAUF[3][9] = {{1, 3, 4, 5, 6}, {1, 2, 4, 5}, {7, 8, 9, 10, 11, 12, 13, 14, 15}};
    static constexpr int ANLAUF_N[3] = {5, 4, 9};
    static constexpr int TOR[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static constexpr int ABWEHR[] = {7, 8, 9, 10, 11};
    static constexpr int OHNE_DRITTEN[] = {4, 9, 10};
    static constexpr int GEHALTEN[] = {1, 2, 4, 5, 6, 9};
    // Without both players or with an unknown art, both slots are emptied, so that no comment of
    // an earlier set piece is left to play.
    if (spieler1 == -1 || spieler2 == -1 || art < 0 || art > 2) {
        Load_Kommentar(0, "", "");
        Load_Kommentar(1, "", "");
        return;
    }
    auto waehle = [](const int* liste, int n) { return liste[Get_Zufall_Spiel(0, n - 1)] - 1; };
    // the run-up of a corner is the taker's (player 2): its line names him,
    // the goal line the man who scored
    auto sage = [&](int n, int zeile, int variante, int am_ball) {
        // The record is the line, the variant and four 16-bit values, low byte first: the man
        // named, the other player, the third player and the club. A spieler3 of 0xFFF is stored as
        // FF 0F, a club of -1 as FF FF.
        uint8_t satz[KOMMENTAR_3D_SATZ] = {};
        satz[0] = static_cast<uint8_t>(zeile);
        satz[1] = static_cast<uint8_t>(variante);
        const int werte[4] = {am_ball, am_ball == spieler1 ? spieler2 : spieler1, spieler3, verein};
        for (int i = 0; i < 4; i++) {
            satz[2 + 2 * i] = static_cast<uint8_t>(werte[i] & 0xFF);
            satz[3 + 2 * i] = static_cast<uint8_t>((werte[i] >> 8) & 0xFF);
        }
        Make_Kommentar(satz, sizeof satz);
        Load_Kommentar(n, Kommentar_Text, Kommentar_Skript);
    };
    // Slot 0 takes the run-up and slot 1 the outcome. The outcome tests run in order of
    // precedence: a goal hides abwehr, and abwehr hides the question whether there is a third
    // player.
    sage(0, 24, waehle(ANLAUF[art], ANLAUF_N[art]), art == 2 ? spieler2 : spieler1);
    if (tor) sage(1, 23, waehle(TOR, 10), spieler1);
    else if (abwehr) sage(1, 22, waehle(ABWEHR, 5), spieler1);
    else if (spieler3 == 0xFFF) sage(1, 22, waehle(OHNE_DRITTEN, 3), spieler1);
    else sage(1, 22, waehle(GEHALTEN, 6), spieler1);
}

int Load_Kommentar(int n, const char* text, const char* skript)
{
    if (!Kommentar_Gueltig(n)) return KOMMENTAR_NICHT;
    Szenen_Kommentar_Satz& k = Szenen_Kommentare[n];
    // Too little free memory empties the slot and reports KOMMENTAR_NICHT, whereas a comment
    // without text or script is a valid empty one of length 0.
    if (Speicher_Frei_Abfragen() < SPEICHER_MINDESTENS) {
        Kommentar_Leeren(k);
        return KOMMENTAR_NICHT;
    }
    if (!text || !*text || !skript || !*skript) {
        Kommentar_Leeren(k);
        return 0;
    }
    // A stored scene's fields need not end: a damaged one runs on into the
    // next field and past the scene. Everything below reads these copies.
    char feld_text[KOMMENTAR_ZEICHEN + 1], feld_skript[KOMMENTAR_ZEICHEN + 1];
    Feld_Kopieren(feld_text, text);
    Feld_Kopieren(feld_skript, skript);
    // One row more than a comment can use, all zeroed, so the list ends in an empty name.
    char tokens[KOMMENTAR_TOKENS + 1][13] = {};
    Make_Kommentar_Samples(feld_skript, tokens);
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, "Loadcomment #%d", n);
    Protokoll(zeile);
    std::snprintf(zeile, sizeof zeile, " at %s", feld_skript);
    Protokoll(zeile);
    std::snprintf(zeile, sizeof zeile, " tt %s", feld_text);
    Protokoll(zeile);
    // The samples' length is cut to a whole number before the factor, so the result is a multiple
    // of 4: 100000 bytes give 90 and thus 360.
    return 4 * Load_Kommentar_Samples(n, tokens, feld_text);
}

int Load_Kommentar_Samples(int n, const char tokens[][13], const char* text)
{
    if (!Kommentar_Gueltig(n) || !Welt_3D.Szenen_Sound || !tokens) return 0;
    Szenen_Kommentar_Satz& k = Szenen_Kommentare[n];
    Kommentar_Leeren(k);
    int64_t bytes = 0;
    int anzahl = 0;
    char zeile[80];
    for (; anzahl < KOMMENTAR_TOKENS && tokens[anzahl][0]; anzahl++) {
        char name[13];
        std::snprintf(name, sizeof name, "%.12s", tokens[anzahl]);
        // A name already loaded for any comment reuses its slot, so a sample shared by several
        // comments is in memory once.
        auto c = std::find_if(cache.begin(), cache.end(), [&](const Cache_Eintrag& e) { return !std::strcmp(e.name, name); });
        int32_t slot = c != cache.end() ? c->slot : -1;
        if (slot < 0) {
            const int dir = (name[0] == 'C' || name[0] == 'c') ? DIR_CDSOUND : DIR_KOMMENT;
            slot = Preload_Sample(Make_Path(name, dir));
            std::snprintf(zeile, sizeof zeile, "Load #%d(Tok %d) : %s", n, anzahl, name);
            Protokoll(zeile);
            if (slot < 0) {
                // One missing sample drops the whole comment, text included, so no half sentence
                // is spoken. Samples loaded before it stay in the cache, for another comment to
                // use or for Cache_Leeren to free.
                Kommentar_Leeren(k);
                std::snprintf(zeile, sizeof zeile, " !Smp(%d) : %s", anzahl, name);
                Protokoll(zeile);
                return 0;
            }
            Cache_Eintrag e{};
            std::snprintf(e.name, sizeof e.name, "%s", name);
            e.slot = slot;
            cache.push_back(e);
        }
        k.samples[anzahl] = slot;
        if (slot >= 0 && slot < SAMPLE_SLOTS) bytes += Sample_Slot[slot].size;
    }
    k.anzahl = anzahl;
    const char* t = text ? text : "";
    // A leading 1, 2 or 3 is not shown in the ticker. The field then starts one byte later and is
    // read one byte shorter, so reading still ends at the same place.
    const bool nummer = *t == '1' || *t == '2' || *t == '3';
    Feld_Kopieren(k.text, t + nummer, KOMMENTAR_ZEICHEN - nummer);
    // 44100 bytes count as one second, that is 40 units; 22050 bytes give 20.
    return static_cast<int>(static_cast<double>(bytes) / 44100.0 * 40);
}

void Play_Kommentar(int n)
{
    Szenen_Ton_Log.push_back("kommentar " + std::to_string(n));
    char zeile[40];
    std::snprintf(zeile, sizeof zeile, "CST-PlArray : %d", n);
    Protokoll(zeile);
    if (!Kommentar_Gueltig(n) || !Welt_3D.Szenen_Sound) return;
    const Szenen_Kommentar_Satz& k = Szenen_Kommentare[n];
    // An empty comment returns before the chain is stopped, so speech already running and the
    // ticker's line carry on. A comment with text but no samples does stop the speech and shows
    // its line.
    if (!k.text[0]) return;
    Stop_Sample_Chain();
    if (k.anzahl > 0) Play_Sample_Chain(k.anzahl, k.samples, 0, -1, Pegel(PEGEL_SPRACHE));
    Set_Ticker_Text(k.text);
}

void Free_Kommentar(int n)
{
    char zeile[40];
    std::snprintf(zeile, sizeof zeile, "Release : %d", n);
    Protokoll(zeile);
    if (Kommentar_Gueltig(n)) {
        Szenen_Kommentar_Satz& k = Szenen_Kommentare[n];
        // The chain is stopped whichever comment is speaking, because its samples may be among
        // those freed below.
        if (Welt_3D.Szenen_Sound) Stop_Sample_Chain();
        for (int i = 0; i < KOMMENTAR_TOKENS; i++) {
            const int32_t slot = k.samples[i];
            if (slot < 0) continue;
            // The number is blanked in each slot and in the cache before the sample is freed, so
            // no later Free_Kommentar or Cache_Leeren frees it a second time. Comments sharing a
            // sample should therefore be freed only when none of them is still to be played.
            k.samples[i] = -1;
            // a sample two comments share is freed with the first of them
            for (Szenen_Kommentar_Satz& andere : Szenen_Kommentare)
                for (int32_t& s : andere.samples)
                    if (s == slot) s = -1;
            cache.erase(std::remove_if(cache.begin(), cache.end(), [&](const Cache_Eintrag& e) { return e.slot == slot; }),
                        cache.end());
            std::snprintf(zeile, sizeof zeile, "Free #%d (Tok:%d)", n, i);
            Protokoll(zeile);
            Free_Sample(slot);
        }
        Kommentar_Leeren(k);
    }
    // Runs for an invalid n too: the cache and the ticker are emptied in either case.
    Cache_Leeren();
    Ticker_Zustand.zeile.clear();
    Ticker_Zustand.vorher.clear();
    Ticker_Zustand.position = -1;
    Ticker_Leeren();
}

// ---- The ticker -----------------------------------------------------------------------

std::string Ticker_Umschreiben(const char* text) { return Umlaute_Umschreiben(text, TICKER_ZEILE); }

void Set_Ticker_Text(const char* text)
{
    Ticker_Zustand_Satz& t = Ticker_Zustand;
    // The line shown so far becomes the outgoing one, even if it was still scrolling in. Position
    // 0 only starts the transition; Draw_Ticker adds its step first, so the first picture is a
    // later one.
    t.vorher = t.zeile;
    t.zeile = Ticker_Umschreiben(text);
    t.position = 0;
}

namespace {

// The ticker's picture onto the screen, under the view.
void Ticker_Kopieren(br_pixelmap* pm, bool voll)
{
    if (!pm || !Screen_Bild.Map) return;
    Bild_Map map;
    map.Br = pm->width;
    map.Ho = pm->height;
    map.Zeilen_Bytes = pm->row_bytes;
    // The map borrows the ticker's own pixels for this one blit; nothing is copied beforehand.
    // Depth 15 matches the 5-5-5 colours of Stufe and TICKER_GELB.
    map.Pixel = pm->pixels.data();
    map.Tiefe = 15;
    Bild b;
    b.Map = &map;
    Blit_Bild(&b, 0, 0, TICKER_BR, TICKER_HO, &Screen_Bild, voll ? 117 : 30, voll ? 398 : 328);
}

// The line at rest: alone, in full yellow.
void Ticker_Ruhe(br_pixelmap* pm, const std::string& zeile)
{
    Pixelmap_Fill(pm, 0);
    Ticker_Zeile(pm, zeile, 3, TICKER_GELB);
}

}  // namespace

void Ticker_Beruhigen()
{
    Ticker_Zustand_Satz& t = Ticker_Zustand;
    // A line at rest is already on the screen. Otherwise the resting picture is drawn and copied
    // here, without waiting for another Draw_Ticker.
    if (t.position == -1) return;
    t.position = -1;
    t.leerlauf = 0;
    br_pixelmap* pm = Welt_3D.Ticker.get();
    if (!pm) return;
    Ticker_Ruhe(pm, t.zeile);
    Ticker_Kopieren(pm, Welt_3D.Fenster == 0);
}

void Draw_Ticker()
{
    Welt_3D_Satz& w = Welt_3D;
    Ticker_Zustand_Satz& t = Ticker_Zustand;
    br_pixelmap* pm = w.Ticker.get();
    const bool voll = w.Fenster == 0;
    // In the full view the ticker covers x 117 to 524, and the two black bars fill the rest of its
    // row: 117 + 408 + 115 = 640.
    if (Ticker_Rahmen_Neu && voll && Screen_Bild.Map) {
        Fill_Rect(&Screen_Bild, 0, 398, 117, 14, 0);
        Fill_Rect(&Screen_Bild, 525, 398, 115, 14, 0);
    }
    Ticker_Rahmen_Neu = 0;
    if (!pm) return;
    if (t.position != -1) {
        // Slow frames take larger steps: at 25 frames a second 14 / 25 is cut to 0 and raised to
        // 1, at 7 it is 2.
        const int schritt = Szenen_Bildrate > 0 ? static_cast<int>(14 / Szenen_Bildrate) : 0;
        t.position += std::max(1, schritt);
        // Nothing is drawn on this frame: the last step stays on the screen and the next call
        // draws the line at rest.
        if (t.position >= 14) {
            t.position = -1;
            return;
        }
        const int p = t.position;
        Pixelmap_Fill(pm, 0);
        // The old line rises from row 3 and darkens while the new one comes up from below and
        // brightens. At p = 3 the new line is at row 13 with brightness 0; at p = 13 it reaches
        // row 3, where Ticker_Ruhe draws it, with 210 & 0xF8 = 208.
        Ticker_Zeile(pm, t.vorher, 3 - p, Stufe(((13 - p) * 17) & 0xF8));
        Ticker_Zeile(pm, t.zeile, 16 - p, Stufe(((p - 3) * 21 % 256) & 0xF8));
        t.leerlauf = 0;
    } else {
        // After 31 frames at rest the line becomes the outgoing one with an empty successor, so it
        // scrolls away. The count returns to 0 in the transition that follows.
        if (++t.leerlauf >= 31) {
            t.vorher = t.zeile;
            t.zeile.clear();
            t.position = 0;
        }
        Ticker_Ruhe(pm, t.zeile);
    }
    Ticker_Kopieren(pm, voll);
}

// ---- The snapshot ---------------------------------------------------------------------

void Save_Snapshot_Kamera(const char* name)
{
    Szenen_Ton_Log.push_back(std::string("snapshot ") + (name ? name : ""));
    const Welt_3D_Satz& w = Welt_3D;
    // A later call replaces the moment, so only the last one is saved. An empty name leaves
    // nothing waiting.
    if (w.Kamera_Dummy) moment.dummy = w.Kamera_Dummy->t.mat;
    if (w.Kamera) moment.kamera = w.Kamera->t.mat;
    moment.frame = Get_Track_Frame();
    std::snprintf(moment.name, sizeof moment.name, "%s", name ? name : "");
    Snapshot_Bereit = moment.name[0] ? 1 : 0;
}

void Save_Snapshot(int kamera)
{
    Welt_3D_Satz& w = Welt_3D;
    // Cleared before the checks, so a moment that cannot be rendered is not announced as waiting
    // again.
    Snapshot_Bereit = 0;
    if (!w.Gebaut || !w.Kamera_Dummy || !w.Kamera || !moment.name[0]) return;
    const int32_t br = w.Fenster_Breite, ho = w.Fenster_Hoehe, aufloesung = w.Aufloesung;
    // The window size is set before Set_3D_Aufloesung, here and when the old view is restored
    // below. The track is not set back: it stays at the remembered frame.
    w.Fenster_Breite = 200;
    w.Fenster_Hoehe = 180;
    Set_3D_Aufloesung(0);
    Set_Kamera(0);
    // Written after Set_Kamera(0), so that the camera switch cannot replace the remembered
    // matrices before the picture is drawn.
    w.Kamera_Dummy->t.mat = moment.dummy;
    w.Kamera->t.mat = moment.kamera;
    Set_Track_Frame_Nr(moment.frame);
    Draw_Szene_3D();
    w.Aufloesung = aufloesung;
    Set_Kamera(kamera);
    if (w.Schatten && w.Farbe && w.Schatten_Farbe)
        Mix_Schatten(reinterpret_cast<uint16_t*>(w.Farbe->pixels.data()),
                     reinterpret_cast<const uint16_t*>(w.Schatten_Farbe->pixels.data()), w.Render_Breite * w.Render_Hoehe, 60);
    // Saved only if the colour buffer really has the snapshot's size. On a 15-bit screen the
    // picture is written as rendered, otherwise it is first converted from 5-5-5 to 5-6-5 in a
    // picture of its own.
    if (w.Farbe && w.Farbe->width == 200 && w.Farbe->height == 180) {
        const bool bit15 = Screen_Bild.Map && Screen_Bild.Map->Tiefe == 15;
        if (bit15) {
            Save_All(Make_Path(moment.name, DIR_TMP), nullptr, &w.Farb_Bild, nullptr);
        } else if (Bild* b = Alloc_Bild(200, 180, 16)) {
            Copy_Bild_555_To_565(b, &w.Farb_Bild);
            Save_All(Make_Path(moment.name, DIR_TMP), b, nullptr, nullptr);
            Free_Bild(b);
        }
    }
    moment.name[0] = 0;
    w.Fenster_Breite = br;
    w.Fenster_Hoehe = ho;
    Set_3D_Aufloesung(aufloesung);
}

void Szenen_Ton_Reset()
{
    for (Szenen_Kommentar_Satz& k : Szenen_Kommentare) Kommentar_Leeren(k);
    // Only the slot numbers are forgotten here and no sample is freed, so loaded comments need
    // Free_Kommentar first.
    cache.clear();
    Ticker_Zustand = Ticker_Zustand_Satz{};
    Szenen_Ton_Log.clear();
    moment = Snapshot_Moment{};
    Snapshot_Bereit = 0;
    Szenen_Bildrate = 25;
}
