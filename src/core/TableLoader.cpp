/*
 * Turns the JSON balance tables into typed structs, starting from each struct's built-in values
 * and replacing what the file holds in usable form. A load reads the text, parses it to a JSON
 * object and hands that to a reader which checks type and length field by field. The reader also
 * notes each name it was asked for, so the report of unknown fields has to come after the last
 * read. The authored fuel costs can then be overwritten, in a separate call, from label texts
 * stored inside the game table.
 */
#include "core/TableLoader.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

#include "core/CarUpgrade.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace dh {

using nlohmann::json;

namespace {

// How strictly an array's length is held to the expected count. Under Any the expected count is
// ignored, and callers pass 0 for it.
enum class Length { Exact, AtLeast, Any };

// Tells whether a JSON value may be read as T. A float field takes 2 as well as 2.5, while an
// integer field refuses 2.5 instead of cutting it to 2. The bool branch comes first because bool
// counts as an integral type too and would otherwise be caught by the next one.
template <class T> bool Holds(const json& value)
{
    if constexpr (std::is_same_v<T, bool>) return value.is_boolean() || value.is_number_integer();
    else if constexpr (std::is_integral_v<T>) return value.is_number_integer();
    else if constexpr (std::is_floating_point_v<T>) return value.is_number();
    else return value.is_string();
}

// Reads one table's fields, reporting every problem with the file and field and keeping the
// field's previous value when what the file holds cannot be used.
class FieldReader {
public:
    // Keeps a reference to the JSON object, not a copy, so the object must outlive the reader; the
    // parse functions hold both as locals, the object declared first.
    FieldReader(const json& fields, std::string fileName) : doc(fields), file(std::move(fileName)) {}

    // Optional fields keep their default quietly when absent.
    template <class T> bool Read(const char* name, T& value, bool optional = false)
    {
        const json* found = Find(name, optional);
        if (!found) return false;
        // The type is tested before the conversion, so value is still untouched here and the log
        // line can show what stays in force.
        if (!Holds<T>(*found)) return Problem(name, "has the wrong type, keeping " + Describe(value));
        value = found->get<T>();
        return true;
    }

    // Replaces the whole array or none of it: one entry of the wrong type rejects them all. A
    // wrong length is reported but the entries are still taken, then cut or padded below.
    template <class T> void ReadArray(const char* name, std::vector<T>& values, size_t expected, Length rule)
    {
        const json* found = Find(name);
        if (found && !found->is_array()) Problem(name, "is not an array");
        else if (found && !std::all_of(found->begin(), found->end(), Holds<T>)) Problem(name, "has an entry of the wrong type");
        else if (found) {
            if (!FitsLength(found->size(), expected, rule)) {
                Problem(name, "has " + std::to_string(found->size()) + " entries, expected " +
                                  (rule == Length::AtLeast ? "at least " : "") + std::to_string(expected));
            }
            values = found->get<std::vector<T>>();
        }
        // Runs even when the field was missing or refused, since the defaults can have the wrong
        // length as well: with a carCount of 15, a default list of 12 entries still grows to 15.
        if (!FitsLength(values.size(), expected, rule)) FitLength(values, expected);
    }

    // Goes through the text array reader first, then converts one text at a time. A text that is
    // no colour is logged and dropped, so the result can be shorter than the list in the file.
    void ReadColors(const char* name, std::vector<Color>& colors)
    {
        std::vector<std::string> texts;
        ReadArray(name, texts, 0, Length::Any);
        colors.clear();
        for (const std::string& text : texts) {
            std::optional<Color> color = ParseColor(text);
            if (color) colors.push_back(*color);
            else Problem(name, "has the colour '" + text + "', expected #RRGGBB");
        }
    }

    // Fields the file holds that no Read asked for: likely typos.
    void ReportUnknown() const
    {
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (!readNames.contains(it.key())) Log::Warning(file + ": unknown field '" + it.key() + "' ignored");
        }
    }

    // Returns false so that a caller can log and report failure in one return statement.
    bool Problem(const std::string& name, const std::string& what) const
    {
        Log::Error(file + ": field '" + name + "' " + what);
        return false;
    }

private:
    // Notes the name before looking it up, so a field that is present but refused for its type is
    // not reported a second time as unknown. The pointer leads into the JSON object and is null
    // when the field is absent.
    const json* Find(const char* name, bool optional = false)
    {
        readNames.insert(name);
        auto it = doc.find(name);
        if (it != doc.end()) return &*it;
        if (!optional) Problem(name, "is missing");
        return nullptr;
    }

