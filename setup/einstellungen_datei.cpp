/*
 * Turns the whole settings state into one flat byte image and back, and runs the sound page with
 * its test sounds, volume sliders, CD tracks and switches. Writing and reading walk the same
 * blocks in the same order, and a file that is read goes through local copies and checks before
 * the live settings are touched. On the page, a test button's Gewaehlt flag is the one record of
 * whether its sound is on; volume changes, stream service and shutdown all ask it.
 * Get_Tabelle_Einstellungen_Sound must have built the page before Handle_Einstellungen_Sound does
 * anything, and DeInit_Einstellungen_Sound ends both the sounds and the page.
 */
#include "setup/einstellungen_datei.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/bild.h"
#include "gfx/regler.h"
#include "gfx/screen.h"
#include "media/cd_audio.h"
#include "media/sound.h"
#include "platform/dos/dos.h"
#include "setup/einstellungen_seite.h"
#include "setup/menu_optionen.h"
#include "setup/optionen.h"
#include "setup/optionen_3d.h"
#include "setup/textfeld.h"
#include "system/bytes.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "ui/datei_laden.h"
#include "ui/panel_effekt.h"
#include "ui/requester.h"
#include "system/einstellungen.h"

namespace {

constexpr int PANEL_X = OPTIONEN_PANEL_X, PANEL_Y = OPTIONEN_PANEL_Y;
constexpr uint16_t TEXTFARBE = 2081;
constexpr int HANDLES = 16, PEGEL_MAX = 100, RESERVE = 400;
constexpr int REGLER_X = 384, REGLER_Y = 100, REGLER_BR = 72, REGLER_SCHRITT = 24;
constexpr int TEST_X = 464, TEST_Y = 104, CD_X = 464, CD_Y = 224, CD_SCHRITT = 20;
constexpr int KLANG_PRIORITAET = 200;

// One test sound: label, file and directory. The table below is indexed by the TEST_ constants, as
// are the buttons, sliders, callbacks and volumes, so their orders must change together.
struct Test_Klang {
    const char* name;
    const char* datei;
    int verzeichnis;
};
constexpr Test_Klang KLAENGE[TEST_KLAENGE] = {
    {"Publikum", "poebel.wav", DIR_SOUNDS},
    {"Ball", "ball.wav", DIR_SOUNDS},
    {"Reaktion", "torph2.wav", DIR_SOUNDS},
    {"Sprache", "k63z01z1.wav", DIR_KOMMENT},
};

// The 16 switches of the sound list: its bytes 0-15 in three groups.
const Einstellungen_Schalter SOUND_LISTE[SOUND_SCHALTER] = {
    {0, 0, 38, "Hintergrundmusik aktiviert"},     {1, 0, 52, "nicht belegt"},
    {2, 0, 66, "nicht belegt"},                   {3, 0, 80, "Musik w\x84hrend der Sportschau"},
    {4, 0, 116, "Klickger\x84usche f\x81r Buttons"}, {5, 0, 130, "Klickger\x84usche f\x81r Men\x81wechsel"},
    {6, 0, 144, "Klicks bei Taschenrechner"},     {7, 0, 158, "Ger\x84usche bei Requester"},
    {8, 0, 172, "nicht belegt"},                  {9, 0, 186, "nicht belegt"},
    {10, 0, 200, "nicht belegt"},                 {11, 0, 214, "nicht belegt"},
    {12, 0, 228, "nicht belegt"},                 {13, 0, 264, "Durchgehende Publikumsatmosph\x84re"},
    {14, 0, 278, "Publikumsreaktionen"},          {15, 0, 292, "Zusatzeffekte"},
};

// Gewaehlt of a test button means "this sound is on"; of a CD button it is set only while the
// track plays.
TextButton Test_Knoepfe[TEST_KLAENGE];
TextButton CD_Knoepfe[7];
Regler Lautstaerke_Regler[TEST_KLAENGE];
// True from the first finished build of the page until DeInit_Einstellungen_Sound. It also decides
// whether the next build fades in or is shown directly.
bool seite_offen = false;
Bild* arbeit_bild = nullptr;

// The 16-byte slot and handle blocks hold four 32-bit numbers, kind k at bytes 4k to 4k+3, so the
// "Reaktion" sound (k = 2) lies at 8 to 11. The signed cast brings a stored 0xFFFFFFFF back as -1,
// the mark for "none".
int32_t Slot_Lesen(const uint8_t* block, int k) { return static_cast<int32_t>(Lese_U32(block + 4 * k)); }
void Slot_Schreiben(uint8_t* block, int k, int32_t wert) { Schreibe_U32(block + 4 * k, static_cast<uint32_t>(wert)); }

void Knoepfe_Einrichten()
{
    // Gewaehlt is left alone here: this also runs when the page is rebuilt, and a sound still
    // playing has to keep its pressed button.
    for (int k = 0; k < TEST_KLAENGE; k++) {
        TextButton& b = Test_Knoepfe[k];
        b.Text = "Test";
        b.X = TEST_X;
        b.Y = TEST_Y + REGLER_SCHRITT * k;
        b.Aktiv = 1;
        b.Farbe = 3;
    }
    // Seven rows are drawn but only the first CD_KNOEPFE get a caption and are active.
    for (int i = 0; i < 7; i++) {
        TextButton& b = CD_Knoepfe[i];
        b.Text = i < CD_KNOEPFE ? "anh\x94ren" : "";
        b.X = CD_X;
        b.Y = CD_Y + CD_SCHRITT * i;
        b.Aktiv = i < CD_KNOEPFE;
        b.Farbe = 3;
    }
}

// `art` is not checked here; callers pass a TEST_ constant or check the range first. The clamp
// comes before the narrowing to a byte: 300 becomes 100, where the bare cast would leave 44.
void Lautstaerke_Setzen(int art, int wert)
{
    wert = std::clamp(wert, 0, PEGEL_MAX);
    Einstellungen_Bloecke.test_pegel[art] = static_cast<uint8_t>(wert);
    // A sound that is off only has its volume remembered; Einstellungen_Test_Umschalten starts it
    // with that value later.
    if (!Einstellungen_Test_An(art)) return;
    Set_Sample_Volume(Get_Einstellungen_Test_Slot(art), wert);
}

void Regler_Einrichten(int k)
{
    // The slider callback takes no argument, so each slider needs a function of its own to tell
    // which volume moved.
    static const Regler_Callback RUECKRUFE[TEST_KLAENGE] = {Callback_Lautstaerke_Publikum, Callback_Lautstaerke_Ball,
                                                            Callback_Lautstaerke_Reaktion, Callback_Lautstaerke_Sprache};
    Regler_Ball_Einrichten(&Lautstaerke_Regler[k], REGLER_X, REGLER_Y + REGLER_SCHRITT * k, REGLER_BR, 99,
                           Einstellungen_Bloecke.test_pegel[k], RUECKRUFE[k]);
}

// Rebuilds the page after a switch was flipped. As the page is open, the new panel appears without
// the fade.
void Seite_Neu()
{
    if (!seite_offen) return;
    Show_UhrPointer();
    Get_Tabelle_Einstellungen_Sound(arbeit_bild, Global_Rasen_Bild);
    Show_StdPointer();
}

// Every settings block in file order; `lesen` fills them, else they are written.
struct Datei_Bloecke {
    uint8_t funktionen[OPTIONEN_ANZAHL];
    uint8_t spielmodi[SPIELMODI_ANZAHL];
    uint8_t sportschau[SPORTSCHAU_ANZAHL];
    uint8_t sound[SOUND_EINSTELLUNGEN_BYTES];
    // Read so that the following blocks land at their right offsets, but not taken over into the
    // settings.
    uint8_t slots[HANDLES], handles[HANDLES];
    uint8_t pegel[TEST_KLAENGE];
    uint8_t reserve[RESERVE];
    int32_t drei_d[OPTIONEN_3D_WERTE];
    uint8_t matrix[OPTIONEN_ZEILEN * OPTIONEN_SPALTEN];
    uint8_t werte[WERTE_ANZAHL];
};

// Uses the same limits as the sliders of the "Werte" page. One value outside them refuses the
// whole file, for example a 1 for the substitutions, whose range is 2 to 5.
bool Werte_Gueltig(const uint8_t* werte)
{
    for (int i = 0; i < WERTE_ANZAHL; i++)
        if (werte[i] < Get_Einstellungen_Wert_Min(i) || werte[i] > Get_Einstellungen_Wert_Max(i)) return false;
    return true;
}

}  // namespace

