// The game program started as a player or a build would start it, with no display.
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"

// POSIX leaves the declaration of this variable to the program; Run copies the child's environment
// from it.
extern char** environ;

namespace zenarch::app {
namespace {

using namespace zenarch::sdl;

// status is the exit code, or -1 when the program could not be started or was ended by a signal.
// Since -1 is also non-zero, the tests that expect a failure look at the error text as well.
struct Outcome {
    int status = -1;
    std::string errors;
};

class GameBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("zenarch-game-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs the game with `args` and no display in reach; stderr is kept.
    Outcome Run(const std::vector<std::string>& args) {
        // The strings are complete before any pointer to them is taken: a later push_back could
        // move them and leave envp pointing at old memory. The arguments below follow the same
        // order.
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            // Matching at position 0 with the '=' included drops exactly these variables and not
            // others that merely contain the name. A video driver chosen for the test process is
            // dropped too, so it cannot stand in for a display.
            if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
                entry.rfind("SDL_VIDEODRIVER=", 0) == 0)
                continue;
            env.push_back(entry);
        }
        env.push_back("XDG_DATA_HOME=" + (folder / "data").string());
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        // posix_spawn finds the end of both arrays by their null pointer.
        envp.push_back(nullptr);
        std::vector<std::string> all = {ZENARCH_GAME_BIN};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);

        const auto errFile = folder / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // A file needs no reader while the child runs, whereas a full pipe would block it during
        // waitpid. O_TRUNC gives each Run in a test its own text, without what an earlier one
        // left.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t child = 0;
        Outcome outcome;
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            waitpid(child, &status, 0);
            // The exit code may be read only when WIFEXITED holds; a child killed by a signal has
            // none.
            outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        // Read after waitpid, when the child has ended and its output is complete.
        std::ifstream in(errFile);
        std::stringstream text;
        text << in.rdbuf();
        outcome.errors = text.str();
        return outcome;
    }

    std::filesystem::path folder;
};

TEST_F(GameBinaryTest, WithoutADisplayItSaysHowToGetOneAndFails) {
    const Outcome outcome = Run({});
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("xvfb-run"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("--screenshot"), std::string::npos) << outcome.errors;
}

TEST_F(GameBinaryTest, ScreenshotWritesAPictureOfTheStartSceneWithoutADisplay) {
    const auto picture = folder / "start.png";
    const Outcome outcome = Run({"--screenshot", picture.string(), "--size", "640x360"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    // Loading the picture proves that it decodes as an image, not just that a file exists. The
    // size differs in width and height, so swapped dimensions would show.
    SurfacePtr image(IMG_Load(picture.c_str()));
    ASSERT_TRUE(image) << IMG_GetError();
    EXPECT_EQ(image->w, 640);
    EXPECT_EQ(image->h, 360);
    EXPECT_FALSE(std::filesystem::exists(folder / "data")) << "a screenshot leaves the player's data alone";
}

TEST_F(GameBinaryTest, ScreenshotRefusesABadScriptOrSceneAndWritesNothing) {
    const auto picture = folder / "never.png";
    // The bad value comes last in each list, so args.back() names the failing case. The three
    // cases can share one path because none of them may create it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--screenshot", picture.string(), "--script", "tap here"},
          std::vector<std::string>{"--screenshot", picture.string(), "--scene", "NoSuchScene"},
          std::vector<std::string>{"--screenshot", picture.string(), "--size", "huge"}}) {
        const Outcome outcome = Run(args);
        EXPECT_NE(outcome.status, 0) << args.back();
        EXPECT_FALSE(outcome.errors.empty()) << args.back();
        EXPECT_FALSE(std::filesystem::exists(picture)) << args.back();
    }
}

}  // namespace
}  // namespace zenarch::app
