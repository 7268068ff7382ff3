#include "core/GameData.h"
#include "core/TableLoader.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "localization/LocalizationManager.h"
#include "localization/TextCase.h"
#include "localization/TextManager.h"

namespace dh::fuzz {

int TextTable(const uint8_t* data, size_t size)
{
    StartQuietly();
    TextManager::Reset();
    LocalizationManager& table = LocalizationManager::i();
    for (std::string_view code : LocalizationManager::languages) table.localizedContent[std::string(code)];
    table.LoadTable(AsText(data, size));
    // What the screens do with every text: the slots, and upper case in its own language.
    TextManager::LoadTexts();
    for (const auto& [code, texts] : table.localizedContent) {
        for (const auto& [key, text] : texts) TextCase::ToUpper(text, code);
    }
    return 0;
}

int FuelCosts(const uint8_t* data, size_t size)
{
    StartQuietly();
    constexpr size_t sections = 36;
    constexpr int32_t authored = 7;
    GameData gameData;
    gameData.sourceFile = "data/GameData.json";
    gameData.fuelCosts.assign(sections, authored);
    gameData.defaultFuelCostsJSON = std::string(AsText(data, size));
    TableLoader::FillFuelCosts(gameData);
    // No run costs less than nothing, and the table keeps its shape.
    Require(gameData.fuelCosts.size() == sections);
    for (int32_t cost : gameData.fuelCosts) Require(cost >= 0);
    return 0;
}

} // namespace dh::fuzz
