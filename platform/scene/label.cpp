/*
 * Keeps a label's text and sizing limits, and derives its layout, drawn font size and line
 * rectangles from them. The layout is built on demand by Layout and cached; setters that affect it
 * call Invalidate. Size, LineRect and, under a width limit, FontSize go through Layout, so they
 * can trigger a rebuild. Typing and deleting end in SetText and so follow the same path.
 */
#include "platform/scene/label.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/utf8.h"

namespace zenarch::scene {

Label::Label(std::string name, std::string text) : Element(std::move(name)), m_text(std::move(text)) {}

void Label::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    Invalidate();
}

void Label::SetFontSize(float size) {
    m_fontSize = std::isfinite(size) ? std::max(0.0f, size) : 0.0f;
    Invalidate();
}

void Label::SetMaxWidth(float width) {
    m_maxWidth = std::isfinite(width) ? std::max(0.0f, width) : 0.0f;
    Invalidate();
}

float Label::FontSize() const {
    if (m_maxWidth <= 0.0f) return m_fontSize;
    // Called for its side effect: m_drawnFontSize is brought up to date only when the layout is
    // built.
    Layout();
    return m_drawnFontSize;
}

void Label::SetWrapWidth(float width) {
    m_wrapWidth = std::isfinite(width) ? std::max(0.0f, width) : 0.0f;
    Invalidate();
}

// Identifies the measurer a layout was made with. A different measurer or a new version makes the
// cached layout stale, as does moving between a detached state and a scene that has a measurer.
Label::MetricsKey Label::CurrentMetrics() const {
    const SceneServices* services = Services();
    if (!services || !services->text) return {};
    return {services->text, services->textVersion};
}

const TextLayout& Label::Layout() const {
    const MetricsKey metrics = CurrentMetrics();
    if (!m_layout || m_layoutMetrics != metrics) {
        const ApproximateTextMeasurer fallback;
        const TextMeasurer& measurer = metrics.measurer ? *metrics.measurer : fallback;
        m_drawnFontSize = m_fontSize;
        m_layout = LayOutText(measurer, m_text, m_fontSize, m_wrapWidth);
        if (m_maxWidth > 0.0f && m_layout->width > m_maxWidth) {
            // Shrinks in proportion: size 40 with a measured width of 250 and a limit of 200 gives
            // 32. The text is then laid out again, because wrapping may break differently at the
            // smaller size.
            m_drawnFontSize = m_fontSize * m_maxWidth / m_layout->width;
            m_layout = LayOutText(measurer, m_text, m_drawnFontSize, m_wrapWidth);
        }
        m_layoutMetrics = metrics;
    }
    return *m_layout;
}

Vec2 Label::Size() const {
    if (!m_autoSize) return Element::Size();
    const TextLayout& layout = Layout();
    const float width = m_wrapWidth > 0.0f ? m_wrapWidth : layout.width;
    // At least one line high, even if the layout itself reports less.
    return {width, std::max(layout.height, layout.lineHeight)};
}

Rect Label::LineRect(std::size_t line) const {
    const TextLayout& layout = Layout();
    if (line >= layout.lines.size()) return {};
    const Rect box = LocalRect();
    const float width = layout.lineWidths[line];
    float left = box.Left();
    if (m_alignment == HorizontalAlignment::Center) left = box.Centre().x - width / 2;
    if (m_alignment == HorizontalAlignment::Right) left = box.Right() - width;
    const float blockTop = box.Centre().y + layout.height / 2;
    const float top = blockTop - layout.lineHeight * static_cast<float>(line);
    return Rect{left, top - layout.lineHeight, width, layout.lineHeight};
}

void Label::SetEditable(bool editable) {
    m_editable = editable;
    // Presses reach only interactive elements, so the label could not be focused by a press
    // otherwise. Turning editing off leaves it interactive.
    if (editable) SetInteractive(true);
}

void Label::SetMaxLength(std::size_t maxLength) {
    m_maxLength = maxLength;
    if (m_maxLength > 0) SetText(std::string(TruncateCodePoints(m_text, m_maxLength)));
}

bool Label::InsertText(std::string_view utf8) {
    std::string typed = SanitizeTypedText(utf8);
    if (typed.empty()) return false;
    std::string text = m_text + typed;
    // Cuts the joined text, so what fits is kept: "abcd" plus "xyz" with a limit of 5 becomes
    // "abcdx".
    if (m_maxLength > 0) text = std::string(TruncateCodePoints(text, m_maxLength));
    if (text == m_text) return false;
    SetText(std::move(text));
    return true;
}

bool Label::Backspace() {
    if (m_text.empty()) return false;
    // Removes a whole code point, as dropping a single byte could leave broken UTF-8.
    SetText(std::string(DropLastCodePoint(m_text)));
    return true;
}

void Label::Submit() {
    // A copy, so that a handler that destroys or renames the label still gets what was typed.
    const std::string text = m_text;
    // The handler is copied too, so it stays alive while it runs even if it replaces itself or
    // destroys the label.
    if (SubmitHandler handler = m_onSubmit) handler(text);
}

}  // namespace zenarch::scene
