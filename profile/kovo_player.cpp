#include "profile/kovo_player.h"

#include <algorithm>

#include "platform/app_context.h"
#include "profile/kovo_player_storage.h"
#include "profile/kovo_token_manager.h"
#include "profile/settings.h"
#include "profile/tokens_data.h"

namespace zenarch {
namespace {

// The app's current profile. Kept in place once made, so that a reload never leaves a
// reference to the profile dangling.
struct CurrentKovoPlayer {
    std::optional<KovoPlayer> player;
};

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

KovoPlayer& KovoPlayer::Current(AppContext& context) {
    auto& holder = context.Get<CurrentKovoPlayer>();
    if (!holder.player) return Load(context);
    return *holder.player;
}

bool KovoPlayer::HasCurrent(AppContext& context) {
    return context.Has<CurrentKovoPlayer>() && context.Get<CurrentKovoPlayer>().player;
}

KovoPlayer& KovoPlayer::Load(AppContext& context) {
    auto& holder = context.Get<CurrentKovoPlayer>();
    KovoPlayer loaded = KovoPlayerStorage::Read(context);
    if (holder.player)
        *holder.player = std::move(loaded);
    else
        holder.player.emplace(std::move(loaded));
    return *holder.player;
}

bool KovoPlayer::Save(AppContext& context) {
    if (!HasCurrent(context)) {
        context.Log().Write("Kovo Player instance not initialized");
        return false;
    }
    return KovoPlayerStorage::Write(*context.Get<CurrentKovoPlayer>().player, context);
}

int KovoPlayer::TokensCount(AppContext& context) {
    return KovoTokenManager::GetCurrencyBalance(context, TOKENNAME);
}

void KovoPlayer::AddTokens(AppContext& context, int amount) {
    KovoTokenManager::AddTokens(context, TOKENNAME, amount);
}

bool KovoPlayer::TryUseTokens(AppContext& context, int amount) {
    return KovoTokenManager::TryUseTokens(context, TOKENNAME, amount);
}

void KovoPlayer::GrantInitialTokens(AppContext& context) {
    AddTokens(context, TokensData::INITIAL_TOKEN_AMOUNT);
    Settings::Current(context).AreInitialTokensGranted = true;
    Settings::Save(context);
}

void KovoPlayer::TakeOverLegacyTokens(AppContext& context) {
    KovoPlayer& player = Current(context);
    const int legacy = LegacyTokensCount();
    if (player.WasV1UpgradeHandled || legacy < 0) return;
    AddTokens(context, legacy);
    player.WasV1UpgradeHandled = true;
    Save(context);
}

void KovoPlayer::UnlockTrophy(AppContext& context, const TournamentTrophy& trophy) {
    if (WonTrophies && std::find(WonTrophies->begin(), WonTrophies->end(), trophy) != WonTrophies->end())
        return;
    if (!WonTrophies) WonTrophies.emplace();
    WonTrophies->push_back(trophy);
    context.Log().UsageEvent("TrophyUnlocked",
                             {{"class", std::to_string(static_cast<int>(trophy.Class))},
                              {"competition", std::to_string(static_cast<int>(trophy.Competition))}});
    Save(context);
}

bool KovoPlayer::IsItemUnlocked(const std::string& exportId) const {
    return Contains(UnlockedItems, exportId);
}

bool KovoPlayer::IsItemRevealed(const std::string& exportId) const {
    return Contains(RevealedItems, exportId);
}

bool KovoPlayer::BuyItem(AppContext& context, KovoPlayerItem& item) {
    if (!KovoTokenManager::TryUseTokensUnflushed(context, TOKENNAME, item.UnlockPrice)) return false;
    UnlockItem(context, item);
    return true;
}

void KovoPlayer::UnlockItem(AppContext& context, KovoPlayerItem& item) {
    const std::string exportId = item.ExportId();
    if (!Contains(UnlockedItems, exportId)) UnlockedItems.push_back(exportId);
    item.IsLocked = false;
    item.UnlockPrice = 0;
    Save(context);
}

void KovoPlayer::RevealItem(AppContext& context, KovoPlayerItem& item) {
    const std::string exportId = item.ExportId();
    if (!Contains(RevealedItems, exportId)) RevealedItems.push_back(exportId);
    item.IsHidden = false;
    Save(context);
}

int KovoPlayer::GetSeasonRank() const { return TokensData::WalkSeasonRanks(SeasonTotalProgress).rank; }

int KovoPlayer::GetSeasonRankProgress() const {
    return TokensData::WalkSeasonRanks(SeasonTotalProgress).progress;
}

std::pair<int, int> KovoPlayer::GetSeasonRankAndRankProgressFromTotalProgress(int totalProgress) {
    const auto walk = TokensData::WalkSeasonRanks(totalProgress);
    return {walk.rank, walk.progress};
}

}  // namespace zenarch
