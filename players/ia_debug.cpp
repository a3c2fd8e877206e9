#include "players/ia_debug.h"

#include "platform/app_context.h"

namespace zenarch {

IADebug::Texts& IADebug::Current() { return AppContext::Active().Get<Texts>(); }

void IADebug::InitGame() {
    Current().report.clear();
    Current().round.clear();
}

void IADebug::StartPliCard() { Current().pli.clear(); }

void IADebug::ShowPliCard(const std::string& playerCardString) {
    Texts& texts = Current();
    texts.round += "\n" + playerCardString + "[" + texts.pli + "]";
}

void IADebug::EndRound(const std::string& winnerName) {
    Texts& texts = Current();
    AddLine(texts.report, texts.round);
    AddLine(texts.report, "Winner: " + winnerName);
    texts.round.clear();
}

const std::string& IADebug::Report() { return Current().report; }

const std::string& IADebug::RoundText() { return Current().round; }

const std::string& IADebug::PliText() { return Current().pli; }

}  // namespace zenarch
