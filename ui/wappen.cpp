/*
 * Loads, caches and draws the club crests and the flags shown for clubs without one, and swaps a
 * club's crest for a picture file or back again. Drawing by club starts in Get_Wappen_Nummer,
 * whose result picks a file, a record or an icon cell. A crest exists in several forms: a cache
 * record, a turning strip, an icon, a low-memory icon and a large picture. A swap prepares them as
 * temporary files in a Tausch_Satz and renames them only once all are written. The icon and small
 * flag sheets are shared state and must be loaded before they can be drawn from.
 */
#include "ui/wappen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/pcx.h"
#include "gfx/bild.h"
#include "platform/dos/dos.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/bildschirm.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "gfx/auslagern.h"
#include "gfx/primitive.h"

// The whole icon sheet, one 24 x 24 cell per crest. It stays null in low-memory mode, where
// Get_Wappen_Symbol reads single icons from a file instead.
Bild* Wappen_Symbole = nullptr;
// One row of small flags, indexed from 0. While it is null, Draw_Fahne_Mini draws nothing.
Bild* Fahnen_Mini = nullptr;

namespace {

constexpr const char* CACHE_NAME = "wappen.img";
constexpr const char* ICON_NAME = "wapicons.all";
constexpr const char* LOMEM_NAME = "lomemwap.img";
constexpr const char* MINI_NAME = "flagmini.all";
constexpr const char* HAND_NAME = "hand.img";
constexpr const char* HAUPTMENU_NAME = "hghauptm.all";

// Two separate ranges of club numbers have a crest; a club outside both gets a flag. The test also
// guards the index into Wappen_Nummer, so it has to come before that table is read.
bool Hat_Wappen(int verein)
{
    return (verein >= 0 && verein < LIGA_VEREINE_DEUTSCH) || (verein >= LIGA_VEREINE && verein < STADION_VEREINE);
}

// A copy of the path (Make_Path hands out one shared buffer).
std::string Pfad(const char* name, int verzeichnis)
{
    const char* p = Make_Path(name, verzeichnis);
    // A null path becomes an empty string, because a std::string must not be built from a null
    // pointer.
    return p ? p : "";
}

std::string Strip_Pfad(int nummer)
{
    char name[16];
    Wappen_Strip_Name(name, nummer);
    return Pfad(name, DIR_WAPPEN);
}

// A file path below the data root: "<root>\<folder>\<name>".
std::string Wurzel_Pfad(const char* ordner, const char* name)
{
    std::string s = Daten_Wurzel;
    // With an empty root the result stays relative, such as wappen\w05.all; a leading backslash
    // would make it start at the root of the drive.
    if (!s.empty() && s.back() != '\\') s += '\\';
    return s + ordner + "\\" + name;
}

// The rows of a 15- or 16-bit picture as bytes without gaps.
std::vector<uint8_t> Zeilen(const Bild* b)
{
    const Bild_Map& m = *b->Map;
    // Rows in memory may be Zeilen_Bytes apart, which can be more than their pixels need. Only the
    // pixel part is copied: a 24 x 24 icon gives 24 * 2 = 48 bytes a row and 1,152 in all.
    const size_t zeile = static_cast<size_t>(m.Br) * Bytes_Pro_Pixel(m.Tiefe);
    std::vector<uint8_t> aus;
    for (int y = 0; y < m.Ho; y++) {
        const uint8_t* p = m.Pixel + static_cast<size_t>(y) * m.Zeilen_Bytes;
        aus.insert(aus.end(), p, p + zeile);
    }
    return aus;
}

// The picture scaled to w x h in a new picture of its depth (null: no memory).
Bild* Skaliert(Bild* quelle, int w, int h)
{
    // Null is passed through here and in Umgewandelt, so a chain of load, convert and scale needs
    // just one check at its end.
    if (!quelle) return nullptr;
    Bild* b = Alloc_Bild(w, h, quelle->Map->Tiefe);
    if (b) Scale_Bild(quelle, b, w, h);
    return b;
}

// A new picture of the other 16/15-bit depth with the same pixels converted.
Bild* Umgewandelt(const Bild* quelle, int tiefe)
{
    if (!quelle) return nullptr;
    Bild* b = Alloc_Bild(quelle->Map->Br, quelle->Map->Ho, tiefe);
    // A failed conversion must not hand out a half-filled picture, so it is freed and the caller
    // gets what Free_Bild returns in its place.
    if (b && !Convert_Bild(quelle, b, 0)) b = Free_Bild(b);
    return b;
}

bool Datei_Schreiben(const std::string& pfad, const std::vector<uint8_t>& bytes)
{
    FILE* f = Dos_fopen(pfad.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, since buffered bytes may fail to reach the disk only at this point.
    return std::fclose(f) == 0 && ok;
}

// The files of one exchange: each written under a temporary name of its
// directory, then all renamed into place.
class Tausch_Satz {
public:
    // Clears away what a failed or abandoned exchange left behind. Einsetzen empties the temporary
    // name of each file it has put into place, so what remains here are the files that were never
    // renamed.
    ~Tausch_Satz()
    {
        for (const Eintrag& e : dateien_) Dos_Remove(e.temp.c_str());
    }
    // The temporary path for the final one (same directory).
    std::string Neu(const std::string& ziel)
    {
        // Everything up to the last backslash is kept, so the later rename stays within one
        // directory. A path without a backslash gives npos + 1 = 0 and thus an empty directory
        // part.
        std::string temp = ziel.substr(0, ziel.rfind('\\') + 1);
        char name[16];
        // The running number keeps the names of one exchange apart: the first file becomes
        // wtausch0.tmp, the second wtausch1.tmp.
        std::snprintf(name, sizeof name, "wtausch%d.tmp", static_cast<int>(dateien_.size()));
        temp += name;
        // The entry is recorded before the caller writes the file, so the destructor also removes
        // one that was only partly written.
        dateien_.push_back({temp, ziel});
        return temp;
    }
    bool Bytes(const std::string& ziel, const std::vector<uint8_t>& bytes) { return Datei_Schreiben(Neu(ziel), bytes); }
    bool Bilder(const std::string& ziel, const Bild* p16, const Bild* p15)
    {
        // Both depths must exist before Neu is called; otherwise an entry would be recorded for a
        // file that is never written.
        return p16 && p15 && Save_All(Neu(ziel).c_str(), p16, p15, nullptr) == 1;
    }
    // Renames every file into place; false at the first that cannot be.
    bool Einsetzen()
    {
        for (Eintrag& e : dateien_) {
            if (Dos_Rename(e.temp.c_str(), e.ziel.c_str()) != 0) return false;
            // The image cache may still hold the replaced file under this path. Unless it is
            // dropped, later reads could go on returning the old crest.
            Mem_Liste_Vergessen(e.ziel.c_str());
            e.temp.clear();
        }
        return true;
    }

private:
    struct Eintrag {
        std::string temp, ziel;
    };
    std::vector<Eintrag> dateien_;
};

// The icon sheets in both depths with the 24 x 24 icon put into cell n - 1 by
// `setzen`, written through the exchange.
template <typename Fn>
bool Icons_Tauschen(Tausch_Satz& satz, int nummer, Fn setzen)
{
    const std::string pfad = Pfad(ICON_NAME, DIR_GRAFIK);
    Bild* sheet16 = Load_All(pfad.c_str(), nullptr, 16, 1);
    Bild* sheet15 = Load_All(pfad.c_str(), nullptr, 15, 1);
    bool ok = sheet16 && sheet15;
    if (ok) {
        // Crest numbers start at 1 and cells at 0, so crest 1 lies at x = 0, y = 0. A number of 0
        // would give a negative column, so callers must pass at least 1.
        const int x = (nummer - 1) % WAPPEN_ICONS_ZEILE * WAPPEN_ICON, y = (nummer - 1) / WAPPEN_ICONS_ZEILE * WAPPEN_ICON;
        uint16_t ecke16, ecke15;
        // Crest 1's cell covers the sheet's top-left pixel. Its value is saved in both depths
        // before setzen draws, because drawing there would otherwise change the transparent colour
        // of the whole sheet.
        std::memcpy(&ecke16, sheet16->Map->Pixel, 2);
        std::memcpy(&ecke15, sheet15->Map->Pixel, 2);
        setzen(sheet16, 16, x, y);
        setzen(sheet15, 15, x, y);
        // the top-left pixel is the sheet's transparent key
        std::memcpy(sheet16->Map->Pixel, &ecke16, 2);
        std::memcpy(sheet15->Map->Pixel, &ecke15, 2);
        Debug_Zeile(ICON_NAME, 1, Farb_Tabelle[FARBE_STANDARD]);
        ok = satz.Bilder(pfad, sheet16, sheet15);
    }
    Free_Bild(sheet16);
    Free_Bild(sheet15);
    return ok;
}

// Icon n - 1 of the low-memory icon file replaced, when that file exists.
bool Lomem_Tauschen(Tausch_Satz& satz, int nummer, const Bild* icon)
{
    const std::string pfad = Pfad(LOMEM_NAME, DIR_DATEN);
    std::vector<uint8_t> bytes;
    // A missing file counts as success: there is nothing to replace, and Load_Wappen_Symbole
    // builds it from the icon sheet when low-memory mode needs it.
    if (!Datei_Vorhanden(pfad.c_str())) return true;
    if (!Datei_Lesen(pfad.c_str(), bytes) || !icon) return false;
    const size_t ab = static_cast<size_t>(nummer - 1) * WAPPEN_ICON_SATZ;
    std::vector<uint8_t> px = Zeilen(icon);
    // A file that ends before this record is lengthened with zero bytes, so the copy below stays
    // inside the buffer.
    if (bytes.size() < ab + px.size()) bytes.resize(ab + px.size());
    std::memcpy(bytes.data() + ab, px.data(), px.size());
    return satz.Bytes(pfad, bytes);
}

void Icons_Neu_Laden()
{
    // Without a loaded sheet there is nothing to refresh. The old one has to be freed first,
    // because Load_Wappen_Symbole returns at once while the pointer is set.
    if (!Wappen_Symbole) return;
    Free_Wappen_Symbole();
    Load_Wappen_Symbole();
}

}  // namespace

// Pads to two digits: 5 gives w05.all and 12 gives w12.all. The target must hold at least 16
// characters, here and in the two name functions below.
void Wappen_Strip_Name(char* ziel, int nummer)
{
    std::snprintf(ziel, 16, nummer < 10 ? "w0%d.all" : "w%d.all", nummer);
}

void Fahne_Name(char* ziel, int nummer)
{
    std::snprintf(ziel, 16, nummer < 10 ? "flag0%d.all" : "flag%d.all", nummer);
}

// Three digits and a t, so crest 7 gives 007t.all. The remainder by 1000 keeps the number from
// growing past three digits.
void Wappen_Gross_Name(char* ziel, int nummer) { std::snprintf(ziel, 16, "%03ut.all", static_cast<unsigned>(nummer) % 1000u); }

// Width in pixels of the crest in frame i of the turning strip: it grows up to the face-on frame
// and shrinks after it. With a side of 56, frame 10 on the way up gives 100 * 10 / 56 = 17, and
// ten frames past the full one 56 - 17 = 39. The first and last frames are 1 pixel wide.
int Wappen_Frame_Breite(int i)
{
    int f;
    if (i <= 0 || i >= WAPPEN_FRAMES - 1)
        f = 1;
    else if (i < WAPPEN_VOLL_FRAME)
        f = 100 * i / WAPPEN_SEITE;
    else if (i == WAPPEN_VOLL_FRAME)
        f = WAPPEN_SEITE;
    else
        f = WAPPEN_SEITE - 100 * (i - WAPPEN_VOLL_FRAME) / WAPPEN_SEITE;
    // Both slopes can overshoot. At 32 steps 100 * 32 / 56 is 57, which is over the side on the
    // way up and gives -1 on the way down, so the result is held between 1 and the side.
    if (f > WAPPEN_SEITE) f = WAPPEN_SEITE;
    return f < 1 ? 1 : f;
}

// Sets flagge to 0 and returns a crest number, or sets it to 1 and returns a flag number. The
// stored crest number is raised by one, so crest n uses icon cell n - 1. Flag numbers start at 0:
// they match the cells of the small flag sheet, while the flag files count one higher.
int32_t Get_Wappen_Nummer(int verein, int32_t* flagge)
{
    *flagge = 0;
    if (Hat_Wappen(verein)) return static_cast<int32_t>(Get_Feld(Wappen_Nummer[verein], W_NUMMER)) + 1;
    *flagge = 1;
    // The team at NATIONALTEAM_HEIM + 4 gets flag number 4, which is file flag05.all and cell 4 of
    // the small sheet. Other clubs without a crest use their Get_Liga_Stufe value as the flag
    // number.
    if (verein >= NATIONALTEAM_HEIM) return verein - NATIONALTEAM_HEIM;
    return Get_Liga_Stufe(verein);
}

// ---- The 56 x 56 crest ----------------------------------------------------------

namespace {

// The face-on crest of a strip in the depth, key applied, or null.
Bild* Strip_Wappen(const char* pfad, int tiefe)
{
    Bild* b = Load_All_Cut(pfad, Paletten_Puffer, tiefe, WAPPEN_VOLL_FRAME * WAPPEN_SEITE, 0, WAPPEN_SEITE, WAPPEN_SEITE);
    // A strip too short for the face-on frame yields a smaller cut. It is rejected, because the
    // cache records rely on exactly 56 x 56 pixels.
    if (b && (b->Map->Br != WAPPEN_SEITE || b->Map->Ho != WAPPEN_SEITE)) b = Free_Bild(b);
    Bild_Transparent(b);
    return b;
}

// Builds "wappen.img" from the strips: per crest 6,272 bytes of 15-bit and
// 6,272 of 16-bit pixels. A crest without a strip takes the spare crest's.
bool Cache_Bauen(const std::string& pfad)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(WAPPEN_ANZAHL) * WAPPEN_SATZ);
    for (int n = 0; n < WAPPEN_ANZAHL; n++) {
        std::string strip = Strip_Pfad(n);
        Bild* b15 = Strip_Wappen(strip.c_str(), 15);
        Bild* b16 = Strip_Wappen(strip.c_str(), 16);
        // The spare is used only when both depths failed, so one record never mixes two different
        // crests.
        if (!b15 && !b16) {
            strip = Strip_Pfad(WAPPEN_ERSATZ);
            b15 = Strip_Wappen(strip.c_str(), 15);
            b16 = Strip_Wappen(strip.c_str(), 16);
        }
        // The 15-bit half comes first, as the offsets in Get_Wappen_Bild expect. A missing half is
        // filled with zeros so that the records behind it keep their places.
        for (Bild* b : {b15, b16}) {
            std::vector<uint8_t> px = b ? Zeilen(b) : std::vector<uint8_t>(WAPPEN_HALB, 0);
            bytes.insert(bytes.end(), px.begin(), px.end());
            Free_Bild(b);
        }
    }
    return Datei_Schreiben(pfad, bytes);
}

}  // namespace

