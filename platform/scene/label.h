#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/element.h"
#include "platform/scene/scene_constants.h"
#include "platform/scene/text_layout.h"

namespace zenarch::scene {

enum class HorizontalAlignment { Left, Center, Right };

// A text (UTF-8) drawn in one font at a size in UI units, in one colour, aligned within the
// label's rectangle and optionally wrapped at a width.
//
// By default the rectangle follows the text (auto size): its width is the wrap width when
// wrapping, else the widest line, and its height the lines' height (at least one line).
// Turn auto size off to give the label a box of its own (the lines are then aligned inside
// that box and centred vertically); a text field wants one, or it has no width while empty.
//
// An editable label receives the text typed while it has the focus (a press on it gives it
// the focus), up to a maximum number of code points, and calls OnSubmit on Enter.
class Label : public Element {
public:
    using SubmitHandler = std::function<void(const std::string& text)>;

    explicit Label(std::string name = {}, std::string text = {});
    ElementKind Kind() const override { return ElementKind::Label; }

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    // The size the text is drawn at: the size set, or less for a label with a maximum width
    // whose widest line would pass it.
    float FontSize() const;
    void SetFontSize(float size);
    // 0 means none. Measured with the metrics the label is drawn with, so a text fits the
    // box it is given whichever font the backend brings.
    float MaxWidth() const { return m_maxWidth; }
    void SetMaxWidth(float width);
    Color TextColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    HorizontalAlignment Alignment() const { return m_alignment; }
    void SetAlignment(HorizontalAlignment alignment) { m_alignment = alignment; }
    // 0 means no wrapping: lines break only at '\n'.
    float WrapWidth() const { return m_wrapWidth; }
    void SetWrapWidth(float width);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize) { m_autoSize = autoSize; }
    Vec2 Size() const override;

    // The lines as they are drawn, measured with the scene's font metrics.
    const TextLayout& Layout() const;
    // Where line i goes, in the label's local space: its left edge follows the alignment
    // within the label's rectangle; the line's height is the layout's line height.
    Rect LineRect(std::size_t line) const;

    // ---- Text entry ----
    bool Editable() const { return m_editable; }
    // Editable labels are interactive, so that a press can give them the focus.
    void SetEditable(bool editable);
    // In code points; 0 means no limit.
    std::size_t MaxLength() const { return m_maxLength; }
    void SetMaxLength(std::size_t maxLength);
    void SetOnSubmit(SubmitHandler handler) { m_onSubmit = std::move(handler); }
    // Typed text: control characters and ill-formed bytes are dropped, and whatever goes
    // beyond the maximum length is cut. Returns whether the text changed.
    bool InsertText(std::string_view utf8);
    bool Backspace();
    void Submit();

private:
    struct MetricsKey {
        const TextMeasurer* measurer = nullptr;  // null: the approximate fallback
        std::uint64_t version = 0;
        friend bool operator==(const MetricsKey&, const MetricsKey&) = default;
    };
    MetricsKey CurrentMetrics() const;
    void Invalidate() { m_layout.reset(); }

    std::string m_text;
    float m_fontSize = DEFAULT_FONT_SIZE;
    Color m_color = Color::White();
    HorizontalAlignment m_alignment = HorizontalAlignment::Center;
    float m_wrapWidth = 0.0f;
    float m_maxWidth = 0.0f;
    bool m_autoSize = true;
    bool m_editable = false;
    std::size_t m_maxLength = 0;
    SubmitHandler m_onSubmit;

    // Labels are laid out whenever they are drawn or sized; the cache remembers which
    // metrics it was made with, since the backend may swap them in after building.
    mutable std::optional<TextLayout> m_layout;
    mutable MetricsKey m_layoutMetrics;
    mutable float m_drawnFontSize = DEFAULT_FONT_SIZE;
};

}  // namespace zenarch::scene
