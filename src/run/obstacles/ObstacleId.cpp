/*
 * Turns a marker's authored kind into a picture, size and tint through Look, and reads a plank's
 * number out of the object's name. Barrel markers go through BarrelPicture, which asks the
 * BarrelID on the same object.
 */
#include "run/obstacles/ObstacleId.h"

#include <cctype>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/obstacles/BarrelID.h"

namespace dh {

void ObstacleId::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNamed(reader, "obstacle", {"Crate", "WoodPlank", "Barrel", "Cone", "Chest"}, obstacle);
    if (obstacle == WoodPlank && PlankNumber(reader.Object().name) < 1) {
        reader.Error("a plank marker needs its plank number (1 or more) in its name");
    }
}

void ObstacleId::Awake()
{
    LevelPlaceholder::Awake();
    // Stays null when there is no Look object.
    if (GameObject* look = gameObject().Find("Look")) obstacleSprite = look->GetComponent<SpriteRenderer>();
}

int ObstacleId::PlankNumber(const std::string& objectName)
{
    size_t i = 0;
    while (i < objectName.size() && !std::isdigit(static_cast<unsigned char>(objectName[i]))) ++i;
    int number = 0;
    for (; i < objectName.size() && std::isdigit(static_cast<unsigned char>(objectName[i])); ++i) {
        // Tested before each digit is added, so the value ends at 1,000,009 or less and cannot
        // overflow: "Plank1234567" stops at 123456. A later run of digits is ignored, so
        // "Plank_12b3" gives 12.
        if (number > 100000) break;   // a run of digits this long is no plank number
        number = number * 10 + (objectName[i] - '0');
    }
    return number;
}

// A barrel marker shows the barrel its BarrelID asks for.
std::string ObstacleId::BarrelPicture() const
{
    static const char* const pictures[] = {"levels/barrel_red", "levels/barrel_green", "levels/barrel_redgreen",
                                           "levels/barrel_fire"};
    const BarrelID* barrel = GetComponent<BarrelID>();
    // The type indexes the table, so its values must stay within 0 to 3 and follow the table's
    // order; without a BarrelID the red barrel is shown.
    return pictures[barrel ? static_cast<int>(barrel->type) : 0];
}

LevelLook ObstacleId::Look() const
{
    switch (obstacle) {
    case WoodPlank: return {"levels/plank", {3.0f, 0.35f}, Color::White()};
    case Barrel: return {BarrelPicture(), {0.9f, 1.2f}, Color::White()};
    case Cone: return {"levels/cone", {0.6f, 0.9f}, Color::White()};
    case Chest: return {"levels/chest", {1.1f, 0.9f}, Color::White()};
    default: return {"levels/crate_0", {1.0f, 1.0f}, Color::White()};
    }
}

DH_REGISTER_COMPONENT(ObstacleId);

} // namespace dh
