#include "ui/requester.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "platform/video/vesa.h"
#include "system/einstellungen.h"
#include "ui/bildschirm.h"
#include "match/spielzustand.h"
#include "media/sound.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/fonts.h"
#include "ui/portrait.h"
#include "ui/textbox.h"
#include "ui/textbutton.h"
#include "world/manager.h"
#include "world/texte.h"
#include "gfx/rahmen.h"

namespace {

std::vector<Requester_Aufruf> aufrufe;
std::deque<int> antworten;

constexpr int TEXT_OK = 327, TEXT_ZWEITE = 334, TEXT_TITEL = 649;
constexpr int REQUESTER_TITEL_LAENGE = 32;
constexpr int ICON_X = 320, ICON_Y = 24;
constexpr int GESICHT_XY = 24, GESICHT_SEITE = 52;
constexpr int TEXT_X = 91, TEXT_Y = 56, TEXT_BREITE = 197, TEXT_UNTEN = 120;
// The first row below the title band: a body that needs more lines than the
// field holds from TEXT_Y starts higher, one line at a time, up to here.
constexpr int TEXT_OBEN_HOECHSTENS = 41;
constexpr int KNOPF_Y = 120, KNOPF_LINKS = 48, KNOPF_RECHTS = 248, KNOPF_MITTE = 148;
constexpr uint16_t WEISS = 0xFFFF;

// The icon x of each kind in "req.all".
constexpr int ICON_SPALTE[3] = {384, 448, 416};
constexpr const char* KLANG[3] = {"fx18.wav", "fx19.wav", "fx20.wav"};

const char LESEFEHLER[] = "!\xA7Lesefehler auf Elfmark Diskette! Programm ist nicht mehr fortf\x81hrbar. "
                          "Bitte starten Sie den Computer neu.";

// A break inside a sentence was set for the text's first line: where that
// line no longer fits the box, the box wraps it anyway, and the break would
// leave the wrapped rest alone on a line. Such a break becomes a blank; one
// after a sentence's end stays.
std::string Satzumbruch_Passend(const char* text, const Font* font, int breite)
{
    std::string t = text;
    size_t anfang = 0;
    for (size_t i = 0; i < t.size(); i++) {
        if (t[i] != '\r') continue;
        const std::string stueck = t.substr(anfang, i - anfang);
        const char ende = stueck.empty() ? '.' : stueck.back();
        const bool satzende = ende == '.' || ende == '!' || ende == '?' || ende == ':';
        if (!satzende && Text_Width(font, stueck.c_str()) > breite) {
            if (i + 1 < t.size() && t[i + 1] == ' ')
                t.erase(i, 1);
            else
                t[i] = ' ';
        }
        anfang = i + 1;
    }
    return t;
}

// The body as the box lays it out: its text box opened at (TEXT_X, y), the
// bottom limit set, the text and its paragraph's end.
void Body_Setzen(Bild* bild, const std::string& body, int y)
{
    Textbox_Zustand.unten_grenze = TEXT_UNTEN;
    Handle_Textbox(bild, "", TEXT_BREITE, TEXT_X, y, TEXTBOX_OEFFNEN, TEXTBOX_ZENTRIERT, WEISS);
    Draw_Textbox(bild, body.c_str(), TEXT_BREITE, WEISS);
    Handle_Textbox(bild, "", TEXT_BREITE, TEXT_X, y, TEXTBOX_ABSATZ, TEXTBOX_ZENTRIERT, WEISS);
    Textbox_Zustand.unten_grenze = 0;
}

// The height of a body line: the interface font's glyph strip; the line step
// is one more.
int Zeilen_Hoehe()
{
    const Bild* streifen = Helv11 ? (Helv11->Streifen ? Helv11->Streifen : Helv11->Datei_Streifen) : nullptr;
    return streifen && streifen->Map ? streifen->Map->Ho : 0;
}

// The lines the prepared body takes in the field's width, laid out without a
// bottom limit into a scratch picture of the box's size (lines below its foot
// are counted, their drawing clipped).
int Body_Zeilen(const std::string& body)
{
    if (!Helv11) return 0;
    Bild* probe = Alloc_Bild(REQ_BR, REQ_HO, Ui_Farbtiefe());
    if (!probe) return 0;
    Set_Font(probe, Helv11, TEXT_UMRISS_DUNKEL | 1, 1);
    Textbox_Zustand.unten_grenze = 0;
    Handle_Textbox(probe, "", TEXT_BREITE, TEXT_X, 0, TEXTBOX_OEFFNEN, TEXTBOX_ZENTRIERT, WEISS);
    Draw_Textbox(probe, body.c_str(), TEXT_BREITE, WEISS);
    const int ende = Handle_Textbox(probe, "", TEXT_BREITE, TEXT_X, 0, TEXTBOX_ABSATZ, TEXTBOX_ZENTRIERT, WEISS);
    Free_Bild(probe);
    return ende / (Zeilen_Hoehe() + 1);
}

// The body's first line: TEXT_Y, or higher, line by line, while the last line
// would pass the bottom limit and the first still stands below the title. A
// composed message (a club, a player, three amounts) needs a fifth line that
// the field alone does not give; cut, it would lose its last figure.
int Body_Oben(const std::string& body)
{
    const int zeilen = Body_Zeilen(body);
    const int hoehe = Zeilen_Hoehe(), schritt = hoehe + 1;
    int y = TEXT_Y;
    while (zeilen > 0 && y + (zeilen - 1) * schritt + hoehe > TEXT_UNTEN && y - schritt >= TEXT_OBEN_HOECHSTENS)
        y -= schritt;
    return y;
}

// The box picture's key colour (its rounded corners) shows what lies beneath:
// the box laid over a copy of the saved screen area, key masked. Drawn as it
// is, the key would stand in the corners, plainly on black and faintly
// through the fade's outer rings elsewhere. Without memory for the copy the
// box stays as it was.
Bild* Auf_Grund(Bild* box, Bild* grund)
{
    Bild* bild = Bild_Kopie(grund);
    if (!bild) return box;
    Bild_Transparent(box);
    Blit_Masked(box, 0, 0, REQ_BR, REQ_HO, bild, 0, 0, 0);
    Free_Bild(box);
    return bild;
}

}  // namespace

