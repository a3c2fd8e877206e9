#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/app_context.h"

namespace zenarch {

// The options every program shares (--data-dir, --lang, --log, --seed). The programs parse
// their command lines with CLI11 and fill this record; it stays free of CLI11 so that the
// headless library does not depend on a command-line parser.
struct AppOptions {
    std::optional<std::filesystem::path> dataDir;  // replaces $XDG_DATA_HOME/zenarch
    std::optional<std::string> lang;               // "fr", "en", "French" or "English"
    std::optional<std::filesystem::path> logFile;  // else $ZENARCH_LOG, else no log at all
    std::optional<std::uint64_t> seed;             // else seeded from the OS
};

// The default paths with the --data-dir override, made absolute so that a later change of
// the working folder does not move the data.
AppPaths BuildAppPaths(const AppOptions& options);

// Opens the log, sets the language and reseeds the random source as the options ask. A
// language given on the command line stands for the system language too, because the menus
// choose their language from the system one when they start. On failure returns false with
// a message for the user in `error`; the options that could be applied are applied.
bool ApplyAppOptions(AppContext& context, const AppOptions& options, std::string* error);

}  // namespace zenarch
