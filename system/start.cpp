#include "system/start.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "media/cd_audio.h"
#include "media/movie_player.h"
#include "media/sound.h"
#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "platform/host/cp437.h"
#include "platform/host/host.h"
#include "presentation/anzeige_tafel.h"
#include "scene3d/torszenen_archiv.h"
#include "screens/office/desktop.h"
#include "setup/optionen_3d.h"
#include "setup/spielstand.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/dos.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "ui/fbutton.h"
#include "ui/ftasten.h"
#include "ui/paletten_puffer.h"
#include "ui/s_buttons.h"
#include "ui/spieler_icons.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "ui/warnlampen.h"
#include "world/spielzeit.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"
#include "world/start_stub.h"

Start_Schalter Start_Flags;
int32_t Farb_Tabelle[FARB_ANZAHL];
char Start_Verzeichnis[256];
char Start_Verzeichnis_Zurueck[256];
Bild* Global_Rasen_Bild = nullptr;
Bild* Arbeits_Bild = nullptr;
char Hintergrund_Name[16];
char Text_Puffer[TEXT_PUFFER_LAENGE];
Font* Helv13 = nullptr;
Font* Helv11 = nullptr;
Font* Helv09 = nullptr;
Font* Helv08 = nullptr;

namespace {

// Memory thresholds of the start-up check, in bytes.
constexpr int32_t SPEICHER_MINDESTENS = 4000000;
constexpr int32_t SPEICHER_VOLL = 10000000;
constexpr int32_t SPEICHER_CACHE = 14000000;

const char* const HILFE_ZEILEN[] = {
    "\n\n  ---------------------------------------------------------------------------",
    "           Elfmark Startparameter",
    "  ---------------------------------------------------------------------------\n",
    "   - C1           Programmstart 16 Bit Grafik",
    "   - C2           Programmstart 15 Bit Grafik",
    "   - MONO         Schaltet Soundkarte auf Mono Betrieb um",
    "   - STEREO       Schaltet Soundkarte auf Stereo Betrieb um",
    "   - NOLINEAR     Der lineare Framebuffer der Grafikkarte wird nicht genutzt",
    "   - NOVIDEO      Schaltet alle Videosequenzen im Programm ab",
    "   - NOSOUND      Schaltet den Sound komplett ab",
    "   - NOVIDEOSOUND Schaltet den Sound w\x84hrend der Videosequenzen ab",
    "   - NO3D         Schaltet die 3D-Torszenen ab",
    "   - LOWMEM       Startet in speichersparendem Modus",
    "   - PROTOKOLL    Erstellt eine Protokolldatei \"protokol.txt\"",
    "   - 486          Grafikaufbau wird f\x81r langsamere Rechner vereinfacht\n",
    "   - NOGAME       Vermeidet das Starten des Spiels beim Programmaufruf\n",
    "die Startparameter k\x94nnen kombiniert werden.\n",
};

bool Gleich_Ohne_Fall(const char* a, const char* b)
{
    for (; *a && *b; a++, b++) {
        char x = (*a >= 'a' && *a <= 'z') ? char(*a - 32) : *a;
        char y = (*b >= 'a' && *b <= 'z') ? char(*b - 32) : *b;
        if (x != y) return false;
    }
    return *a == *b;
}

[[noreturn]] void Ende_Sofort(int code)
{
    std::fflush(stdout);
    std::exit(code);
}

// The start-up report on the text screen: memory check and version.
void Speicher_Pruefen()
{
    int32_t m = Speicher_Messen();
    if (m < SPEICHER_MINDESTENS) {
        Text_Printf("Sie haben zu wenig Arbeitsspeicher (%d Bytes fehlen)\n", int(SPEICHER_MINDESTENS - m));
        Ende_Sofort(1);
    }
    if (m < SPEICHER_VOLL) {
        Start_Flags.LOWMEM = 1;
        Text_Printf("Ihnen stehen nach Laden des Programmes nur %ld Bytes Arbeitsspeicher zu Verf\x81gung.\n",
                    long(m));
        Text_Printf("Elfmark wird grafisch vereinfacht dargestellt.\n");
    } else {
        Text_Printf("Ihnen stehen %ld Bytes Arbeitsspeicher zu Verf\x81gung.\n", long(m));
        // too little for the image cache to pay: off for the whole run
        if (m < SPEICHER_CACHE) Cache_Aus = 2;
    }
}

// The sound card as the start-up report shows it. Its digital IRQ, port and
// DMA are what the movie player later gets; zeros mean movies without sound.
void Soundkarte_Pruefen()
{
    auto digital_aus = []() {
        Soundkarte_Werte[SK_DIGI_PORT] = 0;
        Soundkarte_Werte[SK_DIGI_IRQ] = 0;
        Soundkarte_Werte[SK_DIGI_DMA8] = 0;
    };
    if (Start_Flags.NOSOUND) {
        digital_aus();
        Text_Printf("NOSOUND Flag gesetzt!\n");
        return;
    }
    // the driver files alone make no card: without a device to play on the
    // game runs silently, and movies get no sound values
    bool gefunden = Soundkarte_Erkennen() == 0 && Host_Audio_Device_Present();
    if (!gefunden) digital_aus();
    Text_Printf("Soundblaster %s: IRQ: %d Port: %x DMA: %d\n", gefunden ? "gefunden" : " nicht gefunden",
                int(Soundkarte_Werte[SK_DIGI_IRQ]), unsigned(Soundkarte_Werte[SK_DIGI_PORT]),
                int(Soundkarte_Werte[SK_DIGI_DMA8]));
    if (Start_Flags.NOVIDEOSOUND) {
        digital_aus();
        Text_Printf("NOVIDEOSOUND Flag gesetzt!\n");
    }
}

}  // namespace

