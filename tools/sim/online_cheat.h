#pragma once

#include <optional>
#include <string>

namespace zenarch {
class GameManagerScript;
namespace room {
class RoomService;
}
}  // namespace zenarch

namespace zenarch::sim {

// The forbidden calls a bot can send straight through its room service, past its own
// table's checks, to show that every peer refuses them alike and the game goes on.
enum class CheatKind {
    Seat,      // a pass in the name of another player's seat
    Kick,      // a Kick from a peer that is not the master
    Deck,      // a round's deck from a peer that is not the master, one card twice
    Exchange,  // a gift of cards the seat does not hold
    Index,     // passes for seats off the table (4 and 255 at four seats)
};
std::optional<CheatKind> CheatFromName(const std::string& name);
const char* CheatName(CheatKind kind);
inline constexpr const char* CHEAT_NAMES = "seat|kick|deck|exchange|index";

// Sends its forbidden call once, at the first moment it fits: in the first round's play,
// a few actions in, while another seat is to play.
class OnlineCheat {
public:
    // Actions applied in the round before the call goes out.
    static constexpr int ACTIONS_BEFORE = 3;

    OnlineCheat(CheatKind kind, GameManagerScript& table, room::RoomService& service)
        : m_kind(kind), m_table(table), m_service(service) {}

    // After each play or pass this peer applied.
    void OnActionApplied();
    bool Sent() const { return m_sent; }

private:
    bool Send();

    CheatKind m_kind;
    GameManagerScript& m_table;
    room::RoomService& m_service;
    int m_actions = 0;
    bool m_sent = false;
};

}  // namespace zenarch::sim
