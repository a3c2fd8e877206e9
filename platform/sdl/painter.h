#pragma once

#include "platform/sdl/draw_list.h"
#include "platform/sdl/sprite_library.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_cache.h"

namespace zenarch::sdl {

// Draws a draw list on one renderer, with the texture and text caches of that renderer.
class Painter {
public:
    Painter(SDL_Renderer* renderer, SpriteLibrary& sprites, FontSet& fonts);

    // Clears to `background` and draws every item; the caller presents.
    void Paint(const DrawList& items, Colour background);

    TextureCache& Textures() { return m_textures; }
    TextCache& Texts() { return m_texts; }
    SDL_Renderer* Renderer() const { return m_renderer; }

private:
    void PaintItem(const DrawItem& item);
    void PaintSprite(const DrawItem& item);
    void PaintNinePatch(const DrawItem& item, const SvgDocument& sprite);
    void PaintText(const DrawItem& item);
    void PaintFill(const DrawItem& item);
    void ApplyClip(const DrawItem& item);
    bool CoversOutput(const DrawItem& item, int width, int height);
    // Draws `source` of `texture` (its colour already in its pixels) at `dest` with the
    // item's opacity, turned by `angle` about the item's box centre. `exact` (unturned
    // only): whole pixels, no scaling. `opaque`: no transparent pixel, so an unturned draw
    // at full opacity is a copy instead of a blend.
    void Blit(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, const DrawItem& item,
              float angle, bool exact, bool opaque = false);

    SDL_Renderer* m_renderer;
    SpriteLibrary& m_sprites;
    TextureCache m_textures;
    TextCache m_texts;
    bool m_clipOn = false;
    ClipRect m_clip;
};

}  // namespace zenarch::sdl
