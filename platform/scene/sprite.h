#pragma once

#include <string>

#include "platform/scene/element.h"

namespace zenarch::scene {

// A picture chosen by name (a file of the sprite folder), drawn to fill the element's
// rectangle, multiplied by a tint. A name ending in "_9Patch" is a nine-patch: its corners
// keep their size and its edges and middle stretch; the border says how wide the fixed
// parts are in UI units (zero: the renderer takes the picture's own).
class Sprite : public Element {
public:
    explicit Sprite(std::string name = {}, std::string spriteName = {});
    ElementKind Kind() const override { return ElementKind::Sprite; }

    const std::string& SpriteName() const { return m_spriteName; }
    void SetSpriteName(std::string spriteName) { m_spriteName = std::move(spriteName); }
    bool IsNinePatch() const;
    Insets NinePatchBorder() const { return m_border; }
    void SetNinePatchBorder(Insets border) { m_border = border; }

    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    bool FlipX() const { return m_flipX; }
    bool FlipY() const { return m_flipY; }
    void SetFlip(bool flipX, bool flipY) {
        m_flipX = flipX;
        m_flipY = flipY;
    }

private:
    std::string m_spriteName;
    Color m_tint = Color::White();
    Insets m_border;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace zenarch::scene
