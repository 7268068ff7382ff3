#include "run/obstacles/BrokenBeam.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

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

std::vector<Vector2> BrokenBeam::SegmentCentres() const
{
    std::vector<Vector2> centres;
    centres.reserve(static_cast<size_t>(beamParts));
    const float middle = (static_cast<float>(beamParts) - 1.0f) / 2.0f;
    for (int i = 0; i < beamParts; ++i) centres.push_back({(static_cast<float>(i) - middle) * spriteWidth, 0.0f});
    return centres;
}

int BrokenBeam::CratePoolIndex() const
{
    if (sprite == "hangar_roof_transparent_damaged 1") return 1;
    if (sprite == "most_alternative_damaged") return 2;
    if (sprite == "most_damaged") return 3;
    return 0;
}

LevelLook BrokenBeam::Look() const
{
    return {"levels/" + sprite, {spriteWidth * static_cast<float>(beamParts), thickness}, Color::White()};
}

DH_REGISTER_COMPONENT(BrokenBeam);

} // namespace dh
