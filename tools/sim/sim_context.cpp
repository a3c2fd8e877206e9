/*
 * Makes and activates an app context for the simulation tools, then applies the shared options to
 * it; when they fail, it writes the reason and returns null.
 */
#include "platform/resources.h"
#include "tools/sim/commands.h"

namespace zenarch::sim {

std::unique_ptr<AppContext> MakeSimContext(const AppOptions& shared, std::ostream& errors) {
    // Without a data folder the first path stays empty and only the assets are located.
    const AppPaths paths =
        shared.dataDir ? BuildAppPaths(shared) : AppPaths{{}, Resources::FindAssetsFolder()};
    auto context = std::make_unique<AppContext>(paths);
    context->Activate();
    std::string problems;
    if (!ApplyAppOptions(*context, shared, &problems)) {
        errors << "zenarch-sim: " << problems << "\n";
        return nullptr;
    }
    return context;
}

}  // namespace zenarch::sim
