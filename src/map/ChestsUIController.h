#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace dh {

class Text;

// Fills every card's section chest counters and chest panel, and the garage's counter of
// the current section.
class ChestsUIController : public Component {
public:
    static ChestsUIController* I;

    std::string chestsPanelNormal;
    std::string chestsPanelGreyscale;
    Color brownNormalColor = Color::FromHex(0x5E514A);
    Color claimedProgressColor = Color::FromHex(0x95A637);
    Color claimedRewardColor = Color::FromHex(0xC2B59B);
    Text* garageChestText = nullptr;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateUI();
    void UpdateGarageText();

    // "2/3 <sprite=0>": found of placed, with the chest picture.
    static std::string CountText(int collected, int total);
};

} // namespace dh
