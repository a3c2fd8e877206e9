// A whole offline game played as the human, by taps on the table scene only: cards, the
// multi-card choice, the pass button, the exchange panel and the score panel's continue,
// to the end-of-game panel and the tokens it brings.
#include <gtest/gtest.h>

#include "game/game_save.h"
#include "profile/kovo_player.h"
#include "profile/session.h"
#include "profile/tokens_data.h"
#include "ui/table_scene_fixture.h"

namespace zenarch {
namespace {

class OfflineGame : public TableSceneTest {
protected:
    struct Counts {
        int cards = 0, multiChoices = 0, passes = 0, exchangeChoices = 0, exchangeConfirms = 0, continues = 0;
    };
    Counts taps;
    int turn = 0;

    // One decision of the player, from what the scene shows; false when nothing asked for one.
    // A panel that is closing (its hide animation running) asks for nothing any more.
    bool Act() {
        GorlakGameSceneScript& scene = Scene();
        if (scene.ScorePanel().IsShown()) {
            if (!Shown(&scene.ScorePanel().EndOfRoundButtonsGrid())) return false;
            ++taps.continues;
            return Tap(*scene.ScorePanel().FindDescendant(ScoreTotalScript::CONTINUE_BUTTON));
        }
        if (scene.ExchangePanel().IsShown()) return Exchange(scene.ExchangePanel());
        MultiCardsSelectionPanelScript& multi = *HumanSeat().MultiCardsPanel();
        if (multi.IsShown()) {
            // The most cards the panel offers.
            for (int i = MultiCardsSelectionPanelScript::MAX_BUTTONS - 1; i >= 0; --i)
                if (Shown(&multi.MultiCardsButton(i))) {
                    ++taps.multiChoices;
                    return Tap(multi.MultiCardsButton(i));
                }
        }
        // The player's turn: the pass button is up and he has not acted yet.
        const GorlakPlayerScript& human = Table().HumanPlayerScript();
        if (!Shown(HumanSeat().PassButton()) || human.WasCardPlayed() || human.Passed) return false;
        std::vector<CardScript*> usable;
        for (CardScript* card : Hand().HandCardsTransforms())
            if (card->IsUsable()) usable.push_back(card);
        // Every fourth turn, or with nothing to lay, the player passes.
        if (usable.empty() || ++turn % 4 == 0) {
            ++taps.passes;
            return Tap(*HumanSeat().PassButton());
        }
        ++taps.cards;
        return TapCard(*usable.front());
    }

