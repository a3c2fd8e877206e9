/*
 * Checks how chat sentences are listed, looked up by text, placed on the table, sent and bought.
 * The first three tests call plain functions and compare the results. The ChatSender tests run on
 * a stored profile: callbacks write what the sender does into the fixture, and scheduled calls are
 * advanced by hand, so the pause between sentences costs no real time. Tokens go into the profile
 * before a purchase, and the profile and the recordings are compared after it.
 */
#include "online/chat_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "profile/profile_fixture.h"

namespace zenarch {
namespace {

TEST(ChatPanelEntries, ListsAvailableSentencesThenLockedOnes) {
    // Sentences 0 to 5 are available without being unlocked. The unlocked pair is given as 20, 7
    // but listed in index order, and the locked rest starts at 6 and 8. Leaving out the locked
    // ones gives 6 + 2 = 8 entries.
    const std::vector<std::int32_t> unlocked = {20, 7};
    const auto listed = ChatPanelEntries(unlocked, true);
    ASSERT_EQ(listed.size(), KovoPlayer::CHAT_SENTENCE_COUNT);
    const std::vector<ChatButtonEntry> head = {{0, false}, {1, false}, {2, false},  {3, false}, {4, false},
                                               {5, false}, {7, false}, {20, false}, {6, true},  {8, true}};
    EXPECT_EQ(std::vector<ChatButtonEntry>(listed.begin(), listed.begin() + 10), head);
    EXPECT_EQ(listed.back(), (ChatButtonEntry{23, true}));
    EXPECT_EQ(ChatPanelEntries(unlocked, false).size(), 8u);
}

TEST(ChatSentenceIndex, FindsTheExactSentence) {
    EXPECT_EQ(ChatSentenceIndex("Bonjour"), 0);
    EXPECT_EQ(ChatSentenceIndex("Jamais"), 23);
    // The text must match byte for byte: the escapes are the UTF-8 form of ê, and a lower-case b
    // is enough to miss Bonjour.
    EXPECT_EQ(ChatSentenceIndex("Eur\xC3\xAAka"), 13);
    EXPECT_FALSE(ChatSentenceIndex("bonjour"));
    EXPECT_FALSE(ChatSentenceIndex(""));
}

TEST(WhereToShowChat, FollowsTheStateAndTheSender) {
    using Place = ChatBubble::Place;
    struct Case {
        const char* what;
        ChatData chat;
        ChatTable table;
        bool fromSeatOwner;
        Place where;
        int index;
    };
    // The local player sits at game index 1 of four.
    const ChatTable lobby{GameState::LOBBY, 4, 1, true};
    const ChatTable play{GameState::GAME, 4, 1, true};
    // Lobby entries are addressed by game index, seats by visual index counted from the local
    // player: with four players and the local one at 1, game index 3 gives (3 - 1 + 4) % 4 = 2 and
    // 0 gives 3. Where nothing is shown the index is -1.
    const std::vector<Case> cases = {
        {"own sentence on own lobby entry", {1, 3}, lobby, true, Place::LobbyEntry, 1},
        {"other's lobby entry by game index", {3, 0}, lobby, true, Place::LobbyEntry, 3},
        {"no lobby entries yet", {3, 0}, {GameState::LOBBY, 4, 1, false}, true, Place::None, -1},
        {"other's seat by visual index", {3, 0}, play, true, Place::Seat, 2},
        {"seat that wraps", {0, 0}, play, true, Place::Seat, 3},
        {"not on own seat during play", {1, 3}, play, true, Place::None, -1},
        {"not on the score screen", {3, 0}, {GameState::SCORE, 4, 1, true}, true, Place::None, -1},
        {"other states show on the seat", {2, 0}, {GameState::END_GAME, 4, 1, true}, true, Place::Seat, 1},
        {"sentence 23 is the last", {3, 23}, play, true, Place::Seat, 2},
        {"sentence 24 is ignored", {3, 24}, play, true, Place::None, -1},
        {"sentence 255 is ignored", {3, 255}, lobby, true, Place::None, -1},
        {"seat 4 at four is no seat", {4, 0}, play, true, Place::None, -1},
        {"seat 255 is no seat", {255, 0}, lobby, true, Place::None, -1},
        {"in another seat's name", {3, 0}, play, false, Place::None, -1},
    };
    for (const Case& c : cases) {
        const ChatBubble bubble = WhereToShowChat(c.chat, c.table, c.fromSeatOwner);
        EXPECT_EQ(bubble.Where, c.where) << c.what;
        EXPECT_EQ(bubble.Index, c.index) << c.what;
        if (c.where != Place::None) {
            EXPECT_EQ(bubble.SentenceIndex, c.chat.SentenceIndex) << c.what;
        }
    }
}

class ChatSenderTest : public testing::ProfileTest {
protected:
    // The callbacks are matched by position: close, send, button state, message, rebuild. They
    // capture the fixture, so a sender must not outlive it.
    ChatSender::Hooks Hooks() {
        return {[this] { ++closed; },
                [this](const ChatData& chat) {
                    // Recorded before the answer, so this list also holds tries the service
                    // refused.
                    sent.push_back(chat);
                    return serviceAccepts;
                },
                [this](bool enabled) { buttonStates.push_back(enabled); },
                [this](const std::string& key) { messages.push_back(key); }, [this] { ++rebuilt; }};
    }