    static bool FitsLength(size_t size, size_t expected, Length rule)
    {
        return rule == Length::Any || size == expected || (rule == Length::AtLeast && size > expected);
    }

    // A wrong length keeps the entries that fit; missing ones repeat the last entry, so every
    // look-up the game makes stays inside the array.
    template <class T> static void FitLength(std::vector<T>& values, size_t expected)
    {
        // With 4 expected, {4, 5} becomes {4, 5, 5, 5}, and an empty array becomes four zeros (or
        // empty texts). Cutting happens only under the Exact rule, because a longer array already
        // fits the other two.
        if (values.size() > expected) values.resize(expected);
        else values.resize(expected, values.empty() ? T{} : values.back());
    }

    template <class T> static std::string Describe(const T& value)
    {
        if constexpr (std::is_same_v<T, std::string>) return "'" + value + "'";
        else if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
        else return json(value).dump();
    }

    // Takes exactly seven characters, as in #1A2B3C. The parser stops at the first character that
    // is no hex digit, so the end is compared too: #12G456 would otherwise pass as 12.
    static std::optional<Color> ParseColor(const std::string& text)
    {
        if (text.size() != 7 || text[0] != '#') return std::nullopt;
        unsigned rgb = 0;
        auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return Color::FromHex(rgb);
    }

    const json& doc;
    std::string file;
    std::set<std::string, std::less<>> readNames;
};

// The table's fields; an empty object (every field then reported missing) when the text is
// not a JSON object.
json ParseObject(std::string_view text, const std::string& file)
{
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, which
    // the next test catches.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error(file + ": not a JSON object, using built-in defaults");
        return json::object();
    }
    return doc;
}

// Negative counts become 0 before the cast, as -1 cast to size_t would be an enormous length.
size_t Count(int value) { return static_cast<size_t>(std::max(value, 0)); }

// Number of levels including level 0: a highest level of 5 gives 6, the length of an array looked
// up by level.
size_t LevelsOf(CarUpgrade kind) { return Count(carUpgradeMaxLevels[static_cast<size_t>(kind)] + 1); }