void Start_Sound(int leise)
{
    Sound_Status.midi_off = 1;
    if (Start_Flags.NOSOUND) Sound_Status.digital_off = 1;
    int stereo = (Start_Flags.MONO && !Start_Flags.STEREO) ? 0 : 1;
    Init_Sound(stereo, stereo, leise);
}

namespace {

// One of the 22 traced loading steps: its label, an optional protocol label
// and its work. Work of subsystems not built yet is missing here and joins
// the table when they arrive.
struct Lade_Schritt {
    const char* protokoll;
    void (*arbeit)();
};

void Nicht_Geoeffnet(const std::string& pfad) { Text_Printf("Konnte %s nicht \x94" "ffnen\n", pfad.c_str()); }

void Uhr_Pointer() { Set_Pointer(UhrPointer); }
void Std_Pointer() { Set_Pointer(StdPointer); }

void Schritt_CD()
{
    if (Start_Flags.Install_Stufe != 2) return;
    CD_Init();
    CD_Track_Count();
    CD_Play_Track(2);
}
void Schritt_DataLoad() { DataLoad(); }
void Schritt_Preload() { Mem_Liste_Add(nullptr, nullptr, 0); }
void Schritt_Rahmen()
{
    Load_Rahmen_Ecken();
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
}
void Schritt_FTasten_Datei() { Load_FTasten_Datei(0, FTasten); }
void Schritt_Design()
{
    Load_Design(Make_Path("test.hpt", DIR_SAVE));
    Init_S_Buttons();
}
void Schritt_Global_Rasen()
{
    Global_Rasen_Bild = Load_All(Make_Path(Hintergrund_Name, DIR_GRAFIK), Paletten_Puffer, Screen_Bild.Map->Tiefe, 1);
    Draw_Warnlampen(Warnlampen_An);
}
void Schritt_FTasten_Zeichnen()
{
    if (Global_Rasen_Bild) Draw_FTasten(Global_Rasen_Bild, FTasten);
}
void Schritt_Arbeits_Bild()
{
    if (!Arbeits_Bild) Arbeits_Bild = Alloc_Bild(640, 480, Screen_Bild.Map->Tiefe);
}

const Lade_Schritt LADE_SCHRITTE[22] = {
    {nullptr, Uhr_Pointer},              // 1: the busy pointer
    {nullptr, Schritt_CD},               // 2: CD audio track 2 at install level 2
    {nullptr, Show_Titelbild},           // 3: the title picture
    {"DataLoad", Schritt_DataLoad},      // 4: texts and world data
    {"Tr_Art_Rein", Load_Charakter_Symbole},  // 5: character-trait icons
    {"Load Table", Schritt_Preload},             // 6: the preload table of the image cache
    {nullptr, Uhr_Pointer},              // 7: the busy pointer again
    {"Fussball buttons", Load_FButtons},  // 8: icon buttons
    {"F Tasten", Load_FTasten},          // 9: the F-key bar's pictures
    {"Normal Buttons", Load_TextButtons},  // 10: text buttons
    {"Kleine Fahnen", Load_Fahnen_Mini},  // 11: the mini-flag strip
    {"Transparent Rahmen", Schritt_Rahmen},  // 12: frame corners, then the background name
    {"Symbole", Load_Symbole},           // 13: warning lamps and status icons
    {nullptr, Schritt_FTasten_Datei},    // 14: F-key slots of manager 0
    {"Wappen Symbole", Load_Wappen_Symbole},  // 15: crest icons
    {nullptr, Schritt_Design},           // 16: desktop design and button states
    {nullptr, nullptr},                  // 17: nothing
    {nullptr, nullptr},                  // 18: nothing
    {"Global Rasen", Schritt_Global_Rasen},  // 19: main-menu background and lamps
    {nullptr, Schritt_FTasten_Zeichnen},  // 20: F-key bar onto the background
    {" Rasen", Schritt_Arbeits_Bild},    // 21: the work picture
    {nullptr, Std_Pointer},              // 22: the standard pointer
};

void Lade_Schritte()
{
    for (int n = 1; n <= 22; n++) {
        char label[24];
        std::snprintf(label, sizeof label, "Start Up %d\n", n);
        Debug_Zeile(label, 1, Farb_Tabelle[FARBE_START_SCHRITT]);
        const Lade_Schritt& s = LADE_SCHRITTE[n - 1];
        if (s.protokoll) Protokoll(s.protokoll);
        if (s.arbeit) s.arbeit();
    }
}

bool ende_laeuft = false;

// The window was closed or the system asked the program to end: the end runs
// as at the end of the game. It comes at a poll point of whatever runs; an end
// already running goes on (its waits give up on their own).
void Ende_Angefordert(void*)
{
    if (!ende_laeuft) Programm_Ende("Elfmark, Quellwerk\n", 0);
}

// The end of an unattended run's time: as if the window were closed.
void Lauf_Ende_Tick(void*)
{
    Host_Event e;
    e.art = HOST_EV_QUIT;
    Host_Push_Event(e);
}

// A left click where the pointer stands, for unattended runs.
void Auto_Klick_Tick(void*)
{
    Host_Event e;
    e.art = HOST_EV_MOUSE_BUTTON;
    e.x = Get_Maus_X();
    e.y = Get_Maus_Y();
    e.buttons = 1;
    Host_Push_Event(e);
    e.buttons = 0;
    Host_Push_Event(e);
}

// The machine under the program: a window (shown once a screen mode opens)
// with the wall clock. ELFMARK_HOST=memory runs it in memory instead, and
// ELFMARK_UHR=virtuell puts the window on the virtual clock; either clock
// moves on 1 ms at every poll point and waits for nothing. ELFMARK_AUTOKLICK=n
// clicks the left button every n milliseconds (CI and other unattended runs);
// ELFMARK_ENDE_MS=n ends such a run after n milliseconds of its clock, as a
// closed window would.
// Without a display there is nothing to play on: one line says so and the
// program ends.
void Maschine_Starten()
{
    const char* host = std::getenv("ELFMARK_HOST");
    const char* uhr = std::getenv("ELFMARK_UHR");
    if (host && std::strcmp(host, "memory") == 0) {
        Host_Open(HOST_MEMORY);
    } else if (!Host_Open(HOST_WINDOW)) {
        Text_Printf("Kein Bildschirm gefunden: Elfmark braucht ein Fenster (DISPLAY oder WAYLAND_DISPLAY).\n");
        Ende_Sofort(1);
    }
    if (uhr && std::strcmp(uhr, "virtuell") == 0) Host_Set_Virtual_Clock(true);
    if (Host_Virtual_Clock()) Host_Set_Auto_Advance_Us(1000);
    Host_Catch_End_Signals();
    Host_Set_Quit_Handler(Ende_Angefordert, nullptr);
    if (const char* klick = std::getenv("ELFMARK_AUTOKLICK")) {
        long ms = std::strtol(klick, nullptr, 10);
        // the mouse driver shows a press for a whole 18-Hz tick: clicks closer
        // than two ticks would keep the button down for good
        if (ms > 0 && ms < 110) ms = 110;
        if (ms > 0 && ms <= 3600000) Host_Timer_Add(static_cast<uint32_t>(ms * 1000), Auto_Klick_Tick, nullptr);
    }
    if (const char* ende = std::getenv("ELFMARK_ENDE_MS")) {
        long ms = std::strtol(ende, nullptr, 10);
        if (ms > 0 && ms <= 3600000) Host_Timer_Add(static_cast<uint32_t>(ms * 1000), Lauf_Ende_Tick, nullptr);
    }
}

}  // namespace

