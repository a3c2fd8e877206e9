/*
 * Gathers text at three levels: branch codes build up the trick's text, each play copies that into
 * the round's text, and the end of the round moves the round's text into the report.
 */
#include "players/ia_debug.h"

#include <string_view>

namespace zenarch {

void IADebug::InitGame() {
    m_report.clear();
    m_round.clear();
}

void IADebug::StartPliCard() { m_pli.clear(); }

void IADebug::ShowPliCard(const std::string& playerCardString) {
    // The trick's text is kept after the copy; StartPliCard empties it.
    m_round += "\n" + playerCardString + "[" + m_pli + "]";
}

void IADebug::EndRound(const std::string& winnerName) {
    AddLine(m_report, m_round);
    AddLine(m_report, "Winner: " + winnerName);
    m_round.clear();
}

void IADebug::Trace(const char* label) {
    const std::string_view text(label);
    // A label without " - " is taken whole, because find then returns npos.
    m_pli += text.substr(0, text.find(" - "));
    m_pli += ' ';
}

}  // namespace zenarch
