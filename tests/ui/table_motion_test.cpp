// How the table's cards and displays move and lay themselves out: the hand's cells and
// lines, the raise of selected cards, the flight of a play, the bubble's time.
#include <gtest/gtest.h>

#include "core/card_text.h"
#include "core/deck.h"
#include "platform/random_source.h"
#include "platform/scene/screen.h"
#include "ui/table/table_look.h"
#include "ui/table_scene_constants.h"
#include "ui/table_scene_fixture.h"

namespace zenarch {
namespace {

class TableMotion : public TableSceneTest {
protected:
    // A hand of the first `count` cards of a sorted deck, drawn at card size `scale`.
    void ShowHand(int count, Settings::INTERFACE_SCALE scale) {
        Settings::Current().InterfaceScale = scale;
        CardList cards;
        for (int i = 0; i < count; ++i)
            cards.Add(Card::Make(static_cast<Card::COLOR>(i % 4), Card::TROIS + (i / 4) % 13));
        GorlakPlayerScript& human = Table().HumanPlayerScript();
        human.Hand = cards;
        human.RefreshDisplayedHand(false);
    }
    // The width of the widest line of the hand on screen, at the hand's active scale.
    float LineWidth() {
        const float scale =
            TableScene::ActiveScales[static_cast<std::size_t>(Settings::Current().InterfaceScale)];
        const int perLine =
            std::min(static_cast<int>(Hand().HandCardsTransforms().size()), Hand().MaxPerLine());
        return (static_cast<float>(perLine - 1) * Hand().CellWidth() + TableScene::CARD_WIDTH) * scale;
    }
};

struct Screen {
    int width, height;
    const char* name;
};
constexpr Screen SCREENS[] = {{1440, 1080, "4:3"}, {1920, 1080, "16:9"}, {2520, 1080, "21:9"}};

// One line whenever the smallest cells leave room for it, and every line on screen.
TEST_F(TableMotion, AHandTakesOneLineWheneverItsSmallestCellsFitAndEveryLineStaysOnScreen) {
    for (const Screen& screen : SCREENS) {
        context.Get<scene::Screen>().SetWindowPixels(screen.width, screen.height);
        OpenTable(3, 5);
        const float width = context.Get<scene::Screen>().Width();
        for (int count : {17, 13, 10, 8, 7, 1}) {
            for (int scale = 0; scale < 5; ++scale) {
                ShowHand(count, static_cast<Settings::INTERFACE_SCALE>(scale));
                const float smallest = TableScene::CARD_WIDTH * TableScene::MinCardDisplayedRatio *
                                       TableScene::ActiveScales[static_cast<std::size_t>(scale)];
                const bool fits = smallest * static_cast<float>(count + 1) <= width;
                if (fits) {
                    EXPECT_EQ(Hand().LineCount(), 1)
                        << screen.name << ", " << count << " cards, size " << scale;
                }
                EXPECT_LE(LineWidth(), width) << screen.name << ", " << count << " cards, size " << scale;
            }
        }
    }
}

TEST_F(TableMotion, EveryHandOfTheGameTakesOneLineOnAWideScreenAtEveryCardSize) {
    OpenTable(3, 5);  // 1920 units wide
    for (int count : {17, 13, 10, 8, 7})
        for (int scale = 0; scale < 5; ++scale) {
            ShowHand(count, static_cast<Settings::INTERFACE_SCALE>(scale));
            EXPECT_EQ(Hand().LineCount(), 1) << count << " cards, size " << scale;
        }
}

TEST_F(TableMotion, CardsOverlapOnlyWhenTheyMustAndNeverShowLessThanTheirSmallestPart) {
    OpenTable(4, 5);
    ShowHand(4, Settings::INTERFACE_SCALE::LARGE);
    EXPECT_NEAR(Hand().CellWidth(), TableScene::CARD_WIDTH, 2.0f) << "a short hand shows whole cards";
    ShowHand(17, Settings::INTERFACE_SCALE::LARGE);
    EXPECT_LT(Hand().CellWidth(), TableScene::CARD_WIDTH);
    EXPECT_GE(Hand().CellWidth(), TableScene::CARD_WIDTH * TableScene::MinCardDisplayedRatio);
}

TEST_F(TableMotion, AScreenTooNarrowEvenForTheSmallestCellsWrapsTheHandOntoLinesThatFit) {
    context.Get<scene::Screen>().SetWindowPixels(600, 1080);  // 600 units wide
    OpenTable(3, 5);
    ShowHand(17, Settings::INTERFACE_SCALE::LARGE);
    EXPECT_FLOAT_EQ(Hand().CellWidth(), TableScene::CARD_WIDTH * TableScene::MinCardDisplayedRatio)
        << "as small as allowed";
    EXPECT_GT(Hand().LineCount(), 1);
    EXPECT_LE(LineWidth(), context.Get<scene::Screen>().Width());
}

TEST_F(TableMotion, ASelectedCardRisesByItsRaiseAndFallsBackToWhereItRested) {
    OpenTable(4, 5);
    Frames(60);             // the deal is over: the cards rest in their cells
    Table().PauseTimers();  // and no turn comes to redraw the hand meanwhile
    ShowHand(5, Settings::INTERFACE_SCALE::LARGE);
    CardScript& card = *Hand().HandCardsTransforms()[2];
    const float rest = card.Position().y;
    card.SetSelected(true);
    Frames(15);
    EXPECT_FLOAT_EQ(card.Position().y, rest + TableScene::CARD_RAISE);
    card.SetSelected(true);  // raised again: it stays where it is
    Frames(15);
    EXPECT_FLOAT_EQ(card.Position().y, rest + TableScene::CARD_RAISE);
    card.SetSelected(false);
    Frames(15);
    EXPECT_FLOAT_EQ(card.Position().y, rest);
    card.SetSelected(false);  // not selected: nothing moves
    EXPECT_FALSE(context.Get<scene::TweenManager>().IsTweening(card));
}

TEST_F(TableMotion, ACardSetUpAgainAfterASelectionTakesItsRestingHeightAfresh) {
    OpenTable(4, 5);
    Frames(60);
    ShowHand(5, Settings::INTERFACE_SCALE::LARGE);
    CardScript& card = *Hand().HandCardsTransforms()[0];
    card.SetSelected(true);
    Frames(15);
    card.Setup(card.CardData(), card.Depth());
    EXPECT_FALSE(card.IsSelected());
    const float raisedRest = card.Position().y;  // it was set up where it stood, raised
    card.SetSelected(true);
    Frames(15);
    EXPECT_FLOAT_EQ(card.Position().y, raisedRest + TableScene::CARD_RAISE);
}

// The draws of a play are, per card: the sign, the angle, then x and y of its landing point.
struct Landing {
    float angle;
    scene::Vec2 point;
};
std::vector<Landing> ExpectedLandings(std::uint64_t seed, int cards) {
    RandomSource random(seed);
    const scene::Rect area = TableScene::PlayedCardTargetArea;
    std::vector<Landing> landings;
    for (int j = 0; j < cards; ++j) {
        const bool positive = random.Range(0, 2) == 1;
        // Narrowed to the play to beat's few degrees, from the same draw.
        const int angle = random.Range(0, TableScene::PLAYED_CARD_MAX_ANGLE) *
                          table_look::TOP_PLAY_MAX_ANGLE / (TableScene::PLAYED_CARD_MAX_ANGLE - 1);
        const float x = random.Range(area.Left(), area.Right());
        const float y = random.Range(area.Bottom(), area.Top());
        landings.push_back({static_cast<float>(positive ? angle : -angle), {x, y}});
    }
    return landings;
}

TEST_F(TableMotion, AThreeCardPlayLandsShiftedAroundThreeRandomPointsAtDepthsTenApart) {
    OpenTable(4, 5);  // still dealing: nothing else is laid meanwhile
    const CardList play = CardsFromText("7C 7P 7T");
    context.Random().Seed(42);
    int landed = 0;
    Scene().VisuallyPlayCards(2, play, 2, [&landed] { ++landed; });
    const auto expected = ExpectedLandings(42, 3);
    Frames(5);
    EXPECT_EQ(landed, 0) << "the cards are still flying";
    Frames(10);
    EXPECT_EQ(landed, 1) << "called once, when the last card lands";
    const float shifts[] = {-90.0f, -30.0f, 30.0f};
    const auto& table = Scene().PlayedCards();
    for (int j = 0; j < 3; ++j) {
        const CardScript& card = *table[static_cast<std::size_t>(2 + j)];
        EXPECT_TRUE(card.ActiveSelf());
        EXPECT_EQ(card.CardData(), play[j]);
        EXPECT_FLOAT_EQ(card.Position().x, expected[static_cast<std::size_t>(j)].point.x + shifts[j]) << j;
        EXPECT_FLOAT_EQ(card.Position().y, expected[static_cast<std::size_t>(j)].point.y) << j;
        EXPECT_FLOAT_EQ(card.Rotation(), expected[static_cast<std::size_t>(j)].angle) << j;
        EXPECT_GE(std::abs(card.Rotation()), 0.0f);
        EXPECT_LE(std::abs(card.Rotation()), 24.0f);
        EXPECT_EQ(card.Depth(), TableScene::PlayedCardsDepth + 10 * (2 + j));
    }
}

TEST_F(TableMotion, ASweptTrickLeavesTheTableAndItsCardsAreHiddenForTheNext) {
    OpenTable(4, 5);
    int landed = 0;
    Scene().VisuallyPlayCards(1, CardsFromText("9C 9P"), 0, [&landed] { ++landed; });
    Frames(15);
    ASSERT_EQ(landed, 1);
    Scene().SendPlayCardsToPile();
    Frames(15);
    for (const CardScript* card : Scene().PlayedCards()) EXPECT_FALSE(card->ActiveSelf());
}

TEST_F(TableMotion, ATimedBubbleGivenANewTextStaysItsWholeTimeAgain) {
    OpenTable(4, 5);
    PlayerStatusScript& bubble = Scene().Seat(2).Status();
    bubble.SetStatus("Bonjour", true);
    Frames(60);  // 2 s of its 2.5
    bubble.SetStatus("Encore", true);
    Frames(60);
    EXPECT_TRUE(bubble.ActiveSelf()) << "the new text restarted the time";
    EXPECT_EQ(bubble.Text(), "Encore");
    Frames(20);
    EXPECT_FALSE(bubble.ActiveSelf());
    bubble.SetStatus("Toujours", false);
    Frames(200);
    EXPECT_TRUE(bubble.ActiveSelf()) << "an untimed text stays";
}

}  // namespace
}  // namespace zenarch
