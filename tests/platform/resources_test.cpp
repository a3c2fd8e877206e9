/*
 * Checks that Resources reads text files by name from one folder and returns nullopt for names
 * that lead elsewhere, and that FindAssetsFolder picks that folder. The fixture builds a small
 * tree with links pointing inside and outside it, so looking at the spelling of a name is not
 * enough: the place it resolves to counts.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

#include "platform_test_support.h"

namespace zenarch {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// assets/ with a few files, and a secret beside it that no name may reach.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_assets / "places");
        WriteBytes(m_assets / "Departement.csv", "01;Ain\n");
        WriteBytes(m_assets / "places" / "Regions.txt", "Bretagne\n");
        WriteBytes(m_root / "secret", "password\n");
        std::filesystem::create_directories(m_root.Path() / "elsewhere");
        WriteBytes(m_root / "elsewhere/data.txt", "outside\n");
        // This link stays inside the folder and must work; the next two lead out of it, one as a
        // file and one as a folder, and must not.
        std::filesystem::create_symlink(m_assets / "Departement.csv", m_assets / "link-inside.csv");
        std::filesystem::create_symlink(m_root / "secret", m_assets / "link-outside");
        std::filesystem::create_directory_symlink(m_root / "elsewhere", m_assets / "dir-outside");
    }

    // Members are initialised in this order, and each path is built from the one before, so they
    // must not be rearranged. m_resources gets its path before SetUp creates the folder.
    TempFolder m_root;
    std::filesystem::path m_assets = m_root / "assets";
    Resources m_resources{m_assets};
};

TEST_F(ResourcesTest, NamesInsideTheFolderAreRead) {
    // The extension may be left out: "Departement" finds the .csv file and "places/Regions" the
    // .txt file.
    EXPECT_EQ(m_resources.ReadText("Departement"), "01;Ain\n");
    EXPECT_EQ(m_resources.ReadText("Departement.csv"), "01;Ain\n");
    EXPECT_EQ(m_resources.ReadText("places/Regions"), "Bretagne\n");
    EXPECT_EQ(m_resources.ReadText("link-inside"), "01;Ain\n");
    EXPECT_EQ(m_resources.ReadText("./places/../Departement"), std::nullopt);  // ".." is refused outright
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderAreRefused) {
    const std::string secret = (m_root / "secret").string();
    // The list covers steps upwards, absolute paths, outward links, an empty name, a folder and a
    // missing file. The length 16 keeps the NUL inside "Departement\0.csv"; a C call would stop
    // there and open "Departement".
    for (const std::string& name :
         std::vector<std::string>{"../secret", "places/../../secret", secret, std::string("/etc/passwd"),
                                  std::string("link-outside"), std::string("dir-outside/data"),
                                  std::string("dir-outside/data.txt"), std::string(""), std::string("places"),
                                  std::string("Departement\0.csv", 16), std::string("missing")})
        EXPECT_EQ(m_resources.ReadText(name), std::nullopt) << name;
}

TEST_F(ResourcesTest, AFolderNamedLikeAPrefixIsStillOutside) {
    // As plain text, the path of "assets-old" begins with that of "assets", so a simple prefix
    // comparison would let it through. Paths have to be compared by whole components.
    std::filesystem::create_directories(m_root.Path() / "assets-old");
    WriteBytes(m_root / "assets-old/x.txt", "old\n");
    std::filesystem::create_symlink(m_root / "assets-old/x.txt", m_assets / "x.txt");
    EXPECT_EQ(m_resources.ReadText("x"), std::nullopt);
}

TEST(Resources, AssetsFolderIsTheVariableThenTheInstallThenTheSourceTree) {
    TempFolder root;
    std::filesystem::create_directories(root.Path() / "bin");
    EXPECT_EQ(Resources::FindAssetsFolder("/opt/assets", root / "bin"), "/opt/assets");
    // An empty variable counts as unset, and there is no share folder beside bin yet, so the
    // source tree is chosen.
    EXPECT_EQ(Resources::FindAssetsFolder("", root / "bin"), ZENARCH_SOURCE_ASSETS);
    EXPECT_EQ(Resources::FindAssetsFolder(nullptr, {}), ZENARCH_SOURCE_ASSETS);
    std::filesystem::create_directories(root.Path() / "share/zenarch/assets");
    // The installed assets are looked for in ../share/zenarch/assets relative to the bin folder,
    // and the result comes back without the "..". Creating that folder is what changes the answer.
    EXPECT_EQ(Resources::FindAssetsFolder(nullptr, root / "bin"), root.Path() / "share/zenarch/assets");
    EXPECT_EQ(Resources::FindAssetsFolder("/opt/assets", root / "bin"), "/opt/assets");
}

}  // namespace
}  // namespace zenarch
