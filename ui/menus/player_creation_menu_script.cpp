/*
 * Builds the name-entry panel and turns a valid name into the saved current player. Enter in the
 * field and the button both lead to SubmitName, which checks the text, writes the profile and only
 * then opens the main menu. Arriving here clears the back stack and gives the field the typing.
 */
#include "ui/menus/player_creation_menu_script.h"

#include "platform/app_context.h"
#include "platform/scene/input_dispatcher.h"
#include "profile/kovo_player.h"
#include "ui/menus/menu_keyboard_navigator.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

using namespace menus;

PlayerCreationMenuScript::PlayerCreationMenuScript(AppContext& context)
    : GorlakMenuPanel(context, "PlayerCreation", Menus::PLAYER_CREATION) {
    AddMenuSprite(*this, "Avatar", SPRITE_AVATAR_ICON, {0, 200}, {170, 170});
    AddMenuLabel(*this, "Prompt", Text("ChooseYourName"), {0, 60}, TITLE_FONT_SIZE * 0.8f);
    NameLabel = &AddTextField(*this, "NameLabel", {0, -50}, {640, 110}, NAME_MAX_LENGTH);
    // Enter does not go through WhenInteractive as the button does, so SubmitName tests
    // IsInteractionPossible itself.
    NameLabel->SetOnSubmit([this](const std::string&) { SubmitName(); });
    AddMenuLabel(*this, "Hint", Text("NameRules"), {0, -140}, SMALL_FONT_SIZE, TEXT_MUTED);
    AddMenuButton(*this, "SubmitButton", Text("Validate"), {0, -280},
                  WhenInteractive([this] { SubmitName(); }));
}

void PlayerCreationMenuScript::OnNavigatedTo() {
    Gorlak().ClearBackStack();
    ShowHeader("SetupPlayerTitle");
    Context().Get<scene::InputDispatcher>().Focus(*NameLabel);
    Gorlak().ShowDamageNoticeIfAny();
}

void PlayerCreationMenuScript::SubmitName() {
    // Enter answers the message it brought up before it tries again.
    if (Gorlak().MessageBox->IsShown()) return Gorlak().HideMessage();
    if (!IsInteractionPossible) return;
    AppContext::Scope active(Context());
    const std::string name = NameLabel->Text();
    if (name.empty() || !KovoPlayer::IsUsername(name)) return Gorlak().ShowInfo("InvalidName");
    KovoPlayer& player = KovoPlayer::Current(AppContext::Active());
    // The splash screen sends a player with an empty name here, so saving this one is what lets
    // the next launch go past this panel.
    player.Name = name;
    player.LastLoginDate = LoginDate::Now();
    KovoPlayer::Save(AppContext::Active());
    Gorlak().NavigateTo(Menus::MAIN);
}

}  // namespace zenarch
