/*
 * Moves four rule options between the RuleFlags shared through the app context and the player's
 * Settings. Offline, Load copies settings to flags and Save copies them back. Online, the flags
 * come from the remote configuration, and the settings only remember the last set seen, so that a
 * change can be noticed.
 */
#include "profile/rule_settings.h"

#include "core/rules.h"
#include "platform/app_context.h"
#include "profile/settings.h"

namespace zenarch {
namespace {

RuleFlags OfflineRulesOf(const Settings& settings) {
    // The flags are filled by position, so the three builders here must keep the same order as
    // RuleFlags.
    return RuleFlags{settings.AllowToPlayEqualCard, settings.FinishWith2TurnGorlak, settings.AllowRevolution,
                     settings.AllowJumpTurnIf2CardsSameValue};
}

RuleFlags OnlineRulesOf(const Settings& settings) {
    return RuleFlags{settings.OnlineAllowToPlayEqualCard, settings.OnlineFinishWith2TurnGorlak,
                     settings.OnlineAllowRevolution, settings.OnlineAllowJumpTurnIf2CardsSameValue};
}

RuleFlags RemoteRules(const RemoteConfig& remote) {
    return RuleFlags{remote.GetBool(Rules::ALLOW_TO_PLAY_EQUAL_CARD_KEY, true),
                     remote.GetBool(Rules::FINISH_WITH_2_TURN_GORLAK_KEY, false),
                     remote.GetBool(Rules::ALLOW_REVOLUTION_KEY, false),
                     remote.GetBool(Rules::ALLOW_JUMP_TURN_KEY, false)};
}

}  // namespace

bool RuleSettings::Load(AppContext& context, bool isOnlineGame) {
    RuleFlags& flags = context.Get<RuleFlags>();
    if (!isOnlineGame) {
        Settings::Load(context);
        flags = OfflineRulesOf(Settings::Current(context));
        return false;
    }
    flags = RemoteRules(context.Remote());
    // Settings are reloaded before the comparison so that the remote rules are held against the
    // stored ones. With no remote keys and default settings both sides are true, false, false,
    // false, and nothing is saved.
    Settings::Load(context);
    Settings& settings = Settings::Current(context);
    if (OnlineRulesOf(settings) == flags) return false;
    settings.OnlineAllowToPlayEqualCard = flags.AllowToPlayEqualCard;
    settings.OnlineFinishWith2TurnGorlak = flags.FinishWith2TurnGorlak;
    settings.OnlineAllowRevolution = flags.AllowRevolution;
    settings.OnlineAllowJumpTurnIf2CardsSameValue = flags.AllowJumpTurnIf2CardsSameValue;
    Settings::Save(context);
    return true;
}

void RuleSettings::Save(AppContext& context, bool isOnlineGame) {
    if (isOnlineGame) return;
    const RuleFlags& flags = context.Get<RuleFlags>();
    Settings& settings = Settings::Current(context);
    settings.AllowToPlayEqualCard = flags.AllowToPlayEqualCard;
    settings.FinishWith2TurnGorlak = flags.FinishWith2TurnGorlak;
    settings.AllowRevolution = flags.AllowRevolution;
    settings.AllowJumpTurnIf2CardsSameValue = flags.AllowJumpTurnIf2CardsSameValue;
    Settings::Save(context);
}

}  // namespace zenarch
