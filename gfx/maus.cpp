#include "gfx/maus.h"

#include <algorithm>
#include <initializer_list>
#include <new>

#include "gfx/blit.h"
#include "gfx/auslagern.h"
#include "gfx/bild.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "platform/dos/textscreen.h"
#include "platform/host/host.h"
#include "platform/mouse/maustreiber.h"
#include "system/bytes.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/speicher.h"

Pointer* StdPointer = nullptr;
Pointer* UhrPointer = nullptr;
Pointer* KrzPointer = nullptr;
Pointer* Letzter_Pointer = nullptr;
Maus_Zustand_Record Maus_Zustand;
Anim_Slot_Record Anim_Slot[ANIM_SLOTS];

namespace {

Maus_Zustand_Record& Z = Maus_Zustand;
Zug_Uhr_Satz* uhr = nullptr;  // the turn clock the timer moves, none until the menus give theirs

// Larger than any pointer a screen could show, small enough that the sizes
// multiply without overflow.
constexpr int32_t POINTER_MAX_SEITE = 1024;

// The driver counts quarter pixels.
constexpr int EINHEIT = MAUS_EINHEITEN_JE_PIXEL;

// Main-code pointer operations wait until the handlers are out of the pointer.
// The handlers run at poll points on this same thread and have always finished
// when main code runs, so there is nothing to wait for; the test stays as the
// statement of the rule.
bool Zeiger_Frei() { return Z.Busy == 0 && Z.Timer_Tiefe == 0 && Bank_Zustand.Irq_Zeichnen == 0; }

// Interrupt-time drawing of the pointer through the handlers' own screen.
void Irq_Hintergrund_Zurueck()
{
    Pointer* p = Z.Aktuell;
    Blit_Behind_Pointer(p->Hintergrund, 0, 0, p->Breite, p->Hoehe, &Z.Irq_Screen, Z.Gezeichnet_X, Z.Gezeichnet_Y);
}

// The hand (the pending position) is the click point of every pointer: the
// picture stands with its hot spot there, so a change of picture under a still
// hand leaves the click point where it was.
int Ecke_X() { return Z.Neu_X - (Z.Aktuell ? Z.Aktuell->Hot_X : 0); }
int Ecke_Y() { return Z.Neu_Y - (Z.Aktuell ? Z.Aktuell->Hot_Y : 0); }

void Irq_Zeiger_Zeichnen()
{
    Pointer* p = Z.Aktuell;
    const int x = Ecke_X(), y = Ecke_Y();
    Blit_Behind_Pointer(&Z.Irq_Screen, x, y, p->Breite, p->Hoehe, p->Hintergrund, 0, 0);
    Blit_Clock_Cell(p->Bild_Screen, p->Frame * p->Breite, 0, p->Breite, p->Hoehe, &Z.Irq_Screen, x, y, 0);
}

// The closed-rectangle test of the screen side against the drawn pointer.
bool Pointer_Overlap(int x, int y, int w, int h)
{
    return x <= Z.Gezeichnet_X + Z.Pointer_Br && Z.Gezeichnet_X <= x + w && y <= Z.Gezeichnet_Y + Z.Pointer_Ho &&
           Z.Gezeichnet_Y <= y + h;
}

int Klemmen(int v, int max) { return v < 0 ? 0 : v > max ? max : v; }

void Zeiger_Stelle_Merken();
void Los_Merken(int32_t x, int32_t y);

// The one button the game reads of the driver's bits: left before right
// before middle.
uint16_t Eine_Taste(int tasten) { return (tasten & 1) ? 1 : (tasten & 2) ? 2 : (tasten & 4) ? 4 : 0; }

void Hot_Spot_Setzen()
{
    Z.Hot_X = Z.Neu_X;
    Z.Hot_Y = Z.Neu_Y;
}

// Moves the drawn pointer to the pending position (event handler and the
// simulated mouse).
void Irq_Zeiger_Bewegen()
{
    if (Ecke_X() == Z.Gezeichnet_X && Ecke_Y() == Z.Gezeichnet_Y) return;
    if (Z.Aktuell) {
        Bank_Save();
        Irq_Hintergrund_Zurueck();
        Irq_Zeiger_Zeichnen();
        Bank_Restore();
        Z.Gemeldet_X = Z.Neu_X;
        Z.Gemeldet_Y = Z.Neu_Y;
    }
    Z.Gezeichnet_X = Ecke_X();
    Z.Gezeichnet_Y = Ecke_Y();
    Zeiger_Stelle_Merken();
}

void Treiber_Handler(int bedingung, int tasten, int x, int y) { Mouse_Event_Handler(bedingung, tasten, x, y); }

void Seite_Bild_Sehen();

void Timer_Tick(void*)
{
    Timer_Interrupt();
    // a page that came by itself counts its time from its first picture on
    // the window, seen here as well while it builds without a mouse poll
    Seite_Bild_Sehen();
}

// Slots of the animation table the timer plays.
void Anim_Slots_Zeigen()
{
    for (Anim_Slot_Record& s : Anim_Slot) {
        int periode = s.Periode > 0 ? s.Periode : 1;
        if (!s.Laeuft || !s.Streifen || Z.Ticks % periode != 0) continue;
        if (!Z.Sichtbar || Z.Haupt_Zeichnet || Z.Busy) continue;
        Z.Busy = 1;
        Z.Ueberlappt = 0;
        Bank_Save();
        if (Pointer_Overlap(s.X, s.Y, s.Breite, s.Hoehe)) {
            Irq_Hintergrund_Zurueck();
            Z.Ueberlappt = 1;
        }
        Blit_Behind_Pointer(s.Streifen, s.Frame * s.Abstand, 0, s.Breite, s.Hoehe, &Z.Irq_Screen, s.X, s.Y);
        if (Z.Ueberlappt) Irq_Zeiger_Zeichnen();
        Bank_Restore();
        s.Frame += s.Schritt;
        if (s.Frame >= s.Frames) s.Frame = 0;
        if (s.Frame < 0) s.Frame = s.Frames - 1;
        Z.Busy = 0;
    }
}

// Draws cell i of the turn clock from row `zeile` of the dot strip (0 hand,
// 8 marked, 16 empty), first taking the pointer off when the cell lies under it.
void Uhr_Zelle(int i, int zeile)
{
    const Zug_Uhr_Satz& m = *uhr;
    int x = UHR_ZELLE_X + m.uhr_positionen[i][0], y = UHR_ZELLE_Y + m.uhr_positionen[i][1];
    // the background goes back once: a second restore would wipe cells drawn since
    if (!Z.Ueberlappt && Pointer_Overlap(x, y, UHR_ZELLE_SEITE, UHR_ZELLE_SEITE)) {
        Irq_Hintergrund_Zurueck();
        Z.Ueberlappt = 1;
    }
    if (zeile >= 0 && m.uhr_streifen)
        Blit_Clock_Cell(m.uhr_streifen, i * UHR_ZELLE_SEITE, zeile, UHR_ZELLE_SEITE, UHR_ZELLE_SEITE, &Z.Irq_Screen, x,
                        y, 0);
}

void Uhr_Ticken()
{
    if (!uhr || !uhr->uhr_an) return;
    Zug_Uhr_Satz& m = *uhr;
    if (++Z.Uhr_Subtick > 2) Z.Uhr_Subtick = 2;
    Z.Punkte_Geaendert = 0;
    if (Z.Uhr_Subtick == 2 && !m.uhr_abgelaufen) {
        Z.Uhr_Subtick = 0;
        m.uhr_zeiger--;
    }
    if (m.uhr_zeiger < 0) {
        m.uhr_zeiger = UHR_ZELLEN - 1;
        for (int k = 0; k < m.uhr_punkte_je_runde; k++) {
            if (--m.uhr_punkt < 0) {
                m.uhr_punkt = UHR_ZELLEN - 1;
                m.uhr_abgelaufen = 1;
            }
            m.uhr_zellen[m.uhr_punkt] = -1;
            Z.Punkte_Geaendert = 1;
        }
    }
    if (!Z.Sichtbar || Z.Haupt_Zeichnet || Z.Busy) return;
    Z.Busy = 1;
    Z.Ueberlappt = 0;
    Bank_Save();
    constexpr int HAND = 0, MARKIERT = 8, LEER = 16;
    if (Z.Punkte_Geaendert)
        for (int i = 0; i < UHR_ZELLEN; i++)
            if (m.uhr_zellen[i] == -1) Uhr_Zelle(i, MARKIERT);
    int hand = m.uhr_zeiger, vorher = m.uhr_zeiger_vorher;
    bool vorher_gilt = vorher >= 0 && vorher < UHR_ZELLEN;
    Uhr_Zelle(hand, -1);  // only the overlap test
    if (vorher_gilt) Uhr_Zelle(vorher, -1);
    if (vorher_gilt && vorher != hand) Uhr_Zelle(vorher, m.uhr_zellen[vorher] == -1 ? MARKIERT : LEER);
    if (!m.uhr_abgelaufen) Uhr_Zelle(hand, HAND);
    m.uhr_zeiger_vorher = hand;
    m.uhr_gezeichnet = 1;
    if (Z.Ueberlappt) Irq_Zeiger_Zeichnen();
    Bank_Restore();
    Z.Busy = 0;
}

}  // namespace

