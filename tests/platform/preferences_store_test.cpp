/*
 * Exercises PreferencesStore as a file-backed map of strings and integers: loading happens in the
 * constructor, changes stay in memory, and Flush writes them out through a temporary file and a
 * rename. Much of the code damages that file on purpose, by cutting, overwriting or replacing it,
 * and then opens a new store on it. The rule behind these tests is that a load may lose entries
 * but must not invent or alter one, and must say that it lost something. Sample supplies the
 * entries, and helpers compare what was loaded with it.
 */
#include "platform/preferences_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/random_source.h"
#include "platform/record_file.h"
#include "platform_test_support.h"

namespace zenarch {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
using Entries = std::map<std::string, PreferencesStore::Value>;

// Every kind of key and value the game may store, the awkward ones included.
const Entries& Sample() {
    // The map sorts by key, which is also the order in the file, and IsPrefix relies on that. The
    // "Controls" text needs its explicit length of 13 because it contains a NUL, and its literal
    // is split after \x07 because the "de" of "del" would otherwise be read as more hex digits.
    static const Entries sample = {
        {"", std::string()},
        {"EmptyValue", std::string()},
        {"Name", std::string("Zoé ♠ 日本 🃏")},
        {"tab\tkey", std::string("a\tb")},
        {"Lines", std::string("one\ntwo\r\nthree\n")},
        {"Backslash\\", std::string("\\t is not a tab\\")},
        {"Controls", std::string("nul\0bell\x07"
                                 "del\x7f",
                                 13)},
        {"HighBytes", std::string("\xff\xfe\x80")},
        {"UnlockedChatKey", std::string("1;4;7;")},
        {"Max", INT_MAX},
        {"Min", INT_MIN},
        {"Zero", 0},
        {"Minus", -1},
    };
    return sample;
}

void Fill(PreferencesStore& store, const Entries& entries) {
    for (const auto& [key, value] : entries) {
        if (const int* number = std::get_if<int>(&value))
            store.SetInt(key, *number);
        else
            store.SetString(key, std::get<std::string>(value));
    }
}

// Besides returning the bytes, this leaves sample.dat in the folder, which the round-trip test
// opens afterwards.
std::string SampleFileBytes(const TempFolder& folder) {
    PreferencesStore store(folder / "sample.dat");
    Fill(store, Sample());
    EXPECT_TRUE(store.Flush());
    return ReadBytes(folder / "sample.dat");
}

// True when `loaded` holds only entries of `original`, each with its original value.
bool OnlyOriginalEntries(const Entries& loaded, const Entries& original) {
    for (const auto& [key, value] : loaded) {
        auto it = original.find(key);
        // Comparing variants also compares the type held, so the integer 1 does not equal the
        // string "1".
        if (it == original.end() || it->second != value) return false;
    }
    return true;
}

// True when `loaded` is the first entries of `original` in file (key) order.
bool IsPrefix(const Entries& loaded, const Entries& original) {
    auto it = original.begin();
    for (const auto& entry : loaded) {
        // Running out of original entries fails too. An empty `loaded` counts as a prefix, which
        // is right for a cut inside the first lines.
        if (it == original.end() || *it != entry) return false;
        ++it;
    }
    return true;
}

std::size_t CountDamagedCopies(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++count;
    return count;
}

TEST(PreferencesStore, EveryKindOfKeyAndValueSurvivesARoundTrip) {
    TempFolder folder;
    SampleFileBytes(folder);
    PreferencesStore reread(folder / "sample.dat");
    EXPECT_EQ(reread.Entries(), Sample());
    EXPECT_FALSE(reread.WasDamaged());
    EXPECT_FALSE(reread.TakeDamageReport().has_value());
}

TEST(PreferencesStore, FileHasTheDocumentedForm) {
    TempFolder folder;
    PreferencesStore store(folder / "p.dat");
    store.SetString("Name", "Zoé\tB");
    store.SetInt("Tokens", -25);
    ASSERT_TRUE(store.Flush());
    // Pins the layout byte for byte, since files already on disk must stay readable. A header
    // gives format and version, then come the entries in key order, with "s" or "i" for the type,
    // and the end line gives their count, here 2. Lines close with a checksum field, and the tab
    // inside the value is written as a backslash and a t.
    EXPECT_EQ(ReadBytes(folder / "p.dat"),
              "zenarch-preferences\t1\t94fe9660\n"
              "s\tName\tZoé\\tB\tf37c1ccf\n"
              "i\tTokens\t-25\ta89be7c5\n"
              "zenarch-preferences\tend\t2\tde00173d\n");
}

TEST(PreferencesStore, IntegersAndStringsAreKeptApart) {
    PreferencesStore store;
    store.SetInt("k", 1);
    EXPECT_FALSE(store.GetString("k").has_value());
    EXPECT_EQ(store.GetString("k", "fallback"), "fallback");
    // Setting a key replaces its old value together with its type, so the integer is gone
    // afterwards.
    store.SetString("k", "1");
    EXPECT_FALSE(store.GetInt("k").has_value());
    EXPECT_EQ(store.GetInt("k", 7), 7);
}

TEST(PreferencesStore, DeletedKeyStaysDeletedAfterFlush) {
    TempFolder folder;
    PreferencesStore store(folder / "p.dat");
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("a");
    // The first flush put "a" on disk, so this one must rewrite the file without it.
    ASSERT_TRUE(store.Flush());
    PreferencesStore reread(folder / "p.dat");
    EXPECT_FALSE(reread.HasKey("a"));
    EXPECT_EQ(reread.GetInt("b"), 2);
}

TEST(PreferencesStore, MissingFileIsAnEmptyStoreAndNotDamage) {
    TempFolder folder;
    PreferencesStore store(folder / "p.dat");
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(store.WasDamaged());
    // Opening a store does not create its file; that waits for Flush.
    EXPECT_FALSE(std::filesystem::exists(folder / "p.dat"));
}

TEST(PreferencesStore, FlushCreatesThePrivateDataFolder) {
    TempFolder folder;
    // Neither "share" nor "zenarch" exists yet, so Flush has to create both levels.
    const auto data = folder.Path() / "share" / "zenarch";
    PreferencesStore store(data / "preferences.dat");
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    struct stat info {};
    ASSERT_EQ(::stat(data.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((data / "preferences.dat").c_str(), &info), 0);
    // For the file, it is enough that group and others have no permission at all.
    EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST(PreferencesStore, CrashBeforeTheRenameLeavesTheOldStore) {
    TempFolder folder;
    const auto file = folder / "p.dat";
    PreferencesStore old(file);
    old.SetInt("a", 1);
    ASSERT_TRUE(old.Flush());
    // What a crash between write and rename leaves: a complete or partial new file beside it.
    WriteBytes(folder / "p.dat.tmp", "zenarch-preferences\t1\tgarbage");

    PreferencesStore reopened(file);
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_FALSE(reopened.WasDamaged());
    reopened.SetInt("a", 2);
    ASSERT_TRUE(reopened.Flush());
    // The leftover neither blocks the new write nor outlives it: the temporary name is gone after
    // a successful flush.
    EXPECT_FALSE(std::filesystem::exists(folder / "p.dat.tmp"));
    EXPECT_EQ(PreferencesStore(file).GetInt("a"), 2);
}

TEST(PreferencesStore, FailedWriteLeavesTheOldFile) {
    TempFolder folder;
    const auto file = folder / "p.dat";
    PreferencesStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    const std::string before = ReadBytes(file);
    // A folder where the temporary file goes makes the write itself fail.
    std::filesystem::create_directories(folder.Path() / "p.dat.tmp" / "inside");
    store.SetInt("a", 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadBytes(file), before);
    // The store in memory already holds 2, so a new one is opened to see what the disk holds.
    EXPECT_EQ(PreferencesStore(file).GetInt("a"), 1);
}

TEST(PreferencesStore, FailedRenameReportsFailureAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto file = folder / "p.dat";
    // The store is built before the folder takes its name. Built afterwards, it would count as
    // unreadable, and Flush would fail for that reason instead of at the rename.
    PreferencesStore store(file);
    // A non-empty folder under the store's name: rename cannot replace it.
    std::filesystem::create_directories(file / "inside");
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    EXPECT_FALSE(std::filesystem::exists(folder / "p.dat.tmp"));
}

TEST(PreferencesStore, FlushIntoAFolderThatCannotExistFails) {
    TempFolder folder;
    WriteBytes(folder / "plain-file", "x");
    // A plain file stands where a parent folder is needed, so the path cannot be created, whatever
    // the user's permissions.
    PreferencesStore store(folder.Path() / "plain-file" / "zenarch" / "p.dat");
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Flush());
}

TEST(PreferencesStore, FlushIntoAReadOnlyFolderFails) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder folder;
    const auto data = folder.Path() / "data";
    // Mode 0500 allows listing and entering but not creating files; TempFolder's destructor
    // restores write access before it deletes.
    std::filesystem::create_directory(data);
    ::chmod(data.c_str(), 0500);
    PreferencesStore store(data / "p.dat");
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Flush());
}

