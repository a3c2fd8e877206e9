/*
 * Turns the shared command-line options into a configured context in two steps. BuildAppPaths
 * comes first, because AppContext takes its paths at construction; ApplyAppOptions then changes
 * the finished context and collects problems instead of stopping at the first.
 */
#include "platform/app_options.h"

namespace zenarch {

AppPaths BuildAppPaths(const AppOptions& options) {
    AppPaths paths = AppPaths::Default();
    if (options.dataDir && !options.dataDir->empty()) {
        // With an error code, absolute reports failure without throwing, and the path is then kept
        // as given.
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(*options.dataDir, ec);
        paths.dataFolder = ec ? *options.dataDir : absolute;
    }
    return paths;
}

bool ApplyAppOptions(AppContext& context, const AppOptions& options, std::string* error) {
    std::string problems;
    const auto note = [&problems](const std::string& problem) {
        if (!problems.empty()) problems += "; ";
        problems += problem;
    };
    DiagnosticLog& log = context.Log();
    if (options.logFile) {
        // A given log file that fails to open does not fall back to ZENARCH_LOG.
        if (!log.OpenFile(*options.logFile)) note("cannot open the log file " + options.logFile->string());
    } else if (!log.OpenFromEnvironment()) {
        note("cannot open the log file named by ZENARCH_LOG");
    }
    if (options.lang) {
        if (const auto language = Localization::ParseLanguageName(*options.lang)) {
            context.Texts().SetSystemLanguage(*language);
            context.Texts().SetCurrentLanguage(*language);
        } else {
            note("unknown language '" + *options.lang + "' (use fr or en)");
        }
    }
    if (options.seed) context.Random().Seed(*options.seed);
    // Written on success too, which clears any earlier message.
    if (error) *error = problems;
    return problems.empty();
}

}  // namespace zenarch
