// The online table's displays on the scene graph: the joining panel's looks, the chat
// panel's sentences, the open-chat button, the play timer bar, the disconnected panel, the
// message box and the pause sheet's bug report.
#include <gtest/gtest.h>

#include <algorithm>

#include "online/game_manager_online.h"
#include "platform/room/room_connection.h"
#include "platform/room/room_hub.h"
#include "profile/kovo_player.h"
#include "profile/kovo_token_manager.h"
#include "profile/tokens_data.h"
#include "table_scene_fixture.h"
#include "ui/online/online_table_display_script.h"

namespace zenarch {
namespace {

// The room service the table's client reaches; it outlives the app that uses it.
struct HubHolder {
    room::RoomHub hub;
};

class OnlineTableDisplayTest : protected HubHolder, public TableSceneTest {
protected:
    enum class Link { Answering, Silent };
    void OpenOnlineTable(Link link = Link::Answering) {
        std::unique_ptr<room::RoomClient> made = hub.MakeClient(context);
        client = made.get();
        context.Get<room::RoomConnection>().Install(std::move(made));
        AppContext::Active().Get<GameConfiguration>().SetupOnline(GameConfiguration::ONLINE_CASUAL,
                                                                  AppContext::Active().Log());
        scenes.LoadScene(GorlakGameSceneScript::SCENE_NAME);
        Frames(1);
        // The table has asked for its connection: a silent link never answers it.
        if (link == Link::Silent) hub.Drop(*client);
    }
    OnlineTableDisplayScript& Display() {
        OnlineTableDisplayScript* display = Scene().OnlineDisplay();
        EXPECT_NE(display, nullptr);
        return *display;
    }
    // Long enough for any panel's animation and the grid's re-layout.
    void Settle() { Frames(15); }
    // Frames of the app and of the room service it reaches.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            context.Tick(FRAME);
            hub.Advance(FRAME);
        }
    }
    room::RoomClient* client = nullptr;

    void SetTokens(int tokens) {
        // -1: no tokens were ever added, and the first addition starts the balance.
        const int balance = std::max(0, KovoTokenManager::GetCurrencyBalance(context, KovoPlayer::TOKENNAME));
        if (balance > tokens)
            KovoTokenManager::TryUseTokens(context, KovoPlayer::TOKENNAME, balance - tokens);
        else
            KovoTokenManager::AddTokens(context, KovoPlayer::TOKENNAME, tokens - balance);
    }

    ChatButtonScript* SentenceButton(const std::string& sentence) {
        for (ChatButtonScript* button : Display().ChatPanel().Buttons())
            if (button->Sentence() == sentence) return button;
        return nullptr;
    }
    // The chat bubble of the player's own lobby entry, where his own sentences come back.
    const scene::Label* OwnLobbyChat() {
        return Display().LobbyPanel().Find<scene::Label>(std::string(LobbyPanelScript::ENTRIES) + "/" +
                                                         LobbyPanelScript::EntryName(0) + "/Chat/Label");
    }
};

TEST_F(OnlineTableDisplayTest, OnlyAnOnlineTableHasTheOnlineDisplay) {
    OpenTable(4, 5);
    EXPECT_EQ(Scene().OnlineDisplay(), nullptr);
    EXPECT_FALSE(context.Has<GameManagerOnline>());
}

TEST_F(OnlineTableDisplayTest, AnOnlineTableGetsItsOnlineSideBeforeItStarts) {
    OpenOnlineTable();
    ASSERT_NE(Scene().OnlineDisplay(), nullptr);
    ASSERT_NE(Scene().OnlineTable(), nullptr);
    EXPECT_EQ(&Scene().OnlineTable()->Display(), Scene().OnlineDisplay());
    // It did not fail to start for want of a room service (that would have left the table).
    EXPECT_NE(scenes.ActiveSceneName(), GorlakGameSceneScript::MENU_SCENE_NAME);
}

