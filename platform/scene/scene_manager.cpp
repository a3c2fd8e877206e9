#include "platform/scene/scene_manager.h"

#include <utility>

#include "platform/app_context.h"
#include "platform/scene/tween_manager.h"

namespace zenarch::scene {

SceneManager::SceneManager(TweenManager* tweens) : m_measurer(std::make_unique<ApproximateTextMeasurer>()) {
    m_services.tweens = tweens;
    m_services.text = m_measurer.get();
    m_root = MakeRoot({});
}

// Getting the tween manager first registers its frame hook before ours, so that the
// scene changes after this frame's tweens have run.
SceneManager::SceneManager(AppContext& context) : SceneManager(&context.Get<TweenManager>()) {
    context.AddFrameHook(AppContext::FramePhase::Tweens, m_lifetime, [this](double) { EndFrame(); });
}

SceneManager::~SceneManager() {
    // End every lifetime first, so no tween or call of the scene runs during the teardown.
    m_root->Destroy();
}

std::unique_ptr<Element> SceneManager::MakeRoot(std::string name) const {
    auto root = std::make_unique<Element>(std::move(name));
    root->BindServices(&m_services);
    return root;
}

void SceneManager::Register(std::string name, Builder builder) {
    m_builders.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) const { return m_builders.find(name) != m_builders.end(); }

bool SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) return false;
    m_pending = std::string(name);
    return true;
}

void SceneManager::EndFrame() {
    if (m_pending) {
        std::string name = std::move(*m_pending);
        m_pending.reset();
        m_root->Destroy();
        m_root = MakeRoot(name);
        m_activeName = name;
        // A copy: the builder may register scenes, replacing itself in the map.
        const Builder build = m_builders.find(name)->second;
        build(*m_root);
    }
    m_root->ReleaseDestroyed();
}

void SceneManager::SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer) {
    if (!measurer) measurer = std::make_unique<ApproximateTextMeasurer>();
    m_measurer = std::move(measurer);
    m_services.text = m_measurer.get();
    ++m_services.textVersion;
}

}  // namespace zenarch::scene
