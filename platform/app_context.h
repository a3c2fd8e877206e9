#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/address_opener.h"
#include "platform/audio.h"
#include "platform/diagnostic_log.h"
#include "platform/frame_clock.h"
#include "platform/lifetime.h"
#include "platform/localization.h"
#include "platform/preferences_store.h"
#include "platform/random_source.h"
#include "platform/remote_config.h"
#include "platform/resources.h"
#include "platform/scheduler.h"

namespace zenarch {

// Where a running app's data lives. Tests use a fresh temporary folder.
struct AppPaths {
    std::filesystem::path dataFolder;    // preferences, remote configuration cache
    std::filesystem::path assetsFolder;  // localisation tables, sprites, data sheets

    // $XDG_DATA_HOME/zenarch (or ~/.local/share/zenarch) and the assets found next to the program.
    static AppPaths Default();
};

// Everything one running app owns: the platform services and every process-wide object of
// the game (deck, configuration, profile, settings, menu controllers…). Code is handed the
// context (or only what it needs) rather than looking it up, so that tests can run several
// apps side by side: four contexts are four peers of an online table.
class AppContext {
public:
    // The frame steps that other parts hook into, in the order they run each frame.
    enum class FramePhase { RoomService, Timers, Tweens };

    explicit AppContext(AppPaths paths, std::uint64_t seed);
    explicit AppContext(AppPaths paths);  // seeded from the OS
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The context of the code above the game that holds none of its own (the screens, the
    // tools); the layers from the game down never read it. Exactly one is active at a time;
    // the running program activates its only context at start, tests switch with Scope.
    static AppContext& Active();
    static bool HasActive();
    class Scope {
    public:
        explicit Scope(AppContext& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        AppContext* m_previous;
    };
    void Activate();

    const AppPaths& Paths() const { return m_paths; }
    RandomSource& Random() { return m_random; }
    FrameClock& Clock() { return m_clock; }
    Scheduler& Schedule() { return m_scheduler; }
    PreferencesStore& Preferences() { return *m_preferences; }
    Localization& Texts() { return m_localization; }
    Resources& Assets() { return m_resources; }
    RemoteConfig& Remote() { return *m_remote; }
    DiagnosticLog& Log() { return m_log; }
    AddressOpener& Opener() { return m_opener; }
    Audio& Sound() { return *m_audio; }
    void SetAudio(std::unique_ptr<Audio> audio) { m_audio = std::move(audio); }

    // The context's one instance of T, created on first use: T(AppContext&) when T has
    // such a constructor, T() otherwise. Destroyed with the context, newest first.
    template <class T>
    T& Get() {
        const std::size_t slot = SlotOf<T>();
        if (slot < m_objects.size() && m_objects[slot]) return *static_cast<T*>(m_objects[slot].get());
        std::unique_ptr<T> made;
        if constexpr (std::is_constructible_v<T, AppContext&>)
            made = std::make_unique<T>(*this);
        else
            made = std::make_unique<T>();
        return Install(std::move(made));
    }
    template <class T>
    bool Has() const {
        const std::size_t slot = SlotOf<T>();
        return slot < m_objects.size() && m_objects[slot] != nullptr;
    }
    // Drops the instance of T, so that the next Get creates a new one.
    template <class T>
    void Reset() {
        Erase(SlotOf<T>());
    }
    // Replaces the instance of T (for example a deck a test built).
    template <class T>
    T& Replace(std::unique_ptr<T> object) {
        Erase(SlotOf<T>());
        return Install(std::move(object));
    }

    // Frame hooks: run every frame at their phase until the owner goes away.
    void AddFrameHook(FramePhase phase, const LifetimeToken& owner, std::function<void(double)> hook);
    // One frame of the loop after the input events: room service, per-frame updates,
    // game timers, scheduled calls, tweens. Drawing is the window's business.
    void Tick(double deltaTime);
    // Multiplies every frame's duration: 0 stops the game's clock (the menus do it while the
    // application is paused), 1 is normal time. Negative values count as 0.
    void SetTimeScale(double scale) { m_timeScale = scale > 0.0 ? scale : 0.0; }
    double TimeScale() const { return m_timeScale; }

private:
    using Holder = std::unique_ptr<void, void (*)(void*)>;

    // Each type gets a small index on first use, so that Get is one vector look-up: the
    // accessors sit on hot paths (card ranks read the table's order at every comparison).
    // The index names a type, never a value of the game.
    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    template <class T>
    T& Install(std::unique_ptr<T> object) {
        T& ref = *object;
        Store(SlotOf<T>(), Holder(object.release(), [](void* p) { delete static_cast<T*>(p); }));
        return ref;
    }
    void Store(std::size_t slot, Holder object);
    void Erase(std::size_t slot);
    void RunHooks(FramePhase phase, double deltaTime);

    struct Hook {
        FramePhase phase;
        std::weak_ptr<void> owner;
        std::function<void(double)> run;
    };

    AppPaths m_paths;
    RandomSource m_random;
    FrameClock m_clock;
    Scheduler m_scheduler;
    DiagnosticLog m_log;
    Localization m_localization;
    Resources m_resources;
    AddressOpener m_opener;
    std::unique_ptr<PreferencesStore> m_preferences;
    std::unique_ptr<RemoteConfig> m_remote;
    std::unique_ptr<Audio> m_audio;
    std::vector<Hook> m_hooks;
    std::vector<Holder> m_objects;
    std::vector<std::size_t> m_creationOrder;
    double m_timeScale = 1.0;
};

}  // namespace zenarch
