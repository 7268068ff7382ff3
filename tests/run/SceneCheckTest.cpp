// Every level section and the tutorial: loads cleanly, matches the balance table, is
// drivable and has nothing buried in the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "run/obstacles/ChestID.h"
#include "run/obstacles/LevelObstacleSprites.h"
#include "run/scenery/Parallax.h"
#include "run/Prop.h"
#include "run/SectionSettings.h"
#include "run/SnowFall.h"
#include "run/Terrain.h"
#include "run/SceneLoad.h"
#include "zombies/Zombie.h"

using namespace dh;

namespace {

// Read as plain JSON from the source assets, so the scenes are compared with the table file itself
// and not with values a running game may have changed.
const std::string gameDataFile = std::string(DEADHILLS_SOURCE_ASSETS) + "/data/GameData.json";

// Gives the tutorial and 12 * 3 sections, 37 names in all. They serve as scene names to load and
// also as test names.
std::vector<std::string> SceneNames()
{
    std::vector<std::string> names{"lvl_tutorial"};
    for (int level = 1; level <= 12; ++level) {
        for (int section = 1; section <= 3; ++section) names.push_back("lvl_" + std::to_string(level) + "_" + std::to_string(section));
    }
    return names;
}

// The whole road of a section as one height function over world x.
struct Road {
    // Not owned: the pointers are good only while the scene that was loaded in SetUp is alive.
    std::vector<const Terrain*> pieces;

    bool Covers(float x) const { return Piece(x) != nullptr; }
    // Needs an x that some piece covers, so callers ask Covers first or stay within a piece. The
    // terrain works in its own coordinates: for a piece at (100, 2) with height 1 at its local x =
    // 5, the result at world x = 105 is 3.
    float HeightAt(float x) const
    {
        const Terrain* t = Piece(x);
        const Vector3 origin = t->transform().position();
        return origin.y + t->HeightAt(x - origin.x);
    }

private:
    // Both ends of a piece belong to it, so two pieces that meet at one x leave no gap there.
    // Where pieces overlap, the first in the list answers.
    const Terrain* Piece(float x) const
    {
        for (const Terrain* t : pieces) {
            const float origin = t->transform().position().x;
            if (!t->points.empty() && x >= origin + t->points.front().x && x <= origin + t->points.back().x) return t;
        }
        return nullptr;
    }
};

// Objects whose position is not a place on the road: the road itself, scenery standing
// on it and settings.
bool IsScenery(const GameObject& object)
{
    return object.GetComponent<Terrain>() || object.GetComponent<Prop>() || object.GetComponent<Parallax>() ||
           object.GetComponent<SnowFall>() || object.GetComponent<SectionSettings>();
}

// Scenery is skipped together with everything below it. A bare group, with children but no
// components, is not listed itself, because its position only shifts its children; an empty leaf
// is listed, as it may be a mark.
void CollectPlaced(GameObject& object, std::vector<GameObject*>& out)
{
    if (IsScenery(object)) return;
    if (!object.Components().empty() || object.childCount() == 0) out.push_back(&object);
    for (const auto& child : object.children()) CollectPlaced(*child, out);
}

// Runs each test once per scene name. SetUp loads the scene and gathers its road pieces, but only
// stores the number of problems, so a scene with faults fails in LoadsWithoutProblems and the
// other tests still have their say.
class SceneCheck : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        HeadlessRunner::ResetRuntime();
        problems = LoadSceneCountingProblems(GetParam(), log, runner);
        scene = &SceneManager::ActiveScene();
        for (const auto& root : scene->Roots()) {
            // The lookup fills a vector of non-const pointers, while the road keeps const ones, so
            // they are copied across.
            std::vector<Terrain*> found;
            root->GetComponentsInChildren(found, true);
            road.pieces.insert(road.pieces.end(), found.begin(), found.end());
        }
    }
    void TearDown() override { HeadlessRunner::ResetRuntime(); }

    // The same vector goes through every root, so the lookup has to add to it and not replace its
    // contents.
    template <class T> std::vector<T*> All() const
    {
        std::vector<T*> found;
        for (const auto& root : scene->Roots()) root->GetComponentsInChildren(found, true);
        return found;
    }

    HeadlessRunner runner;
    LogCapture log;
    Scene* scene = nullptr;
    int problems = 0;
    Road road;
};

TEST_P(SceneCheck, LoadsWithoutProblems)
{
    // The first log line is shown as a hint to the cause; front() must not be called on an empty
    // log.
    EXPECT_EQ(problems, 0) << (log.Lines().empty() ? "" : log.Lines().front());
    ASSERT_EQ(scene->name, GetParam());
    const auto settings = All<SectionSettings>();
    // The tests below read settings[0] as the section's only settings, so a second set would make
    // them ambiguous.
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_NE(settings[0]->startPosition, nullptr);
    EXPECT_NE(settings[0]->finishPosition, nullptr);
    ASSERT_NE(scene->Find("Track/Finish"), nullptr);
    EXPECT_NE(scene->Find("Track/end"), nullptr) << "the finish needs its \"end\" mark beside it";
    EXPECT_FALSE(road.pieces.empty());
}

