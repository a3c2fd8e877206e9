/*
 * Moves between menu panels as a chain of hide, switch and show. With a panel current, a
 * navigation request asks it to hide and passes a callback; the current panel and the back stack
 * change when that callback runs. The constructor builds the shared parts, Awake subscribes to
 * pause and the back key, and Start picks the first panel and begins the per-frame width check.
 * Panels can be reached by name once ActivatePanels has let them register.
 */
#include "ui/menus/kovo_menu_manager_script.h"

#include "platform/app_context.h"
#include "platform/application.h"
#include "platform/scene/input_dispatcher.h"
#include "platform/scene/screen.h"
#include "ui/menus/menu_keyboard_navigator.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {
namespace {

using namespace menus;

// The size test comes first because the subtraction would wrap round for a shorter text and
// compare would then throw. For "OptionsHide" and "Hide" the comparison begins at 11 - 4 = 7.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The waiting overlay: a dim layer that takes every press, with a word in the middle.
scene::Element& BuildLoadingOverlay(scene::Element& parent, AppContext& context) {
    auto& overlay = parent.AddChild<scene::Element>("LoadingPanel");
    overlay.SetDepth(DEPTH_LOADING);
    AddBlocker(overlay, "Backdrop", BACKDROP);
    auto& label =
        AddMenuLabel(overlay, "LoadingLabel", context.Texts().Get("Loading"), {0, 0}, TITLE_FONT_SIZE);
    label.SetDepth(1);
    overlay.SetActive(false);
    return overlay;
}

}  // namespace

KovoMenuManagerScript::KovoMenuManagerScript(AppContext& context, std::string name)
    : scene::Element(std::move(name)), m_context(context) {
    // First, so that every part built after it speaks the chosen language.
    Localization& texts = m_context.Texts();
    texts.SetCurrentLanguage(texts.SystemLanguage() == Localization::FRENCH ? Localization::FRENCH
                                                                            : Localization::ENGLISH);
    BackButton = &AddMenuButton(
        *this, "BackButton", {}, {0, HEADER_POSITION_Y}, [this] { GoBack(); }, ButtonStyle::Quiet,
        BACK_BUTTON_SIZE);
    // The inset runs to the button's position, so half its width is added to the margin. The
    // anchor also replaces the x of 0 passed above.
    AnchorToEdge(*BackButton, ScreenEdge::Left, BACK_BUTTON_MARGIN + BACK_BUTTON_SIZE.x / 2);
    AddMenuSprite(*BackButton, "Arrow", SPRITE_BACK_ARROW, {0, 0}, {64, 64}).SetDepth(2);
    BackButton->SetDepth(DEPTH_BACK_BUTTON);
    BackButton->SetActive(false);
    MessageBox = &AddChild<KovoMessageBoxScript>(context);
    MessageBox->SetDepth(DEPTH_MESSAGE_BOX);
    LoadingPanel = &BuildLoadingOverlay(*this, context);
    m_keyboard = &AddChild<MenuKeyboardNavigator>(context, *this);
    m_keyboard->SetDepth(DEPTH_FOCUS_RING);
}

KovoMenuManagerScript::~KovoMenuManagerScript() = default;

KovoMenuManagerScript* KovoMenuManagerScript::Instance() {
    if (!AppContext::HasActive()) return nullptr;
    return AppContext::Active().Get<MenuControllerRegistry>().kovo.Get();
}

void KovoMenuManagerScript::Awake() {
    m_context.Get<MenuControllerRegistry>().kovo = scene::ElementRef<KovoMenuManagerScript>(*this);
    NavigationBackStack.clear();
    auto& input = m_context.Get<scene::InputDispatcher>();
    input.SubscribePause(Lifetime(), [this](bool paused) { Pause(paused); });
    input.SubscribeBackKey(static_cast<const scene::Element&>(*this), [this] { return OnBackKey(); });
    KovoAwake();
}

