// The car ladder on autopilot. At the same share of upgrades (none, half of every path, all)
// each car goes at least as far as the one before it on every section of its own level and
// the next; a stock car stops 60-85 % of the way into its level's first section and a
// half-upgraded one finishes it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

enum class Share { Stock, Half, Full };

struct Case {
    Share share;
    int level;
    int section;
};

const char* ShareName(Share share) { return share == Share::Stock ? "stock" : share == Share::Half ? "half" : "full"; }

// Turbo, Tire, Armor, Weapon, Fuel, Weight, Engine, Transmission; half rounds down.
const char* Levels(Share share)
{
    return share == Share::Stock ? "[0,0,0,0,0,0,0,0]" : share == Share::Half ? "[4,1,1,1,4,1,3,3]" : "[8,3,3,3,8,3,6,6]";
}

std::string SceneName(const Case& c) { return "lvl_" + std::to_string(c.level) + "_" + std::to_string(c.section); }

// Two cars that stop at the same crate stack or coast into the same dip stand some metres
// apart either way, as the crates fall or the car rolls back: within 2 % of the section
// they went equally far.
constexpr float sameStop = 0.02f;

struct Drive {
    int car;
    std::string end;
    float distance;
    bool Finished() const { return end == "finished"; }
};

float SectionLength(const Case& c)
{
    const nlohmann::json data =
        nlohmann::json::parse(test::ReadWholeFile(std::string(DEADHILLS_BUILD_ASSETS) + "/data/GameData.json"));
    return data["sectionDistances"][static_cast<size_t>((c.level - 1) * 3 + c.section - 1)].get<float>();
}

Drive DriveOnAutopilot(int car, const Case& c)
{
    test::TempDir dir;
    const std::string data = dir.File("data");
    const std::string report = dir.File("report.json");
    std::filesystem::create_directories(data);
    {
        SavedStore store(data + "/prefs.sqlite");
        store.PutCar(car, Levels(c.share));
        store.Put("actualStageId", "int", std::to_string(c.level));
        store.Put("actualSectionId", "int", std::to_string(c.section));
    }
    const test::RunResult run = RunDeadhills({"--headless", "--scene", SceneName(c), "--seed", "11", "--autopilot", "--runs",
                                              "1", "--seconds", "900", "--data-dir", data, "--report", report});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(test::ReadWholeFile(report));
    if (result["runs"].empty()) return {car, "none", 0.0f};
    return {car, result["runs"][0]["end"].get<std::string>(), result["runs"][0]["distance"].get<float>()};
}

class CarLadderTest : public ::testing::TestWithParam<Case> {};

TEST_P(CarLadderTest, EachCarGoesAtLeastAsFarAsTheOneBefore)
{
    const Case c = GetParam();
    const float length = SectionLength(c);
    const int own = c.level - 1;
    // The level's own car, the one before it (this is its next level) and, while that one
    // does not finish, the one before that.
    std::vector<Drive> drives{DriveOnAutopilot(own, c)};
    if (own >= 1) drives.push_back(DriveOnAutopilot(own - 1, c));
    if (own >= 2 && !drives.back().Finished()) drives.push_back(DriveOnAutopilot(own - 2, c));

    std::ostringstream table;
    table << ShareName(c.share) << " " << SceneName(c) << " (" << length << " m):";
    for (const Drive& d : drives) {
        table << " car" << d.car << " " << (d.Finished() ? std::string("finished") : std::to_string(std::lround(d.distance / length * 100.0f)) + "%");
    }
    std::cout << table.str() << "\n";

    for (size_t i = 0; i + 1 < drives.size(); ++i) {
        const Drive& later = drives[i];
        const Drive& before = drives[i + 1];
        if (later.Finished()) continue;
        EXPECT_GE(later.distance + sameStop * length, before.distance) << table.str();
    }
    if (c.section != 1) return;
    const Drive& ownCar = drives.front();
    if (c.share == Share::Stock) {
        EXPECT_FALSE(ownCar.Finished()) << table.str();
        EXPECT_GE(ownCar.distance, 0.60f * length) << table.str();
        EXPECT_LE(ownCar.distance, 0.85f * length) << table.str();
    } else {
        EXPECT_TRUE(ownCar.Finished()) << table.str();
    }
}

std::vector<Case> Cases()
{
    std::vector<Case> all;
    for (Share share : {Share::Stock, Share::Half, Share::Full}) {
        for (int level = 1; level <= 12; ++level) {
            for (int section = 1; section <= 3; ++section) all.push_back({share, level, section});
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Ladder, CarLadderTest, ::testing::ValuesIn(Cases()), [](const ::testing::TestParamInfo<Case>& param) {
    return std::string(ShareName(param.param.share)) + "_" + SceneName(param.param);
});

} // namespace
} // namespace dh
