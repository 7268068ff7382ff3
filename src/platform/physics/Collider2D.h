#pragma once
#include <optional>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/physics/PhysicsComponent.h"
#include "platform/physics/PhysicsMaterial2D.h"

class b2Fixture;

namespace dh {

class FixtureBuilder;
class Rigidbody2D;

// Base of the shapes. A collider belongs to the nearest Rigidbody2D on its object or a
// parent (static ground needs a static Rigidbody2D); one without any is refused with a log
// line. Its layer is its object's layer. Shapes follow the collider object's transform,
// scale included, at the moment they are made; setters rebuild them.
class Collider2D : public PhysicsComponent {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offsetValue; }
    void SetOffset(Vector2 value);
    bool isTrigger() const { return trigger; }
    void SetTrigger(bool value);
    // Own material, else the rigidbody's shared one, else the default.
    PhysicsMaterial2D material() const;
    void SetMaterial(std::optional<PhysicsMaterial2D> value);

    Rigidbody2D* attachedRigidbody() const;
    int layer() const;
    // World box around the shapes (empty at the object's position while there are none).
    Rect bounds() const;
    bool OverlapPoint(Vector2 worldPoint) const;
    bool HasShapes() const { return !fixtures.empty(); }
    // Re-reads the object's layer for contact filtering (also noticed every step).
    void Refilter();

    void ReadProperties(PropertyReader& reader) override;

    // Plumbing for the world and the rigidbody.
    void SyncWithWorld() override;
    void ForgetWorld() override;
    void DropFixtures();
    void CheckLayer();
    void ApplyMaterial();
    void RefuseIfBodiless();

protected:
    // Adds this collider's shapes, in the collider object's local space.
    virtual void BuildShapes(FixtureBuilder& builder) const = 0;
    // A shape setting changed: rebuild the fixtures.
    void Rebuild();

private:
    void CreateFixtures(Rigidbody2D& body);
    void DestroyFixtures();

    std::vector<b2Fixture*> fixtures;
    Rigidbody2D* attached = nullptr;
    Vector2 offsetValue;
    bool trigger = false;
    std::optional<PhysicsMaterial2D> ownMaterial;
    int filteredLayer = 0;
    bool shapeDirty = false;
};

} // namespace dh
