/*
 * Provides a drawing target in memory, with no window, whose pixels can be read back or saved as
 * PNG. A software renderer draws straight into the surface, which PixelAt and SavePng then read.
 */
#include "platform/sdl/offscreen_canvas.h"

#include <SDL2/SDL_image.h>

#include <cstring>

namespace zenarch::sdl {
namespace {

// Beyond any real window: keeps a typo in --size from asking for gigabytes.
constexpr int MAX_SIDE = 8192;

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::Create(int width, int height, std::string* error) {
    // Checked before anything is allocated; at 4 bytes a pixel, the largest canvas, 8192×8192,
    // takes 256 MiB.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        SetError(error, "canvas size out of range");
        return nullptr;
    }
    std::unique_ptr<OffscreenCanvas> canvas(new OffscreenCanvas());
    canvas->m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas->m_surface) {
        SetError(error, SDL_GetError());
        return nullptr;
    }
    canvas->m_renderer.reset(SDL_CreateSoftwareRenderer(canvas->m_surface.get()));
    if (!canvas->m_renderer) {
        SetError(error, SDL_GetError());
        return nullptr;
    }
    return canvas;
}

Colour OffscreenCanvas::PixelAt(int x, int y) const {
    // Outside the canvas the answer is fully transparent black, not an error.
    if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return Colour{0, 0, 0, 0};
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) +
                      static_cast<std::ptrdiff_t>(y) * m_surface->pitch;
    Uint32 pixel = 0;
    // Pixels are 4 bytes, so x = 3 starts at byte 12 of its row. Rows are stepped by pitch, which
    // may include padding.
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    Colour colour;
    SDL_GetRGBA(pixel, m_surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

bool OffscreenCanvas::SavePng(const std::filesystem::path& file, std::string* error) const {
    if (IMG_SavePNG(m_surface.get(), file.c_str()) != 0) {
        SetError(error, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace zenarch::sdl
