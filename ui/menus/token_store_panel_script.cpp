/*
 * Builds a pop-up with the player's token balance, a message and a hint, and one button that
 * closes it. The fixed texts are set once in the constructor. The balance label starts empty and
 * is filled by OnShow, so the figure comes from the profile at showing time rather than from when
 * the panel was built.
 */
#include "ui/menus/token_store_panel_script.h"

#include <algorithm>

#include "platform/app_context.h"
#include "profile/kovo_player.h"

namespace zenarch {

using namespace menus;

namespace {
constexpr Vec2 WINDOW_SIZE{1040.0f, 640.0f};
}

TokenStorePanelScript::TokenStorePanelScript(AppContext& context) : KovoPanelScript(context, "TokenStore") {
    PanelShowDuration = POPUP_SHOW_DURATION;
    PanelHideDuration = POPUP_HIDE_DURATION;
    auto& plate = AddMenuSprite(Window(), "Background", SPRITE_WINDOW, {0, 0}, WINDOW_SIZE, WINDOW_FILL);
    plate.SetNinePatchBorder({48, 48, 48, 48});
    plate.SetInteractive(true);
    const Localization& texts = context.Texts();
    AddMenuLabel(Window(), "Title", texts.Get("TokenStoreTitle"), {0, 230}, TITLE_FONT_SIZE, TEXT_DARK)
        .SetDepth(1);
    AddMenuSprite(Window(), "Icon", SPRITE_TOKEN, {-170, 120}, {80, 80}).SetDepth(1);
    BalanceLabel = &AddMenuLabel(Window(), "BalanceLabel", {}, {30, 120}, TITLE_FONT_SIZE, TEXT_DARK);
    BalanceLabel->SetDepth(1);
    MessageLabel = &AddMenuLabel(Window(), "MessageLabel", texts.Get("CantDisplayRewardedAd"), {0, -10},
                                 BODY_FONT_SIZE, TEXT_DARK);
    // Lines wrap at 1040 - 140 = 900 units, which leaves 70 on each side within the window.
    MessageLabel->SetWrapWidth(WINDOW_SIZE.x - 140.0f);
    MessageLabel->SetDepth(1);
    auto& hint = AddMenuLabel(Window(), "HowToEarnLabel", texts.Get("TokenStoreHowToEarn"), {0, -120},
                              SMALL_FONT_SIZE, Color::FromBytes(90, 80, 66));
    hint.SetWrapWidth(WINDOW_SIZE.x - 140.0f);
    hint.SetDepth(1);
    CloseButton = &AddMenuButton(Window(), "CloseButton", texts.Get("Ok"), {0, -240}, [this] { Hide(); },
                                 ButtonStyle::Primary, {420, 104});
    CloseButton->SetDepth(1);
}

void TokenStorePanelScript::OnShow() {
    AppContext::Scope active(Context());
    // A negative count is shown as 0, and the stored count is left as it is. Nothing here
    // refreshes the figure while the panel stays open.
    BalanceLabel->SetText(std::to_string(std::max(0, KovoPlayer::TokensCount(AppContext::Active()))));
}

}  // namespace zenarch
