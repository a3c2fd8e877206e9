#pragma once

#include <cstdint>

namespace zenarch::scene {

class TweenManager;
class TextMeasurer;

// What elements of a live scene may need from outside the tree: the tweens that animate
// panels and the font metrics that size labels. A scene's root is bound to them; elements
// find them through their root, so that two app contexts in one test never share them
// and a tree not yet attached still works (panels then jump, labels use approximate
// metrics).
struct SceneServices {
    TweenManager* tweens = nullptr;
    const TextMeasurer* text = nullptr;
    // Grows whenever the metrics are replaced, so that labels laid out with the old ones
    // lay out again even if the new ones happen to live at the same address.
    std::uint64_t textVersion = 0;
};

}  // namespace zenarch::scene