// ---- The driver's services ---------------------------------------------------------

int Maus_Reset()
{
    if (Maus_Treiber_Reset() == 0xFFFF) return 1;
    if (Z.Meldungen) Text_Ausgabe(Z.Meldung_Kein_Treiber);
    return 0;
}

void Set_Maus_Cursor(int an)
{
    if (Z.Treiber) Maus_Treiber_Cursor(an != 0);
}

int Get_Maus_Status() { return Z.Treiber ? Maus_Treiber_Status(nullptr, nullptr) : 0; }

void Set_Maus_Pos_Raw(int x, int y)
{
    if (!Z.Treiber) return;
    Maus_Treiber_Setze_Position(x * EINHEIT, y * EINHEIT);
    Z.Neu_X = x;
    Z.Neu_Y = y;
}

void Set_Maus_Limits(int x1, int y1, int x2, int y2)
{
    if (!Z.Treiber) return;
    Maus_Treiber_Grenzen_X(x1 * EINHEIT, x2 * EINHEIT);
    Maus_Treiber_Grenzen_Y(y1 * EINHEIT, y2 * EINHEIT);
}

void Set_Maus_Ratio(int mx, int my)
{
    if (Z.Treiber) Maus_Treiber_Verhaeltnis(mx, my);
}

// Every event (mask 0FFh) goes to the game's event handler.
void Set_Maus_Handler()
{
    if (Z.Treiber) Maus_Treiber_Handler(0xFF, Treiber_Handler);
}

void Set_Maus_Rate(int n)
{
    static const int codes[] = {0, 2, 4, 8, 0x10};
    if (Z.Treiber) Maus_Treiber_Rate(n >= 0 && n <= 4 ? codes[n] : 4);
}

int Get_Maus_State_Size() { return Maus_Treiber_Zustand_Groesse(); }

void Save_Maus_State()
{
    if (Z.Treiber_Zustand) return;
    Z.Treiber_Zustand = static_cast<uint8_t*>(Mem_Alloc(static_cast<uint32_t>(Get_Maus_State_Size())));
    if (Z.Treiber_Zustand) Maus_Treiber_Zustand_Sichern(Z.Treiber_Zustand);
}

void Restore_Maus_State()
{
    if (!Z.Treiber_Zustand) return;
    Maus_Treiber_Zustand_Laden(Z.Treiber_Zustand);
    Z.Treiber_Zustand = static_cast<uint8_t*>(Mem_Free(Z.Treiber_Zustand));
}

// ---- Start and end -------------------------------------------------------------

void Set_Maus_Uhr(Zug_Uhr_Satz* u) { uhr = u; }

