/*
 * Publishes one pooler through I: the first to wake takes the slot, later ones leave it alone, and
 * the holder empties it when destroyed.
 */
#include "run/obstacles/LevelObjectPooler.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/obstacles/ObjectPooler.h"

namespace dh {

LevelObjectPooler* LevelObjectPooler::I = nullptr;

void LevelObjectPooler::ReadProperties(PropertyReader& reader)
{
    reader.RefList("crateOPs", crateOPs);
    reader.RefList("woodPlankOPs", woodPlankOPs);
    reader.RefList("barrelOPs", barrelOPs);
    reader.RefList("brokenBeamOPs", brokenBeamOPs);
    reader.Ref("coneOP", coneOP);
    reader.Read("dirtyBarrelSprites", dirtyBarrelSprites);
    reader.Ref("chestOP", chestOP);
}

void LevelObjectPooler::Awake()
{
    if (!I) I = this;
}

void LevelObjectPooler::OnDestroy()
{
    // Destroying a later pooler must not clear the first one's entry.
    if (I == this) I = nullptr;
}

ObjectPooler* LevelObjectPooler::At(const std::vector<ObjectPooler*>& pools, int index)
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return index >= 0 && index < static_cast<int>(pools.size()) ? pools[static_cast<size_t>(index)] : nullptr;
}

DH_REGISTER_COMPONENT(LevelObjectPooler);

} // namespace dh
