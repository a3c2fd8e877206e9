#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/card_list.h"
#include "core/trick_rules.h"
#include "players/computer_player.h"
#include "players/gorlak_player.h"
#include "players/seat_display.h"
#include "players/seat_table.h"

namespace zenarch {

// One place at the table: who sits there, the hand held during a round, the state of the
// seat in the current trick (passed), the status shown beside it, the dealer marker, the
// cards chosen for the exchange and the highlight of the seat whose turn it is. A seat
// played by the computer decides through the pure ComputerPlayer::ChooseCards on a view it
// builds of its hand and its table (gorlak_player_script_computer.cpp).
//
// Seats belong to their table, which they see through the narrow SeatTable interface; a
// seat made on its own (tests) has no table and sees no trick. The drawing is delegated to the
// optional displays the table scene attaches.
class GorlakPlayerScript {
public:
    // The computer player's notion of strong cards (rank above) and small cards (rank below).
    static constexpr int STRONG_CARD_MIN_RANK = ComputerPlayer::STRONG_CARD_MIN_RANK;
    static constexpr int WEAK_CARD_MAX_RANK = ComputerPlayer::WEAK_CARD_MAX_RANK;

    explicit GorlakPlayerScript(SeatTable* table = nullptr);
    GorlakPlayerScript(const GorlakPlayerScript&) = delete;
    GorlakPlayerScript& operator=(const GorlakPlayerScript&) = delete;

    // ---- State (public as the table and the online peers read and write it) ----
    std::optional<GorlakPlayer> PlayerData;
    bool Passed = false;
    bool IsReadyToContinue = false;
    CardList Hand;  // kept sorted by rank (SortHand)
    bool IsDealer = false;
    std::int32_t LastRank = -1;  // finishing place in the previous round
    CardList CardsToExchange;
    std::int32_t CardsToExchangeCount = 0;

    // ---- Displays ----
    void AttachDisplays(SeatDisplay* seat, HandDisplay* hand, MultiCardsChoiceDisplay* multiCardsPanel);
    HandDisplay* HandScript() const { return m_handScript; }
    MultiCardsChoiceDisplay* MultiCardsPanel() const { return m_multiCardsPanel; }
    SeatTable* Table() const { return m_table; }

    // ---- Queries ----
    std::string Name() const;
    std::int32_t NetworkId() const;
    void SetNetworkId(std::int32_t networkId);
    std::int32_t GameIndex() const;
    bool IsHuman() const;
    void SetIsHuman(bool isHuman);
    bool IsCurrentlyPlaying() const { return m_isCurrentlyPlaying; }
    void SetIsCurrentlyPlaying(bool playing) { m_isCurrentlyPlaying = playing; }
    bool IsEmpty() const { return Hand.IsEmpty(); }
    bool NoCardToPlay() const;
    bool IsJumped() const;
    bool WasCardPlayed() const { return m_wasCardPlayed; }
    void ClearWasCardPlayed() { m_wasCardPlayed = false; }
    const std::string& StateString() const { return m_stateString; }

    // ---- Round commands (gorlak_player_script.cpp) ----
    void Init();
    void Reset();
    void Setup(GorlakPlayer player, bool isOnlineGame);
    void SetupData(GorlakPlayer player, bool isOnlineGame);
    void SetDealer();
    void AnimateCardsDeal(std::function<void()> callback);
    void RefreshDisplayedHand(bool handlePlayableCards);
    void ScaleHand(bool fullScale);
    void MaskHand();
    void SetCardsAsSelected(const CardList& cards);
    void SortHand(bool mustRefresh);
    // Takes out the first card of the same colour and value, at most one.
    void RemoveFromHand(const CardRef& card);
    void Pass();
    void SetStatePassed();
    void SetStateJumped();
    void ClearPliData();
    void SetAsTitle(int title);
    void ClearState();
    // Every status written cancels a pending clear of the skip status.
    void SetStateString(std::string text);
    void StartActiveTurn();
    void EndActiveTurn();
    void ShowCardCount();
    void ShowPassButton(bool shown);
    void ResetSyncHelper() { IsReadyToContinue = false; }
    void Disconnect();

    // ---- The human's play (gorlak_player_script_play.cpp) ----
    // The cards the rules allow now; absent without a table.
    std::optional<CardList> GetPlayableCards() const;
    CardList GetHandCardsForRankWithMoreThan(int cardRank, int cardCount) const;
    // A tap on a card of the hand.
    void SelectCard(const CardRef& card);
    // The human lays `cards`. `isOwnAction` is false for the play his turn timer makes.
    void PlayCards(const CardList& cards, bool isOwnAction = true);
    // The multi-card panel's answer: the first `count` cards of `value` in hand order.
    void PlayCards(std::int32_t value, int count);

    // ---- The exchange (gorlak_player_script_exchange.cpp) ----
    void SelectCardToExchange(const CardRef& card);
    CardList GetWorstCardsByGroupSize(int count) const;
    CardList GetBestCards(int count) const;

    // ---- The computer player (gorlak_player_script_computer.cpp) ----
    // The view of this seat's next decision; its table must be set.
    ComputerView ComputerViewOfTable() const;
    // The cards to lay, or an empty list to pass.
    CardList GetCardsToPlay();
    CardList GetCardsToPlayFirst();
    CardList GetCardsToPlayNotFirst();
    std::vector<CardList> GetCardGroups(int groupSize) const;
    CardList GetSmallCardNotGrouped() const;
    // The first `count` cards of `value` in hand order; empty when fewer are held.
    CardList GetCardsForValue(std::int32_t value, int count) const;
    int SmallCardsCount() const;
    int LowCardCount() const;
    bool IsTimeToPlayBest() const;
    bool IsBetterCardsStillInGameExceptMine(std::int32_t value) const;
    bool IsEnoughBetterCardsStillInGameExceptMine(std::int32_t value, int count) const;
    bool DoIHaveCardsToWinSomePli() const;

private:
    TrickRules::PliView CurrentPli() const;
    // The table's card order; the normal order for a seat without a table.
    const CardOrderState& HandOrder() const;
    // A status in the table's language; the key itself for a seat without a table.
    std::string StatusText(const char* key) const;
    bool IsLocalHumanTurn() const;
    void ResetHumanAutoPlayCount() const;

    SeatTable* m_table;
    SeatDisplay* m_display = nullptr;
    HandDisplay* m_handScript = nullptr;
    MultiCardsChoiceDisplay* m_multiCardsPanel = nullptr;
    bool m_wasCardPlayed = false;
    bool m_isCurrentlyPlaying = false;
    std::string m_stateString;
    std::unique_ptr<SeatTimer> m_jumpStateTimer;  // none for a seat without a table
};

}  // namespace zenarch
