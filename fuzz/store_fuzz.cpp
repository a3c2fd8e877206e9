// The preferences store's reader and every stored text form read from it: the settings, the
// profile (results, trophies, login date, chat keys, avatar, items), the token balance and
// the saved games. Whatever the bytes, loading never crashes, and what loads saves and loads
// again to the same values.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/game_save.h"
#include "platform/app_context.h"
#include "platform/preferences_store.h"
#include "profile/kovo_player.h"
#include "profile/kovo_token_manager.h"
#include "profile/settings.h"

using namespace zenarch;

namespace {

// The keys the game stores, so that mutated values reach each reader. A checksummed file
// is hard to mutate into one that reads; values given straight to the store are not.
constexpr const char* kKeys[] = {"KovoMatchCount",
                                 "KovoName",
                                 "CompetitionsResults",
                                 "TournamentTrophies",
                                 "LastLogin",
                                 "UnlockedChatKey",
                                 "PlayerAlreadyWarnedMultiplayer",
                                 "WasV1UpgradeHandled",
                                 "KSRP",
                                 "KovoSex",
                                 "KovoAvatar",
                                 "KovoUnlockedItems",
                                 "KovoRevealedItems",
                                 "PlayerName0",
                                 "PlayerName6",
                                 "GameSpeed",
                                 "LaunchCount",
                                 "DontAskReview",
                                 "Sound",
                                 "InitialTokenGrant",
                                 "InterfaceScaleKey",
                                 "AutoPass",
                                 "AllowEqualCards",
                                 "AlloWRevolution",
                                 "KovoCurrencies",
                                 "CurrTokens",
                                 "QuickPlayLastGameScores",
                                 "QuickPlayLastGamePlayersCount",
                                 "QuickPlayLastGameDealerIndex",
                                 "QuickPlayLastGameRoundLimit",
                                 "TournamentLastGameScores",
                                 "TournamentLastGamePlayersCount",
                                 "TournamentLastGameRoundLimit"};

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        // Memory-backed when there is such a folder: every save syncs its file.
        const std::filesystem::path base = access("/dev/shm", W_OK) == 0
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "zenarch-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) fuzz::Broken("a temporary folder");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void LoadEverything(AppContext& app) {
    Settings::Load();
    KovoPlayer::Load();
    KovoTokenManager::Load();
    GameSave::Load(app);
    GameSave::QuickPlaySaveExists(app);
    (void)KovoPlayer::Current().GetSeasonRank();
    (void)KovoPlayer::TokensCount();
}

// Values given to the store one by one: [key index][kind][length][bytes]...
void FillStore(PreferencesStore& store, fuzz::Input& in) {
    while (!in.Empty()) {
        const char* key = kKeys[in.Byte() % std::size(kKeys)];
        if (in.Byte() & 1) {
            store.SetInt(key, static_cast<int>(in.U32()));
        } else {
            const fuzz::Bytes text = in.Take(in.Byte());
            store.SetString(key, std::string(text.begin(), text.end()));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(std::span<const std::uint8_t>(data, size));
    const bool wholeFile = in.Byte() & 1;
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    std::filesystem::create_directories(Folder());
    if (wholeFile) {
        const fuzz::Bytes file = in.Rest();
        std::ofstream(Folder() / "preferences.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    {
        AppContext app(AppPaths{Folder(), {}}, 1);
        AppContext::Scope active(app);
        if (!wholeFile) FillStore(app.Preferences(), in);
        LoadEverything(app);
        Settings::Current().CountLaunch();  // as the start-up does
        Settings::Save();
        KovoPlayer::Save();
        KovoTokenManager::Save();
    }
    // What was saved is read again as it was saved: a second round changes nothing.
    std::string first;
    {
        AppContext app(AppPaths{Folder(), {}}, 1);
        AppContext::Scope active(app);
        LoadEverything(app);
        Settings::Save();
        KovoPlayer::Save();
        first = std::string(
            std::istreambuf_iterator<char>(std::ifstream(Folder() / "preferences.dat").rdbuf()), {});
    }
    {
        AppContext app(AppPaths{Folder(), {}}, 1);
        AppContext::Scope active(app);
        LoadEverything(app);
        Settings::Save();
        KovoPlayer::Save();
        const std::string second(
            std::istreambuf_iterator<char>(std::ifstream(Folder() / "preferences.dat").rdbuf()), {});
        if (second != first) fuzz::Broken("a saved store loads and saves again unchanged");
    }
    return 0;
}
