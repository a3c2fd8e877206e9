#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_library.h"

namespace zenarch::sdl {

// Sprite textures by name and pixel size. A sprite is rasterised at the size it is drawn,
// so it stays sharp at every window size and card scale. Rasterising costs far more than
// drawing, so each frame has a time budget for it: past the budget a sprite is drawn from
// the nearest size already made (scaled) and made exactly on a later frame. A scale tween
// therefore never stalls a frame. Least recently used textures go when the cache passes
// its memory budget.
//
// A turned sprite is rasterised turned, on a canvas that holds it, and drawn unturned: a
// card lying askew on the table is then as cheap to draw as a straight one on every
// renderer (the software renderer turns a texture at great cost on each draw), and its
// edges are anti-aliased by the rasteriser. Angles are kept to the half degree.
class TextureCache {
public:
    struct Found {
        SDL_Texture* texture = nullptr;
        int width = 0;   // of the texture
        int height = 0;
        int boxWidth = 0;  // of the box it was made for, before turning
        int boxHeight = 0;
        bool exact = false;   // made at the asked size (drawn unscaled)
        bool turned = false;  // the angle asked for is in the texture, which holds the turned box
    };

    // Half degrees in [0, 720): the unit angles are kept in.
    static int QuantiseAngle(float degrees);

    TextureCache(SDL_Renderer* renderer, SpriteLibrary& sprites, std::size_t byteBudget = 256u << 20);

    // The texture of `sprite` at width × height pixels, or the nearest one made so far.
    // texture is null when the sprite cannot be drawn at all.
    Found Get(const std::string& name, const SvgDocument& sprite, int width, int height, int halfDegrees = 0);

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
        int width = 0, height = 0;  // the box before turning
        int halfDegrees = 0;
        int canvasWidth = 0, canvasHeight = 0;  // the texture
        TexturePtr texture;  // null when rasterising failed: not tried again
        std::size_t bytes = 0;
        long long lastUsed = 0;
    };
    Entry* FindExact(std::vector<Entry>& sizes, int width, int height, int halfDegrees);
    Entry* FindNearest(std::vector<Entry>& sizes, int width, int height, int halfDegrees);
    Entry& Make(std::vector<Entry>& sizes, const SvgDocument& sprite, int width, int height, int halfDegrees);
    bool CanRasterise() const;
    void Evict(std::vector<Entry>& sizes, std::size_t index);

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

}  // namespace zenarch::sdl
