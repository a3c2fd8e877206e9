/*
 * Bends a tween's linear progress along the chosen curve, after clamping it.
 */
#include "platform/scene/easing.h"

#include <algorithm>

namespace zenarch::scene {
namespace {

// The usual overshoot of "back" easings (about 10 %).
constexpr double kBackOvershoot = 1.70158;

}  // namespace

double Ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    if (t == 0.0 || t == 1.0) return t;  // the ends are exact whatever the curve's rounding
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::EaseInQuad:
            return t * t;
        case Easing::EaseOutQuad:
            return t * (2.0 - t);
        case Easing::EaseInOutQuad:
            // Two mirrored halves that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5 ? 2.0 * t * t : 1.0 - 2.0 * (1.0 - t) * (1.0 - t);
        case Easing::EaseOutCubic: {
            const double u = 1.0 - t;
            return 1.0 - u * u * u;
        }
        case Easing::EaseInBack:
            // Goes below 0 before rising: t = 0.5 gives about -0.088, so callers must accept
            // values outside [0, 1].
            return t * t * ((kBackOvershoot + 1.0) * t - kBackOvershoot);
        case Easing::EaseOutBack: {
            const double u = t - 1.0;
            // EaseInBack mirrored: t = 0.5 gives about 1.088.
            return 1.0 + u * u * ((kBackOvershoot + 1.0) * u + kBackOvershoot);
        }
    }
    return t;
}

}  // namespace zenarch::scene