    std::vector<ChatData> sent;
    std::vector<bool> buttonStates;
    std::vector<std::string> messages;
    int closed = 0;
    int rebuilt = 0;
    // Read at the moment of sending, so a test can change it after the sender exists.
    bool serviceAccepts = true;
};

TEST_F(ChatSenderTest, SendsOneSentenceEveryTwoSeconds) {
    ChatSender chat(App(), Hooks());
    EXPECT_TRUE(chat.ProcessChat("Merci", 2));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].SenderGameIndex, 2);
    EXPECT_EQ(sent[0].SentenceIndex, 1);
    EXPECT_FALSE(chat.IsChatButtonEnabled());
    EXPECT_FALSE(chat.ProcessChat("Oups", 2));
    // 1.9 seconds leave the pause running; the further 0.1 completes two seconds and switches the
    // button on.
    App().Schedule().RunDueCalls(1.9);
    EXPECT_FALSE(chat.ProcessChat("Oups", 2));
    App().Schedule().RunDueCalls(0.1);
    EXPECT_TRUE(chat.IsChatButtonEnabled());
    EXPECT_TRUE(chat.ProcessChat("Oups", 2));
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(buttonStates, (std::vector<bool>{false, true, false}));
    // All four tries close the panel, the two refused during the pause included.
    EXPECT_EQ(closed, 4);
}

TEST_F(ChatSenderTest, UnknownOrUnsentSentencesLeaveTheButtonOn) {
    ChatSender chat(App(), Hooks());
    EXPECT_FALSE(chat.ProcessChat("Hello", 0));
    // The sentence is known this time but the service refuses it, and a refused send starts no
    // pause.
    serviceAccepts = false;
    EXPECT_FALSE(chat.ProcessChat("Merci", 0));
    EXPECT_TRUE(chat.IsChatButtonEnabled());
    EXPECT_TRUE(buttonStates.empty());
}

TEST_F(ChatSenderTest, BuyingWithExactlyThePriceUnlocksAndSends) {
    // Exactly the price, so the balance ends at 0 and no message appears.
    KovoPlayer::AddTokens(AppContext::Active(), 1500);
    ChatSender chat(App(), Hooks());
    chat.BuyChat("Banco", 1);
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 0);
    EXPECT_EQ(KovoPlayer::Current(AppContext::Active()).UnlockedSentences, (std::vector<std::int32_t>{9}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].SentenceIndex, 9);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_TRUE(messages.empty());
    // Position 6 follows the free sentences 0 to 5, so it is sentence 9, now unlocked.
    EXPECT_FALSE(
        ChatPanelEntries(KovoPlayer::Current(AppContext::Active()).UnlockedSentences, true)[6].Locked);
    // Both the debit and the sentence were written.
    Reopen();
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 0);
    EXPECT_EQ(KovoPlayer::Current(AppContext::Active()).UnlockedSentences, (std::vector<std::int32_t>{9}));
}

// Peers of one process each have their app; the one active at the click may be another's.
TEST_F(ChatSenderTest, BuyingPaysFromTheTablesOwnProfileWhicheverAppIsActive) {
    AppContext& table = App();
    KovoPlayer::AddTokens(table, 1500);
    AppContext other{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 3};
    KovoPlayer::AddTokens(other, 1500);
    ChatSender chat(table, Hooks());
    {
        // Only the click runs with the other app active. Both profiles hold the price, so a debit
        // taken from the wrong one would show in the balances.
        AppContext::Scope active(other);
        chat.BuyChat("Banco", 1);
    }
    EXPECT_EQ(KovoPlayer::TokensCount(table), 0);
    EXPECT_EQ(KovoPlayer::Current(table).UnlockedSentences, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(KovoPlayer::TokensCount(other), 1500);
    EXPECT_TRUE(KovoPlayer::Current(other).UnlockedSentences.empty());
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(ChatSenderTest, BuyingWithoutEnoughTokensChangesNothing) {
    KovoPlayer::AddTokens(AppContext::Active(), 1499);
    ChatSender chat(App(), Hooks());
    chat.BuyChat("Banco", 1);
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 1499);
    EXPECT_TRUE(KovoPlayer::Current(AppContext::Active()).UnlockedSentences.empty());
    // One token short stops the purchase before the unlock and the send, but the panel still
    // closes.
    EXPECT_EQ(messages, (std::vector<std::string>{"NotEnoughTokens"}));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(ChatSenderTest, WhatIsOwnedOrUnknownIsNotBought) {
    KovoPlayer::AddTokens(AppContext::Active(), 5000);
    // Banco, sentence 9, is owned through this entry and Bonjour, sentence 0, from the start;
    // Hello matches no sentence. With 5000 tokens, the balance is not what stops the purchases.
    KovoPlayer::Current(AppContext::Active()).UnlockedSentences = {9};
    ChatSender chat(App(), Hooks());
    for (const char* sentence : {"Banco", "Bonjour", "Hello"}) chat.BuyChat(sentence, 1);
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 5000);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(LogMentions("Try to buy sentences alredy possessed"));
    // An unknown sentence leaves the panel open.
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace zenarch
