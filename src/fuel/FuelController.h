#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace dh {

class Button;
class RectTransform;
class Text;
class UIImage;

// The menu's fuel tank: the gauge beside the play button, the refill of one unit every
// five minutes of wall-clock time, the fuel window with its three cards and their
// confirmation, the guided first refill, and the notification for a full tank.
class FuelController : public Component {
public:
    enum class ConfirmationType { Fuel = 0, Refill = 1, Upgrade = 2 };

    static FuelController* I;
    static constexpr const char* DATE_TIME_FORMAT = "MM'/'dd'/'yy H:mm:ss";
    static constexpr const char* lastRewardKey = "LastRegularFuelRewardDateTime";
    static constexpr const char* onboardingKey = "FuelOnboardingCompleted";
    static constexpr const char* fullNotificationIdKey = "FuelFullLastNotifID";
    static constexpr const char* fullNotificationTextKey = "FuelNotifTextIndex";
    static constexpr const char* maxText = "<color=#D7BC7F>MAX";
    static constexpr int fuelPerPurchase = 25;
    static constexpr int refillMinutes = 5;
    static constexpr float windowHiddenY = 1350.0f;
    static constexpr float confirmWindowHiddenY = 900.0f;

    // The menu gauge.
    RectTransform* menuDisplay = nullptr;
    UIImage* fuelTankProgressBar = nullptr;
    Text* fuelCostText = nullptr;
    Text* fuelTankTextLeft = nullptr;
    Text* fuelTankTextRight = nullptr;
    std::vector<GameObject*> menuTanks;
    std::vector<GameObject*> menuPlusButtonExtenders;
    Button* plusButton = nullptr;
    // The fuel window.
    RectTransform* window = nullptr;
    UIImage* fader = nullptr;
    Button* closeButton = nullptr;
    std::vector<GameObject*> windowTanks;
    Button* btn1 = nullptr;
    Button* btn2 = nullptr;
    Button* btn3 = nullptr;
    UIImage* btn1Image = nullptr;
    UIImage* btn2Image = nullptr;
    Text* btn1Text = nullptr;
    Text* btn2Text = nullptr;
    Text* btn3Text = nullptr;
    Text* card2Value = nullptr;
    GameObject* card3Content = nullptr;
    GameObject* card3Maxed = nullptr;
    RectTransform* refillCard = nullptr;
    // The confirmation window.
    RectTransform* confirmWindow = nullptr;
    UIImage* confirmWindowFader = nullptr;
    GameObject* confirmWindow_fuelContent = nullptr;
    GameObject* confirmWindow_refillContent = nullptr;
    GameObject* confirmWindow_upgradeContent = nullptr;
    std::vector<GameObject*> confirmWindow_tanks;  // entry L: the tank reached from level L
    Text* confirmWindow_refill_valueText = nullptr;
    Text* confirmWindow_buttonText = nullptr;
    Button* confirmButton = nullptr;
    UIImage* confirmButtonImage = nullptr;
    Button* confirmCancelButton = nullptr;
    RectTransform* confirmationCard = nullptr;
    // The onboarding.
    RectTransform* onboardingParent = nullptr;
    UIImage* onboardingFader1 = nullptr;
    UIImage* onboardingHand = nullptr;

    int costFuelInCoins = 150;
    int costRefillInGems = 20;
    std::vector<int> fuelTankUpgradeCost{300, 500};
    std::vector<Color> confirmBtnFontColors{Color::White(), Color::White()};
    std::vector<std::string> confirmBtnBackgrounds;
    Color costColorAffordable = Color::FromHex(0x95A637);
    Color costColorUnaffordable = Color::FromHex(0xE0452B);

    ConfirmationType confirmationType = ConfirmationType::Fuel;
    std::optional<RoutineHandle> regularFuelRewardTimer;
    bool onboardingInProgress = false;
    bool canClickConfirm = false;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool OnboardingCompleted() const;
    void SetOnboardingCompleted(bool completed);
    // The saved time of the last refill step; now when it is missing or unreadable.
    DateTime LastRegularFuelRewardDateTime() const;
    void SetLastRegularFuelRewardDateTimeToNow(std::optional<DateTime> dt = std::nullopt);

    void ClickedPlayWithoutFuel();
    void ClickedPlusBtn();
    void UpdateUI();
    void UpdateUI_Menu();
    void UpdateUI_Window();
    void DoCurrentFuelTextHighlightAnimation();
    // One step of the refill routine: whole five-minute steps since the saved time.
    void GrantRegularFuel();

    void BtnClicked_Fuel();
    void BtnClicked_Refill();
    void BtnClicked_Upgrade();
    void ShowWindow();
    void HideWindow(bool silent);
    void ShowConfirmationWindow();
    void HideConfirmationWindow();
    void ConfirmationWindowConfirmClicked();
    void SetShopBtnInteractable(bool vl);
    void SetFuelFullNotification();

    bool IsWindowOpen() const;
    bool IsConfirmationWindowOpen() const;
    bool IsWindowMoving() const;
    bool IsConfirmationWindowMoving() const;

    // The gauge's fill for fuel of capacity: a little over or under so the bar's rounded
    // end reads right beside the half mark.
    static float GaugeFill(int fuel, int capacity);
    static void Reset();

private:
    struct Lifted {
        GameObject* parent = nullptr;
        int sibling = 0;
    };

    Routine RegularFuelTimerIEnumerator();
    void WireButtons();
    void SaveRefillTimeIfMissing();
    void ApplyPurchase();
    int ConfirmationPrice() const;
    void NotEnoughGems();
    void SetCardButton(Button* button, UIImage* image, Text* label, bool full, const std::string& price);

    void Onboarding_Start();
    void Onboarding_ClickedPlus();
    void Onboarding_OpenedWindow();
    void Onboarding_RefillClicked();
    void Onboarding_ConfirmationWindowOpened();
    void Onboarding_RefillConfirmClicked();
    Lifted Lift(RectTransform& item);
    static void PutBack(RectTransform& item, const Lifted& place);
    void PointHandAt(const RectTransform& target);
    void HandOut(bool hideAfter);

    Lifted menuDisplayPlace;
    Lifted refillCardPlace;
    Lifted confirmationCardPlace;
    int languageListener = -1;
};

} // namespace dh
