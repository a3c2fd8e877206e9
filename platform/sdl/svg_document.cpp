/*
 * Reads just enough of an SVG text to size it, without building a tree. Parse finds the root tag,
 * takes the size, view box and nine-patch borders from its attributes, and stores offsets into the
 * text it keeps. SizedText and RotatedText use those offsets to cut the text and build a new one
 * for the rasteriser, leaving the document unchanged. Both rely on Parse having accepted the text,
 * as that is what guarantees a positive size and box.
 */
#include "platform/sdl/svg_document.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace zenarch::sdl {
namespace {

// Sprites are small hand-written files; a bigger one is a mistake, not a sprite.
constexpr std::size_t MAX_SVG_BYTES = 1 << 20;
constexpr float MAX_NATURAL_SIZE = 16384;

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':' || c == '.';
}

std::optional<float> ParseFloat(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    // from_chars also accepts the words for infinity and NaN, which are of no use as a length.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<float> ParseNumberList(std::string_view text) {
    std::vector<float> numbers;
    std::size_t i = 0;
    // Reading may go past four numbers on purpose: a list of five then fails the callers' check
    // for exactly four instead of passing as its first four.
    while (i < text.size() && numbers.size() < 8) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t' || text[i] == '\n'))
            ++i;
        if (i >= text.size()) break;
        float value = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        // One bad item voids the whole list, so callers see a wrong count rather than a partial
        // result.
        if (error != std::errc() || end == text.data() + i) return {};
        numbers.push_back(value);
        i = static_cast<std::size_t>(end - text.data());
    }
    return numbers;
}

// Removes `name="…"` from a start tag's attribute text.
void EraseAttribute(std::string& tag, std::string_view name) {
    const auto value = AttributeOf(tag, name);
    if (!value) return;
    // AttributeOf returns a view into `tag` itself, so subtracting the data pointers gives the
    // value's offset. In `<svg width="10" height="5"` the value of width starts at 12 and the cut
    // ends at 15; the start moves back from 5 to 4 to take the space along, leaving `<svg
    // height="5"`.
    const std::size_t valueBegin = static_cast<std::size_t>(value->data() - tag.data());
    std::size_t begin = tag.rfind(name, valueBegin);
    const std::size_t end = valueBegin + value->size() + 1;  // past the closing quote
    while (begin > 0 && (tag[begin - 1] == ' ' || tag[begin - 1] == '\n' || tag[begin - 1] == '\t')) --begin;
    tag.erase(begin, end - begin);
}

