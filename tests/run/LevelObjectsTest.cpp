/*
 * Loads small scenes written as JSON text and checks what components make of their fields: which
 * values are refused and reported, which defaults remain, and what is built on waking. Load writes
 * the text to scenes/probe.json under a temporary assets root, loads it and returns the number of
 * problems; Get then finds components in the active scene by object path. SetUp has to install
 * that root before anything loads. BrokenBeam and the plank numbers are tested directly, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/physics/ChainCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/scene/SceneManager.h"
#include "core/Layers.h"
#include "run/obstacles/BarrelID.h"
#include "run/obstacles/BrokenBeam.h"
#include "run/obstacles/ObstacleId.h"
#include "run/SceneLoad.h"
#include "zombies/SmallZombie.h"
#include "run/Terrain.h"
#include "run/scenery/Water.h"
#include "support/AssetsRoot.h"
#include "support/TempDir.h"

using namespace dh;

namespace {

class LevelObjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears what an earlier test in the same process left in the runtime before this test's
        // assets come into use.
        HeadlessRunner::ResetRuntime();
        test::LinkBuiltAssetsBesideOwnScenes(root);
        assets.emplace(root.string());
    }
    void TearDown() override
    {
        // The runtime is reset while the assets root is still in place, and only then is the root
        // given up.
        HeadlessRunner::ResetRuntime();
        assets.reset();
    }

    int Load(const std::string& text)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader opens it. A second Load in the same test overwrites the
        // file.
        std::ofstream(root / "scenes" / "probe.json") << text;
        return LoadSceneCountingProblems("probe", log, runner);
    }
    // Returns null both for a path that finds no object and for an object without the component,
    // so the two cases look alike to the caller.
    template <class T> T* Get(const char* objectPath) const
    {
        GameObject* object = SceneManager::ActiveScene().Find(objectPath);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // One folder per test: CTest and other builds on the machine run them side by side.
    test::TempDir folder;
    // Declared after folder, because it is initialised from it.
    std::filesystem::path root = folder.path;
    // Optional because the root can be installed only once SetUp has filled the folder.
    std::optional<test::ScopedAssetsRoot> assets;
    HeadlessRunner runner;
    LogCapture log;
};

TEST_F(LevelObjectsTest, BadValuesAreReportedWithFileAndPathAndKeepTheirDefaults)
{
    const int problems = Load(R"({"objects": [{"name": "Group", "children": [
        {"name": "Ghost", "components": [{"type": "Poltergeist"}]},
        {"name": "Barrel", "components": [{"type": "BarrelID", "barrelType": "Purple", "fuse": 3}]},
        {"name": "Walker", "components": [{"type": "SmallZombie", "walkSpeed": -2, "skin": 15,
                                           "startAnimation": "dance", "runSpeed": 2.5}]},
        {"name": "Pool", "components": [{"type": "Water", "size": [0, 2], "gravityScale": 1.5}]},
        {"name": "Plank", "components": [{"type": "ObstacleId", "obstacle": "WoodPlank"}]}
    ]}]})");

    // One problem each for Ghost, Pool and Plank, two for Barrel and three for Walker: 1 + 1 + 1 +
    // 2 + 3 = 8. A bad field does not stop the loader from checking the others.
    EXPECT_EQ(problems, 8);
    for (const char* expected : {"Group/Ghost: unknown component type 'Poltergeist'",
                                 "Group/Barrel: property 'barrelType' should be one of Red, Green, RedAndGreen, Fire",
                                 "Group/Barrel: unknown property 'fuse' of BarrelID",
                                 "Group/Walker: property 'walkSpeed' should be 0 or more",
                                 "Group/Walker: property 'skin' should be 0 to 14",
                                 "Group/Walker: start animation 'dance' is not one this zombie knows",
                                 "Group/Pool: property 'size' should be a size [width, height] above 0",
                                 "Group/Plank: a plank marker needs its plank number"}) {
        EXPECT_TRUE(log.Contains(expected)) << expected;
    }
    EXPECT_TRUE(log.Contains("scenes/probe.json")) << "problems name the file";

    // The rest of the section still loads, bad fields keeping their defaults.
    ASSERT_NE(Get<BarrelID>("Group/Barrel"), nullptr);
    EXPECT_EQ(Get<BarrelID>("Group/Barrel")->type, BarrelType::Red);
    const SmallZombie* walker = Get<SmallZombie>("Group/Walker");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->walkSpeed, 1.0f);
    // A good value beside three refused ones is still taken.
    EXPECT_EQ(walker->runSpeed, 2.5f);
    EXPECT_EQ(walker->skin, 0);
    EXPECT_EQ(walker->startAnimation, "Run");
    const Water* pool = Get<Water>("Group/Pool");
    ASSERT_NE(pool, nullptr);
    // The width of 0 is refused and the default of 8 stays, while gravityScale of the same
    // component is read.
    EXPECT_EQ(pool->size.x, 8.0f);
    EXPECT_EQ(pool->gravityScale, 1.5f);
}

TEST_F(LevelObjectsTest, EnumerationsTakeNamesOrNumbers)
{
    EXPECT_EQ(Load(R"({"objects": [
        {"name": "A", "components": [{"type": "ObstacleId", "obstacle": "Cone"}, {"type": "BarrelID", "barrelType": 3}]},
        {"name": "B", "components": [{"type": "ObstacleId", "obstacle": 4}]},
        {"name": "C", "components": [{"type": "ObstacleId", "obstacle": 5}]}
    ]})"), 1);
    // Names and numbers may be mixed on one object. The single problem is the 5 on C, which is
    // past the last obstacle kind, so C keeps the default Crate.
    EXPECT_EQ(Get<ObstacleId>("A")->obstacle, ObstacleId::Cone);
    EXPECT_EQ(Get<BarrelID>("A")->type, BarrelType::Fire);
    EXPECT_EQ(Get<ObstacleId>("B")->obstacle, ObstacleId::Chest);
    EXPECT_EQ(Get<ObstacleId>("C")->obstacle, ObstacleId::Crate);
}

TEST_F(LevelObjectsTest, TerrainDropsPointsThatWouldBreakTheChain)
{
    // Backwards and too-close points would fold the chain or be merged by the physics.
    EXPECT_EQ(Load(R"({"objects": [{"name": "Ground", "components": [{"type": "Terrain",
        "points": [[0, 0], [2, 1], [1.5, 4], [2.005, 9], [4, 1]]}]}]})"), 1);
    const Terrain* terrain = Get<Terrain>("Ground");
    ASSERT_NE(terrain, nullptr);
    // The points at x = 0, 2 and 4 remain. 1.5 lies behind the 2 before it, and 2.005 is only
    // 0.005 beyond it. Both drops together count as one problem.
    ASSERT_EQ(terrain->points.size(), 3u);
    EXPECT_TRUE(log.Contains("dropped 2 terrain points"));

    // Outside the points the height of the nearest end holds, so x = -5 gives 0 and x = 9 gives 1.
    // Between them it is interpolated: x = 1 is halfway from (0, 0) to (2, 1) and gives 0.5.
    EXPECT_FLOAT_EQ(terrain->HeightAt(-5.0f), 0.0f);
    EXPECT_FLOAT_EQ(terrain->HeightAt(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(terrain->HeightAt(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(terrain->HeightAt(9.0f), 1.0f);

    // The ground it makes when it wakes: static chain on the road layer, filled renderer.
    const GameObject& ground = terrain->gameObject();
    EXPECT_EQ(ground.layer, Layers::ROAD);
    ASSERT_NE(ground.GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(ground.GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    ASSERT_NE(ground.GetComponent<ChainCollider2D>(), nullptr);
    // The collider and the renderer both get the filtered points, so the ground that is drawn is
    // the ground that is driven on.
    EXPECT_EQ(ground.GetComponent<ChainCollider2D>()->points().size(), 3u);
    ASSERT_NE(ground.GetComponent<TerrainRenderer>(), nullptr);
    EXPECT_EQ(ground.GetComponent<TerrainRenderer>()->points.size(), 3u);
}

TEST(BrokenBeam, LaysOutSegmentsAndPicksItsCratePool)
{
    BrokenBeam beam;
    beam.beamParts = 4;
    beam.spriteWidth = 2.0f;
    // Called after both fields are set, since the layout is worked out from the part count and the
    // width.
    beam.OnBeamPartsCountChange();
    const auto& centres = beam.beamPartsPositions;
    ASSERT_EQ(centres.size(), 4u);
    // Four parts of width 2 make a beam 8 wide, centred on its own origin, with part centres at
    // -3, -1, 1 and 3.
    EXPECT_FLOAT_EQ(centres[0].x, -3.0f);
    EXPECT_FLOAT_EQ(centres[3].x, 3.0f);
    EXPECT_FLOAT_EQ(beam.Look().size.x, 8.0f);

    // The sprite names overlap: "most" begins two of the others and yet has pool 0, so a check for
    // that beginning alone would choose wrongly.
    const std::pair<const char*, int> pools[] = {{"hangar_roof_transparent_damaged 1", 1},
                                                 {"most_alternative_damaged", 2},
                                                 {"most_damaged", 3},
                                                 {"most", 0}};
    for (const auto& [sprite, pool] : pools) {
        beam.sprite = sprite;
        EXPECT_EQ(beam.CratePoolIndex(), pool) << sprite;
    }
}

TEST(ObstacleId, PlankNumberIsTheFirstRunOfDigits)
{
    // "Plank12_4" gives 12, not 124 or 4, because reading stops at the first character after the
    // digits. A name without digits gives 0, which stands for no number.
    const std::pair<const char*, int> names[] = {{"Plank3", 3}, {"Plank12_4", 12}, {"wood_plank (2)", 2}, {"Plank", 0}};
    for (const auto& [name, number] : names) EXPECT_EQ(ObstacleId::PlankNumber(name), number) << name;
}

} // namespace

TEST_F(LevelObjectsTest, SnowKeepsFallingAboveTheMovingCamera)
{
    ASSERT_EQ(Load(R"({"objects": [
        {"name": "Cam", "position": [0, 2, -10], "components": [{"type": "Camera"}]},
        {"name": "Snow", "components": [{"type": "SnowFall", "rate": 50, "height": 8}]}
    ]})"), 0);
    GameObject* camera = SceneManager::ActiveScene().Find("Cam");
    // The camera moves after loading, so snow that was only placed once at the start would stay
    // behind at x = 0.
    camera->transform().SetPosition({120.0f, 5.0f, -10.0f});
    runner.StepSeconds(1.0f);

    const GameObject* snow = SceneManager::ActiveScene().Find("Snow");
    EXPECT_FLOAT_EQ(snow->transform().position().x, 120.0f);
    // The camera's height of 5 plus the snow's own height of 8.
    EXPECT_FLOAT_EQ(snow->transform().position().y, 13.0f);
    const auto* flakes = snow->GetComponent<ParticleSystem>();
    ASSERT_NE(flakes, nullptr);
    // A rate of 50 gives about 50 flakes in one second; asking for more than 30 leaves room for a
    // late start or flakes already gone.
    EXPECT_GT(flakes->particleCount(), 30);
}
