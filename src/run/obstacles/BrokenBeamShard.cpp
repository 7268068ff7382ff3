/*
 * Ties a flying shard to its crate: CountGone passes each report to AddDestroyedPart, which resets
 * the crate once all shards are counted. A shard without a crate reports to nobody.
 */
#include "run/obstacles/BrokenBeamShard.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/obstacles/BrokenBeamCrate.h"

namespace dh {

void BrokenBeamShard::ReadProperties(PropertyReader& reader)
{
    reader.Ref("beamCrate", beamCrate);
    reader.Ref("spriteRenderer", spriteRenderer);
    reader.Ref("rb2D", rb2D);
}

void BrokenBeamShard::CountGone()
{
    if (beamCrate) beamCrate->AddDestroyedPart();
}

DH_REGISTER_COMPONENT(BrokenBeamShard);

} // namespace dh
