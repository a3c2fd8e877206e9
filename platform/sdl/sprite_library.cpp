/*
 * Turns sprite names into parsed SVG documents and those into pixel surfaces. Find searches the
 * folders once per name and remembers the outcome, good or bad, so later calls do not touch the
 * disk. The raster methods keep no state: they ask the document for a resized or turned copy of
 * its text and hand that to SDL_image.
 */
#include "platform/sdl/sprite_library.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/diagnostic_log.h"

namespace zenarch::sdl {
namespace {

// Larger than any screen: a request beyond it is a broken transform.
constexpr int MAX_RASTER_SIDE = 8192;

SurfacePtr Load(const std::string& svg) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return nullptr;
    // SDL_RWFromConstMem reads from the string's own memory without copying it, and IMG_LoadSVG_RW
    // leaves the stream open, so it is closed here once the surface exists.
    SurfacePtr surface(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    return surface;
}

}  // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path folder, DiagnosticLog* log)
    : m_folder(std::move(folder)), m_log(log) {}

bool SpriteLibrary::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

const SvgDocument* SpriteLibrary::Find(const std::string& name) {
    if (auto it = m_loaded.find(name); it != m_loaded.end()) return &it->second;
    if (m_missing.count(name)) return nullptr;
    std::optional<SvgDocument> doc;
    if (IsValidName(name)) {
        for (const auto& folder : SearchFolders()) {
            std::ifstream in(folder / (name + ".svg"), std::ios::binary);
            if (!in) continue;
            std::stringstream text;
            text << in.rdbuf();
            doc = SvgDocument::Parse(text.str());
            // The first folder that holds the file decides. If its text does not parse, later
            // folders are not tried and the name counts as missing.
            break;
        }
    }
    if (!doc) {
        m_missing.insert(name);
        if (m_log) m_log->Write("Sprite missing or unreadable: " + name);
        return nullptr;
    }
    // Entries are not erased from m_loaded, and an unordered_map keeps its elements in place when
    // it grows, so the returned pointer stays good for the library's lifetime.
    return &m_loaded.emplace(name, std::move(*doc)).first->second;
}

std::vector<std::filesystem::path> SpriteLibrary::SearchFolders() const {
    std::vector<std::filesystem::path> folders;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec))
        if (entry.is_directory(ec)) folders.push_back(entry.path());
    // Directory iteration has no defined order, so sorting makes lookups repeatable; the main
    // folder goes in afterwards to stay first.
    std::sort(folders.begin(), folders.end());
    folders.insert(folders.begin(), m_folder);
    return folders;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& folder : SearchFolders()) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".svg") continue;
            const std::string name = entry.path().stem().string();
            if (IsValidName(name)) names.push_back(name);
        }
    }
    // std::unique drops only adjacent duplicates, so the sort must come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

SurfacePtr SpriteLibrary::Rasterize(const SvgDocument& sprite, int width, int height) const {
    if (width <= 0 || height <= 0 || width > MAX_RASTER_SIDE || height > MAX_RASTER_SIDE) return nullptr;
    // The root is resized in the text rather than through IMG_LoadSizedSVG_RW, which keeps
    // the aspect: stretched sprites (bars, nine-patch middles) need exact boxes too.
    return Load(sprite.SizedText(width, height));
}

SurfacePtr SpriteLibrary::RasterizeTurned(const SvgDocument& sprite, int width, int height,
                                          float degrees) const {
    if (width <= 0 || height <= 0 || width > MAX_RASTER_SIDE || height > MAX_RASTER_SIDE) return nullptr;
    int canvasWidth = 0, canvasHeight = 0;
    return Load(sprite.RotatedText(width, height, degrees, &canvasWidth, &canvasHeight));
}

}  // namespace zenarch::sdl
