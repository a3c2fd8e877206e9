/*
 * Keeps sprites as textures, one for each combination of size, angle and tint asked for. Get looks
 * for an exact match, and on a miss either has Make rasterise, tint and upload the sprite or, when
 * CanRasterise refuses, borrows the nearest texture already made. Every returned entry is stamped
 * with the current frame, which shields it from the per-sprite limit in Make and from the byte
 * budget in EndFrame. BeginFrame must open each frame, as it advances that stamp and resets the
 * rasterising counters.
 */
#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace zenarch::sdl {
namespace {

// Sizes, angles and tints kept per sprite. A scale tween asks for a new size every frame;
// older ones of the same sprite are the first to go, but never one drawn in this frame (a
// trick of askew cards needs one card face per angle, all at once).
constexpr std::size_t MAX_ENTRIES_PER_SPRITE = 24;

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

bool SameTint(const Colour& a, const Colour& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

// Accepts a null surface, so a failed load or tint passes through as a null texture and Make needs
// just one check at the end.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// Multiplies each colour channel by the tint and leaves alpha alone, so a red of 200 under a tint
// of 128 becomes 200 * 128 / 255 = 100. `opaque` is written only on success, and is true when no
// pixel has an alpha below 255.
SurfacePtr TintedCopy(SDL_Surface* surface, Colour tint, bool* opaque) {
    if (!surface) return nullptr;
    SurfacePtr copy(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!copy || SDL_LockSurface(copy.get()) != 0) return nullptr;
    bool allOpaque = true;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    for (int y = 0; y < copy->h; ++y) {
        // Rows are reached through the pitch, in bytes, because a surface may pad its rows beyond
        // width × 4.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * copy->pitch);
        for (int x = 0; x < copy->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 a = p >> 24;
            allOpaque = allOpaque && a == 255;
            // A white tint changes nothing, but the loop still has to visit each pixel for the
            // opacity test above.
            if (white) continue;
            const Uint32 r = ((p >> 16) & 0xFF) * tint.r / 255, g = ((p >> 8) & 0xFF) * tint.g / 255,
                         b = (p & 0xFF) * tint.b / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockSurface(copy.get());
    *opaque = allOpaque;
    return copy;
}

int TextureCache::QuantiseAngle(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    // Angles become whole half degrees from 0 to 719, so nearly equal angles share a texture.
    // -10.2 gives -20, which wraps to 700, that is 350 degrees; 359.8 rounds to 720 and wraps to
    // 0.
    const long q = std::lround(static_cast<double>(degrees) * 2.0) % 720;
    return static_cast<int>(q < 0 ? q + 720 : q);
}

TextureCache::TextureCache(SDL_Renderer* renderer, SpriteLibrary& sprites, std::size_t byteBudget)
    : m_renderer(renderer), m_sprites(sprites), m_byteBudget(byteBudget) {}

void TextureCache::BeginFrame() {
    ++m_frame;
    m_rasterSpent = 0;
    m_rasterisedThisFrame = 0;
    m_usedStandIns = false;
}

std::size_t TextureCache::TextureCount() const {
    std::size_t count = 0;
    for (const auto& [name, entries] : m_byName) count += entries.size();
    return count;
}

TextureCache::Entry* TextureCache::FindExact(std::vector<Entry>& entries, const Key& key) {
    for (auto& entry : entries)
        if (entry.key == key) return &entry;
    return nullptr;
}

// The closest texture of the same tint made so far: of the same angle when there is one,
// or else an unturned one that the renderer turns.
TextureCache::Entry* TextureCache::FindNearest(std::vector<Entry>& entries, const Key& key) {
    Entry* best = nullptr;
    long long bestDistance = std::numeric_limits<long long>::max();
    // The second pass runs only when the first found nothing at the wanted angle. Within a pass
    // the smallest sum of width and height differences wins: for 100 × 60, a 90 × 60 texture (10)
    // beats a 100 × 80 one (20).
    for (int pass = 0; pass < 2 && !best; ++pass) {
        const int angle = pass == 0 ? key.halfDegrees : 0;
        for (auto& entry : entries) {
            if (!entry.texture || entry.key.halfDegrees != angle || !SameTint(entry.key.tint, key.tint))
                continue;
            const long long distance = std::llabs(static_cast<long long>(entry.key.width) - key.width) +
                                       std::llabs(static_cast<long long>(entry.key.height) - key.height);
            if (distance < bestDistance) bestDistance = distance, best = &entry;
        }
    }
    return best;
}

void TextureCache::Evict(std::vector<Entry>& entries, std::size_t index) {
    m_bytes -= entries[index].bytes;
    // Erasing shifts the entries behind it, so pointers and indices into this vector must not be
    // kept across the call.
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
}

TextureCache::Entry& TextureCache::Make(std::vector<Entry>& entries, const SvgDocument& sprite,
                                        const Key& key) {
    if (entries.size() >= MAX_ENTRIES_PER_SPRITE) {
        auto oldest = std::min_element(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.lastUsed < b.lastUsed;
        });
        // If even the oldest entry was drawn in this frame nothing is evicted, and the list grows
        // past the limit for now.
        if (oldest->lastUsed < m_frame) Evict(entries, static_cast<std::size_t>(oldest - entries.begin()));
    }
    const double start = Now();
    Entry entry;
    entry.key = key;
    SurfacePtr raster = key.halfDegrees == 0
                            ? m_sprites.Rasterize(sprite, key.width, key.height)
                            : m_sprites.RasterizeTurned(sprite, key.width, key.height,
                                                        static_cast<float>(key.halfDegrees) * 0.5f);
    SurfacePtr surface = TintedCopy(raster.get(), key.tint, &entry.opaque);
    entry.texture = MakeTexture(m_renderer, surface.get());
    // A failed sprite is still stored, with no texture and no bytes, so asking for the same key
    // again returns empty instead of rasterising once more.
    if (entry.texture) {
        entry.canvasWidth = surface->w;
        entry.canvasHeight = surface->h;
        entry.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    }
    m_rasterSpent += Now() - start;
    ++m_rasterisedThisFrame;
    m_bytes += entry.bytes;
    entries.push_back(std::move(entry));
    // The reference holds only until this vector next changes; Get uses it at once and does not
    // keep it.
    return entries.back();
}

TextureCache::Found TextureCache::Get(const std::string& name, const SvgDocument& sprite, const Key& key) {
    if (key.width <= 0 || key.height <= 0) return {};
    auto& entries = m_byName[name];
    Entry* entry = FindExact(entries, key);
    if (!entry) {
        // With nothing suitable to borrow, the sprite is rasterised even though CanRasterise said
        // no, so a first appearance is not left blank.
        Entry* nearest = CanRasterise() ? nullptr : FindNearest(entries, key);
        entry = nearest ? nearest : &Make(entries, sprite, key);
        if (nearest) m_usedStandIns = true;
    }
    // The stamp goes on the entry actually used, so a borrowed texture is also protected for this
    // frame.
    entry->lastUsed = m_frame;
    if (!entry->texture) return {};
    Found found;
    found.texture = entry->texture.get();
    found.width = entry->canvasWidth;
    found.height = entry->canvasHeight;
    // The box is the size before turning and the canvas the size of the texture: 100 × 50 at 90
    // degrees has a box of 100 × 50 and a canvas of 50 × 100.
    found.boxWidth = entry->key.width;
    found.boxHeight = entry->key.height;
    found.exact = entry->key.width == key.width && entry->key.height == key.height;
    // True when the angle is already in the pixels. If it is false for a turned request, the
    // drawing code has to turn the texture itself.
    found.turned = entry->key.halfDegrees != 0 && entry->key.halfDegrees == key.halfDegrees;
    found.opaque = entry->opaque;
    return found;
}

void TextureCache::EndFrame() {
    while (m_bytes > m_byteBudget) {
        std::vector<Entry>* victimEntries = nullptr;
        std::size_t victimIndex = 0;
        // Starting from the current frame with a strict comparison leaves out everything drawn in
        // it. The search restarts after each eviction because Evict shifts the entries.
        long long oldest = m_frame;
        for (auto& [name, entries] : m_byName)
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].lastUsed < oldest)
                    oldest = entries[i].lastUsed, victimEntries = &entries, victimIndex = i;
        if (!victimEntries) return;  // everything over budget is in use right now
        Evict(*victimEntries, victimIndex);
    }
}

}  // namespace zenarch::sdl
