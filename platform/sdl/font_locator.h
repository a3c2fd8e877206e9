#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zenarch::sdl {

// Where the game's text font, DejaVu Sans from the system's fonts package, lives.
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;  // empty when the package ships no bold face
};

// Asks fontconfig first (fc-match, started directly with fixed arguments, never through a
// shell) and then the paths where the common distributions install the package.
// Absent when neither finds the font; MissingFontMessage says what to install.
std::optional<FontFiles> FindDejaVuSans();

// Picks the font among fontconfig's answer and the known paths. fontconfig answers with a
// substitute when the family is missing, so only a file named like DejaVu Sans counts.
std::optional<FontFiles> ChooseDejaVuSans(const std::string& fontconfigAnswer,
                                          const std::vector<std::filesystem::path>& knownPaths);

const std::vector<std::filesystem::path>& KnownDejaVuPaths();
std::string MissingFontMessage();

// Runs `fc-match -f %{file} "DejaVu Sans"` and returns what it printed (at most a few
// kilobytes), or the empty string when it could not run.
std::string AskFontconfig();

}  // namespace zenarch::sdl