void Parse_Startparameter(int argc, char** argv)
{
    struct Schalter {
        const char* wort;
        uint8_t* flag;
    };
    const Schalter SCHALTER[] = {
        {"C1", &Start_Flags.C1},
        {"C2", &Start_Flags.C2},
        {"testel", &Start_Flags.testel},
        {"MONO", &Start_Flags.MONO},
        {"STEREO", &Start_Flags.STEREO},
        {"NOSOUND", &Start_Flags.NOSOUND},
        {"NOLINEAR", &Start_Flags.NOLINEAR},
        {"NOVIDEO", &Start_Flags.NOVIDEO},
        {"NOVIDEOSOUND", &Start_Flags.NOVIDEOSOUND},
        {"NO3D", &Start_Flags.NO3D},
        {"PROTOKOLL", &Start_Flags.PROTOKOLL},
        {"486", &Start_Flags.Modus_486},
        {"NOGAME", nullptr},
        {"LOWMEM", &Start_Flags.LOWMEM},
    };
    for (int i = 1; i < argc; i++) {
        if (!argv[i]) continue;
        // The command line comes from the host in UTF-8; the game's texts are
        // code page 437.
        std::string wort = Utf8_To_Cp437(argv[i]);
        if (wort == "?") {
            for (const char* zeile : HILFE_ZEILEN) Text_Printf("%s\n", zeile);
            Ende_Sofort(0);
        }
        const Schalter* treffer = nullptr;
        for (const Schalter& s : SCHALTER) {
            if (Gleich_Ohne_Fall(wort.c_str(), s.wort)) {
                treffer = &s;
                break;
            }
        }
        if (!treffer) {
            Text_Printf("\n\nUnbekannter Startparameter %s\n", wort.c_str());
            Ende_Sofort(0);
        }
        if (!treffer->flag) {
            Text_Printf("Das Spiel wurde nicht gestartet.\n");
            Ende_Sofort(0);
        }
        *treffer->flag = 1;
    }
}

