/*
 * Draws one sentence button in two looks, free or priced, and passes its text on when pressed.
 * Both Setup overloads store the text and the callback and then call SetLocked, which switches
 * sprite, signs, colour and text width together. The lock sign's active state is the only record
 * of the look, and IsLocked reads it back.
 */
#include "ui/online/chat_button_script.h"

#include "ui/online/online_scene_constants.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"

namespace zenarch {

namespace look = table_look;

ChatButtonScript::ChatButtonScript(std::string name)
    : scene::Button(std::move(name)),
      m_background(look::AddBackground(*this, AVAILABLE_SPRITE, OnlineScene::CHAT_BUTTON_SIZE)),
      m_label(AddChild<scene::Label>(SENTENCE_LABEL)),
      m_lockSign(AddChild<scene::Sprite>(LOCK_SIGN, "ChatLock")),
      m_tokenSign(AddChild<scene::Sprite>(TOKEN_SIGN, "Token")),
      m_priceLabel(AddChild<scene::Label>(PRICE_LABEL)) {
    SetSize(OnlineScene::CHAT_BUTTON_SIZE);
    look::StyleText(m_label, OnlineScene::CHAT_BUTTON_TEXT_SIZE, look::TEXT_DARK);
    m_label.SetDepth(1);
    m_lockSign.SetSize(OnlineScene::CHAT_LOCK_SIZE, OnlineScene::CHAT_LOCK_SIZE);
    m_lockSign.SetPosition(OnlineScene::CHAT_LOCK_X, 0);
    m_lockSign.SetDepth(1);
    m_tokenSign.SetSize(OnlineScene::CHAT_TOKEN_SIZE, OnlineScene::CHAT_TOKEN_SIZE);
    m_tokenSign.SetPosition(OnlineScene::CHAT_TOKEN_X, 0);
    m_tokenSign.SetDepth(1);
    look::StyleText(m_priceLabel, OnlineScene::CHAT_PRICE_TEXT_SIZE, look::TEXT_LIGHT);
    m_priceLabel.SetPosition(OnlineScene::CHAT_PRICE_X, 0);
    m_priceLabel.SetDepth(1);
    // Set once here, the handler reads m_callback at press time, so a later Setup needs no new
    // handler; before the first Setup a press does nothing.
    SetOnPress([this] {
        if (m_callback) m_callback(m_label.Text());
    });
    SetLocked(false);
}

void ChatButtonScript::Setup(const std::string& sentence, Callback callback) {
    // The text must be in place before SetLocked, which ends by fitting the label to the room its
    // look leaves.
    m_label.SetText(sentence);
    m_callback = std::move(callback);
    SetLocked(false);
}

void ChatButtonScript::Setup(const std::string& sentence, Callback callback, int price) {
    m_label.SetText(sentence);
    m_priceLabel.SetText(std::to_string(price));
    m_callback = std::move(callback);
    SetLocked(true);
}

// A locked sentence makes room for its lock on the left and its price on the right.
void ChatButtonScript::SetLocked(bool locked) {
    m_background.SetSpriteName(locked ? LOCKED_SPRITE : AVAILABLE_SPRITE);
    m_lockSign.SetActive(locked);
    m_tokenSign.SetActive(locked);
    m_priceLabel.SetActive(locked);
    const float width = OnlineScene::CHAT_BUTTON_SIZE.x;
    m_label.SetColor(locked ? look::TEXT_LIGHT : look::TEXT_DARK);
    m_label.SetPosition(locked ? OnlineScene::CHAT_LOCKED_SENTENCE_X : 0.0f, 0);
    // Locked, the sentence gets 110 + 145 - 2 * 44 = 167 units between lock and price; otherwise
    // it gets the button's 360 less a margin on both sides.
    look::FitText(m_label, OnlineScene::CHAT_BUTTON_TEXT_SIZE,
                  locked
                      ? OnlineScene::CHAT_PRICE_X - OnlineScene::CHAT_LOCK_X - 2 * OnlineScene::CHAT_LOCK_SIZE
                      : width - 2 * look::BUTTON_TEXT_MARGIN);
}

}  // namespace zenarch
