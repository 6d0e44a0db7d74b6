/*
 * Turns the two packed streams of a movie frame into its pair of pictures. Movie_Decode_Frame
 * reads the stream lengths, has Movie_Unpack expand the codes into the caller's buffer and then
 * lets Movie_Decode_Blocks spend the colour stream on them. A cell's colour count follows from its
 * code alone, so the position in the colour stream depends on the codes before it and no cell can
 * be decoded out of order. The pattern table is the only shared state, built once and then only
 * read.
 */
#include "media/movie.h"

#include <cstring>

#include "system/bytes.h"

namespace {

// The 154 cell patterns, picture 1 then picture 2, digits in first-use order.
constexpr const char* MUSTER_TEXT[MOVIE_MUSTER] = {
    "00000000", "00001111", "00110011", "01010101", "00001122", "00001212", "00110022", "00112211", "00112222", "00120012",
    "01010202", "01012121", "01012222", "01020102", "01210121", "01220122", "00001123", "00001213", "00001232", "00001233",
    "00110023", "00112233", "00112311", "00112323", "00120013", "00120032", "00120033", "00123312", "00123333", "01010203",
    "01012131", "01012233", "01012323", "01020103", "01020302", "01020303", "01023132", "01023333", "01210131", "01210323",
    "01213121", "01213131", "01213333", "01220133", "01220322", "01223122", "01223322", "01223333", "01230123", "00001234",
    "00112234", "00112324", "00112343", "00112344", "00120034", "00123314", "00123342", "00123344", "00123412", "00123414",
    "00123432", "00123434", "01012234", "01012324", "01012343", "01012344", "01020304", "01023134", "01023142", "01023144",
    "01023342", "01023344", "01023432", "01023434", "01210324", "01210343", "01210344", "01213141", "01213324", "01213344",
    "01213424", "01213434", "01220134", "01220343", "01220344", "01223134", "01223144", "01223344", "01223422", "01223434",
    "01230124", "01230143", "01230144", "01230423", "01230424", "01234123", "01234143", "01234423", "01234444", "00112345",
    "00123345", "00123415", "00123435", "00123452", "00123454", "00123455", "01012345", "01023145", "01023345", "01023435",
    "01023452", "01023454", "01023455", "01210345", "01213345", "01213425", "01213435", "01213454", "01213455", "01220345",
    "01223145", "01223345", "01223435", "01223454", "01223455", "01230145", "01230425", "01230453", "01230454", "01230455",
    "01234125", "01234145", "01234153", "01234155", "01234425", "01234453", "01234455", "01234523", "01234525", "01234543",
    "01234545", "00123456", "01023456", "01213456", "01223456", "01230456", "01234156", "01234456", "01234526", "01234546",
    "01234563", "01234565", "01234566", "01234567",
};

// Row 0 stays zero so that a code indexes the table directly. Since digits appear in first-use
// order without gaps, the highest digit plus 1 is the colour count: code 12, "01012121", has
// highest digit 2 and takes 3 colours.
struct Muster_Tabelle {
    uint8_t muster[MOVIE_MUSTER + 1][8] = {};
    uint8_t farben[MOVIE_MUSTER + 1] = {};
    Muster_Tabelle()
    {
        for (int c = 1; c <= MOVIE_MUSTER; c++) {
            int hoechste = 0;
            for (int i = 0; i < 8; i++) {
                muster[c][i] = static_cast<uint8_t>(MUSTER_TEXT[c - 1][i] - '0');
                if (muster[c][i] > hoechste) hoechste = muster[c][i];
            }
            farben[c] = static_cast<uint8_t>(hoechste + 1);
        }
    }
};

const Muster_Tabelle& Tabelle()
{
    // Built on the first call, so use during another file's static initialisation is fine too.
    static const Muster_Tabelle t;
    return t;
}

}  // namespace

const uint8_t* Movie_Muster(int code)
{
    if (code < 1 || code > MOVIE_MUSTER) return nullptr;
    return Tabelle().muster[code];
}

int Movie_Muster_Farben(int code)
{
    if (code < 1 || code > MOVIE_MUSTER) return 0;
    return Tabelle().farben[code];
}

