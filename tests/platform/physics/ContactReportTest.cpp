/*
 * Runs small scenes frame by frame and compares the reports that objects received with the exact
 * lists expected. Each test builds its objects with the fixture's helpers, hangs a ReportLog on
 * the sides it cares about, steps the world and then reads the logs. Two helper components act
 * from inside the engine's own calls: one switches its object off during a collision report, the
 * other pushes a sensor along in each fixed step. Since whole lists are compared, a doubled or
 * missing report fails a test as surely as a wrong name.
 */
#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider2D.h"

using namespace dh;
using namespace dh::test;

namespace {

using Events = std::vector<std::string>;

class ContactReportTest : public PhysicsTest {};

// Switches its own object off (or destroys it) at its first collision.
class SelfDisabler : public Component {
public:
    enum class How { Deactivate, DisableBody, Destroy };
    // Set by the test once AddComponent has returned, so it must be chosen before a frame in which
    // the object can land.
    How how = How::Deactivate;
    void OnCollisionEnter2D(const Collision2D&) override
    {
        switch (how) {
        case How::Deactivate: gameObject().SetActive(false); break;
        case How::DisableBody: GetComponent<Rigidbody2D>()->SetEnabled(false); break;
        case How::Destroy: GameObject::Destroy(&gameObject()); break;
        }
    }
};

// Moves a gravity-free dynamic sensor along x every step, as the view-trailing triggers do.
class Mover : public Component {
public:
    float speed = 6.0f;
    void FixedUpdate() override
    {
        // The target is the present position plus one step's travel. At 6 m/s, the 12 m that the
        // test expects after 120 steps come to 0.1 m a step.
        auto* body = GetComponent<Rigidbody2D>();
        body->MovePosition(body->position() + Vector2{speed * Time::fixedDeltaTime, 0.0f});
    }
};

TEST_F(ContactReportTest, SensorReportsOneEnterAndOneExitToBothSides)
{
    GameObject& zone = Object("Zone", {0.0f, 0.0f});
    Body(zone, RigidbodyType2D::Static);
    // The area spans y from -1 to 1. The ball starts at y = 3 with radius 0.25, so it begins well
    // outside, touches when its centre reaches 1.25 and is clear again at -1.25.
    auto& area = zone.AddComponent<BoxCollider2D>();
    area.SetSize({4.0f, 2.0f});
    area.SetTrigger(true);
    auto& zoneLog = zone.AddComponent<ReportLog>();

    GameObject& ball = Object("Ball", {0.0f, 3.0f});
    ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    Body(ball);
    auto& ballLog = ball.AddComponent<ReportLog>();

    Frames(90);  // falls through the whole area and out below
    EXPECT_LT(ball.transform().position().y, -2.0f);
    EXPECT_EQ(zoneLog.events, (Events{"trigger enter Ball", "trigger exit Ball"}));
    EXPECT_EQ(ballLog.events, (Events{"trigger enter Zone", "trigger exit Zone"}));
}

TEST_F(ContactReportTest, RelativeVelocityAndNormalAsEachSideSeesIt)
{
    World().SetGravity({0.0f, 0.0f});
    // The facing sides are 3 m apart and close at 4 m/s, so the crates meet after 0.75 s, or about
    // 45 of the 60 frames. Without gravity nothing else alters their speeds before that.
    GameObject& left = Crate("Left", {-2.0f, 0.0f});
    GameObject& right = Crate("Right", {2.0f, 0.0f});
    left.GetComponent<Rigidbody2D>()->SetVelocity({3.0f, 0.0f});
    right.GetComponent<Rigidbody2D>()->SetVelocity({-1.0f, 0.0f});
    auto& leftLog = left.AddComponent<ReportLog>();
    auto& rightLog = right.AddComponent<ReportLog>();

    Frames(60);
    ASSERT_EQ(leftLog.enters.size(), 1u);
    ASSERT_EQ(rightLog.enters.size(), 1u);
    const Collision2D& seenByLeft = leftLog.enters[0];
    EXPECT_EQ(seenByLeft.collider->gameObject().name, "Right");
    // In a report, collider is the other party's shape and otherCollider the receiver's own, so
    // the same contact reads the other way round in each log.
    EXPECT_EQ(&seenByLeft.otherCollider->gameObject(), &left);
    EXPECT_EQ(seenByLeft.rigidbody, right.GetComponent<Rigidbody2D>());
    EXPECT_EQ(seenByLeft.gameObject, &right);
    // Relative velocity is the other body's minus the receiver's: -1 - 3 = -4 for Left, and 3 -
    // (-1) = 4 for Right.
    EXPECT_NEAR(seenByLeft.relativeVelocity.x, -4.0f, 1e-3f);
    EXPECT_NEAR(seenByLeft.relativeVelocity.y, 0.0f, 1e-3f);
    ASSERT_GT(seenByLeft.contactCount(), 0);
    EXPECT_NEAR(seenByLeft.contacts[0].normal.x, -1.0f, 1e-3f);  // from Right towards Left
    EXPECT_NEAR(rightLog.enters[0].relativeVelocity.x, 4.0f, 1e-3f);
    EXPECT_NEAR(rightLog.enters[0].contacts[0].normal.x, 1.0f, 1e-3f);
}

TEST_F(ContactReportTest, DropFromFiveMetresMeetsTheFloorAtAboutTenMetresPerSecond)
{
    Floor();
    GameObject& ball = Object("Ball", {0.0f, 5.5f});
    ball.AddComponent<CircleCollider2D>();
    Body(ball);
    auto& log = ball.AddComponent<ReportLog>();
    Frames(90);
    ASSERT_EQ(log.enters.size(), 1u);
    // A free fall of 5 m ends at sqrt(2 * 9.81 * 5), about 9.9 m/s. The sign is positive because
    // the ball's own -9.9 is taken from the floor's zero. The tolerance leaves room for fixed
    // steps, each of which adds about 0.16 m/s.
    EXPECT_NEAR(log.enters[0].relativeVelocity.y, 9.9f, 0.3f);  // the floor rises towards the ball
}

TEST_F(ContactReportTest, CapsuleReportsOneEnterForItsThreeParts)
{
    auto& floorLog = Floor().AddComponent<ReportLog>();
    GameObject& pill = Object("Pill", {0.0f, 1.0f});
    auto& capsule = pill.AddComponent<CapsuleCollider2D>();
    capsule.SetDirection(CapsuleCollider2D::Direction::Horizontal);
    capsule.SetSize({3.0f, 0.6f});
    Body(pill);
    auto& pillLog = pill.AddComponent<ReportLog>();

    Frames(120);  // lands flat on box and both ends, then settles
    // Each part can touch the floor by itself and at a different step. A single enter and no exit
    // means touches are gathered per pair of colliders, so a part that lifts while another still
    // rests must stay unreported.
    EXPECT_EQ(pillLog.events, (Events{"enter Floor"}));
    EXPECT_EQ(floorLog.events, (Events{"enter Pill"}));
}

TEST_F(ContactReportTest, ReportReachesTheColliderObjectAndItsParentBodyObject)
{
    auto& floorLog = Floor().AddComponent<ReportLog>();
    GameObject& car = Object("Car", {0.0f, 2.0f});
    Body(car);
    auto& carLog = car.AddComponent<ReportLog>();
    GameObject& bumper = Object("Bumper", {0.0f, 2.0f}, 0, &car);
    // The bumper has no Rigidbody2D of its own, so its box belongs to the body of its parent, Car.
    // That is why one landing has to reach both logs.
    bumper.AddComponent<BoxCollider2D>();
    auto& bumperLog = bumper.AddComponent<ReportLog>();

    Frames(90);
    EXPECT_EQ(carLog.events, (Events{"enter Floor"}));
    EXPECT_EQ(bumperLog.events, (Events{"enter Floor"}));
    // The floor is told the name of the object that holds the collider, not of the one that holds
    // the body, and is told only once.
    EXPECT_EQ(floorLog.events, (Events{"enter Bumper"}));
}

TEST_F(ContactReportTest, SwitchingBodiesOffInsideTheCallbackIsSafe)
{
    auto& floorLog = Floor().AddComponent<ReportLog>();
    // Three at once, so the later reports of the step name bodies already switched off.
    const SelfDisabler::How ways[] = {SelfDisabler::How::Deactivate, SelfDisabler::How::DisableBody, SelfDisabler::How::Destroy};
    // Equal heights make the crates land in the same step, and 3 m between centres keeps these 1 m
    // boxes from touching one another.
    for (int i = 0; i < 3; ++i) {
        GameObject& crate = Crate("Crate" + std::to_string(i), {static_cast<float>(i) * 3.0f, 1.0f});
        crate.AddComponent<SelfDisabler>().how = ways[i];
    }
    Frames(90);
    Events expected{"enter Crate0", "enter Crate1", "enter Crate2", "exit Crate0", "exit Crate1", "exit Crate2"};
    // The order among the three crates is not part of the check, so both lists are sorted. The
    // floor must still get an exit for every crate, even the destroyed one.
    std::vector<std::string> sorted = floorLog.events;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(World().BodyCount(), 1u);  // only the floor is left
}

TEST_F(ContactReportTest, ColliderSwitchedOffBetweenStepsReportsItsExitAtOnce)
{
    auto& floorLog = Floor().AddComponent<ReportLog>();
    // The crate's underside starts exactly at y = 0, so it is in contact within the first few
    // frames.
    GameObject& crate = Crate("Crate", {0.0f, 0.5f});
    Frames(10);
    ASSERT_EQ(floorLog.events, (Events{"enter Crate"}));
    auto* box = crate.GetComponent<BoxCollider2D>();
    // No frame runs before the next check, so the exit has to come out of SetEnabled itself and
    // not out of the following step.
    box->SetEnabled(false);
    EXPECT_EQ(floorLog.events, (Events{"enter Crate", "exit Crate"}));
    box->SetEnabled(true);
    // The new enter, unlike the exit, needs a step, because contacts are found while the world is
    // stepped.
    Frames(1);
    EXPECT_EQ(floorLog.events, (Events{"enter Crate", "exit Crate", "enter Crate"}));
}

TEST_F(ContactReportTest, MovingTriggerMeetsAStaticTrigger)
{
    GameObject& tree = Object("Tree", {5.0f, 0.0f});
    Body(tree, RigidbodyType2D::Static);
    auto& trunk = tree.AddComponent<BoxCollider2D>();
    trunk.SetTrigger(true);
    auto& treeLog = tree.AddComponent<ReportLog>();

    GameObject& collector = Object("Collector", {0.0f, 0.0f});
    auto& area = collector.AddComponent<BoxCollider2D>();
    area.SetTrigger(true);
    auto& body = Body(collector);
    // Without gravity the sensor keeps its height, which the check on y below relies on.
    body.SetGravityScale(0.0f);
    collector.AddComponent<Mover>();

    Frames(120);  // 12 m: through the tree and past it
    EXPECT_NEAR(collector.transform().position().x, 12.0f, 0.05f);
    EXPECT_NEAR(collector.transform().position().y, 0.0f, 1e-4f);
    EXPECT_EQ(treeLog.events, (Events{"trigger enter Collector", "trigger exit Collector"}));
}

TEST_F(ContactReportTest, TriggerCarriedByItsParentIsSeenEvenAfterFallingAsleep)
{
    GameObject& geyser = Object("Geyser", {5.0f, 0.0f});
    Body(geyser, RigidbodyType2D::Static);
    geyser.AddComponent<BoxCollider2D>().SetTrigger(true);
    auto& geyserLog = geyser.AddComponent<ReportLog>();

    GameObject& view = Object("View", {0.0f, 0.0f});
    // View has no body; only its child does. The child's body therefore has to follow a transform
    // that is moved from above.
    GameObject& lookAhead = Object("LookAhead", {0.0f, 0.0f}, 0, &view);
    lookAhead.AddComponent<BoxCollider2D>().SetTrigger(true);
    Rigidbody2D& body = Body(lookAhead);
    body.SetGravityScale(0.0f);
    Frames(120);
    // Must hold before the move starts, otherwise the loop below would only prove that an awake
    // body follows its parent.
    ASSERT_TRUE(body.IsSleeping());

    for (int i = 0; i < 60; ++i) {
        // Sixty moves of 0.2 m carry the child 12 m, past the geyser at x = 5. Nothing here wakes
        // or moves the body directly, so the world must pick the change up from the transform; a
        // body left asleep at the origin would never meet the geyser.
        view.transform().Translate({0.2f, 0.0f, 0.0f});
        Frames(1);
    }
    EXPECT_NEAR(lookAhead.transform().position().x, 12.0f, 1e-3f);
    EXPECT_EQ(geyserLog.events, (Events{"trigger enter LookAhead", "trigger exit LookAhead"}));
}

} // namespace
