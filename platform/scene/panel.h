#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/element.h"
#include "platform/scene/panel_animation.h"
#include "platform/scene/tween_manager.h"

namespace zenarch::scene {

// A part of the screen shown and hidden as a whole, with named animations of a given
// length (registered per panel). Show activates the panel and plays the animation; Hide
// plays it and deactivates the panel at its end. Each call may pass a callback run once
// when its animation is over (at once when the name is unknown, the length is 0, or the
// panel is not in a live scene).
//
// A Show or Hide that interrupts a running one takes over: the interrupted animation's
// callback never runs, so a Hide cancelled by a Show never deactivates the panel later.
// The resting pose (position, scale, alpha) is read when an animation starts from rest and
// restored when a hide ends, so that the next show starts from the same place.
class Panel : public Element {
public:
    enum class State { Hidden, Showing, Shown, Hiding };
    using Callback = std::function<void()>;

    explicit Panel(std::string name = {});
    ElementKind Kind() const override { return ElementKind::Panel; }

    void AddAnimation(std::string name, PanelAnimation animation);
    bool HasAnimation(std::string_view name) const;
    // Seconds; 0 for a name that is not registered.
    double AnimationLength(std::string_view name) const;

    void Show(std::string_view animation = {}, Callback onShown = {});
    void Hide(std::string_view animation = {}, Callback onHidden = {});

    // Shown from the call to Show (animation running or not) until the call to Hide.
    bool IsShown() const;
    bool IsAnimating() const { return m_state == State::Showing || m_state == State::Hiding; }
    State CurrentState() const;

protected:
    // Hooks for derived panels, run before the call's own callback.
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    struct Pose {
        Vec2 position;
        Vec2 scale{1.0f, 1.0f};
        float alpha = 1.0f;
    };

    const PanelAnimation* FindAnimation(std::string_view name) const;
    TweenManager* Tweens() const;
    void BeginTransition();
    void StopAnimation();
    Pose CurrentPose() const;
    void ApplyPose(const Pose& pose);
    Pose HiddenPose(const PanelAnimation& animation) const;
    void AnimateTo(TweenManager& tweens, const PanelAnimation& animation, const Pose& target);
    void FinishShow(const Callback& onShown);
    void FinishHide(const Callback& onHidden);

    std::map<std::string, PanelAnimation, std::less<>> m_animations;
    State m_state = State::Shown;
    Pose m_rest;
    std::vector<TweenId> m_running;
};

}  // namespace zenarch::scene
