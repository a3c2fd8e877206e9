/*
 * Converts a tournament record to the two texts kept in the preferences and back, checking
 * everything on the way in. Entrants are written as name;sex;scores and tables as four competition
 * indices, with / closing each entry. Parse fills a local record in steps that build on each
 * other: numbers, entrants, tables, rounds. The first failed check ends it with a message, so a
 * caller gets either a complete record or a reason.
 */
#include "tournament/tournoi_record_text.h"

#include <cmath>
#include <set>

#include "core/text_pieces.h"
#include "tournament/tournoi_manager_script.h"

namespace zenarch::TournoiRecordText {

namespace {

using Failure = std::string;

// Scores are stored in tenths, cut toward zero: 12 points become 120.
std::string ScoresText(const std::vector<float>& scores) {
    return JoinEachFollowedBy(scores, '|', [](float score) {
        return std::to_string(static_cast<long long>(std::trunc(static_cast<double>(score) * 10.0)));
    });
}

// A round's points in tenths: a whole number of points from 0 to 15.
std::optional<float> ParseScore(std::string_view piece) {
    // 70 gives 7 points; 75 is refused as a part of a point, and 160 as more than 15 points.
    const std::optional<std::int32_t> tenths = ParseInt32(piece);
    if (!tenths || *tenths < 0 || *tenths > TournoiGameData::MAX_ROUND_POINTS * 10 || *tenths % 10 != 0)
        return std::nullopt;
    return static_cast<float>(*tenths / 10);
}

// Needs the human index already set in the record, since an entrant's position decides whether it
// is the human. That index is still unchecked here: one out of range marks nobody, and Parse
// refuses it afterwards.
std::optional<Failure> ParseEntrants(const StoredValues& values, TournoiGameData& record) {
    const std::vector<std::string_view> pieces = SplitDroppingEmpty(values.players, '/');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::vector<std::string_view> fields = SplitDroppingEmpty(pieces[i], ';');
        const std::optional<std::int32_t> sex = fields.size() >= 2 ? ParseInt32(fields[1]) : std::nullopt;
        if (!sex || (*sex != 0 && *sex != 1)) return "entrant " + std::to_string(i) + " has no name and sex";
        std::vector<float> scores;
        // Before the first round is scored the scores field is empty and gets dropped by the
        // split, leaving two fields; that is a valid entrant without scores.
        if (fields.size() > 2) {
            for (const std::string_view piece : SplitDroppingEmpty(fields[2], '|')) {
                const std::optional<float> score = ParseScore(piece);
                if (!score) return "entrant " + std::to_string(i) + " has a score that is not 0 to 15 points";
                scores.push_back(*score);
            }
        }
        const bool human = static_cast<int>(i) == record.HumanPlayerCompetitionIndex;
        record.RegisteredPlayers.push_back(TournoiMirloPlayer::Restored(
            std::string(fields[0]), static_cast<KovoPlayer::PlayerSex>(*sex), std::move(scores), human));
    }
    return std::nullopt;
}

// Runs after ParseEntrants, because the entrant count bounds the seat indices and sets the number
// of tables expected.
std::optional<Failure> ParseTables(const StoredValues& values, TournoiGameData& record) {
    const int entrants = static_cast<int>(record.RegisteredPlayers.size());
    std::set<int> seated;
    for (const std::string_view piece : SplitDroppingEmpty(values.tables, '/')) {
        const std::vector<std::string_view> fields = SplitDroppingEmpty(piece, ';');
        if (fields.size() != TournoiGameData::SEATS) return "a table has not four seats";
        TournoiGameData::Table table{};
        for (std::size_t s = 0; s < fields.size(); ++s) {
            const std::optional<std::int32_t> index = ParseInt32(fields[s]);
            if (!index || *index < 0 || *index >= entrants) return "a seat names no entrant";
            if (!seated.insert(*index).second) return "an entrant sits at two seats";
            table[s] = *index;
        }
        record.Tables.push_back(table);
    }
    // TotalRounds is entrants / 4, which is also the number of tables. With 20 entrants, 5 tables
    // of four different indices can only hold all 20, so no separate search for unseated entrants
    // is needed.
    if (static_cast<int>(record.Tables.size()) != record.TotalRounds())
        return "the tables do not seat every entrant";
    return std::nullopt;
}

// The round may equal TotalRounds, as in a finished tournament whose result is still to be shown.
// The score count must match exactly: a record stored after a table was scored but before
// NextRound, say three scores at round index 2, is refused.
std::optional<Failure> CheckRounds(const TournoiGameData& record) {
    if (record.CurrentRoundIndex < 0 || record.CurrentRoundIndex > record.TotalRounds())
        return "the round is outside the tournament";
    for (const TournoiMirloPlayer& entrant : record.RegisteredPlayers)
        if (static_cast<int>(entrant.Scores.size()) != record.CurrentRoundIndex)
            return "an entrant's scores do not match the rounds played";
    return std::nullopt;
}

}  // namespace

// Name() and Sex() are used rather than the fields, so the human is written with the profile's
// current values.
std::string EntrantsText(const TournoiGameData& record) {
    std::string text;
    for (const TournoiMirloPlayer& entrant : record.RegisteredPlayers)
        text += entrant.Name() + ";" + std::to_string(static_cast<int>(entrant.Sex())) + ";" +
                ScoresText(entrant.Scores) + "/";
    return text;
}

std::string TablesText(const TournoiGameData& record) {
    std::string text;
    for (const TournoiGameData::Table& table : record.Tables)
        text += JoinEachFollowedBy(table, ';', [](int index) { return std::to_string(index); }) + "/";
    return text;
}

std::variant<TournoiGameData, std::string> Parse(const StoredValues& values) {
    if (!values.humanIndex || !values.roundIndex || !values.type) return Failure("a number is missing");
    // Comes before the cast and before the level is used as an index into PlayersCount.
    if (!IsCompetitionValue(*values.type)) return Failure("the level is not 0 to 3");
    TournoiGameData record;
    record.TournamentType = static_cast<TournamentCompetition>(*values.type);
    record.HumanPlayerCompetitionIndex = *values.humanIndex;
    record.CurrentRoundIndex = *values.roundIndex;
    record.TournamentPlaceId = values.placeId;
    if (auto failure = ParseEntrants(values, record)) return *failure;
    // The count is checked before the tables are read, because the table check relies on a
    // multiple of four, which every PlayersCount value is.
    const int expected = TournoiManagerScript::PlayersCount[static_cast<std::size_t>(*values.type)];
    if (static_cast<int>(record.RegisteredPlayers.size()) != expected)
        return Failure("the level has " + std::to_string(expected) + " entrants, the record " +
                       std::to_string(record.RegisteredPlayers.size()));
    if (record.HumanPlayerCompetitionIndex < 0 || record.HumanPlayerCompetitionIndex >= expected)
        return Failure("the human is no entrant");
    if (auto failure = ParseTables(values, record)) return *failure;
    if (auto failure = CheckRounds(record)) return *failure;
    return record;
}

}  // namespace zenarch::TournoiRecordText
