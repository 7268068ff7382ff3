// One fixed step of a run-sized scene through our physics layer, against the same bodies in
// a bare Box2D world: the difference is what the layer costs.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/ChainCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Box2DAccess.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/scene/SceneManager.h"

using namespace dh;

namespace {

constexpr float step = 1.0f / 60.0f;
constexpr int crateCount = 200;
constexpr int ragdollCount = 30;
constexpr int bonesPerRagdoll = 10;
constexpr float terrainLength = 2000.0f;
constexpr float pointSpacing = 5.0f;

// The height stays within 4.5 of zero, and the slope is at most 3 * 0.02 + 1.5 * 0.11 = 0.225,
// about 13 degrees.
float GroundY(float x) { return 3.0f * std::sin(x * 0.02f) + 1.5f * std::sin(x * 0.11f); }

std::vector<Vector2> TerrainPoints()
{
    std::vector<Vector2> points;
    // Both ends are included: 2000 / 5 + 1 = 401 points. Multiples of 5 are exact in a float, so
    // rounding cannot drop the last one.
    for (float x = 0.0f; x <= terrainLength; x += pointSpacing) points.push_back({x, GroundY(x)});
    return points;
}

// Crates stand every 9 units from x = 20 to 20 + 199 * 9 = 1811, within the terrain. A crate's
// half height is 0.5, so 0.6 leaves a gap of 0.1 under its centre.
Vector2 CrateAt(int i) { return {20.0f + static_cast<float>(i) * 9.0f, GroundY(20.0f + static_cast<float>(i) * 9.0f) + 0.6f}; }
// The position of the lowest bone, every 60 units from x = 35 to 35 + 29 * 60 = 1775. Half a bone
// is 0.175 high, so it starts 0.125 above the ground.
Vector2 RagdollAt(int i) { return {35.0f + static_cast<float>(i) * 60.0f, GroundY(35.0f + static_cast<float>(i) * 60.0f) + 0.3f}; }

// The ground at x = 5 is about 1.08 high and the wheel centres start at 3 - 0.6 = 2.4, so the car
// begins with a short drop.
constexpr Vector2 carAt{5.0f, 3.0f};
constexpr Vector2 boneSize{0.2f, 0.35f};
constexpr float wheelRadius = 0.45f;
// Box2D counts counter-clockwise as positive, so a negative spin rolls the car towards +x. Two
// turns a second give about 5.7 units per second at the rim.
constexpr float wheelSpin = -720.0f;  // degrees per second, forwards

// ---- through our layer

Rigidbody2D& LayerBox(const char* name, Vector2 at, Vector2 size, float mass, RigidbodyType2D type = RigidbodyType2D::Dynamic)
{
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    object.AddComponent<BoxCollider2D>().SetSize(size);
    auto& body = object.AddComponent<Rigidbody2D>();
    body.SetBodyType(type);
    // The mass is set outright here, while RawBox has to reach the same figure through the
    // fixture's density.
    body.SetMass(mass);
    return body;
}

void BuildLayerScene()
{
    GameObject& ground = GameObject::Create("Ground");
    ground.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    ground.AddComponent<ChainCollider2D>().SetPoints(TerrainPoints());

    Rigidbody2D& car = LayerBox("Car", carAt, {2.4f, 0.6f}, 60.0f);
    // Keeps the car awake for the whole run; BuildRawScene does the same with
    // SetSleepingAllowed(false).
    car.SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    for (float x : {-0.9f, 0.9f}) {
        GameObject& wheel = GameObject::Create("Wheel");
        // The same offset as the joint's anchor below, so the wheel starts exactly where the joint
        // wants it.
        wheel.transform().SetPosition(carAt + Vector2{x, -0.6f});
        wheel.AddComponent<CircleCollider2D>().SetRadius(wheelRadius);
        auto& wheelBody = wheel.AddComponent<Rigidbody2D>();
        wheelBody.SetMass(5.0f);
        auto& joint = car.gameObject().AddComponent<WheelJoint2D>();
        joint.SetAnchor({x, -0.6f});
        joint.SetConnectedBody(&wheelBody);
        joint.SetMotor({wheelSpin, 400.0f});
        joint.SetUseMotor(true);
    }
    for (int i = 0; i < crateCount; ++i) LayerBox("Crate", CrateAt(i), {1.0f, 1.0f}, 2.0f);
    for (int r = 0; r < ragdollCount; ++r) {
        // Null for the lowest bone, which gets no hinge: 10 bones make 9 hinges, and the 30
        // ragdolls 270.
        Rigidbody2D* previous = nullptr;
        for (int b = 0; b < bonesPerRagdoll; ++b) {
            // Bones are stacked one bone height apart, so their ends meet and a ragdoll starts as
            // an upright column 3.5 high.
            Vector2 at = RagdollAt(r) + Vector2{0.0f, static_cast<float>(b) * boneSize.y};
            Rigidbody2D& bone = LayerBox("Bone", at, boneSize, 0.5f);
            if (previous) {
                auto& hinge = bone.gameObject().AddComponent<HingeJoint2D>();
                // The middle of this bone's lower edge, which is also the upper edge of the bone
                // before it.
                hinge.SetAnchor({0.0f, -boneSize.y * 0.5f});
                hinge.SetLimits({-45.0f, 45.0f});
                hinge.SetUseLimits(true);
                hinge.SetConnectedBody(previous);
            }
            previous = &bone;
        }
    }
}

// How much of the scene is still moving: sleeping bodies cost almost nothing.
double AwakeBodies(b2World& world)
{
    int awake = 0;
    // The ground never moves, so static bodies are left out whatever their awake flag says.
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() && b->GetType() != b2_staticBody;
    return awake;
}

void BM_LayerStep(benchmark::State& state)
{
    SceneManager::Reset();
    BuildLayerScene();
    PhysicsWorld& world = SceneManager::ActiveScene().Service<PhysicsWorld>();
    // Untimed steps that bring the scene to the state to be measured; 120 of them are two
    // simulated seconds.
    for (int64_t i = 0; i < state.range(0); ++i) world.FixedStep(step);
    for (auto _ : state) world.FixedStep(step);
    state.counters["bodies"] = static_cast<double>(world.BodyCount());
    // Read after the timed loop, so it tells how many bodies are awake at the end, not on average.
    state.counters["awake"] = AwakeBodies(Box2DAccess::World(world));
    SceneManager::Reset();
}

// ---- the same bodies in bare Box2D

// What the layer's components use unless told otherwise.
struct {
    // BuildRawScene and RawBox read these, so a change to the layer's own defaults must be copied
    // here or the two benchmarks stop simulating the same scene.
    float friction = 0.4f;
    float angularDamping = 0.05f;
} const layerDefaults;

b2Body* RawBox(b2World& world, Vector2 at, Vector2 size, float mass, b2BodyType type = b2_dynamicBody)
{
    b2BodyDef def;
    def.type = type;
    def.position = {at.x, at.y};
    def.angularDamping = layerDefaults.angularDamping;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    // Box2D derives a body's mass from density times area, hence the division: the car's 60 over
    // 2.4 * 0.6 = 1.44 gives a density of about 41.7.
    fixture.density = mass / (size.x * size.y);
    fixture.friction = layerDefaults.friction;
    // CreateFixture copies the shape, so the local box may go out of scope afterwards.
    body->CreateFixture(&fixture);
    return body;
}

void BuildRawScene(b2World& world)
{
    // A default b2BodyDef is static, so the ground needs no type.
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    std::vector<b2Vec2> points;
    for (Vector2 p : TerrainPoints()) points.push_back({p.x, p.y});
    // Chain shapes collide on one side only, to the right of the direction their points run. Left
    // to right that side faces down, so the points are reversed to make the road solid from above.
    std::reverse(points.begin(), points.end());
    b2ChainShape chain;
    // The neighbours beyond both ends continue the end segments in a straight line. After the
    // reversal points[0] is at x = 2000 and points[1] at 1995, so this one lies at 2005 and the
    // other at -5.
    b2Vec2 before = points[0] + (points[0] - points[1]);
    b2Vec2 after = points.back() + (points.back() - points[points.size() - 2]);
    chain.CreateChain(points.data(), static_cast<int32>(points.size()), before, after);
    b2FixtureDef terrain;
    terrain.shape = &chain;
    terrain.friction = layerDefaults.friction;
    ground->CreateFixture(&terrain);

    b2Body* car = RawBox(world, carAt, {2.4f, 0.6f}, 60.0f);
    car->SetSleepingAllowed(false);
    for (float x : {-0.9f, 0.9f}) {
        b2BodyDef wheelDef;
        wheelDef.type = b2_dynamicBody;
        wheelDef.position = {carAt.x + x, carAt.y - 0.6f};
        wheelDef.angularDamping = layerDefaults.angularDamping;
        b2Body* wheel = world.CreateBody(&wheelDef);
        b2CircleShape circle;
        circle.m_radius = wheelRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        // Mass over the circle's area: 5 / (pi * 0.45 * 0.45) is about 7.9.
        fixture.density = 5.0f / (b2_pi * wheelRadius * wheelRadius);
        fixture.friction = layerDefaults.friction;
        wheel->CreateFixture(&fixture);
        b2WheelJointDef joint;
        joint.Initialize(car, wheel, wheel->GetPosition(), {0.0f, 1.0f});
        joint.enableMotor = true;
        // Box2D takes radians per second: -720 degrees become about -12.57.
        joint.motorSpeed = wheelSpin * b2_pi / 180.0f;
        joint.maxMotorTorque = 400.0f;
        // Turns a 2 Hz spring with damping ratio 0.7 into stiffness and damping from the two
        // bodies' masses, so it must come after the wheel's fixture, which gives the wheel its
        // mass.
        b2LinearStiffness(joint.stiffness, joint.damping, 2.0f, 0.7f, car, wheel);
        world.CreateJoint(&joint);
    }
    for (int i = 0; i < crateCount; ++i) RawBox(world, CrateAt(i), {1.0f, 1.0f}, 2.0f);
    for (int r = 0; r < ragdollCount; ++r) {
        b2Body* previous = nullptr;
        for (int b = 0; b < bonesPerRagdoll; ++b) {
            Vector2 at = RagdollAt(r) + Vector2{0.0f, static_cast<float>(b) * boneSize.y};
            b2Body* bone = RawBox(world, at, boneSize, 0.5f);
            if (previous) {
                b2RevoluteJointDef hinge;
                // The anchor is in world coordinates here: the shared edge of the two bones, half
                // a bone below the upper one's centre.
                hinge.Initialize(previous, bone, {at.x, at.y - boneSize.y * 0.5f});
                hinge.enableLimit = true;
                hinge.lowerAngle = -b2_pi / 4.0f;
                hinge.upperAngle = b2_pi / 4.0f;
                world.CreateJoint(&hinge);
            }
            previous = bone;
        }
    }
}

void BM_RawBox2DStep(benchmark::State& state)
{
    b2World world({0.0f, -9.81f});
    BuildRawScene(world);
    // 8 velocity and 3 position iterations; both loops must use the same counts, as the solver's
    // cost grows with them.
    for (int64_t i = 0; i < state.range(0); ++i) world.Step(step, 8, 3);
    for (auto _ : state) world.Step(step, 8, 3);
    // 504 in this scene: ground, car, 2 wheels, 200 crates and 300 bones.
    state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
    state.counters["awake"] = AwakeBodies(world);
}

} // namespace

// The argument is the number of steps before timing starts: 0 times the first second, while
// everything falls and settles; 120 times the long run, mostly asleep but the car.
BENCHMARK(BM_LayerStep)->Unit(benchmark::kMicrosecond)->Arg(0)->Iterations(60);
// The scene changes as it is stepped, so the iteration count is fixed: both benchmarks then time
// the same 60 steps, one simulated second.
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMicrosecond)->Arg(0)->Iterations(60);
BENCHMARK(BM_LayerStep)->Unit(benchmark::kMicrosecond)->Arg(120)->Iterations(3000);
// Together with the 120 steps before it this reaches 3120 steps, or 52 simulated seconds.
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMicrosecond)->Arg(120)->Iterations(3000);