// The caller owns the returned picture and must free it; null means that neither the cache file
// nor the strip could supply one.
Bild* Get_Wappen_Bild(int nummer, int tiefe)
{
    // Numbers outside the table fall back to crest 0.
    if (nummer < 0 || nummer >= WAPPEN_ANZAHL) nummer = 0;
    if (tiefe == 15 || tiefe == 16) {
        Bild* b = Alloc_Bild(WAPPEN_SEITE, WAPPEN_SEITE, tiefe);
        // Each record is 12,544 bytes with the 15-bit half in front. The 16-bit pixels of crest 3
        // therefore start at 3 * 12,544 + 6,272 = 43,904.
        const int32_t ab = nummer * WAPPEN_SATZ + (tiefe == 15 ? 0 : WAPPEN_HALB);
        // The pages draw crests by the thousand: the file comes from the image
        // cache while it is unchanged (an exchange drops it there).
        auto lesen = [&] { return b && Read_Imag_Part(CACHE_NAME, DIR_WAPPEN, b->Map->Pixel, ab, WAPPEN_HALB) == 1; };
        if (lesen()) return b;
        const std::string pfad = Pfad(CACHE_NAME, DIR_WAPPEN);
        // The cache file is built only when it is missing, and then read once more. If it exists
        // but the read failed, it is left alone and the strip serves below.
        if (!Datei_Vorhanden(pfad.c_str())) {
            Cache_Bauen(pfad);
            if (lesen()) return b;
        }
        Free_Bild(b);
    }
    // Last resort, and the direct way for depths other than 15 and 16, which the cache file does
    // not hold.
    return Strip_Wappen(Strip_Pfad(nummer).c_str(), tiefe);
}

