/*
 * Checks Rigidbody2D against Box2D by stepping a small world and comparing the numbers with simple
 * mechanics. Objects come from the PhysicsTest fixture's helpers, and Frames runs steps of 1/60 s,
 * so 60 frames are one second. Some calls act on the body at once, while others, such as forces,
 * kinematic moves and changes to the transform, show after the next step. Tests of refused input
 * watch the log and check that the old state stands.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsFixture.h"
#include "platform/physics/Physics2D.h"

using namespace dh;
using namespace dh::test;

namespace {

// Adds a body without gravity or drag, so that a velocity stays as set and expected values can be
// worked out by hand.
class Rigidbody2DTest : public PhysicsTest {
protected:
    // A 1 m box floating without gravity or drag.
    static Rigidbody2D& Floating(Vector2 at = {0.0f, 0.0f})
    {
        auto& body = *Crate("Box", at).GetComponent<Rigidbody2D>();
        body.SetGravityScale(0.0f);
        body.SetAngularDrag(0.0f);
        return body;
    }
};

TEST_F(Rigidbody2DTest, TransformFollowsTheBodyAndTeleportsAreTakenUp)
{
    GameObject& crate = Crate("Crate", {0.0f, 10.0f});
    // Half a second of falling, enough to drop more than 1 m.
    Frames(30);
    float fallen = crate.transform().position().y;
    EXPECT_LT(fallen, 9.0f);
    EXPECT_FLOAT_EQ(crate.GetComponent<Rigidbody2D>()->position().y, fallen);

    // Moving the transform teleports the body at the next frame. The check on y is looser than the
    // one on x because the crate goes on falling during that frame.
    crate.transform().SetPosition({20.0f, 30.0f});
    crate.transform().SetRotation(45.0f);
    Frames(1);
    Rigidbody2D& body = *crate.GetComponent<Rigidbody2D>();
    EXPECT_NEAR(body.position().x, 20.0f, 1e-3f);
    EXPECT_NEAR(body.position().y, 30.0f, 0.2f);
    EXPECT_NEAR(body.rotation(), 45.0f, 0.5f);
}

TEST_F(Rigidbody2DTest, ChildBodyUnderAMovingBodyKeepsItsOwnMotion)
{
    // Without gravity, each body moves by its own velocity alone.
    World().SetGravity({0.0f, 0.0f});
    GameObject& car = Crate("Car", {0.0f, 0.0f});
    car.GetComponent<Rigidbody2D>()->SetVelocity({1.0f, 0.0f});
    GameObject& wheel = Object("Wheel", {0.0f, -3.0f}, 0, &car);
    wheel.AddComponent<CircleCollider2D>();
    Body(wheel).SetVelocity({0.0f, -1.0f});
    Frames(60);
    EXPECT_NEAR(car.transform().position().x, 1.0f, 1e-3f);
    // The car has moved 1 m to the right, but the wheel stays at x = 0. A child with its own body
    // is not carried along by its parent's transform; it moves from y = -3 to -4 by its own speed.
    EXPECT_NEAR(wheel.transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(wheel.transform().position().y, -4.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, ForceActsForOneStepAndImpulseAtOnce)
{
    Rigidbody2D& body = Floating();
    body.SetMass(2.0f);
    body.AddForce({12.0f, 0.0f});
    Frames(1);
    // 12 N on 2 kg is 6 m/s², and over one step of 1/60 s that adds 0.1 m/s.
    EXPECT_NEAR(body.velocity().x, 12.0f / 2.0f / 60.0f, 1e-5f);
    Frames(1);
    // The force was used up by the first step, so a second step adds nothing.
    EXPECT_NEAR(body.velocity().x, 0.1f, 1e-5f);

    body.AddForce({0.0f, 4.0f}, ForceMode2D::Impulse);
    // An impulse changes the velocity without waiting for a step: 4 / 2 = 2 m/s.
    EXPECT_NEAR(body.velocity().y, 2.0f, 1e-5f);

    body.SetVelocity({});
    body.AddTorque(1.0f, ForceMode2D::Impulse);
    EXPECT_GT(body.angularVelocity(), 0.0f);
    // Cleared first, so that any spin seen next comes from the off-centre push.
    body.SetAngularVelocity(0.0f);
    body.AddForceAtPosition({0.0f, 1.0f}, body.position() + Vector2{0.5f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_GT(body.angularVelocity(), 0.0f);  // pushed up on the right: turns counter-clockwise
}

TEST_F(Rigidbody2DTest, AngularVelocityIsInDegreesPerSecond)
{
    Rigidbody2D& body = Floating();
    body.SetAngularVelocity(90.0f);
    Frames(60);
    // 90 degrees per second for 60 frames is a quarter turn. Read as radians, the same number
    // would be over 14 full turns.
    EXPECT_NEAR(body.rotation(), 90.0f, 0.5f);
    EXPECT_NEAR(body.transform().rotation(), 90.0f, 0.5f);
}

TEST_F(Rigidbody2DTest, MassAndCentreOfMass)
{
    // Placed at x = 3 so that the local and the world centre of mass differ.
    Rigidbody2D& body = Floating({3.0f, 0.0f});
    body.SetMass(5.0f);
    EXPECT_FLOAT_EQ(body.mass(), 5.0f);
    EXPECT_NEAR(body.centerOfMass().x, 0.0f, 1e-6f);
    float inertia = body.inertia();
    EXPECT_NEAR(inertia, 5.0f / 6.0f, 1e-4f);  // m(w² + h²)/12 for the unit box

    body.SetCenterOfMass({0.5f, -0.25f});
    // World centre is position plus local centre: 3 + 0.5 = 3.5.
    EXPECT_NEAR(body.worldCenterOfMass().x, 3.5f, 1e-5f);
    EXPECT_NEAR(body.worldCenterOfMass().y, -0.25f, 1e-5f);
    EXPECT_NEAR(body.inertia(), inertia, 1e-4f);  // about the new centre, unchanged
    body.SetMass(10.0f);
    EXPECT_NEAR(body.centerOfMass().x, 0.5f, 1e-6f);  // a set centre survives mass changes
}

TEST_F(Rigidbody2DTest, InvalidMassIsRefusedWithALogLine)
{
    Rigidbody2D& body = Floating();
    body.SetMass(3.0f);
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // A new capture for each value, so every refusal has to write its own line. The mass must
        // stay at the last good value, 3.
        LogCapture log;
        body.SetMass(bad);
        EXPECT_TRUE(log.Contains("mass")) << bad;
        EXPECT_FLOAT_EQ(body.mass(), 3.0f);
    }
}

TEST_F(Rigidbody2DTest, ColliderWithoutAnyBodyIsRefusedWithALogLine)
{
    LogCapture log;
    GameObject& loose = Object("Loose", {0.0f, 0.0f});
    // The object has no Rigidbody2D on itself or a parent, so the collider makes no shape and
    // queries do not find it.
    auto& box = loose.AddComponent<BoxCollider2D>();
    Frames(2);
    EXPECT_TRUE(log.Contains("Collider2D on 'Loose'"));
    EXPECT_FALSE(box.HasShapes());
    EXPECT_FALSE(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f));
}

TEST_F(Rigidbody2DTest, NonFiniteInputIsIgnoredWithALogLine)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The floor gives the crate a known place to rest, which the position check further down
    // relies on.
    Floor();
    Rigidbody2D& body = *Crate("Crate", {0.0f, 2.0f}).GetComponent<Rigidbody2D>();
    // One call per setter. The loop gives each its own log capture, so a silent one cannot hide
    // behind another's message.
    const std::function<void()> calls[] = {
        [&] { body.SetVelocity({nan, 0.0f}); },
        [&] { body.SetAngularVelocity(inf); },
        [&] { body.AddForce({0.0f, inf}); },
        [&] { body.AddForceAtPosition({1.0f, 0.0f}, {nan, nan}, ForceMode2D::Impulse); },
        [&] { body.AddTorque(nan); },
        [&] { body.SetPosition({inf, 0.0f}); },
        [&] { body.MovePosition({nan, 1.0f}); },
        [&] { body.SetCenterOfMass({nan, 0.0f}); },
        [&] { body.SetGravityScale(nan); },
    };
    for (const auto& call : calls) {
        LogCapture log;
        call();
        EXPECT_TRUE(log.Contains("not a finite number"));
    }
    // A transform that went bad leaves the body where it was instead of aborting in Box2D.
    LogCapture log;
    body.transform().SetPosition({nan, 1.0f});
    Frames(60);
    EXPECT_TRUE(log.Contains("not finite"));
    // The crate has fallen and rests with its centre half its height above the floor, so the bad
    // transform did not reach the body.
    EXPECT_NEAR(body.position().y, 0.5f, 0.05f);
    GameObject& broken = Object("Broken", {nan, 0.0f});
    broken.AddComponent<CircleCollider2D>();
    Body(broken);
    // With a bad position from the start there is no earlier place to keep, so no body is made.
    // The step after it checks that the world still runs.
    EXPECT_FALSE(broken.GetComponent<Rigidbody2D>()->HasBody());
    Frames(1);
}

TEST_F(Rigidbody2DTest, AShapeFarFromItsMovingBodyIsRefusedAndTheBodyLivesOn)
{
    // Kilometres out, the body's inertia about its centre rounds to zero and Box2D aborts
    // when a fixture later goes.
    GameObject& car = Object("Car", {0.0f, 0.0f});
    Body(car);
    GameObject& wheel = Object("Wheel", {0.0f, 1.0f}, 0, &car);
    wheel.AddComponent<CircleCollider2D>();
    GameObject& far = Object("Far", {1.0f, 2111.0f}, 0, &car);
    LogCapture log;
    far.AddComponent<CircleCollider2D>();
    Frames(2);
    EXPECT_TRUE(log.Contains("more than 100 m"));
    // Takes a shape off the live body, the moment at which a body with no inertia would abort.
    wheel.SetActive(false);
    Frames(2);
    // A ground far from its static body's origin is fine: static bodies have no inertia.
    GameObject& ground = Object("Ground", {0.0f, 0.0f});
    Body(ground, RigidbodyType2D::Static);
    GameObject& road = Object("Road", {500.0f, 0.0f}, 0, &ground);
    road.AddComponent<BoxCollider2D>().SetSize({10.0f, 1.0f});
    LogCapture quiet;
    Frames(1);
    EXPECT_FALSE(quiet.Contains("more than 100 m"));
}

TEST_F(Rigidbody2DTest, FrozenAxesStayPut)
{
    Floor();
    GameObject& slider = Crate("Slider", {0.0f, 3.0f});
    Rigidbody2D& body = *slider.GetComponent<Rigidbody2D>();
    body.SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    // Both pushes act along frozen directions and must have no effect, while y stays free.
    body.SetVelocity({5.0f, 0.0f});
    body.AddTorque(50.0f, ForceMode2D::Impulse);
    Frames(60);
    EXPECT_NEAR(body.position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(body.position().y, 0.5f, 0.02f);  // still falls and lands
    EXPECT_NEAR(body.rotation(), 0.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, KinematicMoveArrivesInOneStepAndKeepsNoVelocity)
{
    GameObject& lift = Crate("Lift", {0.0f, 0.0f});
    Rigidbody2D& body = *lift.GetComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    // A short move sweeps, a long one jumps past Box2D's per-step travel cap.
    for (Vector2 target : {Vector2{1.0f, 1.0f}, Vector2{40.0f, 2.0f}}) {
        // The second target lies 39 m from the first, to be covered in a single step.
        body.MovePosition(target);
        // The angles follow from the targets: 30 degrees, then 60.
        body.MoveRotation(target.y * 30.0f);
        Frames(1);
        EXPECT_NEAR(body.position().x, target.x, 1e-4f);
        EXPECT_NEAR(body.position().y, target.y, 1e-4f);
        EXPECT_NEAR(body.rotation(), target.y * 30.0f, 1e-3f);
        EXPECT_NEAR(lift.transform().position().y, target.y, 1e-4f);
        // A move must leave no speed behind, or the body would drift on during the five frames
        // that follow.
        EXPECT_EQ(body.velocity(), Vector2{});
        Frames(5);
        EXPECT_NEAR(body.position().y, target.y, 1e-4f);
    }
}

TEST_F(Rigidbody2DTest, SleepWakeAndSimulated)
{
    Floor();
    GameObject& crate = Crate("Crate", {0.0f, 3.0f});
    Rigidbody2D& body = *crate.GetComponent<Rigidbody2D>();
    // Sleeping stops gravity from acting, so the crate hangs at y = 3 for half a second.
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    Frames(30);
    EXPECT_NEAR(body.position().y, 3.0f, 1e-5f);  // asleep in the air
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());

    body.SetSimulated(false);
    Frames(30);
    EXPECT_NEAR(body.position().y, 3.0f, 1e-5f);
    // The ray starts above the crate and passes through its place at y = 3, so reaching the floor
    // shows that queries skip the body.
    RaycastHit2D hit = Physics2D::Raycast({0.0f, 10.0f}, {0.0f, -1.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "Floor");  // an unsimulated body is not there
    body.SetSimulated(true);
    Frames(90);
    EXPECT_NEAR(body.position().y, 0.5f, 0.02f);

    body.SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    // Two seconds at rest, longer than Box2D normally waits before it puts a body to sleep.
    Frames(120);
    EXPECT_FALSE(body.IsSleeping());
}

TEST_F(Rigidbody2DTest, ValuesSetBeforeTheBodyExistsApplyWhenItIsMade)
{
    GameObject& later = Object("Later", {0.0f, 0.0f});
    // Switched off before the components are added, so no Box2D body exists while the values are
    // set.
    later.SetActive(false);
    later.AddComponent<CircleCollider2D>();
    Rigidbody2D& body = Body(later);
    body.SetGravityScale(0.0f);
    body.SetVelocity({2.0f, 0.0f});
    body.SetMass(7.0f);
    EXPECT_FALSE(body.HasBody());
    // Activation makes the body and applies the stored values: 2 m/s for one second gives x = 2.
    later.SetActive(true);
    ASSERT_TRUE(body.HasBody());
    EXPECT_FLOAT_EQ(body.mass(), 7.0f);
    Frames(60);
    EXPECT_NEAR(body.position().x, 2.0f, 1e-3f);
}

} // namespace
