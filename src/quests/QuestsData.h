#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "quests/QuestTypes.h"

namespace dh {

struct QuestDataItem {
    int ID = 0;
    std::string title;  // authoring label; the window shows the type's title
    QuestTypes type = QuestTypes::DISTANCE;
    QuestGeneralTypes generalType = QuestGeneralTypes::DISTANCE;
    int goalQuantity = 1;
    int reward = 0;
    int minStage = 1;
};

struct QuestDataIcons {
    QuestGeneralTypes generalType = QuestGeneralTypes::DISTANCE;
    std::string icon;  // sprite name
};

// The authored quest catalogue (data/quests.json).
class QuestsData {
public:
    std::vector<QuestDataItem> questDataItems;
    std::vector<QuestDataIcons> questDataIcons;

    // An item or an icon with a field that cannot be read is logged with its index and left
    // out; a missing or unreadable file gives an empty catalogue and an error line.
    static QuestsData Load(const std::string& path = "data/quests");
    static QuestsData Parse(std::string_view text, const std::string& file);

    const QuestDataItem* GetQuestDataByID(int id) const;
    const QuestDataItem* GetFirstQuestOfType(QuestTypes type) const;
};

} // namespace dh
