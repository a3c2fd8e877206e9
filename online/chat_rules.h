#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "online/remote_calls.h"
#include "platform/lifetime.h"

namespace zenarch {

class AppContext;

// The preset-sentence chat of an online table, without its panels: which buttons the
// panel lists, what sending and buying a sentence do, and where a received sentence shows.
// The panels and the table call these and draw the outcome.

// The sentences free to everyone; the others are bought one by one.
inline constexpr int FREE_CHAT_SENTENCES = 6;

// One button of the chat panel: the available sentences first, in index order, then (when
// listed) the locked ones with their price.
struct ChatButtonEntry {
    int SentenceIndex = 0;
    bool Locked = false;
    bool operator==(const ChatButtonEntry&) const = default;
};
std::vector<ChatButtonEntry> ChatPanelEntries(const std::vector<std::int32_t>& unlockedSentences,
                                              bool displayLocked);

// The first index of `sentence` in the sentence list.
std::optional<int> ChatSentenceIndex(std::string_view sentence);

// Where a received sentence shows: the sender's lobby entry (by game index) in the lobby,
// the sender's seat (by visual index) during play, or nowhere.
struct ChatBubble {
    enum class Place { None, LobbyEntry, Seat };
    Place Where = Place::None;
    int Index = -1;
    int SentenceIndex = -1;
};
struct ChatTable {
    GameState State = GameState::LOBBY;
    int PlayerCount = 0;
    int LocalGameIndex = 0;
    bool LobbyEntriesExist = false;
};
// `fromSeatOwner`: the call came from the peer that plays the sender's seat (or the master
// for a seat no person plays); a sentence in another seat's name shows nowhere.
ChatBubble WhereToShowChat(const ChatData& chat, const ChatTable& table, bool fromSeatOwner);

// Sending and buying. A player sends at most one sentence every CHAT_COOLDOWN seconds: the
// open-chat button is disabled meanwhile, and a sentence that reaches ProcessChat anyway
// is not sent.
class ChatSender {
public:
    static constexpr double CHAT_COOLDOWN = 2.0;
    static constexpr const char* NOT_ENOUGH_TOKENS_MESSAGE = "NotEnoughTokens";

    struct Hooks {
        std::function<void()> closePanel;
        // Sends "SyncChat" to all via server; false when the service refused it.
        std::function<bool(const ChatData&)> send;
        std::function<void(bool enabled)> setChatButtonEnabled;
        // Shows `key` with an OK button that closes it.
        std::function<void(const std::string& key)> showMessage;
        std::function<void()> rebuildPanel;
    };

    // `context` is the app of the table that chats: its scheduler times the cooldown, its
    // profile pays for and keeps the bought sentences.
    ChatSender(AppContext& context, Hooks hooks);

    // True when the sentence was sent.
    bool ProcessChat(std::string_view sentence, int localGameIndex);
    // Buys the sentence with the profile's tokens and sends it at once. The debit
    // and the unlocked sentence reach the store in one flush, so no crash can keep the
    // tokens spent and the sentence locked.
    void BuyChat(std::string_view sentence, int localGameIndex);
    void EnableChatButton();
    bool IsChatButtonEnabled() const { return m_buttonEnabled; }

private:
    void SetButtonEnabled(bool enabled);

    AppContext& m_context;
    Hooks m_hooks;
    LifetimeToken m_lifetime;
    bool m_buttonEnabled = true;
};

}  // namespace zenarch
