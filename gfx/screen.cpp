/*
 * Probes the video BIOS, opens one of four table modes and keeps the frame-buffer window on the
 * right memory bank. Detection fills Screen_Treiber_Modi and has to come first, because a slot
 * whose Set_Funktion is 0 is refused. Opening a mode copies its slot into Screen_Treiber, issues
 * the BIOS call, publishes the size and address in the Screen_ globals and from there fills
 * Screen_Bild. BIOS answers arrive in short-lived DOS blocks, tracked in a small table that gives
 * each one a real-mode address. Bank switches share Bank_Zustand, which remembers what each window
 * shows so that repeated requests cost nothing.
 */
#include "gfx/screen.h"

#include <cstring>

#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "platform/video/vesa.h"
#include "system/start.h"

namespace {

// Slot 0 is the plain VGA mode, and detection treats slots 1 to 3 as VESA modes. Each slot starts
// with function 0, so nothing can be opened before a scan.
const Screen_Modus_Slot MODI_START[SCREEN_SLOTS] = {
    {0, 0x13, 320, 200, 0, 64, 0, 0, 0},
    {0, 0x114, 800, 600, 0, 64, 0, 0, 0},
    {0, 0x111, 640, 480, 0, 64, 0, 0, 0},
    {0, 0x110, 640, 480, 0, 64, 0, 0, 0},
};

// What Map_VESA_LFB maps: enough for every mode of the table.
constexpr uint32_t LFB_ABBILDUNG = 1318912;

Bild_Map screen_map;

// The DOS memory table: one entry per live block (the extender's selector and
// the block's real-mode segment).
struct Dos_Block {
    // The selector is the key for reaching and releasing the memory; the segment is the key
    // callers hold, as segment x 16.
    uint16_t selektor;
    uint16_t segment;
    uint32_t paragraphen;
};
constexpr int DOS_BLOECKE = 32;
Dos_Block dos_tabelle[DOS_BLOECKE];
// Live entries are packed at indices 0 to dos_anzahl - 1.
uint8_t dos_anzahl = 0;

// Real-mode addresses of the DOS blocks, for the BIOS that writes into them.
uint8_t* Dos_Real_Speicher(uint32_t linear, uint32_t laenge)
{
    // The whole range must lie inside one block, otherwise the result is null. The end is summed
    // in 64 bits so that a large `linear` plus `laenge` cannot wrap round and pass the test.
    for (int i = 0; i < dos_anzahl; i++) {
        uint32_t start = static_cast<uint32_t>(dos_tabelle[i].segment) * 16;
        uint32_t groesse = dos_tabelle[i].paragraphen * 16;
        if (linear >= start && static_cast<uint64_t>(linear) + laenge <= static_cast<uint64_t>(start) + groesse) {
            uint8_t* p = Dos_Block_Speicher(dos_tabelle[i].selektor);
            return p ? p + (linear - start) : nullptr;
        }
    }
    return nullptr;
}

uint16_t Ax(const Real_Regs& r) { return static_cast<uint16_t>(r.eax); }
// Assembled byte by byte, low byte first, so the field needs no alignment: bytes 4F 00 give
// 0x004F.
uint16_t Word_At(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Dword_At(const uint8_t* p) { return Word_At(p) | (static_cast<uint32_t>(Word_At(p + 2)) << 16); }

void Set_Es_Di(Real_Regs& r, uint32_t adresse)
{
    // Splits a linear address into segment and an offset below 16. A DOS block starts on a
    // paragraph, so 0x9FEF0 becomes 9FEF:0000.
    r.es = static_cast<uint16_t>(adresse >> 4);
    r.edi = adresse & 15;
}

// Is `modus` in the controller's mode list (far pointer at 0x0E of the block)?
// The walk stops at the end mark, or where the list leaves readable memory.
template <typename Fn>
void Modus_Liste_Durchgehen(const uint8_t* info, Fn fn)
{
    // Far pointer to linear address: segment 0xC000 with offset 0x1234 gives 0xC1234. The count
    // limit ends the walk even when no end mark turns up.
    uint32_t liste = static_cast<uint32_t>(Word_At(info + 0x10)) * 16 + Word_At(info + 0x0E);
    for (uint32_t i = 0; i < 0x8000; i++) {
        const uint8_t* p = Vesa_Real_Ptr(liste + i * 2, 2);
        if (!p) return;
        uint16_t m = Word_At(p);
        if (m == 0xFFFF) return;
        fn(m);
    }
}

// One bank switch of the write (fenster_art 0) or read (1) kind.
void Bank_Setzen(uint16_t bank, uint16_t fenster_art, bool pm)
{
    // The requested bank is compared with the remembered one, and the BIOS is called only when
    // they differ. Letztes_Fenster is updated even without a switch, because Bank_Restore uses it
    // to choose the window. Busy brackets the whole change, including the moment when the record
    // already names the new bank but the card does not show it yet.
    if (bank == 0xFFFF) return;
    Bank_Zustand.Busy = 1;
    Bank_Zustand.Letztes_Fenster = fenster_art;
    uint16_t& aktuell = fenster_art == 0 ? Bank_Zustand.Schreib_Bank : Bank_Zustand.Lese_Bank;
    if (bank != aktuell) {
        aktuell = bank;
        Real_Regs r;
        r.eax = 0x4F05;
        r.ebx = fenster_art == 0 ? Screen_Treiber.Schreib_Fenster : Screen_Treiber.Lese_Fenster;
        r.edx = bank;
        if (pm)
            Vesa_PM_Call(Screen_Treiber.PM_Fenster, r);
        else
            Dpmi_Real_Int(0x10, r);
    }
    Bank_Zustand.Busy = 0;
}

// 0 means an unknown mode; Screen_Open then leaves the picture's depth as it was.
int Tiefe_Von_Modus(uint32_t modus)
{
    switch (modus) {
    case 0x110:
    case 0x113:
    case 0x116: return 15;
    case 0x111:
    case 0x114:
    case 0x117: return 16;
    case 0x13:
    case 0x101:
    case 0x103:
    case 0x105: return 8;
    default: return 0;
    }
}

}  // namespace

Screen_Modus_Slot Screen_Treiber_Modi[SCREEN_SLOTS] = {MODI_START[0], MODI_START[1], MODI_START[2], MODI_START[3]};
Screen_Treiber_Zustand Screen_Treiber{};
uint16_t Bank_Tabelle[BANK_EINTRAEGE];
// 0xFFFF matches no bank that Bank_Setzen accepts, so the first real request always reaches the
// card.
Bank_Zustand_Record Bank_Zustand{0xFFFF, 0xFFFF, 0, 0, 0, 0xFFFF, 0xFFFF, 0};
int32_t Screen_Breite = 640;
int32_t Screen_Hoehe = 480;
uint8_t* Screen_Adresse = nullptr;
uint8_t Grafik_An = 0;
uint32_t Screen_Banked = 0;
uint32_t Screen_Meldungen = 1;
uint8_t Farbtiefe = 0;
uint8_t Screen_Palette[768];
Bild Screen_Bild{&screen_map, 0, nullptr, 0};

const Screen_Modus_Name Screen_Modus_Liste[SCREEN_MODUS_ANZAHL] = {
    {0x13, "320x200x8"},    {0x101, "640x480x8"},  {0x110, "640x480x15"},  {0x111, "640x480x16"},
    {0x103, "800x600x8"},   {0x113, "800x600x15"}, {0x114, "800x600x16"},  {0x105, "1024x768x8"},
    {0x116, "1024x768x15"}, {0x117, "1024x768x16"},
};

// Farbtiefe is deliberately absent here, since it outlives resets. The closing loop ends because
// freeing the address of entry 0 always finds that entry and shortens the table by one.
void Screen_Reset()
{
    for (int i = 0; i < SCREEN_SLOTS; i++) Screen_Treiber_Modi[i] = MODI_START[i];
    Screen_Treiber = Screen_Treiber_Zustand{};
    std::memset(Bank_Tabelle, 0, sizeof Bank_Tabelle);
    Bank_Zustand = Bank_Zustand_Record{0xFFFF, 0xFFFF, 0, 0, 0, 0xFFFF, 0xFFFF, 0};
    Screen_Breite = 640;
    Screen_Hoehe = 480;
    Screen_Adresse = nullptr;
    Grafik_An = 0;
    Screen_Banked = 0;
    Screen_Meldungen = 1;
    std::memset(Screen_Palette, 0, sizeof Screen_Palette);
    screen_map = Bild_Map{};
    Screen_Bild = Bild{&screen_map, 0, nullptr, 0};
    while (dos_anzahl > 0) Dos_Mem_Free(static_cast<uint32_t>(dos_tabelle[0].segment) * 16);
}

void Dpmi_Real_Int(int nummer, Real_Regs& r)
{
    // no stack words: the extender supplies the real-mode stack
    r.ss = 0;
    r.sp = 0;
    // Other interrupt numbers do nothing, and the caller gets its general registers back
    // unchanged.
    if (nummer == 0x10) Vesa_Int10(r);
}

uint32_t Dos_Mem_Alloc(uint32_t paragraphen)
{
    // The upper limit keeps the size within a 16-bit paragraph count; 0 serves as the failure
    // result because no block is ever placed at address 0.
    if (dos_anzahl >= DOS_BLOECKE || paragraphen == 0 || paragraphen > 0xFFFF) return 0;
    uint16_t sel = Dos_Block_Alloc(paragraphen);
    if (sel == 0) return 0;
    // The block's real-mode segment: from the top of conventional memory
    // down, clear of the blocks that are live.
    int64_t segment = 0xA000 - static_cast<int64_t>(paragraphen);
    // Each collision moves the candidate directly below the block it hit and restarts the check,
    // as the new place may overlap another one. With 17 paragraphs live at 0x9FEF, a request for
    // 32 starts at 0x9FE0, collides, moves to 0x9FCF and returns 0x9FCF0. The candidate only ever
    // moves down, so the search ends.
    for (bool verschoben = true; verschoben && segment > 0x40;) {
        verschoben = false;
        for (int i = 0; i < dos_anzahl; i++) {
            int64_t s = dos_tabelle[i].segment;
            if (s < segment + paragraphen && segment < s + dos_tabelle[i].paragraphen) {
                segment = s - paragraphen;
                verschoben = true;
            }
        }
    }
    // No room is left, so the memory already obtained must be given back before failing.
    if (segment <= 0x40) {
        Dos_Block_Free(sel);
        return 0;
    }
    dos_tabelle[dos_anzahl++] = {sel, static_cast<uint16_t>(segment), paragraphen};
    Vesa_Set_Real_Speicher(Dos_Real_Speicher);
    return static_cast<uint32_t>(segment) * 16;
}

// An address that belongs to no live block, including the 0 of a failed allocation, is ignored.
// Later entries move up to keep the table packed.
void Dos_Mem_Free(uint32_t adresse)
{
    uint32_t segment = adresse / 16;
    for (int i = 0; i < dos_anzahl; i++) {
        if (dos_tabelle[i].segment != segment) continue;
        Dos_Block_Free(dos_tabelle[i].selektor);
        for (int j = i; j + 1 < dos_anzahl; j++) dos_tabelle[j] = dos_tabelle[j + 1];
        dos_anzahl--;
        return;
    }
}

int Check_VGA()
{
    Real_Regs r;
    r.eax = 0x1A00;
    Dpmi_Real_Int(0x10, r);
    // A BIOS that knows function 1Ah echoes 0x1A in AL.
    return (r.eax & 0xFF) == 0x1A;
}

// Marks the listed modes first, then queries each VESA slot and withdraws those that fail. It does
// not clear old marks itself; Vesa_Scan does that before calling it. The same 272-byte block takes
// both kinds of answer, so the mode list must be walked before the block is cleared for the first
// mode query.
int Vesa_Detect()
{
    uint32_t blk = Dos_Mem_Alloc(17);
    if (blk == 0) return 0;
    uint8_t* info = Vesa_Real_Ptr(blk, 272);
    Real_Regs r;
    r.eax = 0x4F00;
    Set_Es_Di(r, blk);
    Dpmi_Real_Int(0x10, r);
    if (Ax(r) != 0x004F || !info) {
        Dos_Mem_Free(blk);
        return 0;
    }
    Modus_Liste_Durchgehen(info, [](uint16_t m) {
        for (int s = 1; s < SCREEN_SLOTS; s++)
            if (m == Screen_Treiber_Modi[s].Modus) Screen_Treiber_Modi[s].Set_Funktion = 0x4F02;
    });
    bool brauchbar = false;
    for (int s = 1; s < SCREEN_SLOTS; s++) {
        Screen_Modus_Slot& slot = Screen_Treiber_Modi[s];
        // Cleared for each slot so that a call that writes nothing leaves attribute bit 0 unset,
        // instead of showing the previous slot's data.
        std::memset(info, 0, 256);
        r = Real_Regs{};
        r.eax = 0x4F01;
        r.ecx = slot.Modus;
        Set_Es_Di(r, blk);
        Dpmi_Real_Int(0x10, r);
        uint16_t attr = Word_At(info);
        if (!(attr & 1) || Ax(r) != 0x004F) {
            slot.Set_Funktion = 0;
            continue;
        }
        uint8_t win_a = info[0x02];
        // Bit 0 says window A exists, bit 1 that it can be read, bit 2 that it can be written.
        // With 7 both uses go to window A; with 3 reading uses A and writing uses B.
        slot.Schreib_Fenster = (win_a & 0x05) == 0x05 ? 0 : 1;
        slot.Lese_Fenster = (win_a & 0x03) == 0x03 ? 0 : 1;
        slot.Zeilen_Bytes = Word_At(info + 0x10);
        slot.Granularitaet = Word_At(info + 0x04);
        // The bank table divides by this value, so it must not stay 0.
        if (slot.Granularitaet == 0) slot.Granularitaet = 64;
        slot.Lfb_Physisch = (attr & 0x80) ? Dword_At(info + 0x28) : 0;
        // A mode that answers the query but was not in the controller's list still has function 0
        // and does not count.
        if (slot.Set_Funktion) brauchbar = true;
    }
    if (brauchbar) {
        Screen_Treiber.PM_Fenster = 0;
        r = Real_Regs{};
        r.eax = 0x4F0A;
        r.ebx = 0;
        Dpmi_Real_Int(0x10, r);
        if (Ax(r) == 0x004F) {
            uint32_t tabelle = static_cast<uint32_t>(r.es) * 16 + (r.edi & 0xFFFF);
            // The table's first word is the window function's offset from the table itself: a
            // table at 0xC0100 holding 0x0020 gives 0xC0120.
            if (const uint8_t* t = Vesa_Real_Ptr(tabelle, 2)) Screen_Treiber.PM_Fenster = tabelle + Word_At(t);
        }
        Screen_Treiber.Adapter = 2;
    }
    Dos_Mem_Free(blk);
    return brauchbar ? 1 : 0;
}

// Clears the marks before probing, so a mode that has gone does not stay available. Vesa_Detect
// runs last because it raises the adapter from 1 to 2 when it finds a usable mode.
void Vesa_Scan()
{
    for (Screen_Modus_Slot& s : Screen_Treiber_Modi) {
        s.Set_Funktion = 0;
        s.Zeilen_Bytes = 0;
        s.Granularitaet = 64;
    }
    Screen_Treiber.Adapter = 0;
    if (Check_VGA()) {
        Screen_Treiber_Modi[0].Set_Funktion = 0x13;
        Screen_Treiber.Adapter = 1;
    }
    Vesa_Detect();
}

int Vesa_Init()
{
    // VGA alone is not enough: without a usable VESA mode the result is 0. The closing scan
    // rebuilds the table from cleared marks and adds slot 0, which Vesa_Detect never touches.
    if (!Check_VGA()) return 0;
    if (!Vesa_Detect()) return 0;
    Vesa_Scan();
    return 1;
}

int Init_Grafik() { return Vesa_Init(); }

uint8_t* Map_VESA_LFB(uint32_t modus)
{
    bool bekannt = (modus >= 0x100 && modus <= 0x105) || modus == 0x107 || (modus >= 0x110 && modus <= 0x116);
    if (!bekannt) return nullptr;
    uint32_t blk = Dos_Mem_Alloc(32);
    if (blk == 0) return nullptr;
    uint8_t* info = Vesa_Real_Ptr(blk, 512);
    Real_Regs r;
    r.eax = 0x4F00;
    Set_Es_Di(r, blk);
    Dpmi_Real_Int(0x10, r);
    bool gelistet = false;
    // Without the signature the list pointer means nothing, so the mode counts as not listed.
    if (info && std::memcmp(info, "VESA", 4) == 0)
        Modus_Liste_Durchgehen(info, [&](uint16_t m) { gelistet |= m == modus; });
    uint8_t* adresse = nullptr;
    if (gelistet) {
        r = Real_Regs{};
        r.eax = 0x4F01;
        r.ecx = modus;
        Set_Es_Di(r, blk);
        Dpmi_Real_Int(0x10, r);
        uint32_t phys = Dword_At(info + 0x28);
        if (phys != 0) adresse = Vesa_Map_Physical(phys, LFB_ABBILDUNG);
    }
    // The mapping does not depend on the block, which is released on success and failure alike.
    Dos_Mem_Free(blk);
    return adresse;
}

// Prepares Screen_Treiber without switching the card. Slot 0 is neither linear nor banked: its 320
// x 200 = 64000 bytes fit into the 64 KB window. The other slots try the linear buffer first and
// fall back to banks when there is none, NOLINEAR is set or mapping fails.
void Vesa_Select_Mode(int slot)
{
    const Screen_Modus_Slot& s = Screen_Treiber_Modi[slot];
    Screen_Treiber_Zustand& t = Screen_Treiber;
    t.Banked = 0;
    t.Set_Funktion = s.Set_Funktion;
    t.Modus = s.Modus;
    t.Breite = s.Breite;
    t.Hoehe = s.Hoehe;
    t.Schreib_Fenster = s.Schreib_Fenster;
    t.Lese_Fenster = s.Lese_Fenster;
    t.Zeilen_Bytes = static_cast<int32_t>(s.Zeilen_Bytes);
    t.Bank_Tabelle = Bank_Tabelle;
    t.Start = Vesa_Real_Ptr(0xA0000, 0x10000);
    t.Ende = t.Start + 0x10000;
    t.Lfb_Physisch = 0;
    t.Lfb_Linear = nullptr;
    t.Bank_Schreiben = nullptr;
    t.Bank_Lesen = nullptr;
    if (slot != 0) {
        uint8_t* lfb = nullptr;
        if (s.Lfb_Physisch != 0 && !Start_Flags.NOLINEAR) lfb = Map_VESA_LFB(s.Modus);
        if (lfb) {
            t.Lfb_Physisch = s.Lfb_Physisch;
            t.Lfb_Linear = lfb;
            // Bit 14 in the mode number asks the VESA BIOS for the linear buffer when
            // Vesa_Set_Mode passes it on.
            t.Modus |= 0x4000;
            t.Start = lfb;
            t.Ende = lfb + static_cast<size_t>(t.Zeilen_Bytes) * static_cast<size_t>(t.Hoehe);
            t.Bank_Tabelle = reinterpret_cast<uint16_t*>(lfb);
        } else {
            t.Banked = 1;
            bool pm = t.PM_Fenster != 0;
            t.Bank_Schreiben = pm ? Bank_Write_PM : Bank_Write_Int10;
            // With one window for both uses, reads go through the write function too, so a single
            // remembered bank describes the window.
            if (t.Lese_Fenster == t.Schreib_Fenster)
                t.Bank_Lesen = t.Bank_Schreiben;
            else
                t.Bank_Lesen = pm ? Bank_Read_PM : Bank_Read_Int10;
        }
    }
    t.Fenster_Groesse = static_cast<uint32_t>(t.Ende - t.Start);
    if (t.Zeilen_Bytes == 0) t.Zeilen_Bytes = t.Breite;
    if (t.Banked) {
        uint32_t gran = s.Granularitaet ? s.Granularitaet : 64;
        // Bank numbers count in granules: at 64 KB entry 3 is 3, at 4 KB it is 3 x 16 = 48.
        for (int i = 0; i < BANK_EINTRAEGE; i++) Bank_Tabelle[i] = static_cast<uint16_t>(i * (64 / gran));
    }
}

// A refused mode returns before any driver state or screen value changes.
int Vesa_Set_Mode(uint32_t modus)
{
    int slot = -1;
    for (int i = 0; i < SCREEN_SLOTS; i++)
        if (Screen_Treiber_Modi[i].Modus == modus && Screen_Treiber_Modi[i].Set_Funktion != 0) slot = i;
    if (slot < 0) {
        if (Screen_Meldungen) Text_Ausgabe("Modus nicht vorhanden!\n");
        return 0;
    }
    Vesa_Select_Mode(slot);
    Real_Regs r;
    // For VGA this is function 0 with mode 0x13 in AL; for VESA it is 0x4F02, which takes the mode
    // from BX.
    r.eax = Screen_Treiber.Set_Funktion;
    r.ebx = Screen_Treiber.Modus;
    Dpmi_Real_Int(0x10, r);
    // The mode switch makes the remembered banks meaningless; forgetting them forces the next
    // request through to the card.
    Bank_Zustand.Lese_Bank = 0xFFFF;
    Bank_Zustand.Schreib_Bank = 0xFFFF;
    Screen_Breite = Screen_Treiber.Breite;
    Screen_Hoehe = Screen_Treiber.Hoehe;
    Screen_Adresse = Screen_Treiber.Start;
    Screen_Banked = Screen_Treiber.Banked;
    Grafik_An = 1;
    return 3;
}

// A hit overwrites Screen_Treiber, while the card, Screen_Breite, Screen_Hoehe and Screen_Adresse
// stay as they are.
int Screen_Mode_Available(uint32_t modus)
{
    for (int i = 0; i < SCREEN_SLOTS; i++) {
        if (Screen_Treiber_Modi[i].Modus == modus && Screen_Treiber_Modi[i].Set_Funktion != 0) {
            Vesa_Select_Mode(i);
            return 1;
        }
    }
    return 0;
}

bool Screen_Da() { return Grafik_An && Screen_Bild.Map && Screen_Bild.Map->Pixel; }

// `b` must already have a map. Depth and bytes per line are left to the caller.
void Init_Screen_Bild(Bild* b)
{
    b->Map->Br = Screen_Breite;
    b->Map->Ho = Screen_Hoehe;
    b->Map->Pixel = Screen_Adresse;
    b->Screen_Marke = 255;
}

int Screen_Open(uint32_t modus)
{
    // The picture is refilled after a refusal too; the globals then still hold the values from
    // before the call. The palette is cleared in both cases.
    int erg = Vesa_Set_Mode(modus);
    Init_Screen_Bild(&Screen_Bild);
    std::memset(Screen_Palette, 0, sizeof Screen_Palette);
    // A refused mode keeps the depth of the mode that is open: the picture
    // still describes that mode's memory.
    int tiefe = erg ? Tiefe_Von_Modus(modus) : 0;
    if (tiefe) Screen_Bild.Map->Tiefe = static_cast<uint8_t>(tiefe);
    Screen_Bild.Map->Zeilen_Bytes = Screen_Bild.Map->Br * Bytes_Pro_Pixel(Screen_Bild.Map->Tiefe);
    return erg;
}

void Screen_Close()
{
    Real_Regs r;
    r.eax = 0x0003;
    Dpmi_Real_Int(0x10, r);
    // The screen picture keeps its old address; this flag alone makes Screen_Da answer false.
    Grafik_An = 0;
}

void Wait_Retrace(int) {}

void Bank_Write_Int10(uint16_t bank) { Bank_Setzen(bank, 0, false); }
void Bank_Read_Int10(uint16_t bank) { Bank_Setzen(bank, 1, false); }
void Bank_Write_PM(uint16_t bank) { Bank_Setzen(bank, 0, true); }
void Bank_Read_PM(uint16_t bank) { Bank_Setzen(bank, 1, true); }

// There is a single set of saved values, so a second save before the restore would overwrite the
// first.
void Bank_Save()
{
    if (!Screen_Banked) return;
    Bank_Zustand.Irq_Zeichnen = 1;
    Bank_Zustand.Gesichert_Fenster = Bank_Zustand.Letztes_Fenster;
    Bank_Zustand.Gesichert_Schreib = Bank_Zustand.Schreib_Bank;
    Bank_Zustand.Gesichert_Lese = Bank_Zustand.Lese_Bank;
}

void Bank_Restore()
{
    // Puts back the window used last before the save. Where reading and writing share a window
    // this is always the write branch, and a saved 0xFFFF means there was no bank to return to.
    if (!Screen_Banked) return;
    // Everything runs on the main thread here, so a switch in progress cannot
    // be met; the busy flag is always clear at this point.
    if (Bank_Zustand.Gesichert_Fenster == 1 && Bank_Zustand.Gesichert_Lese != 0xFFFF)
        Screen_Treiber.Bank_Lesen(Bank_Zustand.Gesichert_Lese);
    else if (Bank_Zustand.Gesichert_Fenster == 0 && Bank_Zustand.Gesichert_Schreib != 0xFFFF)
        Screen_Treiber.Bank_Schreiben(Bank_Zustand.Gesichert_Schreib);
    Bank_Zustand.Irq_Zeichnen = 0;
}

