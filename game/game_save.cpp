#include "game/game_save.h"

#include "core/game_configuration.h"

#include <algorithm>

#include "game/game_manager_script.h"
#include "game/game_save_text.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

struct GameSaveSlots {
    std::optional<GameSave> quickPlay;
    std::optional<GameSave> tournament;
};

PreferencesStore& Store() { return AppContext::Active().Preferences(); }

std::optional<std::vector<RoundScore>> RoundsFromText(const std::string& text) {
    const auto rounds = GameSaveText::Parse(text);
    if (!rounds) return std::nullopt;
    std::vector<RoundScore> scores;
    for (const auto& ranks : *rounds) {
        RoundScore round;
        round.Ranks.assign(ranks.begin(), ranks.end());
        scores.push_back(std::move(round));
    }
    return scores;
}

bool IsFinishingOrder(const std::vector<std::int32_t>& ranks, int playerCount) {
    if (static_cast<int>(ranks.size()) != playerCount) return false;
    std::vector<std::int32_t> sorted = ranks;
    std::sort(sorted.begin(), sorted.end());
    for (int place = 0; place < playerCount; ++place)
        if (sorted[static_cast<std::size_t>(place)] != place) return false;
    return true;
}

}  // namespace

std::optional<GameSave>& GameSave::LastQuickPlayGame() {
    return AppContext::Active().Get<GameSaveSlots>().quickPlay;
}

std::optional<GameSave>& GameSave::LastTournamentGame() {
    return AppContext::Active().Get<GameSaveSlots>().tournament;
}

GameSave GameSave::SetupAndSave() {
    const GameManagerScript& table = GameManagerScript::Instance();
    GameSave save;
    save.Scores = table.GameScores();
    save.PlayersCount = table.PlayerCount();
    save.DealerIndex = table.DealerIndex();
    save.RoundLimit = table.GameLimit();
    save.ExpertComputers = GameConfiguration::Current().ExpertComputers;
    return save;
}

void GameSave::SetupAndSaveQuickPlay() {
    LastQuickPlayGame() = SetupAndSave();
    Save(*LastQuickPlayGame(), QUICKPLAY_PREFIX);
}

void GameSave::SetupAndSaveTournament() {
    LastTournamentGame() = SetupAndSave();
    Save(*LastTournamentGame(), TOURNAMENT_PREFIX);
}

bool GameSave::Save(const GameSave& save, const std::string& prefix) {
    GameSaveText::Rounds rounds;
    if (save.Scores)
        for (const RoundScore& round : *save.Scores)
            rounds.emplace_back(round.Ranks.begin(), round.Ranks.end());
    PreferencesStore& store = Store();
    store.SetString(prefix + SCORES_KEY, GameSaveText::Format(rounds));
    store.SetInt(prefix + PLAYERS_COUNT_KEY, save.PlayersCount);
    store.SetInt(prefix + DEALER_INDEX_KEY, save.DealerIndex);
    store.SetInt(prefix + ROUND_LIMIT_KEY, save.RoundLimit);
    store.SetInt(prefix + EXPERT_COMPUTERS_KEY, save.ExpertComputers ? 1 : 0);
    return store.Flush();
}

GameSave GameSave::Load(const std::string& prefix) {
    GameSave save;
    const PreferencesStore& store = Store();
    const auto text = store.GetString(prefix + SCORES_KEY);
    if (!text) return save;
    save.Scores = RoundsFromText(*text);
    // An unreadable text leaves the save empty and the stored keys as they are.
    if (!save.Scores) AppContext::Active().Log().Write("Saved game scores unreadable under " + prefix);
    save.PlayersCount = store.GetInt(prefix + PLAYERS_COUNT_KEY, 0);
    save.DealerIndex = store.GetInt(prefix + DEALER_INDEX_KEY, 0);
    save.RoundLimit = store.GetInt(prefix + ROUND_LIMIT_KEY, 0);
    save.ExpertComputers = store.GetInt(prefix + EXPERT_COMPUTERS_KEY, 0) == 1;
    return save;
}

void GameSave::Load() {
    LastQuickPlayGame() = Load(QUICKPLAY_PREFIX);
    LastTournamentGame() = Load(TOURNAMENT_PREFIX);
}

void GameSave::Reset(const std::string& prefix) {
    if (prefix == TOURNAMENT_PREFIX)
        LastTournamentGame() = GameSave();
    else
        LastQuickPlayGame() = GameSave();
    PreferencesStore& store = Store();
    for (const char* key : {SCORES_KEY, PLAYERS_COUNT_KEY, DEALER_INDEX_KEY, ROUND_LIMIT_KEY, GAME_TYPE_KEY,
                            HUMAN_GAME_INDEX_KEY, EXPERT_COMPUTERS_KEY})
        store.DeleteKey(prefix + key);
    store.Flush();
}

// A save not yet read from the store is read on the first question, so the set-up screens
// find the saved game whether or not the start-up loaded it.
bool GameSave::QuickPlaySaveExists() {
    auto& save = LastQuickPlayGame();
    if (!save) save = Load(QUICKPLAY_PREFIX);
    return save->Scores.has_value();
}

bool GameSave::TournamentSaveExists() {
    auto& save = LastTournamentGame();
    if (!save) save = Load(TOURNAMENT_PREFIX);
    return save->Scores.has_value();
}

bool GameSave::IsResumable(int playerCount, int roundLimit) const {
    if (!Scores || PlayersCount != playerCount || RoundLimit != roundLimit) return false;
    const int played = RoundsPlayed();
    if (played < 1 || played >= RoundLimit || DealerIndex < 0 || DealerIndex >= playerCount) return false;
    return std::all_of(Scores->begin(), Scores->end(), [playerCount](const RoundScore& round) {
        return IsFinishingOrder(round.Ranks, playerCount);
    });
}

std::optional<GameSave> GameSave::LoadResumable(const std::string& prefix, int playerCount, int roundLimit) {
    GameSave save = Load(prefix);
    if (!save.IsResumable(playerCount, roundLimit)) return std::nullopt;
    return save;
}

}  // namespace zenarch
