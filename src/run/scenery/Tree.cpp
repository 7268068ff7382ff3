#include "run/scenery/Tree.h"

#include "core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

namespace {

constexpr float trunkWidth = 0.5f;
constexpr float trunkMass = 1.5f;   // light enough for the car to push aside

} // namespace

void Tree::ReadProperties(PropertyReader& reader)
{
    reader.Read("breakPoint", breakPoint);
    AuthoredValues::ReadPositive(reader, "height", height);
}

LevelLook Tree::Look() const { return {"levels/tree", {2.6f, height}, Color::White()}; }

void Tree::Awake()
{
    LevelPlaceholder::Awake();
    rb = &gameObject().AddComponent<Rigidbody2D>();
    rb->SetMass(trunkMass);
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    gameObject().AddComponent<BoxCollider2D>().SetSize({trunkWidth, height});
    // The base: the trunk turns about its foot until it is snapped free.
    joint = &gameObject().AddComponent<HingeJoint2D>();
    joint->SetAnchor({0.0f, -height / 2.0f});
    // The area that meets the car early and the collector behind the view.
    GameObject& area = GameObject::Create("Area", &gameObject());
    area.layer = Layers::TREE;
    auto& reach = area.AddComponent<BoxCollider2D>();
    reach.SetSize({3.0f, height});
    reach.SetOffset({-1.0f, 0.0f});
    reach.SetTrigger(true);
}

void Tree::Unfreeze() { rb->SetConstraints(RigidbodyConstraints2D::None); }

void Tree::OnCollisionEnter2D(const Collision2D& collision)
{
    if (beenTouched || !collision.collider || collision.collider->gameObject().layer != Layers::CAR) return;
    beenTouched = true;
    Unfreeze();
    const ContactPoint2D* first = collision.GetContact(0);
    if (first && first->point.y < transform().TransformPoint(breakPoint).y) joint->SetEnabled(false);
}

void Tree::OnTriggerEnter2D(Collider2D& other)
{
    const int layer = other.gameObject().layer;
    if (layer == Layers::OBJCOLLECTOR) {
        // The tree object is the whole tree (trunk and base): it goes once left behind.
        GameObject::Destroy(&gameObject());
    } else if (layer == Layers::CAR) {
        Unfreeze();
    }
}

DH_REGISTER_COMPONENT(Tree);

} // namespace dh
