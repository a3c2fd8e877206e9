/*
 * Lets a bot send one kind of forbidden call through its room service. The table below ties the
 * kinds to their names on the command line. OnActionApplied is told of applied plays and passes,
 * waits for a fitting moment and hands over to Send, which builds the call from the table's
 * present state. A call the service does not take leaves m_sent false, so a later action tries
 * again.
 */
#include "tools/sim/online_cheat.h"

#include <array>

#include "core/deck.h"
#include "game/game_manager_script.h"
#include "online/remote_calls.h"
#include "platform/app_context.h"
#include "platform/room/room_service.h"

namespace zenarch::sim {

namespace {

struct CheatEntry {
    CheatKind kind;
    const char* name;
};
constexpr std::array<CheatEntry, 5> kCheats = {{{CheatKind::Seat, "seat"},
                                                {CheatKind::Kick, "kick"},
                                                {CheatKind::Deck, "deck"},
                                                {CheatKind::Exchange, "exchange"},
                                                {CheatKind::Index, "index"}}};

std::string Name(RemoteCalls call) { return std::string(RemoteCallName(call)); }

// A card of the deck that `hand` does not hold.
std::optional<CardRef> CardNotIn(AppContext& context, const CardList& hand) {
    // The undealt cards come first, then the played ones; other seats' hands are not searched.
    // With neither holding a fitting card the result is empty, and Send returns false.
    for (const CardRef& card : context.Get<Deck>().Cards())
        if (hand.IndexOfEqual(card) < 0) return card;
    for (const CardRef& card : context.Get<Deck>().PlayedCards())
        if (hand.IndexOfEqual(card) < 0) return card;
    return std::nullopt;
}

}  // namespace

std::optional<CheatKind> CheatFromName(const std::string& name) {
    for (const auto& entry : kCheats)
        if (name == entry.name) return entry.kind;
    return std::nullopt;
}

const char* CheatName(CheatKind kind) {
    for (const auto& entry : kCheats)
        if (entry.kind == kind) return entry.name;
    // Reached only by a value missing from kCheats, so a new kind needs its entry there.
    return "?";
}

void OnlineCheat::OnActionApplied() {
    if (m_sent || m_table.CurrentGameState() != GameState::GAME) return;
    // The first two actions return here; from the third on the cheat may go out, and the count
    // keeps growing while the bot itself is to play.
    if (++m_actions < ACTIONS_BEFORE) return;
    if (m_table.CurrentPlayerGameIndex() == m_table.LocalPlayerGameIndex()) return;
    m_sent = Send();
}

bool OnlineCheat::Send() {
    using room::Target;
    const int own = m_table.LocalPlayerGameIndex();
    switch (m_kind) {
        case CheatKind::Seat:
            return m_service.Call(Name(RemoteCalls::SyncPlayerPass), Target::AllViaServer,
                                  SeatCallArgs(m_table.CurrentPlayerGameIndex()));
        case CheatKind::Kick:
            // The call is addressed to the master alone, by the actor number the room gives at
            // this moment.
            return m_service.Call(Name(RemoteCalls::Kick), Target::Actor, {}, m_service.Room().master);
        case CheatKind::Deck: {
            std::vector<std::uint8_t> deck = m_table.Context().Get<Deck>().GetBytes();
            std::vector<std::uint8_t> played = m_table.Context().Get<Deck>().PlayedCards().GetBytes();
            deck.insert(deck.end(), played.begin(), played.end());
            for (const auto* seat : m_table.Players()) {
                const auto hand = seat->Hand.GetBytes();
                deck.insert(deck.end(), hand.begin(), hand.end());
            }
            // The undealt, played and held cards are joined and brought to 52 entries, so the list
            // has a full deck's length and its doubled entry is what is wrong with it.
            deck.resize(52, 0);
            if (deck.size() > 1) deck[1] = deck[0];
            return m_service.Call(Name(RemoteCalls::SyncRoundData), Target::AllViaServer, {deck});
        }
        case CheatKind::Exchange: {
            const CardList& hand = m_table.PlayerOfGameIndex(own).Hand;
            const auto stranger = CardNotIn(m_table.Context(), hand);
            if (!stranger) return false;
            return m_service.Call(Name(RemoteCalls::SyncCardExchange), Target::AllViaServer,
                                  SeatCardsCallArgs(m_service.Codecs(), own, CardList{*stranger}));
        }
        // The second pass goes out only when the service took the first; if either is not taken, a
        // later action sends the pair again from the start.
        case CheatKind::Index:
            return m_service.Call(Name(RemoteCalls::SyncPlayerPass), Target::AllViaServer, SeatCallArgs(4)) &&
                   m_service.Call(Name(RemoteCalls::SyncPlayerPass), Target::AllViaServer,
                                  {static_cast<std::uint8_t>(255)});
    }
    return false;
}

}  // namespace zenarch::sim