TEST(PreferencesStore, TruncationAtEveryOffsetLoadsAPrefixAndReportsDamage) {
    TempFolder folder;
    const std::string whole = SampleFileBytes(folder);
    const auto file = folder / "p.dat";
    // Size 0 is an empty file, which is damage, whereas a missing file is not. The last round
    // removes nothing but the final newline, and even that must be noticed.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        WriteBytes(file, whole.substr(0, size));
        PreferencesStore store(file);
        ASSERT_TRUE(IsPrefix(store.Entries(), Sample())) << "cut at " << size;
        ASSERT_TRUE(store.WasDamaged()) << "cut at " << size;
    }
    // The uncut file serves as a control: it shows that the losses above came from the cuts.
    WriteBytes(file, whole);
    EXPECT_EQ(PreferencesStore(file).Entries(), Sample());
}

TEST(PreferencesStore, RandomBytesAreDamageWithNoEntries) {
    TempFolder folder;
    // The fixed seed makes a failing round repeatable.
    RandomSource random(20261222);
    const auto file = folder / "p.dat";
    for (int round = 0; round < 300; ++round) {
        // The upper bound of Range is excluded, so lengths run from 0 to 599 and byte values from
        // 0 to 255.
        std::string bytes(static_cast<std::size_t>(random.Range(0, 600)), '\0');
        for (auto& b : bytes) b = static_cast<char>(random.Range(0, 256));
        // Every other round sprinkles newlines and tabs, so that the reader sees many short "lines".
        if (round % 2) {
            for (auto& b : bytes)
                if (random.Range(0, 8) == 0) b = random.Range(0, 2) ? '\n' : '\t';
        }
        WriteBytes(file, bytes);
        PreferencesStore store(file);
        ASSERT_TRUE(store.WasDamaged()) << "round " << round;
        ASSERT_TRUE(store.Entries().empty()) << "round " << round;
    }
}

