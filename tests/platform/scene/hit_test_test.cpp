/*
 * Presses points on a scene and counts which button's handler runs. PlaceButton adds a button
 * under a chosen parent and ties its handler to a CountingButton on the test's stack, so the
 * counter must stay in place for as long as presses can reach the button. Input goes through the
 * dispatcher, which picks the element on top at that point. Press returning true means that
 * something took it, which is not the same as a handler having run. Points are in virtual screen
 * units with the origin in the middle and y upwards.
 */
#include <gtest/gtest.h>

#include "platform/scene/hit_test.h"
#include "scene_fixture.h"

namespace zenarch::scene {
namespace {

using testing::CountingButton;
using testing::PlaceButton;
using testing::SceneTest;

class SceneHitTest : public SceneTest {};

TEST_F(SceneHitTest, PressGoesToTheTopMostOfOverlappingButtons) {
    CountingButton under, over;
    PlaceButton(under, Root(), "under", {0, 0}, {100, 100});
    PlaceButton(over, Root(), "over", {20, 0}, {100, 100});
    // The buttons cover x from -50 to 50 and from -30 to 70, so 30 lies in both and the one added
    // later wins. At -45, used below, there is just the first.
    EXPECT_TRUE(input.Press({30, 0}));
    EXPECT_EQ(over.presses, 1);
    EXPECT_EQ(under.presses, 0);
    // Depth beats insertion order.
    under.button->SetDepth(1);
    input.Press({30, 0});
    EXPECT_EQ(under.presses, 1);
    // Outside the top one but inside the other.
    input.Press({-45, 0});
    EXPECT_EQ(under.presses, 2);
    EXPECT_EQ(over.presses, 1);
}

TEST_F(SceneHitTest, InactiveAndNonInteractiveElementsLetPressesThrough) {
    CountingButton below, hidden;
    PlaceButton(below, Root(), "below", {0, 0}, {100, 100});
    PlaceButton(hidden, Root(), "hidden", {0, 0}, {100, 100});
    hidden.button->SetActive(false);
    Sprite& decoration = Root().AddChild<Sprite>("decoration", "Star");
    decoration.SetSize(100, 100);  // drawn on top but not interactive
    input.Press({0, 0});
    EXPECT_EQ(below.presses, 1);
    EXPECT_EQ(hidden.presses, 0);

    // The holder is added last and would be on top if it were active, so the press reaching the
    // first button shows that the whole branch was skipped.
    Element& holder = Root().AddChild("holder");
    CountingButton nested;
    PlaceButton(nested, holder, "nested", {0, 0}, {100, 100});
    holder.SetActive(false);  // an inactive parent hides its children from presses too
    input.Press({0, 0});
    EXPECT_EQ(nested.presses, 0);
    EXPECT_EQ(below.presses, 2);
}

TEST_F(SceneHitTest, AnInteractiveBackgroundEatsPressesMeantForWhatIsBelow) {
    CountingButton play;
    PlaceButton(play, Root(), "play", {0, 0}, {100, 100});
    Panel& popup = Root().AddChild<Panel>("popup");
    popup.SetSize(screen.Width(), screen.Height());
    popup.SetInteractive(true);
    CountingButton ok;
    PlaceButton(ok, popup, "ok", {0, -300}, {200, 80});

    EXPECT_TRUE(input.Press({0, 0}));  // taken by the background, which does nothing
    EXPECT_EQ(play.presses, 0);
    input.Press({0, -300});
    EXPECT_EQ(ok.presses, 1);
    popup.SetActive(false);
    input.Press({0, 0});
    EXPECT_EQ(play.presses, 1);
}

TEST_F(SceneHitTest, ADisabledButtonTakesThePressAndDoesNothing) {
    CountingButton below, disabled;
    PlaceButton(below, Root(), "below", {0, 0}, {100, 100});
    PlaceButton(disabled, Root(), "disabled", {0, 0}, {100, 100});
    disabled.button->SetInteractable(false);
    EXPECT_TRUE(input.Press({0, 0}));
    EXPECT_EQ(disabled.presses, 0);
    EXPECT_EQ(below.presses, 0);
}

TEST_F(SceneHitTest, ClippedItemsOfAScrollViewAreNotHitOutsideItsViewport) {
    CountingButton behind;
    PlaceButton(behind, Root(), "behind", {0, 200}, {100, 100});
    ScrollView& view = Root().AddChild<ScrollView>("list");
    view.SetSize(300, 100);
    view.SetContentSize({300, 400});
    CountingButton row0, row2;
    // The content's origin is the viewport's top left corner, {-150, 50}. Adding {150, -50} puts
    // this row's centre at {0, 0}, filling the viewport.
    PlaceButton(row0, view.Content(), "row0", {150, -50}, {300, 100});
    PlaceButton(row2, view.Content(), "row2", {150, -250},
                {300, 100});  // drawn at y = -200, below the viewport

    input.Press({0, 0});
    EXPECT_EQ(row0.presses, 1);
    // Asked directly as well, since an unchanged press count could also mean that some other
    // element took the press.
    EXPECT_EQ(HitTest(Root(), {0, -200}), nullptr);
    input.Press({0, -200});
    EXPECT_EQ(row2.presses, 0);

    // Raising the offset by 200 lifts the content by 200: the third row goes from y = -200 to 0
    // and the first from 0 to 200.
    view.SetContentOffset({0, 200});  // row2 scrolls into the viewport, row0 out above it
    ASSERT_EQ(row0.button->WorldPosition().y, 200.0f);
    input.Press({0, 0});
    EXPECT_EQ(row2.presses, 1);
    input.Press({0, 200});  // where row0 now is, outside the viewport: the button behind gets it
    EXPECT_EQ(row0.presses, 1);
    EXPECT_EQ(behind.presses, 1);
}

TEST_F(SceneHitTest, ScaledAndRotatedParentsMoveTheHitArea) {
    Element& hand = Root().AddChild("hand");
    hand.SetPosition(0, -400);
    hand.SetScale(0.5f);
    hand.SetRotation(90.0f);
    CountingButton card;
    // Scaling {200, 0} by 0.5 gives {100, 0}, turning it by 90 degrees gives {0, 100}, and the
    // parent's position brings it to {0, -300}. The turn also swaps the sides, so the area runs
    // from -75 to 75 in x and from -325 to -275 in y. The press at 70 hits, the one at -330
    // misses.
    PlaceButton(card, hand, "card", {200, 0}, {100, 300});  // lands at (0, -300), 150 wide, 50 high
    input.Press({0, -300});
    input.Press({70, -300});
    input.Press({0, -330});
    EXPECT_EQ(card.presses, 2);
}

TEST_F(SceneHitTest, PressesInWindowPixelsAreConverted) {
    screen.SetWindowPixels(1280, 720);
    CountingButton corner;
    // The top-left corner of the virtual screen.
    PlaceButton(corner, Root(), "corner", {-screen.Width() / 2 + 50, 540 - 50}, {100, 100});
    // At 720 pixels high a pixel is 1.5 units, so {10, 10} becomes {-945, 525}, inside a button
    // that covers x from -960 to -860 and y from 440 to 540.
    input.PressPixels({10, 10});
    EXPECT_EQ(corner.presses, 1);
}

}  // namespace
}  // namespace zenarch::scene
