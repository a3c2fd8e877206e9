#pragma once

namespace zenarch {
class AppContext;
}
namespace zenarch::scene {
class Element;
class SceneManager;
}  // namespace zenarch::scene

namespace zenarch::app {

// The window's own test card: one of each thing the renderer draws (sprites tinted and
// turned, nine-patches, labels with French accents, a grid, a scroll view that clips, a
// progress bar, a panel, an editable label, a running tween), so that a screenshot shows at
// a glance whether drawing works. It is the start scene until the menus exist.
struct TestScene {
    static constexpr const char* NAME = "TestScene";
    // The same scene with nothing moving, for measuring an idle window.
    static constexpr const char* STILL_NAME = "TestSceneStill";

    // Element names that tests and scripted screenshots look for.
    static constexpr const char* TITLE = "Title";
    static constexpr const char* HEART = "CardCoeur/Suit";
    static constexpr const char* SCROLL_VIEW = "ScoreList";
    static constexpr const char* FLYING_CARD = "FlyingCard";
    static constexpr const char* INFO_PANEL = "InfoPanel";
    static constexpr const char* OK_BUTTON = "InfoPanel/OkButton";
    static constexpr const char* OK_LABEL = "InfoPanel/OkButton/Text";
    static constexpr const char* NAME_FIELD = "NameBox/NameField";
    static constexpr const char* PAUSE_LABEL = "PauseLabel";

    static void Register(scene::SceneManager& scenes, AppContext& context);
    static void Build(scene::Element& root, AppContext& context, bool animated);
};

}  // namespace zenarch::app
