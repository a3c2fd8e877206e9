/*
 * Opens font faces by size and keeps rendered strings as textures. TextCache::Get renders a string
 * on its first request through FontSet and returns the stored texture afterwards. Each use stamps
 * the entry with the current frame, and EndFrame relies on these stamps to pick what to drop, so
 * BeginFrame has to advance the frame for older strings to become removable.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <functional>

#include "platform/sdl/texture_cache.h"

namespace zenarch::sdl {
namespace {

constexpr int MIN_FONT_PIXELS = 4;
constexpr int MAX_FONT_PIXELS = 512;

}  // namespace

int FontSet::ClampSize(int pixelSize) { return std::clamp(pixelSize, MIN_FONT_PIXELS, MAX_FONT_PIXELS); }

TTF_Font* FontSet::Get(int pixelSize) {
    // Clamping comes before the lookup so that sizes 2, 3 and 4 share one face.
    pixelSize = ClampSize(pixelSize);
    if (auto it = m_fonts.find(pixelSize); it != m_fonts.end()) return it->second.get();
    FontPtr font(TTF_OpenFont(m_files.regular.c_str(), pixelSize));
    // Light hinting keeps glyphs crisp without pulling their widths far from the unhinted
    // metrics the layouts are measured with.
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_Font* raw = font.get();
    // A face that failed to open is stored as null too, so the file is not tried again for that
    // size. The map keeps ownership; callers get a borrowed pointer.
    m_fonts.emplace(pixelSize, std::move(font));
    return raw;
}

std::size_t TextKeyHash::operator()(const TextKey& key) const {
    std::size_t h = std::hash<std::string>()(key.text);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(key.pixelSize));
    mix((static_cast<std::size_t>(key.colour.r) << 16) | (static_cast<std::size_t>(key.colour.g) << 8) |
        key.colour.b);
    return h;
}

std::string ClipUtf8(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // With "aé" (bytes 61 C3 A9) and a limit of 2, the byte at 2 is a continuation byte, so the
    // cut moves back to 1 and "a" is returned.
    std::size_t cut = maxBytes;
    // Step back over continuation bytes so that no character is cut in two.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, std::size_t byteBudget)
    : m_renderer(renderer), m_fonts(fonts), m_byteBudget(byteBudget) {}

TextCache::Entry TextCache::Render(const TextKey& key) {
    Entry entry;
    TTF_Font* font = m_fonts.Get(key.pixelSize);
    if (!font || key.text.empty()) return entry;
    const std::string text = ClipUtf8(key.text, MAX_TEXT_BYTES);
    const SDL_Color colour{key.colour.r, key.colour.g, key.colour.b, 255};
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
    if (!surface) return entry;
    entry.texture = MakeTexture(m_renderer, surface.get());
    entry.width = surface->w;
    entry.height = surface->h;
    entry.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    return entry;
}

TextCache::Found TextCache::Get(const TextKey& key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        // A string that could not be rendered is stored without a texture, so later requests
        // return empty without another attempt.
        it = m_entries.emplace(key, Render(key)).first;
        m_bytes += it->second.bytes;
    }
    it->second.lastUsed = m_frame;
    if (!it->second.texture) return {};
    return Found{it->second.texture.get(), it->second.width, it->second.height};
}

void TextCache::EndFrame() {
    while (m_bytes > m_byteBudget) {
        auto victim = m_entries.end();
        // Strings used in the current frame are passed over. When no others remain the loop gives
        // up, and the cache stays over budget until a later frame.
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->second.lastUsed < m_frame &&
                (victim == m_entries.end() || it->second.lastUsed < victim->second.lastUsed))
                victim = it;
        if (victim == m_entries.end()) return;
        m_bytes -= victim->second.bytes;
        m_entries.erase(victim);
    }
}

}  // namespace zenarch::sdl
