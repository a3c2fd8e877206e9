/*
 * Checks that an address reaches the opening program as one unchanged argument, and that an
 * address which is empty, starts with a dash or holds a control byte is refused before anything is
 * launched. The first tests replace the launcher with a lambda and start no process. The
 * FakeXdgOpen tests run real shell scripts from a temporary folder, found because PATH names that
 * folder alone.
 */
#include "platform/address_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform_test_support.h"

namespace zenarch {
namespace {

using testing::ReadBytes;
using testing::ScopedVariable;
using testing::TempFolder;
using testing::WriteBytes;

TEST(AddressOpener, LauncherGetsTheAddressUnchanged) {
    AddressOpener opener;
    std::vector<std::string> opened;
    opener.SetLauncher([&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    const std::string address = "mailto:contact@example.org?subject=Zénarch & co; $(rm -rf ~)";
    EXPECT_TRUE(opener.Open(address));
    EXPECT_EQ(opened, std::vector<std::string>{address});
}

TEST(AddressOpener, UnsafeAddressesNeverReachTheLauncher) {
    AddressOpener opener;
    int launches = 0;
    // Returns true on purpose: if an address got through, Open could report success and the count
    // would rise too.
    opener.SetLauncher([&launches](const std::string&) { return ++launches > 0; });
    for (const std::string& address : std::vector<std::string>{
             std::string(""), std::string("--manual"), std::string("-h"), std::string("https://a\nb"),
             std::string("https://a\0b", 11), std::string("https://a\x7f")})
        EXPECT_FALSE(opener.Open(address)) << address;
    EXPECT_EQ(launches, 0);
}

// A stand-in for xdg-open, found through PATH, that writes each argument it was given
// followed by a NUL byte, so the test sees exactly how the arguments were split.
class FakeXdgOpen : public ::testing::Test {
protected:
    void SetUp() override {
        WriteScript("xdg-open",
                    "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + Output().string() + "'\n");
        WriteScript("failing-opener", "exit 3\n");
    }
    // Uses an absolute interpreter path because PATH no longer lists the system folders.
    void WriteScript(const std::string& name, const std::string& body) {
        WriteBytes(m_bin / name, "#!/bin/sh\n" + body);
        ::chmod((m_bin / name).c_str(), 0700);
    }
    std::filesystem::path Output() const { return m_bin / "argv.out"; }

    TempFolder m_bin;
    // Must stay declared after m_bin, whose path it reads while being constructed.
    ScopedVariable m_path{"PATH", m_bin.Path().c_str()};
};

TEST_F(FakeXdgOpen, AddressIsOneArgumentWhateverItHolds) {
    const std::string address = "https://example.org/a b?q=\"x\"&y='z'; echo pwned | cat `id` $HOME";
    EXPECT_TRUE(AddressOpener::LaunchWithXdgOpen(address));
    // A split address would show up as extra NUL bytes in the output.
    EXPECT_EQ(ReadBytes(Output()), address + '\0');
    // The child was waited for: nothing is left to reap.
    EXPECT_LE(::waitpid(-1, nullptr, WNOHANG), 0);
}

TEST_F(FakeXdgOpen, FailingOrMissingProgramIsReported) {
    // The script exists but exits with 3; the second name is not in the folder at all.
    EXPECT_FALSE(AddressOpener::Launch("failing-opener", "https://example.org"));
    EXPECT_FALSE(AddressOpener::Launch("no-such-opener", "https://example.org"));
    EXPECT_LE(::waitpid(-1, nullptr, WNOHANG), 0);
}

}  // namespace
}  // namespace zenarch
