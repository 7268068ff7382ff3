/*
 * Tests the callbacks a component receives from creation to destruction, and how activity and
 * position pass from parent to child. Recorder appends the object's name and the callback to one
 * shared list, so order can be compared as plain text. Destroyed objects are gone after the next
 * GameLoop::RunFrame, while SetActive and SetParent must show their effect without a frame.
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
        // The reset comes before the clear, as callbacks from objects it removes could otherwise
        // land in the new test's list.
        SceneManager::Reset();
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
    // Two frames run but Update appears once: an object destroyed between them is not updated
    // again.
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
    // The parent's 90 degree turn takes the local (1, 0) to (0, 1); adding its position (10, 0)
    // gives (10, 1).
    EXPECT_NEAR(child.transform().position().x, 10.0f, 1e-5);
    EXPECT_NEAR(child.transform().position().y, 1.0f, 1e-5);
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // No frame has run, so OnDisable must reach the child inside the parent's SetActive call.
    EXPECT_EQ(calls.back(), "C.OnDisable");
    // Find also reaches inactive objects, and ".." steps up to the parent, so "../C" leads from
    // the child back to itself.
    EXPECT_EQ(parent.Find("C"), &child);
    EXPECT_EQ(child.Find("../C"), &child);
}

// The answer is kept between changes: every switch and every move to another parent, of
// any object in the chain, must be seen at once.
TEST_F(GameObjectTest, ActivityFollowsSwitchesAndMovesUpTheChain)
{
    GameObject& off = GameObject::Create("Off");
    GameObject& on = GameObject::Create("On");
    GameObject& middle = GameObject::Create("Middle", &on);
    GameObject& leaf = GameObject::Create("Leaf", &middle);
    off.SetActive(false);
    // Asking here lets an answer be kept before the move, which must then replace it although leaf
    // itself is not touched.
    EXPECT_TRUE(leaf.activeInHierarchy());
    middle.SetParent(&off);
    EXPECT_FALSE(leaf.activeInHierarchy());
    off.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    middle.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    leaf.SetParent(&on);
    EXPECT_TRUE(leaf.activeInHierarchy());
    on.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    // Middle stays inactive through its own switch, though its parent is on again and leaf has
    // moved away.
    EXPECT_FALSE(middle.activeInHierarchy());
    EXPECT_TRUE(off.activeInHierarchy());
}

} // namespace
