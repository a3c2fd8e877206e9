#include "platform/sdl/frame_renderer.h"

namespace zenarch::sdl {

bool FrameRenderer::Render(const scene::Element& root, const scene::Screen& screen, bool force,
                           const scene::Label* focused) {
    m_scene.Build(root, screen, m_next, focused);
    const bool changed = m_next != m_drawn;
    // The list drawn last is kept, and the vector of the one before is reused next frame.
    std::swap(m_next, m_drawn);
    if (!changed && !force && !m_incomplete) return false;
    m_painter.Paint(m_drawn, CLEAR_COLOUR);
    m_incomplete = m_painter.Textures().UsedStandInsThisFrame();
    return true;
}

}  // namespace zenarch::sdl
