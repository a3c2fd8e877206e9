/*
 * Runs the token gain panel and the token counter in a live AppContext and checks their text,
 * state and scale. The fixture makes its context active and hands out the scene root; each test
 * adds one element to that root and, where time matters, moves it on with Frames. Simulated time
 * is therefore the tick count times the step, and the checks sit just before and just after the
 * moment a change is due.
 */
#include <gtest/gtest.h>

#include "platform/app_context.h"
#include "platform/scene/scene.h"
#include "profile/kovo_player.h"
#include "ui/kovo_coin_counter_script.h"
#include "ui/token_gain_panel_script.h"

namespace zenarch {
namespace {

class TokenDisplays : public ::testing::Test {
protected:
    AppContext ctx{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 1};
    // Declared after ctx because it refers to it; members are destroyed in reverse order, so the
    // scope ends before its context does.
    AppContext::Scope active{ctx};
    scene::Element& root = ctx.Get<scene::SceneManager>().Root();

    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) ctx.Tick(seconds);
    }
};

TEST_F(TokenDisplays, GainPanelSaysTheAmountOrThatThereIsNone) {
    ctx.Texts().SetCurrentLanguage("English");
    auto& panel = root.AddChild<TokenGainPanelScript>("TokenGainPanel", ctx);
    EXPECT_FALSE(panel.ActiveSelf());
    panel.SetupAndShow(220);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(panel.Message().Text(), ctx.Texts().GetFormatted("TokenGainMessage", {"220"}));
    EXPECT_NE(panel.Message().Text().find("220"), std::string::npos);
    panel.SetupAndShow(0);
    EXPECT_EQ(panel.Message().Text(), ctx.Texts().Get("TokenNoGainMessage"));
}

TEST_F(TokenDisplays, GainPanelPlaysTheAnimationTheScreenGivesIt) {
    auto& panel = root.AddChild<TokenGainPanelScript>("TokenGainPanel", ctx);
    panel.AddAnimation(TokenGainPanelScript::SHOW_ANIMATION,
                       scene::PanelAnimation{0.5, scene::Easing::Linear, 0.0f, {}, {}});
    panel.SetupAndShow(30);
    EXPECT_EQ(panel.CurrentState(), scene::Panel::State::Showing);
    // 20 ticks of 0.05 s make 1 s, twice the 0.5 s animation, so the panel has settled.
    Frames(20, 0.05);
    EXPECT_EQ(panel.CurrentState(), scene::Panel::State::Shown);
}

TEST_F(TokenDisplays, CounterRefreshesEveryPeriodWithTheBalance) {
    auto& counter = root.AddChild<KovoCoinCounterScript>("TokenCounter", ctx);
    counter.RefreshFrequency = 1.0;
    KovoPlayer::AddTokens(AppContext::Active(), 1000);
    Frames(9, 0.1);
    EXPECT_EQ(counter.Count().Text(), "");  // not read before the first period is over
    // The total is now 1.1 s. An eleventh tick is needed because ten additions of 0.1 in floating
    // point can end just below the 1.0 period.
    Frames(2, 0.1);
    EXPECT_EQ(counter.Count().Text(), "1000");
    ASSERT_TRUE(KovoPlayer::TryUseTokens(AppContext::Active(), 200));
    Frames(5, 0.1);
    EXPECT_EQ(counter.Count().Text(), "1000");
    Frames(6, 0.1);
    EXPECT_EQ(counter.Count().Text(), "800");
}

TEST_F(TokenDisplays, CounterShowsNoBalanceAsZero) {
    auto& counter = root.AddChild<KovoCoinCounterScript>("TokenCounter", ctx);
    counter.RefreshFrequency = 0.1;
    // No tokens were added, so "0" proves that a refresh ran: before the first one the text is
    // empty.
    Frames(2, 0.1);
    EXPECT_EQ(counter.Count().Text(), "0");
}

TEST_F(TokenDisplays, CounterStartsInvisibleGrowsInAndShrinksAway) {
    auto& counter = root.AddChild<KovoCoinCounterScript>("TokenCounter", ctx);
    EXPECT_EQ(counter.Scale(), (scene::Vec2{0, 0}));
    counter.Show();
    Frames(3, 0.1);
    EXPECT_LT(counter.Scale().x, 1.0f);
    Frames(2, 0.1);
    EXPECT_EQ(counter.Scale(), (scene::Vec2{1, 1}));
    counter.Hide();
    // Shrinking must still be under way after 0.2 s and be over by 0.4 s.
    Frames(2, 0.1);
    EXPECT_GT(counter.Scale().x, 0.0f);
    Frames(2, 0.1);
    EXPECT_EQ(counter.Scale(), (scene::Vec2{0, 0}));
}

}  // namespace
}  // namespace zenarch
