/*
 * Writes a readable snapshot of the table to a numbered text file in the data folder.
 * WriteBugReport finds a free name, then asks BugReportText for the content; an empty result means
 * no report was written.
 */
#include "online/bug_report.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/deck.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

// Bounded: a folder that already holds this many reports gets no more.
constexpr int MAX_BUG_REPORTS = 1000;

}  // namespace

std::string BugReportText(GameManagerScript& table, MultiPlayerState state) {
    // Written with fmt: GCC's -O3 sees false overlaps in chains of std::string additions.
    std::string text = "Player think have a bug\n";
    auto out = std::back_inserter(text);
    // The round shown is one past those scored: with two rounds in the scores it prints 3.
    fmt::format_to(out, "game state: {}\nmultiplayer state: {}\nround: {}\ncurrent seat: {}\n",
                   GameStateName(table.CurrentGameState()), MultiPlayerStateName(state),
                   table.GameScores().size() + 1, table.CurrentPlayerGameIndex());
    for (int g = 0; g < table.PlayerCount(); ++g) {
        // Seats are listed by game index, the same order as the places in the round lines below.
        const GorlakPlayerScript& seat = table.PlayerOfGameIndex(g);
        fmt::format_to(out, "seat {} ({}) {}: {}\n", g, seat.IsHuman() ? "person" : "computer", seat.Name(),
                       seat.Hand.ToString());
    }
    fmt::format_to(out, "trick: {}\nplayed: {}\n", table.PliCards().ToString(),
                   table.Context().Get<Deck>().PlayedCards().ToString());
    for (std::size_t r = 0; r < table.GameScores().size(); ++r)
        fmt::format_to(out, "round {} places: {}\n", r + 1, fmt::join(table.GameScores()[r].Ranks, " "));
    return text;
}

std::optional<std::filesystem::path> WriteBugReport(GameManagerScript& table, MultiPlayerState state) {
    const std::filesystem::path folder = table.Context().Paths().dataFolder / "bug-reports";
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder, error);
    if (error) return std::nullopt;
    for (int n = 1; n <= MAX_BUG_REPORTS; ++n) {
        const std::filesystem::path file = folder / ("bug-report-" + std::to_string(n) + ".txt");
        // The lowest free number is taken, so with reports 1 and 3 present the new one becomes 2.
        if (std::filesystem::exists(file, error)) continue;
        std::ofstream out(file);
        out << BugReportText(table, state);
        // A file that could not be opened also ends here, as its stream stays failed through the
        // write.
        if (!out) return std::nullopt;
        return file;
    }
    return std::nullopt;
}

}  // namespace zenarch
