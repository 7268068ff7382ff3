// An installed game or an Android package has only its own assets folder: every asset
// must come from there, none from the trees the binary was built in.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "e2e/RunDeadhills.h"

namespace dh {
namespace {

namespace fs = std::filesystem;
using test::RunProgram;
using test::RunResult;

// The lines of the log that tell of an asset that could not be read.
std::string ReadErrors(const std::string& log)
{
    std::istringstream lines(log);
    std::string line, found;
    for (const char* mark : {"no asset", "cannot read", "cannot open", "cannot load", "missing sprite"}) {
        lines.clear();
        lines.seekg(0);
        while (std::getline(lines, line)) {
            if (line.find(mark) != std::string::npos) found += line + "\n";
        }
    }
    return found;
}

class RelocatedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(DEADHILLS_BUILD_ASSETS, assets, fs::copy_options::recursive);
        // Empty folders mounted over the trees' assets, in a namespace of the run's own.
        hidden = RunProgram({"unshare", "-rm", "true"}).exitCode == 0;
        if (!hidden) std::printf("no user namespaces here: the trees stay visible, --assets alone is checked\n");
    }

    RunResult Run(const std::string& scene, std::vector<std::string> extra)
    {
        std::vector<std::string> command;
        if (hidden) {
            command = {"unshare", "-rm", "sh", "-c",
                       "mount -t tmpfs none \"$1\" && mount -t tmpfs none \"$2\" && shift 2 && exec \"$@\"", "hide",
                       DEADHILLS_SOURCE_ASSETS, DEADHILLS_BUILD_ASSETS};
        }
        const std::string data = dir.File("data-" + scene);
        for (const std::string& a : {std::string(DEADHILLS_BINARY), std::string("--headless"), std::string("--assets"),
                                     assets, std::string("--data-dir"), data, std::string("--scene"), scene}) {
            command.push_back(a);
        }
        command.insert(command.end(), extra.begin(), extra.end());
        RunResult run = RunProgram(command);
        log = test::ReadWholeFile(data + "/deadhills.log");
        return run;
    }

    test::TempDir dir;
    std::string assets = dir.File("assets");
    bool hidden = false;
    std::string log;
};

TEST_F(RelocatedAssetsTest, ASectionWithZombiesAndEveryDemoReadOnlyTheGivenFolder)
{
    const std::pair<const char*, std::vector<std::string>> runs[] = {
        {"lvl_1_1", {"--autopilot", "--seed", "5", "--seconds", "15"}},
        {"zombie_demo", {"--frames", "120"}},
        {"render_demo", {"--frames", "30"}},
        {"ui_demo", {"--frames", "30"}},
        {"audio_demo", {"--frames", "30"}},
    };
    for (const auto& [scene, extra] : runs) {
        const RunResult run = Run(scene, extra);
        EXPECT_EQ(run.exitCode, 0) << scene << ": " << run.err;
        EXPECT_NE(log.find("assets from " + assets), std::string::npos) << scene << ":\n" << log;
        EXPECT_EQ(ReadErrors(log), "") << scene;
    }
}

} // namespace
} // namespace dh
