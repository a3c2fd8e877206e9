#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/grid.h"
#include "platform/scene/label.h"
#include "platform/scene/scroll_view.h"
#include "platform/scene/sprite.h"

namespace zenarch {

class AppContext;

// One table of a tournament round on a card: "Table n", the four seats' names (seat 0
// first) and, on the round results, each seat's points of the round.
class TournamentTableScript : public scene::Element {
public:
    explicit TournamentTableScript(std::string name);

    struct Seats {
        std::vector<std::string> names;
        int humanSeat = -1;  // -1 at a table without the human
        // Absent on the tables of a round not played yet.
        std::optional<std::vector<float>> scores;
    };
    void Setup(const std::string& header, const Seats& seats);

    scene::Label& HeaderLabel() { return *m_header; }
    scene::Label& PlayerNameLabel(int seat) { return *m_names[static_cast<std::size_t>(seat)]; }
    scene::Label& PlayerScoreLabel(int seat) { return *m_scores[static_cast<std::size_t>(seat)]; }

private:
    scene::Sprite* m_headerBand;
    scene::Label* m_header;
    std::array<scene::Label*, 4> m_names{};
    std::array<scene::Label*, 4> m_scores{};
};

// Every table of the round as cards in a scrolled grid, scrolled so that the human's table
// is in the middle when shown.
class TournamentTablesView : public scene::ScrollView {
public:
    explicit TournamentTablesView(AppContext& context);

    // The current record's tables; with `withScores`, each seat's points of this round and
    // the best of each table in the winner's colour.
    void Setup(bool withScores);
    TournamentTableScript& Table(int index) { return *m_cards[static_cast<std::size_t>(index)]; }
    int TableCount() const { return static_cast<int>(m_cards.size()); }

private:
    void CentreOn(int tableIndex);

    AppContext& m_context;
    scene::Grid& m_grid;
    std::vector<TournamentTableScript*> m_cards;
};

}  // namespace zenarch