Bild* Load_Wappen_Gross(int nummer, int tiefe)
{
    char name[16];
    Wappen_Gross_Name(name, nummer);
    Bild* b = Load_All(Make_Path(name, DIR_WAPPEN), Paletten_Puffer, tiefe, 1);
    Bild_Transparent(b);
    return b;
}

// ---- Icons ----------------------------------------------------------------------

void Load_Wappen_Symbole()
{
    if (Wappen_Symbole) return;
    const std::string sheet_pfad = Pfad(ICON_NAME, DIR_GRAFIK);
    if (!Start_Flags.LOWMEM) {
        Wappen_Symbole = Load_All(sheet_pfad.c_str(), Paletten_Puffer, Ui_Farbtiefe(), 1);
        Bild_Transparent(Wappen_Symbole);
        return;
    }
    const std::string pfad = Pfad(LOMEM_NAME, DIR_DATEN);
    // In low-memory mode no sheet is kept. This function then only makes sure that the icon file
    // exists, and Get_Wappen_Symbol fetches icons from it one at a time.
    if (Datei_Vorhanden(pfad.c_str())) return;
    Bild* sheet = Load_All(sheet_pfad.c_str(), Paletten_Puffer, Ui_Farbtiefe(), 1);
    if (!sheet) return;
    // The key is applied before the icons are cut out, so the records in the file already carry it
    // and need no further step when read.
    Bild_Transparent(sheet);
    std::vector<uint8_t> bytes;
    Bild* icon = Alloc_Bild(WAPPEN_ICON, WAPPEN_ICON, sheet->Map->Tiefe);
    for (int k = 0; k < WAPPEN_ANZAHL && icon; k++) {
        Blit_Bild(sheet, k % WAPPEN_ICONS_ZEILE * WAPPEN_ICON, k / WAPPEN_ICONS_ZEILE * WAPPEN_ICON, WAPPEN_ICON,
                  WAPPEN_ICON, icon, 0, 0);
        std::vector<uint8_t> px = Zeilen(icon);
        // Pads or cuts to the fixed record size, because icon k is later looked up at k *
        // WAPPEN_ICON_SATZ.
        px.resize(WAPPEN_ICON_SATZ);
        bytes.insert(bytes.end(), px.begin(), px.end());
    }
    // Without the work picture no icon was cut, and writing an empty file would stop a later call
    // from building a proper one.
    if (icon) Datei_Schreiben(pfad, bytes);
    Free_Bild(icon);
    Free_Bild(sheet);
}