int Requester_Text_Zeilen(const char* text)
{
    if (!Helv11 || !text) return 0;
    return Body_Zeilen(Satzumbruch_Passend(text, Helv11, TEXT_BREITE));
}

int Requester_Text_Zeilen_Max()
{
    if (!Helv11) return 0;
    const int hoehe = Zeilen_Hoehe();
    return (TEXT_UNTEN - hoehe - TEXT_OBEN_HOECHSTENS) / (hoehe + 1) + 1;
}

Bild* Load_Requester_Symbol(int art)
{
    if (art < 0 || art > 2) return nullptr;
    const int tiefe = Ui_Farbtiefe();
    Bild* b = Load_All_Cut(Make_Path("req.all", DIR_GRAFIK), Paletten_Puffer, tiefe, ICON_SPALTE[art], 0, REQ_ICON_BR,
                           REQ_ICON_HO);
    Bild_Transparent(b);
    return b;
}

int Requester(const char* titel, const char* text, int i, int j, int anzahl, Requester_Art art, int daneben)
{
    const int kind = static_cast<int>(art);
    if (anzahl == 2 && !antworten.empty()) {
        const int a = antworten.front();
        antworten.pop_front();
        return a ? 1 : 0;
    }
    if (!Screen_Da()) return anzahl == 0 ? 2 : 1;
    const int tiefe = Screen_Bild.Map->Tiefe;
    Bild* sicher = Alloc_Bild(REQ_BR, REQ_HO, tiefe);
    Bild* box = Load_All_Cut(Make_Path("req.all", DIR_GRAFIK), Paletten_Puffer, tiefe, 0, 0, REQ_BR, REQ_HO);
    const bool geladen = box != nullptr;
    if (!box) box = Alloc_Bild(REQ_BR, REQ_HO, tiefe);
    if (!sicher || !box) {
        Free_Bild(sicher);
        Free_Bild(box);
        return anzahl == 0 ? 2 : 1;
    }
    Pointer* vorher = Letzter_Pointer;
    Set_Pointer(StdPointer);
    Tasten_Leeren();
    Blit_Bild(&Screen_Bild, REQ_X, REQ_Y, REQ_BR, REQ_HO, sicher, 0, 0);
    if (geladen) box = Auf_Grund(box, sicher);

    TextButton knoepfe[2];
    knoepfe[0].Text = Get_Text(TEXT_OK + i);
    knoepfe[1].Text = Get_Text(TEXT_ZWEITE + j);
    for (int k = 0; k < 2; k++) {
        knoepfe[k].X = k == 0 ? (anzahl == 1 ? KNOPF_MITTE : KNOPF_LINKS) : KNOPF_RECHTS;
        knoepfe[k].Y = KNOPF_Y;
        knoepfe[k].Aktiv = 1;
        knoepfe[k].Farbe = 0;
    }

    if (Helv11) {
        Set_Font(box, Helv11, TEXT_UMRISS_DUNKEL | 1, 1);
        Draw_Text(box, titel, REQ_BR / 2 - Text_Width(Helv11, titel) / 2, 26, WEISS);
        const std::string body = Satzumbruch_Passend(text, Helv11, TEXT_BREITE);
        const int oben = Body_Oben(body);
        Body_Setzen(box, body, oben);
    }
    if (Bild* icon = Load_Requester_Symbol(kind)) {
        Blit_Masked(icon, 0, 0, REQ_ICON_BR, REQ_ICON_HO, box, ICON_X, ICON_Y, 0);
        Free_Bild(icon);
    }
    const int gesicht = Manager_Aktuell < 4 ? Manager[Manager_Aktuell].Portrait : -1;
    Draw_Manager_Bild(gesicht, box, GESICHT_XY, GESICHT_XY, GESICHT_SEITE, GESICHT_SEITE);
    if (anzahl > 0) Draw_TextButtons(box, knoepfe, anzahl);
    Weich_Einblenden(&Screen_Bild, box, REQ_X, REQ_Y);
    // The box answers no press and no key made before it had stood a
    // player's reaction time, on its buttons or anywhere: such a press was
    // aimed at the page beneath (the third press of a quick triple click on
    // "Optionen", whose menu opened under the second, would otherwise end the
    // game), and so was an Enter typed as the box came.
    Vesa_Present_Check(true);
    const uint64_t frei_ab = Maus_Erstes_Bild();
    Maus_Klicks klicks;
    klicks.Start();

    if (!Sound_Einstellungen[SOUND_KEIN_KLICK_REQUESTER])
        Play_Sample_File(Make_Path(KLANG[kind], DIR_SOUND), 255, 0, -1, -1);

    // the press that opened the box, and later the one that answered it
    uint32_t druck = klicks.Genommen();
    Maus_Loslassen_Warten(druck);
    Tasten_Leeren();
    int antwort = 0;
    if (Auto_Klick) {
        // a scripted run: the click comes at once and takes the first choice
        antwort = anzahl > 0 ? 1 : 0;
    } else if (anzahl > 0) {
        while (antwort == 0) {
            const int b = Handle_TextButtons(box, knoepfe, anzahl, REQ_X, REQ_Y);
            if (b >= 0) {
                antwort = b + 1;
                druck = TextButtons_Druck(knoepfe);
            }
            // a left press outside the buttons gives the first answer (or the
            // one the question names), a right press anywhere the second; a
            // left press made on a button is that button's, whether it was let
            // go there or slid off (then the box stays): its buttons take it,
            // here it is passed over
            Maus_Klick k;
            while (antwort == 0 && klicks.Naechster(&k)) {
                if (k.Taste == 2) antwort = 2;
                if (k.Taste == 1 && TextButton_Bei(knoepfe, anzahl, REQ_X, REQ_Y, k) < 0) antwort = daneben;
                if (!antwort) continue;
                Maus_Klick_Verbrauchen(k);
                druck = k.Nummer;
            }
            // the key read last, here or by a mouse poll of the round
            Taste_Lesen();
            const bool frueh = Taste_Zeit() < frei_ab;
            if (!frueh && Tasten_Puffer.Taste == 13) antwort = 1;
            if (!frueh && Tasten_Puffer.Taste == 32) antwort = 2;
            Tasten_Puffer.Taste = -1;
            Tasten_Puffer.Erweitert = -1;
        }
    } else {
        // a notice goes at any press
        Maus_Klick k;
        while (!klicks.Naechster(&k)) {
        }
        Maus_Klick_Verbrauchen(k);
        druck = k.Nummer;
    }
    Maus_Loslassen_Warten(druck);
    Blit_Bild(sicher, 0, 0, REQ_BR, REQ_HO, &Screen_Bild, REQ_X, REQ_Y);
    Free_Bild(sicher);
    Free_Bild(box);
    Set_Pointer(vorher);
    return 2 - antwort;
}

