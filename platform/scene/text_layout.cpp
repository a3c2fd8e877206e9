/*
 * Turns a text into measured lines. LayOutText splits it at newlines and hands each paragraph to a
 * LineBreaker, which fills lines greedily word by word and appends them to the shared layout. The
 * height is computed last, once the number of lines is known.
 */
#include "platform/scene/text_layout.h"

#include <algorithm>

#include "platform/scene/utf8.h"

namespace zenarch::scene {
namespace {

// Keeps references to the measurer and the layout, so both must outlive it.
class LineBreaker {
public:
    LineBreaker(const TextMeasurer& measurer, float fontSize, float wrapWidth, TextLayout& out)
        : m_measurer(measurer), m_fontSize(fontSize), m_wrap(wrapWidth), m_out(out) {}

    void Paragraph(std::string_view paragraph) {
        if (m_wrap <= 0.0f) return Emit(std::string(paragraph));
        std::string line;
        bool lineStarted = false;
        // The <= lets an empty paragraph, or the end after a trailing space, still yield one empty
        // word; the next start is then past the size and ends the loop.
        for (std::size_t start = 0; start <= paragraph.size();) {
            std::size_t end = paragraph.find(' ', start);
            if (end == std::string_view::npos) end = paragraph.size();
            AddWord(paragraph.substr(start, end - start), line, lineStarted);
            start = end + 1;
        }
        Emit(std::move(line));
    }

private:
    float Width(std::string_view text) const { return m_measurer.LineWidth(text, m_fontSize); }

    void AddWord(std::string_view word, std::string& line, bool& lineStarted) {
        // A flag rather than line.empty(), since a leading space makes the first word empty and
        // that space must be kept.
        if (!lineStarted) {
            line = BreakLongWord(word);
            lineStarted = true;
            return;
        }
        std::string candidate = line + " " + std::string(word);
        if (Width(candidate) <= m_wrap) {
            line = std::move(candidate);
            return;
        }
        // The space at the break belongs to neither line.
        Emit(std::move(line));
        line = BreakLongWord(word);
    }

    // Emits the leading pieces of a word too wide for a line and returns what remains.
    std::string BreakLongWord(std::string_view word) {
        // With glyphs 10 wide and a wrap width of 25, "abcde" emits "ab" and "cd" and returns "e",
        // which later words may still join.
        while (Width(word) > m_wrap) {
            std::size_t cut = 0, pos = 0;
            while (pos < word.size()) {
                std::size_t next = pos;
                NextCodePoint(word, next);
                // The cut > 0 test accepts at least one code point per piece, so a glyph wider
                // than the line cannot stall the loop.
                if (cut > 0 && Width(word.substr(0, next)) > m_wrap) break;
                cut = pos = next;
            }
            if (cut >= word.size()) break;
            Emit(std::string(word.substr(0, cut)));
            word.remove_prefix(cut);
        }
        return std::string(word);
    }

    // Both lists grow together, so lineWidths[i] belongs to lines[i].
    void Emit(std::string line) {
        const float width = Width(line);
        m_out.width = std::max(m_out.width, width);
        m_out.lineWidths.push_back(width);
        m_out.lines.push_back(std::move(line));
    }

    const TextMeasurer& m_measurer;
    float m_fontSize;
    float m_wrap;
    TextLayout& m_out;
};

}  // namespace

TextLayout LayOutText(const TextMeasurer& measurer, std::string_view utf8, float fontSize, float wrapWidth) {
    TextLayout layout;
    layout.lineHeight = measurer.LineHeight(fontSize);
    // Empty text has no lines but does carry a line height.
    if (utf8.empty()) return layout;
    LineBreaker breaker(measurer, fontSize, wrapWidth, layout);
    // A trailing newline counts: "a\n" gives two lines, the second empty.
    for (std::size_t start = 0; start <= utf8.size();) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        breaker.Paragraph(utf8.substr(start, end - start));
        start = end + 1;
    }
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

}  // namespace zenarch::scene
