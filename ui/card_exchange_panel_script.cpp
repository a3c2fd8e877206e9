#include "ui/card_exchange_panel_script.h"

#include "core/round_score.h"
#include "platform/app_context.h"
#include "platform/scene/sprite.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

CardExchangePanelScript::CardExchangePanelScript(std::string name, AppContext& context)
    : scene::Panel(std::move(name)),
      m_context(context),
      m_cardExchangeLabel(AddChild<scene::Label>("CardExchangeLabel")),
      m_validateButton(AddChild<scene::Button>(VALIDATE_BUTTON)),
      m_buttonLabel(m_validateButton.AddChild<scene::Label>("ButtonLabel")) {
    AddChild<scene::Sprite>("Background", "PanelBackground").SetDepth(-1);
    m_cardExchangeLabel.SetPosition(0, 40);
    m_cardExchangeLabel.SetWrapWidth(800);
    m_validateButton.SetPosition(0, -60);
    m_validateButton.SetSize(TableScene::PANEL_BUTTON_SIZE);
    m_validateButton.SetOnPress([this] { ButtonClick(); });
    SetActive(false);
}

std::string CardExchangePanelScript::Text(const char* key, int title) const {
    return m_context.Texts().Get(key) + " " + RoundScore::GetTitleLabel(title);
}

void CardExchangePanelScript::SetupAndShowGive(int position, int playerCount,
                                               std::function<void()> callBack) {
    m_buttonCallback = std::move(callBack);
    const Localization& texts = m_context.Texts();
    if (position == 0) {
        m_cardExchangeLabel.SetText(Text("Exchange2Cards", RoundScore::GORLAK));
        m_buttonLabel.SetText(texts.Get("Validate"));
        DisableButton();
    } else if (position == 1 && playerCount > 3) {
        m_cardExchangeLabel.SetText(Text("Exchange1Card", RoundScore::VICE_GORLAK));
        m_buttonLabel.SetText(texts.Get("Validate"));
        DisableButton();
    } else if (position == playerCount - 2) {
        m_cardExchangeLabel.SetText(Text("Lose1Card", RoundScore::VICE_ZENARCH));
        m_buttonLabel.SetText(texts.Get("Ok"));
        EnableButton();
    } else if (position == playerCount - 1) {
        m_cardExchangeLabel.SetText(Text("Lose2Cards", RoundScore::ZENARCH));
        m_buttonLabel.SetText(texts.Get("Ok"));
        EnableButton();
    }
    Show();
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
    m_buttonLabel.SetText(m_context.Texts().Get("Ok"));
    EnableButton();
    Show();
}

void CardExchangePanelScript::ButtonClick() {
    if (!m_buttonCallback) return;
    const auto call = m_buttonCallback;
    call();
}

}  // namespace zenarch
