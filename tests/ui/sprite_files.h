#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace zenarch::testing {

// The names of every picture the art ships, in every folder of the sprites.
inline std::set<std::string> SpriteFiles() {
    std::set<std::string> names;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(ZENARCH_SOURCE_ASSETS) + "/sprites"))
        if (entry.path().extension() == ".svg") names.insert(entry.path().stem().string());
    return names;
}

}  // namespace zenarch::testing