// Joining a room whose service does not answer, then loses the connection: the loading look,
// then the error look with retry (and host where this game can host), and retry loads again.
class JoiningPanelTest : public OnlineTableDisplayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(JoiningPanelTest, ShowsLoadingThenErrorWithRetryAndHostWhenOffered) {
    const bool canHost = GetParam();
    if (canHost)
        context.Get<room::RoomConnection>().SetHostStarter([](auto&, std::string* error) {
            *error = "not in this test";
            return false;
        });
    OpenOnlineTable(Link::Silent);
    Run(15);
    JoiningGamePanelScript& panel = Display().JoiningPanel();
    ASSERT_EQ(Table().CurrentGameState(), GameState::JOINING_GAME);
    EXPECT_TRUE(Shown(&panel));
    EXPECT_TRUE(Shown(&panel.Spinner()));
    EXPECT_FALSE(Shown(&panel.ErrorSign()));
    EXPECT_FALSE(Shown(&panel.RetryButton()));
    EXPECT_FALSE(Shown(&panel.HostButton()));
    EXPECT_TRUE(Shown(&panel.ExitButton()));
    EXPECT_EQ(panel.Message().Text(), context.Texts().Get("JoiningRoom"));

    hub.Cut(*client);
    Run(15);
    EXPECT_TRUE(Shown(&panel));
    EXPECT_FALSE(Shown(&panel.Spinner()));
    EXPECT_TRUE(Shown(&panel.ErrorSign()));
    EXPECT_TRUE(Shown(&panel.RetryButton()));
    EXPECT_EQ(Shown(&panel.HostButton()), canHost);
    EXPECT_TRUE(Shown(&panel.ExitButton()));
    EXPECT_FALSE(panel.Message().Text().empty());

    ASSERT_TRUE(Tap(panel.RetryButton()));
    Frames(1);
    EXPECT_TRUE(Shown(&panel.Spinner()));
    EXPECT_FALSE(Shown(&panel.RetryButton()));
    EXPECT_EQ(panel.Message().Text(), context.Texts().Get("JoiningRoom"));
}
INSTANTIATE_TEST_SUITE_P(CanHost, JoiningPanelTest, ::testing::Bool());

TEST_F(OnlineTableDisplayTest, ChatPanelListsFreeAndBoughtSentencesThenTheLockedOnesWithTheirPrice) {
    KovoPlayer::Current(context).UnlockedSentences = {9, 7};
    OpenOnlineTable();
    Settle();
    const std::vector<ChatButtonScript*> buttons = Display().ChatPanel().Buttons();
    ASSERT_EQ(buttons.size(), KovoPlayer::CHAT_SENTENCE_COUNT);
    const std::vector<int> order{0,  1,  2,  3,  4,  5,  7,  9,  6,  8,  10, 11,
                                 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        const bool locked = i >= 8;
        EXPECT_EQ(buttons[i]->Sentence(), KovoPlayer::ChatSentences[static_cast<std::size_t>(order[i])]);
        EXPECT_EQ(buttons[i]->IsLocked(), locked);
        EXPECT_EQ(buttons[i]->BackgroundSprite(),
                  locked ? ChatButtonScript::LOCKED_SPRITE : ChatButtonScript::AVAILABLE_SPRITE);
        if (locked) {
            EXPECT_EQ(buttons[i]->PriceText(), "1500");
        }
    }
    // A sentence bought since: the panel built again lists it among the available ones.
    KovoPlayer::Current(context).UnlockedSentences.push_back(6);
    Display().RebuildChatPanel();
    Settle();
    const std::vector<ChatButtonScript*> rebuilt = Display().ChatPanel().Buttons();
    ASSERT_EQ(rebuilt.size(), KovoPlayer::CHAT_SENTENCE_COUNT);
    EXPECT_EQ(rebuilt[6]->Sentence(), KovoPlayer::ChatSentences[6]);
    EXPECT_FALSE(rebuilt[6]->IsLocked());
    EXPECT_TRUE(rebuilt[9]->IsLocked());
}

TEST_F(OnlineTableDisplayTest, TwoClicksWithinTwoSecondsSendOneSentence) {
    OpenOnlineTable();
    Run(60);  // into the room's lobby, which shows the open-chat button
    ASSERT_EQ(Table().CurrentGameState(), GameState::LOBBY);
    scene::Button& open = Display().ChatOpenButton();
    ASSERT_TRUE(Shown(&open));
    ASSERT_TRUE(Tap(open));
    Settle();
    ChatButtonScript* hello = SentenceButton("Bonjour");
    ChatButtonScript* thanks = SentenceButton("Merci");
    ASSERT_TRUE(hello && thanks);
    // A double click: the second lands while the panel is still closing.
    ASSERT_TRUE(Tap(*hello));
    Tap(*thanks);
    Run(30);
    ASSERT_NE(OwnLobbyChat(), nullptr);
    EXPECT_EQ(OwnLobbyChat()->Text(), "Bonjour");
    EXPECT_FALSE(Shown(&Display().ChatPanel()));
    // Within the 2 s the open-chat button does not even open the panel.
    Tap(open);
    Settle();
    EXPECT_FALSE(Shown(&Display().ChatPanel()));
    // Once they have passed, the next sentence goes.
    Run(30);
    ASSERT_TRUE(Tap(open));
    Settle();
    ASSERT_TRUE(Tap(*SentenceButton("Oups")));
    Run(20);
    EXPECT_EQ(OwnLobbyChat()->Text(), "Oups");
}

