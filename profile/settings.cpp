#include "profile/settings.h"

#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/app_context.h"
#include "profile/random_profile_name.h"

namespace zenarch {
namespace {

constexpr bool DEV_BUILD = ZENARCH_DEV_BUILD != 0;

using S = Settings;

// One stored field: its key and where it lives. Load and Save walk the same table, so the
// keys and their order are written down once.
struct StoredField {
    const char* key;
    std::variant<bool S::*, std::int32_t S::*, S::SPEED S::*, S::INTERFACE_SCALE S::*> field;
};

constexpr StoredField STORED_FIELDS[] = {
    {S::GAME_SPEED_KEY, &S::GameSpeed},
    {S::LAUNCH_COUNT_KEY, &S::LaunchCount},
    {S::DONT_ASK_REVIEW_KEY, &S::DoNotAskReview},
    {S::SOUND_KEY, &S::IsSoundEnabled},
    {S::INITIAL_TOKEN_GRANT_KEY, &S::AreInitialTokensGranted},
    {S::INTERFACE_SCALE_KEY, &S::InterfaceScale},
    {S::AUTO_PASS_KEY, &S::AutoPass},
    {S::BUG_REPORT_KEY, &S::BugReportEnabled},
    {S::SHOW_DISCONNECT_LOGO_KEY, &S::ShowDisconnectLogo},
    {S::ALLOW_EQUAL_CARDS_KEY, &S::AllowToPlayEqualCard},
    {S::FINISH_WITH_2_TURN_GORLAK_KEY, &S::FinishWith2TurnGorlak},
    {S::ALLOW_REVOLUTION_KEY, &S::AllowRevolution},
    {S::ALLOW_JUMP_TURN_KEY, &S::AllowJumpTurnIf2CardsSameValue},
    {S::ONLINE_ALLOW_EQUAL_CARDS_KEY, &S::OnlineAllowToPlayEqualCard},
    {S::ONLINE_FINISH_WITH_2_TURN_GORLAK_KEY, &S::OnlineFinishWith2TurnGorlak},
    {S::ONLINE_ALLOW_REVOLUTION_KEY, &S::OnlineAllowRevolution},
    {S::ONLINE_ALLOW_JUMP_TURN_KEY, &S::OnlineAllowJumpTurnIf2CardsSameValue},
};

constexpr StoredField DEV_FIELDS_READ[] = {
    {S::DEBUG_FAST_PLAY_KEY, &S::DebugFastPlay},
    {S::DEBUG_FAST_LOBBY_KEY, &S::DebugFastLobby},
    {S::DEBUG_FAST_EXCHANGE_KEY, &S::DebugFastExchange},
    {S::DEBUG_FAST_SCORE_KEY, &S::DebugFastScores},
};
constexpr StoredField DEV_FIELDS_WRITTEN[] = {
    {S::DEBUG_FAST_LOBBY_KEY, &S::DebugFastLobby},
    {S::DEBUG_FAST_PLAY_KEY, &S::DebugFastPlay},
    {S::DEBUG_FAST_EXCHANGE_KEY, &S::DebugFastExchange},
    {S::DEBUG_FAST_SCORE_KEY, &S::DebugFastScores},
};

// Stored enumerations index tables, so a number outside the enumeration is refused like
// any other failed read instead of reaching those tables.
template <class E>
void ReadEnum(const PreferencesStore& store, const char* key, E& field, int count) {
    if (auto stored = store.GetInt(key); stored && *stored >= 0 && *stored < count)
        field = static_cast<E>(*stored);
}

// A key that is missing, or that holds a text where a number belongs, leaves its field as
// it was; the next key is read all the same.
void ReadField(const PreferencesStore& store, const StoredField& entry, Settings& settings) {
    const auto read = [&](auto member) {
        auto& field = settings.*member;
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, bool>) {
            if (auto stored = store.GetInt(entry.key)) field = *stored == 1;
        } else if constexpr (std::is_same_v<Field, std::int32_t>) {
            if (auto stored = store.GetInt(entry.key)) field = *stored;
        } else if constexpr (std::is_same_v<Field, S::SPEED>) {
            ReadEnum(store, entry.key, field, 4);
        } else {
            ReadEnum(store, entry.key, field, 5);
        }
    };
    std::visit(read, entry.field);
}

void WriteField(PreferencesStore& store, const StoredField& entry, const Settings& settings) {
    const auto write = [&](auto member) {
        const auto& field = settings.*member;
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, bool>)
            store.SetInt(entry.key, field ? 1 : 0);
        else
            store.SetInt(entry.key, static_cast<int>(field));
    };
    std::visit(write, entry.field);
}

