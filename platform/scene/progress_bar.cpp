/*
 * Keeps a left-anchored child sprite sized to the value: a bar 400 wide at 0.25 gets a fill 100
 * wide.
 */
#include "platform/scene/progress_bar.h"

#include <algorithm>
#include <cmath>

namespace zenarch::scene {

ProgressBar::ProgressBar(std::string name, std::string fillSprite) : Element(std::move(name)) {
    m_fill = &AddChild<Sprite>("Fill", std::move(fillSprite));
    m_fill->SetDepth(1);
    m_fill->SetPivot({0.0f, 0.5f});
    LayOutFill();
}

void ProgressBar::SetValue(float value) {
    // NaN needs its own test because std::clamp would return it unchanged.
    m_value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    LayOutFill();
}

void ProgressBar::LayOutFill() {
    const Rect bar = LocalRect();
    m_fill->SetPosition({bar.Left(), bar.Centre().y});
    m_fill->SetSize({bar.width * m_value, bar.height});
}

}  // namespace zenarch::scene
