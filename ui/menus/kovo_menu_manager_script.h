#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/element.h"
#include "platform/scene/element_ref.h"
#include "ui/menus/kovo_menu_panel_script.h"
#include "ui/menus/kovo_message_box_script.h"

namespace zenarch {

class AppContext;
class MenuKeyboardNavigator;
namespace menus {
class MenuButton;
}

// The menu scene's controller: the registry of panels, the back stack, the change from one
// panel to the next, the back key, the application pause and the shared message box. One
// per menu scene; `Instance()` is the one of the active app's scene (null when no menu
// scene is up).
//
// Forward navigation hides the current panel, then shows the target and pushes the panel
// it left; backward navigation hides the current panel and shows the one popped from the
// stack, or ends the application when the stack is empty. A second navigation asked for
// while a panel hides replaces the target.
class KovoMenuManagerScript : public scene::Element {
public:
    using Action = std::function<void()>;
    using ActionType = KovoMessageBoxScript::ActionType;

    KovoMenuManagerScript(AppContext& context, std::string name);
    ~KovoMenuManagerScript() override;

    static KovoMenuManagerScript* Instance();

    std::map<std::string, KovoMenuPanelScript*> PanelList;
    std::vector<KovoMenuPanelScript*> NavigationBackStack;  // the top is the back
    KovoMenuPanelScript* CurrentPanel = nullptr;
    KovoMenuPanelScript* NextPanel = nullptr;
    KovoMenuPanelScript* StartPanel = nullptr;
    menus::MenuButton* BackButton = nullptr;
    KovoMessageBoxScript* MessageBox = nullptr;
    scene::Element* LoadingPanel = nullptr;

    // Making the controller chooses the menus' language: the system's when it is French or
    // English, English otherwise. Then creation (once built) and start (once every part of
    // the scene exists).
    void Awake();
    void Start();

    void NavigateTo(const std::string& panelName);
    void GoBack();
    void RegisterPanel(const std::string& panelName);
    void ClearBackStack();
    void ShowBackButtonIfNeeded();
    void HideBackButton();
    void ShowMessage(const std::string& message, ActionType type, Action yes);
    void HideMessage();
    // Plays the named panel animation of the scene and calls back once it is over (at once
    // when no panel has that animation).
    void PlayTransitionAnimation(const std::string& animationName, Action callback);
    void ShowLoad();
    void HideLoad();

    // Keeps `element` `inset` units from the left or right edge of the screen, whatever the
    // window's width, now and whenever the window is resized.
    enum class ScreenEdge { Left, Right };
    void AnchorToEdge(scene::Element& element, ScreenEdge edge, float inset);

    // The controls the keyboard moves between now: the top-most layer that takes input.
    virtual std::vector<scene::Element*> FocusScopes();
    MenuKeyboardNavigator& Keyboard() { return *m_keyboard; }

protected:
    virtual void KovoAwake() {}
    virtual void KovoStart() {}
    virtual void KovoUpdate(double /*deltaTime*/) {}
    virtual void Pause(bool /*paused*/) {}
    virtual void Navigate() {}
    // The back key first closes what is drawn over the panels; true when it closed something.
    virtual bool DismissOverlay();
    // The window's width in UI units changed (and once at the start).
    virtual void OnScreenWidthChanged(float /*width*/) {}

    // Starts every panel under the controller once, so that each registers itself.
    void ActivatePanels();
    AppContext& Context() const { return m_context; }

private:
    bool OnBackKey();
    void FollowScreenWidth();
    void PlaceAnchored(float width);
    void OnForwardHidden();
    void OnBackwardHidden();
    KovoMenuPanelScript* FindAnimatedPanel(const std::string& animationName) const;

    struct Anchor {
        scene::ElementRef<scene::Element> element;
        ScreenEdge edge;
        float inset;
    };

    AppContext& m_context;
    MenuKeyboardNavigator* m_keyboard = nullptr;
    std::vector<Anchor> m_anchors;
    float m_screenWidth = 0.0f;
};

// Where the static accessors of the menu controllers find the active app's controllers.
struct MenuControllerRegistry {
    scene::ElementRef<KovoMenuManagerScript> kovo;
};

}  // namespace zenarch