// Buying from the panel: with the price exactly, the sentence is sent at once and the panel,
// built again, lists it among the available ones; a token short, the message says so and
// nothing changes.
TEST_F(OnlineTableDisplayTest, BuyingALockedSentenceUnlocksAndSendsItOrSaysTokensAreShort) {
    struct Case {
        int tokens;
        bool bought;
    };
    // A token short first: it leaves the sentence locked for the second case.
    for (const Case c :
         {Case{TokensData::CHAT_SENTENCE_PRICE - 1, false}, Case{TokensData::CHAT_SENTENCE_PRICE, true}}) {
        SCOPED_TRACE(c.tokens);
        SetTokens(c.tokens);
        ASSERT_EQ(KovoTokenManager::GetCurrencyBalance(context, KovoPlayer::TOKENNAME), c.tokens);
        OpenOnlineTable();
        Run(60);
        ASSERT_EQ(Table().CurrentGameState(), GameState::LOBBY);
        ASSERT_TRUE(Tap(Display().ChatOpenButton()));
        Settle();
        ChatButtonScript* banco = SentenceButton("Banco");
        ASSERT_NE(banco, nullptr);
        ASSERT_TRUE(banco->IsLocked());
        ASSERT_TRUE(Tap(*banco));
        Run(30);
        EXPECT_EQ(Shown(&Display().MessageBox()), !c.bought);
        if (!c.bought) {
            EXPECT_EQ(Display().MessageBox().Message().Text(), context.Texts().Get("NotEnoughTokens"));
        }
        EXPECT_EQ(KovoTokenManager::GetCurrencyBalance(context, KovoPlayer::TOKENNAME),
                  c.bought ? 0 : c.tokens);
        EXPECT_EQ(SentenceButton("Banco")->IsLocked(), !c.bought);
        EXPECT_EQ(OwnLobbyChat()->Text() == "Banco", c.bought);
        scenes.LoadScene(GorlakGameSceneScript::MENU_SCENE_NAME);
        Frames(2);
    }
}

TEST_F(OnlineTableDisplayTest, ChatButtonOpensThePanelOnlyWhenEnabled) {
    OpenOnlineTable();
    scene::Button& open = Display().ChatOpenButton();
    EXPECT_FALSE(Shown(&open));  // hidden until the table says so
    Display().SetChatButtonShown(true);
    Display().SetChatButtonEnabled(false);
    Tap(open);
    Settle();
    EXPECT_FALSE(Shown(&Display().ChatPanel()));
    Display().SetChatButtonEnabled(true);
    Tap(open);
    Settle();
    EXPECT_TRUE(Shown(&Display().ChatPanel()));
    Display().CloseChatPanel();
    Settle();
    EXPECT_FALSE(Shown(&Display().ChatPanel()));
}

TEST_F(OnlineTableDisplayTest, SeatChatShowsInThatSeatsBubbleAndNowhereOffTheTable) {
    OpenOnlineTable();
    Display().ShowSeatChat(2, "Bravo");
    EXPECT_EQ(Scene().Seat(2).Status().Text(), "Bravo");
    EXPECT_TRUE(Scene().Seat(2).Status().ActiveSelf());
    for (int visualIndex : {-1, 4, 7, 255}) Display().ShowSeatChat(visualIndex, "Oups");
    for (int seat = 0; seat < 7; ++seat) EXPECT_NE(Scene().Seat(seat).Status().Text(), "Oups");
}