void Load_Fonts()
{
    if (!Init_Text_Scratch()) Programm_Ende("Font Fehler", 1);
    struct {
        const char* datei;
        Font** slot;
    } const FONTS[] = {{"helv09.fnt", &Helv09}, {"helv08.fnt", &Helv08}, {"helv11.fnt", &Helv11}, {"helv13.fnt", &Helv13}};
    for (const auto& f : FONTS) {
        std::string pfad = Make_Path(f.datei, DIR_FONT);
        *f.slot = Load_Font(pfad.c_str(), 0, Screen_Bild.Map->Tiefe);
        if (!*f.slot) Nicht_Geoeffnet(pfad);
    }
}

void Free_Fonts()
{
    struct {
        const char* label;
        Font** slot;
    } const FONTS[] = {{"Helv09", &Helv09}, {"Helv11", &Helv11}, {"Helv13", &Helv13}, {"Helv08", &Helv08}};
    for (const auto& f : FONTS) {
        Protokoll(f.label);
        *f.slot = Free_Font(*f.slot);
    }
    Free_Text_Scratch();
}

void Load_Pointer_Set()
{
    struct {
        const char* label;
        const char* datei;
        Pointer** slot;
    } const POINTER[] = {
        {"StdPointer", "std.ptr", &StdPointer},
        {"UhrPointer", Start_Flags.LOWMEM ? "low.ptr" : "uhr.ptr", &UhrPointer},
        {"KrzPointer", "krz.ptr", &KrzPointer},
    };
    for (const auto& p : POINTER) {
        Protokoll(p.label);
        std::string pfad = Make_Path(p.datei, DIR_PTR);
        *p.slot = Load_Pointer_File(pfad.c_str(), Screen_Bild.Map->Tiefe);
        if (!*p.slot) Nicht_Geoeffnet(pfad);
    }
}

