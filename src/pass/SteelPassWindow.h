#pragma once
#include <string>
#include <vector>

#include "pass/SteelPassData.h"
#include "platform/scene/Component.h"

namespace dh {

class Button;
class RectTransform;
class SteelPassWindowItemUIObject;
class Text;
class UIImage;

// The purchase window: what the track gives the selected car, and the buy button.
class SteelPassWindow : public Component {
public:
    static SteelPassWindow* I;
    static constexpr float faderAlpha = 0.65f;

    RectTransform* window = nullptr;
    Button* buyButton = nullptr;
    Text* buyButtonText = nullptr;
    Button* closeButton = nullptr;
    Text* infoText = nullptr;
    Text* rewardInfoText = nullptr;
    GameObject* windowItemsHolder = nullptr;
    GameObject* itemTemplate = nullptr;
    UIImage* fader = nullptr;
    std::vector<SteelPassWindowItemUIObject*> windowItems;
    int upgradesCount = 0;
    bool areCoinsInPass = false;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    void SetWindow();
    void SetBuyButton();
    void ShowWindow();
    void HideWindow(bool silent);
    void OnLanguageChange();
    bool IsOpen() const;
    bool IsMoving() const;

    // The reward line: the text for a bundle with or without coins, "[]" the upgrade count.
    static std::string RewardInfo(int upgradesCount, bool areCoinsInPass);
    static void CountBundle(const std::vector<SteelPassItem>& items, int& upgradesCount, bool& areCoinsInPass);

private:
    float HiddenY() const;

    int languageListener = -1;
};

} // namespace dh
