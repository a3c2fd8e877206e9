#pragma once

#include <functional>

#include "platform/scene/button.h"
#include "platform/scene/label.h"
#include "platform/scene/panel.h"

namespace zenarch {

class AppContext;

// The panel that tells the human which cards the exchange takes and brings, for his place
// in the previous round, with the button that confirms each step.
class CardExchangePanelScript : public scene::Panel {
public:
    static constexpr const char* VALIDATE_BUTTON = "ValidateButton";

    CardExchangePanelScript(std::string name, AppContext& context);

    // The name of the seat the exchange is made with, for the texts that follow; empty
    // leaves the seat named by its title alone.
    void SetPartnerName(std::string name) { m_partnerName = std::move(name); }
    void SetupAndShowGive(int position, int playerCount, std::function<void()> callBack);
    void SetupAndShowReceive(int position, int playerCount, std::function<void()> callBack);
    void ButtonClick();
    void EnableButton();
    void DisableButton();
    // Closes with the panel's animation.
    void Hide();

    scene::Label& CardExchangeLabel() { return m_cardExchangeLabel; }
    scene::Label& ButtonLabel() { return m_buttonLabel; }
    scene::Button& ValidateButton() { return m_validateButton; }

private:
    std::string Text(const char* key, int title) const;
    void SetButtonText(const char* key);

    AppContext& m_context;
    scene::Label& m_cardExchangeLabel;
    scene::Button& m_validateButton;
    scene::Label& m_buttonLabel;
    std::function<void()> m_buttonCallback;
    std::string m_partnerName;
};

}  // namespace zenarch
