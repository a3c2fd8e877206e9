#pragma once

#include <gtest/gtest.h>

#include "core/game_configuration.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "platform/scene/scene.h"
#include "profile/settings.h"
#include "ui/gorlak_game_scene_script.h"

namespace zenarch {

// The table scene loaded in a fresh app (in-memory store, English), driven by frames and by
// taps on the scene graph, as a player's clicks would.
class TableSceneTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 30.0;

    TableSceneTest() {
        context.Texts().SetCurrentLanguage(Localization::ENGLISH);
        GorlakGameSceneScript::Register(context);
        scenes.Register(GorlakGameSceneScript::MENU_SCENE_NAME,
                        [](scene::Element& root) { root.AddChild("MenuRoot"); });
    }

    void OpenTable(int players, int rounds, Settings::SPEED speed = Settings::SPEED::FAST) {
        Settings::Current(AppContext::Active()).GameSpeed = speed;
        Settings::Save(AppContext::Active());
        AppContext::Active().Get<GameConfiguration>().Setup(players, rounds, AppContext::Active().Log());
        scenes.LoadScene(GorlakGameSceneScript::SCENE_NAME);
        Frames(1);
    }

    GorlakGameSceneScript& Scene() {
        auto* table = scenes.Root().FindDescendant<GorlakGameSceneScript>(GorlakGameSceneScript::SCENE_NAME);
        EXPECT_NE(table, nullptr);
        return *table;
    }
    GameManagerScript& Table() { return context.Get<GameManagerScript>(); }
    GorlakSeatScript& HumanSeat() { return Scene().Seat(0); }
    GorlakPlayerHandScript& Hand() { return *HumanSeat().Hand(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) context.Tick(FRAME);
    }

    // A tap where a player would put it: inside the part of the element that shows.
    bool Tap(const scene::Element& element) { return input.Press(element.WorldBounds().Centre()); }
    // The visible strip of a hand card: its left neighbour lies over its left side.
    bool TapCard(const CardScript& card) {
        const scene::Rect bounds = card.WorldBounds();
        return input.Press({bounds.Right() - 6, bounds.Centre().y});
    }
    static bool Shown(const scene::Element* element) { return element && element->ActiveInHierarchy(); }

    AppContext context{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 5};
    AppContext::Scope active{context};
    scene::SceneManager& scenes = context.Get<scene::SceneManager>();
    scene::InputDispatcher& input = context.Get<scene::InputDispatcher>();
};

}  // namespace zenarch
