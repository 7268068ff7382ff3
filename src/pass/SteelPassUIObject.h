#pragma once
#include <string>
#include <vector>

#include "pass/SteelPassData.h"
#include "platform/scene/Component.h"

namespace dh {

class Button;
class SteelPassItemUIObject;
class Text;

// One car's bundle on its map card: the items, a claim button, an info button and the two
// lamps that tell whether the track is bought.
class SteelPassUIObject : public Component {
public:
    SteelPassData data;
    GameObject* steelPassItemHolder = nullptr;
    GameObject* itemTemplate = nullptr;
    Button* claimButton = nullptr;
    Text* claimButtonText = nullptr;
    Button* infoButton = nullptr;
    std::vector<GameObject*> lamps;  // [0] while the track is not bought, [1] once it is
    std::vector<SteelPassItemUIObject*> items;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    int carID() const { return data.carID; }
    // Levels of the kind the car can still take.
    static int Remaining(int carID, CarUpgrade kind);

    void SetSteelPass();
    // After an upgrade was bought: the amounts and pictures of an unclaimed car again.
    void SetItems();
    void OnClaimButtonClick();
    void SetClaimButtonText();

private:
    struct Look {
        std::string sprite;
        std::string text;
    };
    Look ItemLook(const SteelPassItem& item, size_t index) const;
    Look ClaimedLook(const SteelPassItem& granted) const;
    std::string CoinSprite(int32_t coins) const;
    std::string UpgradeSprite(CarUpgrade kind) const;
    bool CanClaim() const;
    std::vector<SteelPassItem> ClaimItems();
    void BuildItems(const std::vector<SteelPassItem>& shown, bool claimed);
    void SetClaimButton();
    void SetInfoButton();
    void SetLamps();

    int languageListener = -1;
};

} // namespace dh
