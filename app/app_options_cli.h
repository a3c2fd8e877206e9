#pragma once

// The command-line form of the options every program shares. Header-only and outside
// zenarch_core on purpose: only the programs (game, server, sim) link CLI11.

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <string>

#include "platform/app_options.h"

namespace zenarch {

// CLI11 reads "-3" as a huge unsigned number and clips one too large: a seed must be plain
// digits that fit in 64 bits, or the run would not replay what the user typed.
inline std::string CheckSeedText(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, seed);
    if (!text.empty() && error == std::errc() && next == end) return "";
    return "a seed is a whole number from 0 to 18446744073709551615, not '" + text + "'";
}

// Adds --data-dir, --lang, --log and --seed to `app`, filling `options` when parsed.
inline void AddAppOptions(CLI::App& app, AppOptions& options) {
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the preferences (default $XDG_DATA_HOME/zenarch)");
    app.add_option("--lang", options.lang, "Language of the texts: fr or en (default: the system language)")
        ->check(CLI::Validator(
            [](std::string& value) {
                return Localization::ParseLanguageName(value) ? std::string() : "use fr or en";
            },
            "fr|en"));
    app.add_option("--log", options.logFile,
                   "Write the diagnostic log to FILE (default $ZENARCH_LOG, else none)");
    app.add_option("--seed", options.seed, "Seed of the random source, to replay a run exactly")
        ->check(CLI::Validator(CheckSeedText, "UINT64"));
}

}  // namespace zenarch
