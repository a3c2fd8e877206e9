#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/sdl/draw_colour.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_handles.h"

namespace zenarch::sdl {

// DejaVu Sans by pixel size, opened on first use.
class FontSet {
public:
    explicit FontSet(FontFiles files) : m_files(std::move(files)) {}
    // The face at `pixelSize` (clamped to a readable range); null when the file cannot be
    // opened.
    TTF_Font* Get(int pixelSize);
    static int ClampSize(int pixelSize);

private:
    FontFiles m_files;
    std::map<int, FontPtr> m_fonts;
};

enum class TextAlign : unsigned char { Left, Centre, Right };

// One line of text as it is rendered. The scene lays labels out in lines itself, so the
// renderer never wraps.
struct TextKey {
    std::string text;
    int pixelSize = 0;
    Colour colour;  // opaque: the opacity is applied when drawing
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
};

// Rendered strings, in their colour: colour modulation when drawing is the software
// renderer's slowest path, and a label's colour rarely changes. Only a fade is applied when
// drawing. Least recently used strings go when the cache passes its memory budget.
class TextCache {
public:
    struct Found {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextCache(SDL_Renderer* renderer, FontSet& fonts, std::size_t byteBudget = 64u << 20);

    Found Get(const TextKey& key);
    void BeginFrame() { ++m_frame; }
    void EndFrame();
    std::size_t Bytes() const { return m_bytes; }
    std::size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
        std::size_t bytes = 0;
        long long lastUsed = 0;
    };
    Entry Render(const TextKey& key);

    SDL_Renderer* m_renderer;
    FontSet& m_fonts;
    std::size_t m_byteBudget;
    std::unordered_map<TextKey, Entry, TextKeyHash> m_entries;
    std::size_t m_bytes = 0;
    long long m_frame = 0;
};

// The longest text drawn as one texture; longer texts are cut there (at a character
// boundary), as no label of the game comes near it.
constexpr std::size_t MAX_TEXT_BYTES = 4096;
std::string ClipUtf8(const std::string& text, std::size_t maxBytes);

}  // namespace zenarch::sdl
