#pragma once
#include <vector>

#include "core/CarUpgrade.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIEvent.h"

namespace dh {

class HorizontalLayoutGroup;
class UpgradeUIObject;

// The garage's bar of eight upgrade cards, one per kind, for the current car.
class UpgradePanelController : public Component {
public:
    static UpgradePanelController* I;
    // Raised once when the bar has been laid out, then cleared.
    static UIEvent<> OnInit;

    UpgradeUIObject* previewUIObject = nullptr;
    HorizontalLayoutGroup* upgradeUIObjectHLG = nullptr;
    std::vector<UpgradeUIObject*> upgradeUIObjects;  // index = CarUpgrade
    int activeUpgrade = -1;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    void Init();
    void SetUpgradeUIObjects();
    UpgradeUIObject* GetUpgradeUIObject(CarUpgrade kind) const;
    void SetUpgradeUIObject(CarUpgrade kind);
    void SetUpgradesPriceColor();
    void SetElementsAfterCoinsAdded();
    UpgradeUIObject* ActiveCard() const;

    static void Reset();

private:
    Routine FreezeLayoutAndReport();
};

} // namespace dh
