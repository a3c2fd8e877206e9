/*
 * Builds a page of logo, title, version, text and support address, with one button that hands the
 * contact address to the platform's opener. The labels are formatted in the constructor, while the
 * address is put together at the press. When the opener fails, a message shows the support address
 * so that the player can still write by hand.
 */
#include "ui/menus/about_menu_script.h"

#include "platform/app_context.h"
#include "ui/menus/menu_widgets.h"
#include "ui/menus/support_contact.h"

namespace zenarch {

using namespace menus;

AboutMenuScript::AboutMenuScript(AppContext& context) : GorlakMenuPanel(context, "About", Menus::ABOUT) {
    AddMenuSprite(*this, "Logo", SPRITE_LOGO, {0, 280}, {220, 150});
    AddMenuLabel(*this, "Title", "ZENARCH", {0, 150}, 80.0f, ACCENT_GOLD);
    AddMenuLabel(*this, "VersionLabel",
                 Localization::Format(Text("AboutVersion"), {ZENARCH_VERSION, PLATFORM_NAME}), {0, 80},
                 SMALL_FONT_SIZE, TEXT_MUTED);
    auto& body = AddMenuLabel(*this, "AboutText", Text("AboutText"), {0, -40}, BODY_FONT_SIZE);
    body.SetWrapWidth(1200.0f);
    AddMenuLabel(*this, "ContactCaption", Localization::Format(Text("AboutContact"), {SUPPORT_EMAIL}),
                 {0, -170}, SMALL_FONT_SIZE, TEXT_MUTED);
    AddMenuButton(*this, "ContactButton", Text("ContactUs"), {0, -280},
                  WhenInteractive([this] { Contact(); }));
}

void AboutMenuScript::OnNavigatedTo() { ShowHeader("AboutTitle"); }

std::string AboutMenuScript::ContactAddress() { return SupportMailto(SupportSubject(ZENARCH_VERSION)); }

// The button's handler drops the result; it tells a direct caller whether the opener took the
// address.
bool AboutMenuScript::Contact() {
    if (Context().Opener().Open(ContactAddress())) return true;
    Gorlak().ShowMessage(Localization::Format(Text("ContactFailed"), {SUPPORT_EMAIL}),
                         KovoMenuManagerScript::ActionType::Ok, nullptr);
    return false;
}

}  // namespace zenarch