int Find_Maus_Treiber()
{
    Text_Ausgabe("Suche Maustreiber: ");
    if (Maus_Reset()) {
        Text_Ausgabe("Gefunden.\n");
        return 1;
    }
    Text_Ausgabe("Nicht Gefunden!\n");
    return 0;
}

namespace {

// The buttons as the driver has them now, taken when the mouse opens: while
// it was closed (a film) no handler saw a change, so a button let go then
// would read down, and the next press of it would be no press. One held
// through it stays held, with no press of its own: it was made before.
void Tasten_Vom_Treiber()
{
    const uint16_t vorher = Z.Tasten;
    const int tasten = Get_Maus_Status();
    Z.Tasten = Eine_Taste(tasten);
    // let go where the game did not see it: on no button
    if (vorher && !Z.Tasten) Los_Merken(-1, -1);
}

}  // namespace

int Init_Maus()
{
    if (!Grafik_An || !Screen_Bild.Map) {
        if (Z.Meldungen) Text_Ausgabe(Z.Meldung_Keine_Grafik);
        return 0;
    }
    if (!Maus_Reset()) return 0;
    Save_Maus_State();
    // the handlers draw through their own copy of the screen's description
    Z.Irq_Map = Bild_Map{};
    Z.Irq_Map.Pixel = Screen_Bild.Map->Pixel;
    Z.Irq_Map.Br = Screen_Bild.Map->Br;
    Z.Irq_Map.Ho = Screen_Bild.Map->Ho;
    Z.Irq_Map.Tiefe = Screen_Bild.Map->Tiefe;
    Z.Irq_Map.Zeilen_Bytes = Screen_Bild.Map->Zeilen_Bytes;
    Z.Irq_Screen = Bild{};
    Z.Irq_Screen.Map = &Z.Irq_Map;
    Z.Irq_Screen.Screen_Marke = Screen_Bild.Screen_Marke;
    int mx = Z.Irq_Map.Br / 2, my = Z.Irq_Map.Ho / 2;
    Z.Gezeichnet_X = Z.Neu_X = Z.Gemeldet_X = mx;
    Z.Gezeichnet_Y = Z.Neu_Y = Z.Gemeldet_Y = my;
    Z.Sichtbar = 0;
    Z.Treiber = 1;
    Set_Maus_Handler();
    Tasten_Vom_Treiber();
    Set_Maus_Rate(1);
    Set_Maus_Cursor(0);
    Set_Maus_Limits(0, 0, Z.Irq_Map.Br, Z.Irq_Map.Ho);
    Set_Maus_Pos_Raw(mx, my);
    Set_Maus_Ratio(2, 2);
    if (Z.Timer_Handle >= 0) Host_Timer_Remove(Z.Timer_Handle);
    Z.Timer_Handle = Host_Timer_Add(1000000 / MAUS_TIMER_HZ, Timer_Tick, nullptr);
    return 1;
}

int Maus_Open() { return Init_Maus(); }

void Exit_Maus()
{
    Hide_Pointer();
    Maus_Reset();  // also drops the event handler
    Z.Treiber = 0;
    if (Z.Timer_Handle >= 0) Host_Timer_Remove(Z.Timer_Handle);
    Z.Timer_Handle = -1;
    Restore_Maus_State();
}

void Maus_Close() { Exit_Maus(); }

// ---- Pointer pictures ----------------------------------------------------------

Pointer* Free_Pointer(Pointer* p)
{
    if (!p) return nullptr;
    // a freed pointer must not be drawn again by the next screen drawing
    if (Z.Aktuell == p) {
        Z.Aktuell = nullptr;
        Z.Sichtbar = 0;
    }
    Free_Bild(p->Bild8);
    Free_Bild(p->Bild_Screen);
    Free_Bild(p->Hintergrund);
    p->~Pointer();
    Mem_Free(p);
    return nullptr;
}

Pointer* Load_Pointer_File(const char* pfad, int tiefe, bool* kaputt)
{
    if (kaputt) *kaputt = false;
    if (!pfad) return nullptr;
    FILE* f = fi_fopen(pfad, "rb");
    if (!f) return nullptr;
    std::vector<uint8_t> daten(static_cast<size_t>(std::max<int32_t>(File_Length(f), 0)));
    daten.resize(fi_fread(daten.data(), 1, daten.size(), f));
    fi_fclose(f);
    Pointer_Datei d;
    if (!Pointer_Datei_Lesen(daten.data(), daten.size(), d)) {
        if (kaputt) *kaputt = true;
        return nullptr;
    }

    void* block = Mem_Alloc(sizeof(Pointer));
    if (!block) return nullptr;
    Pointer* p = new (block) Pointer{};
    p->Breite = d.breite;
    p->Hoehe = d.hoehe;
    p->Frames = d.frames;
    p->Ticks = d.ticks;
    p->Hot_X = d.hot_x;
    p->Hot_Y = d.hot_y;
    p->Bild8 = Alloc_Bild(d.breite * d.frames, d.hoehe, 8);
    p->Bild_Screen = Alloc_Bild(d.breite * d.frames, d.hoehe, tiefe);
    p->Hintergrund = Alloc_Bild(d.breite, d.hoehe, tiefe);
    if (!p->Bild8 || !p->Bild_Screen || !p->Hintergrund) return Free_Pointer(p);
    Bild_Map& m = *p->Bild8->Map;
    std::copy(d.pixel.begin(), d.pixel.end(), m.Pixel);
    std::fill(m.Palette, m.Palette + 768, 0);  // entries beyond the file's 32 stay black
    std::copy(d.palette, d.palette + sizeof d.palette, m.Palette);
    m.Farben = POINTER_FARBEN;
    Convert_Bild(p->Bild8, p->Bild_Screen, 0);
    return p;
}