int Einstellungen_Name_Gueltig(const char* name)
{
    // A null name counts as length 0 and is refused like an empty one.
    const size_t n = name ? std::strlen(name) : 0;
    if (n == 0 || n > EINSTELLUNGEN_NAME_MAX) return 0;
    for (size_t i = 0; i < n; i++) {
        // isalnum is defined only for unsigned char values and EOF; a plain char above 127 could
        // arrive negative.
        const auto c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c) && c != '_' && c != '-') return 0;
    }
    return 1;
}

int Einstellungen_Datei_Schreiben(const char* pfad)
{
    // Comes before the blocks are gathered, so that the file holds the state after the store.
    Store_Einstellungen();
    const Einstellungen_Bloecke_Satz& e = Einstellungen_Bloecke;
    Byte_Schreiber w;
    // The order of these calls is the file format, as no block carries a tag or length. The blocks
    // start at 0, 30, 42, 54, 89, 105, 121, 125, 525, 585 and 765 and end at 778. A change here
    // needs the same change in Einstellungen_Datei_Lesen and in EINSTELLUNGEN_DATEI_BYTES.
    w.bytes(Optionen_Schalter, OPTIONEN_ANZAHL);
    w.bytes(e.spielmodi, SPIELMODI_ANZAHL);
    w.bytes(e.highlights, SPORTSCHAU_ANZAHL);
    w.bytes(Sound_Einstellungen, SOUND_EINSTELLUNGEN_BYTES);
    w.bytes(e.test_slots, HANDLES);
    w.bytes(e.test_handles, HANDLES);
    w.bytes(e.test_pegel, TEST_KLAENGE);
    w.bytes(e.weitere, RESERVE);
    for (int32_t v : Optionen_3D) w.i32(v);
    w.bytes(Optionen_Matrix, sizeof Optionen_Matrix);
    w.bytes(e.werte, WERTE_ANZAHL);
    // Opened only once the image is complete in memory, because "wb+" empties an existing file of
    // that name at once.
    FILE* f = pfad ? Dos_fopen(pfad, "wb+") : nullptr;
    if (!f) return 0;
    // A short write is reported as 0 too. What did reach the file is then shorter than 778 bytes,
    // which the reader answers with -1.
    const bool ganz = std::fwrite(w.data().data(), 1, w.size(), f) == w.size();
    std::fclose(f);
    return ganz ? 1 : 0;
}

