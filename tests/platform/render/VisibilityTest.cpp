/*
 * Moves the camera past a crate that stands still at x = 20 and checks which visibility events its
 * VisibilityLog receives. Every check follows a whole frame run through GameLoop, so the tests see
 * the state that the frame left behind. The events and isVisible() are checked side by side,
 * because deactivation changes one without the other.
 */
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/loop/GameLoop.h"
#include "platform/render/SpriteRenderer.h"
#include "support/VisibilityLog.h"

namespace dh {
namespace {

using test::VisibilityLog;

class VisibilityTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        camera->orthographicSize = 5.0f;  // view 17.8 x 10 around the camera
        GameObject& zombie = GameObject::Create("Zombie");
        zombie.transform().localPosition = {20.0f, 0.0f, 0.0f};
        renderer = &zombie.AddComponent<SpriteRenderer>();
        renderer->SetSprite("props/crate");  // 1 x 1
        log = &zombie.AddComponent<VisibilityLog>();
    }
    void Frame() { GameLoop::RunFrame(1.0f / 60.0f); }
    // The view reaches about 8.9 to either side of x, and the crate spans 19.5 to 20.5. The
    // position has to be set before the frame that judges it.
    void MoveCameraTo(float x)
    {
        camera->transform().localPosition.x = x;
        Frame();
    }

    SpriteRenderer* renderer = nullptr;
    VisibilityLog* log = nullptr;
};

TEST_F(VisibilityTest, EnterAndLeaveAsTheCameraMoves)
{
    Frame();
    EXPECT_TRUE(log->events.empty());
    EXPECT_FALSE(renderer->isVisible());
    MoveCameraTo(10.0f);  // right edge at 18.9, crate's left at 19.5: still out
    EXPECT_TRUE(log->events.empty());
    MoveCameraTo(11.0f);  // right edge 19.9
    EXPECT_EQ(log->events, std::vector<std::string>{"visible"});
    EXPECT_TRUE(renderer->isVisible());
    // From 11 to 25 the crate stays in view (16.1 to 33.9), so no second event may appear.
    MoveCameraTo(25.0f);
    MoveCameraTo(29.0f);  // left edge 20.1, the crate reaches 20.5: still in
    EXPECT_EQ(log->events.size(), 1u);
    MoveCameraTo(30.0f);  // left edge 21.1
    EXPECT_EQ(log->events, (std::vector<std::string>{"visible", "invisible"}));
    MoveCameraTo(20.0f);
    EXPECT_EQ(log->events.back(), "visible");
}

TEST_F(VisibilityTest, ReactivatedObjectInViewBecomesVisibleAgain)
{
    MoveCameraTo(20.0f);
    ASSERT_EQ(log->events.size(), 1u);
    // Deactivation clears isVisible() without an "invisible" event. Two "visible" events can
    // therefore follow each other, and a listener must not count on strict alternation.
    renderer->gameObject().SetActive(false);
    Frame();
    EXPECT_FALSE(renderer->isVisible());
    EXPECT_EQ(log->events.size(), 1u);  // nothing is told while inactive
    renderer->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(log->events, (std::vector<std::string>{"visible", "visible"}));
}

TEST_F(VisibilityTest, NoMainCameraMeansNothingIsVisible)
{
    MoveCameraTo(20.0f);
    camera->SetEnabled(false);
    Frame();
    EXPECT_EQ(log->events.back(), "invisible");
}

TEST_F(VisibilityTest, ObjectsKeptAcrossScenesStayWatched)
{
    MoveCameraTo(20.0f);
    // The fixture holds plain pointers to both objects, so both must outlive the scene change for
    // the last move to work.
    GameObject::DontDestroyOnLoad(renderer->gameObject());
    GameObject::DontDestroyOnLoad(camera->gameObject());
    SceneManager::ReplaceActiveScene("next");
    MoveCameraTo(40.0f);
    EXPECT_EQ(log->events.back(), "invisible");
}

} // namespace
} // namespace dh