void Hide_Pointer()
{
    if (Z.Zeichen_Schutz || !Z.Treiber || !Z.Sichtbar || !Z.Aktuell || Z.Versteckt) return;
    Zeiger_Frei();
    Z.Busy = 1;
    Z.Zeichen_Schutz = 1;
    Pointer* p = Z.Aktuell;
    Blit_Bild(p->Hintergrund, 0, 0, p->Breite, p->Hoehe, &Screen_Bild, Z.Gezeichnet_X, Z.Gezeichnet_Y);
    Z.Zeichen_Schutz = 0;
    Z.Sichtbar = 0;
    Z.Busy = 0;
}

void Show_Pointer()
{
    if (Z.Zeichen_Schutz || !Z.Treiber || Z.Sichtbar || !Z.Aktuell || Z.Versteckt) return;
    Zeiger_Frei();
    Z.Busy = 1;
    Z.Zeichen_Schutz = 1;
    Pointer* p = Z.Aktuell;
    const int x = Ecke_X(), y = Ecke_Y();
    Blit_Bild(&Screen_Bild, x, y, p->Breite, p->Hoehe, p->Hintergrund, 0, 0);
    Blit_Masked(p->Bild_Screen, p->Frame * p->Breite, 0, p->Breite, p->Hoehe, &Screen_Bild, x, y, 0);
    Z.Zeichen_Schutz = 0;
    Z.Gezeichnet_X = x;
    Z.Gezeichnet_Y = y;
    Z.Gemeldet_X = Z.Neu_X;
    Z.Gemeldet_Y = Z.Neu_Y;
    Z.Sichtbar = 1;
    Z.Busy = 0;
    Zeiger_Stelle_Merken();
}

void Hide_Pointer_Once()
{
    if (Z.Versteckt) return;
    Hide_Pointer();
    Z.Versteckt = 1;
}

void Show_Pointer_Again()
{
    if (!Z.Versteckt) return;
    Z.Versteckt = 0;
    Show_Pointer();
}

void Pointer_Off() { Hide_Pointer_Once(); }
void Pointer_On() { Show_Pointer_Again(); }

void Set_Pointer_Image(Pointer* p)
{
    if (!p) return;
    Hide_Pointer();
    Zeiger_Frei();
    Z.Busy = 1;
    Z.Pointer_Br = p->Breite;
    Z.Pointer_Ho = p->Hoehe;
    Z.Aktuell = p;
    Z.Busy = 0;
    Show_Pointer();
}

void Set_Pointer(Pointer* p)
{
    if (p && Screen_Bild.Map && Screen_Bild.Map->Tiefe == 8)
        Remap_Palette(p->Bild8, p->Bild_Screen, p->Bild8->Map->Palette, Screen_Palette, 0, POINTER_FARBEN);
    Set_Pointer_Image(p);
    Letzter_Pointer = p;
}

void Set_Maus_Pos(int x, int y)
{
    Hide_Pointer();
    Set_Maus_Pos_Raw(x, y);
    Show_Pointer();
}

// ---- Input ---------------------------------------------------------------------

namespace {
void Seite_Gefragt();
}  // namespace

void Poll_Maus()
{
    // a loop that only reads the simulated button sees it change after a few
    // reads; so does one that reads before any poll moved the auto-click on
    // (a page the auto-click opens with no poll of its own before its bar)
    Auto_Klick_Gelesen();
    // every loop that polls the mouse also takes the screenshot key
    if (Taste_Lesen() && Tasten_Puffer.Taste == '$') {
        Screenshot_TGA();
        Tasten_Puffer.Taste = -1;
    }
    Seite_Bild_Sehen();
}

int Get_Maus_Buttons()
{
    Poll_Maus();
    return Z.Sim_Tasten != 0 ? Z.Sim_Tasten - 1 : Z.Tasten;
}

int Get_Maus_Gehalten() { return Get_Maus_Buttons(); }

int Maus_Gehalten_Am_Ende()
{
    const int tasten = Get_Maus_Gehalten();
    if (!tasten || Z.Sim_Tasten != 0) return tasten;
    // a press handed over late (taken from the window with its release after
    // a wait) reads down while the driver holds the release back, however
    // long ago the hand let go: that was a click, which the screen's reader
    // judges by when it was made, and no hold
    return tasten & Maus_Treiber_Tasten_Jetzt();
}

void Maus_Druck_Verbrauchen_Bis(uint32_t bis)
{
    // numbers run on across 2^32: compared by their distance
    if (int32_t(bis - Z.Verbraucht_Bis) > 0) Z.Verbraucht_Bis = bis;
}

// ---- Clicks --------------------------------------------------------------------

namespace {

// A kept press, with its release once it came and whether a button that
// took it spent it for every reader.
struct Klick_Eintrag {
    Maus_Klick klick;
    bool los = false;
    int32_t los_x = 0, los_y = 0;
    bool verbraucht = false;
    uint64_t gemacht = 0;  // when the press came in (host microseconds)
};

Klick_Eintrag Klick_Speicher[MAUS_KLICK_SPEICHER];

// Whether the kept press counts no more for any reader: a button took it, or
// it was made before the time cut-off (also one the window or the driver
// hands over only later).
// While a page that comes by itself has not shown its first picture, no
// press counts: it stood for nothing yet.
bool Ist_Verbraucht(const Klick_Eintrag& e) { return e.verbraucht || e.gemacht < Z.Frei_Ab || Z.Seite_Bilder != 0; }

// The entry of press `nummer`, or null when it was overwritten or never written.
Klick_Eintrag* Eintrag_Von(uint32_t nummer)
{
    Klick_Eintrag& e = Klick_Speicher[nummer % MAUS_KLICK_SPEICHER];
    return e.klick.Nummer == nummer && e.klick.Taste != 0 ? &e : nullptr;
}

// A new press, numbered on from the last.
Klick_Eintrag& Klick_Anhaengen(uint16_t taste, int32_t x, int32_t y, uint64_t gemacht)
{
    Z.Druck_Nummer++;
    Klick_Eintrag& e = Klick_Speicher[Z.Druck_Nummer % MAUS_KLICK_SPEICHER];
    e = Klick_Eintrag{};
    e.gemacht = gemacht;
    e.klick.Taste = taste;
    e.klick.X = x;
    e.klick.Y = y;
    e.klick.Nummer = Z.Druck_Nummer;
    return e;
}

// The last press was let go at (x, y).
void Los_Merken(int32_t x, int32_t y)
{
    Z.Los_X = x;
    Z.Los_Y = y;
    if (Klick_Eintrag* e = Eintrag_Von(Z.Druck_Nummer)) {
        e->los = true;
        e->los_x = x;
        e->los_y = y;
    }
}

}  // namespace

