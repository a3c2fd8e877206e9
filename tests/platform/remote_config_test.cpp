/*
 * Checks RemoteConfig, a set of named switches with a cache file. ReplaceAll swaps the whole set
 * and writes it out, and a later object built on the same path starts from that file. Callers pass
 * a default to GetBool for keys that are not known, so a lost cache or entry changes no more than
 * which default applies.
 */
#include "platform/remote_config.h"

#include <gtest/gtest.h>

#include "platform_test_support.h"

namespace zenarch {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(RemoteConfig, MissingKeyGivesTheDefault) {
    RemoteConfig config;
    EXPECT_TRUE(config.GetBool("AllowToPlayEqualCard", true));
    EXPECT_FALSE(config.GetBool("AllowRevolution", false));
    EXPECT_FALSE(config.Find("AllowRevolution").has_value());
}

TEST(RemoteConfig, ReplaceAllIsCachedForTheNextRun) {
    TempFolder folder;
    // The "data" folder does not exist yet, so ReplaceAll has to create it.
    const auto cache = folder.Path() / "data" / "remote-config.dat";
    RemoteConfig config(cache);
    // This key must be missing from the next run: ReplaceAll drops old keys instead of merging.
    config.SetBool("Stale", true);
    ASSERT_TRUE(config.ReplaceAll({{"AllowRevolution", true}, {"AllowToPlayEqualCard", false}}));
    RemoteConfig next(cache);
    EXPECT_EQ(next.Values(),
              (std::map<std::string, bool>{{"AllowRevolution", true}, {"AllowToPlayEqualCard", false}}));
    EXPECT_TRUE(next.GetBool("AllowToPlayEqualCard", true) == false);
}

TEST(RemoteConfig, DamagedCacheKeepsItsIntactEntries) {
    TempFolder folder;
    const auto cache = folder / "remote-config.dat";
    RemoteConfig config(cache);
    ASSERT_TRUE(config.ReplaceAll({{"A", true}, {"B", false}, {"C", true}}));
    const std::string whole = ReadBytes(cache);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        WriteBytes(cache, whole.substr(0, size));
        RemoteConfig cut(cache);
        // config still holds the full set in memory and serves as the reference. An invented key
        // would make Find return nullopt, which equals neither true nor false.
        for (const auto& [key, value] : cut.Values()) ASSERT_EQ(config.Find(key), value) << "cut at " << size;
    }
    WriteBytes(cache, "\x01\x02garbage\n\t\t\n");
    EXPECT_TRUE(RemoteConfig(cache).Values().empty());
}

TEST(RemoteConfig, UnwritableCacheStillServesTheValues) {
    TempFolder folder;
    WriteBytes(folder / "plain-file", "x");
    RemoteConfig config(folder.Path() / "plain-file" / "remote-config.dat");
    // The parent of the cache path is a plain file, so writing fails and false is returned, but
    // the new values are already in use.
    EXPECT_FALSE(config.ReplaceAll({{"AllowRevolution", true}}));
    EXPECT_TRUE(config.GetBool("AllowRevolution", false));
}

}  // namespace
}  // namespace zenarch
