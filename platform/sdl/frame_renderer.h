#pragma once

#include "platform/scene/element.h"
#include "platform/scene/screen.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/scene_renderer.h"

namespace zenarch::sdl {

// Draws the scene on one renderer, frame after frame. A frame whose draw list is the same
// as the last one drawn is not drawn again (unless forced: the window was exposed or
// resized), so a table where nothing moves costs only the walk over its scene graph.
class FrameRenderer {
public:
    static constexpr Colour CLEAR_COLOUR{0, 0, 0, 255};

    FrameRenderer(SDL_Renderer* renderer, SpriteLibrary& sprites, FontSet& fonts)
        : m_painter(renderer, sprites, fonts), m_scene(sprites) {}

    // True when it drew (the caller then presents). `focused`: the label being typed into.
    bool Render(const scene::Element& root, const scene::Screen& screen, bool force,
                const scene::Label* focused = nullptr);

    Painter& Paint() { return m_painter; }
    const DrawList& LastDrawn() const { return m_drawn; }

private:
    Painter m_painter;
    SceneRenderer m_scene;
    DrawList m_next;
    DrawList m_drawn;
    bool m_incomplete = false;  // the last frame drew stand-ins
};

}  // namespace zenarch::sdl
