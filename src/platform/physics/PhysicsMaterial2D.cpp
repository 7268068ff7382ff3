/*
 * Reads a surface material from scene fields, starting from the one already set or the defaults,
 * so either field can be given alone.
 */
#include "platform/physics/PhysicsMaterial2D.h"

#include "platform/scene/PropertyReader.h"

namespace dh {

void PhysicsMaterial2D::Read(PropertyReader& reader, std::optional<PhysicsMaterial2D>& material)
{
    if (!reader.Has("friction") && !reader.Has("bounciness")) return;
    PhysicsMaterial2D m = material.value_or(PhysicsMaterial2D{});
    reader.Read("friction", m.friction);
    reader.Read("bounciness", m.bounciness);
    material = m;
}

} // namespace dh
