/*
 * Plays showing and hiding as tweens between a resting pose and a hidden pose derived from it.
 * Show and Hide stop what is running, then either finish at once or start one tween per animated
 * property plus a delay whose callback finishes the transition. m_state tells the direction,
 * m_running holds the tweens to cancel, and m_rest is the pose put back at the end.
 */
#include "platform/scene/panel.h"

namespace zenarch::scene {

Panel::Panel(std::string name) : Element(std::move(name)) {}

void Panel::AddAnimation(std::string name, PanelAnimation animation) {
    m_animations.insert_or_assign(std::move(name), animation);
}

const PanelAnimation* Panel::FindAnimation(std::string_view name) const {
    const auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : &it->second;
}

bool Panel::HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }

double Panel::AnimationLength(std::string_view name) const {
    const PanelAnimation* animation = FindAnimation(name);
    return animation ? animation->duration : 0.0;
}

bool Panel::IsShown() const { return ActiveSelf() && m_state != State::Hiding; }

// Outside a transition the active flag decides, so a panel switched directly through SetActive is
// still reported correctly.
Panel::State Panel::CurrentState() const {
    if (IsAnimating()) return m_state;
    return ActiveSelf() ? State::Shown : State::Hidden;
}

TweenManager* Panel::Tweens() const {
    const SceneServices* services = Services();
    return services ? services->tweens : nullptr;
}

// The closing delay is cancelled along with the property tweens, which is why an interrupted
// call's callback never runs.
void Panel::StopAnimation() {
    if (TweenManager* tweens = Tweens())
        for (TweenId id : m_running) tweens->Cancel(id);
    m_running.clear();
}

void Panel::BeginTransition() {
    // Interrupted halfway, the panel is off its resting pose: keep the one read at rest.
    if (!IsAnimating()) m_rest = CurrentPose();
    StopAnimation();
}

Panel::Pose Panel::CurrentPose() const { return Pose{Position(), Scale(), Alpha()}; }

void Panel::ApplyPose(const Pose& pose) {
    SetPosition(pose.position);
    SetScale(pose.scale);
    SetAlpha(pose.alpha);
}

// Alpha and scale replace the resting values, while the slide is added: resting at (100, 0) with
// slideFrom (0, -50) gives (100, -50). Properties the animation leaves empty keep their resting
// values.
Panel::Pose Panel::HiddenPose(const PanelAnimation& animation) const {
    Pose hidden = m_rest;
    if (animation.fadeFrom) hidden.alpha = *animation.fadeFrom;
    if (animation.scaleFrom) hidden.scale = *animation.scaleFrom;
    if (animation.slideFrom) hidden.position = m_rest.position + *animation.slideFrom;
    return hidden;
}

void Panel::AnimateTo(TweenManager& tweens, const PanelAnimation& animation, const Pose& target) {
    const TweenOptions options = TweenOptions().Ease(animation.easing);
    if (animation.fadeFrom)
        m_running.push_back(tweens.Fade(*this, target.alpha, animation.duration, options));
    if (animation.scaleFrom)
        m_running.push_back(tweens.Scale(*this, target.scale, animation.duration, options));
    if (animation.slideFrom)
        m_running.push_back(tweens.Move(*this, target.position, animation.duration, options));
}

void Panel::Show(std::string_view name, Callback onShown) {
    BeginTransition();
    SetActive(true);
    // Set only after BeginTransition, which reads the old state to decide whether the current pose
    // is a resting one.
    m_state = State::Showing;
    const PanelAnimation* animation = FindAnimation(name);
    TweenManager* tweens = Tweens();
    if (!animation || animation->duration <= 0.0 || !tweens) return FinishShow(onShown);
    // Jumps to the hidden end even when a hide was interrupted halfway.
    ApplyPose(HiddenPose(*animation));
    AnimateTo(*tweens, *animation, m_rest);
    // Made after the property tweens, it ends in the same update but after them.
    m_running.push_back(tweens->Delay(*this, animation->duration, [this, onShown] { FinishShow(onShown); }));
}

void Panel::Hide(std::string_view name, Callback onHidden) {
    if (CurrentState() == State::Hidden) return FinishHide(onHidden);
    BeginTransition();
    m_state = State::Hiding;
    const PanelAnimation* animation = FindAnimation(name);
    TweenManager* tweens = Tweens();
    if (!animation || animation->duration <= 0.0 || !tweens) return FinishHide(onHidden);
    // No jump here: the tweens start from the current pose, so hiding a half-shown panel continues
    // from where it is.
    AnimateTo(*tweens, *animation, HiddenPose(*animation));
    m_running.push_back(
        tweens->Delay(*this, animation->duration, [this, onHidden] { FinishHide(onHidden); }));
}

void Panel::FinishShow(const Callback& onShown) {
    StopAnimation();
    ApplyPose(m_rest);
    m_state = State::Shown;
    OnShown();
    if (onShown) onShown();
}

void Panel::FinishHide(const Callback& onHidden) {
    StopAnimation();
    // IsAnimating looks at m_state, not at the list just cleared, so it still holds for a running
    // hide. It is false when the panel was already hidden; m_rest may then never have been read,
    // and applying it could move the panel.
    if (IsAnimating()) ApplyPose(m_rest);
    SetActive(false);
    m_state = State::Hidden;
    OnHidden();
    if (onHidden) onHidden();
}

}  // namespace zenarch::scene
