/*
 * Builds the chat panel's button list, decides where a received sentence is drawn, and runs the
 * sending and buying of preset sentences. A sentence is known here by its index in
 * KovoPlayer::ChatSentences, so text picked on a button is turned into an index before it is sent
 * or bought. The panel and bubble functions keep no state. ChatSender holds one flag, which serves
 * both as the button's state and as the cooldown lock, and BuyChat sends through ProcessChat, so a
 * purchase obeys the same cooldown.
 */
#include "online/chat_rules.h"

#include <algorithm>

#include "game/seat_index_checks.h"
#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "profile/kovo_token_manager.h"
#include "profile/tokens_data.h"

namespace zenarch {
namespace {

bool IsUnlocked(const std::vector<std::int32_t>& unlocked, int index) {
    return std::find(unlocked.begin(), unlocked.end(), index) != unlocked.end();
}

bool IsAvailable(const std::vector<std::int32_t>& unlocked, int index) {
    return index < FREE_CHAT_SENTENCES || IsUnlocked(unlocked, index);
}

constexpr int kSentenceCount = static_cast<int>(KovoPlayer::CHAT_SENTENCE_COUNT);

}  // namespace

std::vector<ChatButtonEntry> ChatPanelEntries(const std::vector<std::int32_t>& unlockedSentences,
                                              bool displayLocked) {
    std::vector<ChatButtonEntry> entries;
    for (int index = 0; index < kSentenceCount; ++index)
        if (IsAvailable(unlockedSentences, index)) entries.push_back({index, false});
    if (!displayLocked) return entries;
    // Starts past the free sentences, which are not sold. With only 7 unlocked, the first loop
    // lists 0 to 5 and 7, and this one lists 6, then 8 onwards as far as the sentences go.
    for (int index = FREE_CHAT_SENTENCES; index < kSentenceCount; ++index)
        if (!IsUnlocked(unlockedSentences, index)) entries.push_back({index, true});
    return entries;
}

std::optional<int> ChatSentenceIndex(std::string_view sentence) {
    const auto& sentences = KovoPlayer::ChatSentences;
    const auto it = std::find(sentences.begin(), sentences.end(), sentence);
    if (it == sentences.end()) return std::nullopt;
    return static_cast<int>(it - sentences.begin());
}

ChatBubble WhereToShowChat(const ChatData& chat, const ChatTable& table, bool fromSeatOwner) {
    // The game index comes with the chat data, so an empty result here means there is no seat to
    // draw at.
    const auto visual = CheckedVisualIndex(chat.SenderGameIndex, table.LocalGameIndex, table.PlayerCount);
    if (!fromSeatOwner || !visual || chat.SentenceIndex < 0 || chat.SentenceIndex >= kSentenceCount)
        return {};
    if (table.State == GameState::LOBBY) {
        if (!table.LobbyEntriesExist) return {};
        return {ChatBubble::Place::LobbyEntry, chat.SenderGameIndex, chat.SentenceIndex};
    }
    // The sender has already seen his own sentence on the panel he picked it from.
    if (table.State == GameState::SCORE || *visual == 0) return {};
    return {ChatBubble::Place::Seat, *visual, chat.SentenceIndex};
}

ChatSender::ChatSender(AppContext& context, Hooks hooks) : m_context(context), m_hooks(std::move(hooks)) {}

bool ChatSender::ProcessChat(std::string_view sentence, int localGameIndex) {
    m_hooks.closePanel();
    const auto index = ChatSentenceIndex(sentence);
    if (!index || !m_buttonEnabled) return false;
    // The lock is set only after the service has accepted the call, so a refused sentence starts
    // no cooldown and can be tried again at once.
    if (!m_hooks.send(ChatData{localGameIndex, *index})) return false;
    SetButtonEnabled(false);
    m_context.Schedule().Invoke(m_lifetime, "EnableChatButton", CHAT_COOLDOWN,
                                [this] { EnableChatButton(); });
    return true;
}

void ChatSender::BuyChat(std::string_view sentence, int localGameIndex) {
    const auto index = ChatSentenceIndex(sentence);
    if (!index) return;
    KovoPlayer& profile = KovoPlayer::Current(m_context);
    // Tested before the debit, so a free or owned sentence costs nothing and no index is added
    // twice to UnlockedSentences.
    if (IsAvailable(profile.UnlockedSentences, *index)) {
        m_context.Log().Write(" Try to buy sentences alredy possessed");
        return;
    }
    // The debit is not flushed on its own: the profile's save below writes both at once.
    if (KovoTokenManager::TryUseTokensUnflushed(m_context, KovoPlayer::TOKENNAME,
                                                TokensData::CHAT_SENTENCE_PRICE)) {
        profile.UnlockedSentences.push_back(*index);
        KovoPlayer::Save(m_context);
        // The purchase is already saved and does not depend on the result: during a cooldown the
        // sentence stays unlocked but is not sent.
        ProcessChat(sentence, localGameIndex);
        m_hooks.rebuildPanel();
    } else {
        m_hooks.showMessage(NOT_ENOUGH_TOKENS_MESSAGE);
    }
    m_hooks.closePanel();
}

void ChatSender::EnableChatButton() { SetButtonEnabled(true); }

void ChatSender::SetButtonEnabled(bool enabled) {
    m_buttonEnabled = enabled;
    m_hooks.setChatButtonEnabled(enabled);
}

}  // namespace zenarch
