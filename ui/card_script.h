#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/card.h"
#include "platform/scene/button.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "ui/table/card_face.h"

namespace zenarch {

class AppContext;

// One card object on the scene, in a hand or on the table: its face, the grey mask of a card
// that may not be played, and the border and raise of a selected one. A press on a usable
// card calls the tap handler; a press on a masked card plays nothing and only shakes the
// card, so that the player sees the press was taken and refused.
class CardScript : public scene::Button {
public:
    static constexpr const char* INACTIVE_MASK = "InactiveMask";
    static constexpr const char* SELECTION_BORDER = "SelectionBorder";
    static constexpr const char* KEYBOARD_HIGHLIGHT = "KeyboardHighlight";

    CardScript(std::string name, AppContext& context);

    // Shows `card` at drawing depth `depth`: playable, not selected, heights forgotten.
    void Setup(const CardRef& card, int depth = 0);
    const CardRef& CardData() const { return m_cardData; }

    bool IsUsable() const;
    void SetUsable(bool usable);
    // A card laid under the play to beat: its paper greyed (it can be read, it is not the one
    // to beat). Setup shows a card undimmed.
    bool IsDimmed() const { return m_dimmed; }
    void SetDimmed(bool dimmed);
    bool IsSelected() const;
    void SetSelected(bool selected);
    // The frame of the card the arrow keys are on; it changes nothing of play.
    bool IsHighlighted() const { return m_keyboardHighlight.ActiveSelf(); }
    void SetHighlighted(bool highlighted) { m_keyboardHighlight.SetActive(highlighted); }

    void SetOnTap(std::function<void(CardScript&)> onTap) { m_onTap = std::move(onTap); }
    // The short shake of a refused press; it leaves the card where it was.
    void Shake();
    bool IsShaking() const;
    const table_look::CardFace& Face() const { return *m_face; }

private:
    void Tap();

    AppContext& m_context;
    CardRef m_cardData;
    std::unique_ptr<table_look::CardFace> m_face;
    scene::Sprite& m_selectionBorder;
    scene::Sprite& m_keyboardHighlight;
    scene::Sprite& m_inactiveMask;
    std::optional<float> m_initialY;
    std::optional<float> m_targetY;
    std::function<void(CardScript&)> m_onTap;
    bool m_dimmed = false;
};

}  // namespace zenarch
