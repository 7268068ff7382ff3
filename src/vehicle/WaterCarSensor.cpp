/*
 * Keeps a pool's surface switched on only while a car's body is inside the sensor area. It has its
 * own area and count, separate from those of WaterCarCollider, but uses that class's CarOf so that
 * wheels and zombies are ignored.
 */
#include "vehicle/WaterCarSensor.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/TriggerArea.h"
#include "run/scenery/Water.h"
#include "vehicle/WaterCarCollider.h"

namespace dh {

void WaterCarSensor::ReadProperties(PropertyReader& reader)
{
    reader.Ref("water", water);
    AuthoredValues::ReadSize(reader, "size", size);
}

void WaterCarSensor::Awake() { TriggerArea::Add(gameObject(), size); }

void WaterCarSensor::Start()
{
    // Out from under the pool, so switching the pool's surface never switches the sensor.
    if (GameObject* pool = gameObject().parent()) gameObject().SetParent(pool->parent());
    // The surface starts off to match a count of 0; the first body collider to enter turns it on.
    if (water) water->SetSurfaceActive(false);
}

void WaterCarSensor::OnTriggerEnter2D(Collider2D& other)
{
    if (!water || !WaterCarCollider::CarOf(other)) return;
    if (carCollidersInside++ == 0) water->SetSurfaceActive(true);
}

void WaterCarSensor::OnTriggerExit2D(Collider2D& other)
{
    // The zero check keeps the count from going negative. With two colliders inside, the first
    // exit leaves 1 and the surface stays on; the second switches it off.
    if (!water || !WaterCarCollider::CarOf(other) || carCollidersInside == 0) return;
    if (--carCollidersInside == 0) water->SetSurfaceActive(false);
}

DH_REGISTER_COMPONENT(WaterCarSensor);

} // namespace dh
