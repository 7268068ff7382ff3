/*
 * Turns catalogue JSON into typed quest items and icons and looks items up again. Load reads the
 * text and hands it to Parse, which runs ReadArray once per list with ReadItem or ReadIcon as the
 * entry reader. Those readers report a bad field by throwing, and ReadArray catches per entry, so
 * bad data ends as log lines and a shorter list.
 */
#include "quests/QuestsData.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace dh {

namespace {

using nlohmann::json;

// Maps a name to its enum value; a missing field, a non-string or an unknown name all throw and so
// reject the whole entry.
template <class Enum, size_t N>
Enum ReadEnum(const json& object, const char* field, const std::array<std::string_view, N>& names)
{
    const std::string name = object.at(field).get<std::string>();
    if (auto value = EnumFromName<Enum>(names, name)) return *value;
    throw std::invalid_argument(std::string(field) + " \"" + name + "\" is not a known name");
}

QuestDataItem ReadItem(const json& object)
{
    QuestDataItem item;
    item.ID = object.at("ID").get<int>();
    // The one optional field: when absent it becomes empty, but a title that is not a string still
    // throws.
    item.title = object.value("title", "");
    item.type = ReadEnum<QuestTypes>(object, "type", questTypeNames);
    item.generalType = ReadEnum<QuestGeneralTypes>(object, "generalType", questGeneralTypeNames);
    item.goalQuantity = object.at("goalQuantity").get<int>();
    item.reward = object.at("reward").get<int>();
    item.minStage = object.at("minStage").get<int>();
    // A goal below 1 would be complete before the first report and divide displays by zero.
    if (item.goalQuantity < 1) throw std::invalid_argument("goalQuantity must be at least 1");
    return item;
}

QuestDataIcons ReadIcon(const json& object)
{
    return {ReadEnum<QuestGeneralTypes>(object, "generalType", questGeneralTypeNames), object.at("icon").get<std::string>()};
}

template <class T, class Reader>
void ReadArray(const json& root, const char* field, const std::string& file, std::vector<T>& out, Reader read)
{
    // The contains test must come first, because operator[] on a const json object requires the
    // key to exist.
    if (!root.contains(field) || !root[field].is_array()) {
        Log::Error(file + ": " + field + " is missing or not an array");
        return;
    }
    const json& entries = root[field];
    for (size_t i = 0; i < entries.size(); ++i) {
        // The try sits inside the loop so that one bad entry costs only itself. If entry 1 of
        // three fails, entries 0 and 2 are stored at positions 0 and 1, so positions in out need
        // not match the logged file index.
        try {
            out.push_back(read(entries[i]));
        } catch (const std::exception& error) {
            Log::Error(file + ": " + field + "[" + std::to_string(i) + "] skipped: " + error.what());
        }
    }
}

} // namespace

QuestsData QuestsData::Load(const std::string& path)
{
    std::string text, error;
    if (!Resources::Read(path + ".json", text, error)) {
        Log::Error("Quest catalogue " + path + " cannot be read: " + error);
        return {};
    }
    return Parse(text, path + ".json");
}

QuestsData QuestsData::Parse(std::string_view text, const std::string& file)
{
    QuestsData data;
    // The false argument turns off parse exceptions; malformed text comes back as a discarded
    // value, tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(file + ": not a JSON object, the quest catalogue is empty");
        return data;
    }
    ReadArray(root, "questDataItems", file, data.questDataItems, ReadItem);
    ReadArray(root, "questDataIcons", file, data.questDataIcons, ReadIcon);
    // Compares each pair once and removes nothing; an ID used three times logs three lines.
    for (size_t i = 0; i < data.questDataItems.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (data.questDataItems[i].ID == data.questDataItems[j].ID)
                Log::Error(file + ": ID " + std::to_string(data.questDataItems[i].ID) + " is used twice; the first one counts");
    return data;
}

// The result points into questDataItems, so it is valid only while that vector lives unchanged; an
// unknown ID gives null.
const QuestDataItem* QuestsData::GetQuestDataByID(int id) const
{
    for (const auto& item : questDataItems)
        if (item.ID == id) return &item;
    return nullptr;
}

const QuestDataItem* QuestsData::GetFirstQuestOfType(QuestTypes type) const
{
    for (const auto& item : questDataItems)
        if (item.type == type) return &item;
    return nullptr;
}

} // namespace dh