int Einstellungen_Datei_Lesen(const char* pfad)
{
    FILE* f = pfad ? Dos_fopen(pfad, "rb") : nullptr;
    if (!f) return 0;
    // one byte more than the file may hold tells a long file from a right one
    std::vector<uint8_t> daten(EINSTELLUNGEN_DATEI_BYTES + 1);
    const size_t n = std::fread(daten.data(), 1, daten.size(), f);
    std::fclose(f);
    if (n != EINSTELLUNGEN_DATEI_BYTES) return -1;
    Byte_Leser r(daten.data(), n);
    // Everything is read into this local copy first. The live settings change only after all
    // checks below have passed, so a refused file leaves them as they were.
    Datei_Bloecke b{};
    r.bytes(b.funktionen, sizeof b.funktionen);
    r.bytes(b.spielmodi, sizeof b.spielmodi);
    r.bytes(b.sportschau, sizeof b.sportschau);
    r.bytes(b.sound, sizeof b.sound);
    r.bytes(b.slots, HANDLES);
    r.bytes(b.handles, HANDLES);
    r.bytes(b.pegel, TEST_KLAENGE);
    r.bytes(b.reserve, RESERVE);
    for (int32_t& v : b.drei_d) v = r.i32();
    r.bytes(b.matrix, sizeof b.matrix);
    r.bytes(b.werte, WERTE_ANZAHL);
    if (!r.ok() || !Optionen_3D_Gueltig(b.drei_d) || !Werte_Gueltig(b.werte)) return -1;

    Einstellungen_Bloecke_Satz& e = Einstellungen_Bloecke;
    // From here on nothing returns early, so the blocks are taken over together or not at all.
    std::memcpy(Optionen_Schalter, b.funktionen, OPTIONEN_ANZAHL);
    std::memcpy(e.spielmodi, b.spielmodi, SPIELMODI_ANZAHL);
    std::memcpy(e.highlights, b.sportschau, SPORTSCHAU_ANZAHL);
    std::memcpy(Sound_Einstellungen, b.sound, SOUND_EINSTELLUNGEN_BYTES);
    // The slots in the file are those of sounds long gone; the test sounds
    // playing now keep theirs.
    for (int k = 0; k < TEST_KLAENGE; k++) e.test_pegel[k] = std::min<uint8_t>(b.pegel[k], PEGEL_MAX);
    std::memcpy(e.weitere, b.reserve, RESERVE);
    std::copy(b.drei_d, b.drei_d + OPTIONEN_3D_WERTE, Optionen_3D);
    std::memcpy(Optionen_Matrix, b.matrix, sizeof b.matrix);
    std::memcpy(e.werte, b.werte, WERTE_ANZAHL);
    // Sounds that are playing follow the loaded volumes at once; the others pick theirs up when
    // they are started.
    for (int k = 0; k < TEST_KLAENGE; k++)
        if (Einstellungen_Test_An(k)) Set_Sample_Volume(Get_Einstellungen_Test_Slot(k), e.test_pegel[k]);
    return 1;
}

