#pragma once

#include "platform/scene/element.h"

namespace zenarch {

class AppContext;

// The main menu's place for a list of other games by the same makers. On this platform
// Zenarch is their only game, so the list is empty and draws nothing: the component keeps
// the rule of when the list is set up (after the second launch) and closes with the main
// menu, and that is all.
class OtherGamesListScript : public scene::Element {
public:
    explicit OtherGamesListScript(AppContext& context);

    static bool IsOffered(int launchCount) { return launchCount > 2; }

    void Setup() { m_setUp = true; }
    void Hide() { m_setUp = false; }
    bool IsSetUp() const { return m_setUp; }

private:
    bool m_setUp = false;
};

}  // namespace zenarch
