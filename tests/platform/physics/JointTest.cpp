/*
 * Checks wheel, hinge and fixed joints by what the joined bodies do after some seconds of
 * simulation, and by whether the joint exists in the world at a given moment. A shared helper
 * builds a two-wheeled car whose motors act as brakes, and the tests set it on a chain, a slope or
 * a flat floor. The others follow a joint's life: it exists only while it is enabled and its
 * bodies are too, and it is made again when they return.
 */
#include "PhysicsFixture.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/WheelJoint2D.h"

using namespace dh;
using namespace dh::test;

namespace {

class JointTest : public PhysicsTest {
protected:
    // Holds plain pointers and owns nothing, so it must not be used after the scene is reset. Both
    // vectors are filled in the same order: index 0 is the rear wheel, 1 the front.
    struct Car {
        GameObject* body;
        std::vector<Rigidbody2D*> wheels;
        std::vector<WheelJoint2D*> joints;
    };

    // A 2 m box body on two 0.4 m wheels, held still by the wheel motors as at a run's start.
    static Car MakeCar(Vector2 at)
    {
        Car car;
        car.body = &Object("Car", at);
        car.body->AddComponent<BoxCollider2D>().SetSize({2.0f, 0.5f});
        Body(*car.body).SetMass(40.0f);
        for (float x : {-0.8f, 0.8f}) {
            GameObject& wheel = Object(x < 0 ? "RearWheel" : "FrontWheel", at + Vector2{x, -0.5f});
            wheel.AddComponent<CircleCollider2D>().SetRadius(0.4f);
            auto& wheelBody = Body(wheel);
            wheelBody.SetMass(4.0f);
            auto& joint = car.body->AddComponent<WheelJoint2D>();
            // The anchor is in the car body's own space and equals the wheel's offset from it, so
            // each wheel starts right on its joint and the suspension is not under strain at the
            // start.
            joint.SetAnchor({x, -0.5f});
            joint.SetConnectedBody(&wheelBody);
            joint.SetSuspension({0.7f, 4.0f, 90.0f});
            // A target speed of zero with a large torque limit makes the motor a brake.
            joint.SetMotor({0.0f, 10000.0f});
            joint.SetUseMotor(true);
            car.wheels.push_back(&wheelBody);
            car.joints.push_back(&joint);
        }
        return car;
    }

