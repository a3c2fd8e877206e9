/*
 * Runs a tournament on the app's shared TournoiGameData: it seats the entrants, turns each table's
 * deals into points, ranks by total and rotates the tables between rounds. A round expects one
 * ProcessTableResult call per table and then one NextRound, which advances the round and stores
 * the record. Tables hold competition indices, so scores and names are reached from a seat through
 * its table entry into RegisteredPlayers.
 */
#include "tournament/tournoi_manager_script.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/app_context.h"

namespace zenarch {

// GetWorldCupCity draws over the whole array, so the declared size must match the list: with fewer
// pairs than 20 the remaining entries would be empty and could be drawn.
const std::array<TournoiManagerScript::City, 20> TournoiManagerScript::WorldCupCities = {{
    {"Paris", "Paris"},           {"Moscou", "Moscow"},
    {"Londres", "London"},        {"Pékin", "Beijing"},
    {"Tokyo", "Tokyo"},           {"Bombay", "Bombay"},
    {"Berlin", "Berlin"},         {"Rome", "Rome"},
    {"Barcelone", "Barcelona"},   {"Madrid", "Madrid"},
    {"Bruxelles", "Brussels"},    {"Amsterdam", "Amsterdam"},
    {"New York", "New York"},     {"Montréal", "Montreal"},
    {"Mexico", "Mexico City"},    {"Buenos Aires", "Buenos aires"},
    {"Tunis", "Tunis"},           {"Alger", "Algiers"},
    {"Casablanca", "Casablanca"}, {"Genève", "Geneva"},
}};

const std::array<std::string_view, 16> TournoiManagerScript::FranceCupCities = {
    "Paris",    "Marseille", "Lyon",   "Toulouse", "Nice",     "Nantes",        "Strasbourg", "Montpellier",
    "Bordeaux", "Lille",     "Rennes", "Reims",    "Le Havre", "Saint-Étienne", "Toulon",     "Grenoble"};

TournoiManagerScript& TournoiManagerScript::Instance() {
    return AppContext::Active().Get<TournoiManagerScript>();
}

// Seats entrants in index order, four to a table. The round index and the place are left as they
// are, which is why the caller clears the record first. The numeric value of the type selects the
// entry in PlayersCount.
void TournoiManagerScript::Init(COMPETITION type) {
    TournoiGameData& record = Record();
    const int entrants = PlayersCount[static_cast<std::size_t>(type)];
    TableCount = entrants / TournoiGameData::SEATS;
    record.TournamentType = type;
    // Drawn before the loop because NewEntrant has to know which entrant is the human.
    record.HumanPlayerCompetitionIndex = m_context.Random().Range(0, entrants);
    record.RegisteredPlayers.clear();
    record.Tables.assign(static_cast<std::size_t>(TableCount), TournoiGameData::Table{});
    for (int i = 0; i < entrants; ++i) {
        record.RegisteredPlayers.push_back(
            TournoiMirloPlayer::NewEntrant(i == record.HumanPlayerCompetitionIndex));
        // Entrant 17 goes to table 17 / 4 = 4, seat 17 % 4 = 1.
        record.Tables[static_cast<std::size_t>(i / TournoiGameData::SEATS)]
                     [static_cast<std::size_t>(i % TournoiGameData::SEATS)] = i;
    }
}

// Takes just the table count. The other methods read the current record, so the one passed here
// should already be the current one.
void TournoiManagerScript::Init(const TournoiGameData& existing) {
    TableCount = static_cast<int>(existing.Tables.size());
}

bool TournoiManagerScript::IsTable(int tableIndex) const {
    return tableIndex >= 0 && tableIndex < static_cast<int>(Record().Tables.size());
}

// Gives copies in seat order, so changing them does not touch the record. A table that does not
// exist gives an empty list, and so do GetTableNames and GetTableRoundScores, which build on this.
std::vector<TournoiMirloPlayer> TournoiManagerScript::GetTablePlayers(int tableIndex) const {
    std::vector<TournoiMirloPlayer> players;
    if (!IsTable(tableIndex)) return players;
    const TournoiGameData& record = Record();
    for (const int index : record.Tables[static_cast<std::size_t>(tableIndex)])
        players.push_back(record.RegisteredPlayers[static_cast<std::size_t>(index)]);
    return players;
}

std::vector<std::string> TournoiManagerScript::GetTableNames(int tableIndex) const {
    std::vector<std::string> names;
    for (const TournoiMirloPlayer& player : GetTablePlayers(tableIndex)) names.push_back(player.Name());
    return names;
}

std::vector<float> TournoiManagerScript::GetTableRoundScores(int tableIndex) const {
    std::vector<float> scores;
    const auto round = static_cast<std::size_t>(Record().CurrentRoundIndex);
    // Scores grows by one entry per processed round, so in round 2 an entrant with two entries
    // shows 0 until ProcessTableResult appends the third.
    for (const TournoiMirloPlayer& player : GetTablePlayers(tableIndex))
        scores.push_back(round < player.Scores.size() ? player.Scores[round] : 0.0f);
    return scores;
}

int TournoiManagerScript::GetHumanPlayerIndexInTable() const {
    const TournoiGameData& record = Record();
    for (const TournoiGameData::Table& table : record.Tables)
        for (int seat = 0; seat < TournoiGameData::SEATS; ++seat)
            if (table[static_cast<std::size_t>(seat)] == record.HumanPlayerCompetitionIndex) return seat;
    return -1;
}

namespace {

// Accepts exactly the places 0 to 3, each once: {2, 0, 3, 1} sorts to 0, 1, 2, 3 and passes, while
// {0, 0, 2, 3} fails at place 1. The sort works on a copy because the order of Ranks says which
// seat took which place.
bool IsFinishingOrderOfFour(const RoundScore& deal) {
    if (deal.Ranks.size() != TournoiGameData::SEATS) return false;
    std::vector<std::int32_t> places = deal.Ranks;
    std::ranges::sort(places);
    for (int place = 0; place < TournoiGameData::SEATS; ++place)
        if (places[static_cast<std::size_t>(place)] != place) return false;
    return true;
}

}  // namespace

// Appends one score to each seat's entrant, even a 0 when no deal counted, so that the number of
// scores keeps matching the rounds played. Call it once per table and round: a second call would
// append another entry, and CheckRounds would refuse the record when it is next loaded.
void TournoiManagerScript::ProcessTableResult(int tableIndex, const std::vector<RoundScore>& tableScores) {
    if (!IsTable(tableIndex)) {
        m_context.Log().Write(fmt::format("Tournament table {} does not exist: result ignored", tableIndex));
        return;
    }
    std::array<int, TournoiGameData::SEATS> points{};
    for (std::size_t d = 0; d < tableScores.size(); ++d) {
        if (!IsFinishingOrderOfFour(tableScores[d])) {
            m_context.Log().Write(
                fmt::format("Tournament table {}: deal {} is no finishing order, left out", tableIndex, d));
            continue;
        }
        // Ranks {0, 1, 2, 3} give the seats 3, 2, 1 and 0 points; first place in five deals gives
        // 15, the MAX_ROUND_POINTS that ParseScore accepts.
        for (std::size_t s = 0; s < points.size(); ++s) points[s] += 3 - tableScores[d].Ranks[s];
    }
    TournoiGameData& record = Record();
    const TournoiGameData::Table& table = record.Tables[static_cast<std::size_t>(tableIndex)];
    for (std::size_t s = 0; s < points.size(); ++s)
        record.RegisteredPlayers[static_cast<std::size_t>(table[s])].Scores.push_back(
            static_cast<float>(points[s]));
}

// Inserts each entrant before the first one placed with a strictly smaller total. Totals 5, 8, 5
// build [0], then [1, 0], then [1, 0, 2]; with <= instead of < the later of two equals would move
// ahead.
std::vector<int> TournoiManagerScript::PlayerCompetitionIndexByRank() const {
    const std::vector<TournoiMirloPlayer>& players = Record().RegisteredPlayers;
    std::vector<int> ranking;
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        const float total = players[static_cast<std::size_t>(i)].TotalScore();
        const auto lower = std::ranges::find_if(ranking, [&](int placed) {
            return players[static_cast<std::size_t>(placed)].TotalScore() < total;
        });
        ranking.insert(lower, i);
    }
    return ranking;
}

