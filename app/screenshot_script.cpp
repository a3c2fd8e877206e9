/*
 * Turns the text of a script into a list of steps and gives up at the first problem. ParseScript
 * cuts the text into pieces, trims them, skips blank ones and those that begin with '#', and
 * passes the rest to ParseStep, which reads the leading word and checks its arguments. The helpers
 * only say what was wrong; ParseScript adds the step number and its text to the message. Nothing
 * is run here, so a script with an error yields no steps at all.
 */
#include "app/screenshot_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace zenarch::app {
namespace {

// Number applies this to every numeric argument, so seconds and wheel notches are bounded by it
// too, in both directions.
constexpr float MAX_COORDINATE = 100000;

// Empty pieces are kept so that positions stay countable: "tap 1 2;;bakc" gives three pieces, and
// the error names step 3. A ';' ends the piece wherever it stands, even in typed text or after a
// '#'.
std::vector<std::string> SplitSteps(const std::string& text) {
    std::vector<std::string> steps;
    std::string current;
    for (char c : text) {
        if (c == ';' || c == '\n') {
            steps.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    steps.push_back(current);
    return steps;
}

std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// The whole word has to be consumed, so "12px" is refused. from_chars ignores the locale and takes
// no leading '+', but it does accept "inf" and "nan"; the isfinite test is needed because a NaN
// would slip through the range comparison below.
std::optional<float> Number(const std::string& word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    if (std::fabs(value) > MAX_COORDINATE) return std::nullopt;
    return value;
}

// Reads exactly `count` numbers after the step's word.
bool Numbers(std::istringstream& in, std::size_t count, float* out) {
    std::string word;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(in >> word)) return false;
        const auto value = Number(word);
        if (!value) return false;
        out[i] = *value;
    }
    return !(in >> word);  // nothing left over
}

ScriptStep Step(ScriptStep::Kind kind, float x, float y, float dx = 0, float dy = 0, float amount = 0) {
    ScriptStep step;
    step.kind = kind;
    step.x = x, step.y = y, step.dx = dx, step.dy = dy;
    step.amount = amount;
    return step;
}

std::optional<ScriptStep> Fail(std::string* problem, std::string text) {
    *problem = std::move(text);
    return std::nullopt;
}

std::optional<ScriptStep> ParseStep(const std::string& step, std::string* problem) {
    std::istringstream in(step);
    std::string word;
    in >> word;
    ScriptStep parsed;
    float n[4] = {0, 0, 0, 0};
    // Fills `n` from the front and reports the usage text on a missing, malformed or surplus
    // argument. The branches can read `n` only after it returned true.
    const auto needs = [&](std::size_t count, const char* usage) -> bool {
        if (Numbers(in, count, n)) return true;
        *problem = std::string("expected ") + usage;
        return false;
    };
    using Kind = ScriptStep::Kind;
    if (word == "tap") {
        if (!needs(2, "tap X Y")) return std::nullopt;
        parsed = Step(Kind::Tap, n[0], n[1]);
    } else if (word == "drag") {
        if (!needs(4, "drag X Y DX DY")) return std::nullopt;
        parsed = Step(Kind::Drag, n[0], n[1], n[2], n[3]);
    } else if (word == "wheel") {
        if (!needs(3, "wheel X Y NOTCHES")) return std::nullopt;
        parsed = Step(Kind::Wheel, n[0], n[1], 0, 0, n[2]);
    } else if (word == "wait") {
        if (!needs(1, "wait SECONDS")) return std::nullopt;
        if (n[0] < 0) return Fail(problem, "a wait cannot be negative");
        parsed = Step(Kind::Wait, 0, 0, 0, 0, n[0]);
    } else if (word == "number") {
        if (!needs(1, "number N")) return std::nullopt;
        // Comparing floats exactly is sound here, as 1 to 4 have exact representations; 2.5 is
        // refused.
        if (n[0] != 1 && n[0] != 2 && n[0] != 3 && n[0] != 4) return Fail(problem, "a number key is 1 to 4");
        parsed = Step(Kind::Number, 0, 0, 0, 0, n[0]);
    } else if (word == "type") {
        // The text is cut from the raw step, not read from the stream, so that inner spaces
        // survive. Only one separating space is dropped: "type  A" types " A". Trailing blanks are
        // already gone, since the step was trimmed.
        const auto at = step.find("type");
        std::string text = step.substr(at + 4);
        if (!text.empty() && text.front() == ' ') text.erase(0, 1);
        parsed.kind = Kind::Type;
        parsed.text = text;
    } else {
        const std::pair<const char*, Kind> simple[] = {
            {"back", Kind::Back},       {"enter", Kind::Enter},   {"backspace", Kind::Backspace},
            {"pause", Kind::Pause},     {"resume", Kind::Resume}, {"tab", Kind::Tab},
            {"backtab", Kind::BackTab}, {"up", Kind::Up},         {"down", Kind::Down},
            {"left", Kind::Left},       {"right", Kind::Right},   {"space", Kind::Space},
            {"hint", Kind::Hint}};
        bool known = false;
        for (const auto& [name, kind] : simple)
            if (word == name) parsed.kind = kind, known = true;
        if (!known) return Fail(problem, "unknown step '" + word + "'");
        if (in >> word) return Fail(problem, "it takes no arguments");
    }
    return parsed;
}

}  // namespace

std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text, std::string* error) {
    std::vector<ScriptStep> steps;
    double seconds = 0;
    const auto raw = SplitSteps(text);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const std::string step = Trim(raw[i]);
        if (step.empty() || step.front() == '#') continue;
        std::string problem;
        auto parsed = ParseStep(step, &problem);
        if (!parsed) {
            if (error) *error = "script step " + std::to_string(i + 1) + " ('" + step + "'): " + problem;
            return std::nullopt;
        }
        if (parsed->kind == ScriptStep::Kind::Wait) seconds += parsed->amount;
        steps.push_back(std::move(*parsed));
        // Tested after the step is added, so exactly MAX_SCRIPT_STEPS steps or MAX_SCRIPT_SECONDS
        // seconds still pass. Only waits count towards the seconds; the frames of a drag do not.
        if (steps.size() > MAX_SCRIPT_STEPS || seconds > MAX_SCRIPT_SECONDS) {
            if (error)
                *error = "the script is longer than " + std::to_string(MAX_SCRIPT_STEPS) + " steps or " +
                         std::to_string(static_cast<int>(MAX_SCRIPT_SECONDS)) + " seconds";
            return std::nullopt;
        }
    }
    return steps;
}

}  // namespace zenarch::app