void Free_Wappen_Symbole() { Wappen_Symbole = Free_Bild(Wappen_Symbole); }

// Takes the cell number, which is the crest number minus 1. The caller frees the result.
Bild* Get_Wappen_Symbol(int icon)
{
    Bild* b = Alloc_Bild(WAPPEN_ICON, WAPPEN_ICON, Ui_Farbtiefe());
    // For a number outside the table the picture is returned as allocated, so callers need to
    // check only for null.
    if (!b || icon < 0 || icon >= WAPPEN_ANZAHL) return b;
    if (Wappen_Symbole) {
        Blit_Bild(Wappen_Symbole, icon % WAPPEN_ICONS_ZEILE * WAPPEN_ICON, icon / WAPPEN_ICONS_ZEILE * WAPPEN_ICON,
                  WAPPEN_ICON, WAPPEN_ICON, b, 0, 0);
    } else if (Start_Flags.LOWMEM) {
        const size_t n = static_cast<size_t>(b->Map->Zeilen_Bytes) * WAPPEN_ICON;
        if (FILE* f = Data_Open(LOMEM_NAME, 0, DIR_DATEN)) {
            // After a short read the whole icon is zeroed, so that no partly filled one is shown.
            if (Data_Seek(f, icon * WAPPEN_ICON_SATZ, 0) >= 0 &&
                Data_Read(f, b->Map->Pixel, static_cast<int32_t>(n)) != static_cast<int32_t>(n))
                std::memset(b->Map->Pixel, 0, n);
            Data_Close(f);
        }
    }
    return b;
}

namespace {

// The strip or flag file of a club's crest, and the protocol line of its load.
std::string Strip_Oder_Fahne(int verein, int32_t* flagge, char* zeile, size_t n)
{
    const int32_t nr = Get_Wappen_Nummer(verein, flagge);
    char name[16];
    // Flag files count from 1 here while the flag number starts at 0, hence the + 1. The clean-up
    // passes a null line because it needs just the path.
    if (*flagge) {
        Fahne_Name(name, nr + 1);
        if (zeile) std::snprintf(zeile, n, "LoadFahne %d", nr + 1);
    } else {
        Wappen_Strip_Name(name, nr);
        if (zeile) std::snprintf(zeile, n, "LoadWapp %d", nr);
    }
    return Make_Path(name, DIR_WAPPEN);
}

// The strips loaded through Load_Wappen_Oder_Fahne that the cache may hold.
std::vector<std::string> strips_im_cache;

// A strip is some 400 KB, and over a long game the managers take one club
// after another: the cache keeps the strips of the clubs the managers hold
// now and lets go of the others, so that memory does not grow with the
// seasons.
void Strips_Aufraeumen(const std::string& neu)
{
    // The strip about to be loaded is kept even if no manager holds that club.
    std::vector<std::string> behalten{neu};
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        int32_t flagge = 0;
        if (Manager[m].Verein < VEREINE_ANZAHL)
            behalten.push_back(Strip_Oder_Fahne(Manager[m].Verein, &flagge, nullptr, 0));
    }
    std::vector<std::string> bleiben;
    for (const std::string& p : strips_im_cache) {
        // Of the strips loaded earlier, those still wanted stay in the list; the others are
        // dropped from the image cache and from the list together, so the two stay in step.
        if (std::find(behalten.begin(), behalten.end(), p) != behalten.end()) bleiben.push_back(p);
        else Mem_Liste_Vergessen(p.c_str());
    }
    // Added only if not yet listed, so that loading the same club again does not lengthen the
    // list.
    if (std::find(bleiben.begin(), bleiben.end(), neu) == bleiben.end()) bleiben.push_back(neu);
    strips_im_cache = bleiben;
}

}  // namespace

