#include "app/start.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/grafik_start.h"
#include "gfx/auslagern.h"
#include "gfx/bild.h"
#include "gfx/maus.h"
#include "gfx/rahmen.h"
#include "gfx/screen.h"
#include "media/cd_audio.h"
#include "media/movie_player.h"
#include "media/sound.h"
#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "platform/host/host.h"
#include "presentation/anzeige_tafel.h"
#include "scene3d/torszenen_archiv.h"
#include "screens/office/desktop.h"
#include "screens/office/menu_haupt.h"
#include "screens/office/statuszeile.h"
#include "screens/squad/teamkabine_seite.h"
#include "setup/editor_daten.h"
#include "setup/neues_spiel.h"
#include "setup/optionen_3d.h"
#include "setup/spielstand.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/dos.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/ende.h"
#include "system/farben.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/fbutton.h"
#include "ui/ftasten.h"
#include "ui/s_buttons.h"
#include "ui/spieler_icons.h"
#include "ui/textbutton.h"
#include "ui/wappen.h"
#include "ui/warnlampen.h"
#include "world/dataload.h"
#include "world/saison.h"
#include "world/spielzeit.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"

namespace {

// Memory thresholds of the start-up check, in bytes.
constexpr int32_t SPEICHER_MINDESTENS = 4000000;
constexpr int32_t SPEICHER_VOLL = 10000000;
constexpr int32_t SPEICHER_CACHE = 14000000;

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

// One of the 22 traced loading steps: its label, an optional protocol label
// and its work. Work of subsystems not built yet is missing here and joins
// the table when they arrive.
struct Lade_Schritt {
    const char* protokoll;
    void (*arbeit)();
};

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

// The window was closed or the system asked the program to end: the end runs
// as at the end of the game. It comes at a poll point of whatever runs; an end
// already running goes on (its waits give up on their own).
void Ende_Angefordert(void*)
{
    if (!Programm_Ende_Laeuft()) Programm_Ende("Elfmark, Quellwerk\n", 0);
}

// The end of an unattended run's time: as if the window were closed.
void Lauf_Ende_Tick(void*)
{
    Host_Event e;
    e.art = HOST_EV_QUIT;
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
        // the game never listens to its own sound
        Host_Audio_Capture(false);
    } else if (!Host_Open(HOST_WINDOW)) {
        Text_Printf("Kein Bildschirm gefunden: Elfmark braucht ein Fenster (DISPLAY oder WAYLAND_DISPLAY).\n");
        Ende_Sofort(1);
    }
    if (uhr && std::strcmp(uhr, "virtuell") == 0) Host_Set_Virtual_Clock(true);
    if (Host_Virtual_Clock()) Host_Set_Auto_Advance_Us(1000);
    Host_Catch_End_Signals();
    Host_Set_Quit_Handler(Ende_Angefordert, nullptr);
    Set_Ende_Routine(Ende_Freigeben);
    if (const char* klick = std::getenv("ELFMARK_AUTOKLICK")) {
        long ms = std::strtol(klick, nullptr, 10);
        // the mouse driver shows a press for a whole 18-Hz tick: clicks closer
        // than two ticks would keep the button down for good
        if (ms > 0 && ms < 110) ms = 110;
        if (ms > 0 && ms <= 3600000) Host_Timer_Add(static_cast<uint32_t>(ms * 1000), Auto_Klick_Takt, nullptr);
    }
    if (const char* ende = std::getenv("ELFMARK_ENDE_MS")) {
        long ms = std::strtol(ende, nullptr, 10);
        if (ms > 0 && ms <= 3600000) Host_Timer_Add(static_cast<uint32_t>(ms * 1000), Lauf_Ende_Tick, nullptr);
    }
}

}  // namespace

void Test_File_Handles()
{
    FILE* f[20];
    for (FILE*& d : f) d = Dos_fopen("elfm.exe", "rb+");
    for (FILE* d : f)
        if (d) std::fclose(d);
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


void Ende_Freigeben(const char* meldung)
{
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
}

void Free_Globale_Puffer()
{
    Free_Weltdaten();
    Reset_Texte();
    Free_Vereins_Historie();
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
    Editor_Reste_Entfernen();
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
    // the live display's four buttons open the half-time menu's pages
    Live_Anzeige_Anmelden(Handle_Spiel_Unterbrechung);

    Protokoll("DataInit");
    int flag = DataInit();
    Go(flag);

    Free_Globale_Puffer();
    // the office's crest and desk, kept from one opening to the next
    Menu_Wappen_Reset();
    Buero_Bilder_Vergessen();
    Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
    Arbeits_Bild = Free_Bild(Arbeits_Bild);
    Free_Fahnen_Mini();
    Free_Rahmen_Ecken();
    Save_Allfcut();
    Set_Drive(Start_Verzeichnis_Zurueck[0] - 64);
    Set_Dir(Start_Verzeichnis_Zurueck);
    Programm_Ende("Elfmark, Quellwerk\n", 0);
}

