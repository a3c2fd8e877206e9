#pragma once

#include <vector>

#include "platform/scene/element.h"
#include "platform/scene/element_ref.h"
#include "platform/scene/key_navigation.h"
#include "platform/scene/sprite.h"

namespace zenarch {

class AppContext;
class KovoMenuManagerScript;

// A block of controls the keyboard visits together, top to bottom, before going on: a
// column of a two-column screen, so that Tab goes down one column and then the other rather
// than across both row by row.
class FocusGroup : public scene::Element {
public:
    using scene::Element::Element;
};

// Lets the menus be used without a mouse. Tab and the arrow keys move a highlight between
// the usable controls of the top-most layer (the message box when it is up, else the shown
// panel, then the back button), each in reading order: rows from the top, left to right.
// Enter presses the highlighted button; in a message box with nothing highlighted it presses
// the first button. A highlighted text field takes the typing, and Enter submits it.
class MenuKeyboardNavigator : public scene::Element {
public:
    MenuKeyboardNavigator(AppContext& context, KovoMenuManagerScript& manager);

    bool HandleKey(scene::NavigationKey key);
    // The highlighted control, null when none is highlighted or it is no longer usable.
    scene::Element* Focused() const;
    // Moves the highlight (and, for a text field, the typing) to `element`.
    void FocusOn(scene::Element& element);

    // The controls the keys move between, in the order they visit them.
    std::vector<scene::Element*> Focusables() const;

private:
    void Step(int direction);
    void Activate();
    void UpdateRing();

    AppContext& m_context;
    KovoMenuManagerScript& m_manager;
    scene::ElementRef<scene::Element> m_focus;
    scene::Sprite* m_ring;
};

}  // namespace zenarch
