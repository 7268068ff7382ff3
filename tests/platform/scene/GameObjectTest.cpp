/*
 * Checks the order of component callbacks over an object's life, and how a parent's state and
 * placement reach its children. Recorder writes every callback into the shared list calls, which
 * the tests compare with the expected sequence. Frames are run by hand through GameLoop, so each
 * callback falls at a known point.
 */
#include <gtest/gtest.h>

#include "platform/loop/GameLoop.h"
#include "platform/scene/SceneManager.h"

using namespace dh;

namespace {

std::vector<std::string> calls;

class Recorder : public Component {
public:
    void Awake() override { calls.push_back(gameObject().name + ".Awake"); }
    void OnEnable() override { calls.push_back(gameObject().name + ".OnEnable"); }
    void Start() override { calls.push_back(gameObject().name + ".Start"); }
    void Update() override { calls.push_back(gameObject().name + ".Update"); }
    void OnDisable() override { calls.push_back(gameObject().name + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(gameObject().name + ".OnDestroy"); }
};

class GameObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        // Cleared after the reset, so that callbacks from objects the reset removes do not leak
        // into the test.
        calls.clear();
    }
    void TearDown() override { SceneManager::Reset(); }
};

TEST_F(GameObjectTest, LifecycleOrderThroughAFrameAndDestroy)
{
    GameObject& a = GameObject::Create("A");
    a.AddComponent<Recorder>();
    GameLoop::RunFrame(1.0f / 60.0f);
    GameObject::Destroy(&a);
    GameLoop::RunFrame(1.0f / 60.0f);
    // There is one Update for two frames: the object destroyed between them is not updated again.
    std::vector<std::string> expected{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.OnDisable", "A.OnDestroy"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(SceneManager::ActiveScene().Roots().empty());
}

TEST_F(GameObjectTest, DeactivatingParentDisablesChildrenAndWorldPositionFollowsParent)
{
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent);
    child.AddComponent<Recorder>();
    parent.transform().localPosition = {10, 0};
    parent.transform().localRotation = 90;
    child.transform().localPosition = {1, 0};
    // Turned by 90 degrees, the child's offset (1, 0) becomes (0, 1); with the parent's (10, 0)
    // added it lands on (10, 1).
    EXPECT_NEAR(child.transform().position().x, 10.0f, 1e-5);
    EXPECT_NEAR(child.transform().position().y, 1.0f, 1e-5);
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(calls.back(), "C.OnDisable");
    // Find still works while the parent is inactive, and ".." climbs to the parent before going
    // down again.
    EXPECT_EQ(parent.Find("C"), &child);
    EXPECT_EQ(child.Find("../C"), &child);
}

} // namespace
