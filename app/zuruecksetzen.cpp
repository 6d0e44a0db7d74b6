#include "app/zuruecksetzen.h"

#include "app/grafik_start.h"
#include "business/abteilungen.h"
#include "business/aktien.h"
#include "business/bewertung.h"
#include "business/festgeld.h"
#include "business/finanz_prognose.h"
#include "business/immobilien.h"
#include "business/kredit.h"
#include "business/spielerpflege.h"
#include "business/spielstaerke.h"
#include "business/toto.h"
#include "business/transfermarkt.h"
#include "business/vereinswahl.h"
#include "business/werbung.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/rahmen.h"
#include "gfx/regler.h"
#include "gfx/screen.h"
#include "match/karten.h"
#include "match/kommentar.h"
#include "match/konferenz.h"
#include "match/schuetze.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spielzustand.h"
#include "match/stadion_aussehen.h"
#include "match/szene_ansicht.h"
#include "match/szene_feld.h"
#include "match/torszenen.h"
#include "match/trikot.h"
#include "media/cd_audio.h"
#include "media/mapper.h"
#include "media/sound.h"
#include "platform/dos/dos.h"
#include "platform/host/host.h"
#include "platform/printer/lpt.h"
#include "presentation/anzeige_tafel.h"
#include "presentation/spielbericht.h"
#include "presentation/sporttv.h"
#include "presentation/tafel.h"
#include "presentation/zeitung.h"
#include "screens/club/marketing.h"
#include "screens/club/menu_finanzen.h"
#include "screens/club/menu_verein.h"
#include "screens/club/nachwuchs.h"
#include "screens/club/prognose_seite.h"
#include "screens/club/umfeld.h"
#include "screens/office/desktop.h"
#include "screens/office/ergebnisse.h"
#include "screens/office/hallen_liste.h"
#include "screens/office/highscore_seite.h"
#include "screens/office/kalender_seite.h"
#include "screens/office/liga_tabelle.h"
#include "screens/office/menu_haupt.h"
#include "screens/office/statuszeile.h"
#include "screens/office/menu_saison.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/saison_tabellen.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/office/tabelle_zustand.h"
#include "screens/office/termine.h"
#include "screens/office/vereinswechsel_seite.h"
#include "screens/office/wettbewerb_seite.h"
#include "screens/squad/angebot_seite.h"
#include "screens/squad/aufstellung.h"
#include "screens/squad/aufstellung_team.h"
#include "screens/squad/info.h"
#include "screens/squad/menu_setup.h"
#include "screens/squad/menu_spieler.h"
#include "screens/squad/suchen.h"
#include "screens/squad/taktik.h"
#include "screens/squad/teaminfo.h"
#include "screens/squad/toto_seite.h"
#include "screens/squad/training_seite.h"
#include "screens/squad/transferentscheidung.h"
#include "screens/squad/transfermarkt_seite.h"
#include "screens/squad/vereinsinfo.h"
#include "screens/squad/vertraege_seite.h"
#include "screens/squad/vertrag_antwort.h"
#include "setup/automatik.h"
#include "setup/editor.h"
#include "setup/einstellungen_seite.h"
#include "setup/menu_optionen.h"
#include "system/einstellungen.h"
#include "setup/optionen_3d.h"
#include "setup/saveload_seite.h"
#include "setup/spielstand.h"
#include "setup/vorraete.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/dos.h"
#include "system/drucker.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/start.h"
#include "ui/ftasten.h"
#include "ui/menu_zustand.h"
#include "ui/panel_effekt.h"
#include "ui/rechner.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "ui/spieler_icons.h"
#include "ui/textbox.h"
#include "ui/wappen.h"
#include "ui/warnlampen.h"
#include "world/buchung.h"
#include "world/datum.h"
#include "world/formation.h"
#include "world/freundschaftsspiele.h"
#include "world/gegner_bilanz.h"
#include "world/geld.h"
#include "world/hallenturnier.h"
#include "world/highscore.h"
#include "world/kalender.h"
#include "world/leihliste.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison.h"
#include "world/saison_stand.h"
#include "world/spieltag.h"
#include "world/stadion_alterung.h"
#include "world/tabelle.h"
#include "world/texte.h"
#include "world/texteingabe.h"
#include "world/umwerben.h"
#include "world/vereins_historie.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"

