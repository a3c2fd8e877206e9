#pragma once

#include "platform/scene/draw_traversal.h"
#include "platform/scene/screen.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/sprite_library.h"

namespace zenarch::scene {
class Label;
}

namespace zenarch::sdl {

// Turns the scene graph into the frame's draw list, in the scene's drawing order (parents
// before children, siblings by depth). Sprites and labels draw; every other kind of element
// (buttons, grids, scroll views, panels, progress bars) only places and clips its children.
//
// Each element's world transform gives its box: the centre of its rectangle through the
// transform, its size times the world scale, its rotation (counter-clockwise in UI units,
// so clockwise turns on a y-down screen are its negative). The screen maps UI units to
// window pixels: 1080 units to the window's height, origin at the centre.
class SceneRenderer {
public:
    explicit SceneRenderer(SpriteLibrary& sprites) : m_sprites(sprites) {}

    // Replaces `out` with the draw list of the scene under `root`. The editable label that
    // has the focus, if any, shows a caret after its text.
    void Build(const scene::Element& root, const scene::Screen& screen, DrawList& out,
               const scene::Label* focused = nullptr);

private:
    void AddSprite(const scene::DrawItem& item, const scene::Screen& screen, DrawList& out);
    void AddLabel(const scene::DrawItem& item, const scene::Screen& screen, DrawList& out, bool focused);
    void AddCaret(const scene::Label& label, const scene::DrawItem& item, const scene::Screen& screen,
                  DrawList& out);

    SpriteLibrary& m_sprites;
};

// A rectangle of an element's local space as a box in window pixels, with the screen angle.
struct ScreenBox {
    PixelRect box;
    float angle = 0;
};
ScreenBox ToScreen(const scene::Rect& local, const scene::WorldTransform& world, const scene::Screen& screen);
// A world rectangle (y up) as whole window pixels (y down), edges rounded to the nearest.
ClipRect ToPixelClip(const scene::Rect& world, const scene::Screen& screen);
Colour ToColour(const scene::Color& colour, float alpha);

}  // namespace zenarch::sdl