void Free_Pointer_Set()
{
    StdPointer = Free_Pointer(StdPointer);
    UhrPointer = Free_Pointer(UhrPointer);
    KrzPointer = Free_Pointer(KrzPointer);
}

namespace {

uint16_t Pixel16(const Bild* b, int x, int y)
{
    const uint8_t* p = b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Fills one team colour set from its picture: colour i is the pixel at x 31,
// row i. A picture that is missing or smaller leaves the set as it is.
void Trikot_Satz(const char* datei, int erster, const char* spur)
{
    Bild* b = Load_All(Make_Path(datei, DIR_GRAFIK), nullptr, 16, 1);
    if (b && b->Map->Tiefe == 16 && b->Map->Br == 32 && b->Map->Ho >= 16) {
        for (int i = 0; i < 16; i++) {
            Farb_Tabelle[erster + i] = Pixel16(b, 31, i);
            char zeile[24];
            std::snprintf(zeile, sizeof zeile, "%s %d", spur, int(Farb_Tabelle[erster + i]));
            Debug_Zeile(zeile, 1, Farb_Tabelle[FARBE_TRACE_ROT]);
        }
    }
    Free_Bild(b);
}

}  // namespace

void Load_Farben()
{
    // The interface colours come from the row of "colozel.all"; these
    // defaults stand when it cannot be read. 34 and 40 are fixed.
    struct Eintrag {
        int nummer, x;
        int32_t vorgabe;  // -1: none, the entry keeps its value
    } const EINTRAEGE[] = {
        {32, 9, 0x0673},  {33, 1, -1},      {35, 9, -1},      {36, 13, 0xDAF0}, {37, 2, -1},
        {38, 11, 0xFCB9}, {39, 12, 0xD000}, {41, 8, 0xFEFF},  {42, 10, 0xAEFF}, {43, 14, 0xFEE0},
    };
    Bild* zeile = Load_All_Cut(Make_Path("colozel.all", DIR_GRAFIK), nullptr, 16, 0, 0, 32, 1);
    bool gelesen = zeile && zeile->Map->Tiefe == 16 && zeile->Map->Br >= 32 && zeile->Map->Ho >= 1;
    for (const Eintrag& e : EINTRAEGE) {
        if (gelesen)
            Farb_Tabelle[e.nummer] = Pixel16(zeile, e.x, 0);
        else if (e.vorgabe >= 0)
            Farb_Tabelle[e.nummer] = e.vorgabe;
    }
    Farb_Tabelle[34] = 0x5F5F;
    Farb_Tabelle[40] = 0xD666;
    Free_Bild(zeile);
    Load_Trikotfarben();
}

void Load_Trikotfarben()
{
    Trikot_Satz("tricol1a.all", FARBE_TEAM_A, "T1");
    Trikot_Satz("tricol1b.all", FARBE_TEAM_B, "T2");
}

void Show_Titelbild()
{
    Fill_Rect(&Screen_Bild, 0, 0, Screen_Breite, Screen_Hoehe, 0);
    Bild* titel = Load_All(Make_Path("start.all", DIR_GRAFIK), Paletten_Puffer, Screen_Bild.Map->Tiefe, 1);
    if (titel) Blit_Bild(titel, 0, 0, 640, 480, &Screen_Bild, 0, 0);
    Free_Bild(titel);
}

void Test_File_Handles()
{
    FILE* f[20];
    for (FILE*& d : f) d = Dos_fopen("elfm.exe", "rb+");
    for (FILE* d : f)
        if (d) std::fclose(d);
}

void Grafik_Starten()
{
    if (!Init_Grafik()) Programm_Ende("Keine VESA Modes...\n", 1);
    int32_t modus = 0;
    if (Start_Flags.testel) {
        modus = 0x114;
        if (!Screen_Open(modus)) Programm_Ende("16Bit Mode: Screen_Open() Fehler\n", 1);
    } else if (Start_Flags.C1) {
        modus = 0x111;
        if (!Screen_Open(modus)) Programm_Ende("16Bit Mode: Screen_Open() Fehler\n", 1);
    } else if (Start_Flags.C2) {
        modus = 0x110;
        if (!Screen_Open(modus)) Programm_Ende("15Bit Mode: Screen_Open() Fehler\n", 1);
    } else {
        modus = 0;
        for (int32_t m : {0x111, 0x110, 0x101}) {
            if (Screen_Open(uint32_t(m))) {
                modus = m;
                break;
            }
        }
        if (!modus) Programm_Ende("Screen_Open() Fehler\n", 1);
    }
    Start_Flags.Screen_Modus = modus;
}

int Change_Screen_Mode(int modus)
{
    int x = Get_Maus_X(), y = Get_Maus_Y();
    Hide_Pointer();
    // pointers and fonts live in the screen's depth: made again for the new mode
    Free_Pointer_Set();
    Free_Fonts();
    Wait_Retrace(1);
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0);
    Wait_Retrace(1);
    int ok = Screen_Open(uint32_t(modus)) ? 1 : 0;
    if (ok) Start_Flags.Screen_Modus = modus;
    Load_Fonts();
    Load_Pointer_Set();
    Set_Pointer(StdPointer);
    Set_Maus_Limits(0, 0, Screen_Breite, Screen_Hoehe);
    Set_Maus_Pos(x, y);
    Show_Pointer();
    return ok;
}

