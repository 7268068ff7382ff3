/*
 * Holds the game's words in the chosen language as static strings that code reads by name, with no
 * object to create. One table of slot, key and casing describes the plain slots; it takes two
 * macros, so the same rows can be expanded to declare the strings and, with other macros, to fill
 * them. Texts that do not fit a row are separate members. The strings start empty, so the language
 * must be initialised before a screen copies one, and a copy does not follow a later language
 * change.
 */
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/CarUpgrade.h"
#include "localization/LString.h"

namespace dh {

// The slots every screen reads its words from, each filled from one key after start-up
// and after every language change: upper-cased (UPPER) or as written (ASIS).
#define DH_TEXT_SLOTS(UPPER, ASIS) \
    UPPER(COMPLETED, COMPLETED) \
    UPPER(PLEASE_CHECK_INTERNET, PLEASE_CHECK_INTERNET) \
    UPPER(CHECK_YOUR_INTERNET, CHECK_YOUR_INTERNET) \
    UPPER(NO_INTERNET_CONNECTION, NO_INTERNET_CONNECTION) \
    UPPER(INGAME_STUFF_1, INGAME_STUFF_1) \
    UPPER(INGAME_STUFF_2, INGAME_STUFF_2) \
    UPPER(INGAME_STUFF_3, INGAME_STUFF_3) \
    UPPER(INGAME_STUFF_4, INGAME_STUFF_4) \
    UPPER(INGAME_STUFF_5, INGAME_STUFF_5) \
    UPPER(INGAME_STUFF_6, INGAME_STUFF_6) \
    UPPER(INGAME_STUFF_7, INGAME_STUFF_7) \
    UPPER(SHOP_NEW_ITEM_1, SHOP_NEW_ITEM_1) \
    UPPER(SHOP_NEW_ITEM_2, SHOP_NEW_ITEM_2) \
    UPPER(SHOP_NEW_ITEM_3, SHOP_NEW_ITEM_3) \
    UPPER(SHOP_NEW_ITEM_4, SHOP_NEW_ITEM_4) \
    UPPER(NEW_PROMPT_1, NEW_PROMPT_1) \
    UPPER(NEW_PROMPT_1_2, NEW_PROMPT_1_2) \
    UPPER(NEW_PROMPT_2, NEW_PROMPT_2) \
    UPPER(NEW_PROMPT_3, NEW_PROMPT_3) \
    UPPER(NEW_PROMPT_4, NEW_PROMPT_4) \
    UPPER(NEW_PROMPT_5, NEW_PROMPT_5) \
    UPPER(NEW_PROMPT_6, NEW_PROMPT_6) \
    UPPER(NEW_PROMPT_7, NEW_PROMPT_7) \
    UPPER(SHOP_DISCOUNT_1, SHOP_DISCOUNT_1) \
    UPPER(SHOP_DISCOUNT_2, SHOP_DISCOUNT_2) \
    UPPER(LEFT_ADSCONTEXT, LEFT_ADSCONTEXT) \
    UPPER(EXTRA, EXTRA) \
    UPPER(GEMS, GEMS) \
    ASIS(NOTIF_DAILY_BONUS_1, NOTIF_DAILY_BONUS_1) \
    ASIS(NOTIF_DAILY_BONUS_2, NOTIF_DAILY_BONUS_2) \
    ASIS(NOTIF_DAILY_BONUS_3, NOTIF_DAILY_BONUS_3) \
    ASIS(NOTIF_DAILY_ADS_1, NOTIF_DAILY_ADS_1) \
    ASIS(NOTIF_DAILY_ADS_2, NOTIF_DAILY_ADS_2) \
    ASIS(NOTIF_DAILY_ADS_3, NOTIF_DAILY_ADS_3) \
    ASIS(NOTIF_RETENTION, NOTIF_RETENTION) \
    ASIS(NOTIF_TANK_REFILL_1_TITLE, NOTIF_TANK_REFILL_1_TITLE) \
    ASIS(NOTIF_TANK_REFILL_2_TITLE, NOTIF_TANK_REFILL_2_TITLE) \
    ASIS(NOTIF_TANK_REFILL_3_TITLE, NOTIF_TANK_REFILL_3_TITLE) \
    ASIS(NOTIF_TANK_REFILL_1_TEXT, NOTIF_TANK_REFILL_1_TEXT) \
    ASIS(NOTIF_TANK_REFILL_2_TEXT, NOTIF_TANK_REFILL_2_TEXT) \
    ASIS(NOTIF_TANK_REFILL_3_TEXT, NOTIF_TANK_REFILL_3_TEXT) \
    ASIS(NOTIF_QUEST_4_TITLE, NOTIF_QUEST_4_TITLE) \
    ASIS(NOTIF_QUEST_5_TITLE, NOTIF_QUEST_5_TITLE) \
    ASIS(NOTIF_QUEST_6_TITLE, NOTIF_QUEST_6_TITLE) \
    ASIS(NOTIF_QUEST_4_TEXT, NOTIF_QUEST_4_TEXT) \
    ASIS(NOTIF_QUEST_5_TEXT, NOTIF_QUEST_5_TEXT) \
    ASIS(NOTIF_QUEST_6_TEXT, NOTIF_QUEST_6_TEXT) \
    ASIS(NOTIF_SPECIAL_OFFER_1, NOTIF_SPECIAL_OFFER_1) \
    ASIS(NOTIF_SPECIAL_OFFER_2, NOTIF_SPECIAL_OFFER_2) \
    ASIS(NOTIF_SPECIAL_OFFER_3, NOTIF_SPECIAL_OFFER_3) \
    ASIS(NOTIF_SPECIAL_OFFER_4, NOTIF_SPECIAL_OFFER_4) \
    ASIS(GET_IT_NOW, GET_IT_NOW) \
    UPPER(playText, PLAY) \
    UPPER(mapText, MAP) \
    UPPER(stageText, STAGE) \
    UPPER(maxedText, MAXED) \
    UPPER(settingsText, SETTINGS) \
    UPPER(quitText, QUIT) \
    UPPER(quitQuestionText, AREYOUSURE) \
    UPPER(yesText, YES) \
    UPPER(noText, NO) \
    UPPER(garageText, GARAGE) \
    UPPER(rateUsText, RATEUS) \
    UPPER(likeItText, LIKEIT) \
    UPPER(giveUs5Text, GIVEUS5) \
    UPPER(introText, INTRO) \
    UPPER(outroText, OUTRO) \
    UPPER(nextText, NEXT) \
    UPPER(holdText, HOLD) \
    UPPER(endGameText, ENDGAME) \
    UPPER(endText, END) \
    UPPER(nextinText, NEXT_IN) \
    UPPER(dailyBonusText, DAILYBONUS) \
    UPPER(smallPackText, SMALL_PACK) \
    UPPER(mediumPackText, MEDIUM_PACK) \
    UPPER(largePackText, LARGE_PACK) \
    UPPER(coinDoublerText, DOUBLER) \
    UPPER(coinDoublerDescriptionText, DOUBLER_DESC) \
    UPPER(shopText, SHOP) \
    UPPER(collectText, COLLECT) \
    UPPER(purchasedText, PURCHASED) \
    UPPER(moreLevelsComingSoonText, MORELEVELSCOMINGSOON) \
    UPPER(commingSoonText, COMINGSOON) \
    UPPER(resetProgressText, RESET_PROGRESS) \
    UPPER(resetConfirmText, COMFIRM_RESET) \
    UPPER(endgame2Text, ENDGAME2) \
    UPPER(turboWindow1Text, TURBO_INSTR_1) \
    UPPER(turboWindow2Text, TURBO_INSTR_2) \
    UPPER(turboWindow3Text, TURBO_INSTR_3) \
    UPPER(stageCompletedText, STAGE_COMPLETED) \
    UPPER(levelCompletedText, LEVEL_COMPLETED) \
    UPPER(distanceText, RESULT_1) \
    UPPER(zombiesHitsText, RESULT_2) \
    UPPER(chestsHitText, CHESTS_HIT) \
    UPPER(totalCoinsText, RESULT_4) \
    UPPER(adText, VIEWADTORECEIVEREWARD) \
    UPPER(pauseText, PAUSE) \
    UPPER(restartText, RESTART) \
    UPPER(resumeText, RESUME) \
    UPPER(outOfFuelText, FAIL_1) \
    UPPER(outOfTurboText, FAIL_2) \
    UPPER(tooSlowText, FAIL_3) \
    UPPER(welcomeOfferText, WELCOMEOFFER) \
    UPPER(endsInText, ENDSIN) \
    UPPER(buyText, BUY) \
    UPPER(passInfo, PASS_INFO) \
    UPPER(passRewardInfo1, PASS_REWARD_INFO_1) \
    UPPER(passRewardInfo2, PASS_REWARD_INFO_2) \
    UPPER(notPurchasedSteelPassInfo, NOT_PURCHASED_STEEL_PASS_INFO) \
    UPPER(steelPassRewardsNotUnlocked, STEEL_PASS_REWARDS_NOT_UNLOCKED_INFO) \
    UPPER(claim, CLAIM) \
    UPPER(coins, COINS) \
    UPPER(activate, ACTIVATE) \
    UPPER(mapSwipeText, MAP_SWIPE) \
    UPPER(noInternetText, NO_INTERNET) \
    UPPER(noInternetDealsText, NO_INTERNET_DEALS) \
    UPPER(viewAdToDoubleReward, VIEWADTORECEIVEREWARD) \
    UPPER(quests, quests) \
    UPPER(CLAIMED, CLAIMED) \
    UPPER(REWARD, REWARD) \
    UPPER(FUEL_COST, FUEL_COST) \
    UPPER(FUEL_SHOP, FUEL_SHOP) \
    UPPER(DO_YOU_NEED_MORE_FUEL, DO_YOU_NEED_MORE_FUEL) \
    UPPER(RECIEVE_FUEL, RECIEVE_FUEL) \
    UPPER(FULLY_REFILL_YOUR_FUEL_TANK, FULLY_REFILL_YOUR_FUEL_TANK) \
    UPPER(PERMANENT_INSTALL_FUEL_TANK, PERMANENT_INSTALL_FUEL_TANK) \
    UPPER(RECHARGES_EVERY_MINUTES, RECHARGES_EVERY_MINUTES) \
    UPPER(ADS_REMAINING_TODAY, ADS_REMAINING_TODAY) \
    UPPER(CONFIRM_PURCHASE, CONFIRM_PURCHASE) \
    ASIS(dailyBonusNotificationText, DAILYBONUSNOTIFICATION) \
    ASIS(dontMissTheChanceText, DONTMISSTHECHANCE) \
    ASIS(CHESTS_FOUND, CHEST_FOUND) \
    ASIS(CHESTS_COLLECTED, CHESTS_COLLECTED) \
    ASIS(QUEST_MAIN, QUEST_MAIN) \
    ASIS(QUEST_DISTANCE, QUEST_DISTANCE) \
    ASIS(QUEST_SPEED, QUEST_SPEED) \
    ASIS(QUEST_CRATES, QUEST_CRATES) \
    ASIS(QUEST_BARRELS_1, QUEST_BARRELS_1) \
    ASIS(QUEST_BARRELS_2, QUEST_BARRELS_2) \
    ASIS(QUEST_BARRELS_3, QUEST_BARRELS_3) \
    ASIS(QUEST_ZOMBIES_1, QUEST_ZOMBIES_1) \
    ASIS(QUEST_ZOMBIES_2, QUEST_ZOMBIES_2) \
    ASIS(QUEST_ZOMBIES_3, QUEST_ZOMBIES_3) \
    ASIS(QUEST_ZOMBIES_4, QUEST_ZOMBIES_4) \
    ASIS(QUEST_EXTRA_1, QUEST_EXTRA_1) \
    ASIS(QUEST_EXTRA_2, QUEST_EXTRA_2) \
    ASIS(QUEST_EXTRA_3, QUEST_EXTRA_3) \
    ASIS(QUEST_EXTRA_4, QUEST_EXTRA_4) \
    ASIS(QUEST_EXTRA_5, QUEST_EXTRA_5) \
    ASIS(QUEST_EXTRA_6, QUEST_EXTRA_6) \
    ASIS(QUEST_ONBOARDING_1, QUEST_ZOMBIES_1) \
    ASIS(QUEST_ONBOARDING_2, QUEST_CRATES) \
    ASIS(QUEST_ONBOARDING_3, QUEST_DISTANCE) \
    ASIS(REPLACE_QUEST, REPLACE_QUEST) \
    ASIS(DO_YOU_WANT_TO_GET_NEW_QUEST, DO_YOU_WANT_TO_GET_NEW_QUEST) \
    ASIS(DO_YOU_WANT_TO_REPLACE_THIS_QUEST, DO_YOU_WANT_TO_REPLACE_THIS_QUEST) \
    ASIS(NEXT_QUEST, NEXT_QUEST)

// The chosen language and the static text slots filled from it.
class TextManager {
public:
    // Fixes the length of languages: a ninth name without raising this fails to compile, while
    // raising it without adding a name leaves an empty entry at the end.
    static constexpr int languageCount = 8;
    // A language is known by its position here: English is 0, Russian 6 and Turkish 7, the
    // numbering GetLanguageIndex answers with. Add new names at the end, since moving one changes
    // which language an existing index means.
    static constexpr std::array<std::string_view, languageCount> languages{
        "English", "German", "Spanish", "French", "Italian", "Portuguese", "Russian", "Turkish"};
    static constexpr std::string_view languageIdxKey = "languageIdx";
    // A rich-text tag that draws a picture inside a line. Its leading space parts it from the
    // number before it, as in CountText, and being a string_view it is wrapped in std::string
    // there before being joined with +.
    static constexpr std::string_view coinTMP = " <sprite=0>";
    // The same form with picture 1. Gem rewards carry it, and a claimed chest panel puts it after
    // its count in place of coinTMP, so "3/3" keeps its numbers and changes its picture.
    static constexpr std::string_view gemTMP = " <sprite=1>";

