#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zenarch {

// The finishing order of one round, and the titles that finishing positions carry.
class RoundScore {
public:
    enum TITLE : std::int32_t {
        ZENARCH = 0,
        VICE_ZENARCH = 1,
        MINISTRE = 2,
        SECRETAIRE = 3,
        CONCIERGE = 4,
        VICE_GORLAK = 5,
        GORLAK = 6,
    };
    static constexpr int TITLE_COUNT = 7;

    // Entry n lists the titles of positions 0 to n - 1 at a table of n players; entries
    // 0, 1 and 2 are empty (no table is that small).
    static const std::array<std::span<const TITLE>, 8> ByPlayerCountTitles;

    // Entry g: the finishing position of the player with game index g (0 first out).
    std::vector<std::int32_t> Ranks;

    RoundScore() = default;
    // The header text is not kept.
    explicit RoundScore(const std::string& header);

    // The title of `position` at a table of `playerCount`; absent outside the table.
    static std::optional<TITLE> TitleOf(int position, int playerCount);
    // The points a round gives the seat that finished at `position`: one for every seat
    // that finished after it (the last out gets none). 0 outside the table.
    static int PointsOf(int position, int playerCount);
    // The localised name of a title; empty for a number that is not a title.
    static std::string GetTitleLabel(int title);
};

}  // namespace zenarch
