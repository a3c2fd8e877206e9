#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/lifetime.h"
#include "platform/scene/easing.h"
#include "platform/scene/element.h"

namespace zenarch {
class AppContext;
}

namespace zenarch::scene {

using TweenId = std::uint64_t;  // 0 is never a tween

// How a tween runs, beyond its target and duration.
struct TweenOptions {
    Easing easing = Easing::Linear;
    double delay = 0.0;  // seconds before the tween starts; its start value is read then
    // Called once, after the end value is set. Never called for a tween that is cancelled,
    // superseded, or whose element (or owner) has gone.
    std::function<void()> onComplete;
    // A script object the tween's callback belongs to, when it is not the element itself.
    const LifetimeToken* owner = nullptr;

    // Chainable setters: TweenOptions().Ease(Easing::EaseOutQuad).OnComplete(done).
    TweenOptions& Ease(Easing value) {
        easing = value;
        return *this;
    }
    TweenOptions& After(double seconds) {
        delay = seconds;
        return *this;
    }
    TweenOptions& OnComplete(std::function<void()> call) {
        onComplete = std::move(call);
        return *this;
    }
    TweenOptions& OwnedBy(const LifetimeToken& token) {
        owner = &token;
        return *this;
    }
};

// Moves, scales, fades and rotates elements over a duration. Updated once per frame in the
// tweens step of the frame loop (after timers and scheduled calls, before drawing).
//
// - The end value is set exactly when the time is up, however long the last frame was.
// - A tween starting on a property of an element (position, scale, alpha, rotation)
//   supersedes the running tween of that property on that element: the newest request wins
//   and the older one ends without callback. So a card told to rise, then to fall back,
//   never snaps up again when the first move would have ended.
// - A tween of an element that is destroyed is dropped, callback and all.
// - A tween created during an update (from a callback) starts with the next frame, and a
//   tween of zero duration completes in the next update, never inside the call that made it.
class TweenManager {
public:
    TweenManager();
    // The context's tween manager runs its update at AppContext::FramePhase::Tweens.
    explicit TweenManager(AppContext& context);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenId Move(Element& element, Vec2 to, double duration, TweenOptions options = {});
    // To a point given in world space (converted into the parent's space now).
    TweenId MoveWorld(Element& element, Vec2 worldTo, double duration, TweenOptions options = {});
    TweenId Scale(Element& element, Vec2 to, double duration, TweenOptions options = {});
    TweenId Fade(Element& element, float to, double duration, TweenOptions options = {});
    TweenId Rotate(Element& element, float toDegrees, double duration, TweenOptions options = {});
    // Calls `apply` with the eased progress (0 to 1) every frame; touches no property.
    TweenId Custom(Element& element, double duration, std::function<void(double)> apply,
                   TweenOptions options = {});
    // A call after a delay that dies with the element.
    TweenId Delay(Element& element, double seconds, std::function<void()> call);

    bool Cancel(TweenId id);
    void CancelAll(const Element& element);
    bool IsRunning(TweenId id) const;
    bool IsTweening(const Element& element) const;
    std::size_t ActiveCount() const;

    void Update(double deltaTime);

private:
    enum class Property { None, Position, Scale, Alpha, Rotation };
    struct Tween {
        TweenId id = 0;
        Element* element = nullptr;
        std::weak_ptr<void> elementAlive;
        std::weak_ptr<void> ownerAlive;
        bool hasOwner = false;
        Property property = Property::None;
        Vec2 from, to;
        double delay = 0.0, duration = 0.0, elapsed = 0.0;
        Easing easing = Easing::Linear;
        std::function<void(double)> apply;
        std::function<void()> onComplete;
        bool started = false;
        bool finished = false;
    };

    TweenId Add(Element& element, Property property, Vec2 to, double duration, TweenOptions options);
    void Step(std::size_t index, double deltaTime);
    void Start(Tween& tween);
    static Vec2 Read(const Element& element, Property property);
    static void Write(Element& element, Property property, Vec2 value);
    bool IsAlive(const Tween& tween) const;

    std::vector<Tween> m_tweens;
    TweenId m_nextId = 1;
    bool m_updating = false;
    LifetimeToken m_lifetime;
};

}  // namespace zenarch::scene
