/*
 * Plays one game undisturbed and a second one with bad calls thrown in, then requires every peer's
 * log of the second to equal the log of the first. Each Forgery waits for its moment, either the
 * person's turn or his exchange, and is then sent through a seated peer's own client. PersonsTurn
 * and PersonsExchange find those moments, and the small helpers below build the arguments. The
 * comparison only works if both games are dealt and played alike.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/card_text.h"
#include "online/remote_calls.h"
#include "online_table_fixture.h"

namespace zenarch::test {
namespace {

// Calls that no honest peer sends, made through the clients of the table's own peers (the
// server stamps each with its true sender). Every peer must refuse or drop each one alike:
// the game then ends as the same game without them does.
class RefusedCallsTest : public OnlineTableFixture {
protected:
    static constexpr int PERSON = 3;  // his turn timer plays him, so his turns and his exchange last

    struct Forgery {
        std::string name;
        std::function<bool()> when;  // the moment it is made
        std::function<void()> make;
    };

    // Four peers, the last one a person whose exchange takes its full time.
    void SeatTable() {
        // Only the person's peer gets the slow exchange; it keeps the exchange open long enough
        // for a call to be made during it.
        ASSERT_TRUE(SeatPeersWith(4, PERSON, [&](OnlinePeer& peer, int i) {
            if (i == PERSON) Settings::Current(peer.context).DebugFastExchange = false;
        }));
        ASSERT_TRUE(StartGame());
    }

    std::vector<std::string> PlayClean() {
        SeatTable();
        EXPECT_TRUE(PlayToTheEnd());
        // The log is copied before the peers are cleared, because it belongs to one of them.
        // Clearing them leaves an empty table for the second game.
        std::vector<std::string> log = Master().gameLog;
        peers.clear();
        return log;
    }

    bool PersonsTurn() {
        // All four peers must already agree that it is the person's turn. Otherwise a call could
        // meet peers at different points of the game, and they might refuse it for different
        // reasons.
        for (auto& peer : peers)
            if (peer->table.CurrentGameState() != GameState::GAME ||
                peer->table.CurrentPlayerGameIndex() != PERSON)
                return false;
        return Peer(PERSON).online->CurrentMpState() == MultiPlayerState::LocalAction;
    }
    bool PersonsExchange() {
        // The state alone is not enough: he must also have cards to give, or there would be no
        // exchange to disturb.
        return Peer(PERSON).online->CurrentMpState() == MultiPlayerState::LocalExchange &&
               Peer(PERSON).table.HumanPlayerScript().CardsToExchangeCount > 0;
    }

    bool Call(int from, RemoteCalls call, std::vector<room::Value> args) {
        return Peer(from).client->Call(std::string(RemoteCallName(call)), room::Target::AllViaServer,
                                       std::move(args));
    }
    std::vector<room::Value> SeatCards(int from, int seat, const CardList& cards) {
        // The sender and the seat are independent: `from` only picks the client whose codecs
        // encode the cards, while `seat` is what the call claims. That lets peer 1 send a play for
        // seat 2.
        return SeatCardsCallArgs(Peer(from).client->Codecs(), seat, cards);
    }
    // A card the person does not hold.
    CardList NotHeldByThePerson() {
        const GorlakPlayerScript& other = Master().table.PlayerOfGameIndex(0);
        CardList cards;
        // A card in another player's hand cannot be in the person's. Seat 0 may already have
        // finished, in which case seat 1 supplies the card.
        cards.Add(other.Hand.IsEmpty() ? Master().table.PlayerOfGameIndex(1).Hand[0] : other.Hand[0]);
        return cards;
    }
    CardList PersonsCards(int count) {
        return Peer(PERSON).table.HumanPlayerScript().Hand.GetRange(0, count);
    }
};

TEST_F(RefusedCallsTest, NoForgedCallChangesAnyPeerAndTheGameEndsAsWithoutThem) {
    // The undisturbed game comes first and gives the expected log. An empty one would make the
    // comparison at the end worthless.
    const std::vector<std::string> clean = PlayClean();
    ASSERT_FALSE(clean.empty());
    SeatTable();
    // Gives the first `cards` cards of a fixed full deck as one byte array argument, so deckOf(51)
    // lacks only the last card, 13Q.
    const auto deckOf = [&](int cards) {
        std::vector<std::uint8_t> bytes;
        for (const CardRef& card :
             CardsFromText("1C 2C 3C 4C 5C 6C 7C 8C 9C 10C 11C 12C 13C 1T 2T 3T 4T 5T 6T "
                           "7T 8T 9T 10T 11T 12T 13T 1P 2P 3P 4P 5P 6P 7P 8P 9P 10P 11P "
                           "12P 13P 1Q 2Q 3Q 4Q 5Q 6Q 7Q 8Q 9Q 10Q 11Q 12Q 13Q"))
            if (static_cast<int>(bytes.size()) < cards) bytes.push_back(card->ByteValue());
        return std::vector<room::Value>{bytes};
    };
    const auto turn = [&] { return PersonsTurn(); };
    // Some calls come from the wrong sender, others from the right one with wrong content. Peer 1
    // sends a full deck although it is not the master, while the master sends one of 51 cards. The
    // person himself plays a card he does not hold, so owning the seat is not enough.
    const std::vector<Forgery> forgeries = {
        {"a pass for another player's seat", turn,
         [&] { Call(1, RemoteCalls::SyncPlayerPass, SeatCallArgs(0)); }},
        {"a play for another player's seat", turn,
         [&] { Call(1, RemoteCalls::SyncPlayCard, SeatCards(1, 2, PersonsCards(1))); }},
        {"a pass of a seat out of its turn", turn,
         [&] { Call(1, RemoteCalls::SyncPlayerPass, SeatCallArgs(1)); }},
        {"a play of cards the seat does not hold", turn,
         [&] { Call(PERSON, RemoteCalls::SyncPlayCard, SeatCards(PERSON, PERSON, NotHeldByThePerson())); }},
        {"seat 4 at a table of four", turn,
         [&] { Call(1, RemoteCalls::SyncPlayerPass, {room::Value(std::uint8_t{4})}); }},
        {"seat 255", turn, [&] { Call(1, RemoteCalls::SyncPlayerPass, {room::Value(std::uint8_t{255})}); }},
        {"a ready signal in another's name", turn,
         [&] { Call(2, RemoteCalls::SyncClientReadyForNextRound, SeatCallArgs(1)); }},
        {"a deck from a client", turn, [&] { Call(1, RemoteCalls::SyncRoundData, deckOf(52)); }},
        {"a deck of 51 cards from the master", turn,
         [&] { Call(0, RemoteCalls::SyncRoundData, deckOf(51)); }},
        {"the game's start again, in play", turn, [&] { Call(0, RemoteCalls::SyncGameStartAfterLobby, {}); }},
        {"the game's start from a client", turn, [&] { Call(2, RemoteCalls::SyncGameStartAfterLobby, {}); }},
        {"the seats again, in play", turn,
         [&] {
             // The records are those of the real table and the master sends them, so the sender
             // and the seats are right and the moment is what is wrong. Only peer 2 receives this
             // call.
             GameData data;
             for (int g = 0; g < 4; ++g)
                 data.Players.push_back(*Master().table.PlayerOfGameIndex(g).PlayerData);
             data.TargetPlayerGameIndex = 2;
             const auto record = Master().client->Codecs().Make(data);
             ASSERT_TRUE(record);
             Master().client->Call("SyncGameData", room::Target::Actor, {*record},
                                   Peer(2).client->LocalActor());
         }},
        {"an exchange in another's name", [&] { return PersonsExchange(); },
         [&] { Call(1, RemoteCalls::SyncCardExchange, SeatCards(1, 0, CardList())); }},
        {"an exchange of too many cards", [&] { return PersonsExchange(); },
         [&] { Call(PERSON, RemoteCalls::SyncCardExchange, SeatCards(PERSON, PERSON, PersonsCards(5))); }},
    };
    std::size_t next = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The calls are made in list order, at most one per check. The two exchange cases come
            // last, so they wait for an exchange that follows all the turn cases.
            if (next < forgeries.size() && forgeries[next].when()) {
                SCOPED_TRACE(forgeries[next].name);
                forgeries[next++].make();
            }
            // If the game ended before the last call was made, this would stay false and the wait
            // would fail at its frame limit, so no case is skipped unnoticed.
            return next == forgeries.size() && EveryGameOver();
        },
        GAME_FRAMES, "every forgery is made and every game ends"));
    for (std::size_t i = 0; i < peers.size(); ++i) {
        EXPECT_EQ(Peer(i).gameLog, clean) << "peer " << i;
        // A lower bound, not an exact count, since not every call reaches every peer. It shows
        // that the calls did arrive and were turned down.
        EXPECT_GE(Peer(i).refusals.size(), 8u) << Peer(i).Describe();
    }
}

}  // namespace
}  // namespace zenarch::test
