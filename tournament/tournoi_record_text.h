#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "tournament/tournoi_game_data.h"

namespace zenarch {

// The text forms of the stored tournament record. Entrants: "name;sex;" then each score in
// tenths followed by "|", then "/". Tables: each seat's competition index followed by ";",
// then "/".
namespace TournoiRecordText {

std::string EntrantsText(const TournoiGameData& record);
std::string TablesText(const TournoiGameData& record);

// The six stored values, as read from the store.
struct StoredValues {
    std::string players;
    std::string tables;
    std::optional<int> humanIndex;
    std::optional<int> roundIndex;
    std::optional<int> type;
    std::string placeId;
};

// The record the values describe, or why they cannot be one: every check a record must pass
// before a tournament continues (entrant count of its level, tables covering every entrant
// once, the human an entrant, the round within the tournament, every entrant's scores for
// each round played, whole numbers of 0 to 15 points).
std::variant<TournoiGameData, std::string> Parse(const StoredValues& values);

}  // namespace TournoiRecordText

}  // namespace zenarch