int Show_Anfrage(int flags, const char* text, int labels)
{
    if (!text) text = "";
    const int manager = flags & ANFRAGE_MANAGER;
    Requester_Art art = Requester_Art::FRAGE;
    int anzahl = 2;
    if (flags & ANFRAGE_KEIN_KNOPF) {
        art = Requester_Art::HINWEIS;
        anzahl = 0;
    } else if (flags & ANFRAGE_EIN_KNOPF) {
        art = Requester_Art::MELDUNG;
        anzahl = 1;
    }
    char titel[REQUESTER_TITEL_LAENGE];
    const bool marke = static_cast<unsigned char>(text[0]) == REQ_FESTER_TITEL;
    if (marke || manager >= 4)
        std::snprintf(titel, sizeof titel, "%s", Get_Text(TEXT_TITEL));
    else
        std::snprintf(titel, sizeof titel, "%s", Manager[manager].Name);
    Mitschrift_Anhaengen(aufrufe, Requester_Aufruf{art, manager, text, titel});
    if (marke && manager < 4) text++;
    const int daneben = anzahl == 2 && (flags & ANFRAGE_DANEBEN_NEIN) ? 2 : 1;
    return Requester(titel, text, (labels >> 8) & 0xFF, labels & 0xFF, anzahl, art, daneben);
}

