/*
 * Loads picture names by car, kind and level and answers which one to show. ReadProperties fills
 * the table and the defaults. Both getters find their list through List and fall back to the
 * kind's default picture when the car is unknown or its list is empty.
 */
#include "menu/UpgradeSpritesManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/GameDataManager.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(UpgradeSpritesManager);

UpgradeSpritesManager* UpgradeSpritesManager::I = nullptr;

namespace {
// The per-car lists in the order of the kinds.
constexpr std::array<const char*, carUpgradeKinds> listNames{
    "turboSprites", "wheelSprites", "armorSprites", "gunSprites", "fuelSprites", "weightSprites", "engineSprites",
    "TransmissionSprites"};

// Entries that are not strings are dropped and later ones close the gap, so "a", 5, "b" becomes
// "a", "b". Anything but a list gives an empty result, which the getters treat as missing.
std::vector<std::string> Names(const nlohmann::json& list)
{
    std::vector<std::string> names;
    if (!list.is_array()) return names;
    for (const nlohmann::json& name : list) {
        if (name.is_string()) names.push_back(name.get<std::string>());
    }
    return names;
}
} // namespace

void UpgradeSpritesManager::ReadProperties(PropertyReader& reader)
{
    if (const nlohmann::json* cars = reader.Raw("upgradeSprites")) {
        if (!cars->is_array()) reader.Error("upgradeSprites: expected a list of cars");
        for (const nlohmann::json& car : cars->is_array() ? *cars : nlohmann::json::array()) {
            // A malformed car still adds an entry, with empty lists, because the position in
            // upgradeSprites is the car id.
            UpgradeSprites sprites;
            for (size_t kind = 0; kind < listNames.size(); ++kind) {
                // The key is tested first because indexing a const json object with an absent key
                // is undefined behaviour.
                if (car.is_object() && car.contains(listNames[kind])) sprites.byKind[kind] = Names(car[listNames[kind]]);
            }
            upgradeSprites.push_back(std::move(sprites));
        }
    }
    std::vector<std::string> defaults;
    reader.Read("defaultSprites", defaults);
    // Surplus defaults are ignored, and kinds beyond the end of a short list keep an empty name.
    for (size_t kind = 0; kind < defaults.size() && kind < defaultSprites.size(); ++kind) defaultSprites[kind] = defaults[kind];
}

void UpgradeSpritesManager::Awake()
{
    if (!I) I = this;
}

void UpgradeSpritesManager::OnDestroy()
{
    if (I == this) I = nullptr;
}

// The returned pointer leads into upgradeSprites and holds only until that vector is changed.
const std::vector<std::string>* UpgradeSpritesManager::List(CarUpgrade kind, int carID) const
{
    if (!IsUpgradeKind(kind) || carID < 0 || carID >= static_cast<int>(upgradeSprites.size())) return nullptr;
    return &upgradeSprites[static_cast<size_t>(carID)].byKind[static_cast<size_t>(kind)];
}

std::string UpgradeSpritesManager::GetSprite(CarUpgrade kind, int carID) const
{
    // Tested ahead of List because its null can also mean an unknown car, and the default is then
    // indexed by kind.
    if (!IsUpgradeKind(kind)) return "";
    const std::vector<std::string>* list = List(kind, carID);
    if (!list || list->empty()) return defaultSprites[static_cast<size_t>(kind)];
    const int level = GameDataManager::I ? GameDataManager::I->GetCarUpgradeLevel(carID, kind) : 0;
    // The level is clamped to the list: with four pictures, level 6 gives index 3 and level -1
    // gives index 0.
    return (*list)[std::min(static_cast<size_t>(std::max(level, 0)), list->size() - 1)];
}

std::string UpgradeSpritesManager::GetSteelPassSprite(CarUpgrade kind, int carID) const
{
    if (!IsUpgradeKind(kind)) {
        Log::Error("Wrong car upgrade idx !");
        return "";
    }
    const std::vector<std::string>* list = List(kind, carID);
    if (!list || list->empty()) return defaultSprites[static_cast<size_t>(kind)];
    return list->back();
}

} // namespace dh
