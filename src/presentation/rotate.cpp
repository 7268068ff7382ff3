/*
 * Adds to the object's local rotation every frame, scaled by frame time so the speed doesn't
 * depend on the frame rate.
 */
#include "presentation/rotate.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace dh {

DH_REGISTER_COMPONENT(rotate);

// At 90 degrees per second a 0.02 s frame adds 1.8 degrees.
void rotate::Update() { transform().localRotation += degreesPerSec * Time::deltaTime; }

void rotate::ReadProperties(PropertyReader& reader) { reader.Read("degreesPerSec", degreesPerSec); }

} // namespace dh