namespace {

void Setup_Zuruecksetzen()
{
    Editor_Reset();
    Einstellungen_Reset();  // the sound page with it
    Automatik_Reset();
    SaveLoad_Reset();
    Menu_Optionen_Reset();
    Spielstand_Reset();  // the transfer buffer with it
    Optionen_3D_Reset();
    Optionen_Reset();
}

void Kader_Seiten_Zuruecksetzen()
{
    Menu_Spieler_Reset();
    Menu_Setup_Reset();
    Aufstellung_Reset();
    Aufstellung_Team_Reset();
    Formation_Reset();
    Training_Reset();
    Taktik_Reset();
    Spielerinfo_Reset();
    Teaminfo_Reset();
    Vereinsinfo_Reset();
    Suchen_Seite_Reset();
    Transfermarkt_Seite_Reset();
    Transferentscheidung_Reset();
    Angebot_Seite_Reset();
    Vertraege_Seite_Reset();
    Vertraege_Reset();
    Vertrag_Antwort_Reset();
    Toto_Seite_Reset();
}

void Vereins_Seiten_Zuruecksetzen()
{
    Menu_Verein_Reset();     // the stadium pages with it
    Menu_Finanzen_Reset();   // the bank's pages and the footer with it
    Stadion_Aussehen_Reset();
    Name_Zufall_Reset();
    Nachwuchs_Reset();
    Umfeld_Reset();
    Prognose_Reset();
    Marketing_Reset();
}

void Buero_Seiten_Zuruecksetzen()
{
    Menu_Haupt_Reset();
    Menu_Wappen_Reset();
    Desktop_Reset();
    Menu_Saison_Leiste_Reset();
    Liga_Tabelle_Reset();
    Tabelle_Zustand_Reset();
    Tabelle_Fusszeile_Reset();
    Saison_Tabellen_Reset();
    Ergebnisse_Reset();
    Wettbewerb_Ansicht_Reset();
    Hallen_Liste_Reset();
    Highscore_Seite_Reset();
    Kalender_Seite_Reset();
    Menu_Termine_Leiste_Reset();
    Menu_Statistik_Reset();
    Menu_Statistik_Leiste_Reset();  // the statistics pages with it
    Vereinswechsel_Seite_Reset();
}

void Praesentation_Zuruecksetzen()
{
    Zeitung_Reset();
    Tafel_Reset();
    Anzeige_Tafel_Reset();
    SportTV_Reset();
    Spielbericht_Reset();
}

void Geschaeft_Zuruecksetzen()
{
    Transfermarkt_Reset();  // the offers and the contract offers with it
    Leihliste_Reset();
    Stadion_Reset();
    Kredit_Reset();
    Werbung_Reset();
    Spielstaerke_Reset();
    Aktien_Reset();
    Aktien_Auswahl_Reset();
    Umfeld_Kandidaten_Reset();
    Toto_Reset();
    Immobilien_Reset();
    Festgeld_Reset();
    Finanz_Prognose_Reset();
    Bewertung_Reset();
    Spielerpflege_Reset();
}

void Spieltag_Zuruecksetzen()
{
    Spielrunden_Reset();
    Torszenen_Reset();
    Spieltag_Reset();  // chances, the recording and the interviews with it
    Gegner_Bilanz_Reset();
    Spielzustand_Reset();
    Konferenz_Reset();
    Kommentar_Reset();
    Szene_Reset();
    Szenen_Ansicht_Reset();
    Karten_Alles_Reset();
    Schuetze_Reset();
    Trikotfarben_Reset();
    Liga_Ergebnisse_Reset();
}

void Welt_Zuruecksetzen()
{
    Spieltag_Zug_Reset();
    Saison_Reset();
    Saison_Stand_Reset();
    Kalender_Reset();
    Nachholspiele_Reset();
    Wettbewerb_Reset();
    Wettbewerb_Heute_Reset();
    Hallenturnier_Reset();
    Freundschaftsspiele_Reset();
    Tabelle_Reset();
    Vereins_Historie_Reset();
    Stadion_Alterung_Reset();
    Umwerben_Reset();
    Buchung_Reset();
    Vereinswahl_Reset();
    Highscore_Reset();
    News_Reset();
    Geld_Reset();
    Lookup_Reset();
    Texteingabe_Reset();
    Manager_Reset();
    Reset_Datum();
    Reset_Zufall();
    Reset_Texte();
    // the records live in blocks of the memory log, which forgets its blocks
    // further down: given back here, no pointer is left to a freed block
    Free_Weltdaten();
}

void Oberflaeche_Zuruecksetzen()
{
    Requester_Reset();
    Warnlampen_Reset();
    FTasten_Reset();
    Spieler_Icons_Reset();
    Wappen_Reset();
    Menu_Zustand_Reset();
    Textbox_Reset();
    Panel_Effekt_Reset();
    Rechner_Reset();
}

// The interface fonts, the frame corners and the mapper's tables are held by
// pointers no module reset forgets: given back through their owners here, as
// the memory log's reset further down frees their blocks anyway and a
// pointer left to one would be freed or drawn from again.
void Ton_Grafik_Zuruecksetzen()
{
    CD_Reset();
    Sound_Reset();  // the sound kit with it, before the host closes the device
    Mapper_Free();
    Regler_Reset();
    Free_Fonts();
    Font_Reset();
    Free_Rahmen_Ecken();
    Huepf_Reset();
    Blit_Reset();
    Maus_Reset_Zustand();  // takes its timer off the host
    Screen_Reset();        // gives its DOS blocks back
}

// The cache and everything above give their blocks back through the memory
// log, so the log goes after them; the DOS services' blocks before the DOS
// layer forgets its heap.
void System_Zuruecksetzen()
{
    Drucker_Reset();
    Eingabe_Reset();
    Protokoll_Reset();
    Mem_Liste_Reset();
    Allfcut_Reset();
    Speicher_Reset();
    Dos_Dienste_Reset();
    Start_Reset();
    Pfade_Reset();
    Lpt_Reset();
    Dos_Reset();
    Host_Reset();
}

}  // namespace

void Alles_Zuruecksetzen()
{
    // The button store first: the season bar's reset announces its groups
    // to it again.
    S_Buttons_Reset();
    Szenen_3D_Zuruecksetzen();
    // every store as a change of game empties it, before the pages that
    // hold some of them go
    Vorraete_Vergessen();
    Setup_Zuruecksetzen();
    Kader_Seiten_Zuruecksetzen();
    Vereins_Seiten_Zuruecksetzen();
    Buero_Seiten_Zuruecksetzen();
    Praesentation_Zuruecksetzen();
    Geschaeft_Zuruecksetzen();
    Spieltag_Zuruecksetzen();
    Welt_Zuruecksetzen();
    Oberflaeche_Zuruecksetzen();
    Ton_Grafik_Zuruecksetzen();
    System_Zuruecksetzen();
}
