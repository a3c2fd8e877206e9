#pragma once

#include <string>

#include "players/computer_player.h"

namespace zenarch {

// A recorder of the computer player's reasoning, trick by trick, for a developer reading a
// round after the fact: the branches taken in a trick, the plays, and the winner of each
// round. Handed to the computer player as its trace sink, it notes the code of every
// branch label ("A2B" of "A2B - I not have 4 cards group") in the trick's text. The game
// itself does not use it.
class IADebug : public TraceSink {
public:
    void InitGame();
    void StartPliCard();
    void A() { Append("A"); }
    void B() { Append("B"); }
    void C() { Append("C"); }
    void D() { Append("D"); }
    void E() { Append("E"); }
    void F() { Append("F"); }
    void I() { Append("1"); }
    void II() { Append("2"); }
    void III() { Append("3"); }
    void IV() { Append("4"); }
    // A line break, the play's text, then the trick's letters in brackets, to the round text.
    void ShowPliCard(const std::string& playerCardString);
    // The round text, then "Winner: " and the name, each as a line of the report.
    void EndRound(const std::string& winnerName);

    // The code of a branch label, then a space, to the trick's text.
    void Trace(const char* label) override;

    const std::string& Report() const { return m_report; }
    const std::string& RoundText() const { return m_round; }
    const std::string& PliText() const { return m_pli; }

private:
    void Append(const char* text) { m_pli += text; }
    static void AddLine(std::string& to, const std::string& text) { to += text + "\n"; }

    std::string m_report;
    std::string m_round;
    std::string m_pli;
};

}  // namespace zenarch