void Save_Einstellungen_Datei()
{
    // the name becomes a path: only plain names are taken
    const std::string datei =
        Dateiname_Eingeben(EINSTELLUNGEN_NAME_X, EINSTELLUNGEN_NAME_Y, "einstell", EINSTELLUNGEN_NAME_MAX,
                           Einstellungen_Name_Gueltig, "Der Name darf nur Buchstaben, Ziffern, _ und - enthalten.", ".est");
    // An empty name means there is nothing to write.
    if (datei.empty()) return;
    Show_UhrPointer();
    Einstellungen_Datei_Schreiben(Make_Path(datei.c_str(), DIR_SAVE));
    Show_StdPointer();
}

void Load_Einstellungen_Datei()
{
    // Filled by the file dialog. Only a refused file (-1) brings the message; one that cannot be
    // opened (0) passes without it.
    char pfad[PFAD_LAENGE] = "";
    char start[PFAD_LAENGE];
    std::snprintf(start, sizeof start, "%s", Make_Path("", DIR_SAVE));
    if (Show_Datei_Laden(148, 240, start, "*.est", pfad) && Einstellungen_Datei_Lesen(pfad) < 0)
        Show_Hinweis("Diese Einstellungsdatei ist besch\x84""digt und wurde nicht gelesen.");
    Store_Einstellungen();
}

// ---- Test sounds and volumes -------------------------------------------------------

int Einstellungen_Test_An(int art) { return art >= 0 && art < TEST_KLAENGE && Test_Knoepfe[art].Gewaehlt; }

int Get_Einstellungen_Test_Slot(int art)
{
    if (!Einstellungen_Test_An(art)) return -1;
    // The crowd sound is streamed and is always addressed by the fixed stream slot. The others use
    // the slot noted at their start, which is -1 if they could not be played.
    return art == TEST_PUBLIKUM ? STREAM_SLOT : Slot_Lesen(Einstellungen_Bloecke.test_slots, art);
}

void Einstellungen_Test_Umschalten(int art)
{
    if (art < 0 || art >= TEST_KLAENGE) return;
    Einstellungen_Bloecke_Satz& e = Einstellungen_Bloecke;
    TextButton& b = Test_Knoepfe[art];
    // A second press switches off: the playing slot is stopped before its sample is freed, and
    // both numbers go back to -1 so that no later call uses them.
    if (b.Gewaehlt) {
        b.Gewaehlt = 0;
        if (art == TEST_PUBLIKUM) {
            Stop_Stream();
        } else {
            Stop_Sample(Slot_Lesen(e.test_slots, art));
            Free_Sample(Slot_Lesen(e.test_handles, art));
        }
        Slot_Schreiben(e.test_slots, art, -1);
        Slot_Schreiben(e.test_handles, art, -1);
        return;
    }
    const Test_Klang& k = KLAENGE[art];
    const int pegel = e.test_pegel[art];
    int slot = -1, geladen = -1;
    // The crowd sound is started as a stream straight from its file, so it has no preloaded sample
    // and its handle stays -1.
    if (art == TEST_PUBLIKUM) {
        int32_t puffer = 0;
        slot = Start_Stream(Make_Path(k.datei, k.verzeichnis), 1, -1, pegel, &puffer, 0);
    } else {
        geladen = Preload_Sample(Make_Path(k.datei, k.verzeichnis));
        // Play_Sample is tried only with a valid handle; after a failed load both numbers are
        // stored as -1.
        if (geladen >= 0) slot = Play_Sample(geladen, KLANG_PRIORITAET, 1, -1, pegel);
    }
    Slot_Schreiben(e.test_slots, art, slot);
    Slot_Schreiben(e.test_handles, art, geladen);
    // the button is on even without sound: it tells what was asked for
    b.Gewaehlt = 1;
}

