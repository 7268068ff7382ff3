/*
 * Turns the shop's JSON table into pack records and answers lookups of a pack's value and prices
 * by its id. Load reads the file and hands the text to Parse, which sends every number through
 * ReadCount and keeps only items whose three numbers all pass. The getters share one search and
 * answer 0 for an unknown id, so only the log tells that from a pack whose number really is 0.
 */
#include "shop/StoreData.h"

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace dh {

namespace {

// Leaves out untouched on failure, so the caller's default stands. A JSON 2.5 or "5" is refused,
// and so is 3000000000, which would not fit an int. The object must already be known to be a JSON
// object.
bool ReadCount(const nlohmann::json& object, const char* field, int& out, const std::string& where)
{
    const auto it = object.find(field);
    if (it == object.end() || !it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > INT32_MAX) {
        Log::Error(where + ": '" + field + "' must be a whole number of 0 or more");
        return false;
    }
    out = it->get<int>();
    return true;
}

} // namespace

// Points into storeItems, so the result holds only until that vector changes. Of two items with
// one id, the earlier wins.
const StoreItem* StoreData::Find(std::string_view itemID) const
{
    for (const StoreItem& item : storeItems) {
        if (item.id == itemID) return &item;
    }
    return nullptr;
}

int StoreData::GetItemValue(std::string_view itemID) const
{
    if (const StoreItem* item = Find(itemID)) return item->value;
    Log::Error("Item not found, returning 0 value! " + std::string(itemID));
    return 0;
}

int StoreData::GetItemCostInGems(std::string_view itemID) const
{
    if (const StoreItem* item = Find(itemID)) return item->costInGems;
    Log::Error("Item not found, returning 0 gems! " + std::string(itemID));
    return 0;
}

int StoreData::GetItemCostInCoins(std::string_view itemID) const
{
    if (const StoreItem* item = Find(itemID)) return item->costInCoins;
    Log::Error("Item not found, returning 0 gems! " + std::string(itemID));
    return 0;
}

StoreData StoreData::Load(const std::string& path)
{
    const std::string file = path + ".json";
    const std::optional<std::string> text = Resources::ReadText(file);
    if (!text) {
        Log::Error(file + ": the shop table is missing; the shop sells nothing");
        return {};
    }
    return Parse(*text, file);
}

StoreData StoreData::Parse(std::string_view text, const std::string& file)
{
    StoreData data;
    // With exceptions off, malformed text gives a discarded value, which the object check below
    // also catches.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Log::Error(file + ": not a JSON object; the shop sells nothing");
        return data;
    }
    // A bad number here stays 0 and the packs still load.
    ReadCount(root, "dailyBonusCoins", data.dailyBonusCoins, file);
    ReadCount(root, "costCoinDoublerInGems", data.costCoinDoublerInGems, file);
    const auto items = root.find("storeItems");
    if (items == root.end() || !items->is_array()) {
        Log::Error(file + ": 'storeItems' must be an array");
        return data;
    }
    for (size_t i = 0; i < items->size(); ++i) {
        const nlohmann::json& entry = (*items)[i];
        const std::string where = file + ": storeItems[" + std::to_string(i) + "]";
        StoreItem item;
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            Log::Error(where + ": needs a text 'id'");
            continue;
        }
        item.id = entry["id"].get<std::string>();
        // Every field is read, so each bad one is reported.
        bool complete = ReadCount(entry, "value", item.value, where);
        // ReadCount stands left of &&, since a false complete on that side would skip the call.
        complete = ReadCount(entry, "costInGems", item.costInGems, where) && complete;
        complete = ReadCount(entry, "costInCoins", item.costInCoins, where) && complete;
        if (complete) data.storeItems.push_back(std::move(item));
    }
    return data;
}

} // namespace dh
