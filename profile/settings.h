#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "profile/unread_keys.h"

namespace zenarch {

class AppContext;
class PreferencesStore;

// The player's preferences and the rule options, kept between launches in the context's
// preferences store. One set per app context; everyone reads the fields directly and
// whoever changes one calls Save:
//
//     if (Settings::Current(context).AutoPass) ...
//     Settings::Current(context).IsSoundEnabled = false; Settings::Save(context);
//
// A new Settings holds the defaults of a first launch, so a store that lost some keys still
// leaves sensible values behind.
class Settings {
public:
    // The most seats at a table, and the number of computer player names.
    static constexpr int MAX_PLAYERS = 7;

    // Indexes the pace tables; the player picks among the first three.
    enum class SPEED : std::int32_t { SLOW = 0, MEDIUM = 1, FAST = 2, ONLINE = 3 };
    // Indexes the hand and played-card scale tables.
    enum class INTERFACE_SCALE : std::int32_t { LARGE = 0, MEDIUM = 1, SMALL = 2, XSMALL = 3, XXSMALL = 4 };

    // Store keys. A name key is PLAYER_NAME_KEY followed by the entry's index.
    static constexpr const char* PLAYER_NAME_KEY = "PlayerName";
    static constexpr const char* GAME_SPEED_KEY = "GameSpeed";
    static constexpr const char* LAUNCH_COUNT_KEY = "LaunchCount";
    static constexpr const char* DONT_ASK_REVIEW_KEY = "DontAskReview";
    static constexpr const char* SOUND_KEY = "Sound";
    static constexpr const char* INITIAL_TOKEN_GRANT_KEY = "InitialTokenGrant";
    static constexpr const char* INTERFACE_SCALE_KEY = "InterfaceScaleKey";
    static constexpr const char* AUTO_PASS_KEY = "AutoPass";
    static constexpr const char* BUG_REPORT_KEY = "BugReport";
    static constexpr const char* SHOW_DISCONNECT_LOGO_KEY = "ShowDisconnectLogo";
    static constexpr const char* ALLOW_EQUAL_CARDS_KEY = "AllowEqualCards";
    static constexpr const char* FINISH_WITH_2_TURN_GORLAK_KEY = "FinishWith2TurnGorlak";
    static constexpr const char* ALLOW_REVOLUTION_KEY = "AlloWRevolution";
    static constexpr const char* ALLOW_JUMP_TURN_KEY = "AllowJumpTurnIf2CardsSameValueKey";
    static constexpr const char* ONLINE_ALLOW_EQUAL_CARDS_KEY = "OnlineAllowEqualCards";
    static constexpr const char* ONLINE_FINISH_WITH_2_TURN_GORLAK_KEY = "OnlineFinishWith2TurnGorlak";
    static constexpr const char* ONLINE_ALLOW_REVOLUTION_KEY = "OnlineAlloWRevolution";
    static constexpr const char* ONLINE_ALLOW_JUMP_TURN_KEY = "OnlineAllowJumpTurnIf2CardsSameValueKey";
    static constexpr const char* EXPERT_COMPUTER_PLAYERS_KEY = "ExpertComputerPlayers";
    static constexpr const char* DEBUG_FAST_PLAY_KEY = "DebugFastPlay";
    static constexpr const char* DEBUG_FAST_LOBBY_KEY = "DebugFastLobby";
    static constexpr const char* DEBUG_FAST_EXCHANGE_KEY = "DebugFastExchange";
    static constexpr const char* DEBUG_FAST_SCORE_KEY = "DebugFastScore";
    static constexpr const char* SERVER_ADDRESS_KEY = "ServerAddress";

    // Entry i names the computer player at visual index i + 1.
    std::array<std::string, MAX_PLAYERS> GorlakPlayersNames;
    // The defaults, and the values a stored field may take, are stated once, in the table
    // of settings.cpp; a new Settings holds them.
    SPEED GameSpeed{};
    std::int32_t LaunchCount{};
    bool DoNotAskReview{};
    bool IsSoundEnabled{};
    bool AreInitialTokensGranted{};
    INTERFACE_SCALE InterfaceScale{};
    bool AutoPass{};
    // The rule options of offline games.
    bool AllowToPlayEqualCard{};
    bool FinishWith2TurnGorlak{};
    bool AllowRevolution{};
    bool AllowJumpTurnIf2CardsSameValue{};
    // The computer players of offline tables play at the expert level rather than the
    // standard one.
    bool ExpertComputerPlayers{};
    // The online rule set as last received from the remote configuration.
    bool OnlineAllowToPlayEqualCard{};
    bool OnlineFinishWith2TurnGorlak{};
    bool OnlineAllowRevolution{};
    bool OnlineAllowJumpTurnIf2CardsSameValue{};
    // Development switches, stored only by development builds.
    bool DebugFastPlay{};
    bool DebugFastLobby{};
    bool DebugFastScores{};
    bool DebugFastExchange{};
    bool BugReportEnabled{};
    bool ShowDisconnectLogo{};
    // The room service online games meet through, "HOST:PORT" (RoomConnection checks it).
    // Every Load and Save hands it to the context's room connection.
    std::string ServerAddress;

    Settings();

    // The context's settings.
    static Settings& Current(AppContext& context);

    // Fills the fields from the store. On the first launch (no settings key yet) it sets the
    // defaults, draws the computer players' names and writes nothing.
    static void Load(AppContext& context);
    // Writes every field and flushes the store. False when the store could not be written.
    // A key that held something unreadable at load is left as it was while its field still
    // holds what loading fell back to.
    static bool Save(AppContext& context);

    // Choices made for one run only (the launch options of `zenarch --table`): every Load of
    // the run keeps them over the stored values, and Save stores the player's own values in
    // their place. A field the player changes during the run is his choice from then on.
    struct RunChoices {
        std::optional<SPEED> GameSpeed;
        std::optional<INTERFACE_SCALE> InterfaceScale;
        std::optional<bool> ExpertComputerPlayers;
    };
    static void HoldForThisRun(AppContext& context, const RunChoices& choices);

    // The speed after `speed` in the player's choice, slow → medium → fast → slow (the
    // online pace is no choice and leads to slow).
    static SPEED NextChosenSpeed(SPEED speed);

    // The rating prompt is offered at launches 5, 8, 11, …, at most once per run, and never
    // once the player declined or answered it.
    bool ShouldOfferRatingPrompt(bool wasRatingAsked) const;
    // The list of other games is set up on the main menu after the second launch.
    bool ShouldListOtherGames() const { return LaunchCount > 2; }
    // One more launch; the count stops at its largest value.
    void CountLaunch();

private:
    void SetFirstLaunchDefaults(AppContext& context);
    void ReadNames(AppContext& context);
    void ReadFields(AppContext& context);
    void ReadServerAddress(AppContext& context);
    void WriteFields(PreferencesStore& store);

    // One field held for the run: the run's value and the stored one beneath it.
    template <class T>
    struct HeldField {
        std::optional<T> runValue;
        T storedValue{};
    };
    void ApplyRunChoices();
    void PutStoredValuesUnderRunChoices();

    // Stored values this build could not read, left untouched by Save until changed.
    UnreadKeys m_unreadKeys;
    HeldField<SPEED> m_heldSpeed;
    HeldField<INTERFACE_SCALE> m_heldScale;
    HeldField<bool> m_heldExpert;
};

}  // namespace zenarch
