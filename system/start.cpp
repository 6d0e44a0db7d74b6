/*
 * Holds the start-up globals, turns the command line into switches and runs the orderly end of the
 * program. Parse_Startparameter fills Start_Flags word by word; a help request, an unknown word or
 * NOGAME leaves at once through Ende_Sofort, without the clean-up. Programm_Ende deals with the
 * message, empties the cache, reports and frees the memory still logged, closes the host and then
 * takes the same Ende_Sofort. The flag ende_laeuft lets a second call skip straight to that exit.
 */
#include "system/start.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/dos/textscreen.h"
#include "platform/host/cp437.h"
#include "platform/host/host.h"
#include "system/cache.h"
#include "system/dos.h"
#include "system/ende.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/speicher.h"
#include "system/text_puffer.h"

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

// The bytes are code page 437: \x84, \x81 and \x94 are the umlauts of a, u and o. A hex escape
// swallows every hex digit behind it, so a letter a to f directly after one would need a split
// string.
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

// Folds only a to z; umlauts must match byte for byte. The loop stops where the shorter word ends,
// and the last test holds only if both ended there: NOVIDEO against NOVIDEOSOUND compares 0 with
// 'S' and fails.
bool Gleich_Ohne_Fall(const char* a, const char* b)
{
    for (; *a && *b; a++, b++) {
        char x = (*a >= 'a' && *a <= 'z') ? char(*a - 32) : *a;
        char y = (*b >= 'a' && *b <= 'z') ? char(*b - 32) : *b;
        if (x != y) return false;
    }
    return *a == *b;
}

bool ende_laeuft = false;
Ende_Routine ende_routine = nullptr;

}  // namespace

[[noreturn]] void Ende_Sofort(int code)
{
    std::fflush(stdout);
    std::exit(code);
}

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
    // Words take effect in order, and a repeated switch just writes 1 again. C1 and C2 do not
    // exclude each other here: given both, both flags are set.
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
        // The null flag marks NOGAME. It has to be caught before the write below, which would go
        // through the null pointer.
        if (!treffer->flag) {
            Text_Printf("Das Spiel wurde nicht gestartet.\n");
            Ende_Sofort(0);
        }
        *treffer->flag = 1;
    }
}

// There is one slot: a later routine replaces the earlier one, and null brings back the plain text
// output in Programm_Ende.
void Set_Ende_Routine(Ende_Routine routine) { ende_routine = routine; }

bool Programm_Ende_Laeuft() { return ende_laeuft; }

[[noreturn]] void Programm_Ende(const char* meldung, int code)
{
    // Closing the window while the end runs (its clean-up polls) must not
    // start it a second time.
    if (ende_laeuft) Ende_Sofort(code);
    ende_laeuft = true;
    // A registered routine receives the message even when it is null; only without a routine is
    // the message printed here.
    if (ende_routine)
        ende_routine(meldung);
    else if (meldung)
        Text_Ausgabe(meldung);
    Mem_Liste_Free_All(0);
    // Must run before Speicher_Aufraeumen, which takes each block it frees off the total reported
    // here.
    Speicher_Statistik();
    Speicher_Aufraeumen();
    Remove_Break_Handler();
    Host_Close();
    Ende_Sofort(code);
}

void Start_Reset()
{
    // Assigned from a fresh object, not zeroed, because Daten_Laufwerk starts at -1.
    Start_Flags = Start_Schalter{};
    std::memset(Farb_Tabelle, 0, sizeof Farb_Tabelle);
    std::memset(Start_Verzeichnis, 0, sizeof Start_Verzeichnis);
    std::memset(Start_Verzeichnis_Zurueck, 0, sizeof Start_Verzeichnis_Zurueck);
    std::memset(Hintergrund_Name, 0, sizeof Hintergrund_Name);
    // The pictures are only forgotten, not freed; their blocks are Speicher_Reset's business while
    // the log holds them.
    Global_Rasen_Bild = nullptr;
    Arbeits_Bild = nullptr;
    ende_laeuft = false;
}
