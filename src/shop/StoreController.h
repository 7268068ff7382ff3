#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "shop/StoreData.h"

namespace dh {

class Button;
class CoinAnimator;
class RectTransform;
class ScrollRect;
class StoreCard;
class Text;
class UIImage;

// The shop window of the menu: three categories in one horizontal scroll view (extra,
// coins, gems), the pack purchases with their confirmation windows, the coin doubler, the
// not-enough-gems window every gem purchase opens, the menu's coin and gem animators,
// the daily bonus and the badge on the shop buttons. Everything is bought with the
// game's own currencies.
class StoreController : public Component {
public:
    static constexpr std::string_view COINS_SMALL_PACK = "coins_small_pack";
    static constexpr std::string_view COINS_MEDIUM_PACK = "coins_medium_pack";
    static constexpr std::string_view COINS_LARGE_PACK = "coins_large_pack";
    static constexpr std::string_view COINS_HUGE_PACK = "coins_huge_pack";
    static constexpr std::string_view COINS_GIGANTIC_PACK = "coins_gigantic_pack";
    static constexpr std::string_view COINS_ULTIMATE_PACK = "coins_ultimate_pack";
    static constexpr std::string_view GEMS_SMALL_PACK = "gems_small_pack";
    static constexpr std::string_view GEMS_MEDIUM_PACK = "gems_medium_pack";
    static constexpr std::string_view GEMS_LARGE_PACK = "gems_large_pack";
    static constexpr std::string_view GEMS_HUGE_PACK = "gems_huge_pack";
    static constexpr std::string_view GEMS_GIGANTIC_PACK = "gems_gigantic_pack";
    static constexpr std::string_view GEMS_ULTIMATE_PACK = "gems_ultimate_pack";
    static constexpr const char* coinDoublerKey = "coinDoubler";
    static constexpr float windowHiddenY = 1350.0f;
    static constexpr float packWindowHiddenY = 1500.0f;
    static constexpr float notEnoughGemsHiddenY = 900.0f;
    // A short drag is enough to leave the current category.
    static constexpr float currentCategoryBonus = 0.15f;
    static constexpr float snapSpeed = 5.0f;
    static constexpr float categoryBarSeconds = 0.3f;
    static constexpr float chosenTitleY = 6.0f;

    static StoreController* I;
    static bool coinDoublerPurchased;

    // The coins and the gems pack windows share one shape.
    struct PackConfirmation {
        RectTransform* window = nullptr;
        UIImage* fader = nullptr;
        Text* price = nullptr;
        Text* title = nullptr;
        Text* value = nullptr;
        UIImage* picture = nullptr;
        GameObject* sparkles = nullptr;
        Button* confirmButton = nullptr;
        Button* cancelButton = nullptr;
    };

    StoreData data;
    int costCoinDoublerInGems = 0;

    RectTransform* window = nullptr;
    Button* closeButton = nullptr;
    ScrollRect* scrollRect = nullptr;
    std::vector<RectTransform*> groups;       // extra, coins, gems
    RectTransform* categoryBar = nullptr;
    std::vector<Text*> categoryTitles;        // extra, coins, gems; their objects are buttons
    Color categoryTitleColorON = Color::White();
    Color categoryTitleColorOFF = Color::White();

    std::vector<StoreCard*> allCards;         // bonus, doubler, six coin packs, six gem packs
    StoreCard* card_Bonus = nullptr;
    StoreCard* card_CashDoubler = nullptr;

    PackConfirmation coinsPack;
    PackConfirmation gemsPack;

    RectTransform* notEnoughGemsWindow = nullptr;
    UIImage* notEnoughGemsFader = nullptr;
    Button* notEnoughGemsCloseButton = nullptr;
    Button* notEnoughGemsShopButton = nullptr;

    CoinAnimator* coinAnimator = nullptr;
    CoinAnimator* gemAnimator = nullptr;

    Button* menuStoreButton = nullptr;
    Button* garageShopButton = nullptr;
    std::vector<GameObject*> menuStoreButtonShines;