    // Index into languages, from 0 to languageCount - 1. The slots are plain strings with no link
    // to this number, so assigning it alone leaves the old words in place until the texts are
    // loaded again.
    static inline int languageIdx = 0;

// Makes one string member from a row and drops the key, which matters only when the slot is
// filled. UPPER(playText, PLAY) becomes a static inline std::string named playText; inline lets
// every source file that includes this header share that one string.
#define DH_TEXT_SLOT(slot, key) static inline std::string slot;
    // One macro serves both casings, because upper-cased and as-written slots are declared alike.
    // Slot names must be unique, as they become members, but keys may repeat: adText and
    // viewAdToDoubleReward both take VIEWADTORECEIVEREWARD. The macro ends in its own semicolon,
    // so the rows need no separator.
    DH_TEXT_SLOTS(DH_TEXT_SLOT, DH_TEXT_SLOT)
#undef DH_TEXT_SLOT
    // Built from their keys (LoadTexts).
    static inline std::string CHEST_WINDOW_COLLECT;
    static inline std::string CHEST_WINDOW_TRACK;
    static inline std::string notEnoughGemsText;
    static inline std::string wantMoreGemsText;
    // One entry for each upgrade kind, sized by carUpgradeKinds so that the array grows with the
    // kinds; an entry that is not filled stays an empty string.
    static inline std::array<std::string, carUpgradeKinds> upgradeNameTexts;
    static inline std::array<std::string, carUpgradeKinds> upgradeInfoTexts;
    static inline std::array<std::string, LString::tipCount> tips;
    // Kept for the screens that name them; no key fills them.
    static inline std::string restoreText;
    // Unlike the arrays above, this starts with no elements, so a reader must check its size
    // before indexing.
    static inline std::vector<std::string> QUEST_TITLES;

