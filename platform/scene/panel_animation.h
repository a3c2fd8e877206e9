#pragma once

#include <optional>

#include "platform/scene/easing.h"
#include "platform/scene/geometry.h"

namespace zenarch::scene {

// A named show or hide animation of a panel. The fields describe the hidden end of the
// animation: Show goes from there to the panel's resting pose, Hide from the resting pose
// to there. A field left empty is not animated.
struct PanelAnimation {
    double duration = 0.0;  // seconds; the show/hide callback runs when it is over
    Easing easing = Easing::EaseOutQuad;
    std::optional<float> fadeFrom;  // alpha at the hidden end (0: a fade in or out)
    std::optional<Vec2> scaleFrom;  // scale at the hidden end (0.2: grows from small)
    std::optional<Vec2> slideFrom;  // offset from the resting position at the hidden end
};

}  // namespace zenarch::scene
