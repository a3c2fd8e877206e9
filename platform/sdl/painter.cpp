/*
 * Paints a draw list through an SDL renderer, in list order. Items that are invisible, off the
 * output or outside their clip are dropped before any texture is looked up for them in the loop;
 * the rest get their clip set and are painted by kind. Sprites and nine-patches take textures from
 * one cache and texts from another, and all three end in Blit, which picks the blend mode and the
 * copy call, while fills go straight to the renderer. Both caches are used between their
 * BeginFrame and EndFrame, and m_clipOn and m_clip mirror the renderer's clip, so the two must
 * change together.
 */
#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace zenarch::sdl {
namespace {

int RoundToPixels(float value) { return static_cast<int>(std::lround(value)); }

// The remainder lies between -180 and 180, so whole turns count as unrotated: 720 gives 0 and
// 359.995 gives about -0.005, while 180 stays a real turn.
bool IsUnrotated(float angle) { return std::fabs(std::remainder(angle, 360.0f)) < 0.01f; }

// The rectangle that holds the box whatever its angle, for culling.
SDL_FRect Bounds(const DrawItem& item) {
    if (IsUnrotated(item.angle)) return SDL_FRect{item.box.x, item.box.y, item.box.w, item.box.h};
    // Half the diagonal reaches the corners at any angle: a 30 by 40 box has radius 25 and is
    // culled as a 50 by 50 square about its centre.
    const float radius = 0.5f * std::hypot(item.box.w, item.box.h);
    const float cx = item.box.x + item.box.w * 0.5f, cy = item.box.y + item.box.h * 0.5f;
    return SDL_FRect{cx - radius, cy - radius, 2 * radius, 2 * radius};
}

bool Overlaps(const SDL_FRect& a, float x, float y, float w, float h) {
    // Strict comparisons: rectangles that merely share an edge do not overlap, so a box ending at
    // x = 0 is culled.
    return a.x < x + w && a.x + a.w > x && a.y < y + h && a.y + a.h > y;
}

// Source positions are texture pixels; destination positions count from the box's own edge, so the
// caller adds the box's origin.
struct Span {
    int sourceBegin, sourceEnd;
    float destBegin, destEnd;
};

// The three spans of one axis of a nine-patch: fixed border, stretched middle, fixed border.
// Borders shrink together when the box is smaller than both of them.
void NinePatchSpans(int textureSize, int sourceA, int sourceB, float destA, float destB, float destSize,
                    Span spans[3]) {
    // Borders of 30 and 10 in a box of 20 shrink by 0.5 to 15 and 5, which leaves a middle of no
    // width; unshrunk, the middle would end before it begins.
    if (destA + destB > destSize && destA + destB > 0) {
        const float shrink = destSize / (destA + destB);
        destA *= shrink, destB *= shrink;
    }
    spans[0] = {0, sourceA, 0, destA};
    spans[1] = {sourceA, textureSize - sourceB, destA, destSize - destB};
    spans[2] = {textureSize - sourceB, textureSize, destSize - destB, destSize};
}

bool IsZero(const NinePatchBorders& b) { return b == NinePatchBorders{}; }

SDL_RendererFlip FlipOf(const DrawItem& item) {
    return static_cast<SDL_RendererFlip>((item.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                         (item.flipY ? SDL_FLIP_VERTICAL : 0));
}

}  // namespace

// An SDL texture can be drawn only by the renderer that made it, so both caches get the one
// painted on. The renderer and the sprite library are not owned here and must outlive the painter.
Painter::Painter(SDL_Renderer* renderer, SpriteLibrary& sprites, FontSet& fonts)
    : m_renderer(renderer), m_sprites(sprites), m_textures(renderer, sprites), m_texts(renderer, fonts) {}

void Painter::Paint(const DrawList& items, Colour background) {
    m_textures.BeginFrame();
    m_texts.BeginFrame();
    // ApplyClip skips the SDL call when the remembered clip matches, so the memory and the
    // renderer have to start out equal: no clip on either side.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipOn = false;
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(m_renderer, &outputW, &outputH);
    if (items.empty() || !CoversOutput(items.front(), outputW, outputH)) {
        SDL_SetRenderDrawColor(m_renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(m_renderer);
    }
    for (const auto& item : items) {
        // Half a pixel is the smallest size that rounds to one. Anything thinner would be raised
        // to a full pixel by the minimum of 1 in the paint methods.
        if (item.colour.a == 0 || item.box.w < 0.5f || item.box.h < 0.5f) continue;
        const SDL_FRect bounds = Bounds(item);
        if (!Overlaps(bounds, 0, 0, static_cast<float>(outputW), static_cast<float>(outputH))) continue;
        if (item.clipped) {
            // Overlaps does not reject a clip of no area: bounds from 0 to 10 pass both x tests
            // against a zero-width clip at 5.
            if (item.clip.w <= 0 || item.clip.h <= 0) continue;
            if (!Overlaps(bounds, static_cast<float>(item.clip.x), static_cast<float>(item.clip.y),
                          static_cast<float>(item.clip.w), static_cast<float>(item.clip.h)))
                continue;
        }
        ApplyClip(item);
        PaintItem(item);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipOn = false;
    m_textures.EndFrame();
    m_texts.EndFrame();
}

// A scene's backdrop usually covers the window with an opaque picture; clearing first would
// only write every pixel twice.
bool Painter::CoversOutput(const DrawItem& item, int width, int height) {
    // False is the cautious answer, as it costs one clear; a wrong true would leave stale pixels
    // showing around or through the picture.
    if (item.kind != DrawKind::Sprite || item.clipped || item.colour.a != 255 || item.flipX || item.flipY)
        return false;
    if (!IsUnrotated(item.angle)) return false;
    if (item.box.x > 0 || item.box.y > 0 || item.box.x + item.box.w < static_cast<float>(width) ||
        item.box.y + item.box.h < static_cast<float>(height))
        return false;
    const SvgDocument* sprite = m_sprites.Find(item.key);
    if (!sprite) return false;
    const int w = std::max(1, RoundToPixels(item.box.w)), h = std::max(1, RoundToPixels(item.box.h));
    // The size and colour are worked out as in PaintSprite, so the opacity is judged on the
    // texture for the size about to be drawn, and the lookup relies on BeginFrame having run.
    return m_textures.Get(item.key, *sprite, TextureCache::Key{w, h, 0, item.colour}).opaque;
}

void Painter::ApplyClip(const DrawItem& item) {
    // Two unclipped items match whatever m_clip still holds; clipped ones need equal rectangles
    // too. A run of items under one clip therefore sets it once.
    if (item.clipped == m_clipOn && (!item.clipped || item.clip == m_clip)) return;
    m_clipOn = item.clipped;
    m_clip = item.clip;
    if (!m_clipOn) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const SDL_Rect rect{m_clip.x, m_clip.y, m_clip.w, m_clip.h};
    SDL_RenderSetClipRect(m_renderer, &rect);
}

void Painter::PaintItem(const DrawItem& item) {
    switch (item.kind) {
        case DrawKind::Sprite:
            PaintSprite(item);
            break;
        case DrawKind::NinePatch:
            // This test is PaintNinePatch's precondition: it dereferences the picture's borders
            // when the item gives none. An unknown sprite falls to PaintSprite, which draws
            // nothing for it.
            if (const SvgDocument* sprite = m_sprites.Find(item.key);
                sprite && (sprite->Borders() || !IsZero(item.sourceBorders)))
                PaintNinePatch(item, *sprite);
            else
                PaintSprite(item);  // no borders anywhere: a plain stretch is the honest fallback
            break;
        case DrawKind::Text:
            PaintText(item);
            break;
        case DrawKind::Fill:
            PaintFill(item);
            break;
    }
}

void Painter::Blit(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, const DrawItem& item,
                   float angle, bool exact, bool opaque) {
    // Opacity and blend mode stay on the texture, which a cache may hand out again for another
    // item, so both are set before each copy.
    SDL_SetTextureAlphaMod(texture, item.colour.a);
    const SDL_RendererFlip flip = FlipOf(item);
    const bool straight = IsUnrotated(angle) && flip == SDL_FLIP_NONE;
    SDL_SetTextureBlendMode(
        texture, straight && opaque && item.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (straight) {
        if (exact) {
            // Whole pixels and no scaling: the fastest path of every renderer, and sharp.
            const SDL_Rect whole{RoundToPixels(dest.x), RoundToPixels(dest.y), RoundToPixels(dest.w),
                                 RoundToPixels(dest.h)};
            SDL_RenderCopy(m_renderer, texture, source, &whole);
        } else {
            SDL_RenderCopyF(m_renderer, texture, source, &dest);
        }
        return;
    }
    // SDL counts the pivot from the destination's corner. For a box from x = 100 to 200, a
    // nine-patch piece at 170 gets 150 - 170 = -20, a point outside the piece, and so the pieces
    // turn together as one picture.
    const SDL_FPoint centre{item.box.x + item.box.w * 0.5f - dest.x, item.box.y + item.box.h * 0.5f - dest.y};
    SDL_RenderCopyExF(m_renderer, texture, source, &dest, angle, &centre, flip);
}

void Painter::PaintSprite(const DrawItem& item) {
    const SvgDocument* sprite = m_sprites.Find(item.key);
    if (!sprite) return;
    const int w = std::max(1, RoundToPixels(item.box.w)), h = std::max(1, RoundToPixels(item.box.h));
    // Mirrored sprites are rare: they take the renderer's turning and flipping.
    const bool flipped = item.flipX || item.flipY;
    // Mirroring a picture that is already turned would reverse its turn, so a flipped sprite asks
    // for the unturned texture and leaves both steps to Blit.
    const int halfDegrees = flipped ? 0 : TextureCache::QuantiseAngle(item.angle);
    const auto found = m_textures.Get(item.key, *sprite, TextureCache::Key{w, h, halfDegrees, item.colour});
    if (!found.texture) return;
    if (!found.turned) {
        const SDL_FRect dest{item.box.x, item.box.y, item.box.w, item.box.h};
        Blit(found.texture, nullptr, dest, item, item.angle, found.exact, found.opaque);
        return;
    }
    // The texture holds the turned box: centre it on the box's centre, scaled as a stand-in
    // of another size would be.
    const float sx = item.box.w / static_cast<float>(found.boxWidth);
    const float sy = item.box.h / static_cast<float>(found.boxHeight);
    // If the texture was made for a box 100 wide and is 140 wide once turned, an item 50 wide has
    // sx = 0.5 and draws it 70 wide.
    const float dw = static_cast<float>(found.width) * sx, dh = static_cast<float>(found.height) * sy;
    const float cx = item.box.x + item.box.w * 0.5f, cy = item.box.y + item.box.h * 0.5f;
    const SDL_FRect dest{found.exact ? std::round(cx - dw * 0.5f) : cx - dw * 0.5f,
                         found.exact ? std::round(cy - dh * 0.5f) : cy - dh * 0.5f, dw, dh};
    // The turn is already in the pixels, hence angle 0. Opaque stays false because the corners
    // around a turned box have to blend.
    Blit(found.texture, nullptr, dest, item, 0, found.exact);
}

void Painter::PaintNinePatch(const DrawItem& item, const SvgDocument& sprite) {
    const float k = item.patchScale;
    const int tw = std::max(1, RoundToPixels(sprite.Width() * k)),
              th = std::max(1, RoundToPixels(sprite.Height() * k));
    // The size comes from patchScale and not from the box, so panels of different sizes can share
    // a texture if sprite, scale and colour agree.
    const auto found = m_textures.Get(item.key, sprite, TextureCache::Key{tw, th, 0, item.colour});
    if (!found.texture) return;
    const NinePatchBorders source = IsZero(item.sourceBorders) ? *sprite.Borders() : item.sourceBorders;
    const NinePatchBorders dest =
        IsZero(item.destBorders)
            ? NinePatchBorders{source.left * k, source.top * k, source.right * k, source.bottom * k}
            : item.destBorders;
    // A stand-in texture of another size keeps the borders' share of it.
    const float fx = static_cast<float>(found.width) / sprite.Width();
    const float fy = static_cast<float>(found.height) / sprite.Height();
    // Holding each border to half the texture keeps the two on an axis from crossing: 9 pixels
    // allow 4 on each side and leave 1 for the middle.
    const auto px = [](float v, int limit) { return std::clamp(RoundToPixels(v), 0, limit); };
    Span columns[3], rows[3];
    NinePatchSpans(found.width, px(source.left * fx, found.width / 2), px(source.right * fx, found.width / 2),
                   dest.left, dest.right, item.box.w, columns);
    NinePatchSpans(found.height, px(source.top * fy, found.height / 2),
                   px(source.bottom * fy, found.height / 2), dest.top, dest.bottom, item.box.h, rows);
    // Unturned, the pieces meet on whole pixels: fractional edges would leave hairline gaps
    // between them.
    const bool snap = IsUnrotated(item.angle);
    // Neighbouring pieces compute their common edge from the same sum, so it rounds to the same
    // pixel for both.
    const auto edge = [snap](float v) { return snap ? std::round(v) : v; };
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            // A side without a border gives an empty source span, and its row or column is left
            // out.
            if (row.sourceEnd <= row.sourceBegin || column.sourceEnd <= column.sourceBegin) continue;
            const float left = edge(item.box.x + column.destBegin), right = edge(item.box.x + column.destEnd);
            const float top = edge(item.box.y + row.destBegin), bottom = edge(item.box.y + row.destEnd);
            if (right - left <= 0 || bottom - top <= 0) continue;
            const SDL_Rect piece{column.sourceBegin, row.sourceBegin, column.sourceEnd - column.sourceBegin,
                                 row.sourceEnd - row.sourceBegin};
            const SDL_FRect to{left, top, right - left, bottom - top};
            // Corners drawn at their texture size take the whole-pixel copy; stretched edges and
            // middles take the scaling one.
            const bool unscaled =
                snap && piece.w == static_cast<int>(to.w) && piece.h == static_cast<int>(to.h);
            Blit(found.texture, &piece, to, item, item.angle, unscaled, found.opaque);
        }
    }
}

void Painter::PaintText(const DrawItem& item) {
    // Opacity is left out of the key, so a fading text keeps one texture and Blit applies the
    // alpha.
    const TextKey key{item.key, item.fontPixels, Colour{item.colour.r, item.colour.g, item.colour.b, 255}};
    const auto found = m_texts.Get(key);
    if (!found.texture) return;
    const float w = static_cast<float>(found.width), h = static_cast<float>(found.height);
    float x = item.box.x, y = item.box.y;
    // Text keeps its own size and is not fitted to the box: 120 pixels centred in a box of 100
    // start 10 to its left.
    if (item.align == TextAlign::Centre) x += (item.box.w - w) * 0.5f;
    if (item.align == TextAlign::Right) x += item.box.w - w;
    if (item.verticalAlign == VerticalAlign::Middle) y += (item.box.h - h) * 0.5f;
    if (item.verticalAlign == VerticalAlign::Bottom) y += item.box.h - h;
    Blit(found.texture, nullptr, SDL_FRect{x, y, w, h}, item, item.angle, true);
}

void Painter::PaintFill(const DrawItem& item) {
    // The blend mode for fills is separate from that of textures; without it a half-transparent
    // fill would cover what lies below. The item's angle is not used.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, item.colour.r, item.colour.g, item.colour.b, item.colour.a);
    const SDL_FRect rect{item.box.x, item.box.y, item.box.w, item.box.h};
    SDL_RenderFillRectF(m_renderer, &rect);
}

}  // namespace zenarch::sdl
