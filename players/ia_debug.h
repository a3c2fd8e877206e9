#pragma once

#include <string>

namespace zenarch {

// A recorder of the computer player's reasoning, trick by trick, for a developer reading a
// round after the fact: the letters of the branches taken in a trick, the plays, and the
// winner of each round. The game itself does not call it; its text lives in the app context.
class IADebug {
public:
    static void InitGame();
    static void StartPliCard();
    static void A() { Append("A"); }
    static void B() { Append("B"); }
    static void C() { Append("C"); }
    static void D() { Append("D"); }
    static void E() { Append("E"); }
    static void F() { Append("F"); }
    static void I() { Append("1"); }
    static void II() { Append("2"); }
    static void III() { Append("3"); }
    static void IV() { Append("4"); }
    // A line break, the play's text, then the trick's letters in brackets, to the round text.
    static void ShowPliCard(const std::string& playerCardString);
    // The round text, then "Winner: " and the name, each as a line of the report.
    static void EndRound(const std::string& winnerName);

    static const std::string& Report();
    static const std::string& RoundText();
    static const std::string& PliText();

private:
    struct Texts {
        std::string report;
        std::string round;
        std::string pli;
    };
    static Texts& Current();
    static void Append(const char* text) { Current().pli += text; }
    static void AddLine(std::string& to, const std::string& text) { to += text + "\n"; }
};

}  // namespace zenarch
