// The seat's own state through a round: set-up, hand order, status texts and markers.
#include "players/gorlak_player_script.h"

#include "core/round_score.h"

namespace zenarch {

GorlakPlayerScript::GorlakPlayerScript(SeatTable* table) : m_table(table) {}

void GorlakPlayerScript::AttachDisplays(SeatDisplay* seat, HandDisplay* hand,
                                        MultiCardsChoiceDisplay* multiCardsPanel) {
    m_display = seat;
    m_handScript = hand;
    m_multiCardsPanel = multiCardsPanel;
}

// A seat with no player data answers with neutral values instead of failing: an empty name here,
// -1 for the ids and false for IsHuman, while the setters do nothing.
std::string GorlakPlayerScript::Name() const { return PlayerData ? PlayerData->Name() : std::string(); }

std::int32_t GorlakPlayerScript::NetworkId() const { return PlayerData ? PlayerData->NetworkId : -1; }

void GorlakPlayerScript::SetNetworkId(std::int32_t networkId) {
    if (PlayerData) PlayerData->NetworkId = networkId;
}

std::int32_t GorlakPlayerScript::GameIndex() const { return PlayerData ? PlayerData->GameIndex : -1; }

bool GorlakPlayerScript::IsHuman() const { return PlayerData && PlayerData->IsHuman; }

void GorlakPlayerScript::SetIsHuman(bool isHuman) {
    if (PlayerData) PlayerData->IsHuman = isHuman;
}

// Reads m_table without testing it, so callers make sure of a table first: IsJumped through its &&
// and GetPlayableCards by returning early.
TrickRules::PliView GorlakPlayerScript::CurrentPli() const { return m_table->SeatPliView(); }

std::string GorlakPlayerScript::StatusText(const char* key) const {
    return m_table ? m_table->SeatTexts().Get(key) : std::string(key);
}

const CardOrderState& GorlakPlayerScript::HandOrder() const {
    // The function returns a reference, so the fallback order needs static storage; a plain local
    // would be gone once the call returned.
    static constexpr CardOrderState NORMAL_ORDER;
    return m_table ? m_table->SeatCardOrder() : NORMAL_ORDER;
}

// An absent list, which a seat without a table gets, counts as nothing to play, just like an empty
// one.
bool GorlakPlayerScript::NoCardToPlay() const {
    const auto playable = GetPlayableCards();
    return !playable || playable->IsEmpty();
}

bool GorlakPlayerScript::IsJumped() const {
    return m_table &&
           TrickRules::IsJumped(Hand, CurrentPli(), m_table->SeatRules(), m_table->SeatCardOrder());
}

// ---- Round commands ----

void GorlakPlayerScript::Init() { Reset(); }

// Passed, LastRank and CardsToExchangeCount keep their values through a reset; Passed is lowered
// by ClearPliData.
void GorlakPlayerScript::Reset() {
    Hand = CardList();
    ClearState();
    IsDealer = false;
    if (m_display) m_display->ShowDealerToken(false);
    m_isCurrentlyPlaying = false;
    CardsToExchange = CardList();
    // The timer is made on the first reset with a table and reused afterwards. Until then
    // SetStateJumped shows its text with no delayed clear. The callback captures this seat, which
    // also owns the timer.
    if (m_jumpStateTimer)
        m_jumpStateTimer->Reset();
    else if (m_table)
        m_jumpStateTimer = m_table->NewSkipStatusTimer([this] { ClearState(); });
}

void GorlakPlayerScript::Setup(GorlakPlayer player, bool isOnlineGame) {
    Hand = CardList();
    SetupData(std::move(player), isOnlineGame);
}

// Changes who sits here and leaves the hand alone; Setup is the variant that empties the hand
// first.
void GorlakPlayerScript::SetupData(GorlakPlayer player, bool /*isOnlineGame*/) {
    PlayerData = std::move(player);
    if (m_display) m_display->ShowName(Name());
}

void GorlakPlayerScript::SetDealer() {
    IsDealer = true;
    if (m_display) m_display->ShowDealerToken(true);
}

// Without a hand display the callback runs at once, so whatever the caller chained to the end of
// the deal still happens.
void GorlakPlayerScript::AnimateCardsDeal(std::function<void()> callback) {
    if (m_handScript)
        m_handScript->AnimateCardsDeal(std::move(callback));
    else if (callback)
        callback();
}

void GorlakPlayerScript::RefreshDisplayedHand(bool handlePlayableCards) {
    if (m_handScript) m_handScript->Rebuild(handlePlayableCards);
}

void GorlakPlayerScript::ScaleHand(bool fullScale) {
    if (m_handScript) m_handScript->ScaleHand(fullScale);
}

void GorlakPlayerScript::MaskHand() {
    if (m_handScript) m_handScript->MaskHand();
}

void GorlakPlayerScript::SetCardsAsSelected(const CardList& cards) {
    if (m_handScript) m_handScript->SelectCards(cards);
}

void GorlakPlayerScript::SortHand(bool mustRefresh) {
    TrickRules::SortByRank(Hand, HandOrder());
    if (mustRefresh) RefreshDisplayedHand(false);
}

void GorlakPlayerScript::RemoveFromHand(const CardRef& card) { Hand.RemoveAt(Hand.IndexOfEqual(card)); }

// ---- Status ----

void GorlakPlayerScript::Pass() {
    Passed = true;
    SetStatePassed();
}

void GorlakPlayerScript::SetStatePassed() {
    // An empty hand leaves the present text alone, so a title set by SetAsTitle is not
    // overwritten. Passed has been raised by then in either case.
    if (!IsEmpty()) SetStateString(StatusText("IPass"));
}

// A seat that went out keeps its title on show; the clear still follows after the delay.
void GorlakPlayerScript::SetStateJumped() {
    if (!IsEmpty()) SetStateString(StatusText("IJump"));
    // Must follow the status write: SetStateString resets this timer, so a start placed before it
    // would be cancelled.
    if (m_jumpStateTimer) m_jumpStateTimer->Start();
}

void GorlakPlayerScript::ClearPliData() {
    Passed = false;
    if (!IsEmpty()) ClearState();
}

void GorlakPlayerScript::SetAsTitle(int title) { SetStateString(RoundScore::GetTitleLabel(title)); }

void GorlakPlayerScript::ClearState() { SetStateString(std::string()); }

void GorlakPlayerScript::SetStateString(std::string text) {
    // Comes before the equality test so that writing the same text again still cancels a pending
    // clear. If a seat is skipped twice in a row, the text stays equal and the display is not
    // called, but the first countdown is dropped and SetStateJumped starts it again.
    if (m_jumpStateTimer) m_jumpStateTimer->Reset();
    if (text == m_stateString) return;
    m_stateString = std::move(text);
    if (m_display) m_display->ShowStatusText(m_stateString);
}

void GorlakPlayerScript::StartActiveTurn() {
    if (m_display) m_display->StartActiveTurn();
}

void GorlakPlayerScript::EndActiveTurn() {
    if (m_display) m_display->EndActiveTurn();
}

void GorlakPlayerScript::ShowCardCount() {
    if (m_display) m_display->ShowCardCount(Hand.Count());
}

void GorlakPlayerScript::ShowPassButton(bool shown) {
    if (m_display) m_display->ShowPassButton(shown);
}

void GorlakPlayerScript::Disconnect() {
    // A repeated call, or one for a computer seat, stops here, so the token is updated only when a
    // human seat turns into a computer one.
    if (!PlayerData || !PlayerData->IsHuman) return;
    PlayerData->IsHuman = false;
    if (m_display) m_display->ShowDisconnectedToken(m_table && m_table->ShowDisconnectLogo());
}

}  // namespace zenarch
