/*
 * Keeps the game's texts in static slots, filled from the table for one language at a time.
 * InitLanguage takes the saved index or else the device language, ChangeLanguage takes a given
 * index, and both set up LocalizationManager before LoadTexts copies its words into the slots.
 * Slots are overwritten in place, so the caption tables that hold their addresses stay valid. A
 * language change does not redraw labels or save the choice; those are separate calls.
 */
#include "localization/TextManager.h"

#include "localization/LocalizationManager.h"
#include "localization/TextCase.h"
#include "platform/log/Log.h"
#include "platform/store/Prefs.h"

namespace dh {

namespace {

struct SlotBinding {
    std::string* slot;
    std::string_view key;
    bool upper;
};

// The slot list is expanded with these two macros, and the one a slot uses decides whether its
// text is upper-cased.
#define DH_UPPER_BINDING(slot, key) {&TextManager::slot, LString::key, true},
#define DH_ASIS_BINDING(slot, key) {&TextManager::slot, LString::key, false},
const SlotBinding kBindings[] = {DH_TEXT_SLOTS(DH_UPPER_BINDING, DH_ASIS_BINDING)};
#undef DH_UPPER_BINDING
#undef DH_ASIS_BINDING

const std::string kEmpty;

std::string NumberedKey(std::string_view prefix, int number, std::string_view suffix = {})
{
    return std::string(prefix) + std::to_string(number) + std::string(suffix);
}

// The last word of the map hint in the window's pale colour.
std::string ColourLastWord(const std::string& text)
{
    const size_t lastSpace = text.rfind(' ');
    if (lastSpace == std::string::npos) return text;
    std::string coloured = text;
    // The tag goes in ahead of the last space, so "A B" keeps a space on both sides of it. It is
    // not closed, so the colour runs to the end of the text.
    coloured.insert(lastSpace, " <color=#C2B59B>");
    return coloured;
}

} // namespace

void TextManager::InitLanguage()
{
    initialised = true;
    const Prefs& prefs = Prefs::Current();
    const int saved = prefs.GetInt(languageIdxKey, -1);
    // The default of -1 fails the range check. HasKey tells a missing entry, which is normal, from
    // a stored number out of range, which is logged below.
    if (prefs.HasKey(languageIdxKey) && saved >= 0 && saved < languageCount) {
        languageIdx = saved;
        LocalizationManager::i().init(languages[static_cast<size_t>(languageIdx)]);
    } else {
        if (prefs.HasKey(languageIdxKey)) {
            Log::Warning("saved language " + std::to_string(saved) + " is not one of ours; using the device language");
        }
        const std::string deviceLanguage = LocalizationManager::GetApplicationSystemLanguage();
        LocalizationManager::i().init(deviceLanguage);
        // An unknown device language gives index 0 here, while init above falls back to "en".
        languageIdx = GetLanguageIndex(deviceLanguage);
    }
    LoadTexts();
    Log::Info(std::string("language: ") + std::string(languages[static_cast<size_t>(languageIdx)]));
}

void TextManager::EnsureLanguage()
{
    if (!initialised) InitLanguage();
}

void TextManager::ChangeLanguage(int index)
{
    if (index < 0 || index >= languageCount) {
        Log::Warning("no language " + std::to_string(index) + "; the language stays");
        return;
    }
    // Without this a later EnsureLanguage would run InitLanguage and replace the choice with the
    // saved or device language.
    initialised = true;
    languageIdx = index;
    LocalizationManager::i().init(languages[static_cast<size_t>(index)]);
    LoadTexts();
}

void TextManager::SaveLanguageIdx() { Prefs::Current().SetInt(languageIdxKey, languageIdx); }

void TextManager::LoadTexts()
{
    for (const SlotBinding& binding : kBindings) {
        *binding.slot = binding.upper ? GetTextUpperCase(binding.key) : GetTextOriginalCasing(binding.key);
    }
    LoadBuiltTexts();
}

void TextManager::LoadBuiltTexts()
{
    for (int k = 0; k < carUpgradeKinds; ++k) {
        // Keys count from 1 and the array from 0, so kind 0 reads the key that ends in 1.
        upgradeNameTexts[static_cast<size_t>(k)] = GetTextUpperCase(NumberedKey(LString::upgradePrefix, k + 1));
        upgradeInfoTexts[static_cast<size_t>(k)] =
            GetTextUpperCase(NumberedKey(LString::upgradePrefix, k + 1, LString::upgradeInfoSuffix));
    }
    for (int i = 0; i < LString::tipCount; ++i) tips[static_cast<size_t>(i)] = GetTextUpperCase(NumberedKey(LString::tipPrefix, i + 1));
    CHEST_WINDOW_COLLECT = GetTextOriginalCasing(LString::CHEST_WINDOW_COLLECT) + "  <sprite=0>";
    CHEST_WINDOW_TRACK = ColourLastWord(GetTextOriginalCasing(LString::CHEST_WINDOW_TRACK));
    const std::string gems = GetTextOriginalCasing(LString::NOT_ENOUGH_GEMS_WANT_MORE);
    const size_t stop = gems.find('.');
    notEnoughGemsText = gems.substr(0, stop);
    // "No gems. Want more?" splits into "No gems" and " Want more?", without the stop but with the
    // space. With no stop the first part is the whole text; the check is needed because npos + 1
    // wraps to 0 and would copy it all again.
    wantMoreGemsText = stop == std::string::npos ? std::string() : gems.substr(stop + 1);
}

std::string TextManager::GetTextUpperCase(std::string_view key)
{
    const LocalizationManager& table = LocalizationManager::i();
    return TextCase::ToUpper(table.GetText(key), table.currentLanguage());
}

std::string TextManager::GetTextOriginalCasing(std::string_view key) { return LocalizationManager::i().GetText(key); }

std::string TextManager::GetTextWithValue(std::string_view key, std::string_view value)
{
    std::string line = GetTextOriginalCasing(key);
    // Replaces the first marker only; a line without one is returned as it is.
    if (const size_t at = line.find("(x)"); at != std::string::npos) line.replace(at, 3, value);
    return line;
}

int TextManager::GetLanguageIndex(std::string_view languageName)
{
    // Starts at 1 because 0 is the answer both for the first language and for a name not found.
    for (int index = 1; index < languageCount; ++index) {
        if (languages[static_cast<size_t>(index)] == languageName) return index;
    }
    return 0;
}

const std::string& TextManager::GetUpgradeName(CarUpgrade upgrade)
{
    // The check keeps a value that is no upgrade kind from indexing past the array.
    return IsUpgradeKind(upgrade) ? upgradeNameTexts[static_cast<size_t>(upgrade)] : kEmpty;
}

const std::string& TextManager::GetUpgradeInfo(CarUpgrade upgrade)
{
    return IsUpgradeKind(upgrade) ? upgradeInfoTexts[static_cast<size_t>(upgrade)] : kEmpty;
}

void TextManager::Reset()
{
    // The bindings do not reach the texts made in LoadBuiltTexts, so those are cleared one by one
    // below; a new built text needs its own line here.
    for (const SlotBinding& binding : kBindings) binding.slot->clear();
    CHEST_WINDOW_COLLECT.clear();
    CHEST_WINDOW_TRACK.clear();
    notEnoughGemsText.clear();
    wantMoreGemsText.clear();
    upgradeNameTexts = {};
    upgradeInfoTexts = {};
    tips = {};
    languageIdx = 0;
    // Makes the next EnsureLanguage choose and load a language again.
    initialised = false;
    LocalizationManager::Reset();
}

} // namespace dh
