#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"
#include "quests/QuestsData.h"

namespace dh {

// The three quest slots and the main quest: the saved state, generation from the catalogue,
// the progress the runs report, and the rules of collecting, refilling and counting. Lives
// for the whole application; the first instance becomes I.
class QuestManager : public Component {
public:
    using QuestTypes = ::dh::QuestTypes;
    using QuestGeneralTypes = ::dh::QuestGeneralTypes;
    using QuestData = std::vector<int>;  // {ID, progress}

    struct Report {
        bool highscore = false;
        int amount = 0;
        std::vector<QuestTypes> types;
    };

    static QuestManager* I;
    static constexpr int slotCount = 3;
    static constexpr int QuestDataMember_ID = 0;
    static constexpr int QuestDataMember_PROGRESS = 1;
    static constexpr DateTime minDate = DateTime::MinValue();
    static constexpr const char* minDateStr = "01/01/0001 0:00:00";
    static constexpr double waitHours = 8.0;

    QuestsData data;
    std::vector<std::string> questTitles;  // entry t is the title of type t

    QuestManager();
    explicit QuestManager(QuestsData catalogue);

    void Awake() override;
    void OnDestroy() override;

    void LoadQuests();
    void LoadQuestTitles();

    std::optional<QuestData> GetQuestSavedData(int index) const;
    void SetQuestSavedData(int index, const QuestData& questData);
    DateTime GetNextQuestTime(int index) const;
    void SetNextQuestTime(int index, DateTime time);

    const QuestDataItem* GetQuestStaticDataByID(int id) const { return data.GetQuestDataByID(id); }
    // The catalogue item of the quest a slot holds, if any.
    const QuestDataItem* SlotQuest(int index) const;
    int SlotProgress(int index) const;
    int ActiveQuestWithType(QuestTypes type) const;
    int ActiveQuestWithGeneralType(QuestGeneralTypes generalType) const;
    std::optional<QuestData> GetRandomQuest(std::optional<QuestGeneralTypes> oldGeneralType = std::nullopt);
    static QuestData CreateData(int id, int progress) { return {id, progress}; }
    std::string GetIcon(QuestGeneralTypes generalType, QuestTypes type) const;
    // The type's title with "(x)" replaced by the goal.
    std::string GetTitle(const QuestDataItem& item) const;

    bool IsWaiting(int index) const;
    bool IsComplete(int index) const;
    int GetCompletedQuestsCount() const;
    int GetFirstCompletedQuestIndex() const;

    // A finished, not waiting slot: starts its wait, pays its coins and adds a main point.
    // The reward, or none (and nothing changes) when the slot has nothing to collect.
    std::optional<int> CollectQuest(int index);
    // A collectable main quest: pays its gems and starts the next one. The gems, or none.
    std::optional<int> CollectMainQuest();
    // A new quest for the slot, of another family than the old one when there is a choice.
    void RefillSlot(int index);

    // The runs' reports. Both are ignored during the first-run tutorial and when no slot
    // holds a quest of the types; at most one slot moves per report.
    static void PotentionallyProgressedInQuest(int progressMade, std::initializer_list<QuestTypes> types);
    static void PotentionallySetHighscoreInQuest(int score, std::initializer_list<QuestTypes> types);

    // Every report since the last Clear (tests, the run's log).
    static const std::vector<Report>& Reports() { return reports; }
    static void Clear() { reports.clear(); }

    int QUEST_MAIN() const;
    void SetQUEST_MAIN(int points);
    bool HAS_COLLECTED_QUEST_MAIN_EVER() const;
    void SetHAS_COLLECTED_QUEST_MAIN_EVER(bool collected);
    int MainQuestGoal() const { return HAS_COLLECTED_QUEST_MAIN_EVER() ? 10 : 3; }
    int MainQuestReward() const { return HAS_COLLECTED_QUEST_MAIN_EVER() ? 10 : 5; }

    static std::string QuestKey(int index) { return "QUEST_" + std::to_string(index); }
    static std::string NextQuestTimeKey(int index) { return "NEXT_QUEST_TIME_" + std::to_string(index); }

private:
    static bool IsSlot(int index) { return index >= 1 && index <= slotCount; }
    int FirstSlotWithType(std::initializer_list<QuestTypes> types) const;
    void Progress(int progressMade, std::initializer_list<QuestTypes> types);
    void SetHighscore(int score, std::initializer_list<QuestTypes> types);
    void AutofillOnboarding();
    void KeepWaitsWithinOneWait(int index);

    static void Record(bool highscore, int amount, std::initializer_list<QuestTypes> types);

    static std::vector<Report> reports;
};

} // namespace dh
