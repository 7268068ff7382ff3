/*
 * Loads scenes and prefabs from the test data folder and checks the objects, properties and
 * references built from them. SceneTestProbe stores what its file entry gave it, so a test can
 * compare that with objects found by path. LoadFileScene asks for the scene and runs the frame
 * that switches to it. The log is captured for the whole fixture, because problems in a file are
 * reported as messages while the rest still loads.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/SceneManager.h"
#include "support/AssetsRoot.h"

namespace dh {

// Records what the file gave it and what it saw when it woke.
class SceneTestProbe : public Component {
public:
    float speed = 0.0f;
    GameObject* target = nullptr;
    // A copy taken in Awake, since target alone could not show whether it was set before or after
    // waking.
    GameObject* targetAtAwake = nullptr;
    bool awoken = false;

    // The names read here are the ones a file may use for this component; another one, such as
    // 'bogus', is reported as unknown.
    void ReadProperties(PropertyReader& reader) override
    {
        reader.Read("speed", speed);
        reader.Ref("target", target);
    }
    void Awake() override
    {
        awoken = true;
        targetAtAwake = target;
    }
};
// Registration lets a scene file name this type. A type without it is reported as unknown and
// skipped.
DH_REGISTER_COMPONENT(SceneTestProbe);

namespace {

class SceneFileTest : public ::testing::Test {
protected:
    test::ScopedAssetsRoot assets{DEADHILLS_TEST_DATA "/scene"};
    void SetUp() override
    {
        HeadlessRunner::ResetRuntime();
    }
    void TearDown() override
    {
        HeadlessRunner::ResetRuntime();
    }
    Scene& LoadFileScene()
    {
        SceneManager::LoadScene("file_scene");
        // LoadScene only files the request. Without this step ActiveScene() would still return the
        // scene from before.
        runner.Step();
        return SceneManager::ActiveScene();
    }
    static SceneTestProbe& Probe(Scene& scene, std::string_view path)
    {
        GameObject* object = scene.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<SceneTestProbe>();
    }

    HeadlessRunner runner;
    LogCapture log;
};

TEST_F(SceneFileTest, PrefabInstanceWithOverrideAndReferencesLoads)
{
    Scene& scene = LoadFileScene();
    ASSERT_EQ(scene.name, "file_scene");
    GameObject* crate = scene.Find("World/Crate1");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->layer, 9);
    EXPECT_FLOAT_EQ(crate->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(scene.Find("World/Crate1/Lid")->transform().position().y, 0.5f);

    SceneTestProbe& crateProbe = Probe(scene, "World/Crate1");
    SceneTestProbe& lidProbe = Probe(scene, "World/Crate1/Lid");
    EXPECT_FLOAT_EQ(crateProbe.speed, 1.0f);
    EXPECT_FLOAT_EQ(lidProbe.speed, 7.0f) << "override replaces the prefab's value";
    EXPECT_EQ(crateProbe.target, scene.Find("World/Crate1/Lid"));
    EXPECT_EQ(lidProbe.target, crate);
    EXPECT_EQ(Probe(scene, "World/Mystery").target, scene.Find("World/Crate1/Lid")) << "a root's sibling by ..";
    EXPECT_EQ(Probe(scene, "HUD").target, crate) << "from the scene root";
    EXPECT_EQ(crateProbe.targetAtAwake, crateProbe.target) << "references are set before Awake";
    EXPECT_FALSE(Probe(scene, "World/Sleeper").awoken) << "an inactive object does not wake";
    SceneTestProbe& switched = Probe(scene, "World/Switched");
    EXPECT_TRUE(switched.awoken && !switched.enabled()) << "a disabled component wakes but stays off";
    // A bare name is found at any depth, a leading slash starts at the scene's roots, and a path
    // that leads nowhere gives null.
    EXPECT_EQ(SceneManager::FindObject("Lid"), scene.Find("World/Crate1/Lid"));
    EXPECT_EQ(SceneManager::FindObject("/HUD/Gas"), scene.Find("HUD/Gas"));
    EXPECT_EQ(SceneManager::FindObject("HUD/Nothing"), nullptr);
}

TEST_F(SceneFileTest, ProblemsAreReportedWithFileAndPathAndSkipped)
{
    Scene& scene = LoadFileScene();
    const std::string file = "scenes/file_scene.json: ";
    // Each message names the file and then the object's path. The prefab loop is reported under
    // the prefab's own file, not under the scene that uses it.
    for (const std::string& expected : {file + "World/Mystery: unknown component type 'NoSuchType'",
                                       file + "World/Mystery: property 'speed' should be a number",
                                       file + "World/Mystery: unknown property 'bogus' of SceneTestProbe",
                                       file + "World/Sleeper: reference 'target' to '../Ghost' leads nowhere",
                                       file + "World/Crate1: override path 'Nowhere' leads nowhere",
                                       std::string("prefabs/test/loop_a.json: the prefab contains itself")}) {
        EXPECT_TRUE(log.Contains(expected)) << expected;
    }
    // The rest of the scene still loaded, the bad component skipped and the good one kept.
    ASSERT_NE(scene.Find("World/Mystery"), nullptr);
    // One component is left, the probe: the unknown type was dropped, and the transform is not
    // part of this list.
    EXPECT_EQ(scene.Find("World/Mystery")->Components().size(), 1u);
    // The object that uses the looping prefab stays in the scene; the loop is cut off instead of
    // failing the load.
    EXPECT_NE(scene.Find("Looped"), nullptr);
}

TEST_F(SceneFileTest, RectTransformPlacesByAnchorsInItsParent)
{
    Scene& scene = LoadFileScene();
    GameObject* gas = scene.Find("HUD/Gas");
    ASSERT_NE(gas, nullptr);
    ASSERT_NE(gas->rectTransform(), nullptr);
    EXPECT_EQ(scene.Find("World")->rectTransform(), nullptr);
    // Bottom-right anchor of a 1920x1080 parent whose pivot is its centre.
    Vector3 position = gas->transform().position();
    // The parent's right edge is 960 from its centre, so x is 920. Its bottom edge is at -540, so
    // y is -500.
    EXPECT_FLOAT_EQ(position.x, 1920.0f * 0.5f - 40.0f);
    EXPECT_FLOAT_EQ(position.y, -1080.0f * 0.5f + 40.0f);
    Rect own = gas->rectTransform()->rect();
    // The rectangle is relative to the object's own pivot. Running from -160 to 0 across and from
    // 0 to 160 upwards, it puts the pivot at the bottom-right corner.
    EXPECT_EQ(own, (Rect{-160.0f, 0.0f, 160.0f, 160.0f}));
}

TEST_F(SceneFileTest, InstantiatedCopiesReferToThemselves)
{
    Scene& scene = LoadFileScene();
    GameObject* crate = scene.Find("World/Crate1");
    // Moved after loading, so the 10 expected in the copy can come only from the live object and
    // not from the file.
    crate->transform().localPosition = {10, 0, 0};

    GameObject& copy = GameObject::Instantiate(*crate);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_FLOAT_EQ(copy.transform().localPosition.x, 10.0f) << "takes the original's current placement";
    SceneTestProbe* copyProbe = copy.GetComponent<SceneTestProbe>();
    ASSERT_NE(copyProbe, nullptr);
    // A reference inside the copied tree is turned to the copy's own Lid. If it still led to the
    // original, changing one crate would reach into the other.
    EXPECT_EQ(copyProbe->target, copy.Find("Lid"));
    EXPECT_EQ(copy.Find("Lid")->GetComponent<SceneTestProbe>()->speed, 7.0f);

    Prefab prefab = Prefab::Load("test/crate");
    ASSERT_TRUE(prefab.IsValid());
    GameObject* fromPrefab = GameObject::Instantiate(prefab, scene.Find("World"));
    ASSERT_NE(fromPrefab, nullptr);
    EXPECT_EQ(fromPrefab->parent(), scene.Find("World"));
    EXPECT_EQ(fromPrefab->GetComponent<SceneTestProbe>()->target, fromPrefab->Find("Lid"));
    // The prefab's own value is 2. The 7 above comes from the scene's override, which the copy of
    // the live crate keeps and a fresh instance does not have.
    EXPECT_EQ(fromPrefab->Find("Lid")->GetComponent<SceneTestProbe>()->speed, 2.0f);
    EXPECT_TRUE(fromPrefab->GetComponent<SceneTestProbe>()->awoken);

    // A prefab that could not be loaded instantiates to null, and the log names its file.
    EXPECT_EQ(GameObject::Instantiate(Prefab::Load("test/none")), nullptr);
    EXPECT_TRUE(log.Contains("prefabs/test/none.json"));
}

TEST_F(SceneFileTest, DamagedFileKeepsTheCurrentScene)
{
    // A good scene comes first, so that there is one to keep when the next load fails.
    SceneManager::LoadScene("empty_scene");
    runner.Step();
    auto operation = SceneManager::LoadSceneAsync("broken_scene");
    runner.Step(3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "empty_scene");
    EXPECT_TRUE(operation->failed());
    // A failed load does not count as done, so code that waits on isDone() alone would not notice
    // the failure; failed() has to be asked as well.
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(log.Contains("scenes/broken_scene.json: not valid JSON"));
}

} // namespace
} // namespace dh