std::vector<TournoiMirloPlayer> TournoiManagerScript::GetWinners() const {
    std::vector<TournoiMirloPlayer> winners;
    const std::vector<int> ranking = PlayerCompetitionIndexByRank();
    for (std::size_t k = 0; k < ranking.size() && k < 3; ++k)
        winners.push_back(Record().RegisteredPlayers[static_cast<std::size_t>(ranking[k])]);
    return winners;
}

int TournoiManagerScript::GetHumanPlayerRank() const {
    const std::vector<int> ranking = PlayerCompetitionIndexByRank();
    const auto found = std::ranges::find(ranking, Record().HumanPlayerCompetitionIndex);
    return static_cast<int>(found - ranking.begin());
}

// Positions simply count the rows, so entrants with equal totals still get different numbers.
std::vector<std::array<std::string, 4>> TournoiManagerScript::GetTournamentScores() const {
    std::vector<std::array<std::string, 4>> rows;
    const std::vector<int> ranking = PlayerCompetitionIndexByRank();
    for (std::size_t k = 0; k < ranking.size(); ++k) {
        const TournoiMirloPlayer& entrant = Record().RegisteredPlayers[static_cast<std::size_t>(ranking[k])];
        rows.push_back({std::to_string(k + 1), entrant.Name(), fmt::format("{}", entrant.TotalScore()),
                        entrant.IsHumanPlayer ? "1" : "0"});
    }
    return rows;
}

