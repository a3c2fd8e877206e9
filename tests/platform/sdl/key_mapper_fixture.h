/*
 * Gives key tests a complete chain from SDL key event to navigation key. Press builds the event
 * and hands it to the mapper, which passes navigation keys on to the subscriber set up in the
 * constructor. A test presses keys and then compares the received list, in order, with what it
 * expects.
 */
#pragma once

// Keys sent through the window's input mapper to a key-navigation subscriber that records
// every navigation key it receives.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/key_navigation.h"
#include "platform/scene/scene.h"
#include "platform/sdl/input_mapper.h"

namespace zenarch::sdl::testing {

// Does nothing and reports one pixel per point, as key tests have no use for the window.
struct StillWindow : WindowControls {
    void ToggleFullScreen() override {}
    void Quit() override {}
    float PixelsPerPoint() const override { return 1; }
};

class KeyMapperTest : public ::testing::Test {
protected:
    KeyMapperTest() : scenes(&tweens), input(scenes, screen), mapper(input, screen, window) {
        // Done in the body because keys is declared after the mapper and isn't built yet when the
        // mapper is.
        mapper.SetKeyNavigation(&keys);
        keys.Subscribe(owner, [this](scene::NavigationKey key) {
            received.push_back(key);
            return true;
        });
    }
    void Press(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        mapper.Handle(e);
    }
    // Sends one event marked as a repeat, as a key held down does, without a first press before
    // it.
    void PressHeld(SDL_Keycode key) { Press(key, KMOD_NONE, true); }

    scene::TweenManager tweens;
    scene::SceneManager scenes;
    scene::Screen screen;
    scene::InputDispatcher input;
    StillWindow window;
    InputMapper mapper;
    scene::KeyNavigation keys;
    LifetimeToken owner;
    std::vector<scene::NavigationKey> received;
};

}  // namespace zenarch::sdl::testing