namespace {

// Presses made before `ab` count for no reader, whenever they are handed over.
void Frei_Ab_Setzen(uint64_t ab) { Z.Frei_Ab = std::max(Z.Frei_Ab, ab); }

}  // namespace

void Maus_Druck_Loeschen()
{
    Maus_Druck_Verbrauchen_Bis(Z.Druck_Nummer);
    // and the presses that no poll handed over yet: taken in from the
    // window first, they are stamped before now
    Host_Eingabe_Holen();
    Frei_Ab_Setzen(Host_Time_Us());
}

void Maus_Klicks::Start()
{
    // What the window holds now was made before the page: taken in first,
    // it is stamped before the start (a press made while the game computed
    // that no poll took yet). Pumped only: nothing is shown.
    Host_Eingabe_Holen();
    nummer_ = genommen_ = Z.Druck_Nummer;
    ab_ = Host_Time_Us();
    neustart_ = Z.Neustarts;
    sim_unten_ = Z.Sim_Tasten > 1;
}

bool Maus_Klicks::Naechster(Maus_Klick* k)
{
    Poll_Maus();
    Seite_Gefragt();
    if (Z.Sim_Tasten != 0) {
        const bool unten = Z.Sim_Tasten > 1;
        const bool neu = unten && !sim_unten_;
        sim_unten_ = unten;
        if (!neu) return false;
        if (k) *k = Maus_Klick{1, Z.Hot_X, Z.Hot_Y, Z.Druck_Nummer};
        genommen_ = Z.Druck_Nummer;
        return true;
    }
    sim_unten_ = false;
    // begun before the pointer system was set back to its start: its page's
    // beginning lies in a time that is gone
    if (neustart_ != Z.Neustarts) {
        neustart_ = Z.Neustarts;
        ab_ = 0;
    }
    // numbers run on across 2^32: compared by their distance
    uint32_t ab = nummer_;
    if (int32_t(Z.Verbraucht_Bis - ab) > 0) ab = Z.Verbraucht_Bis;
    if (Z.Druck_Nummer - ab > uint32_t(MAUS_KLICK_SPEICHER)) ab = Z.Druck_Nummer - MAUS_KLICK_SPEICHER;
    nummer_ = ab;
    while (nummer_ != Z.Druck_Nummer) {
        nummer_++;
        // the queue is the handler's since the last reset: an entry of another
        // number was overwritten or never written; a press a button took is
        // no other reader's; a press the driver handed out late that was made
        // before the page began is not the page's (the quick second click
        // on the button that opened it)
        const Klick_Eintrag* e = Eintrag_Von(nummer_);
        if (!e || Ist_Verbraucht(*e) || e->gemacht < ab_) continue;
        if (k) *k = e->klick;
        genommen_ = nummer_;
        return true;
    }
    return false;
}

bool Maus_Klicks::Links(int* x, int* y)
{
    Maus_Klick k;
    while (Naechster(&k)) {
        if (k.Taste != 1) continue;
        if (x) *x = k.X;
        if (y) *y = k.Y;
        return true;
    }
    return false;
}

bool Maus_Gehaltener_Druck(Maus_Klick* k)
{
    Maus_Klick d{Z.Tasten, Z.Hot_X, Z.Hot_Y, Z.Druck_Nummer};
    if (Z.Sim_Tasten != 0) {
        if (Z.Sim_Tasten < 2) return false;
        d.Taste = Z.Sim_Tasten - 1;
    } else if (!Z.Tasten) {
        return false;
    } else if (const Klick_Eintrag* e = Eintrag_Von(Z.Druck_Nummer)) {
        d = e->klick;
    }
    if (k) *k = d;
    return true;
}

bool Maus_Klicks::Zurueck()
{
    Maus_Klick k;
    while (Naechster(&k)) {
        if (k.Taste != 2) continue;
        // the one wait for a press's own release; where it is let go does
        // not matter
        Maus_Klick_Los_In_Rect(k, 0, 0, 0, 0);
        return true;
    }
    return false;
}

bool Klick_In_Rect(const Maus_Klick& k, int x, int y, int w, int h, int taste)
{
    return (taste == 0 || k.Taste == taste) && Punkt_In_Rect(k.X, k.Y, x, y, w, h);
}

bool Maus_Klick_Los(const Maus_Klick& k, int* x, int* y)
{
    Poll_Maus();
    int lx = Z.Los_X, ly = Z.Los_Y;
    if (Z.Sim_Tasten != 0) {
        // the auto-click's simulated button lets go where the hand is
        if (Z.Sim_Tasten > 1) return false;
        lx = Z.Hot_X;
        ly = Z.Hot_Y;
    } else if (k.Nummer == Z.Druck_Nummer && Z.Tasten) {
        return false;  // the latest press, still held
    } else if (const Klick_Eintrag* e = Eintrag_Von(k.Nummer)) {
        if (e->los) {
            lx = e->los_x;
            ly = e->los_y;
        }
    } else {
        // let go long since, where no longer known: on no button
        lx = ly = -1;
    }
    if (x) *x = lx;
    if (y) *y = ly;
    return true;
}

void Maus_Klick_Verbrauchen(const Maus_Klick& k)
{
    // This press goes, no other: a newer one (a quick player's next click)
    // waits for the page, and an older one another reader has yet to take (a
    // press on the bar, then quickly one on the page's button) is that
    // reader's still.
    if (Klick_Eintrag* e = Eintrag_Von(k.Nummer)) e->verbraucht = true;
}

