#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pass/SteelPassData.h"
#include "platform/scene/Component.h"

namespace dh {

class Button;
class CoinAnimator;
class RectTransform;
class SteelPassUIObject;
class SteelPassWindow;
class Text;
class UIImage;

// The reward track: one purchase for gems, then every unlocked car's bundle can be claimed
// once. Owns the purchase, the claimed flags with what each claim granted, the activate
// button beside the current car's map card, the garage lamp and the info pop-up.
class SteelPassManager : public Component {
public:
    static constexpr const char* purchasedKey = "IsSteelPassPurchased";
    static constexpr const char* claimedKey = "claimedSteelPasses";
    static constexpr const char* claimedItemsKey = "claimedSteelPassItems";
    static constexpr const char* turboTutorialKey = "showTurboTutorial";
    static constexpr int defaultCarCount = 12;
    // Coin pictures: the small one up to this amount, the large one above.
    static constexpr int32_t smallCoinsLimit = 2600;

    static SteelPassManager* I;
    static inline int steelPassVersion = 1;
    static inline std::vector<int32_t> claimedSteelPasses = std::vector<int32_t>(defaultCarCount, 0);
    // What each car's claim granted, one (kind, amount) per item; index = car id.
    static inline std::vector<std::vector<SteelPassItem>> claimedItems = std::vector<std::vector<SteelPassItem>>(defaultCarCount);

    int32_t costInGems = SteelPassTrackData{}.costInGems;
    std::vector<SteelPassUIObject*> steelPassUIObjects;  // index = car id
    SteelPassWindow* steelPassWindow = nullptr;
    Button* activateSteelPassButton = nullptr;
    Text* activateButtonText = nullptr;
    UIImage* garageSteelPassLamp = nullptr;
    std::array<std::string, 2> garageSteelPassLampSprites;
    std::array<std::string, 2> coinSprites;       // [0] small, [1] large
    std::array<std::string, 2> claimMarkSprites;  // [0] open, [1] claimed
    RectTransform* infoWindow = nullptr;
    Text* infoWindowText = nullptr;
    // The pop-up sits just under this line of the map.
    RectTransform* mapBottomLine = nullptr;
    CoinAnimator* gemAnimator = nullptr;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static bool IsSteelPassPurchased();
    static void SetSteelPassPurchased(bool purchased);
    static bool IsSteelPassClaimed(int carID);
    static void ClaimSteelPass(int id);
    static void SaveClaimedSteelPass();
    static const std::vector<SteelPassItem>& GetClaimedItems(int carID);
    static void SaveClaimedItems(int carID, std::vector<SteelPassItem> granted);
    static std::string ClaimedItemsKey(int carID) { return claimedItemsKey + std::to_string(carID); }
    // Start-up: the claimed flags and every car's granted items from the store.
    static void LoadData();
    // Progress reset: claims and their records go, the purchase stays.
    static void ResetSteelPassData();
    // A fresh game's values (tests, the game's start).
    static void Reset();

    void Init();
    void PurchasePass();
    void SetActivateButton();
    void SetActivateButtonPosition();
    void SetActivateButtonText();
    void SetSteelPassWindow();
    void SetSteelPassItems();
    void SetSteelPassItem(int carID);
    const std::vector<SteelPassItem>& GetSteelPassData(int carID) const;
    void ShowInfoWindow(int carID);
    const std::string& GetCoinSprite(int32_t coins) const;
    const std::string& GetClaimMarkSprite(bool claimed) const { return claimMarkSprites[claimed ? 1 : 0]; }
    void SetGarageLamp();
    SteelPassUIObject* GetSteelPassUIObject(int carID) const;

private:
    static int CarCount();
    static std::vector<SteelPassItem> ReadClaimedItems(int carID);
    void OnPurchase();
    void NotEnoughGems();
    void PlaceInfoWindow();

    int languageListener = -1;
    int mapInitListener = -1;
    int placedForCar = -1;
};

} // namespace dh
