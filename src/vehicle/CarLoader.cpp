/*
 * Picks a template name, loads the prefab and puts a fresh copy into the scene on every GetCar
 * call. The car id is used directly as an index into `cars`, so the order of that list decides
 * which car an id gives.
 */
#include "vehicle/CarLoader.h"

#include "core/GameDataManager.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(CarLoader);

CarLoader* CarLoader::instance = nullptr;

void CarLoader::ReadProperties(PropertyReader& reader)
{
    reader.Read("cars", cars);
    reader.Read("tutorialCar", tutorialCar);
}

// The first loader keeps the role for as long as it lives.
void CarLoader::Awake()
{
    if (!instance) instance = this;
}

void CarLoader::OnDestroy()
{
    // Only the holder gives up the role, so destroying a spare loader leaves the first in place. A
    // spare that is already awake does not take over, since the role is claimed in Awake alone.
    if (instance == this) instance = nullptr;
}

GameObject* CarLoader::GetCar()
{
    std::string chosen;
    if (GameDataManager::ShowTutorial()) {
        chosen = tutorialCar;
    } else {
        // Without a data manager the id falls back to 0, the first car.
        int id = GameDataManager::I ? GameDataManager::I->CarID() : 0;
        if (id >= 0 && id < static_cast<int>(cars.size())) {
            chosen = cars[static_cast<size_t>(id)];
        } else {
            // With 5 cars, ids 0 to 4 are valid; 5 or -1 is logged and replaced by the first
            // entry.
            Log::Error("Invalid car ID(" + std::to_string(id) + "), returning car1!");
            chosen = cars.empty() ? std::string() : cars.front();
        }
    }
    Prefab prefab = Prefab::Load(chosen);
    if (!prefab.IsValid()) {
        Log::Error("car template '" + chosen + "' cannot be loaded");
        // Callers have to handle nullptr, which means the template could not be loaded.
        return nullptr;
    }
    GameObject* car = GameObject::Instantiate(prefab);
    return car;
}

} // namespace dh
