/*
 * Checks that each AppContext keeps its own typed objects, preferences, texts and random source,
 * and that the active context can be switched and restored. Typed objects are created by the first
 * Get, can be replaced or reset, and are destroyed newest first with the context. Tick makes its
 * context active, runs the frame's phases in a fixed order and skips hooks whose LifetimeToken is
 * gone. Tests that need files pass temporary folders; the others use empty AppPaths.
 */
#include "platform/app_context.h"

#include <gtest/gtest.h>

#include "platform_test_support.h"

namespace zenarch {
namespace {

using testing::TempFolder;

struct Counter {
    int value = 0;
};

// Records its own destruction, to see in which order the context lets objects go.
struct Tracked {
    // Copies the pointer out of the context, so the destructor has no need to ask a context that
    // is being torn down. The pointer must be stored in the context before the first Tracked
    // object is created.
    explicit Tracked(AppContext& context) : trail(context.Get<std::vector<std::string>*>()) {}
    std::vector<std::string>* trail;
};
// The number makes each Named<N> a separate type, so one context can hold several of them.
template <int N>
struct Named : Tracked {
    using Tracked::Tracked;
    ~Named() { trail->push_back("object " + std::to_string(N)); }
};

TEST(AppContext, TwoContextsSideBySideShareNoState) {
    AppContext a(AppPaths{}, 1), b(AppPaths{}, 1);
    a.Get<Counter>().value = 5;
    EXPECT_EQ(b.Get<Counter>().value, 0);
    a.Preferences().SetInt("k", 1);
    EXPECT_FALSE(b.Preferences().HasKey("k"));
    a.Texts().SetCurrentLanguage(Localization::FRENCH);
    b.Texts().SetCurrentLanguage(Localization::ENGLISH);
    EXPECT_TRUE(a.Texts().IsFrench());
    EXPECT_FALSE(b.Texts().IsFrench());
    // Drawing from one source leaves the other where it was.
    for (int i = 0; i < 10; ++i) a.Random().Range(0, 100);
    AppContext c(AppPaths{}, 1);
    // Context c is fresh and has the same seed as b, so equal first draws show that the ten draws
    // from a did not move b's source.
    EXPECT_EQ(b.Random().Next(), c.Random().Next());
}

TEST(AppContext, ContextsWithTheirOwnDataFoldersKeepTheirOwnPreferences) {
    TempFolder first, second;
    AppContext a(AppPaths{first.Path(), {}}, 1), b(AppPaths{second.Path(), {}}, 1);
    EXPECT_EQ(a.Preferences().File(), first / "preferences.dat");
    a.Preferences().SetString("KovoPlayerName", "Zoé");
    ASSERT_TRUE(a.Preferences().Flush());
    // Both checks open a new context on the folder, so they see what Flush wrote to disk rather
    // than a's values in memory.
    EXPECT_FALSE(AppContext(AppPaths{second.Path(), {}}, 1).Preferences().HasKey("KovoPlayerName"));
    EXPECT_EQ(AppContext(AppPaths{first.Path(), {}}, 1).Preferences().GetString("KovoPlayerName"), "Zoé");
}

TEST(AppContext, SameSeedSameDraws) {
    AppContext a(AppPaths{}, 42), b(AppPaths{}, 42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Random().Range(0, 52), b.Random().Range(0, 52));
}

TEST(AppContext, ScopeActivatesAndRestores) {
    AppContext a(AppPaths{}, 1), b(AppPaths{}, 2);
    a.Activate();
    {
        // The scopes nest: leaving the inner one brings back b, and leaving the outer one brings
        // back a.
        AppContext::Scope useB(b);
        EXPECT_EQ(&AppContext::Active(), &b);
        {
            AppContext::Scope useA(a);
            EXPECT_EQ(&AppContext::Active(), &a);
        }
        EXPECT_EQ(&AppContext::Active(), &b);
    }
    EXPECT_EQ(&AppContext::Active(), &a);
}

TEST(AppContext, TickActivatesItsContextForTheFrame) {
    AppContext a(AppPaths{}, 1), b(AppPaths{}, 2);
    a.Activate();
    LifetimeToken owner;
    AppContext* seen = nullptr;
    // Records the active context from inside the frame, because once Tick has returned a is active
    // again.
    b.AddFrameHook(AppContext::FramePhase::Timers, owner, [&seen](double) { seen = &AppContext::Active(); });
    b.Tick(0.1);
    EXPECT_EQ(seen, &b);
    EXPECT_EQ(&AppContext::Active(), &a);
}

TEST(AppContext, ObjectsAreDestroyedNewestFirst) {
    std::vector<std::string> trail;
    {
        AppContext context(AppPaths{}, 1);
        // Stored first, which also makes it the last object to go.
        context.Get<std::vector<std::string>*>() = &trail;
        context.Get<Named<1>>();
        context.Get<Named<2>>();
        context.Get<Named<3>>();
        // Reset destroys object 2 at once, and the next Get creates a new one that is now the
        // newest. Teardown therefore runs 2, 3, 1, after the first "object 2" from the reset.
        context.Reset<Named<2>>();
        context.Get<Named<2>>();
    }
    EXPECT_EQ(trail, (std::vector<std::string>{"object 2", "object 2", "object 3", "object 1"}));
}

TEST(AppContext, GetCreatesOnceAndReplaceSwapsTheInstance) {
    AppContext context(AppPaths{}, 1);
    Counter& first = context.Get<Counter>();
    first.value = 3;
    EXPECT_EQ(&context.Get<Counter>(), &first);
    EXPECT_TRUE(context.Has<Counter>());
    auto made = std::make_unique<Counter>();
    made->value = 9;
    // From here on first refers to the instance that was swapped out, so the test goes back
    // through Get.
    EXPECT_EQ(context.Replace<Counter>(std::move(made)).value, 9);
    EXPECT_EQ(context.Get<Counter>().value, 9);
    context.Reset<Counter>();
    EXPECT_FALSE(context.Has<Counter>());
}

TEST(AppContext, TickRunsThePhasesInFrameOrder) {
    AppContext context(AppPaths{}, 1);
    LifetimeToken owner;
    std::vector<std::string> order;
    const auto note = [&order](const char* what) {
        return [&order, what](double) { order.push_back(what); };
    };
    // Registered out of order on purpose: the phase decides, not the registration.
    context.AddFrameHook(AppContext::FramePhase::Tweens, owner, note("tweens"));
    // A delay of 0 does not run the call on the spot. It waits for Tick and lands after the Timers
    // hook, even though it was registered earlier.
    context.Schedule().Invoke(owner, "call", 0.0, [&order] { order.push_back("scheduled call"); });
    context.AddFrameHook(AppContext::FramePhase::Timers, owner, note("timers"));
    context.Schedule().AddUpdate(owner, note("updates"));
    context.AddFrameHook(AppContext::FramePhase::RoomService, owner, note("room service"));
    context.Tick(1.0 / 30);
    EXPECT_EQ(order,
              (std::vector<std::string>{"room service", "updates", "timers", "scheduled call", "tweens"}));
    EXPECT_DOUBLE_EQ(context.Clock().DeltaTime(), 1.0 / 30);
    EXPECT_EQ(context.Clock().FrameCount(), 1);
}

TEST(AppContext, FrameHookStopsWhenItsOwnerGoesAway) {
    AppContext context(AppPaths{}, 1);
    auto owner = std::make_unique<LifetimeToken>();
    int runs = 0;
    context.AddFrameHook(AppContext::FramePhase::RoomService, *owner, [&runs](double) { ++runs; });
    context.Tick(0.1);
    // Destroying the token is all it takes to unregister the hook: the second Tick skips it and
    // runs stays at 1.
    owner.reset();
    context.Tick(0.1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace zenarch