std::string FormatNumber(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

std::optional<std::string_view> AttributeOf(std::string_view tag, std::string_view name) {
    std::size_t from = 0;
    while (true) {
        const std::size_t at = tag.find(name, from);
        if (at == std::string_view::npos) return std::nullopt;
        from = at + 1;
        // A name character just before the match means it is the tail of a longer name, such as
        // the `width` in `stroke-width`. The search then resumes one character further on.
        if (at > 0 && IsNameChar(tag[at - 1])) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i];
        const std::size_t close = tag.find(quote, i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
}

std::optional<float> ParseLength(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.size() >= 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
    // ParseFloat stops at the first character it cannot use and would read "50%" as 50, so other
    // units have to be turned away here.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == ' ' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    return ParseFloat(text);
}

std::optional<SvgDocument> SvgDocument::Parse(std::string text) {
    if (text.size() > MAX_SVG_BYTES) return std::nullopt;
    SvgDocument doc;
    doc.m_text = std::move(text);
    const std::string& t = doc.m_text;
    std::size_t begin = 0;
    while ((begin = t.find("<svg", begin)) != std::string::npos) {
        // The character after "<svg" must end the tag name; otherwise an element whose name merely
        // starts that way would be taken for the root.
        const char next = begin + 4 < t.size() ? t[begin + 4] : '\0';
        if (next == ' ' || next == '\n' || next == '\t' || next == '\r' || next == '>') break;
        begin += 4;
    }
    if (begin == std::string::npos) return std::nullopt;
    const std::size_t end = t.find('>', begin);
    if (end == std::string::npos) return std::nullopt;
    doc.m_rootBegin = begin;
    doc.m_rootEnd = end;
    const std::string_view root(t.data() + begin, end - begin);

    std::vector<float> box;
    if (const auto viewBox = AttributeOf(root, "viewBox")) {
        box = ParseNumberList(*viewBox);
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) return std::nullopt;
        doc.m_viewBox = std::string(*viewBox);
    }
    const auto width = AttributeOf(root, "width");
    const auto height = AttributeOf(root, "height");
    // The view box stands in only for an attribute that is absent. One that is present but
    // unreadable, such as width="100%", becomes 0 and fails the size check below.
    doc.m_width = width ? ParseLength(*width).value_or(0) : (box.empty() ? 0 : box[2]);
    doc.m_height = height ? ParseLength(*height).value_or(0) : (box.empty() ? 0 : box[3]);
    // Phrased as the negation of what is wanted so that NaN, for which each comparison is false,
    // is rejected as well.
    if (!(doc.m_width > 0 && doc.m_height > 0 && doc.m_width <= MAX_NATURAL_SIZE &&
          doc.m_height <= MAX_NATURAL_SIZE))
        return std::nullopt;
    if (doc.m_viewBox.empty()) {
        doc.m_viewBox = "0 0 " + FormatNumber(doc.m_width) + " " + FormatNumber(doc.m_height);
        box = {0, 0, doc.m_width, doc.m_height};
    }
    std::copy(box.begin(), box.end(), doc.m_box);
    const std::size_t close = t.rfind("</svg>");
    // A self-closing root has no end tag after it. The content then ends right behind the '>',
    // which RotatedText recognises as empty.
    doc.m_contentEnd = (close != std::string::npos && close > end) ? close : end + 1;

    if (const auto patch = AttributeOf(root, "data-nine-patch")) {
        const auto b = ParseNumberList(*patch);
        // Opposite borders must fit within the natural size: "12 8 12 8" on a 100 × 20 sprite
        // needs 24 of 100 and 16 of 20. Borders that do not fit are dropped and the sprite is
        // still accepted, as a plain one.
        if (b.size() == 4 && b[0] >= 0 && b[1] >= 0 && b[2] >= 0 && b[3] >= 0 && b[0] + b[2] <= doc.m_width &&
            b[1] + b[3] <= doc.m_height)
            doc.m_borders = NinePatchBorders{b[0], b[1], b[2], b[3]};
    }
    return doc;
}

std::string SvgDocument::SizedText(int width, int height) const {
    std::string root = m_text.substr(m_rootBegin, m_rootEnd - m_rootBegin);
    bool selfClosing = !root.empty() && root.back() == '/';
    // The slash is taken off so that the new attributes land before it, and put back afterwards.
    // The old attributes go first because XML forbids the same attribute twice in one tag.
    if (selfClosing) root.pop_back();
    for (std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"})
        EraseAttribute(root, name);
    root += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"" +
            m_viewBox + "\" preserveAspectRatio=\"none\"";
    if (selfClosing) root += '/';
    std::string sized;
    sized.reserve(m_text.size() + 64);
    sized.append(m_text, 0, m_rootBegin);
    sized += root;
    // The root slice stops short of its '>', so copying resumes at m_rootEnd to bring it back.
    sized.append(m_text, m_rootEnd, std::string::npos);
    return sized;
}

// Wraps the root's content in a new root with one transform. SVG applies the list from right to
// left: the view box origin moves to zero, the drawing is scaled to width × height, its centre
// moves to the origin, it is turned, and the centre moves to the middle of the canvas.
std::string SvgDocument::RotatedText(int width, int height, float degrees, int* canvasWidth,
                                     int* canvasHeight) const {
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    // The turned box's extent, rounded up to whole pixels: 100 × 50 at 90 degrees gives 50 × 100.
    // The cosine of 90 degrees comes out as a tiny non-zero number, and without the 1e-6 that
    // noise could push 50 up to 51.
    const int cw = static_cast<int>(std::ceil(width * c + height * s - 1e-6));
    const int ch = static_cast<int>(std::ceil(width * s + height * c - 1e-6));
    *canvasWidth = cw;
    *canvasHeight = ch;
    const bool selfClosing = m_contentEnd <= m_rootEnd + 1;
    const std::string content =
        selfClosing ? std::string() : m_text.substr(m_rootEnd + 1, m_contentEnd - m_rootEnd - 1);
    const std::string transform = "translate(" + FormatNumber(cw * 0.5f) + " " + FormatNumber(ch * 0.5f) +
                                  ") rotate(" + FormatNumber(degrees) + ") translate(" +
                                  FormatNumber(width * -0.5f) + " " + FormatNumber(height * -0.5f) +
                                  ") scale(" + FormatNumber(width / m_box[2]) + " " +
                                  FormatNumber(height / m_box[3]) + ") translate(" + FormatNumber(-m_box[0]) +
                                  " " + FormatNumber(-m_box[1]) + ")";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(cw) + "\" height=\"" +
           std::to_string(ch) + "\" viewBox=\"0 0 " + std::to_string(cw) + " " + std::to_string(ch) +
           "\"><g transform=\"" + transform + "\">" + content + "</g></svg>";
}

}  // namespace zenarch::sdl