TEST_P(SceneCheck, LengthAndChestsMatchTheBalanceTable)
{
    const auto settings = All<SectionSettings>();
    ASSERT_EQ(settings.size(), 1u);
    const SectionSettings& s = *settings[0];
    // Level 0 marks the tutorial. It has to leave here, since the index below would come out
    // negative for it.
    if (s.level == 0) GTEST_SKIP() << "the tutorial is not in the balance table";
    std::ifstream in(gameDataFile);
    ASSERT_TRUE(in) << "no " << gameDataFile;
    const nlohmann::json data = nlohmann::json::parse(in);
    // Three sections to a level, counted from 0: level 4, section 2 is at 3 * 3 + 2 - 1 = 10.
    const size_t index = static_cast<size_t>((s.level - 1) * 3 + s.section - 1);
    // A scene copied from another section with its old settings would otherwise be compared with
    // the wrong row.
    ASSERT_EQ(scene->name, "lvl_" + std::to_string(s.level) + "_" + std::to_string(s.section));
    ASSERT_NE(s.startPosition, nullptr);
    ASSERT_NE(s.finishPosition, nullptr);
    const float length = s.finishPosition->position().x - s.startPosition->position().x;
    EXPECT_NEAR(length, data.at("sectionDistances").at(index).get<float>(), 0.01f);

    // A multiset keeps duplicates, so chests numbered 0, 1, 1 match neither a count of 2 nor a
    // count of 3.
    std::multiset<int> numbers;
    for (const ChestID* chest : All<ChestID>()) numbers.insert(chest->chestID);
    std::multiset<int> expected;
    for (int n = 0; n < data.at("chestsCountPerLevel").at(index).get<int>(); ++n) expected.insert(n);
    EXPECT_EQ(numbers, expected) << "chest numbers must be 0..count-1, each once";
}

TEST_P(SceneCheck, SnowAndCrateKindsMatchTheLevelTables)
{
    const auto settings = All<SectionSettings>();
    ASSERT_EQ(settings.size(), 1u);
    // The tutorial's level 0 uses the file of level 1, though the snow check below leaves it out.
    const int level = std::max(1, settings[0]->level);
    std::ifstream levelFile(std::string(DEADHILLS_SOURCE_ASSETS) + "/data/levels/level_" + std::to_string(level) + ".json");
    std::ifstream gameFile(gameDataFile);
    ASSERT_TRUE(levelFile && gameFile);
    const nlohmann::json levelData = nlohmann::json::parse(levelFile);
    const nlohmann::json gameData = nlohmann::json::parse(gameFile);

    if (settings[0]->level > 0) {
        // The check works both ways: missing snow fails, and so does snow the table does not ask
        // for. A table without the key means no snow.
        EXPECT_EQ(!All<SnowFall>().empty(), levelData.value("enableSnow", false)) << "snow where the level table has it";
    }
    const size_t crateKinds = gameData.at("crateWeightCoefs").size();
    for (const LevelObstacleSprites* crates : All<LevelObstacleSprites>()) {
        // A kind is an index into the weight table. A negative one turns into a huge number in the
        // cast and fails as well.
        for (int kind : crates->levelCrateIds) EXPECT_LT(static_cast<size_t>(kind), crateKinds) << "crate kind " << kind;
    }
}

TEST_P(SceneCheck, RoadIsDrivable)
{
    const float maxSlope = std::tan(35.0f * std::numbers::pi_v<float> / 180.0f);
    // Five metres measured along a 35 degree slope cover about 4.1 m of x, over which the road may
    // climb about 2.87 m.
    const float window = 5.0f * std::cos(35.0f * std::numbers::pi_v<float> / 180.0f);
    for (const Terrain* piece : road.pieces) {
        const float origin = piece->transform().position().x;
        const float from = origin + piece->points.front().x;
        const float to = origin + piece->points.back().x;
        // The bound keeps the far end of the window on this piece. Descents give a negative climb
        // and pass at whatever steepness.
        for (float x = from; x + window <= to; x += 0.1f) {
            const float climb = road.HeightAt(x + window) - road.HeightAt(x);
            ASSERT_LE(climb, maxSlope * window) << "a climb steeper than 35 degrees over 5 m at x = " << x;
        }
        // The short window finds kerbs that the long one averages out: a sudden rise of 0.4 m
        // passes above but fails here.
        for (float x = from; x + 0.3f <= to; x += 0.05f) {
            ASSERT_LE(road.HeightAt(x + 0.3f) - road.HeightAt(x), 0.3f) << "a step higher than 0.3 m at x = " << x;
        }
    }
}

