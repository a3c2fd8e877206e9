#pragma once

namespace zenarch {

// The running program's own lifecycle as the game sees it: a script asks for the end of the
// application (the back key on the last menu) and the frame loop ends at the end of that
// frame. Headless runs and tests read the request instead of exiting.
// Reached as `ctx.Get<Application>()`.
class Application {
public:
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

private:
    bool m_quitRequested = false;
};

}  // namespace zenarch
