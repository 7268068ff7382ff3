/*
 * Checks that a world can use another length unit without changing its physics. The same scene is
 * built twice, in metres and at 100 units per metre, both are stepped together with matching
 * forces, and the results are compared after dividing out the scale. Lengths, speeds and forces
 * grow with the scale, torque and inertia with its square, and angles not at all. The scale has to
 * be set while the world is still empty.
 */
#include "PhysicsFixture.h"
#include "platform/physics/HingeJoint2D.h"

using namespace dh;
using namespace dh::test;

namespace {

class PhysicsWorldTest : public PhysicsTest {
protected:
    struct Rig {
        Rigidbody2D* crate;
        Rigidbody2D* bar;
        PhysicsWorld* world;
    };

    // Takes the scene as an argument because the fixture's own helpers build in the active scene
    // only.
    static Rigidbody2D& Box(Scene& scene, const char* name, Vector2 at, Vector2 size, RigidbodyType2D type)
    {
        GameObject& object = GameObject::Create(name, scene);
        object.transform().SetPosition(at);
        object.AddComponent<BoxCollider2D>().SetSize(size);
        auto& body = object.AddComponent<Rigidbody2D>();
        body.SetBodyType(type);
        return body;
    }

    // The same little scene at s world units per metre: a crate on a floor, a hinged bar.
    static Rig Build(Scene& scene, float s)
    {
        // Must come before the first Box, since a world that already has bodies refuses a new
        // scale.
        scene.Service<PhysicsWorld>().SetUnitsPerMetre(s);
        Box(scene, "Floor", {0.0f, -0.5f * s}, {100.0f * s, 1.0f * s}, RigidbodyType2D::Static);
        Rigidbody2D& crate = Box(scene, "Crate", {0.0f, 3.0f * s}, {1.0f * s, 1.0f * s}, RigidbodyType2D::Dynamic);
        crate.SetMass(2.0f);
        Box(scene, "Pivot", {5.0f * s, 5.0f * s}, {0.1f * s, 0.1f * s}, RigidbodyType2D::Static);
        Rigidbody2D& bar = Box(scene, "Bar", {6.0f * s, 5.0f * s}, {2.0f * s, 0.2f * s}, RigidbodyType2D::Dynamic);
        auto& hinge = bar.gameObject().AddComponent<HingeJoint2D>();
        hinge.SetConnectedBody(scene.Find("Pivot")->GetComponent<Rigidbody2D>());
        // The bar's centre is at 6 and its anchor 1 to the left, so the hinge sits on the pivot at
        // 5, all times s.
        hinge.SetAnchor({-1.0f * s, 0.0f});
        // The speed is a rate of turn and stays the same. Torque contains a length squared, so a
        // limit of 5 becomes 50000 at s = 100.
        hinge.SetMotor({-30.0f, 5.0f * s * s});
        hinge.SetUseMotor(true);
        return {&crate, &bar, &scene.Service<PhysicsWorld>()};
    }
};

TEST_F(PhysicsWorldTest, CanvasUnitsBehaveLikeMetresScaled)
{
    constexpr float s = 100.0f;  // reference pixels per metre
    Rig metres = Build(SceneManager::ActiveScene(), 1.0f);
    Rig canvas = Build(SceneManager::AddScene("canvas"), s);
    EXPECT_NEAR(canvas.world->gravity().y, -9.81f * s, 1e-3f);

    auto& metresLog = metres.crate->gameObject().AddComponent<ReportLog>();
    auto& canvasLog = canvas.crate->gameObject().AddComponent<ReportLog>();
    metres.crate->AddTorque(2.0f, ForceMode2D::Impulse);
    // Scaled by s squared like the motor's torque: 2 becomes 20000.
    canvas.crate->AddTorque(2.0f * s * s, ForceMode2D::Impulse);
    for (int i = 0; i < 90; ++i) {
        metres.crate->AddForce({30.0f, 0.0f});
        // Force contains a single length, so 30 becomes 3000. It is applied anew before each
        // frame, to both crates alike.
        canvas.crate->AddForce({30.0f * s, 0.0f});
        Frames(1);
    }
    EXPECT_NEAR(canvas.crate->position().x / s, metres.crate->position().x, 1e-3f);
    EXPECT_NEAR(canvas.crate->position().y / s, metres.crate->position().y, 1e-3f);
    EXPECT_NEAR(canvas.crate->transform().position().y / s, metres.crate->position().y, 1e-3f);
    EXPECT_NEAR(canvas.crate->velocity().x / s, metres.crate->velocity().x, 1e-3f);
    EXPECT_NEAR(canvas.crate->rotation(), metres.crate->rotation(), 0.05f);
    EXPECT_NEAR(canvas.crate->inertia() / (s * s), metres.crate->inertia(), 1e-4f);
    EXPECT_NEAR(canvas.bar->rotation(), metres.bar->rotation(), 0.05f);
    // Two bars that never moved would also agree, so this makes sure the motor turned them.
    EXPECT_NE(metres.bar->rotation(), 0.0f);
    ASSERT_EQ(canvasLog.enters.size(), metresLog.enters.size());
    // Likewise, two empty logs would match in size without any landing.
    ASSERT_FALSE(canvasLog.enters.empty());
    const Collision2D& landing = canvasLog.enters[0];
    EXPECT_NEAR(landing.relativeVelocity.y / s, metresLog.enters[0].relativeVelocity.y, 1e-3f);
    EXPECT_NEAR(landing.contacts[0].point.x / s, metresLog.enters[0].contacts[0].point.x, 1e-3f);

    Vector2 above = metres.crate->position() + Vector2{0.0f, 5.0f};
    RaycastHit2D inMetres = metres.world->Raycast(above, {0.0f, -1.0f}, 10.0f, ~0u);
    // The start and the length of the ray are scaled, but its direction is not. ~0u lets all
    // layers through.
    RaycastHit2D onCanvas = canvas.world->Raycast(above * s, {0.0f, -1.0f}, 10.0f * s, ~0u);
    ASSERT_TRUE(inMetres);
    ASSERT_TRUE(onCanvas);
    EXPECT_EQ(onCanvas.collider->gameObject().name, "Crate");
    EXPECT_NEAR(onCanvas.distance / s, inMetres.distance, 1e-3f);
    EXPECT_NEAR(onCanvas.point.x / s, inMetres.point.x, 1e-3f);
    Rect box = canvas.crate->attachedColliders().front()->bounds();
    EXPECT_NEAR(box.width / s, metres.crate->attachedColliders().front()->bounds().width, 1e-3f);
    EXPECT_NE(canvas.world->OverlapCircle(canvas.crate->position(), 0.1f * s, ~0u), nullptr);
    // The centre is 2 m above the crate's. Even a tilted 1 m box reaches only about 0.71 m from
    // its middle, so a radius of 0.5 m can't touch it.
    EXPECT_EQ(canvas.world->OverlapCircle(canvas.crate->position() + Vector2{0.0f, 2.0f * s}, 0.5f * s, ~0u), nullptr);
}

TEST_F(PhysicsWorldTest, UnitsCannotChangeUnderExistingBodies)
{
    Crate("Crate", {0.0f, 0.0f});
    LogCapture log;
    World().SetUnitsPerMetre(100.0f);
    EXPECT_TRUE(log.Contains("units per metre"));
    // The refused call leaves the earlier scale in force, here the default of 1.
    EXPECT_FLOAT_EQ(World().UnitsPerMetre(), 1.0f);
}

} // namespace
