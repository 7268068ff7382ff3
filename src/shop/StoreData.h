#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dh {

// One pack of the shop: what it gives and what it costs in either currency.
struct StoreItem {
    std::string id;
    int value = 0;
    int costInGems = 0;
    int costInCoins = 0;
};

// The shop's authored table (data/store.json): the twelve packs, the daily bonus base and
// the doubler's price.
class StoreData {
public:
    std::vector<StoreItem> storeItems;
    int dailyBonusCoins = 0;
    int costCoinDoublerInGems = 0;

    // The field of the first item with this exact id; 0 and an error line when none has it.
    int GetItemValue(std::string_view itemID) const;
    int GetItemCostInGems(std::string_view itemID) const;
    int GetItemCostInCoins(std::string_view itemID) const;

    static StoreData Load(const std::string& path = "data/store");
    // A field that is missing or not a whole number of zero or more is logged with the file;
    // an item with such a field is left out, so it sells nothing rather than paying out.
    static StoreData Parse(std::string_view text, const std::string& file);

private:
    const StoreItem* Find(std::string_view itemID) const;
};

} // namespace dh
