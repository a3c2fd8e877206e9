/*
 * Keeps one profile per app context and changes it in memory first, then writes it out. Current
 * loads it through KovoPlayerStorage on first use, and Save writes the held object back. The
 * members that unlock, reveal or buy change the lists of the object they are called on, while Save
 * writes the current profile, so they are meant for the object Current returns. Token amounts are
 * not profile fields but go through KovoTokenManager under TOKENNAME.
 */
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

KovoPlayer& KovoPlayer::Current() {
    auto& holder = AppContext::Active().Get<CurrentKovoPlayer>();
    if (!holder.player) return Load();
    return *holder.player;
}

bool KovoPlayer::HasCurrent() {
    // The holder can exist with no profile in it yet, so both are tested.
    return AppContext::Active().Has<CurrentKovoPlayer>() &&
           AppContext::Active().Get<CurrentKovoPlayer>().player;
}

KovoPlayer& KovoPlayer::Load() {
    AppContext& context = AppContext::Active();
    auto& holder = context.Get<CurrentKovoPlayer>();
    // On a first load the holder is still empty while Read runs, so a call to Current from inside
    // it would start another load.
    KovoPlayer loaded = KovoPlayerStorage::Read(context);
    if (holder.player)
        *holder.player = std::move(loaded);
    else
        holder.player.emplace(std::move(loaded));
    return *holder.player;
}

bool KovoPlayer::Save() {
    AppContext& context = AppContext::Active();
    // Save does not load a profile by itself; without one it logs and gives false.
    if (!HasCurrent()) {
        context.Log().Write("Kovo Player instance not initialized");
        return false;
    }
    return KovoPlayerStorage::Write(*context.Get<CurrentKovoPlayer>().player, context);
}

int KovoPlayer::TokensCount() { return KovoTokenManager::GetCurrencyBalance(TOKENNAME); }

void KovoPlayer::AddTokens(int amount) { KovoTokenManager::AddTokens(TOKENNAME, amount); }

bool KovoPlayer::TryUseTokens(int amount) { return KovoTokenManager::TryUseTokens(TOKENNAME, amount); }

// Does not look at AreInitialTokensGranted itself: each call adds the amount again, so the caller
// has to test the flag.
void KovoPlayer::GrantInitialTokens() {
    AddTokens(TokensData::INITIAL_TOKEN_AMOUNT);
    Settings::Current().AreInitialTokensGranted = true;
    Settings::Save();
}

void KovoPlayer::TakeOverLegacyTokens() {
    KovoPlayer& player = Current();
    const int legacy = LegacyTokensCount();
    // Only a negative count means no former balance. A count of 0 would pass, add nothing and
    // still set the flag.
    if (player.WasV1UpgradeHandled || legacy < 0) return;
    AddTokens(legacy);
    player.WasV1UpgradeHandled = true;
    Save();
}

void KovoPlayer::UnlockTrophy(const TournamentTrophy& trophy) {
    if (WonTrophies && std::find(WonTrophies->begin(), WonTrophies->end(), trophy) != WonTrophies->end())
        return;
    if (!WonTrophies) WonTrophies.emplace();
    WonTrophies->push_back(trophy);
    AppContext::Active().Log().UsageEvent(
        "TrophyUnlocked", {{"class", std::to_string(static_cast<int>(trophy.Class))},
                           {"competition", std::to_string(static_cast<int>(trophy.Competition))}});
    Save();
}

bool KovoPlayer::IsItemUnlocked(const std::string& exportId) const {
    return Contains(UnlockedItems, exportId);
}

bool KovoPlayer::IsItemRevealed(const std::string& exportId) const {
    return Contains(RevealedItems, exportId);
}

bool KovoPlayer::BuyItem(KovoPlayerItem& item) {
    // The price is taken without a flush, and the Save inside UnlockItem then writes it out
    // together with the item. The price must be read before UnlockItem, which sets it to 0.
    if (!KovoTokenManager::TryUseTokensUnflushed(TOKENNAME, item.UnlockPrice)) return false;
    UnlockItem(item);
    return true;
}

void KovoPlayer::UnlockItem(KovoPlayerItem& item) {
    const std::string exportId = item.ExportId();
    if (!Contains(UnlockedItems, exportId)) UnlockedItems.push_back(exportId);
    item.IsLocked = false;
    item.UnlockPrice = 0;
    // Runs even when the identifier was already listed, since BuyItem relies on it to write out
    // the price it took.
    Save();
}

void KovoPlayer::RevealItem(KovoPlayerItem& item) {
    const std::string exportId = item.ExportId();
    if (!Contains(RevealedItems, exportId)) RevealedItems.push_back(exportId);
    item.IsHidden = false;
    Save();
}

// The rank is worked out from SeasonTotalProgress at each call and not stored, so the two cannot
// disagree.
int KovoPlayer::GetSeasonRank() const { return TokensData::WalkSeasonRanks(SeasonTotalProgress).rank; }

int KovoPlayer::GetSeasonRankProgress() const {
    return TokensData::WalkSeasonRanks(SeasonTotalProgress).progress;
}

std::pair<int, int> KovoPlayer::GetSeasonRankAndRankProgressFromTotalProgress(int totalProgress) {
    const auto walk = TokensData::WalkSeasonRanks(totalProgress);
    return {walk.rank, walk.progress};
}

}  // namespace zenarch
