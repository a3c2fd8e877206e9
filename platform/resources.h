#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zenarch {

// Text resources read by name from the assets folder. A name is a plain file name (or a
// relative path below the folder): anything that would leave the folder is refused.
class Resources {
public:
    Resources() = default;
    explicit Resources(std::filesystem::path assetsFolder) : m_folder(std::move(assetsFolder)) {}

    // The folder the game runs from: $ZENARCH_ASSETS, the installed share folder next to
    // the executable, or the source tree's assets/ for a build that was not installed.
    static std::filesystem::path FindAssetsFolder();

    const std::filesystem::path& Folder() const { return m_folder; }
    // The text of the resource; tries `name` and then `name` + ".txt", ".csv", ".tsv".
    std::optional<std::string> ReadText(const std::string& name) const;
    std::optional<std::filesystem::path> PathOf(const std::string& name) const;

private:
    std::filesystem::path m_folder;
};

}  // namespace zenarch
