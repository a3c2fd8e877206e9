/*
 * Turns a trophy into comma-separated text and back. A gold national trophy without a place is
 * written "0,2,"; reading drops the empty last piece and restores an empty place, so both forms
 * agree.
 */
#include "profile/tournament_trophy.h"

#include "core/text_pieces.h"

namespace zenarch {

std::string TournamentTrophy::ToSaveString() const {
    return std::to_string(static_cast<int>(Class)) + "," + std::to_string(static_cast<int>(Competition)) +
           "," + Id;
}

std::optional<TournamentTrophy> TournamentTrophy::FromString(std::string_view text) {
    const auto pieces = SplitDroppingEmpty(text, ',');
    if (pieces.size() < 2) return std::nullopt;
    const auto trophyClass = ParseInt32(pieces[0]);
    const auto competition = ParseInt32(pieces[1]);
    // Both ranges are checked before the casts below, since a cast would accept any number.
    if (!trophyClass || *trophyClass < 0 || *trophyClass >= CLASS_COUNT) return std::nullopt;
    if (!competition || !IsCompetitionValue(*competition)) return std::nullopt;
    TournamentTrophy trophy(static_cast<CLASS>(*trophyClass),
                            static_cast<TournamentCompetition>(*competition),
                            pieces.size() > 2 ? std::string(pieces[2]) : std::string());
    return trophy;
}

}  // namespace zenarch
