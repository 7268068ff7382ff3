/*
 * Gives the text table's keys compile-time names, so a mistyped name fails to build instead of
 * failing as a lookup at run time. A single macro list holds each name with its key, and LString
 * expands it twice: once into named constants and once into an array for code that has to walk
 * through them. Both come from the same rows in the same order, so they cannot drift apart. Adding
 * a text means adding one row, with a backslash on every row but the last. A few further keys are
 * put together at run time from the prefixes at the end.
 */
#pragma once
#include <array>
#include <string_view>

namespace dh {

// Every text key of the text table, one constant each. Most are named like their key;
// the English-sentence keys are keys too, never shown as they stand.
#define DH_LSTRING_KEYS(X) \
    X(INTRO, "INTRO") \
    X(MAP, "MAP") \
    X(GARAGE, "GARAGE") \
    X(PLAY2, "PLAY2") \
    X(SETTINGS, "SETTINGS") \
    X(LANGUAGE, "LANGUAGE") \
    X(INSTRUCTIONS, "INSTRUCTIONS") \
    X(DESC, "DESC") \
    X(UPG_1, "UPG_1") \
    X(UPG_2, "UPG_2") \
    X(UPG_3, "UPG_3") \
    X(UPG_4, "UPG_4") \
    X(UPG_5, "UPG_5") \
    X(UPG_6, "UPG_6") \
    X(UPG_7, "UPG_7") \
    X(UPG_8, "UPG_8") \
    X(UPG_1_DESC, "UPG_1_DESC") \
    X(UPG_2_DESC, "UPG_2_DESC") \
    X(UPG_3_DESC, "UPG_3_DESC") \
    X(UPG_4_DESC, "UPG_4_DESC") \
    X(UPG_5_DESC, "UPG_5_DESC") \
    X(UPG_6_DESC, "UPG_6_DESC") \
    X(UPG_7_DESC, "UPG_7_DESC") \
    X(UPG_8_DESC, "UPG_8_DESC") \
    X(PAUSE, "PAUSE") \
    X(RESUME, "RESUME") \
    X(RESTART, "RESTART") \
    X(FAIL_1, "FAIL_1") \
    X(FAIL_2, "FAIL_2") \
    X(FAIL_3, "FAIL_3") \
    X(FAIL_4, "FAIL_4") \
    X(STAGE, "STAGE") \
    X(CHECKPOINT, "CHECKPOINT") \
    X(STAGE_COMPLETED, "STAGE_COMPLETED") \
    X(LOCKED, "LOCKED") \
    X(TO_UNLOCK, "TO_UNLOCK") \
    X(UNLOCKED, "UNLOCKED") \
    X(RESULT_1, "RESULT_1") \
    X(RESULT_2, "RESULT_2") \
    X(RESULT_3, "RESULT_3") \
    X(RESULT_4, "RESULT_4") \
    X(TURBO_INSTR_1, "TURBO_INSTR_1") \
    X(TURBO_INSTR_2, "TURBO_INSTR_2") \
    X(TURBO_INSTR_3, "TURBO_INSTR_3") \
    X(OUTRO, "OUTRO") \
    X(ENDGAME, "ENDGAME") \
    X(SKIP, "SKIP") \
    X(SHOP, "SHOP") \
    X(DAILY_BONUS, "DAILY_BONUS") \
    X(SMALL_PACK, "SMALL_PACK") \
    X(MEDIUM_PACK, "MEDIUM_PACK") \
    X(LARGE_PACK, "LARGE_PACK") \
    X(DOUBLER, "DOUBLER") \
    X(DOUBLER_DESC, "DOUBLER_DESC") \
    X(PURCHASED, "PURCHASED") \
    X(OWNED, "OWNED") \
    X(REMOVE_ADS, "REMOVE_ADS") \
    X(QUIT, "QUIT") \
    X(AREYOUSURE, "AREYOUSURE") \
    X(LIKEIT, "LIKEIT") \
    X(GIVEUS5, "GIVEUS5") \
    X(RATETHEGAME, "RATETHEGAME") \
    X(RATEUS, "RATEUS") \
    X(END, "END") \
    X(NEXT_IN, "NEXT_IN") \
    X(DAILYBONUSNOTIFICATION, "DAILYBONUSNOTIFICATION") \
    X(DONTMISSTHECHANCE, "DONTMISSTHECHANCE") \
    X(DAILYBONUS, "DAILYBONUS") \
    X(COLLECT, "COLLECT") \
    X(VIEWADTORECEIVEREWARD, "VIEWADTORECEIVEREWARD") \
    X(WELCOMEOFFER, "WELCOMEOFFER") \
    X(ENDSIN, "ENDSIN") \
    X(BUY, "BUY") \
    X(MORELEVELSCOMINGSOON, "MORELEVELSCOMINGSOON") \
    X(HOLD, "HOLD") \
    X(NEXT, "NEXT") \
    X(ENDGAME2, "ENDGAME2") \
    X(COMFIRM_RESET, "COMFIRM_RESET") \
    X(RESET_PROGRESS, "RESET_PROGRESS") \
    X(YES, "YES") \
    X(NO, "NO") \
    X(COMINGSOON, "COMINGSOON") \
    X(PASS_INFO, "PASS_INFO") \
    X(PASS_REWARD_INFO_1, "PASS_REWARD_INFO_1") \
    X(PASS_REWARD_INFO_2, "PASS_REWARD_INFO_2") \
    X(NOT_PURCHASED_STEEL_PASS_INFO, "NOT_PURCHASED_STEEL_PASS_INFO") \
    X(STEEL_PASS_REWARDS_NOT_UNLOCKED_INFO, "STEEL_PASS_REWARDS_NOT_UNLOCKED_INFO") \
    X(CLAIM, "CLAIM") \
    X(COINS, "COINS") \
    X(ACTIVATE, "ACTIVATE") \
    X(NO_INTERNET, "NO_INTERNET") \
    X(NO_INTERNET_DEALS, "NO_INTERNET_DEALS") \
    X(RESTORE, "RESTORE") \
    X(WANT_MORE, "WANT_MORE") \
    X(NOT_ENOUGH_CASH, "NOT_ENOUGH_CASH") \
    X(COMPLETED, "COMPLETED") \
    X(PLEASE_CHECK_INTERNET, "PLEASE_CHECK_INTERNET") \
    X(CHECK_YOUR_INTERNET, "CHECK_YOUR_INTERNET") \
    X(NO_INTERNET_CONNECTION, "NO_INTERNET_CONNECTION") \
    X(INGAME_STUFF_1, "INGAME_STUFF_1") \
    X(INGAME_STUFF_2, "INGAME_STUFF_2") \
    X(INGAME_STUFF_3, "INGAME_STUFF_3") \
    X(INGAME_STUFF_4, "INGAME_STUFF_4") \
    X(INGAME_STUFF_5, "INGAME_STUFF_5") \
    X(INGAME_STUFF_6, "INGAME_STUFF_6") \
    X(INGAME_STUFF_7, "INGAME_STUFF_7") \
    X(SHOP_NEW_ITEM_1, "SHOP_NEW_ITEM_1") \
    X(SHOP_NEW_ITEM_2, "SHOP_NEW_ITEM_2") \
    X(SHOP_NEW_ITEM_3, "SHOP_NEW_ITEM_3") \
    X(SHOP_NEW_ITEM_4, "SHOP_NEW_ITEM_4") \
    X(NEW_PROMPT_1, "NEW_PROMPT_1") \
    X(NEW_PROMPT_1_2, "NEW_PROMPT_1_2") \
    X(NEW_PROMPT_2, "NEW_PROMPT_2") \
    X(NEW_PROMPT_3, "NEW_PROMPT_3") \
    X(NEW_PROMPT_4, "NEW_PROMPT_4") \
    X(NEW_PROMPT_5, "NEW_PROMPT_5") \
    X(NEW_PROMPT_6, "NEW_PROMPT_6") \
    X(NEW_PROMPT_7, "NEW_PROMPT_7") \
    X(NOTIF_DAILY_BONUS_1, "NOTIF_DAILY_BONUS_1") \
    X(NOTIF_DAILY_BONUS_2, "NOTIF_DAILY_BONUS_2") \
    X(NOTIF_DAILY_BONUS_3, "NOTIF_DAILY_BONUS_3") \
    X(SHOP_DISCOUNT_1, "SHOP_DISCOUNT_1") \
    X(SHOP_DISCOUNT_2, "SHOP_DISCOUNT_2") \
    X(NOTIF_DAILY_ADS_1, "NOTIF_DAILY_ADS_1") \
    X(NOTIF_DAILY_ADS_2, "NOTIF_DAILY_ADS_2") \
    X(NOTIF_DAILY_ADS_3, "NOTIF_DAILY_ADS_3") \
    X(NOTIF_RETENTION, "NOTIF_RETENTION") \
    X(NOTIF_TANK_REFILL_1_TITLE, "NOTIF_TANK_REFILL_1_TITLE") \
    X(NOTIF_TANK_REFILL_2_TITLE, "NOTIF_TANK_REFILL_2_TITLE") \
    X(NOTIF_TANK_REFILL_3_TITLE, "NOTIF_TANK_REFILL_3_TITLE") \
    X(NOTIF_TANK_REFILL_1_TEXT, "NOTIF_TANK_REFILL_1_TEXT") \
    X(NOTIF_TANK_REFILL_2_TEXT, "NOTIF_TANK_REFILL_2_TEXT") \
    X(NOTIF_TANK_REFILL_3_TEXT, "NOTIF_TANK_REFILL_3_TEXT") \
    X(NOTIF_QUEST_4_TITLE, "NOTIF_QUEST_4_TITLE") \
    X(NOTIF_QUEST_5_TITLE, "NOTIF_QUEST_5_TITLE") \
    X(NOTIF_QUEST_6_TITLE, "NOTIF_QUEST_6_TITLE") \
    X(NOTIF_QUEST_4_TEXT, "NOTIF_QUEST_4_TEXT") \
    X(NOTIF_QUEST_5_TEXT, "NOTIF_QUEST_5_TEXT") \
    X(NOTIF_QUEST_6_TEXT, "NOTIF_QUEST_6_TEXT") \
    X(NOTIF_SPECIAL_OFFER_1, "NOTIF_SPECIAL_OFFER_1") \
    X(NOTIF_SPECIAL_OFFER_2, "NOTIF_SPECIAL_OFFER_2") \
    X(NOTIF_SPECIAL_OFFER_3, "NOTIF_SPECIAL_OFFER_3") \
    X(NOTIF_SPECIAL_OFFER_4, "NOTIF_SPECIAL_OFFER_4") \
    X(LEFT_ADSCONTEXT, "LEFT_ADSCONTEXT") \
    X(GET_IT_NOW, "GET_IT_NOW") \
    X(EXTRA, "EXTRA") \
    X(GEMS, "GEMS") \
    X(PLAY, "PLAY1") \
    X(LEVEL_COMPLETED, "Level completed") \
    X(CHESTS_HIT, "Chests hit") \
    X(CHEST_FOUND, "Chests found") \
    X(CHESTS_COLLECTED, "Chests collected") \
    X(CHEST_WINDOW_COLLECT, "Collect all to recieve reward") \
    X(CHEST_WINDOW_TRACK, "Track your progress on the map") \
    X(MAP_SWIPE, "Swipe to see every level") \
    X(QUEST_MAIN, "Collect quest points for rewards!") \
    X(QUEST_DISTANCE, "Drive (x)m") \
    X(QUEST_SPEED, "Achieve speed (x)") \
    X(QUEST_CRATES, "Break (x) crates") \
    X(QUEST_BARRELS_1, "Explode (x) barrels") \
    X(QUEST_BARRELS_2, "Explode (x) green barrels") \
    X(QUEST_BARRELS_3, "Explode (x) floating barrels") \
    X(QUEST_ZOMBIES_1, "Kill (x) zombies") \
    X(QUEST_ZOMBIES_2, "Kill (x) big zombies") \
    X(QUEST_ZOMBIES_3, "Catch (x) falling zombies") \
    X(QUEST_ZOMBIES_4, "Shoot (x) zombies") \
    X(QUEST_EXTRA_1, "Do a front flip in air") \
    X(QUEST_EXTRA_2, "Do a back flip in air") \
    X(QUEST_EXTRA_3, "Fly for (x) seconds") \
    X(QUEST_EXTRA_4, "Shoot the boss with ammo") \
    X(QUEST_EXTRA_5, "Kill (x) zombies with saw") \
    X(QUEST_EXTRA_6, "Finish any stage without using turbo") \
    X(QUEST_ONBOARDING_1, "Kill (x) zombies") \
    X(QUEST_ONBOARDING_2, "Break (x) crates") \
    X(QUEST_ONBOARDING_3, "Drive (x)m") \
    X(REPLACE_QUEST, "Replace quest") \
    X(quests, "Quests") \
    X(CLAIMED, "Claimed") \
    X(REWARD, "Reward") \
    X(DO_YOU_WANT_TO_GET_NEW_QUEST, "Do you want to get a new quest?") \
    X(DO_YOU_WANT_TO_REPLACE_THIS_QUEST, "Do you want to replace this quest?") \
    X(NEXT_QUEST, "Next quest") \
    X(FUEL_COST, "Fuel cost") \
    X(FUEL_SHOP, "Fuel shop") \
    X(DO_YOU_NEED_MORE_FUEL, "Do you need more fuel?") \
    X(RECIEVE_FUEL, "Receive (x) fuel") \
    X(FULLY_REFILL_YOUR_FUEL_TANK, "Fully refill your fuel tank") \
    X(PERMANENT_INSTALL_FUEL_TANK, "Fuel tank upgrade and free refill") \
    X(RECHARGES_EVERY_MINUTES, "(x) recharges every (x) minutes") \
    X(ADS_REMAINING_TODAY, "(x) remaining today") \
    X(MAXED, "Maxed!") \
    X(GHOST_AHEAD, "GHOST_AHEAD") \
    X(GHOST_BEHIND, "GHOST_BEHIND") \
    X(NOT_ENOUGH_GEMS_WANT_MORE, "Not enough gems. Need more?") \
    X(CONFIRM_PURCHASE, "Confirm purchase") \
    X(PROGRESS_RESTORED, "PROGRESS_RESTORED") \
    X(EXPORT_SAVE, "EXPORT_SAVE") \
    X(IMPORT_SAVE, "IMPORT_SAVE") \
    X(SAVE_EXPORTED, "SAVE_EXPORTED") \
    X(SAVE_EXPORT_FAILED, "SAVE_EXPORT_FAILED") \
    X(SAVE_IMPORTED, "SAVE_IMPORTED") \
    X(SAVE_IMPORT_REFUSED, "SAVE_IMPORT_REFUSED")

// Holds only static constexpr members, so it is used as LString::NAME and needs no object. Such
// members are implicitly inline, which lets many source files include the header without a
// separate definition. The views point at string literals, which live as long as the program, so
// they can be kept and passed on freely. Constant names must be unique or the struct does not
// compile, while keys may repeat: QUEST_ZOMBIES_1 and QUEST_ONBOARDING_1 both hold "Kill (x)
// zombies".
struct LString {
// Turns one row of the list into one member. The semicolon belongs to this macro because the list
// puts nothing between its rows; the array's macro further down ends in a comma for the same
// reason. Both helpers are undefined straight after use, so their names do not leak into the files
// that include this header, whereas the list macro itself stays defined.
#define DH_LSTRING_CONSTANT(name, key) static constexpr std::string_view name = key;
    // The row X(PLAY, "PLAY1") becomes a constant PLAY whose value is "PLAY1", so a name and its
    // key can differ. The key is what identifies the text, and its exact spelling matters:
    // correcting the English in "Collect all to recieve reward" here alone would make it a
    // different key. Keys such as "Drive (x)m" contain "(x)" as the mark for a number, and
    // RECHARGES_EVERY_MINUTES has two of them.
    DH_LSTRING_KEYS(DH_LSTRING_CONSTANT)
#undef DH_LSTRING_CONSTANT

