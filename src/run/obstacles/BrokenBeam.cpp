/*
 * Shows a whole beam as one picture with one static collider, then swaps it for a row of pooled
 * crates. Awake works out the segment centres, and CrateBeamParts later puts one crate on each.
 * The swap is started from outside, or by the car's touch when `brakeAll` is set, and `replaced`
 * lets it happen only once.
 */
#include "run/obstacles/BrokenBeam.h"

#include "core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/obstacles/BrokenBeamCrate.h"
#include "run/obstacles/LevelObjectPooler.h"
#include "run/obstacles/ObjectPooler.h"

namespace dh {

void BrokenBeam::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNonNegative(reader, "breakForce", breakForce);
    reader.Read("brakeAll", brakeAll);
    AuthoredValues::ReadAtLeast(reader, "beamParts", 1, beamParts);
    AuthoredValues::ReadPositive(reader, "spriteWidth", spriteWidth);
    AuthoredValues::ReadPositive(reader, "thickness", thickness);
    reader.Read("sprite", sprite);
}

void BrokenBeam::Awake()
{
    LevelPlaceholder::Awake();
    OnBeamPartsCountChange();
    if (GameObject* look = gameObject().Find("Look")) spriteRenderer = look->GetComponent<SpriteRenderer>();
    gameObject().AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    boxCollider2D = &gameObject().AddComponent<BoxCollider2D>();
    // Sized once from the authored values; OnBeamPartsCountChange moves the centres but does not
    // resize this box.
    boxCollider2D->SetSize({spriteWidth * static_cast<float>(beamParts), thickness});
}

// Spaces the centres evenly around the beam's origin. Five parts of 1.2 have their middle at index
// 2, giving x = -2.4, -1.2, 0, 1.2, 2.4; four parts have it at 1.5, giving -1.8, -0.6, 0.6, 1.8.
void BrokenBeam::OnBeamPartsCountChange()
{
    beamPartsPositions.clear();
    const float middle = (static_cast<float>(beamParts) - 1.0f) / 2.0f;
    for (int i = 0; i < beamParts; ++i) beamPartsPositions.push_back({(static_cast<float>(i) - middle) * spriteWidth, 0.0f});
}

// The names must match the authored sprite exactly; any other, including the default "most", uses
// pool 0.
int BrokenBeam::CratePoolIndex() const
{
    if (sprite == "hangar_roof_transparent_damaged 1") return 1;
    if (sprite == "most_alternative_damaged") return 2;
    if (sprite == "most_damaged") return 3;
    return 0;
}

void BrokenBeam::OnCollisionEnter2D(const Collision2D& collision)
{
    if (!brakeAll || !collision.collider || collision.collider->gameObject().layer != Layers::CAR) return;
    CrateBeamParts(true);
}

void BrokenBeam::CrateBeamParts(bool falling)
{
    if (replaced) return;
    replaced = true;
    // Off before the crates appear, so they do not overlap a solid beam.
    boxCollider2D->SetEnabled(false);
    ObjectPooler* pool = LevelObjectPooler::I ? LevelObjectPooler::At(LevelObjectPooler::I->brokenBeamOPs, CratePoolIndex()) : nullptr;
    for (const Vector2& centre : beamPartsPositions) {
        GameObject* object = pool ? pool->GetObject() : nullptr;
        // When the pool gives no more crates, the remaining segments are left out, and the beam's
        // picture is still hidden below.
        if (!object) break;
        // The centres are local, so they go through the transform to follow a moved or tilted
        // beam.
        const Vector2 at = transform().TransformPoint(centre);
        object->transform().SetPosition({at.x, at.y, 0.0f});
        object->transform().SetRotation(transform().rotation());
        auto* crate = object->GetComponent<BrokenBeamCrate>();
        // The beam's own break force replaces the crate's, since a pooled crate may have served
        // another beam.
        if (crate) crate->brakeForce = breakForce;
        object->SetActive(true);
        if (crate && falling) crate->Fall();
    }
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

LevelLook BrokenBeam::Look() const
{
    return {"levels/" + sprite, {spriteWidth * static_cast<float>(beamParts), thickness}, Color::White()};
}

DH_REGISTER_COMPONENT(BrokenBeam);

} // namespace dh
