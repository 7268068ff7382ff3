#pragma once
#include <map>

#include "core/CarUpgrade.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace dh {

class Button;
class CoinAnimator;
class RectTransform;
class Text;

// The window that slides in over the garage when a card is open: the kind's name,
// description and the buy button. It remembers what was bought while it was open so the
// garage car can fit those parts when it closes.
class UpgradeWindow : public Component {
public:
    static UpgradeWindow* I;
    static constexpr float hiddenY = 1350.0f;

    RectTransform* window = nullptr;
    Text* headerText = nullptr;
    Text* upgradeInfoText = nullptr;
    Text* buyButtonText = nullptr;
    Button* closeButton = nullptr;
    Button* buyButton = nullptr;
    GameObject* buyButtonPulsingAlpha = nullptr;
    Button* fullScreenButton = nullptr;
    CoinAnimator* coinAnimator = nullptr;
    Color maxColor = Color::FromHex(0xC2B59B);
    Color normalColor = Color::White();
    CarUpgrade carUpgrade = CarUpgrade::Turbo;
    std::map<CarUpgrade, int> purchasedUpgrades;
    bool visible = false;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowUpgradeWindow(float delay, bool silent);
    void HideUpgradeWindow(float delay, bool silent);
    void SetUpgradeWindowText();
    void SetUpgradeWindowText(CarUpgrade kind);
    // Fills the window for a kind: kind, texts and buy button.
    void ShowKind(CarUpgrade kind);
    void SetBuyButton();
    void BuyUpgrade();
    void AnimateCarUpgrades();
    bool IsMoving() const;

private:
    int languageListener = -1;
};

} // namespace dh