TEST(PreferencesStore, CorruptedBytesNeverYieldABogusEntry) {
    TempFolder folder;
    const std::string whole = SampleFileBytes(folder);
    RandomSource random(7);
    const auto file = folder / "p.dat";
    for (int round = 0; round < 300; ++round) {
        std::string bytes = whole;
        const int changes = random.Range(1, 6);
        for (int c = 0; c < changes; ++c)
            bytes[static_cast<std::size_t>(random.Range(0, static_cast<int>(bytes.size())))] =
                static_cast<char>(random.Range(0, 256));
        WriteBytes(file, bytes);
        PreferencesStore store(file);
        // A prefix would be too strict here: a line spoiled in the middle is dropped while intact
        // ones after it may still load.
        ASSERT_TRUE(OnlyOriginalEntries(store.Entries(), Sample())) << "round " << round;
        if (bytes != whole) {
            ASSERT_TRUE(store.WasDamaged()) << "round " << round;
        }
    }
}

TEST(PreferencesStore, IntactLinesOfAnUnknownKindOrRangeAreDamageNotEntries) {
    TempFolder folder;
    const auto file = folder / "p.dat";
    // EncodeFile gives these lines valid checksums, so they can be refused only for their content:
    // 99999999999 is above INT_MAX, "12a" has a trailing letter, "x" is no known type and "short"
    // has no value. The good line after them must still load.
    WriteBytes(file, records::EncodeFile(PreferencesStore::FORMAT, PreferencesStore::VERSION,
                                         {{"i", "big", "99999999999"},
                                          {"i", "text", "12a"},
                                          {"x", "kind", "1"},
                                          {"s", "short"},
                                          {"i", "good", "5"}}));
    PreferencesStore store(file);
    EXPECT_EQ(store.Entries(), (Entries{{"good", 5}}));
    EXPECT_TRUE(store.WasDamaged());
}

TEST(PreferencesStore, DamagedFileIsKeptAsideAndReportedOnce) {
    TempFolder folder;
    const std::string whole = SampleFileBytes(folder);
    const auto file = folder / "p.dat";
    const std::string damaged = whole.substr(0, whole.size() / 2);
    WriteBytes(file, damaged);

    PreferencesStore first(file);
    const auto report = first.TakeDamageReport();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->parent_path(), folder.Path());
    EXPECT_TRUE(report->filename().string().starts_with("p.dat.damaged-"));
    EXPECT_EQ(ReadBytes(*report), damaged);
    // Taking the report clears it, while WasDamaged stays true for the life of the store.
    EXPECT_FALSE(first.TakeDamageReport().has_value());
    EXPECT_TRUE(first.WasDamaged());

    // The same damage seen again, within the same second, goes to a new name.
    PreferencesStore second(file);
    const auto secondReport = second.TakeDamageReport();
    ASSERT_TRUE(secondReport.has_value());
    EXPECT_NE(*secondReport, *report);
    EXPECT_EQ(ReadBytes(*report), damaged);
    EXPECT_EQ(CountDamagedCopies(folder.Path()), 2u);

    // Once flushed, the store is whole again and nothing more is reported.
    ASSERT_TRUE(second.Flush());
    // Second's flush replaced the damaged file with the entries it had salvaged, so this load
    // finds a complete file.
    PreferencesStore repaired(file);
    EXPECT_FALSE(repaired.WasDamaged());
    EXPECT_EQ(repaired.Entries(), second.Entries());
}

TEST(PreferencesStore, UnreadableStoreIsNeverOverwritten) {
    TempFolder folder;
    const auto file = folder / "p.dat";
    std::filesystem::create_directories(file / "inside");
    PreferencesStore store(file);
    EXPECT_TRUE(store.WasDamaged());
    // No copy could be made of something that cannot be read, so the report names the store's own
    // path.
    EXPECT_EQ(store.TakeDamageReport(), file);
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
}

TEST(PreferencesStore, StoreWithoutFileFlushesNothing) {
    PreferencesStore store;
    store.SetInt("a", 1);
    // With no path there is nothing to write, and that counts as success; the values live in
    // memory only.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetInt("a"), 1);
}

}  // namespace
}  // namespace zenarch
