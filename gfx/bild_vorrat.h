#pragma once
// Pictures made from a file and kept while the file stands as it did. The
// office opens every day, and each opening made the same pictures of the same
// files again (the desk's pieces, a crest's strip, the bars, the ticker's
// sheets, the gauge's frames); the frames' corner mask is drawn a dozen times
// an opening. A kept picture is taken again while everything it was made of
// is the same: its file as it stands (Dos_Stand: a write, a replacement or a
// file made again shows another), the colour depth and what its maker says
// besides (a number, a size). One look at the file decides, by the rule for a
// kept file beside Dos_Stand: a file that is missing at the look, or changed
// so shortly before it that a later write could keep its times, keeps
// nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "platform/dos/dos.h"

// What kept pictures were made of.
struct Bild_Herkunft {
    std::string pfad;
    Dos_Stand stand;
    int tiefe = 0;
    int32_t nummer = -1, br = 0, ho = 0;  // the maker's own: which picture, what size
    bool operator==(const Bild_Herkunft&) const = default;
};

// What pictures of the file would be made of now; false when nothing of it
// may be kept (the path names no file, or the rule for a kept file refuses
// its stand).
bool Bild_Herkunft_Jetzt(Bild_Herkunft& h, const std::string& pfad, int tiefe, int32_t nummer = -1, int32_t br = 0,
                         int32_t ho = 0);

// Places for pictures of one file, kept under one Bild_Herkunft. The pictures
// in it are its own: the owner forgets it before the memory report (it frees
// nothing on its own when it goes). A reset of the memory log frees them with
// every other block; the store then holds none.
class Bild_Vorrat {
public:
    // What a look at the file found.
    enum Blick { FLUECHTIG, NEU, GLEICH };

    explicit Bild_Vorrat(int plaetze = 1) : bilder_(size_t(plaetze > 0 ? plaetze : 1), nullptr) {}

    // One look at the file: GLEICH while the kept pictures are made of what
    // it would make now (they stay). Otherwise they go; NEU when what is made
    // now may be kept (pictures put in now are kept under the file's stand),
    // FLUECHTIG when not (Bild_Herkunft_Jetzt: what is put in now goes at the
    // next look).
    Blick Pruefen(const std::string& pfad, int tiefe, int32_t nummer = -1, int32_t br = 0, int32_t ho = 0);
    // True when a kept picture is made of h (found by a look of the caller's).
    bool Passt(const Bild_Herkunft& h) const { return Haelt() && herkunft_ == h; }
    // True while the last look said NEU or GLEICH: pictures put in now are kept.
    bool Haelt() const { return !herkunft_.pfad.empty() && Bloecke_Da(); }
    // The picture of place i, or null.
    Bild* Holen(int i) const { return Platz_Gueltig(i) && Bloecke_Da() ? bilder_[size_t(i)] : nullptr; }
    // b goes into place i (what was there is freed).
    void Halten(int i, Bild* b);
    // The picture of place i is the caller's now; the place is empty.
    Bild* Nehmen(int i);
    // b, taken out earlier, comes back into the first place as made of h;
    // everything kept before goes.
    void Zuruecklegen(Bild* b, const Bild_Herkunft& h);
    // Frees every picture; the next look finds nothing kept.
    void Vergessen();
    // Lets go of the pictures without freeing them: for a reset after the
    // memory itself was given back.
    void Loslassen();
    // The bytes of the pixels kept.
    size_t Bytes() const;

private:
    bool Platz_Gueltig(int i) const { return i >= 0 && size_t(i) < bilder_.size(); }
    // False once the memory log was reset since the pictures were put in.
    bool Bloecke_Da() const;
    // Lets go of pictures the memory log's reset freed.
    void Bloecke_Pruefen();

    std::vector<Bild*> bilder_;
    Bild_Herkunft herkunft_;  // empty path: nothing is kept under it
    uint32_t speicher_resets_ = 0;  // Speicher_Resets when the pictures were put in
};
