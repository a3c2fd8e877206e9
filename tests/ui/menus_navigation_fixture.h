/*
 * Builds a small menu scene, a menu manager with three recording panels, for tests that need real
 * navigation without the full application. The constructor registers the scene, loads it and runs
 * one frame, after which the start panel is still waiting to appear. From then on time moves only
 * when a test calls Frame or Wait, so delays and fades have to be waited out. Results are read
 * from the panels' counters, the active panels and the captured log.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_context.h"
#include "platform/application.h"
#include "platform/scene/scene.h"
#include "ui/menus/kovo_menu_manager_script.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch::testing {

// A panel that records what happened to it and can refuse to be left.
class RecordingPanel : public KovoMenuPanelScript {
public:
    RecordingPanel(AppContext& context, std::string name) : KovoMenuPanelScript(context, std::move(name)) {
        menus::AddMenuButton(*this, "First", "First", {0, 100}, [this] { ++firstPresses; });
        menus::AddMenuButton(*this, "Second", "Second", {0, -100}, [this] { ++secondPresses; });
    }
    void OnNavigatedTo() override { ++shownCount; }
    // Counts attempts to leave, refused ones included. Setting Cancel on the event is how a panel
    // makes the manager stay on it.
    void OnNavigateFrom(NavigationEvent& event) override {
        ++leaveCount;
        event.Cancel = refuseLeave;
    }
    bool refuseLeave = false;
    int shownCount = 0;
    int leaveCount = 0;
    int firstPresses = 0;
    int secondPresses = 0;
};

class TestMenuController : public KovoMenuManagerScript {
public:
    explicit TestMenuController(AppContext& context) : KovoMenuManagerScript(context, "TestMenus") {}
    void KovoStart() override { ActivatePanels(); }
};

// A menu scene of three panels A, B and C, A first, ticked at 30 frames a second.
class MenuNavigationTest : public ::testing::Test {
protected:
    MenuNavigationTest() {
        // Set before the scene loads, so that lines written while panels register are captured
        // too.
        ctx.Log().SetSink([this](const std::string& line) { log.push_back(line); });
        ctx.Get<scene::SceneManager>().Register("Menu", [this](scene::Element& root) {
            auto& controller = root.AddChild<TestMenuController>(ctx);
            for (const char* name : {"A", "B", "C"})
                panels.push_back(&controller.AddChild<RecordingPanel>(ctx, name));
            // The panels exist and the start panel is chosen before Awake and Start run, because
            // registration and the first showing work from them.
            controller.StartPanel = panels[0];
            controller.Awake();
            controller.Start();
            menus = &controller;
        });
        ctx.Get<scene::SceneManager>().LoadScene("Menu");
        Frame();
    }

    void Frame(double seconds = 1.0 / 30.0) { ctx.Tick(seconds); }
    // Rounds up to whole frames: 0.15 seconds gives 5 frames, about 0.17 seconds.
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30.0) Frame();
    }
    RecordingPanel& Panel(int index) { return *panels[static_cast<std::size_t>(index)]; }
    // A panel that is fading out is still active and is listed, so two names at once mean an
    // overlap.
    std::vector<std::string> ShownPanels() const {
        std::vector<std::string> shown;
        for (auto* panel : panels)
            if (panel->ActiveSelf()) shown.push_back(panel->Name());
        return shown;
    }
    // Matches a whole log line, not a part of one.
    bool Logged(const std::string& line) const {
        for (const auto& entry : log)
            if (entry == line) return true;
        return false;
    }
    bool QuitRequested() { return ctx.Get<Application>().QuitRequested(); }

    AppContext ctx{AppPaths{}, 7};
    // Filled in the order A, B, C, so Panel(0) is A. The scene owns the panels; these are plain
    // pointers to them.
    std::vector<RecordingPanel*> panels;
    TestMenuController* menus = nullptr;
    std::vector<std::string> log;
};

}  // namespace zenarch::testing
