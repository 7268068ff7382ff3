/*
 * Keeps three quest slots and a main quest in Prefs and applies the rules by which they fill,
 * progress, pay out and wait. A slot is two saved entries, an {ID, progress} pair and the time its
 * wait ends, and both are read afresh on every query, so the object holds no copy that could go
 * stale. Reports from runs come in through two static functions, which log them and hand them to
 * I, where at most one slot is written. Collecting pays coins, adds a main point and starts the
 * wait; the next quest comes separately, through RefillSlot.
 */
#include "quests/QuestManager.h"

#include <string>

#include "core/BalanceManager.h"
#include "core/GameDataManager.h"
#include "localization/TextManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsTransaction.h"

namespace dh {

DH_REGISTER_COMPONENT(QuestManager);

QuestManager* QuestManager::I = nullptr;
std::vector<QuestManager::Report> QuestManager::reports;

namespace {

constexpr const char* mainQuestKey = "QUEST_MAIN";
constexpr const char* collectedMainEverKey = "HAS_COLLECTED_QUEST_MAIN_EVER";
constexpr const char* resetMarkerKey = "hasResetQuestsForTesting";

std::string Describe(const QuestManager::Report& report)
{
    std::string line = report.highscore ? "quest highscore " : "quest progress ";
    line += std::to_string(report.amount) + " for types";
    for (auto type : report.types) line += " " + std::to_string(static_cast<int>(type));
    return line;
}

// Gives a pointer to the TextManager string, so the text is read when the caller dereferences it.
// A value outside the enum gives null; LoadQuestTitles stays below questTypeCount and so does not
// meet that case.
const std::string* TitleOf(QuestTypes type)
{
    switch (type) {
    case QuestTypes::DISTANCE: return &TextManager::QUEST_DISTANCE;
    case QuestTypes::SPEED: return &TextManager::QUEST_SPEED;
    case QuestTypes::CRATES: return &TextManager::QUEST_CRATES;
    case QuestTypes::BARRELS_1: return &TextManager::QUEST_BARRELS_1;
    case QuestTypes::BARRELS_2: return &TextManager::QUEST_BARRELS_2;
    case QuestTypes::BARRELS_3: return &TextManager::QUEST_BARRELS_3;
    case QuestTypes::ZOMBIES_1: return &TextManager::QUEST_ZOMBIES_1;
    case QuestTypes::ZOMBIES_2: return &TextManager::QUEST_ZOMBIES_2;
    case QuestTypes::ZOMBIES_3: return &TextManager::QUEST_ZOMBIES_3;
    case QuestTypes::ZOMBIES_4: return &TextManager::QUEST_ZOMBIES_4;
    case QuestTypes::EXTRA_1: return &TextManager::QUEST_EXTRA_1;
    case QuestTypes::EXTRA_2: return &TextManager::QUEST_EXTRA_2;
    case QuestTypes::EXTRA_3: return &TextManager::QUEST_EXTRA_3;
    case QuestTypes::EXTRA_4: return &TextManager::QUEST_EXTRA_4;
    case QuestTypes::EXTRA_5: return &TextManager::QUEST_EXTRA_5;
    case QuestTypes::EXTRA_6: return &TextManager::QUEST_EXTRA_6;
    case QuestTypes::ONBOARDING_1: return &TextManager::QUEST_ONBOARDING_1;
    case QuestTypes::ONBOARDING_2: return &TextManager::QUEST_ONBOARDING_2;
    case QuestTypes::ONBOARDING_3: return &TextManager::QUEST_ONBOARDING_3;
    }
    return nullptr;
}

} // namespace

QuestManager::QuestManager() : QuestManager(QuestsData::Load()) {}

// Takes a ready catalogue, so a manager can be built without calling QuestsData::Load.
QuestManager::QuestManager(QuestsData catalogue) : data(std::move(catalogue)) {}

void QuestManager::Awake()
{
    LoadQuestTitles();
    if (I) return;
    I = this;
    GameObject::DontDestroyOnLoad(gameObject().root());
}

void QuestManager::OnDestroy()
{
    // A duplicate that is destroyed must not clear the pointer to the instance in use.
    if (I == this) I = nullptr;
}

// Rebuilds the table from the current TextManager strings; QuestWindow::UpdateItems calls it
// before each redraw. Entries are pushed in enum order, which lets GetTitle index by type.
void QuestManager::LoadQuestTitles()
{
    questTitles.clear();
    for (int type = 0; type < questTypeCount; ++type) questTitles.push_back(*TitleOf(static_cast<QuestTypes>(type)));
}

void QuestManager::LoadQuests()
{
    Prefs& prefs = Prefs::Current();
    // Happens once per save: with slot 3's entry gone, the next check starts the onboarding set
    // again.
    if (!prefs.GetBool(resetMarkerKey)) {
        prefs.DeleteKey(QuestKey(3));
        prefs.SetBool(resetMarkerKey, true);
    }
    // Slot 3's key stands for all three: when it is missing, slots 1 and 2 are overwritten too and
    // their waits end.
    if (!prefs.HasKey(QuestKey(3))) AutofillOnboarding();
    for (int slot = 1; slot <= slotCount; ++slot) {
        KeepWaitsWithinOneWait(slot);
        // A missing or malformed save and an ID the catalogue does not know all end up here as
        // null, and the slot gets a random quest. If none is suitable, the slot is left as it was.
        if (SlotQuest(slot)) continue;
        if (auto quest = GetRandomQuest()) SetQuestSavedData(slot, *quest);
    }
}

void QuestManager::AutofillOnboarding()
{
    Log::Info("Autofilled quest data");
    constexpr QuestTypes onboarding[slotCount] = {QuestTypes::ONBOARDING_1, QuestTypes::ONBOARDING_2, QuestTypes::ONBOARDING_3};
    for (int slot = 1; slot <= slotCount; ++slot) {
        // An end time of minDate lies in the past, so the slot does not wait.
        SetNextQuestTime(slot, minDate);
        const QuestDataItem* item = data.GetFirstQuestOfType(onboarding[slot - 1]);
        if (!item) Log::Error("The quest catalogue has no " + std::string(questTypeNames[static_cast<size_t>(onboarding[slot - 1])]) + " quest");
        // ID -1 marks a slot without a quest. The key exists all the same, so the autofill is not
        // repeated, and the loop in LoadQuests then draws a random quest for it.
        SetQuestSavedData(slot, CreateData(item ? item->ID : -1, 0));
    }
}

// A wait is never longer than one wait: a later time means the clock was set back.
void QuestManager::KeepWaitsWithinOneWait(int index)
{
    // At 10:00 the latest end allowed is 18:00: a saved 17:30 is kept, a saved 23:00 becomes
    // 18:00.
    const DateTime latest = DateTime::Now().AddHours(waitHours);
    if (GetNextQuestTime(index) <= latest) return;
    Log::Warning("Quest slot " + std::to_string(index) + " waited past one wait (clock set back?); it now ends in " +
                 std::to_string(static_cast<int>(waitHours)) + " hours");
    SetNextQuestTime(index, latest);
}

// A returned value has exactly two numbers, so callers index it without checking the size.
std::optional<QuestManager::QuestData> QuestManager::GetQuestSavedData(int index) const
{
    if (!IsSlot(index)) return std::nullopt;
    const Prefs& prefs = Prefs::Current();
    if (!prefs.HasKey(QuestKey(index))) return std::nullopt;
    QuestData saved = prefs.GetIntArray(QuestKey(index));
    if (saved.size() != 2) {
        Log::Warning(QuestKey(index) + " holds " + std::to_string(saved.size()) + " numbers instead of 2; the slot is empty");
        return std::nullopt;
    }
    return saved;
}

void QuestManager::SetQuestSavedData(int index, const QuestData& questData)
{
    // Indexes outside 1 to 3 are dropped, so row 0, the main quest, does not create a QUEST_0
    // entry.
    if (IsSlot(index)) Prefs::Current().SetIntArray(QuestKey(index), questData);
}

// Every failure ends in minDate, so a damaged entry frees the slot instead of locking it.
DateTime QuestManager::GetNextQuestTime(int index) const
{
    if (!IsSlot(index)) return minDate;
    const std::string text = Prefs::Current().GetString(NextQuestTimeKey(index), minDateStr);
    if (auto time = DateTime::ParseExact(text, DateTime::kLongFormat)) return *time;
    Log::Warning(NextQuestTimeKey(index) + " \"" + text + "\" is not a date-time; the slot is not waiting");
    return minDate;
}

void QuestManager::SetNextQuestTime(int index, DateTime time)
{
    // Must use the same format that GetNextQuestTime parses, or saved waits would be lost on
    // reading.
    if (IsSlot(index)) Prefs::Current().SetString(NextQuestTimeKey(index), time.ToString(DateTime::kLongFormat));
}

const QuestDataItem* QuestManager::SlotQuest(int index) const
{
    auto saved = GetQuestSavedData(index);
    return saved ? data.GetQuestDataByID((*saved)[QuestDataMember_ID]) : nullptr;
}

int QuestManager::SlotProgress(int index) const
{
    auto saved = GetQuestSavedData(index);
    return saved ? (*saved)[QuestDataMember_PROGRESS] : 0;
}

int QuestManager::ActiveQuestWithType(QuestTypes type) const
{
    for (int slot = 1; slot <= slotCount; ++slot) {
        const QuestDataItem* item = SlotQuest(slot);
        if (item && item->type == type) return slot;
    }
    return -1;
}

// A waiting slot counts as well, because collecting leaves its quest ID in place; its family is
// therefore not drawn for another slot.
int QuestManager::ActiveQuestWithGeneralType(QuestGeneralTypes generalType) const
{
    for (int slot = 1; slot <= slotCount; ++slot) {
        const QuestDataItem* item = SlotQuest(slot);
        if (item && item->generalType == generalType) return slot;
    }
    return -1;
}

// Only draws a quest; the caller has to save it with SetQuestSavedData.
std::optional<QuestManager::QuestData> QuestManager::GetRandomQuest(std::optional<QuestGeneralTypes> oldGeneralType)
{
    // Without a GameDataManager, only quests with a minStage of 1 or lower qualify.
    const int unlocked = GameDataManager::I ? GameDataManager::I->UnlockedLevelsCount() : 1;
    std::vector<size_t> candidates;
    for (size_t i = 0; i < data.questDataItems.size(); ++i) {
        const QuestDataItem& item = data.questDataItems[i];
        if (item.minStage <= unlocked && item.generalType != QuestGeneralTypes::ONBOARDING &&
            ActiveQuestWithGeneralType(item.generalType) == -1)
            candidates.push_back(i);
    }
    if (candidates.empty()) {
        Log::Error("Found 0 suitable quests");
        return std::nullopt;
    }
    if (oldGeneralType) {
        // The index moves on only when nothing was erased, since erasing shifts the next candidate
        // into place. The size check leaves at least one: three candidates all of the old family
        // shrink to the last of them.
        for (size_t i = 0; i < candidates.size() && candidates.size() > 1;) {
            if (data.questDataItems[candidates[i]].generalType == *oldGeneralType) candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            else ++i;
        }
    }
    // Relies on Range leaving out its upper bound: 4 candidates need a draw from 0 to 3.
    const size_t drawn = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    return CreateData(data.questDataItems[drawn].ID, 0);
}

std::string QuestManager::GetIcon(QuestGeneralTypes generalType, QuestTypes type) const
{
    // Icons are looked up by family, so each onboarding type borrows an ordinary family's icon. A
    // family without an entry gives an empty string.
    if (type == QuestTypes::ONBOARDING_1) generalType = QuestGeneralTypes::ZOMBIES;
    else if (type == QuestTypes::ONBOARDING_2) generalType = QuestGeneralTypes::CRATES;
    else if (type == QuestTypes::ONBOARDING_3) generalType = QuestGeneralTypes::DISTANCE;
    for (const auto& entry : data.questDataIcons)
        if (entry.generalType == generalType) return entry.icon;
    return {};
}

std::string QuestManager::GetTitle(const QuestDataItem& item) const
{
    const size_t type = static_cast<size_t>(item.type);
    std::string title = type < questTitles.size() ? questTitles[type] : std::string();
    const std::string goal = std::to_string(item.goalQuantity);
    // The search resumes after the inserted number, so each placeholder is replaced once: "(x) of
    // (x)" with a goal of 50 becomes "50 of 50".
    for (size_t at = title.find("(x)"); at != std::string::npos; at = title.find("(x)", at + goal.size()))
        title.replace(at, 3, goal);
    return title;
}

bool QuestManager::IsWaiting(int index) const { return GetNextQuestTime(index) > DateTime::Now(); }

// Ignores the wait, so callers that care about it test IsWaiting too. An empty slot is not
// complete.
bool QuestManager::IsComplete(int index) const
{
    const QuestDataItem* item = SlotQuest(index);
    return item && SlotProgress(index) >= item->goalQuantity;
}

int QuestManager::GetCompletedQuestsCount() const
{
    // The main quest counts as one, so the result lies between 0 and 4.
    int count = QUEST_MAIN() >= MainQuestGoal() ? 1 : 0;
    for (int slot = 1; slot <= slotCount; ++slot)
        if (!IsWaiting(slot) && IsComplete(slot)) ++count;
    return count;
}

// Looks at the slots only, so it can give -1 while GetCompletedQuestsCount is 1 because of the
// main quest.
int QuestManager::GetFirstCompletedQuestIndex() const
{
    for (int slot = 1; slot <= slotCount; ++slot)
        if (IsComplete(slot)) return slot;
    return -1;
}

std::optional<int> QuestManager::CollectQuest(int index)
{
    const QuestDataItem* item = SlotQuest(index);
    if (!item || IsWaiting(index) || !IsComplete(index)) {
        Log::Warning("Quest slot " + std::to_string(index) + " has nothing to collect");
        return std::nullopt;
    }
    const int reward = item->reward;
    // Stays open until the function returns, so the wait, the progress, the coins and the main
    // point are written within one transaction.
    PrefsTransaction collect;
    SetNextQuestTime(index, DateTime::Now().AddHours(waitHours));
    // Progress 0 keeps the same quest from being collected twice, while the kept ID lets
    // RefillSlot see which family to avoid.
    SetQuestSavedData(index, CreateData(item->ID, 0));
    BalanceManager::AddCoins(reward);
    SetQUEST_MAIN(QUEST_MAIN() + 1);
    return reward;
}

std::optional<int> QuestManager::CollectMainQuest()
{
    if (QUEST_MAIN() < MainQuestGoal()) return std::nullopt;
    // Read before the flag below is set, because the flag changes it: the first main quest pays 5
    // gems for 3 points, later ones 10 gems for 10 points.
    const int reward = MainQuestReward();
    PrefsTransaction collect;
    BalanceManager::AddGems(reward);
    SetHAS_COLLECTED_QUEST_MAIN_EVER(true);
    // Points above the goal are not carried over: with 4 points at a goal of 3, the next main
    // quest still starts at 0.
    SetQUEST_MAIN(0);
    return reward;
}

void QuestManager::RefillSlot(int index)
{
    const QuestDataItem* old = SlotQuest(index);
    // The family is copied out now, since SlotQuest can no longer give it once the slot is
    // emptied.
    const std::optional<QuestGeneralTypes> oldGeneralType = old ? std::optional(old->generalType) : std::nullopt;
    // Emptied first so that the slot's own family does not count as taken.
    SetQuestSavedData(index, CreateData(-1, 0));
    // If nothing is drawn, the slot keeps ID -1 and LoadQuests tries again at the next load.
    if (auto quest = GetRandomQuest(oldGeneralType)) SetQuestSavedData(index, *quest);
}

void QuestManager::Record(bool highscore, int amount, std::initializer_list<QuestTypes> types)
{
    Report report{highscore, amount, types};
    Log::Info(Describe(report));
    // Only tests read the list; a long autopilot session must not grow it without end.
    constexpr size_t keptReports = 100000;
    if (reports.size() < keptReports) reports.push_back(std::move(report));
}

// The order of the types outranks the order of the slots: for {SPEED, CRATES}, with CRATES in slot
// 1 and SPEED in slot 3, the answer is 3.
int QuestManager::FirstSlotWithType(std::initializer_list<QuestTypes> types) const
{
    for (QuestTypes type : types) {
        const int slot = ActiveQuestWithType(type);
        if (slot != -1) return slot;
    }
    return -1;
}

void QuestManager::PotentionallyProgressedInQuest(int progressMade, std::initializer_list<QuestTypes> types)
{
    // Recorded before the check, so the list also holds reports that the tutorial or a missing
    // instance keeps from the slots.
    Record(false, progressMade, types);
    if (I && !GameDataManager::ShowTutorial()) I->Progress(progressMade, types);
}

void QuestManager::PotentionallySetHighscoreInQuest(int score, std::initializer_list<QuestTypes> types)
{
    Record(true, score, types);
    if (I && !GameDataManager::ShowTutorial()) I->SetHighscore(score, types);
}

// The first listed type that a slot holds decides: a finished slot blocks the later types.
void QuestManager::Progress(int progressMade, std::initializer_list<QuestTypes> types)
{
    const int slot = FirstSlotWithType(types);
    if (slot == -1 || IsComplete(slot)) return;
    QuestData saved = *GetQuestSavedData(slot);
    // The sum may pass the goal: 48 of 50 plus 5 is saved as 53, and from then on IsComplete stops
    // further additions.
    saved[QuestDataMember_PROGRESS] += progressMade;
    SetQuestSavedData(slot, saved);
}

void QuestManager::SetHighscore(int score, std::initializer_list<QuestTypes> types)
{
    const int slot = FirstSlotWithType(types);
    if (slot == -1) return;
    QuestData saved = *GetQuestSavedData(slot);
    const QuestDataItem& item = *SlotQuest(slot);
    // Only a better score is saved, and none once the goal is met. With a goal of 100 and 60
    // saved, 55 is ignored, 80 is saved, 120 is saved as 120, and later scores change nothing.
    if (saved[QuestDataMember_PROGRESS] >= score || saved[QuestDataMember_PROGRESS] >= item.goalQuantity) return;
    saved[QuestDataMember_PROGRESS] = score;
    SetQuestSavedData(slot, saved);
    Log::Info("Quest " + std::to_string(item.ID) + " progressed!! " + std::to_string(score) + "/" + std::to_string(item.goalQuantity));
}

int QuestManager::QUEST_MAIN() const { return Prefs::Current().GetInt(mainQuestKey, 0); }
void QuestManager::SetQUEST_MAIN(int points) { Prefs::Current().SetInt(mainQuestKey, points); }
bool QuestManager::HAS_COLLECTED_QUEST_MAIN_EVER() const { return Prefs::Current().GetBool(collectedMainEverKey); }
void QuestManager::SetHAS_COLLECTED_QUEST_MAIN_EVER(bool collected) { Prefs::Current().SetBool(collectedMainEverKey, collected); }

} // namespace dh
