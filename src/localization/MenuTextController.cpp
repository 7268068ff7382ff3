/*
 * Writes the current language's words on the menu's labels and then notifies the listeners. A
 * table covers the captions that copy a slot unchanged, while stage numbers and two fuel texts are
 * built in LabelTexts. SetTexts loads a language if none is loaded yet, collects the label and
 * text pairs, writes them and raises the event last. After a language change the slots must be
 * reloaded before SetTexts is called, since it only copies what they hold.
 */
#include "localization/MenuTextController.h"

#include <algorithm>
#include <utility>

#include "localization/TextManager.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/ui/Text.h"

namespace dh {

DH_REGISTER_COMPONENT(MenuTextController);

MenuTextController* MenuTextController::I = nullptr;
UIEvent<> MenuTextController::OnLanguageChange;

namespace {

// Matching is case-sensitive: this fits upper-cased texts, and a lower-case "(x)" would not be
// found.
constexpr std::string_view kMarker = "(X)";

struct Caption {
    const char* field;
    Text* MenuTextController::*label;
    const std::string* text;
};

using M = MenuTextController;
using T = TextManager;

const Caption kCaptions[] = {
    {"playText", &M::playText, &T::playText},
    {"mapText", &M::mapText, &T::mapText},
    {"tutorialGarageText", &M::tutorialGarageText, &T::garageText},
    {"mapGarageText", &M::mapGarageText, &T::garageText},
    {"mapSwipeText", &M::mapSwipeText, &T::mapSwipeText},
    {"questsTitle", &M::questsTitle, &T::quests},
    {"quitHeaderText", &M::quitHeaderText, &T::quitText},
    {"quitQuestionText", &M::quitQuestionText, &T::quitQuestionText},
    {"quitYesButtonText", &M::quitYesButtonText, &T::yesText},
    {"quitNoButtonText", &M::quitNoButtonText, &T::noText},
    {"shopDailyBonusGreenHeader", &M::shopDailyBonusGreenHeader, &T::dailyBonusText},
    {"shopDailyBonusGreyHeader", &M::shopDailyBonusGreyHeader, &T::dailyBonusText},
    {"shopCoinDoublerHeader", &M::shopCoinDoublerHeader, &T::coinDoublerText},
    {"shopSmallPackHeader", &M::shopSmallPackHeader, &T::smallPackText},
    {"shopGemsSmallPackHeader", &M::shopGemsSmallPackHeader, &T::smallPackText},
    {"shopMediumPackHeader", &M::shopMediumPackHeader, &T::mediumPackText},
    {"shopGemsMediumPackHeader", &M::shopGemsMediumPackHeader, &T::mediumPackText},
    {"shopLargePackHeader", &M::shopLargePackHeader, &T::largePackText},
    {"shopGemsLargePackHeader", &M::shopGemsLargePackHeader, &T::largePackText},
    {"shopUltimatePackHeader", &M::shopUltimatePackHeader, &T::SHOP_NEW_ITEM_2},
    {"shopGemsUltimatePackHeader", &M::shopGemsUltimatePackHeader, &T::SHOP_NEW_ITEM_2},
    {"shopGiganticPackHeader", &M::shopGiganticPackHeader, &T::SHOP_NEW_ITEM_3},
    {"shopGemsGiganticPackHeader", &M::shopGemsGiganticPackHeader, &T::SHOP_NEW_ITEM_3},
    {"shopHugePackHeader", &M::shopHugePackHeader, &T::SHOP_NEW_ITEM_4},
    {"shopGemsHugePackHeader", &M::shopGemsHugePackHeader, &T::SHOP_NEW_ITEM_4},
    {"shopButtonText", &M::shopButtonText, &T::shopText},
    {"resetProgressText", &M::resetProgressText, &T::resetProgressText},
    {"notEnoughCashShopButtonText", &M::notEnoughCashShopButtonText, &T::shopText},
    {"shopNotEnoughGemsShopBtn", &M::shopNotEnoughGemsShopBtn, &T::shopText},
    {"nextInTextBonus", &M::nextInTextBonus, &T::nextinText},
    {"collectBtnText", &M::collectBtnText, &T::collectText},
    {"menuTopBarDailyReward", &M::menuTopBarDailyReward, &T::INGAME_STUFF_1},
    {"shopNotEnoughGems", &M::shopNotEnoughGems, &T::notEnoughGemsText},
    {"shopNotEnoughGemsNeedMore", &M::shopNotEnoughGemsNeedMore, &T::NEW_PROMPT_1_2},
    {"fuelUpgrade_windowTitle", &M::fuelUpgrade_windowTitle, &T::FUEL_SHOP},
    {"fuelUpgrade_windowDoYouNeedMoreFuel", &M::fuelUpgrade_windowDoYouNeedMoreFuel, &T::DO_YOU_NEED_MORE_FUEL},
    {"fuelUpgrade_windowDesc2", &M::fuelUpgrade_windowDesc2, &T::FULLY_REFILL_YOUR_FUEL_TANK},
    {"fuelUpgrade_windowDesc3", &M::fuelUpgrade_windowDesc3, &T::PERMANENT_INSTALL_FUEL_TANK},
    {"fuelUpgrade_max", &M::fuelUpgrade_max, &T::maxedText},
    {"confirmWindow_text", &M::confirmWindow_text, &T::CONFIRM_PURCHASE},
};

std::string ReplaceAll(std::string text, std::string_view marker, std::string_view by)
{
    // The search resumes behind the inserted text, so a replacement that itself contained the
    // marker would not be replaced again and could not loop forever.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size())) {
        text.replace(at, marker.size(), by);
    }
    return text;
}

// Bytes of the UTF-8 character that starts at `at` (1 past the end or for a broken byte).
size_t CharacterLength(std::string_view text, size_t at)
{
    // Zero at the end keeps FuelHint's start position within the text when nothing follows the
    // last marker; substr throws for a start beyond the size.
    if (at >= text.size()) return 0;
    // Where char is signed, bytes from 0x80 up would be negative and pass as single-byte
    // characters without this cast.
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte alone decides: 0x20 gives 1, 0xD0 (a Cyrillic letter) gives 2 and 0xE2 gives
    // 3. A stray continuation byte counts as 1.
    const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A character cut off by the end of the text counts only the bytes that are there.
    return std::min(length, text.size() - at);
}

} // namespace

