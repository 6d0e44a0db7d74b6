#include "system/start.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "platform/host/cp437.h"
#include "scene3d/torszenen_archiv.h"
#include "setup/spielstand.h"
#include "system/cache.h"
#include "system/dos.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "world/start_stub.h"

Start_Schalter Start_Flags;
int32_t Farb_Tabelle[FARB_ANZAHL];
char Start_Verzeichnis[256];
char Start_Verzeichnis_Zurueck[256];
Bild* Global_Rasen_Bild = nullptr;
Bild* Arbeits_Bild = nullptr;
char Hintergrund_Name[16];

namespace {

// Memory thresholds of the start-up check, in bytes.
constexpr int32_t SPEICHER_MINDESTENS = 4000000;
constexpr int32_t SPEICHER_VOLL = 10000000;
constexpr int32_t SPEICHER_CACHE = 14000000;

// Whether a screen and a mouse are open: until then the end picture and its
// click cannot be shown.
bool grafik_offen = false;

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

// One of the 22 traced loading steps: its label, an optional protocol label
// and its work. Work of subsystems not built yet is missing here and joins
// the table when they arrive.
struct Lade_Schritt {
    const char* protokoll;
    void (*arbeit)();
};

void Schritt_DataLoad() { DataLoad(); }
void Schritt_Preload() { Mem_Liste_Add(nullptr, nullptr, 0); }

const Lade_Schritt LADE_SCHRITTE[22] = {
    {nullptr, nullptr},                  // 1: the busy pointer
    {nullptr, nullptr},                  // 2: CD audio track 2 at install level 2
    {nullptr, nullptr},                  // 3: the title picture
    {"DataLoad", Schritt_DataLoad},      // 4: texts and world data
    {"Tr_Art_Rein", nullptr},            // 5: character-trait icons
    {"Load Table", Schritt_Preload},             // 6: the preload table of the image cache
    {nullptr, nullptr},                  // 7: the busy pointer again
    {"Fussball buttons", nullptr},       // 8
    {"F Tasten", nullptr},               // 9
    {"Normal Buttons", nullptr},         // 10
    {"Kleine Fahnen", nullptr},          // 11
    {"Transparent Rahmen", nullptr},     // 12: frame corners, then the background name
    {"Symbole", nullptr},                // 13
    {nullptr, nullptr},                  // 14: F-key slots of manager 0
    {"Wappen Symbole", nullptr},         // 15
    {nullptr, nullptr},                  // 16: desktop design and button states
    {nullptr, nullptr},                  // 17: nothing
    {nullptr, nullptr},                  // 18: nothing
    {"Global Rasen", nullptr},           // 19: main-menu background and lamps
    {nullptr, nullptr},                  // 20: F-key bar onto the background
    {" Rasen", nullptr},                 // 21: the work picture
    {nullptr, nullptr},                  // 22: the standard pointer
};

void Lade_Schritte()
{
    for (int n = 1; n <= 22; n++) {
        char label[24];
        std::snprintf(label, sizeof label, "Start Up %d\n", n);
        Debug_Zeile(label, 1, Farb_Tabelle[FARBE_START_SCHRITT]);
        const Lade_Schritt& s = LADE_SCHRITTE[n - 1];
        if (s.protokoll) Protokoll(s.protokoll);
        if (n == 12) std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", "hghauptm.all");
        if (s.arbeit) s.arbeit();
    }
}

// The graphics start (driver, mode choice, mouse, fonts, pointers): joins
// when the screen driver does. Until then the program runs without a screen.
void Grafik_Starten() {}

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

void Load_Farben()
{
    // The interface colours: these defaults stand when "colozel.all" cannot
    // be read; 34 and 40 are fixed.
    Farb_Tabelle[32] = 0x0673;
    Farb_Tabelle[34] = 0x5F5F;
    Farb_Tabelle[36] = 0xDAF0;
    Farb_Tabelle[38] = 0xFCB9;
    Farb_Tabelle[39] = 0xD000;
    Farb_Tabelle[40] = 0xD666;
    Farb_Tabelle[41] = 0xFEFF;
    Farb_Tabelle[42] = 0xAEFF;
    Farb_Tabelle[43] = 0xFEE0;
    Load_Trikotfarben();
}

void Load_Trikotfarben()
{
    // The team colour pictures are read with the picture loader; a set whose
    // file cannot be read stays as it is.
}

void Test_File_Handles()
{
    FILE* f[20];
    for (FILE*& d : f) d = Dos_fopen("elfm.exe", "rb+");
    for (FILE* d : f)
        if (d) std::fclose(d);
}

int Change_Screen_Mode(int modus)
{
    // Needs the screen driver; without it no mode opens.
    (void)modus;
    return 0;
}

[[noreturn]] void Programm_Ende(const char* meldung, int code)
{
    // The end picture with the play time and its click need a screen and a
    // mouse; the early exits of start-up have neither.
    if (grafik_offen) {
    }
    // Pictures, sound, mouse and screen are released here in this order once
    // they exist; the message appears when the screen is back in text mode.
    if (meldung) Text_Ausgabe(meldung);
    Mem_Liste_Free_All(0);
    Speicher_Statistik();
    Speicher_Aufraeumen();
    Remove_Break_Handler();
    Ende_Sofort(code);
}

[[noreturn]] void Elfmark_Main(int argc, char** argv)
{
    Dos_Open(nullptr);
    Install_Break_Handler();
    Reserve_DOS_Speicher_32K();
    Reserve_DOS_Speicher_16K();
    Spielstand_Slot = SPIELSTAND_LAUFEND;
    Install_Hard_Error();
    Init_Spielzeit();

    Parse_Startparameter(argc, argv);
    Protokoll_Anlegen();
    Test_File_Handles();
    Speicher_Pruefen();
    Text_Printf("Version: %s\nCompiliert am: 30.10.1996\n", ELFMARK_VERSION);

    Get_Dir(Start_Verzeichnis);
    Get_Dir(Start_Verzeichnis_Zurueck);
    if (!Init_Pfade(Start_Flags.Daten_Laufwerk)) Programm_Ende("Init-Fehler", 1);
    char pfad[PFAD_LAENGE];
    Remove_Torszenen_Archiv(Get_Spielstand_Pfad(pfad, "torsch"));
    Remove_Torszenen_Archiv(Get_Spielstand_Pfad(pfad, "spschau"));

    // the start-up report stays readable until a key is pressed
    Text_Taste_Warten();

    Grafik_Starten();
    // low-memory mode flips the cache's low bit: off when it was on
    if (Start_Flags.LOWMEM) Cache_Aus ^= 1;
    Load_Farben();
    Lade_Schritte();

    Protokoll("DataInit");
    int flag = DataInit();
    Go(flag);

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
    grafik_offen = false;
}
