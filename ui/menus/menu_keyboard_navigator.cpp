/*
 * Turns navigation keys into a moving highlight over the controls the menu manager currently
 * offers. The list of stops is rebuilt from the element tree whenever it is needed, so controls
 * that appear, vanish or become disabled count at once. Step and Activate look up the current stop
 * through Focused, and FocusOn records a new one. The ring is only a picture of that state,
 * brought up to date by FocusOn and by a scheduled update.
 */
#include "ui/menus/menu_keyboard_navigator.h"

#include <algorithm>
#include <cmath>

#include "platform/app_context.h"
#include "platform/scene/button.h"
#include "platform/scene/input_dispatcher.h"
#include "platform/scene/label.h"
#include "ui/menus/kovo_menu_manager_script.h"
#include "ui/menus/menu_scene_constants.h"

namespace zenarch {
namespace {

using menus::FOCUS_RING_MARGIN;
using menus::FOCUS_ROW_TOLERANCE;

bool IsFocusable(const scene::Element& element) {
    if (!element.ActiveInHierarchy()) return false;
    if (const auto* button = element.As<scene::Button>()) return button->Interactable();
    if (const auto* label = element.As<scene::Label>()) return label->Editable();
    return false;
}

// Reading order: higher rows first, then left to right.
bool ReadsBefore(const scene::Element* a, const scene::Element* b) {
    const scene::Vec2 pa = a->WorldBounds().Centre();
    const scene::Vec2 pb = b->WorldBounds().Centre();
    // Centres no further apart in height than the tolerance count as one row, so x decides; y
    // grows upwards, hence the larger y comes first.
    if (std::fabs(pa.y - pb.y) > FOCUS_ROW_TOLERANCE) return pa.y > pb.y;
    return pa.x < pb.x;
}

// The stops under `element` in visiting order: the loose controls and the blocks of each
// focus group, the blocks placed where their first control reads, each in reading order.
std::vector<scene::Element*> StopsUnder(scene::Element& element);

// Adds one unit per loose control and one per focus group, searching plain containers for more.
// Empty groups are dropped because the sort in StopsUnder reads the front of each unit.
void Collect(scene::Element& element, std::vector<std::vector<scene::Element*>>& units) {
    if (!element.ActiveSelf()) return;
    if (IsFocusable(element)) {
        units.push_back({&element});
        return;  // a button's own parts are not stops of their own
    }
    if (element.As<FocusGroup>()) {
        auto block = StopsUnder(element);
        if (!block.empty()) units.push_back(std::move(block));
        return;
    }
    for (const auto& child : element.Children()) Collect(*child, units);
}

// Sorts whole units, never splitting a group. With a left group A, B and a right group C, D whose
// tops are level, the fronts A and C compare by x and the result is A, B, C, D, where loose
// controls would give A, C, B, D.
std::vector<scene::Element*> StopsUnder(scene::Element& element) {
    std::vector<std::vector<scene::Element*>> units;
    for (const auto& child : element.Children()) Collect(*child, units);
    std::stable_sort(units.begin(), units.end(),
                     [](const auto& a, const auto& b) { return ReadsBefore(a.front(), b.front()); });
    std::vector<scene::Element*> stops;
    for (const auto& unit : units) stops.insert(stops.end(), unit.begin(), unit.end());
    return stops;
}

}  // namespace

MenuKeyboardNavigator::MenuKeyboardNavigator(AppContext& context, KovoMenuManagerScript& manager)
    : scene::Element("KeyboardFocus"), m_context(context), m_manager(manager) {
    m_ring = &AddChild<scene::Sprite>("FocusRing", menus::SPRITE_FOCUS_RING);
    m_ring->SetTint(menus::FOCUS_RING);
    m_ring->SetNinePatchBorder({20, 20, 20, 20});
    m_ring->SetActive(false);
    context.Get<scene::KeyNavigation>().Subscribe(
        Lifetime(), [this](scene::NavigationKey key) { return HandleKey(key); });
    // The highlight follows its control as it moves, and goes when the control goes.
    context.Schedule().AddUpdate(Lifetime(), [this](double) { UpdateRing(); });
}

std::vector<scene::Element*> MenuKeyboardNavigator::Focusables() const {
    // Layer by layer (the panel's own controls before the back button and the counter), each
    // in reading order, so that the first Tab lands on the screen's first control.
    std::vector<scene::Element*> found;
    for (scene::Element* scope : m_manager.FocusScopes()) {
        if (!scope || !scope->ActiveSelf()) continue;
        // A scope may be a control itself; StopsUnder looks only at children and would miss it.
        if (IsFocusable(*scope)) {
            found.push_back(scope);
            continue;
        }
        const auto layer = StopsUnder(*scope);
        found.insert(found.end(), layer.begin(), layer.end());
    }
    return found;
}

scene::Element* MenuKeyboardNavigator::Focused() const {
    scene::Element* focused = m_focus.Get();
    if (!focused || !IsFocusable(*focused)) return nullptr;
    // A control can still be usable yet lie outside the current scopes, as when a message box
    // covers its panel. It then counts as not highlighted, but m_focus is kept, so the highlight
    // returns once the control is offered again.
    const auto usable = Focusables();
    return std::find(usable.begin(), usable.end(), focused) == usable.end() ? nullptr : focused;
}

void MenuKeyboardNavigator::FocusOn(scene::Element& element) {
    m_focus = scene::ElementRef<scene::Element>(element);
    auto& input = m_context.Get<scene::InputDispatcher>();
    // Moving to anything but an editable label clears the input focus, so that typing does not go
    // on into the field just left.
    if (auto* label = element.As<scene::Label>(); label && label->Editable())
        input.Focus(*label);
    else
        input.ClearFocus();
    UpdateRing();
}

// True means the key was used up, even when there was no stop to move to or activate; false leaves
// it unhandled.
bool MenuKeyboardNavigator::HandleKey(scene::NavigationKey key) {
    if (!m_manager.ActiveInHierarchy()) return false;
    switch (key) {
        case scene::NavigationKey::Next:
        case scene::NavigationKey::Down:
        case scene::NavigationKey::Right:
            Step(+1);
            break;
        case scene::NavigationKey::Previous:
        case scene::NavigationKey::Up:
        case scene::NavigationKey::Left:
            Step(-1);
            break;
        case scene::NavigationKey::Activate:
            Activate();
            break;
        case scene::NavigationKey::Space:
        case scene::NavigationKey::Number1:
        case scene::NavigationKey::Number2:
        case scene::NavigationKey::Number3:
        case scene::NavigationKey::Number4:
        case scene::NavigationKey::Hint:
            return false;  // the table's keys: nothing on a menu
    }
    return true;
}

void MenuKeyboardNavigator::Step(int direction) {
    const auto usable = Focusables();
    if (usable.empty()) return;
    const auto at = std::find(usable.begin(), usable.end(), Focused());
    std::size_t index = 0;
    // With nothing highlighted Focused gives null, which is never in the list, so a step forward
    // starts at the first stop and a step back at the last.
    if (at == usable.end())
        index = direction > 0 ? 0 : usable.size() - 1;
    else
        index = (static_cast<std::size_t>(at - usable.begin()) + usable.size() + direction) % usable.size();
    FocusOn(*usable[index]);
}

void MenuKeyboardNavigator::Activate() {
    scene::Element* focused = Focused();
    if (!focused) {
        const auto usable = Focusables();
        if (usable.empty()) return;
        // In a message box Enter answers with the first button, as a dialog's default does.
        FocusOn(*usable.front());
        // Outside a message box the first Enter only highlights the first stop; a second one
        // presses it.
        if (!m_manager.MessageBox->IsShown()) return;
        focused = usable.front();
    }
    if (auto* button = focused->As<scene::Button>())
        button->Press();
    else if (auto* label = focused->As<scene::Label>())
        label->Submit();
}

void MenuKeyboardNavigator::UpdateRing() {
    scene::Element* focused = Focused();
    m_ring->SetActive(focused != nullptr);
    if (!focused) return;
    const scene::Rect bounds = focused->WorldBounds();
    // The ring is a child of this element, so the control's world position has to be converted to
    // local coordinates.
    const scene::Vec2 centre = WorldToLocal(bounds.Centre());
    m_ring->SetPosition(centre);
    // The margin counts on both sides: a margin of 10 would give a 420 by 104 button a 440 by 124
    // ring.
    m_ring->SetSize(bounds.width + 2 * FOCUS_RING_MARGIN, bounds.height + 2 * FOCUS_RING_MARGIN);
}

}  // namespace zenarch