void Einstellungen_Lautstaerke(int art, int wert)
{
    if (art >= 0 && art < TEST_KLAENGE) Lautstaerke_Setzen(art, wert);
}

void Callback_Lautstaerke_Publikum()
{
    // Regler_Wert carries the slider's position to the callback; a negative one changes nothing.
    // The three callbacks after this one differ only in the kind.
    if (Regler_Wert >= 0) Lautstaerke_Setzen(TEST_PUBLIKUM, Regler_Wert);
}
void Callback_Lautstaerke_Ball()
{
    if (Regler_Wert >= 0) Lautstaerke_Setzen(TEST_BALL, Regler_Wert);
}
void Callback_Lautstaerke_Reaktion()
{
    if (Regler_Wert >= 0) Lautstaerke_Setzen(TEST_REAKTION, Regler_Wert);
}
void Callback_Lautstaerke_Sprache()
{
    if (Regler_Wert >= 0) Lautstaerke_Setzen(TEST_SPRACHE, Regler_Wert);
}

// ---- The page ---------------------------------------------------------------------

void Get_Tabelle_Einstellungen_Sound(Bild* arbeit, Bild*)
{
    Protokoll("Get_Tabelle_Einstellungen_Sound");
    // Kept so that Seite_Neu can rebuild into the same picture without being given it.
    arbeit_bild = arbeit;
    Knoepfe_Einrichten();
    Bild* panel = Panel_Aufbau(nullptr);
    // Without a panel the page is not marked open by this call, and no sliders are set up.
    if (!panel) return;
    // two title bars, one over each half
    Fill_Rect(panel, 0, 0, OPTIONEN_PANEL_BR, OPTIONEN_TITEL_HO, 0);
    if (Global_Rasen_Bild)
        Blit_Bild(Global_Rasen_Bild, PANEL_X, PANEL_Y, OPTIONEN_PANEL_BR, OPTIONEN_TITEL_HO, panel, 0, 0);
    // The two bars cover columns 0 to 217 and 222 to 439; the four columns between them keep the
    // background copied in above.
    Fill_Rect(panel, 0, 0, 218, OPTIONEN_TITEL_HO, static_cast<uint16_t>(Farb_Tabelle[43]));
    Fill_Rect(panel, 222, 0, 218, OPTIONEN_TITEL_HO, static_cast<uint16_t>(Farb_Tabelle[43]));
    if (Helv09) Set_Font(panel, Helv09, 0, 1);
    Draw_Text_Tags(panel, "@TZ0110Grundeinstellungen@TZ0330Feintuning", 0, 4, TEXTFARBE, nullptr);

    Draw_Einstellungen_Balken(panel, 0, 20, 218, "@TZ0110Musik");
    Draw_Einstellungen_Balken(panel, 0, 98, 218, "@TZ0110Ger\x84usche");
    Draw_Einstellungen_Balken(panel, 0, 246, 218, "@TZ0110Stadionatmosph\x84re");
    // Also registers the switches as the current list, which Hit_Einstellungen_Liste needs to find
    // a click on them.
    Draw_Einstellungen_Schalter(panel, SOUND_LISTE, SOUND_SCHALTER, Sound_Einstellungen);

    Draw_Einstellungen_Balken(panel, 222, 20, 218, "@TZ0330Digisound");
    const auto grund = static_cast<uint16_t>(Farb_Tabelle[41]);
    for (int k = 0; k < TEST_KLAENGE; k++) {
        Fill_Rect(panel, 222, 42 + REGLER_SCHRITT * k, 60, 16, grund);
        char text[32];
        std::snprintf(text, sizeof text, "@TL0228%s", KLAENGE[k].name);
        Draw_Text_Tags(panel, text, 0, 46 + REGLER_SCHRITT * k, TEXTFARBE, nullptr);
    }
    Draw_Einstellungen_Balken(panel, 222, 140, 218, "@TZ0330CD-Audio");
    for (int i = 0; i < 7; i++) {
        Fill_Rect(panel, 222, 162 + CD_SCHRITT * i, 132, 16, grund);
        char text[32];
        if (i < CD_KNOEPFE) std::snprintf(text, sizeof text, "@TL0228Track %d", i + 1);
        else std::snprintf(text, sizeof text, "@TL0228nicht belegt");
        Draw_Text_Tags(panel, text, 0, 166 + CD_SCHRITT * i, TEXTFARBE, nullptr);
    }
    // The buttons hold screen coordinates because the click test uses them as they are. For
    // drawing into the panel its origin is handed over to shift them.
    Draw_TextButtons_Versetzt(panel, Test_Knoepfe, TEST_KLAENGE, PANEL_X, PANEL_Y);
    Draw_TextButtons_Versetzt(panel, CD_Knoepfe, 7, PANEL_X, PANEL_Y);
    Panel_Zeigen(panel, arbeit, seite_offen ? PANEL_DIREKT : PANEL_BLENDEN);
    Free_Bild(panel);
    // Set only after Panel_Zeigen, which needs the old value to choose between fade and direct
    // display.
    seite_offen = true;
    // The sliders are drawn straight onto the screen, so they have to follow the panel, which
    // would otherwise cover them.
    for (int k = 0; k < TEST_KLAENGE; k++) {
        Regler_Einrichten(k);
        if (Screen_Da()) Regler_Zeichnen(&Lautstaerke_Regler[k], &Screen_Bild, Einstellungen_Bloecke.test_pegel[k], -1);
    }
}