void KovoMenuManagerScript::Start() {
    // StartPanel must be set before this point. The delayed call below reads CurrentPanel when it
    // fires, so a change made meanwhile, by KovoStart for example, decides what is shown.
    CurrentPanel = StartPanel;
    m_context.Schedule().AddUpdate(Lifetime(), [this](double deltaTime) {
        FollowScreenWidth();
        KovoUpdate(deltaTime);
    });
    // Runs before KovoStart, so an OnScreenWidthChanged override can be called before anything
    // KovoStart builds exists.
    FollowScreenWidth();
    KovoStart();
    m_context.Schedule().Invoke(Lifetime(), "ShowStartPanel", FIRST_PANEL_DELAY, [this] {
        if (CurrentPanel) CurrentPanel->ShowUp();
    });
}

void KovoMenuManagerScript::ActivatePanels() {
    std::vector<KovoMenuPanelScript*> panels;
    std::vector<scene::Element*> pending{this};
    while (!pending.empty()) {
        scene::Element* element = pending.back();
        pending.pop_back();
        for (const auto& child : element->Children()) {
            if (auto* panel = child->As<KovoMenuPanelScript>())
                panels.push_back(panel);  // a panel's own children are not panels of ours
            else
                pending.push_back(child.get());
        }
    }
    // Started only after the walk, because a start hook may add children and so disturb the lists
    // being walked. Panels added by such a hook are not in this batch.
    for (KovoMenuPanelScript* panel : panels) panel->StartPanel();
}

void KovoMenuManagerScript::RegisterPanel(const std::string& panelName) {
    auto* panel = FindDescendant<KovoMenuPanelScript>(panelName);
    if (!panel) return;
    m_context.Log().Write("Register panel " + panelName);
    PanelList[panelName] = panel;
}

void KovoMenuManagerScript::NavigateTo(const std::string& panelName) {
    const auto found = PanelList.find(panelName);
    if (found == PanelList.end()) return;
    KovoMenuPanelScript* target = found->second;
    if (!CurrentPanel) {
        CurrentPanel = target;
        target->ShowUp();
        return;
    }
    // Set before Hide, which may call back at once. If B is waiting and C is asked for, C replaces
    // B and the new hide callback replaces the old one, so a single switch follows. A refused hide
    // clears the target.
    NextPanel = target;
    if (!CurrentPanel->Hide([this] { OnForwardHidden(); })) NextPanel = nullptr;
}

void KovoMenuManagerScript::OnForwardHidden() {
    Navigate();
    if (!NextPanel) return;
    // With the stack at [A], B current and C next, this leaves [A, B] with C current. NextPanel is
    // cleared before ShowUp because the shown panel's hook may navigate again and set it.
    NavigationBackStack.push_back(CurrentPanel);
    CurrentPanel = NextPanel;
    NextPanel = nullptr;
    CurrentPanel->ShowUp();
}

void KovoMenuManagerScript::GoBack() {
    if (!CurrentPanel) return;
    // Going back abandons a forward change still waiting for its hide.
    NextPanel = nullptr;
    CurrentPanel->Hide([this] { OnBackwardHidden(); });
}

// An empty stack ends the application once the last panel has hidden. Otherwise [A, B] with C
// current becomes [A] with B current, and C is not kept for a way forward. The pop comes before
// ShowUp so that the back button check sees the shorter stack.
void KovoMenuManagerScript::OnBackwardHidden() {
    m_context.Log().Write("Backstack size " + std::to_string(NavigationBackStack.size()));
    if (NavigationBackStack.empty()) {
        m_context.Log().Write("App quit");
        m_context.Get<Application>().Quit();
        return;
    }
    Navigate();
    CurrentPanel = NavigationBackStack.back();
    NavigationBackStack.pop_back();
    CurrentPanel->ShowUp();
}

void KovoMenuManagerScript::ClearBackStack() {
    NavigationBackStack.clear();
    HideBackButton();
}