Bild* Load_Wappen_Oder_Fahne(int verein, int tiefe, int32_t* flagge)
{
    char zeile[32];
    const std::string pfad = Strip_Oder_Fahne(verein, flagge, zeile, sizeof zeile);
    Debug_Zeile(zeile, 2, Farb_Tabelle[FARBE_STANDARD]);
    // Clearing up before the load frees the old strips first, so that they and the new one need
    // not be in memory together.
    Strips_Aufraeumen(pfad);
    return Load_All(pfad.c_str(), Paletten_Puffer, tiefe, 1);
}

// ---- Drawing --------------------------------------------------------------------

void Draw_Wappen_Klein(int verein, Bild* ziel, int x, int y)
{
    int32_t flagge;
    int32_t n = Get_Wappen_Nummer(verein, &flagge);
    Bild* b;
    if (flagge) {
        b = Alloc_Bild(WAPPEN_ICON, WAPPEN_ICON, Ui_Farbtiefe());
        if (b) Draw_Fahne_Mini(b, n, 3, 6);
    } else {
        // Crest numbers start at 1 and icon cells at 0.
        b = Get_Wappen_Symbol(n - 1);
    }
    if (b) Blit_Masked(b, 0, 0, WAPPEN_ICON, WAPPEN_ICON, ziel, x, y, 0);
    Free_Bild(b);
}

void Draw_Wappen_Nummer(int nummer, Bild* ziel, int x, int y)
{
    // This value is no crest number but a marker for file flag00.all, drawn at crest size.
    if (nummer == NATIONALTEAM_HEIM) {
        Draw_Fahne(ziel, 0, x, y, WAPPEN_SEITE, WAPPEN_SEITE);
        return;
    }
    Bild* b = Get_Wappen_Bild(nummer, Ui_Farbtiefe());
    if (b) Blit_Masked(b, 0, 0, WAPPEN_SEITE, WAPPEN_SEITE, ziel, x, y, 0);
    Free_Bild(b);
}

void Draw_Wappen(int verein, Bild* ziel, int x, int y)
{
    int32_t flagge;
    int32_t n = Get_Wappen_Nummer(verein, &flagge);
    if (flagge)
        Draw_Fahne(ziel, n + 1, x, y, WAPPEN_SEITE, WAPPEN_SEITE);
    else
        Draw_Wappen_Nummer(n, ziel, x, y);
}

namespace {

// Crest n in the depth straight from the bytes of a plain crest cache file;
// null when the file is missing, packed or short.
Bild* Wappen_Teil_Lesen(int nummer, int tiefe)
{
    FILE* f = Data_Open(CACHE_NAME, 0, DIR_WAPPEN);
    if (!f) return nullptr;
    Bild* b = Alloc_Bild(WAPPEN_SEITE, WAPPEN_SEITE, tiefe);
    char magic[4] = {};
    // The first four bytes tell a packed file, marked IMAG, from a plain one. In a packed file the
    // record offsets would point at the wrong bytes. The seek counts from the start of the file,
    // so the four bytes already read do not matter.
    const bool gut = b && Data_Read(f, magic, 4) == 4 && std::memcmp(magic, "IMAG", 4) != 0 &&
                     Data_Seek(f, nummer * WAPPEN_SATZ + (tiefe == 15 ? 0 : WAPPEN_HALB), 0) >= 0 &&
                     Data_Read(f, b->Map->Pixel, WAPPEN_HALB) == WAPPEN_HALB;
    Data_Close(f);
    return gut ? b : Free_Bild(b);
}

}  // namespace

void Draw_Wappen_Einzeln(int verein, Bild* ziel, int x, int y)
{
    int32_t flagge;
    int32_t n = Get_Wappen_Nummer(verein, &flagge);
    const int tiefe = Ui_Farbtiefe();
    // Flags, the home national team marker and other colour depths have no record in the crest
    // file, so they take the general route.
    if (flagge || n == NATIONALTEAM_HEIM || (tiefe != 15 && tiefe != 16)) {
        Draw_Wappen(verein, ziel, x, y);
        return;
    }
    if (n < 0 || n >= WAPPEN_ANZAHL) n = 0;
    Bild* b = Wappen_Teil_Lesen(n, tiefe);
    // If the direct read fails, Draw_Wappen_Nummer takes over; it can rebuild a missing cache file
    // or fall back to the strip.
    if (!b) {
        Draw_Wappen_Nummer(n, ziel, x, y);
        return;
    }
    Blit_Masked(b, 0, 0, WAPPEN_SEITE, WAPPEN_SEITE, ziel, x, y, 0);
    Free_Bild(b);
}

