#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zenarch::sdl {
namespace {

// Sizes kept per sprite. A scale tween asks for a new size every frame; older sizes of the
// same sprite are the first to go.
constexpr std::size_t MAX_SIZES_PER_SPRITE = 6;

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

}  // namespace

TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TextureCache::TextureCache(SDL_Renderer* renderer, SpriteLibrary& sprites, std::size_t byteBudget)
    : m_renderer(renderer), m_sprites(sprites), m_byteBudget(byteBudget) {}

void TextureCache::BeginFrame() {
    ++m_frame;
    m_rasterSpent = 0;
    m_rasterisedThisFrame = 0;
}

bool TextureCache::CanRasterise() const { return m_rasterSpent < m_rasterBudget; }

std::size_t TextureCache::TextureCount() const {
    std::size_t count = 0;
    for (const auto& [name, sizes] : m_byName) count += sizes.size();
    return count;
}

TextureCache::Entry* TextureCache::FindExact(std::vector<Entry>& sizes, int width, int height) {
    for (auto& entry : sizes)
        if (entry.width == width && entry.height == height) return &entry;
    return nullptr;
}

TextureCache::Entry* TextureCache::FindNearest(std::vector<Entry>& sizes, int width, int height) {
    Entry* best = nullptr;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (auto& entry : sizes) {
        if (!entry.texture) continue;
        const long long distance = std::llabs(static_cast<long long>(entry.width) - width) +
                                   std::llabs(static_cast<long long>(entry.height) - height);
        if (distance < bestDistance) bestDistance = distance, best = &entry;
    }
    return best;
}

void TextureCache::Evict(std::vector<Entry>& sizes, std::size_t index) {
    m_bytes -= sizes[index].bytes;
    sizes.erase(sizes.begin() + static_cast<std::ptrdiff_t>(index));
}

TextureCache::Entry& TextureCache::Make(std::vector<Entry>& sizes, const SvgDocument& sprite, int width,
                                        int height) {
    if (sizes.size() >= MAX_SIZES_PER_SPRITE) {
        auto oldest = std::min_element(sizes.begin(), sizes.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
        Evict(sizes, static_cast<std::size_t>(oldest - sizes.begin()));
    }
    const double start = Now();
    SurfacePtr surface = m_sprites.Rasterize(sprite, width, height);
    Entry entry;
    entry.width = width;
    entry.height = height;
    entry.texture = MakeTexture(m_renderer, surface.get());
    entry.bytes = entry.texture ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 : 0;
    m_rasterSpent += Now() - start;
    ++m_rasterisedThisFrame;
    m_bytes += entry.bytes;
    sizes.push_back(std::move(entry));
    return sizes.back();
}

TextureCache::Found TextureCache::Get(const std::string& name, const SvgDocument& sprite, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    auto& sizes = m_byName[name];
    Entry* entry = FindExact(sizes, width, height);
    if (!entry) {
        Entry* nearest = CanRasterise() ? nullptr : FindNearest(sizes, width, height);
        entry = nearest ? nearest : &Make(sizes, sprite, width, height);
    }
    entry->lastUsed = m_frame;
    if (!entry->texture) return {};
    return Found{entry->texture.get(), entry->width, entry->height, entry->width == width && entry->height == height};
}

void TextureCache::EndFrame() {
    while (m_bytes > m_byteBudget) {
        std::vector<Entry>* victimSizes = nullptr;
        std::size_t victimIndex = 0;
        long long oldest = m_frame;
        for (auto& [name, sizes] : m_byName)
            for (std::size_t i = 0; i < sizes.size(); ++i)
                if (sizes[i].lastUsed < oldest) oldest = sizes[i].lastUsed, victimSizes = &sizes, victimIndex = i;
        if (!victimSizes) return;  // everything over budget is in use right now
        Evict(*victimSizes, victimIndex);
    }
}

}  // namespace zenarch::sdl