void KovoMenuManagerScript::ShowBackButtonIfNeeded() {
    if (NavigationBackStack.empty())
        HideBackButton();
    else
        BackButton->SetActive(true);
}

void KovoMenuManagerScript::HideBackButton() { BackButton->SetActive(false); }

void KovoMenuManagerScript::ShowMessage(const std::string& message, ActionType type, Action yes) {
    MessageBox->SetupAndShow(type, message, std::move(yes));
}

void KovoMenuManagerScript::HideMessage() { MessageBox->Hide(); }

KovoMenuPanelScript* KovoMenuManagerScript::FindAnimatedPanel(const std::string& animationName) const {
    for (const auto& [name, panel] : PanelList)
        if (panel->HasAnimation(animationName)) return panel;
    return nullptr;
}

void KovoMenuManagerScript::PlayTransitionAnimation(const std::string& animationName, Action callback) {
    KovoMenuPanelScript* panel = FindAnimatedPanel(animationName);
    if (!panel) {
        if (callback) callback();
        return;
    }
    // The panel's animation calls back when its length has passed; a newer animation of the
    // same panel takes over, and the older one's callback is dropped.
    scene::Panel& animated = *panel;
    // The name's ending picks the direction: "OptionsHide" hides, "OptionsShowUp" shows. The base
    // reference is needed because the panel's own Hide(Action) conceals the base class's
    // overloads.
    if (EndsWith(animationName, "Hide"))
        animated.Hide(animationName, std::move(callback));
    else
        animated.Show(animationName, std::move(callback));
}

void KovoMenuManagerScript::ShowLoad() { LoadingPanel->SetActive(true); }

void KovoMenuManagerScript::HideLoad() { LoadingPanel->SetActive(false); }

bool KovoMenuManagerScript::DismissOverlay() {
    if (!MessageBox->IsShown()) return false;
    MessageBox->Dismiss();
    return true;
}

void KovoMenuManagerScript::AnchorToEdge(scene::Element& element, ScreenEdge edge, float inset) {
    m_anchors.push_back(Anchor{scene::ElementRef<scene::Element>(element), edge, inset});
    PlaceAnchored(m_context.Get<scene::Screen>().Width());
}

void KovoMenuManagerScript::FollowScreenWidth() {
    const float width = m_context.Get<scene::Screen>().Width();
    // The stored width starts at 0, so the first call goes through for any other width.
    if (width == m_screenWidth) return;
    m_screenWidth = width;
    PlaceAnchored(width);
    OnScreenWidthChanged(width);
}

// Entries of destroyed elements go first, so that the references below can be followed. At width
// 1000 and inset 60, x is -500 + 60 = -440 on the left and 500 - 60 = 440 on the right; y is kept.
void KovoMenuManagerScript::PlaceAnchored(float width) {
    std::erase_if(m_anchors, [](const Anchor& anchor) { return !anchor.element; });
    for (const Anchor& anchor : m_anchors) {
        scene::Element& element = *anchor.element;
        const float x =
            anchor.edge == ScreenEdge::Left ? -width / 2 + anchor.inset : width / 2 - anchor.inset;
        element.SetPosition(x, element.Position().y);
    }
}

bool KovoMenuManagerScript::OnBackKey() {
    // Nothing moves while the app waits for something to load.
    if (LoadingPanel->ActiveSelf()) return true;
    if (DismissOverlay()) return true;
    GoBack();
    return true;
}

// Keeps the back key's order: loading, then message box, then panel. While loading there is
// nothing to move between, and a panel in transition is left out.
std::vector<scene::Element*> KovoMenuManagerScript::FocusScopes() {
    if (LoadingPanel->ActiveSelf()) return {};
    if (MessageBox->IsShown()) return {&MessageBox->Window()};
    std::vector<scene::Element*> scopes;
    if (CurrentPanel && CurrentPanel->IsInteractionPossible) scopes.push_back(CurrentPanel);
    if (BackButton->ActiveSelf()) scopes.push_back(BackButton);
    return scopes;
}

}  // namespace zenarch
