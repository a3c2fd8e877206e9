#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/round_score.h"
#include "profile/kovo_player.h"
#include "profile/profile_fixture.h"
#include "tournament/tournoi_manager_script.h"

namespace zenarch::testing {

// An app with a named profile, in English unless a test switches, and helpers to form and
// score a tournament.
class TournamentTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        NameProfile();
    }
    void NameProfile(const std::string& name = "Camille") {
        App().Texts().SetCurrentLanguage(Localization::ENGLISH);
        KovoPlayer::Current().Name = name;
        KovoPlayer::Save();
    }
    // Starts a new app over the same data folder, as the next launch does.
    void Restart() {
        Reopen();
        App().Texts().SetCurrentLanguage(Localization::ENGLISH);
        TournoiGameData::Load();
    }

    static TournoiManagerScript& Manager() { return TournoiManagerScript::Instance(); }
    static TournoiGameData& Record() { return TournoiGameData::Current(); }

    static RoundScore Deal(std::vector<std::int32_t> ranks) {
        RoundScore deal;
        deal.Ranks = std::move(ranks);
        return deal;
    }
    // Every table's game: seat s finishes at place (s + shift) mod 4 in all five deals.
    static void ScoreEveryTable(int shift = 0) {
        for (int t = 0; t < Manager().TableCount; ++t) {
            std::vector<RoundScore> deals;
            std::vector<std::int32_t> ranks(4);
            for (int s = 0; s < 4; ++s) ranks[static_cast<std::size_t>(s)] = (s + shift + t) % 4;
            for (int d = 0; d < 5; ++d) deals.push_back(Deal(ranks));
            Manager().ProcessTableResult(t, deals);
        }
    }
    // A registered tournament of `type` whose every round is played and stored.
    void PlayWholeTournament(TournamentCompetition type, const std::string& place = "29") {
        Manager().Init(type);
        Manager().SetTournamentPlaceId(place);
        ASSERT_TRUE(Manager().SaveData());
        while (Manager().CurrentRound() < Manager().TotalRounds()) {
            ScoreEveryTable(Manager().CurrentRound());
            ASSERT_TRUE(Manager().NextRound());
        }
    }
};

}  // namespace zenarch::testing