void Schreibrechte_Pruefen()
{
    // Saves, the calendar's caches, the high scores, the crest files and the
    // protocol are written below the installation directory: on a medium the
    // game cannot write, it says where in one line and ends, before the first
    // of them would fail unseen.
    for (int v : {DIR_PROGRAMM, DIR_SAVE, DIR_TMP, DIR_DATEN, DIR_TEXT}) {
        const char* pfad = Pfad_Tabelle[v];
        if (!pfad[0] || !Dos_Exists(pfad) || Dos_Schreibbar(pfad)) continue;
        static char meldung[PFAD_LAENGE + 40];
        std::snprintf(meldung, sizeof meldung, "Verzeichnis nicht beschreibbar: %s\n", pfad);
        Programm_Ende(meldung, 1);
    }
}

[[noreturn]] void Programm_Ende(const char* meldung, int code)
{
    // Closing the window while the end runs (its clean-up polls) must not
    // start it a second time.
    if (ende_laeuft) Ende_Sofort(code);
    ende_laeuft = true;
    // The end picture with the play time and its click need a screen and a
    // mouse; the early exits of start-up have neither and go straight on. A
    // closed window or an end signal leaves no one to click it away.
    if (Grafik_An && Maus_Zustand.Treiber && !Host_Quit_Requested()) Show_Spielzeit();
    Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
    Arbeits_Bild = Free_Bild(Arbeits_Bild);
    // the interface pictures
    Free_Charakter_Symbole();
    Free_FButtons();
    Free_FTasten();
    Free_TextButtons();
    // a release without a load would be taken for a damaged counter
    if (Symbole.zaehler[0]) Free_Symbole();
    Free_Wappen_Symbole();
    Free_Rahmen_Ecken();
    // The pointer's timer is the pointer's own (a host timer), so the sound
    // shut-down leaves it and Maus_Close releases it once.
    Close_Sound();
    Maus_Close();
    if (Grafik_An) Screen_Close();
    if (meldung) Text_Ausgabe(meldung);
    Free_Pointer_Set();
    Free_Fonts();
    CD_Stop();
    CD_Close();
    Mem_Liste_Free_All(0);
    Speicher_Statistik();
    Speicher_Aufraeumen();
    Remove_Break_Handler();
    Host_Close();
    Ende_Sofort(code);
}

