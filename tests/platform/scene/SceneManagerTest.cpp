/*
 * Checks how scenes are loaded, switched and unloaded by stepping a headless runner frame by
 * frame. A request made through SceneManager is queued, and the switch shows once runner.Step()
 * has ended a frame, so the tests ask, step, then look. Two scenes built in code and several read
 * from the test data folder serve as targets. The builds counter and Counter::destroyed record
 * what was made and torn down; both are globals, so SetUp zeroes them before each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/log/Log.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/scene/SceneManager.h"
#include "support/AssetsRoot.h"

namespace dh {
namespace {

int builds = 0;

class Counter : public Component {
public:
    // Shared by the components of both code scenes, so it counts destroyed roots without telling
    // which scene they came from. Tests that read it must know which roots were alive.
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

void BuildAlpha(Scene& scene)
{
    ++builds;
    GameObject::Create("AlphaRoot", scene).AddComponent<Counter>();
}
void BuildBeta(Scene& scene) { GameObject::Create("BetaRoot", scene).AddComponent<Counter>(); }

// Registered at namespace scope, outside any test, and still found after the ResetRuntime call in
// SetUp, so the tests may load these names without registering them again.
DH_REGISTER_SCENE("test_alpha", BuildAlpha);
DH_REGISTER_SCENE("test_beta", BuildBeta);

class SceneManagerTest : public ::testing::Test {
protected:
    // Members are built in this order before SetUp runs: the assets root is in place before the
    // runner exists, and it outlives the runner, since destruction goes the other way round.
    test::ScopedAssetsRoot assets{DEADHILLS_TEST_DATA "/scene"};
    void SetUp() override
    {
        HeadlessRunner::ResetRuntime();
        builds = 0;
        Counter::destroyed = 0;
    }
    void TearDown() override
    {
        // Drops scenes and persistent objects such as Keeper, so that nothing a test made is left
        // for whichever test runs next in this process.
        HeadlessRunner::ResetRuntime();
    }
    HeadlessRunner runner;
};

TEST_F(SceneManagerTest, LoadSwitchesAtTheEndOfTheFrameAndKeepsPersistentObjects)
{
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    EXPECT_TRUE(SceneManager::HasScene("test_alpha"));
    EXPECT_TRUE(SceneManager::HasScene("empty_scene")) << "found by its file";
    EXPECT_FALSE(SceneManager::HasScene("nothing_here"));

    std::vector<std::string> loaded;
    // The lambda holds a reference to the local vector, which is why the listener is removed by
    // its number before the test returns.
    int listener = SceneManager::AddLoadedListener([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name); });
    SceneManager::LoadScene("test_alpha");
    EXPECT_NE(SceneManager::ActiveSceneName(), "test_alpha") << "not before the frame ends";
    runner.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "test_alpha");
    EXPECT_NE(SceneManager::ActiveScene().Find("AlphaRoot"), nullptr);

    SceneManager::ReloadActiveScene();
    runner.Step();
    // One build from the first load and one from the reload: reloading runs the builder again
    // instead of reusing the old objects.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Counter::destroyed, 1) << "the old copy was destroyed";

    SceneManager::LoadScene("empty_scene");
    runner.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "empty_scene");
    EXPECT_NE(SceneManager::ActiveScene().Find("Marker"), nullptr);
    EXPECT_EQ(SceneManager::PersistentScene().Find("Keeper"), &keeper);
    // The reload reports itself like any other load, so test_alpha appears twice, in the order the
    // switches happened.
    EXPECT_EQ(loaded, (std::vector<std::string>{"test_alpha", "test_alpha", "empty_scene"}));
    SceneManager::RemoveLoadedListener(listener);
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed)
{
    SceneManager::LoadScene("test_alpha");
    runner.Step();
    auto operation = SceneManager::LoadSceneAsync("file_scene");
    // Must be cleared before the next Step, since a load that is allowed to activate may switch at
    // the end of that frame.
    operation->allowSceneActivation = false;
    // The worker may already have read the small file; either way it stops at 0.9.
    EXPECT_LE(operation->progress(), 0.9f);
    runner.Step(5);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "test_alpha") << "the switch is held back";

    operation->allowSceneActivation = true;
    runner.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "file_scene");
    // The replaced scene is gone altogether, not merely inactive.
    EXPECT_EQ(SceneManager::FindScene("test_alpha"), nullptr);
}

// Headless runs must repeat frame for frame: what the loading screen reads must not depend
// on how far the worker got, however fast or slow it is.
TEST_F(SceneManagerTest, HeadlessBackgroundLoadIsPreparedAtTheFirstFrameEndWhateverTheWorkerSpeed)
{
    // Makes the end of the frame wait for the worker, so progress goes from 0 to 0.9 in one step.
    // The flag is static and is put back by hand at the end of the test.
    SceneManager::waitForBackgroundLoads = true;
    SceneManager::LoadScene("test_alpha");
    runner.Step();
    // With no head start the worker has hardly begun when progress is read; with 50 ms it may well
    // have finished. Both rounds must read the same numbers. The second round loads file_scene
    // over itself.
    for (auto workerHeadStart : {std::chrono::milliseconds(0), std::chrono::milliseconds(50)}) {
        auto operation = SceneManager::LoadSceneAsync("file_scene");
        operation->allowSceneActivation = false;
        std::this_thread::sleep_for(workerHeadStart);
        EXPECT_FLOAT_EQ(operation->progress(), 0.0f) << "nothing is seen before the frame ends";
        runner.Step();
        EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
        std::this_thread::sleep_for(workerHeadStart);
        EXPECT_FLOAT_EQ(operation->progress(), 0.9f) << "the worker reports nothing after that";
        operation->allowSceneActivation = true;
        runner.Step();
        EXPECT_TRUE(operation->isDone());
        EXPECT_EQ(SceneManager::ActiveSceneName(), "file_scene");
    }
    SceneManager::waitForBackgroundLoads = false;
}

// A file scene's art is read ahead on the worker, before the switch (a scene loaded at once
// reads its art as it is drawn), and a replacing switch keeps only what loaded scenes name.
TEST_F(SceneManagerTest, AFileScenesArtIsReadAheadOnTheWorkerAndOnlyLoadedScenesArtIsKept)
{
    std::mutex mutex;
    std::vector<std::string> preloaded, kept;
    std::thread::id preloadThread;
    SceneManager::SetAssetHooks({[&](const std::vector<std::string>& names) {
                                     // This hook runs on the worker while the test thread reads
                                     // the same variables, hence the lock on both sides. The
                                     // second hook takes no lock.
                                     std::lock_guard lock(mutex);
                                     preloaded = names;
                                     preloadThread = std::this_thread::get_id();
                                 },
                                 [&](const std::vector<std::string>& names) { kept = names; }});
    // The prefab's texts count; paths from a root or upwards do not.
    const std::vector<std::string> named{"Buttons/Play", "two/blue", "two/red"};

    auto operation = SceneManager::LoadSceneAsync("art_scene");
    runner.Step();
    ASSERT_TRUE(operation->isDone());
    {
        std::lock_guard lock(mutex);
        // The vectors are compared element by element, so the order of the names counts as well as
        // the set.
        EXPECT_EQ(preloaded, named);
        EXPECT_NE(preloadThread, std::this_thread::get_id());
    }
    EXPECT_EQ(kept, named);

    SceneManager::LoadScene("test_alpha");
    runner.Step();
    EXPECT_TRUE(kept.empty()) << "a scene made in code names no art";

    // Emptied so that names left from the first load cannot pass for a new read-ahead; LoadScene
    // must leave the list empty.
    preloaded.clear();
    SceneManager::LoadScene("art_scene");
    runner.Step();
    EXPECT_TRUE(preloaded.empty());
    EXPECT_EQ(kept, named);

    SceneManager::LoadScene("test_beta", LoadSceneMode::Additive);
    runner.Step();
    EXPECT_EQ(kept, named) << "an additive load lets nothing go";
    // The hooks refer to this test's locals, so they are replaced with empty ones before those
    // locals go out of scope.
    SceneManager::SetAssetHooks({});
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnloadByName)
{
    SceneManager::LoadScene("test_alpha");
    runner.Step();
    auto additive = SceneManager::LoadSceneAsync("test_beta", LoadSceneMode::Additive);
    runner.Step();
    EXPECT_TRUE(additive->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "test_alpha") << "an additive load leaves the active scene";
    ASSERT_NE(SceneManager::FindScene("test_beta"), nullptr);

    auto unload = SceneManager::UnloadSceneAsync("test_alpha");
    runner.Step();
    EXPECT_TRUE(unload->isDone());
    // With the active scene unloaded, the one that remains takes its place. The single destroyed
    // Counter is AlphaRoot's; BetaRoot's lives on.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "test_beta");
    EXPECT_EQ(Counter::destroyed, 1);
}

TEST_F(SceneManagerTest, UnknownOrPathLikeNamesFailWithoutSwitching)
{
    SceneManager::LoadScene("test_alpha");
    runner.Step();
    LogCapture log;
    // An unregistered name, a path that climbs out of its folder, and an empty name. A refused
    // operation reports failed and stays not done, so code that waits on isDone alone would wait
    // forever.
    for (const char* name : {"nothing_here", "../scenes/empty_scene", ""}) {
        auto operation = SceneManager::LoadSceneAsync(name);
        runner.Step();
        EXPECT_TRUE(operation->failed()) << name;
        EXPECT_FALSE(operation->isDone()) << name;
    }
    auto unload = SceneManager::UnloadSceneAsync("nothing_here");
    runner.Step();
    EXPECT_TRUE(unload->failed());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "test_alpha");
    EXPECT_TRUE(log.Contains("scene 'nothing_here' is not registered"));
    EXPECT_TRUE(log.Contains("is not a plain name"));
}

} // namespace
} // namespace dh