TEST_F(OnlineTableDisplayTest, PlayTimerBarShowsTimeLeftInTheExchangeButNeverOnTheScoreScreen) {
    OpenOnlineTable();
    Table().SetGameState(GameState::INIT_MASTER);  // the seats are made
    scene::ProgressBar& bar = Display().PlayTimerBar();
    struct Case {
        GameState state;
        bool shown;
    };
    for (const Case c : {Case{GameState::CARDS_EXCHANGE, true}, Case{GameState::SCORE, false},
                         Case{GameState::LOBBY, false}, Case{GameState::SYNC_DATA, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Table().SetGameState(c.state);
        Display().SetPlayTimerBar(true, 0.25f);
        EXPECT_EQ(Shown(&bar), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
        }
        Display().SetPlayTimerBar(false, 0.0f);
        EXPECT_FALSE(Shown(&bar));
    }
}

TEST_F(OnlineTableDisplayTest, DisconnectedPanelLeadsBackToTheMenu) {
    OpenOnlineTable();
    Display().ShowDisconnectedPanel(true);
    Settle();
    DisconnectedPanelScript& panel = Display().DisconnectedPanel();
    ASSERT_TRUE(Shown(&panel));
    EXPECT_EQ(panel.Message().Text(), context.Texts().Get("DisconnectedFromGame"));
    EXPECT_FALSE(Shown(&panel.BugReportButton()));  // the option is off
    ASSERT_TRUE(Tap(panel.MenuButton()));
    Frames(60);
    EXPECT_EQ(scenes.ActiveSceneName(), GorlakGameSceneScript::MENU_SCENE_NAME);
}

TEST_F(OnlineTableDisplayTest, BugReportIsOfferedOnlineWhenTheOptionIsOn) {
    Settings::Current(AppContext::Active()).BugReportEnabled = true;
    Settings::Save(AppContext::Active());
    OpenOnlineTable();
    Display().ShowDisconnectedPanel(true);
    Settle();
    EXPECT_TRUE(Shown(&Display().DisconnectedPanel().BugReportButton()));
    Display().ShowDisconnectedPanel(false);
    Settle();
    EXPECT_FALSE(Shown(&Display().DisconnectedPanel()));
    PausePanelScript& pause = Scene().PausePanel();
    pause.SetupButtons(TableButtonSet::Multiplayer);
    EXPECT_TRUE(pause.MultiPlayerButtonGrid().Find(PausePanelScript::BUG_REPORT_BUTTON)->ActiveSelf());
}

TEST_F(OnlineTableDisplayTest, OfflinePauseSheetHasNoBugReport) {
    Settings::Current(AppContext::Active()).BugReportEnabled = true;
    Settings::Save(AppContext::Active());
    OpenTable(4, 5);
    PausePanelScript& pause = Scene().PausePanel();
    pause.SetupButtons(TableButtonSet::Multiplayer);
    EXPECT_FALSE(pause.MultiPlayerButtonGrid().Find(PausePanelScript::BUG_REPORT_BUTTON)->ActiveSelf());
}

TEST_F(OnlineTableDisplayTest, MessageBoxShowsTheTextAndItsOkClosesItThenCallsBackOnce) {
    OpenOnlineTable();
    int calls = 0;
    Display().ShowMessage("NotEnoughTokens", [&calls] { ++calls; });
    Settle();
    TableMessageBoxScript& box = Display().MessageBox();
    ASSERT_TRUE(Shown(&box));
    EXPECT_EQ(box.Message().Text(), context.Texts().Get("NotEnoughTokens"));
    ASSERT_TRUE(Tap(box.OkButton()));
    Settle();
    EXPECT_FALSE(Shown(&box));
    EXPECT_EQ(calls, 1);
    Tap(box.OkButton());
    EXPECT_EQ(calls, 1);
}

TEST_F(OnlineTableDisplayTest, BackKeyClosesTheMessageThenTheChatPanelBeforeTheTableHearsIt) {
    OpenOnlineTable();
    int oks = 0;
    Display().ChatPanel().Open();
    Display().ShowMessage("NotEnoughTokens", [&oks] { ++oks; });
    Settle();
    ASSERT_TRUE(input.BackKey());
    Settle();
    EXPECT_FALSE(Shown(&Display().MessageBox()));
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(Shown(&Display().ChatPanel()));
    ASSERT_TRUE(input.BackKey());
    Settle();
    EXPECT_FALSE(Shown(&Display().ChatPanel()));
    EXPECT_FALSE(Scene().PausePanel().IsPauseVisible());
}

TEST_F(OnlineTableDisplayTest, BackKeyOnTheDisconnectedPanelGoesToTheMenu) {
    OpenOnlineTable();
    Display().ShowDisconnectedPanel(true);
    Settle();
    ASSERT_TRUE(input.BackKey());
    Frames(60);
    EXPECT_EQ(scenes.ActiveSceneName(), GorlakGameSceneScript::MENU_SCENE_NAME);
}

}  // namespace
}  // namespace zenarch
