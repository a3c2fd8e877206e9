/*
 * Shows the player's token balance in a label that scales in and out, and reads the balance again
 * at a fixed interval.
 */
#include "ui/kovo_coin_counter_script.h"

#include <algorithm>

#include "platform/app_context.h"
#include "platform/scene/tween_manager.h"
#include "profile/kovo_player.h"

namespace zenarch {

KovoCoinCounterScript::KovoCoinCounterScript(std::string name, AppContext& context)
    : scene::Element(std::move(name)), m_context(context), m_count(AddChild<scene::Label>(COUNT_LABEL)) {
    // Scaled to nothing until Show is called; the updates run regardless.
    SetScale({0.0f, 0.0f});
    m_context.Schedule().AddUpdate(Lifetime(), [this](double deltaTime) { Update(deltaTime); });
}

void KovoCoinCounterScript::Show() {
    m_context.Get<scene::TweenManager>().Scale(*this, {1.0f, 1.0f}, SHOW_DURATION);
}

void KovoCoinCounterScript::Hide() {
    m_context.Get<scene::TweenManager>().Scale(*this, {0.0f, 0.0f}, HIDE_DURATION);
}

void KovoCoinCounterScript::Update(double deltaTime) {
    m_elapsed += deltaTime;
    if (m_elapsed < RefreshFrequency) return;
    // Starts again from zero and drops any excess, so refreshes are never closer together than
    // RefreshFrequency.
    m_elapsed = 0.0;
    Refresh();
}

// A device that never had tokens has no balance (-1); the player sees none as 0.
void KovoCoinCounterScript::Refresh() {
    // Makes this context the active one for the AppContext::Active() call below.
    AppContext::Scope active(m_context);
    m_count.SetText(std::to_string(std::max(0, KovoPlayer::TokensCount(AppContext::Active()))));
}

}  // namespace zenarch
