/*
 * Works out which pictures make up a car from its template's data and upgrade levels, without
 * creating the car. FromData first collects the root's direct children as body parts, then follows
 * the controller's wheel paths to one picture for each wheel, and finally sorts everything by
 * drawing order. The small helpers above it treat missing or wrongly typed data as absent, so an
 * incomplete template gives fewer parts.
 */
#include "ghost/GhostLook.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/scene/ObjectData.h"
#include "platform/scene/Prefab.h"

namespace dh {

namespace {

const nlohmann::json* PropertiesOf(const ObjectData& object, std::string_view type)
{
    // The first component of the type that has properties wins; the pointer belongs to the object
    // and lives no longer than it.
    for (const ComponentData& component : object.components) {
        if (component.type == type && component.properties) return component.properties.get();
    }
    return nullptr;
}

std::vector<std::string> Texts(const nlohmann::json* properties, const char* key)
{
    std::vector<std::string> texts;
    // A missing key or a value that is not an array gives an empty list, and items that are not
    // text are skipped.
    if (!properties || !properties->contains(key) || !(*properties)[key].is_array()) return texts;
    for (const auto& item : (*properties)[key]) {
        if (item.is_string()) texts.push_back(item.get<std::string>());
    }
    return texts;
}

const ObjectData* Child(const ObjectData& object, std::string_view name)
{
    for (const auto& child : object.children) {
        if (child && child->name == name) return child.get();
    }
    return nullptr;
}

// A path of child names from the car's root ("RearWheel/Picture").
const ObjectData* Find(const ObjectData& root, std::string_view path)
{
    const ObjectData* at = &root;
    // Takes one name a turn: "RearWheel/Picture" looks up RearWheel, then Picture inside it. An
    // empty path gives the root itself, and a name not found ends the walk with null.
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        at = Child(*at, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

bool PictureOf(const ObjectData& object, GhostLook::Part& part)
{
    const nlohmann::json* renderer = PropertiesOf(object, "SpriteRenderer");
    if (!renderer || !renderer->contains("sprite") || !(*renderer)["sprite"].is_string()) return false;
    part.sprite = (*renderer)["sprite"].get<std::string>();
    part.order = renderer->value("sortingOrder", 0);
    // An empty sprite name counts as no picture, and the callers then discard the part.
    return !part.sprite.empty();
}

} // namespace

GhostLook GhostLook::ForCar(const std::string& prefab, int armorLevel, int tireLevel)
{
    const Prefab car = Prefab::Load(prefab);
    return car.IsValid() ? FromData(*car.Data(), armorLevel, tireLevel) : GhostLook{};
}

GhostLook GhostLook::FromData(const ObjectData& car, int armorLevel, int tireLevel)
{
    GhostLook look;
    const nlohmann::json* controller = PropertiesOf(car, "CarController");
    const std::vector<std::string> armors = Texts(controller, "armors");
    const std::vector<std::string> wheelPictures = Texts(controller, "wheelSRs");

    // The body's pictures: what shows on the template, the plates the armour level fits and,
    // with full armour, the upgraded hook.
    const std::string hook = controller ? controller->value("hook", std::string()) : std::string();
    const std::string upgradedHook = controller ? controller->value("upgradedHookSprite", std::string()) : std::string();
    for (const auto& child : car.children) {
        const auto armor = std::find(armors.begin(), armors.end(), child->name);
        // The armour level counts plates from the front of the list: level 2 fits indexes 0 and 1.
        // A fitted plate shows even if its object is inactive on the template.
        const bool fitted = armor != armors.end() && armor - armors.begin() < armorLevel;
        Part part;
        if ((!child->active && !fitted) || !PictureOf(*child, part)) continue;
        if (child->name == hook && armorLevel == 3 && !upgradedHook.empty()) part.sprite = upgradedHook;
        part.offset = child->position;
        part.angle = child->rotation;
        part.scale = {child->scale.x, child->scale.y};
        look.parts.push_back(part);
    }

    const std::vector<std::string> tires = Texts(controller, "wheelSprites");
    const std::vector<std::string> frontTires = Texts(controller, "frontWheelSprites");
    for (size_t i = 0; i < wheelPictures.size(); ++i) {
        const ObjectData* picture = Find(car, wheelPictures[i]);
        const size_t slash = wheelPictures[i].find('/');
        // The first name in the path is the wheel itself; without a slash the picture sits
        // directly on the wheel object.
        const ObjectData* wheel = slash == std::string::npos ? picture : Find(car, wheelPictures[i].substr(0, slash));
        Part part;
        // Skipping a wheel leaves the numbers of the others alone, since each part takes its index
        // in the list and not its place among the parts.
        if (!picture || !wheel || !PictureOf(*picture, part)) continue;
        // The list runs rear to front, so its last entry is the front wheel.
        const bool front = i + 1 == wheelPictures.size();
        const auto& choice = front && !frontTires.empty() ? frontTires : tires;
        // Levels start at 1 and stop at the last picture: with three pictures, level 5 takes
        // min(5, 3) - 1, index 2. Level 0 keeps the template's picture.
        if (tireLevel >= 1 && !choice.empty()) part.sprite = choice[std::min(static_cast<size_t>(tireLevel), choice.size()) - 1];
        part.wheel = static_cast<int>(i);
        // A picture below its wheel takes on the wheel's scale as well: 0.5 under a wheel of 2 is
        // drawn at 1. Offset and angle stay zero, so it is centred on the wheel.
        const Vector3 scale = picture == wheel ? picture->scale
                                               : Vector3{picture->scale.x * wheel->scale.x, picture->scale.y * wheel->scale.y, 1.0f};
        part.scale = {scale.x, scale.y};
        look.parts.push_back(part);
    }
    // Stable, so parts of equal order keep the order they were collected in, body parts before
    // wheels.
    std::stable_sort(look.parts.begin(), look.parts.end(), [](const Part& a, const Part& b) { return a.order < b.order; });
    return look;
}

} // namespace dh
