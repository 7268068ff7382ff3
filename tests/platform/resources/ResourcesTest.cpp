/*
 * Checks how Resources turns a relative path into a file under one assets folder, how it reports a
 * missing file, and how it chooses that folder. The fixture writes a small assets tree into a
 * temporary directory. Tests that read files point Resources at it with a ScopedAssetsRoot, while
 * the ChooseRoot test passes the directory in as an argument.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "support/AssetsRoot.h"
#include "support/TempDir.h"

namespace dh {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(assets + "/localized_texts");
        fs::create_directories(assets + "/data");
        std::ofstream(assets + "/localized_texts/text.xml") << "<stringresources/>";
        // Besides being read back, this file is what makes the folder count as complete when a
        // root is chosen.
        std::ofstream(assets + "/data/GameData.json") << "{\"carCount\": 12}";
        std::ofstream(assets + "/data/only.txt") << "only";
    }

    // Must stay above assets, whose initialiser uses it: members are initialised in the order of
    // declaration.
    test::TempDir dir;
    std::string assets = dir.File("assets");
};

TEST_F(ResourcesTest, ReadsByPathFromTheOneFolder)
{
    const test::ScopedAssetsRoot root(assets);
    EXPECT_EQ(Resources::ReadText("data/GameData.json"), "{\"carCount\": 12}");
    EXPECT_EQ(Resources::Locate("data/only.txt"), assets + "/data/only.txt");
    // A path without extension finds the file; an explicit one is taken as it is.
    EXPECT_EQ(Resources::ReadText("localized_texts/text"), "<stringresources/>");
    EXPECT_EQ(Resources::Locate("data/only"), assets + "/data/only.txt");
    // Only text.xml exists. A wrong extension is not swapped for a matching one.
    EXPECT_FALSE(Resources::Locate("localized_texts/text.json"));
}

TEST_F(ResourcesTest, MissingAssetIsAWarningAndNothing)
{
    const test::ScopedAssetsRoot root(assets);
    LogCapture log;
    EXPECT_FALSE(Resources::ReadBytes("art/none.png"));
    EXPECT_TRUE(log.Contains("warning: resources: no asset 'art/none.png' in " + assets));
    std::string text, error;
    // This form hands the reason back through error, with the same wording that ReadBytes puts
    // into its warning.
    EXPECT_FALSE(Resources::Read("skeletons/none.json", text, error));
    EXPECT_EQ(error, "no asset 'skeletons/none.json' in " + assets);
}

TEST_F(ResourcesTest, TheRootIsTheOptionElseACompleteFolderBesideTheExecutableElseTheBuild)
{
    EXPECT_EQ(Resources::ChooseRoot("/my/assets", dir.path), "/my/assets");
    EXPECT_EQ(Resources::ChooseRoot("", dir.path), dir.path + "/assets");
    // A trailing slash on the directory must not end up doubled in the result.
    EXPECT_EQ(Resources::ChooseRoot("", dir.path + "/"), dir.path + "/assets");
    // A folder without the game data beside the executable is not an install.
    fs::remove(assets + "/data/GameData.json");
    EXPECT_EQ(Resources::ChooseRoot("", dir.path), DEADHILLS_BUILD_ASSETS);
    EXPECT_TRUE(Resources::HoldsAssets(DEADHILLS_BUILD_ASSETS)) << "the build copies every asset beside the art";
}

} // namespace
} // namespace dh
