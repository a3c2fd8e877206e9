#include "profile/settings.h"

#include <limits>

#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/app_context.h"
#include "platform/room/room_connection.h"
#include "profile/damage_notice.h"
#include "profile/kovo_player.h"

namespace zenarch {
namespace {

constexpr bool DEV_BUILD = ZENARCH_DEV_BUILD != 0;

using S = Settings;

// One setting: its store key, its field, its default (in the stored form) and, for an
// enumeration, how many values it has. Construction, first launch, Load and Save all walk
// these tables, so each key, default and range is written down once.
struct StoredField {
    const char* key;
    std::variant<bool S::*, std::int32_t S::*, S::SPEED S::*, S::INTERFACE_SCALE S::*> field;
    int byDefault = 0;
    int valueCount = 0;  // enumerations: stored values go from 0 to valueCount - 1
    // A first launch sets the default; the interface scale, the token grant and the
    // computer players' level keep what they hold in memory.
    bool resetOnFirstLaunch = true;
};

constexpr int SPEED_COUNT = 4;
constexpr int INTERFACE_SCALE_COUNT = 5;

constexpr StoredField STORED_FIELDS[] = {
    {S::GAME_SPEED_KEY, &S::GameSpeed, static_cast<int>(S::SPEED::MEDIUM), SPEED_COUNT},
    {S::LAUNCH_COUNT_KEY, &S::LaunchCount},
    {S::DONT_ASK_REVIEW_KEY, &S::DoNotAskReview},
    {S::SOUND_KEY, &S::IsSoundEnabled, 1},
    {S::INITIAL_TOKEN_GRANT_KEY, &S::AreInitialTokensGranted, 0, 0, false},
    {S::INTERFACE_SCALE_KEY, &S::InterfaceScale, static_cast<int>(S::INTERFACE_SCALE::LARGE),
     INTERFACE_SCALE_COUNT, false},
    {S::AUTO_PASS_KEY, &S::AutoPass},
    {S::BUG_REPORT_KEY, &S::BugReportEnabled},
    {S::SHOW_DISCONNECT_LOGO_KEY, &S::ShowDisconnectLogo},
    {S::ALLOW_EQUAL_CARDS_KEY, &S::AllowToPlayEqualCard, 1},
    {S::FINISH_WITH_2_TURN_GORLAK_KEY, &S::FinishWith2TurnGorlak},
    {S::ALLOW_REVOLUTION_KEY, &S::AllowRevolution},
    {S::ALLOW_JUMP_TURN_KEY, &S::AllowJumpTurnIf2CardsSameValue},
    {S::ONLINE_ALLOW_EQUAL_CARDS_KEY, &S::OnlineAllowToPlayEqualCard, 1},
    {S::ONLINE_FINISH_WITH_2_TURN_GORLAK_KEY, &S::OnlineFinishWith2TurnGorlak},
    {S::ONLINE_ALLOW_REVOLUTION_KEY, &S::OnlineAllowRevolution},
    {S::ONLINE_ALLOW_JUMP_TURN_KEY, &S::OnlineAllowJumpTurnIf2CardsSameValue},
    {S::EXPERT_COMPUTER_PLAYERS_KEY, &S::ExpertComputerPlayers, 0, 0, false},
};

// Read in this order and written in DEV_FIELDS_WRITTEN's, the order the store has always
// seen. A first launch clears the fast play and the fast lobby only.
constexpr StoredField DEV_FIELDS_READ[] = {
    {S::DEBUG_FAST_PLAY_KEY, &S::DebugFastPlay},
    {S::DEBUG_FAST_LOBBY_KEY, &S::DebugFastLobby},
    {S::DEBUG_FAST_EXCHANGE_KEY, &S::DebugFastExchange, 0, 0, false},
    {S::DEBUG_FAST_SCORE_KEY, &S::DebugFastScores, 0, 0, false},
};
constexpr StoredField DEV_FIELDS_WRITTEN[] = {
    DEV_FIELDS_READ[1],
    DEV_FIELDS_READ[0],
    DEV_FIELDS_READ[2],
    DEV_FIELDS_READ[3],
};

// The integer a field is stored as.
int StoredValueOf(const StoredField& entry, const Settings& settings) {
    return std::visit(
        [&](auto member) {
            const auto& field = settings.*member;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, bool>)
                return field ? 1 : 0;
            else
                return static_cast<int>(field);
        },
        entry.field);
}

// Stored enumerations index tables, so a number outside the enumeration is refused like
// any other failed read instead of reaching those tables.
template <class E>
bool ReadEnum(int stored, E& field, int count) {
    if (stored < 0 || stored >= count) return false;
    field = static_cast<E>(stored);
    return true;
}

// Takes a stored integer into its field; false when the value is not one the field can hold.
bool TakeStoredValue(const StoredField& entry, int stored, Settings& settings) {
    const auto take = [&](auto member) {
        auto& field = settings.*member;
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, bool>) {
            field = stored == 1;
            return true;
        } else if constexpr (std::is_same_v<Field, std::int32_t>) {
            // The one integer setting is a count: below zero it can only be damage.
            if (stored < 0) return false;
            field = stored;
            return true;
        } else {
            return ReadEnum(stored, field, entry.valueCount);
        }
    };
    return std::visit(take, entry.field);
}

