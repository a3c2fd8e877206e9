#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/sdl_handles.h"

namespace zenarch::sdl {

// A software renderer drawing into a plain surface in memory: no display, no video
// subsystem. Screenshots, the pixel tests and the frame benchmark draw here.
class OffscreenCanvas {
public:
    // Absent (with SDL's reason in `error`) when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenCanvas> Create(int width, int height, std::string* error = nullptr);

    SDL_Renderer* Renderer() const { return m_renderer.get(); }
    int Width() const { return m_surface->w; }
    int Height() const { return m_surface->h; }
    // The colour at a pixel of what was drawn last (opaque, as the canvas is cleared).
    Colour PixelAt(int x, int y) const;
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;

private:
    OffscreenCanvas() = default;
    SurfacePtr m_surface;
    RendererPtr m_renderer;
};

}  // namespace zenarch::sdl
