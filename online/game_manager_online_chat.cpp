// The preset-sentence chat of an online table.
#include <string>

#include "game/seat_index_checks.h"
#include "online/game_manager_online.h"
#include "profile/kovo_player.h"

namespace zenarch {

void GameManagerOnline::ProcessChat(const std::string& sentence) {
    m_chat->ProcessChat(sentence, m_table.LocalPlayerGameIndex());
}

void GameManagerOnline::BuyChat(const std::string& sentence) {
    m_chat->BuyChat(sentence, m_table.LocalPlayerGameIndex());
}

// A sentence shows in the bubble of the seat it names, and only when it came from that
// seat's player. It is not game progress: it leaves the idle time alone, so that a chatting
// player cannot keep a stalled table from repair.
void GameManagerOnline::SyncChat(const room::CallInfo& call) {
    const auto chat = DecodeChatCall(call);
    if (!chat) return Refuse(call, "not a chat message");
    const ChatTable table{m_table.CurrentGameState(), m_table.PlayerCount(), m_table.LocalPlayerGameIndex(),
                          !m_table.Players().empty()};
    const ChatBubble bubble = WhereToShowChat(*chat, table, IsFromSeatOwner(call, chat->SenderGameIndex));
    if (bubble.Where == ChatBubble::Place::None) return;
    const std::string sentence(KovoPlayer::ChatSentences[static_cast<std::size_t>(bubble.SentenceIndex)]);
    if (bubble.Where == ChatBubble::Place::LobbyEntry)
        m_display->Lobby().ShowEntryChat(bubble.Index, sentence);
    else
        m_display->ShowSeatChat(bubble.Index, sentence);
}

void GameManagerOnline::EnableChatButton() { m_chat->EnableChatButton(); }

void GameManagerOnline::ShowChatButton() { m_display->SetChatButtonShown(true); }

void GameManagerOnline::HideChatButton() { m_display->SetChatButtonShown(false); }

}  // namespace zenarch
