/*
 * Keeps two lists, delayed calls and per-frame updates, with each entry tied to its owner by a
 * weak reference. Cancelling and removing only set flags, and each of the two run methods erases
 * the dead entries of its list after its callbacks have returned. That lets a callback schedule,
 * cancel or end an owner in the middle of a run.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace zenarch {

// Compares the ownership behind the references without locking them, so it also works for an owner
// that has expired.
bool Scheduler::SameOwner(const std::weak_ptr<void>& a, const LifetimeToken& b) {
    const auto watched = b.Watch();
    return !a.owner_before(watched) && !watched.owner_before(a);
}

// A negative delay counts as 0. Even then the call waits for RunDueCalls and never runs in here.
void Scheduler::Invoke(const LifetimeToken& owner, std::string name, double delaySeconds, Callback call) {
    m_pending.push_back(std::make_shared<Pending>(
        Pending{owner.Watch(), std::move(name), std::max(0.0, delaySeconds), std::move(call)}));
}

void Scheduler::Cancel(const LifetimeToken& owner, const std::string& name) {
    for (auto& p : m_pending)
        if (p->name == name && SameOwner(p->owner, owner)) p->cancelled = true;
}

void Scheduler::CancelAll(const LifetimeToken& owner) {
    for (auto& p : m_pending)
        if (SameOwner(p->owner, owner)) p->cancelled = true;
}

bool Scheduler::IsInvoking(const LifetimeToken& owner, const std::string& name) const {
    return std::any_of(m_pending.begin(), m_pending.end(), [&](const auto& p) {
        return !p->cancelled && !p->owner.expired() && p->name == name && SameOwner(p->owner, owner);
    });
}

void Scheduler::AddUpdate(const LifetimeToken& owner, FrameCallback update) {
    m_updates.push_back(std::make_shared<Update>(Update{owner.Watch(), std::move(update)}));
}

void Scheduler::RemoveUpdates(const LifetimeToken& owner) {
    for (auto& u : m_updates)
        if (SameOwner(u->owner, owner)) u->removed = true;
}

void Scheduler::RunUpdates(double deltaTime) {
    // The copy keeps the loop valid and the entries alive while callbacks add updates; those added
    // now are not in it.
    const auto snapshot = m_updates;
    for (const auto& u : snapshot)
        if (!u->removed && !u->owner.expired()) u->update(deltaTime);
    std::erase_if(m_updates, [](const auto& u) { return u->removed || u->owner.expired(); });
}

void Scheduler::RunDueCalls(double deltaTime) {
    std::vector<std::shared_ptr<Pending>> due;
    for (auto& p : m_pending) {
        if (p->cancelled || p->owner.expired()) continue;
        // Overshoot is kept as a negative value, which gives the order below: after a 0.016 s
        // frame, calls set for 0.005 and 0.010 s stand at -0.011 and -0.006.
        p->remaining -= deltaTime;
        // The tolerance absorbs rounding: taking 0.1 from 1.0 ten times leaves about 1e-16, not 0.
        if (p->remaining <= 1e-9) due.push_back(p);
    }
    // The earliest deadline runs first; ties keep the order they were scheduled in.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a->remaining < b->remaining; });
    for (auto& p : due) {
        // An earlier call of this frame may have cancelled this one or ended its owner.
        if (p->cancelled || p->owner.expired()) continue;
        // Set before the call, so IsInvoking is already false for it inside the callback and a
        // nested run cannot call it twice.
        p->cancelled = true;
        p->call();
    }
    std::erase_if(m_pending, [](const auto& p) { return p->cancelled || p->owner.expired(); });
}

std::size_t Scheduler::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(m_pending.begin(), m_pending.end(), [](const auto& p) {
        return !p->cancelled && !p->owner.expired();
    }));
}

}  // namespace zenarch
