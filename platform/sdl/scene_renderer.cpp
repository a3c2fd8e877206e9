/*
 * Walks the scene in drawing order and appends draw items in window pixels to a list that is
 * emptied first. Each sprite yields at most one item, each label one per non-empty line, plus a
 * caret bar if it has the focus. ToScreen places the boxes and ToPixelClip the clips, both through
 * the same screen mapping, so they stay aligned. The sprite library is consulted just for the
 * borders of nine-patch pictures; nothing is drawn here.
 */
#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"

namespace zenarch::sdl {
namespace {

std::uint8_t ToByte(float channel) {
    // Clamping lets NaN through and rounding it has no defined result, so non-finite channels
    // become 0, infinity included. Otherwise 0.5 gives 127.5, rounded to 128.
    if (!std::isfinite(channel)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

NinePatchBorders FromInsets(const scene::Insets& insets) {
    return NinePatchBorders{insets.left, insets.top, insets.right, insets.bottom};
}

NinePatchBorders Scaled(const NinePatchBorders& b, float sx, float sy) {
    return NinePatchBorders{b.left * sx, b.top * sy, b.right * sx, b.bottom * sy};
}

// The pixels per natural unit at which the picture's fixed parts come out at their drawn
// width, so that corners are rasterised at the size they appear.
float PatchScaleFor(const NinePatchBorders& source, const NinePatchBorders& dest, float fallback) {
    // The largest ratio wins, so no fixed part has to be enlarged when drawn: source borders of 10
    // and 10 drawn at 20 and 15 give 2 and 1.5, hence 2. Sides with no source border are skipped,
    // as they would divide by zero.
    float scale = 0;
    const float pairs[4][2] = {{source.left, dest.left},
                               {source.top, dest.top},
                               {source.right, dest.right},
                               {source.bottom, dest.bottom}};
    for (const auto& [s, d] : pairs)
        if (s > 0) scale = std::max(scale, d / s);
    return scale > 0 ? scale : fallback;
}

TextAlign AlignOf(scene::HorizontalAlignment alignment) {
    switch (alignment) {
        case scene::HorizontalAlignment::Left:
            return TextAlign::Left;
        case scene::HorizontalAlignment::Right:
            return TextAlign::Right;
        case scene::HorizontalAlignment::Center:
            break;
    }
    return TextAlign::Centre;
}

}  // namespace

Colour ToColour(const scene::Color& colour, float alpha) {
    // The two alphas multiply before rounding: a half-transparent colour under a world alpha of
    // 0.5 gives 0.25, stored as 64.
    return Colour{ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a * alpha)};
}

ScreenBox ToScreen(const scene::Rect& local, const scene::WorldTransform& world,
                   const scene::Screen& screen) {
    const float k = screen.PixelSizeAdjustment();
    const scene::Vec2 centre = screen.UiToPixel(world.Apply(local.Centre()));
    // The size is laid out around the transformed centre, so the box is the unturned rectangle and
    // the angle turns it in place. With k at 2, a width of 100 at scale 1.5 becomes 75 pixels. The
    // scale's sign is dropped here; AddSprite turns it into a flip.
    const float w = local.width * std::fabs(world.scale.x) / k;
    const float h = local.height * std::fabs(world.scale.y) / k;
    return ScreenBox{PixelRect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, -world.rotation};
}

ClipRect ToPixelClip(const scene::Rect& world, const scene::Screen& screen) {
    const scene::Vec2 topLeft = screen.UiToPixel({world.Left(), world.Top()});
    const scene::Vec2 bottomRight = screen.UiToPixel({world.Right(), world.Bottom()});
    // Edges are rounded, not sizes, so clips that share an edge still meet: 10.4 to 20.6 becomes
    // 10 to 21, 11 wide, though the width itself would round to 10.
    const int left = static_cast<int>(std::lround(topLeft.x)), top = static_cast<int>(std::lround(topLeft.y));
    const int right = static_cast<int>(std::lround(bottomRight.x)),
              bottom = static_cast<int>(std::lround(bottomRight.y));
    return ClipRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void SceneRenderer::Build(const scene::Element& root, const scene::Screen& screen, DrawList& out,
                          const scene::Label* focused) {
    out.clear();
    scene::VisitDrawOrder(root, [&](const scene::DrawItem& item) {
        switch (item.element.Kind()) {
            case scene::ElementKind::Sprite:
                AddSprite(item, screen, out);
                break;
            case scene::ElementKind::Label:
                // Focus is matched by address, so a null pointer gives no label a caret.
                AddLabel(item, screen, out, &item.element == focused);
                break;
            default:
                break;  // containers draw through their children
        }
    });
}

void SceneRenderer::AddSprite(const scene::DrawItem& item, const scene::Screen& screen, DrawList& out) {
    const auto* sprite = item.element.As<scene::Sprite>();
    if (!sprite || sprite->SpriteName().empty()) return;
    const scene::Rect local = sprite->LocalRect();
    if (local.IsEmpty()) return;
    const ScreenBox placed = ToScreen(local, item.world, screen);
    DrawItem draw;
    draw.key = sprite->SpriteName();
    draw.box = placed.box;
    draw.angle = placed.angle;
    draw.colour = ToColour(sprite->Tint(), item.world.alpha);
    if (item.clip) draw.clipped = true, draw.clip = ToPixelClip(*item.clip, screen);
    if (sprite->IsNinePatch()) {
        draw.kind = DrawKind::NinePatch;
        // Pixels per unit of the element's local space on each axis, the same factors ToScreen
        // applies to the box.
        const float sx = std::fabs(item.world.scale.x) / screen.PixelSizeAdjustment();
        const float sy = std::fabs(item.world.scale.y) / screen.PixelSizeAdjustment();
        const SvgDocument* picture = m_sprites.Find(draw.key);
        const NinePatchBorders own = picture && picture->Borders() ? *picture->Borders() : NinePatchBorders{};
        const NinePatchBorders given = FromInsets(sprite->NinePatchBorder());
        // The picture's own borders say where its corners are; a border given on the
        // element says how wide they are drawn (in UI units, like every size).
        draw.sourceBorders = own == NinePatchBorders{} ? given : own;
        // With own borders of 10, given ones of 20 and a scale of 0.5, the source stays 10, the
        // drawn width is 10 and the patch scale 1. With no borders on either side both stay zero,
        // and Painter stretches the picture plainly.
        draw.destBorders = Scaled(given == NinePatchBorders{} ? own : given, sx, sy);
        draw.patchScale = PatchScaleFor(draw.sourceBorders, draw.destBorders, std::max(sx, sy));
    } else {
        draw.kind = DrawKind::Sprite;
        // A mirrored world scale toggles the sprite's own flip, so two mirrorings cancel out.
        draw.flipX = sprite->FlipX() != (item.world.scale.x < 0);
        draw.flipY = sprite->FlipY() != (item.world.scale.y < 0);
    }
    out.push_back(std::move(draw));
}

void SceneRenderer::AddLabel(const scene::DrawItem& item, const scene::Screen& screen, DrawList& out,
                             bool focused) {
    const auto* label = item.element.As<scene::Label>();
    if (!label) return;
    // This comes before the test for empty text, so an empty field still shows its caret.
    if (focused) AddCaret(*label, item, screen, out);
    if (label->Text().empty()) return;
    const scene::TextLayout& layout = label->Layout();
    // The glyph size follows the vertical scale alone; a sideways stretch widens the line's box
    // but not the letters.
    const float pixels = label->FontSize() * std::fabs(item.world.scale.y) / screen.PixelSizeAdjustment();
    const int fontPixels = static_cast<int>(std::lround(pixels));
    if (fontPixels < 1) return;
    const Colour colour = ToColour(label->TextColor(), item.world.alpha);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // An empty line needs no item, and skipping it does not move later lines, as each is
        // placed by its own index.
        if (layout.lines[i].empty()) continue;
        const ScreenBox placed = ToScreen(label->LineRect(i), item.world, screen);
        DrawItem draw;
        draw.kind = DrawKind::Text;
        draw.key = layout.lines[i];
        draw.box = placed.box;
        draw.angle = placed.angle;
        draw.colour = colour;
        draw.fontPixels = fontPixels;
        // The layout placed each line by its measured width; aligning the drawn line the same
        // way inside that box keeps a pixel of hinting from shifting centred text.
        draw.align = AlignOf(label->Alignment());
        draw.verticalAlign = VerticalAlign::Middle;
        if (item.clip) draw.clipped = true, draw.clip = ToPixelClip(*item.clip, screen);
        out.push_back(std::move(draw));
    }
}

void SceneRenderer::AddCaret(const scene::Label& label, const scene::DrawItem& item,
                             const scene::Screen& screen, DrawList& out) {
    // A plain bar: fills are never turned, and nobody types into a turned label.
    if (item.world.rotation != 0.0f) return;
    const scene::TextLayout& layout = label.Layout();
    const float lineHeight = layout.lineHeight > 0 ? layout.lineHeight : label.FontSize();
    scene::Rect line = layout.lines.empty() ? scene::Rect{} : label.LineRect(layout.lines.size() - 1);
    if (layout.lines.empty()) {
        const scene::Rect box = label.LocalRect();
        // With no text the caret hangs on a line of no width at the label's centre, whatever its
        // alignment.
        line = scene::Rect{box.Centre().x, box.Centre().y - lineHeight / 2, 0, lineHeight};
    }
    // The bar is 8 percent of the font size but at least 2 units: size 50 gives 4, and sizes below
    // 25 give 2.
    const float width = std::max(2.0f, label.FontSize() * 0.08f);
    // A gap of one bar width separates it from the text, and a tenth of the line is trimmed at
    // both ends: a line of 40 gets a bar of 32.
    const scene::Rect bar{line.Right() + width, line.y + lineHeight * 0.1f, width, lineHeight * 0.8f};
    DrawItem draw;
    draw.kind = DrawKind::Fill;
    draw.box = ToScreen(bar, item.world, screen).box;
    draw.colour = ToColour(label.TextColor(), item.world.alpha);
    if (item.clip) draw.clipped = true, draw.clip = ToPixelClip(*item.clip, screen);
    out.push_back(std::move(draw));
}

}  // namespace zenarch::sdl
