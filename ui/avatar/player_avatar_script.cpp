/*
 * Builds a player's picture from child elements that all take their measures from one size, so
 * lists can show it larger or smaller without further layout.
 */
#include "ui/avatar/player_avatar_script.h"

namespace zenarch {

PlayerAvatarScript::PlayerAvatarScript(AppContext& context, std::string name, float size)
    : scene::Element(std::move(name)) {
    SetSize(size, size);
    SelectionBorder = &AddChild<scene::Sprite>("SelectionBorder", "CategoryItemSelectedBackground");
    // At size 100 the border is 112 wide; the renderer's higher depth covers its middle, leaving a
    // rim.
    SelectionBorder->SetSize(size * 1.12f, size * 1.12f);
    SelectionBorder->SetActive(false);
    AvatarRenderer = &AddChild<AvatarRendererScript>(context, "AvatarRenderer", size);
    AvatarRenderer->SetDepth(1);
    NameLabel = &AddChild<scene::Label>("NameLabel");
    NameLabel->SetFontSize(size * 0.2f);
    NameLabel->SetPosition(0, -size * 0.62f);
}

void PlayerAvatarScript::SetName(const std::string& name) { NameLabel->SetText(name); }

void PlayerAvatarScript::SetAvatar(bool isLookingHuman, const KovoPlayer& profile) {
    AvatarRenderer->Setup(!isLookingHuman, profile);
}

}  // namespace zenarch