bool Maus_Klick_Verbraucht(const Maus_Klick& k)
{
    // the auto-click's simulated button has no events to spend
    if (Z.Sim_Tasten != 0) return false;
    if (int32_t(Z.Verbraucht_Bis - k.Nummer) >= 0) return true;
    const Klick_Eintrag* e = Eintrag_Von(k.Nummer);
    return e && Ist_Verbraucht(*e);
}

bool Maus_Klick_Los_In_Rect(const Maus_Klick& k, int x, int y, int w, int h)
{
    int lx = -1, ly = -1;
    while (!Maus_Klick_Los(k, &lx, &ly))
        if (Host_Quit_Requested()) {
            lx = ly = -1;
            break;
        }
    Maus_Klick_Verbrauchen(k);
    return Punkt_In_Rect(lx, ly, x, y, w, h) != 0;
}

uint32_t Maus_Druck_Nummer() { return Z.Druck_Nummer; }

void Maus_Los_Stelle(int* x, int* y)
{
    if (x) *x = Z.Los_X;
    if (y) *y = Z.Los_Y;
}

int Maus_Vorher_Verbrauchen()
{
    const int gehalten = Z.Tasten;
    Maus_Druck_Loeschen();
    return gehalten;
}

void Maus_Gehalten_Abwarten(int tasten)
{
    while (tasten && !Auto_Klick && !Host_Quit_Requested() && (Get_Maus_Gehalten() & tasten)) {
    }
}

namespace {

// The rule of a screen whose first whole picture went to the window at
// `gezeigt`.
uint64_t Bild_Steht(uint64_t gezeigt)
{
    Z.Seite_Bilder = 0;
    // the auto-click's clicks keep their pace
    if (Auto_Klick) return 0;
    const uint64_t ab = gezeigt + MAUS_BOX_REAKTION_US;
    Frei_Ab_Setzen(ab);
    return ab;
}

}  // namespace

// Called right after the picture was presented: it stands from now, also
// when the window showed the same picture before (the same box again).
uint64_t Maus_Erstes_Bild() { return Bild_Steht(Host_Time_Us()); }

namespace {

// The screen as it stood when a page was said to come by itself, and where
// the pointer was drawn since: a frame that differs from it only there (the
// busy pointer put up while the page builds, its frames turning) still
// shows the screen before, not the page.
struct Seite_Vorher {
    std::vector<uint32_t> bild;
    int breite = 0, hoehe = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the pointer's box, x2/y2 past its end; empty when x1 >= x2
} seite_vorher;

// The pointer was drawn at its place: while a page that comes by itself waits
// for its first picture, that place is the pointer's, not the page's.
void Zeiger_Stelle_Merken()
{
    if (!Z.Seite_Bilder || !Z.Aktuell) return;
    Seite_Vorher& v = seite_vorher;
    const int x = Z.Gezeichnet_X, y = Z.Gezeichnet_Y, x2 = x + Z.Aktuell->Breite, y2 = y + Z.Aktuell->Hoehe;
    if (v.x1 >= v.x2) {
        v.x1 = x, v.y1 = y, v.x2 = x2, v.y2 = y2;
        return;
    }
    v.x1 = std::min(v.x1, x);
    v.y1 = std::min(v.y1, y);
    v.x2 = std::max(v.x2, x2);
    v.y2 = std::max(v.y2, y2);
}

}  // namespace

void Maus_Seite_Von_Selbst()
{
    if (Auto_Klick) return;
    // until its first picture is seen the page has not stood at all; a page
    // that puts up no new picture stands from here once a reader asks
    Frei_Ab_Setzen(Host_Time_Us() + MAUS_BOX_REAKTION_US);
    // what was drawn before the word is the screen before: shown now, it is
    // no picture of the page
    Host_Present_Jetzt();
    Z.Seite_Bilder = Host_Present_Count() + 1;
    seite_vorher.bild = Host_Last_Frame(&seite_vorher.breite, &seite_vorher.hoehe);
    // the pointer hidden now may still stand in that frame where it was last drawn
    seite_vorher.x1 = seite_vorher.x2 = 0;
    Zeiger_Stelle_Merken();
}

namespace {

// Whether the frame presented last shows the screen as it stood when the
// page was announced but for the pointer's box.
bool Nur_Zeiger_Anders()
{
    const Seite_Vorher& v = seite_vorher;
    int breite = 0, hoehe = 0;
    const std::vector<uint32_t>& bild = Host_Last_Frame(&breite, &hoehe);
    if (breite != v.breite || hoehe != v.hoehe || bild.size() != v.bild.size() || bild.empty()) return false;
    const auto w = static_cast<size_t>(breite);
    const int x1 = std::clamp(v.x1, 0, breite), x2 = std::clamp(v.x2, x1, breite);
    for (int y = 0; y < hoehe; y++) {
        const uint32_t* a = bild.data() + static_cast<size_t>(y) * w;
        const uint32_t* b = v.bild.data() + static_cast<size_t>(y) * w;
        if (y < v.y1 || y >= v.y2 || x1 >= x2) {
            if (!std::equal(a, a + w, b)) return false;
        } else if (!std::equal(a, a + x1, b) || !std::equal(a + x2, a + w, b + x2)) {
            return false;
        }
    }
    return true;
}

// The first frame presented since a caller said its page comes by itself
// that shows more than the pointer over the screen before is the page's
// first picture. One put up before a long wait (a presentation's
// pause) is seen only at the poll after it; the frame presented last is that
// one, or a later one at the same poll. However slowly the page builds (a
// busy machine, files read cold), it stands from that picture: a press made
// on the screen before while it built, late as it may be, is not the page's.
void Seite_Bild_Sehen()
{
    if (!Z.Seite_Bilder || Host_Present_Count() < Z.Seite_Bilder) return;
    if (Nur_Zeiger_Anders()) {
        Z.Seite_Bilder = Host_Present_Count() + 1;
        return;
    }
    Bild_Steht(Host_Present_Zeit_Us());
}

// A reader asks for a press while the page that comes by itself has shown
// nothing new: what is drawn now goes to the window first (a picture drawn
// since the last frame is the page's), and a screen that still shows nothing
// but the screen before is the page, up since the caller's word (drawn
// before it, or the same picture again).
void Seite_Gefragt()
{
    if (!Z.Seite_Bilder) return;
    Host_Present_Jetzt();
    Seite_Bild_Sehen();
    Z.Seite_Bilder = 0;
}

}  // namespace

