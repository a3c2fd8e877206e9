#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_library.h"

namespace zenarch::sdl {

// Sprite textures by name, pixel size, angle and tint. A sprite is rasterised at the size
// it is drawn, so it stays sharp at every window size and card scale. Rasterising costs
// far more than drawing, so each frame has a time budget for it: past the budget a sprite
// is drawn from the nearest size already made (scaled) and made exactly on a later frame.
// A scale tween therefore never stalls a frame. Least recently used textures go when the
// cache passes its memory budget.
//
// Two choices keep drawing cheap on the software renderer, which puts every pixel on the
// CPU (and cost nothing elsewhere):
// - A turned sprite is rasterised turned, on a canvas that holds it, and drawn unturned: a
//   card lying askew on the table is a plain copy instead of a rotation per draw, and its
//   edges are anti-aliased by the rasteriser. Angles are kept to the half degree.
// - The tint is multiplied into the pixels when rasterising, and a texture without a
//   transparent pixel is copied without blending: per-pixel colour modulation is the
//   software renderer's slowest path. Only a fade is applied when drawing.
class TextureCache {
public:
    struct Key {
        int width = 0, height = 0;  // the box before turning
        int halfDegrees = 0;        // in [0, 720)
        Colour tint;                // opacity ignored: applied when drawing
        bool operator==(const Key& other) const {
            return width == other.width && height == other.height && halfDegrees == other.halfDegrees &&
                   tint.r == other.tint.r && tint.g == other.tint.g && tint.b == other.tint.b;
        }
    };
    struct Found {
        SDL_Texture* texture = nullptr;
        int width = 0;  // of the texture
        int height = 0;
        int boxWidth = 0;  // of the box it was made for, before turning
        int boxHeight = 0;
        bool exact = false;   // made at the asked size (drawn unscaled)
        bool turned = false;  // the angle asked for is in the texture, which holds the turned box
        bool opaque = false;  // no transparent pixel
    };

    // Half degrees in [0, 720): the unit angles are kept in.
    static int QuantiseAngle(float degrees);

    TextureCache(SDL_Renderer* renderer, SpriteLibrary& sprites, std::size_t byteBudget = 256u << 20);

    // The texture of `sprite` made for `key`, or the nearest one of its tint made so far.
    // texture is null when the sprite cannot be drawn at all.
    Found Get(const std::string& name, const SvgDocument& sprite, const Key& key);

    // Seconds of rasterising allowed per frame. Screenshots allow any amount, so that
    // they never show a stand-in size.
    void SetRasterBudget(double seconds) { m_rasterBudget = seconds; }
    void BeginFrame();
    // Drops least recently used textures while over the memory budget (never one used in
    // the frame that just ended).
    void EndFrame();

    std::size_t Bytes() const { return m_bytes; }
    std::size_t TextureCount() const;
    int RasterisedThisFrame() const { return m_rasterisedThisFrame; }
    // Whether this frame drew a sprite from a stand-in size: the frame is then worth
    // drawing again, even if nothing moves, once the exact size is made.
    bool UsedStandInsThisFrame() const { return m_usedStandIns; }

private:
    struct Entry {
        Key key;
        int canvasWidth = 0, canvasHeight = 0;  // the texture
        TexturePtr texture;                     // null when rasterising failed: not tried again
        bool opaque = false;
        std::size_t bytes = 0;
        long long lastUsed = 0;
    };
    Entry* FindExact(std::vector<Entry>& entries, const Key& key);
    Entry* FindNearest(std::vector<Entry>& entries, const Key& key);
    Entry& Make(std::vector<Entry>& entries, const SvgDocument& sprite, const Key& key);
    bool CanRasterise() const { return m_rasterSpent < m_rasterBudget; }
    void Evict(std::vector<Entry>& entries, std::size_t index);

    SDL_Renderer* m_renderer;
    SpriteLibrary& m_sprites;
    std::size_t m_byteBudget;
    std::unordered_map<std::string, std::vector<Entry>> m_byName;
    std::size_t m_bytes = 0;
    long long m_frame = 0;
    double m_rasterBudget = 0.008;
    double m_rasterSpent = 0;
    int m_rasterisedThisFrame = 0;
    bool m_usedStandIns = false;
};

// A texture made from a surface, blended with straight alpha and filtered when scaled.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

// The surface as ARGB8888 with its colours multiplied by `tint` (opacity untouched); sets
// `opaque` when no pixel is transparent. Null when the surface cannot be converted.
SurfacePtr TintedCopy(SDL_Surface* surface, Colour tint, bool* opaque);

}  // namespace zenarch::sdl
