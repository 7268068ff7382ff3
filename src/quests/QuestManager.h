#pragma once
#include <initializer_list>
#include <vector>

namespace dh {

// The quests' side of a run: what the run reports. Generation, progress and rewards arrive
// with the quest system; until then reports are kept for the session and logged.
class QuestManager {
public:
    enum class QuestTypes {
        DISTANCE = 0, SPEED = 1, CRATES = 2, BARRELS_1 = 3, BARRELS_2 = 4, BARRELS_3 = 5,
        ZOMBIES_1 = 6, ZOMBIES_2 = 7, ZOMBIES_3 = 8, ZOMBIES_4 = 9, EXTRA_1 = 10, EXTRA_2 = 11,
        EXTRA_3 = 12, EXTRA_4 = 13, EXTRA_5 = 14, EXTRA_6 = 15, ONBOARDING_1 = 16, ONBOARDING_2 = 17,
        ONBOARDING_3 = 18
    };
    enum class QuestGeneralTypes { DISTANCE = 0, SPEED = 1, CRATES = 2, BARRELS = 3, ZOMBIES = 4, EXTRA = 5, ONBOARDING = 6 };

    struct Report {
        bool highscore = false;
        int amount = 0;
        std::vector<QuestTypes> types;
    };

    static void PotentionallyProgressedInQuest(int progressMade, std::initializer_list<QuestTypes> types);
    static void PotentionallySetHighscoreInQuest(int score, std::initializer_list<QuestTypes> types);

    // Every report since the last Clear (tests, the run report).
    static const std::vector<Report>& Reports() { return reports; }
    static void Clear() { reports.clear(); }

private:
    static std::vector<Report> reports;
};

} // namespace dh
