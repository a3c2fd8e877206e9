/*
 * Compares the seat's last rank and the number of players with what the badge last showed, and
 * rebuilds it only when one of them differs. RoundScore turns the pair into a title or none, and
 * none hides the badge.
 */
#include "ui/table/seat_title_badge.h"

#include "core/round_score.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "players/gorlak_player_script.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"

namespace zenarch {
namespace {

namespace look = table_look;

// On the plate's upper edge, between the connection and dealer markers.
constexpr scene::Vec2 BADGE_POS{0.0f, 56.0f};
constexpr float BADGE_TEXT_SIZE = 24.0f;
constexpr float BADGE_MAX_TEXT_WIDTH = 170.0f;
constexpr scene::Vec2 BADGE_PADDING{16.0f, 6.0f};
constexpr int BADGE_DEPTH = 2;

}  // namespace

SeatTitleBadge::SeatTitleBadge(std::string name, AppContext& context, GorlakPlayerScript& seat)
    : scene::Element(std::move(name)),
      m_context(context),
      m_seat(seat),
      m_label(AddChild<scene::Label>("Label")) {
    SetPosition(BADGE_POS);
    SetDepth(BADGE_DEPTH);
    look::StyleText(m_label, BADGE_TEXT_SIZE, look::TEXT_DARK);
    m_label.SetDepth(1);
    // Hidden to agree with the initial m_shownRank and m_shownPlayers: while there is no table
    // Follow returns early and would not hide it.
    SetActive(false);
    // Follow has to keep running while the badge is hidden, since it is also what shows it again.
    context.Schedule().AddUpdate(Lifetime(), [this](double) { Follow(); });
}

void SeatTitleBadge::Follow() {
    const GameManagerScript* table = GameManagerScript::TableOf(m_seat);
    const int players = table ? table->PlayerCount() : 0;
    // A new game starts without titles, whatever the seats kept from the last one.
    const int rank = table && !table->GameScores().empty() ? m_seat.LastRank : -1;
    // The player count is compared too, because the title depends on both numbers.
    if (rank == m_shownRank && players == m_shownPlayers) return;
    m_shownRank = rank;
    m_shownPlayers = players;
    const auto title = RoundScore::TitleOf(rank, players);
    SetActive(title.has_value());
    if (!title) return;
    m_label.SetText(RoundScore::GetTitleLabel(*title));
    look::FitText(m_label, BADGE_TEXT_SIZE, BADGE_MAX_TEXT_WIDTH);
    const scene::Vec2 size = m_label.Size();
    // Sized from the fitted text: one 170 wide gives a badge of 170 + 2 * 16 = 202.
    look::AddBackground(*this, "StatusBubble_9Patch",
                        {size.x + 2 * BADGE_PADDING.x, size.y + 2 * BADGE_PADDING.y});
}

}  // namespace zenarch
