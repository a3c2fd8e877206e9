#pragma once

namespace zenarch::scene {

// How a tween's progress maps to its value. EaseOutBack overshoots the end a little and
// settles back, for pop-ups.
enum class Easing { Linear, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseOutCubic, EaseInBack, EaseOutBack };

// Progress t in [0, 1] (clamped) to eased progress; 0 gives exactly 0 and 1 exactly 1.
double Ease(Easing easing, double t);

}  // namespace zenarch::scene
