/*
 * Builds one seat of the card table as a scene element and changes what it draws as the game goes
 * on. Each seat gets a plate with its labels, tokens and portrait. The human's seat also gets a
 * hand, a multi-card panel, the pass and hint buttons and a turn helper, which are null elsewhere.
 * The constructor hands the finished displays to the player object, and from then on the Show and
 * turn methods only adjust parts that already exist. The pass button's visibility is left to the
 * turn helper, and the hint button depends on both the right to act and a stored callback.
 */
#include "ui/gorlak_seat_script.h"

#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween_manager.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
#include "ui/table_scene_constants.h"

namespace zenarch {
namespace {

namespace look = table_look;

// Negative so that the glow lies behind the plate; the tokens and the state tag use a positive
// depth to lie over it.
constexpr int GLOW_DEPTH = -2;
constexpr int TOKEN_DEPTH = 3;

// The picture is square, with `size` used for both sides. The name matters for "Avatar", which
// ShowPortrait looks up again by that name.
scene::Sprite& AddPicture(scene::Element& parent, const char* name, const char* sprite, scene::Vec2 at,
                          float size) {
    auto& picture = parent.AddChild<scene::Sprite>(name, sprite);
    picture.SetPosition(at);
    picture.SetSize(size, size);
    return picture;
}

}  // namespace

// Members are initialised in the order the header declares them, so m_plate must stay declared
// ahead of the parts added to it, and m_stateTag ahead of m_stateLabel. Otherwise AddChild would
// be called through a reference that is not bound yet.
GorlakSeatScript::GorlakSeatScript(std::string name, AppContext& context, GorlakPlayerScript& seat,
                                   bool isHumanSeat)
    : scene::Element(std::move(name)),
      m_context(context),
      m_seat(seat),
      m_isHumanSeat(isHumanSeat),
      m_plate(AddChild<scene::Element>("Plate")),
      m_glow(m_plate.AddChild<scene::Sprite>("ActiveGlow", "SeatActive_9Patch")),
      m_stateTag(m_plate.AddChild<scene::Element>("StateTag")),
      m_nameLabel(m_plate.AddChild<scene::Label>(NAME_LABEL)),
      m_stateLabel(m_stateTag.AddChild<scene::Label>(STATE_LABEL)),
      m_cardCountLabel(m_plate.AddChild<scene::Label>(CARD_COUNT_LABEL)),
      m_dealerToken(m_plate.AddChild<scene::Sprite>(DEALER_TOKEN, "DealerToken")),
      m_disconnectedToken(m_plate.AddChild<scene::Sprite>(DISCONNECTED_TOKEN, "DisconnectedToken")),
      m_portrait(m_plate.AddChild<AvatarRendererScript>(context, "Portrait", look::SEAT_AVATAR_SIZE)),
      m_status(AddChild<PlayerStatusScript>("Status", context)),
      m_titleBadge(m_plate.AddChild<SeatTitleBadge>(SeatTitleBadge::NAME, context, seat)) {
    BuildPlate();
    // Stays null for the other seats, as m_hand does, so AttachDisplays is given only the seat
    // itself there.
    MultiCardsChoiceDisplay* panel = nullptr;
    if (isHumanSeat) {
        m_hand = &AddChild<GorlakPlayerHandScript>(HAND, context, seat);
        m_multiCardsPanel = &AddChild<MultiCardsSelectionPanelScript>(MULTI_CARDS_PANEL);
        m_multiCardsPanel->SetPosition(0, 120);
        m_multiCardsPanel->SetDepth(2000);
        panel = m_multiCardsPanel;
        m_passButton = &AddChild<scene::Button>(PASS_BUTTON);
        // Both buttons are placed from the screen's right edge, which takes the seat's anchor to
        // be at the horizontal middle. On a screen 1920 wide, right is 960, and an offset of -200
        // would put a button at x 760.
        const float right = context.Get<scene::Screen>().Width() / 2;
        m_passButton->SetPosition(right + TableScene::PASS_BUTTON_POSITION.x,
                                  TableScene::PASS_BUTTON_POSITION.y);
        m_passButton->SetDepth(2000);
        m_passButton->AddChild<scene::Label>("Label", context.Texts().Get("Pass"));
        look::DressButton(*m_passButton, look::RED_BUTTON, TableScene::PASS_BUTTON_SIZE,
                          look::BUTTON_TEXT_SIZE);
        // The table is asked for at the press, not now, because the seat may have none yet. The
        // seat is captured by reference and so has to outlive the button.
        m_passButton->SetOnPress([&seat] {
            if (SeatTable* table = seat.Table()) table->HumanPassPressed();
        });
        m_passButton->SetActive(false);
        m_hintButton = &AddChild<scene::Button>(HINT_BUTTON);
        m_hintButton->SetPosition(right + TableScene::HINT_BUTTON_POSITION.x,
                                  TableScene::HINT_BUTTON_POSITION.y);
        m_hintButton->SetDepth(2000);
        m_hintButton->AddChild<scene::Label>("Label", context.Texts().Get("Hint"));
        look::DressButton(*m_hintButton, look::BLUE_BUTTON, TableScene::HINT_BUTTON_SIZE,
                          look::BUTTON_TEXT_SIZE);
        m_hintButton->SetActive(false);
        // Created after both buttons, since it receives this seat while the constructor is still
        // running.
        m_humanTurn = &AddChild<HumanTurnScript>("HumanTurn", context, *this, seat);
    }
    // Comes last, so that the player is handed displays whose parts all exist.
    seat.AttachDisplays(this, m_hand, panel);
}

// The plate: a dark name plate with the player's picture, name and card count, the dealer
// and connection markers on its upper corners, the glow of the seat to play behind it and
// the short status on a tag below it.
void GorlakSeatScript::BuildPlate() {
    look::AddBackground(m_plate, "SeatPlate_9Patch", look::SEAT_PLATE_SIZE);
    m_glow.SetSize(look::SEAT_GLOW_SIZE);
    m_glow.SetDepth(GLOW_DEPTH);
    m_glow.SetActive(false);
    // The placeholder and the portrait share one position and size; ShowPortrait switches between
    // them.
    AddPicture(m_plate, "Avatar", "AvatarPlaceholder", look::SEAT_AVATAR_POS, look::SEAT_AVATAR_SIZE);
    m_portrait.SetPosition(look::SEAT_AVATAR_POS);
    look::StyleText(m_nameLabel, look::SEAT_NAME_SIZE, TableScene::InactivePlayerColor);
    m_nameLabel.SetPosition(look::SEAT_NAME_POS);
    AddPicture(m_plate, "CardCountIcon", "CardCountIcon", look::SEAT_COUNT_ICON_POS,
               look::SEAT_COUNT_ICON_SIZE);
    look::StyleText(m_cardCountLabel, look::SEAT_COUNT_SIZE, look::TEXT_LIGHT);
    m_cardCountLabel.SetAlignment(scene::HorizontalAlignment::Left);
    // The pivot is on the left edge, so going from 9 to 10 cards extends the number to the right
    // and leaves its start in place.
    m_cardCountLabel.SetPivot({0.0f, 0.5f});
    m_cardCountLabel.SetPosition(look::SEAT_COUNT_POS.x - 12, look::SEAT_COUNT_POS.y);
    m_dealerToken.SetSize(look::DEALER_TOKEN_SIZE, look::DEALER_TOKEN_SIZE);
    m_dealerToken.SetPosition(look::DEALER_TOKEN_POS);
    m_dealerToken.SetDepth(TOKEN_DEPTH);
    m_dealerToken.SetActive(false);
    m_disconnectedToken.SetSize(look::DISCONNECTED_TOKEN_SIZE, look::DISCONNECTED_TOKEN_SIZE);
    m_disconnectedToken.SetPosition(look::DISCONNECTED_TOKEN_POS);
    m_disconnectedToken.SetDepth(TOKEN_DEPTH);
    m_disconnectedToken.SetActive(false);
    m_stateTag.SetPosition(look::SEAT_STATE_POS);
    m_stateTag.SetDepth(TOKEN_DEPTH);
    // No size yet: ShowStatusText works it out from the text.
    look::AddBackground(m_stateTag, "StatusBubble_9Patch", {0, 0});
    look::StyleText(m_stateLabel, look::SEAT_STATE_SIZE, look::TEXT_DARK);
    m_stateTag.SetActive(false);
}

// The status is a child of the seat and not of the plate, so it has to be moved along with it. For
// the same reason it does not grow when the plate is scaled for a turn.
void GorlakSeatScript::SetPlateOffset(scene::Vec2 offset) {
    m_plate.SetPosition(offset);
    m_status.SetPosition(offset);
}

void GorlakSeatScript::HangStateTagAbove(bool above) {
    m_stateTag.SetPosition(above ? look::SEAT_STATE_ABOVE_POS : look::SEAT_STATE_POS);
}

// The local human shows his avatar and a computer seat the computer look of its sex. No
// avatar travels with a remote person, so that seat keeps the placeholder.
void GorlakSeatScript::ShowPortrait() {
    const auto& player = m_seat.PlayerData;
    // The first two checks also guard the dereference of KovoData below, and leave the placeholder
    // in view while the seat has no player.
    const bool drawn = player && player->KovoData && (m_isHumanSeat || !player->IsHuman);
    m_plate.Find<scene::Sprite>("Avatar")->SetActive(!drawn);
    m_portrait.SetActive(drawn);
    if (drawn) m_portrait.Setup(!player->IsHuman, *player->KovoData);
}

void GorlakSeatScript::ShowName(const std::string& name) {
    m_nameLabel.SetText(name);
    // The portrait is refreshed only from here, so a change of player shows once the name is set
    // again.
    ShowPortrait();
    // A long name is set smaller rather than run over the plate's edge.
    look::FitText(m_nameLabel, look::SEAT_NAME_SIZE, look::SEAT_NAME_WIDTH);
}

void GorlakSeatScript::ShowStatusText(const std::string& text) {
    m_stateLabel.SetText(text);
    m_stateTag.SetActive(!text.empty());
    if (text.empty()) return;
    // Measured after SetText, so the bubble fits the new text. A text of 100 by 20 with a padding
    // of 12 by 6 gives a bubble of 124 by 32.
    const scene::Vec2 textSize = m_stateLabel.Size();
    look::AddBackground(
        m_stateTag, "StatusBubble_9Patch",
        {textSize.x + 2 * look::SEAT_STATE_PADDING.x, textSize.y + 2 * look::SEAT_STATE_PADDING.y});
}

void GorlakSeatScript::ShowCardCount(int count) { m_cardCountLabel.SetText(std::to_string(count)); }

void GorlakSeatScript::ShowDealerToken(bool shown) { m_dealerToken.SetActive(shown); }

void GorlakSeatScript::ShowDisconnectedToken(bool shown) { m_disconnectedToken.SetActive(shown); }

// Only the plate grows: the human's hand hangs from the same seat and keeps its size.
void GorlakSeatScript::StartActiveTurn() {
    const float scale = TableScene::ActivePlayerScale;
    auto& tweens = m_context.Get<scene::TweenManager>();
    // EaseOutBack overshoots the target scale a little before settling on it.
    tweens.Scale(m_plate, {scale, scale}, TableScene::ACTIVE_SCALE_UP_DURATION,
                 scene::TweenOptions().Ease(scene::Easing::EaseOutBack));
    m_nameLabel.SetColor(TableScene::ActivePlayerColor);
    // The glow fades in once and then holds still: a table waiting for the human draws
    // nothing new, and so costs next to nothing.
    m_glow.SetActive(true);
    // The last turn may have ended in the middle of a fade, so the glow is set back to transparent
    // before fading in.
    m_glow.SetAlpha(0.0f);
    tweens.Fade(m_glow, 1.0f, TableScene::ACTIVE_SCALE_UP_DURATION * 2);
}

void GorlakSeatScript::EndActiveTurn() {
    auto& tweens = m_context.Get<scene::TweenManager>();
    tweens.Scale(m_plate, {1.0f, 1.0f}, TableScene::ACTIVE_SCALE_DOWN_DURATION);
    // The fade lasts twice as long as the scale-up and may still be running when a short turn
    // ends.
    tweens.CancelAll(m_glow);
    m_glow.SetActive(false);
    m_nameLabel.SetColor(TableScene::InactivePlayerColor);
}

// The pass button follows whether the human may act, whatever the caller asks: the table
// tells it when that may have changed.
void GorlakSeatScript::ShowPassButton(bool /*shown*/) {
    // Only the human's seat has a turn helper; for the others the call does nothing.
    if (m_humanTurn) m_humanTurn->Follow();
}

// Stores the callback but leaves the button's visibility alone: that changes at the next
// FollowHintButton. An empty function withdraws the hint.
void GorlakSeatScript::SetHint(std::function<void()> onHint) {
    m_onHint = std::move(onHint);
    if (!m_hintButton) return;
    m_hintButton->SetOnPress([this] {
        if (m_onHint) m_onHint();
    });
}

// The larger scale stays until FollowHintButton is called with false.
void GorlakSeatScript::LightPassButton() {
    if (m_passButton) m_passButton->SetScale(TableScene::HINTED_PASS_BUTTON_SCALE);
}

void GorlakSeatScript::FollowHintButton(bool mayAct) {
    // Shown only if the human may act and a hint callback is set. SetActive is skipped when the
    // state is already right, so repeated calls change nothing.
    if (m_hintButton && m_hintButton->ActiveSelf() != (mayAct && m_onHint))
        m_hintButton->SetActive(mayAct && m_onHint);
    if (!mayAct && m_passButton) m_passButton->SetScale(1.0f);
}

}  // namespace zenarch
