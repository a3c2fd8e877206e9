#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zenarch::app {

// The scripted input of `zenarch --screenshot`: steps separated by ';' or new lines, each
// a word and its arguments, coordinates in pixels of the picture (origin top left):
//   tap X Y               a press (and release) at X, Y
//   drag X Y DX DY        a press at X, Y moved by DX, DY over a few frames, then released
//   wheel X Y NOTCHES     the mouse wheel at X, Y (positive scrolls back up)
//   wait SECONDS          frames of 1/30 s for that long (tweens and timers run)
//   back                  the back key
//   type TEXT             the rest of the step as typed text (to the focused label)
//   enter | backspace     those keys to the focused label (Enter, with none, presses the
//                         highlighted control, as in the window)
//   tab | backtab | up | down | left | right
//                         the navigation keys (Tab, Shift+Tab, the arrows)
//   space | number N      the table's keys: Space, and the digit N from 1 to 4
//   hint                  the table's H key
//   pause | resume        the application's pause and resume
struct ScriptStep {
    enum class Kind {
        Tap,
        Drag,
        Wheel,
        Wait,
        Back,
        Type,
        Enter,
        Backspace,
        Pause,
        Resume,
        Tab,
        BackTab,
        Up,
        Down,
        Left,
        Right,
        Space,
        Hint,
        Number
    };
    Kind kind = Kind::Wait;
    float x = 0, y = 0, dx = 0, dy = 0;
    float amount = 0;  // seconds, notches, or the number key
    std::string text;
    bool operator==(const ScriptStep&) const = default;
};

// Bounds that keep a typo from scripting an hour of frames.
constexpr std::size_t MAX_SCRIPT_STEPS = 1000;
constexpr double MAX_SCRIPT_SECONDS = 600;

// The steps, or absent with the first problem (and its step number) in `error`.
std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text, std::string* error);

}  // namespace zenarch::app
