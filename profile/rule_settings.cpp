#include "profile/rule_settings.h"

#include "core/rules.h"
#include "platform/app_context.h"
#include "profile/settings.h"

namespace zenarch {
namespace {

RuleFlags OfflineRulesOf(const Settings& settings) {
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

bool RuleSettings::Load(bool isOnlineGame) {
    RuleFlags& flags = Rules::Current();
    if (!isOnlineGame) {
        Settings::Load();
        flags = OfflineRulesOf(Settings::Current());
        return false;
    }
    flags = RemoteRules(AppContext::Active().Remote());
    Settings::Load();
    Settings& settings = Settings::Current();
    if (OnlineRulesOf(settings) == flags) return false;
    settings.OnlineAllowToPlayEqualCard = flags.AllowToPlayEqualCard;
    settings.OnlineFinishWith2TurnGorlak = flags.FinishWith2TurnGorlak;
    settings.OnlineAllowRevolution = flags.AllowRevolution;
    settings.OnlineAllowJumpTurnIf2CardsSameValue = flags.AllowJumpTurnIf2CardsSameValue;
    Settings::Save();
    return true;
}

void RuleSettings::Save(bool isOnlineGame) {
    if (isOnlineGame) return;
    const RuleFlags& flags = Rules::Current();
    Settings& settings = Settings::Current();
    settings.AllowToPlayEqualCard = flags.AllowToPlayEqualCard;
    settings.FinishWith2TurnGorlak = flags.FinishWith2TurnGorlak;
    settings.AllowRevolution = flags.AllowRevolution;
    settings.AllowJumpTurnIf2CardsSameValue = flags.AllowJumpTurnIf2CardsSameValue;
    Settings::Save();
}

}  // namespace zenarch