void Free_Globale_Puffer()
{
    Free_Weltdaten();
    Reset_Texte();
    Vereins_Historie = static_cast<uint8_t*>(Mem_Free(Vereins_Historie));
}

[[noreturn]] void Elfmark_Main(int argc, char** argv)
{
    Maschine_Starten();
    Dos_Open(nullptr);
    Install_Break_Handler();
    Reserve_DOS_Speicher_32K();
    Reserve_DOS_Speicher_16K();
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Install_Hard_Error();
    Init_Spielzeit();

    Parse_Startparameter(argc, argv);
    Protokoll_Anlegen();
    Test_File_Handles();
    Speicher_Pruefen();
    Text_Printf("Version: %s\nCompiliert am: 30.10.1996\n", ELFMARK_VERSION);
    if (!Find_Maus_Treiber()) Programm_Ende("", 1);
    Soundkarte_Pruefen();

    Get_Dir(Start_Verzeichnis);
    Get_Dir(Start_Verzeichnis_Zurueck);
    if (!Init_Pfade(Start_Flags.Daten_Laufwerk)) Programm_Ende("Init-Fehler", 1);
    Schreibrechte_Pruefen();
    char pfad[PFAD_LAENGE];
    Remove_Torszenen_Archiv(Get_Spielstand_Pfad(pfad, "torsch"));
    Remove_Torszenen_Archiv(Get_Spielstand_Pfad(pfad, "spschau"));
    Spielstand_Reste_Entfernen();
    // short of memory the 3-D scenes start small (a settings file may say otherwise)
    if (Start_Flags.LOWMEM) Set_3D_Optionen_Low_Mem();

    Load_Allfcut();

    Start_Sound(0);
    // the start-up report stays readable until a key is pressed
    Text_Taste_Warten();
    Close_Sound();
    if (!Start_Flags.NOVIDEO)
        Play_Movie(Soundkarte_Werte[SK_DIGI_IRQ], Soundkarte_Werte[SK_DIGI_PORT], Soundkarte_Werte[SK_DIGI_DMA8],
                   Make_Path("intro.mov", DIR_MOVIE));
    Start_Sound(1);

    Grafik_Starten();
    if (!Maus_Open()) Programm_Ende("Maus Fehler\n", 1);
    Farbtiefe = Screen_Bild.Map->Tiefe;
    // low-memory mode flips the cache's low bit: off when it was on
    if (Start_Flags.LOWMEM) Cache_Aus ^= 1;
    Load_Fonts();
    Load_Pointer_Set();
    Load_Farben();
    Lade_Schritte();
    Live_Anzeige_Anmelden();

    Protokoll("DataInit");
    int flag = DataInit();
    Go(flag);

    Free_Globale_Puffer();
    Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
    Arbeits_Bild = Free_Bild(Arbeits_Bild);
    Free_Fahnen_Mini();
    Free_Rahmen_Ecken();
    Save_Allfcut();
    Set_Drive(Start_Verzeichnis_Zurueck[0] - 64);
    Set_Dir(Start_Verzeichnis_Zurueck);
    Programm_Ende("Elfmark, Quellwerk\n", 0);
}

void Start_Reset()
{
    Start_Flags = Start_Schalter{};
    std::memset(Farb_Tabelle, 0, sizeof Farb_Tabelle);
    std::memset(Start_Verzeichnis, 0, sizeof Start_Verzeichnis);
    std::memset(Start_Verzeichnis_Zurueck, 0, sizeof Start_Verzeichnis_Zurueck);
    std::memset(Hintergrund_Name, 0, sizeof Hintergrund_Name);
    Global_Rasen_Bild = nullptr;
    Arbeits_Bild = nullptr;
    ende_laeuft = false;
}
