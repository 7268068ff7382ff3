#include "run/SectionSettings.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void SectionSettings::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadAtLeast(reader, "level", 0, level);
    AuthoredValues::ReadAtLeast(reader, "section", 0, section);
    reader.Read("theme", theme);
    reader.Ref("startPosition", startPosition);
    reader.Ref("finishPosition", finishPosition);
    reader.Read("needToAddSantaZombieSkinInList", needToAddSantaZombieSkinInList);
    reader.Read("needToAddSanta2ZombieSkinInList", needToAddSanta2ZombieSkinInList);
    AuthoredValues::ReadPositive(reader, "smoothSpeed", smoothSpeed);
    reader.Read("cameraOffset", cameraOffset);
    AuthoredValues::ReadPositive(reader, "cameraSize", cameraSize);
    AuthoredValues::ReadPositive(reader, "cameraZoomSpeed", cameraZoomSpeed);
    reader.Read("leftWallOffset", leftWallOffset);
    reader.Read("speedToZoom", speedToZoom);
    reader.Read("skyTop", skyTop);
    reader.Read("skyBottom", skyBottom);
}

DH_REGISTER_COMPONENT(SectionSettings);

} // namespace dh
