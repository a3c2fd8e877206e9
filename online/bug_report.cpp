#include "online/bug_report.h"

#include <fstream>
#include <system_error>

#include "core/deck.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

// Bounded: a folder that already holds this many reports gets no more.
constexpr int MAX_BUG_REPORTS = 1000;

}  // namespace

std::string BugReportText(GameManagerScript& table, MultiPlayerState state) {
    std::string text = "Player think have a bug\n";
    text += std::string("game state: ") + GameStateName(table.CurrentGameState()) + "\n";
    text += std::string("multiplayer state: ") + MultiPlayerStateName(state) + "\n";
    text += "round: " + std::to_string(table.GameScores().size() + 1) + "\n";
    text += "current seat: " + std::to_string(table.CurrentPlayerGameIndex()) + "\n";
    for (int g = 0; g < table.PlayerCount(); ++g) {
        const GorlakPlayerScript& seat = table.PlayerOfGameIndex(g);
        text += "seat " + std::to_string(g) + (seat.IsHuman() ? " (person) " : " (computer) ") + seat.Name() +
                ": " + seat.Hand.ToString() + "\n";
    }
    text += "trick: " + table.PliCards().ToString() + "\n";
    text += "played: " + table.Context().Get<Deck>().PlayedCards().ToString() + "\n";
    for (std::size_t r = 0; r < table.GameScores().size(); ++r) {
        text += "round " + std::to_string(r + 1) + " places:";
        // Appended in two steps: GCC 12 at -O3 warns falsely on " " + std::to_string(...).
        for (const std::int32_t place : table.GameScores()[r].Ranks) {
            text += ' ';
            text += std::to_string(place);
        }
        text += "\n";
    }
    return text;
}

std::optional<std::filesystem::path> WriteBugReport(GameManagerScript& table, MultiPlayerState state) {
    const std::filesystem::path folder = table.Context().Paths().dataFolder / "bug-reports";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return std::nullopt;
    for (int n = 1; n <= MAX_BUG_REPORTS; ++n) {
        const std::filesystem::path file = folder / ("bug-report-" + std::to_string(n) + ".txt");
        if (std::filesystem::exists(file, error)) continue;
        std::ofstream out(file);
        out << BugReportText(table, state);
        if (!out) return std::nullopt;
        return file;
    }
    return std::nullopt;
}

}  // namespace zenarch
