#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/CarUpgrade.h"
#include "platform/scene/Component.h"

namespace dh {

// One car's upgrade icons: a picture list per kind, ordered by level.
struct UpgradeSprites {
    std::array<std::vector<std::string>, carUpgradeKinds> byKind;
};

// Picks the icon an upgrade card shows for the current car.
class UpgradeSpritesManager : public Component {
public:
    static UpgradeSpritesManager* I;

    std::vector<UpgradeSprites> upgradeSprites;  // index = car id
    std::array<std::string, carUpgradeKinds> defaultSprites;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    // The picture of the car's current level of the kind; "" for a kind outside the eight.
    std::string GetSprite(CarUpgrade kind, int carID) const;
    // The kind's highest picture for the car; "" (and a log line) for a wrong kind.
    std::string GetSteelPassSprite(CarUpgrade kind, int carID) const;

private:
    const std::vector<std::string>* List(CarUpgrade kind, int carID) const;
};

} // namespace dh
