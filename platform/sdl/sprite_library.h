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

// The SVG sprites of assets/sprites/, read on first use and rasterised on request. The art
// is kept in subfolders by subject (cards/, table/…); a name is looked up in the folder
// itself first, then in its subfolders in name order, so names stay plain and unique.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path folder, DiagnosticLog* log = nullptr);

    // The sprite called `name` (file name.svg), or null when it is missing or unreadable;
    // a missing sprite is logged once and then drawn as nothing.
    const SvgDocument* Find(const std::string& name);
    // Every sprite name of the folder and its subfolders, sorted, each once.
    std::vector<std::string> Names() const;

    // The drawing rasterised to exactly width × height pixels (ARGB, straight alpha).
    SurfacePtr Rasterize(const SvgDocument& sprite, int width, int height) const;
    // The drawing at width × height turned by `degrees` about its centre, on the smallest
    // canvas that holds it.
    SurfacePtr RasterizeTurned(const SvgDocument& sprite, int width, int height, float degrees) const;

    // Sprite names are plain file names: letters, digits, '_', '-' and '.', no path.
    static bool IsValidName(const std::string& name);

private:
    // The folder, then its subfolders in name order: where a name is looked for.
    std::vector<std::filesystem::path> SearchFolders() const;

    std::filesystem::path m_folder;
    DiagnosticLog* m_log;
    std::unordered_map<std::string, SvgDocument> m_loaded;
    std::set<std::string> m_missing;
};

}  // namespace zenarch::sdl