Maus_Druck_Aufschub::Maus_Druck_Aufschub() : bis_(Z.Verbraucht_Bis) { Halten(); }

void Maus_Druck_Aufschub::Nachholen() { Halten(); }

namespace {

// The presses after number `ab` that no reader has spent, the oldest first,
// into `liste` (holding `*n` already, room for MAUS_KLICK_SPEICHER; when full
// the oldest go: the queue keeps no more either).
void Ungenommene(uint32_t ab, Maus_Druck_Aufschub::Gehalten* liste, int* n)
{
    if (int32_t(Z.Verbraucht_Bis - ab) > 0) ab = Z.Verbraucht_Bis;
    if (Z.Druck_Nummer - ab > uint32_t(MAUS_KLICK_SPEICHER)) ab = Z.Druck_Nummer - MAUS_KLICK_SPEICHER;
    for (uint32_t nr = ab; nr != Z.Druck_Nummer;) {
        const Klick_Eintrag* e = Eintrag_Von(++nr);
        if (!e || Ist_Verbraucht(*e)) continue;
        if (*n == MAUS_KLICK_SPEICHER) {
            std::copy(liste + 1, liste + *n, liste);
            --*n;
        }
        Maus_Druck_Aufschub::Gehalten& g = liste[(*n)++];
        g.taste = e->klick.Taste;
        g.x = e->klick.X;
        g.y = e->klick.Y;
        g.nummer = nr;
    }
}

}  // namespace

void Maus_Druck_Aufschub::Halten()
{
    // the window hands its events over only at a poll: a click made while
    // the round was busy has not reached the handler yet
    Host_Poll();
    Ungenommene(bis_, gehalten_, &anzahl_);
    // nor does the screen's own reader see them
    Maus_Druck_Loeschen();
    bis_ = Z.Druck_Nummer;
}

Maus_Druck_Aufschub::~Maus_Druck_Aufschub()
{
    // the presses made during the screen that it left go after the kept ones
    Ungenommene(bis_, gehalten_, &anzahl_);
    if (anzahl_ == 0) return;
    // each goes back with its own release, wherever it was made since; a
    // press no longer in the queue was let go where it was made, and only
    // the latest may still be held: it goes back last, held
    struct Los {
        bool los = true;
        int32_t x = 0, y = 0;
    } los[MAUS_KLICK_SPEICHER];
    for (int i = 0; i < anzahl_; i++) {
        const Gehalten& g = gehalten_[i];
        los[i] = {true, g.x, g.y};
        if (const Klick_Eintrag* e = Eintrag_Von(g.nummer); e && e->los) los[i] = {true, e->los_x, e->los_y};
        else if (g.nummer == Z.Druck_Nummer && Z.Tasten) los[i].los = false;
    }
    Maus_Druck_Loeschen();
    // given back now: the page that goes on, whenever its reader began, takes them
    const uint64_t jetzt = Host_Time_Us();
    for (int i = 0; i < anzahl_; i++) {
        Klick_Eintrag& e = Klick_Anhaengen(uint16_t(gehalten_[i].taste), gehalten_[i].x, gehalten_[i].y, jetzt);
        e.los = los[i].los;
        e.los_x = los[i].x;
        e.los_y = los[i].y;
    }
}

int Get_Maus_X()
{
    Poll_Maus();
    return Z.Gemeldet_X;
}

int Get_Maus_Y()
{
    Poll_Maus();
    return Z.Gemeldet_Y;
}

int Punkt_In_Rect(int px, int py, int x, int y, int w, int h)
{
    // a rectangle with a negative corner never holds the pointer; the far
    // ends in 64 bits, since a size read from a file may reach past 2^31
    const int64_t hx = px, hy = py;
    return x >= 0 && y >= 0 && x <= hx && hx <= int64_t(x) + w && y <= hy && hy <= int64_t(y) + h ? 1 : 0;
}

