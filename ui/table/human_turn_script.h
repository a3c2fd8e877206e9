#pragma once

#include "platform/scene/element.h"
#include "platform/scene/label.h"

namespace zenarch {

class AppContext;
class GorlakPlayerScript;
class GorlakSeatScript;

// What the human's seat shows of his turn, computed in one place from the table's "may the
// human act now": the pass button, the brightness and size of his hand, the glow of his
// plate, a short "Your turn" cue when the turn comes to him, and the hand's message when
// none of its cards can beat the play on the table. It follows the table every frame, so
// nothing stays up after he has played, passed or been skipped, or through a new deal.
class HumanTurnScript : public scene::Element {
public:
    static constexpr const char* YOUR_TURN_CUE = "YourTurnCue";
    static constexpr const char* NO_PLAY_HINT = "NoPlayHint";

    HumanTurnScript(std::string name, AppContext& context, GorlakSeatScript& seatScript,
                    GorlakPlayerScript& seat);

    // Brings everything in line with the table now (also run every frame).
    void Follow();
    scene::Element& YourTurnCue() { return m_cue; }
    scene::Label& NoPlayHint() { return m_hintLabel; }
    bool HintShown() const { return m_hint.ActiveSelf(); }

private:
    void TurnBegins();
    void TurnEnds();
    void ShowHint(bool mayAct);

    AppContext& m_context;
    GorlakSeatScript& m_seatScript;
    GorlakPlayerScript& m_seat;
    scene::Element& m_cue;
    scene::Label& m_cueLabel;
    scene::Element& m_hint;
    scene::Label& m_hintLabel;
    bool m_mayAct = false;
};

}  // namespace zenarch
