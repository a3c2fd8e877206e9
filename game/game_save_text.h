#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zenarch {

// The stored text of a game's finishing places: for each round, every entry of its ranks
// in game index order followed by ";", then "/" after the round ("0;2;1;/1;0;2;/").
namespace GameSaveText {

using Rounds = std::vector<std::vector<int>>;

std::string Format(const Rounds& rounds);

// Splits at "/" and ";" and drops empty pieces, so a missing trailing separator or a
// doubled one reads the same rounds. A piece that is not a decimal integer makes the whole
// text unreadable: a save is either read whole or not used.
std::optional<Rounds> Parse(std::string_view text);

}  // namespace GameSaveText
}  // namespace zenarch
