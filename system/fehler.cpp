#include "system/fehler.h"

#include <cstring>

#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "platform/dos/textscreen.h"
#include "system/eingabe.h"
#include "system/protokoll.h"
#include "system/fonts.h"
#include "system/zahlen.h"
#include "world/texte.h"

namespace {

bool fehler_aktiv = false;

constexpr const char* FEHLER_DATEI = "tmp0567.tmp";
constexpr const char* TITEL = "P R O G R A M M   F E H L E R";
constexpr int BAND_BREITE = 640, BAND_HOEHE = 67;
constexpr uint16_t HINTERGRUND = 0x0821;
constexpr int BERICHT_TEXT = 605, TEXT_ANZAHL = 5;
constexpr int CODE_STELLE = 14, CODE_BREITE = 5;
constexpr int BLINK_TICKS = 40;

// Text centred between x 0 and 639 of the screen.
void Text_Mitte(Font* font, const char* text, int y, uint16_t farbe)
{
    if (!font) return;
    Set_Font(&Screen_Bild, font, 0, font->Abstand);
    Draw_Text(&Screen_Bild, text, (BAND_BREITE - Text_Width(font, text)) / 2, y, farbe);
}

void Bericht_Zeigen(uint16_t code, uint16_t farbe)
{
    Screen_Sichern(FEHLER_DATEI);
    int tiefe = Screen_Bild.Map->Tiefe;
    Bild* ohne = Alloc_Bild(BAND_BREITE, BAND_HOEHE, tiefe);
    Bild* mit = Alloc_Bild(BAND_BREITE, BAND_HOEHE, tiefe);
    if (ohne && mit) {
        Font* alte_schrift = Screen_Bild.Schrift;
        int32_t alter_stil = Screen_Bild.Text_Stil;
        Fill_Rect(&Screen_Bild, 0, 0, Screen_Breite, Screen_Hoehe, HINTERGRUND);
        Text_Mitte(Helv13, TITEL, 28, farbe);
        char zeile[128];
        Programm_Fehler_Zeile(code, zeile, sizeof zeile);
        for (int i = 0; i < TEXT_ANZAHL; i++)
            Text_Mitte(Helv11, i == 0 ? zeile : Get_Text(BERICHT_TEXT + i), 120 + 15 * i, farbe);
        Screen_Bild.Schrift = alte_schrift;
        Screen_Bild.Text_Stil = alter_stil;
        Blit_Bild(&Screen_Bild, 0, 0, BAND_BREITE, BAND_HOEHE, ohne, 0, 0);
        for (int d = 0; d < 5; d++) Draw_Frame(&Screen_Bild, d, d + 1, BAND_BREITE - 1 - d, BAND_HOEHE - 1 - d, farbe);
        Blit_Bild(&Screen_Bild, 0, 0, BAND_BREITE, BAND_HOEHE, mit, 0, 0);
        // The band blinks until the left button alone is down (the driver's
        // bits: left and right together do not count); the buttons are looked
        // at every tick, so a short click is not missed. Without a mouse driver
        // no click can come: the report does not wait.
        bool gerahmt = true;
        for (int tick = 0; Maus_Zustand.Treiber && Get_Maus_Status() != 1; tick++) {
            Wait_Ticks(1);
            if (tick + 1 < BLINK_TICKS) continue;
            tick = -1;
            gerahmt = !gerahmt;
            Blit_Bild(gerahmt ? mit : ohne, 0, 0, BAND_BREITE, BAND_HOEHE, &Screen_Bild, 0, 0);
        }
        Fill_Rect(&Screen_Bild, 0, 0, Screen_Breite, Screen_Hoehe, HINTERGRUND);
    }
    Free_Bild(ohne);
    Free_Bild(mit);
    if (ohne && mit) Screen_Holen(FEHLER_DATEI);
}

}  // namespace

void Programm_Fehler_Zeile(uint16_t code, char* puffer, size_t groesse)
{
    if (!puffer || groesse == 0) return;
    std::strncpy(puffer, Get_Text(BERICHT_TEXT), groesse - 1);
    puffer[groesse - 1] = 0;
    if (groesse <= CODE_STELLE + CODE_BREITE) return;
    size_t laenge = std::strlen(puffer);
    for (; laenge < CODE_STELLE + CODE_BREITE; laenge++) puffer[laenge] = ' ';
    puffer[laenge] = 0;
    const char* zahl = Zahl_Text(nullptr, code, CODE_BREITE | ZAHL_OHNE_PUNKTE);
    for (int i = 0; i < CODE_BREITE; i++) puffer[CODE_STELLE + i] = zahl[i] == '%' ? ' ' : zahl[i];
}

void Programm_Fehler(uint16_t code)
{
    // Codes below 100 are internal checks that report nothing; an error raised
    // while a report is under way (by its own drawing, say) is dropped.
    if (code < 100 || fehler_aktiv) return;
    fehler_aktiv = true;
    // the timer's animations would draw over the report
    int32_t laeuft[ANIM_SLOTS];
    for (int i = 0; i < ANIM_SLOTS; i++) {
        laeuft[i] = Anim_Slot[i].Laeuft;
        Anim_Slot[i].Laeuft = 0;
    }
    uint8_t auto_klick = Auto_Klick;
    Auto_Klick = 0;
    for (int i = 0; i < 50; i++) Wait_Retrace(1);
    uint16_t farbe = code < 150 ? 0x1E0F : 0xD000;
    // in text mode (before the screen opens, or once the end closed it) the
    // frame buffer is not on show: the code goes to the text screen
    if (Screen_Da() && Helv08)
        Bericht_Zeigen(code, farbe);
    else
        Text_Printf("PROGFEHLERNR: %ld\n", long(code));
    Auto_Klick = auto_klick;
    for (int i = 0; i < ANIM_SLOTS; i++) Anim_Slot[i].Laeuft = laeuft[i];
    fehler_aktiv = false;
}
