// Five headless seasons with two human managers: the squads, the loans and
// the market stay consistent and every change of a balance is a booking or
// one of the two direct credits (tax refund, severance).

#include "support/spiel_lauf.h"
#include "world/geld.h"
#include "world/leihliste.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

std::array<int64_t, 2> gebucht, gutgeschrieben;

// Where each player stands: a league squad (the club) or a free pool (-2);
// a second place is reported.
std::vector<int> Plaetze(std::string& fehler)
{
    std::vector<int> r(SPIELER_ANZAHL, -1);
    const auto Setze = [&](int s, int wo) {
        if (s >= SPIELER_ANZAHL) return;
        if (r[size_t(s)] != -1 && fehler.empty())
            fehler = "player " + std::to_string(s) + " in " + std::to_string(r[size_t(s)]) + " and " + std::to_string(wo);
        r[size_t(s)] = wo;
    };
    for (int c = 0; c < LIGA_VEREINE; c++) {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(c, &erster, &anzahl);
        for (int i = 0; i < anzahl; i++) Setze(Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE, c);
    }
    for (int p = ERSTER_FREI_INLAND_PLATZ; p < ERSTER_NATIONAL_PLATZ; p++) Setze(Kader_Tabelle[p] & KADER_SPIELER_MASKE, -2);
    return r;
}

TEST(Fuenf_Saisons, SquadsLoansAndMarketStayConsistentAndEveryBalanceChangeIsABooking)
{
    Spiel_Vorgabe v;
    v.manager = 2;
    v.saisons = 5;
    v.vereine[0] = 30;
    v.vereine[1] = 40;
    Spiel_Lauf lauf(v);
    gebucht = {0, 0};
    gutgeschrieben = {0, 0};
    Book_Geld_Beobachter = [](int m, int32_t betrag) {
        if (m >= 0 && m < 2) gebucht[size_t(m)] += betrag;
    };
    Gutschrift_Beobachter = [](int m, int32_t betrag) {
        if (m >= 0 && m < 2) gutgeschrieben[size_t(m)] += betrag;
    };
    std::array<int64_t, 2> start{};
    std::array<int, 2> verein{-1, -1};
    int tage = 0, leihen = 0, saisonenden = 0;
    bool im_saisonende = false;
    std::string fehler;
    EXPECT_FALSE(lauf.Go_Bis([&](int tag) {
        tage++;
        // the season ends and its tax refunds are inside the identity too
        if (Saisonende_Flag && !im_saisonende) saisonenden++;
        im_saisonende = Saisonende_Flag != 0;
        for (int m = 0; m < 2; m++) {
            // a manager who takes another club starts there with a new record
            // and the club's money: his account is measured afresh
            if (Manager[m].Verein != verein[size_t(m)]) {
                verein[size_t(m)] = Manager[m].Verein;
                start[size_t(m)] = Manager[m].Kontostand;
                gebucht[size_t(m)] = gutgeschrieben[size_t(m)] = 0;
            }
            const int64_t soll = start[size_t(m)] - gebucht[size_t(m)] + gutgeschrieben[size_t(m)];
            // the balance is a 32-bit amount: compare as one
            if (Manager[m].Kontostand != int32_t(uint32_t(uint64_t(soll))) && fehler.empty())
                fehler = "season " + std::to_string(Saison_Nummer) + " day " + std::to_string(tag) + " manager " +
                         std::to_string(m) + ": balance " + std::to_string(Manager[m].Kontostand) +
                         ", bookings say " + std::to_string(soll);
        }
        const std::vector<int> wo = Plaetze(fehler);
        for (int i = 0; i < LEIHEN_ANZAHL; i++) {
            if (Leihliste[i] == 0) continue;
            leihen++;
            const int s = int(Get_Feld(Leihliste[i], LEIHE_SPIELER));
            const int b = int(Get_Feld(Leihliste[i], LEIHE_LEIHER));
            if (s >= SPIELER_ANZAHL || wo[size_t(s)] != b) {
                if (fehler.empty())
                    fehler = "loan " + std::to_string(i) + " of player " + std::to_string(s) + " to " +
                             std::to_string(b) + ", but he is at " +
                             std::to_string(s < SPIELER_ANZAHL ? wo[size_t(s)] : -9);
            }
        }
        for (int g = 0; g < LEIHGABEN_ANZAHL; g++) {
            const int s = Leihgaben_Spieler[g] & KADER_SPIELER_MASKE;
            if (s < SPIELER_ANZAHL && Find_Leihspieler(s) < 0 && fehler.empty())
                fehler = "kept squad place of player " + std::to_string(s) + " without his loan";
        }
        // a public market place offers a player who stands somewhere
        for (int p = 0; p < 40; p++) {
            const int s = Kader_Tabelle[ERSTER_TRANSFER_PLATZ + p] & KADER_SPIELER_MASKE;
            if (s < SPIELER_ANZAHL && wo[size_t(s)] == -1 && fehler.empty())
                fehler = "market place " + std::to_string(p) + " offers player " + std::to_string(s) + " of nowhere";
        }
        return false;
    }));
    Book_Geld_Beobachter = nullptr;
    Gutschrift_Beobachter = nullptr;
    EXPECT_EQ(fehler, "");
    EXPECT_GT(tage, 5 * 100) << "every match day of five seasons";
    EXPECT_GE(saisonenden, 4) << "the season ends were crossed";
    EXPECT_GT(leihen, 0) << "loans were made and seen";
    EXPECT_GE(Saison_Nummer, 4) << "the fifth season was played";
}

}  // namespace