    bool Exchange(CardExchangePanelScript& panel) {
        GorlakPlayerScript& human = Table().HumanPlayerScript();
        if (human.CardsToExchange.Count() < human.CardsToExchangeCount) {
            for (CardScript* card : Hand().HandCardsTransforms())
                if (!card->IsSelected()) {
                    ++taps.exchangeChoices;
                    return TapCard(*card);
                }
        }
        if (!panel.ValidateButton().Interactable()) return false;
        ++taps.exchangeConfirms;
        return Tap(panel.ValidateButton());
    }
};

TEST_F(OfflineGame, PlayedByTapsToTheEndOfGamePanelCreditsTheTokens) {
    KovoPlayer::GrantInitialTokens();
    OpenTable(4, 5);
    const int tokensBefore = KovoPlayer::TokensCount();
    ASSERT_EQ(tokensBefore, TokensData::INITIAL_TOKEN_AMOUNT);
    GorlakGameSceneScript& scene = Scene();
    bool over = false;
    for (int frame = 0; frame < 30 * 60 * 20 && !over; ++frame) {
        Act();
        Frames(1);
        over = Shown(&scene.ScorePanel().EndOfOfflineGameButtonsGrid());
    }
    ASSERT_TRUE(over) << "the game did not reach its end-of-game panel";
    GameManagerScript& table = Table();
    EXPECT_EQ(table.GameScores().size(), 5u);
    EXPECT_GT(taps.cards, 0);
    EXPECT_GT(taps.multiChoices, 0);
    EXPECT_GT(taps.passes, 0);
    EXPECT_GT(taps.exchangeConfirms, 0);
    EXPECT_EQ(taps.continues, 4);

    const std::vector<int> winners = table.GetWinners();
    const bool humanWins = std::find(winners.begin(), winners.end(), 0) != winners.end();
    const int gain = TokensData::GetSinglePlayerTokenGain(5, humanWins);
    EXPECT_EQ(KovoPlayer::TokensCount(), tokensBefore + gain);
    EXPECT_TRUE(Shown(&scene.TokenGainPanel()));
    EXPECT_NE(scene.TokenGainPanel().Message().Text().find(std::to_string(gain)), std::string::npos);
    EXPECT_NE(scene.ScorePanel().TitleLabel().Text().find("Winner"), std::string::npos);
    EXPECT_FALSE(Shown(&scene.PausePanel().PauseButtonObject())) << "no pause once the game is over";

    // Back to the menus: the finished game is not offered again and the table goes away.
    Tap(*scene.ScorePanel().EndOfOfflineGameButtonsGrid().FindDescendant(ScoreTotalScript::MENU_BUTTON));
    Frames(30);
    EXPECT_EQ(scenes.ActiveSceneName(), GorlakGameSceneScript::MENU_SCENE_NAME);
    EXPECT_FALSE(context.Has<GameManagerScript>());
    EXPECT_FALSE(context.Preferences().HasKey("QuickPlayLastGameScores"));
}

TEST_F(OfflineGame, ContinuingASavedGameTheZenarchChoosesHisGiftByTaps) {
    // One round played, the human first out: the next round starts with his choice.
    GameSave save;
    RoundScore round;
    round.Ranks = {0, 2, 3, 1};
    save.Scores = std::vector<RoundScore>{round};
    save.PlayersCount = 4;
    save.DealerIndex = 1;
    save.RoundLimit = 5;
    GameSave::Save(context, save, GameSave::QUICKPLAY_PREFIX);
    Session::Current().LoadExistingGame = true;
    OpenTable(4, 5);
    GorlakGameSceneScript& scene = Scene();
    for (int frame = 0; frame < 30 * 5 && !Shown(&scene.ExchangePanel()); ++frame) Frames(1);
    ASSERT_TRUE(Shown(&scene.ExchangePanel()));
    // The texts name the Gorlak of the saved round, the seat the human swaps with.
    std::string gorlak;
    for (const GorlakPlayerScript* seat : Table().Players())
        if (seat->LastRank == 3) gorlak = seat->Name();
    ASSERT_FALSE(gorlak.empty());
    const std::string title = RoundScore::GetTitleLabel(RoundScore::GORLAK);
    EXPECT_EQ(scene.ExchangePanel().CardExchangeLabel().Text(),
              "Choose 2 cards to give to " + gorlak + ", the " + title);
    EXPECT_FALSE(scene.ExchangePanel().ValidateButton().Interactable());
    const std::vector<CardScript*> cards = Hand().HandCardsTransforms();
    ASSERT_GE(cards.size(), 3u);
    TapCard(*cards[0]);
    TapCard(*cards[1]);
    TapCard(*cards[2]);  // a third card cannot be chosen
    Frames(15);
    EXPECT_TRUE(cards[0]->IsSelected());
    EXPECT_TRUE(cards[1]->IsSelected());
    EXPECT_FALSE(cards[2]->IsSelected());
    EXPECT_TRUE(scene.ExchangePanel().ValidateButton().Interactable());
    const CardRef first = cards[0]->CardData();
    const CardRef second = cards[1]->CardData();
    Tap(scene.ExchangePanel().ValidateButton());
    const CardList& hand = Table().HumanPlayerScript().Hand;
    EXPECT_LT(hand.IndexOfEqual(first), 0);
    EXPECT_LT(hand.IndexOfEqual(second), 0);
    EXPECT_EQ(hand.Count(), 13);
    EXPECT_EQ(scene.ExchangePanel().CardExchangeLabel().Text(),
              "You receive the 2 best cards of " + gorlak + ", the " + title);
    Tap(scene.ExchangePanel().ValidateButton());
    Frames(30);
    EXPECT_FALSE(Shown(&scene.ExchangePanel()));
    EXPECT_EQ(Table().CurrentGameState(), GameState::GAME);
}

}  // namespace
}  // namespace zenarch
