#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace zenarch {

// Named operations of an object run once after a delay in seconds, and per-frame updates of
// registered objects. Both drop their callback once the owner's LifetimeToken is gone.
class Scheduler {
public:
    using Callback = std::function<void()>;
    using FrameCallback = std::function<void(double deltaTime)>;

    // Runs `call` once, `delaySeconds` from now. A second Invoke of the same owner and name
    // adds another pending call, as the engine's scheduler does.
    void Invoke(const LifetimeToken& owner, std::string name, double delaySeconds, Callback call);
    void Cancel(const LifetimeToken& owner, const std::string& name);
    void CancelAll(const LifetimeToken& owner);
    bool IsInvoking(const LifetimeToken& owner, const std::string& name) const;

    // Registers a per-frame update; it runs every frame until its owner goes away.
    void AddUpdate(const LifetimeToken& owner, FrameCallback update);
    void RemoveUpdates(const LifetimeToken& owner);

    // Frame steps 3 and 5 of the loop. Calls and updates added while running wait for the
    // next frame, so a callback that reschedules itself never spins.
    void RunUpdates(double deltaTime);
    void RunDueCalls(double deltaTime);

    std::size_t PendingCount() const;

private:
    struct Pending {
        std::weak_ptr<void> owner;
        std::string name;
        double remaining;
        Callback call;
        bool cancelled = false;
    };
    struct Update {
        std::weak_ptr<void> owner;
        FrameCallback update;
        bool removed = false;
    };
    static bool SameOwner(const std::weak_ptr<void>& a, const LifetimeToken& b);

    std::vector<std::shared_ptr<Pending>> m_pending;
    std::vector<std::shared_ptr<Update>> m_updates;
};

}  // namespace zenarch
