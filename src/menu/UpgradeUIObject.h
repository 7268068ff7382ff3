#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/CarUpgrade.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace dh {

class Button;
class RectTransform;
class Text;
class UIImage;

// One upgrade card of the garage bar: the kind's icon for the current car, a segment per
// level with the bought ones coloured, and the next price or "MAX". Touching it lifts it
// and opens the upgrade window on its kind. A ninth card in the window mirrors the open one.
class UpgradeUIObject : public Component {
public:
    static constexpr float openedY = -100.0f;
    static constexpr float closedY = -140.0f;

    CarUpgrade carUpgrade = CarUpgrade::Turbo;
    std::vector<UIImage*> upgradeBarImgs;
    UIImage* backgroundImg = nullptr;
    UIImage* upgradeImg = nullptr;
    UIImage* glowImg = nullptr;
    Text* upgradePriceText = nullptr;
    // [0] not bought, [1] bought, [2] next to buy, [3] all of them once maxed.
    std::array<Color, 4> barColors{Color::FromHex(0x3A302A), Color::FromHex(0x95A637), Color::FromHex(0xD7BC7F),
                                   Color::FromHex(0xE8B923)};
    std::array<std::string, 2> backgroundSprites;  // [0] opened, [1] closed
    Button* button = nullptr;
    Color basicTextColor = Color::White();
    Color maxTextColor = Color::FromHex(0xE8B923);
    GameObject* inverseMask = nullptr;
    int upgradedBarIndex = -1;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;

    void Set(bool animateLastUpgrade);
    void OnClick();
    void OpenUpgrade();
    void CloseUpgrade();
    void BuyAnimation();
    void Disable();
    void SetUpgradeIcon();
    void SetUpgradePriceAttribs();
    void StartActiveLineAnim();
    void StopActiveLineAnim();

    bool IsPreview() const;
    RectTransform& rectTransform() const;

private:
    void MirrorInto(UpgradeUIObject& preview, bool animateLastUpgrade);
    void MoveCardTo(float y);
    static void ShowInverseMasks(bool show);
};

} // namespace dh