std::string NameKey(int index) { return std::string(S::PLAYER_NAME_KEY) + std::to_string(index); }

}  // namespace

Settings& Settings::Current() { return AppContext::Active().Get<Settings>(); }

void Settings::Load() {
    Settings& settings = Current();
    settings.GorlakPlayersNames = {};
    if (!AppContext::Active().Preferences().HasKey(GAME_SPEED_KEY)) {
        settings.SetFirstLaunchDefaults();
        return;
    }
    settings.ReadNames();
    settings.ReadFields();
}

void Settings::Save() {
    AppContext& context = AppContext::Active();
    PreferencesStore& store = context.Preferences();
    const Settings& settings = Current();
    for (int i = 0; i < MAX_PLAYERS; ++i)
        store.SetString(NameKey(i), settings.GorlakPlayersNames[static_cast<std::size_t>(i)]);
    settings.WriteFields();
    if (!store.Flush()) context.Log().Write("Settings: the preferences store could not be written");
}

// Nothing is written here: the start-up saves right after counting the launch, so the names
// are drawn once per installation.
void Settings::SetFirstLaunchDefaults() {
    for (auto& name : GorlakPlayersNames) name = RandomProfileName();
    // The interface scale and the token grant keep their in-memory values.
    GameSpeed = SPEED::MEDIUM;
    LaunchCount = 0;
    DoNotAskReview = false;
    IsSoundEnabled = true;
    AutoPass = false;
    BugReportEnabled = false;
    ShowDisconnectLogo = false;
    AllowToPlayEqualCard = true;
    FinishWith2TurnGorlak = false;
    AllowRevolution = false;
    AllowJumpTurnIf2CardsSameValue = false;
    OnlineAllowToPlayEqualCard = true;
    OnlineFinishWith2TurnGorlak = false;
    OnlineAllowRevolution = false;
    OnlineAllowJumpTurnIf2CardsSameValue = false;
    if constexpr (DEV_BUILD) {
        DebugFastLobby = false;
        DebugFastPlay = false;
    }
}

// A missing name is empty; a name key holding something else than a text ends the names.
void Settings::ReadNames() {
    const PreferencesStore& store = AppContext::Active().Preferences();
    for (int i = 0; i < MAX_PLAYERS; ++i) {
        const std::string key = NameKey(i);
        if (!store.HasKey(key)) continue;
        auto name = store.GetString(key);
        if (!name) break;
        GorlakPlayersNames[static_cast<std::size_t>(i)] = std::move(*name);
    }
}

void Settings::ReadFields() {
    AppContext& context = AppContext::Active();
    const PreferencesStore& store = context.Preferences();
    for (const StoredField& entry : STORED_FIELDS) {
        ReadField(store, entry, *this);
        if (std::string_view(entry.key) == SOUND_KEY && !IsSoundEnabled) context.Sound().SetVolume(0.0f);
    }
    if constexpr (DEV_BUILD)
        for (const StoredField& entry : DEV_FIELDS_READ) ReadField(store, entry, *this);
}

void Settings::WriteFields() const {
    PreferencesStore& store = AppContext::Active().Preferences();
    for (const StoredField& entry : STORED_FIELDS) WriteField(store, entry, *this);
    if constexpr (DEV_BUILD)
        for (const StoredField& entry : DEV_FIELDS_WRITTEN) WriteField(store, entry, *this);
}

}  // namespace zenarch