    static void Terrain(std::vector<Vector2> points)
    {
        GameObject& ground = Object("Ground", {0.0f, 0.0f});
        Body(ground, RigidbodyType2D::Static);
        ground.AddComponent<ChainCollider2D>().SetPoints(std::move(points));
    }
};

TEST_F(JointTest, CarRestsOnAChainListedEitherWay)
{
    for (bool leftToRight : {true, false}) {
        // SetUp runs once per test, not once per pass, so the second pass has to clear the first
        // car and ground itself.
        SceneManager::Reset();
        std::vector<Vector2> flat{{-20.0f, 0.0f}, {-5.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 0.0f}, {20.0f, 0.0f}};
        // A chain that collides on one side only would carry the car for one order of points and
        // let it fall through for the other.
        if (!leftToRight) std::reverse(flat.begin(), flat.end());
        Terrain(flat);
        Car car = MakeCar({0.0f, 1.2f});
        Frames(180);
        Rigidbody2D& body = *car.body->GetComponent<Rigidbody2D>();
        EXPECT_NEAR(car.wheels[0]->position().y, 0.4f, 0.05f) << "left to right " << leftToRight;
        EXPECT_NEAR(body.position().x, 0.0f, 0.05f);
        EXPECT_LT(body.velocity().Magnitude(), 0.05f);
        EXPECT_NEAR(body.rotation(), 0.0f, 1.0f);
    }
}

TEST_F(JointTest, CarHeldByItsMotorsRollsDownTheSlopeOnceTheyAreOff)
{
    // 15 degrees down to the right; the car sits halfway.
    Terrain({{-30.0f, 8.0f}, {0.0f, 0.0f}, {30.0f, -8.0f}});
    Car car = MakeCar({0.0f, 1.0f});
    Rigidbody2D& body = *car.body->GetComponent<Rigidbody2D>();
    Frames(120);
    // Kept before the motors go off, so that the later check measures the roll alone and not the
    // settling.
    float heldX = body.position().x;
    EXPECT_LT(body.velocity().Magnitude(), 0.3f);

    for (WheelJoint2D* joint : car.joints) joint->SetUseMotor(false);
    Frames(120);
    EXPECT_GT(body.position().x, heldX + 3.0f);
    EXPECT_GT(body.velocity().x, 2.0f);
    EXPECT_LT(body.velocity().y, 0.0f);
    // Still on the ground, not through it.
    float groundY = -body.position().x * 8.0f / 30.0f;
    // The slope drops 8 for every 30 along x. The front wheel's centre rides about 0.4 above it
    // but sits about 0.8 further downhill than the body, so it should end near 0.2 above groundY,
    // inside the band from 0 to 1.
    EXPECT_GT(car.wheels[1]->position().y, groundY);
    EXPECT_LT(car.wheels[1]->position().y, groundY + 1.0f);
}

// Breaks the wheel off when it first touches anything, as the tutorial finish does.
class BreakOnHit : public Component {
public:
    WheelJoint2D* joint = nullptr;
    // Runs while the step's reports are being handed out, so the joint can't simply be taken out
    // of the world at this point.
    void OnCollisionEnter2D(const Collision2D&) override { joint->SetEnabled(false); }
};

TEST_F(JointTest, SwitchingAJointOffInsideACallbackRemovesItAfterTheStepAndOnRemakesIt)
{
    Floor();
    Car car = MakeCar({0.0f, 1.5f});
    // The wheel's underside starts 0.6 m above the floor, so the pointer is set well before the
    // first hit.
    car.wheels[1]->gameObject().AddComponent<BreakOnHit>().joint = car.joints[1];
    EXPECT_EQ(World().JointCount(), 2u);
    Frames(60);
    EXPECT_FALSE(car.joints[1]->IsActive());
    EXPECT_EQ(World().JointCount(), 1u);

    // Outside a step the change takes effect at once: the joint is back before another frame runs.
    car.joints[1]->SetEnabled(true);
    EXPECT_TRUE(car.joints[1]->IsActive());
    EXPECT_EQ(World().JointCount(), 2u);
}

TEST_F(JointTest, JointWaitsForBodiesEnabledLaterAndSurvivesTheirRestart)
{
    GameObject& anchor = Object("Anchor", {0.0f, 5.0f});
    Body(anchor, RigidbodyType2D::Static);
    GameObject& weight = Object("Weight", {0.0f, 3.0f});
    // Switched off before its components are added, so the body is not yet enabled when the joint
    // asks for it.
    weight.SetActive(false);
    weight.AddComponent<CircleCollider2D>();
    auto& weightBody = Body(weight);
    auto& joint = anchor.AddComponent<FixedJoint2D>();
    joint.SetConnectedBody(&weightBody);
    EXPECT_FALSE(joint.IsActive());

    weight.SetActive(true);
    EXPECT_TRUE(joint.IsActive());
    weightBody.SetEnabled(false);  // Box2D drops the joint with the body
    EXPECT_FALSE(joint.IsActive());
    weightBody.SetEnabled(true);
    EXPECT_TRUE(joint.IsActive());
    Frames(60);
    // A free fall of one second would have dropped the weight by about 4.9 m.
    EXPECT_NEAR(weight.transform().position().y, 3.0f, 0.01f);  // held, not fallen
}

TEST_F(JointTest, HingeLimitsHoldTheSwing)
{
    GameObject& pivot = Object("Pivot", {0.0f, 0.0f});
    Body(pivot, RigidbodyType2D::Static);
    GameObject& bar = Object("Bar", {1.0f, 0.0f});
    bar.AddComponent<BoxCollider2D>().SetSize({2.0f, 0.2f});
    auto& barBody = Body(bar);
    auto& hinge = bar.AddComponent<HingeJoint2D>();
    // The bar is 2 m long and centred at x = 1, so -1 in its own space is its left end, at the
    // world origin.
    hinge.SetAnchor({-1.0f, 0.0f});
    hinge.SetLimits({-20.0f, 50.0f});
    hinge.SetUseLimits(true);
    Frames(120);
    EXPECT_NEAR(barBody.rotation(), -20.0f, 2.0f);  // falls clockwise onto the lower limit
    EXPECT_NEAR(hinge.jointAngle(), -20.0f, 2.0f);
}

TEST_F(JointTest, JointWithoutABodyIsRefusedWithALogLine)
{
    // Has to exist before the joint is added, because the complaint is logged during AddComponent.
    LogCapture log;
    GameObject& loose = Object("Loose", {0.0f, 0.0f});
    auto& joint = loose.AddComponent<HingeJoint2D>();
    EXPECT_FALSE(joint.IsActive());
    EXPECT_TRUE(log.Contains("Joint2D on 'Loose'"));
    // Stepping afterwards shows that the refused joint does not upset the world.
    Frames(2);
}

} // namespace
