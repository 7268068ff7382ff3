#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class Rigidbody2D;
class Skeleton;
struct Bone;
class SkeletonRenderer;

// Turns a skeleton into a ragdoll: one box body per bone from the starting bone down,
// joined to its parent's body by a hinge with limits; the bones are then drawn where their
// bodies are. The bodies live under a child object of the skeleton's object, so switching
// or destroying that object does the same to them.
class SkeletonRagdoll : public Component {
public:
    std::string startingBoneName;            // empty: the first bone that has a length
    std::vector<std::string> stopBoneNames;  // these get a body, their children do not
    float rootMass = 20.0f;
    float massFalloffFactor = 0.5f;          // each level down weighs this much of its parent
    float thickness = 0.35f;                 // box thickness as a share of the bone's length
    float minThickness = 0.1f;               // metres
    float rotationLimit = 40.0f;             // degrees either way from the pose at Apply
    // Per bone: how far it may turn against its parent, counter-clockwise positive, measured
    // from the set-up pose (so a knee can bend one way only). Bones not listed use
    // rotationLimit. Mirrored skeletons get the mirrored range.
    std::map<std::string, Vector2, std::less<>> jointLimits;   // (min, max) degrees
    float gravityScale = 1.0f;
    float friction = 0.4f;                   // of every bone's box
    int colliderLayer = 0;                   // the layer of every bone body
    // After lying this long (seconds) the bones move to lyingLayer, so a scene can let old
    // bodies stop touching what runs over them. Negative lyingLayer: they never move.
    float lyingAfter = 1.0f;
    int lyingLayer = -1;

    // Replaces the animated pose by the bodies, all moving at initialVelocity. Once only,
    // until Remove.
    void Apply(Vector2 initialVelocity = Vector2::Zero());
    // Drops the bodies; the animation poses the bones again.
    void Remove();
    bool isActive() const { return !bodies.empty(); }

    // The starting bone's body (nullptr before Apply).
    Rigidbody2D* RootRigidbody() const { return bodies.empty() ? nullptr : bodies.front().body; }
    std::vector<Rigidbody2D*> Bodies() const;
    // Sets rootMass, and the masses of existing bodies with it.
    void SetRootMass(float mass);
    // Pushes the root body for one step. Bodies made during a physics callback exist only
    // after it, so a push asked for before then waits for the next fixed step.
    void AddRootForce(Vector2 force);

    void ReadProperties(PropertyReader& reader) override;
    void FixedUpdate() override;

private:
    struct BoneBody {
        int bone;
        int depth;
        Rigidbody2D* body;
    };
    GameObject& MakeContainer();
    void MakeBody(const Skeleton& skeleton, int bone, int depth, Rigidbody2D* parent, GameObject& container);
    void FollowBodies(Skeleton& skeleton) const;
    void MoveToLyingLayerInTime();
    float MassAt(int depth) const;
    Vector2 LimitsFor(const Bone& posed, bool mirrored) const;

    SkeletonRenderer* renderer = nullptr;
    GameObject* container = nullptr;
    std::vector<BoneBody> bodies;
    Vector2 pendingForce;
    bool forcePending = false;
    float appliedFor = 0.0f;
};

} // namespace dh
