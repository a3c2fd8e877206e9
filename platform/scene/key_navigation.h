#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/lifetime.h"

namespace zenarch::scene {

// The keys that move between and press the controls of a screen without the mouse: Tab and
// Shift+Tab, the four arrows and Enter; and the table's own, Space (its pass), 1 to 4
// (how many cards to lead) and H (the hint). The window maps its keys to these; the scripts of a scene decide
// what they mean (which button is next, what Enter presses).
enum class NavigationKey {
    Next,
    Previous,
    Up,
    Down,
    Left,
    Right,
    Activate,
    Space,
    Number1,
    Number2,
    Number3,
    Number4,
    // H: the table's hint.
    Hint
};

// Passes navigation keys to subscribers, newest first, until one handles the key.
// Reached as `ctx.Get<scene::KeyNavigation>()`; subscriptions live as long as their owner.
class KeyNavigation {
public:
    using Handler = std::function<bool(NavigationKey key)>;

    void Subscribe(const LifetimeToken& owner, Handler handler) {
        m_subscribers.push_back(Subscriber{owner.Watch(), std::move(handler)});
    }

    // True when a subscriber handled the key.
    bool Press(NavigationKey key) {
        std::erase_if(m_subscribers, [](const Subscriber& s) { return s.owner.expired(); });
        const std::vector<Subscriber> snapshot = m_subscribers;  // handlers may subscribe
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
            if (!it->owner.expired() && it->handler && it->handler(key)) return true;
        return false;
    }

private:
    struct Subscriber {
        std::weak_ptr<void> owner;
        Handler handler;
    };
    std::vector<Subscriber> m_subscribers;
};

}  // namespace zenarch::scene
