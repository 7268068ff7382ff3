/*
 * Turns the object by speed times step length: 500 degrees per second over a 0.02 second step
 * gives 10 degrees.
 */
#include "vehicle/Circular.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"

namespace dh {

void Circular::ReadProperties(PropertyReader& reader) { reader.Read("circularSpeed", circularSpeed); }

void Circular::FixedUpdate() { transform().Rotate(circularSpeed * Time::fixedDeltaTime); }

DH_REGISTER_COMPONENT(Circular);

} // namespace dh
