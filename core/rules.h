#pragma once

namespace zenarch {

// The four optional rules of the running game, one set per app context.
struct RuleFlags {
    bool AllowToPlayEqualCard = false;
    bool FinishWith2TurnGorlak = false;
    bool AllowRevolution = false;
    bool AllowJumpTurnIf2CardsSameValue = false;

    bool operator==(const RuleFlags&) const = default;
};

// The rule options read by the trick rules and the computer player. The flags live in the
// app context (`context.Get<RuleFlags>()`); `RuleSettings` (in profile/) fills them before a
// game: offline from the player's settings, online from the remote configuration. Core code
// takes them as a value or a reference.
class Rules {
public:
    // Remote configuration keys of the online rule set.
    static constexpr const char* ALLOW_TO_PLAY_EQUAL_CARD_KEY = "AllowToPlayEqualCard";
    static constexpr const char* FINISH_WITH_2_TURN_GORLAK_KEY = "FinishWith2TurnGorlak";
    static constexpr const char* ALLOW_REVOLUTION_KEY = "AllowRevolution";
    static constexpr const char* ALLOW_JUMP_TURN_KEY = "AllowJumpTurnIf2CardsSameValue";
};

}  // namespace zenarch
