/*
 * Feeds hand-made SDL events to the input mapper and checks what reaches the scene, the
 * subscribers and the window. Mouse positions go from window points to pixels and on to scene
 * units, keys become back, full-screen or editing actions, and window events become pause reports.
 * The mapper, dispatcher and scene are real; only the window is a fake that notes what it was
 * asked to do. Text input is switched in a separate step, UpdateTextInput, after the events.
 */
#include "platform/sdl/input_mapper.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"

namespace zenarch::sdl {
namespace {

struct FakeWindow : WindowControls {
    void ToggleFullScreen() override { ++fullScreenToggles; }
    void Quit() override { quit = true; }
    float PixelsPerPoint() const override { return pixelsPerPoint; }
    void StartTextInput() override { textInput = true; }
    void StopTextInput() override { textInput = false; }
    int fullScreenToggles = 0;
    bool quit = false;
    bool textInput = false;
    float pixelsPerPoint = 1;
};

class InputMapperTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, and each of these takes references to
    // earlier ones, so the declarations below must keep their order.
    InputMapperTest() : scenes(&tweens), input(scenes, screen), mapper(input, screen, window) {
        // At this size one pixel is 1.5 scene units, which the pixel positions in the tests rely
        // on.
        screen.SetWindowPixels(1280, 720);
    }

    static SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x, e.button.y = y;
        return e;
    }
    // The state is a bit mask of the buttons held during the move, so 0 means that none is down.
    static SDL_Event Motion(int x, int y, Uint32 state) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x, e.motion.y = y, e.motion.state = state;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event Window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(what);
        return e;
    }
    // A button of 150 × 150 units centred on the screen: pixels 590 to 690, 310 to 410.
    scene::Button& CentreButton(int* presses) {
        auto& button = scenes.Root().AddChild<scene::Button>("Button");
        button.SetSize(150, 150);
        button.SetOnPress([presses] { ++*presses; });
        return button;
    }

    scene::TweenManager tweens;
    scene::SceneManager scenes;
    scene::Screen screen;
    scene::InputDispatcher input;
    FakeWindow window;
    InputMapper mapper;
};

TEST_F(InputMapperTest, ThePressActsOnTouchDownNotOnRelease) {
    int presses = 0;
    CentreButton(&presses);
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360));
    EXPECT_EQ(presses, 1);
    mapper.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 640, 360));
    EXPECT_EQ(presses, 1);
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100));
    // This point is on the button, so only the choice of mouse button can make it do nothing.
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 640, 360));
    EXPECT_EQ(presses, 1) << "a miss and the right button do nothing";
}

TEST_F(InputMapperTest, MousePointsAreScaledToPixelsOnHighDensityScreens) {
    int presses = 0;
    CentreButton(&presses);
    // Set after the mapper was built, so the factor has to be asked for when an event comes, not
    // kept from the start.
    window.pixelsPerPoint = 2;
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320, 180));  // pixel (640, 360)
    EXPECT_EQ(presses, 1);
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360));  // pixel (1280, 720): a miss
    EXPECT_EQ(presses, 1);
}

TEST_F(InputMapperTest, EscapeTheAndroidBackKeyAndTheMouseBackButtonAreTheBackKey) {
    int backs = 0;
    LifetimeToken owner;
    // The comma operator counts the call and then returns true.
    input.SubscribeBackKey(owner, [&backs] { return ++backs, true; });
    mapper.Handle(Key(SDLK_ESCAPE));
    mapper.Handle(Key(SDLK_ESCAPE, true));  // held down: one back, not a stream of them
    mapper.Handle(Key(SDLK_AC_BACK));
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 10));
    // Four events, three backs: the repeated Escape is left out.
    EXPECT_EQ(backs, 3);
}