    // Daily bonus and badge.
    Text* bonus_descText = nullptr;
    Text* bonusGrey_descText = nullptr;
    GameObject* dailyBonusGreen = nullptr;
    GameObject* dailyBonusGrey = nullptr;
    Text* nextInText_Bonus = nullptr;
    Text* nextInLabelText_Bonus = nullptr;
    GameObject* garageDailyRewardFrame = nullptr;
    GameObject* shopFrame = nullptr;
    GameObject* menuNotificationIcon = nullptr;
    GameObject* menuNotificationIcon2 = nullptr;
    Text* menuNotificationText = nullptr;
    Text* menuNotificationText2 = nullptr;

    int currentCategory = 0;
    std::array<float, 3> horizontalPositions{0.0f, 0.5f, 1.0f};
    bool scrollingManually = false;
    bool storeOpened = false;
    float clickedNormalizedX = 0.0f;
    std::string currentCoinsPackProductID;
    std::string currentGemsPackProductID;
    bool hasParticles = false;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Init();
    void ShowStore();
    void HideStore();
    bool IsWindowOpen(const RectTransform* shown) const;
    bool IsMoving(const RectTransform* moving) const;

    // The card buttons: a coins card asks for gems, a gems card for coins.
    void BuyPack(const std::string& productID);
    void TryShowCoinsPackConfirmationWindow(const std::string& productID);
    void ShowCoinsPackConfirmationWindow(const std::string& productID);
    void HideCoinsPackConfirmationWindow();
    void ConfirmCoinsPackConfirmationWindow();
    void BuyCoinsForGems(const std::string& productID);
    void TryShowGemsPackConfirmationWindow(const std::string& productID);
    void ShowGemsPackConfirmationWindow(const std::string& productID);
    void HideGemsPackConfirmationWindow();
    void ConfirmGemsPackConfirmationWindow();
    void BuyGemsForCoins(const std::string& productID);
    void BuyCashDoubler();

    void NotEnoughGemsWindowIn();
    void NotEnoughGemsWindowOut();
    void NotEnoughGemsShopClicked();

    void OnCategoryClicked(int category);
    void OnInputDown();
    void OnInputUp();
    void MoveCategoryBar(int category);
    // The point nearest the position, the current one counting 0.15 nearer; ties go to the
    // earliest.
    static int FindNearestConentPointIndex(const std::array<float, 3>& points, float position, int current);
    void RecomputeHorizontalPositions();

    void StopCoinAnimation();
    void EnableMenuShopButton(bool enable);
    void LanguageChanged();

    // Daily bonus.
    int GetDailyBonusCoins();
    void SetBonusBtn(bool tgl);
    void ClaimBonus();
    Routine BonusTimer();
    // Hook of the local notifications: schedules the reminder for the next bonus, called
    // right after every collection.
    void SetDailyBonusNotification();
    bool IsBonusAvailable() const;

    // Badge.
    void UpdateVykricnikNumber();
    Routine NotiIconRefreshTimerNumerator();

    // The doubler flag and the shop table back to a fresh start (tests, a new game).
    static void Reset();

private:
    void WireButtons();
    void SetBonusTexts();
    void SetCashDoublerCard();
    StoreCard* FindCard(std::string_view productID) const;
    void ShowPackConfirmation(PackConfirmation& pack, const std::string& productID);
    void HidePackConfirmation(PackConfirmation& pack);
    void ShowEveryCardParticle(bool show);
    void AnimateCoinsOrGems(const std::string& productID);
    void AnimateMenuCounter(bool gems, int from, int to);
    void RefreshGarageAfterCoins();
    void SetShines(bool on);
    void ExpireSeenMark();
    Routine MeasureLayoutOnce();

    RoutineHandle dailyGiftTimer;
    RoutineHandle notiIconRefreshTimer;
    bool refreshTimerSet = false;
    int barCategory = -1;
    int languageListener = -1;
};

} // namespace dh