size_t Movie_Unpack(uint8_t* ziel, size_t ziel_groesse, const uint8_t* quelle, size_t laenge)
{
    size_t ein = 0, aus = 0;
    while (ein < laenge) {
        uint8_t c = quelle[ein++];
        // The low five bits are a length, the top three the kind: 0x25 gives n = 5 and kind 1, and
        // a following 2 makes 6 + 64 = 70 literal bytes.
        size_t n = c & 0x1F;
        int art = c >> 5;
        if (art == 0 || art == 1 || art >= 6) {
            size_t menge = n + 1;
            if (art != 0) {
                if (ein >= laenge) break;
                menge += 32 * size_t{quelle[ein++]};
            }
            // ein and aus stay within their limits, so these unsigned differences cannot wrap. A
            // run that does not fit is dropped whole, not shortened.
            if (menge > laenge - ein || menge > ziel_groesse - aus) break;
            std::memcpy(ziel + aus, quelle + ein, menge);
            ein += menge;
            aus += menge;
            continue;
        }
        // Repeats: 010 n d, 011 n h d, 100 n d16, 101 n h d16.
        size_t h = 0;
        if (art == 3 || art == 5) {
            if (ein >= laenge) break;
            h = quelle[ein++];
        }
        size_t d = 0;
        if (art <= 3) {
            if (ein >= laenge) break;
            d = quelle[ein++];
        } else {
            if (laenge - ein < 2) break;
            d = Lese_U16(quelle + ein);
            ein += 2;
        }
        // Repeats are at least 4 bytes long. The bytes 0x41, 3 give n = 1, d = 3 and l = 5, copied
        // from 8 bytes back.
        size_t l = n + 32 * h + 4;
        // The copy starts d + L back, so it ends at or before the output position.
        if (d + l > aus || l > ziel_groesse - aus) break;
        std::memcpy(ziel + aus, ziel + aus - d - l, l);
        aus += l;
    }
    return aus;
}

int Movie_Decode_Blocks(const uint8_t* farben, size_t farben_laenge, uint8_t* bilder, const uint8_t* codes)
{
    const Muster_Tabelle& t = Tabelle();
    size_t zeiger = 0;
    for (int i = 0; i < MOVIE_ZELLEN; i++) {
        int code = codes[i];
        if (code < 1 || code > MOVIE_MUSTER) return i;
        size_t k = t.farben[code];
        // zeiger does not pass farben_laenge, so the subtraction cannot wrap; the check covers
        // every index the pattern can hold.
        if (k > farben_laenge - zeiger) return i;
        const uint8_t* p = t.muster[code];
        const uint8_t* f = farben + zeiger;
        uint8_t* b1 = bilder + 4 * i;
        uint8_t* b2 = b1 + MOVIE_BILD_BYTES;
        // Patterns list the top row first but the buffer stores the bottom row first, hence
        // indexes 2 and 3 before 0 and 1.
        b1[0] = f[p[2]];
        b1[1] = f[p[3]];
        b1[2] = f[p[0]];
        b1[3] = f[p[1]];
        b2[0] = f[p[6]];
        b2[1] = f[p[7]];
        b2[2] = f[p[4]];
        b2[3] = f[p[5]];
        zeiger += k;
    }
    return MOVIE_ZELLEN;
}

bool Movie_Decode_Frame(const uint8_t* frame, uint8_t* codes, uint8_t* bilder)
{
    size_t a = Lese_U16(frame);
    size_t b = Lese_U16(frame + 2);
    // 769 + 39500 = 40269, so both streams end before the frame's sound.
    if (a + b > MOVIE_STROM_MAX) return false;
    size_t n = Movie_Unpack(codes, MOVIE_ZELLEN, frame + MOVIE_FARBEN_OFS + a, b);
    // Cells the stream did not reach get code 0 and stop the decoding there.
    std::memset(codes + n, 0, MOVIE_ZELLEN - n);
    // The cells are decoded even when n fell short. A frame of zeros stops at cell 0 and leaves
    // the picture buffer as it was.
    return Movie_Decode_Blocks(frame + MOVIE_FARBEN_OFS, a, bilder, codes) == MOVIE_ZELLEN && n == MOVIE_ZELLEN;
}
