/*
 * Finds the assets folder and turns resource names into files below it. The folder comes from the
 * environment value, else the installed location, else the source tree. PathOf first refuses a
 * name by its text, then compares resolved paths, and ReadText goes through PathOf, so both steps
 * come before each read. A refused, missing or oversized resource gives an empty optional.
 */
#include "platform/resources.h"

#include <algorithm>
#include <cstdlib>

#include "platform/durable_file.h"

namespace zenarch {
namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    // Linux keeps this link to the running binary. If it cannot be read, the empty result makes
    // FindAssetsFolder skip the installed folder.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// Refused before touching the disk: such a name can only be an attempt to leave the folder.
bool IsPlainRelativeName(const std::string& name) {
    // System calls stop at a NUL, so the name checked would not be the file opened.
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    const std::filesystem::path relative(name);
    if (relative.is_absolute()) return false;
    // Whole components are compared: "a/../b" is refused, "a..b" is not.
    return std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
}

// Component-wise, so that "/assets-old" is not taken for a part of "/assets".
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return true;
}

}  // namespace

std::filesystem::path Resources::FindAssetsFolder() {
    return FindAssetsFolder(std::getenv("ZENARCH_ASSETS"), ExecutableFolder());
}

std::filesystem::path Resources::FindAssetsFolder(const char* environmentValue,
                                                  const std::filesystem::path& executableFolder) {
    // A set variable wins without a look at the disk.
    if (environmentValue && *environmentValue) return environmentValue;
    if (!executableFolder.empty()) {
        // /opt/z/bin gives /opt/z/share/zenarch/assets.
        const auto installed = (executableFolder / ".." / "share" / "zenarch" / "assets").lexically_normal();
        std::error_code ec;
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    return ZENARCH_SOURCE_ASSETS;
}

std::optional<std::filesystem::path> Resources::PathOf(const std::string& name) const {
    if (!IsPlainRelativeName(name)) return std::nullopt;
    std::error_code ec;
    // Candidates are canonical, so the folder must be too, or one reached through a link would
    // match none of them.
    const auto folder = std::filesystem::canonical(m_folder, ec);
    if (ec) return std::nullopt;
    for (const char* suffix : {"", ".txt", ".csv", ".tsv"}) {
        // canonical follows every link, so what is checked is where the bytes really are.
        const auto candidate = std::filesystem::canonical(folder / (name + suffix), ec);
        // A missing file makes canonical fail, which just moves on to the next suffix.
        if (ec || !IsInside(candidate, folder)) continue;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(const std::string& name) const {
    const auto path = PathOf(name);
    if (!path) return std::nullopt;
    auto read = durable::ReadFile(*path, MAX_TEXT_BYTES);
    if (read.status != durable::ReadStatus::Read || read.truncated) return std::nullopt;
    return std::move(read.bytes);
}

}  // namespace zenarch