// The stored value as the log shows it, whatever its kind.
std::string RawValue(const PreferencesStore& store, const std::string& key) {
    if (const auto number = store.GetInt(key)) return std::to_string(*number);
    return store.GetString(key, "");
}

// A key that is missing leaves its field as it was. One that holds something the field
// cannot take (a text where a number belongs, a number outside an enumeration) leaves it
// too, is reported, and is kept in the store by the next save unless the field changes.
// Either way the next key is read all the same.
void ReadField(AppContext& context, const StoredField& entry, Settings& settings, UnreadKeys& unread) {
    const PreferencesStore& store = context.Preferences();
    if (!store.HasKey(entry.key)) return;
    const auto stored = store.GetInt(entry.key);
    if (stored && TakeStoredValue(entry, *stored, settings)) return;
    context.Get<DamageNotice>().NoteUnreadValue(entry.key, RawValue(store, entry.key));
    unread.Remember(entry.key, std::to_string(StoredValueOf(entry, settings)));
}

void WriteField(PreferencesStore& store, const StoredField& entry, const Settings& settings,
                UnreadKeys& unread) {
    unread.WriteInt(store, entry.key, StoredValueOf(entry, settings));
}

// Any key of the settings, names included: a store without one is a first launch.
bool StoreHoldsSettings(const PreferencesStore& store) {
    for (const StoredField& entry : STORED_FIELDS)
        if (store.HasKey(entry.key)) return true;
    for (const StoredField& entry : DEV_FIELDS_READ)
        if (store.HasKey(entry.key)) return true;
    for (int i = 0; i < S::MAX_PLAYERS; ++i)
        if (store.HasKey(std::string(S::PLAYER_NAME_KEY) + std::to_string(i))) return true;
    return false;
}

std::string NameKey(int index) { return std::string(S::PLAYER_NAME_KEY) + std::to_string(index); }

}  // namespace

Settings::Settings() : ServerAddress(room::RoomConnection::DEFAULT_ADDRESS) {
    for (const StoredField& entry : STORED_FIELDS) TakeStoredValue(entry, entry.byDefault, *this);
    for (const StoredField& entry : DEV_FIELDS_READ) TakeStoredValue(entry, entry.byDefault, *this);
}

void Settings::CountLaunch() {
    if (LaunchCount < std::numeric_limits<std::int32_t>::max()) ++LaunchCount;
}

Settings& Settings::Current(AppContext& context) { return context.Get<Settings>(); }

// "GameSpeed" marks a store that was saved once. A store that lost it to damage but kept
// other settings is not a first launch: what survived is read, and the start-up's save
// does not replace it by defaults.
void Settings::Load(AppContext& context) {
    Settings& settings = Current(context);
    const PreferencesStore& store = context.Preferences();
    settings.GorlakPlayersNames = {};
    settings.m_unreadKeys.Clear();
    if (!store.HasKey(GAME_SPEED_KEY) && !StoreHoldsSettings(store)) {
        settings.SetFirstLaunchDefaults(context);
    } else {
        settings.ReadNames(context);
        settings.ReadFields(context);
        settings.ReadServerAddress(context);
    }
    settings.ApplyRunChoices();
    context.Get<room::RoomConnection>().SetAddress(settings.ServerAddress);
}

void Settings::HoldForThisRun(AppContext& context, const RunChoices& choices) {
    Settings& settings = Current(context);
    settings.m_heldSpeed = {choices.GameSpeed, settings.GameSpeed};
    settings.m_heldScale = {choices.InterfaceScale, settings.InterfaceScale};
    settings.m_heldExpert = {choices.ExpertComputerPlayers, settings.ExpertComputerPlayers};
    settings.ApplyRunChoices();
}

namespace {

template <class T, class Held>
void HoldOver(T& field, Held& held) {
    held.storedValue = field;
    if (held.runValue) field = *held.runValue;
}

// Before a save: a field still at the run's value is stored as it was; one the player
// changed is his, and the run lets go of it.
template <class T, class Held>
void PutStoredUnder(T& field, Held& held) {
    if (!held.runValue) return;
    if (field == *held.runValue)
        field = held.storedValue;
    else
        held.runValue.reset();
}

}  // namespace

void Settings::ApplyRunChoices() {
    HoldOver(GameSpeed, m_heldSpeed);
    HoldOver(InterfaceScale, m_heldScale);
    HoldOver(ExpertComputerPlayers, m_heldExpert);
}

void Settings::PutStoredValuesUnderRunChoices() {
    PutStoredUnder(GameSpeed, m_heldSpeed);
    PutStoredUnder(InterfaceScale, m_heldScale);
    PutStoredUnder(ExpertComputerPlayers, m_heldExpert);
}

