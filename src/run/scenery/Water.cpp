#include "run/scenery/Water.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/water/Water2D.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void Water::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNonNegative(reader, "slowdownForce", slowdownForce);
    reader.Read("gravityScale", gravityScale);
    AuthoredValues::ReadSize(reader, "size", size);
}

// The pool reaches down from its surface.
LevelLook Water::Look() const { return {"levels/water", size, Color::White().WithAlpha(0.85f), {0.0f, -size.y / 2.0f}}; }

void Water::Awake()
{
    LevelPlaceholder::Awake();
    stillPicture = gameObject().Find("Look");
    if (stillPicture) stillPicture->GetComponent<SpriteRenderer>()->sortingOrder = -1;
    GameObject& moving = GameObject::Create("Surface", &gameObject());
    {
        // Sized before it wakes and builds its columns.
        LifecycleGuard guard;
        surface = &moving.AddComponent<Water2D>();
        surface->width = size.x;
        surface->depth = size.y;
        // Behind the ground, so the banks of the dip hide the pool's square ends.
        surface->sortingOrder = -1;
    }
}

void Water::SetSurfaceActive(bool active)
{
    surface->gameObject().SetActive(active);
    if (stillPicture) stillPicture->SetActive(!active);
}

DH_REGISTER_COMPONENT(Water);

} // namespace dh
