/*
 * Tests the rule that a ranked table needs at least two people, and what the player sees when it
 * is refused. FakeMessages stands in for the message box and the way to the menu, while a
 * Scheduler moved by hand supplies the time between two messages. The first argument of
 * ValidateRankedGames separates the two uses: true cancels the table for good, false only warns.
 */
#include "online/ranked_game_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zenarch {
namespace {

// The message box as the check sees it: the keys shown, and the OK of the one on screen.
struct FakeMessages {
    std::vector<std::string> shown;
    std::function<void()> ok;
    int menuVisits = 0;

    // Both hooks capture this object, so it must outlive the check that holds them. The tests
    // declare it before the check, which is therefore destroyed first.
    RankedGameCheck::Hooks Hooks() {
        return {[this](const std::string& key, std::function<void()> onOk) {
                    shown.push_back(key);
                    ok = std::move(onOk);
                },
                [this] { ++menuVisits; }};
    }
    void PressOk() {
        // The callback is taken out before it runs, because it may show another message and store
        // a new one in ok. Clearing ok afterwards would lose that one. A press with nothing on
        // screen does nothing.
        auto pressed = std::move(ok);
        ok = nullptr;
        if (pressed) pressed();
    }
};

using Type = GameConfiguration::GAME_TYPE;

TEST(RankedGameCheck, OnlyARankedTableOfOnePersonIsRefused) {
    struct Case {
        Type type;
        int humans;
        bool starts;
    };
    const std::vector<Case> cases = {
        {GameConfiguration::ONLINE_CASUAL, 1, true},  {GameConfiguration::ONLINE_CASUAL, 0, true},
        {GameConfiguration::ONLINE_CASUAL, 4, true},  {GameConfiguration::ONLINE_RANKED, 2, true},
        {GameConfiguration::ONLINE_RANKED, 4, true},  {GameConfiguration::ONLINE_RANKED, 1, false},
        {GameConfiguration::ONLINE_RANKED, 0, false},
    };
    for (const Case& c : cases) {
        // A fresh check for each case, since a cancellation would make later calls fail too.
        Scheduler scheduler;
        FakeMessages messages;
        RankedGameCheck check(scheduler, messages.Hooks());
        EXPECT_EQ(check.ValidateRankedGames(false, c.type, c.humans), c.starts) << c.type << " " << c.humans;
        EXPECT_EQ(messages.shown.empty(), c.starts);
    }
}

TEST(RankedGameCheck, TheLobbyEndCancelsTheTableAndLeadsToTheMenu) {
    Scheduler scheduler;
    FakeMessages messages;
    RankedGameCheck check(scheduler, messages.Hooks());
    EXPECT_FALSE(check.ValidateRankedGames(true, GameConfiguration::ONLINE_RANKED, 1));
    EXPECT_TRUE(check.WasRankedGameCancelled());
    // The lobby retries every frame: refused at once, no second message.
    EXPECT_FALSE(check.ValidateRankedGames(true, GameConfiguration::ONLINE_RANKED, 1));
    // Two people would be enough, but the cancellation outlasts the shortage that caused it.
    EXPECT_FALSE(check.ValidateRankedGames(false, GameConfiguration::ONLINE_RANKED, 2));
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"RankedGameRequirement"}));

    messages.PressOk();
    // The second message waits for a delay after OK: it is still absent at 0.3 and there at 0.5 in
    // total.
    scheduler.RunDueCalls(0.3);
    EXPECT_EQ(messages.shown.size(), 1u);
    scheduler.RunDueCalls(0.2);
    EXPECT_EQ(messages.shown.back(), "RankedGameCancellation");
    EXPECT_EQ(messages.menuVisits, 0);
    messages.PressOk();
    EXPECT_EQ(messages.menuVisits, 1);
}

TEST(RankedGameCheck, TheStartButtonWarnsEachTimeWithoutCancelling) {
    Scheduler scheduler;
    FakeMessages messages;
    RankedGameCheck check(scheduler, messages.Hooks());
    for (int press = 0; press < 2; ++press) {
        EXPECT_FALSE(check.ValidateRankedGames(false, GameConfiguration::ONLINE_RANKED, 1));
        messages.PressOk();
        // Runs well past the 0.5 at which a cancelled table shows its second message, so its
        // absence means something.
        scheduler.RunDueCalls(1.0);
    }
    EXPECT_FALSE(check.WasRankedGameCancelled());
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"RankedGameRequirement", "RankedGameRequirement"}));
    EXPECT_EQ(messages.menuVisits, 0);
}

}  // namespace
}  // namespace zenarch