// Names the file that a club's crest or flag is normally drawn from, following the same choices as
// Draw_Wappen.
std::string Wappen_Quelle(int verein)
{
    int32_t flagge;
    const int32_t n = Get_Wappen_Nummer(verein, &flagge);
    if (!flagge && n != NATIONALTEAM_HEIM) return Pfad(CACHE_NAME, DIR_WAPPEN);
    char name[16];
    // File 0 belongs to the home national team marker, as in Draw_Wappen_Nummer; other flags use
    // their number plus 1.
    Fahne_Name(name, flagge ? n + 1 : 0);
    return Pfad(name, DIR_WAPPEN);
}

void Draw_Wappen_Gross(int verein, Bild* ziel, int x, int y)
{
    int32_t flagge;
    int32_t n = Get_Wappen_Nummer(verein, &flagge);
    // Clubs shown by a flag have no large picture, so the target stays untouched.
    if (flagge) return;
    Bild* b = Load_Wappen_Gross(n, Ui_Farbtiefe());
    if (b) Blit_Masked(b, 0, 0, WAPPEN_GROSS, WAPPEN_GROSS, ziel, x, y, 0);
    Free_Bild(b);
}

// ---- Flags ----------------------------------------------------------------------

void Load_Fahnen_Mini()
{
    if (Fahnen_Mini) return;
    Fahnen_Mini = Load_All_Cut(Make_Path(MINI_NAME, DIR_GRAFIK), Paletten_Puffer, Ui_Farbtiefe(), 0, 0,
                               FAHNE_MINI_BR * FAHNEN_ANZAHL, FAHNE_MINI_HO);
    Null_Zu_Eins(Fahnen_Mini);
}

void Free_Fahnen_Mini() { Fahnen_Mini = Free_Bild(Fahnen_Mini); }

void Draw_Fahne_Mini(Bild* ziel, int fahne, int x, int y)
{
    if (!Fahnen_Mini || fahne < 0 || fahne >= FAHNEN_ANZAHL) return;
    Blit_Bild(Fahnen_Mini, fahne * FAHNE_MINI_BR, 0, FAHNE_MINI_BR, FAHNE_MINI_HO, ziel, x, y);
}

// The two unnamed numbers are ignored. The flag is loaded in the depth of the target picture and
// scaled to w x h; if it cannot be loaded, the picture keeps its contents.
void Load_Fahne_Skaliert(Bild* bild, int nummer, int, int, int w, int h)
{
    if (!bild) return;
    char name[16];
    Fahne_Name(name, nummer);
    Bild* fahne = Load_All_Cut(Make_Path(name, DIR_WAPPEN), Paletten_Puffer, bild->Map->Tiefe, 0, 0, FAHNE_BR, FAHNE_HO);
    if (!fahne) return;
    Bild_Transparent(fahne);
    Scale_Bild(fahne, bild, w, h);
    Free_Bild(fahne);
}

void Draw_Fahne(Bild* ziel, int nummer, int x, int y, int w, int h)
{
    Bild* b = Alloc_Bild(w, h, Ui_Farbtiefe());
    if (!b) return;
    Load_Fahne_Skaliert(b, nummer, 0, 0, w, h);
    Blit_Masked(b, 0, 0, w, h, ziel, x, y, 0);
    Free_Bild(b);
}

void Draw_Hand(int nummer, Bild* ziel, int x, int y)
{
    if (nummer < 0 || nummer >= HAND_ANZAHL) return;
    // a hand the file does not hold stays transparent
    Bild* b = Alloc_Bild(HAND_BR, HAND_HO, Ui_Farbtiefe() == 15 ? 15 : 16);
    if (!b) return;
    if (FILE* f = Data_Open(HAND_NAME, 0, DIR_GRAFIK)) {
        // Hands lie one after another in records of HAND_SATZ bytes. A failed or short read blanks
        // the picture, so that no partial hand appears.
        if (Data_Seek(f, nummer * HAND_SATZ, 0) < 0 || Data_Read(f, b->Map->Pixel, HAND_SATZ) != HAND_SATZ)
            std::memset(b->Map->Pixel, 0, HAND_SATZ);
        Data_Close(f);
    }
    // The file holds 16-bit 565 pixels only, so a 15-bit screen needs them converted, which is
    // done in place.
    if (b->Map->Tiefe == 15) {
        auto* px = reinterpret_cast<uint16_t*>(b->Map->Pixel);
        Convert_565_To_555(px, px, HAND_BR * HAND_HO);
    }
    Blit_Masked(b, 0, 0, HAND_BR, HAND_HO, ziel, x, y, 0);
    Free_Bild(b);
}

// ---- Replacing a crest ----------------------------------------------------------

namespace {

// The crest number of a club whose crest can be swapped, traced as the swap
// begins; -1 for a club without a crest of its own.
int Tausch_Nummer(int verein)
{
    if (!Hat_Wappen(verein)) return -1;
    int32_t flagge;
    const int n = Get_Wappen_Nummer(verein, &flagge);
    // The number indexes the cache records and icon cells, so one beyond the table must be refused
    // before any file is touched.
    if (n >= WAPPEN_ANZAHL) return -1;
    char zeile[40];
    std::snprintf(zeile, sizeof zeile, "%d", n);
    Debug_Zeile(zeile, 1, Farb_Tabelle[FARBE_STANDARD]);
    return n;
}

}  // namespace