namespace {

// A test of a place of the screen, named for the host: after input the
// screen's round runs on until it tests a place again (Host_Poll_Stelle).
uint64_t Stelle(uint64_t art, std::initializer_list<int> werte)
{
    uint64_t k = art;
    for (int v : werte) k = (k ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
    return k | 1;
}

}  // namespace

int Maus_In_Rect(int x, int y, int w, int h)
{
    Host_Poll_Stelle(Stelle(1, {x, y, w, h}));
    Poll_Maus();
    return Punkt_In_Rect(Z.Hot_X, Z.Hot_Y, x, y, w, h);
}

void Maus_Hot_Spot(int* x, int* y)
{
    if (x) *x = Z.Hot_X;
    if (y) *y = Z.Hot_Y;
}

int Punkt_In_Circle(int px, int py, int cx, int cy, int d)
{
    const int64_t dx = int64_t(px) - cx, dy = int64_t(py) - cy;
    const uint64_t q = static_cast<uint64_t>(dx * dx + dy * dy);
    const uint64_t halb = static_cast<uint32_t>(d) >> 1;
    // sqrt(q) < halb, in whole numbers
    return q == 0 || q < halb * halb ? 1 : 0;
}

int Maus_In_Circle(int cx, int cy, int d)
{
    // the distance is taken where the hot spot stood before the poll
    const int x = Z.Hot_X, y = Z.Hot_Y;
    Host_Poll_Stelle(Stelle(2, {cx, cy, d}));
    Poll_Maus();
    return Punkt_In_Circle(x, y, cx, cy, d);
}

void Get_Maus_Delta(int* dx, int* dy, int* tasten)
{
    static int alt_x = 320, alt_y = 240;
    int x = Z.Gemeldet_X, y = Z.Gemeldet_Y;
    if (dx) *dx = alt_x - x;
    if (dy) *dy = alt_y - y;
    alt_x = x;
    alt_y = y;
    if (tasten) *tasten = Get_Maus_Status();
}

void Wait_Maus_Change()
{
    int x = Get_Maus_X(), y = Get_Maus_Y(), b = Get_Maus_Buttons();
    while (Get_Maus_X() == x && Get_Maus_Y() == y && Get_Maus_Buttons() == b) {
    }
}

// ---- Callbacks -----------------------------------------------------------------

void Mouse_Event_Handler(int bedingung, int tasten, int x, int y)
{
    if (++Z.Handler_Tiefe > 1 || Z.Sim_An || Z.Busy) {
        Z.Handler_Tiefe--;
        return;
    }
    const uint16_t vorher = Z.Tasten;
    Z.Tasten = Eine_Taste(tasten);
    if (!Z.Tasten && vorher) Los_Merken(Klemmen(x >> 2, Z.Irq_Map.Br), Klemmen(y >> 2, Z.Irq_Map.Ho));
    if (Z.Tasten && !vorher)
        Klick_Anhaengen(Z.Tasten, Klemmen(x >> 2, Z.Irq_Map.Br), Klemmen(y >> 2, Z.Irq_Map.Ho),
                        Maus_Treiber_Ereignis_Zeit());
    if (Z.Timer_Tiefe || Z.Haupt_Zeichnet) {
        Z.Handler_Tiefe--;
        return;
    }
    Z.Busy = 1;
    if (bedingung & MAUS_BEWEGT) {
        Z.Neu_X = Klemmen(x >> 2, Z.Irq_Map.Br);
        Z.Neu_Y = Klemmen(y >> 2, Z.Irq_Map.Ho);
        if (Z.Sichtbar) Irq_Zeiger_Bewegen();
        Hot_Spot_Setzen();
    }
    Z.Busy = 0;
    Z.Handler_Tiefe--;
}

int Timer_Interrupt()
{
    if (++Z.Timer_Tiefe > 1) {
        Z.Timer_Tiefe--;
        return 0;
    }
    Z.Ticks++;
    Pointer* p = Z.Aktuell;
    if (p) {
        if (p->Frames > 1 && Z.Ticks > p->Ticks && !Z.Busy && Z.Sichtbar && !Z.Haupt_Zeichnet) {
            Z.Busy = 1;
            p->Frame = p->Frame + 1 < p->Frames ? p->Frame + 1 : 0;
            Bank_Save();
            Irq_Hintergrund_Zurueck();
            Blit_Clock_Cell(p->Bild_Screen, p->Frame * p->Breite, 0, p->Breite, p->Hoehe, &Z.Irq_Screen,
                            Z.Gezeichnet_X, Z.Gezeichnet_Y, 0);
            Bank_Restore();
            Z.Busy = 0;
            Z.Ticks = 0;
        }
        if (Z.Sim_An && !Z.Haupt_Zeichnet) {
            Z.Neu_X = Klemmen(Z.Sim_X, Z.Irq_Map.Br);
            Z.Neu_Y = Klemmen(Z.Sim_Y, Z.Irq_Map.Ho);
            if (Z.Sichtbar) Irq_Zeiger_Bewegen();
            Hot_Spot_Setzen();
        }
        Anim_Slots_Zeigen();
        Uhr_Ticken();
    }
    Z.Timer_Tiefe--;
    return 0;
}

void Maus_Reset_Zustand()
{
    if (Z.Timer_Handle >= 0 && Host_Is_Open()) Host_Timer_Remove(Z.Timer_Handle);
    if (Z.Treiber_Zustand) Mem_Free(Z.Treiber_Zustand);
    // the presses go on counting: a group's note of the last one it looked
    // at must not meet the number of a press yet to come
    const uint32_t nummer = Z.Druck_Nummer, neustarts = Z.Neustarts;
    Z = Maus_Zustand_Record{};
    Z.Druck_Nummer = nummer;
    Z.Neustarts = neustarts + 1;
    Z.Verbraucht_Bis = nummer;
    for (Klick_Eintrag& e : Klick_Speicher) e = Klick_Eintrag{};
    StdPointer = UhrPointer = KrzPointer = Letzter_Pointer = nullptr;
    for (Anim_Slot_Record& s : Anim_Slot) s = Anim_Slot_Record{};
}

// ---- The ".ptr" file -----------------------------------------------------------

bool Pointer_Datei_Lesen(const uint8_t* daten, size_t groesse, Pointer_Datei& p)
{
    Byte_Leser l(daten, groesse);
    for (int32_t* v : {&p.breite, &p.hoehe, &p.frames, &p.ticks, &p.hot_x, &p.hot_y}) *v = l.i32();
    if (!l.ok()) return false;
    for (int32_t v : {p.breite, p.hoehe, p.frames})
        if (v <= 0 || v > POINTER_MAX_SEITE) return false;
    size_t n = static_cast<size_t>(p.breite) * static_cast<size_t>(p.frames) * static_cast<size_t>(p.hoehe);
    if (l.left() < n + sizeof p.palette) return false;
    p.pixel.assign(l.here(), l.here() + n);
    l.skip(n);
    l.bytes(p.palette, sizeof p.palette);
    return l.ok();
}

std::vector<uint8_t> Pointer_Datei_Bytes(const Pointer_Datei& p)
{
    Byte_Schreiber s;
    for (int32_t v : {p.breite, p.hoehe, p.frames, p.ticks, p.hot_x, p.hot_y}) s.i32(v);
    s.bytes(p.pixel.data(), p.pixel.size());
    s.bytes(p.palette, sizeof p.palette);
    return s.data();
}
