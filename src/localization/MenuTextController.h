#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "localization/LabelText.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIEvent.h"

namespace dh {

class Text;

// Writes the menu's fixed captions from the text slots, at set-up and after every
// language change, then tells the open windows to read their texts again.
class MenuTextController : public Component {
public:
    static MenuTextController* I;
    // Raised at the end of every SetTexts; windows add themselves while they are open.
    static UIEvent<> OnLanguageChange;

    Text* playText = nullptr;
    Text* mapText = nullptr;
    Text* tutorialGarageText = nullptr;
    Text* mapGarageText = nullptr;
    Text* mapSwipeText = nullptr;
    Text* questsTitle = nullptr;
    Text* quitHeaderText = nullptr;
    Text* quitQuestionText = nullptr;
    Text* quitYesButtonText = nullptr;
    Text* quitNoButtonText = nullptr;
    Text* shopDailyBonusGreenHeader = nullptr;
    Text* shopDailyBonusGreyHeader = nullptr;
    Text* shopCoinDoublerHeader = nullptr;
    Text* shopSmallPackHeader = nullptr;
    Text* shopGemsSmallPackHeader = nullptr;
    Text* shopMediumPackHeader = nullptr;
    Text* shopGemsMediumPackHeader = nullptr;
    Text* shopLargePackHeader = nullptr;
    Text* shopGemsLargePackHeader = nullptr;
    Text* shopUltimatePackHeader = nullptr;
    Text* shopGemsUltimatePackHeader = nullptr;
    Text* shopGiganticPackHeader = nullptr;
    Text* shopGemsGiganticPackHeader = nullptr;
    Text* shopHugePackHeader = nullptr;
    Text* shopGemsHugePackHeader = nullptr;
    Text* shopButtonText = nullptr;
    Text* resetProgressText = nullptr;
    Text* notEnoughCashShopButtonText = nullptr;
    Text* shopNotEnoughGemsShopBtn = nullptr;
    Text* nextInTextBonus = nullptr;
    Text* collectBtnText = nullptr;
    std::vector<Text*> mapStageTexts;
    Text* menuTopBarDailyReward = nullptr;
    Text* shopNotEnoughGems = nullptr;
    Text* shopNotEnoughGemsNeedMore = nullptr;
    Text* fuelUpgrade_windowTitle = nullptr;
    Text* fuelUpgrade_windowDoYouNeedMoreFuel = nullptr;
    Text* fuelUpgrade_windowDesc1 = nullptr;
    Text* fuelUpgrade_windowDesc2 = nullptr;
    Text* fuelUpgrade_windowDesc3 = nullptr;
    Text* fuelUpgrade_windowHint = nullptr;
    Text* fuelUpgrade_max = nullptr;
    Text* confirmWindow_text = nullptr;
    // Captions authored in the scene; no slot writes them.
    Text* notEnoughCashText = nullptr;
    Text* wantMoreText = nullptr;
    Text* questsBtn = nullptr;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    void SetTexts();
    // Every label this controller fills, with the text it gets in the current language.
    std::vector<LabelText> LabelTexts() const;

    // The fuel window's refill hint from the upper-cased "(X) … every (X) …" text: a green
    // "+1", the fuel icon, the words between the markers in brown, then "5" and the rest.
    static std::string FuelHint(std::string_view recharges);

    static void Reset();
};

} // namespace dh
