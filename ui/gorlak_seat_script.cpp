#include "ui/gorlak_seat_script.h"

#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "platform/scene/tween_manager.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

GorlakSeatScript::GorlakSeatScript(std::string name, AppContext& context, GorlakPlayerScript& seat,
                                   bool isHumanSeat)
    : scene::Element(std::move(name)),
      m_context(context),
      m_nameLabel(AddChild<scene::Label>(NAME_LABEL)),
      m_stateLabel(AddChild<scene::Label>(STATE_LABEL)),
      m_cardCountLabel(AddChild<scene::Label>(CARD_COUNT_LABEL)),
      m_dealerToken(AddChild<scene::Sprite>(DEALER_TOKEN, "DealerToken")),
      m_disconnectedToken(AddChild<scene::Sprite>(DISCONNECTED_TOKEN, "DisconnectedToken")),
      m_status(AddChild<PlayerStatusScript>("Status", context)) {
    m_nameLabel.SetColor(TableScene::InactivePlayerColor);
    m_stateLabel.SetPosition(0, 50);
    m_cardCountLabel.SetPosition(0, -50);
    m_dealerToken.SetSize(50, 50);
    m_dealerToken.SetPosition(-120, 0);
    m_dealerToken.SetActive(false);
    m_disconnectedToken.SetSize(50, 50);
    m_disconnectedToken.SetPosition(120, 0);
    m_disconnectedToken.SetActive(false);
    MultiCardsChoiceDisplay* panel = nullptr;
    if (isHumanSeat) {
        m_hand = &AddChild<GorlakPlayerHandScript>(HAND, context, seat);
        m_multiCardsPanel = &AddChild<MultiCardsSelectionPanelScript>(MULTI_CARDS_PANEL);
        m_multiCardsPanel->SetPosition(0, 120);
        m_multiCardsPanel->SetDepth(2000);
        panel = m_multiCardsPanel;
        m_passButton = &AddChild<scene::Button>(PASS_BUTTON);
        m_passButton->SetPosition(TableScene::PASS_BUTTON_POSITION);
        m_passButton->SetSize(TableScene::PASS_BUTTON_SIZE);
        m_passButton->SetDepth(2000);
        m_passButton->AddChild<scene::Label>("Label", context.Texts().Get("Pass"));
        m_passButton->SetOnPress([&seat] {
            if (GameManagerScript* table = seat.Table()) table->HumanPlayerPassClick();
        });
        m_passButton->SetActive(false);
    }
    seat.AttachDisplays(this, m_hand, panel);
}

void GorlakSeatScript::ShowName(const std::string& name) { m_nameLabel.SetText(name); }

void GorlakSeatScript::ShowStatusText(const std::string& text) { m_stateLabel.SetText(text); }

void GorlakSeatScript::ShowCardCount(int count) { m_cardCountLabel.SetText(std::to_string(count)); }

void GorlakSeatScript::ShowDealerToken(bool shown) { m_dealerToken.SetActive(shown); }

void GorlakSeatScript::ShowDisconnectedToken(bool shown) { m_disconnectedToken.SetActive(shown); }

void GorlakSeatScript::StartActiveTurn() {
    const float scale = TableScene::ActivePlayerScale;
    m_context.Get<scene::TweenManager>().Scale(*this, {scale, scale}, TableScene::ACTIVE_SCALE_UP_DURATION);
    m_nameLabel.SetColor(TableScene::ActivePlayerColor);
}

void GorlakSeatScript::EndActiveTurn() {
    m_context.Get<scene::TweenManager>().Scale(*this, {1.0f, 1.0f}, TableScene::ACTIVE_SCALE_DOWN_DURATION);
    m_nameLabel.SetColor(TableScene::InactivePlayerColor);
}

void GorlakSeatScript::ShowPassButton(bool shown) {
    if (m_passButton) m_passButton->SetActive(shown);
}

}  // namespace zenarch
