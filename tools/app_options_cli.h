#pragma once

// The command-line form of the options every program shares. Header-only and outside
// zenarch_core on purpose: only the programs (game, server, sim) link CLI11.

#include <CLI/CLI.hpp>

#include "platform/app_options.h"

namespace zenarch {

// Adds --data-dir, --lang, --log and --seed to `app`, filling `options` when parsed.
inline void AddAppOptions(CLI::App& app, AppOptions& options) {
    app.add_option("--data-dir", options.dataDir, "Folder of the preferences (default $XDG_DATA_HOME/zenarch)");
    app.add_option("--lang", options.lang, "Language of the texts: fr or en (default: the system language)")
        ->check(CLI::Validator(
            [](std::string& value) {
                return Localization::ParseLanguageName(value) ? std::string() : "use fr or en";
            },
            "fr|en"));
    app.add_option("--log", options.logFile, "Write the diagnostic log to FILE (default $ZENARCH_LOG, else none)");
    app.add_option("--seed", options.seed, "Seed of the random source, to replay a run exactly");
}

}  // namespace zenarch