int WappenTausch(const char* pfad, int verein)
{
    if (!pfad) return 0;
    const int n = Tausch_Nummer(verein);
    if (n < 0) return 0;
    char zeile[40], name[16];
    Wappen_Strip_Name(name, n);
    Debug_Zeile("WappenTausch", 1, Farb_Tabelle[FARBE_STANDARD]);
    Debug_Zeile(name, 1, Farb_Tabelle[FARBE_STANDARD]);

    // From here on failures only clear ok and do not return, because the screens moved out here
    // have to be fetched back at the end.
    Offscreen_Auslagern(2);
    Tausch_Satz satz;
    Bild* pcx = Load_PCX(pfad, nullptr);
    Bild* voll16 = Umgewandelt(pcx, 16);
    Bild* w16 = Skaliert(voll16, WAPPEN_SEITE, WAPPEN_SEITE);
    // The 15-bit crest is made from the scaled 16-bit one, so both depths come from the same
    // scaled pixels.
    Bild* w15 = Umgewandelt(w16, 15);
    Bild* strip16 = Alloc_Bild(WAPPEN_SEITE * WAPPEN_FRAMES, WAPPEN_SEITE, 16);
    Bild* strip15 = Alloc_Bild(WAPPEN_SEITE * WAPPEN_FRAMES, WAPPEN_SEITE, 15);
    Bild *icon16 = nullptr, *icon15 = nullptr, *gross16 = nullptr, *gross15 = nullptr;
    bool ok = w16 && w15 && strip16 && strip15;

    std::vector<uint8_t> cache;
    const std::string cache_pfad = Pfad(CACHE_NAME, DIR_WAPPEN);
    // The whole cache file is read because a single record is replaced and the rest must be
    // written back unchanged. If it cannot be read, the swap fails.
    if (ok) ok = Datei_Lesen(cache_pfad.c_str(), cache);
    if (ok) {
        // The key is applied before anything is derived, so the cache record, strip frames, icons
        // and large picture are all made from keyed pixels.
        Bild_Transparent(w16);
        Bild_Transparent(w15);
        const size_t ab = static_cast<size_t>(n) * WAPPEN_SATZ;
        if (cache.size() < ab + WAPPEN_SATZ) cache.resize(ab + WAPPEN_SATZ);
        std::memcpy(cache.data() + ab, w15->Map->Pixel, WAPPEN_HALB);
        std::memcpy(cache.data() + ab + WAPPEN_HALB, w16->Map->Pixel, WAPPEN_HALB);
        ok = satz.Bytes(cache_pfad, cache);
    }
    if (ok) {
        // the turning crest: each frame the crest squeezed to its width
        for (int i = 0; i < WAPPEN_FRAMES && ok; i++) {
            const int f = Wappen_Frame_Breite(i);
            // Centres the frame in its 56-pixel cell. At full width 28 - 28 = 0 and it fills the
            // cell; a width of 1 in frame 0 gives x = 28.
            const int x = WAPPEN_SEITE * i + WAPPEN_SEITE / 2 - f / 2;
            std::snprintf(zeile, sizeof zeile, "i: %d xoff: %d", i, x);
            Debug_Zeile(zeile, 3, Farb_Tabelle[FARBE_STANDARD]);
            Bild* s16 = Skaliert(w16, f, WAPPEN_SEITE);
            Bild* s15 = Skaliert(w15, f, WAPPEN_SEITE);
            ok = s16 && s15;
            if (ok) {
                Blit_Bild(s16, 0, 0, f, WAPPEN_SEITE, strip16, x, 0);
                Blit_Bild(s15, 0, 0, f, WAPPEN_SEITE, strip15, x, 0);
            }
            Free_Bild(s16);
            Free_Bild(s15);
        }
        ok = ok && satz.Bilder(Strip_Pfad(n), strip16, strip15);
    }
    if (ok) {
        icon16 = Skaliert(w16, WAPPEN_ICON, WAPPEN_ICON);
        icon15 = Skaliert(w15, WAPPEN_ICON, WAPPEN_ICON);
        ok = icon16 && icon15 && Icons_Tauschen(satz, n, [&](Bild* sheet, int tiefe, int x, int y) {
                 // The cell is emptied first, because the masked copy skips transparent pixels and
                 // the old crest would show through there.
                 Fill_Rect(sheet, x, y, WAPPEN_ICON, WAPPEN_ICON, 0);
                 Blit_Masked(tiefe == 16 ? icon16 : icon15, 0, 0, WAPPEN_ICON, WAPPEN_ICON, sheet, x, y, 0);
             });
    }
    // The low-memory file holds a single depth, that of the interface, so only the matching icon
    // goes in.
    if (ok) ok = Lomem_Tauschen(satz, n, Ui_Farbtiefe() == 15 ? icon15 : icon16);
    if (ok) {
        Wappen_Gross_Name(name, n);
        gross16 = Skaliert(w16, WAPPEN_GROSS, WAPPEN_GROSS);
        gross15 = Skaliert(w15, WAPPEN_GROSS, WAPPEN_GROSS);
        ok = satz.Bilder(Pfad(name, DIR_WAPPEN), gross16, gross15);
    }
    // No live file has been changed up to this point; a failure in any earlier step leaves the old
    // crest in all its forms.
    if (ok) ok = satz.Einsetzen();

    for (Bild* b : {pcx, voll16, w16, w15, strip16, strip15, icon16, icon15, gross16, gross15}) Free_Bild(b);
    Offscreen_Zurueckholen(2);
    // A sheet in memory still shows the former icon, so it is read again from disk.
    Icons_Neu_Laden();
    return ok ? 1 : 0;
}

