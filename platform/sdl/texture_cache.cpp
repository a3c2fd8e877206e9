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
    m_usedStandIns = false;
}

bool TextureCache::CanRasterise() const { return m_rasterSpent < m_rasterBudget; }

std::size_t TextureCache::TextureCount() const {
    std::size_t count = 0;
    for (const auto& [name, sizes] : m_byName) count += sizes.size();
    return count;
}

int TextureCache::QuantiseAngle(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    const long q = std::lround(static_cast<double>(degrees) * 2.0) % 720;
    return static_cast<int>(q < 0 ? q + 720 : q);
}

TextureCache::Entry* TextureCache::FindExact(std::vector<Entry>& sizes, int width, int height, int halfDegrees) {
    for (auto& entry : sizes)
        if (entry.width == width && entry.height == height && entry.halfDegrees == halfDegrees) return &entry;
    return nullptr;
}

// The closest texture made so far: of the same angle when there is one, or else an unturned
// one that the renderer turns.
TextureCache::Entry* TextureCache::FindNearest(std::vector<Entry>& sizes, int width, int height, int halfDegrees) {
    Entry* best = nullptr;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (int pass = 0; pass < 2 && !best; ++pass) {
        const int angle = pass == 0 ? halfDegrees : 0;
        for (auto& entry : sizes) {
            if (!entry.texture || entry.halfDegrees != angle) continue;
            const long long distance = std::llabs(static_cast<long long>(entry.width) - width) +
                                       std::llabs(static_cast<long long>(entry.height) - height);
            if (distance < bestDistance) bestDistance = distance, best = &entry;
        }
    }
    return best;
}

void TextureCache::Evict(std::vector<Entry>& sizes, std::size_t index) {
    m_bytes -= sizes[index].bytes;
    sizes.erase(sizes.begin() + static_cast<std::ptrdiff_t>(index));
}

TextureCache::Entry& TextureCache::Make(std::vector<Entry>& sizes, const SvgDocument& sprite, int width,
                                        int height, int halfDegrees) {
    if (sizes.size() >= MAX_SIZES_PER_SPRITE) {
        auto oldest = std::min_element(sizes.begin(), sizes.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
        Evict(sizes, static_cast<std::size_t>(oldest - sizes.begin()));
    }
    const double start = Now();
    Entry entry;
    entry.width = width;
    entry.height = height;
    entry.halfDegrees = halfDegrees;
    SurfacePtr surface = halfDegrees == 0
                             ? m_sprites.Rasterize(sprite, width, height)
                             : m_sprites.RasterizeTurned(sprite, width, height, static_cast<float>(halfDegrees) * 0.5f);
    entry.texture = MakeTexture(m_renderer, surface.get());
    if (entry.texture) {
        entry.canvasWidth = surface->w;
        entry.canvasHeight = surface->h;
        entry.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    }
    m_rasterSpent += Now() - start;
    ++m_rasterisedThisFrame;
    m_bytes += entry.bytes;
    sizes.push_back(std::move(entry));
    return sizes.back();
}

TextureCache::Found TextureCache::Get(const std::string& name, const SvgDocument& sprite, int width, int height,
                                      int halfDegrees) {
    if (width <= 0 || height <= 0) return {};
    auto& sizes = m_byName[name];
    Entry* entry = FindExact(sizes, width, height, halfDegrees);
    if (!entry) {
        Entry* nearest = CanRasterise() ? nullptr : FindNearest(sizes, width, height, halfDegrees);
        entry = nearest ? nearest : &Make(sizes, sprite, width, height, halfDegrees);
        if (nearest) m_usedStandIns = true;
    }
    entry->lastUsed = m_frame;
    if (!entry->texture) return {};
    const bool turned = entry->halfDegrees != 0 && entry->halfDegrees == halfDegrees;
    return Found{entry->texture.get(), entry->canvasWidth, entry->canvasHeight, entry->width, entry->height,
                 entry->width == width && entry->height == height, turned};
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
