/*
 * Animates element properties over time from one vector of tweens. The public calls go through
 * Add, which only records the request; Update then walks the vector by index, and Step counts down
 * the delay, lets Start capture the start value and end rivals, writes the eased value and at the
 * end runs the callback. Ending a tween just sets its finished flag, and entries leave the vector
 * only at the end of Update, so indices stay valid while callbacks add or cancel tweens.
 */
#include "platform/scene/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/app_context.h"

namespace zenarch::scene {
namespace {

// Turns NaN, infinities and negatives into 0. A NaN duration would otherwise never compare as
// reached, and the tween would run for as long as its element lives.
double SafeSeconds(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

Vec2 Lerp(Vec2 a, Vec2 b, double t) {
    return {static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t)};
}

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::TweenManager(AppContext& context) {
    // The hook captures this, so it is registered with m_lifetime, a token that ends together with
    // the manager.
    context.AddFrameHook(AppContext::FramePhase::Tweens, m_lifetime, [this](double dt) { Update(dt); });
}

TweenManager::~TweenManager() = default;

TweenId TweenManager::Add(Element& element, Property property, Vec2 to, double duration,
                          TweenOptions options) {
    if (element.IsDestroyed()) return 0;  // nothing would ever complete it
    Tween tween;
    tween.id = m_nextId++;
    tween.element = &element;
    // The raw element pointer is dereferenced only after this weak reference has been found alive
    // in Step.
    tween.elementAlive = element.Lifetime().Watch();
    if (options.owner) {
        tween.ownerAlive = options.owner->Watch();
        // An unset weak_ptr also reads as expired, so this flag tells a tween without an owner
        // from one whose owner has gone.
        tween.hasOwner = true;
    }
    tween.property = property;
    tween.to = to;
    tween.delay = SafeSeconds(options.delay);
    tween.duration = SafeSeconds(duration);
    tween.easing = options.easing;
    tween.onComplete = std::move(options.onComplete);
    m_tweens.push_back(std::move(tween));
    return m_tweens.back().id;
}

TweenId TweenManager::Move(Element& element, Vec2 to, double duration, TweenOptions options) {
    return Add(element, Property::Position, to, duration, std::move(options));
}

TweenId TweenManager::MoveWorld(Element& element, Vec2 worldTo, double duration, TweenOptions options) {
    // Converted once, here: if the parent moves while the tween waits or runs, the target stays at
    // this local point.
    const Vec2 local = element.Parent() ? element.Parent()->WorldToLocal(worldTo) : worldTo;
    return Move(element, local, duration, std::move(options));
}

TweenId TweenManager::Scale(Element& element, Vec2 to, double duration, TweenOptions options) {
    return Add(element, Property::Scale, to, duration, std::move(options));
}

TweenId TweenManager::Fade(Element& element, float to, double duration, TweenOptions options) {
    // Scalar properties travel in x; Read and Write ignore y for them in the same way.
    return Add(element, Property::Alpha, {to, 0.0f}, duration, std::move(options));
}

TweenId TweenManager::Rotate(Element& element, float toDegrees, double duration, TweenOptions options) {
    return Add(element, Property::Rotation, {toDegrees, 0.0f}, duration, std::move(options));
}

TweenId TweenManager::Custom(Element& element, double duration, std::function<void(double)> apply,
                             TweenOptions options) {
    const TweenId id = Add(element, Property::None, {}, duration, std::move(options));
    // Add has just pushed the new tween, so it is the last entry. With an id of 0 nothing was
    // pushed, and back() would be another tween or no element at all.
    if (id != 0) m_tweens.back().apply = std::move(apply);
    return id;
}

TweenId TweenManager::Delay(Element& element, double seconds, std::function<void()> call) {
    // The wait is passed as the duration of a tween without a property, so Step merely counts time
    // until the callback is due.
    return Add(element, Property::None, {}, seconds, TweenOptions().OnComplete(std::move(call)));
}

// Marks the tween without erasing it, so a callback may cancel while Update is walking the vector.
// Returns false for an unknown or finished id.
bool TweenManager::Cancel(TweenId id) {
    for (Tween& tween : m_tweens)
        if (tween.id == id && !tween.finished) {
            tween.finished = true;
            tween.onComplete = nullptr;  // releases what the callback holds now
            return true;
        }
    return false;
}

void TweenManager::CancelAll(const Element& element) {
    for (Tween& tween : m_tweens)
        if (tween.element == &element && !tween.finished) {
            tween.finished = true;
            tween.onComplete = nullptr;
        }
}

// A tween still waiting out its delay counts as alive; one whose element or owner has expired does
// not, even before Update removes it.
bool TweenManager::IsAlive(const Tween& tween) const {
    return !tween.finished && !tween.elementAlive.expired() &&
           !(tween.hasOwner && tween.ownerAlive.expired());
}

bool TweenManager::IsRunning(TweenId id) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [&](const Tween& t) { return t.id == id && IsAlive(t); });
}

