/*
 * Reads the reward bundle of a car and the price of the track from JSON tables. Load finds the
 * text and passes it to Parse, which checks each field separately, logs what it cannot use and
 * puts a harmless value in its place, so callers get a usable object and no error code. Items and
 * coins are matched by position, which is why a bad entry is replaced and not skipped.
 */
#include "pass/SteelPassData.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace dh {

using nlohmann::json;

namespace {

std::optional<json> ReadObject(std::string_view text, const std::string& file)
{
    // The last argument turns exceptions off: broken text gives a discarded value, which the next
    // line tests. An array or a bare number parses but is refused as well.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error(file + ": not a JSON object, using built-in defaults");
        return std::nullopt;
    }
    return doc;
}

std::optional<std::string> ReadTable(const std::string& path, std::string& file)
{
    // Set before the read, so the caller has the name even when reading fails. The path
    // "pass/car_3" becomes "data/pass/car_3.json".
    file = "data/" + path + ".json";
    std::optional<std::string> text = Resources::ReadText(file);
    if (!text) Log::Error(file + ": cannot be read, using built-in defaults");
    return text;
}

// The text in what continues the sentence after the field name, as in "field 'coins' is missing or
// not a list".
void Problem(const std::string& file, const std::string& field, const std::string& what)
{
    Log::Error(file + ": field '" + field + "' " + what);
}

// A wrong kind turns the item into a coin item, so it still pays its coins and never
// reaches an upgrade array with a bad index.
SteelPassItem ReadItem(const json& entry, const std::string& file, const std::string& field)
{
    SteelPassItem item;
    // The order of the tests matters: looking up a key on a constant JSON value requires that the
    // key exists, so the type and both keys are checked before any value is read.
    if (!entry.is_object() || !entry.contains("carUpgrade") || !entry.contains("amount") ||
        !entry["carUpgrade"].is_number_integer() || !entry["amount"].is_number_integer()) {
        Problem(file, field, "is not {\"carUpgrade\": n, \"amount\": n}, paying its coins instead");
        return item;
    }
    const int kind = entry["carUpgrade"].get<int>();
    // None is a valid entry, a coin item. An unknown kind is logged and leaves the item at None,
    // but its amount is still read below.
    if (kind == static_cast<int>(CarUpgrade::None) || IsUpgradeKind(static_cast<CarUpgrade>(kind))) {
        item.carUpgrade = static_cast<CarUpgrade>(kind);
    } else {
        Problem(file, field, "names the upgrade kind " + std::to_string(kind) + ", paying its coins instead");
    }
    item.amount = entry["amount"].get<int32_t>();
    if (item.amount < 0) {
        Problem(file, field, "has a negative amount, using 0");
        item.amount = 0;
    }
    return item;
}

// Gives one item per entry, even for an unusable one, so item i stays beside coins[i]. A missing
// list gives an empty result.
std::vector<SteelPassItem> ReadItems(const json& doc, const char* name, const std::string& file)
{
    std::vector<SteelPassItem> items;
    const auto found = doc.find(name);
    if (found == doc.end() || !found->is_array()) {
        Problem(file, name, "is missing or not a list");
        return items;
    }
    for (size_t i = 0; i < found->size(); ++i) {
        items.push_back(ReadItem((*found)[i], file, std::string(name) + "[" + std::to_string(i) + "]"));
    }
    return items;
}

std::vector<int32_t> ReadCoins(const json& doc, const std::string& file)
{
    std::vector<int32_t> coins;
    const auto found = doc.find("coins");
    if (found == doc.end() || !found->is_array()) {
        Problem(file, "coins", "is missing or not a list");
        return coins;
    }
    for (const json& entry : *found) {
        // Compared as 64-bit before narrowing: 3000000000 is above INT32_MAX and becomes 0 instead
        // of wrapping. The list [100, -5, "x"] is read as 100, 0, 0, with every later entry still
        // in its place.
        const bool usable = entry.is_number_integer() && entry.get<int64_t>() >= 0 && entry.get<int64_t>() <= INT32_MAX;
        if (!usable) Problem(file, "coins", "holds " + entry.dump() + ", using 0");
        coins.push_back(usable ? entry.get<int32_t>() : 0);
    }
    return coins;
}

