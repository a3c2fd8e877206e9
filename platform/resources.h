#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zenarch {

// Text resources read by name from the assets folder. A name is a plain file name (or a
// relative path below the folder): an absolute path, a ".." step, or a link that leads out
// of the folder is refused, so a name that came from outside can never read another file.
class Resources {
public:
    // Far above any data sheet; a larger file is not one of ours.
    static constexpr std::size_t MAX_TEXT_BYTES = 16u << 20;

    Resources() = default;
    explicit Resources(std::filesystem::path assetsFolder) : m_folder(std::move(assetsFolder)) {}

    // The folder the game runs from: $ZENARCH_ASSETS, the installed share folder next to
    // the executable (<exe dir>/../share/zenarch/assets), or the source tree's assets/ for a
    // build that was not installed.
    static std::filesystem::path FindAssetsFolder();
    // The same choice from given values: the variable (null or empty when unset) and the
    // folder of the running executable (empty when unknown).
    static std::filesystem::path FindAssetsFolder(const char* environmentValue,
                                                  const std::filesystem::path& executableFolder);

    const std::filesystem::path& Folder() const { return m_folder; }
    // The text of the resource; tries `name` and then `name` + ".txt", ".csv", ".tsv".
    std::optional<std::string> ReadText(const std::string& name) const;
    // The resolved path of a regular file inside the folder, links followed.
    std::optional<std::filesystem::path> PathOf(const std::string& name) const;

private:
    std::filesystem::path m_folder;
};

}  // namespace zenarch