void Handle_Einstellungen_Sound(Bild* arbeit)
{
    // Each pass deals with one event at most: a test button, then a CD button, then a switch. The
    // sliders get their turn only when none of these took a click.
    if (!seite_offen) return;
    arbeit_bild = arbeit;
    // The stream is fed from this loop, so a pass must not be skipped for long while the crowd
    // sound is on.
    if (Einstellungen_Test_An(TEST_PUBLIKUM)) Service_Stream();
    if (const int k = Handle_TextButtons(arbeit, Test_Knoepfe, TEST_KLAENGE, 0, 0); k >= 0) {
        Einstellungen_Test_Umschalten(k);
        Redraw_TextButtons(arbeit, Global_Rasen_Bild, Test_Knoepfe, TEST_KLAENGE);
        return;
    }
    if (const int i = Handle_TextButtons(arbeit, CD_Knoepfe, CD_KNOEPFE, 0, 0); i >= 0) {
        CD_Knoepfe[i].Gewaehlt = 1;
        Redraw_TextButtons(arbeit, Global_Rasen_Bild, CD_Knoepfe, CD_KNOEPFE);
        Show_UhrPointer();
        // The row labelled "Track 1" (i = 0) plays CD track 2, and so on up to track 6 for the
        // fifth row.
        CD_Play_Track(i + 2);
        // The loop stands still here: the track plays until the next click has been made and
        // released.
        Maus_Loslassen_Warten(Klick_Warten());
        CD_Stop();
        CD_Knoepfe[i].Gewaehlt = 0;
        Redraw_TextButtons(arbeit, Global_Rasen_Bild, CD_Knoepfe, CD_KNOEPFE);
        Show_StdPointer();
        return;
    }
    if (const int s = Hit_Einstellungen_Liste(arbeit, -1); s >= 0) {
        // The press has to be asked for before Seite_Neu, because the rebuild starts the list's
        // click reader anew.
        Maus_Loslassen_Warten(Einstellungen_Liste_Druck());
        // Flips the lowest bit only; 0 is on, 1 is off.
        Sound_Einstellungen[s] ^= 1;
        Seite_Neu();
        return;
    }
    if (Screen_Da())
        for (Regler& r : Lautstaerke_Regler) Regler_Zeichnen(&r, &Screen_Bild, -1, -1);
}

void DeInit_Einstellungen_Sound()
{
    for (int k = 0; k < TEST_KLAENGE; k++)
        if (Einstellungen_Test_An(k)) Einstellungen_Test_Umschalten(k);
    // Each slider is emptied after being freed, so that no stale data is left for the next build
    // or a second call.
    for (Regler& r : Lautstaerke_Regler) {
        Regler_Freigeben(&r);
        r = Regler{};
    }
    seite_offen = false;
    arbeit_bild = nullptr;
}

// Brings the buttons to their starting state as well, including the CD buttons, which
// DeInit_Einstellungen_Sound does not touch.
void Einstellungen_Sound_Reset()
{
    DeInit_Einstellungen_Sound();
    for (TextButton& b : Test_Knoepfe) b.Gewaehlt = 0;
    for (TextButton& b : CD_Knoepfe) b.Gewaehlt = 0;
    Knoepfe_Einrichten();
}
