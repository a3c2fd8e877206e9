#pragma once

#include <string>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "ui/avatar/avatar_renderer_script.h"

namespace zenarch {

// A player's picture with the name under it, as lists of players show them; a border marks
// the chosen one.
class PlayerAvatarScript : public scene::Element {
public:
    PlayerAvatarScript(AppContext& context, std::string name, float size);

    void SetName(const std::string& name);
    // The profile's avatar, or the computer look of its sex when it does not look human.
    void SetAvatar(bool isLookingHuman, const KovoPlayer& profile);
    bool IsSelected() const { return SelectionBorder->ActiveSelf(); }
    void IsSelected(bool selected) { SelectionBorder->SetActive(selected); }
    void Init() { IsSelected(false); }

    scene::Label* NameLabel;
    scene::Sprite* SelectionBorder;
    AvatarRendererScript* AvatarRenderer;
};

}  // namespace zenarch
