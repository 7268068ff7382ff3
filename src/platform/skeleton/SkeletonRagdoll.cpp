/*
 * Hands a skeleton's pose over to physics and back. Apply takes the current world pose, builds a
 * chain of bodies under a container object and hooks FollowBodies into the renderer. The renderer
 * then calls the hook after each posing, so the bodies overwrite the animated bones until Remove.
 * The list of bodies doubles as the active flag, and it follows bone order, so its front entry
 * belongs to the starting bone. FixedUpdate delivers a waiting push and runs the clock for the
 * lying layer.
 */
#include "platform/skeleton/SkeletonRagdoll.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/time/Time.h"

namespace dh {

DH_REGISTER_COMPONENT(SkeletonRagdoll);

namespace {

// Very light end bones make joint chains stretch and shake.
constexpr float kMinBoneMass = 0.01f;

// Falls back to bone 0 when no bone has a length, so the search itself never reports failure.
int FirstBoneWithLength(const SkeletonData& data)
{
    for (size_t i = 0; i < data.bones.size(); ++i) {
        if (data.bones[i].length > 0.0f) return static_cast<int>(i);
    }
    return 0;
}

} // namespace

void SkeletonRagdoll::Apply(Vector2 initialVelocity)
{
    // A second pass would append another set of bodies behind the first and lose track of the
    // first container.
    if (isActive()) return;
    renderer = GetComponent<SkeletonRenderer>();
    if (!renderer || !renderer->Initialize()) {
        Log::Error("SkeletonRagdoll on " + gameObject().Path() + ": no skeleton to turn into a ragdoll");
        return;
    }
    // Bodies are placed from world transforms, so these must match the object's present transform
    // before the first body is made.
    renderer->UpdateWorldTransform();
    Skeleton& skeleton = renderer->skeleton();
    const SkeletonData& data = skeleton.Data();
    int start = startingBoneName.empty() ? FirstBoneWithLength(data) : data.FindBone(startingBoneName);
    if (start < 0) {
        Log::Error("SkeletonRagdoll on " + gameObject().Path() + ": no bone named " + startingBoneName);
        return;
    }
    GameObject& holder = MakeContainer();
    appliedFor = 0.0f;
    // Bones come parents first, so one pass finds the subtree under the starting bone.
    std::vector<int> depthOf(data.bones.size(), -1);
    std::vector<Rigidbody2D*> bodyOf(data.bones.size(), nullptr);
    // A skipped bone keeps depth -1, which also rules out its children. With parents {-1, 0, 0, 1}
    // and start 1, bone 2 is skipped because bone 0 has no depth, and bone 3 gets depth 1.
    for (size_t i = static_cast<size_t>(start); i < data.bones.size(); ++i) {
        int parent = data.bones[i].parent;
        bool isStart = static_cast<int>(i) == start;
        if (!isStart) {
            if (parent < 0 || depthOf[static_cast<size_t>(parent)] < 0) continue;
            const std::string& parentName = data.bones[static_cast<size_t>(parent)].name;
            if (std::find(stopBoneNames.begin(), stopBoneNames.end(), parentName) != stopBoneNames.end()) continue;
        }
        depthOf[i] = isStart ? 0 : depthOf[static_cast<size_t>(parent)] + 1;
        MakeBody(skeleton, static_cast<int>(i), depthOf[i], isStart ? nullptr : bodyOf[static_cast<size_t>(parent)], holder);
        // MakeBody appends its entry, so back() is the body of this bone; children find it through
        // bodyOf when they need a hinge.
        bodyOf[i] = bodies.back().body;
        bodies.back().body->SetVelocity(initialVelocity);
    }
    // Set once all bodies exist. While a hook is set, the renderer poses at every LateUpdate, even
    // if the animation is still.
    renderer->onBonesUpdated = [this](Skeleton& posed) { FollowBodies(posed); };
}

GameObject& SkeletonRagdoll::MakeContainer()
{
    // World-aligned, so bone bodies keep plain positions and angles under a mirrored zombie.
    container = &GameObject::Create("RagdollRoot", &gameObject());
    Transform& t = container->transform();
    Vector3 parentScale = gameObject().transform().lossyScale();
    // The inverse cancels the parent's scale: (-2, 2) gives (-0.5, 0.5), a net scale of 1. A zero
    // axis uses 1 to avoid dividing by zero.
    t.localScale = {parentScale.x != 0.0f ? 1.0f / parentScale.x : 1.0f, parentScale.y != 0.0f ? 1.0f / parentScale.y : 1.0f, 1.0f};
    t.SetRotation(0.0f);
    t.SetPosition({0.0f, 0.0f, gameObject().transform().position().z});
    container->layer = colliderLayer;
    return *container;
}

void SkeletonRagdoll::MakeBody(const Skeleton& skeleton, int bone, int depth, Rigidbody2D* parent, GameObject& holder)
{
    const Bone& posed = skeleton.Bones()[static_cast<size_t>(bone)];
    GameObject& object = GameObject::Create(posed.data->name, &holder);
    object.layer = colliderLayer;
    object.transform().SetPosition(posed.world.Translation());
    object.transform().SetRotation(posed.world.Rotation());

    auto& body = object.AddComponent<Rigidbody2D>();
    body.SetMass(MassAt(depth));
    body.SetGravityScale(gravityScale);
    // The bone's world scale carries into its box: length 2 at scale 0.5 gives 1, so a thickness
    // of 0.35 makes a box 1 by 0.35.
    float length = posed.data->length * std::fabs(posed.world.Scale().x);
    auto& box = object.AddComponent<BoxCollider2D>();
    // The lower bound gives a bone without length a small square box instead of an empty one.
    box.SetSize({std::max(length, minThickness), std::max(length * thickness, minThickness)});
    // The body's origin is the bone's joint, so half a length of offset makes the box run from the
    // joint to the tip.
    box.SetOffset({length * 0.5f, 0.0f});
    box.SetMaterial(PhysicsMaterial2D{friction, 0.0f});
    // The starting bone has no parent body and so no hinge; it moves freely and the rest hangs
    // from it.
    if (parent) {
        auto& hinge = object.AddComponent<HingeJoint2D>();
        hinge.SetConnectedBody(parent);
        const Vector3 scale = gameObject().transform().lossyScale();
        // One negative axis reverses the sense of turning, while two amount to a half turn and
        // keep it, so the sign of the product decides.
        const Vector2 range = LimitsFor(posed, scale.x * scale.y < 0.0f);
        hinge.SetLimits({range.x, range.y});
        hinge.SetUseLimits(true);
    }
    bodies.push_back({bone, depth, &body});
}

// The hinge measures from the pose at Apply; an authored range is from the set-up pose, so
// it is shifted by how far the animation has turned the bone. The pose itself always stays
// allowed, or the joint would snap on the first step.
Vector2 SkeletonRagdoll::LimitsFor(const Bone& posed, bool mirrored) const
{
    auto found = jointLimits.find(posed.data->name);
    if (found == jointLimits.end()) return {-rotationLimit, rotationLimit};
    // For an authored range of 0 to 90, a bone set up at 10 degrees and now at 40 has turned 30,
    // which leaves -30 to 60, or -60 to 30 when mirrored. A range of 0 to 20 would give -30 to
    // -10, and the last line widens it to -30 to 0.
    const float turned = posed.local.rotation - posed.data->rotation;
    float low = found->second.x - turned;
    float high = found->second.y - turned;
    if (mirrored) std::tie(low, high) = std::pair{-high, -low};
    return {std::min(low, 0.0f), std::max(high, 0.0f)};
}

float SkeletonRagdoll::MassAt(int depth) const
{
    // With rootMass 20 and a factor of 0.5 the levels weigh 20, 10, 5 and so on; at depth 11 the
    // result falls under the minimum and is raised to it.
    return std::max(rootMass * std::pow(massFalloffFactor, static_cast<float>(depth)), kMinBoneMass);
}

void SkeletonRagdoll::FollowBodies(Skeleton& skeleton) const
{
    // Entries are stored parents first, so a parent is placed before its children.
    for (const BoneBody& entry : bodies) skeleton.SetBoneWorld(entry.bone, entry.body->position(), entry.body->rotation());
    // Bones below the ragdoll's reach hang on from their moved parents.
    skeleton.UpdateWorldTransform(skeleton.Root());
}

void SkeletonRagdoll::Remove()
{
    if (!isActive()) return;
    // A hook left in place would keep the renderer posing the skeleton on every frame.
    if (renderer) renderer->onBonesUpdated = nullptr;
    GameObject::Destroy(container);
    container = nullptr;
    // Emptying the list is what makes isActive() false and lets Apply run again.
    bodies.clear();
    forcePending = false;
}

std::vector<Rigidbody2D*> SkeletonRagdoll::Bodies() const
{
    std::vector<Rigidbody2D*> out;
    out.reserve(bodies.size());
    for (const BoneBody& entry : bodies) out.push_back(entry.body);
    return out;
}

void SkeletonRagdoll::SetRootMass(float mass)
{
    rootMass = mass;
    // Each entry keeps its depth, so the falloff between levels holds for the new root mass.
    for (const BoneBody& entry : bodies) entry.body->SetMass(MassAt(entry.depth));
}

void SkeletonRagdoll::AddRootForce(Vector2 force)
{
    Rigidbody2D* root = RootRigidbody();
    if (!root) return;
    if (root->HasBody()) {
        root->AddForce(force);
        return;
    }
    // Pushes made while the body does not exist yet add up and go out as one.
    pendingForce += force;
    forcePending = true;
}

void SkeletonRagdoll::FixedUpdate()
{
    // Runs ahead of the early return below, since the clock must advance when no push is waiting
    // too.
    MoveToLyingLayerInTime();
    Rigidbody2D* root = RootRigidbody();
    if (!forcePending || !root || !root->HasBody()) return;
    root->AddForce(pendingForce);
    pendingForce = {};
    forcePending = false;
}

void SkeletonRagdoll::MoveToLyingLayerInTime()
{
    // Passing lyingAfter marks the move as done, so it happens once per Apply. With lyingAfter 1
    // and steps of 0.25, the fifth step reaches 1.25 and makes the move. A negative lyingAfter
    // returns here from the start, so the bones stay on their layer.
    if (!isActive() || lyingLayer < 0 || appliedFor > lyingAfter) return;
    appliedFor += Time::fixedDeltaTime;
    if (appliedFor <= lyingAfter) return;
    container->layer = lyingLayer;
    for (const BoneBody& entry : bodies) entry.body->gameObject().layer = lyingLayer;
}

void SkeletonRagdoll::ReadProperties(PropertyReader& reader)
{
    reader.Read("startingBoneName", startingBoneName);
    reader.Read("stopBoneNames", stopBoneNames);
    reader.Read("rootMass", rootMass);
    reader.Read("massFalloffFactor", massFalloffFactor);
    reader.Read("thickness", thickness);
    reader.Read("minThickness", minThickness);
    reader.Read("rotationLimit", rotationLimit);
    reader.Read("gravityScale", gravityScale);
    reader.Read("friction", friction);
    reader.Read("colliderLayer", colliderLayer);
    reader.Read("lyingAfter", lyingAfter);
    reader.Read("lyingLayer", lyingLayer);
}

} // namespace dh
