#include "platform/app_context.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace zenarch {
namespace {

// The one piece of process-wide mutable state: which context the static accessors read.
AppContext* g_active = nullptr;

std::filesystem::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "zenarch";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "zenarch";
    return std::filesystem::current_path() / ".zenarch";
}

}  // namespace

AppPaths AppPaths::Default() { return AppPaths{DefaultDataFolder(), Resources::FindAssetsFolder()}; }

AppContext::AppContext(AppPaths paths, std::uint64_t seed)
    : m_paths(std::move(paths)),
      m_random(seed),
      m_resources(m_paths.assetsFolder),
      m_audio(std::make_unique<Audio>()) {
    m_localization.SetLog(&m_log);
    // No assets folder (a test's bare context) means no tables, not the cwd's "lang/".
    if (!m_paths.assetsFolder.empty()) m_localization.LoadFolder(m_paths.assetsFolder / "lang");
    m_localization.SetSystemLanguage(Localization::SystemLanguageFromEnvironment());
    m_localization.SetCurrentLanguage(m_localization.SystemLanguage());
    if (m_paths.dataFolder.empty()) {
        m_preferences = std::make_unique<PreferencesStore>();
        m_remote = std::make_unique<RemoteConfig>();
    } else {
        m_preferences = std::make_unique<PreferencesStore>(m_paths.dataFolder / "preferences.dat");
        m_remote = std::make_unique<RemoteConfig>(m_paths.dataFolder / "remote-config.dat");
    }
    if (!g_active) g_active = this;
}

AppContext::AppContext(AppPaths paths) : AppContext(std::move(paths), RandomSource().SeedUsed()) {}

AppContext::~AppContext() {
    // Newest first: an object may use the ones made before it while it goes away.
    while (!m_creationOrder.empty()) Erase(m_creationOrder.back());
    if (g_active == this) g_active = nullptr;
}

AppContext& AppContext::Active() {
    if (!g_active) std::abort();  // a static accessor used with no app running is a programming error
    return *g_active;
}

bool AppContext::HasActive() { return g_active != nullptr; }

void AppContext::Activate() { g_active = this; }

AppContext::Scope::Scope(AppContext& context) : m_previous(g_active) { g_active = &context; }

AppContext::Scope::~Scope() { g_active = m_previous; }

std::size_t AppContext::NextSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void AppContext::Store(std::size_t slot, Holder object) {
    while (m_objects.size() <= slot) m_objects.emplace_back(nullptr, [](void*) {});
    m_objects[slot] = std::move(object);
    m_creationOrder.push_back(slot);
}

void AppContext::Erase(std::size_t slot) {
    std::erase(m_creationOrder, slot);
    if (slot >= m_objects.size() || !m_objects[slot]) return;
    // Detach first so that the destructor may create or look up other objects safely.
    Holder doomed = std::move(m_objects[slot]);
    m_objects[slot] = Holder(nullptr, [](void*) {});
    doomed.reset();
}

void AppContext::AddFrameHook(FramePhase phase, const LifetimeToken& owner,
                              std::function<void(double)> hook) {
    m_hooks.push_back(Hook{phase, owner.Watch(), std::move(hook)});
}

void AppContext::RunHooks(FramePhase phase, double deltaTime) {
    const auto snapshot = m_hooks;
    for (const auto& hook : snapshot)
        if (hook.phase == phase && !hook.owner.expired()) hook.run(deltaTime);
    std::erase_if(m_hooks, [](const Hook& h) { return h.owner.expired(); });
}

void AppContext::Tick(double frameSeconds) {
    Scope active(*this);
    const double deltaTime = frameSeconds * m_timeScale;
    m_clock.Advance(deltaTime);
    RunHooks(FramePhase::RoomService, deltaTime);
    m_scheduler.RunUpdates(deltaTime);
    RunHooks(FramePhase::Timers, deltaTime);
    m_scheduler.RunDueCalls(deltaTime);
    RunHooks(FramePhase::Tweens, deltaTime);
}

}  // namespace zenarch
