/*
 * Turns a match day into home and away club numbers, using fixed round-robin tables that never
 * change at run time. Get_Spielplan picks a table by team count, and its pointer can be handed to
 * Get_Paarungen. That folds the match day into one half of the season, recognises the table by its
 * address to learn how many rounds it has, and decodes the letter pairs.
 */
#include "world/spielplan.h"

#include <cstring>

namespace {

const char* const plan_18[] = {
    "",
    "abcdefghijklmnopqr", "ronklijghefcdabqpm", "afchejglinkpmrbdqo", "rknglejchafbdqompi",
    "ajclengpirkodfbhqm", "rgnclajbhdfqmkoipe", "fhancpergoimdjblqk", "rcnbldjfhqkimgoepa",
    "arcoemgkhjfldnbpqi", "rbnflhjqigkemcoapd", "amckeijlhnfpdrboqg", "rfnjlqgeickambodph",
    "aicglnjphrfodmbkqe", "rjnqecgaibkdmfohpl", "aecqlrjohmfkdibgpn", "rncaebgdifkhmjolqp",
    "aqnolmjkhifgdebcpr",
};
const char* const plan_20[] = {
    "",
    "abcdefghijklmnopqrst", "dahcnklibetqropmjgfs", "caglinkpqfsbedhjmrot", "dstmlhbqrkpingjcaefo",
    "gpceobsairktmfqdjlhn", "phaqdotirgnjesfklcbm", "oahrcsgtifkbqelnjpmd", "bithrjampleofgdksqnc",
    "mecqlrgbkaosjtnpidhf", "tlaibhqofjdgrnpcsmek", "mqhdcoientjbksgaprlf", "sitpegdjrcomahfnblqk",
    "hecmnbgsiqkopfldrtja", "mktcejbpoiqgaldnshfr", "nagoimrbjsckpdhqtfle", "slendrkiapfcqjbtmgoh",
    "hmpetdnsgkralqicjofb", "mjdfqnatcbkholspiger", "lmbdrsnojkfahigctepq",
};
const char* const plan_4[] = {"", "abcd", "cadb", "adbc"};
const char* const plan_6[] = {"", "abcdef", "dafcbe", "afbdce", "eafdcb", "acbfde"};
const char* const plan_16[] = {
    "",
    "abcdefghijklmnop", "dabchefgjklipmno", "afchebgdinkpmjol", "hafcdebgpinklmjo",
    "alcjengpibkdmfoh", "bkdihmfojalcpeng", "ancpejglifkhmbod", "hifkdmbopanclejg",
    "acegbdfhikmojlnp", "gacehbdfoikmpjln", "akeoblfpicmgjdnh", "gicmhjdnoakepblf",
    "aecgbfdhimkojnlp", "maocnbpdeigkfjhl", "aickemgobjdlfnhp",
};
const char* const plan_12[] = {
    "",
    "abcdefghijkl", "fadebclgjkhi", "adcfebgjilkh", "bgdifkhajcle", "alejchgfkdib", "dgfibkjalche",
    "fdbjhlgiakce", "lfjhdbiceakg", "fbjlhdkicage", "fjbhdlaiekcg", "hflbjdiekcga",
};

}  // namespace

// Both arrays follow the order of Spielplan_Satz and are searched with one index, so a new set
// needs its entry at the same position in each.
const char* const* const Spielplan_Texte[SPIELPLAN_SAETZE] = {plan_18, plan_20, plan_4, plan_6, plan_16, plan_12};
const uint8_t Spielplan_Teams[SPIELPLAN_SAETZE] = {18, 20, 4, 6, 16, 12};

const char* const* Get_Spielplan(int teams)
{
    for (int s = 0; s < SPIELPLAN_SAETZE; s++)
        if (Spielplan_Teams[s] == teams) return Spielplan_Texte[s];
    return nullptr;
}

namespace {

// The rounds a set holds: the strings after the leading empty one.
int Runden_Im_Satz(const char* const* satz)
{
    for (int s = 0; s < SPIELPLAN_SAETZE; s++)
        if (Spielplan_Texte[s] == satz) return Spielplan_Teams[s] - 1;
    return -1;  // a set of the caller's own: trusted as it stands
}

}  // namespace

int Get_Paarungen(uint16_t* puffer, int n, int h, const char* const* satz, int erster)
{
    if (!satz || n < 1 || h < 1) return 0;
    int flip = 0;
    // With h = 17, day 20 becomes round 3 with flip 1, so that round's first pair "af" puts slot 5
    // at home to slot 0.
    while (n > h) {
        flip = 1 - flip;
        n -= h;
    }
    const int runden = Runden_Im_Satz(satz);
    // When h exceeds the set's rounds, n can still lie past the last string; satz[n] would then
    // read outside the array.
    if (runden >= 0 && n > runden) return flip;
    const char* runde = satz[n];
    const size_t laenge = std::strlen(runde);
    // The length test ends the loop early when h asks for more pairings than the string holds.
    for (int k = 0; k < (h + 1) / 2 && size_t(2 * k + 1) < laenge; k++) {
        const int x = erster + runde[2 * k] - 'a';
        const int y = erster + runde[2 * k + 1] - 'a';
        puffer[2 * k] = uint16_t(flip ? y : x);
        puffer[2 * k + 1] = uint16_t(flip ? x : y);
    }
    return flip;
}
