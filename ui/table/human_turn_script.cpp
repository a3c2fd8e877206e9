/*
 * Asks the table each frame whether the human may act and brings his seat in line with the answer.
 * Follow updates the pass and hint buttons on every run, but calls TurnBegins or TurnEnds only
 * when the answer differs from m_mayAct. ShowHint runs last, on every frame. The cue lives on
 * tweens of m_cue, which both turn methods cancel before they touch it, so a fade of an earlier
 * turn cannot disturb the present one.
 */
#include "ui/table/human_turn_script.h"

#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "platform/scene/tween_manager.h"
#include "players/gorlak_player_script.h"
#include "ui/gorlak_seat_script.h"
#include "ui/table/play_words.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"

namespace zenarch {
namespace {

namespace look = table_look;

// Both sit just above the human's hand, under the multi-card choice.
constexpr scene::Vec2 CUE_POS{0.0f, 26.0f};
constexpr scene::Vec2 CUE_SIZE{340.0f, 72.0f};
constexpr float CUE_TEXT_SIZE = 40.0f;
// The cue fades in until 0.15, stays until 0.15 + 1.1 = 1.25 and is gone at 1.6.
constexpr double CUE_FADE_IN = 0.15;
constexpr double CUE_HOLD = 1.1;
constexpr double CUE_FADE_OUT = 0.35;
constexpr scene::Vec2 HINT_POS{0.0f, 26.0f};
constexpr float HINT_TEXT_SIZE = 34.0f;
constexpr float HINT_MAX_WIDTH = 900.0f;
constexpr scene::Vec2 HINT_PADDING{30.0f, 16.0f};
constexpr int OVER_HAND_DEPTH = 1900;

}  // namespace

HumanTurnScript::HumanTurnScript(std::string name, AppContext& context, GorlakSeatScript& seatScript,
                                 GorlakPlayerScript& seat)
    : scene::Element(std::move(name)),
      m_context(context),
      m_seatScript(seatScript),
      m_seat(seat),
      m_cue(AddChild<scene::Element>(YOUR_TURN_CUE)),
      m_cueLabel(m_cue.AddChild<scene::Label>("Label", context.Texts().Get("YourTurn"))),
      m_hint(AddChild<scene::Element>(NO_PLAY_HINT)),
      m_hintLabel(m_hint.AddChild<scene::Label>("Label")) {
    SetDepth(OVER_HAND_DEPTH);
    m_cue.SetPosition(CUE_POS);
    look::AddBackground(m_cue, look::GREEN_BUTTON, CUE_SIZE);
    look::StyleText(m_cueLabel, CUE_TEXT_SIZE, look::TEXT_LIGHT);
    look::FitText(m_cueLabel, CUE_TEXT_SIZE, CUE_SIZE.x - 2 * look::BUTTON_TEXT_MARGIN);
    // Hidden to match the initial false of m_mayAct, so a turn already open at the first Follow
    // still counts as a beginning and shows the cue.
    m_cue.SetActive(false);
    m_hint.SetPosition(HINT_POS);
    look::StyleText(m_hintLabel, HINT_TEXT_SIZE, look::TEXT_DARK);
    m_hint.SetActive(false);
    // Last in the frame, after the timers and scheduled calls that move the turn on, so the
    // frame drawn next shows the turn as it is.
    context.AddFrameHook(AppContext::FramePhase::Tweens, Lifetime(), [this](double) { Follow(); });
}

void HumanTurnScript::Follow() {
    GameManagerScript* table = GameManagerScript::TableOf(m_seat);
    // Without a table the answer is no, which ends a running turn and hides button and hint.
    const bool mayAct = table && table->HumanMayAct();
    if (scene::Button* pass = m_seatScript.PassButton(); pass && pass->ActiveSelf() != mayAct)
        pass->SetActive(mayAct);
    m_seatScript.FollowHintButton(mayAct);
    if (mayAct != m_mayAct) {
        // Stored before the calls, so a Follow reached from inside them would not see the same
        // change twice.
        m_mayAct = mayAct;
        if (mayAct)
            TurnBegins();
        else
            TurnEnds();
    }
    ShowHint(mayAct);
}

void HumanTurnScript::TurnBegins() {
    m_seatScript.StartActiveTurn();
    auto& tweens = m_context.Get<scene::TweenManager>();
    // A fade-out still waiting from the last turn would otherwise hide the new cue.
    tweens.CancelAll(m_cue);
    m_cue.SetActive(true);
    // A cancelled fade can stop at any alpha, so the fade-in starts from a known one.
    m_cue.SetAlpha(0.0f);
    tweens.Fade(m_cue, 1.0f, CUE_FADE_IN);
    tweens.Fade(
        m_cue, 0.0f, CUE_FADE_OUT,
        scene::TweenOptions().After(CUE_FADE_IN + CUE_HOLD).OnComplete([this] { m_cue.SetActive(false); }));
}

// Played, passed, skipped, or the game moved on without him: the hand goes grey and small
// at once, not when the next seat starts.
void HumanTurnScript::TurnEnds() {
    m_seatScript.EndActiveTurn();
    m_context.Get<scene::TweenManager>().CancelAll(m_cue);
    m_cue.SetActive(false);
    GameManagerScript* table = GameManagerScript::TableOf(m_seat);
    // In other game states the hand is left alone.
    if (table && table->CurrentGameState() == GameState::GAME) {
        m_seat.MaskHand();
        m_seat.ScaleHand(false);
    }
}

void HumanTurnScript::ShowHint(bool mayAct) {
    GameManagerScript* table = GameManagerScript::TableOf(m_seat);
    // The order matters: the table is tested before it is used, and a non-empty pli is what makes
    // pli.Last() below valid.
    const bool shown = mayAct && table && !table->PliCards().IsEmpty() && m_seat.NoCardToPlay();
    if (!shown) {
        if (m_hint.ActiveSelf()) m_hint.SetActive(false);
        return;
    }
    const CardList& pli = table->PliCards();
    const std::string text = play_words::NoCardCanBeat(m_context.Texts(), table->CurrentPliCardToPlayCount(),
                                                       pli.Last()->CardValue());
    // Fitting the text and laying the background again is spared on frames where the message stays
    // the same.
    if (m_hint.ActiveSelf() && m_hintLabel.Text() == text) return;
    m_hint.SetActive(true);
    m_hintLabel.SetText(text);
    look::FitText(m_hintLabel, HINT_TEXT_SIZE, HINT_MAX_WIDTH);
    // Measured after fitting, so the bubble follows the final text: 400 by 40 gives 460 by 72.
    const scene::Vec2 size = m_hintLabel.Size();
    look::AddBackground(m_hint, "StatusBubble_9Patch",
                        {size.x + 2 * HINT_PADDING.x, size.y + 2 * HINT_PADDING.y});
}

}  // namespace zenarch
