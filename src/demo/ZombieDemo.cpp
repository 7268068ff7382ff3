/*
 * Shows animated zombies for a while, then turns them all into ragdolls that drop onto the ground
 * or into a pool. Build creates the ground, the actors from the kind table, a balloon and the
 * water, and stores pointers to them in the component. Update then runs a one-way sequence on
 * elapsed time: the hanging zombie's attack, the fall of every actor, and from then on the
 * balloon's drift and the splashes.
 */
#include "demo/ZombieDemo.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/Layers.h"
#include "platform/math/Mathf.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneCatalog.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "platform/time/Time.h"
#include "platform/water/Water2D.h"

namespace dh {

namespace {

constexpr float kGroundY = -3.9f;
constexpr float kPoolLeft = 3.9f;
constexpr float kPoolRight = 9.3f;
constexpr float kPoolSurfaceY = -3.85f;
constexpr float kAttackLead = 0.8f;   // the hanging zombie's attack, before everyone falls

// A marker compared with ==, so a table entry must use this constant itself, and no real height
// may equal it.
constexpr float kOnGround = -100.0f;   // a kind's y: stand on the ground at its x

struct Kind {
    const char* skeleton;
    const char* skin;
    const char* animation;
    Vector2 position;
    Vector2 push;   // initial velocity of the ragdoll
    int boneLayer;
};

// Left to right; the hanging and the flying zombie start in the air over the pool.
constexpr Kind kKinds[] = {
    {"small_zombie", "Santa", "walk", {-8.0f, kOnGround}, {-2.0f, 3.0f}, Layers::ZOMBIEBONE},
    {"small_zombie", "Halloween", "Run", {-6.2f, kOnGround}, {2.0f, 4.0f}, Layers::ZOMBIEBONE},
    {"big_zombie", "TwoHeaded", "run2", {-3.8f, kOnGround}, {-1.0f, 2.0f}, Layers::ZOMBIEBONE},
    {"big_running_zombie", "BlueWithBarrel", "run", {-1.0f, kOnGround}, {1.0f, 3.0f}, Layers::ZOMBIEBONE},
    {"boss_zombie", "Cyber Big Boss", "idle", {2.2f, kOnGround}, {0.0f, 1.0f}, Layers::ZOMBIEBONE},
    {"hanging_zombie", "", "Hang", {5.4f, 0.4f}, {0.0f, 0.0f}, Layers::HANGINGZOMBINEBONE},
    {"flying_zombie", "Green", "Fly", {7.8f, -0.8f}, {-1.5f, 1.0f}, Layers::ZOMBIEBONE},
};

GameObject& Sprite(Scene& scene, const char* name, const char* sprite, Vector2 position, Vector2 scale, int layer)
{
    GameObject& object = scene.CreateRoot(name);
    object.transform().localPosition = position;
    object.transform().localScale = {scale.x, scale.y, 1.0f};
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.sortingLayer = layer;
    return object;
}

// Rolling ground with a dip where the pool sits.
float GroundAt(float x)
{
    // Half a sine wave across the pool, 0 at both edges and 1 at the middle, so the dip joins the
    // ground without a step. At x 6.6 the ground is about -5.05, some 1.2 below the water surface.
    float dip = x > kPoolLeft && x < kPoolRight ? std::sin((x - kPoolLeft) / (kPoolRight - kPoolLeft) * Mathf::PI) : 0.0f;
    return kGroundY + 0.3f * std::sin(0.5f * x) - 1.1f * dip;
}

void BuildScenery(Scene& scene)
{
    GameObject& cameraObject = scene.CreateRoot("Main Camera");
    cameraObject.transform().localPosition = {0.0f, 0.0f, -10.0f};
    cameraObject.AddComponent<Camera>().orthographicSize = 5.4f;
    Sprite(scene, "Sky", "backgrounds/sky_day", {0.0f, 0.0f}, {64.0f, 1.0f}, Renderer::Sky);

    std::vector<Vector2> line;
    // One list feeds both the collider and the renderer, so bodies land exactly on the ground that
    // is drawn. The step of 0.25 is exact in binary, so both ends are included: 113 points.
    for (float x = -14.0f; x <= 14.0f; x += 0.25f) line.push_back({x, GroundAt(x)});
    GameObject& ground = scene.CreateRoot("Ground");
    ground.layer = Layers::ROAD;
    ground.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    ground.AddComponent<EdgeCollider2D>().SetPoints(line);
    ground.AddComponent<TerrainRenderer>().points = line;
}

} // namespace

void ZombieDemo::Build(Scene& scene)
{
    BuildScenery(scene);
    // Bones of one ragdoll overlap at the joints and neighbours fall onto each other; these
    // contacts would push them apart. Each pair of layers needs its own call, and contact with the
    // ROAD layer is not changed here.
    Physics2D::IgnoreLayerCollision(Layers::ZOMBIEBONE, Layers::ZOMBIEBONE);
    Physics2D::IgnoreLayerCollision(Layers::HANGINGZOMBINEBONE, Layers::HANGINGZOMBINEBONE);
    Physics2D::IgnoreLayerCollision(Layers::ZOMBIEBONE, Layers::HANGINGZOMBINEBONE);

    GameObject& root = scene.CreateRoot("Zombie Demo");
    auto& demo = root.AddComponent<ZombieDemo>();
    for (const Kind& kind : kKinds) {
        GameObject& object = GameObject::Create(std::string(kind.skeleton) + " " + kind.animation, &root);
        // Walkers take the ground height under their x, about -3.67 at x -8, while the two
        // airborne kinds keep their own y.
        float y = kind.position.y == kOnGround ? GroundAt(kind.position.x) : kind.position.y;
        object.transform().localPosition = {kind.position.x, y};
        auto& animation = SkeletonAnimation::AddTo(object, kind.skeleton, kind.skin, kind.animation);
        auto& ragdoll = object.AddComponent<SkeletonRagdoll>();
        // Mass and layer have to be set before FallAll calls Apply on the ragdoll.
        ragdoll.rootMass = 3.0f;
        ragdoll.colliderLayer = kind.boneLayer;
        demo.actors.push_back({&animation, &ragdoll, kind.push, false});
    }
    demo.balloon = &GameObject::Create("Balloon", &root);
    demo.balloon->transform().localPosition = {7.9f, 0.7f};
    SkeletonAnimation::AddTo(*demo.balloon, "balloon", "", "float");

    GameObject& pool = GameObject::Create("Pool", &root);
    // The origin is at the middle of the pool, x 6.6, and at surface height. SplashFallers tests
    // against the same constant, so the splash matches the drawn water line.
    pool.transform().localPosition = {(kPoolLeft + kPoolRight) * 0.5f, kPoolSurfaceY};
    demo.pool = &pool.AddComponent<Water2D>();
    demo.pool->width = kPoolRight - kPoolLeft;
    demo.pool->depth = 1.6f;
    demo.pool->sortingLayer = Renderer::Foreground;
}

// The order of the tests matters: if one long frame passes both times, the attack is still started
// before the fall. The frame that triggers the fall also goes on to the balloon and the splash
// check.
void ZombieDemo::Update()
{
    elapsed += Time::deltaTime;
    if (!attacked && elapsed >= ragdollAfter - kAttackLead) DropHanging();
    if (!fallen && elapsed >= ragdollAfter) FallAll();
    if (!fallen) return;
    // With its zombie gone the balloon drifts off.
    balloon->transform().localPosition += Vector3(0.3f, 1.2f, 0.0f) * Time::deltaTime;
    SplashFallers();
}

// The hanging zombie lets go of its rope the way the game drops it: an attack on track 1
// blended in over the hanging loop.
void ZombieDemo::DropHanging()
{
    // Set first and never cleared, so the attack is queued once.
    attacked = true;
    for (Actor& actor : actors) {
        if (actor.animation->skeletonDataName != "hanging_zombie") continue;
        // The empty animation gives the attack something to blend from on track 1, while the
        // hanging loop goes on below it. The attack itself does not loop.
        actor.animation->state().SetEmptyAnimation(1, 0.0f);
        actor.animation->state().AddAnimation(1, "Hang w Attack", false, 0.0f, 0.2f);
    }
}

void ZombieDemo::FallAll()
{
    fallen = true;
    for (Actor& actor : actors) {
        // The animation must stop before the ragdoll takes over, or both would set the bones. For
        // the hanging zombie this cuts off whatever is left of the attack.
        actor.animation->SetEnabled(false);
        actor.ragdoll->Apply(actor.push);
    }
}

void ZombieDemo::SplashFallers()
{
    for (Actor& actor : actors) {
        Rigidbody2D* root = actor.ragdoll->RootRigidbody();
        // Each actor splashes once, when its root body first reaches the surface height or below.
        // An actor without a root body is skipped and tested again next frame.
        if (actor.splashed || !root || root->position().y > kPoolSurfaceY) continue;
        actor.splashed = true;
        pool->Ripple(root->position(), 1.0f, true, false, false, true, 0.5f);
    }
}

DH_REGISTER_SCENE("zombie_demo", ZombieDemo::Build);

} // namespace dh
