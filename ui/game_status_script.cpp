/*
 * Moves one banner through three stages: a drop to its resting place, a timed stay and a slide
 * out, after which it is deactivated and the waiting callback runs. ShowUp starts the drop, whose
 * end loads the visibility timer; Update counts that timer down and calls Leave when it runs out.
 * A timer at zero or below means that no stay is being counted.
 */
#include "ui/game_status_script.h"

#include "platform/app_context.h"
#include "platform/scene/tween_manager.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

GameStatusScript::GameStatusScript(std::string name, AppContext& context)
    : scene::Element(std::move(name)), m_context(context), m_label(AddChild<scene::Label>("Label")) {
    SetPosition(TableScene::STATUS_START_POSITION);
    m_startPosition = Position();
    // A red ribbon with a gold edge, wide enough for the longest announcements.
    table_look::AddBackground(*this, "Banner_9Patch", table_look::BANNER_SIZE);
    table_look::StyleText(m_label, table_look::BANNER_TEXT_SIZE, table_look::TEXT_LIGHT);
    m_label.SetDepth(1);
    context.Schedule().AddUpdate(Lifetime(), [this](double dt) { Update(dt); });
    SetActive(false);
}

void GameStatusScript::ShowUp(const std::string& status, Duration duration, std::function<void()> callBack) {
    // A banner replaced before it left still owes its caller the call: the two run in turn
    // when the new one has left, so no step of the game waits for ever.
    if (m_gameStatusActionToCall && callBack) {
        // Replacements can pile up: with A waiting, B wraps it as A then B, and C wraps that pair,
        // so the calls run A, B, C.
        callBack = [first = std::move(m_gameStatusActionToCall), then = std::move(callBack)] {
            first();
            then();
        };
    } else if (m_gameStatusActionToCall) {
        callBack = std::move(m_gameStatusActionToCall);
    }
    m_gameStatusActionToCall = std::move(callBack);
    // The duration serves as an index, so the enum's values must follow the order of the table.
    m_statusDisplayDuration = TableScene::PrefinedDisplayDurations[static_cast<std::size_t>(duration)];
    // Zero keeps Update from counting during the drop; the stay is timed from the landing.
    m_gameStatusVisibilityTimer = 0.0;
    m_isHiding = false;
    m_label.SetText(status);
    SetActive(true);
    SetPosition(m_startPosition.x, TableScene::STATUS_ENTRY_HEIGHT);
    m_context.Get<scene::TweenManager>().Move(
        *this, m_startPosition, TableScene::StatusMoveDuration,
        scene::TweenOptions().Ease(table_look::BANNER_DROP_EASING).OnComplete([this] {
            m_gameStatusVisibilityTimer = m_statusDisplayDuration;
        }));
}

void GameStatusScript::Update(double deltaTime) {
    if (!ActiveSelf() || m_isHiding || m_gameStatusVisibilityTimer <= 0.0) return;
    m_gameStatusVisibilityTimer -= deltaTime;
    if (m_gameStatusVisibilityTimer <= 0.0) Leave();
}

void GameStatusScript::Leave() {
    m_isHiding = true;
    m_context.Get<scene::TweenManager>().Move(
        *this, {m_startPosition.x, TableScene::STATUS_EXIT_HEIGHT}, TableScene::StatusMoveDuration,
        scene::TweenOptions().Ease(table_look::BANNER_EXIT_EASING).OnComplete([this] {
            SetActive(false);
            m_isHiding = false;
            if (m_gameStatusActionToCall) {
                // The member is emptied before the call, so a callback that shows another banner
                // stores its own action without being chained to this one.
                const auto call = std::move(m_gameStatusActionToCall);
                m_gameStatusActionToCall = nullptr;
                call();
            }
        }));
}

}  // namespace zenarch