TEST_P(SceneCheck, HillsGrowWithTheLevel)
{
    const auto settings = All<SectionSettings>();
    ASSERT_EQ(settings.size(), 1u);
    const SectionSettings& s = *settings[0];
    if (s.level == 0) GTEST_SKIP() << "the tutorial keeps to gentle hills";
    ASSERT_NE(s.startPosition, nullptr);
    ASSERT_NE(s.finishPosition, nullptr);
    const float from = s.startPosition->position().x;
    const float to = s.finishPosition->position().x;
    // Has to come before the first height is read, as there is no height off the road.
    ASSERT_TRUE(road.Covers(from) && road.Covers(to));
    // Level 1 rolls over at least 8 m and climbs 13 degrees; level 12 at least 30 m and 30 degrees.
    const float share = static_cast<float>(s.level - 1) / 11.0f;
    // The share runs from 0 at level 1 to 1 at level 12. Level 4 has 3 / 11, which asks for a
    // range of 8 + 6 = 14 m and a climb of about 17.6 degrees.
    const float wantedRange = 8.0f + 22.0f * share;
    const float wantedClimb = 13.0f + 17.0f * share;
    const float window = 5.0f;
    float lowest = road.HeightAt(from);
    float highest = lowest;
    float steepest = 0.0f;
    for (float x = from; x <= to; x += 0.25f) {
        lowest = std::min(lowest, road.HeightAt(x));
        highest = std::max(highest, road.HeightAt(x));
        // Starting from 0, only climbs in the driving direction count. The window here is 5 m of
        // x, not of slope, so 30 degrees means a rise of about 2.89 m.
        if (x + window <= to) steepest = std::max(steepest, road.HeightAt(x + window) - road.HeightAt(x));
    }
    EXPECT_GE(highest - lowest, wantedRange) << "the road's height range from start to finish";
    EXPECT_GE(std::atan(steepest / window) * 180.0f / std::numbers::pi_v<float>, wantedClimb) << "the steepest climb over 5 m";
}

TEST_P(SceneCheck, SignpostsPointDownTheRoad)
{
    for (const Prop* prop : All<Prop>()) {
        // Only sign sprites are held to one direction; other props may be mirrored freely.
        if (prop->sprite.ends_with("/sign")) {
            EXPECT_FALSE(prop->flipX) << prop->gameObject().Path() << " points back";
        }
    }
}

TEST_P(SceneCheck, EverythingPlacedStandsAboveTheRoad)
{
    std::vector<GameObject*> placed;
    for (const auto& root : scene->Roots()) {
        // The run rig (controller, camera, wall, HUD) places itself when the run starts.
        if (root->name != "Run") CollectPlaced(*root, placed);
    }
    for (const GameObject* object : placed) {
        const Vector3 p = object->transform().position();
        // This stops the test at once, because the height on the next line exists only where the
        // road does.
        ASSERT_TRUE(road.Covers(p.x)) << object->Path() << " at x = " << p.x << " is off the road";
        // The object's own position is compared, not its outline, and one lying exactly on the
        // surface fails too.
        EXPECT_GT(p.y, road.HeightAt(p.x)) << object->Path() << " is in the ground";
    }
}

// This is a zombie game: from the first level on, a walker or a small group comes every
// few seconds of driving, and no stretch is a wall of them.
TEST_P(SceneCheck, ZombiesComeEveryFewSecondsOfRoad)
{
    const auto settings = All<SectionSettings>();
    ASSERT_EQ(settings.size(), 1u);
    const SectionSettings& s = *settings[0];
    if (s.level == 0) GTEST_SKIP() << "the tutorial paces itself";
    const float start = s.startPosition->position().x;
    const float length = s.finishPosition->position().x - start;
    std::vector<float> xs;
    for (const Zombie* zombie : All<Zombie>()) xs.push_back(zombie->transform().position().x - start);
    // The gap and crowd scans below compare neighbours, so the positions must be in driving order.
    std::sort(xs.begin(), xs.end());
    const float perHundredMetres = 100.0f * static_cast<float>(xs.size()) / length;
    // For a section of 600 m the two limits mean 18 to 150 zombies.
    EXPECT_GE(perHundredMetres, 3.0f);
    EXPECT_LE(perHundredMetres, 25.0f);
    ASSERT_FALSE(xs.empty());
    EXPECT_LE(xs.front(), 70.0f) << "the first zombies come early";
    float widestGap = 0.0f;
    for (size_t i = 1; i < xs.size(); ++i) widestGap = std::max(widestGap, xs[i] - xs[i - 1]);
    EXPECT_LE(widestGap, 70.0f) << "a long stretch without zombies";
    size_t crowded = 0;   // zombies within 6 m of each other, as a wall across the road
    // Each group begins at xs[i] and takes in all zombies up to 6 m beyond it; the next begins at
    // the first one left out. With zombies at 10, 12, 16 and 17 m the first group has three, and
    // 17 starts another. A zombie is always within 6 m of itself, so the loop moves on each time.
    for (size_t i = 0; i < xs.size(); i = crowded) {
        crowded = i;
        while (crowded < xs.size() && xs[crowded] - xs[i] <= 6.0f) ++crowded;
        EXPECT_LE(crowded - i, 6u) << "a wall of zombies at " << xs[i] << " m";
    }
}

// The scene name becomes the end of the test name, so a failure names its section. Such names may
// hold only letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Sections, SceneCheck, ::testing::ValuesIn(SceneNames()),
                         [](const auto& param) { return param.param; });

} // namespace
