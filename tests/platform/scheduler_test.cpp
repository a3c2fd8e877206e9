/*
 * Checks when the scheduler runs delayed calls and per-frame updates, and when it drops them.
 * Calls are stored under an owner token and a name, updates under the owner alone, and both go
 * when the owner does. The tests step time with Frame and compare a log that the callbacks write
 * to, so both the number of runs and their order are checked.
 */
#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <memory>

namespace zenarch {
namespace {

class SchedulerTest : public ::testing::Test {
protected:
    // One frame of the loop as far as the scheduler is concerned.
    void Frame(double dt = 0.1) {
        // Updates run before due calls, and both get the same duration, so an update's log entry
        // comes ahead of those of calls due in that frame.
        m_scheduler.RunUpdates(dt);
        m_scheduler.RunDueCalls(dt);
    }
    // The text is copied into the callback, since the argument is gone by the time a later frame
    // runs it.
    Scheduler::Callback Record(const std::string& what) {
        return [this, what] { m_log.push_back(what); };
    }

    Scheduler m_scheduler;
    LifetimeToken m_owner;
    std::vector<std::string> m_log;
};

TEST_F(SchedulerTest, CallRunsOnceWhenItsDelayHasPassed) {
    // With frames of 0.1 s, three add up to 0.3 and fall short of 0.35; the fourth brings 0.4 and
    // the call runs.
    m_scheduler.Invoke(m_owner, "NextPlayerPlay", 0.35, Record("next"));
    Frame();
    Frame();
    Frame();
    EXPECT_TRUE(m_log.empty());
    EXPECT_TRUE(m_scheduler.IsInvoking(m_owner, "NextPlayerPlay"));
    Frame();
    EXPECT_EQ(m_log, std::vector<std::string>{"next"});
    EXPECT_FALSE(m_scheduler.IsInvoking(m_owner, "NextPlayerPlay"));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(SchedulerTest, DelayMadeOfManySmallStepsIsReachedExactly) {
    m_scheduler.Invoke(m_owner, "Later", 1.0, Record("later"));
    // Ten doubles of 0.1 add up to slightly less than 1.0. A strict comparison of that sum with
    // the delay would run the call one frame late, so the scheduler has to allow for rounding.
    for (int i = 0; i < 9; ++i) Frame(0.1);
    EXPECT_TRUE(m_log.empty());
    Frame(0.1);
    EXPECT_EQ(m_log, std::vector<std::string>{"later"});
}

TEST_F(SchedulerTest, CallsDueInOneFrameRunEarliestFirstThenInScheduleOrder) {
    // Scheduled out of time order on purpose, and one long frame makes all four due. The result
    // must follow the delays, with b1 and b2, which are due together, kept in the order they were
    // added.
    m_scheduler.Invoke(m_owner, "c", 0.3, Record("c"));
    m_scheduler.Invoke(m_owner, "a", 0.1, Record("a"));
    m_scheduler.Invoke(m_owner, "b1", 0.2, Record("b1"));
    m_scheduler.Invoke(m_owner, "b2", 0.2, Record("b2"));
    Frame(1.0);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a", "b1", "b2", "c"}));
}

TEST_F(SchedulerTest, CancelDropsOnlyThatOwnersCallOfThatName) {
    LifetimeToken other;
    m_scheduler.Invoke(m_owner, "Tick", 0.1, Record("mine"));
    m_scheduler.Invoke(m_owner, "Other", 0.1, Record("other name"));
    m_scheduler.Invoke(other, "Tick", 0.1, Record("other owner"));
    // Owner and name must both match: the same owner's other call and the other owner's call of
    // the same name stay.
    m_scheduler.Cancel(m_owner, "Tick");
    EXPECT_FALSE(m_scheduler.IsInvoking(m_owner, "Tick"));
    EXPECT_TRUE(m_scheduler.IsInvoking(other, "Tick"));
    Frame();
    EXPECT_EQ(m_log, (std::vector<std::string>{"other name", "other owner"}));
}

TEST_F(SchedulerTest, CancelAllDropsEveryCallOfTheOwner) {
    m_scheduler.Invoke(m_owner, "a", 0.1, Record("a"));
    m_scheduler.Invoke(m_owner, "b", 0.5, Record("b"));
    m_scheduler.CancelAll(m_owner);
    // Ten frames pass 1 s, well beyond the 0.5 s of the later call, so a call that had survived
    // would show in the log.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_scheduler.PendingCount(), 0u);
}

TEST_F(SchedulerTest, CallOfAnOwnerThatWentAwayIsDropped) {
    auto owner = std::make_unique<LifetimeToken>();
    m_scheduler.Invoke(*owner, "a", 0.1, Record("a"));
    m_scheduler.AddUpdate(*owner, [this](double) { m_log.push_back("update"); });
    // Nothing is cancelled by hand; the end of the token alone must stop both the call and the
    // update.
    owner.reset();
    Frame();
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_scheduler.PendingCount(), 0u);
}

TEST_F(SchedulerTest, EarlierCallOfAFrameCanCancelALaterOne) {
    m_scheduler.Invoke(m_owner, "first", 0.1, [this] {
        m_log.push_back("first");
        // Both calls are due in this frame, and the first runs first because it was scheduled
        // first. The scheduler must therefore check each call again just before running it, not
        // settle the list at the start of the frame.
        m_scheduler.Cancel(m_owner, "second");
    });
    m_scheduler.Invoke(m_owner, "second", 0.1, Record("second"));
    Frame();
    EXPECT_EQ(m_log, std::vector<std::string>{"first"});
}

TEST_F(SchedulerTest, CallAddedWhileRunningWaitsForTheNextFrame) {
    // A call that reschedules itself with no delay must not spin within one frame.
    std::function<void()> again = [this, &again] {
        m_log.push_back("run");
        // The function refers to itself by reference, so the local variable has to outlive the
        // runs that use it.
        m_scheduler.Invoke(m_owner, "again", 0.0, again);
    };
    m_scheduler.Invoke(m_owner, "again", 0.0, again);
    Frame();
    EXPECT_EQ(m_log.size(), 1u);
    Frame();
    EXPECT_EQ(m_log.size(), 2u);
    // Each run leaves a new call behind, so one is still pending here; it is dropped before the
    // local function goes out of scope.
    m_scheduler.CancelAll(m_owner);
}

TEST_F(SchedulerTest, UpdateAddedWhileRunningWaitsForTheNextFrame) {
    m_scheduler.AddUpdate(m_owner, [this](double) {
        m_log.push_back("outer");
        // The log has one entry only during the first run, so the inner update is added once. In
        // the second frame the outer one runs first, as it was added first.
        if (m_log.size() == 1) m_scheduler.AddUpdate(m_owner, [this](double) { m_log.push_back("inner"); });
    });
    Frame();
    EXPECT_EQ(m_log, std::vector<std::string>{"outer"});
    Frame();
    EXPECT_EQ(m_log, (std::vector<std::string>{"outer", "outer", "inner"}));
}

TEST_F(SchedulerTest, UpdatesGetTheFrameDurationUntilRemoved) {
    double total = 0.0;
    m_scheduler.AddUpdate(m_owner, [&total](double dt) { total += dt; });
    Frame(0.25);
    Frame(0.5);
    m_scheduler.RemoveUpdates(m_owner);
    Frame(1.0);
    // 0.25 + 0.5 = 0.75; the last second comes after the removal and isn't counted.
    EXPECT_DOUBLE_EQ(total, 0.75);
}

TEST_F(SchedulerTest, OneNameInvokedTwiceRunsTwice) {
    m_scheduler.Invoke(m_owner, "Play", 0.1, Record("one"));
    // A second call under the same name joins the first instead of replacing it. After one frame
    // "two" still has 0.1 s to go, so the name counts as pending.
    m_scheduler.Invoke(m_owner, "Play", 0.2, Record("two"));
    Frame();
    EXPECT_TRUE(m_scheduler.IsInvoking(m_owner, "Play"));
    Frame();
    EXPECT_EQ(m_log, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace zenarch