TEST_F(InputMapperTest, FocusLossAndMinimisingPauseAndComingBackResumes) {
    std::vector<bool> seen;
    LifetimeToken owner;
    input.SubscribePause(owner, [&seen](bool paused) { seen.push_back(paused); });
    mapper.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    mapper.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    mapper.Handle(Window(SDL_WINDOWEVENT_RESTORED));
    mapper.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    mapper.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    // Five events give three reports, because only a change of state is passed on: minimising
    // after the focus is lost adds no second pause, and the two events on the way back add up to
    // one resume.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(InputMapperTest, F11TogglesFullScreenAndClosingQuits) {
    mapper.Handle(Key(SDLK_F11));
    // A held key repeats; without a check the window would flip back and forth.
    mapper.Handle(Key(SDLK_F11, true));
    EXPECT_EQ(window.fullScreenToggles, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    mapper.Handle(quit);
    EXPECT_TRUE(window.quit);
}

TEST_F(InputMapperTest, TypedTextGoesToTheFocusedEditableLabel) {
    auto& name = scenes.Root().AddChild<scene::Label>("Name", "Zo");
    name.SetEditable(true);
    name.SetAutoSize(false);
    // 300 × 60 units make 200 × 40 pixels round the centre, so the click at (640, 360) lands on
    // the label and the one at (10, 10) doesn't.
    name.SetSize(300, 60);
    std::string submitted;
    name.SetOnSubmit([&submitted](const std::string& text) { submitted = text; });
    mapper.UpdateTextInput();
    EXPECT_FALSE(window.textInput) << "no focus, no text input";
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360));
    mapper.UpdateTextInput();
    EXPECT_TRUE(window.textInput);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // Each é takes two bytes in UTF-8, so this also checks that multi-byte text arrives whole.
    // Backspace then removes the x, the last character.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "ééx");
    mapper.Handle(typed);
    mapper.Handle(Key(SDLK_BACKSPACE));
    EXPECT_EQ(name.Text(), "Zoéé");
    mapper.Handle(Key(SDLK_RETURN));
    EXPECT_EQ(submitted, "Zoéé");
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));  // elsewhere: focus goes
    mapper.UpdateTextInput();
    EXPECT_FALSE(window.textInput);
    // The same event is sent again, but no label has the focus, so the text stays as it was.
    mapper.Handle(typed);
    EXPECT_EQ(name.Text(), "Zoéé");
}

TEST_F(InputMapperTest, DraggingAndTheWheelScrollTheScrollView) {
    auto& view = scenes.Root().AddChild<scene::ScrollView>("View");
    view.SetSize(300, 300);
    view.SetScrollAxes(false, true);
    // The content is 1200 units taller than the view, so the offsets below stay clear of the
    // scroll limits.
    view.SetContentSize({300, 1500});
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 400));
    mapper.Handle(Motion(640, 360, SDL_BUTTON_LMASK));  // up by 40 px = 60 units
    EXPECT_FLOAT_EQ(view.ContentOffset().y, 60);
    mapper.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 640, 360));
    mapper.Handle(Motion(640, 300, 0));
    EXPECT_FLOAT_EQ(view.ContentOffset().y, 60) << "released: moving no longer scrolls";

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -1;  // towards the user: further down the list
    // The wheel event made here has no position set, so this move puts the pointer over the view
    // first. With no button held it doesn't scroll.
    mapper.Handle(Motion(640, 360, 0));
    mapper.Handle(wheel);
    EXPECT_FLOAT_EQ(view.ContentOffset().y, 60 + scene::WHEEL_SCROLL_STEP);
}

TEST_F(InputMapperTest, ADragWhoseReleaseWasNotSeenEndsAtTheNextMove) {
    auto& view = scenes.Root().AddChild<scene::ScrollView>("View");
    view.SetSize(300, 300);
    view.SetContentSize({300, 1500});
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 400));
    mapper.Handle(Motion(640, 380, 0));  // the button is up: released outside the window
    // The button is down again in this move, but no press came before it, so the ended drag must
    // not come back to life. Taking it up again from the press point would scroll by 100 px, or
    // 150 units.
    mapper.Handle(Motion(640, 300, SDL_BUTTON_LMASK));
    EXPECT_FLOAT_EQ(view.ContentOffset().y, 0);
}

}  // namespace
}  // namespace zenarch::sdl
