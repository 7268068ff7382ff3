/*
 * Ties an object's transform to a Box2D body and carries the simulated pose back. SyncWithWorld
 * makes or destroys the body as the component is switched on or off; without a body, settings stay
 * in the fields, and CreateBody feeds them into the next one. Around a world step, BeforeStep
 * takes over transforms moved by game code and turns move targets into velocities, then AfterStep
 * restores the old velocities, holds frozen axes and writes the transform. World units and degrees
 * on this side become metres and radians on Box2D's side, so values are converted where they
 * cross.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/B2Convert.h"
#include "platform/physics/Box2DAccess.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(Rigidbody2D);

namespace {

// Transforms under rotated or scaled parents round; far from the origin and after many
// turns the rounding grows with the value, so the tolerance does too.
bool Differs(float a, float b, float tolerance) { return std::fabs(a - b) > tolerance * (1.0f + std::fabs(b) * 0.004f); }

// Dynamic leaves the switch and shares the final return, so a value outside the enum also gives a
// dynamic body.
b2BodyType BodyTypeOf(RigidbodyType2D type)
{
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Counts the ancestors: a root object gives 0, its child 1, a grandchild 2.
int Depth(const GameObject& object)
{
    int depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

} // namespace

Rigidbody2D::~Rigidbody2D()
{
    // The body goes first, since its user data points at this component and DestroyBody still
    // needs the world. ForgetBody runs even if there was no body.
    if (body) DestroyBody();
    if (PhysicsWorld* w = WorldIfMade()) w->ForgetBody(*this);
}

// Stops at the first bad value. Callers test before they store or pass anything on, so a refused
// call leaves the previous setting in force.
bool Rigidbody2D::Finite(const char* what, std::initializer_list<float> values) const
{
    for (float v : values) {
        if (!std::isfinite(v)) {
            Log::Error("Rigidbody2D on '" + gameObject().Path() + "': " + what + " is not a finite number; ignored");
            return false;
        }
    }
    return true;
}

// Repeated calls with an unchanged state do nothing. If CreateBody refused, body is still null and
// the next call tries again.
void Rigidbody2D::SyncWithWorld()
{
    bool wanted = isActiveAndEnabled();
    if (wanted && !body) CreateBody();
    if (!wanted && body) DestroyBody();
}

// Just drops the pointers. Unlike DestroyBody it neither reads the body nor calls the colliders,
// so the stored velocities keep their earlier values.
void Rigidbody2D::ForgetWorld()
{
    body = nullptr;
    colliders.clear();
}

void Rigidbody2D::CreateBody()
{
    PhysicsWorld& world = World();
    float s = world.UnitsPerMetre();
    Vector3 p = transform().position();
    float degrees = transform().rotation();
    // Checked before the world is told anything, so a refusal leaves no half-registered body
    // behind.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(degrees)) {
        RefuseOnce("Rigidbody2D", "its transform is not finite, so no body is made");
        return;
    }
    // ReadProperties fills these fields without the clamping in SetDrag and SetAngularDrag, and
    // Box2D asserts on negative or non-finite damping. A drag of -2 or NaN becomes 0 here.
    linearDrag = std::isfinite(linearDrag) ? std::max(0.0f, linearDrag) : 0.0f;
    angularDragValue = std::isfinite(angularDragValue) ? std::max(0.0f, angularDragValue) : 0.0f;
    b2BodyDef def;
    def.type = BodyTypeOf(type);
    def.position = ToMetres(p, s);
    def.angle = degrees * Mathf::Deg2Rad;
    def.linearVelocity = ToMetres(storedVelocity, s);
    def.angularVelocity = storedAngularVelocity * Mathf::Deg2Rad;
    def.gravityScale = gravity;
    def.linearDamping = linearDrag;
    def.angularDamping = angularDragValue;
    def.fixedRotation = (constraintBits & RigidbodyConstraints2D::FreezeRotation) != 0;
    def.enabled = simulatedValue;
    // The two flags split the three modes: NeverSleep forbids sleeping and starts awake,
    // StartAwake allows it and starts awake, StartAsleep allows it and starts asleep.
    def.allowSleep = sleep != RigidbodySleepMode2D::NeverSleep;
    def.awake = sleep != RigidbodySleepMode2D::StartAsleep;
    def.bullet = bullet;
    // Leads from the Box2D body back to this component, so the component must stay at this address
    // for as long as the body lives.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = Box2DAccess::World(world).CreateBody(&def);
    // The pose just given to the body counts as already written; otherwise the first
    // PickUpMovedTransform would take it for a move by game code.
    writtenPosition = p;
    writtenRotation = degrees;
    frozenPosition = FromB2(def.position);
    // Qualified with dh:: because the member function Depth() hides the free function of the same
    // name.
    depth = dh::Depth(gameObject());
    world.AddBody(*this);

    // Colliders enabled before the body existed join it now; mass is set once at the end.
    attaching = true;
    std::vector<Collider2D*> found;
    gameObject().GetComponentsInChildren(found);
    for (Collider2D* collider : found) collider->SyncWithWorld();
    attaching = false;
    UpdateMass();
}

void Rigidbody2D::DestroyBody()
{
    // Read while the body still exists. CreateBody starts the next body with these values, so
    // disabling and enabling again keeps the motion.
    storedVelocity = ToUnits(body->GetLinearVelocity(), UnitsPerMetre());
    storedAngularVelocity = body->GetAngularVelocity() * Mathf::Rad2Deg;
    // Box2D frees a body's fixtures along with it, so the colliders let go of theirs before that
    // happens.
    for (Collider2D* collider : colliders) collider->DropFixtures();
    colliders.clear();
    b2Body* gone = body;
    // Cleared before the calls below: destroying a body ends its contacts, and code reached from
    // there then finds no body instead of one being torn down.
    body = nullptr;
    World().RemoveBody(*this);
    Box2DAccess::World(World()).DestroyBody(gone);
}

void Rigidbody2D::AttachCollider(Collider2D& collider)
{
    // There is no check for duplicates; a collider attached twice would be listed twice until it
    // detaches.
    colliders.push_back(&collider);
    if (!attaching) UpdateMass();
}

void Rigidbody2D::DetachCollider(Collider2D& collider)
{
    std::erase(colliders, &collider);
    if (body) UpdateMass();
}

// Gives the body massValue while keeping the mass distribution of its shapes. It must run again
// after any Box2D call that resets the mass data, such as SetType or SetFixedRotation.
void Rigidbody2D::UpdateMass()
{
    if (!body || type != RigidbodyType2D::Dynamic) return;
    // Box2D's own mass data come from unit density; keep its inertia shape, scale it to our mass.
    body->ResetMassData();
    b2MassData automatic;
    body->GetMassData(&automatic);
    // Box2D reports inertia about the body's origin; subtracting mass times squared distance moves
    // it to the centroid. With mass 4, centre (1, 0) and I = 6 this gives 2. For a massValue of 2
    // the scale is 0.5, so the inertia at the centre is 1, and the value handed back about the
    // origin is 1 + 2 * 1 = 3.
    float centroidInertia = automatic.I - automatic.mass * b2Dot(automatic.center, automatic.center);
    // The zero case avoids a division by zero and leads to an inertia of 0 below.
    float scale = automatic.mass > 0.0f ? massValue / automatic.mass : 0.0f;
    b2MassData data;
    data.mass = massValue;
    data.center = customCenter ? ToMetres(*customCenter, UnitsPerMetre()) : automatic.center;
    // No shapes, no inertia: Box2D then keeps the body from turning (it asserts on zero otherwise).
    float inertiaAtCentre = centroidInertia * scale;
    data.I = inertiaAtCentre > 0.0f ? inertiaAtCentre + massValue * b2Dot(data.center, data.center) : 0.0f;
    body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value)
{
    if (value == type) return;
    type = value;
    if (!body) return;
    body->SetType(BodyTypeOf(type));
    // SetType puts Box2D's automatic mass back, so ours is applied again. This comes before
    // ReportChanges so that callbacks see the final type and mass.
    UpdateMass();
    World().ReportChanges();
}

void Rigidbody2D::SetMass(float value)
{
    // Written as a negated comparison so that NaN fails too: NaN > 0 is false. The second test
    // stops infinity.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Error("Rigidbody2D on '" + gameObject().Path() + "': mass " + std::to_string(value) +
                   " refused, it must be positive; keeping " + std::to_string(massValue));
        return;
    }
    massValue = value;
    UpdateMass();
}

Vector2 Rigidbody2D::centerOfMass() const
{
    if (body) return ToUnits(body->GetLocalCenter(), UnitsPerMetre());
    // The centroid of the shapes is known to the body alone, so without one an unset centre reads
    // as (0, 0).
    return customCenter.value_or(Vector2{});
}

void Rigidbody2D::SetCenterOfMass(Vector2 local)
{
    if (!Finite("centerOfMass", {local.x, local.y})) return;
    customCenter = local;
    UpdateMass();
}

Vector2 Rigidbody2D::worldCenterOfMass() const
{
    if (body) return ToUnits(body->GetWorldCenter(), UnitsPerMetre());
    return transform().TransformPoint(centerOfMass());
}

float Rigidbody2D::inertia() const
{
    if (!body) return 0.0f;
    b2Vec2 c = body->GetLocalCenter();
    float s = UnitsPerMetre();
    // GetInertia is about the body's origin, so it is moved to the centre of mass as in
    // UpdateMass. Inertia carries length squared: at 100 units per metre, 1 in Box2D reads as
    // 10000 here.
    return (body->GetInertia() - body->GetMass() * b2Dot(c, c)) * s * s;
}

void Rigidbody2D::SetGravityScale(float value)
{
    if (!Finite("gravityScale", {value})) return;
    gravity = value;
    if (body) body->SetGravityScale(value);
    // A sleeping body is not simulated, so without this the new gravity would not show until
    // something else woke it.
    WakeUp();
}

void Rigidbody2D::SetDrag(float value)
{
    if (!Finite("drag", {value})) return;
    linearDrag = std::max(0.0f, value);
    if (body) body->SetLinearDamping(linearDrag);
}

void Rigidbody2D::SetAngularDrag(float value)
{
    if (!Finite("angularDrag", {value})) return;
    angularDragValue = std::max(0.0f, value);
    if (body) body->SetAngularDamping(angularDragValue);
}

Vector2 Rigidbody2D::velocity() const { return body ? ToUnits(body->GetLinearVelocity(), UnitsPerMetre()) : storedVelocity; }

void Rigidbody2D::SetVelocity(Vector2 value)
{
    if (!Finite("velocity", {value.x, value.y})) return;
    if (body) {
        // Box2D ignores this on a static body and wakes a sleeping one for a non-zero velocity.
        // storedVelocity is left alone, as DestroyBody refreshes it from the body.
        body->SetLinearVelocity(ToMetres(value, UnitsPerMetre()));
    } else {
        storedVelocity = value;
    }
}

float Rigidbody2D::angularVelocity() const
{
    return body ? body->GetAngularVelocity() * Mathf::Rad2Deg : storedAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
    if (!Finite("angularVelocity", {degreesPerSecond})) return;
    if (body) {
        body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    } else {
        storedAngularVelocity = degreesPerSecond;
    }
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const
{
    // Without a body the spin is left out and the stored linear velocity stands for the whole
    // object.
    if (!body) return storedVelocity;
    float s = UnitsPerMetre();
    return ToUnits(body->GetLinearVelocityFromWorldPoint(ToMetres(worldPoint, s)), s);
}

Vector2 Rigidbody2D::position() const
{
    return body ? ToUnits(body->GetPosition(), UnitsPerMetre()) : Vector2(transform().position());
}

float Rigidbody2D::rotation() const { return body ? body->GetAngle() * Mathf::Rad2Deg : transform().rotation(); }

void Rigidbody2D::SetPosition(Vector2 value)
{
    if (!Finite("position", {value.x, value.y})) return;
    Vector3 p = transform().position();
    transform().SetPosition({value.x, value.y, p.z});
    if (!body) return;
    body->SetTransform(ToMetres(value, UnitsPerMetre()), body->GetAngle());
    // The anchor for frozen axes moves along; otherwise AfterStep would pull the body back to
    // where it was before the teleport.
    frozenPosition = FromB2(body->GetPosition());
    // Recorded so that the next BeforeStep does not take this write for a separate move.
    writtenPosition = {value.x, value.y, p.z};
}

void Rigidbody2D::SetRotation(float degrees)
{
    if (!Finite("rotation", {degrees})) return;
    transform().SetRotation(degrees);
    if (!body) return;
    body->SetTransform(body->GetPosition(), degrees * Mathf::Deg2Rad);
    writtenRotation = degrees;
}

void Rigidbody2D::MovePosition(Vector2 target)
{
    if (!Finite("MovePosition target", {target.x, target.y})) return;
    if (!body) {
        SetPosition(target);
        return;
    }
    // Just noted here and used up by the next BeforeStep, so of several calls before one step the
    // last wins.
    moveTarget = target;
}

void Rigidbody2D::MoveRotation(float degrees)
{
    if (!Finite("MoveRotation target", {degrees})) return;
    if (!body) {
        SetRotation(degrees);
        return;
    }
    rotateTarget = degrees;
}

void Rigidbody2D::SetSimulated(bool value)
{
    simulatedValue = value;
    if (!body) return;
    body->SetEnabled(value);
    World().ReportChanges();
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D value)
{
    sleep = value;
    // StartAsleep does not put an existing body to sleep; it takes effect when CreateBody next
    // runs.
    if (body) body->SetSleepingAllowed(value != RigidbodySleepMode2D::NeverSleep);
}

// Without a body this tells how one would start.
bool Rigidbody2D::IsSleeping() const { return body ? !body->IsAwake() : sleep == RigidbodySleepMode2D::StartAsleep; }

void Rigidbody2D::Sleep()
{
    if (body) body->SetAwake(false);
}

void Rigidbody2D::WakeUp()
{
    if (body && type != RigidbodyType2D::Static) body->SetAwake(true);
}

void Rigidbody2D::SetConstraints(int bits)
{
    // Unknown bits are dropped: 12 becomes 4, which is FreezeRotation.
    constraintBits = bits & RigidbodyConstraints2D::FreezeAll;
    if (!body) return;
    body->SetFixedRotation((constraintBits & RigidbodyConstraints2D::FreezeRotation) != 0);
    // Axes are held where the body is now, so calling this again with the same bits also renews
    // the anchor.
    frozenPosition = FromB2(body->GetPosition());
    // A change of the fixed rotation flag makes Box2D recompute the mass from the shapes, which
    // would lose massValue.
    UpdateMass();
}

void Rigidbody2D::SetContinuous(bool value)
{
    bullet = value;
    if (body) body->SetBullet(value);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode)
{
    // A force without a body is dropped, not kept for later.
    if (!body || !Finite("force", {force.x, force.y})) return;
    if (mode == ForceMode2D::Force) {
        // Force and impulse both carry length once, so they convert like a position: 500 at 100
        // units per metre is 5 in Box2D. The true wakes a sleeping body.
        body->ApplyForceToCenter(ToMetres(force, UnitsPerMetre()), true);
    } else {
        body->ApplyLinearImpulseToCenter(ToMetres(force, UnitsPerMetre()), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode)
{
    if (!body || !Finite("force", {force.x, force.y, worldPoint.x, worldPoint.y})) return;
    float s = UnitsPerMetre();
    if (mode == ForceMode2D::Force) {
        body->ApplyForce(ToMetres(force, s), ToMetres(worldPoint, s), true);
    } else {
        body->ApplyLinearImpulse(ToMetres(force, s), ToMetres(worldPoint, s), true);
    }
}

void Rigidbody2D::AddRelativeForce(Vector2 localForce, ForceMode2D mode)
{
    if (!body) return;
    // GetWorldVector just rotates, so the vector is still in world units here. AddForce converts
    // it to metres and checks it; converting here as well would scale it twice.
    AddForce(FromB2(body->GetWorldVector(dh::ToB2(localForce))), mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode)
{
    if (!body || !Finite("torque", {torque})) return;
    // Torque carries length squared.
    float s = UnitsPerMetre();
    if (mode == ForceMode2D::Force) {
        // At 100 units per metre a torque of 10000 becomes 1.
        body->ApplyTorque(torque / (s * s), true);
    } else {
        body->ApplyAngularImpulse(torque / (s * s), true);
    }
}

void Rigidbody2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> value)
{
    material = value;
    for (Collider2D* collider : colliders) collider->ApplyMaterial();
}

void Rigidbody2D::Refilter()
{
    for (Collider2D* collider : colliders) collider->Refilter();
}

void Rigidbody2D::PickUpMovedTransform()
{
    Vector3 p = transform().position();
    float degrees = transform().rotation();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(degrees)) {
        RefuseOnce("Rigidbody2D", "its transform is not finite; the body stays where it was");
        return;
    }
    // The comparison is with the last recorded pose, not with the body. Near 0 the position
    // tolerance is 0.0001; at 1000 it is 0.0001 * (1 + 4) = 0.0005.
    bool moved = Differs(p.x, writtenPosition.x, 1e-4f) || Differs(p.y, writtenPosition.y, 1e-4f);
    bool turned = Differs(degrees, writtenRotation, 1e-3f);
    // The recorded pose is left as it is, so small moves add up: near 0, two shifts of 0.00006
    // make 0.00012 and are picked up on the second.
    if (!moved && !turned) return;
    // SetTransform leaves the velocity alone, so a moved body carries on at its old speed.
    body->SetTransform(ToMetres(p, UnitsPerMetre()), degrees * Mathf::Deg2Rad);
    // A sleeping body's contacts are not updated: a trigger carried along must wake to be seen.
    WakeUp();
    // A mere turn keeps the old anchor for the frozen axes.
    if (moved) frozenPosition = FromB2(body->GetPosition());
    writtenPosition = p;
    writtenRotation = degrees;
}

void Rigidbody2D::BeforeStep(float dt)
{
    // Comes first so that the distances to the move targets below are measured from the pose game
    // code left.
    PickUpMovedTransform();
    for (Collider2D* collider : colliders) collider->CheckLayer();
    if (type == RigidbodyType2D::Static) {
        // Dropped, so that a stale target does not fire if the body later becomes dynamic or
        // kinematic.
        moveTarget.reset();
        rotateTarget.reset();
        return;
    }
    // Moves become the velocity that lands on the target in one step; the old one returns
    // after. Box2D caps the travel of one step, so longer moves jump instead.
    if (moveTarget) {
        b2Vec2 target = ToMetres(*moveTarget, UnitsPerMetre());
        b2Vec2 delta = target - body->GetPosition();
        if (delta.Length() < 0.9f * b2_maxTranslation) {
            velocityBeforeMove = FromB2(body->GetLinearVelocity());  // metres, put back after the step
            // Needs a dt above zero. A delta of 0.5 metres with a dt of 0.02 gives 25 metres per
            // second.
            body->SetLinearVelocity((1.0f / dt) * delta);
        } else {
            // The velocity is untouched on this path and velocityBeforeMove stays empty, so
            // AfterStep has nothing to restore. The anchor moves too, or a frozen axis would snap
            // back.
            body->SetTransform(target, body->GetAngle());
            frozenPosition = FromB2(target);
        }
        // Asleep, the body would not be stepped, and AfterStep would not write a jump into the
        // transform.
        body->SetAwake(true);
        moveTarget.reset();
    }
    if (rotateTarget) {
        // Angles are not wrapped: going from 10 to 350 degrees is a turn of 340, not of -20.
        float delta = *rotateTarget * Mathf::Deg2Rad - body->GetAngle();
        if (std::fabs(delta) < 0.9f * b2_maxRotation) {
            angularBeforeMove = body->GetAngularVelocity();
            body->SetAngularVelocity(delta / dt);
        } else {
            body->SetTransform(body->GetPosition(), *rotateTarget * Mathf::Deg2Rad);
        }
        body->SetAwake(true);
        rotateTarget.reset();
    }
    // Comes after the moves, so the part of a move velocity along a frozen axis is removed as
    // well.
    ApplyConstraints();
}

void Rigidbody2D::ApplyConstraints()
{
    int frozen = constraintBits & RigidbodyConstraints2D::FreezePosition;
    if (!frozen) return;
    b2Vec2 v = body->GetLinearVelocity();
    if (frozen & RigidbodyConstraints2D::FreezePositionX) v.x = 0.0f;
    if (frozen & RigidbodyConstraints2D::FreezePositionY) v.y = 0.0f;
    body->SetLinearVelocity(v);
}

void Rigidbody2D::AfterStep()
{
    // Comes before the constraints, so a restored velocity also loses its frozen parts. It
    // replaces whatever the step made of the move velocity.
    if (velocityBeforeMove) body->SetLinearVelocity(dh::ToB2(*velocityBeforeMove));
    if (angularBeforeMove) body->SetAngularVelocity(*angularBeforeMove);
    // Taken before the resets below, which would make it false.
    bool moved = velocityBeforeMove || angularBeforeMove;
    velocityBeforeMove.reset();
    angularBeforeMove.reset();
    int frozen = constraintBits & RigidbodyConstraints2D::FreezePosition;
    if (frozen) {
        // Box2D has no per-axis lock: put the frozen axis back where it was.
        b2Vec2 p = body->GetPosition();
        if (frozen & RigidbodyConstraints2D::FreezePositionX) p.x = frozenPosition.x;
        if (frozen & RigidbodyConstraints2D::FreezePositionY) p.y = frozenPosition.y;
        // Skipped when nothing drifted, as SetTransform also updates the fixtures in the broad
        // phase.
        if (p != body->GetPosition()) body->SetTransform(p, body->GetAngle());
        // Gravity and contacts can add speed on a frozen axis during the step; clearing it keeps
        // it from building up.
        ApplyConstraints();
    }
    // Resting bodies leave their transform alone. A body that carried out a move is written even
    // if it is no longer awake.
    if (type != RigidbodyType2D::Static && (body->IsAwake() || moved)) WriteTransform();
}

void Rigidbody2D::WriteTransform()
{
    Vector2 p = ToUnits(body->GetPosition(), UnitsPerMetre());
    float z = writtenPosition.z;
    float degrees = body->GetAngle() * Mathf::Rad2Deg;
    transform().SetPosition({p.x, p.y, z});
    transform().SetRotation(degrees);
    writtenPosition = {p.x, p.y, z};
    writtenRotation = degrees;
}

// Sets fields without passing them to an existing body; CreateBody applies them. An unknown name
// is reported and the earlier value stays.
void Rigidbody2D::ReadProperties(PropertyReader& reader)
{
    if (reader.Has("bodyType")) {
        std::string name;
        reader.Read("bodyType", name);
        name = Lower(name);
        if (name == "dynamic") {
            type = RigidbodyType2D::Dynamic;
        } else if (name == "kinematic") {
            type = RigidbodyType2D::Kinematic;
        } else if (name == "static") {
            type = RigidbodyType2D::Static;
        } else {
            reader.Error("bodyType must be \"dynamic\", \"kinematic\" or \"static\", not \"" + name + "\"");
        }
    }
    if (reader.Has("mass")) {
        // Read into a copy, so a refused value leaves massValue intact.
        float value = massValue;
        reader.Read("mass", value);
        if (value > 0.0f && std::isfinite(value)) {
            massValue = value;
        } else {
            reader.Error("mass must be positive; keeping " + std::to_string(massValue));
        }
    }
    // Having the property at all matters: even (0, 0) counts as a custom centre, while leaving it
    // out keeps the centroid of the shapes.
    if (reader.Has("centerOfMass")) {
        Vector2 center;
        reader.Read("centerOfMass", center);
        customCenter = center;
    }
    if (reader.Has("sleepMode")) {
        std::string name;
        reader.Read("sleepMode", name);
        name = Lower(name);
        if (name == "neversleep") {
            sleep = RigidbodySleepMode2D::NeverSleep;
        } else if (name == "startasleep") {
            sleep = RigidbodySleepMode2D::StartAsleep;
        } else if (name == "startawake") {
            sleep = RigidbodySleepMode2D::StartAwake;
        } else {
            reader.Error("sleepMode must be \"neverSleep\", \"startAwake\" or \"startAsleep\"");
        }
    }
    std::vector<std::string> freeze;
    reader.Read("freeze", freeze);
    // Bits are added to those already set: "x" and "rotation" on an unconstrained body give 1 | 4
    // = 5.
    for (const std::string& axis : freeze) {
        std::string name = Lower(axis);
        if (name == "x") {
            constraintBits |= RigidbodyConstraints2D::FreezePositionX;
        } else if (name == "y") {
            constraintBits |= RigidbodyConstraints2D::FreezePositionY;
        } else if (name == "rotation") {
            constraintBits |= RigidbodyConstraints2D::FreezeRotation;
        } else {
            reader.Error("freeze lists \"x\", \"y\" or \"rotation\", not \"" + axis + "\"");
        }
    }
    reader.Read("gravityScale", gravity);
    reader.Read("drag", linearDrag);
    reader.Read("angularDrag", angularDragValue);
    reader.Read("simulated", simulatedValue);
    reader.Read("continuous", bullet);
    // World units and degrees per second, converted when the first body is made.
    reader.Read("velocity", storedVelocity);
    reader.Read("angularVelocity", storedAngularVelocity);
    PhysicsMaterial2D::Read(reader, material);
}

} // namespace dh
