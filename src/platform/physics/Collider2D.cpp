/*
 * Keeps a collider's Box2D fixtures in line with its component state. Setters mark the shape and
 * request a sync; SyncWithWorld then compares what should exist with what does, and destroys or
 * creates fixtures to match. Derived classes only describe their shapes through BuildShapes. The
 * fixture list and the attached body are set and cleared together, and destroying fixtures needs
 * that body to be still alive.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>

#include "platform/physics/B2Convert.h"
#include "platform/physics/Box2DAccess.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/FixtureBuilder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

Collider2D::~Collider2D()
{
    if (!fixtures.empty() && attached && Box2DAccess::Body(*attached)) DestroyFixtures();
    // Comes after the fixtures go: destroying a touching fixture ends its contacts, and the
    // contact listener may then record this collider once more.
    if (PhysicsWorld* w = WorldIfMade()) w->ForgetCollider(*this);
}

void Collider2D::SetOffset(Vector2 value)
{
    offsetValue = value;
    Rebuild();
}

void Collider2D::SetTrigger(bool value)
{
    if (value == trigger) return;
    trigger = value;
    Rebuild();
}

PhysicsMaterial2D Collider2D::material() const
{
    if (ownMaterial) return *ownMaterial;
    Rigidbody2D* body = attachedRigidbody();
    if (body && body->sharedMaterial()) return *body->sharedMaterial();
    return {};
}

void Collider2D::SetMaterial(std::optional<PhysicsMaterial2D> value)
{
    ownMaterial = value;
    ApplyMaterial();
}

void Collider2D::ApplyMaterial()
{
    // Live fixtures take the new values without a rebuild, but Box2D mixes friction and
    // restitution when a contact is created, so contacts already touching keep theirs.
    PhysicsMaterial2D m = material();
    for (b2Fixture* f : fixtures) {
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
    }
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return attached ? attached : gameObject().GetComponentInParent<Rigidbody2D>(); }

int Collider2D::layer() const { return gameObject().layer; }

Rect Collider2D::bounds() const
{
    if (fixtures.empty()) {
        Vector2 p = transform().position();
        return {p.x, p.y, 0.0f, 0.0f};
    }
    // Starts from a real child because b2AABB has no empty value to grow from. A chain has one
    // child per segment, so one box per fixture would not cover it.
    b2AABB box = fixtures.front()->GetAABB(0);
    for (b2Fixture* f : fixtures) {
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) box.Combine(f->GetAABB(child));
    }
    return Rect::FromMinMax(ToUnits(box.lowerBound, UnitsPerMetre()), ToUnits(box.upperBound, UnitsPerMetre()));
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const
{
    // Box2D's chain shape contains no point, so edge and chain colliders answer false here, closed
    // loops included.
    b2Vec2 point = ToMetres(worldPoint, UnitsPerMetre());
    return std::any_of(fixtures.begin(), fixtures.end(), [&](b2Fixture* f) { return f->TestPoint(point); });
}

void Collider2D::Refilter()
{
    // Remembered so that CheckLayer refilters only after the layer really changes.
    filteredLayer = layer();
    for (b2Fixture* f : fixtures) f->Refilter();
}

void Collider2D::CheckLayer()
{
    if (layer() != filteredLayer) Refilter();
}

void Collider2D::Rebuild()
{
    shapeDirty = true;
    RequestSync();
}

void Collider2D::SyncWithWorld()
{
    // Searches afresh instead of calling attachedRigidbody(), which would return the cached body
    // and hide a move to another parent.
    Rigidbody2D* body = gameObject().GetComponentInParent<Rigidbody2D>();
    bool wanted = isActiveAndEnabled() && body && Box2DAccess::Body(*body);
    // Fixtures cannot move between bodies or change shape in place, so each of these cases
    // destroys them and lets the last line of this method make new ones.
    if (!fixtures.empty() && (!wanted || body != attached || shapeDirty)) DestroyFixtures();
    shapeDirty = false;
    if (isActiveAndEnabled() && !body) {
        // Its Rigidbody2D may simply be added next; judged at the next step.
        World().CheckBeforeStep(*this);
        return;
    }
    if (wanted && fixtures.empty()) CreateFixtures(*body);
}

void Collider2D::RefuseIfBodiless()
{
    if (isActiveAndEnabled() && !gameObject().GetComponentInParent<Rigidbody2D>())
        RefuseOnce("Collider2D", "no Rigidbody2D on this object or a parent, so it does not collide");
}

void Collider2D::CreateFixtures(Rigidbody2D& body)
{
    PhysicsMaterial2D m = material();
    b2FixtureDef def;
    def.friction = m.friction;
    def.restitution = m.bounciness;
    // Triggers add no mass, so a sensor does not shift its body's centre.
    def.density = trigger ? 0.0f : 1.0f;
    def.isSensor = trigger;
    // ContactTracker casts this back to Collider2D*, so exactly that pointer type must be stored.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    FixtureBuilder builder(*Box2DAccess::Body(body), transform(), def, World().UnitsPerMetre());
    BuildShapes(builder);
    if (!builder.Problem().empty()) RefuseOnce("Collider2D", builder.Problem());
    fixtures = builder.Fixtures();
    // With nothing built, attached stays null and attachedRigidbody() goes on searching the
    // parents.
    if (fixtures.empty()) return;
    attached = &body;
    filteredLayer = layer();
    body.AttachCollider(*this);
}

void Collider2D::DestroyFixtures()
{
    b2Body* body = Box2DAccess::Body(*attached);
    std::vector<b2Fixture*> gone;
    // Emptied first, so that code called back while Box2D ends the contacts already finds this
    // collider without shapes.
    gone.swap(fixtures);
    for (b2Fixture* f : gone) body->DestroyFixture(f);
    Rigidbody2D* was = attached;
    attached = nullptr;
    was->DetachCollider(*this);
}

void Collider2D::DropFixtures()
{
    // Only forgets the pointers. It fits when Box2D frees the fixtures itself, as it does when
    // their body or world is destroyed; otherwise they would stay in the world untracked.
    fixtures.clear();
    attached = nullptr;
}

void Collider2D::ForgetWorld() { DropFixtures(); }

void Collider2D::ReadProperties(PropertyReader& reader)
{
    reader.Read("offset", offsetValue);
    reader.Read("isTrigger", trigger);
    PhysicsMaterial2D::Read(reader, ownMaterial);
}

} // namespace dh