void MenuTextController::ReadProperties(PropertyReader& reader)
{
    for (const Caption& caption : kCaptions) reader.Ref(caption.field, this->*caption.label);
    reader.RefList("mapStageTexts", mapStageTexts);
    reader.Ref("fuelUpgrade_windowDesc1", fuelUpgrade_windowDesc1);
    reader.Ref("fuelUpgrade_windowHint", fuelUpgrade_windowHint);
    reader.Ref("notEnoughCashText", notEnoughCashText);
    reader.Ref("wantMoreText", wantMoreText);
    reader.Ref("questsBtn", questsBtn);
}

void MenuTextController::Awake()
{
    // The first controller to wake keeps the place; a later one does not replace it.
    if (!I) I = this;
}

void MenuTextController::OnDestroy()
{
    // Only the registered controller clears the pointer, so destroying a second one leaves the
    // first reachable.
    if (I == this) I = nullptr;
}

std::vector<LabelText> MenuTextController::LabelTexts() const
{
    std::vector<LabelText> out;
    const auto add = [&out](Text* label, std::string text) {
        if (label) out.push_back({label, std::move(text)});
    };
    for (const Caption& caption : kCaptions) add(this->*caption.label, *caption.text);
    // The number comes from the position in the list, so entry 0 reads stage 1. A null entry is
    // skipped without shifting the others: with entry 1 null, entry 2 still reads stage 3.
    for (size_t i = 0; i < mapStageTexts.size(); ++i) add(mapStageTexts[i], TextManager::stageText + " " + std::to_string(i + 1));
    add(fuelUpgrade_windowDesc1, ReplaceAll(TextManager::RECIEVE_FUEL, kMarker, "25"));
    add(fuelUpgrade_windowHint, FuelHint(TextManager::RECHARGES_EVERY_MINUTES));
    return out;
}

void MenuTextController::SetTexts()
{
    TextManager::EnsureLanguage();
    // LabelTexts returns a temporary list of copies, so moving the words out leaves the slots
    // intact for the next call.
    for (LabelText& caption : LabelTexts()) caption.label->text = std::move(caption.text);
    // Raised after the labels are written, so a listener already finds the slots and these
    // captions in the new language.
    if (OnLanguageChange.ListenerCount() > 0) OnLanguageChange.Invoke();
}

std::string MenuTextController::FuelHint(std::string_view recharges)
{
    const size_t first = recharges.find(kMarker);
    const size_t last = recharges.rfind(kMarker);
    // With no marker both searches give npos, and with a single one both give the same position;
    // either way the text is returned unchanged.
    if (first == std::string_view::npos || first == last) {
        Log::Warning("the fuel refill text has no two (X) markers: " + std::string(recharges));
        return std::string(recharges);
    }
    // Two separate matches of the marker cannot overlap, so last is at least three past first and
    // the length does not go below zero.
    const std::string_view between = recharges.substr(first + kMarker.size(), last - first - kMarker.size());
    const size_t afterMarker = last + kMarker.size();
    // Drops the one character behind the last marker, whatever its width in bytes. For "(X) FUEL
    // EVERY (X) MINUTES" the markers are at 0 and 15, between is " FUEL EVERY " and rest starts at
    // 19 with "MINUTES". Words ahead of the first marker do not reach the result.
    const std::string_view rest = recharges.substr(afterMarker + CharacterLength(recharges, afterMarker));
    return "<color=#AFBD19>+1</color><sprite=0><color=#A58569>" + std::string(between) + "</color> 5 " + std::string(rest);
}

void MenuTextController::Reset()
{
    // Clears only the shared state; the labels of a controller that still exists stay bound.
    I = nullptr;
    OnLanguageChange.RemoveAllListeners();
}

} // namespace dh
