#pragma once

#include <memory>

namespace zenarch {

// Held by an object that registers callbacks (scheduled calls, per-frame updates, tween
// completions). The registries keep only a weak reference, so a callback whose owner has
// gone away is dropped instead of running on a dead object.
class LifetimeToken {
public:
    LifetimeToken() : m_alive(std::make_shared<char>(0)) {}
    LifetimeToken(const LifetimeToken&) : LifetimeToken() {}
    // Assigning keeps this object's own lifetime: a copy is a new owner, never the same one.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    LifetimeToken& operator=(const LifetimeToken&) { return *this; }
    LifetimeToken(LifetimeToken&&) noexcept : LifetimeToken() {}
    LifetimeToken& operator=(LifetimeToken&&) noexcept { return *this; }
    ~LifetimeToken() = default;

    std::weak_ptr<void> Watch() const { return m_alive; }
    // Ends the lifetime early: every callback registered so far is dropped.
    void Reset() { m_alive = std::make_shared<char>(0); }

private:
    std::shared_ptr<char> m_alive;
};

}  // namespace zenarch