    // Every constant in declaration order (a key shared by two constants appears twice).
#define DH_LSTRING_ENTRY(name, key) std::string_view(key),
    static constexpr std::array all{DH_LSTRING_KEYS(DH_LSTRING_ENTRY)};
#undef DH_LSTRING_ENTRY

    // Keys built by concatenation rather than named by a constant.
    static constexpr int tipCount = 16;
    // No row of the list begins with this prefix, so the tip keys do not appear in the array
    // above, and code that walks the array to cover every text has to add them itself. The prefix
    // already ends in the underscore, so only the number is appended to it.
    static constexpr std::string_view tipPrefix = "TIP_";
    // Followed by a number it gives an upgrade's key: "UPG_" and 3 make "UPG_3". The list has rows
    // for 1 to 8, so unlike the tips these keys also exist as constants and are part of the array;
    // a number outside that range makes a key the list does not have.
    static constexpr std::string_view upgradePrefix = "UPG_";
    // Goes after the number, not after the prefix: "UPG_", 3 and "_DESC" make "UPG_3_DESC", the
    // partner of "UPG_3". It brings its own leading underscore, so none is added between the
    // parts. The rows named UPG_1_DESC to UPG_8_DESC must keep this pattern, or the built key no
    // longer matches them.
    static constexpr std::string_view upgradeInfoSuffix = "_DESC";
};

} // namespace dh
