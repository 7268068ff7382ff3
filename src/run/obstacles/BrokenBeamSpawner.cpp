/*
 * Watches an area and has its beam replaced by crates on the first entry, then switches itself
 * off. The `triggered` flag keeps further contacts from firing it again.
 */
#include "run/obstacles/BrokenBeamSpawner.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/TriggerArea.h"
#include "run/obstacles/BrokenBeam.h"

namespace dh {

void BrokenBeamSpawner::ReadProperties(PropertyReader& reader)
{
    reader.Ref("brokenBeam", brokenBeam);
    AuthoredValues::ReadSize(reader, "size", size);
}

// Null when the object brought its own collider, hence the test before the box is disabled.
void BrokenBeamSpawner::Awake() { boxCollider2D = TriggerArea::Add(gameObject(), size); }

void BrokenBeamSpawner::OnTriggerEnter2D(Collider2D&)
{
    if (triggered) return;
    triggered = true;
    if (brokenBeam && !brokenBeam->brakeAll) {
        brokenBeam->CrateBeamParts();
        if (boxCollider2D) boxCollider2D->SetEnabled(false);
    }
    gameObject().SetActive(false);
}

DH_REGISTER_COMPONENT(BrokenBeamSpawner);

} // namespace dh
