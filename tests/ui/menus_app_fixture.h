#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app_context.h"
#include "platform/application.h"
#include "platform/platform_test_support.h"
#include "platform/scene/key_navigation.h"
#include "platform/scene/scene.h"
#include "profile/kovo_player.h"
#include "profile/session.h"
#include "profile/settings.h"
#include "ui/menus/gorlak_menu_manager_script.h"
#include "ui/menus/menu_header_script.h"
#include "ui/menus/menu_keyboard_navigator.h"
#include "ui/menus/menu_scene.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch::testing {

// One run of the game's menus over a data folder, ticked at 30 frames a second. Two of them
// over the same folder, one after the other, are two launches of the program.
class MenuApp {
public:
    MenuApp(const std::filesystem::path& dataFolder, const std::string& systemLanguage)
        : ctx(AppPaths{dataFolder, ZENARCH_SOURCE_ASSETS}, 11) {
        ctx.Texts().SetSystemLanguage(systemLanguage);
        ctx.Opener().SetLauncher([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        RegisterMenuScene(ctx, ctx.Get<scene::SceneManager>());
        ctx.Get<scene::SceneManager>().LoadScene("Menu");
        Frame();
    }

    void Frame() { ctx.Tick(1.0 / 30.0); }
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30.0) Frame();
    }
    // Long enough for any panel change and pop-up to finish.
    void Settle() { Wait(0.6); }

    GorlakMenuManagerScript& Menus() { return *GorlakMenuManagerScript::GorlakInstance(); }
    std::string CurrentPanel() {
        AppContext::Scope active(ctx);
        if (!GorlakMenuManagerScript::GorlakInstance()) return "";  // another scene is up
        auto* current = Menus().CurrentPanel;
        return current && current->ActiveSelf() ? current->Name() : "";
    }
    std::string Header() {
        return Menus().MenuHeader->IsShown() ? Menus().MenuHeader->HeaderLabel->Text() : "";
    }
    bool MessageShown() { return Menus().MessageBox->IsShown(); }
    std::string Message() { return MessageShown() ? Menus().MessageBox->MessageLabel->Text() : ""; }

    template <class T = scene::Element>
    T& Find(const std::string& name) {
        AppContext::Scope active(ctx);
        T* found = Menus().FindDescendant<T>(name);
        if (!found) ADD_FAILURE() << "no element " << name;
        return *found;
    }
    // A tap on the element, through the input like a mouse press; false when nothing took it.
    bool Tap(const std::string& name) {
        AppContext::Scope active(ctx);
        scene::Element& element = Find(name);
        const bool taken = ctx.Get<scene::InputDispatcher>().Press(element.WorldBounds().Centre());
        Frame();
        return taken;
    }
    void TapAndSettle(const std::string& name) {
        Tap(name);
        Settle();
    }
    void Back() {
        ctx.Get<scene::InputDispatcher>().BackKey();
        Settle();
    }
    void Type(const std::string& field, const std::string& text) {
        auto& label = Find<scene::Label>(field);
        label.SetText(text);
    }
    bool Key(scene::NavigationKey key) { return ctx.Get<scene::KeyNavigation>().Press(key); }

    int StoredInt(const std::string& key) { return ctx.Preferences().GetInt(key, -999); }
    bool QuitRequested() { return ctx.Get<Application>().QuitRequested(); }
    Settings& CurrentSettings() {
        AppContext::Scope active(ctx);
        return Settings::Current(AppContext::Active());
    }
    Session& CurrentSession() {
        AppContext::Scope active(ctx);
        return Session::Current(AppContext::Active());
    }
    KovoPlayer& Profile() {
        AppContext::Scope active(ctx);
        return KovoPlayer::Current(AppContext::Active());
    }

    // Frames until `panel` is shown and usable; false after two seconds without.
    bool WaitForPanel(const std::string& panel) {
        for (int frame = 0; frame < 60; ++frame) {
            auto* current = Menus().CurrentPanel;
            if (CurrentPanel() == panel && current->IsInteractionPossible) return true;
            Frame();
        }
        return false;
    }

    // From the splash screen on a first launch to the main menu, named `name`.
    void CreatePlayer(const std::string& name) {
        if (!WaitForPanel("PlayerCreation")) ADD_FAILURE() << "no player creation";
        Type("NameLabel", name);
        TapAndSettle("SubmitButton");
    }

    AppContext ctx;
    std::vector<std::string> opened;
};

class MenuAppTest : public ::testing::Test {
protected:
    void Launch(const std::string& language = "English") {
        app.reset();  // the previous run ends before the next one starts
        app = std::make_unique<MenuApp>(data.Path(), language);
    }
    // A launch that has gone through the name entry, on the main menu.
    void LaunchOnMainMenu(const std::string& language = "English") {
        Launch(language);
        app->CreatePlayer("Zoé");
        ASSERT_EQ(app->CurrentPanel(), "MainMenu");
    }

    TempFolder data;
    std::unique_ptr<MenuApp> app;
};

}  // namespace zenarch::testing