// Undoes a swap by copying the crest's five forms from the folders below the data root over the
// files in use, through the same exchange as WappenTausch.
int WappenTauschZurueck(int verein)
{
    const int n = Tausch_Nummer(verein);
    if (n < 0) return 0;
    char name[16];
    Debug_Zeile("WappenTauschZur\x81" "ck", 1, Farb_Tabelle[FARBE_STANDARD]);

    Offscreen_Auslagern(2);
    Tausch_Satz satz;
    Bild *strip16 = nullptr, *strip15 = nullptr, *icon16 = nullptr, *icon15 = nullptr, *gross16 = nullptr,
         *gross15 = nullptr;

    std::vector<uint8_t> quelle, cache;
    const std::string cache_pfad = Pfad(CACHE_NAME, DIR_WAPPEN);
    const size_t ab = static_cast<size_t>(n) * WAPPEN_SATZ;
    // The source must contain the complete record, since the copy below takes both depths from it
    // in one piece.
    bool ok = Datei_Lesen(Wurzel_Pfad("wappen", CACHE_NAME).c_str(), quelle) && quelle.size() >= ab + WAPPEN_SATZ &&
              Datei_Lesen(cache_pfad.c_str(), cache);
    if (ok) {
        if (cache.size() < ab + WAPPEN_SATZ) cache.resize(ab + WAPPEN_SATZ);
        std::memcpy(cache.data() + ab, quelle.data() + ab, WAPPEN_SATZ);
        ok = satz.Bytes(cache_pfad, cache);
    }
    if (ok) {
        Wappen_Strip_Name(name, n);
        const std::string q = Wurzel_Pfad("wappen", name);
        strip16 = Load_All(q.c_str(), nullptr, 16, 1);
        strip15 = Load_All(q.c_str(), nullptr, 15, 1);
        ok = satz.Bilder(Strip_Pfad(n), strip16, strip15);
    }
    if (ok) {
        const std::string q = Wurzel_Pfad("grafik", ICON_NAME);
        const int x = (n - 1) % WAPPEN_ICONS_ZEILE * WAPPEN_ICON, y = (n - 1) / WAPPEN_ICONS_ZEILE * WAPPEN_ICON;
        icon16 = Load_All_Cut_Direct(q.c_str(), nullptr, 16, x, y, WAPPEN_ICON, WAPPEN_ICON);
        icon15 = Load_All_Cut_Direct(q.c_str(), nullptr, 15, x, y, WAPPEN_ICON, WAPPEN_ICON);
        ok = icon16 && icon15 && Icons_Tauschen(satz, n, [&](Bild* sheet, int tiefe, int ix, int iy) {
                 // A plain copy is enough here: the source cell is complete and overwrites every
                 // pixel, so nothing has to be cleared first.
                 Blit_Bild(tiefe == 16 ? icon16 : icon15, 0, 0, WAPPEN_ICON, WAPPEN_ICON, sheet, ix, iy);
             });
    }
    if (ok) {
        // the low-memory file holds the icons with the key applied
        Bild* icon = Umgewandelt(Ui_Farbtiefe() == 15 ? icon15 : icon16, Ui_Farbtiefe() == 15 ? 15 : 16);
        Bild_Transparent(icon);
        ok = Lomem_Tauschen(satz, n, icon);
        Free_Bild(icon);
    }
    if (ok) {
        Wappen_Gross_Name(name, n);
        const std::string q = Wurzel_Pfad("wappen", name);
        gross16 = Load_All(q.c_str(), nullptr, 16, 1);
        gross15 = Load_All(q.c_str(), nullptr, 15, 1);
        ok = satz.Bilder(Pfad(name, DIR_WAPPEN), gross16, gross15);
    }
    if (ok) ok = satz.Einsetzen();

    for (Bild* b : {strip16, strip15, icon16, icon15, gross16, gross15}) Free_Bild(b);
    Offscreen_Zurueckholen(2);
    Icons_Neu_Laden();
    return ok ? 1 : 0;
}

// ---- The main-menu background ---------------------------------------------------

void GetHauptMenu()
{
    std::snprintf(Hintergrund_Name, sizeof Hintergrund_Name, "%s", HAUPTMENU_NAME);
    // The file name is set even when there is no picture to load into; the crest is blended in
    // only after the background has loaded.
    if (!Global_Rasen_Bild || !Load_All_Into(Global_Rasen_Bild, Make_Path(Hintergrund_Name, DIR_GRAFIK))) return;
    if (Start_Flags.Modus_486) return;
    const int tiefe = Global_Rasen_Bild->Map->Tiefe;
    Bild* wappen = Alloc_Bild(WAPPEN_GROSS, WAPPEN_GROSS, tiefe);
    Bild* teil = Alloc_Bild(WAPPEN_GROSS, WAPPEN_GROSS, tiefe);
    if (wappen && teil && Manager_Aktuell < MANAGER_SLOTS) {
        Draw_Wappen_Gross(Manager[Manager_Aktuell].Verein, wappen, 0, 0);
        // The blend works on a cut-out of the background, which is then put back at the same spot,
        // 192, 112. Both positions must stay equal.
        Blit_Bild(Global_Rasen_Bild, 192, 112, WAPPEN_GROSS, WAPPEN_GROSS, teil, 0, 0);
        Blend_Bild(teil, wappen, teil, 0, 0, BLEND_MASKE, 6);
        Blit_Bild(teil, 0, 0, WAPPEN_GROSS, WAPPEN_GROSS, Global_Rasen_Bild, 192, 112);
    }
    Free_Bild(wappen);
    Free_Bild(teil);
}

// Forgets the pictures and the list of cached strips without freeing anything. To release the
// sheets, call Free_Wappen_Symbole and Free_Fahnen_Mini beforehand.
void Wappen_Reset()
{
    Wappen_Symbole = nullptr;
    Fahnen_Mini = nullptr;
    strips_im_cache.clear();
}
