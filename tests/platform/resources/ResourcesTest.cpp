#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "support/TempDir.h"

namespace dh {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(first + "/localized_texts");
        fs::create_directories(first + "/data");
        fs::create_directories(second + "/data");
        std::ofstream(first + "/localized_texts/text.xml") << "<stringresources/>";
        std::ofstream(first + "/data/GameData.json") << "{\"carCount\": 12}";
        std::ofstream(second + "/data/GameData.json") << "shadowed";
        std::ofstream(second + "/data/only.txt") << "second";
        Resources::SetSearchFolders({first, second});
    }
    void TearDown() override { Resources::SetSearchFolders({}); }

    test::TempDir dir;
    std::string first = dir.File("build-assets");
    std::string second = dir.File("source-assets");
};

TEST_F(ResourcesTest, FirstFolderHoldingThePathWins)
{
    EXPECT_EQ(Resources::ReadText("data/GameData.json"), "{\"carCount\": 12}");
    EXPECT_EQ(Resources::ReadText("data/only.txt"), "second");
    EXPECT_EQ(Resources::Locate("data/only.txt"), second + "/data/only.txt");
}

TEST_F(ResourcesTest, PathWithoutExtensionFindsTheFile)
{
    EXPECT_EQ(Resources::ReadText("localized_texts/text"), "<stringresources/>");
    EXPECT_EQ(Resources::Locate("data/only"), second + "/data/only.txt");
    // An explicit extension is taken as it is.
    EXPECT_FALSE(Resources::Locate("localized_texts/text.json"));
}

TEST_F(ResourcesTest, MissingAssetIsAWarningAndNothing)
{
    LogCapture log;
    EXPECT_FALSE(Resources::ReadBytes("art/none.png"));
    EXPECT_TRUE(log.Contains("warning: resources: no asset 'art/none.png'"));
}

TEST_F(ResourcesTest, DefaultFoldersPreferTheOptionThenTheInstallThenTheTrees)
{
    EXPECT_EQ(Resources::DefaultSearchFolders("/my/assets", dir.path), std::vector<std::string>{"/my/assets"});
    EXPECT_EQ(Resources::DefaultSearchFolders("", dir.path),
              (std::vector<std::string>{DEADHILLS_BUILD_ASSETS, DEADHILLS_SOURCE_ASSETS}));
    fs::create_directories(dir.File("assets"));
    EXPECT_EQ(Resources::DefaultSearchFolders("", dir.path + "/"), std::vector<std::string>{dir.path + "/assets"});
}

} // namespace
} // namespace dh
