#pragma once

#include <functional>
#include <string>

#include "platform/scene/button.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"

namespace zenarch {

// One sentence of the chat panel. Available, it sends the sentence when pressed; locked,
// it shows a lock, the price and a token, and pressing it offers to buy the sentence. Either
// way the callback is given the sentence's text.
class ChatButtonScript : public scene::Button {
public:
    using Callback = std::function<void(const std::string& sentence)>;
    static constexpr const char* AVAILABLE_SPRITE = "ChatButton_9Patch";
    static constexpr const char* LOCKED_SPRITE = "ChatButtonLocked_9Patch";
    static constexpr const char* SENTENCE_LABEL = "Sentence";
    static constexpr const char* LOCK_SIGN = "Lock";
    static constexpr const char* TOKEN_SIGN = "Token";
    static constexpr const char* PRICE_LABEL = "Price";

    explicit ChatButtonScript(std::string name);

    void Setup(const std::string& sentence, Callback callback);
    void Setup(const std::string& sentence, Callback callback, int price);

    bool IsLocked() const { return m_lockSign.ActiveSelf(); }
    const std::string& Sentence() const { return m_label.Text(); }
    const std::string& PriceText() const { return m_priceLabel.Text(); }
    const std::string& BackgroundSprite() const { return m_background.SpriteName(); }

private:
    void SetLocked(bool locked);

    scene::Sprite& m_background;
    scene::Label& m_label;
    scene::Sprite& m_lockSign;
    scene::Sprite& m_tokenSign;
    scene::Label& m_priceLabel;
    Callback m_callback;
};

}  // namespace zenarch