int Show_Meldung(int manager, const char* text)
{
    Stub_Check_Punkt();
    return Show_Anfrage(ANFRAGE_EIN_KNOPF | (manager & ANFRAGE_MANAGER), text, 0);
}

int Show_Hinweis(const char* text)
{
    Show_Anfrage(ANFRAGE_KEIN_KNOPF | (Manager_Aktuell & ANFRAGE_MANAGER), text, 0);
    return 1;
}

void Show_Lesefehler(int show)
{
    Spielstand_IO_Fehler = 1;
    if (!show) return;
    Check_Manager_Index();
    Show_Hinweis(LESEFEHLER);
}

void Show_UhrPointer()
{
    if (Szene_Beendet) Set_Pointer(UhrPointer);
}

void Show_StdPointer() { Set_Pointer(StdPointer); }

char* Copy_Grossschrift(char* ziel, const char* quelle)
{
    char* z = ziel;
    for (; *quelle; quelle++, z++) *z = *quelle >= 'a' && *quelle <= 'z' ? static_cast<char>(*quelle - 'a' + 'A') : *quelle;
    *z = '\0';
    return ziel;
}

const std::vector<Requester_Aufruf>& Requester_Aufrufe() { return aufrufe; }

void Requester_Antworten(const std::vector<int>& neu) { antworten.assign(neu.begin(), neu.end()); }

void Requester_Reset()
{
    aufrufe.clear();
    antworten.clear();
}