bool TweenManager::IsTweening(const Element& element) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [&](const Tween& t) { return t.element == &element && IsAlive(t); });
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [&](const Tween& t) { return IsAlive(t); }));
}

Vec2 TweenManager::Read(const Element& element, Property property) {
    switch (property) {
        case Property::Position:
            return element.Position();
        case Property::Scale:
            return element.Scale();
        case Property::Alpha:
            return {element.Alpha(), 0.0f};
        case Property::Rotation:
            return {element.Rotation(), 0.0f};
        case Property::None:
            break;
    }
    return {};
}

void TweenManager::Write(Element& element, Property property, Vec2 value) {
    switch (property) {
        case Property::Position:
            return element.SetPosition(value);
        case Property::Scale:
            return element.SetScale(value);
        case Property::Alpha:
            return element.SetAlpha(value.x);
        case Property::Rotation:
            return element.SetRotation(value.x);
        case Property::None:
            return;
    }
}

// Called when the delay is over, so a delayed tween starts from the value the property has by
// then. It also supersedes only then: if A is moving an element and B is added with a delay of 1
// s, A runs on for that second and ends when B starts.
void TweenManager::Start(Tween& tween) {
    tween.started = true;
    tween.from = Read(*tween.element, tween.property);
    // Tweens without a property have nothing to compete for, so several can run on one element at
    // once.
    if (tween.property == Property::None) return;
    for (Tween& other : m_tweens)
        if (&other != &tween && other.started && !other.finished && other.element == tween.element &&
            other.property == tween.property) {
            other.finished = true;
            other.onComplete = nullptr;
        }
}

// Takes an index, not a reference, because the callbacks run here may grow m_tweens and move its
// entries.
void TweenManager::Step(std::size_t index, double deltaTime) {
    Tween& tween = m_tweens[index];
    if (tween.finished) return;
    if (!IsAlive(tween)) {
        tween.finished = true;
        tween.onComplete = nullptr;
        return;
    }
    double step = deltaTime;
    if (tween.delay > 0.0) {
        // With 0.010 s of delay left and a frame of 0.016 s this gives -0.006, so the tween itself
        // advances by 0.006 s in the same frame and its end does not drift with the frame rate.
        tween.delay -= step;
        if (tween.delay > 0.0) return;
        step = -tween.delay;  // what is left of the frame after the delay ran out
        tween.delay = 0.0;
    }
    if (!tween.started) Start(tween);
    tween.elapsed += step;
    // Also true for a zero duration, which keeps the division below from dividing by zero.
    const bool done = tween.duration <= 0.0 || tween.elapsed >= tween.duration;
    const double eased = done ? 1.0 : Ease(tween.easing, tween.elapsed / tween.duration);
    // The last frame writes the end value itself, not a lerp that might round beside it.
    Write(*tween.element, tween.property, done ? tween.to : Lerp(tween.from, tween.to, eased));
    if (tween.apply) {
        // A copy: the applier may add tweens, which may move this one in memory.
        const std::function<void(double)> apply = tween.apply;
        apply(eased);
    }
    if (!done) return;
    // Looked up again because apply may have added tweens and reallocated the vector, which would
    // leave the first reference dangling.
    Tween& finished = m_tweens[index];
    finished.finished = true;
    // Moved out before the call, so the function stays put if it adds tweens while running. It is
    // empty if apply has just cancelled this tween, and then nothing is called.
    const std::function<void()> callback = std::move(finished.onComplete);
    finished.onComplete = nullptr;
    if (callback && !finished.elementAlive.expired()) callback();
}

void TweenManager::Update(double deltaTime) {
    if (m_updating) return;  // a callback that ticks the manager again must not recurse
    m_updating = true;
    // An unusable frame time counts as no time passed; tweens of zero duration still complete.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0) deltaTime = 0.0;
    // Tweens added by callbacks from here on wait for the next frame.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) Step(i, deltaTime);
    std::erase_if(m_tweens, [](const Tween& t) { return t.finished; });
    m_updating = false;
}

}  // namespace zenarch::scene
