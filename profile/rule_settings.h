#pragma once

namespace zenarch {

class AppContext;

// Copies between the rule flags of the running game (`context.Get<RuleFlags>()`) and where they
// are kept: the player's settings offline, the remote configuration online, so that every
// peer of an online table plays by the same rules. The table loads them before each game;
// the rule screens load and save the offline set.
class RuleSettings {
public:
    // Offline: reloads the settings and takes their rule options; returns false.
    // Online: takes the remote rule set (with built-in defaults for missing keys) and
    // returns true exactly when it differs from the online rules last seen on this
    // device, which it then stores.
    static bool Load(AppContext& context, bool isOnlineGame);
    // Offline: stores the flags as the player's rule options. Online: does nothing, the
    // player never chooses online rules.
    static void Save(AppContext& context, bool isOnlineGame);
};

}  // namespace zenarch
