/*
 * Checks how server options given as command-line text become a ServerSettings, and which
 * combinations are turned down. Parse builds a new CLI::App and SettingsParser per call, so no
 * option carries over between cases. CLI11 reads the arguments first, then Finish fills the
 * settings or gives an error text. The help test needs neither step, because it reads the text
 * that the registered options produce.
 */
#include "server/settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace zenarch::server {
namespace {

struct Parsed {
    bool ok = false;
    std::string error;
    ServerSettings settings;
};

// `args` is taken by value so that the program name can go in front, since CLI11 does not read
// argv[0] as an option. The pointers in `argv` stay valid because `args` is not changed after they
// are collected. An option that CLI11 itself rejects throws from app.parse and does not reach
// Finish.
Parsed Parse(std::vector<std::string> args) {
    CLI::App app{"test"};
    SettingsParser parser(app);
    args.insert(args.begin(), "zenarch-server");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    Parsed p;
    app.parse(static_cast<int>(argv.size()), argv.data());
    p.ok = parser.Finish(p.settings, p.error);
    return p;
}

TEST(ServerSettings, WithoutOptionsEverySettingKeepsTheDefaultOfItsField) {
    const Parsed p = Parse({});
    ASSERT_TRUE(p.ok) << p.error;
    const ServerSettings defaults;
    EXPECT_EQ(p.settings.port, defaults.port);
    EXPECT_EQ(p.settings.bind, defaults.bind);
    EXPECT_EQ(p.settings.maxOutputBytes, defaults.maxOutputBytes);
    EXPECT_EQ(p.settings.host.maxClients, defaults.host.maxClients);
    EXPECT_EQ(p.settings.host.wire.maxFrameBytes, defaults.host.wire.maxFrameBytes);
    EXPECT_EQ(p.settings.host.wire.maxProperties, defaults.host.wire.maxProperties);
    EXPECT_EQ(p.settings.host.maxObjectsPerRoom, defaults.host.maxObjectsPerRoom);
    EXPECT_DOUBLE_EQ(p.settings.host.idleTimeout, defaults.host.idleTimeout);
    EXPECT_DOUBLE_EQ(p.settings.host.streamInterval, defaults.host.streamInterval);
}

TEST(ServerSettings, HelpShowsEachDefault) {
    CLI::App app{"test"};
    SettingsParser parser(app);
    const std::string help = app.help();
    EXPECT_NE(help.find("--max-frame NUM:in [256 - 16777216]=65536"), std::string::npos) << help;
    EXPECT_NE(help.find("--idle-timeout NUM:in [0.05 - 3600]=10"), std::string::npos) << help;
    EXPECT_NE(help.find("--bind TEXT=127.0.0.1"), std::string::npos) << help;
}

struct OptionCase {
    std::vector<std::string> args;
    bool ok;
};

// One legal call larger than a receiver's output limit would drop the receiver: the
// output limit must hold the largest frame as relayed.
TEST(ServerSettings, AnOutputLimitBelowTheLargestRelayedFrameIsRefusedAtStart) {
    // Two of the accepted limits are the frame size plus 1024 bytes: 2000000 + 1024 = 2001024, and
    // 65536 + 1024 = 66560 with the default frame. A limit equal to the frame, as in the third
    // case, is too small.
    const std::vector<OptionCase> cases{
        {{"--max-frame", "2000000"}, false},
        {{"--max-frame", "2000000", "--max-output", "2001024"}, true},
        {{"--max-output", "65536"}, false},
        {{"--max-output", "66560"}, true},
        {{"--max-frame", "4096", "--max-output", "8192"}, true},
    };
    for (const auto& c : cases) {
        const Parsed p = Parse(c.args);
        EXPECT_EQ(p.ok, c.ok) << c.args[0] << " " << c.args[1] << ": " << p.error;
        if (!c.ok) {
            EXPECT_NE(p.error.find("--max-output"), std::string::npos) << p.error;
        }
    }
}

}  // namespace
}  // namespace zenarch::server
