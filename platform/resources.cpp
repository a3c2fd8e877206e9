#include "platform/resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zenarch {

std::filesystem::path Resources::FindAssetsFolder() {
    if (const char* env = std::getenv("ZENARCH_ASSETS"); env && *env) return env;
    return ZENARCH_SOURCE_ASSETS;
}

std::optional<std::filesystem::path> Resources::PathOf(const std::string& name) const {
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    for (const char* suffix : {"", ".txt", ".csv", ".tsv"}) {
        auto candidate = m_folder / (name + suffix);
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(const std::string& name) const {
    const auto path = PathOf(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace zenarch
