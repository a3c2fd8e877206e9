/*
 * Maps a finishing position to a title, to points and to a localised label. Titles come from one
 * fixed list per table size, reached through an array indexed by player count. Points are computed
 * from the position alone and do not depend on the titles.
 */
#include "core/round_score.h"

#include "platform/app_context.h"

namespace zenarch {
namespace {

using T = RoundScore::TITLE;
using Titles = std::span<const T>;

// First out is always Zenarch and last out Gorlak; from four players on, the second and
// the second-to-last are their vices.
constexpr T TITLES_3[] = {T::ZENARCH, T::SECRETAIRE, T::GORLAK};
constexpr T TITLES_4[] = {T::ZENARCH, T::VICE_ZENARCH, T::VICE_GORLAK, T::GORLAK};
constexpr T TITLES_5[] = {T::ZENARCH, T::VICE_ZENARCH, T::SECRETAIRE, T::VICE_GORLAK, T::GORLAK};
constexpr T TITLES_6[] = {T::ZENARCH,   T::VICE_ZENARCH, T::SECRETAIRE,
                          T::CONCIERGE, T::VICE_GORLAK,  T::GORLAK};
constexpr T TITLES_7[] = {T::ZENARCH,   T::VICE_ZENARCH, T::MINISTRE, T::SECRETAIRE,
                          T::CONCIERGE, T::VICE_GORLAK,  T::GORLAK};

// Indexed by the numeric TITLE value, so the order must follow the enum; a swapped pair would show
// the wrong name without any error.
constexpr std::array<const char*, RoundScore::TITLE_COUNT> TITLE_KEYS = {
    "Zenarch", "ViceZenarch", "Ministre", "Secretaire", "Concierge", "ViceGorlak", "Gorlak"};

}  // namespace

// The spans own nothing and point at the constant lists above. The index is the player count
// itself, so each list must sit at the entry equal to its length.
const std::array<Titles, 8> RoundScore::ByPlayerCountTitles = {Titles(), Titles(), Titles(), TITLES_3,
                                                               TITLES_4, TITLES_5, TITLES_6, TITLES_7};

RoundScore::RoundScore(const std::string&) {}

std::optional<RoundScore::TITLE> RoundScore::TitleOf(int position, int playerCount) {
    if (playerCount < 0 || playerCount >= static_cast<int>(ByPlayerCountTitles.size())) return std::nullopt;
    const auto titles = ByPlayerCountTitles[static_cast<std::size_t>(playerCount)];
    // This also rejects tables of 0 to 2 players, whose lists are empty, so no position passes.
    if (position < 0 || position >= static_cast<int>(titles.size())) return std::nullopt;
    return titles[static_cast<std::size_t>(position)];
}

int RoundScore::PointsOf(int position, int playerCount) {
    if (position < 0 || position >= playerCount) return 0;
    // At a table of 5, position 0 earns 4 points, position 1 earns 3 and position 4 earns 0.
    return playerCount - 1 - position;
}

std::string RoundScore::GetTitleLabel(int title) {
    if (title < 0 || title >= TITLE_COUNT) return "";
    return AppContext::Active().Texts().Get(TITLE_KEYS[static_cast<std::size_t>(title)]);
}

}  // namespace zenarch
