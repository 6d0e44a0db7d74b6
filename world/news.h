#pragma once
// News: every event a human manager should learn of becomes an item with a
// headline and a body, addressed to one manager or to all, dated with the game
// day and optionally tied to a picture. The items live in a fixed table of
// slots saved with the game; each slot's text lies in its own file
// "news<slot>.nws" in the directory of the running game's save slot.

#include "system/bytes.h"

#include <cstdint>
#include <string>

constexpr int NEWS_PLAETZE = 401;       // slots 0-399 the list, 400 the newspaper's scratch slot
constexpr int NEWS_LISTE = 400;         // slots saved with the game
constexpr int NEWS_SCHMIERZETTEL = 400;
constexpr int NEWS_PUFFER = 220;        // bytes of a caller's item buffer
constexpr char NEWS_TRENNER = 0x01;     // between headline and body
constexpr uint32_t NEWS_AN_ALLE = 0x80000000u;  // recipient bit: sent to all managers

// One slot (`News_Eintrag`), 10 bytes in the saved game.
struct News_Eintrag {
    uint32_t Empfaenger;  // bit m: addressed to manager m; bit 31: sent to all; 0 = free
    uint32_t Behalten;    // bit m: manager m has marked the item to keep
    uint8_t Tag_Hoch;     // the game day it was posted, big-endian, capped at 65535
    uint8_t Tag_Tief;
};

// Picture kinds of a news file.
enum News_Bild_Art : uint8_t {
    NEWS_KEIN_BILD = 0,
    NEWS_WAPPEN = 1,   // a club's crest (or a national flag: number + 357)
    NEWS_SPIELER = 2,  // a player's photo
    NEWS_PORTRAIT = 3, // a manager's portrait
    NEWS_SONDER = 4,   // "sonder<n>.all" of the graphics directory
    NEWS_SZENE = 5,    // "tor<n>.all" of the save-slot directory
};

// `News_Kontext`: a caller sets at most one of these just before Send_News to
// attach a picture to the next item; -1 = unset.
enum News_Kontext_Index { KONTEXT_SPIELER, KONTEXT_VEREIN, KONTEXT_MANAGER, KONTEXT_SONDER, KONTEXT_SZENE };
constexpr int NEWS_KONTEXTE = 5;

extern News_Eintrag News_Tabelle[NEWS_PLAETZE];
extern int32_t News_Kontext[NEWS_KONTEXTE];
// One bit per manager with unread news (bit 31 may be set too).
extern uint32_t News_Ungelesen;
// The slots of the three opening items last posted.
extern int32_t News_Geburtstag_Plaetze[3];

// Posts an item: recipient 0..3 a manager, -1 all human managers, another
// negative value a ready recipient word. The text is headline, 0x01, body.
// Returns the slot used, 0 when the item was dropped.
int Send_News(int empfaenger, const char* text);
// Puts the headline and the separator in front of the text in the caller's
// buffer of NEWS_PUFFER bytes. When both do not fit, program error 403 and
// the text's first character becomes the headline instead. Returns text.
char* Add_News_Titel(char* text, const char* titel);
// Posts the text under the headline, the text cut where both would not fit.
int Send_News_Titel(int empfaenger, const char* titel, const char* text);
// The same for an event of manager m's club.
void Sende_Ereignis_News(int m, const char* titel, const std::string& text);
// Splits *cursor in place: afterwards *titel is the headline and *cursor the
// body. A text without separator is all body under a fixed headline.
void Split_News_Titel(char** cursor, const char** titel);
// The slot to overwrite when all are taken: the oldest unmarked item, marked
// ones only when all are marked. Frees it, stores its index and returns it.
News_Eintrag* Find_News_Platz(int* index);
// Writes the news file of a slot; nothing when it cannot be created.
void Save_News_Text(int slot, const char* text, uint32_t laenge, int art, int32_t id);
// Reads the news file of a slot: a fresh block (Mem_Alloc; the caller frees
// it) holding the text, or null when the file cannot be read or memory is
// short. art and laenge may be null.
char* Load_News_Text(int slot, int* art, uint32_t* laenge, int32_t* id);
// The three opening items, to the manager or, for 255, to all.
void Send_News_Geburtstag(int manager);

// Slots 0-399 as the save game holds them (4,000 bytes); the reader leaves the
// table untouched when the bytes run short.
void News_Tabelle_Schreiben(Byte_Schreiber& w);
bool News_Tabelle_Lesen(Byte_Leser& r);

// The texts of the saved news slots, carried in the saved game, so that a
// save keeps its own texts while the running game goes on writing the slot's
// files. Written: a 16-bit count, then per slot its number, picture kind,
// picture number, length and text. The reader only checks and keeps them;
// News_Texte_Einsetzen writes them as the slot's files once the whole load
// was taken, News_Texte_Verwerfen drops them.
// A text is at most NEWS_PUFFER bytes as the game writes them; a longer one
// is cut to NEWS_TEXT_MAX in the save, so the block stays within the save's
// transfer buffer.
constexpr uint32_t NEWS_TEXT_MAX = 512;
constexpr int32_t NEWS_TEXTE_BYTES = 2 + NEWS_LISTE * (11 + int32_t(NEWS_TEXT_MAX));
void News_Texte_Schreiben(Byte_Schreiber& w);
bool News_Texte_Lesen(Byte_Leser& r);
void News_Texte_Einsetzen();
void News_Texte_Verwerfen();

// Table, context and unread word back to their start state.
void News_Reset();
// The texts kept of the news files are forgotten: each is read anew.
void News_Gehalten_Vergessen();
