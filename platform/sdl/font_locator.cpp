/*
 * Finds the regular and bold font files by asking an external program and then falling back on
 * fixed paths. AskFontconfig runs fc-match as a child process and captures its output through a
 * pipe. ChooseDejaVuSans judges that text and needs no process of its own, and FindDejaVuSans
 * joins the two. Failures along the way turn into an empty string or an absent result, not an
 * exception about a missing file.
 */
#include "platform/sdl/font_locator.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

extern char** environ;

namespace zenarch::sdl {
namespace {

constexpr const char* REGULAR_FILE = "DejaVuSans.ttf";
constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";
// A path is a few hundred bytes; anything longer is not an answer we asked for.
constexpr std::size_t MAX_ANSWER = 4096;

bool IsFile(const std::filesystem::path& path) {
    // The error_code overload reports a missing or unreadable path as false, where the other
    // overload could throw.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

FontFiles WithBoldSibling(const std::filesystem::path& regular) {
    FontFiles files{regular, regular.parent_path() / BOLD_FILE};
    // An empty bold path is the sign that only the regular face exists, so callers must test for
    // it.
    if (!IsFile(files.bold)) files.bold.clear();
    return files;
}

std::string ReadAll(int fd) {
    std::string answer;
    std::array<char, 512> buffer{};
    while (answer.size() < MAX_ANSWER) {
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        // A signal can interrupt the read before data arrives; that is neither an error nor the
        // end, so it tries again.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        answer.append(buffer.data(), static_cast<std::size_t>(got));
    }
    // Short reads can overshoot the limit: 4000 bytes held plus a full 512 makes 4512, cut back to
    // 4096.
    if (answer.size() > MAX_ANSWER) answer.resize(MAX_ANSWER);
    return answer;
}

}  // namespace

const std::vector<std::filesystem::path>& KnownDejaVuPaths() {
    // Debian and Ubuntu, Arch, Fedora, openSUSE.
    static const std::vector<std::filesystem::path> paths = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",   "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/DejaVuSans.ttf",
    };
    return paths;
}

std::optional<FontFiles> ChooseDejaVuSans(const std::string& fontconfigAnswer,
                                          const std::vector<std::filesystem::path>& knownPaths) {
    std::string answer = fontconfigAnswer;
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
    const std::filesystem::path fromFontconfig(answer);
    // An empty answer makes an empty path, which isn't absolute, so it falls through to the known
    // paths. A substitute such as /x/Other.ttf fails the name test.
    if (fromFontconfig.is_absolute() && fromFontconfig.filename() == REGULAR_FILE && IsFile(fromFontconfig))
        return WithBoldSibling(fromFontconfig);
    for (const auto& path : knownPaths)
        if (IsFile(path)) return WithBoldSibling(path);
    return std::nullopt;
}

std::string AskFontconfig() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end, and standard error is discarded
    // so that fc-match's warnings don't reach the terminal.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    char program[] = "fc-match";
    char format[] = "-f";
    char fileField[] = "%{file}";
    char family[] = "DejaVu Sans";
    char* argv[] = {program, format, fileField, family, nullptr};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end before reading, or ReadAll would never see the end of
    // the output.
    close(pipeEnds[1]);

    std::string answer;
    if (spawned == 0) {
        answer = ReadAll(pipeEnds[0]);
        int status = 0;
        // Waiting reaps the child, so no zombie process remains; an interrupted wait is repeated.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answer.clear();
    }
    close(pipeEnds[0]);
    return answer;
}

std::optional<FontFiles> FindDejaVuSans() { return ChooseDejaVuSans(AskFontconfig(), KnownDejaVuPaths()); }

std::string MissingFontMessage() {
    return "zenarch: the font DejaVu Sans was not found (asked fontconfig and looked in "
           "/usr/share/fonts).\nInstall the fonts package, for example: sudo apt-get install "
           "fonts-dejavu-core";
}

}  // namespace zenarch::sdl
