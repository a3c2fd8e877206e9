// The window's loop under SDL's "dummy" video driver: a real window with a software
// framebuffer and no display, so the loop's own code runs in CI.
#include "app/game_loop.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/test_scene.h"
#include "platform/app_context.h"
#include "platform/resources.h"
#include "platform/scene/scene.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/window_placement.h"

namespace zenarch::app {
namespace {

using namespace zenarch::sdl;

// Holds a running loop on a still scene. The loop and the scope are both made from the context, so
// TearDown releases them before it. GoogleTest calls TearDown even when an assertion ends SetUp
// early, and resetting a null pointer is harmless then.
class GameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before StartVideo, because SDL reads the variable when its video part is
        // initialised.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        ASSERT_TRUE(runtime.Start(&error)) << error;
        ASSERT_TRUE(runtime.StartVideo(&error)) << error;
        context = std::make_unique<AppContext>(AppPaths{{}, Resources::FindAssetsFolder()}, 3);
        scope = std::make_unique<AppContext::Scope>(*context);
        loop = GameLoop::Open(*context, *FindDejaVuSans(), TestScene::STILL_NAME, &error);
        ASSERT_TRUE(loop) << error;
    }
    void TearDown() override {
        loop.reset();
        scope.reset();
        context.reset();
        unsetenv("SDL_VIDEODRIVER");
    }
    scene::Element* Find(const char* path) { return context->Get<scene::SceneManager>().Root().Find(path); }

    // Declared first and so destroyed last: SDL stays up until the objects that use it are gone.
    SdlRuntime runtime;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<AppContext::Scope> scope;
    std::unique_ptr<GameLoop> loop;
};

TEST_F(GameLoopTest, AStillSceneIsDrawnUntilCompleteAndThenOnlyWalked) {
    // The first frames may draw stand-ins while the sprites are rasterised within the
    // frame's budget; once all are made, nothing changes and nothing is drawn.
    ASSERT_TRUE(loop->RunFrames(30));
    // A lower bound only, since how many frames are drawn depends on how soon the sprites are
    // ready.
    EXPECT_GE(loop->FramesDrawn(), 1);
    const long long drawn = loop->FramesDrawn();
    ASSERT_TRUE(loop->RunFrames(10));
    EXPECT_EQ(loop->FramesDrawn(), drawn);
    // Run frames count even when nothing is drawn: 30 + 10 = 40, while the drawn count stopped
    // within the first 30.
    EXPECT_EQ(loop->FramesRun(), 40);
}

TEST_F(GameLoopTest, AMousePressFromTheEventQueueReachesTheButton) {
    loop->RunFrames(2);
    auto* button = Find(TestScene::OK_BUTTON);
    ASSERT_TRUE(button);
    const auto& screen = context->Get<scene::Screen>();
    // Mouse events carry window pixels while the element's position is in UI units, so it is
    // converted before the event is filled.
    const scene::Vec2 pixel = screen.UiToPixel(button->WorldPosition());
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = static_cast<int>(pixel.x);
    press.button.y = static_cast<int>(pixel.y);
    // SDL copies the event into its queue, so the loop meets it like a real press on its next
    // frame. No release is sent: the press alone must change the label.
    SDL_PushEvent(&press);
    loop->RunFrames(1);
    auto* label = Find(TestScene::OK_LABEL);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->As<scene::Label>()->Text(), "Appuyé !");
}

TEST_F(GameLoopTest, QuittingEndsTheLoopAndKeepsTheWindowPlacement) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // False means that the loop ended before its 150 frames were used up.
    EXPECT_FALSE(loop->RunFrames(150));
    EXPECT_TRUE(loop->Closed());
    // The loop is destroyed here so that the checks below see what it leaves in the context, which
    // outlives it.
    loop.reset();
    // The dummy display is small: the first window is the largest 16:9 size that fits it.
    SDL_Rect area{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &area), 0);
    // The expected size is computed from a default placement and the driver's own bounds, so the
    // test does not depend on the size of the dummy display.
    const WindowPlacement first = FitPlacement(WindowPlacement{}, {{area.x, area.y, area.w, area.h}});
    const auto& store = context->Preferences();
    EXPECT_EQ(store.GetInt(WindowPlacementKeys::WIDTH), first.width);
    EXPECT_EQ(store.GetInt(WindowPlacementKeys::HEIGHT), first.height);
    EXPECT_EQ(store.GetInt(WindowPlacementKeys::MAXIMISED), 0);
    EXPECT_EQ(context->Sound().LastClip(), "") << "the context got a silent player back";
}

}  // namespace
}  // namespace zenarch::app

namespace zenarch::app {
namespace {

using namespace zenarch::sdl;

TEST_F(GameLoopTest, TheWindowOpensAgainWhereItWasClosed) {
    // The fixture's window is closed first, and a separate store then gives the new window a
    // placement known to this test.
    loop.reset();
    PreferencesStore store;
    WindowPlacement placement;
    placement.x = 30, placement.y = 40, placement.width = 800, placement.height = 450;
    // Marks x and y as a real position to restore rather than unset values.
    placement.hasPosition = true;
    SavePlacement(store, placement);
    SpriteLibrary sprites(Resources::FindAssetsFolder() / "sprites");
    std::string error;
    auto window = GameWindow::Open(store, sprites, &error);
    ASSERT_TRUE(window) << error;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    SDL_GetWindowPosition(window->Window(), &x, &y);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 450);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_STREQ(SDL_GetWindowTitle(window->Window()), "Zenarch");
    // 700x400 is not 16:9 (700 wide would be about 394 high), so the checks at the end also show
    // that a size chosen by resizing is saved as it is, without being fitted again.
    SDL_SetWindowSize(window->Window(), 700, 400);
    SDL_Event event{};
    // No loop runs here to deliver events, so the test drains the queue itself and passes on the
    // window events that the resize caused.
    while (SDL_PollEvent(&event))
        if (event.type == SDL_WINDOWEVENT) window->OnWindowEvent(event.window);
    window->SavePlacement();
    // Loading from the same store shows that SavePlacement wrote to the one given to Open, which
    // therefore has to outlive the window.
    EXPECT_EQ(LoadPlacement(store).width, 700);
    EXPECT_EQ(LoadPlacement(store).height, 400);
}

}  // namespace
}  // namespace zenarch::app