// An unknown field, such as a misspelled name, only causes a warning; the rest of the table is
// still used.
void ReportUnknown(const json& doc, const std::string& file, std::initializer_list<std::string_view> known)
{
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) Log::Warning(file + ": unknown field '" + it.key() + "' ignored");
    }
}

} // namespace

// An index past the end is logged under the bundle's source file and pays nothing.
int32_t SteelPassData::CoinsOf(size_t index) const
{
    if (index < coins.size()) return coins[index];
    Log::Error(sourceFile + ": no coins for item " + std::to_string(index) + ", paying 0");
    return 0;
}

SteelPassData SteelPassData::Load(const std::string& path)
{
    std::string file;
    std::optional<std::string> text = ReadTable(path, file);
    if (text) return Parse(*text, file);
    SteelPassData data;
    // The empty bundle still carries its file name, so later messages from CoinsOf can name the
    // table.
    data.sourceFile = file;
    return data;
}

// Text that is not a JSON object gives an empty bundle with carID 0. Otherwise one bad field does
// not stop the others from being read.
SteelPassData SteelPassData::Parse(std::string_view text, const std::string& file)
{
    SteelPassData data;
    data.sourceFile = file;
    const std::optional<json> doc = ReadObject(text, file);
    if (!doc) return data;
    if (doc->contains("carID") && (*doc)["carID"].is_number_integer()) data.carID = (*doc)["carID"].get<int32_t>();
    else Problem(file, "carID", "is missing or not a whole number, using 0");
    data.steelPassItemsV1 = ReadItems(*doc, "steelPassItemsV1", file);
    // The second list is optional: without it both versions show the first.
    data.steelPassItemsV2 = doc->contains("steelPassItemsV2") ? ReadItems(*doc, "steelPassItemsV2", file) : data.steelPassItemsV1;
    data.coins = ReadCoins(*doc, file);
    // The coins have to cover the longer list. With 3 and 5 items and 4 coins the gap is logged,
    // the bundle is kept, and CoinsOf(4) pays 0.
    const size_t longest = std::max(data.steelPassItemsV1.size(), data.steelPassItemsV2.size());
    if (data.coins.size() < longest) {
        Problem(file, "coins", "has " + std::to_string(data.coins.size()) + " entries for " + std::to_string(longest) + " items");
    }
    // A newly supported field has to be added to this list, or it is reported as unknown.
    ReportUnknown(*doc, file, {"carID", "steelPassItemsV1", "steelPassItemsV2", "coins"});
    return data;
}

SteelPassTrackData SteelPassTrackData::Load(const std::string& path)
{
    std::string file;
    std::optional<std::string> text = ReadTable(path, file);
    return text ? Parse(*text, file) : SteelPassTrackData{};
}

SteelPassTrackData SteelPassTrackData::Parse(std::string_view text, const std::string& file)
{
    SteelPassTrackData track;
    const std::optional<json> doc = ReadObject(text, file);
    if (!doc) return track;
    const auto cost = doc->find("costInGems");
    // Zero is refused along with negative numbers, as it would make the track free. The upper
    // bound is tested in 64 bits before the value is narrowed.
    if (cost != doc->end() && cost->is_number_integer() && cost->get<int64_t>() > 0 && cost->get<int64_t>() <= INT32_MAX) {
        track.costInGems = cost->get<int32_t>();
    } else {
        Problem(file, "costInGems", "is missing or not a positive whole number, the track cannot be bought");
    }
    ReportUnknown(*doc, file, {"costInGems"});
    return track;
}

} // namespace dh
