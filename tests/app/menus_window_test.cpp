// The menus in the real window loop (SDL's "dummy" video driver): the keyboard reaches the
// menus through the window's key mapping, and the back key on the main menu ends the loop.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/game_loop.h"
#include "platform/app_context.h"
#include "platform/platform_test_support.h"
#include "platform/resources.h"
#include "platform/scene/scene.h"
#include "platform/sdl/sdl_runtime.h"
#include "ui/menus/gorlak_menu_manager_script.h"

namespace zenarch::app {
namespace {

using namespace zenarch::sdl;

// Holds a whole game on an empty temporary data folder, so no player name is stored and the menus
// begin at name creation.
class MenusWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver's name when video starts, so this has to come before StartVideo.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        ASSERT_TRUE(runtime.Start(&error)) << error;
        ASSERT_TRUE(runtime.StartVideo(&error)) << error;
        context = std::make_unique<AppContext>(AppPaths{data.Path(), Resources::FindAssetsFolder()}, 3);
        context->Texts().SetSystemLanguage("English");
        scope = std::make_unique<AppContext::Scope>(*context);
        loop = GameLoop::Open(*context, *FindDejaVuSans(), "", &error);  // the start scene
        ASSERT_TRUE(loop) << error;
    }
    void TearDown() override {
        // Reverse order of SetUp: the loop was opened on the context and goes before it.
        loop.reset();
        scope.reset();
        context.reset();
        unsetenv("SDL_VIDEODRIVER");
    }
    static void PushKey(SDL_Keycode key) {
        // Zeroed first, so the press carries no modifier and no repeat count.
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    static void PushText(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event holds a fixed array; SDL_strlcpy cuts longer text to fit and always ends it
        // with a zero.
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        SDL_PushEvent(&e);
    }
    std::string CurrentPanel() {
        // Without a manager or an open panel the name is empty, so a comparison fails instead of
        // reading through null.
        auto* menus = GorlakMenuManagerScript::GorlakInstance();
        return menus && menus->CurrentPanel ? menus->CurrentPanel->Name() : "";
    }

    testing::TempFolder data;
    SdlRuntime runtime;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<AppContext::Scope> scope;
    std::unique_ptr<GameLoop> loop;
};

TEST_F(MenusWindowTest, TheKeyboardAloneLeadsFromTheNameToTheMainMenuAndOut) {
    // RunFrames answers true while the loop is still open; the frames give the start scene time to
    // show its panel.
    ASSERT_TRUE(loop->RunFrames(30));
    ASSERT_EQ(CurrentPanel(), "PlayerCreation");
    // Both events wait in SDL's queue and are handled in order, so the name is in the field before
    // Return submits it.
    PushText("Zoé");
    PushKey(SDLK_RETURN);
    ASSERT_TRUE(loop->RunFrames(30));
    EXPECT_EQ(CurrentPanel(), "MainMenu");
    // All four presses are queued at once; their order alone decides which button Return presses.
    PushKey(SDLK_TAB);
    PushKey(SDLK_DOWN);
    PushKey(SDLK_DOWN);
    PushKey(SDLK_RETURN);  // Options
    ASSERT_TRUE(loop->RunFrames(30));
    EXPECT_EQ(CurrentPanel(), "Options");
    PushKey(SDLK_ESCAPE);
    ASSERT_TRUE(loop->RunFrames(30));
    EXPECT_EQ(CurrentPanel(), "MainMenu");
    PushKey(SDLK_ESCAPE);  // the back key on the main menu ends the game
    // False because the loop ended before the thirty frames were over.
    EXPECT_FALSE(loop->RunFrames(30));
    EXPECT_TRUE(loop->Closed());
}

}  // namespace
}  // namespace zenarch::app
