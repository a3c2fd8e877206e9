/*
 * Keeps one quick-play game and one tournament game, each both in a memory slot of the app context
 * and in the preferences store under its own key prefix. Saving copies the table into the slot and
 * then writes the slot out; loading rebuilds a save from the stored keys. The scores decide
 * whether a save exists at all, and a stricter check of players, rounds, dealer and places decides
 * whether it can be resumed.
 */
#include "game/game_save.h"

#include <algorithm>

#include "game/game_manager_script.h"
#include "game/game_save_text.h"
#include "platform/app_context.h"
#include "profile/settings.h"

namespace zenarch {
namespace {

// An empty slot means the store has not been read yet; a slot holding a save without Scores means
// it was read or reset and there is no game.
struct GameSaveSlots {
    std::optional<GameSave> quickPlay;
    std::optional<GameSave> tournament;
};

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

// True when the places are exactly 0 to playerCount - 1, each once. With four players {2,0,3,1}
// sorts to 0,1,2,3 and passes, while {0,1,1,3} fails at place 2; an unplaced -1 fails too.
bool IsFinishingOrder(const std::vector<std::int32_t>& ranks, int playerCount) {
    if (static_cast<int>(ranks.size()) != playerCount) return false;
    std::vector<std::int32_t> sorted = ranks;
    std::sort(sorted.begin(), sorted.end());
    for (int place = 0; place < playerCount; ++place)
        if (sorted[static_cast<std::size_t>(place)] != place) return false;
    return true;
}

}  // namespace

std::optional<GameSave>& GameSave::LastQuickPlayGame(AppContext& context) {
    return context.Get<GameSaveSlots>().quickPlay;
}

std::optional<GameSave>& GameSave::LastTournamentGame(AppContext& context) {
    return context.Get<GameSaveSlots>().tournament;
}

// Only takes the snapshot; the two callers below put it in a slot and store it.
GameSave GameSave::SetupAndSave(const GameManagerScript& table) {
    GameSave save;
    save.Scores = table.GameScores();
    save.PlayersCount = table.PlayerCount();
    save.DealerIndex = table.DealerIndex();
    save.RoundLimit = table.GameLimit();
    save.ExpertComputers = table.ExpertComputers();
    return save;
}

void GameSave::SetupAndSaveQuickPlay(const GameManagerScript& table) {
    AppContext& context = table.Context();
    // The slot is filled before the store is written, so the game stays available in memory even
    // if the flush fails.
    LastQuickPlayGame(context) = SetupAndSave(table);
    Save(context, *LastQuickPlayGame(context), QUICKPLAY_PREFIX);
}

void GameSave::SetupAndSaveTournament(const GameManagerScript& table) {
    AppContext& context = table.Context();
    LastTournamentGame(context) = SetupAndSave(table);
    Save(context, *LastTournamentGame(context), TOURNAMENT_PREFIX);
}

// Returns the result of the flush. A save without Scores is written as an empty list of rounds.
bool GameSave::Save(AppContext& context, const GameSave& save, const std::string& prefix) {
    GameSaveText::Rounds rounds;
    if (save.Scores)
        for (const RoundScore& round : *save.Scores)
            rounds.emplace_back(round.Ranks.begin(), round.Ranks.end());
    PreferencesStore& store = context.Preferences();
    store.SetString(prefix + SCORES_KEY, GameSaveText::Format(rounds));
    store.SetInt(prefix + PLAYERS_COUNT_KEY, save.PlayersCount);
    store.SetInt(prefix + DEALER_INDEX_KEY, save.DealerIndex);
    store.SetInt(prefix + ROUND_LIMIT_KEY, save.RoundLimit);
    store.SetInt(prefix + EXPERT_COMPUTERS_KEY, save.ExpertComputers ? 1 : 0);
    return store.Flush();
}

GameSave GameSave::Load(AppContext& context, const std::string& prefix) {
    GameSave save;
    const PreferencesStore& store = context.Preferences();
    const auto text = store.GetString(prefix + SCORES_KEY);
    // The scores key marks a save: without it the other keys are not read.
    if (!text) return save;
    save.Scores = RoundsFromText(*text);
    // An unreadable text leaves the save empty and the stored keys as they are.
    if (!save.Scores) context.Log().Write("Saved game scores unreadable under " + prefix);
    // A missing round limit reads as 0, which IsResumable refuses whatever was played; a missing
    // dealer index also reads as 0, which is a valid seat.
    save.PlayersCount = store.GetInt(prefix + PLAYERS_COUNT_KEY, 0);
    save.DealerIndex = store.GetInt(prefix + DEALER_INDEX_KEY, 0);
    save.RoundLimit = store.GetInt(prefix + ROUND_LIMIT_KEY, 0);
    save.ExpertComputers = store.GetInt(prefix + EXPERT_COMPUTERS_KEY, 0) == 1;
    return save;
}

// Replaces both slots with what the store holds, including a slot already filled.
void GameSave::Load(AppContext& context) {
    LastQuickPlayGame(context) = Load(context, QUICKPLAY_PREFIX);
    LastTournamentGame(context) = Load(context, TOURNAMENT_PREFIX);
}

// The slot gets an empty save, not nullopt, so the exists checks answer no without reading the
// store again. Any prefix other than the tournament's clears the quick-play slot.
void GameSave::Reset(AppContext& context, const std::string& prefix) {
    if (prefix == TOURNAMENT_PREFIX)
        LastTournamentGame(context) = GameSave();
    else
        LastQuickPlayGame(context) = GameSave();
    PreferencesStore& store = context.Preferences();
    for (const char* key : {SCORES_KEY, PLAYERS_COUNT_KEY, DEALER_INDEX_KEY, ROUND_LIMIT_KEY, GAME_TYPE_KEY,
                            HUMAN_GAME_INDEX_KEY, EXPERT_COMPUTERS_KEY})
        store.DeleteKey(prefix + key);
    store.Flush();
}

// A save not yet read from the store is read on the first question, so the set-up screens
// find the saved game whether or not the start-up loaded it.
bool GameSave::QuickPlaySaveExists(AppContext& context) {
    auto& save = LastQuickPlayGame(context);
    // Fills the slot itself through the reference, so later calls answer from memory.
    if (!save) save = Load(context, QUICKPLAY_PREFIX);
    return save->Scores.has_value();
}

bool GameSave::TournamentSaveExists(AppContext& context) {
    auto& save = LastTournamentGame(context);
    if (!save) save = Load(context, TOURNAMENT_PREFIX);
    return save->Scores.has_value();
}

// The save must match the table being set up, not just be valid in itself.
bool GameSave::IsResumable(int playerCount, int roundLimit) const {
    if (!Scores || PlayersCount != playerCount || RoundLimit != roundLimit) return false;
    if (playerCount < MIN_PLAYERS || playerCount > Settings::MAX_PLAYERS || roundLimit > MAX_ROUNDS)
        return false;
    const int played = RoundsPlayed();
    // At least one round must be played and one left: with a limit of 5, 1 to 4 rounds can be
    // resumed and 5 cannot.
    if (played < 1 || played >= RoundLimit || DealerIndex < 0 || DealerIndex >= playerCount) return false;
    return std::all_of(Scores->begin(), Scores->end(), [playerCount](const RoundScore& round) {
        return IsFinishingOrder(round.Ranks, playerCount);
    });
}

// Reads the store directly and leaves the memory slots alone; a refused save also stays stored.
std::optional<GameSave> GameSave::LoadResumable(AppContext& context, const std::string& prefix,
                                                int playerCount, int roundLimit) {
    GameSave save = Load(context, prefix);
    if (!save.IsResumable(playerCount, roundLimit)) return std::nullopt;
    return save;
}

}  // namespace zenarch