// Each seat column is shifted as a whole, so nobody is lost or seated twice. With five tables
// filled in index order, new table 0 takes 16 from table 4, 13 from table 3, keeps 2, and takes 11
// from table 2. The result goes to a new vector because later tables still read the old seats.
std::vector<TournoiGameData::Table> TournoiManagerScript::RotatedTables(
    const std::vector<TournoiGameData::Table>& tables) {
    const int n = static_cast<int>(tables.size());
    const auto from = [&](int t, int shift, int seat) {
        // % keeps the sign of a negative left side, hence the added n: for t = 0, shift -2 and n =
        // 5, -2 becomes 3. With no tables the loop below does not run, so there is no division by
        // zero.
        return tables[static_cast<std::size_t>(((t + shift) % n + n) % n)][static_cast<std::size_t>(seat)];
    };
    std::vector<TournoiGameData::Table> rotated(tables.size());
    for (int t = 0; t < n; ++t)
        rotated[static_cast<std::size_t>(t)] = {from(t, -1, 0), from(t, -2, 1), from(t, 0, 2), from(t, 2, 3)};
    return rotated;
}

// Call it after every table of the round is scored, since a stored record must have as many scores
// per entrant as its round index. The record in memory has already moved on when the save fails,
// so to retry, call SaveData; a second NextRound would skip a round.
bool TournoiManagerScript::NextRound() {
    TournoiGameData& record = Record();
    record.CurrentRoundIndex += 1;
    record.Tables = RotatedTables(record.Tables);
    return SaveData();
}

std::string TournoiManagerScript::GetWorldCupCity() {
    AppContext& context = AppContext::Active();
    const City& city = WorldCupCities[static_cast<std::size_t>(
        context.Random().Range(0, static_cast<int>(WorldCupCities.size())))];
    return std::string(context.Texts().IsFrench() ? city.fr : city.en);
}

}  // namespace zenarch
