#pragma once

#include <string>

#include "platform/scene/sprite.h"

namespace zenarch::scene {

// A bar filled from its left edge to a fraction of its width. The fill is a sprite child
// ("Fill", depth 1) whose width follows the value; add a background sprite at depth 0.
class ProgressBar : public Element {
public:
    explicit ProgressBar(std::string name = {}, std::string fillSprite = {});
    ElementKind Kind() const override { return ElementKind::ProgressBar; }

    float Value() const { return m_value; }
    // Clamped to [0, 1]; a value that is not a number counts as 0.
    void SetValue(float value);
    Sprite& Fill() const { return *m_fill; }

protected:
    void OnRectChanged() override { LayOutFill(); }

private:
    void LayOutFill();

    Sprite* m_fill = nullptr;
    float m_value = 0.0f;
};

}  // namespace zenarch::scene
