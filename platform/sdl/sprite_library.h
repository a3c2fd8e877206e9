#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/svg_document.h"

namespace zenarch {
class DiagnosticLog;
}

namespace zenarch::sdl {

// The SVG sprites of assets/sprites/, read on first use and rasterised on request.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path folder, DiagnosticLog* log = nullptr);

    // The sprite called `name` (file name.svg), or null when it is missing or unreadable;
    // a missing sprite is logged once and then drawn as nothing.
    const SvgDocument* Find(const std::string& name);
    // Every sprite name of the folder, sorted.
    std::vector<std::string> Names() const;

    // The drawing rasterised to exactly width × height pixels (ARGB, straight alpha).
    SurfacePtr Rasterize(const SvgDocument& sprite, int width, int height) const;
    // The drawing at width × height turned by `degrees` about its centre, on the smallest
    // canvas that holds it.
    SurfacePtr RasterizeTurned(const SvgDocument& sprite, int width, int height, float degrees) const;

    // Sprite names are plain file names: letters, digits, '_', '-' and '.', no path.
    static bool IsValidName(const std::string& name);

private:
    std::filesystem::path m_folder;
    DiagnosticLog* m_log;
    std::unordered_map<std::string, SvgDocument> m_loaded;
    std::set<std::string> m_missing;
};

}  // namespace zenarch::sdl
