/*
 * Reads a scattered piece's three references and, when the piece is counted as gone, adds one
 * destroyed part to its obstacle, if it has one.
 */
#include "run/obstacles/ObstaclePart.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/obstacles/Obstacle.h"

namespace dh {

void ObstaclePart::ReadProperties(PropertyReader& reader)
{
    reader.Ref("obstacle", obstacle);
    reader.Ref("spriteRenderer", spriteRenderer);
    reader.Ref("rb2D", rb2D);
}

void ObstaclePart::CountGone()
{
    if (obstacle) obstacle->AddDestroyedPart();
}

DH_REGISTER_COMPONENT(ObstaclePart);

} // namespace dh
