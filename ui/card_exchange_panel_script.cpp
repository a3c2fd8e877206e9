/*
 * Words the exchange panel for a place in the ranking and passes the button's press to the
 * callback of the current step. Each of the two setup methods stores a new callback, chooses text
 * by position, sets the button's state and shows the panel. The text is built during that call, so
 * the partner's name has to be set before it.
 */
#include "ui/card_exchange_panel_script.h"

#include "core/round_score.h"

#include <string_view>
#include "platform/app_context.h"
#include "platform/scene/sprite.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

CardExchangePanelScript::CardExchangePanelScript(std::string name, AppContext& context)
    : scene::Panel(std::move(name)),
      m_context(context),
      m_cardExchangeLabel(AddChild<scene::Label>("CardExchangeLabel")),
      m_validateButton(AddChild<scene::Button>(VALIDATE_BUTTON)),
      m_buttonLabel(m_validateButton.AddChild<scene::Label>("ButtonLabel")) {
    table_look::AddBackground(*this, table_look::PANEL_FRAME, table_look::EXCHANGE_PANEL_SIZE);
    table_look::AddPanelAnimations(*this);
    table_look::StyleText(m_cardExchangeLabel, table_look::PANEL_TEXT_SIZE, table_look::TEXT_LIGHT);
    m_cardExchangeLabel.SetPosition(0, 48);
    // The label sits in the middle, so taking 120 off the width leaves a margin of 60 on each side
    // for the frame.
    m_cardExchangeLabel.SetWrapWidth(table_look::EXCHANGE_PANEL_SIZE.x - 120);
    m_validateButton.SetPosition(0, -62);
    table_look::DressButton(m_validateButton, table_look::GREEN_BUTTON, TableScene::PANEL_BUTTON_SIZE,
                            table_look::BUTTON_TEXT_SIZE);
    m_validateButton.SetOnPress([this] { ButtonClick(); });
    SetActive(false);
}

// "Give your 2 best cards to Chloé, the Zenarch": the seat by name and title when its name
// is known (the key + "To" or "From" form), else by its title alone.
std::string CardExchangePanelScript::Text(const char* key, int title) const {
    const Localization& texts = m_context.Texts();
    // "Exchange2Cards" becomes "Exchange2CardsTo" and "Receive1Card" becomes "Receive1CardFrom". A
    // language without the longer key falls through to the plain text followed by the title, so a
    // missing translation still gives a full line.
    const std::string named =
        std::string(key) + (std::string_view(key).starts_with("Receive") ? "From" : "To");
    if (!m_partnerName.empty() && texts.HasKey(named))
        return texts.GetFormatted(named, {m_partnerName, RoundScore::GetTitleLabel(title)});
    return texts.Get(key) + " " + RoundScore::GetTitleLabel(title);
}

void CardExchangePanelScript::SetButtonText(const char* key) {
    table_look::SetButtonText(m_validateButton, m_context.Texts().Get(key), table_look::BUTTON_TEXT_SIZE);
}

void CardExchangePanelScript::SetupAndShowGive(int position, int playerCount,
                                               std::function<void()> callBack) {
    m_buttonCallback = std::move(callBack);
    // Positions count from 0, the best place. With 5 players, 0 and 1 give two cards and one card,
    // while 3 and 4 lose one and two.
    if (position == 0) {
        m_cardExchangeLabel.SetText(Text("Exchange2Cards", RoundScore::GORLAK));
        SetButtonText("Validate");
        // The button stays off until the panel's owner calls EnableButton; nothing in this class
        // turns it on for a give step that starts this way.
        DisableButton();
    } else if (position == 1 && playerCount > 3) {
        m_cardExchangeLabel.SetText(Text("Exchange1Card", RoundScore::VICE_GORLAK));
        SetButtonText("Validate");
        DisableButton();
    } else if (position == playerCount - 2) {
        m_cardExchangeLabel.SetText(Text("Lose1Card", RoundScore::VICE_ZENARCH));
        SetButtonText("Ok");
        EnableButton();
    } else if (position == playerCount - 1) {
        m_cardExchangeLabel.SetText(Text("Lose2Cards", RoundScore::ZENARCH));
        SetButtonText("Ok");
        EnableButton();
    }
    Show(table_look::SHOW_ANIMATION);
}

void CardExchangePanelScript::SetupAndShowReceive(int position, int playerCount,
                                                  std::function<void()> callBack) {
    m_buttonCallback = std::move(callBack);
    if (position == 1 && playerCount > 3)
        m_cardExchangeLabel.SetText(Text("Receive1BestCard", RoundScore::VICE_GORLAK));
    else if (position == 0)
        m_cardExchangeLabel.SetText(Text("Receive2BestCards", RoundScore::GORLAK));
    else if (position == playerCount - 2 && playerCount > 3)
        m_cardExchangeLabel.SetText(Text("Receive1Card", RoundScore::VICE_ZENARCH));
    else if (position == playerCount - 1)
        m_cardExchangeLabel.SetText(Text("Receive2Cards", RoundScore::ZENARCH));
    SetButtonText("Ok");
    // The give step may have left this same button disabled, so it has to be switched on again
    // here.
    EnableButton();
    Show(table_look::SHOW_ANIMATION);
}

void CardExchangePanelScript::EnableButton() {
    // Whether the button takes a press and how it looks are set separately; both must change
    // together or the button would look usable when it is not.
    m_validateButton.SetInteractable(true);
    table_look::ShowButtonEnabled(m_validateButton, true, table_look::GREEN_BUTTON);
}

void CardExchangePanelScript::DisableButton() {
    m_validateButton.SetInteractable(false);
    table_look::ShowButtonEnabled(m_validateButton, false, table_look::GREEN_BUTTON);
}

// The base class has to be named, since this Hide conceals the one that takes an animation.
void CardExchangePanelScript::Hide() { scene::Panel::Hide(table_look::HIDE_ANIMATION); }

void CardExchangePanelScript::ButtonClick() {
    // A panel on its way out takes no second press.
    if (!m_buttonCallback || !IsShown()) return;
    // The callback may set up the next step, which replaces m_buttonCallback while it is still
    // running. Calling a copy keeps the running function and its captures alive until it returns.
    const auto call = m_buttonCallback;
    call();
}

}  // namespace zenarch
