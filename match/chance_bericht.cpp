#include "match/chance_bericht.h"

#include "match/chance.h"
#include "match/spielrunde.h"
#include "match/spielzustand.h"
#include "match/stadion_aussehen.h"
#include "match/szene_aufnahme.h"
#include "match/torszenen.h"
#include "system/pfade.h"

namespace {

// The stadium look of the pairing as a recording's header takes it.
const uint8_t* Stadion_Bytes(const Spielrunde* r, int p)
{
    static uint8_t bytes[STADION_AUSSEHEN_GROESSE];
    const Stadion_Aussehen_Satz* s =
        Set_Stadion_Aussehen_Spieltag(r->Paare[2 * p], r->Paare[2 * p + 1], Runden_Index(r), p);
    Stadion_Aussehen_Schreiben(*s, bytes);
    return bytes;
}

class Schuss_Buchung : public Chance_Empfaenger {
public:
    // a scene without a shot keeps the players it named, and the keeper on
    // his line, for its replay
    void Szene_Ohne_Schuss(const Chance_Bericht& b) override
    {
        Write_Szene_Kopf(b.vereine[0], b.vereine[1], Szene.Schuetze, Szene.Vorlage, 0, Spielzustand.Angriff & 1,
                         Spielzustand.Distanz, Szene.Torwart_Linie, Stadion_Bytes(b.r, b.p));
        End_Szene_Aufnahme(Szene.Ausgang);
    }

    void Szene_Aufgenommen(const Chance_Bericht& b) override
    {
        Write_Szene_Kopf(b.vereine[0], b.vereine[1], b.schuetze, b.passgeber, b.tor, b.e, Spielzustand.Distanz,
                         b.torwart, Stadion_Bytes(b.r, b.p));
        End_Szene_Aufnahme(Szene.Ausgang);
    }

    void Standard_Aufgenommen(const Chance_Bericht& b) override
    {
        Write_Szene_Kopf(b.vereine[0], b.vereine[1], b.schuetze, b.passgeber, b.tor, b.e, b.distanz, b.torwart,
                         Stadion_Bytes(b.r, b.p));
    }

    // the season's goals and the day's shots go into the slot's archives
    void Schuss_Gebucht(const Chance_Bericht& b) override
    {
        const int distanz = Szenen_Aufnahme ? Szenen_Aufnahme->daten[KOPF_DISTANZ] : b.distanz;
        // a shot nobody recorded is stored with its header alone: it takes
        // the pairing's stadium along, or its replay would stand on no pitch
        const uint8_t* stadion = Szenen_Aufnahme ? nullptr : Stadion_Bytes(b.r, b.p);
        char archiv[PFAD_LAENGE];
        if (b.tor && *Get_Spielstand_Pfad(archiv, "torsch"))
            Save_Torszene(archiv, b.vereine[0], b.vereine[1], b.schuetze, b.passgeber, 1, b.e, distanz, b.torwart,
                          stadion);
        if (*Get_Spielstand_Pfad(archiv, "spschau"))
            Save_Torszene(archiv, b.vereine[0], b.vereine[1], b.schuetze, b.passgeber, b.tor, b.e, distanz,
                          b.torwart, stadion);
    }
};

Schuss_Buchung buchung;

}  // namespace

Chance_Empfaenger& Get_Schuss_Buchung() { return buchung; }