    // Start-up: the saved language, else the device's (not saved), then the slots.
    static void InitLanguage();
    // InitLanguage once for runs that did not start at the splash.
    static void EnsureLanguage();
    // index follows the order of languages, so its range is 0 to 7; GetLanguageIndex turns a
    // language name into one.
    static void ChangeLanguage(int index);
    static void SaveLanguageIdx();
    static void LoadTexts();

    static std::string GetTextUpperCase(std::string_view key);
    static std::string GetTextOriginalCasing(std::string_view key);
    // A sentence in its own casing with its "(x)" replaced by value.
    static std::string GetTextWithValue(std::string_view key, std::string_view value);
    // "German" 1 … "Turkish" 7; anything else 0 (English).
    static int GetLanguageIndex(std::string_view languageName);
    // Gives a reference where the lookups above give a copy; a caller that must keep the words
    // through a language change should store its own string.
    static const std::string& GetUpgradeName(CarUpgrade upgrade);
    static const std::string& GetUpgradeInfo(CarUpgrade upgrade);

    // Every slot empty, English, not initialised (tests, a fresh run).
    static void Reset();

private:
    // Separate from the table because a row can express one slot from one key and nothing more.
    static void LoadBuiltTexts();
    // Static like the slots, so it lasts from scene to scene; it lets EnsureLanguage be called
    // more than once without starting the language again.
    static inline bool initialised = false;
};

} // namespace dh
