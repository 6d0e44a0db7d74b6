/*
 * Holds pictures between uses and decides when they may be used again. Pruefen compares the file's
 * present origin with the stored one and empties the store unless they match; Halten then fills
 * it. Before pictures are freed or handed out the reset count is compared, because after a reset
 * the stored pointers are dead and must be dropped, not freed.
 */
#include "gfx/bild_vorrat.h"

#include <utility>

#include "system/speicher.h"

bool Bild_Herkunft_Jetzt(Bild_Herkunft& h, const std::string& pfad, int tiefe, int32_t nummer, int32_t br, int32_t ho)
{
    h = {};
    h.pfad = pfad;
    h.tiefe = tiefe;
    h.nummer = nummer;
    h.br = br;
    h.ho = ho;
    // the clock before the stand: a change after it shows at the next look
    const int64_t uhr = Dos_Datei_Uhr();
    return !pfad.empty() && Dos_Datei_Stand(pfad.c_str(), h.stand) && Dos_Stand_Haelt(h.stand, uhr);
}

bool Bild_Vorrat::Bloecke_Da() const { return speicher_resets_ == Speicher_Resets(); }

void Bild_Vorrat::Bloecke_Pruefen()
{
    if (!Bloecke_Da()) Loslassen();
}

Bild_Vorrat::Blick Bild_Vorrat::Pruefen(const std::string& pfad, int tiefe, int32_t nummer, int32_t br, int32_t ho)
{
    Bloecke_Pruefen();
    Bild_Herkunft h;
    const bool haelt = Bild_Herkunft_Jetzt(h, pfad, tiefe, nummer, br, ho);
    if (haelt && Passt(h)) return GLEICH;
    // Must come before herkunft_ is set, since it clears it; after FLUECHTIG the origin stays
    // empty and cannot match.
    Vergessen();
    if (!haelt) return FLUECHTIG;
    herkunft_ = std::move(h);
    return NEU;
}

void Bild_Vorrat::Halten(int i, Bild* b)
{
    Bloecke_Pruefen();
    if (!Platz_Gueltig(i)) {
        Free_Bild(b);
        return;
    }
    Bild*& platz = bilder_[size_t(i)];
    // Putting the same picture in again must not free it.
    if (platz != b) Free_Bild(platz);
    platz = b;
}

Bild* Bild_Vorrat::Nehmen(int i)
{
    Bloecke_Pruefen();
    if (!Platz_Gueltig(i)) return nullptr;
    Bild* b = bilder_[size_t(i)];
    bilder_[size_t(i)] = nullptr;
    return b;
}

void Bild_Vorrat::Zuruecklegen(Bild* b, const Bild_Herkunft& h)
{
    Vergessen();
    bilder_[0] = b;
    herkunft_ = h;
}

void Bild_Vorrat::Vergessen()
{
    Bloecke_Pruefen();
    for (Bild*& b : bilder_) b = Free_Bild(b);
    herkunft_ = {};
}

void Bild_Vorrat::Loslassen()
{
    for (Bild*& b : bilder_) b = nullptr;
    herkunft_ = {};
    speicher_resets_ = Speicher_Resets();
}

size_t Bild_Vorrat::Bytes() const
{
    // A const method cannot let go of dead pointers, so it reports 0 without reading them.
    if (!Bloecke_Da()) return 0;
    size_t n = 0;
    for (const Bild* b : bilder_)
        if (b && b->Map) n += size_t(b->Map->Zeilen_Bytes) * size_t(b->Map->Ho);
    return n;
}
