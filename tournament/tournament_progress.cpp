/*
 * Takes a tournament through its stages: StartNew forms a record, Register stores and pays for it,
 * Continue brings a stored one back, SimulateUnplayedTables fills in a round's results, and
 * Complete turns a finished record into awards. The functions keep no state of their own; they
 * work on the current TournoiGameData, the tournament manager and the player's profile. The order
 * of writes matters throughout, since the record and the profile must agree after a stop at any
 * moment.
 */
#include "tournament/tournament_progress.h"

#include <algorithm>

#include "core/game_configuration.h"
#include "game/game_manager_script.h"
#include "game/game_save.h"
#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "profile/tokens_data.h"

namespace zenarch::TournamentProgress {

namespace {

// The order is from the first level to the last, and IsLevelOpen relies on it: each level is
// opened by the entry before it.
constexpr std::array<TournamentCompetition, 4> FRENCH_LEVELS = {
    TournamentCompetition::DEPARTEMENTAL, TournamentCompetition::REGIONAL, TournamentCompetition::NATIONAL,
    TournamentCompetition::INTERNATIONAL};
constexpr std::array<TournamentCompetition, 2> OTHER_LEVELS = {TournamentCompetition::NATIONAL,
                                                               TournamentCompetition::INTERNATIONAL};

// Positions count from 1; the 0 of a level without a result is therefore no podium.
bool IsPodium(std::int32_t position) { return position >= 1 && position <= 3; }

// A lower position is better and 0 means none yet. From 0, finishing 5th stores 5, then 2nd stores
// 2, and a later 4th leaves the 2.
void GiveBestResult(KovoPlayer& profile, TournamentCompetition competition, int finalPosition) {
    std::int32_t& best = profile.BestCompetitionResults[static_cast<std::size_t>(competition)];
    if (best == 0 || finalPosition < best) best = finalPosition;
}

// The list of trophies is made when the first one is won. One equal to a trophy already held is
// not added, and false tells the caller so.
bool GiveTrophy(KovoPlayer& profile, const TournamentTrophy& trophy) {
    if (profile.WonTrophies && std::ranges::find(*profile.WonTrophies, trophy) != profile.WonTrophies->end())
        return false;
    if (!profile.WonTrophies) profile.WonTrophies.emplace();
    profile.WonTrophies->push_back(trophy);
    return true;
}

}  // namespace

std::span<const TournamentCompetition> LevelList(bool isFrench) {
    if (isFrench) return FRENCH_LEVELS;
    return OTHER_LEVELS;
}

bool IsLevelOpen(std::span<const TournamentCompetition> list, std::size_t position,
                 const std::array<std::int32_t, 4>& bestResults) {
    // The first level is answered before the list is looked at, which also keeps `position - 1`
    // below from wrapping round. In the two-level list, position 1 is open only after a national
    // result of 1 to 3.
    if (position == 0) return true;
    if (position >= list.size()) return false;
    return IsPodium(bestResults[static_cast<std::size_t>(list[position - 1])]);
}

void StartNew(TournamentCompetition type) {
    GameSave::ResetTournamentGameSave(AppContext::Active());
    TournoiGameData::Clear();
    TournoiManagerScript::Instance().Init(type);
    GameConfiguration::SetupTournament();
}

Registration Register() {
    AppContext& context = AppContext::Active();
    const TournoiGameData& record = TournoiGameData::Current();
    // The record is written before the payment so that the flush that stores the payment holds
    // both. When the tokens do not suffice, its keys are deleted again and no unpaid tournament
    // stays behind.
    TournoiGameData::Write(context.Preferences());
    if (!KovoPlayer::TryUseTokens(TokensData::GetTournamentAccessCost(record.TournamentType))) {
        for (const char* key : TournoiGameData::KEYS) context.Preferences().DeleteKey(key);
        return Registration::NotEnoughTokens;
    }
    context.Log().UsageEvent("TournamentRegistered",
                             {{"type", std::to_string(static_cast<int>(record.TournamentType))},
                              {"place", record.TournamentPlaceId}});
    return Registration::Registered;
}

void Continue() {
    // The stored round, its tables and earlier points: a round left half-simulated (the
    // table scene gone during its next step) leaves nothing of itself in memory.
    TournoiGameData::Load();
    const TournoiGameData& record = TournoiGameData::Current();
    TournoiManagerScript::Instance().Init(record);
    GameConfiguration::SetupTournament();
    AppContext::Active().Log().UsageEvent("TournamentContinued",
                                          {{"round", std::to_string(record.CurrentRoundIndex + 1)},
                                           {"rounds", std::to_string(record.TotalRounds())}});
}

void SimulateUnplayedTables(GameManagerScript& table) {
    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    const TournoiGameData& record = TournoiGameData::Current();
    const auto round = static_cast<std::size_t>(record.CurrentRoundIndex);
    for (int t = 0; t < static_cast<int>(record.Tables.size()); ++t) {
        const int firstSeat = record.Tables[static_cast<std::size_t>(t)][0];
        // A player has one score for each round played, so at round index 2 three scores mean the
        // table is done and two mean it is still to play. The first seat answers for its whole
        // table. This makes the function repeatable: a second call in the same round plays nothing
        // again.
        if (record.RegisteredPlayers[static_cast<std::size_t>(firstSeat)].Scores.size() > round) continue;
        manager.ProcessTableResult(t, table.SimulateGame());
    }
}

std::optional<FinalResult> Complete() {
    if (!TournoiGameData::FinishedSaveExists()) return std::nullopt;
    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    const TournoiGameData& record = TournoiGameData::Current();
    FinalResult result;
    const std::vector<TournoiMirloPlayer> winners = manager.GetWinners();
    // The array has three places, so this relies on GetWinners giving no more than three players.
    for (std::size_t k = 0; k < winners.size(); ++k) result.podiumNames[k] = winners[k].Name();
    result.humanRank = manager.GetHumanPlayerRank();
    result.competition = record.TournamentType;
    // Everything needed later is copied into `result` by now, because `record` refers to the
    // current data that is about to be cleared.
    result.placeId = record.TournamentPlaceId;

    // The record goes first: every flush below carries its removal with the award.
    GameSave::ResetTournamentGameSave(AppContext::Active());
    TournoiGameData::Clear();
    KovoPlayer& profile = KovoPlayer::Current();
    // The 0-based ranks 0, 1 and 2 serve both as trophy class and as index of the prize. From rank
    // 3 on, `prize` stays 0 and `trophyAdded` false. The prize does not depend on the trophy being
    // new.
    if (result.humanRank < 3) {
        result.trophyAdded =
            GiveTrophy(profile, TournamentTrophy(static_cast<TournamentTrophy::CLASS>(result.humanRank),
                                                 result.competition, result.placeId));
        result.prize =
            TokensData::GetTournamentPrizes(result.competition)[static_cast<std::size_t>(result.humanRank)];
    }
    // The best result is kept as a position from 1, hence the added 1, and is entered for every
    // rank, not only the podium.
    GiveBestResult(profile, result.competition, result.humanRank + 1);
    // Trophy and best result are saved before the tokens are credited, and without a prize this is
    // the only save of the profile made here.
    KovoPlayer::Save();
    if (result.prize > 0) KovoPlayer::AddTokens(result.prize);
    AppContext::Active().Log().UsageEvent("TournamentCompleted",
                                          {{"type", std::to_string(static_cast<int>(result.competition))},
                                           {"rank", std::to_string(result.humanRank + 1)}});
    return result;
}

}  // namespace zenarch::TournamentProgress
