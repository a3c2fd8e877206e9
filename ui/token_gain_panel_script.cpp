/*
 * Rewrites its single label before calling Show, so the new text is in place when the panel opens;
 * zero selects the no-gain message, and other amounts are formatted as given.
 */
#include "ui/token_gain_panel_script.h"

#include "platform/app_context.h"

namespace zenarch {

TokenGainPanelScript::TokenGainPanelScript(std::string name, AppContext& context)
    : scene::Panel(std::move(name)), m_context(context), m_message(AddChild<scene::Label>(MESSAGE_LABEL)) {
    SetActive(false);
}

void TokenGainPanelScript::SetupAndShow(int amount) {
    const Localization& texts = m_context.Texts();
    m_message.SetText(amount != 0 ? texts.GetFormatted("TokenGainMessage", {std::to_string(amount)})
                                  : texts.Get("TokenNoGainMessage"));
    Show(SHOW_ANIMATION);
}

}  // namespace zenarch