bool Settings::Save(AppContext& context) {
    PreferencesStore& store = context.Preferences();
    Settings& settings = Current(context);
    for (int i = 0; i < MAX_PLAYERS; ++i)
        settings.m_unreadKeys.WriteString(store, NameKey(i),
                                          settings.GorlakPlayersNames[static_cast<std::size_t>(i)]);
    const SPEED speed = settings.GameSpeed;
    const INTERFACE_SCALE scale = settings.InterfaceScale;
    settings.PutStoredValuesUnderRunChoices();
    settings.WriteFields(store);
    settings.m_unreadKeys.WriteString(store, SERVER_ADDRESS_KEY, settings.ServerAddress);
    context.Get<room::RoomConnection>().SetAddress(settings.ServerAddress);
    settings.GameSpeed = speed;
    settings.InterfaceScale = scale;
    if (store.Flush()) return true;
    context.Log().Write("Settings: the preferences store could not be written");
    return false;
}

Settings::SPEED Settings::NextChosenSpeed(SPEED speed) {
    switch (speed) {
        case SPEED::SLOW:
            return SPEED::MEDIUM;
        case SPEED::MEDIUM:
            return SPEED::FAST;
        default:
            return SPEED::SLOW;
    }
}

bool Settings::ShouldOfferRatingPrompt(bool wasRatingAsked) const {
    constexpr int kFirstLaunch = 5;
    constexpr int kEvery = 3;
    return !wasRatingAsked && !DoNotAskReview && LaunchCount >= kFirstLaunch &&
           (LaunchCount - kFirstLaunch) % kEvery == 0;
}

// Nothing is written here: the start-up saves right after counting the launch, so the names
// are drawn once per installation.
void Settings::SetFirstLaunchDefaults(AppContext& context) {
    std::vector<std::string> drawn;
    for (auto& name : GorlakPlayersNames) {
        name = KovoPlayer::GetRandomNameOtherThan(context, drawn);
        drawn.push_back(name);
    }
    for (const StoredField& entry : STORED_FIELDS)
        if (entry.resetOnFirstLaunch) TakeStoredValue(entry, entry.byDefault, *this);
    if constexpr (DEV_BUILD)
        for (const StoredField& entry : DEV_FIELDS_READ)
            if (entry.resetOnFirstLaunch) TakeStoredValue(entry, entry.byDefault, *this);
    ServerAddress = room::RoomConnection::DEFAULT_ADDRESS;
}

// A missing name is empty; a name key holding something else than a text ends the names.
// The names not read are kept in the store by the next save unless the player renames
// those players, so one damaged name does not cost the others.
void Settings::ReadNames(AppContext& context) {
    const PreferencesStore& store = context.Preferences();
    for (int i = 0; i < MAX_PLAYERS; ++i) {
        const std::string key = NameKey(i);
        if (!store.HasKey(key)) continue;
        auto name = store.GetString(key);
        if (!name) {
            context.Get<DamageNotice>().NoteUnreadValue(key, RawValue(store, key));
            for (int rest = i; rest < MAX_PLAYERS; ++rest)
                if (store.HasKey(NameKey(rest))) m_unreadKeys.Remember(NameKey(rest), "");
            break;
        }
        GorlakPlayersNames[static_cast<std::size_t>(i)] = std::move(*name);
    }
}

void Settings::ReadFields(AppContext& context) {
    for (const StoredField& entry : STORED_FIELDS) {
        ReadField(context, entry, *this, m_unreadKeys);
        if (std::string_view(entry.key) == SOUND_KEY && !IsSoundEnabled) context.Sound().SetVolume(0.0f);
    }
    if constexpr (DEV_BUILD)
        for (const StoredField& entry : DEV_FIELDS_READ) ReadField(context, entry, *this, m_unreadKeys);
}

// An address the client could not use (damage, a hand edit) keeps the default and is
// reported; the stored text stays until the player sets another.
void Settings::ReadServerAddress(AppContext& context) {
    const PreferencesStore& store = context.Preferences();
    if (!store.HasKey(SERVER_ADDRESS_KEY)) return;
    auto address = store.GetString(SERVER_ADDRESS_KEY);
    if (address && room::RoomConnection::AddressProblem(*address).empty()) {
        ServerAddress = std::move(*address);
        return;
    }
    context.Get<DamageNotice>().NoteUnreadValue(SERVER_ADDRESS_KEY, RawValue(store, SERVER_ADDRESS_KEY));
    m_unreadKeys.Remember(SERVER_ADDRESS_KEY, ServerAddress);
}

void Settings::WriteFields(PreferencesStore& store) {
    for (const StoredField& entry : STORED_FIELDS) WriteField(store, entry, *this, m_unreadKeys);
    if constexpr (DEV_BUILD)
        for (const StoredField& entry : DEV_FIELDS_WRITTEN) WriteField(store, entry, *this, m_unreadKeys);
}

}  // namespace zenarch