// A decimal whole number with optional blanks around it and an optional sign.
std::optional<int32_t> ParseWholeNumber(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    // The search from the end must find something, since a character that is not blank was found
    // from the front.
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // from_chars accepts a leading minus but not a plus, so the plus is taken off by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow and an empty text come back as an error; trailing characters, as in 12a, show only
    // in the end pointer.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "Label: 4,5,6" -> the first three numbers after the first colon (the whole text without one).
std::optional<std::array<int32_t, 3>> ParseFuelCostText(std::string_view text)
{
    const auto colon = text.find(':');
    if (colon != std::string_view::npos) text.remove_prefix(colon + 1);
    std::array<int32_t, 3> costs{};
    for (size_t i = 0; i < costs.size(); ++i) {
        const auto comma = text.find(',');
        // Only the last number may lack a comma after it. "Level 1: 4,5,6" gives 4, 5 and 6; "4,5"
        // fails at the second number, as a third is still due.
        if (comma == std::string_view::npos && i + 1 < costs.size()) return std::nullopt;
        std::optional<int32_t> cost = ParseWholeNumber(text.substr(0, comma));
        // A negative cost would pour fuel into the tank at every run.
        if (!cost || *cost < 0) return std::nullopt;
        costs[i] = *cost;
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return costs;
}

} // namespace

// Sets file before reading, so callers and log lines have the full name even when the read fails:
// "cars/car_3" becomes "data/cars/car_3.json".
std::optional<std::string> TableLoader::ReadTable(const std::string& path, std::string& file)
{
    file = "data/" + path + ".json";
    std::optional<std::string> text = Resources::ReadText(file);
    if (!text) Log::Error(file + ": cannot be read, using built-in defaults");
    return text;
}

GameData TableLoader::LoadGameData(const std::string& path)
{
    std::string file;
    std::optional<std::string> text = ReadTable(path, file);
    return text ? ParseGameData(*text, file) : GameData{};
}

CarData TableLoader::LoadCarData(const std::string& path)
{
    std::string file;
    std::optional<std::string> text = ReadTable(path, file);
    return text ? ParseCarData(*text, file) : CarData{};
}

LevelData TableLoader::LoadLevelData(const std::string& path)
{
    std::string file;
    std::optional<std::string> text = ReadTable(path, file);
    return text ? ParseLevelData(*text, file) : LevelData{};
}

GameData TableLoader::ParseGameData(std::string_view text, const std::string& file)
{
    GameData data;
    data.sourceFile = file;
    const json doc = ParseObject(text, file);
    FieldReader fields(doc, file);
    // carCount is read before the arrays because their expected lengths come from it. The range
    // test runs only on a value taken from the file.
    if (fields.Read("carCount", data.carCount) && data.carCount < 1) {
        fields.Problem("carCount", "must be at least 1, using 12");
        data.carCount = 12;
    }
    const size_t cars = Count(data.carCount);
    const size_t sections = cars * GameData::sectionsPerLevel;
    fields.Read("defaultFuelCostsJSON", data.defaultFuelCostsJSON);
    fields.ReadArray("carUpgradePricesMultipliers", data.carUpgradePricesMultipliers, cars, Length::Exact);
    fields.ReadArray("carCoinMultipliers", data.carCoinMultipliers, cars, Length::Exact);
    fields.ReadArray("chestCoins", data.chestCoins, cars, Length::Exact);
    fields.ReadArray("ZombieCoins", data.ZombieCoins, GameData::zombieCoinKinds, Length::Exact);
    fields.Read("distanceMultiplier", data.distanceMultiplier);
    fields.ReadArray("fuelCosts", data.fuelCosts, sections, Length::Exact);
    fields.ReadArray("crateWeightCoefs", data.crateWeightCoefs, 1, Length::AtLeast);
    fields.ReadArray("sectionDistances", data.sectionDistances, sections, Length::Exact);
    fields.ReadArray("chestsCountPerLevel", data.chestsCountPerLevel, sections, Length::Exact);
    fields.ReadArray("chestRewardsPerLevel", data.chestRewardsPerLevel, cars, Length::Exact);
    // These names are the keys looked up in the table, so they must match its spelling letter for
    // letter, basicArmorgradePrices included.
    const std::pair<const char*, CarUpgrade> priceFields[] = {
        {"basicTurboUpgradePrices", CarUpgrade::Turbo},   {"basicWheelUpgradePrices", CarUpgrade::Tire},
        {"basicArmorgradePrices", CarUpgrade::Armor},     {"basicWeaponUpgradePrices", CarUpgrade::Weapon},
        {"basicFuelUpgradePrices", CarUpgrade::Fuel},     {"basicWeightUpgradePrices", CarUpgrade::Weight},
        {"basicEngineUpgradePrices", CarUpgrade::Engine}, {"basicTransmissionUpgradePrices", CarUpgrade::Transmission},
    };
    for (const auto& [name, kind] : priceFields) {
        // One price per step up, so one fewer than the levels: 6 levels need 5 prices. A longer
        // list is kept whole.
        fields.ReadArray(name, *data.BasePrices(kind), LevelsOf(kind) - 1, Length::AtLeast);
    }
    fields.ReportUnknown();
    return data;
}

// Each array is sized by the upgrade whose levels index it, and one upgrade can drive several:
// tires set both hill acceleration and water slowdown, weight also sets the torque, and the engine
// sets burn rates as well as accelerations. A new per-level array needs the matching count here.
CarData TableLoader::ParseCarData(std::string_view text, const std::string& file)
{
    CarData car;
    car.sourceFile = file;
    const json doc = ParseObject(text, file);
    FieldReader fields(doc, file);
    const size_t turbo = LevelsOf(CarUpgrade::Turbo);
    const size_t tire = LevelsOf(CarUpgrade::Tire);
    const size_t weight = LevelsOf(CarUpgrade::Weight);
    const size_t engine = LevelsOf(CarUpgrade::Engine);
    fields.Read("carId", car.carId);
    fields.ReadArray("turboAccelerations", car.turboAccelerations, turbo, Length::Exact);
    fields.ReadArray("turboSpeeds", car.turboSpeeds, turbo, Length::Exact);
    fields.ReadArray("turboAmounts", car.turboAmounts, turbo, Length::Exact);
    fields.Read("turboBurnRate", car.turboBurnRate);
    fields.ReadArray("hillAccelerationCoefs", car.hillAccelerationCoefs, tire, Length::Exact);
    fields.ReadArray("armorCoefs", car.armorCoefs, LevelsOf(CarUpgrade::Armor), Length::Exact);
    fields.ReadArray("ammunations", car.ammunations, LevelsOf(CarUpgrade::Weapon), Length::Exact);
    fields.ReadArray("fuelAmounts", car.fuelAmounts, LevelsOf(CarUpgrade::Fuel), Length::Exact);
    fields.ReadArray("weightCoefs", car.weightCoefs, weight, Length::Exact);
    fields.ReadArray("waterSlowdownRatio", car.waterSlowdownRatio, tire, Length::Exact);
    fields.ReadArray("torqueForces", car.torqueForces, weight, Length::Exact);
    fields.ReadArray("fuelBurnRates", car.fuelBurnRates, engine, Length::Exact);
    fields.ReadArray("accelerations", car.accelerations, engine, Length::Exact);
    fields.Read("steadyFuelBurnRate", car.steadyFuelBurnRate);
    fields.ReadArray("maxSpeeds", car.maxSpeeds, LevelsOf(CarUpgrade::Transmission), Length::Exact);
    fields.Read("wheelRatioRear", car.wheelRatioRear, true);
    fields.Read("wheelRatioFront", car.wheelRatioFront, true);
    fields.Read("timeToMaxSpeed", car.timeToMaxSpeed, true);
    fields.Read("rearWheels", car.rearWheels);
    fields.Read("deccelerationCoef", car.deccelerationCoef);
    fields.Read("waterDeccelerationCoef", car.waterDeccelerationCoef, true);
    fields.Read("groundTorqueCoef", car.groundTorqueCoef, true);
    fields.ReportUnknown();
    return car;
}

// The lists of a level have no fixed length, so they are taken as long as the file makes them;
// only the types of their entries are checked.
LevelData TableLoader::ParseLevelData(std::string_view text, const std::string& file)
{
    LevelData level;
    level.sourceFile = file;
    const json doc = ParseObject(text, file);
    FieldReader fields(doc, file);
    fields.ReadColors("groundParticlesGradient", level.groundParticlesGradient);
    fields.ReadArray("backgroundSprites", level.backgroundSprites, 0, Length::Any);
    fields.ReadArray("smallZombieSkins", level.smallZombieSkins, 0, Length::Any);
    fields.ReadArray("bigZombieSkins", level.bigZombieSkins, 0, Length::Any);
    fields.ReadArray("bigRunningZombieSkins", level.bigRunningZombieSkins, 0, Length::Any);
    fields.ReadArray("bossZombieSkins", level.bossZombieSkins, 0, Length::Any);
    fields.Read("enableSnow", level.enableSnow);
    fields.ReportUnknown();
    return level;
}

// Needs the game data already parsed, since it reads the text from it and overwrites the fuel
// costs in place. Each text covers one level, three sections in a row.
void TableLoader::FillFuelCosts(GameData& gameData)
{
    const std::string field = gameData.sourceFile + ": field 'defaultFuelCostsJSON'";
    json doc = json::parse(gameData.defaultFuelCostsJSON, nullptr, false);
    auto texts = doc.is_object() ? doc.find("fuelCosts") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || texts == doc.end() || !texts->is_array()) {
        Log::Error(field + " holds no \"fuelCosts\" list of texts, keeping the authored fuel costs");
        return;
    }
    std::vector<int32_t>& costs = gameData.fuelCosts;
    // The bound keeps all three writes inside the array: with 36 costs the last text used is j =
    // 11, which fills 33 to 35, and further texts are ignored.
    for (size_t j = 0; j < texts->size() && 3 * j + 2 < costs.size(); ++j) {
        const json& entry = (*texts)[j];
        std::optional<std::array<int32_t, 3>> parsed =
            entry.is_string() ? ParseFuelCostText(entry.get<std::string>()) : std::nullopt;
        // An entry that is no string ends up here as well, and skipping it leaves the levels after
        // it on their own positions.
        if (!parsed) {
            Log::Error(field + " text " + std::to_string(j) + " (" + entry.dump() +
                       ") is not 'label: n,n,n', keeping the authored costs of level " + std::to_string(j + 1));
            continue;
        }
        std::copy(parsed->begin(), parsed->end(), costs.begin() + static_cast<std::ptrdiff_t>(3 * j));
    }
}

} // namespace dh
