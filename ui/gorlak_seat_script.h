#pragma once

#include <functional>

#include "platform/scene/button.h"
#include "platform/scene/element.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "players/seat_display.h"
#include "ui/avatar/avatar_renderer_script.h"
#include "ui/gorlak_player_hand_script.h"
#include "ui/multi_cards_selection_panel_script.h"
#include "ui/player_status_script.h"
#include "ui/table/human_turn_script.h"
#include "ui/table/seat_title_badge.h"

namespace zenarch {

class AppContext;
class GorlakPlayerScript;

// A seat on the table scene: the player's name, the status text, the number of cards held,
// the dealer and connection-lost markers and the speech bubble; the human's seat also holds
// his hand ("Hand"), the pass button and the multi-card panel.
class GorlakSeatScript : public scene::Element, public SeatDisplay {
public:
    static constexpr const char* NAME_LABEL = "NameLabel";
    static constexpr const char* STATE_LABEL = "StateLabel";
    static constexpr const char* CARD_COUNT_LABEL = "CardCountLabel";
    static constexpr const char* DEALER_TOKEN = "DealerToken";
    static constexpr const char* DISCONNECTED_TOKEN = "DisconnectedToken";
    static constexpr const char* PASS_BUTTON = "PassButton";
    static constexpr const char* HINT_BUTTON = "HintButton";
    static constexpr const char* HAND = "Hand";
    static constexpr const char* MULTI_CARDS_PANEL = "MultiCardsPanel";

    GorlakSeatScript(std::string name, AppContext& context, GorlakPlayerScript& seat, bool isHumanSeat);

    void ShowName(const std::string& name) override;
    void ShowStatusText(const std::string& text) override;
    void ShowCardCount(int count) override;
    void ShowDealerToken(bool shown) override;
    void ShowDisconnectedToken(bool shown) override;
    void StartActiveTurn() override;
    void EndActiveTurn() override;
    void ShowPassButton(bool shown) override;

    // Where the plate (name, count, markers, bubble) sits from the seat's anchor: the human's
    // is beside his hand, the others' on their anchor.
    void SetPlateOffset(scene::Vec2 offset);
    // The short status hangs under the plate, or over it where the seat sits low.
    void HangStateTagAbove(bool above);
    scene::Element& Plate() { return m_plate; }

    scene::Label& NameLabel() { return m_nameLabel; }
    scene::Label& StateLabel() { return m_stateLabel; }
    scene::Label& CardCountLabel() { return m_cardCountLabel; }
    PlayerStatusScript& Status() { return m_status; }
    GorlakPlayerHandScript* Hand() { return m_hand; }
    MultiCardsSelectionPanelScript* MultiCardsPanel() { return m_multiCardsPanel; }
    scene::Button* PassButton() { return m_passButton; }
    HumanTurnScript* HumanTurn() { return m_humanTurn; }
    SeatTitleBadge& TitleBadge() { return m_titleBadge; }

    // The seat's portrait: drawn over the placeholder once the seat's player is known.
    AvatarRendererScript& Portrait() { return m_portrait; }
    // Shown with the pass button when a hint can be asked for; pressing it calls `onHint`.
    scene::Button* HintButton() { return m_hintButton; }
    void SetHint(std::function<void()> onHint);
    // The pass button stands out: the hint is to pass.
    void LightPassButton();
    // The hint button goes with the pass button; the pass button loses its light when the
    // human may no longer act.
    void FollowHintButton(bool mayAct);

private:
    void BuildPlate();
    void ShowPortrait();

    AppContext& m_context;
    GorlakPlayerScript& m_seat;
    bool m_isHumanSeat;
    scene::Element& m_plate;
    scene::Sprite& m_glow;
    scene::Element& m_stateTag;
    scene::Label& m_nameLabel;
    scene::Label& m_stateLabel;
    scene::Label& m_cardCountLabel;
    scene::Sprite& m_dealerToken;
    scene::Sprite& m_disconnectedToken;
    AvatarRendererScript& m_portrait;
    PlayerStatusScript& m_status;
    GorlakPlayerHandScript* m_hand = nullptr;
    MultiCardsSelectionPanelScript* m_multiCardsPanel = nullptr;
    scene::Button* m_passButton = nullptr;
    HumanTurnScript* m_humanTurn = nullptr;
    SeatTitleBadge& m_titleBadge;
    scene::Button* m_hintButton = nullptr;
    std::function<void()> m_onHint;
};

}  // namespace zenarch
