#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/lifetime.h"
#include "platform/scene/element.h"
#include "platform/scene/scene_services.h"
#include "platform/scene/text_measurer.h"

namespace zenarch {
class AppContext;
}

namespace zenarch::scene {

// The scenes of the app, each made by a builder registered under its name, and the root of
// the one on screen. Reached as `ctx.Get<scene::SceneManager>()`.
//
// LoadScene only asks: at the end of the frame (after the tweens, before drawing) the old
// root is destroyed, its whole tree with it, and a new root named after the scene is built.
// So a button of the old scene may load the next one from its press handler and return
// safely, and nothing of the old scene runs once the new one is drawn.
class SceneManager {
public:
    using Builder = std::function<void(Element& root)>;

    // Uses the context's tween manager and runs EndFrame in the tweens step, after it.
    explicit SceneManager(AppContext& context);
    // Without a context (tools, benchmarks): the caller runs EndFrame itself.
    explicit SceneManager(TweenManager* tweens);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, Builder builder);
    bool HasScene(std::string_view name) const;
    // False (and nothing happens) for a name no builder was registered under. A second
    // request in the same frame replaces the first.
    bool LoadScene(std::string_view name);
    std::optional<std::string> PendingScene() const { return m_pending; }
    // Empty until the first scene is built.
    const std::string& ActiveSceneName() const { return m_activeName; }

    Element& Root() const { return *m_root; }

    // Builds the requested scene, if any, and frees the elements destroyed this frame.
    void EndFrame();

    const SceneServices& Services() const { return m_services; }
    // The SDL backend installs real font metrics here; labels re-measure on their own.
    void SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer);
    const TextMeasurer& Text() const { return *m_measurer; }

private:
    std::unique_ptr<Element> MakeRoot(std::string name) const;

    std::map<std::string, Builder, std::less<>> m_builders;
    std::unique_ptr<TextMeasurer> m_measurer;
    SceneServices m_services;
    std::unique_ptr<Element> m_root;
    std::string m_activeName;
    std::optional<std::string> m_pending;
    LifetimeToken m_lifetime;
};

}  // namespace zenarch::scene
